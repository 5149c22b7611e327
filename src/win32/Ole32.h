#pragma once
#include <objbase.h>

#include <system_error>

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

// A string COM or the shell allocated, freed on every path.
class CoTaskText {
public:
    CoTaskText() = default;
    ~CoTaskText() {
        if (text_) Ole32()->TaskMemFree(text_);
    }
    CoTaskText(const CoTaskText&) = delete;
    CoTaskText& operator=(const CoTaskText&) = delete;
    wchar_t** put() { return &text_; }
    const wchar_t* get() const { return text_; }

private:
    wchar_t* text_ = nullptr;
};

// Raises std::system_error, with the HRESULT and the call that gave it, when `result` is a failure.
inline void CheckCom(HRESULT result, const char* call) {
    if (FAILED(result)) throw std::system_error(static_cast<int>(result), std::system_category(), call);
}
