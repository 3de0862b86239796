/*
 * Encodes a buffer to a temporary file next to its target, then moves the result into place. For
 * Ogg output the encoded bytes are read back and each complete page gets a fixed serial and a new
 * checksum before the final write. MP3 output needs no such step and is only renamed.
 */
#include "sound/writer.h"

#include "core/fsutil.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <sndfile.h>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace assetgen::sound {

namespace {

// Ogg's checksum takes the high bit first, starts at 0 and has no final inversion, so the common
// zlib CRC-32 would not match.
std::uint32_t oggCrc(const unsigned char* data, size_t n)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k)
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (size_t i = 0; i < n; ++i)
        crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xff];
    return crc;
}

// Gives every page the same serial number and fixes its checksum.
void fixSerial(std::string& bytes, std::uint32_t serial)
{
    size_t at = 0;
    while (at + 27 <= bytes.size() && std::memcmp(bytes.data() + at, "OggS", 4) == 0) {
        auto* p = reinterpret_cast<unsigned char*>(bytes.data() + at);
        // A page is a 27-byte header, a table of segment sizes and the segments. Two segments of
        // 255 and 10 bytes make 27 + 2 + 265 = 294 bytes.
        const size_t segments = p[26];
        size_t len = 27 + segments;
        for (size_t s = 0; s < segments; ++s)
            len += p[27 + s];
        if (at + len > bytes.size())
            break;
        for (int i = 0; i < 4; ++i)
            p[14 + i] = static_cast<unsigned char>(serial >> (8 * i));
        // The checksum covers the whole page with its own field set to zero, so clear it after the
        // serial is written and before the sum is taken.
        std::memset(p + 22, 0, 4);
        const std::uint32_t crc = oggCrc(p, len);
        for (int i = 0; i < 4; ++i)
            p[22 + i] = static_cast<unsigned char>(crc >> (8 * i));
        at += len;
    }
}

} // namespace

void writeSound(const std::string& path, const Buffer& b)
{
    const bool mp3 = path.size() > 4 && path.substr(path.size() - 4) == ".mp3";
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = b.channels;
    info.format = mp3 ? (SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III) : (SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    fs::create_directories(fs::path(path).parent_path());
    std::ostringstream tid;
    tid << std::this_thread::get_id();
    // The thread id keeps two threads that write the same path from sharing a temporary file.
    const std::string tmp = path + ".tmp" + tid.str();
    SNDFILE* f = sf_open(tmp.c_str(), SFM_WRITE, &info);
    if (!f)
        throw std::runtime_error(path + ": " + sf_strerror(nullptr));
    double quality = 0.55;
    sf_command(f, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    // In blocks: the Vorbis encoder does not take a whole song in one call.
    const sf_count_t frames = static_cast<sf_count_t>(b.frames()), block = 4096;
    for (sf_count_t at = 0; at < frames; at += block) {
        // Counts are in frames, not samples: 10000 frames go out as 4096, 4096 and 1808.
        const sf_count_t n = std::min(block, frames - at);
        if (sf_writef_float(f, b.samples.data() + at * b.channels, n) != n) {
            // Copy the message before closing, since the handle is gone afterwards.
            const std::string e = sf_strerror(f);
            sf_close(f);
            throw std::runtime_error(path + ": " + e);
        }
    }
    // Closing writes out what the encoder still holds, so it must come before the file is read
    // back or renamed.
    sf_close(f);
    if (!mp3) {
        std::string bytes = readFile(tmp);
        fixSerial(bytes, 0x54617a6d);
        fs::remove(tmp);
        writeFileAtomic(path, bytes);
    } else {
        fs::rename(tmp, path);
    }
}

} // namespace assetgen::sound
