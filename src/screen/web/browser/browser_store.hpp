#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "trainer/history_store.hpp"
#include "trainer/record.hpp"

// The progress file in the browser's storage, as the page keeps it
// (web/progress.js): the same text as on Linux, so that the page's Export
// and Import move it as the same file. The storage writes at once, so an
// append is kept when it returns.
class BrowserStore : public HistoryStore {
  public:
    std::optional<std::string> load() override;
    bool append(std::string_view text) override;
    bool replace(std::string_view text) override;
    std::string problem() const override { return problem_; }

  private:
    std::string problem_;
};

// The browser's local time, as a hand is stamped.
Stamp browserStamp();
// A seed for the drill's own random numbers.
unsigned browserSeed();
