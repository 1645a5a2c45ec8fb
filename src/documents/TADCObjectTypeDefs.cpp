/*
 * Holds the rules of a document archive and answers what may be added, how it may be stored and
 * how large it may get. A read starts from the defaults, takes the general switches, then the link
 * kinds, the type entries and the default trees, and stops early when the archive is off. The
 * lookups work on the entries read: no entries at all means no restriction by type, while a list
 * without a match refuses the type. One shared instance for the main configuration is built on
 * first use and replaced as a whole on a reload.
 */
#include "documents/TADCObjectTypeDefs.h"

#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/Ext_ZipStreams.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TADCObjectTypeDefsDetail {

// "Documents" flags: false only for "false" or "0"; a missing or empty value keeps the default.
bool ReadOnFlag(const TBorlexCustomIniFile& ini, const QString& key, bool defaultValue)
{
    const QString value = Ext_TrimBlanks(ini.ReadString(u"Documents"_s, key, QString()));
    if (value.isEmpty())
        return defaultValue;
    // Any other text counts as on, so "no" gives true.
    return !(Ext_SameTextAZ(value, u"false"_s) || value == u"0"_s);
}

// "Documents" flags that are off by default: true only for "true" or "1".
bool ReadOffFlag(const TBorlexCustomIniFile& ini, const QString& key, bool defaultValue)
{
    const QString value = Ext_TrimBlanks(ini.ReadString(u"Documents"_s, key, QString()));
    if (value.isEmpty())
        return defaultValue;
    return Ext_SameTextAZ(value, u"true"_s) || value == u"1"_s;
}

// A number of the section, or the default when the value is no number.
int32_t ReadNumber(const TBorlexCustomIniFile& ini, const QString& section, const QString& key,
                   int32_t defaultValue)
{
    qint64 value = 0;
    const QString text = Ext_TrimBlanks(ini.ReadString(section, key, QString()));
    // The range is checked before the cast: 3000000000 yields the default instead of a wrapped
    // negative number.
    if (!Ext_TryStrToInt64(text, value) || value < INT32_MIN || value > INT32_MAX)
        return defaultValue;
    return static_cast<int32_t>(value);
}

// The values of the section's lines: the text after the first "=", empty for a line without one.
QStringList SectionValues(const TBorlexCustomIniFile& ini, const QString& section)
{
    QStringList lines;
    ini.ReadSectionValues(section, lines);
    QStringList values;
    for (const QString& line : lines) {
        const qsizetype at = line.indexOf(u'=');
        // Only the first "=" separates, so "1=a=b" gives "a=b".
        values.append(at < 0 ? QString() : line.mid(at + 1));
    }
    return values;
}

// Returns null instead of an empty list, so a list that is returned has at least one line.
std::unique_ptr<QStringList> TreeLines(const TBorlexCustomIniFile& ini, const QString& section)
{
    auto lines = std::make_unique<QStringList>();
    ini.ReadSectionValues(section, *lines);
    if (lines->isEmpty())
        return nullptr;
    return lines;
}

} // namespace TADCObjectTypeDefsDetail

using namespace TADCObjectTypeDefsDetail;

TADCObjectTypeDefs::TADCObjectTypeDefs() : TBorlexObjectCollection<TADCObjectTypeDef>(true)
{
    Init();
}

TADCObjectTypeDefs::~TADCObjectTypeDefs() = default;

void TADCObjectTypeDefs::Init()
{
    // The entries go with this call, so pointers obtained from GetTypeDef must not be kept across
    // Init or a new read.
    FreeAll();
    Enabled = true;
    MaxDBDocSize = 2048;
    MaxDocumentUnpackSize = DefaultMaxDocumentUnpackSize;
    SmallCompression = 5;
    RegisterDocDesc = true;
    EditAliasNames = true;
    EditDocument = true;
    AutoFolderStructure = true;
    FolderStructureReadOnly = false;
    ObjectNodes = ADCAllObjectNodes;
    DefTreeDataBase.reset();
    DefTreeProject.reset();
    DefTreeLocation.reset();
    DefTreeMPoint.reset();
}

void TADCObjectTypeDefs::ReadFromConfigFile(const QString& iniFileName)
{
    const TExtIniFile ini(iniFileName);
    ReadFromConfigFile(ini);
}

