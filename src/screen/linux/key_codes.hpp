#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "screen/machine/keys.hpp"

// The game's key texts (see screen/machine/keys.hpp) of what the key
// grammar has read whole: a sequence, a byte, Alt and a character. How far
// a sequence runs is the grammar's to say; this is only what it means.
namespace key_codes {

// A sequence or byte that is no key the PC has: code 0 and scan code 0.
inline const std::string ignored = keys::extended(0);

// Alt and the key that types `code`: the PC's Alt code of that key on a US
// keyboard, where Shift makes no difference. Nothing for a code that no key
// with an Alt code types (a control character, Esc, anything past ASCII).
std::optional<std::string> alt(long code);

// A whole CSI sequence, "ESC [" left off: its parameter and intermediate
// bytes and its final byte. Empty for a reply or report.
std::string csi(std::string_view params, std::string_view intermediates, char final);

// A whole SS3 sequence, "ESC O" left off: its parameter bytes and its final
// byte.
std::string ss3(std::string_view params, char final);

// A key of the keypad in application mode by the final byte of its code
// ("ESC O", or "ESC ?" on a VT52): the digits, signs and Enter. Nothing for
// any other byte.
std::optional<std::string> keypad(char final);

// A byte below 0x80 by itself, other than Esc.
std::string ascii(unsigned byte);

}  // namespace key_codes
