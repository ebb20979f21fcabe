// SPDX-License-Identifier: MIT
#include "TChmFile.h"

#include "ChmMemorySystem.h"
#include "ChmSitemap.h"
#include "ChmText.h"

#include <QFile>
#include <QtEndian>
#include <mspack.h>

namespace velmora {

namespace {

// Far above any real help file; keeps a damaged length field from exhausting memory.
constexpr qint64 MaxFileSize = qint64{64} * 1024 * 1024;
constexpr qsizetype MaxObjectSize = qsizetype{16} * 1024 * 1024;

// Record codes of the #SYSTEM object.
constexpr std::uint16_t SystemContentsFile = 0;
constexpr std::uint16_t SystemIndexFile = 1;
constexpr std::uint16_t SystemDefaultTopic = 2;
constexpr std::uint16_t SystemTitle = 3;

std::optional<std::uint32_t> ReadU32(const QByteArray& bytes, qsizetype pos) {
    if (pos < 0 || pos > bytes.size() - 4) {
        return std::nullopt;
    }
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + pos);
}

// The text up to the first NUL, as help files store their strings.
QString TextAt(const QByteArray& bytes, qsizetype pos) {
    if (pos < 0 || pos >= bytes.size()) {
        return {};
    }
    qsizetype end = bytes.indexOf('\0', pos);
    if (end < 0) {
        end = bytes.size();
    }
    return DecodeChmText(QByteArrayView(bytes).sliced(pos, end - pos));
}

// Files, not the help compiler's bookkeeping ("/#SYSTEM", "/$WWKeywordLinks/...").
bool IsOrdinaryFile(const QByteArray& name) {
    return name.size() > 1 && name.startsWith('/') && name[1] != '#' && name[1] != '$' &&
           !name.endsWith('/');
}

} // namespace

std::unique_ptr<TChmFile> TChmFile::Open(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize) {
        return nullptr;
    }
    // In pieces, so that neither a wrong size nor a file without end costs more than the limit.
    QByteArray bytes;
    while (bytes.size() <= MaxFileSize) {
        const QByteArray piece = file.read(qint64{64} * 1024);
        if (piece.isEmpty()) {
            break;
        }
        bytes += piece;
    }
    if (bytes.size() > MaxFileSize) {
        return nullptr;
    }
    return FromBytes(std::move(bytes));
}

std::unique_ptr<TChmFile> TChmFile::FromBytes(QByteArray bytes) {
    int selfTest = MSPACK_ERR_OK;
    MSPACK_SYS_SELFTEST(selfTest);
    if (selfTest != MSPACK_ERR_OK || bytes.size() > MaxFileSize) {
        return nullptr;
    }
    auto system = std::make_unique<TChmMemorySystem>(std::move(bytes), MaxObjectSize);
    mschm_decompressor* decompressor = mspack_create_chm_decompressor(system->System());
    if (!decompressor) {
        return nullptr;
    }
    mschmd_header* header = decompressor->open(decompressor, TChmMemorySystem::InputName());
    if (!header) {
        mspack_destroy_chm_decompressor(decompressor);
        return nullptr;
    }
    std::unique_ptr<TChmFile> chm(new TChmFile(std::move(system), decompressor, header));
    chm->ReadSystemObject();
    return chm;
}

TChmFile::TChmFile(std::unique_ptr<TChmMemorySystem> system, mschm_decompressor* decompressor,
                   mschmd_header* header)
    : m_system(std::move(system)), m_decompressor(decompressor), m_header(header) {
    // A damaged directory may name a file twice; the first entry counts.
    for (const mschmd_file* file = header->files; file; file = file->next) {
        const QString key = QString::fromUtf8(file->filename).toLower();
        if (!m_objects.contains(key)) {
            m_objects.insert(key, file);
        }
    }
}

TChmFile::~TChmFile() {
    m_decompressor->close(m_decompressor, m_header);
    mspack_destroy_chm_decompressor(m_decompressor);
}

const mschmd_file* TChmFile::Find(const QString& objectPath) const {
    if (!objectPath.startsWith(u'/')) {
        return nullptr;
    }
    return m_objects.value(objectPath.toLower(), nullptr);
}

