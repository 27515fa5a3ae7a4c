# Sources are found by glob, so adding a file edits no list.

set(COMMON_HEADERS
  <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional>
  <set> <span> <sstream> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility> <vector>
  <fmt/format.h> <glm/glm.hpp>)

# Every source file sees these headers, also in the build folder for clang-tidy, where nothing is precompiled.
if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
  list(TRANSFORM COMMON_HEADERS REPLACE "<(.*)>" "SHELL:-include \\1" OUTPUT_VARIABLE forced_includes)
  add_compile_options(${forced_includes})
endif()

# Each argument is a folder, searched below, or a single source file.
function(find_sources result except)
  set(patterns)
  foreach(place ${ARGN})
    if(place MATCHES "\\.cpp$")
      list(APPEND patterns ${place})
    else()
      list(APPEND patterns ${place}/*.cpp)
    endif()
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${patterns})
  if(except)
    list(FILTER sources EXCLUDE REGEX "${except}")
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A layer is an OBJECT library, so that components which only register themselves survive linking. A STATIC one is an
# archive, from which a program takes only the objects it reaches.
function(add_layer name)
  cmake_parse_arguments(ARG "STATIC" "EXCEPT" "" ${ARGN})
  find_sources(sources "${ARG_EXCEPT}" ${ARG_UNPARSED_ARGUMENTS})
  if(NOT sources)
    return()
  endif()
  if(ARG_STATIC)
    add_library(${name} STATIC ${sources})
  else()
    add_library(${name} OBJECT ${sources})
  endif()
  target_link_libraries(${name} PUBLIC libraries)
  target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
  set(LAYERS ${LAYERS} ${name} PARENT_SCOPE)
endfunction()

# Sources that more than one program is made of, on top of every layer. A program lists it among its LIBRARIES.
function(add_shared_sources name)
  cmake_parse_arguments(ARG "" "EXCEPT" "" ${ARGN})
  find_sources(sources "${ARG_EXCEPT}" ${ARG_UNPARSED_ARGUMENTS})
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PUBLIC ${LAYERS} libraries)
  target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()

# A program is its own sources on top of every layer.
function(add_program name)
  cmake_parse_arguments(ARG "" "EXCEPT" "LIBRARIES;PRECOMPILE" ${ARGN})
  find_sources(sources "${ARG_EXCEPT}" ${ARG_UNPARSED_ARGUMENTS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${LAYERS} libraries ${ARG_LIBRARIES})
  target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS} ${ARG_PRECOMPILE})
endfunction()

# Each source file in `folder` becomes the libFuzzer program fuzz-<its stem>, guided by the coverage of one layer.
function(add_fuzz_targets group folder)
  cmake_parse_arguments(ARG "" "COVERING" "" ${ARGN})
  # Tracing every comparison as well would slow down the play scripts, which share the layer.
  target_compile_options(${ARG_COVERING} PRIVATE -fsanitize-coverage=inline-8bit-counters,pc-table)
  find_sources(sources "" ${folder})
  foreach(source ${sources})
    cmake_path(GET source STEM name)
    add_executable(fuzz-${name} ${source})
    target_link_libraries(fuzz-${name} PRIVATE ${LAYERS} libraries)
    target_compile_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(${group} fuzz-${name})
  endforeach()
endfunction()
