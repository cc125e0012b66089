#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "trainer/history_store.hpp"

// The progress file's place, from the environment as the XDG base
// directories say: $XDG_STATE_HOME/drawpoker/progress.txt where that is an
// absolute path, else $HOME/.local/state/drawpoker/progress.txt; none when
// HOME is not an absolute path either.
std::optional<std::string> progressFilePath(const char* xdgStateHome, const char* home);

// The system calls that put bytes on the disk, as the file makes them: a
// test hands in its own to fill the disk or end the program between two.
struct DiskCalls {
    std::function<ssize_t(int fd, const void* bytes, std::size_t size)> write;
    std::function<int(int fd)> sync;
};
DiskCalls realDiskCalls();

// The progress file on Linux. Appends go to the end (O_APPEND) and are
// synced before append() returns; one that fails is cut off again, so a
// full disk leaves no half line. replace() writes a new file beside the old
// (created with O_EXCL under a fresh name, so nothing planted there is
// followed), syncs it and renames it over the old one. The folders are made
// as needed, for the user alone.
class ProgressFile : public HistoryStore {
  public:
    explicit ProgressFile(std::string path, DiskCalls calls = realDiskCalls());
    ~ProgressFile() override;
    ProgressFile(const ProgressFile&) = delete;
    ProgressFile& operator=(const ProgressFile&) = delete;

    std::optional<std::string> load() override;
    bool append(std::string_view text) override;
    bool replace(std::string_view text) override;
    std::string problem() const override { return problem_; }

  private:
    bool makeFolders();
    bool openForAppend();
    bool writeAll(int fd, std::string_view text) const;
    bool fail(const std::string& what, int error);
    void syncFolder();

    std::string path_;
    std::string folder_;
    DiskCalls calls_;
    int fd_ = -1;
    std::string problem_;
};
