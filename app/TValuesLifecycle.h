// SPDX-License-Identifier: MIT
#pragma once

#include "core/DebtRow.h"
#include "storage/TFileSystem.h"
#include "storage/TOpenWindowLock.h"
#include "widgets/TMessageBox.h"

#include <QString>
#include <memory>
#include <string>

class QWidget;

namespace velmora {

/// What the values lifecycle asks of the window that shows the rows.
class TValuesWindow {
public:
    virtual ~TValuesWindow() = default;
    virtual QString valuesFilePath() const = 0;
    virtual std::string decimalSeparator() const = 0;
    /// Takes what is typed in the fields into the rows the lifecycle saves.
    virtual void collectTypedRows() = 0;
    virtual void quitHelp() = 0;
    /// Shows a message box to the person at the window.
    virtual void showBox(const QString& title, const QString& text, TMessageBox::Icon icon) = 0;

protected:
    TValuesWindow() = default;
    TValuesWindow(const TValuesWindow&) = default;
    TValuesWindow& operator=(const TValuesWindow&) = default;
};

/// The values file over the window's life: the load at start-up, the three saves (the
/// person's close, the desktop session's checkpoint, an end nobody attends), whether a box
/// may open, and the exit status of an unattended end.
class TValuesLifecycle {
public:
    /// The values file is read and written through `files`; the first form uses the system's.
    TValuesLifecycle();
    explicit TValuesLifecycle(TFileSystem& files);
    ~TValuesLifecycle();
    TValuesLifecycle(const TValuesLifecycle&) = delete;
    TValuesLifecycle& operator=(const TValuesLifecycle&) = delete;

    /// The window whose rows are kept, from the start of its creation until its destruction.
    void attach(QWidget& window, TValuesWindow& side, TDebts& rows);
    void detach(const QWidget& window);

    /// Reads the rows and the first-run flag from the values file.
    void load();

    bool hasRunBefore() const { return m_hasRunBefore; }
    void markRunBefore() { m_hasRunBefore = true; }

    /// The person closes the window: the rows are saved once. When the file found at
    /// start-up could not be used, it is left as it is and the person is told why instead.
    void saveAtClose();

    /// The session manager asks for the data to be saved: at a checkpoint, and at a logout
    /// that may still be cancelled. Nothing opens; a failure is reported on standard error.
    /// Whether the rows are saved; after the close, whether the close saved them.
    bool saveForSession();

    /// The system or the desktop session ends the program and nobody may be there to answer
    /// a box: help closes, the rows are saved, a failure is reported on standard error
    /// instead of in a box, and the window closes, leaving exitStatus(). A second request
    /// changes nothing.
    void endUnattended();

    /// endUnattended, then every event loop is told to end with exitStatus(): a modal box or
    /// dialog runs its own. Nothing happens before a window is attached.
    void endUnattendedAndExit();

    /// Shows the box at the window, or, when nobody may be there to answer it, puts its text
    /// on standard error.
    void tell(const QString& title, const QString& text, TMessageBox::Icon icon);

    /// Whether the window has closed (and saved): it does so once.
    bool hasClosed() const { return m_closed; }
    /// The exit status after an unattended end: 0, or SaveFailedExitStatus when the rows could
    /// not be saved.
    int exitStatus() const { return m_exitStatus; }

private:
    TValuesLifecycle(std::unique_ptr<TFileSystem> systemFiles, TFileSystem* files);
    void saveValues();
    bool saveWithoutBoxes();

    std::unique_ptr<TFileSystem> m_systemFiles;
    TFileSystem& m_files;
    QWidget* m_window = nullptr;
    TValuesWindow* m_side = nullptr;
    TDebts* m_rows = nullptr;
    TFileReadStatus m_loadedFile = TFileReadStatus::Missing;
    TUnreadableCause m_unreadableCause = TUnreadableCause::Unknown;
    std::unique_ptr<TOpenWindowLock> m_openWindowLock; // import refuses while it is held
    bool m_hasRunBefore = false; // false until a start-up has offered the first-run help
    bool m_closed = false;       // the close has run; it runs, and saves, once
    bool m_saved = false;        // the last save wrote the rows
    bool m_unattended = false;   // nobody may be there to answer a box: reports go to stderr
    int m_exitStatus = 0;
    QString m_notSaved; // why the save under way left the rows unsaved, while its box is open
};

/// The exit status of an unattended end whose save failed, or that kept an unusable file.
constexpr int SaveFailedExitStatus = 1;

} // namespace velmora
