/*
 * Manages the list of tile-map services: built-in entries, loading from and saving to a
 * configuration file, and fetching that file when it is missing. PrepareFromConfig drives the
 * loading; it asks the user, calls DownloadConfig if agreed, reads the file into a separate list
 * and only then replaces its own entries. DownloadConfig checks the received bytes by loading them
 * in the same way before it touches the disk. A refusal or a cancelled transfer comes back as
 * false, while failures are thrown as EBorlexError.
 */
#include "gis/map/TW_VEZO_TMSConfig.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_Property.h"
#include "foundation/net/TBorlexHTTP.h"
#include "foundation/resources/LocalizedString.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_VEZO_TMSConfig, TW_Borlex)

void TWClass_VEZO_TMSConfig::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropServiceName);
    InitProperty<TW_PropertyString>(PropServiceDescription);
    InitProperty<TW_PropertyString>(PropServiceConfigString);
}

BORLEX_CLASS_IMPL(TWClass_VEZO_TMSConfigs, TW_Borlex)

const TSTMIdf& TWClass_VEZO_TMSConfigs::StreamIdentifier()
{
    // Built on the first call and shared afterwards; DownloadConfig checks received data against
    // this same identifier.
    static const TSTMIdf identifier = TSTMIdf::Make(u"BorlexTMSConfiguration"_s, 1, 1);
    return identifier;
}

void TWClass_VEZO_TMSConfigs::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_VEZO_TMSConfig::StaticClass());
}

void TWClass_VEZO_TMSConfigs::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    // Entries of this list are service configurations, and with a minimum of 0 the list may be
    // empty.
    options.CollectionClass = &TWClass_VEZO_TMSConfig::StaticClass();
    options.MinItemCount = 0;
}

TSTMIdf TWClass_VEZO_TMSConfigs::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = OldStreamClassId;
    return StreamIdentifier();
}

TWClass_VEZO_TMSConfig* TWClass_VEZO_TMSConfigs::Config(qsizetype index) const
{
    // An index outside the list gives null instead of failing, and so does an entry of another
    // class; callers must test the result.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_VEZO_TMSConfig::StaticClass()) ? static_cast<TWClass_VEZO_TMSConfig*>(item)
                                                                            : nullptr;
}

TWClass_VEZO_TMSConfig* TWClass_VEZO_TMSConfigs::AddConfig(const QString& name, const QString& description,
                                                          const QString& definition)
{
    // The list keeps the entry. PrepareFromConfig frees all entries, so a pointer returned here
    // must not be used after it.
    auto* added = AddClassToCollection<TWClass_VEZO_TMSConfig>();
    added->SetServiceName(name);
    added->SetServiceDescription(description);
    added->SetServiceConfigString(definition);
    return added;
}

QStringList TWClass_VEZO_TMSConfigs::DefaultOSMTileServers()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TExtIniFile* ini = config ? config->IniFile() : nullptr;
    // Without a configuration or an INI file this stays empty, which leads to the built-in servers
    // below.
    const QString set = ini ? ini->ReadString(u"System"_s, u"OSMTileServers"_s, QString()).trimmed() : QString();
    // A run of blanks and commas counts as one separator: "a, b" gives two servers, and separators
    // at either end add no empty ones.
    const QStringList servers = set.split(QRegularExpression(u"[\\s,]+"_s), Qt::SkipEmptyParts);
    // At most the first four configured servers are used; any further ones are ignored.
    if (!servers.isEmpty())
        return servers.mid(0, 4);
    return {u"https://a.tile.openstreetmap.org/"_s, u"https://b.tile.openstreetmap.org/"_s,
            u"https://c.tile.openstreetmap.org/"_s, u"https://tile.openstreetmap.org/"_s};
}

QString TWClass_VEZO_TMSConfigs::DefaultImageryServer()
{
    return u"https://neo.gsfc.nasa.gov/wms/wms"_s;
}

