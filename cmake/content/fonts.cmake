find_file(GAME_FONT LXGWWenKai-Bold.ttf PATHS /usr/share/fonts/truetype/lxgw-wenkai REQUIRED)
add_bundle(fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${GAME_FONT} ${CONTENT_DIR}/fonts/font.ttf
  DEPENDS ${GAME_FONT})
