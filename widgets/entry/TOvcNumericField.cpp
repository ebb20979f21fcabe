// SPDX-License-Identifier: MIT
#include "TOvcNumericField.h"

#include "FocusExit.h"
#include "TBlockCaretStyle.h"
#include "core/Utf8.h"
#include "widgets/TMessageBox.h"
#include "widgets/hints/Hints.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFrame>
#include <string>
#include <string_view>
#include <utility>

namespace velmora {

namespace {

enum class TKeyCommand {
    None, // not the field's key: shortcuts and the parent may have it
    Stay, // taken, but changes nothing
    Type,
    RemoveLast,
    Restore,
    Copy,
    Cut,
    Paste,
    ToggleOverwrite,
    SelectAll,
};

TKeyCommand CommandFor(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool plain = modifiers == Qt::NoModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    const bool control = modifiers == Qt::ControlModifier;
    switch (event.key()) {
    case Qt::Key_Backspace:
        if (modifiers == Qt::AltModifier) {
            return TKeyCommand::Restore;
        }
        return plain || shift ? TKeyCommand::RemoveLast : TKeyCommand::None;
    case Qt::Key_Delete:
        if (shift) {
            return TKeyCommand::Cut;
        }
        return plain ? TKeyCommand::RemoveLast : TKeyCommand::None;
    case Qt::Key_Insert:
        if (control) {
            return TKeyCommand::Copy;
        }
        if (shift) {
            return TKeyCommand::Paste;
        }
        return plain ? TKeyCommand::ToggleOverwrite : TKeyCommand::None;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (shift) {
            return TKeyCommand::SelectAll;
        }
        return plain ? TKeyCommand::Stay : TKeyCommand::None;
    case Qt::Key_Up:
    case Qt::Key_Down:
        return plain ? TKeyCommand::Stay : TKeyCommand::None;
    case Qt::Key_C:
        if (control) {
            return TKeyCommand::Copy;
        }
        break;
    case Qt::Key_X:
        if (control) {
            return TKeyCommand::Cut;
        }
        break;
    case Qt::Key_V:
        if (control) {
            return TKeyCommand::Paste;
        }
        break;
    default:
        break;
    }
    // Control or Alt alone make a shortcut; both together are AltGr on some systems and
    // still type a character.
    const auto controlAlt = modifiers & (Qt::ControlModifier | Qt::AltModifier);
    const bool typing =
        controlAlt == Qt::NoModifier || controlAlt == (Qt::ControlModifier | Qt::AltModifier);
    const QString text = event.text();
    if (typing && !text.isEmpty() && text.front().isPrint()) {
        return TKeyCommand::Type;
    }
    return TKeyCommand::None;
}

// Set while a field takes the focus back to report its content, so the control that had
// the focus in the meantime does not report its own content and take it back in turn.
bool s_takingFocusBack = false;

} // namespace

TOvcNumericField::TOvcNumericField(const TNumericMask& mask, QWidget* parent)
    : QLineEdit(parent), m_entry(mask), m_beeper(&QApplication::beep) {
    setStyle(TBlockCaretStyle::Shared());
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setCursor(Qt::IBeamCursor);
    setAcceptDrops(false);
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);

    // White with black text whatever the desktop theme, so a dark theme cannot put light text
    // on the white ground; disabled, the ground of an ordinary text field and grey text.
    QPalette colours = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Base, Qt::white);
        colours.setColor(group, QPalette::Text, Qt::black);
    }
    colours.setColor(QPalette::Disabled, QPalette::Base,
                     QApplication::palette().color(QPalette::Active, QPalette::Base));
    colours.setColor(QPalette::Disabled, QPalette::Text, Qt::gray);
    setPalette(colours);

    refresh();
}

void TOvcNumericField::setValue(double value) {
    m_entry.setValue(value);
    refresh();
}

double TOvcNumericField::value() const {
    return m_entry.value();
}