void TADCObjectTypeDefs::ReadFromConfigFile(const TBorlexCustomIniFile& ini)
{
    Init();
    const QString documents = u"Documents"_s;
    Enabled = ReadOnFlag(ini, u"Enabled"_s, true);
    // With the archive off the defaults from Init stand, with no type entries and no trees.
    if (!Enabled)
        return;
    MaxDBDocSize = ReadNumber(ini, documents, u"MaxDBDocSize"_s, MaxDBDocSize);
    MaxDocumentUnpackSize =
        ReadNumber(ini, documents, u"MaxDocumentUnpackSize"_s, MaxDocumentUnpackSize);
    SmallCompression = ReadNumber(ini, documents, u"SmallCompression"_s, SmallCompression);
    RegisterDocDesc = ReadOnFlag(ini, u"RegisterDocDesc"_s, RegisterDocDesc);
    EditAliasNames = ReadOnFlag(ini, u"EditAliasNames"_s, EditAliasNames);
    EditDocument = ReadOnFlag(ini, u"EditDocument"_s, EditDocument);
    AutoFolderStructure = ReadOnFlag(ini, u"AutoFolderStructure"_s, AutoFolderStructure);
    FolderStructureReadOnly = ReadOffFlag(ini, u"FolderStructureReadOnly"_s, FolderStructureReadOnly);
    RootFolderName = Ext_TrimBlanks(ini.ReadString(documents, u"RootFolderName"_s, QString()));

    const QStringList links = SectionValues(ini, u"DocumentLinks"_s);
    // A single line in the section is enough to drop the default of all node kinds. From then on
    // only the words found count: Project and Location give 4 + 8 = 12, and lines without a known
    // word leave 0.
    if (!links.isEmpty()) {
        ObjectNodes = 0;
        const std::pair<const char16_t*, TADCObjectNode> words[] = {
            {u"Database", adcn_DataBase},
            {u"Project", adcn_Project},
            {u"Location", adcn_Location},
            {u"Measurementpoint", adcn_Measurementpoint},
        };
        for (const QString& value : links) {
            for (const auto& [word, node] : words) {
                if (Ext_SameTextAZ(Ext_TrimBlanks(value), QString::fromUtf16(word)))
                    ObjectNodes |= ADCObjectNodeBit(node);
            }
        }
    }

    // Each value names a type and, at the same time, the section that holds its rules: "1=PDF"
    // makes an entry PDF, whose settings are read from section PDF.
    for (const QString& value : SectionValues(ini, u"DocumentTypes"_s)) {
        const QString type = Ext_TrimBlanks(value);
        if (type.isEmpty())
            continue;
        auto* entry = new TADCObjectTypeDef;
        Insert(entry);
        entry->ADC_TYPE = type;
        // A missing key or any other text leaves ADC_ZIP at 0, the user's choice.
        const QString compression = Ext_TrimBlanks(ini.ReadString(type, u"Compression"_s, QString()));
        if (Ext_SameTextAZ(compression, u"TRUE"_s))
            entry->ADC_ZIP = 1;
        else if (Ext_SameTextAZ(compression, u"FALSE"_s))
            entry->ADC_ZIP = 2;
        const QString description = Ext_TrimBlanks(ini.ReadString(type, u"Description"_s, QString()));
        // "*" is stored like a missing description, as an empty list, which allows every code.
        if (!description.isEmpty() && description != u"*"_s)
            entry->ADC_DESCR = description.toUpper();
        // Stricter than ReadOnFlag: once the key has a text, only TRUE in any case keeps the flag
        // on, so "1" switches it off. A missing or blank key leaves the entry's default of true.
        const auto typeFlag = [&](const QString& key, bool& flag) {
            const QString text = Ext_TrimBlanks(ini.ReadString(type, key, QString()));
            if (!text.isEmpty())
                flag = Ext_SameTextAZ(text, u"TRUE"_s);
        };
        typeFlag(u"StoreInDB"_s, entry->ADC_STOREDB);
        typeFlag(u"LinkToFile"_s, entry->ADC_STORELINK);
        typeFlag(u"EditDocument"_s, entry->ADC_EDITDOC);
        // The archive-wide limit is the fallback, so MaxDBDocSize has to be read before the type
        // entries.
        entry->ADC_MAXDBSIZE = ReadNumber(ini, type, u"MaxDBDocSize"_s, MaxDBDocSize);
    }

    DefTreeDataBase = TreeLines(ini, u"DataBase_DocumentTree"_s);
    DefTreeProject = TreeLines(ini, u"Project_DocumentTree"_s);
    DefTreeLocation = TreeLines(ini, u"Location_DocumentTree"_s);
    DefTreeMPoint = TreeLines(ini, u"Measurementpoint_DocumentTree"_s);
}

int64_t TADCObjectTypeDefs::MaxDocumentUnpackBytes() const
{
    // Held in 64 bits so that the multiplication below cannot overflow: 4096 MB becomes 4294967296
    // bytes, which no longer fits into 32 bits. Zero and negative settings are kept as read in the
    // field and replaced only here.
    const int64_t megabytes = MaxDocumentUnpackSize < 1 ? DefaultMaxDocumentUnpackSize : MaxDocumentUnpackSize;
    return std::min<int64_t>(megabytes * 1024 * 1024, ZipStreamMaxUnpackedSize);
}

TADCObjectTypeDef* TADCObjectTypeDefs::GetTypeDef(const QString& type) const
{
    TADCObjectTypeDef* any = nullptr;
    for (TADCObjectTypeDef* entry : *this) {
        if (entry->ADC_TYPE.compare(type, Qt::CaseInsensitive) == 0)
            return entry;
        // The wildcard is only remembered while the search goes on, so an exact entry further down
        // still wins over it.
        if (entry->ADC_TYPE == u"*"_s)
            any = entry;
    }
    return any;
}

