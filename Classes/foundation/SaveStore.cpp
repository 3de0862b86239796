// The save store: "tazmel.db" in the writable folder. Every call opens the file, runs its statements and closes
// it. Table and column names come only from the fixed schema below; values are always bound parameters.
#include "foundation/KTools.h"
#include "foundation/RecordSeeds.h"
#include "foundation/SqlStatement.h"

#include "core/FileUtils.h"
#include "core/Log.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <fmt/format.h>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr const char* kFileName = "tazmel.db";
constexpr const char* kOpenFailed = "open sql file Failed!";
// How long a statement waits for another connection's lock before giving up, in milliseconds.
constexpr int kBusyWaitMs = 1500;

constexpr std::string_view kGameRecord = "GameRecord";
constexpr std::string_view kCharRecord = "CharRecord";
constexpr std::string_view kBestColumn = "best";
constexpr std::string_view kCoinRowId = "1";

struct TableSchema
{
    std::string_view table;
    std::vector<std::string_view> columns;
};

// The only names a caller may use.
const TableSchema kSchema[] = {
    {kGameRecord, {"id", "coin"}},
    {kCharRecord, {"name", "win", "lose", "best", "skill4", "skill5"}},
};

constexpr const char* kCreateGameRecord =
    "create table if not exists GameRecord (id char(10) primary key,coin char(20))";
constexpr const char* kCreateCharRecord = "create table if not exists CharRecord (name char(20)  primary key ,win "
                                          "char(10),lose char(10),best char(10),skill4 char(1),skill5 char(1))";

bool isKnown(std::string_view table, std::initializer_list<std::string_view> columns)
{
    for (const TableSchema& schema : kSchema) {
        if (schema.table != table)
            continue;
        return std::all_of(columns.begin(), columns.end(), [&](std::string_view column) {
            return std::find(schema.columns.begin(), schema.columns.end(), column) != schema.columns.end();
        });
    }
    return false;
}

// Refuses, with one log line, a name that is not in the schema: nothing then runs.
bool checkNames(std::string_view table, std::initializer_list<std::string_view> columns)
{
    if (isKnown(table, columns))
        return true;
    std::string names;
    for (std::string_view column : columns)
        names += fmt::format(" '{}'", column);
    engine::log("save store: no table '%s' with the columns%s; nothing done", std::string(table).c_str(),
                names.c_str());
    return false;
}

// Who hears about a file that cannot be opened: start-up logs it, every other operation shows a box.
enum class OpenReport
{
    Log,
    MessageBox,
};

using savestore::Statement;

bool exec(sqlite3* db, const std::string& sql) { return Statement(db, sql).run(); }

