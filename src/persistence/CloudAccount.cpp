/*
 * Keeps the player's cloud account: it restores the stored login, logs in or registers, fetches
 * the cloud copy and uploads saves. LoadPlayfab starts a session, and each step then starts the
 * next from its answer: password, login, data, merged copy written back. The state member records
 * how far this has come and keeps a second login from starting. Answers arrive later, so each
 * callback is wrapped by InSession and dropped once the session it was asked in has ended.
 */
#include "persistence/CloudAccount.h"

#include "app/Application.h"
#include "core/DecodeError.h"
#include "persistence/MainMenu.h"
#include "persistence/SaveSystem.h"
#include "platform/CredentialStore.h"
#include "platform/Logger.h"

namespace zendrik {

using namespace SavePaths;

// Wraps a callback so that it runs only while the session it was made in is alive. The wrapper
// holds a weak pointer, so a waiting answer does not keep the session alive; once LoadPlayfab
// replaces the session, or the account is destroyed, the answer is ignored and the captured this
// is not used.
auto CloudAccount::InSession(auto callback) const
{
    return [askedIn = std::weak_ptr(session), callback](const auto&... answer) {
        if (!askedIn.expired())
            callback(answer...);
    };
}

void CloudAccount::LoadPlayfab()
{
    // Comes first, so that late answers from the earlier session cannot alter what is reset below.
    // The bool's value is never read; only its lifetime counts.
    session = std::make_shared<bool>();
    state = CloudState::LoggedOut;
    copy = {};
    ReadLoginRecord();
    if (login.userEmail.empty() || CanLogIn())
        return CloudLogin();

    state = CloudState::LoggingIn;
    app.platform.credentials.Read(login.userEmail, InSession([this](const std::optional<std::string>& password) {
                                      // No stored password becomes an empty one, and CanLogIn
                                      // decides whether that will do.
                                      login.userPassword = password.value_or("");
                                      // CloudLogin starts only from LoggedOut, so the state must
                                      // be put back before the call.
                                      state = CloudState::LoggedOut;
                                      CloudLogin();
                                  }));
}

void CloudAccount::ReadLoginRecord()
{
    login = {};
    try {
        if (app.saveSystem->SaveExists(PlayfabFile))
            login = app.saveSystem->LoadPlayer<PlayfabData>(PlayfabFile);
    } catch (const FileError& error) {
        // An unreadable record is logged, and the player is treated as having no stored login.
        app.platform.log.Error(error.what());
    }
    if (login.userPassword.empty())
        return;
    // An earlier build kept the password in the file, and a plain write would leave it in the file's companion.
    DeleteLoginFiles();
    // The password is still held in login, so it can be handed to the credential store after the
    // files are gone.
    WriteLoginRecord();
}

void CloudAccount::WriteLoginRecord() const
{
    app.platform.credentials.Write(login.userEmail, login.userPassword);
    try {
        app.saveSystem->SavePlayer(login, PlayfabFile);
    } catch (const DecodeError& error) {
        app.platform.log.Error(error.what());
    }
}

void CloudAccount::DeleteLoginFiles() const
{
    try {
        // The previous and temporary companions can hold the same record, so they go too.
        for (const std::string& path : {std::string(PlayfabFile), Previous(PlayfabFile), Temporary(PlayfabFile)}) {
            if (app.saveSystem->SaveExists(path))
                app.saveSystem->Delete(path);
        }
    } catch (const FileError& error) {
        menu.InitializeError(std::string("The stored login could not be deleted. ") + error.what());
    }
}

void CloudAccount::CloudLogin()
{
    // A second call while a login is running, or after one has succeeded, does nothing.
    if (state != CloudState::LoggedOut || !CanLogIn())
        return;
    state = CloudState::LoggingIn;
    app.platform.cloud.LogIn(login.userEmail, login.userPassword,
                             InSession([this](const std::string& id) { OnLoginSuccess(id); }),
                             InSession([this](const CloudError& error) { OnLoginFailure(error); }));
}

void CloudAccount::MoveSelection(int places)
{
    // Wraps in both directions. In C++ a negative number keeps its sign under %, so from field 0 a
    // step of -1 gives -1; adding FormFields and taking the remainder again gives the last field.
    InputSelected = ((InputSelected + places) % FormFields + FormFields) % FormFields;
    ++selectionMoves;
}

void CloudAccount::OnLoginSuccess(const std::string& accountId)
{
    login.userID = accountId;
    // Written only after the service has accepted the login, and with the account id included.
    WriteLoginRecord();
    ObtainData();
}

void CloudAccount::OnLoginFailure(const CloudError& error)
{
    menu.InitializeError("Error: Login failed.\nPlayfab: " + error.text);
    // A failed login is followed by an attempt to register with the same details. The state stays
    // LoggingIn meanwhile, so no other login can start.
    app.platform.cloud.Register(login.userEmail, login.userPassword, login.userUsername,
                                InSession([this](const std::string& id) { OnRegisterSuccess(id); }),
                                InSession([this](const CloudError& refusal) { OnRegisterFailure(refusal); }));
}

void CloudAccount::OnRegisterSuccess(const std::string& accountId)
{
    OnLoginSuccess(accountId);
    menu.InitializeError("New Account was made under: " + login.userUsername, PopUpTone::Sucess);
}

void CloudAccount::OnRegisterFailure(const CloudError& error)
{
    // Allows another attempt from the form.
    state = CloudState::LoggedOut;
    menu.InitializeError("Error: Register failed.\nPlayfab: " + error.text);
}

void CloudAccount::Logout()
{
    app.platform.cloud.LogOut();
    app.platform.credentials.Erase(login.userEmail);
    DeleteLoginFiles();
    menu.Start();
}

void CloudAccount::ObtainData()
{
    state = CloudState::Fetching;
    // Emptied before asking, so no earlier copy remains if the fetch fails.
    copy = {};
    app.platform.cloud.GetUserData(login.userID.value_or(""),
                                   InSession([this](const CloudValues& values) { UserDataSuccess(values); }),
                                   InSession([this](const CloudError& error) {
                                       UserDataFailure(error);
                                       RefuseCopy(error.text);
                                   }));
}

void CloudAccount::UserDataSuccess(const CloudValues& values)
{
    try {
        copy = ReadCloudCopy(values, app.saveSystem->Envelope(), app.platform.log);
    } catch (const DecodeError& error) {
        app.platform.log.Error(error.what());
        // Returning here keeps SavePlayfabDirectly from uploading the empty copy over the
        // account's data.
        return RefuseCopy(error.what());
    }
    state = CloudState::Ready;
    SavePlayfabDirectly();
}

void CloudAccount::UserDataFailure(const CloudError& error) const
{
    app.platform.log.Line(error.text);
    app.platform.log.Line(error.report);
}

/// Playing a fresh record in its place would overwrite both the account and the local save.
void CloudAccount::RefuseCopy(const std::string& reason)
{
    // Not LoggedOut, so CloudLogin does nothing until LoadPlayfab starts afresh.
    state = CloudState::Unreadable;
    menu.InitializeError("Your cloud save could not be loaded.\n" + reason);
}

void CloudAccount::SavePlayfab(const PlayerData& player, const PremiumData& premium,
                               std::function<void(bool)> onOutcome)
{
    const SaveSystem& saves = *app.saveSystem;
    app.platform.log.Line("save playfab");
    CloudChanges changes{{CloudKeys::Player, saves.Envelope().Save(player)},
                         {CloudKeys::Premium, "PREMIUM>" + saves.Envelope().Save(premium)}};
    // The emergency export is an extra: if it fails, the player and premium records are still
    // uploaded.
    try {
        changes.emplace(CloudKeys::PremiumEmergency, saves.ExportPremium(true));
    } catch (const FileError& error) {
        app.platform.log.Error(error.what());
    }
    Upload(changes, std::move(onOutcome));
}

void CloudAccount::SavePlayfabDirectly()
{
    app.platform.log.Line("save playfab custom");
    const std::string text = app.saveSystem->Envelope().Save(copy.PlayfabPlayerData);
    // Writes the merged record first and removes the outdated keys only after that succeeds. The
    // list of keys is copied into the callback, since copy may be replaced before the answer
    // arrives.
    Upload({{CloudKeys::Player, text}}, [this, merged = copy.outdatedKeys](bool saved) {
        // Until then the old values are the account's only copy.
        if (!saved)
            return;
        for (const std::string& key : merged)
            DeleteOutdatedPlayfab(key);
    });
}

void CloudAccount::DeleteOutdatedPlayfab(const std::string& key)
{
    // A key without a value stands for its removal.
    Upload({{key, std::nullopt}});
}

void CloudAccount::Upload(const CloudChanges& changes, std::function<void(bool)> onOutcome)
{
    const auto tell = [onOutcome = std::move(onOutcome)](bool saved) {
        // The outcome is optional, and calling an empty std::function would throw.
        if (onOutcome)
            onOutcome(saved);
    };
    // If the session ends before the answer, the caller is told neither success nor failure.
    app.platform.cloud.UpdateUserData(changes, InSession([tell] { tell(true); }),
                                      InSession([this, tell](const CloudError& error) {
                                          UserDataFailure(error);
                                          tell(false);
                                      }));
}

} // namespace zendrik
