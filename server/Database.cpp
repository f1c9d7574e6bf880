#include "server/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace zendrik {
namespace {

constexpr int LockWaitMilliseconds = 5000;

void CreatePrivately(const std::string& file)
{
    // The mode applies only to a file made here; one that exists keeps its own.
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "cannot open " + file);
    close(descriptor);
}

int Bind(sqlite3_stmt* statement, int index, const Database::Parameter& parameter)
{
    if (const auto* text = std::get_if<std::string_view>(&parameter))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const auto* number = std::get_if<double>(&parameter))
        return sqlite3_bind_double(statement, index, *number);
    return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(parameter));
}

Database::Row ReadRow(sqlite3_stmt* statement)
{
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // A NULL column gives a null pointer and 0 bytes, so it reads as an empty text.
        const unsigned char* text = sqlite3_column_text(statement, column);
        row.emplace_back(text, text + sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

Database::Database(const std::string& file) : connection(nullptr, sqlite3_close)
{
    CreatePrivately(file);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // Owned before the check, since a failed open can still leave a handle, which holds the
    // message and needs closing.
    connection.reset(opened);
    Check(status == SQLITE_OK);
    sqlite3_busy_timeout(opened, LockWaitMilliseconds);
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

void Database::RunScript(const char* sql)
{
    Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK);
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Parameter> parameters)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    // SQLite numbers parameters from 1, hence the increment first.
    for (const Parameter& parameter : parameters)
        Check(Bind(statement, ++index, parameter) == SQLITE_OK);

    std::vector<Row> rows;
    int status;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW)
        rows.push_back(ReadRow(statement));
    // An error ends the loop as well, and the rows read so far are then dropped.
    Check(status == SQLITE_DONE);
    return rows;
}

void Database::RollBack()
{
    // After some errors, a full disk among them, SQLite has rolled back already.
    if (!sqlite3_get_autocommit(connection.get()))
        RunScript("ROLLBACK");
}

void Database::Check(bool succeeded) const
{
    // The message belongs to the connection's latest call, so check before making another.
    if (!succeeded)
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection.get()));
}

} // namespace zendrik
