// The tree is walked item by item, because the dialog now and then ignores BFFM_SETSELECTION.

#include "tests/support/folder_dialog.h"

#include "tests/support/desktop.h"
#include "tests/support/wait.h"

#include <commctrl.h>

#include <filesystem>

namespace support {

FolderDialog::FolderDialog(const Program& owner)
    : window(owner.waitForDialog()), process(owner.handle()) {
    tree = FindWindowExW(window, nullptr, WC_TREEVIEWW, nullptr);
    if (!tree)
        throw std::runtime_error("the dialog has no folder tree");
}

void FolderDialog::selectFolder(const std::wstring& path) const {
    std::vector<std::wstring> names{L"My Computer", L" (" + path.substr(0, 2) + L")"};
    for (const std::filesystem::path& name : std::filesystem::path(path).relative_path())
        names.push_back(name);
    selectItem(names);
}

void FolderDialog::selectItem(const std::vector<std::wstring>& names) const {
    LRESULT item = related(TVGN_ROOT, 0);
    for (const std::wstring& name : names) {
        SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, item);
        item = related(TVGN_CHILD, item);
        while (item && nameOf(item) != name)
            item = related(TVGN_NEXT, item);
        if (!item)
            throw std::runtime_error("not in the tree: " + std::filesystem::path(name).string());
    }
    SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, item);
}

void FolderDialog::answer(int button) const {
    click(GetDlgItem(window, button));
    waitFor("the folder dialog to close", [&] { return !IsWindow(window); });
}

LRESULT FolderDialog::related(WPARAM relation, LRESULT item) const {
    return SendMessageW(tree, TVM_GETNEXTITEM, relation, item);
}

// The request and the answer have to lie in the tree's own process.
std::wstring FolderDialog::nameOf(LRESULT item) const {
    struct Exchange {
        TVITEMW request;
        wchar_t name[MAX_PATH];
    } local{};
    auto* remote = static_cast<Exchange*>(
        VirtualAllocEx(process, nullptr, sizeof local, MEM_COMMIT, PAGE_READWRITE));
    local.request.mask = TVIF_TEXT;
    local.request.hItem = reinterpret_cast<HTREEITEM>(item);
    local.request.pszText = remote->name;
    local.request.cchTextMax = MAX_PATH;
    WriteProcessMemory(process, remote, &local, sizeof local, nullptr);
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(remote));
    ReadProcessMemory(process, remote, &local, sizeof local, nullptr);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    return local.name;
}

} // namespace support
