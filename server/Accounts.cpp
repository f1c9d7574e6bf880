/*
 * Decides who may register, log in, read and write, and turns a right password into a token.
 * Register and LogIn do their cheap checks on the calling thread, then queue the password hashing
 * in turns, and their outcome reaches the caller through granted. Both end in Grant, which stores
 * the hash of a new token and returns the token itself. Read and Write pass through Authorize
 * before they touch the store. Budgets taken before hashing are given back when the attempt turns
 * out not to count.
 */
#include "server/Accounts.h"

#include "server/Limits.h"
#include "server/Refusal.h"
#include "server/Secrets.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <optional>

namespace zendrik {
namespace {

constexpr std::size_t IdBytes = 12;
constexpr std::size_t TokenBytes = 32;

void Require(bool condition, const std::string& text)
{
    if (!condition)
        throw Refusal(HttpStatus::BadRequest, text);
}

std::size_t Characters(std::string_view utf8)
{
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. An é is C3 A9: C3
    // counts, A9 masked with C0 gives 80 and does not, so the result is 1.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    return std::count_if(utf8.begin(), utf8.end(), startsCharacter);
}

bool IsLine(std::string_view text, std::size_t longest)
{
    // The lambda takes an unsigned char because iscntrl is undefined for negative values, which
    // bytes above 7F can be as plain char. An empty text passes here.
    return Characters(text) <= longest
           && std::none_of(text.begin(), text.end(), [](unsigned char byte) { return std::iscntrl(byte); });
}

bool IsName(std::string_view text)
{
    // The search finds nothing in an empty text or one of spaces alone, so both are refused.
    return IsLine(text, limits::NameCharacters) && text.find_first_not_of(' ') != text.npos;
}

// Checks the shape, not whether the address exists. The split is at the first @, so a second one
// lands in the domain and is refused there; a@b fails for want of a dot, a@b..c for the empty part
// between two.
bool IsEmail(std::string_view text)
{
    const auto at = text.find('@');
    if (at == 0 || at == text.npos || !IsLine(text, limits::EmailCharacters) || text.find_first_of(" <>") != text.npos)
        return false;
    const auto domain = text.substr(at + 1);
    return domain.find('@') == text.npos && domain.find('.') != text.npos && domain.find("..") == text.npos
           && !domain.starts_with('.') && !domain.ends_with('.');
}

void CheckNewAccount(const Credentials& credentials, const std::string& username)
{
    Require(IsName(credentials.title), "The game's title is not valid.");
    Require(IsEmail(credentials.email), "That is not a valid e-mail address.");
    Require(IsName(username), fmt::format("The user name must have 1 to {} characters.", limits::NameCharacters));
    const std::size_t length = Characters(credentials.password);
    Require(
        length >= limits::ShortestPassword && length <= limits::LongestPassword,
        fmt::format("The password must have {} to {} characters.", limits::ShortestPassword, limits::LongestPassword));
}

// An unknown address and a wrong password share this answer, so its text does not tell which of
// them was wrong.
Refusal WrongCredentials()
{
    return {HttpStatus::Unauthorized, "Wrong e-mail address or password."};
}

Refusal TooManyGuesses(std::chrono::seconds wait)
{
    return {HttpStatus::TooManyRequests, fmt::format("Too many wrong passwords. Try again in {} s.", wait.count())};
}

Refusal TooManyAccounts(std::chrono::seconds wait)
{
    // Rounded up, so that 61 s reads as 2 minutes and a short wait never as 0.
    return {HttpStatus::TooManyRequests,
            fmt::format("Too many accounts were made from your address. Try again in {} minutes.",
                        std::chrono::ceil<std::chrono::minutes>(wait).count())};
}

} // namespace

void Accounts::Register(const Credentials& credentials, const std::string& username, const std::string& client,
                        Granted granted)
{
    CheckNewAccount(credentials, username);
    // An early answer only: the name can still be taken while this call waits for its turn, so Add
    // checks again. It also comes before the budget, so a taken name costs the client's network
    // nothing.
    store.CheckFree(credentials.title, credentials.email, username);
    const std::string network = ClientNetwork(client);
    if (const auto wait = newAccounts.Take(network, LoginThrottle::Clock::now()); wait.count() > 0)
        throw TooManyAccounts(wait);
    // All registrations take one turn among the strangers' log-ins, so that however many addresses register at once, a
    // player's first log-in on a new device waits for one of them at most; one address makes only a few anyway.
    turns.Run("registrations", HashTurns::Caller::Stranger, [=, this, granted = std::move(granted)] {
        // The turn may come after Register has returned, hence the queued lambda holds copies.
        // This inner one may use references, because it is called while those copies live.
        granted([&] {
            const std::string id = RandomHex(IdBytes);
            try {
                // The hash is computed as an argument, before Add takes the store's lock, so other
                // calls on the store do not wait for it.
                store.Add({.id = id,
                           .title = credentials.title,
                           .email = credentials.email,
                           .username = username,
                           .passwordHash = HashPassword(credentials.password)});
            } catch (...) {
                // No account was made, so the network gets its place back. Failures further down
                // keep it, as the account exists by then.
                newAccounts.Refund(network);
                throw;
            }
            // Makes the network known, so that a later log-in from there does not count as a
            // stranger's.
            store.Remember(id, network);
            return Grant(id);
        });
    });
}

void Accounts::LogIn(const Credentials& credentials, const std::string& client, Granted granted)
{
    const auto account = store.Find(credentials.title, credentials.email);
    if (!account)
        throw WrongCredentials();
    const auto now = LoginThrottle::Clock::now();
    // Both are checked before the password is hashed, so that a flood of guesses costs the server little.
    const std::string network = ClientNetwork(client);
    const bool stranger = !store.Knows(account->id, network);
    if (stranger)
        if (const auto wait = strangers.Take(account->id, now); wait.count() > 0)
            throw TooManyGuesses(wait);
    // This second limit goes by the client's address and applies to known networks too. If it
    // refuses, no guess is made, so the stranger's budget taken above is returned.
    if (const auto wait = throttle.Try(account->id, client, now); wait.count() > 0) {
        if (stranger)
            strangers.Refund(account->id);
        throw TooManyGuesses(wait);
    }
    const auto caller = stranger ? HashTurns::Caller::Stranger : HashTurns::Caller::Known;
    turns.Run(network, caller, [=, this, account = *account, granted = std::move(granted)] {
        granted([&] {
            // A wrong password leaves both the throttle's count and the stranger's budget used; a
            // right one clears them below.
            if (!PasswordMatches(credentials.password, account.passwordHash))
                throw WrongCredentials();
            throttle.Forgive(account.id, client);
            if (stranger)
                strangers.Refund(account.id);
            store.Remember(account.id, network);
            return Grant(account.id);
        });
    });
}

AccountValues Accounts::Read(const Access& access, const std::function<void(std::size_t bytes)>& holdRoom)
{
    Authorize(access);
    // Asked before the values are loaded, so that a throw from holdRoom keeps them out of memory.
    holdRoom(store.ValuesBytes(access.accountId));
    return store.Values(access.accountId);
}
void Accounts::Write(const Access& access, const Upload& upload)
{
    Authorize(access);
    // All keys are checked before the store is called, so a bad one leaves the upload wholly
    // unapplied. The limit is in bytes, unlike those for names.
    for (const auto& [key, value] : upload.changes)
        Require(!key.empty() && key.size() <= limits::KeyBytes, "A key is empty or too long.");
    store.Apply(access.accountId, HashToken(access.token), upload);
}

Access Accounts::Grant(const std::string& accountId)
{
    const std::string token = RandomHex(TokenBytes);
    // The store gets the hash alone, so the token cannot be read back later; this return value is
    // the one chance to hand it out.
    store.AddToken(accountId, HashToken(token));
    return {.accountId = accountId, .token = token};
}

void Accounts::LogOut(const std::string& token)
{
    store.EndToken(HashToken(token));
}

// The expiry is tested before the owner, so an expired token is reported as such whatever account
// it names. Once AddToken has deleted its row, the same token gets the first refusal instead.
void Accounts::Authorize(const Access& access)
{
    const auto token = store.FindToken(HashToken(access.token));
    if (!token)
        throw Refusal(HttpStatus::Unauthorized, "You are not logged in.");
    if (token->expired)
        throw Refusal(HttpStatus::Unauthorized, "Your log-in has expired. Log in again.");
    if (token->owner != access.accountId)
        throw Refusal(HttpStatus::Forbidden, "That is not your account.");
}

} // namespace zendrik