QString TWClass_VEZO_TMSConfigs::OSMTilesConfigString()
{
    const QStringList osm = DefaultOSMTileServers();
    QStringList tiles = {u"[TatukGIS Layer]"_s, u"Storage=WEBTILES"_s, u"Type=TMS"_s, u"Name=tatukgis_osm"_s,
                         u"Caption=OpenStreetMaps Tiles"_s};
    // The keys count from 1 while the list counts from 0, so two servers give Url1 and Url2.
    for (qsizetype i = 0; i < osm.size(); ++i)
        tiles.append(u"Url%1=%2"_s.arg(i + 1).arg(osm[i]));
    tiles.append(u"Format=png"_s);
    return tiles.join(u"\r\n"_s);
}

void TWClass_VEZO_TMSConfigs::PrepareDefaults()
{
    // Entries are appended without looking for existing ones, so a second call would duplicate
    // them. GetDefaultOSMConfig finds this entry by its name, so the two texts must stay equal
    // apart from case.
    AddConfig(u"OpenStreetMaps Tiles"_s, u"map based on OSM data"_s, OSMTilesConfigString());
    // The XMin to YMax box is larger than the world: 332 - (-180) = 512 degrees wide and 90 -
    // (-166) = 256 high. The Extent values give the real 360 by 180 degrees. The names in braces
    // are left in the text as placeholders.
    const QStringList imagery = {
        u"[TatukGIS Layer]"_s, u"Storage=WEBTILES"_s, u"Name=nasa_bmng"_s, u"Caption=NASA BMNG"_s,
        u"Url1="_s + DefaultImageryServer() +
            u"?request=GetMap&layers=BMNG&srs=EPSG:4326&format=image/jpeg&styles=Jun&width={width}&height={height}"
            u"&bbox={xmin},{ymin},{xmax},{ymax}"_s,
        u"Format=jpg"_s, u"StartLevelForced=2"_s, u"EndLevel=7"_s, u"EPSG=4326"_s, u"XMin=-180"_s, u"YMin=-166"_s,
        u"XMax=332"_s, u"YMax=90"_s, u"Extent.XMin=-180"_s, u"Extent.YMin=-90"_s, u"Extent.XMax=180"_s,
        u"Extent.YMax=90"_s, u"TileWidth=480"_s, u"TileHeight=480"_s,
        u"Copyright=NASA Earth Observations, https://neo.gsfc.nasa.gov"_s};
    AddConfig(u"NASA BMNG"_s, u"NASA BMNG"_s, imagery.join(u"\r\n"_s));
}

TWClass_VEZO_TMSConfig* TWClass_VEZO_TMSConfigs::GetDefaultOSMConfig() const
{
    // The first match wins when several entries bear the name.
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_VEZO_TMSConfig* config = Config(i);
            config && config->ServiceName().compare(u"OpenStreetMaps Tiles"_s, Qt::CaseInsensitive) == 0)
            return config;
    return nullptr;
}

namespace TWVEZOTMSConfigDetail {

constexpr uint16_t TextFileMissing = 10200;   // "The file %s could not be found. Do you want to download it?"
constexpr uint16_t TextConfigMissing = 5559;  // "Config file missing"
constexpr uint16_t TextDownloadConfig = 5562; // "Download configuration file"
constexpr uint16_t TextNoUpdateServer = 11394;
constexpr uint16_t TextNotDownloaded = 11395;
constexpr uint16_t TextNoConfiguration = 11396;
constexpr uint16_t TextNotCreated = 1709; // "The file %s could not be created."

} // namespace TWVEZOTMSConfigDetail

QString TWClass_VEZO_TMSConfigs::ConfigDownloadAddress(const QString& fileName)
{
    QString base = UpdateServerURL();
    // Strips every trailing slash, so that exactly one joins base and name; a base of slashes
    // alone ends up empty and counts as not set.
    while (base.endsWith(u'/'))
        base.chop(1);
    if (base.isEmpty())
        return {};
    // Only the last part of the path is sent, never the local folder, and it is encoded: "my
    // tiles.cfg" becomes "my%20tiles.cfg".
    return base + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(fileName).fileName()));
}

