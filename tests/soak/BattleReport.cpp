/*
 * Writes the outcome of a soak battle as one line of JSON and computes a hash over the values fed
 * to it. toJson puts the line together by hand in a fixed order of keys. Text goes through quoted,
 * which keeps garbled bytes from breaking the JSON, and optional values go through orNull. Digest
 * takes its input byte by byte, so its result depends on the order in which values are added.
 */
#include "BattleReport.h"

#include <cmath>
#include <cstdio>

namespace soak {

namespace {

// The length of the well-formed UTF-8 sequence at i, or 0 when the bytes there are not one (a problem may quote a
// garbled file).
std::size_t utf8Length(const std::string& text, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    // Bytes 0x80 to 0xc1 and from 0xf5 up cannot start a sequence and give 0. The cast above
    // matters: where char is signed, such a byte would be negative and pass as ASCII.
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xc2 && lead < 0xe0 ? 2
                               : lead >= 0xe0 && lead < 0xf0 ? 3
                               : lead >= 0xf0 && lead < 0xf5 ? 4
                                                             : 0;
    // Refuses a sequence cut off by the end of the text, which also keeps the loop below inside
    // the string.
    if (length == 0 || i + length > text.size())
        return 0;
    // The second byte's narrower ranges rule out overlong forms, surrogates and code points past U+10FFFF.
    const auto second = static_cast<unsigned char>(text[i + 1 < text.size() ? i + 1 : i]);
    // For example, ed a0 80 has the shape of a three-byte sequence but would spell the surrogate
    // U+D800, so it gives 0.
    if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second > 0x9f) || (lead == 0xf0 && second < 0x90) ||
        (lead == 0xf4 && second > 0x8f))
        return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80)
            return 0;
    return length;
}

std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            // Bytes that are not text become the replacement character, so that the line stays JSON.
            const std::size_t length = utf8Length(text, i);
            // A bad byte is replaced alone and the scan goes on with the next one, so the text
            // around it survives.
            out += length ? text.substr(i, length) : "\\ufffd";
            // The loop adds one itself, so a three-byte character skips only two here.
            i += length ? length - 1 : 0;
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string list(const std::vector<std::string>& items)
{
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? "," : "") + quoted(items[i]);
    return out + "]";
}

// Three decimals are enough for seconds and speeds, and keep the line short.
std::string decimal(double value)
{
    // JSON has no infinity or NaN, so these read the same as a missing value.
    if (!std::isfinite(value))
        return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// write is called only when there is a value. A stored 0 is still written as 0 and not as null.
template<class T, class Write> std::string orNull(const std::optional<T>& value, Write write)
{
    return value ? write(*value) : std::string("null");
}

} // namespace

std::string BattleReport::toJson() const
{
    const auto string = [](const std::string& text) { return quoted(text); };
    // std::to_string is overloaded and cannot be passed by its name alone, so a generic lambda
    // wraps it.
    const auto whole = [](auto number) { return std::to_string(number); };
    std::string out = "{";
    out += "\"seed\":" + std::to_string(seed);
    out += ",\"mode\":" + std::to_string(mode);
    out += ",\"map\":" + orNull(map, whole);
    out += ",\"player\":" + orNull(player, string);
    out += ",\"left\":" + list(left);
    out += ",\"right\":" + list(right);
    out += ",\"seconds\":" + orNull(seconds, decimal);
    out += ",\"ended\":" + orNull(ended, string);
    out += ",\"winner\":" + orNull(winner, string);
    out += ",\"kills\":" + orNull(kills, whole);
    out += ",\"problems\":" + list(problems);
    out += ",\"leaked\":" + std::to_string(leaked);
    out += ",\"digest\":" + orNull(digest, string);
    out += ",\"speed\":" + orNull(speed, decimal);
    out += ",\"rss_mb\":" + orNull(rssMb, decimal);
    out += ",\"frames_cached\":" + std::to_string(framesCached);
    out += ",\"pages_cached\":" + std::to_string(pagesCached);
    out += ",\"fighters\":[";
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        const FighterReport& f = fighters[i];
        // The comma is made a std::string first, because two character pointers cannot be joined
        // with +.
        out += std::string(i ? "," : "") + "{\"name\":" + quoted(f.name) + ",\"side\":" + quoted(f.side) +
               ",\"level\":" + std::to_string(f.level) + ",\"ult1\":" + std::to_string(f.ultimates1) +
               ",\"ult2\":" + std::to_string(f.ultimates2) + "}";
    }
    return out + "]}";
}

void Digest::addByte(std::uint8_t byte)
{
    // The byte goes in before the multiplication; swapping the two steps would give other digests
    // for the same input.
    hash_ ^= byte;
    hash_ *= kPrime;
}

void Digest::add(std::int64_t value)
{
    // Shifting takes the low byte first whatever the machine's byte order, so the digest does not
    // depend on it. Each number adds eight bytes, and -1 adds eight times ff.
    for (int shift = 0; shift < 64; shift += 8)
        addByte(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> shift));
}

void Digest::add(const std::string& text)
{
    // An empty text adds nothing in this loop but still the eight bytes of its length.
    for (const char c : text)
        addByte(static_cast<std::uint8_t>(c));
    // The length ends the text, so that "ab","c" and "a","bc" differ.
    add(static_cast<std::int64_t>(text.size()));
}

std::string Digest::hex() const
{
    // Sixteen digits and the closing null. Padding with zeros keeps the width the same for small
    // hashes.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
    return text;
}

} // namespace soak
