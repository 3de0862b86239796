/*
 * Checks the save store that KTools keeps in `tazmel.db`: creation and seeding, keyed reads and
 * writes, refused names, foreign files and locks. Each fixture test points the shared FileUtils at
 * a new temporary folder, calls KTools and often looks at the file through a separate connection,
 * so the stored rows are seen without going through KTools. Log lines and message boxes are
 * collected by handlers that stay in place until TearDown. Tests that expect seeded rows call
 * `initTableInDB` first. The last two tests cover plain text functions and need no file.
 */
#include "foundation/KTools.h"

#include "core/FileUtils.h"
#include "core/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every test gets its own writable folder, a log and a box recorder, and a direct connection to look with.
class SaveStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "tazmel_save_XXXXXX").string();
        // `mkdtemp` replaces the six X characters inside the buffer it is given, so `pattern` must
        // be writable and holds the real folder name afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        engine::FileUtils::shared().setWritablePath(folder_.string());
        engine::setLogSink([this](const std::string& line) { lines_.push_back(line); });
        engine::setMessageBoxHandler(
            [this](const std::string& text, const std::string& title) { boxes_.emplace_back(text, title); });
    }
    void TearDown() override
    {
        // Both handlers capture `this`, so they must be gone before the fixture is destroyed.
        engine::setLogSink(nullptr);
        engine::setMessageBoxHandler(nullptr);
        engine::FileUtils::shared().setWritablePath("");
        fs::remove_all(folder_);
    }

    // This must stay the path that KTools builds from the writable folder; the box text checked in
    // FailedReadIsNotAStoredZero shows the same file name.
    std::string dbPath() const { return (folder_ / "tazmel.db").string(); }

    // Rows of a query as "a|b|c" lines, read by a connection of the test's own.
    std::vector<std::string> query(const std::string& sql) const
    {
        sqlite3* db = nullptr;
        // `sqlite3_open` creates a missing file, so a test that asks whether the file exists must
        // do so before it calls this.
        EXPECT_EQ(sqlite3_open(dbPath().c_str(), &db), SQLITE_OK);
        std::vector<std::string> rows;
        // SQLite takes a plain function pointer here, so the lambda captures nothing and receives
        // the row vector through its `void*` argument.
        sqlite3_exec(
            db, sql.c_str(),
            [](void* out, int n, char** cells, char**) {
                // A null cell is written as NULL, while empty text leaves nothing between two
                // bars, as for `best` in `Gromdle|0|0||0|0|text`.
                std::string row;
                for (int i = 0; i < n; ++i) {
                    if (i)
                        row += '|';
                    row += cells[i] ? cells[i] : "NULL";
                }
                static_cast<std::vector<std::string>*>(out)->push_back(row);
                // Any value other than 0 would make `sqlite3_exec` stop after this row.
                return 0;
            },
            &rows, nullptr);
        sqlite3_close(db);
        return rows;
    }
    void run(const std::string& sql) const
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dbPath().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        // The message is allocated by SQLite and belongs to the caller; freeing the null pointer
        // left by a successful run does nothing.
        sqlite3_free(error);
        sqlite3_close(db);
    }
    // Matches a part of any line collected since SetUp, so tests need not know what else the line
    // holds.
    bool logged(const std::string& part) const
    {
        for (const auto& line : lines_)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    fs::path folder_;
    std::vector<std::string> lines_;
    std::vector<std::pair<std::string, std::string>> boxes_;
};

constexpr int kRosterSize = 83;
// Fighters whose `skill4` and `skill5` both start as '1'. The other 45 of the 83 do not have both.
constexpr int kRosterWithSkills = 38;

