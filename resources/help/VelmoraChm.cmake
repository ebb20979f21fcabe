# velmora_add_chm(<target> PROJECT <project.hhp> OUTPUT <file.chm> SOURCES <file>...)
#
# Compiles HTML help sources into a compiled help file, as part of the ALL target. PROJECT and
# SOURCES are paths relative to the calling folder; inside the compiled file each source keeps
# its path relative to the project file's folder.
#
# The compiler is our own small program on Free Pascal's chm package, built here from the
# package's sources with a small patch (compiler/README.md says what it changes and why): the
# context map names topics as the project writes them, and the file's time stamps come from
# SOURCE_DATE_EPOCH, so the same sources give the same bytes in any build folder.

find_program(VELMORA_FPC fpc)
if(NOT VELMORA_FPC)
  message(FATAL_ERROR "fpc not found: it builds the help compiler (Debian package fp-compiler)")
endif()
find_program(VELMORA_PATCH patch REQUIRED)
execute_process(COMMAND ${VELMORA_FPC} -iV OUTPUT_VARIABLE velmora_fpc_version
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(VELMORA_FPC_CHM_SOURCES /usr/share/fpcsrc/${velmora_fpc_version}/packages/chm/src
  CACHE PATH "Sources of Free Pascal's chm package (Debian package fpc-source)")
if(NOT EXISTS ${VELMORA_FPC_CHM_SOURCES}/chmwriter.pas)
  message(FATAL_ERROR "${VELMORA_FPC_CHM_SOURCES} holds no chm package sources "
    "(Debian package fpc-source-${velmora_fpc_version})")
endif()

# A fixed time unless the builder sets one; only the time of day is stored, in milliseconds.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(velmora_epoch_default $ENV{SOURCE_DATE_EPOCH})
else()
  set(velmora_epoch_default 0)
endif()
set(VELMORA_HELP_SOURCE_DATE_EPOCH ${velmora_epoch_default}
  CACHE STRING "Time stamp written into compiled help files, in seconds since 1970")

set(velmora_help_compiler_dir ${CMAKE_BINARY_DIR}/help-compiler)
# Cached so that velmora_add_chm finds it from every folder.
set(VELMORA_HELP_COMPILER ${velmora_help_compiler_dir}/HelpCompiler CACHE INTERNAL "")
set(velmora_help_compiler_source ${CMAKE_CURRENT_LIST_DIR}/compiler/HelpCompiler.pas)
set(velmora_help_compiler_patch ${CMAKE_CURRENT_LIST_DIR}/compiler/reproducible-chm.patch)
add_custom_command(
  OUTPUT ${VELMORA_HELP_COMPILER}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${velmora_help_compiler_dir}/src ${velmora_help_compiler_dir}/units
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${VELMORA_FPC_CHM_SOURCES} ${velmora_help_compiler_dir}/src
  COMMAND ${CMAKE_COMMAND} -E make_directory ${velmora_help_compiler_dir}/units
  COMMAND ${VELMORA_PATCH} --quiet --forward -p1 -d ${velmora_help_compiler_dir}/src
    -i ${velmora_help_compiler_patch}
  COMMAND ${VELMORA_FPC} -O2 -Xs -v0 -l- -Fu${velmora_help_compiler_dir}/src
    -FU${velmora_help_compiler_dir}/units -o${VELMORA_HELP_COMPILER} ${velmora_help_compiler_source}
  DEPENDS ${velmora_help_compiler_source} ${velmora_help_compiler_patch}
  COMMENT "Building the help compiler"
  VERBATIM
)
add_custom_target(velmora_help_compiler DEPENDS ${VELMORA_HELP_COMPILER})

function(velmora_add_chm target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROJECT;OUTPUT" "SOURCES")
  set(project_file ${CMAKE_CURRENT_SOURCE_DIR}/${arg_PROJECT})
  get_filename_component(output_name ${arg_OUTPUT} NAME)
  set(inputs ${project_file})
  foreach(source IN LISTS arg_SOURCES)
    list(APPEND inputs ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  endforeach()

  add_custom_command(
    OUTPUT ${arg_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${VELMORA_HELP_SOURCE_DATE_EPOCH}
      ${VELMORA_HELP_COMPILER} ${project_file} ${arg_OUTPUT}
    DEPENDS ${inputs} ${VELMORA_HELP_COMPILER} velmora_help_compiler
    COMMENT "Compiling help file ${output_name}"
    VERBATIM
  )
  add_custom_target(${target} ALL DEPENDS ${arg_OUTPUT})
endfunction()
