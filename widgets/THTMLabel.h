// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QString>
#include <QTextDocument>

namespace velmora {

class TPlatformServices;

/// A label that shows the program's HTML-like texts: paragraphs (centred on request), bold,
/// font sizes 1 to 7 as in HTML, line breaks and links drawn in blue. A press of any mouse
/// button on a link opens it at once, without waiting for the release, when it names a web
/// or mail address (IsOpenableLink); the desktop's answer is not examined.
class THTMLabel : public QLabel {
    Q_OBJECT

public:
    explicit THTMLabel(TPlatformServices& services, QWidget* parent = nullptr);

    void setHTMLText(const QString& html);
    QString HTMLText() const { return m_html; }

    /// The target of the link at `point` (in the label's coordinates); empty beside links.
    QString anchorAt(const QPoint& point) const;

    QSize sizeHint() const override;

Q_SIGNALS:
    /// A press on a link, before the label opens it.
    void OnAnchorClick(const QString& anchor);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void layOut();

    TPlatformServices& m_services;
    QString m_html;
    QTextDocument m_document;
};

} // namespace velmora
