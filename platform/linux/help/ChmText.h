// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>

namespace velmora {

/// Text stored inside a compiled help file: UTF-8 where it is valid UTF-8, otherwise the
/// Western 8-bit code page the older help compilers wrote (read as Latin-1).
QString DecodeChmText(QByteArrayView bytes);

} // namespace velmora
