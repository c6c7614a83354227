// The file system on Windows: the wide (UTF-16) calls, so that names outside
// the ANSI code page are found, read and written.
#include "../ToolFiles.h"

#include <windows.h>

#include "common/OwnedHandle.h"

#include "../Utf8.h"

namespace {

// wchar_t holds one UTF-16 unit on Windows, so the units are copied one for one, surrogate pairs
// included.
std::wstring Wide(const std::string& utf8) {
    std::u16string u = Utf8ToUtf16(utf8);
    return std::wstring(u.begin(), u.end());
}

std::string Narrow(const wchar_t* wide) {
    std::u16string u;
    for (; *wide; ++wide) {
        u += static_cast<char16_t>(*wide);
    }
    return Utf16ToUtf8(u);
}

// The system's reason in the words the C library uses for the same errors.
std::string Reason(DWORD error) {
    // Several system codes share one text, so messages match those strerror gives on Linux; codes
    // not listed keep their number.
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH:
            return "No such file or directory";
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return "Permission denied";
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return "File exists";
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return "No space left on device";
        case ERROR_WRITE_PROTECT:
            return "Read-only file system";
        default:
            return "system error " + std::to_string(error);
    }
}

} // namespace

PathKind KindOf(const std::string& path) {
    DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    // Every failure counts as Missing, not only an absent file.
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return PathKind::Missing;
    }
    // Whatever is not a folder is a File here; PathKind::Other is not returned.
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::Folder : PathKind::File;
}

std::unique_ptr<IByteSource> OpenInput(const std::string& path, std::string& reason) {
    // CreateFileW refuses a folder with "access denied", which would read as a permission problem,
    // so folders are caught beforehand.
    if (KindOf(path) == PathKind::Folder) {
        reason = "Is a directory";
        return nullptr;
    }
    // Sharing for writing lets the file open even while another process has it open for writing.
    OwnedHandle file(CreateFileW(Wide(path).c_str(), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        reason = Reason(GetLastError());
        return nullptr;
    }
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.Get(), &size)) {
        reason = Reason(GetLastError());
        return nullptr;
    }
    // Release passes the handle on to the new source; if file kept it, its destructor would close
    // it under the reader.
    return AdoptFileForReading(file.Release(), static_cast<uint64_t>(size.QuadPart));
}

bool InputLength(const std::string& path, uint64_t& length, std::string& reason) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(Wide(path).c_str(), GetFileExInfoStandard, &data)) {
        reason = Reason(GetLastError());
        return false;
    }
    // The high half is widened before the shift, or its bits would be lost: high 1 and low 0 make
    // 4294967296.
    length = static_cast<uint64_t>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
    return true;
}

