// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <mspack.h>
#include <optional>

namespace velmora {

/// libmspack's file access, over memory: the help file is read from a private copy of its
/// bytes, and whatever libmspack extracts is collected in memory up to a limit. Nothing
/// touches the disk, so a file that changes on disk after it was read cannot reach the
/// decompressor.
class TChmMemorySystem {
public:
    TChmMemorySystem(QByteArray input, qsizetype outputLimit);
    TChmMemorySystem(const TChmMemorySystem&) = delete;
    TChmMemorySystem& operator=(const TChmMemorySystem&) = delete;

    mspack_system* System() { return &m_system.Base; }

    /// The name under which libmspack opens the help file's bytes.
    static const char* InputName() { return "help-file"; }

    /// The bytes written to the last file opened for writing; nothing when they passed the
    /// limit.
    std::optional<QByteArray> TakeOutput();

    struct TState {
        QByteArray Input;
        QByteArray Output;
        qsizetype OutputLimit = 0;
        bool OutputTooLarge = false;
    };

    // libmspack hands the system back to its callbacks; the state travels with it.
    struct TSystem {
        mspack_system Base; // first, so that a pointer to it is a pointer to the whole
        TState* State;
    };

private:
    TState m_state;
    TSystem m_system;
};

} // namespace velmora