TEST_F(SaveStore, FirstLaunchCreatesAndSeedsOnce)
{
    KTools::initTableInDB();
    EXPECT_EQ(query("select * from GameRecord"), std::vector<std::string>{"1|30000"});
    EXPECT_EQ(query("select count(*) from CharRecord"), std::vector<std::string>{std::to_string(kRosterSize)});
    EXPECT_EQ(query("select count(*) from CharRecord where skill4 = '1' and skill5 = '1'"),
              std::vector<std::string>{std::to_string(kRosterWithSkills)});
    // Roster order, every cell text, best empty before a first win.
    const auto rows = query("select name, win, lose, best, skill4, skill5, typeof(win) from CharRecord order by rowid");
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kRosterSize));
    EXPECT_EQ(rows.front(), "Gromdle|0|0||0|0|text");
    EXPECT_EQ(rows[7], "Balvur|0|0||1|1|text");
    EXPECT_EQ(rows[55], "Tazmel|0|0||1|1|text");
    EXPECT_EQ(rows.back(), "Plomvar|0|0||1|1|text");
    // SQLite keeps the text of the creating statement, with its opening words normalized to CREATE
    // TABLE, so this fixes the column names, types and even the spacing.
    EXPECT_EQ(query("select sql from sqlite_master where name = 'GameRecord'"),
              std::vector<std::string>{"CREATE TABLE GameRecord (id char(10) primary key,coin char(20))"});

    // A union needs equal column counts, so the two columns of GameRecord are filled up with four
    // empty texts to match the six of CharRecord. The second launch must change neither table.
    const auto before = query("select * from CharRecord union all select *, '', '', '', '' from GameRecord");
    KTools::initTableInDB();
    EXPECT_EQ(query("select * from CharRecord union all select *, '', '', '', '' from GameRecord"), before);
    EXPECT_TRUE(boxes_.empty());
}

// The command-line shell reads the file as the game left it.
TEST_F(SaveStore, ShellReadsTheSeededFile)
{
    KTools::initTableInDB();
    // The path is in single quotes for the shell. SQLite reads the double-quoted "Vesk" as text
    // because no column has that name. Error output is joined to the normal output so that the
    // check below can see it.
    const std::string command = "sqlite3 '" + dbPath() +
                                "' 'select coin from GameRecord; select count(*) from "
                                "CharRecord; select skill4 from CharRecord where name = "
                                "\"Vesk\";' 2>&1";
    FILE* shell = ::popen(command.c_str(), "r");
    ASSERT_NE(shell, nullptr);
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, shell))
        output += buffer;
    const int status = ::pclose(shell);
    // Only a shell that cannot find the program skips the test; any other failure goes on to the
    // comparison and fails there.
    if (status != 0 && output.find("not found") != std::string::npos)
        GTEST_SKIP() << "no sqlite3 shell";
    EXPECT_EQ(output, "30000\n83\n1\n");
}

TEST_F(SaveStore, SeedsAnEmptyFighterTableBesideAnExistingCoinRow)
{
    run("create table GameRecord (id char(10) primary key,coin char(20)); insert into GameRecord values ('1', '777');"
        "create table CharRecord (name char(20) primary key, win, lose, best, skill4, skill5);"
        "create table Achievement (x);");
    // Each table is judged by its own state: the coin row keeps its 777 while the empty fighter
    // table gets the full roster. The Achievement table is removed on the way.
    KTools::initTableInDB();
    EXPECT_EQ(query("select * from GameRecord"), std::vector<std::string>{"1|777"});
    EXPECT_EQ(query("select count(*) from CharRecord"), std::vector<std::string>{std::to_string(kRosterSize)});
    EXPECT_TRUE(query("select name from sqlite_master where name = 'Achievement'").empty());
}

