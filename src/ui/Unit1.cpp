#include "Unit1.h"

#include <commctrl.h>

#include <utility>

#include "AddressFieldPaste.h"
#include "AddressFields.h"
#include "ControlIds.h"
#include "Controls.h"
#include "Dpi.h"
#include "MessageBoxes.h"
#include "SystemMenu.h"
#include "core/DesktopShortcut.h"
#include "core/LaunchClient.h"
#include "core/OriginalClient.h"
#include "core/PlayerFile.h"
#include "core/SettingsFile.h"
#include "rules/RememberedServers.h"
#include "rules/ClientPath.h"
#include "rules/Messages.h"
#include "win32/CommonControls.h"
#include "win32/LastError.h"
#include "win32/StartProcess.h"

namespace {

// Posted once a server is picked from the domain name field's list: the combo box puts the entry's
// text into the field just before it says so, and the fill must come after.
constexpr UINT kServerPicked = WM_APP + 1;

}  // namespace

TForm1::TForm1(HINSTANCE instance, const StartupRequest& request) : request_(request) {
    LoadCommonControls();
    RegisterForm1Class(instance, WndProc);
    CreateForm1Window(instance, this);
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
            return reinterpret_cast<LRESULT>(ColorStaticControl(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
        case WM_ACTIVATE:
            busy_.OnActivate(LOWORD(wParam) != WA_INACTIVE);
            break;
        case WM_SETFOCUS:
            busy_.OnSetFocus();
            return 0;
        case WM_GETOBJECT:
            accessibleNames_.OnAsked();
            break;
        case WM_SETCURSOR:
            if (busy_.OnSetCursor()) return TRUE;
            break;
        case WM_CLOSE:
            if (busy_.Busy()) return 0;  // the launch ends the window itself
            break;
        case WM_INITMENUPOPUP:
            if (HIWORD(lParam)) OnInitSystemMenu(reinterpret_cast<HMENU>(wParam));
            break;
        case WM_SYSCOMMAND:
            if (OnSystemCommand(wParam)) return 0;
            break;
        case kServerPicked:
            ServerPicked();
            return 0;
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
    const int dpi = WindowDpi(hwnd_);
    const StartupFill fill = FormCreate();
    look_.CreateControls(hwnd_, SpinEdit1, dpi, fill);
    ServerList.Attach(Control(IDC_LABELEDEDIT3), [] { return LoadSettingsAndServers().servers; });
    addressFromName_.Filled(fill.settings.DomainName, fill.settings.Address, fill.settings.AddressFromDomainName);
    EnableAddressPaste(hwnd_);
    AddSystemMenuItems(hwnd_);
    accessibleNames_.SetWhenAsked(hwnd_);
    look_.LayOut(hwnd_, SpinEdit1, dpi);
    SizeForm1ForDpi(hwnd_, dpi);
    WSocket1.OnDnsLookupDone = [this](TWSocket*, uint16_t error) { WSocket1DnsLookupDone(error); };
    WSocket1.OnError = [this](const std::string& errorText) { ShowErrorReport(hwnd_, errorText); };

    // An error in the start-up fill skipped the rest of it; the window opens all the same.
    if (fill.error) ReportingErrors(hwnd_, [&] { std::rethrow_exception(fill.error); });
}

void TForm1::OnDpiChanged(int dpi, const RECT& suggested) {
    look_.LayOut(hwnd_, SpinEdit1, dpi);
    ServerList.FitWidth();
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void TForm1::OnCommand(int id, int code) {
    if (busy_.Busy()) return;
    if (code == BN_CLICKED) {
        switch (id) {
            case IDC_BUTTON1: Button1Click(); return;
            case IDC_BUTTON2: Button2Click(); return;
            case IDC_BUTTON3: Button3Click(); return;
        }
    }
    if (id == IDC_SPINEDIT1 && code == EN_KILLFOCUS) SpinEdit1.OnExit();
    if (id == IDC_LABELEDEDIT3 && (code == CBN_SETFOCUS || code == CBN_DROPDOWN)) ServerList.Needed();
    if (id == IDC_LABELEDEDIT3 && code == CBN_SELCHANGE) PostMessageW(hwnd_, kServerPicked, 0, 0);
}

LRESULT TForm1::OnNotify(const NMHDR& header) {
    if (header.idFrom == IDC_SPINEDIT1_UPDOWN && header.code == UDN_DELTAPOS) {
        SpinEdit1.OnUpDown(reinterpret_cast<const NMUPDOWN&>(header).iDelta);
        return TRUE;  // the up-down keeps its own position
    }
    return 0;
}

// Checked as the menu opens: the record may have come or gone since the window opened.
void TForm1::OnInitSystemMenu(HMENU menu) {
    EnableSystemMenuItem(menu, IDM_RESTORE_ORIGINAL, HasOriginal(ControlText(Control(IDC_LABELEDEDIT1))));
}

bool TForm1::OnSystemCommand(WPARAM command) {
    const UINT item = SystemMenuItemOf(command);
    if (item && busy_.Busy()) return true;  // held off until the launch is over, as every command
    switch (item) {
        case IDM_RESTORE_ORIGINAL: RestoreOriginalClick(); return true;
        case IDM_CREATE_SHORTCUT: CreateShortcutClick(); return true;
    }
    return false;
}

HWND TForm1::Control(int id) const { return GetDlgItem(hwnd_, id); }

StartupFill TForm1::FormCreate() {
    StartupFill fill;
    fill.playerIdEmpty = request_.playerIdEmpty;
    try {
        const LauncherSettings saved = LoadSettings();
        fill.settings = request_.server ? WithServer(saved, *request_.server) : saved;
        fill.extractedPlayerId = ReadPlayerFile(fill.settings.ClientPath);
    } catch (...) {
        fill.error = std::current_exception();
    }
    return fill;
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
    // Commands wait until the launch is over; the window keeps answering meanwhile.
    const LaunchOutcome launch = busy_.While([this] {
        LaunchOutcome outcome = LaunchClient(SettingsForLaunch(), SpinEdit1.HoldsNumber(), ServerList.Removed());
        if (!outcome.message) {
            // The client runs: the launcher gets out of its way while it starts.
            ShowWindow(hwnd_, SW_HIDE);
            WaitUntilReady(outcome.client.get(), kClientReadyWaitMs);
        }
        return outcome;
    });
    if (launch.message) {
        // A launch that failed after its save: the list is what it saved.
        if (launch.servers) ServerList.Refresh(*launch.servers);
        ShowLookupDone();
        ShowMessage(hwnd_, *launch.message);
    } else {
        launched_ = true;
        DestroyWindow(hwnd_);  // closing the window ends the launcher
    }
}

void TForm1::Button3Click() {
    const std::string name = ControlText(Control(IDC_LABELEDEDIT3));
    addressFromName_.LookupStarted(name);
    WSocket1.DnsLookup(name);
}

void TForm1::WSocket1DnsLookupDone(uint16_t error) {
    addressFromName_.LookupEnded(AddressFieldsFromLookup(WSocket1.DnsResult(), error), error == 0);
    // A launch has read the fields: they stay as it found them until it is over.
    if (!busy_.Busy()) ShowLookupDone();
}

void TForm1::ShowLookupDone() {
    if (const std::optional<ServerAddress> fields = addressFromName_.TakeFieldsToShow()) ShowAddressInFields(hwnd_, *fields);
}

void TForm1::ServerPicked() {
    if (const std::optional<RememberedServer> server = ServerList.Selected()) {
        ShowServer(WithServer(SettingsInFields(), *server));
    }
}

void TForm1::ShowServer(const LauncherSettings& settings) {
    ShowAddressInFields(hwnd_, settings.Address);
    SetControlText(ComboEdit(Control(IDC_LABELEDEDIT3)), settings.DomainName);
    // Player ID 0 made a new player once: picked, it would delete player.dat again. The player sets one.
    if (settings.PlayerId == 0) {
        SpinEdit1.Clear();
    } else {
        SpinEdit1.SetValue(settings.PlayerId);
    }
    addressFromName_.Filled(settings.DomainName, settings.Address, settings.AddressFromDomainName);
}

void TForm1::RestoreOriginalClick() {
    // It waits for the launch lock as a launch does.
    const std::string message =
        busy_.While([this] { return RestoreOriginal(ControlText(Control(IDC_LABELEDEDIT1))).message; });
    ShowLookupDone();
    ShowMessage(hwnd_, message);
}

void TForm1::CreateShortcutClick() {
    // It saves the settings as a launch does.
    const ShortcutOutcome outcome = busy_.While(
        [this] { return CreateDesktopShortcut(SettingsForLaunch(), SpinEdit1.HoldsNumber(), ServerList.Removed()); });
    if (outcome.servers) ServerList.Refresh(*outcome.servers);
    ShowLookupDone();
    ShowMessage(hwnd_, outcome.message);
}

LauncherSettings TForm1::SettingsForLaunch() {
    // What a click on Launch reads: the player ID field left first, which brings its value into range.
    SpinEdit1.OnExit();
    return SettingsInFields();
}

LauncherSettings TForm1::SettingsInFields() const {
    LauncherSettings settings{
        .ClientPath = ControlText(Control(IDC_LABELEDEDIT1)),
        .Address = AddressInFields(hwnd_),
        .DomainName = ControlText(Control(IDC_LABELEDEDIT3)),
        .PlayerId = SpinEdit1.Value(),
    };
    settings.AddressFromDomainName = addressFromName_.CameFromName(settings.DomainName, settings.Address);
    return settings;
}
