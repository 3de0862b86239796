/*
 * Feeds short motif strings to parseMotif and checks the degrees or the error text it hands back.
 */
#include "Composer.h"

#include <gtest/gtest.h>

using namespace assetgen::sound;

TEST(MotifText, ReadsDegreesRestsHoldsAndOctaves)
{
    std::vector<int> d;
    std::string error;
    ASSERT_TRUE(parseMotif("1 . 5, - | 3' 12", d, error)) << error;
    // A comma takes off seven degrees and an apostrophe adds seven: 5 - 7 = -2 and 3 + 7 = 10. The
    // bar line leaves no entry.
    const std::vector<int> expected = {1, Motif::kRest, -2, Motif::kHold, 10, 12};
    EXPECT_EQ(d, expected);
}

TEST(MotifText, RejectsBadTokensWithWhatWasExpected)
{
    struct Case
    {
        const char* text;
        const char* expected;
    };
    // A hold needs something before it to extend, so it cannot come first.
    const Case cases[] = {
        {"- 1", "cannot start"}, {"1 x 2", "unexpected 'x'"}, {"0 1", "expected 1 to 15"}, {" | ", "empty"}};
    for (const auto& c : cases) {
        std::vector<int> d;
        std::string error;
        EXPECT_FALSE(parseMotif(c.text, d, error)) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " gave " << error;
    }
}
