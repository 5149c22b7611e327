#pragma once
#include <windows.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <exception>

#include "AccessibleNames.h"
#include "Form1Frame.h"
#include "OpenDialog.h"
#include "ServerList.h"
#include "SpinEdit.h"
#include "StartupFill.h"
#include "WindowBusy.h"
#include "lookup/WSocket.h"
#include "rules/AddressFromName.h"
#include "rules/LauncherSettings.h"

// The launcher's one window. It owns its controls, the Browse dialog and the lookup component;
// the window procedure only dispatches, and each command is one handler that calls the
// operation it names.
class TForm1 {
public:
    // Creates the window, hidden, with its controls filled by FormCreate, as a refused one click's
    // `request` asks.
    explicit TForm1(HINSTANCE instance, const StartupRequest& request = {});
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return hwnd_; }
    // True once Launch has started the client and closed the window.
    bool Launched() const { return launched_; }
    void Show(int showCommand);

private:
    static LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    void OnCreate();
    void OnCommand(int id, int code);
    LRESULT OnNotify(const NMHDR& header);
    void OnDpiChanged(int dpi, const RECT& suggested);
    void OnInitSystemMenu(HMENU menu);
    bool OnSystemCommand(WPARAM command);

    HWND Control(int id) const;

    // The handlers of the design, and of the system menu's items. The start-up fill is read when the
    // window is made, and its controls are made with it.
    StartupFill FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void WSocket1DnsLookupDone(uint16_t error);
    // Fills the address fields from the lookup that ended last, if it ended while the window was busy.
    void ShowLookupDone();
    // A server picked from the domain name field's list fills the fields.
    void ServerPicked();
    // Fills the address, the domain name and the player ID fields with `settings`'.
    void ShowServer(const LauncherSettings& settings);
    void RestoreOriginalClick();
    void CreateShortcutClick();

    // The settings the controls hold, as Launch takes them; and as they stand.
    LauncherSettings SettingsForLaunch();
    LauncherSettings SettingsInFields() const;

    HWND hwnd_ = nullptr;
    std::exception_ptr creationError_;  // what made WM_CREATE fail
    bool launched_ = false;
    StartupRequest request_;
    AddressFromName addressFromName_;
    TWindowBusy busy_{hwnd_};
    TForm1Look look_;
    TAccessibleNames accessibleNames_;
    TSpinEdit SpinEdit1{kPlayerIdRange};
    TServerList ServerList;
    TOpenDialog OpenDialog1;
    TWSocket WSocket1;
};