std::optional<QByteArray> TChmFile::ReadObject(const QString& objectPath) const {
    const mschmd_file* file = Find(objectPath);
    if (!file || file->length < 0 || file->length > MaxObjectSize) {
        return std::nullopt;
    }
    // libmspack takes the entry as changeable but only reads it.
    if (m_decompressor->extract(m_decompressor, const_cast<mschmd_file*>(file), "object") !=
        MSPACK_ERR_OK) {
        return std::nullopt;
    }
    std::optional<QByteArray> data = m_system->TakeOutput();
    if (!data || data->size() != file->length) {
        return std::nullopt;
    }
    return data;
}

bool TChmFile::HasObject(const QString& objectPath) const {
    return Find(objectPath) != nullptr;
}

QStringList TChmFile::ObjectPaths() const {
    QStringList paths;
    for (const mschmd_file* file = m_header->files; file; file = file->next) {
        if (IsOrdinaryFile(QByteArray(file->filename))) {
            paths.append(QString::fromUtf8(file->filename));
        }
    }
    return paths;
}

std::optional<QString> TChmFile::ResolveContext(std::uint32_t contextNumber) const {
    const std::optional<QByteArray> map = ReadObject(QStringLiteral("/#IVB"));
    const std::optional<QByteArray> strings = ReadObject(QStringLiteral("/#STRINGS"));
    if (!map || !strings) {
        return std::nullopt;
    }
    // The map is a byte count followed by pairs of context number and offset into #STRINGS.
    const qsizetype mapEnd = std::min<qsizetype>(map->size(), 4 + ReadU32(*map, 0).value_or(0));
    QString topic;
    for (qsizetype pos = 4; pos + 8 <= mapEnd; pos += 8) {
        if (ReadU32(*map, pos) == contextNumber) {
            topic = TextAt(*strings, static_cast<qsizetype>(*ReadU32(*map, pos + 4)));
            break;
        }
    }
    // The stored name is the topic itself; a name that is not an object of the file maps nothing.
    if (topic.isEmpty() || !HasObject(ObjectPathOf(topic))) {
        return std::nullopt;
    }
    return ObjectPathOf(topic);
}

QString TChmFile::ObjectPathOf(const QString& reference) {
    QString path = reference.section(u'#', 0, 0).trimmed();
    path.replace(u'\\', u'/');
    if (!path.startsWith(u'/')) {
        path.prepend(u'/');
    }
    return path;
}

void TChmFile::ReadSystemObject() {
    const std::optional<QByteArray> system = ReadObject(QStringLiteral("/#SYSTEM"));
    QString contentsFile;
    QString indexFile;
    if (system) {
        // A version number, then records of a 16-bit code, a 16-bit length and the data.
        qsizetype pos = 4;
        while (pos + 4 <= system->size()) {
            const auto code = qFromLittleEndian<std::uint16_t>(system->constData() + pos);
            const auto length = qFromLittleEndian<std::uint16_t>(system->constData() + pos + 2);
            pos += 4;
            if (length > system->size() - pos) {
                break;
            }
            const QByteArray data = system->mid(pos, length);
            if (code == SystemContentsFile) {
                contentsFile = TextAt(data, 0);
            } else if (code == SystemIndexFile) {
                indexFile = TextAt(data, 0);
            } else if (code == SystemDefaultTopic && !TextAt(data, 0).isEmpty()) {
                m_defaultTopic = ObjectPathOf(TextAt(data, 0));
            } else if (code == SystemTitle) {
                m_title = TextAt(data, 0);
            }
            pos += length;
        }
    }
    m_contents = ReadSitemap(contentsFile, QStringLiteral(".hhc"));
    m_index = ReadSitemap(indexFile, QStringLiteral(".hhk"));
}

// The sitemap the system object names, or else the first of its kind at the file's root.
std::vector<TChmTocEntry> TChmFile::ReadSitemap(QString name, const QString& extension) const {
    if (name.isEmpty()) {
        for (const QString& path : ObjectPaths()) {
            if (path.endsWith(extension, Qt::CaseInsensitive) && path.count(u'/') == 1) {
                name = path;
                break;
            }
        }
    }
    if (!name.isEmpty()) {
        if (const std::optional<QByteArray> sitemap = ReadObject(ObjectPathOf(name))) {
            return ParseSitemap(*sitemap);
        }
    }
    return {};
}

} // namespace velmora
