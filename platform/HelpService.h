// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace velmora {

class TWindowSystem;

/// The three help requests the program makes of the compiled help file.
///
/// None of them checks that the file exists or reports a failure of its own: a missing file
/// or an unmapped context number is the help viewer's to show, and a help back end that
/// cannot be loaded makes every request do nothing.
class THelpService {
public:
    virtual ~THelpService() = default;

    /// Opens the help window at the file's default topic, then at the topic mapped to
    /// `contextNumber` in the file's own context map.
    virtual void ShowContext(const QString& helpFile, int contextNumber) = 0;

    /// Opens the help window at the file's default topic.
    virtual void ShowContents(const QString& helpFile) = 0;

    /// Closes every help window of the process.
    virtual void QuitAll() = 0;

    /// The window that help is asked for from (null: none), and the window system that
    /// tells the frames it draws around windows. A help window that the program places
    /// itself opens beside that window, or over part of it, never hiding all of it, and
    /// wholly on the screen with its frame. Help systems that place their windows as their
    /// help file says ignore both.
    virtual void SetCallerWindow(QWidget* caller, TWindowSystem& windowSystem) {
        static_cast<void>(caller);
        static_cast<void>(windowSystem);
    }
};

} // namespace velmora