// A failure in the middle of seeding (here a trigger that refuses one fighter) leaves nothing behind; once the
// cause is gone the next launch seeds everything.
TEST_F(SaveStore, FailedSeedingLeavesTheFileAsItWas)
{
    // The trigger aborts the insert of one roster fighter, so the failure comes from inside SQLite
    // while rows are being written.
    run("create table CharRecord (name char(20) primary key, win, lose, best, skill4, skill5);"
        "create table Achievement (x);"
        "create trigger refuse before insert on CharRecord when new.name = 'Sylvore' "
        "begin select raise(abort, 'refused'); end;");
    KTools::initTableInDB();
    EXPECT_TRUE(logged("failed with mgs: refused"));
    // The whole launch stands or falls together: GameRecord did not exist before and must not
    // exist now, CharRecord is back to 0 rows, and Achievement is still there although a
    // successful launch removes it.
    EXPECT_TRUE(query("select name from sqlite_master where name = 'GameRecord'").empty());
    EXPECT_EQ(query("select count(*) from CharRecord"), std::vector<std::string>{"0"});
    EXPECT_EQ(query("select count(*) from sqlite_master where name = 'Achievement'"), std::vector<std::string>{"1"});

    run("drop trigger refuse");
    KTools::initTableInDB();
    EXPECT_EQ(query("select * from GameRecord"), std::vector<std::string>{"1|30000"});
    EXPECT_EQ(query("select count(*) from CharRecord"), std::vector<std::string>{std::to_string(kRosterSize)});
}

TEST_F(SaveStore, KeyedReadsAndWrites)
{
    KTools::initTableInDB();
    EXPECT_EQ(KTools::readSQLite("CharRecord", "name", "Tazmel", "best"), "");
    EXPECT_EQ(KTools::readSQLite("CharRecord", "name", "Tazmel", "win"), "0");
    EXPECT_EQ(KTools::readSkill4FromSQL("Tazmel"), 1);
    EXPECT_EQ(KTools::readSkill5FromSQL("Gromdle"), 0);
    EXPECT_EQ(KTools::readCoinFromSQL(), 30000);

    // The last argument chooses between replacing and adding. Here "0" is replaced by "2", then
    // "1" is put in front of it, giving "12" and not the sum 3.
    KTools::saveSQLite("CharRecord", "name", "Tazmel", "win", "2", false);
    KTools::saveSQLite("CharRecord", "name", "Tazmel", "win", "1", true);
    EXPECT_EQ(KTools::readWinNumFromSQL("Tazmel"), 12) << "adding puts the text in front";
    KTools::saveSQLite("CharRecord", "name", "Tazmel", "lose", "3", false);
    EXPECT_EQ(KTools::readLoseNumFromSQL("Tazmel"), 3);
    EXPECT_EQ(KTools::readWinNumFromSQL("Ezmo"), 0) << "only the keyed row changes";
    KTools::saveSQLite("CharRecord", "name", "Tazmel", "best", "95", false);
    EXPECT_EQ(KTools::readRecordTimeFromSQL("Tazmel"), "95");

    // A fighter outside the roster has no row: it reads as 0 and is written nowhere.
    KTools::saveSQLite("CharRecord", "name", "Nobody", "win", "5", false);
    EXPECT_EQ(KTools::readWinNumFromSQL("Nobody"), 0);
    EXPECT_EQ(query("select count(*) from CharRecord"), std::vector<std::string>{std::to_string(kRosterSize)});

    EXPECT_TRUE(KTools::saveToSQLite("GameRecord", "coin", "45000", false));
    EXPECT_EQ(KTools::readCoinFromSQL(), 45000);
    EXPECT_TRUE(boxes_.empty());
}

