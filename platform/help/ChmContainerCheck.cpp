// SPDX-License-Identifier: MIT
#include "ChmContainerCheck.h"

#include <QtEndian>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

namespace {

// Layout constants of the storage format, with the limits chmlib itself works with.
constexpr std::uint64_t ItsfV2Length = 0x58;
// Version 3 adds one 8-byte field at 0x58, the data offset, hence 0x58 + 8 = 0x60.
constexpr std::uint64_t ItsfV3Length = 0x60;
constexpr std::uint64_t ItspLength = 0x54;
// Covers the fields up to the next-chunk number, 4 bytes at 0x10. The index header below ends
// after the signature and the free space.
constexpr std::uint64_t PmglHeaderLength = 0x14;
constexpr std::uint64_t PmgiHeaderLength = 0x08;
// Must stay above both chunk header lengths, or the subtractions from `ChunkLength` in
// `ReadListing` and `ReadIndex` could wrap round.
constexpr std::uint64_t MinChunkLength = 0x20;
constexpr std::uint64_t MaxChunkLength = 0x100000;
constexpr std::uint64_t MaxPathLength = 512;
// Reaches to the end of the last header field read, the 8-byte frame length at 0x20.
constexpr std::uint64_t ResetTableHeaderLength = 0x28;
constexpr std::uint64_t MaxControlDataLength = 256;
constexpr std::uint64_t LzxFrameLength = 0x8000;
constexpr std::uint32_t MinLzxWindow = 1U << 15;
constexpr std::uint32_t MaxLzxWindow = 1U << 21;
// chmlib reads a compressed frame into a buffer of one frame plus 6144 bytes, and its
// decoder looks a few bytes past the frame's end.
constexpr std::uint64_t MaxCompressedFrameLength = LzxFrameLength + 6144 - 16;

// These names must be in lower case: `ReadName` lowers the names in the file and `Find` compares
// exactly, so a capital letter here would never match.
constexpr char ResetTableName[] = "::dataspace/storage/mscompressed/transform/"
                                  "{7fc28940-9d31-11d0-9b27-00a0c91e9c7c}/instancedata/resettable";
constexpr char ContentName[] = "::dataspace/storage/mscompressed/content";
constexpr char ControlDataName[] = "::dataspace/storage/mscompressed/controldata";

// `Space` says what `Start` is measured from: with 0 the data offset in the file, with 1 the
// beginning of the uncompressed content. `ReadListing` refuses other values.
struct DirectoryEntry {
    std::string LowerName;
    std::uint64_t Space = 0;
    std::uint64_t Start = 0;
    std::uint64_t Length = 0;
};

// Subtracting instead of adding keeps huge values from wrapping round. With size 100 and offset
// 96, length 4 fits and 5 does not; offset 101 fails before the subtraction.
bool FitsIn(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
    return offset <= size && length <= size - offset;
}

// Accepts an unchecked position: a field that does not lie wholly inside the bytes gives no value,
// which callers turn into a refusal.
std::optional<std::uint32_t> ReadU32(const QByteArray& bytes, std::uint64_t pos) {
    if (!FitsIn(pos, 4, static_cast<std::uint64_t>(bytes.size())))
        return std::nullopt;
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + pos);
}

std::optional<std::uint64_t> ReadU64(const QByteArray& bytes, std::uint64_t pos) {
    if (!FitsIn(pos, 8, static_cast<std::uint64_t>(bytes.size())))
        return std::nullopt;
    return qFromLittleEndian<std::uint64_t>(bytes.constData() + pos);
}

// The array has five elements because a four-letter literal carries a terminating zero, which is
// left out of the comparison.
bool HasSignature(const QByteArray& bytes, std::uint64_t pos, const char (&signature)[5]) {
    return FitsIn(pos, 4, static_cast<std::uint64_t>(bytes.size())) &&
           bytes.mid(static_cast<qsizetype>(pos), 4) == QByteArray(signature, 4);
}