KTools::Connection open(OpenReport report)
{
    const std::string path = KTools::databasePath();
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    KTools::Connection db(raw);
    std::string fault;
    if (rc != SQLITE_OK) {
        fault = raw ? sqlite3_errmsg(raw) : "out of memory";
    } else {
        sqlite3_busy_timeout(raw, kBusyWaitMs);
        // SQLite reads the header only on the first statement; a file that is not a database fails here and is
        // never written to.
        if (sqlite3_exec(raw, "select count(*) from sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
            fault = sqlite3_errmsg(raw);
    }
    if (fault.empty())
        return db;

    engine::log("%s: %s; the file is left as it is", path.c_str(), fault.c_str());
    if (report == OpenReport::Log)
        engine::log("%s", kOpenFailed);
    else
        engine::messageBox(path, kOpenFailed);
    return nullptr;
}

std::string decoded(std::string text)
{
    KTools::decode(text);
    return text;
}

std::string encoded(std::string text)
{
    KTools::encode(text);
    return text;
}

// What a keyed read found.
struct Lookup
{
    enum Outcome
    {
        NotOpened, // the file or a name was refused: no statement ran
        NoRow,     // no row has the key, or the query failed
        Found,
    } outcome;
    std::string text;
};

Lookup lookUp(sqlite3* db, const std::string& table, const std::string& keyCol, const std::string& key,
              const std::string& valCol)
{
    Statement select(db, fmt::format("select {} from {} where {} = ?1 limit 1", valCol, table, keyCol));
    select.bind(encoded(key));
    switch (select.step()) {
    case SQLITE_ROW:
        return {Lookup::Found, decoded(select.text(0))};
    case SQLITE_DONE:
        return {Lookup::NoRow, {}};
    default:
        select.logFailure();
        return {Lookup::NoRow, {}};
    }
}

Lookup lookUp(const std::string& table, const std::string& keyCol, const std::string& key, const std::string& valCol)
{
    if (!checkNames(table, {keyCol, valCol}))
        return {Lookup::NotOpened, {}};
    KTools::Connection db = KTools::prepareTableInDB();
    if (!db)
        return {Lookup::NotOpened, {}};
    return lookUp(db.get(), table, keyCol, key, valCol);
}

// The coin cell of the one GameRecord row, when there is one.
std::optional<std::string> coinCell(sqlite3* db)
{
    Statement select(db, "select coin from GameRecord");
    const int rc = select.step();
    if (rc == SQLITE_ROW)
        return decoded(select.text(0));
    if (rc != SQLITE_DONE)
        select.logFailure();
    return std::nullopt;
}

std::optional<std::int64_t> countRows(sqlite3* db, std::string_view table)
{
    Statement count(db, fmt::format("select count(*) from {}", table));
    if (count.step() != SQLITE_ROW) {
        count.logFailure();
        return std::nullopt;
    }
    return std::stoll(count.text(0));
}

// The seeding steps; false as soon as one fails (it has logged why).
bool createAndSeed(sqlite3* db)
{
    if (!exec(db, "drop table IF EXISTS Achievement") || !exec(db, kCreateCharRecord) || !exec(db, kCreateGameRecord))
        return false;

    const std::optional<std::int64_t> coinRows = countRows(db, kGameRecord);
    if (!coinRows)
        return false;
    if (*coinRows == 0) {
        Statement insert(db, "insert into GameRecord (id, coin) values (?1, ?2)");
        if (!insert.bind(kCoinRowId).bind(records::kStartingCoins).run())
            return false;
    }

    const std::optional<std::int64_t> fighterRows = countRows(db, kCharRecord);
    if (!fighterRows)
        return false;
    if (*fighterRows != 0)
        return true;
    Statement insert(db,
                     "insert into CharRecord (name, win, lose, best, skill4, skill5) values (?1, ?2, ?3, ?4, ?5, ?6)");
    for (const records::Seed& seed : records::kSeeds) {
        const char* skill = seed.skills == records::Skills::On ? "1" : "0";
        insert.reset();
        insert.bind(encoded(std::string(seed.name))).bind(encoded("0")).bind(encoded("0")).bind(encoded(""));
        if (!insert.bind(skill).bind(skill).run())
            return false;
    }
    return true;
}

} // namespace

void KTools::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

std::string KTools::databasePath() { return engine::FileUtils::shared().getWritablePath() + kFileName; }

KTools::Connection KTools::prepareTableInDB() { return open(OpenReport::MessageBox); }

void KTools::initTableInDB()
{
    Connection db = open(OpenReport::Log);
    if (!db)
        return;
    // One transaction: a failure or a kill part-way leaves the file exactly as it was before.
    if (!exec(db.get(), "begin immediate"))
        return;
    if (!createAndSeed(db.get()) || !exec(db.get(), "commit"))
        exec(db.get(), "rollback");
}

void KTools::initColumeInDB()
{
    Connection db = open(OpenReport::Log);
    if (db)
        coinCell(db.get());
}

bool KTools::saveToSQLite(const std::string& table, const std::string& column, const std::string& value, bool)
{
    if (!checkNames(table, {column}))
        return false;
    Connection db = prepareTableInDB();
    if (!db)
        return false;
    Statement update(db.get(), fmt::format("update {} set {} = ?1", table, column));
    return update.bind(encoded(value)).run();
}

std::string KTools::readFromSQLite(const char*, const char*, const char*)
{
    Connection db = prepareTableInDB();
    return db ? coinCell(db.get()).value_or(std::string()) : std::string();
}

std::optional<int> KTools::findCoinInSQL()
{
    Connection db = prepareTableInDB();
    if (!db)
        return std::nullopt;
    const std::optional<std::string> coin = coinCell(db.get());
    return coin ? std::optional<int>(leadingInt(*coin)) : std::nullopt;
}

std::optional<std::string> KTools::findSQLite(const std::string& table, const std::string& keyCol,
                                              const std::string& key, const std::string& valCol)
{
    Lookup found = lookUp(table, keyCol, key, valCol);
    return found.outcome == Lookup::Found ? std::optional(std::move(found.text)) : std::nullopt;
}

std::string KTools::readSQLite(const std::string& table, const std::string& keyCol, const std::string& key,
                               const std::string& valCol)
{
    const Lookup found = lookUp(table, keyCol, key, valCol);
    if (found.outcome == Lookup::NotOpened || valCol == kBestColumn)
        return found.text;
    return std::to_string(leadingInt(found.text));
}

void KTools::saveSQLite(const std::string& table, const std::string& keyCol, const std::string& key,
                        const std::string& valCol, const std::string& value, bool add)
{
    if (!checkNames(table, {keyCol, valCol}))
        return;
    Connection db = prepareTableInDB();
    if (!db)
        return;
    const Lookup old = lookUp(db.get(), table, keyCol, key, valCol);
    if (old.outcome != Lookup::Found)
        return;
    // Adding puts the new text in front of the old one: "1" onto "2" gives "12".
    const std::string text = add ? value + old.text : value;
    Statement update(db.get(), fmt::format("update {} set {} = ?1 where {} = ?2", table, valCol, keyCol));
    update.bind(encoded(text)).bind(encoded(key)).run();
}

int KTools::readWinNumFromSQL(const std::string& name)
{
    return leadingInt(readSQLite("CharRecord", "name", name, "win"));
}
int KTools::readLoseNumFromSQL(const std::string& name)
{
    return leadingInt(readSQLite("CharRecord", "name", name, "lose"));
}
int KTools::readSkill4FromSQL(const std::string& name)
{
    return leadingInt(readSQLite("CharRecord", "name", name, "skill4"));
}
int KTools::readSkill5FromSQL(const std::string& name)
{
    return leadingInt(readSQLite("CharRecord", "name", name, "skill5"));
}
int KTools::readCoinFromSQL() { return leadingInt(readFromSQLite("GameRecord", nullptr, nullptr)); }
std::string KTools::readRecordTimeFromSQL(const std::string& name)
{
    return readSQLite("CharRecord", "name", name, "best");
}

int KTools::leadingInt(const std::string& text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    // A plus sign may lead, as a minus may, but not both.
    if (begin != end && *begin == '+' && !(begin + 1 != end && begin[1] == '-'))
        ++begin;
    long long value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error == std::errc::result_out_of_range)
        return (begin != end && *begin == '-') ? INT_MIN : INT_MAX;
    if (stop == begin)
        return 0;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}
