#pragma once

#include "screen/web/font_atlas.hpp"

// The VGA font the browser screen draws with, converted from a console font
// when the game is built.
const FontAtlas& vgaFont();