// Reads the variable-length integer of the directory; it must end before `end`.
std::optional<std::uint64_t> ReadEncInt(const QByteArray& bytes, std::uint64_t& pos,
                                        std::uint64_t end) {
    // Each byte gives seven bits, highest first, and a set top bit means another byte follows. The
    // bytes 0x81 0x05 give (1 << 7) | 5 = 133.
    std::uint64_t value = 0;
    while (pos < end) {
        const auto byte = static_cast<unsigned char>(bytes[static_cast<qsizetype>(pos++)]);
        // Tested before the shift, since a value with one of its top seven bits set would lose
        // them.
        if (value > (UINT64_MAX >> 7))
            return std::nullopt;
        value = (value << 7) | (byte & 0x7FU);
        if ((byte & 0x80U) == 0)
            return value;
    }
    return std::nullopt;
}

// The caller must make sure that `end` lies inside `bytes`, because the name is copied with no
// other bound. Only ASCII letters are lowered, so the result does not depend on the locale. An
// empty name is refused.
std::optional<std::string> ReadName(const QByteArray& bytes, std::uint64_t& pos,
                                    std::uint64_t end) {
    const auto length = ReadEncInt(bytes, pos, end);
    if (!length || *length == 0 || *length > MaxPathLength || !FitsIn(pos, *length, end))
        return std::nullopt;
    std::string name(bytes.constData() + pos, *length);
    pos += *length;
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

// Built only after `IsWellFormedChm` has found that all chunks fit in the directory, so the offset
// of a chunk below `ChunkCount` lies inside the file.
struct DirectoryLayout {
    std::uint64_t ChunksStart = 0;
    std::uint64_t ChunkLength = 0;
    std::uint64_t ChunkCount = 0;
};

std::uint64_t ChunkOffset(const DirectoryLayout& layout, std::uint64_t chunk) {
    return layout.ChunksStart + chunk * layout.ChunkLength;
}

bool ReadListing(const QByteArray& bytes, const DirectoryLayout& layout, std::uint64_t chunk,
                 std::vector<DirectoryEntry>& entries) {
    const std::uint64_t base = ChunkOffset(layout, chunk);
    const auto freeSpace = ReadU32(bytes, base + 4);
    if (!freeSpace || *freeSpace > layout.ChunkLength - PmglHeaderLength)
        return false;
    std::uint64_t pos = base + PmglHeaderLength;
    // The free space is counted back from the chunk's end. A chunk of 0x1000 bytes with 0x100 free
    // holds entries from 0x14 up to 0xF00.
    const std::uint64_t end = base + layout.ChunkLength - *freeSpace;
    while (pos < end) {
        // Each field is read only if the one before it succeeded, so testing `length` alone covers
        // all four and makes `*space` valid to read.
        const auto name = ReadName(bytes, pos, end);
        const auto space = name ? ReadEncInt(bytes, pos, end) : std::nullopt;
        const auto start = space ? ReadEncInt(bytes, pos, end) : std::nullopt;
        const auto length = start ? ReadEncInt(bytes, pos, end) : std::nullopt;
        if (!length || *space > 1)
            return false;
        entries.push_back({*name, *space, *start, *length});
    }
    return true;
}

// Collects the chunk numbers this index chunk points to. They are checked against `ChunkCount`
// here because `IndexIsAcyclic` uses them as subscripts without another test.
bool ReadIndex(const QByteArray& bytes, const DirectoryLayout& layout, std::uint64_t chunk,
               std::vector<std::uint64_t>& children) {
    const std::uint64_t base = ChunkOffset(layout, chunk);
    const auto freeSpace = ReadU32(bytes, base + 4);
    if (!freeSpace || *freeSpace > layout.ChunkLength - PmgiHeaderLength)
        return false;
    std::uint64_t pos = base + PmgiHeaderLength;
    const std::uint64_t end = base + layout.ChunkLength - *freeSpace;
    while (pos < end) {
        // The name itself is not used; reading it moves `pos` on to the child number.
        const auto name = ReadName(bytes, pos, end);
        const auto child = name ? ReadEncInt(bytes, pos, end) : std::nullopt;
        if (!child || *child >= layout.ChunkCount)
            return false;
        children.push_back(*child);
    }
    return true;
}

// The listing chunks chained from the head must end, each visited once.
bool ListingChainEnds(const QByteArray& bytes, const DirectoryLayout& layout, std::uint64_t head) {
    std::vector<bool> visited(layout.ChunkCount, false);
    std::int64_t chunk = static_cast<std::int64_t>(head);
    while (chunk != -1) {
        // The range tests come first because the chunk number then serves as a subscript. Refusing
        // a visited chunk limits the walk to `ChunkCount` steps.
        if (chunk < 0 || static_cast<std::uint64_t>(chunk) >= layout.ChunkCount ||
            visited[static_cast<std::size_t>(chunk)] ||
            !HasSignature(bytes, ChunkOffset(layout, static_cast<std::uint64_t>(chunk)), "PMGL"))
            return false;
        visited[static_cast<std::size_t>(chunk)] = true;
        const auto next =
            ReadU32(bytes, ChunkOffset(layout, static_cast<std::uint64_t>(chunk)) + 0x10);
        if (!next)
            return false;
        // Going through a signed 32-bit value turns 0xFFFFFFFF into -1, the end of the chain.
        // Other values with the top bit set become negative and are refused.
        chunk = static_cast<std::int32_t>(*next);
    }
    return true;
}

// chmlib follows index chunks downwards without a depth limit, so a cycle would never end.
bool IndexIsAcyclic(const std::vector<std::vector<std::uint64_t>>& children, std::uint64_t root) {
    // A depth-first walk with its own stack, so a deep index does not use up the call stack.
    // `Open` marks chunks on the current path, and meeting one again is a cycle. A `Done` chunk
    // may be reached twice: with 0 pointing to 1 and 2, and 1 to 2, the index is accepted.
    enum class Mark { None, Open, Done };
    std::vector<Mark> marks(children.size(), Mark::None);
    std::vector<std::pair<std::uint64_t, std::size_t>> stack{{root, 0}};
    // The caller must have checked that `root` is below the chunk count.
    marks[root] = Mark::Open;
    while (!stack.empty()) {
        auto& [chunk, next] = stack.back();
        // Chunks that are not index chunks have an empty list, so they finish at once as leaves.
        if (next == children[chunk].size()) {
            marks[chunk] = Mark::Done;
            stack.pop_back();
            continue;
        }
        // `next` is advanced before `emplace_back`, which may move the stack's storage and leave
        // the references `chunk` and `next` dangling.
        const std::uint64_t child = children[chunk][next++];
        if (marks[child] == Mark::Open)
            return false;
        if (marks[child] == Mark::None) {
            marks[child] = Mark::Open;
            stack.emplace_back(child, 0);
        }
    }
    return true;
}

// The result points into `entries` and holds only while that vector is unchanged.
const DirectoryEntry* Find(const std::vector<DirectoryEntry>& entries, const char* lowerName) {
    for (const DirectoryEntry& entry : entries) {
        if (entry.LowerName == lowerName)
            return &entry;
    }
    return nullptr;
}

// Mirrors chmlib's own reading of the control data; where chmlib rejects it, it goes on with
// uninitialised values, so such a file is refused here.
bool ControlDataIsUsable(const QByteArray& bytes, std::uint64_t offset, std::uint64_t length) {
    // The minimum of 0x18 takes in the last field read below, 4 bytes at 0x14.
    if (length < 0x18 || length > MaxControlDataLength || !HasSignature(bytes, offset + 4, "LZXC"))
        return false;
    const auto version = ReadU32(bytes, offset + 8);
    auto resetInterval = ReadU32(bytes, offset + 0x0C);
    auto windowSize = ReadU32(bytes, offset + 0x10);
    const auto windowsPerReset = ReadU32(bytes, offset + 0x14);
    if (!version || !resetInterval || !windowSize || !windowsPerReset)
        return false;
    // Version 2 states both sizes in units of 0x8000 bytes, so a stored window of 2 means 0x10000.
    if (*version == 2) {
        *resetInterval *= 0x8000U;
        *windowSize *= 0x8000U;
    }
    // The window must be a power of two, which has no bit in common with the number below it, and
    // the reset interval a whole number of half windows.
    if (*windowSize < MinLzxWindow || *windowSize > MaxLzxWindow ||
        (*windowSize & (*windowSize - 1)) != 0 || *resetInterval == 0 ||
        *resetInterval % (*windowSize / 2) != 0)
        return false;
    // Multiplied in 64 bits so that the limit below sees the true product. An interval of 0x10000
    // with a window of 0x10000 gives 2, times the windows per reset; zero windows per reset is
    // refused.
    const std::uint64_t framesPerReset =
        static_cast<std::uint64_t>(*resetInterval / (*windowSize / 2)) * *windowsPerReset;
    return framesPerReset >= 1 && framesPerReset <= INT32_MAX;
}

// The reset table gives where each compressed frame starts; chmlib copies a frame into a
// fixed buffer without checking its length.
bool ResetTableIsUsable(const QByteArray& bytes, std::uint64_t offset, std::uint64_t length,
                        std::uint64_t contentLength, std::uint64_t& uncompressedLength) {
    const auto frameCount = ReadU32(bytes, offset + 4);
    const auto tableOffset = ReadU32(bytes, offset + 0x0C);
    const auto uncompressed = ReadU64(bytes, offset + 0x10);
    const auto compressed = ReadU64(bytes, offset + 0x18);
    const auto frameLength = ReadU64(bytes, offset + 0x20);
    if (!frameCount || !tableOffset || !uncompressed || !compressed || !frameLength)
        return false;
    // The table needs 8 bytes for each frame inside its own entry, and the frames must be able to
    // hold the stated content: three frames hold at most 0x18000 bytes.
    if (*frameLength != LzxFrameLength || *frameCount == 0 || *compressed > contentLength ||
        !FitsIn(*tableOffset, static_cast<std::uint64_t>(*frameCount) * 8, length) ||
        *uncompressed > static_cast<std::uint64_t>(*frameCount) * LzxFrameLength)
        return false;
    std::uint64_t previous = 0;
    // Runs one step past the last frame and takes the compressed length as its end, so the last
    // frame is measured too. Starts of 0, 100 and 250 with 400 compressed bytes give lengths 100,
    // 150 and 150.
    for (std::uint32_t frame = 0; frame <= *frameCount; ++frame) {
        const auto start = frame < *frameCount
                               ? ReadU64(bytes, offset + *tableOffset + std::uint64_t{frame} * 8)
                               : compressed;
        // A start before the previous one is refused first, so the subtraction cannot wrap round.
        // The longest frame let through is 32768 + 6144 - 16 = 38896 bytes.
        if (!start || *start < previous || *start > *compressed || (frame == 0 && *start != 0) ||
            (frame > 0 && *start - previous > MaxCompressedFrameLength))
            return false;
        previous = *start;
    }
    // Set only on success; after a refusal the caller's value is unchanged.
    uncompressedLength = *uncompressed;
    return true;
}

} // namespace

