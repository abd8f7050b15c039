/*
 * Has a group box draw itself into a bitmap the size of one child, and makes a brush of it.
 */
#include "platform/gui/group_backdrop.h"

namespace gui {
namespace {

GdiObject<HBITMAP> createScreenBitmap(int width, int height) {
    // A new memory context would give a monochrome bitmap.
    HDC screen = GetDC(nullptr);
    GdiObject<HBITMAP> bitmap{CreateCompatibleBitmap(screen, width, height)};
    ReleaseDC(nullptr, screen);
    return bitmap;
}

} // namespace

GdiObject<HBRUSH> createGroupBackdrop(HWND group, HWND child) {
    RECT covered{};
    GetClientRect(child, &covered);
    const GdiObject<HBITMAP> picture = createScreenBitmap(covered.right, covered.bottom);
    MapWindowPoints(child, group, reinterpret_cast<POINT*>(&covered), 2);

    HDC canvas = CreateCompatibleDC(nullptr);
    SelectObject(canvas, picture.get());
    // Moves the child's corner to the bitmap's origin: for a child at 148, 4, that point of the
    // group lands on pixel 0, 0.
    SetWindowOrgEx(canvas, covered.left, covered.top, nullptr);
    FillRect(canvas, &covered, GetSysColorBrush(COLOR_BTNFACE));
    SendMessageW(group, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas), PRF_CLIENT);
    DeleteDC(canvas);

    return GdiObject<HBRUSH>{CreatePatternBrush(picture.get())};
}

} // namespace gui
