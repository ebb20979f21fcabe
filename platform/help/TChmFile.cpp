// SPDX-License-Identifier: MIT
#include "TChmFile.h"

#include "ChmContainerCheck.h"
#include "ChmSitemap.h"
#include "ChmText.h"

#include <QFile>
#include <QtEndian>
#include <chm_lib.h>
#include <sys/mman.h>
#include <unistd.h>

namespace velmora {

namespace {

// Far above any real help file; keeps a damaged length field from exhausting memory.
constexpr qint64 MaxFileSize = qint64{64} * 1024 * 1024;
constexpr std::uint64_t MaxObjectSize = std::uint64_t{16} * 1024 * 1024;

// Record codes of the #SYSTEM object.
constexpr std::uint16_t SystemContentsFile = 0;
constexpr std::uint16_t SystemDefaultTopic = 2;
constexpr std::uint16_t SystemTitle = 3;

std::optional<std::uint32_t> ReadU32(const QByteArray& bytes, qsizetype pos) {
    if (pos < 0 || pos > bytes.size() - 4)
        return std::nullopt;
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + pos);
}

// The text up to the first NUL, as help files store their strings.
QString TextAt(const QByteArray& bytes, qsizetype pos) {
    if (pos < 0 || pos >= bytes.size())
        return {};
    qsizetype end = bytes.indexOf('\0', pos);
    if (end < 0)
        end = bytes.size();
    return DecodeChmText(QByteArrayView(bytes).sliced(pos, end - pos));
}

// chmlib opens files by name; a private in-memory copy has one under /proc.
chmFile* OpenPrivateCopy(const QByteArray& bytes) {
    const int fd = memfd_create("chm", MFD_CLOEXEC);
    if (fd < 0)
        return nullptr;
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.constData() + written,
                                static_cast<std::size_t>(bytes.size() - written));
        if (n <= 0)
            break;
        written += n;
    }
    chmFile* handle = nullptr;
    if (written == bytes.size()) {
        const QByteArray name = "/proc/self/fd/" + QByteArray::number(fd);
        handle = chm_open(name.constData());
    }
    close(fd);
    return handle;
}

} // namespace

std::unique_ptr<TChmFile> TChmFile::Open(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize)
        return nullptr;
    // In pieces, so that neither a wrong size nor a file without end costs more than the limit.
    QByteArray bytes;
    while (bytes.size() <= MaxFileSize) {
        const QByteArray piece = file.read(qint64{64} * 1024);
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    if (bytes.size() > MaxFileSize || !IsWellFormedChm(bytes))
        return nullptr;
    chmFile* handle = OpenPrivateCopy(bytes);
    if (!handle)
        return nullptr;
    std::unique_ptr<TChmFile> chm(new TChmFile(handle));
    chm->ReadSystemObject();
    return chm;
}

TChmFile::TChmFile(chmFile* handle) : m_handle(handle) {}

TChmFile::~TChmFile() {
    chm_close(m_handle);
}

std::optional<QByteArray> TChmFile::ReadObject(const QString& objectPath) const {
    const QByteArray name = objectPath.toUtf8();
    if (!name.startsWith('/') || name.size() > CHM_MAX_PATHLEN || name.contains('\0'))
        return std::nullopt;
    chmUnitInfo info{};
    if (chm_resolve_object(m_handle, name.constData(), &info) != CHM_RESOLVE_SUCCESS ||
        info.length > MaxObjectSize)
        return std::nullopt;
    QByteArray data(static_cast<qsizetype>(info.length), Qt::Uninitialized);
    if (info.length > 0 &&
        chm_retrieve_object(m_handle, &info, reinterpret_cast<unsigned char*>(data.data()), 0,
                            static_cast<LONGINT64>(info.length)) !=
            static_cast<LONGINT64>(info.length))
        return std::nullopt;
    return data;
}

bool TChmFile::HasObject(const QString& objectPath) const {
    const QByteArray name = objectPath.toUtf8();
    chmUnitInfo info{};
    return name.startsWith('/') && name.size() <= CHM_MAX_PATHLEN && !name.contains('\0') &&
           chm_resolve_object(m_handle, name.constData(), &info) == CHM_RESOLVE_SUCCESS;
}

QStringList TChmFile::ObjectPaths() const {
    QStringList paths;
    chm_enumerate(
        m_handle, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES,
        [](chmFile*, chmUnitInfo* info, void* context) {
            static_cast<QStringList*>(context)->append(QString::fromUtf8(info->path));
            return CHM_ENUMERATOR_CONTINUE;
        },
        &paths);
    return paths;
}

std::optional<QString> TChmFile::ResolveContext(std::uint32_t contextNumber) const {
    const std::optional<QByteArray> map = ReadObject(QStringLiteral("/#IVB"));
    const std::optional<QByteArray> strings = ReadObject(QStringLiteral("/#STRINGS"));
    if (!map || !strings)
        return std::nullopt;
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
    if (topic.isEmpty() || !HasObject(ObjectPathOf(topic)))
        return std::nullopt;
    return ObjectPathOf(topic);
}

QString TChmFile::ObjectPathOf(const QString& reference) {
    QString path = reference.section(u'#', 0, 0).trimmed();
    path.replace(u'\\', u'/');
    if (!path.startsWith(u'/'))
        path.prepend(u'/');
    return path;
}

void TChmFile::ReadSystemObject() {
    const std::optional<QByteArray> system = ReadObject(QStringLiteral("/#SYSTEM"));
    QString contentsFile;
    if (system) {
        // A version number, then records of a 16-bit code, a 16-bit length and the data.
        qsizetype pos = 4;
        while (pos + 4 <= system->size()) {
            const auto code = qFromLittleEndian<std::uint16_t>(system->constData() + pos);
            const auto length = qFromLittleEndian<std::uint16_t>(system->constData() + pos + 2);
            pos += 4;
            if (length > system->size() - pos)
                break;
            const QByteArray data = system->mid(pos, length);
            if (code == SystemContentsFile)
                contentsFile = TextAt(data, 0);
            else if (code == SystemDefaultTopic && !TextAt(data, 0).isEmpty())
                m_defaultTopic = ObjectPathOf(TextAt(data, 0));
            else if (code == SystemTitle)
                m_title = TextAt(data, 0);
            pos += length;
        }
    }
    if (contentsFile.isEmpty()) {
        for (const QString& path : ObjectPaths()) {
            if (path.endsWith(QStringLiteral(".hhc"), Qt::CaseInsensitive) &&
                path.count(u'/') == 1) {
                contentsFile = path;
                break;
            }
        }
    }
    if (!contentsFile.isEmpty()) {
        if (const std::optional<QByteArray> contents = ReadObject(ObjectPathOf(contentsFile)))
            m_contents = ParseSitemap(*contents);
    }
}

} // namespace velmora
