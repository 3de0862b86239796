#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::tmx {

// Decoders for the tile grid of a map layer. Every one takes the exact number of cells it expects and refuses
// anything that does not give exactly that many, so that a short, long or hostile file cannot size a buffer.

// Standard base64 (whitespace ignored, padding optional at the end). Nothing on a stray character.
std::optional<std::string> decodeBase64(std::string_view text);

// Inflates zlib or gzip data (told apart by its header) to exactly expectedSize bytes; nothing when the stream is
// broken, ends early or holds more.
std::optional<std::string> inflate(std::string_view data, std::size_t expectedSize);

// The cells of a layer's <data> text. encoding is "csv" or "base64"; compression is "", "zlib" or "gzip".
// On failure says why in error.
std::optional<std::vector<std::uint32_t>> decodeTiles(std::string_view text, std::string_view encoding,
                                                      std::string_view compression, std::size_t cellCount,
                                                      std::string* error);

} // namespace engine::tmx
