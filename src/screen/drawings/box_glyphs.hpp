#pragma once

// The single-line box glyphs of code page 437 that frame the table and the
// help box, named by the directions their lines leave the cell.
namespace box {

inline constexpr char downRight = '\xDA';  // top-left corner
inline constexpr char downLeft = '\xBF';   // top-right corner
inline constexpr char upRight = '\xC0';    // bottom-left corner
inline constexpr char upLeft = '\xD9';     // bottom-right corner
inline constexpr char horizontal = '\xC4';
inline constexpr char vertical = '\xB3';
inline constexpr char teeDown = '\xC2';
inline constexpr char teeUp = '\xC1';
inline constexpr char cross = '\xC5';
inline constexpr char teeRight = '\xC3';
inline constexpr char teeLeft = '\xB4';

}  // namespace box
