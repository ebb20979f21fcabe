// SPDX-License-Identifier: MIT
#include "THTMLabel.h"

#include "platform/OpenableLinks.h"
#include "platform/PlatformServices.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

namespace velmora {

namespace {

// The texts size their fonts as HTML does, in points: size 2 is 10 points, whatever the
// label's own font. Qt's rich text would scale them from the label's font instead.
QString WithPointSizes(const QString& html) {
    static const QRegularExpression sizeAttribute(
        QStringLiteral(R"re((<font\b[^>]*?)\s+size\s*=\s*"?([1-7])"?)re"),
        QRegularExpression::CaseInsensitiveOption);
    static const int points[] = {8, 10, 12, 14, 18, 24, 36};
    QString result;
    qsizetype copied = 0;
    auto match = sizeAttribute.globalMatch(html);
    while (match.hasNext()) {
        const QRegularExpressionMatch found = match.next();
        const int size = found.captured(2).toInt();
        result += QStringView(html).mid(copied, found.capturedStart() - copied);
        result += found.captured(1);
        result += QStringLiteral(" style=\"font-size:%1pt\"").arg(points[size - 1]);
        copied = found.capturedEnd();
    }
    result += QStringView(html).mid(copied);
    return result;
}

} // namespace

THTMLabel::THTMLabel(TPlatformServices& services, QWidget* parent)
    : QLabel(parent), m_services(services) {
    setMouseTracking(true);
    m_document.setDocumentMargin(0);
    m_document.setDefaultStyleSheet(
        QStringLiteral("a { color: #0000ff; text-decoration: underline; }"));
    m_document.setDefaultFont(font());
}

void THTMLabel::setHTMLText(const QString& html) {
    m_html = html;
    m_document.setHtml(WithPointSizes(html));
    // Read aloud as the words it shows, without the markup.
    setAccessibleName(m_document.toPlainText().simplified());
    layOut();
    updateGeometry();
    update();
}

void THTMLabel::layOut() {
    m_document.setTextWidth(width());
}

QString THTMLabel::anchorAt(const QPoint& point) const {
    return m_document.documentLayout()->anchorAt(point);
}

QSize THTMLabel::sizeHint() const {
    return m_document.size().toSize();
}

void THTMLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        m_document.setDefaultFont(font());
        m_document.setHtml(WithPointSizes(m_html));
        layOut();
    }
    QLabel::changeEvent(event);
}

void THTMLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    context.clip = QRectF(rect());
    painter.setClipRect(rect());
    m_document.documentLayout()->draw(&painter, context);
}

void THTMLabel::resizeEvent(QResizeEvent* event) {
    layOut();
    QLabel::resizeEvent(event);
}

void THTMLabel::mousePressEvent(QMouseEvent* event) {
    const QString target = anchorAt(event->position().toPoint());
    if (target.isEmpty()) {
        QLabel::mousePressEvent(event);
        return;
    }
    event->accept();
    Q_EMIT OnAnchorClick(target);
    if (IsOpenableLink(QUrl(target))) {
        m_services.OpenDocument(target, {});
    }
}

void THTMLabel::mouseMoveEvent(QMouseEvent* event) {
    if (anchorAt(event->position().toPoint()).isEmpty()) {
        unsetCursor();
    } else {
        setCursor(Qt::PointingHandCursor);
    }
    QLabel::mouseMoveEvent(event);
}

void THTMLabel::leaveEvent(QEvent* event) {
    unsetCursor();
    QLabel::leaveEvent(event);
}

} // namespace velmora
