/*
 * Checks the property-list reader and writer on good, broken, very deep and randomly damaged
 * input, along with the helpers that read points, sizes and rectangles from brace strings. Parsing
 * gives an optional tree of nodes, and a failure leaves its reason in the caller's string. Only
 * reading by file name reports a fault by itself, which is why those tests use the Scratch fixture
 * and its list of faults.
 */
#include "core/Plist.h"
#include "Scratch.h"

#include <cmath>
#include <random>

namespace plist = engine::plist;

TEST(Plist, ParsesEveryKindAndConverts)
{
    const char* xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Tazmel//DTD PLIST 1.0//EN" "plist.dtd">
<plist version="1.0">
<dict>
    <key>name</key><string>Stone &amp; Reed</string>
    <key>count</key><integer> -42 </integer>
    <key>ratio</key><real>2.5</real>
    <key>on</key><true/>
    <key>off</key><false/>
    <key>when</key><date>2020-01-02T03:04:05Z</date>
    <key>blob</key><data>AAEC</data>
    <key>empty</key><string/>
    <key>numeric</key><string>12</string>
    <key>list</key><array><integer>1</integer><string>two</string><array/></array>
</dict>
</plist>)";
    std::string error;
    const auto root = plist::parse(xml, &error);
    ASSERT_TRUE(root) << error;
    ASSERT_TRUE(root->dict());
    EXPECT_EQ(root->array(), nullptr);
    EXPECT_EQ(root->find("name")->string(), "Stone & Reed");
    // Blanks around a number are ignored, and the value converts on request: the integer reads as
    // "-42", and the text "12" further down reads as 12 and as true.
    EXPECT_EQ(root->find("count")->integer(), -42);
    EXPECT_EQ(root->find("count")->string(), "-42");
    EXPECT_DOUBLE_EQ(root->find("ratio")->number(), 2.5);
    EXPECT_TRUE(root->find("on")->boolean());
    EXPECT_FALSE(root->find("off")->boolean());
    // Dates and data blocks stay as the text in the file; nothing is decoded.
    EXPECT_EQ(root->find("when")->string(), "2020-01-02T03:04:05Z");
    EXPECT_EQ(root->find("blob")->string(), "AAEC");
    EXPECT_EQ(root->find("empty")->string(), "");
    EXPECT_EQ(root->find("numeric")->integer(), 12);
    EXPECT_TRUE(root->find("numeric")->boolean());
    // A missing key gives a null pointer, so callers have to test the result before following it.
    EXPECT_EQ(root->find("missing"), nullptr);
    EXPECT_EQ(root->find("name")->find("x"), nullptr) << "find on a non-dictionary";

    const auto* list = root->find("list")->array();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[1].string(), "two");
    EXPECT_TRUE((*list)[2].array()->empty());
    EXPECT_EQ(root->find("list")->number(), 0) << "a container reads as 0";
}

TEST(Plist, WriteThenParseGivesTheSameTree)
{
    // Texts a parser would bend: markup, white space alone, carriage returns, spaces at the ends.
    plist::Dict inner{{"x", 1},        {"y", 2.25},        {"text", "<tag> & \"quotes\""}, {"space", " "},
                      {"tab", "\t\n"}, {"crlf", "a\r\nb"}, {"ends", "  both  "},           {" ", "key"}};
    // Both truth values and an empty array are included, as each is written as a tag without
    // content.
    plist::Array list{plist::Node(inner), plist::Node(true), plist::Node(false), plist::Node(plist::Array{})};
    const plist::Node root(plist::Dict{
        {"list", list}, {"inner", inner}, {"big", std::int64_t{1} << 60}, {"tiny", 1e-300}, {"empty", plist::Dict{}}});

    std::string error;
    // Compares trees rather than text. The value 1 shifted by 60 needs the full 64-bit path, and
    // 1e-300 would come back as 0 if it were written with a fixed number of decimals.
    const auto again = plist::parse(plist::write(root), &error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(*again, root);
}

TEST(Plist, BrokenInputIsRejectedWithAReason)
{
    // Covers broken markup as well as sound markup with wrong content, such as a key without its
    // value or a number followed by letters. An integer too big for 64 bits is refused, not
    // clipped.
    const char* cases[] = {
        "",
        "<plist><dict><key>a</key>",                              // truncated
        "<plist></plist>",                                        // empty
        "<plist><dict><key>a</key></dict></plist>",               // key without a value
        "<plist><dict><string>a</string></dict></plist>",         // value without a key
        "<plist><integer>12x</integer></plist>",                  // bad number
        "<plist><integer>99999999999999999999</integer></plist>", // out of range
        "<plist><real>1.5.2</real></plist>",
        "<plist><widget/></plist>",
        "\xff\xfe<\0p",
    };
    for (const char* xml : cases) {
        SCOPED_TRACE(xml);
        std::string error;
        EXPECT_FALSE(plist::parse(xml, &error));
        // A refusal without a reason counts as a failure too, because callers print this text.
        EXPECT_FALSE(error.empty());
    }
}

TEST(Plist, DeepNestingIsRefusedNotOverflowed)
{
    std::string xml = "<plist>";
    // The tags all match, so only a limit on depth can refuse this text. Going one call deeper for
    // each level could exhaust the stack.
    constexpr int kDepth = 100000;
    for (int i = 0; i < kDepth; ++i)
        xml += "<array>";
    for (int i = 0; i < kDepth; ++i)
        xml += "</array>";
    xml += "</plist>";
    // The error string is optional and left out here.
    EXPECT_FALSE(plist::parse(xml));
}

using PlistFile = Scratch;

TEST_F(PlistFile, ReadFileReportsMissingAndBrokenFilesOnce)
{
    put("ok.plist", "<plist><dict><key>a</key><string>b</string></dict></plist>");
    put("bad.plist", "<plist><dict><key>a</key>");
    EXPECT_EQ(plist::readFile("ok.plist")->find("a")->string(), "b");
    EXPECT_TRUE(faults.empty());

    for (const char* name : {"bad.plist", "gone.plist"}) {
        // Cleared for each name, so the count below belongs to this file alone.
        faults.clear();
        EXPECT_FALSE(plist::readFile(name));
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults[0].find(name), std::string::npos) << faults[0];
    }
}

