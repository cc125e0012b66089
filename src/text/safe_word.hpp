#pragma once

#include <string>
#include <string_view>

// A word given from outside (an argument, TERM, an environment setting) as
// a one-line message may show it: control characters and bytes that are
// not UTF-8 as '?', and cut to 40 characters with '…', so that the line
// neither runs on for pages nor sends the terminal sequences.
std::string safeWord(std::string_view word);
