// SPDX-License-Identifier: MIT
// The values file's load and save against arbitrary bytes and against what another user can
// plant at its name in the shared data folder. The first input byte chooses what is planted,
// the rest is the file's content (or the content of the file a link points to). The load never
// fails; what cannot be read gives the defaults; the save takes the name only where a file or a
// link stood, never writes through a link, leaves no temporary file and writes what the next
// load reads back.
#include "core/StoredNumberText.h"
#include "platform/linux/TPosixFileSystem.h"
#include "storage/FileWriteError.h"
#include "storage/TemporaryFileName.h"
#include "storage/ValuesFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using namespace velmora;

enum class TPlanted : std::uint8_t {
    File,
    Fifo,
    Socket,
    Folder,
    LinkToFile,
    LinkToDevZero,
    DanglingLink,
    OversizedFile,
    Count
};

void Require(bool condition, const char* invariant) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", invariant);
        std::abort();
    }
}

void WriteAll(const QString& path, const std::string& bytes) {
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "test file written");
    Require(file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                static_cast<qint64>(bytes.size()),
            "test file written whole");
}

std::string ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

/// Plants `kind` at `path` and returns the socket to close afterwards, or -1.
int Plant(TPlanted kind, const QString& folder, const QString& path, const std::string& bytes) {
    const QByteArray name = QFile::encodeName(path);
    const QString elsewhere = folder + QStringLiteral("/elsewhere");
    switch (kind) {
    case TPlanted::File:
        WriteAll(path, bytes);
        break;
    case TPlanted::Fifo:
        Require(::mkfifo(name.constData(), 0666) == 0, "FIFO planted");
        break;
    case TPlanted::Socket: {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        Require(fd >= 0, "socket made");
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        Require(static_cast<std::size_t>(name.size()) < sizeof(address.sun_path), "short path");
        std::copy(name.begin(), name.end(), address.sun_path);
        Require(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0,
                "socket planted");
        return fd;
    }
    case TPlanted::Folder:
        Require(QDir().mkdir(path), "folder planted");
        break;
    case TPlanted::LinkToFile:
        WriteAll(elsewhere, bytes);
        Require(QFile::link(elsewhere, path), "link planted");
        break;
    case TPlanted::LinkToDevZero:
        Require(QFile::link(QStringLiteral("/dev/zero"), path), "link planted");
        break;
    case TPlanted::DanglingLink:
        Require(QFile::link(folder + QStringLiteral("/never"), path), "link planted");
        break;
    case TPlanted::OversizedFile:
        WriteAll(path, bytes);
        Require(QFile::resize(path, static_cast<qint64>(MaxValuesFileSize) + 1), "sparse file");
        break;
    case TPlanted::Count:
        break;
    }
    return -1;
}

TFileReadStatus ExpectedStatus(TPlanted kind) {
    switch (kind) {
    case TPlanted::File:
        return TFileReadStatus::Read;
    case TPlanted::Fifo:
    case TPlanted::Socket:
    case TPlanted::Folder:
        return TFileReadStatus::Unreadable;
    case TPlanted::OversizedFile:
        return TFileReadStatus::TooLarge;
    case TPlanted::LinkToFile:
    case TPlanted::LinkToDevZero:
    case TPlanted::DanglingLink:
        return TFileReadStatus::SymbolicLink;
    default:
        return TFileReadStatus::Missing;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto kind = static_cast<TPlanted>(data[0] % static_cast<std::uint8_t>(TPlanted::Count));
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const QTemporaryDir dir;
    Require(dir.isValid(), "temporary folder");
    const QString path = dir.filePath(QStringLiteral("qelvin.ini"));
    const int listener = Plant(kind, dir.path(), path, bytes);
    TPosixFileSystem files;

    TDebts debts;
    const TLoadedValues loaded = LoadValuesFile(files, path, ".", debts);
    Require(loaded.FileStatus == ExpectedStatus(kind), "what is planted is read as such");
    if (loaded.FileStatus != TFileReadStatus::Read) {
        Require(!loaded.HasRunBefore, "an unused file gives the default flag");
        for (const TDebtRow& row : debts) {
            Require(row.Description.empty() && row.Balance == 0 && row.Rate == 0,
                    "an unused file gives the default rows");
        }
    }

    bool saved = true;
    try {
        SaveValuesFile(files, path, ".", debts, true);
    } catch (const EFileWriteError&) {
        saved = false;
    }
    const bool replaceable = loaded.FileStatus == TFileReadStatus::Read ||
                             loaded.FileStatus == TFileReadStatus::Missing ||
                             loaded.FileStatus == TFileReadStatus::SymbolicLink;
    Require(saved == replaceable, "the save takes the name only from a file or a link");
    if (kind == TPlanted::LinkToFile) {
        Require(ReadAll(dir.filePath(QStringLiteral("elsewhere"))) == bytes,
                "the file a link points to is untouched");
    }
    for (const QString& name :
         QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        Require(!IsTemporaryFileName(name.toStdString(), "qelvin.ini"), "no temporary file stays");
    }
    if (saved) {
        Require(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink(), "a regular file now");
        TDebts reread;
        const TLoadedValues again = LoadValuesFile(files, path, ".", reread);
        Require(again.FileStatus == TFileReadStatus::Read && again.HasRunBefore,
                "the flag is saved");
        for (std::size_t row = 0; row < debts.size(); ++row) {
            Require(reread[row].Balance ==
                        ParseStoredNumber(FormatStoredNumber(debts[row].Balance, "."), "."),
                    "balances read back as written");
            Require(reread[row].Rate ==
                        ParseStoredNumber(FormatStoredNumber(debts[row].Rate, "."), "."),
                    "rates read back as written");
        }
    }
    if (listener >= 0) {
        ::close(listener);
    }
    return 0;
}
