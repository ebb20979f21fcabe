// SPDX-License-Identifier: MIT
#include "platform/windows/uVistaFuncs.h"

#include "TestWindows.h"

#include <gtest/gtest.h>
#include <string>
#include <uxtheme.h>
#include <vector>

namespace velmora {
namespace {

// A stand-in for the system: a Windows version, a "dwmapi.dll" that may be missing or lack
// either function, and a record of every call.
struct TFakeSystem {
    DWORD MajorVersion = 10;
    DWORD VersionInfoSize = 0;
    bool LibraryLoads = true;
    bool HasCompositionCheck = true;
    bool CompositionOn = true;
    bool HasExtendFrame = true;
    int Loads = 0;
    int Frees = 0;
    std::vector<std::string> Lookups;
    std::vector<HWND> ExtendedWindows;
    std::vector<MARGINS> ExtendedMargins;
};

TFakeSystem Fake;
const auto FakeLibrary = reinterpret_cast<HMODULE>(0x5000);

BOOL WINAPI FakeGetVersionExA(LPOSVERSIONINFOA info) {
    Fake.VersionInfoSize = info->dwOSVersionInfoSize;
    info->dwMajorVersion = Fake.MajorVersion;
    return TRUE;
}

HMODULE FakeLoad() {
    if (!Fake.LibraryLoads) {
        return nullptr;
    }
    ++Fake.Loads;
    return FakeLibrary;
}

HRESULT WINAPI FakeIsCompositionEnabled(BOOL* enabled) {
    *enabled = Fake.CompositionOn ? TRUE : FALSE;
    return S_OK;
}

HRESULT WINAPI FakeExtendFrame(HWND window, const MARGINS* margins) {
    Fake.ExtendedWindows.push_back(window);
    Fake.ExtendedMargins.push_back(*margins);
    return S_OK;
}

FARPROC WINAPI FakeGetProcAddress(HMODULE library, LPCSTR name) {
    EXPECT_EQ(library, FakeLibrary);
    Fake.Lookups.emplace_back(name);
    const std::string wanted(name);
    if (wanted == "DwmIsCompositionEnabled" && Fake.HasCompositionCheck) {
        return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&FakeIsCompositionEnabled));
    }
    if (wanted == "DwmExtendFrameIntoClientArea" && Fake.HasExtendFrame) {
        return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&FakeExtendFrame));
    }
    return nullptr;
}

BOOL WINAPI FakeFreeLibrary(HMODULE library) {
    EXPECT_EQ(library, FakeLibrary);
    ++Fake.Frees;
    return TRUE;
}

const TVistaCalls FakeCalls{&FakeGetVersionExA, &FakeLoad, &FakeGetProcAddress, &FakeFreeLibrary};

struct TVersionCase {
    const char* Name;
    DWORD MajorVersion;
    bool Expected;
};

void PrintTo(const TVersionCase& versionCase, std::ostream* out) {
    *out << versionCase.Name;
}

class WindowsVersion : public testing::TestWithParam<TVersionCase> {
protected:
    void SetUp() override { Fake = TFakeSystem{}; }
};

TEST_P(WindowsVersion, VistaMeansMajorVersionSixOrMore) {
    Fake.MajorVersion = GetParam().MajorVersion;
    EXPECT_EQ(IsVistaOrLater(FakeCalls), GetParam().Expected);
    EXPECT_EQ(Fake.VersionInfoSize, 148U);
}

const TVersionCase VersionCases[] = {
    {"WindowsXp", 5, false},
    {"WindowsVista", 6, true},
    {"Windows10", 10, true},
};
INSTANTIATE_TEST_SUITE_P(Cases, WindowsVersion, testing::ValuesIn(VersionCases),
                         [](const auto& row) { return std::string(row.param.Name); });

struct TGlassCase {
    const char* Name;
    DWORD MajorVersion;
    bool LibraryLoads;
    bool HasCompositionCheck;
    bool CompositionOn;
    bool HasExtendFrame;
    bool ExpectedGlass;
    bool ExpectedFrameExtended;
};

void PrintTo(const TGlassCase& glassCase, std::ostream* out) {
    *out << glassCase.Name;
}

