#pragma once
#include <windows.h>

#include <utility>

// Owns one Windows handle and releases it on every path, errors included. Both values a creating
// call gives on failure count as no handle: INVALID_HANDLE_VALUE (CreateFile, FindFirstFile) and
// null (most other calls).
template <typename T, auto Release>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(T handle) : handle_(handle) {}
    ~UniqueHandle() { reset(); }
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, T{})) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, T{});
        }
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;

    bool valid() const { return handle_ != T{} && handle_ != reinterpret_cast<T>(INVALID_HANDLE_VALUE); }
    T get() const { return handle_; }
    void reset() {
        if (valid()) Release(handle_);
        handle_ = T{};
    }

private:
    T handle_{};
};

using Win32Handle = UniqueHandle<HANDLE, CloseHandle>;  // files, processes, threads, events
using FindHandle = UniqueHandle<HANDLE, FindClose>;
