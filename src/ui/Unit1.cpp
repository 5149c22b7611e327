#include "Unit1.h"

#include <commctrl.h>

#include <utility>

#include "AddressFieldPaste.h"
#include "AppTitle.h"
#include "Controls.h"
#include "Dpi.h"
#include "FontChoice.h"
#include "win32/DeviceContext.h"
#include "win32/LastError.h"
#include "Form1Layout.h"
#include "MessageBoxes.h"
#include "ResourceIds.h"
#include "SystemMenu.h"
#include "rules/ClientPath.h"
#include "core/DesktopShortcut.h"
#include "core/LaunchClient.h"
#include "core/OriginalClient.h"
#include "rules/Messages.h"
#include "core/PlayerFile.h"
#include "core/SettingsFile.h"
#include "rules/ExtractPart.h"
#include "win32/StartProcess.h"
#include "win32/Text.h"

namespace {

constexpr wchar_t kClassName[] = L"TForm1";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kExStyle = 0;

void RegisterFormClass(HINSTANCE instance, WNDPROC windowProc) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    // Shared icons and cursors belong to the system: nothing to release. The window takes icons of
    // its DPI's sizes as it is laid out (Form1Art.h).
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_APPLICATION_ICON));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    if (!RegisterClassExW(&windowClass)) ThrowLastError("RegisterClassEx");
}

// The window's outer size at `dpi`.
SIZE FormSize(int dpi) {
    return WindowSizeForClient(ScaleToDpi(kForm1Bounds.width, dpi), ScaleToDpi(kForm1Bounds.height, dpi), kStyle,
                               kExStyle, dpi);
}

}  // namespace

TForm1::TForm1(HINSTANCE instance) {
    RegisterFormClass(instance, WndProc);
    // Made at its size for the system's DPI; OnCreate corrects it where the window's monitor has
    // another, since a window resized after it is made costs another round of messages.
    const SIZE size = FormSize(SystemDpi());
    CreateWindowExW(kExStyle, kClassName, kApplicationTitle, kStyle, kForm1Bounds.left, kForm1Bounds.top, size.cx,
                    size.cy, nullptr, nullptr, instance, this);
    // A window that could not make its controls is no window: the reason goes to the caller.
    if (creationError_) std::rethrow_exception(creationError_);
    if (!hwnd_) ThrowLastError("CreateWindowEx");
}

TForm1::~TForm1() {
    if (hwnd_) DestroyWindow(hwnd_);
}

void TForm1::Show(int showCommand) {
    ShowWindow(hwnd_, showCommand);
    UpdateWindow(hwnd_);
}

LRESULT CALLBACK TForm1::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!form) return DefWindowProcW(hwnd, message, wParam, lParam);

    if (message == WM_CREATE) {
        // -1 fails the window's creation; the error is kept for the constructor to raise.
        try {
            form->OnCreate();
            return 0;
        } catch (...) {
            form->creationError_ = std::current_exception();
            return -1;
        }
    }
    LRESULT result = 0;
    ReportingErrors(hwnd, [&] { result = form->Dispatch(message, wParam, lParam); });
    return result;
}

