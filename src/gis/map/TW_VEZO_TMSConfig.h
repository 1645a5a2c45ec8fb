#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QStringList>

// One tile-map service: its name (the display name of a tile layer made from it), description and
// the kernel's layer definition text.
class TWClass_VEZO_TMSConfig : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_TMSConfig)

    enum : uint8_t
    {
        PropServiceName = 1,
        PropServiceDescription = 2,
        PropServiceConfigString = 3,
    };

    void InitProperties() override;
    QString GetUserClassName() const override { return ServiceName(); }

    QString ServiceName() const { return GetPVString(PropServiceName); }
    void SetServiceName(const QString& name) { SetPVString(PropServiceName, name); }
    QString ServiceDescription() const { return GetPVString(PropServiceDescription); }
    void SetServiceDescription(const QString& text) { SetPVString(PropServiceDescription, text); }
    QString ServiceConfigString() const { return GetPVString(PropServiceConfigString); }
    void SetServiceConfigString(const QString& text) { SetPVString(PropServiceConfigString, text); }
};

// The named tile-map services offered for tile layers; on its own the list is the tile-service
// configuration file ("BorlexTMSConfiguration" 1.1).
class TWClass_VEZO_TMSConfigs : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_TMSConfigs)

    static constexpr int16_t OldStreamClassId = 0;
    static const TSTMIdf& StreamIdentifier();

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;

    TWClass_VEZO_TMSConfig* Config(qsizetype index) const;
    TWClass_VEZO_TMSConfig* AddConfig(const QString& name, const QString& description, const QString& definition);
    // Appends the built-in services: the OpenStreetMap tiles and the NASA Blue Marble imagery.
    void PrepareDefaults();
    // The layer definition of OpenStreetMap's tiles from every configured tile server.
    static QString OSMTilesConfigString();
    // The service named "OpenStreetMaps Tiles" (ignoring case); none when the list lacks it.
    TWClass_VEZO_TMSConfig* GetDefaultOSMConfig() const;
    // Replaces the list by the configuration file's. When there is no file, the user is asked
    // whether to download it from the update server (DownloadConfig); false (the list unchanged)
    // when there is still none. A file of another kind or a damaged one raises with its file name.
    bool PrepareFromConfig(const QString& fileName);
    // Downloads the file of this name from the update server through the program's HTTP client.
    // The bytes must read as a tile-service list before they replace the file, whole and
    // atomically; a failed, cut or damaged download raises its reason and leaves the file as it
    // was (or absent). False when the user cancelled the transfer.
    static bool DownloadConfig(const QString& fileName);
    // The address the file is downloaded from: the update server's base address and the name.
    static QString ConfigDownloadAddress(const QString& fileName);
    // Writes the list into the file, whole and atomically.
    void WriteConfig(const QString& fileName);

    // The addresses of the built-in services: the tile servers are "OSMTileServers" of the section
    // "System" of the main INI file (separated by blanks or commas) when set.
    static QStringList DefaultOSMTileServers();
    static QString DefaultImageryServer();
};
