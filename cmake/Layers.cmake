# Each layer's library exposes the headers listed among its own sources and nothing else of
# the source tree. Its users include them as "<folder>/<name>.h"; a header of a library a
# target does not link is not found, so an include that runs upward or across fails to
# compile. Call it after the library's last target_sources:
#
#   velmora_expose_headers(<library>)
#
# The exposed headers are small forwarding files under <build>/include/<library>/, each
# including the real header by its full path, so diagnostics name the file in the tree.
# Configured headers belong to a library the same way: write them to
# <build>/generated/<folder>/<name>.h and list them among its sources.
function(velmora_expose_headers target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(type ${target} TYPE)
  set(include_dir "${CMAKE_BINARY_DIR}/include/${target}")
  set(generated_dir "${PROJECT_BINARY_DIR}/generated")

  set(exposed)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.h$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}" NORMALIZE
      OUTPUT_VARIABLE header)
    # A configured header is written below <build>/generated/<folder>/ and exposed under its
    # folder like the others; the build folder may itself lie inside the source tree.
    cmake_path(IS_PREFIX generated_dir "${header}" NORMALIZE is_generated)
    if(is_generated)
      cmake_path(RELATIVE_PATH header BASE_DIRECTORY "${generated_dir}" OUTPUT_VARIABLE name)
    else()
      cmake_path(RELATIVE_PATH header BASE_DIRECTORY "${PROJECT_SOURCE_DIR}"
        OUTPUT_VARIABLE name)
    endif()
    set(forward "${include_dir}/${name}")
    file(CONFIGURE OUTPUT "${forward}"
      CONTENT "// Generated: exposes ${name} of ${target}.\n#pragma once\n#include \"${header}\"\n")
    list(APPEND exposed "${forward}")
  endforeach()

  # A header no longer listed is no longer exposed.
  file(GLOB_RECURSE previous LIST_DIRECTORIES false "${include_dir}/*")
  foreach(file IN LISTS previous)
    if(NOT file IN_LIST exposed)
      file(REMOVE "${file}")
    endif()
  endforeach()

  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${include_dir}")
  else()
    target_include_directories(${target} PUBLIC "${include_dir}")
  endif()
endfunction()
