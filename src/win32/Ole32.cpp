/*
 * Looks up four COM functions in ole32.dll at run time and uses them to hold a thread's COM
 * apartment.
 */
#include "Ole32.h"

#include "SystemLibrary.h"

const Ole32Api* Ole32() {
    // The lambda runs once per process, so a failed load is remembered too: later calls return
    // null without trying again.
    static const Ole32Api* const api = []() -> const Ole32Api* {
        static Ole32Api loaded{};
        HMODULE module = LoadSystemLibrary(L"ole32.dll");
        loaded.InitializeEx = LibraryProc<decltype(loaded.InitializeEx)>(module, "CoInitializeEx");
        loaded.Uninitialize = LibraryProc<decltype(loaded.Uninitialize)>(module, "CoUninitialize");
        loaded.CreateInstance = LibraryProc<decltype(loaded.CreateInstance)>(module, "CoCreateInstance");
        loaded.TaskMemFree = LibraryProc<decltype(loaded.TaskMemFree)>(module, "CoTaskMemFree");
        const bool whole = loaded.InitializeEx && loaded.Uninitialize && loaded.CreateInstance && loaded.TaskMemFree;
        return whole ? &loaded : nullptr;
    }();
    return api;
}

ComApartment::ComApartment() {
    if (const Ole32Api* com = Ole32()) {
        // A second initialisation on the thread only counts up, and is undone the same way.
        result_ = com->InitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
        // S_FALSE, from a thread already initialised, counts as success and needs its own
        // Uninitialize.
        started_ = SUCCEEDED(result_);
    }
}

ComApartment::~ComApartment() {
    if (started_) Ole32()->Uninitialize();
}
