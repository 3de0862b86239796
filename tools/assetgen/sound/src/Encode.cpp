// Writing Ogg Vorbis and MP3 through libsndfile. The Ogg stream's serial
// number is random in the encoder; it is replaced by a fixed one (and each
// page's checksum redone) so that the same samples give the same bytes. Each
// file is read back to check that it decodes below full scale.
#include "Library.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace assetgen::sound {

namespace {

constexpr double kVorbisQuality = 0.4;
constexpr double kMp3Compression = 0.5;
constexpr uint32_t kSerial = 0x54617a6d;

std::array<uint32_t, 256> crcTable()
{
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t r = i << 24;
        for (int k = 0; k < 8; ++k)
            r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
        t[i] = r;
    }
    return t;
}

void fixOggSerial(std::vector<unsigned char>& bytes)
{
    static const auto table = crcTable();
    size_t pos = 0;
    while (pos + 27 <= bytes.size() && std::equal(bytes.begin() + long(pos), bytes.begin() + long(pos) + 4, "OggS")) {
        const size_t segments = bytes[pos + 26];
        size_t length = 27 + segments;
        if (pos + length > bytes.size())
            break;
        for (size_t i = 0; i < segments; ++i)
            length += bytes[pos + 27 + i];
        if (pos + length > bytes.size())
            break;
        for (int i = 0; i < 4; ++i) {
            bytes[pos + 14 + size_t(i)] = static_cast<unsigned char>(kSerial >> (8 * i));
            bytes[pos + 22 + size_t(i)] = 0;
        }
        uint32_t crc = 0;
        for (size_t i = 0; i < length; ++i)
            crc = (crc << 8) ^ table[((crc >> 24) ^ bytes[pos + i]) & 0xff];
        for (int i = 0; i < 4; ++i)
            bytes[pos + 22 + size_t(i)] = static_cast<unsigned char>(crc >> (8 * i));
        pos += length;
    }
}

bool endsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Writes the samples to `temp` in the format of the path; false on a short write.
bool writeOnce(const Buffer& b, bool mp3, const std::string& temp, const std::string& outPath)
{
    SF_INFO info{};
    info.samplerate = b.rate;
    info.channels = b.channels;
    info.format = mp3 ? (SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III) : (SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    SNDFILE* f = sf_open(temp.c_str(), SFM_WRITE, &info);
    if (!f)
        throw std::runtime_error(outPath + ": cannot write: " + sf_strerror(nullptr));
    double q = mp3 ? kMp3Compression : kVorbisQuality;
    if (mp3)
        sf_command(f, SFC_SET_COMPRESSION_LEVEL, &q, sizeof q);
    else
        sf_command(f, SFC_SET_VBR_ENCODING_QUALITY, &q, sizeof q);
    // Small blocks: the encoder sizes its working buffers by the block given.
    constexpr sf_count_t kBlockFrames = 4096;
    const sf_count_t frames = sf_count_t(b.frames());
    sf_count_t written = 0;
    while (written < frames) {
        const sf_count_t n = std::min(kBlockFrames, frames - written);
        const sf_count_t done = sf_writef_float(f, b.data.data() + written * b.channels, n);
        written += done;
        if (done != n)
            break;
    }
    sf_close(f);
    return written == frames;
}

// The largest sample that the written file decodes to.
float decodedPeak(const std::string& path, const std::string& outPath)
{
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f)
        throw std::runtime_error(outPath + ": cannot read back: " + sf_strerror(nullptr));
    std::vector<float> block(size_t(4096 * std::max(1, info.channels)));
    float peak = 0;
    for (sf_count_t n; (n = sf_readf_float(f, block.data(), 4096)) > 0;)
        for (sf_count_t i = 0; i < n * info.channels; ++i)
            peak = std::max(peak, std::fabs(block[size_t(i)]));
    sf_close(f);
    return peak;
}

} // namespace

void encode(const Buffer& b, const std::string& assetPath, const std::string& outPath)
{
    namespace fs = std::filesystem;
    const bool mp3 = endsWith(assetPath, ".mp3");
    const fs::path target(outPath);
    if (target.has_parent_path())
        fs::create_directories(target.parent_path());
    const std::string temp = outPath + ".part";
    // The coder may overshoot the mastered ceiling around a sharp transient:
    // read the file back, and while it decodes above the ceiling, lower the
    // take by the overshoot (and a little more) and encode it again.
    constexpr int kTries = 4;
    constexpr float kMargin = 0.97f;
    Buffer take = b;
    for (int attempt = 0;; ++attempt) {
        if (!writeOnce(take, mp3, temp, outPath)) {
            fs::remove(temp);
            throw std::runtime_error(outPath + ": short write");
        }
        const float peak = decodedPeak(temp, outPath);
        if (peak <= kDecodedCeiling || attempt + 1 == kTries)
            break;
        const float g = kDecodedCeiling * kMargin / peak;
        for (float& s : take.data)
            s *= g;
    }
    if (!mp3) {
        std::ifstream in(temp, std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        fixOggSerial(bytes);
        std::ofstream o(temp, std::ios::binary | std::ios::trunc);
        o.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!o)
            throw std::runtime_error(outPath + ": cannot write");
    }
    fs::rename(temp, target);
}

} // namespace assetgen::sound
