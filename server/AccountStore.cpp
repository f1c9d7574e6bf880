/*
 * Keeps accounts, token hashes, saved values and the clients seen per account in one SQL database.
 * The public methods take the one mutex and then run their statements. The private helpers take no
 * lock, because a thread must not lock a std::mutex twice, so they have to be called with it held.
 * An upload passes through UseToken, then its changes, then CheckSize, all in one transaction, and
 * a check that fails leaves it by throwing a Refusal.
 */
#include "server/AccountStore.h"

#include "server/Limits.h"
#include "server/Refusal.h"

namespace zendrik {
namespace {

// Uniqueness is per title, so one e-mail address can have an account in each of two titles. Times
// are Julian day numbers, counted in days, so a token's age compares directly with tokenDays. IF
// NOT EXISTS leaves a table that is already there as it is, so a column added here does not reach
// an old database without an ALTER TABLE.
constexpr auto Schema = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        id            TEXT PRIMARY KEY,
        title         TEXT NOT NULL,
        email         TEXT NOT NULL COLLATE NOCASE,
        username      TEXT NOT NULL COLLATE NOCASE,
        password_hash TEXT NOT NULL,
        UNIQUE (title, email),
        UNIQUE (title, username));
    CREATE TABLE IF NOT EXISTS tokens (
        hash        TEXT PRIMARY KEY,
        account     TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        last_used   REAL NOT NULL DEFAULT (julianday()),
        last_upload INTEGER NOT NULL DEFAULT 0,
        created     REAL NOT NULL DEFAULT (julianday()));
    CREATE INDEX IF NOT EXISTS tokens_by_account ON tokens (account);
    CREATE TABLE IF NOT EXISTS data (
        account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        key     TEXT NOT NULL,
        value   TEXT NOT NULL,
        PRIMARY KEY (account, key));
    CREATE TABLE IF NOT EXISTS known_clients (
        account   TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        client    TEXT NOT NULL,
        last_seen REAL NOT NULL,
        PRIMARY KEY (account, client));
)";

/// Enough for every device and network that one player logs in from.
constexpr int KnownClientsPerAccount = 32;

/// A database of an earlier build has no creation time for its tokens: they count from their last use.
constexpr auto AddCreationTimes = R"(
    ALTER TABLE tokens ADD COLUMN created REAL NOT NULL DEFAULT 0;
    UPDATE tokens SET created = last_used;
)";

} // namespace

// The steps run at each start, so each must do no harm when repeated. The last one keeps the text
// from the 8th character on, as the prefix ::ffff: has 7, and skips a row whose short form the
// account already has.
AccountStore::AccountStore(const std::string& file, double tokenDays) : database(file), tokenDays(tokenDays)
{
    database.Transact([&] {
        database.RunScript(Schema);
        // Must follow the schema script: a table made just now has the column already, and adding
        // it twice would be an error.
        if (database.Run("SELECT 1 FROM pragma_table_info('tokens') WHERE name = 'created'", {}).empty())
            database.RunScript(AddCreationTimes);
        // Kept out of the schema script, where it would fail on an old table that does not have
        // the column yet.
        database.RunScript("CREATE INDEX IF NOT EXISTS tokens_by_age ON tokens (created)");
        // A server that listened on both kinds of address knew its IPv4 clients by their IPv4-mapped form.
        database.RunScript("UPDATE OR IGNORE known_clients SET client = substr(client, 8) "
                           "WHERE client LIKE '::ffff:%.%.%.%'");
    });
}

void AccountStore::Add(const Account& account)
{
    const std::scoped_lock lock(mutex);
    // The names bind to Account's fields by position, and the INSERT fills the table's columns by
    // position too, so a change of order in either must be followed here.
    const auto& [id, title, email, username, passwordHash] = account;
    // Check and insert share one hold of the lock, so no other thread can take the name through
    // this store in between.
    RefuseTaken(title, email, username);
    database.Run("INSERT INTO accounts VALUES (?, ?, ?, ?, ?)", {id, title, email, username, passwordHash});
}

void AccountStore::CheckFree(const std::string& title, const std::string& email, const std::string& username)
{
    const std::scoped_lock lock(mutex);
    RefuseTaken(title, email, username);
}

void AccountStore::RefuseTaken(const std::string& title, const std::string& email, const std::string& username)
{
    // The column's NOCASE collation applies, so addresses that differ only in the case of ASCII
    // letters count as the same.
    if (!database.Run("SELECT 1 FROM accounts WHERE title = ? AND email = ?", {title, email}).empty())
        throw Refusal(HttpStatus::Conflict, "That e-mail address already has an account.");
    if (!database.Run("SELECT 1 FROM accounts WHERE title = ? AND username = ?", {title, username}).empty())
        throw Refusal(HttpStatus::Conflict, "That user name is taken.");
}

// The e-mail in the result is the caller's spelling, which may differ in case from the stored one.
std::optional<Account> AccountStore::Find(const std::string& title, const std::string& email)
{
    enum Column { Id, Username, PasswordHash };
    const std::scoped_lock lock(mutex);
    const auto rows =
        database.Run("SELECT id, username, password_hash FROM accounts WHERE title = ? AND email = ?", {title, email});
    if (rows.empty())
        return std::nullopt;
    const auto& row = rows.front();
    return Account{
        .id = row[Id], .title = title, .email = email, .username = row[Username], .passwordHash = row[PasswordHash]};
}

