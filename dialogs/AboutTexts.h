// SPDX-License-Identifier: MIT
#pragma once

#include "core/ProgramIdentity.h"

#include <QString>
#include <string_view>

namespace velmora {

// The texts of the About dialog. Name and version come from the build.

inline QString AboutText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString AboutCaption() {
    return QStringLiteral(" About ") + AboutText(ProgramTitle);
}

inline QString AboutVersion() {
    return QStringLiteral("Version ") + AboutText(ProgramVersion);
}

inline QString AboutCompileDate() {
    return QStringLiteral("Compiled February 11, 2010");
}

inline QString AboutCopyright() {
    return QStringLiteral("Copyright \u00A9 2003-2010 Halvorn Software");
}

inline QString AboutRights() {
    return QStringLiteral("All rights reserved worldwide.");
}

inline QString AboutLegalNotice() {
    return QStringLiteral("Licensed under the MIT License: see Read License.");
}

} // namespace velmora
