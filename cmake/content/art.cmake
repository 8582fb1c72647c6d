# Sprites and figures. Some generators draw one picture for each row of a table, so tables are inputs too.
file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/tools/art/*.mjs
  ${PROJECT_SOURCE_DIR}/content/art/*
  ${PROJECT_SOURCE_DIR}/content/figures/*
  ${PROJECT_SOURCE_DIR}/content/tables/*.tsv)

add_bundle(art
  COMMAND node ${PROJECT_SOURCE_DIR}/tools/art/build.mjs ${CONTENT_DIR}/art
  DEPENDS ${art_sources})
