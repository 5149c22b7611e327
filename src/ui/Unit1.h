#pragma once
#include <windows.h>

#include <cstdint>
#include <exception>

#include "AccessibleNames.h"
#include "Form1Art.h"
#include "OpenDialog.h"
#include "SpinEdit.h"
#include "rules/LauncherSettings.h"
#include "win32/Win32Handle.h"
#include "lookup/WSocket.h"

// The launcher's one window. It owns its controls, the Browse dialog and the lookup component;
// the window procedure only dispatches, and each command is one handler.
class TForm1 {
public:
    // Creates the window, hidden, with its controls filled by FormCreate.
    explicit TForm1(HINSTANCE instance);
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
    LRESULT OnCtlColorStatic(HDC dc, HWND control);
    void OnActivate(bool active);
    void OnSetFocus();
    void OnDpiChanged(int dpi, const RECT& suggested);
    void OnInitSystemMenu(HMENU menu);
    bool OnSystemCommand(WPARAM command);

    void LayOut(int dpi);
    HWND Control(int id) const;

    // The handlers of the design.
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void WSocket1DnsLookupDone(uint16_t error);
    void RestoreOriginalClick();
    void CreateShortcutClick();

    // The settings the controls hold, as Launch takes them.
    LauncherSettings SettingsForLaunch();

    // While a launch runs: the window disabled, the wait cursor shown, commands and closing held off.
    class Launching {
    public:
        explicit Launching(TForm1& form);
        ~Launching();
        Launching(const Launching&) = delete;
        Launching& operator=(const Launching&) = delete;

    private:
        TForm1& form_;
        HCURSOR cursor_;
    };

    HWND hwnd_ = nullptr;
    std::exception_ptr creationError_;  // what made WM_CREATE fail
    bool launching_ = false;
    bool launched_ = false;
    HWND focus_ = nullptr;  // the control to give the focus back to when the window is activated
    UniqueHandle<HFONT, DeleteObject> font_;
    TForm1Art art_;
    TAccessibleNames accessibleNames_;
    TSpinEdit SpinEdit1{kPlayerIdRange};
    TOpenDialog OpenDialog1;
    TWSocket WSocket1;
};
