// The functions of the Windows shell and of COM that the kit uses. The window can show without
// them, so their libraries are loaded by the first call and not at start-up.
//
// The folder dialog loads both, so neither is ever looked for in a directory chosen with it.
#pragma once

#include "platform/gui/messages.h"

#include <shellapi.h>
#include <shlobj.h>

#include <bit>

namespace gui::shell {

template <typename Function>
struct Import {
    const wchar_t* library;
    const char* name;

    auto operator()(auto... arguments) const {
        HMODULE module = LoadLibraryW(library); // stays until the process ends
        const FARPROC address = module ? GetProcAddress(module, name) : nullptr;
        if (!address) {
            const DWORD error = GetLastError();
            stopProgram(L"Cannot use " + std::wstring(library) + L".", error);
        }
        return std::bit_cast<Function*>(address)(arguments...);
    }
};

constexpr Import<decltype(::CoInitializeEx)> CoInitializeEx{L"ole32.dll", "CoInitializeEx"};
constexpr Import<decltype(::CoTaskMemFree)> CoTaskMemFree{L"ole32.dll", "CoTaskMemFree"};
constexpr Import<decltype(::CoUninitialize)> CoUninitialize{L"ole32.dll", "CoUninitialize"};
constexpr Import<decltype(::DragFinish)> DragFinish{L"shell32.dll", "DragFinish"};
constexpr Import<decltype(::SHBrowseForFolderW)> SHBrowseForFolderW{L"shell32.dll",
                                                                    "SHBrowseForFolderW"};
constexpr Import<decltype(::SHGetPathFromIDListEx)> SHGetPathFromIDListEx{L"shell32.dll",
                                                                          "SHGetPathFromIDListEx"};

} // namespace gui::shell
