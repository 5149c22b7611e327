#pragma once
#include <windows.h>

#include <utility>

// While a launch runs (or a restore, or the save for the shortcut, which wait for the launch lock
// as a launch does), the window is disabled and shows the wait cursor, and its commands and
// closing wait until it is over: it keeps answering meanwhile. The keyboard focus goes back to
// the control that had it, once the work is over and whenever the window is activated again.
class TWindowBusy {
public:
    explicit TWindowBusy(const HWND& window) : window_(window) {}

    bool Busy() const { return busy_; }

    // Runs `work` with the window busy, and returns what it returns.
    template <typename Work>
    auto While(Work&& work) {
        const Scope busy(*this);
        return std::forward<Work>(work)();
    }

    // The window's messages that concern it: true when the message is handled.
    bool OnSetCursor() const;
    void OnActivate(bool active);
    void OnSetFocus();

private:
    class Scope {
    public:
        explicit Scope(TWindowBusy& busy);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TWindowBusy& busy_;
        HCURSOR cursor_;
    };

    const HWND& window_;
    bool busy_ = false;
    HWND focus_ = nullptr;  // the control to give the focus back to when the window is activated
};
