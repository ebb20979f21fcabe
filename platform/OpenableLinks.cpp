// SPDX-License-Identifier: MIT
#include "platform/OpenableLinks.h"

namespace velmora {

bool IsOpenableLink(const QUrl& link) {
    if (!link.isValid()) {
        return false;
    }
    // A hostless `http:page` is refused below; `mailto:` carries no host, so its address is looked
    // for in the path.
    const QString scheme = link.scheme().toLower();
    if (scheme == u"http" || scheme == u"https") {
        return !link.host().isEmpty();
    }
    return scheme == u"mailto" && !link.path().isEmpty();
}

} // namespace velmora
