/*
 * Turns six hex digits, with or without a leading #, into channels from 0 to 1, and blends two
 * colours channel by channel.
 */
#include "draw/colour.h"

#include <stdexcept>
#include <string>

namespace assetgen::draw {

static int nibble(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

Rgb hex(std::string_view t)
{
    if (!t.empty() && t[0] == '#')
        t.remove_prefix(1);
    double v[3];
    for (int i = 0; i < 3; ++i) {
        // Any other length yields -1 without indexing the text, and so reaches the throw. "ff8000"
        // gives 1, 128/255 (about 0.5) and 0.
        const int hi = t.size() == 6 ? nibble(t[2 * i]) : -1;
        const int lo = t.size() == 6 ? nibble(t[2 * i + 1]) : -1;
        if (hi < 0 || lo < 0)
            throw std::invalid_argument("expected a colour of six hex digits, got \"" + std::string(t) + "\"");
        v[i] = (hi * 16 + lo) / 255.0;
    }
    return {v[0], v[1], v[2]};
}

// t is not clamped: 0 gives a, 1 gives b.
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

} // namespace assetgen::draw
