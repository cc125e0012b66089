/*
 * Keeps a text file on disk that can be read whole, added to at its end, or replaced in one step.
 * Appending keeps a descriptor open between calls and checks each time that the path still names
 * the same file; replacing writes a temporary file and renames it over the old one. Both make
 * missing folders first and report success only after the file's bytes are synced. A failure
 * leaves its text in problem_.
 */
#include "screen/linux/progress_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

bool absolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

// errno is looked at only after a negative result, and is left as the call set it for the caller
// to report.
int retrying(const std::function<int()>& call) {
    int result = 0;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

}  // namespace

std::optional<std::string> progressFilePath(const char* xdgStateHome, const char* home) {
    // A relative XDG_STATE_HOME is to be ignored, as the base directories say.
    if (absolute(xdgStateHome)) {
        return std::string(xdgStateHome) + "/drawpoker/progress.txt";
    }
    if (absolute(home)) {
        return std::string(home) + "/.local/state/drawpoker/progress.txt";
    }
    return std::nullopt;
}

DiskCalls realDiskCalls() {
    return {[](int fd, const void* bytes, std::size_t size) { return ::write(fd, bytes, size); },
            [](int fd) { return ::fsync(fd); }};
}

ProgressFile::ProgressFile(std::string path, DiskCalls calls)
    : path_(std::move(path)), calls_(std::move(calls)) {
    // "/a/b.txt" gives "/a", "/b.txt" gives "/" and a bare "b.txt" gives the current folder.
    const std::size_t slash = path_.rfind('/');
    folder_ = slash == std::string::npos ? "." : path_.substr(0, slash == 0 ? 1 : slash);
}

ProgressFile::~ProgressFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool ProgressFile::fail(const std::string& what, int error) {
    problem_ = what + ": " + std::strerror(error);
    return false;
}

std::optional<std::string> ProgressFile::load() {
    const int fd = retrying([&] { return ::open(path_.c_str(), O_RDONLY | O_CLOEXEC); });
    if (fd < 0) {
        // A file that does not exist yet reads as empty text; nullopt is kept for real failures.
        if (errno == ENOENT) {
            return std::string();
        }
        fail("cannot read " + path_, errno);
        return std::nullopt;
    }
    std::string text;
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // Saved first, because close may change errno.
            const int error = errno;
            ::close(fd);
            fail("cannot read " + path_, error);
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        text.append(buffer.data(), static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

bool ProgressFile::makeFolders() {
    // Each folder from the top down, made where it is missing.
    for (std::size_t at = 1; at <= folder_.size(); ++at) {
        // Starting at 1 skips the leading slash: "/a/b" makes "/a", then "/a/b". The size is
        // tested first so that the index stays inside the name.
        if (at != folder_.size() && folder_[at] != '/') {
            continue;
        }
        const std::string part = folder_.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return fail("cannot make the folder " + part, errno);
        }
    }
    // EEXIST also comes back when a plain file has the name, so the last part is checked to be a
    // folder.
    struct stat folder {};
    if (::stat(folder_.c_str(), &folder) != 0) {
        return fail("cannot use the folder " + folder_, errno);
    }
    if (!S_ISDIR(folder.st_mode)) {
        return fail("cannot use the folder " + folder_, ENOTDIR);
    }
    return true;
}

bool ProgressFile::openForAppend() {
    if (fd_ >= 0) {
        // Another game may have compacted the file meanwhile: then the name
        // stands for a new file, and this one's hands go there.
        struct stat opened {};
        struct stat named {};
        // An inode number is unique only within its device, so both are compared. If the name is
        // gone, the file is created anew below.
        if (::fstat(fd_, &opened) == 0 && ::stat(path_.c_str(), &named) == 0 &&
            opened.st_ino == named.st_ino && opened.st_dev == named.st_dev) {
            return true;
        }
        ::close(fd_);
        fd_ = -1;
    }
    if (!makeFolders()) {
        return false;
    }
    // O_APPEND puts each write at the current end, even when another process has added to the
    // file.
    fd_ = retrying(
        [&] { return ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600); });
    if (fd_ < 0) {
        return fail("cannot write " + path_, errno);
    }
    // The new name itself on the disk, not only the file's bytes.
    syncFolder();
    return true;
}

// A write may take only part of the text: if 4 of 10 bytes go out, the loop goes on with the other
// 6. A result of 0 counts as failure, or the loop might never end.
bool ProgressFile::writeAll(int fd, std::string_view text) const {
    while (!text.empty()) {
        const ssize_t n = calls_.write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool ProgressFile::append(std::string_view text) {
    if (!openForAppend()) {
        return false;
    }
    struct stat before {};
    const bool sized = ::fstat(fd_, &before) == 0;
    // A write that returns 0 need not set errno; cleared here, it then reads as EIO below and not
    // as some older error.
    errno = 0;
    if (writeAll(fd_, text) && calls_.sync(fd_) == 0) {
        return true;
    }
    const int error = errno != 0 ? errno : EIO;
    // Not a half line left for the next one to follow.
    if (sized && ::ftruncate(fd_, before.st_size) == 0) {
        calls_.sync(fd_);
    }
    return fail("cannot write " + path_, error);
}

// The old file stays whole under its name until the rename, so a failure before that loses
// nothing.
bool ProgressFile::replace(std::string_view text) {
    if (!makeFolders()) {
        return false;
    }
    // In the same folder, since a rename cannot cross file systems. mkostemp fills in the X's in
    // place, so the string then holds the real name.
    std::string temporary = path_ + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return fail("cannot write a new file in " + folder_, errno);
    }
    errno = 0;
    // Synced before the rename, so that after a crash the name does not stand for contents that
    // never reached the disk.
    const bool written = writeAll(fd, text) && calls_.sync(fd) == 0;
    const int error = errno != 0 ? errno : EIO;
    ::close(fd);
    if (!written || ::rename(temporary.c_str(), path_.c_str()) != 0) {
        const int why = written ? errno : error;
        ::unlink(temporary.c_str());
        return fail("cannot write " + path_, why);
    }
    syncFolder();
    // The open descriptor still refers to the replaced file; the next append has to open the new
    // one.
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    return true;
}

// Failures here are ignored: an append or replace does not fail because its folder could not be
// synced.
void ProgressFile::syncFolder() {
    const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        calls_.sync(folder);
        ::close(folder);
    }
}
