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

# Registers the GoogleTest program `target`; extra arguments go to gtest_discover_tests.
function(velmora_add_gtests target)
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${target} PROPERTIES
      ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix;LC_ALL=en_US.UTF-8"
      TIMEOUT 300)
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 ${ARGN})
  endif()
endfunction()
