// SPDX-License-Identifier: MIT
// clang-format off
// windows.h first: the other Windows headers build on its types.
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace velmora {
namespace {

// The program file's own application manifest, as the loader reads it.
std::string EmbeddedManifest() {
    // The null module stands for the executable of the running process, so the tests examine the
    // manifest linked into their own program.
    const HRSRC resource = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    if (resource == nullptr) {
        // Without a manifest the text is empty, Elements finds nothing in it, and the element
        // count in the first test fails instead of a null resource being read.
        return {};
    }
    const HGLOBAL loaded = LoadResource(nullptr, resource);
    const auto* bytes = static_cast<const char*>(LockResource(loaded));
    // Resource data has no terminating zero, so the length must come from SizeofResource. The copy
    // lets callers keep the text without caring about the resource.
    return std::string(bytes, SizeofResource(nullptr, resource));
}

struct TElement {
    std::string Name;
    std::map<std::string, std::string> Attributes;
};

// The opening tags in document order with their attributes; enough for a manifest, which
// has neither text content that matters nor entities.
std::vector<TElement> Elements(const std::string& xml) {
    std::vector<TElement> elements;
    std::size_t at = 0;
    while ((at = xml.find('<', at)) != std::string::npos) {
        // A tag ends at the first '>', even one inside quotes or a comment, so the manifest must
        // not use that character there.
        const std::size_t end = xml.find('>', at);
        if (end == std::string::npos) {
            break;
        }
        const std::string tag = xml.substr(at + 1, end - at - 1);
        at = end;
        // Closing tags, the XML declaration, comments and document types are passed over; a
        // self-closing tag counts as an opening one.
        if (tag.empty() || tag.front() == '/' || tag.front() == '?' || tag.front() == '!') {
            continue;
        }
        TElement element;
        // In a tag without blanks or a slash, such as <dependency>, the position is npos: substr
        // then takes the whole text as the name and the attribute loop does not run.
        std::size_t position = tag.find_first_of(" \t\r\n/");
        element.Name = tag.substr(0, position);
        while (position != std::string::npos) {
            // The slash counts as a separator here, so the end of <a b="c"/> is not taken for
            // another attribute.
            const std::size_t nameStart = tag.find_first_not_of(" \t\r\n/", position);
            if (nameStart == std::string::npos) {
                break;
            }
            const std::size_t equals = tag.find('=', nameStart);
            const std::size_t valueStart = tag.find('"', equals);
            const std::size_t valueEnd = tag.find('"', valueStart + 1);
            // An attribute without an equals sign or a closing quote ends the reading of this tag,
            // and the attributes found before it are kept.
            if (equals == std::string::npos || valueEnd == std::string::npos) {
                break;
            }
            // For type="win32" the key is type and the value win32, without the quotes. The key
            // runs right up to the equals sign, so a blank before that sign would become part of
            // it.
            element.Attributes[tag.substr(nameStart, equals - nameStart)] =
                tag.substr(valueStart + 1, valueEnd - valueStart - 1);
            position = valueEnd + 1;
        }
        elements.push_back(element);
    }
    return elements;
}

// The elements are compared by their place in the document and the attributes as whole maps, so an
// added, missing or changed attribute fails as surely as an added element.
TEST(Manifest, DeclaresTheCommonControlsAndNothingElse) {
    const std::vector<TElement> elements = Elements(EmbeddedManifest());
    // This must stop the test, since the lines below index up to element 4.
    ASSERT_EQ(elements.size(), 5U) << "a manifest with other elements than expected";

    EXPECT_EQ(elements[0].Name, "assembly");
    EXPECT_EQ(elements[0].Attributes,
              (std::map<std::string, std::string>{{"xmlns", "urn:schemas-microsoft-com:asm.v1"},
                                                  {"manifestVersion", "1.0"}}));

    EXPECT_EQ(elements[1].Name, "assemblyIdentity");
    auto identity = elements[1].Attributes;
    // The program's own name is left open but must be there: operator[] yields an empty string for
    // a missing attribute, so that fails too. The name is then erased so that the rest can be
    // compared exactly.
    EXPECT_FALSE(identity["name"].empty());
    identity.erase("name");
    EXPECT_EQ(identity,
              (std::map<std::string, std::string>{
                  {"type", "win32"}, {"version", "1.0.0.0"}, {"processorArchitecture", "*"}}));

    EXPECT_EQ(elements[2].Name, "dependency");
    EXPECT_EQ(elements[3].Name, "dependentAssembly");
    EXPECT_EQ(elements[4].Name, "assemblyIdentity");
    EXPECT_EQ(elements[4].Attributes,
              (std::map<std::string, std::string>{{"type", "win32"},
                                                  {"name", "Microsoft.Windows.Common-Controls"},
                                                  {"version", "6.0.0.0"},
                                                  {"processorArchitecture", "*"},
                                                  {"publicKeyToken", "6595b64144ccf1df"},
                                                  {"language", "*"}}));
}

std::wstring Lowercase(std::wstring text) {
    CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

// The loader redirects "comctl32.dll" to the side-by-side assembly of version 6 only for a
// program whose manifest asks for it. (The library's own DllGetVersion cannot tell: Wine's
// version 6 reports 5.)
TEST(Manifest, BringsInVersionSixOfTheCommonControls) {
    ACTCTX_SECTION_KEYED_DATA redirection{};
    // The system checks the size field, so it must be set before the lookup.
    redirection.cbSize = sizeof(redirection);
    EXPECT_NE(FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION,
                                       L"comctl32.dll", &redirection),
              FALSE);

    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    // The library must be loaded by now, or GetModuleHandleW below finds no module of that name.
    ASSERT_NE(InitCommonControlsEx(&controls), FALSE);
    std::wstring path(MAX_PATH, L'\0');
    const DWORD length =
        GetModuleFileNameW(GetModuleHandleW(L"comctl32.dll"), path.data(), MAX_PATH);
    // The buffer is cut to the characters written; a failed call gives length 0 and an empty path,
    // which the search below rejects.
    path = Lowercase(path.substr(0, length));
    // The side-by-side folder carries the assembly's name, key token and version. The pattern
    // stops after "6.0." because the build number differs between systems, and it is lower case to
    // match the lowered path.
    EXPECT_NE(path.find(L"microsoft.windows.common-controls_6595b64144ccf1df_6.0."),
              std::wstring::npos)
        << "common controls loaded from elsewhere";
}

} // namespace
} // namespace velmora
