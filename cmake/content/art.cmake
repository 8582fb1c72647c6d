# Sprites and figures. Some generators draw one picture for each row of a table, so tables are inputs too. Pictures
# with lettering are drawn once more in traditional characters, which the text importer converts.
file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/tools/art/*.mjs
  ${PROJECT_SOURCE_DIR}/content/art/*
  ${PROJECT_SOURCE_DIR}/content/figures/*
  ${PROJECT_SOURCE_DIR}/content/tables/*.tsv
  ${PROJECT_SOURCE_DIR}/content/text/traditional.tsv)
find_file(GAME_FONT LXGWWenKai-Bold.ttf PATHS /usr/share/fonts/truetype/lxgw-wenkai REQUIRED)

add_bundle(art
  COMMAND node ${PROJECT_SOURCE_DIR}/tools/art/build.mjs ${CONTENT_DIR}/art ${PROJECT_SOURCE_DIR}/content
          $<TARGET_FILE:import_texts> --traditional ${PROJECT_SOURCE_DIR}/content/text ${GAME_FONT}
  DEPENDS import_texts ${art_sources})
