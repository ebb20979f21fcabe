# Run with cmake -P: the checks of the link configuration accept the forms the links need
# and refuse everything that would open something else or break the generated source.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/LinkChecks.cmake)

set(failures 0)
# expect(CHECK VALUE EXPECTED)
function(expect check value expected)
  cmake_language(CALL ${check} "${value}" valid)
  if(NOT "${valid}" STREQUAL "${expected}")
    message(SEND_ERROR "${check}('${value}') gave ${valid}, expected ${expected}")
  endif()
endfunction()

expect(velmora_is_site_address "https://www.halvorn-software.example/" TRUE)
expect(velmora_is_site_address "http://a.example:8080/folder/sub/" TRUE)
expect(velmora_is_site_address "https://www.halvorn-software.example" FALSE) # no final "/"
expect(velmora_is_site_address "https://a.example/page.htm" FALSE)
expect(velmora_is_site_address "ftp://a.example/" FALSE)
expect(velmora_is_site_address "file:///etc/" FALSE)
expect(velmora_is_site_address "javascript://a.example/" FALSE)
expect(velmora_is_site_address "//a.example/" FALSE)                 # not absolute
expect(velmora_is_site_address "https://a.example/?ref=1/" FALSE)    # a query
expect(velmora_is_site_address "https://a.example/#top/" FALSE)
expect(velmora_is_site_address "https://a b.example/" FALSE)
expect(velmora_is_site_address "https://a\".example/" FALSE)          # would end the literal
expect(velmora_is_site_address "https://a.example/\\/" FALSE)
expect(velmora_is_site_address "" FALSE)

expect(velmora_is_mailbox "support@halvorn-software.example" TRUE)
expect(velmora_is_mailbox "first.last+tag@mail.example" TRUE)
expect(velmora_is_mailbox "support@a.example?cc=other@b.example" FALSE) # a second recipient
expect(velmora_is_mailbox "support@a.example&body=x" FALSE)
expect(velmora_is_mailbox "one@a.example,two@b.example" FALSE)
expect(velmora_is_mailbox "mailto:support@a.example" FALSE)
expect(velmora_is_mailbox "support" FALSE)
expect(velmora_is_mailbox "sup port@a.example" FALSE)
expect(velmora_is_mailbox "" FALSE)

expect(velmora_is_page_name "loan-lantern.htm" TRUE)
expect(velmora_is_page_name "products/loan_lantern.htm" TRUE)
expect(velmora_is_page_name "../secret.htm" FALSE)
expect(velmora_is_page_name "/loan.htm" FALSE)
expect(velmora_is_page_name "loan.htm?ref=1" FALSE)
expect(velmora_is_page_name "https://a.example/loan.htm" FALSE)
expect(velmora_is_page_name "" FALSE)

# A refused value stops the configure step with a message naming the variable.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/link-require-probe.cmake
  "include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/LinkChecks.cmake)\n"
  "set(VELMORA_PROBE_ADDRESS \"https://a.example\")\n"
  "velmora_require(VELMORA_PROBE_ADDRESS velmora_is_site_address \"a site root\")\n")
execute_process(COMMAND ${CMAKE_COMMAND} -P ${CMAKE_CURRENT_BINARY_DIR}/link-require-probe.cmake
  RESULT_VARIABLE status ERROR_VARIABLE output)
file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/link-require-probe.cmake)
if(status EQUAL 0 OR NOT output MATCHES "VELMORA_PROBE_ADDRESS is not valid")
  message(SEND_ERROR "a refused value did not stop the configure step: ${status} ${output}")
endif()
