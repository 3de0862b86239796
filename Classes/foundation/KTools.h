#pragma once

#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace engine {
class Array;
}

// The game's utility belt, all static: the unit-data reader, the sound-list preloader, the save store and the
// text hooks the save store passes values through. The start-up script calls the save store, the hooks and the
// digest.
//
// The save store is the file "tazmel.db" in the writable folder, tables GameRecord (one row: id, coin) and
// CharRecord (one row a fighter: name, win, lose, best, skill4, skill5), every cell text. No connection outlives
// a call. Only those two tables and eight columns can be named; every value goes to SQLite as a bound parameter,
// so any text is stored and read back as it was.
class KTools
{
public:
    // Closes the connection it holds when it goes.
    struct Closer
    {
        void operator()(sqlite3* db) const;
    };
    using Connection = std::unique_ptr<sqlite3, Closer>;

    // Unit data ---------------------------------------------------------------------------------------------

    // Appends to out one entry a child of the file's root: an Array of two Arrays, the data list and the frame
    // list, whose items are one-key Dictionaries holding a String (e.g. {"attackValue": "1200"}, {"f": "Run_01"}).
    // The reader gives no meaning to them. A missing file or malformed XML shows a message box, leaves out as it
    // was and returns false.
    static bool readXMLToArray(const std::string& path, engine::Array& out);

    // Preloads (or, with unload, unloads) every sound that "Audio/list.xml" files under the group name, when the
    // user default "isPreload" is on. Silent when off or when the list is missing.
    static void prepareFileOGG(const std::string& name, bool unload);

    // Save store --------------------------------------------------------------------------------------------

    // Creates and seeds both tables in one transaction: a failure part-way leaves the file as it was.
    static void initTableInDB();
    // Opens the file and reads the coin cell, changing nothing.
    static void initColumeInDB();
    // Opens the save file; null (after a message box) when it cannot be opened or is not a database.
    static Connection prepareTableInDB();

    // Sets column to value in every row of table. False when nothing was written.
    static bool saveToSQLite(const std::string& table, const std::string& column, const std::string& value,
                             bool unused = false);
    // The coin cell; empty when it cannot be read. The arguments are not used.
    static std::string readFromSQLite(const char* a = nullptr, const char* b = nullptr, const char* c = nullptr);
    // The valCol cell of the row whose keyCol is key. Unless valCol is "best" it comes back as a whole number in
    // decimal, "0" for a missing row or a failed read.
    static std::string readSQLite(const std::string& table, const std::string& keyCol, const std::string& key,
                                  const std::string& valCol);
    // Writes valCol of the row whose keyCol is key; with add, the value is put in front of the old text. A
    // missing row is left missing.
    static void saveSQLite(const std::string& table, const std::string& keyCol, const std::string& key,
                           const std::string& valCol, const std::string& value, bool add);

    static int readWinNumFromSQL(const std::string& name);
    static int readLoseNumFromSQL(const std::string& name);
    static int readSkill4FromSQL(const std::string& name);
    static int readSkill5FromSQL(const std::string& name);
    static int readCoinFromSQL();
    static std::string readRecordTimeFromSQL(const std::string& name);

    // The reads above answer 0 or "" both for a stored 0 and for a failure. These answer nothing when no cell
    // was read: the file cannot be opened, a name is outside the fixed set, the query failed or no row matches.
    static std::optional<std::string> findSQLite(const std::string& table, const std::string& keyCol,
                                                 const std::string& key, const std::string& valCol);
    static std::optional<int> findCoinInSQL();

    // Whole number at the start of a text: an optional sign, then digits; 0 when there is none.
    static int leadingInt(const std::string& text);

    // Text hooks and the digest ---------------------------------------------------------------------------

    // Hooks every stored value passes through; they leave the text as it is.
    static void encode(std::string& text, int key = 0);
    static void decode(std::string& text);
    // The digest of a text, 32 lower-case hexadecimal digits.
    static std::string encodeData(const std::string& text);

    // The save file's full path.
    static std::string databasePath();
};
