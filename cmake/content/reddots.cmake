# The red-dot tree, from its outline.
add_bundle(reddots
  COMMAND node tools/reddots/build.mjs content/reddots/tree.txt ${CONTENT_DIR}/reddots
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/reddots/build.mjs ${PROJECT_SOURCE_DIR}/content/reddots/tree.txt)
