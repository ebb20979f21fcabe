// SPDX-License-Identifier: MIT
#include "TResultLabelAccessible.h"

#include "TResultLabel.h"

#include <algorithm>

namespace velmora {

namespace {

QAccessibleInterface* ResultLabelFactory(const QString& /*className*/, QObject* object) {
    if (auto* label = qobject_cast<TResultLabel*>(object)) {
        return new TResultLabelAccessible(label);
    }
    return nullptr;
}

} // namespace

TResultLabelAccessible::TResultLabelAccessible(TResultLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

void TResultLabelAccessible::Install() {
    static const bool installed = [] {
        QAccessible::installFactory(&ResultLabelFactory);
        return true;
    }();
    static_cast<void>(installed);
}

TResultLabel* TResultLabelAccessible::label() const {
    return static_cast<TResultLabel*>(widget());
}

QString TResultLabelAccessible::figure() const {
    return label()->text();
}

void* TResultLabelAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString TResultLabelAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) {
        return figure();
    }
    return QAccessibleWidget::text(kind);
}

void TResultLabelAccessible::selection(int /*selectionIndex*/, int* startOffset,
                                       int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

int TResultLabelAccessible::selectionCount() const {
    return 0;
}

void TResultLabelAccessible::addSelection(int /*startOffset*/, int /*endOffset*/) {}

void TResultLabelAccessible::removeSelection(int /*selectionIndex*/) {}

void TResultLabelAccessible::setSelection(int /*selectionIndex*/, int /*startOffset*/,
                                          int /*endOffset*/) {}

int TResultLabelAccessible::cursorPosition() const {
    return 0;
}

void TResultLabelAccessible::setCursorPosition(int /*position*/) {}

QString TResultLabelAccessible::text(int startOffset, int endOffset) const {
    const QString whole = figure();
    const int count = characterCount();
    // An end offset of -1 asks for everything to the end.
    const int end = endOffset < 0 ? count : std::min(endOffset, count);
    const int start = std::clamp(startOffset, 0, end);
    return whole.mid(start, end - start);
}

int TResultLabelAccessible::characterCount() const {
    return static_cast<int>(figure().size());
}

QRect TResultLabelAccessible::characterRect(int offset) const {
    const QRect box = label()->characterBox(offset);
    return box.isEmpty() ? QRect() : box.translated(label()->mapToGlobal(QPoint(0, 0)));
}

int TResultLabelAccessible::offsetAtPoint(const QPoint& point) const {
    return label()->offsetAt(label()->mapFromGlobal(point));
}

void TResultLabelAccessible::scrollToSubstring(int /*startIndex*/, int /*endIndex*/) {}

QString TResultLabelAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run without attributes of its own covers the whole figure.
    if (offset < 0 || offset >= characterCount()) {
        *startOffset = -1;
        *endOffset = -1;
    } else {
        *startOffset = 0;
        *endOffset = characterCount();
    }
    return {};
}

} // namespace velmora
