// SPDX-License-Identifier: MIT
// clang-format off
// windows.h first: the other Windows headers build on its types.
#include <windows.h>
#include <winver.h>
// clang-format on

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmora {
namespace {

// The version resource of this program file, which carries the program's resources.
std::vector<char> OwnVersionBlock() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length == MAX_PATH) {
        return {};
    }
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    std::vector<char> block(size);
    if (size == 0 || !GetFileVersionInfoW(path, 0, size, block.data())) {
        return {};
    }
    return block;
}

std::wstring StringValue(std::vector<char>& block, const wchar_t* name) {
    const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    void* value = nullptr;
    UINT characters = 0;
    if (!VerQueryValueW(block.data(), query.c_str(), &value, &characters) || characters == 0) {
        return {};
    }
    return std::wstring(static_cast<const wchar_t*>(value), characters - 1);
}

TEST(VersionResource, NamesTheProgramItsVersionAndItsMaker) {
    std::vector<char> block = OwnVersionBlock();
    ASSERT_FALSE(block.empty()) << "no version resource";

    void* fixed = nullptr;
    UINT size = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", &fixed, &size));
    ASSERT_GE(size, sizeof(VS_FIXEDFILEINFO));
    const auto* info = static_cast<const VS_FIXEDFILEINFO*>(fixed);
    EXPECT_EQ(info->dwSignature, 0xFEEF04BDU);
    EXPECT_EQ(info->dwFileVersionMS, (4U << 16U) | 5U);
    EXPECT_EQ(info->dwFileVersionLS, 1U << 16U);
    EXPECT_EQ(info->dwFileType, static_cast<DWORD>(VFT_APP));

    EXPECT_EQ(StringValue(block, L"FileVersion"), L"4.5.1");
    EXPECT_EQ(StringValue(block, L"ProductVersion"), L"4.5.1");
    EXPECT_EQ(StringValue(block, L"CompanyName"), L"Halvorn Software");
    EXPECT_EQ(StringValue(block, L"ProductName"), L"Free Velmora");
    EXPECT_EQ(StringValue(block, L"OriginalFilename"), L"velmora.exe");
}

TEST(VersionResource, TheProgramIconComesFirstInEverySize) {
    const HRSRC group = FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_GROUP_ICON);
    ASSERT_NE(group, nullptr) << "no icon";
    for (const int size : {16, 32, 48, 256}) {
        const auto icon = static_cast<HICON>(
            LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0));
        ASSERT_NE(icon, nullptr) << size << " pixels";
        ICONINFO parts{};
        ASSERT_TRUE(GetIconInfo(icon, &parts));
        BITMAP picture{};
        GetObjectW(parts.hbmColor, sizeof(picture), &picture);
        EXPECT_EQ(picture.bmWidth, size);
        DeleteObject(parts.hbmColor);
        DeleteObject(parts.hbmMask);
        DestroyIcon(icon);
    }
}

} // namespace
} // namespace velmora
