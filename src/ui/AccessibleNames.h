#pragma once
#include <windows.h>

#include <memory>
#include <vector>

#include "win32/Ole32.h"

struct IAccPropServices;

// Gives the main window's fields their names (FieldNames.h) through the system's accessibility
// property service (oleacc's IAccPropServices, there since Windows XP), which screen readers
// consult before the label next to a field. Where the service is missing or declines (Wine's is
// a stub), the fields keep the names the system gives them. It keeps a COM apartment on the
// window's thread from the first Set on.
class TAccessibleNames {
public:
    TAccessibleNames() = default;
    ~TAccessibleNames();
    TAccessibleNames(const TAccessibleNames&) = delete;
    TAccessibleNames& operator=(const TAccessibleNames&) = delete;

    void Set(HWND form);
    // Takes the names back, before the window goes.
    void Clear();

private:
    std::unique_ptr<ComApartment> apartment_;  // first, so that it goes last
    IAccPropServices* services_ = nullptr;
    std::vector<HWND> named_;
};
