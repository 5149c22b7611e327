#pragma once

// Owns one reference to a COM interface and releases it on every path.
template <typename T>
class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr() {
        if (p_) p_->Release();
    }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    T* operator->() const { return p_; }
    // Where a call that gives out a reference puts it; the holder must be empty.
    T** put() { return &p_; }
    T* get() const { return p_; }

private:
    T* p_ = nullptr;
};
