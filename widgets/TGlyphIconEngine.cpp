// SPDX-License-Identifier: MIT
#include "TGlyphIconEngine.h"

#include <QPainter>
#include <QPixmap>
#include <utility>

namespace velmora {

namespace {

constexpr QSize GlyphSize(16, 16);

} // namespace

TGlyphIconEngine::TGlyphIconEngine(QString path) : m_path(std::move(path)) {}

QImage TGlyphIconEngine::TransparentImage(const QString& path) {
    QImage image(path);
    if (image.isNull()) {
        return image;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == transparent) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return image;
}

const QIcon& TGlyphIconEngine::decoded() {
    if (!m_icon) {
        const QImage image = TransparentImage(m_path);
        m_icon = image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
    }
    return *m_icon;
}

void TGlyphIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                             QIcon::State state) {
    decoded().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap TGlyphIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return decoded().pixmap(size, mode, state);
}

QSize TGlyphIconEngine::actualSize(const QSize& size, QIcon::Mode /*mode*/,
                                   QIcon::State /*state*/) {
    return GlyphSize.boundedTo(size);
}

QIconEngine* TGlyphIconEngine::clone() const {
    return new TGlyphIconEngine(m_path);
}

QString TGlyphIconEngine::key() const {
    return QStringLiteral("TGlyphIconEngine");
}

bool TGlyphIconEngine::isNull() {
    return decoded().isNull();
}

QIcon GlyphIcon(const QString& path) {
    return QIcon(new TGlyphIconEngine(path));
}

} // namespace velmora
