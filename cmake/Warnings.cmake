# Strict warnings for the project's own targets only; Qt and GoogleTest headers come in
# as system includes and are not held to them. Resource scripts take no compiler warnings.
# Shadowed names, implicit narrowing or sign changes and C-style casts are errors too, so
# every conversion is written where it happens.
function(velmora_warnings target)
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
      -Wold-style-cast -Werror>)
  target_compile_definitions(${target} PRIVATE QT_NO_CONTEXTLESS_CONNECT QT_NO_KEYWORDS)
endfunction()
