// SPDX-License-Identifier: MIT
#pragma once

#include <QFile>
#include <QMutex>
#include <QString>
#include <QtGlobal>

namespace velmora {

/// Sends the program's log messages to a file while it exists, then gives them back to where
/// they went before. A window program on Windows has no console: without a file its messages
/// reach only a debugger. The environment variable VELMORA_LOG_FILE names the file for a run.
class TLogFile {
public:
    /// Appends to the file at `path`; when it cannot be opened, messages go where they went.
    explicit TLogFile(const QString& path);
    ~TLogFile();
    TLogFile(const TLogFile&) = delete;
    TLogFile& operator=(const TLogFile&) = delete;

    bool isOpen() const { return m_file.isOpen(); }

private:
    static void Write(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QFile m_file;
    QMutex m_writing;
    QtMessageHandler m_previous = nullptr;
};

} // namespace velmora
