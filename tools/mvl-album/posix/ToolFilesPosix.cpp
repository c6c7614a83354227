// The file system on Linux: open(2), pread, readdir, link and rename.
#include "../ToolFiles.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

} // namespace

std::unique_ptr<IByteSource> OpenInput(const std::string& path, std::string& reason) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = Reason(errno);
        return nullptr;
    }
    struct stat st;
    // Asking the descriptor rather than the path ties type and size to the file that was opened.
    if (fstat(fd, &st) != 0) {
        reason = Reason(errno);
        close(fd);
        return nullptr;
    }
    // open() accepts a folder for reading, so it has to be turned away here. Pipes and devices are
    // refused too, since their st_size is no usable length.
    if (!S_ISREG(st.st_mode)) {
        reason = Reason(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        close(fd);
        return nullptr;
    }
    // The descriptor now belongs to the returned source; only the failure paths above close it.
    return AdoptFileForReading(fd, static_cast<uint64_t>(st.st_size));
}

bool InputLength(const std::string& path, uint64_t& length, std::string& reason) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        reason = Reason(errno);
        return false;
    }
    length = static_cast<uint64_t>(st.st_size);
    return true;
}

PathKind KindOf(const std::string& path) {
    struct stat st;
    // Any stat failure reads as Missing, including a link whose target is gone or a folder that
    // may not be searched.
    if (stat(path.c_str(), &st) != 0) {
        return PathKind::Missing;
    }
    return S_ISREG(st.st_mode)   ? PathKind::File
           : S_ISDIR(st.st_mode) ? PathKind::Folder
                                 : PathKind::Other;
}

bool ListFolder(const std::string& folder, std::vector<std::string>& names, std::string& reason) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) {
        reason = Reason(errno);
        return false;
    }
    while (dirent* e = readdir(dir)) {
        std::string name = e->d_name;
        // stat follows links, so a link to a file is listed. "." and ".." drop out as folders.
        // Names keep the order readdir gives them, unsorted.
        if (KindOf(JoinPath(folder, name)) == PathKind::File) {
            names.push_back(name);
        }
    }
    closedir(dir);
    return true;
}

static bool IsSeparator(char c) {
    return c == '/';
}

std::string WithoutTrailingSeparator(const std::string& path) {
    std::string p = path;
    // The size test keeps the root: "/" stays "/", while "a/b//" becomes "a/b".
    while (p.size() > 1 && IsSeparator(p.back())) {
        p.pop_back();
    }
    return p;
}

std::string BaseName(const std::string& path) {
    std::string p = WithoutTrailingSeparator(path);
    size_t slash = p.find_last_of('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

// Keeps the slash, so JoinPath can put a name straight behind it: "out/a.zip" gives "out/". A bare
// "a.zip" gives an empty string, which JoinPath takes as the current folder.
std::string FolderOf(const std::string& path) {
    std::string p = WithoutTrailingSeparator(path);
    size_t slash = p.find_last_of('/');
    return slash == std::string::npos ? std::string() : p.substr(0, slash + 1);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) {
        return name;
    }
    return IsSeparator(folder.back()) ? folder + name : folder + "/" + name;
}

AtomicOutput::~AtomicOutput() {
    Discard();
}

// Can be called repeatedly: the handle and the temporary name are reset once dealt with. After a
// failed Commit the handle is already gone, but the temporary file is still removed here.
void AtomicOutput::Discard() {
    if (handle_ >= 0) {
        close(static_cast<int>(handle_));
        handle_ = -1;
    }
    if (!committed_ && !temp_.empty()) {
        unlink(temp_.c_str());
        temp_.clear();
    }
}

bool AtomicOutput::Open(const std::string& target, std::string& reason) {
    target_ = target;
    // The temporary file sits beside its target because link and rename cannot cross file systems.
    // For "out/a.zip" and process 42 it is "out/.a.zip.42.tmp".
    temp_ = JoinPath(FolderOf(target),
                     "." + BaseName(target) + "." + std::to_string(getpid()) + ".tmp");
    // O_EXCL makes an existing file of that name an error instead of something to write into.
    int fd = open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = Reason(errno);
        // Forgetting the name keeps Discard from deleting a file that this object did not create.
        temp_.clear();
        return false;
    }
    handle_ = fd;
    return true;
}

bool AtomicOutput::Write(const void* data, size_t length, std::string& reason) {
    const char* p = static_cast<const char*>(data);
    while (length > 0) {
        ssize_t n = write(static_cast<int>(handle_), p, length);
        // A signal interrupted the call before anything was written, so the same bytes are tried
        // again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A return of zero sets no errno, so it is reported as a full disk.
            reason = Reason(n < 0 ? errno : ENOSPC);
            return false;
        }
        // write() may take only part of the data; the loop goes on behind what was accepted, and
        // written_ counts just that.
        p += n;
        length -= static_cast<size_t>(n);
        written_ += static_cast<uint64_t>(n);
    }
    return true;
}

bool AtomicOutput::Commit(bool replace, std::string& reason) {
    int fd = static_cast<int>(handle_);
    // Given up before closing, so that Discard cannot close the same descriptor number a second
    // time.
    handle_ = -1;
    // The data must reach the disk before the file gets its final name, or a crash could leave an
    // incomplete file under it.
    if (fsync(fd) != 0 || close(fd) != 0) {
        reason = Reason(errno);
        return false;
    }
    // Without replace, link() refuses an existing target in the same step
    // that puts the file in place.
    // A file system without hard links falls back to a rename after a
    // last look for the target.
    bool placed = false;
    if (!replace) {
        placed = link(temp_.c_str(), target_.c_str()) == 0;
        if (placed) {
            // After link() both names lead to the same file, so removing the temporary one leaves
            // the target whole.
            unlink(temp_.c_str());
        } else if (errno == EEXIST || KindOf(target_) != PathKind::Missing) {
            reason = Reason(EEXIST);
            return false;
        }
    }
    if (!placed && rename(temp_.c_str(), target_.c_str()) != 0) {
        reason = Reason(errno);
        return false;
    }
    // Set only once the file is in place; until then Discard treats the temporary file as rubbish.
    committed_ = true;
    return true;
}