LRESULT TForm1::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_NOTIFY:
            return OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
        case WM_CTLCOLORSTATIC:
            return OnCtlColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_ACTIVATE:
            OnActivate(LOWORD(wParam) != WA_INACTIVE);
            break;
        case WM_SETFOCUS:
            OnSetFocus();
            return 0;
        case WM_SETCURSOR:
            if (!launching_) break;
            SetCursor(LoadCursorW(nullptr, IDC_WAIT));
            return TRUE;
        case WM_CLOSE:
            if (launching_) return 0;  // the launch ends the window itself
            break;
        case WM_INITMENUPOPUP:
            if (HIWORD(lParam)) OnInitSystemMenu(reinterpret_cast<HMENU>(wParam));
            break;
        case WM_SYSCOMMAND:
            if (OnSystemCommand(wParam)) return 0;
            break;
        case WM_DPICHANGED:
            OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_DESTROY:
            accessibleNames_.Clear();
            // A window whose creation failed ends no message loop: its error is still to be shown.
            if (!creationError_) PostQuitMessage(0);
            return 0;
        case WM_NCDESTROY:
            SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
            hwnd_ = nullptr;
            return 0;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void TForm1::OnCreate() {
    // Each control is made at its place at the window's DPI; the layout then only gives them their
    // font and grows a label whose text is wider than its design.
    const int dpi = WindowDpi(hwnd_);
    for (const ControlSpec& entry : kForm1Controls) {
        if (entry.kind == ControlKind::SpinEdit) {
            SpinEdit1.Create(hwnd_, IDC_SPINEDIT1, IDC_SPINEDIT1_UPDOWN, entry.rect, dpi);
        } else {
            CreateControl(hwnd_, entry, dpi);
        }
    }
    EnableAddressPaste(hwnd_);
    AddSystemMenuItems(hwnd_);
    accessibleNames_.SetWhenAsked(hwnd_);
    LayOut(dpi);
    const SIZE size = FormSize(dpi);
    RECT frame{};
    GetWindowRect(hwnd_, &frame);
    if (frame.right - frame.left != size.cx || frame.bottom - frame.top != size.cy) {
        SetWindowPos(hwnd_, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    WSocket1.OnDnsLookupDone = [this](TWSocket*, uint16_t error) { WSocket1DnsLookupDone(error); };
    WSocket1.OnError = [this](const std::string& errorText) { ShowErrorReport(hwnd_, errorText); };

    // An error in the start-up fill skips the rest of it; the window opens all the same.
    ReportingErrors(hwnd_, [this] { FormCreate(); });
}

// The font, the place of every control and the art at `dpi`: the font first, since labels grow
// to their text. Nothing is redrawn here: the window is either not shown yet or redrawn whole after.
void TForm1::LayOut(int dpi) {
    FontHandle font = ChooseForm1Font(hwnd_, dpi);
    for (HWND child = GetWindow(hwnd_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
    }
    font_ = std::move(font);  // the old font goes only now that no control uses it
    WindowDc measure(hwnd_);
    SelectedObject measureFont(measure.get(), font_.get());
    for (const ControlSpec& entry : kForm1Controls) {
        if (entry.kind == ControlKind::SpinEdit) {
            SpinEdit1.Place(measure.get(), entry, dpi);
        } else {
            PlaceControl(hwnd_, measure.get(), entry, dpi);
        }
    }
    art_.Show(hwnd_, Control(IDC_IMAGE1), dpi);
}

void TForm1::OnDpiChanged(int dpi, const RECT& suggested) {
    LayOut(dpi);
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void TForm1::OnCommand(int id, int code) {
    if (launching_) return;
    if (code == BN_CLICKED) {
        switch (id) {
            case IDC_BUTTON1: Button1Click(); return;
            case IDC_BUTTON2: Button2Click(); return;
            case IDC_BUTTON3: Button3Click(); return;
        }
    }
    if (id == IDC_SPINEDIT1 && code == EN_KILLFOCUS) SpinEdit1.OnExit();
}

LRESULT TForm1::OnNotify(const NMHDR& header) {
    if (header.idFrom == IDC_SPINEDIT1_UPDOWN && header.code == UDN_DELTAPOS) {
        SpinEdit1.OnUpDown(reinterpret_cast<const NMUPDOWN&>(header).iDelta);
        return TRUE;  // the up-down keeps its own position
    }
    return 0;
}

LRESULT TForm1::OnCtlColorStatic(HDC dc, HWND control) {
    // Read-only edits keep the white of an edit; labels and the picture take the button face.
    // Told apart by ID, from the design, rather than by asking each control its class as it paints.
    int color = IsReadOnlyEdit(GetDlgCtrlID(control)) ? COLOR_WINDOW : COLOR_BTNFACE;
    SetBkColor(dc, GetSysColor(color));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(color));
}

void TForm1::OnActivate(bool active) {
    HWND focus = GetFocus();
    if (!active && IsChild(hwnd_, focus)) focus_ = focus;
}

void TForm1::OnSetFocus() {
    SetFocus(focus_ && IsChild(hwnd_, focus_) ? focus_ : GetNextDlgTabItem(hwnd_, nullptr, FALSE));
}

// Checked as the menu opens: the record may have come or gone since the window opened.
void TForm1::OnInitSystemMenu(HMENU menu) {
    EnableSystemMenuItem(menu, IDM_RESTORE_ORIGINAL, HasOriginal(ControlText(Control(IDC_LABELEDEDIT1))));
}

bool TForm1::OnSystemCommand(WPARAM command) {
    const UINT item = SystemMenuItemOf(command);
    if (item && launching_) return true;  // held off until the launch is over, as every command
    switch (item) {
        case IDM_RESTORE_ORIGINAL: RestoreOriginalClick(); return true;
        case IDM_CREATE_SHORTCUT: CreateShortcutClick(); return true;
    }
    return false;
}

HWND TForm1::Control(int id) const { return GetDlgItem(hwnd_, id); }

void TForm1::FormCreate() {
    LauncherSettings settings = LoadSettings();
    SetControlText(Control(IDC_LABELEDEDIT1), settings.ClientPath);
    SetControlText(Control(IDC_LABELEDEDIT2), settings.AddressPart1);
    SetControlText(Control(IDC_EDIT1), settings.AddressPart2);
    SetControlText(Control(IDC_EDIT2), settings.AddressPart3);
    SetControlText(Control(IDC_EDIT3), settings.AddressPart4);
    SetControlText(Control(IDC_LABELEDEDIT3), settings.DomainName);
    SpinEdit1.SetValue(settings.PlayerId);

    SetControlText(Control(IDC_LABELEDEDIT4), ReadPlayerFile(ControlText(Control(IDC_LABELEDEDIT1))));
}

void TForm1::Button1Click() {
    if (!OpenDialog1.Execute(hwnd_)) return;
    if (IsClientPath(OpenDialog1.FileName)) {
        SetControlText(Control(IDC_LABELEDEDIT1), OpenDialog1.FileName);
    } else {
        ShowMessage(hwnd_, Messages::kInvalidClientPath);
    }
}

void TForm1::Button2Click() {
    LaunchOutcome launch;
    {
        // Commands wait until the launch is over; the window keeps answering meanwhile.
        const Launching busy(*this);
        launch = LaunchClient(SettingsForLaunch(), SpinEdit1.HoldsNumber());
        if (!launch.message) {
            // The client runs: the launcher gets out of its way while it starts.
            ShowWindow(hwnd_, SW_HIDE);
            WaitUntilReady(launch.client.get(), kClientReadyWaitMs);
        }
    }
    if (launch.message) {
        ShowMessage(hwnd_, *launch.message);
    } else {
        launched_ = true;
        DestroyWindow(hwnd_);  // closing the window ends the launcher
    }
}

TForm1::Launching::Launching(TForm1& form) : form_(form), cursor_(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {
    form_.launching_ = true;
    // A disabled window loses the focus: it goes back to the same control when a message closes.
    if (HWND focus = GetFocus(); IsChild(form_.hwnd_, focus)) form_.focus_ = focus;
    EnableWindow(form_.hwnd_, FALSE);
}

TForm1::Launching::~Launching() {
    EnableWindow(form_.hwnd_, TRUE);
    form_.launching_ = false;
    SetCursor(cursor_);
}

void TForm1::CreateShortcutClick() {
    std::string message;
    {
        // It saves the settings as a launch does: no launch may start meanwhile.
        const Launching busy(*this);
        message = CreateDesktopShortcut(SettingsForLaunch(), SpinEdit1.HoldsNumber());
    }
    ShowMessage(hwnd_, message);
}

void TForm1::RestoreOriginalClick() {
    std::string message;
    {
        // It waits for the launch lock as a launch does: no launch may start meanwhile.
        const Launching busy(*this);
        message = RestoreOriginal(ControlText(Control(IDC_LABELEDEDIT1))).message;
    }
    ShowMessage(hwnd_, message);
}

void TForm1::Button3Click() { WSocket1.DnsLookup(ControlText(Control(IDC_LABELEDEDIT3))); }

void TForm1::WSocket1DnsLookupDone(uint16_t error) {
    if (launching_) return;  // the launch has read the fields: they stay as it found them
    auto fields = AddressFieldsFromLookup(WSocket1.DnsResult(), error);
    for (size_t part = 0; part < fields.size(); ++part) SetControlText(Control(kAddressFields[part]), fields[part]);
}

LauncherSettings TForm1::SettingsForLaunch() {
    // What a click on Launch reads: the player ID field left first, which brings its value into range.
    SpinEdit1.OnExit();
    return {
        .ClientPath = ControlText(Control(IDC_LABELEDEDIT1)),
        .AddressPart1 = ControlText(Control(IDC_LABELEDEDIT2)),
        .AddressPart2 = ControlText(Control(IDC_EDIT1)),
        .AddressPart3 = ControlText(Control(IDC_EDIT2)),
        .AddressPart4 = ControlText(Control(IDC_EDIT3)),
        .DomainName = ControlText(Control(IDC_LABELEDEDIT3)),
        .PlayerId = SpinEdit1.Value(),
    };
}
