// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// A new empty folder in the system's temporary folder, removed with everything in it
/// (read-only files and links included, never what a link points to) when the object goes.
class TTestFolder {
public:
    TTestFolder();
    ~TTestFolder();
    TTestFolder(const TTestFolder&) = delete;
    TTestFolder& operator=(const TTestFolder&) = delete;

    const std::wstring& Path() const { return m_path; }
    /// The path of `name` in the folder.
    std::wstring Child(std::wstring_view name) const;
    /// The names the folder holds, sorted, without "." and "..".
    std::vector<std::wstring> Names() const;

private:
    std::wstring m_path;
};

/// Creates or truncates the file at `path` and writes `bytes` into it.
bool WriteBytes(const std::wstring& path, std::string_view bytes);
/// The whole file at `path`, following links; nothing when it cannot be read.
std::optional<std::string> ReadBytes(const std::wstring& path);
/// Makes a symbolic link at `link` to `target`; false when the system made none (Wine 8
/// reports success for CreateSymbolicLinkW but makes no link).
bool MakeSymbolicLink(const std::wstring& link, const std::wstring& target);

} // namespace velmora
