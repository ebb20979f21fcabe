// SPDX-License-Identifier: MIT
#include "platform/windows/ShellLink.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmora {
namespace {

// A shell that records what it was asked and answers with a chosen result.
struct TShellRecord {
    // ShellExecuteW reports success with a value above 32, so the default is a success.
    INT_PTR Result = 42;
    std::vector<std::wstring> Opened;
    std::vector<UINT> Beeps;
    bool ArgumentsAsExpected = true;
};

// The fakes are plain functions without a context argument, so they can reach their record only
// through a global. It has to be reset before each test.
TShellRecord Shell;

HINSTANCE WINAPI FakeExecute(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters,
                             LPCWSTR folder, INT show) {
    // Once false, the flag stays false, so one wrong call is still seen after later correct ones.
    Shell.ArgumentsAsExpected = Shell.ArgumentsAsExpected && owner == nullptr &&
                                std::wstring(verb) == L"open" && parameters == nullptr &&
                                folder == nullptr && show == SW_SHOWNORMAL;
    Shell.Opened.emplace_back(file);
    // The shell's result is a number carried in a handle type, hence the cast.
    return reinterpret_cast<HINSTANCE>(Shell.Result);
}

BOOL WINAPI FakeBeep(UINT sound) {
    Shell.Beeps.push_back(sound);
    return TRUE;
}

const TShellCalls FakeShell{&FakeExecute, &FakeBeep};

const std::wstring Long(1500, L'a');
// With 16-bit wchar_t the emoji takes two units, at indexes 1022 and 1023. A cut after 1023 units
// would keep its first half alone, so the expected cut falls before it, at 1022.
const std::wstring PairAtTheCut = std::wstring(1022, L'a') + L"\U0001F600" + L"bc";

struct TLinkCase {
    const char* Name;
    std::wstring Address;
    INT_PTR ShellResult;
    std::vector<std::wstring> ExpectedOpened;
    std::size_t ExpectedBeeps;
};

void PrintTo(const TLinkCase& linkCase, std::ostream* out) {
    *out << linkCase.Name;
}

class OpenLinkCases : public testing::TestWithParam<TLinkCase> {
protected:
    // Clears what the previous case recorded; the test then sets the result its row asks for.
    void SetUp() override { Shell = TShellRecord{}; }
};

TEST_P(OpenLinkCases, OpensAndBeepsOnRefusal) {
    Shell.Result = GetParam().ShellResult;
    OpenLink(GetParam().Address, FakeShell);
    EXPECT_EQ(Shell.Opened, GetParam().ExpectedOpened);
    EXPECT_TRUE(Shell.ArgumentsAsExpected);
    // The number of beeps is the outcome the user notices: one for a refused address, none for a
    // success or an empty address.
    ASSERT_EQ(Shell.Beeps.size(), GetParam().ExpectedBeeps);
    for (const UINT sound : Shell.Beeps) {
        EXPECT_EQ(sound, static_cast<UINT>(MB_OK)) << "not the default sound";
    }
}

// Rows 32 and 33 mark the edge between refusal and success. For lengths, 1023 units pass unchanged
// and 1500 are cut to 1023. The rows copy the two long strings above, which must be defined
// earlier in this file to be initialized first.
const TLinkCase LinkCases[] = {
    {"WebAddressOpens",
     L"https://www.halvorn.example/?ref=KFWW168",
     42,
     {L"https://www.halvorn.example/?ref=KFWW168"},
     0},
    {"RefusedMailLinkBeepsOnce",
     L"mailto:support@halvorn.example",
     31,
     {L"mailto:support@halvorn.example"},
     1},
    {"ResultThirtyTwoIsARefusal", L"https://a.example/", 32, {L"https://a.example/"}, 1},
    {"ResultThirtyThreeIsSuccess", L"https://a.example/", 33, {L"https://a.example/"}, 0},
    {"ResultZeroIsARefusal", L"https://a.example/", 0, {L"https://a.example/"}, 1},
    {"EmptyAddressOpensNothing", L"", 42, {}, 0},
    {"LongAddressIsCut", Long, 42, {Long.substr(0, 1023)}, 0},
    {"AddressOfTheLongestLengthIsKept", Long.substr(0, 1023), 42, {Long.substr(0, 1023)}, 0},
    {"CutAddressRefusedBeeps", Long, 2, {Long.substr(0, 1023)}, 1},
    {"CutNeverSplitsACharacter", PairAtTheCut, 42, {PairAtTheCut.substr(0, 1022)}, 0},
};
INSTANTIATE_TEST_SUITE_P(Cases, OpenLinkCases, testing::ValuesIn(LinkCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// The same edge is reported as a return value here, and a refusal makes no sound: the beep belongs
// to OpenLink.
TEST(ShellOpenAddress, ReportsWhetherTheShellOpened) {
    Shell = TShellRecord{};
    Shell.Result = 2;
    EXPECT_FALSE(ShellOpenAddress(L"C:\\nowhere\\License.txt", FakeShell));
    Shell.Result = 33;
    EXPECT_TRUE(ShellOpenAddress(L"C:\\nowhere\\License.txt", FakeShell));
    EXPECT_TRUE(Shell.Beeps.empty());
}

} // namespace
} // namespace velmora
