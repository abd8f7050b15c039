// The window procedures, which turn Windows messages into calls of the attached handlers.
// They are noexcept because an exception cannot unwind through the system's own frames.
#pragma once

#include <windows.h>

namespace gui {

// For top-level windows.
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

// For child controls, in front of the system's own procedure.
LRESULT CALLBACK childProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

} // namespace gui