void TOvcNumericField::setRegionalSettings(const TRegionalSettings& settings) {
    m_entry.setRegionalSettings(settings);
    refresh();
}

void TOvcNumericField::setBeeper(std::function<void()> beeper) {
    m_beeper = beeper ? std::move(beeper) : std::function<void()>(&QApplication::beep);
}

void TOvcNumericField::setHint(const QString& hint) {
    SetHint(*this, hint);
}

QString TOvcNumericField::hint() const {
    return HintOf(*this);
}

bool TOvcNumericField::overwriteMode() const {
    return property(TBlockCaretStyle::BlockCaretProperty).toBool();
}

void TOvcNumericField::refresh() {
    const QString shown = QString::fromStdString(m_entry.text());
    if (shown != text()) {
        setText(shown);
    }
    if (m_entry.allSelected()) {
        selectAll();
        return;
    }
    deselect();
    // A value wider than the mask (only a hand-edited file holds one) is shown from its
    // first digit, so that its last digits do not pass for the whole of it.
    if (m_entry.exceedsMask()) {
        setCursorPosition(0);
        return;
    }
    // The block caret covers the last character, the one the next keystroke follows.
    const auto length = static_cast<int>(shown.size());
    setCursorPosition(overwriteMode() && length > 0 ? length - 1 : length);
}

QRect TOvcNumericField::textArea() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    // QLineEdit keeps this many pixels free on either side of the text.
    constexpr int TextMargin = 2;
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, this)
        .marginsRemoved(textMargins())
        .adjusted(TextMargin, 0, -TextMargin, 0);
}

bool TOvcNumericField::showsValueCut() const {
    return m_entry.exceedsMask() && fontMetrics().horizontalAdvance(text()) > textArea().width();
}

void TOvcNumericField::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!showsValueCut() || hasFocus()) {
        return;
    }
    const QString mark(QChar(0x2026));
    const QRect area = textArea();
    QRect markArea = area;
    markArea.setLeft(area.right() - fontMetrics().horizontalAdvance(mark) - 1);
    QPainter painter(this);
    painter.fillRect(markArea, palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(markArea, Qt::AlignRight | Qt::AlignVCenter, mark);
}

bool TOvcNumericField::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // Claim exactly the keys the field handles; the line edit would also claim its own
        // editing keys (Ctrl+Z, Ctrl+A, ...) and hide the window's shortcuts behind them.
        if (CommandFor(*static_cast<QKeyEvent*>(event)) != TKeyCommand::None) {
            event->accept();
            return true;
        }
        return QWidget::event(event); // NOLINT(bugprone-parent-virtual-call)
    }
    return QLineEdit::event(event);
}

void TOvcNumericField::keyPressEvent(QKeyEvent* event) {
    switch (CommandFor(*event)) {
    case TKeyCommand::None:
        // Past the line edit, which would edit the text with it; the parent gets the key.
        QWidget::keyPressEvent(event); // NOLINT(bugprone-parent-virtual-call)
        return;
    case TKeyCommand::Stay:
        break;
    case TKeyCommand::Type:
        typeText(event->text());
        break;
    case TKeyCommand::RemoveLast:
        if (!m_entry.removeLast()) {
            m_beeper();
        }
        break;
    case TKeyCommand::Restore:
        m_entry.restore();
        break;
    case TKeyCommand::Copy:
        copyToClipboard();
        break;
    case TKeyCommand::Cut:
        cutToClipboard();
        break;
    case TKeyCommand::Paste:
        pasteFromClipboard();
        break;
    case TKeyCommand::ToggleOverwrite:
        toggleOverwrite();
        break;
    case TKeyCommand::SelectAll:
        m_entry.selectAll();
        break;
    }
    refresh();
    event->accept();
}

void TOvcNumericField::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty()) {
        typeText(event->commitString());
        refresh();
    }
    event->accept();
}