void AccountStore::AddToken(const std::string& accountId, const std::string& tokenHash)
{
    const std::scoped_lock lock(mutex);
    database.Transact([&] {
        database.Run("DELETE FROM tokens WHERE created <= julianday() - ?", {tokenDays});
        // Runs after the expired tokens are gone, so they take up no places. The most recently
        // used ones are skipped by OFFSET, and LIMIT -1 takes all the rest: with a limit of 10,
        // the newest 9 stay and the INSERT makes the tenth.
        database.Run("DELETE FROM tokens WHERE hash IN "
                     "(SELECT hash FROM tokens WHERE account = ? ORDER BY last_used DESC LIMIT -1 OFFSET ?)",
                     {accountId, limits::TokensPerAccount - 1});
        // Not by the column's default: in a database of an earlier build that is 0.
        database.Run("INSERT INTO tokens (hash, account, created) VALUES (?, ?, julianday())", {tokenHash, accountId});
    });
}

std::optional<AccountStore::TokenRecord> AccountStore::FindToken(const std::string& tokenHash)
{
    enum Column { Account, Expired };
    const std::scoped_lock lock(mutex);
    // SQLite yields the comparison as 0 or 1. With 30 days, a token made exactly 30 days ago
    // counts as expired, the same rule by which AddToken deletes. The row is left in place, so the
    // caller can tell an expired token from an unknown one.
    const auto rows =
        database.Run("SELECT account, created <= julianday() - ? FROM tokens WHERE hash = ?", {tokenDays, tokenHash});
    if (rows.empty())
        return std::nullopt;
    return TokenRecord{.owner = rows.front()[Account], .expired = rows.front()[Expired] != "0"};
}

void AccountStore::EndToken(const std::string& tokenHash)
{
    const std::scoped_lock lock(mutex);
    database.Run("DELETE FROM tokens WHERE hash = ?", {tokenHash});
}

bool AccountStore::Knows(const std::string& accountId, const std::string& client)
{
    const std::scoped_lock lock(mutex);
    return !database.Run("SELECT 1 FROM known_clients WHERE account = ? AND client = ?", {accountId, client}).empty();
}

void AccountStore::Remember(const std::string& accountId, const std::string& client)
{
    const std::scoped_lock lock(mutex);
    database.Transact([&] {
        database.Run("INSERT INTO known_clients VALUES (?, ?, julianday()) "
                     "ON CONFLICT DO UPDATE SET last_seen = excluded.last_seen",
                     {accountId, client});
        // With 32 clients stored, a new one makes 33 and the one seen longest ago goes. A client
        // that was known already only gets a new time, so nothing is dropped.
        database.Run("DELETE FROM known_clients WHERE account = ? AND client NOT IN "
                     "(SELECT client FROM known_clients WHERE account = ? ORDER BY last_seen DESC LIMIT ?)",
                     {accountId, accountId, std::int64_t{KnownClientsPerAccount}});
    });
}

AccountValues AccountStore::Values(const std::string& accountId)
{
    enum Column { Key, Value };
    const std::scoped_lock lock(mutex);
    AccountValues values;
    for (auto& row : database.Run("SELECT key, value FROM data WHERE account = ?", {accountId}))
        values[row[Key]] = std::move(row[Value]);
    return values;
}

std::size_t AccountStore::ValuesBytes(const std::string& accountId)
{
    const std::scoped_lock lock(mutex);
    return Measure(accountId).bytes;
}

void AccountStore::Apply(const std::string& accountId, const std::string& tokenHash, const Upload& upload)
{
    const std::scoped_lock lock(mutex);
    database.Transact([&] {
        // Comes first, so that an overtaken upload is refused before any value is touched.
        UseToken(tokenHash, upload.number);
        for (const auto& [key, value] : upload.changes) {
            if (value)
                database.Run("REPLACE INTO data VALUES (?, ?, ?)", {accountId, key, *value});
            else
                database.Run("DELETE FROM data WHERE account = ? AND key = ?", {accountId, key});
        }
        // Measured after the changes, so a replaced value counts once and removals make room. Its
        // refusal relies on Transact undoing the writes when the lambda throws.
        CheckSize(accountId);
    });
}

void AccountStore::UseToken(const std::string& tokenHash, std::optional<std::int64_t> uploadNumber)
{
    database.Run("UPDATE tokens SET last_used = julianday() WHERE hash = ?", {tokenHash});
    if (!uploadNumber)
        return;
    // Test and update are one statement, and RETURNING gives a row only if it took effect. After
    // upload 5, number 5 may come again and 6 advances, but 4 matches no row and is refused.
    const auto advanced =
        database.Run("UPDATE tokens SET last_upload = ?1 WHERE hash = ?2 AND last_upload <= ?1 RETURNING 1",
                     {*uploadNumber, tokenHash});
    if (advanced.empty())
        throw Refusal(HttpStatus::Conflict, "A newer save has arrived already.");
}

AccountStore::Size AccountStore::Measure(const std::string& accountId)
{
    enum Column { Keys, Bytes };
    // The casts make length() count bytes instead of characters: an é is 1 character but 2 bytes
    // in UTF-8. An account without data sums to NULL, which ifnull turns into a 0 that stoull can
    // parse; the aggregate yields one row even then.
    const auto size =
        database
            .Run("SELECT count(*), ifnull(sum(length(CAST(key AS BLOB)) + length(CAST(value AS BLOB))), 0) "
                 "FROM data WHERE account = ?",
                 {accountId})
            .front();
    return {.keys = std::stoull(size[Keys]), .bytes = std::stoull(size[Bytes])};
}

void AccountStore::CheckSize(const std::string& accountId)
{
    const auto [keys, bytes] = Measure(accountId);
    // An account that is filled exactly to a limit still passes.
    if (keys > limits::AccountKeys || bytes > limits::AccountBytes)
        throw Refusal(HttpStatus::TooLarge, "The account has no room for this much data.");
}

} // namespace zendrik
