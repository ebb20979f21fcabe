# Run after a test program is built (cmake -D SETTINGS=<file> -P RegisterTestSuites.cmake):
# lists the program's cases and writes a CTest file with one test per GoogleTest suite, each
# running that suite's cases in one process. The settings file names the program, the
# registration's filter, the test name prefix, the working folder, the test properties and
# the file to write.
include("${SETTINGS}")

set(list_command "${program}" --gtest_list_tests)
if(filter)
  list(APPEND list_command "--gtest_filter=${filter}")
endif()
execute_process(COMMAND ${list_command}
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${program} could not list its tests (${result}):\n${errors}")
endif()

# A suite line ends in "."; its cases follow, indented. Parameterised rows and typed suites
# carry a "# GetParam() = ..." or "# TypeParam = ..." comment, which is no part of the name.
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
foreach(line IN LISTS lines)
  string(REGEX REPLACE " *#.*$" "" line "${line}")
  if(line MATCHES "^([^ ]+)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set("cases_${suite}")
  elseif(line MATCHES "^ +([^ ]+)$" AND suite)
    list(APPEND "cases_${suite}" "${suite}.${CMAKE_MATCH_1}")
  endif()
endforeach()

set(content "")
foreach(suite IN LISTS suites)
  # The suite's cases by name: a registration's filter may have kept only some of them.
  list(JOIN "cases_${suite}" ":" cases)
  set(name "${name_prefix}${suite}")
  string(APPEND content
    "add_test([==[${name}]==] [==[${program}]==] --gtest_brief=1 [==[--gtest_filter=${cases}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${working_directory}]==] "
    "TIMEOUT 600 ${properties})\n")
endforeach()
file(WRITE "${output}" "${content}")
