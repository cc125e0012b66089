#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where the progress file is kept: a file on Linux, the browser's storage
// on the page. Each platform has its own, below the game as its screen is;
// the trainer only hands it text.
class HistoryStore {
  public:
    virtual ~HistoryStore() = default;

    // The record as stored, empty when there is none yet; none when it
    // cannot be read (problem() says why).
    virtual std::optional<std::string> load() = 0;
    // The text added at the end, and on storage for good before it returns
    // (written, then synced). False when it could not be; then nothing of it
    // stays behind.
    virtual bool append(std::string_view text) = 0;
    // The whole record replaced at once, the old one standing until the new
    // one is whole. False when it could not be; the old one stands.
    virtual bool replace(std::string_view text) = 0;
    // Why the last call that failed did, as a phrase naming the place:
    // "cannot write ~/.local/state/drawpoker/progress.txt: No space left on device".
    virtual std::string problem() const = 0;
};
