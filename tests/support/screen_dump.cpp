/*
 * Turns a page of video memory into plain text, as glyphs or as attribute bytes, for tests to
 * compare.
 */
#include "support/screen_dump.hpp"

#include <cstdio>

#include "screen/machine/cp437.hpp"

std::string pageText(const VideoMemory& video, int page) {
    std::string out;
    for (int row = 1; row <= VideoMemory::rows; ++row) {
        out += rowText(video, page, row);
        out += '\n';
    }
    return out;
}

// One glyph can take several UTF-8 bytes, so the result's size is no column count.
std::string rowText(const VideoMemory& video, int page, int row, int from, int to) {
    std::string out;
    for (int column = from; column <= to; ++column) {
        out += cp437ToUtf8(video.charAt(page, row, column));
    }
    return out;
}

std::string attributeGrid(const VideoMemory& video, int page) {
    std::string out;
    char hex[3];
    for (int row = 1; row <= VideoMemory::rows; ++row) {
        for (int column = 1; column <= VideoMemory::columns; ++column) {
            // Zero padding turns 7 into "07", which keeps the columns aligned.
            std::snprintf(hex, sizeof hex, "%02x", video.attrAt(page, row, column));
            out += hex;
        }
        out += '\n';
    }
    return out;
}
