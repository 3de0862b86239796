#pragma once

#include "core/Log.h"

#include <sqlite3.h>
#include <string>
#include <string_view>

namespace savestore {

// One prepared statement; binds in order and finalises when it goes.
class Statement
{
public:
    Statement(sqlite3* db, const std::string& sql) : db_(db), sql_(sql)
    {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK)
            stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool prepared() const { return stmt_ != nullptr; }

    Statement& bind(std::string_view text)
    {
        if (stmt_)
            sqlite3_bind_text(stmt_, ++bound_, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step() { return stmt_ ? sqlite3_step(stmt_) : sqlite3_errcode(db_); }

    // Runs to the end; false (and one log line) on an error.
    bool run()
    {
        int rc;
        while ((rc = step()) == SQLITE_ROW) {
        }
        if (rc == SQLITE_DONE)
            return true;
        logFailure();
        return false;
    }

    // Ready to run again with new values.
    void reset()
    {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        bound_ = 0;
    }

    // The text of a cell of the current row; a null cell reads as the empty text.
    std::string text(int column) const
    {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(stmt_, column)) : std::string();
    }

    void logFailure() const
    {
        char* expanded = stmt_ ? sqlite3_expanded_sql(stmt_) : nullptr;
        engine::log("exec sql %s failed with mgs: %s", expanded ? expanded : sql_.c_str(), sqlite3_errmsg(db_));
        sqlite3_free(expanded);
    }

private:
    sqlite3* db_;
    std::string sql_;
    sqlite3_stmt* stmt_ = nullptr;
    int bound_ = 0;
};

} // namespace savestore
