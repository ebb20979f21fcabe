// SPDX-License-Identifier: MIT
#include "TMessageBox.h"

#include <QMessageBox>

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
        hook(TMessageBoxRecord{title, icon, text});
        return;
    }
    QMessageBox box(BoxIcon(icon), title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void TMessageBox::SetTestHook(std::function<void(const TMessageBoxRecord&)> hook) {
    TestHook() = std::move(hook);
}

} // namespace velmora
