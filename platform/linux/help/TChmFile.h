// SPDX-License-Identifier: MIT
#pragma once

#include "TChmTocEntry.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct mschm_decompressor;
struct mschmd_file;
struct mschmd_header;

namespace velmora {

class TChmMemorySystem;

/// A compiled HTML help file opened for reading: its objects, its default topic, its context
/// map and its table of contents.
///
/// The file is read into memory once and libmspack reads from that private copy, so a file that
/// changes on disk later cannot reach it. libmspack checks the container's own structures;
/// every structure read from the help file's objects is bounds-checked here: a damaged file
/// gives missing or garbled topics, never a crash.
class TChmFile {
public:
    /// Nothing when the file is missing, unreadable, too large or malformed.
    static std::unique_ptr<TChmFile> Open(const QString& path);
    /// The same, for a help file's bytes already in memory.
    static std::unique_ptr<TChmFile> FromBytes(QByteArray bytes);

    ~TChmFile();
    TChmFile(const TChmFile&) = delete;
    TChmFile& operator=(const TChmFile&) = delete;

    /// An object by its path inside the file ("/welcome.htm"), found without regard to case.
    std::optional<QByteArray> ReadObject(const QString& objectPath) const;
    bool HasObject(const QString& objectPath) const;

    /// The paths of all ordinary files stored (topics, pictures, style sheets, the contents
    /// file), without the file's internal bookkeeping objects.
    QStringList ObjectPaths() const;

    /// The page the help window opens with; empty when the file names none.
    QString DefaultTopic() const { return m_defaultTopic; }

    /// The title the help file gives itself; empty when it has none.
    QString Title() const { return m_title; }

    /// The object path that the file's context map gives to a help context number.
    std::optional<QString> ResolveContext(std::uint32_t contextNumber) const;

    const std::vector<TChmTocEntry>& Contents() const { return m_contents; }
    /// The keywords of the file's index, in the order the keyword file gives them.
    const std::vector<TChmTocEntry>& Index() const { return m_index; }

    /// "/" + a topic reference as help files write them (relative to the root, perhaps with
    /// backslashes or a "#fragment", which is dropped).
    static QString ObjectPathOf(const QString& reference);

private:
    TChmFile(std::unique_ptr<TChmMemorySystem> system, mschm_decompressor* decompressor,
             mschmd_header* header);
    const mschmd_file* Find(const QString& objectPath) const;
    void ReadSystemObject();
    std::vector<TChmTocEntry> ReadSitemap(QString name, const QString& extension) const;

    std::unique_ptr<TChmMemorySystem> m_system;
    mschm_decompressor* m_decompressor;
    mschmd_header* m_header;
    QHash<QString, const mschmd_file*> m_objects; // by lower-case path
    QString m_defaultTopic;
    QString m_title;
    std::vector<TChmTocEntry> m_contents;
    std::vector<TChmTocEntry> m_index;
};

} // namespace velmora
