#pragma once

#include <string>

#include "trainer/history_store.hpp"

// A HistoryStore in memory, whose every call can be made to fail.
struct MemoryStore : HistoryStore {
    std::string text;
    bool readable = true;
    int appendsLeft = 1 << 30;  // appends that work; after them each fails
    bool replaceable = true;
    int appends = 0;
    int replaces = 0;

    std::optional<std::string> load() override {
        if (!readable) {
            return std::nullopt;
        }
        return text;
    }
    bool append(std::string_view more) override {
        if (appendsLeft-- <= 0) {
            return false;
        }
        ++appends;
        text += more;
        return true;
    }
    bool replace(std::string_view whole) override {
        if (!replaceable) {
            return false;
        }
        ++replaces;
        text = whole;
        return true;
    }
    std::string problem() const override { return "the disk is full"; }
};
