#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The game's string digest: the four rounds, constants and padding of the classic 128-bit message digest, run on
// 64-bit words that are never cut back to 32 bits. The carries that pile up in the upper halves feed back through
// the rotations, so its digests are its own; the start-up script compares against these values. One object
// digests one message: `Final` does not reset it.
class CMD5Checksum
{
public:
    using Word = std::uint64_t;

    CMD5Checksum();
    virtual ~CMD5Checksum() = default;

    // Digest of the bytes of a text, as 32 lower-case hexadecimal digits.
    static std::string GetMD5OfString(const std::string& text);
    // Digest of a whole file found through the file utilities; an unreadable file digests as the empty message.
    static std::string GetMD5(const std::string& fileName);

    // Appends bytes to the message.
    void Update(const unsigned char* input, Word length);
    // Pads the message and returns its digest text.
    std::string Final();

protected:
    void Transform(const unsigned char block[64]);

    static void FF(Word& a, Word b, Word c, Word d, Word x, int s, Word t);
    static void GG(Word& a, Word b, Word c, Word d, Word x, int s, Word t);
    static void HH(Word& a, Word b, Word c, Word d, Word x, int s, Word t);
    static void II(Word& a, Word b, Word c, Word d, Word x, int s, Word t);
    // Shifts on the whole word: bits carried above bit 31 come back into the low half.
    static Word RotateLeft(Word v, int s);

    // Little-endian groups of four bytes to words and back; lengths count bytes and are multiples of 4.
    static void ByteToDWord(Word* out, const unsigned char* in, unsigned length);
    static void DWordToByte(unsigned char* out, const Word* in, unsigned length);

private:
    static constexpr std::size_t kBlockBytes = 64;

    unsigned char buffer_[kBlockBytes] = {};
    Word count_[2] = {0, 0}; // message length in bits: low word, then carries
    Word state_[4];
};
