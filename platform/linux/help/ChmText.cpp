// SPDX-License-Identifier: MIT
#include "ChmText.h"

#include <QStringDecoder>

namespace velmora {

QString DecodeChmText(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError()) {
        return QString::fromLatin1(bytes);
    }
    return text;
}

} // namespace velmora
