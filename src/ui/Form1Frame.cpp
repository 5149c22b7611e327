#include "Form1Frame.h"

#include <utility>

#include "AppTitle.h"
#include "ControlIds.h"
#include "Controls.h"
#include "Dpi.h"
#include "FontChoice.h"
#include "ResourceIds.h"
#include "win32/DeviceContext.h"
#include "win32/LastError.h"

namespace {

constexpr wchar_t kClassName[] = L"TForm1";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kExStyle = 0;

// The window's outer size at `dpi`.
SIZE FormSize(int dpi) {
    return WindowSizeForClient(ScaleToDpi(kForm1Bounds.width, dpi), ScaleToDpi(kForm1Bounds.height, dpi), kStyle,
                               kExStyle, dpi);
}

}  // namespace

void RegisterForm1Class(HINSTANCE instance, WNDPROC windowProc) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    // Shared icons and cursors belong to the system: nothing to release. The window takes icons of
    // its DPI's sizes as it is laid out (Form1Art.h). The small icon is loaded at its size here:
    // left out, the system makes it from the large one by reading the resource again.
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_APPLICATION_ICON));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_APPLICATION_ICON), IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                                        LR_SHARED));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    if (!RegisterClassExW(&windowClass)) ThrowLastError("RegisterClassEx");
}

HWND CreateForm1Window(HINSTANCE instance, void* form) {
    // Made at its size for the system's DPI; SizeForm1ForDpi corrects it where the window's monitor
    // has another, since a window resized after it is made costs another round of messages.
    const SIZE size = FormSize(SystemDpi());
    return CreateWindowExW(kExStyle, kClassName, kApplicationTitle, kStyle, kForm1Bounds.left, kForm1Bounds.top,
                           size.cx, size.cy, nullptr, nullptr, instance, form);
}

void SizeForm1ForDpi(HWND window, int dpi) {
    const SIZE size = FormSize(dpi);
    RECT frame{};
    GetWindowRect(window, &frame);
    if (frame.right - frame.left != size.cx || frame.bottom - frame.top != size.cy) {
        SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void TForm1Look::CreateControls(HWND window, TSpinEdit& spinEdit, int dpi, const StartupFill& fill) {
    // Each control is made at its place; the layout then only gives them their font and grows a
    // label whose text is wider than its design.
    for (const ControlSpec& entry : kForm1Controls) {
        if (entry.kind == ControlKind::SpinEdit) {
            spinEdit.Create(window, IDC_SPINEDIT1, IDC_SPINEDIT1_UPDOWN, entry.rect, dpi,
                            fill.playerIdEmpty ? std::nullopt : std::optional<int64_t>(fill.settings.PlayerId));
        } else {
            CreateControl(window, entry, dpi, fill.TextOf(entry.id));
        }
    }
}

void TForm1Look::LayOut(HWND window, TSpinEdit& spinEdit, int dpi) {
    FontHandle font = ChooseForm1Font(window, dpi);
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
    }
    font_ = std::move(font);  // the old font goes only now that no control uses it
    WindowDc measure(window);
    SelectedObject measureFont(measure.get(), font_.get());
    for (const ControlSpec& entry : kForm1Controls) {
        if (entry.kind == ControlKind::SpinEdit) {
            spinEdit.Place(measure.get(), entry, dpi);
        } else {
            PlaceControl(window, measure.get(), entry, dpi);
        }
    }
    art_.Show(window, GetDlgItem(window, IDC_IMAGE1), dpi);
}
