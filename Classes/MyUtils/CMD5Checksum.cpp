/*
 * Turns a byte stream or a file into a 32-digit text by hashing 64-byte blocks. Update gathers
 * input in buffer_ and hands every full block to Transform, which mixes it into state_; count_
 * keeps the bit total and also tells how full buffer_ is. Final sends the padding and the length
 * through Update like ordinary input, then prints state_. The static helpers use a fresh object
 * for each message.
 */
#include "MyUtils/CMD5Checksum.h"

#include "core/FileUtils.h"
#include "core/Log.h"

#include <cstring>
#include <fmt/format.h>

namespace {

constexpr CMD5Checksum::Word kInitialState[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};

// The length field at the end of the padded message, and the padding's first byte.
constexpr unsigned kLengthBytes = 8;
constexpr unsigned kPadUpTo = 56;
// The elements after 0x80 are zero, and 64 is the longest pad that Final asks for.
constexpr unsigned char kPadding[64] = {0x80};

constexpr unsigned kDigestBytes = 16;
constexpr std::size_t kDigestDigits = 2 * kDigestBytes;

// Shift amounts, four a round.
constexpr int kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// The additive constants: the integer part of 2^32 |sin i| for i = 1 to 64.
constexpr std::uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// Which message word step k of each round reads.
constexpr unsigned messageWord(unsigned round, unsigned k)
{
    // The strides are odd, so the 16 steps of a round read each word once. Round 1, step 3 reads
    // word (1 + 5 * 3) % 16 = 0.
    constexpr unsigned kStart[4] = {0, 1, 5, 0};
    constexpr unsigned kStride[4] = {1, 5, 3, 7};
    return (kStart[round] + kStride[round] * k) % 16;
}

} // namespace

CMD5Checksum::CMD5Checksum() { std::memcpy(state_, kInitialState, sizeof state_); }

// For v = 2^31 and s = 7 the result is 2^38 + 2^6: the bit comes round to bit 6 and also stays at
// bit 38.
CMD5Checksum::Word CMD5Checksum::RotateLeft(Word v, int s) { return (v << s) | (v >> (32 - s)); }

void CMD5Checksum::FF(Word& a, Word b, Word c, Word d, Word x, int s, Word t)
{
    a = b + RotateLeft(a + ((b & c) | (~b & d)) + x + t, s);
}

void CMD5Checksum::GG(Word& a, Word b, Word c, Word d, Word x, int s, Word t)
{
    a = b + RotateLeft(a + ((b & d) | (c & ~d)) + x + t, s);
}

void CMD5Checksum::HH(Word& a, Word b, Word c, Word d, Word x, int s, Word t)
{
    a = b + RotateLeft(a + (b ^ c ^ d) + x + t, s);
}

void CMD5Checksum::II(Word& a, Word b, Word c, Word d, Word x, int s, Word t)
{
    // ~d is 64 bits wide, so with d below 2^32 the upper half of b | ~d is all ones.
    a = b + RotateLeft(a + (c ^ (b | ~d)) + x + t, s);
}

void CMD5Checksum::ByteToDWord(Word* out, const unsigned char* in, unsigned length)
{
    ENGINE_ASSERT(length % 4 == 0, "byte count is not a multiple of 4");
    // Bytes 01 02 03 04 give 0x04030201. The cast comes before the shift, since a byte of 0x80 or
    // more shifted by 24 as an int would reach the sign bit.
    for (unsigned i = 0; i < length / 4; ++i)
        out[i] = Word(in[4 * i]) | Word(in[4 * i + 1]) << 8 | Word(in[4 * i + 2]) << 16 | Word(in[4 * i + 3]) << 24;
}

