#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installer's script as makensis reads it: the uninstaller's first page says where the
# debts stay and how to remove them. Modern UI takes a page's settings from the defines made
# before that page's macro, so a text defined after it would be dropped without a word.
# usage: InstallerScriptTest.sh VELMORA_NSI
set -euo pipefail

script=$1

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ -f "$script" ] || fail "no installer script at $script"

# usage: line_of PATTERN: the number of the first line matching the extended PATTERN, or 0.
line_of() {
  grep -n -m 1 -E "$1" "$script" | cut -d: -f1 | grep . || echo 0
}

confirm_page=$(line_of '^!insertmacro MUI_UNPAGE_CONFIRM$')
confirm_text=$(line_of '^!define MUI_UNCONFIRMPAGE_TEXT_TOP ')
finish_page=$(line_of '^!insertmacro MUI_PAGE_FINISH$')
finish_run=$(line_of '^!define MUI_FINISHPAGE_RUN$')

[ "$confirm_page" -gt 0 ] || fail "the uninstaller has no confirmation page"
[ "$confirm_text" -gt 0 ] && [ "$confirm_text" -lt "$confirm_page" ] ||
  fail "no text of its own on the uninstaller's confirmation page (defined at line $confirm_text, page at $confirm_page)"
text=$(sed -n "${confirm_text}p" "$script")
# The data folder as the uninstaller finds it: the common application-data folder, with the
# shell context for all users.
grep -qF '$APPDATA\${MAKER_FOLDER}\${PRODUCT}\qelvin.ini' <<<"$text" ||
  fail "the confirmation page does not name the values file in the data folder: $text"
grep -qi 'delete' <<<"$text" || fail "the confirmation page does not say how to remove the debts: $text"
grep -q '^Function un.onInit$' "$script" && sed -n '/^Function un.onInit$/,/^FunctionEnd$/p' "$script" |
  grep -q 'SetShellVarContext all' || fail "the uninstaller's \$APPDATA is not the common folder"

[ "$finish_page" -gt 0 ] || fail "the installer has no last page"
[ "$finish_run" -gt 0 ] && [ "$finish_run" -lt "$finish_page" ] ||
  fail "the last page offers no Run (defined at line $finish_run, page at $finish_page)"
echo "the uninstaller names the values file; the last page offers Run"
