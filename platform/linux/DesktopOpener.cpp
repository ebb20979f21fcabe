// SPDX-License-Identifier: MIT
#include "DesktopOpener.h"

#include <QProcess>
#include <memory>

namespace velmora {

void OpenWithProgram(const QString& program, const QString& address, QObject& owner,
                     std::function<void(bool opened)> answered) {
    auto* opener = new QProcess(&owner);
    // The opener's messages go to the program's own error output (the journal keeps them);
    // it reads nothing.
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(answered));
    // Connected through `owner`, so the connections go with it: an opener ended while the
    // owner is destroyed reports nothing.
    QObject::connect(opener, &QProcess::finished, &owner,
                     [opener, answer](int exitCode, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         (*answer)(status == QProcess::NormalExit && exitCode == 0);
                     });
    QObject::connect(opener, &QProcess::errorOccurred, &owner,
                     [opener, answer](QProcess::ProcessError error) {
                         // A crash is answered by the finished signal that follows it.
                         if (error == QProcess::FailedToStart) {
                             opener->deleteLater();
                             (*answer)(false);
                         }
                     });
    opener->start(program, {address});
}

} // namespace velmora
