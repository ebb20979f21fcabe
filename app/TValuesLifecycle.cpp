// SPDX-License-Identifier: MIT
#include "TValuesLifecycle.h"

#include "AppTexts.h"
#include "platform/Folders.h"
#include "storage/ValuesFile.h"
#include "widgets/ExceptionHandling.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QSessionManager>
#include <QWidget>
#include <cstdio>

namespace velmora {

namespace {

/// Whether a save may replace the file found at start-up: one that could not be used is kept.
bool CanBeSaved(TFileReadStatus file) {
    return file != TFileReadStatus::Unreadable && file != TFileReadStatus::TooLarge;
}

/// Where an unattended end reports what a box would have said; the journal keeps it.
void ReportOnStandardError(const QString& text) {
    // One line, so that the journal keeps the message as one entry.
    const QByteArray line =
        (ApplicationTitle() + QStringLiteral(": ") + text).simplified().toLocal8Bit();
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
}

} // namespace

TValuesLifecycle::TValuesLifecycle() : TValuesLifecycle(CreateSystemFileSystem(), nullptr) {}

TValuesLifecycle::TValuesLifecycle(TFileSystem& files) : TValuesLifecycle(nullptr, &files) {}

TValuesLifecycle::TValuesLifecycle(std::unique_ptr<TFileSystem> systemFiles, TFileSystem* files)
    : m_systemFiles(std::move(systemFiles)), m_files(files != nullptr ? *files : *m_systemFiles) {}

TValuesLifecycle::~TValuesLifecycle() = default;

void TValuesLifecycle::attach(QWidget& window, TValuesWindow& side, TDebts& rows) {
    m_window = &window;
    m_side = &side;
    m_rows = &rows;
    // Also sent at a checkpoint and at a logout that is then cancelled: the program saves
    // and goes on. The session's real end arrives as the application's quit request.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window,
                     [this](QSessionManager& manager) {
                         Guarded(m_window, [this, &manager] {
                             // The manager is answered that the save failed. At a logout that lets
                             // the program interact this also cancels the logout: the rows stay on
                             // the screen.
                             if (!saveForSession()) {
                                 manager.cancel();
                             }
                         });
                     });
}

void TValuesLifecycle::detach(const QWidget& window) {
    if (m_window == &window) {
        m_window = nullptr;
        m_side = nullptr;
        m_rows = nullptr;
    }
}

void TValuesLifecycle::load() {
    // Taken before the read, so an import that starts now waits for it or refuses.
    m_openWindowLock = TOpenWindowLock::ForWindow(UserRuntimeFolder(), m_side->valuesFilePath());
    const TLoadedValues loaded =
        LoadValuesFile(m_files, m_side->valuesFilePath(), m_side->decimalSeparator(), *m_rows);
    m_loadedFile = loaded.FileStatus;
    m_unreadableCause = loaded.UnreadableCause;
    m_hasRunBefore = loaded.HasRunBefore;
}

void TValuesLifecycle::saveValues() {
    m_saved = false;
    m_side->collectTypedRows();
    const QString path = m_side->valuesFilePath();
    if (!CanBeSaved(m_loadedFile)) {
        m_notSaved =
            ValuesNotSavedMessage(QDir::toNativeSeparators(path), m_loadedFile, m_unreadableCause);
        tell(ApplicationTitle(), m_notSaved, TMessageBox::Icon::Warning);
        return;
    }
    try {
        SaveValuesFile(m_files, path, m_side->decimalSeparator(), *m_rows, m_hasRunBefore);
    } catch (...) {
        m_notSaved = ErrorText(std::current_exception());
        throw;
    }
    m_notSaved.clear();
    m_saved = true;
}

void TValuesLifecycle::saveAtClose() {
    // A save that fails is reported, but the window still closes: a file that can never be
    // written must not keep the person from ending the program.
    if (m_closed) {
        return;
    }
    m_closed = true;
    Guarded(m_window, [this] {
        m_side->quitHelp();
        saveValues();
    });
    // The person has answered the box that said why nothing was saved; the end that follows
    // the close (the application's quit) has nothing more to say.
    m_notSaved.clear();
}

bool TValuesLifecycle::saveForSession() {
    return m_closed ? m_saved : saveWithoutBoxes();
}

void TValuesLifecycle::endUnattended() {
    m_unattended = true;
    if (!m_closed) {
        m_closed = true;
        m_side->quitHelp();
        m_exitStatus = saveWithoutBoxes() ? 0 : SaveFailedExitStatus;
    } else if (!m_notSaved.isEmpty()) {
        // The close could not save, and its box may still be open: nobody may be there to
        // read it, so the end says it too.
        ReportOnStandardError(m_notSaved);
        m_exitStatus = SaveFailedExitStatus;
    }
    m_notSaved.clear();
    m_window->close();
}

void TValuesLifecycle::endUnattendedAndExit() {
    if (m_window != nullptr) {
        Guarded(m_window, [this] { endUnattended(); });
        QCoreApplication::exit(m_exitStatus);
    }
}

bool TValuesLifecycle::saveWithoutBoxes() {
    const QScopedValueRollback unattended(m_unattended, true);
    try {
        saveValues();
    } catch (...) {
        ReportOnStandardError(ErrorText(std::current_exception()));
        m_notSaved.clear();
        return false;
    }
    // A failure is reported by now; only the close's own is left for a later end to say.
    m_notSaved.clear();
    return m_saved;
}

void TValuesLifecycle::tell(const QString& title, const QString& text, TMessageBox::Icon icon) {
    if (m_unattended) {
        ReportOnStandardError(text);
        return;
    }
    m_side->showBox(title, text, icon);
}

} // namespace velmora
