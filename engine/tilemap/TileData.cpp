/*
 * Turns the text of a layer's data into 32-bit GIDs. decodeTiles chooses the path: CSV is parsed
 * straight into cells, while base64 is decoded to bytes, inflated if compressed, and then put
 * together four bytes to a cell. The result must have exactly the number of cells asked for.
 * Failures come back as an empty optional, with the reason put into the caller's string by
 * decodeTiles and decodeCsv.
 */
#include "tilemap/TileData.h"

#include <array>
#include <charconv>
#include <zlib.h>

namespace engine::tmx {

namespace {

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotBase64 = -1;
constexpr int kBytesPerCell = 4;
// Window bits for zlib: 15 is the largest window; adding 32 lets zlib detect a zlib or gzip header itself.
constexpr int kAutoDetectWindowBits = 15 + 32;

// Maps a character code to its 6-bit value, or to kNotBase64. It is built at compile time, so
// decoding needs one lookup a character and no set-up.
constexpr std::array<int, 256> makeBase64Table()
{
    std::array<int, 256> table{};
    for (auto& v : table)
        v = kNotBase64;
    for (std::size_t i = 0; i < kBase64Alphabet.size(); ++i)
        table[static_cast<unsigned char>(kBase64Alphabet[i])] = static_cast<int>(i);
    return table;
}
constexpr auto kBase64Table = makeBase64Table();

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Returns the empty result itself, so callers can set the reason and leave in one statement. A
// null error is allowed.
std::optional<std::vector<std::uint32_t>> fail(std::string* error, std::string what)
{
    if (error)
        *error = std::move(what);
    return std::nullopt;
}

// Blanks and line breaks may surround numbers and commas, so rows ending in ",\n" read like one
// long list. Empty text gives no cells, which passes just for a cellCount of 0.
std::optional<std::vector<std::uint32_t>> decodeCsv(std::string_view text, std::size_t cellCount, std::string* error)
{
    std::vector<std::uint32_t> cells;
    cells.reserve(cellCount);
    std::size_t i = 0;
    const auto skipSpace = [&] {
        while (i < text.size() && isSpace(text[i]))
            ++i;
    };
    skipSpace();
    while (i < text.size()) {
        if (cells.size() == cellCount)
            return fail(error, "more than " + std::to_string(cellCount) + " cells in CSV data");
        std::uint32_t gid = 0;
        // Reading into an unsigned 32-bit number makes from_chars refuse a minus sign and values
        // that do not fit. It skips no blanks itself, hence skipSpace before it.
        const auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), gid);
        if (ec != std::errc())
            return fail(error, "bad cell in CSV data at character " + std::to_string(i));
        cells.push_back(gid);
        i = static_cast<std::size_t>(end - text.data());
        skipSpace();
        if (i < text.size()) {
            if (text[i] != ',')
                return fail(error, "expected ',' in CSV data at character " + std::to_string(i));
            ++i;
            skipSpace();
            // Without this test a comma after the last cell would end the loop unnoticed.
            if (i == text.size())
                return fail(error, "CSV data ends with ','");
        }
    }
    if (cells.size() != cellCount)
        return fail(error,
                    "CSV data has " + std::to_string(cells.size()) + " cells, expected " + std::to_string(cellCount));
    return cells;
}

} // namespace

