/*
 * Checks how file names are resolved, how files are read, and that writing replaces a file in one
 * go. The Scratch fixture supplies a root folder, a helper that puts files there, and the captured
 * log lines.
 */
#include "Scratch.h"

#include <atomic>
#include <thread>

using engine::FileUtils;

using FileUtilsTest = Scratch;

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderThenTheAssetRoot)
{
    put("hi/a.txt", "hi-a");
    put("lo/a.txt", "lo-a");
    put("lo/b.txt", "lo-b");
    put("c.txt", "root-c");
    // The helper returns the full path, used further down to look a file up without the search
    // paths.
    const std::string absolute = put("elsewhere/abs/a.txt", "abs-a");
    auto& files = FileUtils::shared();
    files.addSearchPath("hi");
    // Folders are taken with or without the closing slash, and may be relative to the asset root
    // or absolute as on the next line.
    files.addSearchPath("lo/");
    files.addSearchPath(root() + "/elsewhere/abs");

    struct Case
    {
        const char* name;
        const char* content; // null when not found
    } cases[] = {
        {"a.txt", "hi-a"},        {"b.txt", "lo-b"}, {"c.txt", "root-c"},
        {"missing.txt", nullptr}, {"", nullptr},     {"hi", nullptr}, // a folder is not a file
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files.isFileExist(c.name), c.content != nullptr);
        const auto bytes = files.readFile(c.name);
        ASSERT_EQ(bytes.has_value(), c.content != nullptr);
        if (c.content) {
            EXPECT_EQ(*bytes, c.content);
        }
    }

    // An absolute name skips the search and comes back unchanged if the file exists; otherwise the
    // result is an empty string.
    EXPECT_EQ(files.fullPathForFilename(absolute), absolute);
    EXPECT_EQ(files.fullPathForFilename(root() + "/nope.txt"), "");
    // Replaces the whole list, so "hi" no longer hides the copy in "lo".
    files.setSearchPaths({"lo"});
    EXPECT_EQ(*files.readFile("a.txt"), "lo-a");
    EXPECT_TRUE(logs.empty()) << "lookups report nothing themselves";
}

TEST_F(FileUtilsTest, ReadsBinaryFilesWhole)
{
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // The line ending and the byte above ASCII would show any text conversion.
    const std::string bytes("a\0b\r\n\xff", 6);
    put("bin.dat", bytes);
    EXPECT_EQ(FileUtils::shared().readFile("bin.dat"), bytes);
}

TEST_F(FileUtilsTest, WritablePathEndsWithSlashAndExists)
{
    const std::string path = FileUtils::shared().getWritablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(FileUtilsTest, AtomicWriteReplacesWholeAndLeavesNoTemporary)
{
    auto& files = FileUtils::shared();
    ASSERT_TRUE(files.writeFileAtomically("state.xml", "first"));
    ASSERT_TRUE(files.writeFileAtomically("state.xml", "second, longer"));
    // A bare name is written to the writable folder, so the file is read back from there.
    const std::string folder = files.getWritablePath();
    EXPECT_EQ(*files.readFile(folder + "state.xml"), "second, longer");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder))
        ++entries;
    // Two writes leave one file. A temporary left behind by either would be counted too.
    EXPECT_EQ(entries, 1);
    // A folder that does not exist is not created; the write reports failure.
    EXPECT_FALSE(files.writeFileAtomically(root() + "/no/such/folder/x", "data"));
}

// A reader polling the file while it is rewritten must only ever see one complete version.
TEST_F(FileUtilsTest, ReadersNeverSeeAPartialFile)
{
    auto& files = FileUtils::shared();
    // The two versions differ in both letter and length, so a cut-off or mixed reading equals
    // neither.
    const std::string a(64 * 1024, 'a');
    const std::string b(96 * 1024, 'b');
    const std::string path = files.getWritablePath() + "big.bin";
    // The file must exist before the reader starts, or its first reads would come back empty and
    // count as torn.
    ASSERT_TRUE(files.writeFileAtomically(path, a));

    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (!done) {
            std::ifstream in(path, std::ios::binary);
            const std::string seen((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (seen != a && seen != b)
                ++torn;
        }
    });
    // Starts with the other version and then alternates, so each write really changes the content.
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(files.writeFileAtomically(path, i % 2 ? a : b));
    // Must be set before the join, since the reader loops until it sees this.
    done = true;
    reader.join();
    EXPECT_EQ(torn, 0);
}