// A stored 0 and a failed read both read as 0 through the listed operations; the find operations tell them apart.
TEST_F(SaveStore, FailedReadIsNotAStoredZero)
{
    KTools::initTableInDB();
    ASSERT_TRUE(KTools::saveToSQLite("GameRecord", "coin", "0"));
    EXPECT_EQ(KTools::findCoinInSQL(), std::optional<int>(0));
    EXPECT_EQ(KTools::findSQLite("CharRecord", "name", "Ezmo", "win"), std::optional<std::string>("0"));
    EXPECT_EQ(KTools::findSQLite("CharRecord", "name", "Nobody", "win"), std::nullopt);
    // A `win` cell without a leading number comes back as "0" from `readSQLite`, while
    // `findSQLite` hands out the text as stored.
    run("update CharRecord set win = 'many' where name = 'Ezmo'");
    EXPECT_EQ(KTools::readSQLite("CharRecord", "name", "Ezmo", "win"), "0");
    EXPECT_EQ(KTools::findSQLite("CharRecord", "name", "Ezmo", "win"), std::optional<std::string>("many"));
    run("delete from GameRecord");
    EXPECT_EQ(KTools::findCoinInSQL(), std::nullopt);

    // A folder that cannot hold the file: every operation shows the box and gives its empty result.
    const std::string blocked = (folder_ / "not_a_folder").string();
    // An ordinary file stands where a folder would be needed, so nothing can be created below it,
    // whatever rights the test runs with.
    std::ofstream(blocked).put('x');
    engine::FileUtils::shared().setWritablePath(blocked + "/inner");
    EXPECT_EQ(KTools::findCoinInSQL(), std::nullopt);
    EXPECT_EQ(KTools::readCoinFromSQL(), 0);
    EXPECT_EQ(KTools::readSQLite("CharRecord", "name", "Ezmo", "win"), "");
    EXPECT_FALSE(KTools::saveToSQLite("GameRecord", "coin", "1"));
    // One box for each of the four calls above; its text is the path that could not be opened and
    // its title the message.
    ASSERT_EQ(boxes_.size(), 4u);
    EXPECT_EQ(boxes_[0], std::make_pair(blocked + "/inner/tazmel.db", std::string("open sql file Failed!")));
}

TEST_F(SaveStore, AnyValueRoundTrips)
{
    KTools::initTableInDB();
    // The values hold what a store could trip over: quotes, SQL, placeholders, format signs, a
    // zero byte and 20000 characters. The UTF-8 text is split because a hex escape takes in every
    // hex digit that follows, so a "c" or "d" right after one would become part of it. The length
    // 10 keeps the bytes after the zero byte, where a plain literal would end after three
    // characters.
    const std::string values[] = {
        "O'Brien",
        "'); drop table GameRecord; --",
        "",
        "  spaced  \n\ttabbed",
        "\xc3\xbc"
        "n"
        "\xc3\xaf"
        "c"
        "\xc3\xb6"
        "d"
        "\xc3\xa9 \xe2\x9c\x93",
        std::string("nul\0inside", 10),
        "%s%n%x",
        std::string(20000, 'z'),
        "?1 ?2 :name",
    };
    for (const std::string& value : values) {
        KTools::saveSQLite("CharRecord", "name", "Ezmo", "best", value, false);
        EXPECT_EQ(KTools::readRecordTimeFromSQL("Ezmo"), value);
        ASSERT_TRUE(KTools::saveToSQLite("GameRecord", "coin", value));
        EXPECT_EQ(KTools::readFromSQLite(), value);
    }
    // Repeated saves overwrite the one coin row instead of adding rows, and the value containing a
    // drop statement was stored as mere text.
    EXPECT_EQ(query("select count(*) from GameRecord"), std::vector<std::string>{"1"});
}

// Names outside the schema run nothing: not even the file is opened (so it is not created).
TEST_F(SaveStore, NamesOutsideTheSchemaRunNothing)
{
    // Names must match exactly, including case: "charrecord" is refused although SQLite itself
    // would accept it.
    const std::pair<std::string, std::string> cases[] = {
        {"Other", "win"},
        {"GameRecord", "name"}, // a column of the other table
        {"CharRecord", "win; drop table GameRecord"},
        {"CharRecord", "name = name or 1 = 1 --"},
        {"sqlite_master", "sql"},
        {"charrecord", "win"},
    };
    // Each case is tried as the wanted column and also as the key column, for reading, finding,
    // replacing and adding.
    for (const auto& [table, column] : cases) {
        EXPECT_EQ(KTools::readSQLite(table, "name", "Ezmo", column), "");
        EXPECT_EQ(KTools::readSQLite(table, column, "Ezmo", column), "");
        EXPECT_EQ(KTools::findSQLite(table, column, "Ezmo", column), std::nullopt);
        KTools::saveSQLite(table, "name", "Ezmo", column, "9", false);
        KTools::saveSQLite(table, column, "Ezmo", column, "9", true);
        EXPECT_FALSE(KTools::saveToSQLite(table, column, "9"));
    }
    // This test never calls `initTableInDB`, so a file found here could only come from one of the
    // calls above.
    EXPECT_FALSE(fs::exists(dbPath()));
    EXPECT_TRUE(boxes_.empty());
    EXPECT_TRUE(logged("nothing done"));
}

