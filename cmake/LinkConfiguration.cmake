# Addresses of the maker's endpoints, fixed at build time. The defaults lie under a
# reserved example domain so a development build never reaches a real mailbox or site.
set(VELMORA_SUPPORT_MAILBOX "support@halvorn-software.example" CACHE STRING
    "Support mailbox shown in the general error message")