void TOvcNumericField::typeText(const QString& text) {
    const std::string utf8 = text.toStdString();
    bool refused = false;
    for (std::string_view rest = utf8; !rest.empty();) {
        const std::string_view character = FirstUtf8Character(rest);
        refused = !m_entry.type(character) || refused;
        rest.remove_prefix(character.size());
    }
    if (refused) {
        m_beeper();
    }
}

void TOvcNumericField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (MovesToAnotherControl(event->reason())) {
        m_entry.enter();
        m_focusedByClick = event->reason() == Qt::MouseFocusReason;
    }
    refresh();
}

void TOvcNumericField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!MovesToAnotherControl(event->reason())) {
        return;
    }
    m_entry.leave();
    refresh();

    const QPointer<TOvcNumericField> self(this);
    Q_EMIT exited();
    // The report waits until the focus has settled in the other control; a modal box opened
    // in the middle of a focus change would take the focus from under it.
    if (self && !s_takingFocusBack && m_entry.check() != TNumericEntry::TCheck::Valid) {
        QMetaObject::invokeMethod(this, &TOvcNumericField::reportInvalidContent,
                                  Qt::QueuedConnection);
    }
}

void TOvcNumericField::reportInvalidContent() {
    // The exit handler may have given the field a new value in the meantime.
    const TNumericEntry::TCheck check = m_entry.check();
    if (check == TNumericEntry::TCheck::Valid) {
        return;
    }
    TMessageBox::Show(this, tr("Error"),
                      check == TNumericEntry::TCheck::NotANumber
                          ? tr("Value is not valid for this field type")
                          : tr("Value is not within required range"),
                      TMessageBox::Icon::Error);
    const QScopedValueRollback<bool> takingFocusBack(s_takingFocusBack, true);
    setFocus(Qt::OtherFocusReason);
}

void TOvcNumericField::mousePressEvent(QMouseEvent* event) {
    // A click that brings the focus keeps the content selected, like Tab; a click into the
    // field that has it ends the selection, so the next keystroke extends the number.
    if (event->button() == Qt::LeftButton && !m_focusedByClick) {
        m_entry.deselect();
        refresh();
    }
    m_focusedByClick = false;
    event->accept();
}

void TOvcNumericField::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        selectWholeContent();
    }
    event->accept();
}

void TOvcNumericField::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void TOvcNumericField::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        selectWholeContent();
    }
    event->accept();
}

void TOvcNumericField::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto addEntry = [this, menu](const QString& text, void (TOvcNumericField::*slot)()) {
        connect(menu->addAction(text), &QAction::triggered, this, slot);
    };
    addEntry(tr("&Restore"), &TOvcNumericField::restoreContentAtEntry);
    menu->addSeparator();
    addEntry(tr("Cu&t"), &TOvcNumericField::cutToClipboard);
    addEntry(tr("&Copy"), &TOvcNumericField::copyToClipboard);
    addEntry(tr("&Paste"), &TOvcNumericField::pasteFromClipboard);
    addEntry(tr("&Delete"), &TOvcNumericField::clearToZero);
    menu->addSeparator();
    addEntry(tr("Select &All"), &TOvcNumericField::selectWholeContent);
    menu->popup(event->globalPos());
    event->accept();
}

void TOvcNumericField::restoreContentAtEntry() {
    m_entry.restore();
    refresh();
}

void TOvcNumericField::cutToClipboard() {
    copyToClipboard();
    clearToZero();
}

void TOvcNumericField::copyToClipboard() {
    QApplication::clipboard()->setText(QString::fromStdString(m_entry.text()));
}

void TOvcNumericField::pasteFromClipboard() {
    m_entry.paste(QApplication::clipboard()->text().toStdString());
    refresh();
}

void TOvcNumericField::clearToZero() {
    m_entry.clear();
    refresh();
}

void TOvcNumericField::selectWholeContent() {
    m_entry.selectAll();
    refresh();
}

void TOvcNumericField::toggleOverwrite() {
    setProperty(TBlockCaretStyle::BlockCaretProperty, !overwriteMode());
    update();
}

} // namespace velmora