// A file that is not a database is reported and never written to.
TEST_F(SaveStore, ForeignFileIsLeftUntouched)
{
    // The content is longer than SQLite's 100-byte header and begins differently, so it is
    // rejected as no database. An empty file would instead count as a new one.
    const std::string foreign = "These are someone's notes, not a save file.\n" + std::string(4096, '#');
    std::ofstream(dbPath(), std::ios::binary) << foreign;
    KTools::initTableInDB();
    KTools::initColumeInDB();
    EXPECT_FALSE(KTools::saveToSQLite("GameRecord", "coin", "1"));
    KTools::saveSQLite("CharRecord", "name", "Ezmo", "win", "1", false);
    EXPECT_EQ(KTools::findCoinInSQL(), std::nullopt);

    std::ifstream in(dbPath(), std::ios::binary);
    std::stringstream now;
    now << in.rdbuf();
    EXPECT_EQ(now.str(), foreign);
    EXPECT_TRUE(logged(dbPath() + ": file is not a database"));
    // Five KTools calls were made but three boxes are expected, so not every call on such a file
    // shows one.
    EXPECT_EQ(boxes_.size(), 3u);
    // SQLite normally keeps its rollback journal beside the file during a write, so none may be
    // left here.
    EXPECT_TRUE(fs::exists(dbPath()) && !fs::exists(dbPath() + "-journal"));
}

// Another connection's lock is waited out when it lifts soon; a lock held too long fails the write.
TEST_F(SaveStore, WaitsBrieflyForABusyFile)
{
    KTools::initTableInDB();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath().c_str(), &other), SQLITE_OK);
    // An exclusive transaction keeps other connections from writing and, with a rollback journal,
    // from reading too.
    ASSERT_EQ(sqlite3_exec(other, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "commit", nullptr, nullptr, nullptr);
    });
    // The lock is lifted after about 300 milliseconds, so this write succeeds only by waiting and
    // trying again.
    EXPECT_TRUE(KTools::saveToSQLite("GameRecord", "coin", "123"));
    // The join makes sure the commit is done before `other` is used again here; destroying a
    // thread that was not joined would end the program.
    release.join();
    EXPECT_EQ(KTools::readCoinFromSQL(), 123);

    ASSERT_EQ(sqlite3_exec(other, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
    // Nothing lifts the lock this time, so the call has to give up by itself, and the earlier 123
    // must remain.
    EXPECT_FALSE(KTools::saveToSQLite("GameRecord", "coin", "456"));
    // The lock has to go before the last read, which it would otherwise block as well.
    sqlite3_exec(other, "commit", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(KTools::readCoinFromSQL(), 123);
}

TEST(SaveStoreNumbers, LeadingInteger)
{
    // One sign may lead and reading stops at the first character that is no digit, so "12abc"
    // gives 12 and "+-5" gives 0. Values outside the range of int are held at its ends:
    // 99999999999 becomes 2147483647. The 30-digit case would overflow even a 64-bit integer.
    const std::pair<std::string, int> cases[] = {
        {"", 0},
        {"12", 12},
        {"-7", -7},
        {"+3", 3},
        {"12abc", 12},
        {"abc", 0},
        {"+-5", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"123456789012345678901234567890", INT_MAX},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(KTools::leadingInt(text), value) << '"' << text << '"';
}

TEST(TextHooks, LeaveTextAsItIs)
{
    for (std::string text : {std::string(), std::string("O'Brien 12"), std::string("\xe2\x9c\x93")}) {
        std::string copy = text;
        KTools::encode(copy, 7);
        KTools::decode(copy);
        EXPECT_EQ(copy, text);
    }
    // Unlike the two hooks above, this one does change its text: it gives the same digest as
    // `CMD5Checksum::GetMD5OfString`.
    EXPECT_EQ(KTools::encodeData("abc"), "7999dc75e8da648c6727e137c5b77803");
}

} // namespace
