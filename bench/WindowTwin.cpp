// The launcher's window without the launcher: see WindowTwin.h.
#include <windows.h>
#include <commctrl.h>

#include "FloorWindow.h"
#include "WindowTwin.h"
#include "ui/ControlIds.h"
#include "ui/Form1Layout.h"
#include "ui/ResourceIds.h"

namespace {

HWND Child(HWND parent, const char* className, const char* text, DWORD style, const LayoutRect& rect,
           DWORD exStyle = 0) {
    return CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top, rect.width,
                           rect.height, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// What the launcher's fields show once filled, as constants: a client path, an address and a
// player ID, so that the twin paints as much text as the launcher.
const char* FieldText(int id) {
    switch (id) {
        case IDC_LABELEDEDIT1: return "C:\\Games\\Vorthane\\client.exe";
        case IDC_LABELEDEDIT2: return "10";
        case IDC_EDIT1:
        case IDC_EDIT2: return "0";
        case IDC_EDIT3: return "1";
        case IDC_SPINEDIT1:
        case IDC_LABELEDEDIT4: return "4321";
        default: return "";
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);
    if (!RegisterFloorWindowClass(instance, kWindowTwinClass, IDI_APPLICATION_ICON)) return 1;
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame{0, 0, kForm1Bounds.width, kForm1Bounds.height};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    HWND window = CreateWindowExA(0, kWindowTwinClass, kWindowTwinCaption, style, kForm1Bounds.left, kForm1Bounds.top,
                                  frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;

    HFONT font = CreateFontA(-kForm1FontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, kForm1FontName);
    HBITMAP picture = static_cast<HBITMAP>(
        LoadImageA(instance, MAKEINTRESOURCEA(IDB_IMAGE1), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
    for (const ControlSpec& entry : kForm1Controls) {
        const char* text = entry.textResource ? "Quillmarsh notice" : entry.text;
        switch (entry.kind) {
            case ControlKind::Image:
                SendMessageA(Child(window, "Static", "", SS_BITMAP | SS_REALSIZECONTROL, entry.rect), STM_SETIMAGE,
                             IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
                break;
            case ControlKind::Edit:
                if (entry.labelId) Child(window, "Static", text, SS_LEFTNOWORDWRAP, LabelAbove(entry.rect, entry.labelWidth));
                Child(window, "Edit", FieldText(entry.id), WS_TABSTOP | ES_AUTOHSCROLL | (entry.readOnly ? ES_READONLY : 0),
                      entry.rect, WS_EX_CLIENTEDGE);
                break;
            case ControlKind::Button:
                Child(window, "Button", text, WS_TABSTOP | BS_PUSHBUTTON, entry.rect);
                break;
            case ControlKind::Label:
                Child(window, "Static", text, SS_LEFTNOWORDWRAP, entry.rect);
                break;
            case ControlKind::SpinEdit: {
                Child(window, UPDOWN_CLASSA, "", 0,
                      {entry.rect.left + entry.rect.width - 17, entry.rect.top + 2, 15, entry.rect.height - 4});
                Child(window, "Edit", FieldText(entry.id), WS_TABSTOP | ES_AUTOHSCROLL, entry.rect, WS_EX_CLIENTEDGE);
                break;
            }
        }
    }
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

    ShowWindow(window, showCommand);
    // As the launcher's window does when it is activated: the first field takes the keyboard.
    SetFocus(GetNextDlgTabItem(window, nullptr, FALSE));
    UpdateWindow(window);
    const int exitCode = RunFloorMessageLoop(window);
    DeleteObject(picture);
    DeleteObject(font);
    return exitCode;
}
