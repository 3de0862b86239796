#include "MyUtils/CMD5Checksum.h"

#include "core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The digests that the start-up script relies on. They differ from the 32-bit digests of the same inputs.
TEST(Digest, KnownValues)
{
    EXPECT_EQ(CMD5Checksum::GetMD5OfString(""), "e4c23762ed2823a27e62a64b95c024e7");
    EXPECT_EQ(CMD5Checksum::GetMD5OfString("abc"), "7999dc75e8da648c6727e137c5b77803");
}

// Messages that end right at, just past and just before the padding boundary, fed in chunks of every size,
// must give the digest of the whole message in one go, always 32 lower-case hexadecimal digits.
TEST(Digest, ChunkedFeedMatchesWholeAcrossPaddingBoundaries)
{
    std::vector<std::string> problems;
    engine::setProblemSink([&](engine::Problem, const std::string& text) { problems.push_back(text); });
    for (std::size_t length : {1u, 55u, 56u, 63u, 64u, 65u, 119u, 120u, 200u}) {
        std::string message;
        for (std::size_t i = 0; i < length; ++i)
            message += static_cast<char>('a' + i % 26);
        const std::string whole = CMD5Checksum::GetMD5OfString(message);
        ASSERT_EQ(whole.size(), 32u);
        EXPECT_EQ(whole.find_first_not_of("0123456789abcdef"), std::string::npos) << whole;
        for (std::size_t chunk : {1u, 7u, 63u, 64u}) {
            CMD5Checksum digest;
            for (std::size_t at = 0; at < length; at += chunk)
                digest.Update(reinterpret_cast<const unsigned char*>(message.data()) + at,
                              std::min(chunk, length - at));
            EXPECT_EQ(digest.Final(), whole) << "length " << length << " in chunks of " << chunk;
        }
    }
    engine::setProblemSink(nullptr);
    EXPECT_TRUE(problems.empty());
}

// A broken invariant names the digest's own source file, function and line, and the digest goes on.
TEST(Digest, AssertsNameTheirRealPlace)
{
    struct Probe : CMD5Checksum
    {
        static void wordsOfOddLength()
        {
            unsigned char out[4] = {};
            const Word in[1] = {0x11223344};
            DWordToByte(out, in, 3);
        }
    };
    std::vector<std::string> problems;
    engine::setProblemSink([&](engine::Problem kind, const std::string& text) {
        if (kind == engine::Problem::Assert)
            problems.push_back(text);
    });
    Probe::wordsOfOddLength();
    engine::setProblemSink(nullptr);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("MyUtils/CMD5Checksum.cpp function:DWordToByte line:"), std::string::npos)
        << problems[0];
}

} // namespace