class GlassFrame : public testing::TestWithParam<TGlassCase> {
protected:
    void SetUp() override {
        Fake = TFakeSystem{};
        Fake.MajorVersion = GetParam().MajorVersion;
        Fake.LibraryLoads = GetParam().LibraryLoads;
        Fake.HasCompositionCheck = GetParam().HasCompositionCheck;
        Fake.CompositionOn = GetParam().CompositionOn;
        Fake.HasExtendFrame = GetParam().HasExtendFrame;
    }

    TTestWindow m_main{{}};
};

TEST_P(GlassFrame, IsSetUpOnlyWithComposition) {
    EXPECT_EQ(IsGlassEnabled(FakeCalls), GetParam().ExpectedGlass);
    EXPECT_EQ(Fake.Loads, Fake.Frees) << "the library is held after the check";

    EXPECT_EQ(SetupGlassFrame(m_main.Handle(), FakeCalls), GetParam().ExpectedGlass);
    EXPECT_EQ(Fake.Loads, Fake.Frees) << "the library is held after the set-up";
    if (GetParam().ExpectedFrameExtended) {
        ASSERT_EQ(Fake.ExtendedWindows.size(), 1U);
        EXPECT_EQ(Fake.ExtendedWindows.front(), m_main.Handle());
        const MARGINS& margins = Fake.ExtendedMargins.front();
        EXPECT_EQ(margins.cxLeftWidth, 0);
        EXPECT_EQ(margins.cxRightWidth, 0);
        EXPECT_EQ(margins.cyTopHeight, 0);
        EXPECT_EQ(margins.cyBottomHeight, 24);
    } else {
        EXPECT_TRUE(Fake.ExtendedWindows.empty());
    }
}

const TGlassCase GlassCases[] = {
    {"CompositionOn", 6, true, true, true, true, true, true},
    {"CompositionOff", 6, true, true, false, true, false, false},
    {"WindowsXpNeverLooks", 5, true, true, true, true, false, false},
    {"LibraryMissing", 6, false, true, true, true, false, false},
    {"CompositionCheckMissing", 6, true, false, true, true, false, false},
    // Glass is on, so the panel is coloured for it, but the frame stays as it is.
    {"ExtendFrameMissing", 6, true, true, true, false, true, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, GlassFrame, testing::ValuesIn(GlassCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(GlassFrameChecks, WindowsXpLoadsNothing) {
    Fake = TFakeSystem{};
    Fake.MajorVersion = 5;
    TTestWindow main({});
    ExtendGlassFrame(main.Handle(), RECT{1, 2, 3, 4}, FakeCalls);
    EXPECT_EQ(Fake.Loads, 0);
}

TEST(GlassFrameChecks, EveryCheckLoadsTheLibraryAnew) {
    Fake = TFakeSystem{};
    TTestWindow main({});
    ExtendGlassFrame(main.Handle(), RECT{1, 2, 3, 4}, FakeCalls);
    // One load for the composition check, one for the frame itself.
    EXPECT_EQ(Fake.Loads, 2);
    EXPECT_EQ(Fake.Frees, 2);
    ASSERT_EQ(Fake.ExtendedMargins.size(), 1U);
    const MARGINS& margins = Fake.ExtendedMargins.front();
    EXPECT_EQ(margins.cxLeftWidth, 1);
    EXPECT_EQ(margins.cyTopHeight, 2);
    EXPECT_EQ(margins.cxRightWidth, 3);
    EXPECT_EQ(margins.cyBottomHeight, 4);
}

TEST(SystemGlassFrameChecks, RunningWindowsIsVistaOrLater) {
    EXPECT_TRUE(IsVistaOrLater(SystemVistaCalls()));
}

TEST(SystemGlassFrameChecks, TheSystemLibraryIsNotHeldAfterACheck) {
    if (GetModuleHandleW(L"dwmapi.dll") != nullptr) {
        GTEST_SKIP() << "something else of the process holds dwmapi.dll";
    }
    TTestWindow main({});
    SetupGlassFrame(main.Handle(), SystemVistaCalls());
    EXPECT_EQ(GetModuleHandleW(L"dwmapi.dll"), nullptr);
}

} // namespace
} // namespace velmora
