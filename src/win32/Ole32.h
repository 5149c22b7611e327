#pragma once
#include <objbase.h>

// COM, loaded from the system folder when the launcher first needs it (for the Browse dialog and
// the fields' accessible names) rather than at start-up, where loading it delays the window.
struct Ole32Api {
    decltype(&::CoInitializeEx) InitializeEx;
    decltype(&::CoUninitialize) Uninitialize;
    decltype(&::CoCreateInstance) CreateInstance;
    decltype(&::CoTaskMemFree) TaskMemFree;
};

// Null when COM cannot be loaded.
const Ole32Api* Ole32();

// This thread's COM apartment (single-threaded) for as long as it lives; started() tells whether
// COM could be loaded and initialised.
class ComApartment {
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    bool started() const { return started_; }
    HRESULT result() const { return result_; }

private:
    HRESULT result_ = E_FAIL;
    bool started_ = false;
};