// Checks from the outside in: file header, directory header, chunks, the links between them, entry
// ranges, then the compressed section. Later steps subtract and index without testing again, so
// the order matters. Nothing is decompressed.
bool IsWellFormedChm(const QByteArray& bytes) {
    const auto size = static_cast<std::uint64_t>(bytes.size());
    if (!HasSignature(bytes, 0, "ITSF"))
        return false;
    const auto version = ReadU32(bytes, 4);
    const auto headerLength = ReadU32(bytes, 8);
    const auto directoryOffset = ReadU64(bytes, 0x48);
    const auto directoryLength = ReadU64(bytes, 0x50);
    if (!version || !headerLength || !directoryOffset || !directoryLength)
        return false;
    std::uint64_t dataOffset = 0;
    // Version 2 has no data offset field, so the data begins right after the directory. The range
    // test comes before the sum, which therefore cannot wrap round.
    if (*version == 2 && *headerLength >= ItsfV2Length &&
        FitsIn(*directoryOffset, *directoryLength, size)) {
        dataOffset = *directoryOffset + *directoryLength;
    } else if (*version == 3 && *headerLength >= ItsfV3Length && size >= ItsfV3Length) {
        // Read without a test for a missing value, which the size condition just above rules out.
        dataOffset = *ReadU64(bytes, 0x58);
    } else {
        return false;
    }
    if (!FitsIn(*directoryOffset, *directoryLength, size) || dataOffset > size ||
        *directoryLength < ItspLength || !HasSignature(bytes, *directoryOffset, "ITSP"))
        return false;

    const auto itspVersion = ReadU32(bytes, *directoryOffset + 4);
    const auto itspLength = ReadU32(bytes, *directoryOffset + 8);
    const auto chunkLength = ReadU32(bytes, *directoryOffset + 0x10);
    const auto indexRoot = ReadU32(bytes, *directoryOffset + 0x1C);
    const auto indexHead = ReadU32(bytes, *directoryOffset + 0x20);
    const auto chunkCount = ReadU32(bytes, *directoryOffset + 0x2C);
    if (!itspVersion || !itspLength || !chunkLength || !indexRoot || !indexHead || !chunkCount)
        return false;
    // The product is formed in 64 bits, and the directory was found above to be at least
    // `ItspLength` long, so neither side wraps round.
    if (*itspVersion != 1 || *itspLength != ItspLength || *chunkLength < MinChunkLength ||
        *chunkLength > MaxChunkLength || *chunkCount == 0 ||
        std::uint64_t{*chunkCount} * *chunkLength > *directoryLength - ItspLength ||
        *indexHead >= *chunkCount)
        return false;
    // A negative root means that there is no index, and the search begins at the first listing
    // chunk. A head too large for a signed number turns negative and fails the next test.
    const std::int32_t root = static_cast<std::int32_t>(*indexRoot) < 0
                                  ? static_cast<std::int32_t>(*indexHead)
                                  : static_cast<std::int32_t>(*indexRoot);
    if (static_cast<std::uint64_t>(root) >= *chunkCount)
        return false;

    const DirectoryLayout layout{*directoryOffset + ItspLength, *chunkLength, *chunkCount};
    std::vector<DirectoryEntry> entries;
    std::vector<std::vector<std::uint64_t>> children(*chunkCount);
    // Reads listing and index chunks even if no link leads to them; a chunk with neither signature
    // is passed over.
    for (std::uint64_t chunk = 0; chunk < *chunkCount; ++chunk) {
        const std::uint64_t offset = ChunkOffset(layout, chunk);
        if (HasSignature(bytes, offset, "PMGL") && !ReadListing(bytes, layout, chunk, entries))
            return false;
        if (HasSignature(bytes, offset, "PMGI") &&
            !ReadIndex(bytes, layout, chunk, children[chunk]))
            return false;
    }
    if (!ListingChainEnds(bytes, layout, *indexHead) ||
        !IndexIsAcyclic(children, static_cast<std::uint64_t>(root)))
        return false;

    // chmlib finds names without regard to case; two entries it cannot tell apart could give
    // it a different object from the one checked here.
    std::set<std::string> names;
    for (const DirectoryEntry& entry : entries) {
        if (!names.insert(entry.LowerName).second)
            return false;
        // `dataOffset` was found above to be no greater than `size`, so the difference is valid.
        // Passing this test also keeps the sums of `dataOffset` and `Start` below inside the file.
        if (entry.Space == 0 && !FitsIn(entry.Start, entry.Length, size - dataOffset))
            return false;
    }

    const DirectoryEntry* resetTable = Find(entries, ResetTableName);
    const DirectoryEntry* content = Find(entries, ContentName);
    const DirectoryEntry* controlData = Find(entries, ControlDataName);
    // The pointers are tested before they are used, and a value that cannot be read compares
    // unequal to 2. If one condition fails, the file counts as having no compressed section and is
    // accepted without the remaining checks.
    const bool compressed = resetTable && content && controlData && resetTable->Space == 0 &&
                            content->Space == 0 && controlData->Space == 0 &&
                            resetTable->Length >= ResetTableHeaderLength &&
                            ReadU32(bytes, dataOffset + resetTable->Start) == 2U;
    if (!compressed)
        return true;

    std::uint64_t uncompressedLength = 0;
    if (!ControlDataIsUsable(bytes, dataOffset + controlData->Start, controlData->Length) ||
        !ResetTableIsUsable(bytes, dataOffset + resetTable->Start, resetTable->Length,
                            content->Length, uncompressedLength))
        return false;
    // These entries are measured in uncompressed bytes, so they had to wait for the reset table's
    // length. With 0x18000 bytes, an entry at 0x17000 may be 0x1000 long but not 0x1001.
    for (const DirectoryEntry& entry : entries) {
        if (entry.Space == 1 && !FitsIn(entry.Start, entry.Length, uncompressedLength))
            return false;
    }
    return true;
}

} // namespace velmora
