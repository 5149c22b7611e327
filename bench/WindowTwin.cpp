// The launcher's window without the launcher: see WindowTwin.h.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "FloorWindow.h"
#include "WindowTwin.h"
#include "core/LaunchClient.h"
#include "ui/ControlIds.h"
#include "ui/Form1Layout.h"
#include "ui/ResourceIds.h"
#include "win32/StartProcess.h"
#include "win32/Text.h"

namespace {

// Makes one visible control at a place relative to the parent's client area. For a child window
// the menu argument carries the control's id, which TwinProcedure gets back in WM_COMMAND.
HWND Child(HWND parent, int id, const char* className, const char* text, DWORD style, const LayoutRect& rect,
           DWORD exStyle = 0) {
    return CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top, rect.width,
                           rect.height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleA(nullptr), nullptr);
}

// The program named on the command line (quoted, after the twin's own quoted path), or nothing.
std::string ProgramToLaunch() {
    std::wstring rest = GetCommandLineW();
    // The twin's own path ends at its closing quote, or at the first space when it is not quoted.
    // From "C:\a\twin.exe" "C:\b\game.exe" this leaves the second path with a blank before it and
    // its quotes still on.
    const size_t ownEnd = rest[0] == L'"' ? rest.find(L'"', 1) : rest.find(L' ');
    rest = ownEnd == std::wstring::npos ? L"" : rest.substr(ownEnd + 1);
    // With nothing but blanks left the search returns npos, and the erase then empties the string.
    rest.erase(0, rest.find_first_not_of(L" \t"));
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (rest.size() >= 2 && rest.front() == L'"' && rest.back() == L'"') rest = rest.substr(1, rest.size() - 2);
    return Narrow(rest);
}

// Set during static initialisation, before WinMain runs. When it is empty, the Launch button's
// message goes on to QuitWhenDestroyed like the others.
const std::string launchProgram = ProgramToLaunch();

// The Launch button does what the launcher's does once its checks and writes are done: starts the
// program as the launcher starts the client, hides the window until the program is ready and
// closes it.
LRESULT CALLBACK TwinProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && LOWORD(wParam) == IDC_BUTTON2 && !launchProgram.empty()) {
        const StartedProgram client = StartProgram(launchProgram);
        // After a failed start the window stays open and visible, and the click still counts as
        // handled.
        if (client.error == 0) {
            ShowWindow(window, SW_HIDE);
            WaitUntilReady(client.process.get(), kClientReadyWaitMs);
            // This sends WM_DESTROY back through this procedure, which passes it on to
            // QuitWhenDestroyed.
            DestroyWindow(window);
        }
        return 0;
    }
    return QuitWhenDestroyed(window, message, wParam, lParam);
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
    // The up-down class must be registered before the SpinEdit case below creates a control of it.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);
    if (!RegisterFloorWindowClass(instance, kWindowTwinClass, IDI_APPLICATION_ICON, TwinProcedure)) return 1;
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    // The layout's bounds give the client area, so the frame is added around it. The left and top
    // edges turn negative, hence the subtractions below: a width of 400 with borders of 3 runs
    // from -3 to 403 and makes 406.
    RECT frame{0, 0, kForm1Bounds.width, kForm1Bounds.height};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    HWND window = CreateWindowExA(0, kWindowTwinClass, kWindowTwinCaption, style, kForm1Bounds.left, kForm1Bounds.top,
                                  frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;

    // A negative height asks for the height of the characters themselves, without the internal
    // leading that a positive one includes.
    HFONT font = CreateFontA(-kForm1FontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, kForm1FontName);
    HBITMAP picture = static_cast<HBITMAP>(
        LoadImageA(instance, MAKEINTRESOURCEA(IDB_IMAGE1), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
    for (const ControlSpec& entry : kForm1Controls) {
        const char* text = entry.textResource ? "Quillmarsh notice" : entry.text;
        switch (entry.kind) {
            case ControlKind::Image:
                // SS_REALSIZECONTROL fits the picture to the control's rectangle; without it the
                // control would take the picture's size.
                SendMessageA(Child(window, entry.id, "Static", "", SS_BITMAP | SS_REALSIZECONTROL, entry.rect),
                             STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
                break;
            case ControlKind::Edit:
                // A label id of 0 means that the field has no label.
                if (entry.labelId) {
                    Child(window, entry.labelId, "Static", text, SS_LEFTNOWORDWRAP,
                          LabelAbove(entry.rect, entry.labelWidth));
                }
                Child(window, entry.id, "Edit", FieldText(entry.id),
                      WS_TABSTOP | ES_AUTOHSCROLL | (entry.readOnly ? ES_READONLY : 0), entry.rect, WS_EX_CLIENTEDGE);
                break;
            case ControlKind::ComboEdit: {
                Child(window, entry.labelId, "Static", text, SS_LEFTNOWORDWRAP, LabelAbove(entry.rect, entry.labelWidth));
                // A combo box's height at creation includes its drop-down list, so a copy of the
                // rectangle is made taller by that much.
                LayoutRect combo = entry.rect;
                combo.height += kComboListHeight;
                SetWindowTextA(Child(window, entry.id, "ComboBox", "", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL,
                                     combo),
                               FieldText(entry.id));
                break;
            }
            case ControlKind::Button:
                Child(window, entry.id, "Button", text, WS_TABSTOP | BS_PUSHBUTTON, entry.rect);
                break;
            case ControlKind::Label:
                Child(window, entry.id, "Static", text, SS_LEFTNOWORDWRAP, entry.rect);
                break;
            case ControlKind::SpinEdit: {
                // The arrows lie inside the right end of the edit field: for a field at 100 with
                // width 80 they run from 163 to 178, 2 short of its edge. They are created first
                // because a new child goes to the bottom of the Z order, which leaves them above
                // the field.
                Child(window, 0, UPDOWN_CLASSA, "", 0,
                      {entry.rect.left + entry.rect.width - 17, entry.rect.top + 2, 15, entry.rect.height - 4});
                Child(window, entry.id, "Edit", FieldText(entry.id), WS_TABSTOP | ES_AUTOHSCROLL, entry.rect,
                      WS_EX_CLIENTEDGE);
                break;
            }
        }
    }
    // The controls start with the system font, so each is given this one. No redraw is asked for,
    // as the window is not shown yet.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

    ShowWindow(window, showCommand);
    // As the launcher's window does when it is activated: the first field takes the keyboard.
    SetFocus(GetNextDlgTabItem(window, nullptr, FALSE));
    // Paints at once instead of waiting for the message loop to find its queue empty.
    UpdateWindow(window);
    const int exitCode = RunFloorMessageLoop(window);
    // The controls draw with the picture and the font, so both must last until the message loop
    // has ended.
    DeleteObject(picture);
    DeleteObject(font);
    return exitCode;
}
