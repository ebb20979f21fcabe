// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace velmora {

struct TMessageBoxRecord;

/// The one place the program shows a modal message box. Every box has a single "OK" button
/// and plain text, so a message can never be read as markup.
class TMessageBox {
public:
    enum class Icon { Information, Error, Warning };

    static void Show(QWidget* parent, const QString& title, const QString& text, Icon icon);

    /// While a hook is installed no box is shown; the hook receives what would have been
    /// shown, so tests never block on a modal box. An empty function removes the hook.
    static void SetTestHook(std::function<void(const TMessageBoxRecord&)> hook);
};

/// A box as TMessageBox would have shown it.
struct TMessageBoxRecord {
    QString Title;
    TMessageBox::Icon Icon;
    QString Text;
    QWidget* Owner = nullptr; // the window it would have been shown over
};

} // namespace velmora
