#include "WSocket.h"

#include "rules/NumericHost.h"
#include "rules/ServerAddress.h"
#include "PendingLookup.h"
#include "WinSock.h"
#include "win32/Win32Handle.h"

namespace {

using WindowHandle = UniqueHandle<HWND, DestroyWindow>;

constexpr UINT kLookupDone = WM_APP + 1;  // wParam: the generation of the lookup that ended
constexpr const wchar_t* kWindowClass = L"QuillmarshLookupWindow";

}  // namespace

// The socket's message-only window receives the completions on the thread that made it, at the
// first lookup: a window made with the socket would delay the launcher's start for a lookup most
// players never ask for. Each lookup gets a new generation; a completion is delivered only if it
// is still the current one.
struct TWSocket::Impl {
    explicit Impl(TWSocket& owner) : owner(owner) {}
    ~Impl() { CancelPending(); }  // before the window goes, so nothing is posted to it afterwards

    HWND Window() {
        if (window.valid()) return window.get();
        RegisterWindowClass();
        window = WindowHandle(CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                              GetModuleHandleW(nullptr), nullptr));
        if (!window.valid())
            throw ESocketException("Cannot create the lookup window, error #" + std::to_string(GetLastError()));
        SetWindowLongPtrW(window.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        return window.get();
    }

    void CancelPending() {
        ++generation;
        if (pending) pending->Cancel();
        pending.reset();
    }

    void Complete(uint16_t error, std::string address) {
        dnsResult = error == 0 ? std::move(address) : std::string();
        // A copy: the handler may destroy the socket, and with it the handler itself.
        DnsLookupDoneEvent handler = owner.OnDnsLookupDone;
        if (handler) handler(&owner, error);
    }

    void OnLookupDone(WPARAM lookupGeneration) {
        if (!pending || lookupGeneration != generation) return;  // a cancelled lookup's late completion
        ResolveOutcome outcome = pending->TakeOutcome();
        pending.reset();
        Complete(outcome.error, std::move(outcome.address));
    }

    static void RegisterWindowClass() {
        static const ATOM atom = [] {
            WNDCLASSEXW windowClass{};
            windowClass.cbSize = sizeof windowClass;
            windowClass.lpfnWndProc = WindowProc;
            windowClass.hInstance = GetModuleHandleW(nullptr);
            windowClass.lpszClassName = kWindowClass;
            return RegisterClassExW(&windowClass);
        }();
        if (!atom)
            throw ESocketException("Cannot register the lookup window, error #" + std::to_string(GetLastError()));
    }

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != kLookupDone) return DefWindowProcW(window, message, wParam, lParam);
        auto* impl = reinterpret_cast<Impl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (!impl) return 0;
        // No exception may cross this Windows frame (on i686 it would end the program): an error from
        // the completion handler goes to the application's error report.
        const std::function<void(const std::string&)> report = impl->owner.OnError;
        try {
            impl->OnLookupDone(wParam);
        } catch (const std::exception& error) {
            if (report) report(error.what());
        } catch (...) {
            if (report) report("DNS lookup: unknown error.");
        }
        return 0;
    }

    TWSocket& owner;
    WindowHandle window;
    WPARAM generation = 0;
    std::shared_ptr<PendingLookup> pending;
    std::string dnsResult;
};

TWSocket::TWSocket() : impl_(std::make_unique<Impl>(*this)) {}

TWSocket::~TWSocket() = default;

void TWSocket::DnsLookup(const std::string& hostName) {
    if (hostName.empty()) throw ESocketException("DNS lookup: invalid host name.");
    LoadWinSock();
    impl_->CancelPending();
    impl_->dnsResult.clear();
    if (auto address = NumericHostAddress(hostName)) {
        impl_->Complete(0, DottedAddress(*address));
        return;
    }
    impl_->pending = PendingLookup::Start(hostName, impl_->Window(), kLookupDone, impl_->generation);
}

const std::string& TWSocket::DnsResult() const { return impl_->dnsResult; }