// Accepts missing padding, so "QQ" and "QQ==" both give "A". Blanks are skipped, but a character
// outside the alphabet, or data after "=", fails the whole text.
std::optional<std::string> decodeBase64(std::string_view text)
{
    std::string out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t bits = 0;
    int count = 0;
    std::size_t padding = 0;
    for (char c : text) {
        if (isSpace(c))
            continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        // char may be signed; the cast keeps codes above 127 from becoming negative indexes.
        const int v = kBase64Table[static_cast<unsigned char>(c)];
        if (v == kNotBase64 || padding > 0)
            return std::nullopt;
        bits = (bits << 6) | static_cast<std::uint32_t>(v);
        // Four characters of 6 bits make 24 bits, which are three bytes, highest first.
        if (++count == 4) {
            out += static_cast<char>((bits >> 16) & 0xff);
            out += static_cast<char>((bits >> 8) & 0xff);
            out += static_cast<char>(bits & 0xff);
            bits = 0;
            count = 0;
        }
    }
    // A lone sixth of a byte cannot be data; two or three leftover characters give one or two bytes.
    if (count == 1 || padding > 2)
        return std::nullopt;
    // Two characters hold 12 bits, one byte and 4 spare bits: "QQ" is 16 and 16, so bits is 1040,
    // and 1040 >> 4 is 65, "A". Three hold 18 bits, two bytes and 2 spare bits.
    if (count == 2)
        out += static_cast<char>((bits >> 4) & 0xff);
    else if (count == 3) {
        out += static_cast<char>((bits >> 10) & 0xff);
        out += static_cast<char>((bits >> 2) & 0xff);
    }
    return out;
}

// Succeeds when data is one complete zlib or gzip stream that unpacks to exactly expectedSize
// bytes.
std::optional<std::string> inflate(std::string_view data, std::size_t expectedSize)
{
    // zlib counts in 32-bit sizes; a layer never comes near that.
    constexpr std::size_t kMaxBytes = 0x7fffffff;
    if (data.size() > kMaxBytes || expectedSize >= kMaxBytes)
        return std::nullopt;
    // Zeroed so that zlib uses its own default allocator.
    z_stream stream{};
    if (inflateInit2(&stream, kAutoDetectWindowBits) != Z_OK)
        return std::nullopt;
    // One spare byte tells a stream that holds more than expected from one that fits exactly.
    std::string out(expectedSize + 1, '\0');
    // zlib's field may lack const, but inflating does not write to the input.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // The leading :: selects zlib's function over this one. Z_FINISH asks for the whole stream in
    // one call, which works because the output buffer has its full size from the start.
    const int result = ::inflate(&stream, Z_FINISH);
    const std::size_t produced = stream.total_out;
    const bool trailing = stream.avail_in != 0;
    // Runs before the results are judged, so zlib's memory is released on failure as well.
    inflateEnd(&stream);
    if (result != Z_STREAM_END || trailing || produced != expectedSize)
        return std::nullopt;
    out.resize(expectedSize);
    return out;
}

std::optional<std::vector<std::uint32_t>> decodeTiles(std::string_view text, std::string_view encoding,
                                                      std::string_view compression, std::size_t cellCount,
                                                      std::string* error)
{
    if (encoding == "csv") {
        if (!compression.empty())
            return fail(error, "CSV data cannot be compressed");
        return decodeCsv(text, cellCount, error);
    }
    if (encoding != "base64")
        return fail(error, "unknown data encoding '" + std::string(encoding) + "'");
    auto bytes = decodeBase64(text);
    if (!bytes)
        return fail(error, "broken base64 data");
    // A layer of 100 by 100 cells needs 40000 bytes.
    const std::size_t byteCount = cellCount * kBytesPerCell;
    if (compression == "zlib" || compression == "gzip") {
        bytes = inflate(*bytes, byteCount);
        if (!bytes)
            return fail(error, "broken or wrong-sized " + std::string(compression) + " data (expected " +
                                   std::to_string(byteCount) + " bytes)");
    } else if (!compression.empty()) {
        return fail(error, "unsupported compression '" + std::string(compression) + "'");
    }
    // Matters for uncompressed data; inflate has already ensured the size for the rest.
    if (bytes->size() != byteCount)
        return fail(error, "base64 data has " + std::to_string(bytes->size()) + " bytes, expected " +
                               std::to_string(byteCount));
    // Cells are little-endian 32-bit numbers.
    std::vector<std::uint32_t> cells(cellCount);
    // Read as unsigned so that bytes from 0x80 up are not sign-extended. Shifting them together
    // gives the same result on a host of either byte order: 01 00 00 80 becomes 0x80000001, tile 1
    // flipped horizontally.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes->data());
    for (std::size_t i = 0; i < cellCount; ++i, p += kBytesPerCell)
        cells[i] =
            std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
    return cells;
}

} // namespace engine::tmx
