# Addresses of the maker's endpoints, fixed at build time. The defaults lie under a
# reserved example domain so a development build never reaches a real mailbox or site.
include(${CMAKE_CURRENT_LIST_DIR}/LinkChecks.cmake)

set(VELMORA_SUPPORT_MAILBOX "support@halvorn-software.example" CACHE STRING
    "Support mailbox shown in the general error message")

# Texts of the maker's that the menus and the status bar show.
set(VELMORA_COMPANY_SITE_NAME "www.halvorn.example" CACHE STRING
    "The company site as people read it in the Online Resources menu and the status bar")
set(VELMORA_MAKER_TAGLINE "Practical Financial Software for Everyone" CACHE STRING
    "The maker's tagline, shown after \"Halvorn Software - \" when the program starts")
# The sister products of the trial-versions submenu: in alphabetical order, each with an
# accelerator ("&") of its own.
set(velmora_default_trial_products
  "&Coinwright" "&Ledgerly Planner" "L&oan Lantern" "&MortgageMint" "&NestEgg Tracker"
  "&Payday Pilot" "&SavorSave")
set(velmora_texts VELMORA_COMPANY_SITE_NAME VELMORA_MAKER_TAGLINE)
foreach(number RANGE 1 7)
  math(EXPR index "${number} - 1")
  list(GET velmora_default_trial_products ${index} default_product)
  set(VELMORA_TRIAL_PRODUCT_${number} "${default_product}" CACHE STRING
      "Caption of trial entry ${number}")
  list(APPEND velmora_texts VELMORA_TRIAL_PRODUCT_${number})
endforeach()
# They become string literals in the generated header.
foreach(text IN LISTS velmora_texts)
  if("${${text}}" STREQUAL "" OR "${${text}}" MATCHES "[\"\\\\]")
    message(FATAL_ERROR "${text} must be a non-empty text without quotes or backslashes")
  endif()
endforeach()
# The web sites and mailboxes the links open.
set(VELMORA_COMPANY_SITE_ADDRESS "https://www.halvorn.example/" CACHE STRING
    "The maker's company home site, ending in /")
set(VELMORA_RESOURCE_SITE_ADDRESS "https://resources.halvorn-software.example/" CACHE STRING
    "The maker's resource site (suggestions, free software, support, blog, updates), ending in /")
set(VELMORA_SUGGESTIONS_MAILBOX "suggestions@halvorn-software.example" CACHE STRING
    "Mailbox for suggestions")
set(velmora_default_sister_sites
  "https://www.coinwright.example/"
  "https://www.ledgerly-planner.example/"
  "https://www.loanlantern.example/"
  "https://www.mortgagemint.example/"
  "https://www.nestegg-tracker.example/"
  "https://www.paydaypilot.example/"
  "https://www.savorsave.example/"
)
foreach(number RANGE 1 7)
  math(EXPR index "${number} - 1")
  list(GET velmora_default_sister_sites ${index} default_site)
  set(VELMORA_SISTER_SITE_ADDRESS_${number} "${default_site}" CACHE STRING
      "Home site of sister product ${number} (the trial entries' order), ending in /")
endforeach()
set(VELMORA_PROMOTED_SISTER 2 CACHE STRING
    "Which sister product (1 to 7) the second notebook page promotes")
set(VELMORA_SECOND_SISTER 3 CACHE STRING
    "Which sister product (1 to 7) the promotion page advertises second")
set(VELMORA_SECOND_SISTER_PAGE "loan-lantern.htm" CACHE STRING
    "The page of the second advertised sister product on the resource site")

velmora_require(VELMORA_SUPPORT_MAILBOX velmora_is_mailbox "a plain mailbox")
velmora_require(VELMORA_SUGGESTIONS_MAILBOX velmora_is_mailbox "a plain mailbox")
velmora_require(VELMORA_COMPANY_SITE_ADDRESS velmora_is_site_address "an http or https address ending in /")
velmora_require(VELMORA_RESOURCE_SITE_ADDRESS velmora_is_site_address "an http or https address ending in /")
set(velmora_sister_sites)
foreach(number RANGE 1 7)
  velmora_require(VELMORA_SISTER_SITE_ADDRESS_${number} velmora_is_site_address
                  "an http or https address ending in /")
  if(VELMORA_SISTER_SITE_ADDRESS_${number} IN_LIST velmora_sister_sites)
    message(FATAL_ERROR "VELMORA_SISTER_SITE_ADDRESS_${number} repeats another sister site: each trial entry opens a site of its own")
  endif()
  list(APPEND velmora_sister_sites "${VELMORA_SISTER_SITE_ADDRESS_${number}}")
endforeach()
velmora_require(VELMORA_SECOND_SISTER_PAGE velmora_is_page_name "a page name below the site root")
foreach(sister VELMORA_PROMOTED_SISTER VELMORA_SECOND_SISTER)
  if(NOT ${sister} MATCHES "^[1-7]$")
    message(FATAL_ERROR "${sister} must be a number from 1 to 7, not '${${sister}}'")
  endif()
endforeach()
if(VELMORA_PROMOTED_SISTER EQUAL VELMORA_SECOND_SISTER)
  message(FATAL_ERROR "The promotion page advertises two different sister products")
endif()
