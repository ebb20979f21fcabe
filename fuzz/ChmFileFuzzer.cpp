// SPDX-License-Identifier: MIT
// Reads a help file the way the help window does: its system object, contents file, context
// map and every stored object.
#include "platform/linux/help/TChmFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::unique_ptr<velmora::TChmFile> chm = velmora::TChmFile::FromBytes(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!chm)
        return 0;
    chm->ResolveContext(10000);
    chm->ResolveContext(4242);
    for (const QString& path : chm->ObjectPaths())
        chm->ReadObject(path);
    return 0;
}
