# velmora_add_chm(<target> PROJECT <project.hhp> OUTPUT <file.chm> SOURCES <file>...)
#
# Compiles HTML help sources into a compiled help file with chmcmd, as part of the ALL target.
# PROJECT and SOURCES are paths relative to the calling folder; inside the compiled file each
# source keeps its path relative to the project file's folder. chmcmd reads the project's files
# relative to its working folder and writes the compiled file there, so everything is staged in
# a build folder first.
find_program(VELMORA_CHMCMD chmcmd)
if(NOT VELMORA_CHMCMD)
  message(FATAL_ERROR "chmcmd not found: it compiles the help file (Debian package fp-utils)")
endif()

function(velmora_add_chm target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROJECT;OUTPUT" "SOURCES")
  set(project_file ${CMAKE_CURRENT_SOURCE_DIR}/${arg_PROJECT})
  get_filename_component(project_dir ${project_file} DIRECTORY)
  get_filename_component(project_name ${project_file} NAME)
  file(STRINGS ${project_file} compiled_line REGEX "^Compiled file=")
  string(REGEX REPLACE "^Compiled file=[ ]*" "" compiled_name "${compiled_line}")
  if(NOT compiled_name)
    message(FATAL_ERROR "${arg_PROJECT} names no compiled file")
  endif()

  set(staging ${CMAKE_CURRENT_BINARY_DIR}/${target}-staging)
  set(copies)
  set(inputs ${project_file})
  foreach(source IN LISTS arg_SOURCES)
    set(source_file ${CMAKE_CURRENT_SOURCE_DIR}/${source})
    file(RELATIVE_PATH inside ${project_dir} ${source_file})
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy ${source_file} ${staging}/${inside})
    list(APPEND inputs ${source_file})
  endforeach()

  add_custom_command(
    OUTPUT ${arg_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${staging}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${staging}
    COMMAND ${CMAKE_COMMAND} -E copy ${project_file} ${staging}/${project_name}
    ${copies}
    COMMAND ${CMAKE_COMMAND} -E chdir ${staging} ${VELMORA_CHMCMD} --no-html-scan ${project_name}
    COMMAND ${CMAKE_COMMAND} -E copy ${staging}/${compiled_name} ${arg_OUTPUT}
    DEPENDS ${inputs}
    COMMENT "Compiling help file ${compiled_name}"
    VERBATIM
  )
  add_custom_target(${target} ALL DEPENDS ${arg_OUTPUT})
endfunction()