TEST(Plist, BraceStrings)
{
    EXPECT_EQ(plist::parseVec2("{3,-4.5}"), engine::Vec2(3, -4.5f));
    // Blanks are allowed around braces, numbers and the comma.
    EXPECT_EQ(plist::parseVec2(" { 1 , 2 } "), engine::Vec2(1, 2));
    EXPECT_EQ(plist::parseSize("{64,128}"), engine::Size(64, 128));
    EXPECT_EQ(plist::parseRect("{{2,4},{30,40}}"), engine::Rect(2, 4, 30, 40));
    EXPECT_EQ(plist::parseRect("{ {2, 4}, {30, 40} }"), engine::Rect(2, 4, 30, 40));

    // A point needs exactly two finite numbers in one closed pair of braces. Too few, too many,
    // letters, nan and a nested pair all give an empty result, not a partly filled point.
    for (const char* bad : {"", "{}", "{1}", "{1,2,3}", "1,2", "{1,2", "{a,b}", "{1,nan}", "{{1,2},{3,4}"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(plist::parseVec2(bad));
    }
    // A rectangle needs an origin pair and a size pair with a comma between them; "{{1,2}{3,4}}"
    // fails for the missing comma alone.
    for (const char* bad : {"{1,2}", "{{1,2},{3}}", "{{1,2},{3,4},{5,6}}", "{{1,2},3}", "{{1,2}{3,4}}", "}{"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(plist::parseRect(bad));
    }
}

// Damaged copies of a written list: each must parse or fail with a reason, never crash or read out of bounds.
TEST(Plist, DamagedListsFailCleanly)
{
    // A small tree with nested dictionaries, a brace string and each common kind of value, so that
    // damage can land in many different constructs.
    const std::string original = plist::write(plist::Node(
        plist::Dict{{"frames", plist::Dict{{"a.png", plist::Dict{{"frame", "{{0,0},{16,16}}"}, {"rotated", false}}}}},
                    {"list", plist::Array{1, 2.5, "three", true}}}));
    // The seed is fixed, so the damaged copies are the same in each run and a failure can be
    // repeated.
    std::mt19937 random(7);
    constexpr int kCopies = 3000;
    for (int i = 0; i < kCopies; ++i) {
        std::string copy = original;
        // The range comes from the undamaged length. After a cut the copy may be shorter, so the
        // offset for the brace helper is taken modulo its current size; an empty copy is left out,
        // as that would divide by zero.
        std::uniform_int_distribution<std::size_t> at(0, copy.size() - 1);
        // About half the copies get three bytes overwritten with random values, and the rest are
        // cut short.
        if (random() % 2) {
            for (int n = 0; n < 3; ++n)
                copy[at(random)] = static_cast<char>(random());
        } else {
            // The new length is at most one less than the old, so at least one byte is lost; it
            // can also be 0.
            copy.resize(at(random));
        }
        std::string error;
        const auto node = plist::parse(copy, &error);
        // Damage may fall where it does no harm, such as inside a text, so a parsed tree is
        // accepted as well. Only a refusal without a reason is a failure.
        if (!node) {
            ASSERT_FALSE(error.empty());
        }
        // The brace helpers take whatever text a damaged sheet holds.
        if (!copy.empty())
            (void)plist::parseRect(std::string_view(copy).substr(at(random) % copy.size(), 24));
    }
}
