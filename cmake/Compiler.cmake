# How every C++ target is compiled, and the two helpers that declare one.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Stats are 32-bit floats and must come out the same everywhere, so no fused multiply-add.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -fPIC)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports these inside the standard library once it optimises.
  add_compile_options(-Wno-maybe-uninitialized -Wno-restrict)
else()
  # Clang builds only the fuzz targets; its warnings are GCC's business.
  add_compile_options(-Wno-error)
endif()
add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# sources_in(OUT FOLDER...): every C++ file below the folders.
function(sources_in out)
  set(patterns)
  foreach(folder IN LISTS ARGN)
    list(APPEND patterns ${folder}/*.cpp ${folder}/*.h)
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

set(STANDARD_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
    <memory> <mutex> <numeric> <optional> <ranges> <set> <span> <string> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h>)

# add_layer(NAME STATIC|OBJECT FOLDERS ... USES ...): one library of game code. None of them sees Qt.
function(add_layer name kind)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "FOLDERS;USES")
  sources_in(sources ${arg_FOLDERS})
  add_library(${name} ${kind} ${sources})
  target_link_libraries(${name} PUBLIC ${arg_USES})
  if(name STREQUAL kit)
    target_precompile_headers(kit PRIVATE ${STANDARD_HEADERS})
  else()
    target_precompile_headers(${name} REUSE_FROM kit)
  endif()
endfunction()
