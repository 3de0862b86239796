#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

// Stands in for a byte sequence that is not valid UTF-8.
constexpr char32_t kReplacement = 0xFFFD;

// Code points of a UTF-8 text. Malformed, overlong and surrogate sequences each become one kReplacement, so
// that text from a file or a keyboard can never derail the layout.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);
void append(std::string& out, char32_t codePoint);

// Number of code points, counting each malformed sequence as one.
std::size_t length(std::string_view text);
// The text without its last code point (backspace); empty stays empty.
std::string dropLast(std::string_view text);

} // namespace engine::utf8
