# Turns the sources in content/ into the bundles that the game mounts from the folder beside it.
set(CONTENT_DIR ${CMAKE_BINARY_DIR}/content)
set(BUNDLE_DIR ${CMAKE_BINARY_DIR}/bundles)

add_custom_target(content ALL)

# add_bundle(NAME COMMAND ... DEPENDS ...): the command fills ${CONTENT_DIR}/NAME, which is then packed
# into ${BUNDLE_DIR}/NAME.rcc. The target is called bundle_NAME.
function(add_bundle name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMMAND;DEPENDS")
  add_custom_command(
    OUTPUT ${BUNDLE_DIR}/${name}.rcc
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CONTENT_DIR}/${name} ${BUNDLE_DIR}
    COMMAND ${arg_COMMAND}
    COMMAND ${CMAKE_COMMAND} -DRCC=$<TARGET_FILE:Qt6::rcc> -DFOLDER=${CONTENT_DIR}/${name}
            -DBUNDLE=${BUNDLE_DIR}/${name}.rcc -P ${CMAKE_SOURCE_DIR}/cmake/Pack.cmake
    DEPENDS ${arg_DEPENDS}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Making the ${name} bundle"
    VERBATIM)
  add_custom_target(bundle_${name} DEPENDS ${BUNDLE_DIR}/${name}.rcc)
  add_dependencies(content bundle_${name})
  set_property(GLOBAL APPEND PROPERTY BUNDLE_NAMES ${name})
endfunction()

# The game refuses to start without one of the bundles listed here.
function(list_bundles)
  get_property(names GLOBAL PROPERTY BUNDLE_NAMES)
  list(JOIN names "\n" lines)
  file(CONFIGURE OUTPUT ${BUNDLE_DIR}/bundles.txt CONTENT "${lines}\n")
endfunction()
cmake_language(DEFER CALL list_bundles)

function(package_bundles)
  get_property(names GLOBAL PROPERTY BUNDLE_NAMES)
  list(TRANSFORM names APPEND .rcc)
  list(TRANSFORM names PREPEND ${BUNDLE_DIR}/ OUTPUT_VARIABLE bundles)
  set(md5_list ${BUNDLE_DIR}/data/AssetBundles/android/md5)
  add_custom_command(
    OUTPUT ${md5_list}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${BUNDLE_DIR} "-DNAMES=${names}" -P ${CMAKE_SOURCE_DIR}/cmake/Package.cmake
    DEPENDS ${bundles} ${CMAKE_SOURCE_DIR}/cmake/Package.cmake
    COMMENT "Listing the shipped bundles"
    VERBATIM)
  add_custom_target(bundle_package DEPENDS ${md5_list})
  add_dependencies(content bundle_package)
endfunction()
cmake_language(DEFER CALL package_bundles)

configure_file(config/settings.ini ${CMAKE_BINARY_DIR}/settings.ini COPYONLY)
