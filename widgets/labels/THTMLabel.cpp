// SPDX-License-Identifier: MIT
#include "THTMLabel.h"

#include "platform/OpenableLinks.h"
#include "platform/PlatformServices.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <utility>
#include <vector>

namespace velmora {

namespace {

struct TLabelText {
    QString Html;
    QString PlainText;
};

// The texts size their fonts as HTML does, in points: size 2 is 10 points, whatever the
// label's own font, where Qt's reader scales them from that font. Qt reads the text once
// here, the sizes it found become fixed point sizes, and the label is given Qt's own
// rendering of the result.
TLabelText ToLabelText(const QString& html, const QFont& font) {
    static constexpr int Points[] = {8, 10, 12, 14, 18, 24, 36};
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDefaultStyleSheet(
        QStringLiteral("a { color: #0000ff; text-decoration: underline; }"));
    document.setHtml(html);

    std::vector<std::pair<QTextCursor, QTextCharFormat>> sized;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(QTextFormat::FontSizeAdjustment)) {
                continue;
            }
            // Qt stores size n as the step n - 3 from the default size.
            const int size =
                std::clamp(format.intProperty(QTextFormat::FontSizeAdjustment) + 3, 1, 7);
            format.clearProperty(QTextFormat::FontSizeAdjustment);
            format.setFontPointSize(Points[size - 1]);
            QTextCursor range(&document);
            range.setPosition(fragment.position());
            range.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            sized.emplace_back(range, format);
        }
    }
    // Applied once every fragment has been read: a change may merge fragments.
    for (auto& [range, format] : sized) {
        range.setCharFormat(format);
    }
    return {document.toHtml(), document.toPlainText()};
}

} // namespace

THTMLabel::THTMLabel(TPlatformServices& services, QWidget* parent)
    : QLabel(parent), m_services(services) {
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    setMouseTracking(true);
    // A right press belongs to the link under it; beside the links the parent's menu serves.
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QLabel::linkActivated, this, &THTMLabel::followLink);
}

void THTMLabel::setHTMLText(const QString& html) {
    m_html = html;
    showText();
}

void THTMLabel::showText() {
    const TLabelText text = ToLabelText(m_html, font());
    setText(text.Html);
    // Read aloud as the words it shows, without the markup.
    setAccessibleName(text.PlainText.simplified());
}

QString THTMLabel::anchorAt(const QPoint& point) const {
    // The label lays its rich text out in a document of its own; asking that document keeps
    // the answer on the layout the label draws, hovers and activates links with. Working
    // out the height lays it out at the label's width first.
    heightForWidth(width());
    const auto* document = findChild<QTextDocument*>();
    if (document == nullptr) {
        return {};
    }
    return document->documentLayout()->anchorAt(point - contentsRect().topLeft());
}

QSize THTMLabel::sizeHint() const {
    return {width(), heightForWidth(width())};
}

void THTMLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // The font sizes the text does not fix follow the label's font.
    if (event->type() == QEvent::FontChange && !m_html.isEmpty()) {
        showText();
    }
}

void THTMLabel::mousePressEvent(QMouseEvent* event) {
    // The label activates a link when the left button is released over it; a press of any
    // button is turned into that click, and the release that follows does nothing more.
    QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->globalPosition(),
                      Qt::LeftButton, Qt::LeftButton, event->modifiers());
    QMouseEvent release(QEvent::MouseButtonRelease, event->position(), event->globalPosition(),
                        Qt::LeftButton, Qt::NoButton, event->modifiers());
    m_linkFollowed = false;
    QLabel::mousePressEvent(&press);
    QLabel::mouseReleaseEvent(&release);
    // A press beside the links goes on to the parent, as it would without them.
    event->setAccepted(m_linkFollowed);
}

void THTMLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->ignore();
}

void THTMLabel::followLink(const QString& target) {
    m_linkFollowed = true;
    Q_EMIT OnAnchorClick(target);
    if (IsOpenableLink(QUrl(target))) {
        m_services.OpenDocument(target, {});
    }
}

} // namespace velmora
