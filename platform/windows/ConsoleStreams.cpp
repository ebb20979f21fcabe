// SPDX-License-Identifier: MIT
#include "platform/ConsoleStreams.h"

// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <fcntl.h>
#include <io.h>
#include <memory>

namespace velmora {

namespace {

struct TLocalFree {
    void operator()(LPWSTR* block) const { LocalFree(block); }
};

// The console's output code page, or 0 when `stream` goes to a file or a pipe.
UINT ConsoleCodePage(std::FILE* stream) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_CHAR ||
        GetConsoleMode(handle, &mode) == 0) {
        return 0;
    }
    return GetConsoleOutputCP();
}

} // namespace

// The C runtime's argv is in the ANSI code page and loses what it cannot hold; the command
// line itself is UTF-16. argv serves only when the system cannot split the command line.
QStringList ProgramArguments(int argc, char* argv[]) {
    int count = 0;
    const std::unique_ptr<LPWSTR, TLocalFree> words(CommandLineToArgvW(GetCommandLineW(), &count));
    QStringList arguments;
    if (!words) {
        for (int i = 1; i < argc; ++i) {
            arguments << QString::fromLocal8Bit(argv[i]);
        }
        return arguments;
    }
    for (int i = 1; i < count; ++i) {
        arguments << QString::fromWCharArray(words.get()[i]);
    }
    return arguments;
}

void UseBinaryStandardStreams() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
}

std::string TextForStream(std::FILE* stream, std::string_view utf8) {
    const UINT codePage = ConsoleCodePage(stream);
    if (codePage == 0 || codePage == CP_UTF8 || utf8.empty()) {
        return std::string(utf8);
    }
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const std::wstring wide = text.toStdWString();
    const int wideLength = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(codePage, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    if (length <= 0) {
        return std::string(utf8);
    }
    std::string converted(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), wideLength, converted.data(), length, nullptr,
                        nullptr);
    return converted;
}

} // namespace velmora