bool TWClass_VEZO_TMSConfigs::DownloadConfig(const QString& fileName)
{
    using namespace TWVEZOTMSConfigDetail;
    const QString address = ConfigDownloadAddress(fileName);
    // Every failure says first that the file was left as it was, then why.
    const auto failed = [&fileName](const EBorlexError* reason, const QString& text) {
        EBorlexError e = EBorlexError::CreateResFmt(TextNotDownloaded, {fileName});
        if (!text.isEmpty())
            e.AddLine(text);
        // The lines of the underlying error come last, after the general message and the optional
        // explanation.
        if (reason)
            for (const QString& line : reason->Errors())
                e.AddLine(line);
        // Throws on every path, so code after a call to failed is not reached; the steps below
        // rely on that instead of returning.
        throw e;
    };
    if (address.isEmpty())
        failed(nullptr, LocalizedString(TextNoUpdateServer));
    QByteArray bytes;
    try {
        // False means the user cancelled, which is not an error: nothing is thrown and nothing has
        // been written yet.
        if (!GlobalHTTPClient().Get(TextDownloadConfig, address, bytes))
            return false;
    } catch (const EBorlexError& e) {
        failed(&e, QString());
    }
    // Read before anything is written: a cut or foreign download never replaces the file.
    try {
        // This list serves only as a test and is dropped; what gets written later is the
        // downloaded bytes themselves, not a re-saved copy.
        auto loaded = TW_Borlex::CreateRoot<TWClass_VEZO_TMSConfigs>();
        TBorlexStream stream(bytes);
        // Comes before loading, so data of another stream type is refused before any of it is read
        // as services.
        stream.CheckStream(StreamIdentifier());
        loaded->LoadBorlexClassFromStream(stream);
    } catch (const EBorlexError& e) {
        failed(&e, LocalizedStringFmt(TextNoConfiguration, {address}));
    } catch (const std::exception& e) {
        // Other exceptions have no list of lines to copy, so their message is joined to the
        // explanation.
        failed(nullptr, LocalizedStringFmt(TextNoConfiguration, {address}) + u"\r\n"_s + QString::fromUtf8(e.what()));
    }
    // The result is not tested here; if the folder cannot be made, opening the file fails and
    // reports it.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file and replaces the target only in commit. The order of
    // the tests matters: commit is reached only after all bytes were accepted, and otherwise the
    // old file stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        failed(nullptr, LocalizedStringFmt(TextNotCreated, {fileName}));
    return true;
}

bool TWClass_VEZO_TMSConfigs::PrepareFromConfig(const QString& fileName)
{
    using namespace TWVEZOTMSConfigDetail;
    // An empty name is refused before the user is asked anything.
    if (fileName.isEmpty())
        return false;
    // A missing file is offered for download once; a refusal leaves the list as it is.
    if (!QFileInfo(fileName).isFile()) {
        if (MessageDialogResFmt(TextFileMissing, {fileName}, TextConfigMissing, {mbYes, mbNo}, mbYes,
                                mtConfirmation) != mrYes)
            return false;
        // False here is a cancelled transfer; a failed one leaves this method as an exception,
        // with the list still unchanged.
        if (!DownloadConfig(fileName))
            return false;
    }
    // Looks at the disk again, whichever way the file should have got there.
    if (!QFileInfo(fileName).isFile())
        return false;
    // Read into a list of its own first, so that a damaged file leaves this one as it was.
    auto loaded = TW_Borlex::CreateRoot<TWClass_VEZO_TMSConfigs>();
    // Throws on a bad file, so it must stay ahead of the loop that empties this list.
    loaded->LoadBorlexClassFromFile(fileName, true);
    // Removes from the end and reads Count anew each time, so no index goes stale as the list
    // shrinks.
    while (Count() > 0)
        FreeCollectionItem(At(Count() - 1));
    AddCollectionClassItems(loaded.get());
    return true;
}

void TWClass_VEZO_TMSConfigs::WriteConfig(const QString& fileName)
{
    // Creates missing parent folders first, since saving needs an existing one.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    SaveBorlexClassToFile(fileName);
}
