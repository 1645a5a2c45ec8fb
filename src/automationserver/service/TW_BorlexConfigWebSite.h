#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_BorlexConfigWebLayout;
class TWClass_BorlexConfigWebLayouts;

// A web site of the portal: its folders, its database login and the layouts it publishes.
class TWClass_BorlexConfigWebSite : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexConfigWebSite)

    enum : uint8_t
    {
        PropName = 1,
        PropWebSiteRoot = 2,
        PropDBAlias = 3,
        PropDBUser = 4,
        PropDBPassWD = 5,
        PropTmpFileFolder = 6,
        PropImageToolsTemplate = 7,
        ChildLayouts = 8,
        PropEnableSQLLog = 9,
        PropEncodeURL = 10,
    };

    void InitProperties() override;
    QString GetUserClassName() const override { return Name(); }
    void SetUserClassName(const QString& name) override { SetName(name); }
    int32_t ClassChangeMsg() const override { return 331; }

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    // Always with a trailing "/" when set.
    QString WebSiteRoot() const;
    void SetWebSiteRoot(const QString& value) { SetPVPathString(PropWebSiteRoot, value); }
    QString DBAlias() const { return GetPVString(PropDBAlias); }
    void SetDBAlias(const QString& value) { SetPVString(PropDBAlias, value); }
    QString DBUser() const { return GetPVString(PropDBUser); }
    void SetDBUser(const QString& value) { SetPVString(PropDBUser, value); }
    // The stored value as it stands ("CryptPwd:…", plain text of an older file, or empty once the
    // password lives in the secret store).
    QString DBPassWD() const { return GetPVString(PropDBPassWD); }
    void SetDBPassWD(const QString& value) { SetPVString(PropDBPassWD, value); }
    QString TmpFileFolder() const { return GetPVPathString(PropTmpFileFolder); }
    void SetTmpFileFolder(const QString& value) { SetPVPathString(PropTmpFileFolder, value); }
    QString ImageToolsTemplate() const { return GetPVPathString(PropImageToolsTemplate); }
    void SetImageToolsTemplate(const QString& value) { SetPVPathString(PropImageToolsTemplate, value); }
    TWClass_BorlexConfigWebLayouts* Layouts() const;
    bool EnableSQLLog() const { return GetPVBoolean(PropEnableSQLLog); }
    void SetEnableSQLLog(bool value) { SetPVBoolean(PropEnableSQLLog, value); }
    bool EncodeURL() const { return GetPVBoolean(PropEncodeURL); }
    void SetEncodeURL(bool value) { SetPVBoolean(PropEncodeURL, value); }

    TWClass_BorlexConfigWebLayout* StartLayout() const;

    // The secret-store key of the site's database password.
    QString SecretKey() const;
    // "CryptPwd:" + scrambled gives the password unscrambled; any other text is the password.
    static QString UnprotectPassword(const QString& stored);
    // Moves a password held in the file into the secret store (main thread: the store answers
    // through the event loop) and keeps it for the requests; without one, the store's is kept.
    void TakePasswordIntoStore();
    // The password the requests log in with (taken by TakePasswordIntoStore).
    QString Password() const { return FPassword; }

    // Run-time, set by the site frame.
    bool DirectoryValid = false;
    bool TmpFileFolderExists = false;

private:
    QString FPassword;
};
