// SPDX-License-Identifier: MIT
#pragma once

#include <QUrl>
#include <functional>

namespace velmora {

/// Receives the web and e-mail links a reader clicks in a help topic. The help window never
/// opens them itself; its owner decides (typically: hand them to the shell).
using TExternalLinkHandler = std::function<void(const QUrl&)>;

} // namespace velmora
