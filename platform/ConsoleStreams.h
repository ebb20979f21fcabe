// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <cstdio>
#include <string>
#include <string_view>

namespace velmora {

/// The arguments a console program was started with, after its name. Windows keeps them in
/// UTF-16 as typed, whatever the code page; elsewhere they are bytes in the locale's encoding.
QStringList ProgramArguments(int argc, char* argv[]);

/// Makes standard input and output carry bytes unchanged, so CSV and JSON pass through as they
/// are: Windows' C runtime would otherwise write "\r\n" for "\n" and read a Ctrl+Z byte as the
/// end. Other systems never change the bytes.
void UseBinaryStandardStreams();

/// `utf8` as `stream` shows it: unchanged, except on a Windows console whose output code page
/// is not UTF-8, where it is in that code page (a character the page lacks as the page's
/// stand-in). A file or a pipe gets UTF-8 on every system.
std::string TextForStream(std::FILE* stream, std::string_view utf8);

} // namespace velmora
