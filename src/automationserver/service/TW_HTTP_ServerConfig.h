/*
 * Declares the server's settings as numbered properties and child objects kept by the base class,
 * so the class adds no data fields. The accessors convert between the stored form and the type
 * callers work with. The log folder set here decides where the error log and the statistics file
 * are found.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/TResourceLanguage.h"

#include <cstdint>

class TWClass_BorlexConfigWebSites;
class TWClass_HTTP_JScriptSettings;

// The settings of the portal's HTTP server.
class TWClass_HTTP_ServerConfig : public TW_Borlex
{
    BORLEX_CLASS(TWClass_HTTP_ServerConfig)

    enum : uint8_t
    {
        // Properties and children share one range of numbers, 1 to 10 without 2, so a new member
        // needs a number that neither kind uses.
        PropPort = 1,
        PropLogFileFolder = 3,
        PropErrorPageHTML = 4,
        PropBaseURL = 5,
        ChildConfigWebSites = 6,
        PropUseJScript = 7,
        ChildJScriptSettings = 8,
        PropMainPageTitle = 9,
        PropServerLanguageID = 10,
    };

    void InitProperties() override;
    // "Preferences".
    QString GetUserClassName() const override;

    uint32_t Port() const { return GetPVWord32(PropPort); }
    void SetPort(uint32_t value) { SetPVWord32(PropPort, value); }
    // Folder and file settings go through the path accessors, whereas the base URL and the page
    // title are handled as plain strings.
    QString LogFileFolder() const { return GetPVPathString(PropLogFileFolder); }
    void SetLogFileFolder(const QString& value) { SetPVPathString(PropLogFileFolder, value); }
    QString ErrorPageHTML() const { return GetPVPathString(PropErrorPageHTML); }
    void SetErrorPageHTML(const QString& value) { SetPVPathString(PropErrorPageHTML, value); }
    QString BaseURL() const { return GetPVString(PropBaseURL); }
    void SetBaseURL(const QString& value) { SetPVString(PropBaseURL, value); }
    TWClass_BorlexConfigWebSites* ConfigWebSites() const;
    // The property is created as a byte and read here as a Boolean.
    bool UseJScript() const { return GetPVBoolean(PropUseJScript); }
    void SetUseJScript(bool value) { SetPVBoolean(PropUseJScript, value); }
    TWClass_HTTP_JScriptSettings* JScriptSettings() const;
    QString MainPageTitle() const { return GetPVString(PropMainPageTitle); }
    void SetMainPageTitle(const QString& value) { SetPVString(PropMainPageTitle, value); }
    TResourceLanguage ServerLanguageID() const { return TResourceLanguage(GetPVByte(PropServerLanguageID)); }
    void SetServerLanguageID(TResourceLanguage value) { SetPVByte(PropServerLanguageID, value); }
};
