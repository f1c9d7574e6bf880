#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace zendrik {

/// An SQLite connection, for one thread at a time. Failures throw std::runtime_error.
class Database {
public:
    using Parameter = std::variant<std::string_view, std::int64_t, double>;
    using Row = std::vector<std::string>;

    /// A new file is readable by its owner alone.
    explicit Database(const std::string& file);

    void RunScript(const char* sql);
    /// Prepares one statement, binds its parameters and returns its rows.
    std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters);

    /// Keeps all that `work` did, on disk, or none of it if it throws.
    void Transact(const auto& work)
    {
        RunScript("BEGIN IMMEDIATE");
        try {
            work();
            RunScript("COMMIT");
        } catch (...) {
            RollBack();
            throw;
        }
    }

private:
    void RollBack();
    void Check(bool succeeded) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace zendrik
