# Strict warnings for the project's own targets only; Qt and GoogleTest headers come in
# as system includes and are not held to them. Resource scripts take no compiler warnings.
# Shadowed names, implicit narrowing or sign changes and C-style casts are errors too, so
# every conversion is written where it happens.
function(velmora_warnings target)
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
      -Wold-style-cast -Werror>)
  # GCC 12 at -O3 (a plain Release build) inlines std::string's assignment of a short literal
  # and then warns of an overlap inside the library's own copy (GCC bug 105329, fixed in
  # GCC 13): a false positive in libstdc++, never in our code, so that version leaves
  # -Wrestrict out of Release builds. The other builds keep it, and clang-tidy, which reads
  # their compile commands, never sees a GCC-only option.
  set(gcc12_release
    "$<AND:$<COMPILE_LANGUAGE:CXX>,$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>,$<CONFIG:Release>>")
  target_compile_options(${target} PRIVATE $<${gcc12_release}:-Wno-restrict>)
  target_compile_definitions(${target} PRIVATE QT_NO_CONTEXTLESS_CONNECT QT_NO_KEYWORDS)
endfunction()
