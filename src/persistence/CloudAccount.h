#pragma once

#include "core/LoginData.h"
#include "persistence/CloudCopy.h"

#include <memory>

namespace zendrik {

class Application;
class MainMenu;

enum class CloudState {
    LoggedOut,
    LoggingIn,
    Fetching,
    Ready,
    /// Logged in, but the account's save did not arrive or does not read.
    Unreadable,
};

/// The player's account: the log-in, the copy of the save that it holds, and the uploads.
class CloudAccount {
public:
    CloudAccount(Application& app, MainMenu& menu) : app(app), menu(menu) {}

    /// Reads the stored login, and logs in with it if its password is to be had.
    void LoadPlayfab();
    bool CanLogIn() const { return !login.userEmail.empty() && !login.userPassword.empty(); }
    /// A log-in that fails is followed by an attempt to register.
    void CloudLogin();
    /// Forgets the login and its password, and starts the title menu over.
    void Logout();
    /// Fetches the account's save anew.
    void ObtainData();

    CloudState State() const { return state; }
    /// Not while the save is being fetched: its answer is uploaded again, and would land on the newer save.
    bool CanUpload() const { return state == CloudState::Ready || state == CloudState::Unreadable; }
    /// `onOutcome` may be empty. It is not called once the account has been left.
    void SavePlayfab(const PlayerData& player, const PremiumData& premium, std::function<void(bool saved)> onOutcome);
    /// Keeps the login for the next start: the record in its file, the password in the credential store.
    void WriteLoginRecord() const;

    /// Holds what the form shows.
    PlayfabData login;
    /// The user name, the e-mail and the password.
    static constexpr int FormFields = 3;
    /// The field of the form that has the keyboard, in the order of the Tab key: the user name, the e-mail, the
    /// password.
    int InputSelected = 0;
    /// Gives the keyboard to the field that many places on, going round.
    void MoveSelection(int places);
    /// Grows with every move of `MoveSelection`, which the form is to follow.
    int SelectionMoves() const { return selectionMoves; }
    /// Fresh records until the state is `Ready`.
    CloudCopy copy;

private:
    /// Makes a callback that does nothing after a log-out, a new start or the end of this object.
    auto InSession(auto callback) const;

    void ReadLoginRecord();
    void DeleteLoginFiles() const;

    void OnLoginSuccess(const std::string& accountId);
    void OnLoginFailure(const CloudError& error);
    void OnRegisterSuccess(const std::string& accountId);
    void OnRegisterFailure(const CloudError& error);
    void UserDataSuccess(const CloudValues& values);
    void UserDataFailure(const CloudError& error) const;
    void RefuseCopy(const std::string& reason);
    void SavePlayfabDirectly();
    void DeleteOutdatedPlayfab(const std::string& key);
    void Upload(const CloudChanges& changes, std::function<void(bool saved)> onOutcome = {});

    Application& app;
    MainMenu& menu;
    CloudState state = CloudState::LoggedOut;
    int selectionMoves = 0;
    std::shared_ptr<void> session;
};

} // namespace zendrik
