// SPDX-License-Identifier: MIT
#pragma once

#include "ExternalLinkHandler.h"
#include "platform/HelpService.h"

#include <memory>

namespace velmora {

/// The help of the system the program runs on. Links to web pages and e-mail addresses in the
/// help topics go to `openExternalLink` where the program shows the topics itself; without
/// one they are not opened.
std::unique_ptr<THelpService> CreateHelpService(TExternalLinkHandler openExternalLink = {});

} // namespace velmora
