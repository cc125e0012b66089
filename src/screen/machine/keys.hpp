#pragma once

#include <string>

// Key texts as the game sees them: one character for a key with a character
// code, or code 0 followed by the PC scan code for function, cursor and
// editing keys.
namespace keys {

inline const std::string enter = "\r";
inline const std::string esc = "\x1b";
inline const std::string backspace = "\b";

inline std::string extended(int scanCode) {
    return std::string{'\0', static_cast<char>(scanCode)};
}
// F1..F10 are scan codes 59..68.
inline std::string function(int n) {
    return extended(58 + n);
}

inline bool isExtended(const std::string& key) {
    return key.size() == 2 && key[0] == '\0';
}
inline int scanCodeOf(const std::string& key) {
    return isExtended(key) ? static_cast<unsigned char>(key[1]) : -1;
}

// PC scan codes of the cursor and editing keys.
inline constexpr int scanHome = 71;
inline constexpr int scanUp = 72;
inline constexpr int scanPageUp = 73;
inline constexpr int scanLeft = 75;
inline constexpr int scanRight = 77;
inline constexpr int scanEnd = 79;
inline constexpr int scanDown = 80;
inline constexpr int scanPageDown = 81;
inline constexpr int scanInsert = 82;
inline constexpr int scanDelete = 83;
// Shift+F1..F10 84..93, Ctrl+F1..F10 94..103, Alt+F1..F10 104..113.
inline constexpr int scanShiftF1 = 84;
inline constexpr int scanCtrlF1 = 94;
inline constexpr int scanAltF1 = 104;

}  // namespace keys
