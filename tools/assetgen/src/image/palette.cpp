#include "image/palette.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <unordered_map>
#include <zlib.h>

namespace assetgen {

namespace {

// How much an error in each premultiplied channel (r, g, b, a) counts: the eye
// is keenest on green and on coverage, which shows against any background.
constexpr double kWeight[4] = {3, 4, 2, 6};
constexpr int kRefineRounds = 4;
// Ordered dithering, for pixels that no entry matches closely (smooth
// gradients and soft edges): a 4 x 4 threshold pattern nudges each pixel's
// colour and coverage by up to kDitherSpan / 2 levels before it takes its
// nearest entry. Pixels within kCloseEnough of an entry (weighted squared
// distance) are left alone, so that flat fills stay flat.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
constexpr double kDitherSpan = 10;
constexpr double kCloseEnough = 13;

struct Colour
{
    std::array<double, 4> c; // premultiplied r, g, b, a in 0..255
    uint32_t count = 0;
    uint32_t key = 0; // the Cairo pixel it stands for
};

double distance(const std::array<double, 4>& a, const std::array<double, 4>& b)
{
    double d = 0;
    for (int i = 0; i < 4; ++i)
        d += kWeight[i] * (a[i] - b[i]) * (a[i] - b[i]);
    return d;
}

// One box of the median cut: a run of the colour list.
struct Box
{
    size_t begin, end;
    double error = 0; // weighted squared error around the box's mean
    int axis = 0;     // the channel of greatest spread
};

Box measure(const std::vector<Colour>& cs, size_t begin, size_t end)
{
    Box b{begin, end};
    double n = 0;
    std::array<double, 4> sum{}, sq{};
    for (size_t i = begin; i < end; ++i) {
        n += cs[i].count;
        for (int k = 0; k < 4; ++k) {
            sum[k] += cs[i].count * cs[i].c[k];
            sq[k] += cs[i].count * cs[i].c[k] * cs[i].c[k];
        }
    }
    double widest = -1;
    for (int k = 0; k < 4; ++k) {
        const double spread = kWeight[k] * (sq[k] - sum[k] * sum[k] / n);
        b.error += spread;
        if (spread > widest)
            widest = spread, b.axis = k;
    }
    return b;
}

std::array<double, 4> mean(const std::vector<Colour>& cs, size_t begin, size_t end)
{
    std::array<double, 4> m{};
    double n = 0;
    for (size_t i = begin; i < end; ++i) {
        n += cs[i].count;
        for (int k = 0; k < 4; ++k)
            m[k] += cs[i].count * cs[i].c[k];
    }
    for (double& v : m)
        v /= n;
    return m;
}

// Splits the colours into at most `k` boxes, always cutting the box of the
// greatest error at its weighted median; returns the boxes' means.
std::vector<std::array<double, 4>> medianCut(std::vector<Colour>& cs, size_t k)
{
    std::vector<Box> boxes{measure(cs, 0, cs.size())};
    while (boxes.size() < k) {
        auto worst = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            const bool aSplits = a.end - a.begin > 1, bSplits = b.end - b.begin > 1;
            return aSplits != bSplits ? bSplits : a.error < b.error;
        });
        if (worst->end - worst->begin < 2 || worst->error <= 0)
            break;
        const Box b = *worst;
        std::stable_sort(cs.begin() + b.begin, cs.begin() + b.end,
                         [axis = b.axis](const Colour& x, const Colour& y) { return x.c[axis] < y.c[axis]; });
        uint64_t total = 0, half = 0;
        for (size_t i = b.begin; i < b.end; ++i)
            total += cs[i].count;
        size_t cut = b.begin + 1;
        for (size_t i = b.begin; i < b.end - 1; ++i) {
            half += cs[i].count;
            cut = i + 1;
            if (2 * half >= total)
                break;
        }
        *worst = measure(cs, b.begin, cut);
        boxes.push_back(measure(cs, cut, b.end));
    }
    std::vector<std::array<double, 4>> centres;
    for (const Box& b : boxes)
        centres.push_back(mean(cs, b.begin, b.end));
    return centres;
}

size_t nearest(const std::array<double, 4>& c, const std::vector<std::array<double, 4>>& centres)
{
    size_t best = 0;
    double bestD = distance(c, centres[0]);
    for (size_t j = 1; j < centres.size() && bestD > 0; ++j) {
        const double d = distance(c, centres[j]);
        if (d < bestD)
            bestD = d, best = j;
    }
    return best;
}

// Lloyd's rounds: every centre moves to the mean of the colours nearest it.
void refine(const std::vector<Colour>& cs, std::vector<std::array<double, 4>>& centres)
{
    for (int round = 0; round < kRefineRounds; ++round) {
        std::vector<std::array<double, 4>> sum(centres.size(), std::array<double, 4>{});
        std::vector<double> n(centres.size(), 0);
        for (const Colour& c : cs) {
            const size_t j = nearest(c.c, centres);
            n[j] += c.count;
            for (int k = 0; k < 4; ++k)
                sum[j][k] += c.count * c.c[k];
        }
        for (size_t j = 0; j < centres.size(); ++j)
            if (n[j] > 0)
                for (int k = 0; k < 4; ++k)
                    centres[j][k] = sum[j][k] / n[j];
    }
}

