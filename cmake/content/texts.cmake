# Labels, messages and the names of lettered pictures, in both languages.
file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/text/*.tsv)

add_bundle(texts
  COMMAND import_texts content/text ${GAME_FONT} ${CONTENT_DIR}/texts
  DEPENDS import_texts ${text_sources} ${GAME_FONT})
