# Behaviour graphs, path layouts and other JSON that the game reads as it stands.
file(GLOB graph_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/graphs/*.json)

set(copy_graphs ${CMAKE_COMMAND} -E rm -rf ${CONTENT_DIR}/graphs/data)
foreach(graph IN LISTS graph_sources)
  cmake_path(GET graph FILENAME name)
  string(TOLOWER ${name} name)
  list(APPEND copy_graphs && ${CMAKE_COMMAND} -E copy ${graph} ${CONTENT_DIR}/graphs/data/${name})
endforeach()

add_bundle(graphs COMMAND ${copy_graphs} DEPENDS ${graph_sources})
