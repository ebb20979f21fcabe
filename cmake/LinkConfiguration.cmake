# Addresses of the maker's endpoints, fixed at build time. The defaults lie under a
# reserved example domain so a development build never reaches a real mailbox or site.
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
