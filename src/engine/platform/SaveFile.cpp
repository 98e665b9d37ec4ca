/*
 * Keeps named values in one SQLite table. The constructor judges the file before it changes
 * anything in it, then prepares the statements that the other methods reuse. Reading takes the
 * whole table and notes SQLite's data version, which hasChanged later compares; writing puts the
 * named rows into one transaction. Results from SQLite pass through check, which turns failures
 * into an Error with a cause.
 */
#include "engine/platform/SaveFile.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "engine/platform/Handle.h"

namespace fennimore {
namespace {

// Holds from opening until the first write, which sets its own patience on the connection.
constexpr int kOpeningPatienceMs = 2000;

/// Rewinds a statement when the scope ends: one left half stepped would pin an old snapshot.
using Rewinder = Handle<sqlite3_stmt, sqlite3_reset>;

// The store sets a Damaged file aside and begins a new game, so only results that speak of the
// file's contents may map to it. A lock that is merely held must stay Busy.
SaveFile::Error::Cause causeOf(int result) {
    using enum SaveFile::Error::Cause;
    switch (result) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_ERROR: return Damaged;  // our SQL is fixed, so it is the table that does not fit
        case SQLITE_BUSY: return Busy;
        default: return Other;
    }
}

std::string textColumn(sqlite3_stmt* row, int column) {
    // The text is asked for before its length, since fetching it may convert the column and change
    // the byte count. A null column gives null here and ends as an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : "";
}

StoredValue valueColumn(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(row, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(row, column);
        default: return textColumn(row, column);
    }
}

int bindValue(sqlite3_stmt* statement, int index, std::int64_t value) {
    return sqlite3_bind_int64(statement, index, value);
}

int bindValue(sqlite3_stmt* statement, int index, double value) {
    return sqlite3_bind_double(statement, index, value);
}

int bindValue(sqlite3_stmt* statement, int index, const std::string& value) {
    // SQLITE_STATIC means that SQLite does not copy the text, so the string must stay alive and
    // unchanged until the statement has been stepped.
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

void SaveFile::Closer::operator()(sqlite3* database) const {
    // SQLite refuses to close while statements are unfinalized. The members and locals that hold
    // statements are therefore declared after the database, and so destroyed before it.
    sqlite3_close(database);
}

void SaveFile::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SaveFile::SaveFile(const std::string& path) {
    std::error_code missing;
    // Measured before opening, because sqlite3_open may create the file and a new one could no
    // longer be told from an empty one.
    const auto size = std::filesystem::file_size(path, missing);
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(path.c_str(), &database);
    // Owned before the check: SQLite usually gives a handle even when opening fails, and it is
    // needed for the error message and must still be closed.
    database_.reset(database);
    check(opened);
    sqlite3_busy_timeout(database, kOpeningPatienceMs);

    // Closing would fold the log into the file, which must not happen to a damaged one.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const auto verdict = decodeValue<std::string>(ask(prepare("PRAGMA quick_check(1)")));
    if (verdict != "ok") throw Error(Error::Cause::Damaged, verdict);
    // SQLite takes an empty file for a new database, and any database would get our table added. Only
    // a file that did not exist is new.
    if (!missing) {
        if (size == 0) throw Error(Error::Cause::Damaged, "the file is empty");
        const Statement table =
            prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'store'");
        if (sqlite3_step(table.get()) != SQLITE_ROW)
            throw Error(Error::Cause::Damaged, "it holds no saved game");
    }

    execute("CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    // This number changes when another connection commits, but not for commits made on this one,
    // so our own writes do not make hasChanged true.
    version_ = prepare("PRAGMA data_version");
    select_ = prepare("SELECT key, value FROM store WHERE value IS NOT NULL");
    upsert_ =
        prepare("INSERT INTO store(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
    // Changing the journal mode writes to the file, so it comes only after all the checks have
    // passed.
    execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // The file has proved sound, so closing may fold the log into it again.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

std::optional<StoredValue> SaveFile::salvage(const std::string& path, const std::string& name) {
    sqlite3* opened = nullptr;
    // Read-write only so that its log can be read; nothing is written, and no checkpoint runs on closing.
    const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, Closer> database(opened);
    if (result != SQLITE_OK) return std::nullopt;
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (sqlite3_exec(opened, "PRAGMA query_only = 1", nullptr, nullptr, nullptr) != SQLITE_OK)
        return std::nullopt;

    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(opened, "SELECT value FROM store WHERE key = ?1 AND value IS NOT NULL", -1, &prepared,
                       nullptr);
    const Statement query(prepared);
    // A missing table leaves the query null, and a missing name gives no row; both end as no
    // value.
    if (!query || bindValue(prepared, 1, name) != SQLITE_OK || sqlite3_step(prepared) != SQLITE_ROW)
        return std::nullopt;
    return valueColumn(prepared, 0);
}

bool SaveFile::hasChanged() {
    return ask(version_) != versionRead_;
}

SaveFile::Values SaveFile::read() {
    // Asked first: a commit that slips in between is then read again rather than missed.
    const StoredValue version = ask(version_);
    Values values;
    const Rewinder row(select_.get());
    int result = SQLITE_OK;
    while ((result = sqlite3_step(row.get())) == SQLITE_ROW) {
        values.emplace(textColumn(row.get(), 0), valueColumn(row.get(), 1));
    }
    // The loop ends on the last row or on a failure. SQLITE_DONE passes, while an error throws
    // before versionRead_ is updated, so a partial read is never taken for current.
    check(result);
    versionRead_ = version;
    return values;
}

// Each name must be a key of the values.
void SaveFile::write(const Values& values, const std::set<std::string>& names,
                     std::chrono::milliseconds patience) {
    sqlite3_busy_timeout(database_.get(), static_cast<int>(patience.count()));
    // Takes the write lock at once, so another writer is met here, before any row is written. It
    // stands outside the try because a failed BEGIN leaves nothing to roll back.
    execute("BEGIN IMMEDIATE");
    try {
        for (const auto& name : names) writeRow(name, values.at(name));
        execute("COMMIT");
    } catch (const Error&) {
        // Called directly rather than through execute, so that a failing rollback cannot replace
        // the error being rethrown.
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SaveFile::writeRow(const std::string& name, const StoredValue& value) {
    const Rewinder upsert(upsert_.get());
    check(bindValue(upsert.get(), 1, name));
    // The type held picks the overload of bindValue, so an integer, a float and a text each keep
    // their type in the untyped value column.
    check(std::visit([&](const auto& held) { return bindValue(upsert.get(), 2, held); }, value));
    check(sqlite3_step(upsert.get()));
}

void SaveFile::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // The message describes the connection's latest failure, so it must be read before any other
    // call on it.
    throw Error(causeOf(result), sqlite3_errmsg(database_.get()));
}

void SaveFile::execute(const char* sql) {
    check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

SaveFile::Statement SaveFile::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

StoredValue SaveFile::ask(const Statement& query) {
    const Rewinder row(query.get());
    check(sqlite3_step(row.get()));
    // The value is copied out before the rewinder resets the statement, which would invalidate the
    // column's memory.
    return valueColumn(row.get(), 0);
}

}  // namespace fennimore
