// Looking at other programs' windows, and working the real mouse and keyboard.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace support {

std::wstring textOf(HWND window);
std::wstring classOf(HWND window);
std::vector<HWND> descendantsOf(HWND window);

// The visible top-level windows of a process, or of all processes for id 0.
std::vector<HWND> visibleWindows(DWORD processId);

// The first of those whose class name contains the text, or null.
HWND findWindow(DWORD processId, const std::wstring& classPart);

// A window's menu bar, in the form "File{Open;Save (disabled);};". Empty if the window's thread is
// blocked and does not answer.
std::wstring menusOf(HWND window);

// What the screen really shows of the window's client area, row by row.
std::vector<DWORD> pixelsOf(HWND window);

void click(HWND window);
void press(BYTE key);
void press(BYTE modifier, BYTE key);
void type(const std::wstring& text);

// Null if none is showing.
HWND findConsoleWindow();

} // namespace support
