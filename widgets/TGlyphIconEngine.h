// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QString>
#include <optional>

namespace velmora {

/// A glyph of a menu entry or a button: a small bitmap whose pixels in the colour of its
/// bottom-left pixel are transparent. The file is read the first time the glyph is drawn,
/// so a menu that never drops down costs nothing at start-up.
class TGlyphIconEngine : public QIconEngine {
public:
    explicit TGlyphIconEngine(QString path);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

    /// The bitmap at `path` with its transparent colour cleared; a null image when the file
    /// cannot be read.
    static QImage TransparentImage(const QString& path);

private:
    const QIcon& decoded();

    QString m_path;
    std::optional<QIcon> m_icon;
};

/// The glyph in the bitmap at `path` (a resource path such as ":/glyphs/reset.bmp").
QIcon GlyphIcon(const QString& path);

} // namespace velmora
