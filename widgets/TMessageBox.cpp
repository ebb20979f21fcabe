// SPDX-License-Identifier: MIT
#include "TMessageBox.h"

#include <QMessageBox>
#include <QPointer>

namespace velmora {

namespace {

std::function<void(const TMessageBoxRecord&)>& TestHook() {
    static std::function<void(const TMessageBoxRecord&)> hook;
    return hook;
}

QMessageBox::Icon BoxIcon(TMessageBox::Icon icon) {
    switch (icon) {
    case TMessageBox::Icon::Information:
        return QMessageBox::Information;
    case TMessageBox::Icon::Warning:
        return QMessageBox::Warning;
    case TMessageBox::Icon::Error:
        break;
    }
    return QMessageBox::Critical;
}

} // namespace

void TMessageBox::Show(QWidget* parent, const QString& title, const QString& text, Icon icon) {
    // A copy, so a hook that removes itself does not destroy the function it is running in.
    if (const auto hook = TestHook()) {
        hook(TMessageBoxRecord{title, icon, text, parent});
        return;
    }
    const QPointer<QWidget> owner(parent);
    // Watched, not owned: an owner destroyed while the box is open (the session ending, say)
    // takes the box with it, and the box is then not freed a second time here.
    const QPointer<QMessageBox> box =
        new QMessageBox(BoxIcon(icon), title, text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    box->exec();
    delete box.data();
    // The window the box was shown over takes the activation back, so the focus set after
    // the box lands in it rather than in no window at all.
    if (owner && owner->isVisible()) {
        owner->window()->activateWindow();
    }
}

void TMessageBox::SetTestHook(std::function<void(const TMessageBoxRecord&)> hook) {
    TestHook() = std::move(hook);
}

} // namespace velmora
