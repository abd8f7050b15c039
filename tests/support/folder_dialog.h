// Working the system's folder dialog in another process.
#pragma once

#include "tests/support/program.h"

#include <string>
#include <vector>

namespace support {

class FolderDialog {
public:
    // Waits for the dialog to open.
    explicit FolderDialog(const Program& owner);

    // Opens the tree along a full path, below "My Computer", and selects its last folder.
    void selectFolder(const std::wstring& path) const;
    // Likewise along the names that the tree shows below the desktop.
    void selectItem(const std::vector<std::wstring>& names) const;

    // Clicks IDOK or IDCANCEL and waits for the dialog to close.
    void answer(int button) const;

    HWND window;

private:
    std::wstring nameOf(LRESULT item) const;
    LRESULT related(WPARAM relation, LRESULT item) const;

    HANDLE process;
    HWND tree = nullptr;
};

} // namespace support
