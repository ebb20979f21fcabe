// SPDX-License-Identifier: MIT
#include "TLogFile.h"

#include <QMutexLocker>

namespace velmora {

namespace {

// The one file in use: Qt's handler is a plain function.
TLogFile* current = nullptr;

} // namespace

TLogFile::TLogFile(const QString& path) : m_file(path) {
    if (current != nullptr || !m_file.open(QIODevice::Append | QIODevice::Unbuffered)) {
        return;
    }
    current = this;
    m_previous = qInstallMessageHandler(&TLogFile::Write);
}

TLogFile::~TLogFile() {
    if (current == this) {
        qInstallMessageHandler(m_previous);
        current = nullptr;
    }
}

void TLogFile::Write(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    TLogFile* const log = current;
    if (log == nullptr) {
        return;
    }
    const QByteArray line = (qFormatLogMessage(type, context, message) + u'\n').toUtf8();
    const QMutexLocker lock(&log->m_writing);
    log->m_file.write(line);
}

} // namespace velmora
