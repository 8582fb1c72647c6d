# Music and sound effects, rendered from their scores.
file(GLOB audio_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/tools/audio/*.mjs
  ${PROJECT_SOURCE_DIR}/content/audio/*.abc)

add_bundle(audio
  COMMAND node ${PROJECT_SOURCE_DIR}/tools/audio/build.mjs ${CONTENT_DIR}/audio/audio
  DEPENDS ${audio_sources})
