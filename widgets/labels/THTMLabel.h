// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QString>

namespace velmora {

class TPlatformServices;

/// A label that shows the program's HTML-like texts with Qt's rich text: paragraphs (centred
/// on request), bold, font sizes 1 to 7 as in HTML, line breaks and links drawn in blue.
/// The pointer turns into a hand over a link only. A press of any mouse button on a link
/// activates it at once, without waiting for the release, and the label opens it when it
/// names a web or mail address (IsOpenableLink); the desktop's answer is not examined.
class THTMLabel : public QLabel {
    Q_OBJECT

public:
    explicit THTMLabel(TPlatformServices& services, QWidget* parent = nullptr);

    void setHTMLText(const QString& html);
    QString HTMLText() const { return m_html; }

    /// The target of the link at `point` (in the label's coordinates); empty beside links.
    QString anchorAt(const QPoint& point) const;

    /// The label's width and the height its text takes at that width.
    QSize sizeHint() const override;

Q_SIGNALS:
    /// A press on a link, before the label opens it.
    void OnAnchorClick(const QString& anchor);

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showText();
    void followLink(const QString& target);

    TPlatformServices& m_services;
    QString m_html;
    bool m_linkFollowed = false; // whether the press being handled activated a link
};

} // namespace velmora
