// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace velmora {

/// Runs the desktop's opener `program` with `address` as its one argument, without waiting,
/// and calls `answered` once with whether it opened the address: only an opener that started
/// and ended with exit status 0 did. The opener's answer comes through the event loop; none
/// comes after `owner` is destroyed (an opener still running then is ended).
void OpenWithProgram(const QString& program, const QString& address, QObject& owner,
                     std::function<void(bool opened)> answered);

} // namespace velmora
