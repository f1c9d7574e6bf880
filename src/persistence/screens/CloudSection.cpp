/*
 * Shows the title menu's cloud panel from the account that `MainMenu` holds: the login form while
 * it is logged out, the state of its save otherwise. What the player types, focuses or presses
 * goes straight to the account, and `Refresh` writes the account's state back into the widgets.
 * The panel's only state of its own is the count of keyboard moves it has followed. `Connect` has
 * to come before `Refresh`, as `menu` is null until then.
 */
#include "persistence/screens/CloudSection.h"

#include "core/Array.h"
#include "persistence/MainMenu.h"
#include "persistence/screens/SaveSummary.h"

#include <utility>

namespace zendrik {
namespace {

struct FormField {
    Input CloudSection::*input;
    std::string PlayfabData::*text;
};

/// In the order of the Tab key.
constexpr auto Fields = Table<FormField>({
    {.input = &CloudSection::UsernameField, .text = &PlayfabData::userUsername},
    {.input = &CloudSection::EmailField, .text = &PlayfabData::userEmail},
    {.input = &CloudSection::PasswordField, .text = &PlayfabData::userPassword},
});
// `InputSelected` is an index into this table, so a field added on one side only must stop the
// build.
static_assert(Fields.Length == CloudAccount::FormFields);

std::string StatusText(const CloudAccount& account)
{
    if (account.State() == CloudState::Ready)
        return ProgressText(account.copy.PlayfabPlayerData);
    if (account.State() == CloudState::Unreadable)
        return "Your cloud save could not be loaded.";
    // `Refresh` shows the form instead while logged out, so that state does not end up as "Logging
    // in...".
    return account.State() == CloudState::Fetching ? "Fetching your save..." : "Logging in...";
}

} // namespace

void CloudSection::Connect(MainMenu& titleMenu, Action onPlay)
{
    menu = &titleMenu;
    for (int place = 0; place < Fields.Length; ++place) {
        Input& input = this->*Fields[place].input;
        // `place` is captured by value, since the loop is long over when the player types.
        input.OnEdit([this, place](const std::string& typed) { menu->account.login.*Fields[place].text = typed; });
        input.OnFocus([this, place] { menu->account.InputSelected = place; });
    }
    // Moves made before now count as followed, so the first refresh does not take the focus
    // because of them.
    selectionMoves = menu->account.SelectionMoves();
    LoginButton.OnPress([this] { menu->account.CloudLogin(); });
    FetchAgainButton.OnPress([this] { menu->account.ObtainData(); });
    LogoutButton.OnPress([this] { menu->account.Logout(); });
    PlayPlayfabButton.OnPress([this, onPlay = std::move(onPlay)] {
        menu->PlayPlayfab();
        onPlay();
    });
}

void CloudSection::Refresh()
{
    const bool loggedOut = menu->account.State() == CloudState::LoggedOut;
    if (LoginCloudPanel.SetShown(loggedOut))
        RefreshForm();
    if (LoadCloudPanel.SetShown(!loggedOut))
        RefreshAccount();
}

void CloudSection::RefreshForm()
{
    const CloudAccount& account = menu->account;
    for (const FormField& field : Fields)
        (this->*field.input).SetText(account.login.*field.text);
    LoginButton.SetEnabled(account.CanLogIn());
    // Focus moves only when the keyboard has moved the selection since the last refresh. With 2
    // stored and 3 in the account, the field is focused and 3 is stored; the next refresh finds 3
    // and 3 and leaves the focus where a click may have put it.
    if (std::exchange(selectionMoves, account.SelectionMoves()) != account.SelectionMoves())
        (this->*Fields[account.InputSelected].input).Focus();
}

void CloudSection::RefreshAccount()
{
    const CloudAccount& account = menu->account;
    PlayfabProgressText.SetText("Email: " + account.login.userEmail + "\n" + StatusText(account));
    PlayfabRecommended.SetShown(menu->IsPlayfabRecommended());
    PlayPlayfabButton.SetShown(account.State() == CloudState::Ready && menu->CanPlay());
    FetchAgainButton.SetShown(account.State() == CloudState::Unreadable);
}

} // namespace zendrik

#include "moc_CloudSection.cpp"
