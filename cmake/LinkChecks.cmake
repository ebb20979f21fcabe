# Checks for the link configuration: a value that would open the wrong thing, or break the
# generated source text it is written into, fails the configure step instead of a click.

# An absolute http or https address of a site root or folder: it ends in "/"; host and
# folders are plain characters, so no query, fragment, blank, quote or backslash.
function(velmora_is_site_address value result)
  set(host "[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?")
  set(segment "[A-Za-z0-9._~+-]+")
  if(value MATCHES "^https?://${host}(:[0-9]+)?/(${segment}/)*$")
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

# A plain mailbox, local part "@" domain: nothing a "mailto:" address would read as a
# header, a second recipient or a body ("?", "&", ",", blanks).
function(velmora_is_mailbox value result)
  if(value MATCHES "^[A-Za-z0-9._+-]+@[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$")
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

# A page below a site root: path segments of plain characters, no "..", no query.
function(velmora_is_page_name value result)
  set(segment "[A-Za-z0-9_-][A-Za-z0-9._-]*")
  if(value MATCHES "^${segment}(/${segment})*$" AND NOT value MATCHES "\\.\\.")
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Fails the configure step unless the variable named `variable` passes `check`.
function(velmora_require variable check)
  cmake_language(CALL ${check} "${${variable}}" valid)
  if(NOT valid)
    message(FATAL_ERROR "${variable} is not valid: '${${variable}}' (${ARGN})")
  endif()
endfunction()
