# The tables, in both languages. They come after the art, whose index tells which sprites exist.
file(GLOB_RECURSE table_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/content/tables/*.tsv
  ${PROJECT_SOURCE_DIR}/content/text/messages.tsv
  ${PROJECT_SOURCE_DIR}/content/text/traditional.tsv
  ${PROJECT_SOURCE_DIR}/content/text/images.tsv)

add_bundle(tables
  COMMAND import_tables content ${CONTENT_DIR}/art/sprites/index.tsv ${GAME_FONT} config/settings.ini
          ${CONTENT_DIR}/tables
  DEPENDS import_tables bundle_art ${BUNDLE_DIR}/art.rcc ${table_sources} ${GAME_FONT}
          ${PROJECT_SOURCE_DIR}/config/settings.ini)