uint8_t toByte(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// A premultiplied centre as the straight colour a PNG palette holds.
std::array<uint8_t, 4> straight(const std::array<double, 4>& c)
{
    const uint8_t a = std::max<uint8_t>(1, toByte(c[3]));
    std::array<uint8_t, 4> out{};
    for (int k = 0; k < 3; ++k)
        out[k] = toByte(c[k] * 255.0 / a);
    out[3] = a;
    return out;
}

void putU32(std::string& s, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        s += static_cast<char>((v >> shift) & 0xff);
}

void chunk(std::string& png, const char* type, const std::string& data)
{
    putU32(png, static_cast<uint32_t>(data.size()));
    std::string body(type, 4);
    body += data;
    png += body;
    putU32(png, static_cast<uint32_t>(
                    crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

} // namespace

PaletteImage reduceColours(const Image& picture, int colours)
{
    if (colours < 2 || colours > kPaletteSize)
        throw std::invalid_argument("a palette holds 2 to 256 colours");
    cairo_surface_flush(picture.surface());
    const int w = picture.width(), h = picture.height();
    const unsigned char* data = cairo_image_surface_get_data(picture.surface());
    const int stride = cairo_image_surface_get_stride(picture.surface());
    auto pixel = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(data + y * stride)[x]; };

    // The picture's colours, transparent pixels apart, in a fixed order.
    std::unordered_map<uint32_t, uint32_t> counts;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (const uint32_t p = pixel(x, y); p >> 24)
                ++counts[p];
    std::vector<Colour> cs;
    cs.reserve(counts.size());
    for (const auto& [p, n] : counts)
        cs.push_back({{double((p >> 16) & 0xff), double((p >> 8) & 0xff), double(p & 0xff), double(p >> 24)}, n, p});
    std::sort(cs.begin(), cs.end(), [](const Colour& a, const Colour& b) { return a.key < b.key; });

    // Entry 0 is the transparent pixel; the rest come from the cut.
    const size_t room = static_cast<size_t>(colours - 1);
    std::vector<std::array<double, 4>> centres;
    if (cs.size() <= room) {
        for (const Colour& c : cs)
            centres.push_back(c.c);
    } else {
        std::vector<Colour> work = cs;
        centres = medianCut(work, room);
        refine(cs, centres);
    }

    // Translucent entries first, so that the tRNS chunk stops early.
    std::vector<std::array<uint8_t, 4>> entries;
    for (const auto& c : centres)
        entries.push_back(straight(c));
    std::vector<size_t> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return entries[a][3] < entries[b][3]; });
    std::vector<uint8_t> slot(entries.size());
    PaletteImage out;
    out.width = w, out.height = h;
    out.palette.push_back({0, 0, 0, 0});
    for (size_t i = 0; i < order.size(); ++i) {
        slot[order[i]] = static_cast<uint8_t>(i + 1);
        out.palette.push_back(entries[order[i]]);
    }

    // Each colour's nearest entry, or -1 where the colour is dithered.
    std::unordered_map<uint32_t, int> index;
    index.reserve(cs.size());
    for (const Colour& c : cs) {
        const size_t j = nearest(c.c, centres);
        index[c.key] = distance(c.c, centres[j]) <= kCloseEnough ? slot[j] : -1;
    }
    std::unordered_map<uint64_t, uint8_t> dithered; // by colour and place in the pattern
    out.pixels.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t p = pixel(x, y);
            uint8_t& to = out.pixels[static_cast<size_t>(y) * w + x];
            if (!(p >> 24)) {
                to = 0;
                continue;
            }
            if (const int i = index.at(p); i >= 0) {
                to = static_cast<uint8_t>(i);
                continue;
            }
            const int step = kBayer[y % 4][x % 4];
            const uint64_t key = uint64_t(p) << 4 | unsigned(step);
            auto it = dithered.find(key);
            if (it == dithered.end()) {
                const double a = p >> 24;
                const double nudge = ((step + 0.5) / 16 - 0.5) * kDitherSpan;
                // Coverage moves with the straight colour kept, then the colour moves.
                const double a2 = std::clamp(a + nudge, 1.0, 255.0);
                std::array<double, 4> c{double((p >> 16) & 0xff), double((p >> 8) & 0xff), double(p & 0xff), a2};
                for (int k = 0; k < 3; ++k)
                    c[k] = std::clamp(c[k] * a2 / a + nudge * a2 / 255, 0.0, a2);
                it = dithered.emplace(key, slot[nearest(c, centres)]).first;
            }
            to = it->second;
        }
    return out;
}

std::string palettePng(const PaletteImage& picture)
{
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    putU32(ihdr, static_cast<uint32_t>(picture.width));
    putU32(ihdr, static_cast<uint32_t>(picture.height));
    constexpr char kBitDepth = 8, kIndexed = 3;
    ihdr += {kBitDepth, kIndexed, 0, 0, 0}; // deflate, adaptive filters, no interlace
    chunk(png, "IHDR", ihdr);

    std::string plte, trns;
    size_t lastTranslucent = 0;
    for (size_t i = 0; i < picture.palette.size(); ++i) {
        const auto& e = picture.palette[i];
        plte += {static_cast<char>(e[0]), static_cast<char>(e[1]), static_cast<char>(e[2])};
        trns += static_cast<char>(e[3]);
        if (e[3] != 255)
            lastTranslucent = i + 1;
    }
    chunk(png, "PLTE", plte);
    trns.resize(lastTranslucent); // entries past the tRNS chunk are opaque
    if (!trns.empty())
        chunk(png, "tRNS", trns);

    // Filter 0 on every row: indices are not magnitudes, so predicting them
    // from their neighbours seldom helps.
    const size_t w = static_cast<size_t>(picture.width);
    std::string raw;
    raw.reserve((w + 1) * static_cast<size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        raw += '\0';
        raw.append(reinterpret_cast<const char*>(picture.pixels.data() + y * w), w);
    }
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("cannot compress a PNG");
    packed.resize(size);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", "");
    return png;
}

} // namespace assetgen
