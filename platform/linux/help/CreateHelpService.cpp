// SPDX-License-Identifier: MIT
#include "platform/CreateHelpService.h"

#include "TLinuxHelpService.h"

namespace velmora {

std::unique_ptr<THelpService> CreateHelpService(TExternalLinkHandler openExternalLink) {
    return std::make_unique<TLinuxHelpService>(std::move(openExternalLink));
}

} // namespace velmora
