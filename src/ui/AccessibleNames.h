#pragma once
#include <windows.h>
#include <oleacc.h>

#include <memory>
#include <vector>

#include "win32/ComPtr.h"
#include "win32/Ole32.h"

// Gives the main window's fields their names (FieldNames.h) through the system's accessibility
// property service (oleacc's IAccPropServices, there since Windows XP), which screen readers
// consult before the label next to a field. Where the service is missing or declines (Wine's is
// a stub), the fields keep the names the system gives them. It keeps a COM apartment on the
// window's thread once the names are set.
class TAccessibleNames {
public:
    TAccessibleNames() = default;
    ~TAccessibleNames();
    TAccessibleNames(const TAccessibleNames&) = delete;
    TAccessibleNames& operator=(const TAccessibleNames&) = delete;

    // Names the fields when an accessibility client first asks the window or a field for its
    // accessible object (WM_GETOBJECT), before the client has its answer: loading COM and the
    // service at start-up would delay the window for every player, most of whom run no screen
    // reader. Call once the fields exist; the window passes on its own WM_GETOBJECT (OnAsked).
    void SetWhenAsked(HWND form);
    void OnAsked();
    // Takes the names back, before the window goes.
    void Clear();

private:
    static LRESULT SetOnRequest(HWND field, UINT message, WPARAM wParam, LPARAM lParam, void* names);
    void Set();

    std::unique_ptr<ComApartment> apartment_;  // first, so that it goes last
    ComPtr<IAccPropServices> services_;
    HWND form_ = nullptr;
    bool asked_ = false;
    std::vector<HWND> named_;
};
