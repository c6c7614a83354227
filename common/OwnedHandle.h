// Owns one kernel handle (a file, an event, a thread...) and closes it on
// every path out of its scope. Both of the system's "no handle" values count
// as empty: CreateFile fails with INVALID_HANDLE_VALUE, most others with null.
//
//   OwnedHandle file(CreateFileA(...));
//   if (!file) return;                  // nothing to close
//   WriteFile(file.Get(), ...);         // closed when file goes
#pragma once

#include <windows.h>

class OwnedHandle {
public:
    OwnedHandle() = default;
    explicit OwnedHandle(HANDLE handle) : m_handle(handle) {}
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    OwnedHandle(OwnedHandle&& other) noexcept : m_handle(other.Release()) {}
    OwnedHandle& operator=(OwnedHandle&& other) noexcept {
        if (this != &other) {
            Reset(other.Release());
        }
        return *this;
    }
    ~OwnedHandle() { Reset(); }

    HANDLE Get() const { return m_handle; }
    bool IsOpen() const { return m_handle && m_handle != INVALID_HANDLE_VALUE; }
    explicit operator bool() const { return IsOpen(); }

    // Closes the present handle and takes ownership of handle.
    void Reset(HANDLE handle = nullptr) {
        if (IsOpen()) {
            CloseHandle(m_handle);
        }
        m_handle = handle;
    }
    // Gives the handle up without closing it.
    HANDLE Release() {
        HANDLE handle = m_handle;
        m_handle = nullptr;
        return handle;
    }

private:
    HANDLE m_handle = nullptr;
};
