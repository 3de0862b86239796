#include "text/Utf8.h"

namespace engine::utf8 {

namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;
constexpr char32_t kSurrogateFirst = 0xD800;
constexpr char32_t kSurrogateLast = 0xDFFF;

// One sequence's lead byte: how many bytes follow it, the bits it carries and the least value it may encode.
struct Lead
{
    unsigned char mask, value;
    int follow;
    char32_t least;
};
constexpr Lead kLeads[] = {
    {0x80, 0x00, 0, 0x0},
    {0xE0, 0xC0, 1, 0x80},
    {0xF0, 0xE0, 2, 0x800},
    {0xF8, 0xF0, 3, 0x10000},
};

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Reads one code point at `at` and moves past it; a bad sequence yields kReplacement and moves past its lead
// byte and any continuation bytes that belong to it.
char32_t next(std::string_view text, std::size_t& at)
{
    auto lead = static_cast<unsigned char>(text[at++]);
    for (const Lead& kind : kLeads) {
        if ((lead & kind.mask) != kind.value)
            continue;
        char32_t code = lead & static_cast<unsigned char>(~kind.mask);
        for (int i = 0; i < kind.follow; ++i) {
            if (at >= text.size() || !isContinuation(static_cast<unsigned char>(text[at])))
                return kReplacement;
            code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
        }
        bool valid = code >= kind.least && code <= kMaxCodePoint && (code < kSurrogateFirst || code > kSurrogateLast);
        return valid ? code : kReplacement;
    }
    while (at < text.size() && isContinuation(static_cast<unsigned char>(text[at])))
        ++at;
    return kReplacement;
}

} // namespace

std::u32string decode(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();)
        out.push_back(next(text, at));
    return out;
}

void append(std::string& out, char32_t code)
{
    if (code > kMaxCodePoint || (code >= kSurrogateFirst && code <= kSurrogateLast))
        code = kReplacement;
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

std::string encode(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t code : text)
        append(out, code);
    return out;
}

std::size_t length(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count)
        next(text, at);
    return count;
}

std::string dropLast(std::string_view text)
{
    std::size_t last = 0;
    for (std::size_t at = 0; at < text.size();) {
        last = at;
        next(text, at);
    }
    return std::string(text.substr(0, last));
}

} // namespace engine::utf8
