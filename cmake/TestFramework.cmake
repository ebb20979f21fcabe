# GoogleTest, and one way to register a test program for the host and for Windows.
#
# For the host the installed GoogleTest is used and every test case becomes a test of its own.
# For a cross build GoogleTest is compiled from the sources Debian ships, and each test program
# becomes one test run under the emulator (Wine): starting Wine once per case would cost far
# more than the cases themselves.
if(CMAKE_CROSSCOMPILING)
  set(VELMORA_GOOGLETEST_SOURCE "/usr/src/googletest" CACHE PATH
      "GoogleTest sources to compile for the target system")
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${VELMORA_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest
                   EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

#   velmora_add_gtests(<program> LAYER <layer> [PROCESS_PER_SUITE]
#                      [TEST_FILTER <filter>] [WORKING_DIRECTORY <folder>]
#                      [ENVIRONMENT <NAME=value>...]
#                      [ENVIRONMENT_MODIFICATION <NAME=op:value>...])
#
# With VELMORA_TEST_EACH_CASE on (the default), every test of the program becomes one CTest
# test named <suite>.<test>; a parameterised
# test keeps the row name its name generator gives, without the printed parameter, so a
# name never carries object bytes and stays the same from build to build (`ctest -R` and
# `--rerun-failed` keep working). Each test is labelled with its layer (`ctest -L core`)
# and runs with the environment every test gets (no display needed) plus the given one.
# A program may be registered more than once, each time with its own filter.
# PROCESS_PER_SUITE makes one CTest test of each GoogleTest suite instead, named
# <program>:<suite>, that runs the suite's cases in one process: for programs whose every case
# starts a Qt application and windows, where the start costs more than the case. Their cases
# must leave nothing behind for the next one. With the option off, each registration is one
# CTest test named after the program (and the registration's number after the first) that
# runs all its cases in one process. The sanitizer build runs that way, where starting a
# process costs a large part of a short case. Either way GoogleTest's output names a failing
# case. In a cross build each registration is one test that runs its cases in one process
# under the emulator.
option(VELMORA_TEST_EACH_CASE "Register each GoogleTest case as a CTest test of its own" ON)
set(VELMORA_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

function(velmora_add_gtests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "PROCESS_PER_SUITE"
    "LAYER;TEST_FILTER;WORKING_DIRECTORY" "ENVIRONMENT;ENVIRONMENT_MODIFICATION")
  if(NOT arg_LAYER)
    message(FATAL_ERROR "velmora_add_gtests(${target}): LAYER is required")
  endif()
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "velmora_add_gtests(${target}): unknown ${arg_UNPARSED_ARGUMENTS}")
  endif()

  # Each registration gets its own list of discovered tests.
  get_property(count TARGET ${target} PROPERTY VELMORA_GTEST_REGISTRATIONS)
  if(NOT count)
    set(count 0)
  endif()
  math(EXPR count "${count} + 1")
  set_property(TARGET ${target} PROPERTY VELMORA_GTEST_REGISTRATIONS ${count})
  set(list_name "${target}_tests_${count}")
  if(CMAKE_CROSSCOMPILING)
    # Qt's windows platform draws on Wine's null display driver (scripts/wine-run.sh), so no
    # display is needed; Wine hands no QT_ variable to a Windows program, so none is set.
    set(environment "WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix" LC_ALL=en_US.UTF-8
      ${arg_ENVIRONMENT})
  else()
    set(environment ${VELMORA_TEST_ENVIRONMENT} ${arg_ENVIRONMENT})
  endif()

  set(directory ${CMAKE_CURRENT_BINARY_DIR})
  if(arg_WORKING_DIRECTORY)
    set(directory ${arg_WORKING_DIRECTORY})
  endif()
  # The properties as CTest files spell them: a list (several environment entries) stays one
  # argument in brackets.
  set(properties "LABELS [==[${arg_LAYER}]==] ENVIRONMENT [==[${environment}]==]")
  if(arg_ENVIRONMENT_MODIFICATION)
    string(APPEND properties
      " ENVIRONMENT_MODIFICATION [==[${arg_ENVIRONMENT_MODIFICATION}]==]")
  endif()

  # Under the emulator starting Wine once per case would cost far more than the cases.
  if(CMAKE_CROSSCOMPILING OR NOT VELMORA_TEST_EACH_CASE)
    set(name ${target})
    if(count GREATER 1)
      set(name ${target}_${count})
    endif()
    set(command ${target} --gtest_brief=1)
    if(arg_TEST_FILTER)
      list(APPEND command "--gtest_filter=${arg_TEST_FILTER}")
    endif()
    add_test(NAME ${name} COMMAND ${command} WORKING_DIRECTORY ${directory})
    set_tests_properties(${name} PROPERTIES
      LABELS ${arg_LAYER} ENVIRONMENT "${environment}" TIMEOUT 1200)
    # The programs in the shared prefix share one Wine desktop, where a window of one takes the
    # keyboard from a window of another: they run one at a time. A program with a prefix of its
    # own runs beside them.
    if(CMAKE_CROSSCOMPILING AND NOT arg_ENVIRONMENT MATCHES "WINEPREFIX=")
      set_tests_properties(${name} PROPERTIES RESOURCE_LOCK wine_shared_prefix)
    endif()
    if(arg_ENVIRONMENT_MODIFICATION)
      set_tests_properties(${name} PROPERTIES
        ENVIRONMENT_MODIFICATION "${arg_ENVIRONMENT_MODIFICATION}")
    endif()
    return()
  endif()

  if(arg_PROCESS_PER_SUITE)
    # The suites are known only once the program is built: it lists them after each build.
    set(suites_file "${CMAKE_CURRENT_BINARY_DIR}/${list_name}_suites.cmake")
    set(settings_file "${CMAKE_CURRENT_BINARY_DIR}/${list_name}_suites_settings.cmake")
    string(CONCAT settings
      "set(program [===[$<TARGET_FILE:${target}>]===])\n"
      "set(filter [===[${arg_TEST_FILTER}]===])\n"
      "set(name_prefix [===[${target}:]===])\n"
      "set(working_directory [===[${directory}]===])\n"
      "set(properties [===[${properties}]===])\n"
      "set(output [===[${suites_file}]===])\n")
    file(GENERATE OUTPUT "${settings_file}" CONTENT "${settings}")
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -D SETTINGS=${settings_file}
        -P ${PROJECT_SOURCE_DIR}/cmake/RegisterTestSuites.cmake
      BYPRODUCTS ${suites_file}
      VERBATIM)
    set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${list_name}_include.cmake")
    file(WRITE "${include_file}" "include([==[${suites_file}]==] OPTIONAL)\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
    return()
  endif()

  set(discover_args)
  if(arg_TEST_FILTER)
    list(APPEND discover_args TEST_FILTER "${arg_TEST_FILTER}")
  endif()
  if(arg_WORKING_DIRECTORY)
    list(APPEND discover_args WORKING_DIRECTORY "${arg_WORKING_DIRECTORY}")
  endif()
  gtest_discover_tests(${target}
    NO_PRETTY_VALUES
    DISCOVERY_TIMEOUT 60
    TEST_LIST ${list_name}
    ${discover_args}
  )

  # The properties are set by a file CTest reads after the discovered tests, because a list
  # (several environment entries) does not survive gtest_discover_tests' PROPERTIES.
  set(properties_file "${CMAKE_CURRENT_BINARY_DIR}/${list_name}_properties.cmake")
  file(WRITE "${properties_file}"
    "if(${list_name})\n"
    "  set_tests_properties(\${${list_name}} PROPERTIES ${properties})\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${properties_file}")
endfunction()
