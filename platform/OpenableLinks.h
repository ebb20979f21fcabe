// SPDX-License-Identifier: MIT
#pragma once

#include <QUrl>

namespace velmora {

/// Whether a link inside the program's own texts (the HTML labels, the help topics) is handed
/// to the desktop to open: web pages (http, https, with a host) and mail addresses (mailto),
/// the only kinds of link the program writes. Anything else (a local file, a script, another
/// program's scheme) is never opened from a text.
bool IsOpenableLink(const QUrl& link);

} // namespace velmora
