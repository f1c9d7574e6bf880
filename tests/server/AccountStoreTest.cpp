/*
 * Checks the account store on a real database file: which new accounts it refuses, which clients
 * it still knows after being reopened, and how it measures saved values. Each test gets a
 * temporary folder of its own with one account already added, so the tests share no data.
 */
#include "server/AccountStore.h"

#include "server/Refusal.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace zendrik {
namespace {

using namespace std::string_literals;

class Store : public testing::Test {
protected:
    Store()
    {
        // mkdtemp replaces the trailing X's in place, so it has to run before the database path is
        // built from the folder's name.
        if (!mkdtemp(folder.data()))
            throw std::runtime_error("cannot make " + folder);
        store.emplace(folder + "/accounts.db", 30);
        store->Add({.id = "1", .title = "zendrik", .email = "ada@example.org", .username = "ada", .passwordHash = "-"});
    }
    ~Store() override
    {
        // The store goes first, so that its database is no longer in use when the folder is
        // deleted.
        store.reset();
        std::filesystem::remove_all(folder);
    }

    std::string folder = std::filesystem::temp_directory_path() / "zendrik-store-XXXXXX";
    std::optional<AccountStore> store;
};

TEST_F(Store, TellsBeforeAddingWhetherTheAddressAndNameAreFree)
{
    struct Case {
        const char* title;
        const char* email;
        const char* username;
        const char* refusal;
    };
    // An empty refusal stands for a call that does not throw. The rows show that letter case does
    // not make an address or name a new one, and that both are free again under another title.
    for (const auto& [title, email, username, refusal] : {
             Case{"zendrik", "ADA@example.org", "bob", "That e-mail address already has an account."},
             Case{"zendrik", "bob@example.org", "Ada", "That user name is taken."},
             Case{"zendrik", "bob@example.org", "bob", ""},
             Case{"another", "ada@example.org", "ada", ""},
         }) {
        std::string refused;
        try {
            store->CheckFree(title, email, username);
        } catch (const Refusal& failure) {
            EXPECT_EQ(failure.status, HttpStatus::Conflict);
            refused = failure.what();
        }
        EXPECT_EQ(refused, refusal) << title << ' ' << email << ' ' << username;
    }
}

TEST_F(Store, KnowsTheIpv4ClientsOnceKnownByTheirMappedForm)
{
    store->Remember("1", "::ffff:192.0.2.7");
    store->Remember("1", "2001:db8::/64");
    // emplace destroys the old store before it opens the same file again, so the answers below
    // rest on what was saved.
    store.emplace(folder + "/accounts.db", 30);
    EXPECT_TRUE(store->Knows("1", "192.0.2.7"));
    EXPECT_TRUE(store->Knows("1", "2001:db8::/64"));
    // A lookup does not translate its argument: after reopening, only the dotted form finds the
    // entry.
    EXPECT_FALSE(store->Knows("1", "::ffff:192.0.2.7"));
}

TEST_F(Store, MeasuresTheValuesInBytes)
{
    store->Add({.id = "2", .title = "zendrik", .email = "bob@example.org", .username = "bob", .passwordHash = "-"});
    EXPECT_EQ(store->ValuesBytes("1"), 0u);
    // The s suffix keeps the zero byte, where a plain literal would end after the a. The key
    // without a value must add nothing to either sum.
    store->Apply("1", "-", {.changes = {{"save", "12345"}, {"é", "a\0b"s}, {"gone", std::nullopt}}});
    store->Apply("2", "-", {.changes = {{"other", "not counted"}}});

    std::size_t bytes = 0;
    for (const auto& [key, value] : store->Values("1"))
        bytes += key.size() + value.size();
    EXPECT_EQ(bytes, 4 + 5 + 2 + 3) << "é is two bytes, and the zero byte counts";
    EXPECT_EQ(store->ValuesBytes("1"), bytes);
}

} // namespace
} // namespace zendrik