QString TADCObjectTypeDefs::GetDocumentTypeIncludeFilter() const
{
    // An empty list sets no restriction and is therefore treated like one with a "*" entry.
    const bool allTypes = Count() == 0 || std::any_of(begin(), end(), [](const TADCObjectTypeDef* entry) {
                              return entry->ADC_TYPE == u"*"_s;
                          });
    if (allTypes)
        return LocalizedString(1689);
    QStringList patterns;
    for (const TADCObjectTypeDef* entry : *this) {
        // These two types do not stand for file extensions, so they give no pattern.
        if (Ext_SameTextAZ(entry->ADC_TYPE, u"URL"_s) || Ext_SameTextAZ(entry->ADC_TYPE, u"NULL"_s))
            continue;
        if (!entry->ADC_STOREDB && !entry->ADC_STORELINK)
            continue;
        patterns.append(u"*."_s + entry->ADC_TYPE.toLower());
    }
    // Reached with an empty list when, for example, URL is the only entry; the caller then gets an
    // empty filter.
    if (patterns.isEmpty())
        return QString();
    // The patterns appear twice, in the visible label and after the "|" as the part that filters:
    // PDF and JPG give "*.pdf;*.jpg" in both places.
    const QString list = patterns.join(u';');
    return LocalizedString(2857) + u" ("_s + list + u")|"_s + list;
}

const QStringList* TADCObjectTypeDefs::GetDefTree(TADC_TreeEntryType linkLevel) const
{
    switch (linkLevel) {
    case AdcTet_Database:
        return DefTreeDataBase.get();
    case AdcTet_Project:
        return DefTreeProject.get();
    case AdcTet_Location:
        return DefTreeLocation.get();
    case AdcTet_InvId:
        return DefTreeMPoint.get();
    default:
        return nullptr;
    }
}

TADCAddObjectInfo TADCObjectTypeDefs::GetTypeInfo(const QString& type) const
{
    TADCAddObjectInfo info;
    if (Count() > 0) {
        const TADCObjectTypeDef* entry = GetTypeDef(type);
        // The untouched result has CanAdd false, so a type that is neither listed nor covered by
        // "*" is refused.
        if (!entry)
            return info;
        info.CanStoreInDB = entry->ADC_STOREDB;
        info.CanStoreLink = entry->ADC_STORELINK;
        info.MaxDBSize = entry->ADC_MAXDBSIZE;
        info.CanAdd = info.CanStoreInDB || info.CanStoreLink;
        if (!info.CanAdd)
            return info;
        info.ZipOption = entry->ADC_ZIP;
        info.Descriptors = entry->ADC_DESCR;
        info.EditDocument = entry->ADC_EDITDOC;
    } else {
        // Without entries the archive-wide switches decide for all types; Descriptors stays empty
        // and so allows every code.
        info.CanAdd = true;
        info.CanStoreInDB = true;
        info.CanStoreLink = true;
        info.ZipOption = 0;
        info.EditDocument = EditDocument;
        info.MaxDBSize = MaxDBDocSize;
    }
    // Shape files consist of several files and never go into the database; large rasters and
    // tables are better linked.
    if (Ext_SameTextAZ(type, u"SHP"_s))
        info.CanStoreInDB = false;
    // FavouredLink is only a preference; CanStoreInDB keeps the value found above.
    for (const char16_t* linked : {u"ECW", u"IMG", u"DNG", u"CSV"}) {
        if (Ext_SameTextAZ(type, QString::fromUtf16(linked)))
            info.FavouredLink = true;
    }
    return info;
}

namespace TADCObjectTypeDefsDetail {

// The static inside the function is created on the first call, so it does not depend on the order
// in which static objects of different files are initialised.
std::unique_ptr<TADCObjectTypeDefs>& ConfigDefs()
{
    static std::unique_ptr<TADCObjectTypeDefs> defs;
    return defs;
}

} // namespace TADCObjectTypeDefsDetail

TADCObjectTypeDefs& ConfigADCObjectTypeDefs()
{
    if (!ConfigDefs())
        ReloadConfigADCObjectTypeDefs();
    return *ConfigDefs();
}

void ReloadConfigADCObjectTypeDefs()
{
    // The new settings are read completely before they replace the old ones. The assignment at the
    // end destroys the previous object, so a reference taken from ConfigADCObjectTypeDefs must not
    // be used after a reload.
    auto defs = std::make_unique<TADCObjectTypeDefs>();
    // Without a configuration or an INI file name the new object keeps the defaults of its
    // constructor.
    const TWClass_BorlexConfig* config = BorlexConfig();
    if (config && !config->BorlexIniFileName().isEmpty())
        defs->ReadFromConfigFile(config->BorlexIniFileName());
    ConfigDefs() = std::move(defs);
}