bool ListFolder(const std::string& folder, std::vector<std::string>& names, std::string& reason) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(Wide(JoinPath(folder, "*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        // Ordinary folders at least contain "." and so find something; an empty drive root can end
        // up here.
        if (error == ERROR_FILE_NOT_FOUND) {
            return true; // an empty folder
        }
        // The error was saved above because KindOf makes system calls that may replace the last
        // error.
        reason = KindOf(folder) == PathKind::File ? "Not a directory" : Reason(error);
        return false;
    }
    do {
        // This also drops "." and "..", which carry the folder attribute.
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            names.push_back(Narrow(found.cFileName));
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return true;
}

static bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

std::string WithoutTrailingSeparator(const std::string& path) {
    std::string p = path;
    // The second test protects a drive root: "C:\" keeps its separator, because "C:" alone means
    // the current folder on that drive. "C:\a\" still becomes "C:\a".
    while (p.size() > 1 && IsSeparator(p.back()) && !(p.size() == 3 && p[1] == ':')) {
        p.pop_back();
    }
    return p;
}

static size_t LastSeparator(const std::string& p) {
    return p.find_last_of("/\\");
}

std::string BaseName(const std::string& path) {
    std::string p = WithoutTrailingSeparator(path);
    size_t slash = LastSeparator(p);
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

// The separator stays on: "C:\a.zip" gives "C:\", and a bare "a.zip" gives an empty string, so
// JoinPath can add a name to either.
std::string FolderOf(const std::string& path) {
    std::string p = WithoutTrailingSeparator(path);
    size_t slash = LastSeparator(p);
    return slash == std::string::npos ? std::string() : p.substr(0, slash + 1);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) {
        return name;
    }
    return IsSeparator(folder.back()) ? folder + name : folder + "\\" + name;
}

AtomicOutput::~AtomicOutput() {
    Discard();
}

// The handle must be closed before the delete, since the file was opened without
// FILE_SHARE_DELETE. Resetting both fields makes further calls harmless.
void AtomicOutput::Discard() {
    if (handle_ != -1) {
        CloseHandle(reinterpret_cast<HANDLE>(handle_));
        handle_ = -1;
    }
    if (!committed_ && !temp_.empty()) {
        DeleteFileW(Wide(temp_).c_str());
        temp_.clear();
    }
}

bool AtomicOutput::Open(const std::string& target, std::string& reason) {
    target_ = target;
    // Placed in the target's folder so that the final move stays on one volume; the flags Commit
    // passes do not allow a copy to another. For "out\a.zip" and process 42 this is
    // "out\.a.zip.42.tmp".
    temp_ = JoinPath(FolderOf(target),
                     "." + BaseName(target) + "." + std::to_string(GetCurrentProcessId()) + ".tmp");
    // CREATE_NEW fails if the name is taken, so no existing file is overwritten.
    HANDLE file = CreateFileW(Wide(temp_).c_str(), GENERIC_WRITE | GENERIC_READ, FILE_SHARE_READ,
                              nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        reason = Reason(GetLastError());
        // With the name cleared, Discard leaves alone a file that was there before.
        temp_.clear();
        return false;
    }
    handle_ = reinterpret_cast<intptr_t>(file);
    return true;
}

bool AtomicOutput::Write(const void* data, size_t length, std::string& reason) {
    const char* p = static_cast<const char*>(data);
    while (length > 0) {
        // WriteFile takes a 32-bit length, so large blocks go out in pieces of at most 1 GiB: 2.5
        // GiB takes at least three calls.
        DWORD chunk = length > (1u << 30) ? (1u << 30) : static_cast<DWORD>(length);
        DWORD done = 0;
        if (!WriteFile(reinterpret_cast<HANDLE>(handle_), p, chunk, &done, nullptr) || done == 0) {
            reason = Reason(GetLastError());
            return false;
        }
        // Advances by what was really written, so a short write continues at the right byte.
        p += done;
        length -= done;
        written_ += done;
    }
    return true;
}

bool AtomicOutput::Commit(bool replace, std::string& reason) {
    HANDLE file = reinterpret_cast<HANDLE>(handle_);
    // Cleared first, so a later Discard does not close the handle again.
    handle_ = -1;
    // Flushing puts the data on disk before the final name appears. Closing has to come before the
    // move, which an open handle without FILE_SHARE_DELETE would block.
    if (!FlushFileBuffers(file) || !CloseHandle(file)) {
        reason = Reason(GetLastError());
        return false;
    }
    // Without MOVEFILE_REPLACE_EXISTING the move refuses an existing target
    // in the same step that puts the file in place.
    DWORD flags = replace ? MOVEFILE_REPLACE_EXISTING : 0;
    if (!MoveFileExW(Wide(temp_).c_str(), Wide(target_).c_str(), flags)) {
        DWORD error = GetLastError();
        // A folder at the target gets its own message, as the system's code for it would not say
        // so.
        reason = KindOf(target_) == PathKind::Folder ? "Is a directory" : Reason(error);
        return false;
    }
    // From here on Discard keeps its hands off; on the failure paths above it still deletes the
    // temporary file.
    committed_ = true;
    return true;
}
