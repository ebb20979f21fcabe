# Every build of the project (the default, sanitizer, clang, fuzzing and cross builds alike)
# compiles through one ccache kept outside the clone, so a second run of the Test command, or a
# build in a fresh clone on the same machine, recompiles only what changed. Paths are hashed
# relative to the source folder, so clones in different folders share the cache.
option(VELMORA_CCACHE "Compile through ccache when it is installed" ON)
find_program(VELMORA_CCACHE_PROGRAM ccache)
if(VELMORA_CCACHE AND VELMORA_CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  execute_process(COMMAND test -w /var/cache/velmora RESULT_VARIABLE velmora_cache_not_writable)
  if(DEFINED ENV{VELMORA_CCACHE_DIR})
    set(velmora_ccache_dir "$ENV{VELMORA_CCACHE_DIR}")
  elseif(velmora_cache_not_writable EQUAL 0)
    set(velmora_ccache_dir /var/cache/velmora/ccache)
  elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(velmora_ccache_dir "$ENV{XDG_CACHE_HOME}/velmora/ccache")
  else()
    set(velmora_ccache_dir "$ENV{HOME}/.cache/velmora/ccache")
  endif()
  set(velmora_launcher
    ${CMAKE_COMMAND} -E env
    "CCACHE_DIR=${velmora_ccache_dir}"
    "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}"
    CCACHE_NOHASHDIR=1
    CCACHE_MAXSIZE=8G
    ${VELMORA_CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${velmora_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${velmora_launcher})
  message(STATUS "Compiler cache: ${velmora_ccache_dir}")
endif()