void CMD5Checksum::DWordToByte(unsigned char* out, const Word* in, unsigned length)
{
    ENGINE_ASSERT(length % 4 == 0, "byte count is not a multiple of 4");
    // Writes the low 32 bits of each word and drops the upper half.
    for (unsigned i = 0; i < length / 4; ++i)
        for (unsigned b = 0; b < 4; ++b)
            out[4 * i + b] = static_cast<unsigned char>(in[i] >> (8 * b));
}

void CMD5Checksum::Transform(const unsigned char block[64])
{
    using Step = void (*)(Word&, Word, Word, Word, Word, int, Word);
    constexpr Step kRounds[4] = {FF, GG, HH, II};

    Word x[16];
    ByteToDWord(x, block, kBlockBytes);
    Word v[4] = {state_[0], state_[1], state_[2], state_[3]};
    for (unsigned round = 0; round < 4; ++round) {
        for (unsigned k = 0; k < 16; ++k) {
            // The operands turn one place right each step: a b c d, d a b c, c d a b, b c d a.
            const unsigned i = (4 - k % 4) % 4;
            kRounds[round](v[i], v[(i + 1) % 4], v[(i + 2) % 4], v[(i + 3) % 4], x[messageWord(round, k)],
                           kShift[round][k % 4], kSine[16 * round + k]);
        }
    }
    for (unsigned i = 0; i < 4; ++i)
        state_[i] += v[i];
}

void CMD5Checksum::Update(const unsigned char* input, Word length)
{
    // Taken before count_ moves on: after 70 bytes count_[0] is 560 and index is 6.
    const unsigned index = static_cast<unsigned>((count_[0] >> 3) % kBlockBytes);
    const Word bits = length << 3;
    count_[0] += bits;
    if (count_[0] < bits)
        ++count_[1];
    count_[1] += length >> 29;

    const Word part = kBlockBytes - index;
    Word i = 0;
    // With 60 bytes buffered and 80 coming in, part is 4: the buffer is completed and hashed, one
    // block is hashed straight from input, and the last 12 bytes wait in the buffer.
    if (length >= part) {
        std::memcpy(buffer_ + index, input, part);
        Transform(buffer_);
        for (i = part; i + kBlockBytes <= length; i += kBlockBytes)
            Transform(input + i);
        std::memcpy(buffer_, input + i, length - i);
    } else {
        std::memcpy(buffer_ + index, input, length);
    }
}

std::string CMD5Checksum::Final()
{
    unsigned char lengthBytes[kLengthBytes];
    // Saved first, because the padding goes through Update and would be counted too.
    DWordToByte(lengthBytes, count_, kLengthBytes);

    const unsigned index = (static_cast<std::uint32_t>(count_[0]) >> 3) % kBlockBytes;
    // The pad ends at byte 56 of a block so that the length bytes fill it. A 3-byte message gets
    // 53 bytes; a 60-byte one has no room left and gets 60, ending in the next block.
    const unsigned pad = index < kPadUpTo ? kPadUpTo - index : kPadUpTo + kBlockBytes - index;
    Update(kPadding, pad);
    Update(lengthBytes, kLengthBytes);

    unsigned char digest[kDigestBytes];
    DWordToByte(digest, state_, kDigestBytes);
    std::string text;
    for (unsigned char byte : digest) {
        const std::string pair = fmt::format("{:02x}", byte);
        ENGINE_ASSERT(pair.size() == 2, "digest byte is not two digits");
        text += pair;
    }
    ENGINE_ASSERT(text.size() == kDigestDigits, "digest is not 32 digits");
    return text;
}

std::string CMD5Checksum::GetMD5OfString(const std::string& text)
{
    CMD5Checksum digest;
    // The size is passed along, so zero bytes inside the text count too.
    digest.Update(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    return digest.Final();
}

std::string CMD5Checksum::GetMD5(const std::string& fileName)
{
    const std::string path = engine::FileUtils::shared().fullPathForFilename(fileName);
    const std::string bytes = engine::FileUtils::shared().readFile(path).value_or(std::string());
    return GetMD5OfString(bytes);
}
