// The picture reader: a PNG's chunks walked, measured and decoded (palette rows expanded), whatever the bytes.
#include "FuzzSupport.h"

#include "render/PixelImagePng.h"

#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        fuzz::quiet();
        return true;
    }();
    (void)ready;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)engine::png::fault(bytes);
    (void)engine::png::size(bytes);
    std::string fault;
    if (auto decoded = engine::png::decode(bytes, fault)) {
        // Bands of rows, as a page is filled, and the whole picture.
        std::vector<std::uint8_t> band(std::size_t(decoded->width) * 4);
        for (int row = 0; row < decoded->height; row += 7)
            decoded->rows(row, 1, band.data());
        (void)std::move(*decoded).image();
    }
    return 0;
}
