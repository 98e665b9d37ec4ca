// The SQLite file behind the store: one table, read whole and written in transactions.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/platform/StoredValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace fennimore {

class SaveFile {
public:
    using Values = std::unordered_map<std::string, StoredValue>;

    struct Error : std::runtime_error {
        enum class Cause { Damaged, Busy, Other };
        Error(Cause cause, const std::string& problem) : std::runtime_error(problem), cause(cause) {}
        Cause cause;
    };

    /// Opens or creates the file. One that is damaged, empty or holds no saved game is left as it was,
    /// and is Damaged. Every operation throws Error.
    explicit SaveFile(const std::string& path);

    /// One value from a file that may be damaged, if it can still be read. The file is not changed.
    static std::optional<StoredValue> salvage(const std::string& path, const std::string& name);

    /// Whether another connection has committed since the last `read`.
    bool hasChanged();
    Values read();
    /// Writes all of the named values or none, waiting `patience` for another writer to finish.
    void write(const Values& values, const std::set<std::string>& names, std::chrono::milliseconds patience);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void check(int result) const;
    void execute(const char* sql);
    Statement prepare(const char* sql);
    /// The first column of the first row.
    StoredValue ask(const Statement& query);
    void writeRow(const std::string& name, const StoredValue& value);

    std::unique_ptr<sqlite3, Closer> database_;
    Statement version_;
    Statement select_;
    Statement upsert_;
    StoredValue versionRead_;
};

}  // namespace fennimore
