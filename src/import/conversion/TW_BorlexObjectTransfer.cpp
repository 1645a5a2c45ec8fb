/*
 * Gathers objects of one source database in a list and copies or moves them into a destination
 * database, converting their object type on the way where a conversion applies. The destination
 * and its GUIDs are set before objects are added, since adding marks those already present there.
 * PrepareTransfer must then return true before TransferObjects runs: it fixes the effective
 * conversion type, the measurement options and the code lists that the per-object steps read. Each
 * object is loaded, converted or assigned unchanged, and stored in its own unit of work. Messages
 * collect in FProtokoll, whose heading is inserted last.
 */
#include "import/conversion/TW_BorlexObjectTransfer.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/config/TW_SolutionDesign.h"
#include "foundation/config/TW_SolutionResources.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_GaussKrueger.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "import/conversion/TW_BorlexObjectConverter.h"
#include "import/conversion/TW_ObjectConversion.h"
#include "import/conversion/TW_ObjectConvertConfig.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_BorlexObjectTransfer, TW_Borlex)

namespace TWBorlexObjectTransferDetail {

// Keys of localized texts. The arguments passed at each use, such as an object type or a count,
// have to fit the text behind the number.
constexpr uint16_t TextAddObjects = 2393;
constexpr uint16_t TextOneSourceDatabase = 5161;
constexpr uint16_t TextDocumentsLost = 2972;
constexpr uint16_t TextNoConversionRule = 6100;
constexpr uint16_t TextCopyProtection = 2622;
constexpr uint16_t TextTypeNotAllowed = 1612;
constexpr uint16_t TextObjectNotImported = 6096;
constexpr uint16_t TextNoConversionDefinition = 6097;
constexpr uint16_t TextDictionaryNotLoaded = 1745;
constexpr int32_t ImageAlreadyPresent = 420;

// Serves both as the destination type of the four SEP3 conversions and as the mark of listed
// objects whose layer versions are read.
const QString Sep3ObjectType = u"ABDBSEP3"_s;
const QString Crlf = u"\r\n"_s;

// The source object types of each conversion (31 rows in all).
const QStringList& SourceTypesOf(TConversionType type)
{
    // The lists are static because the function returns references: they are built on the first
    // call and stay valid for callers afterwards. The empty one gives tcvNoConversion something to
    // refer to.
    static const QStringList none;
    static const QStringList sep1Sep3{u"TRMKRZV1"_s, u"TRMSTDV1"_s, u"TRMBENV1"_s, u"TRMD4022"_s,
                                      u"BWSTDLOC"_s, u"KLENHA"_s,   u"KRUVSTV2"_s, u"TRMSENBL"_s};
    static const QStringList mvp{u"TRMMVPST"_s};
    static const QStringList yirm{u"SHSTDAGD"_s};
    static const QStringList sah{u"TRMKRZV1"_s, u"TRMSTDV1"_s, u"TRMBENV1"_s, u"TRMD4022"_s, u"KLENHA"_s};
    static const QStringList rupe{u"TRMKRZV1"_s, u"TRMSTDV1"_s, u"TRMBENV1"_s,
                                  u"TRMD4022"_s, u"TRMALTLA"_s, u"TRMALTLB"_s};
    static const QStringList kruv2{u"TRMKRZV1"_s, u"TRMSTDV1"_s, u"TRMBENV1"_s,
                                   u"TRMD4022"_s, u"TRMALTLA"_s, u"VUHBRUNN"_s};
    static const QStringList woeld{u"TRMKRZV1"_s, u"TRMSTDV1"_s, u"TRMBENV1"_s, u"TRMD4022"_s};
    switch (type) {
    case tcvSep1_Sep3:
        return sep1Sep3;
    case tcvMvp_Sep3:
        return mvp;
    case tcvYirm_Sep3:
        return yirm;
    case tcvSah_Sep3:
        return sah;
    case tcvSep1_Rupe:
        return rupe;
    case tcvSep1_Kruv2:
        return kruv2;
    case tcvSep1_Woeld:
        return woeld;
    case tcvNoConversion:
        break;
    }
    return none;
}

// Decides in TransferObject between ConvertByConfiguration and ConvertRegional. A type named here
// needs the rules loaded by PrepareConfiguration, so this test and the switch in PrepareTransfer
// have to agree.
bool ConvertsBySep3Configuration(TConversionType type)
{
    return type == tcvSep1_Sep3 || type == tcvMvp_Sep3 || type == tcvYirm_Sep3 || type == tcvSah_Sep3;
}

// Keeps the list sorted and free of duplicates, provided it was sorted before the call. With {A,
// C}, adding B finds the position of C and inserts before it, giving {A, B, C}; adding C again
// changes nothing. The comparison is case-sensitive.
void InsertSorted(QStringList& list, const QString& text)
{
    const auto position = std::lower_bound(list.begin(), list.end(), text);
    // The end test has to come first, because the end position must not be dereferenced.
    if (position == list.end() || *position != text)
        list.insert(position, text);
}

} // namespace TWBorlexObjectTransferDetail

using namespace TWBorlexObjectTransferDetail;

TWClass_BorlexObjectTransfer::TWClass_BorlexObjectTransfer() = default;
TWClass_BorlexObjectTransfer::~TWClass_BorlexObjectTransfer() = default;

// Both copy flags get true as their starting value here; the transfer mode and the two conversion
// types are only registered.
void TWClass_BorlexObjectTransfer::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropObjectTransferMode);
    if (InitProperty<TW_PropertyByte>(PropCopyDocuments))
        SetCopyDocuments(true);
    if (InitProperty<TW_PropertyByte>(PropCopyMeasurements))
        SetCopyMeasurements(true);
    InitProperty<TW_PropertyByte>(PropSettingConversionType);
    InitProperty<TW_PropertyByte>(PropConversionType);
}

void TWClass_BorlexObjectTransfer::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // Filled later, by PrepareConfiguration or PrepareKruv2, and then asked for the rules of each
    // source object type.
    FObjectConvertConfig = TW_Borlex::CreateRoot<TWClass_ObjectConvertConfig>();
    // The interest groups name the layer versions; a missing list leaves the codes.
    if (TWClass_DictionaryRegistration* registration = DictionaryRegistration()) {
        try {
            FSEP3INTGRPDictionary = registration->TryLoadDictionary(u"S3INTGRP"_s, nullptr);
        } catch (const std::exception&) {
            FSEP3INTGRPDictionary = nullptr;
        }
    }
}

// Takes down in the reverse order of InitRuntimeFields: the fields of this class go first, the
// base class last.
void TWClass_BorlexObjectTransfer::DoneRuntimeFields()
{
    FObjectConvertConfig.reset();
    FSEP3INTGRPDictionary = nullptr;
    TW_Borlex::DoneRuntimeFields();
}

// A move deletes the source object, so measurements and documents have to go along and both flags
// are forced on. Switching back to copying leaves them on.
void TWClass_BorlexObjectTransfer::SetObjectTransferMode(TObjectTransferMode mode)
{
    SetPVByte(PropObjectTransferMode, mode);
    if (mode == ObjectTransferMode_Move) {
        SetCopyMeasurements(true);
        SetCopyDocuments(true);
    }
}

// Needs at least one listed object with documents. A move counts as a request for them even when
// the flag is off.
bool TWClass_BorlexObjectTransfer::NeedCopyDocuments() const
{
    return FSourceObjectsHasDocuments && (CopyDocuments() || ObjectTransferMode() == ObjectTransferMode_Move);
}

// Unlike the documents, this does not depend on what the source objects contain.
bool TWClass_BorlexObjectTransfer::NeedCopyMeasurements() const
{
    return CopyMeasurements() || ObjectTransferMode() == ObjectTransferMode_Move;
}

// The first match wins, so the order of the tests is a priority: with NetworkYIRM and
// ConvertSep2Rupe both set, the result is tcvYirm_Sep3. Without a configuration only the solution
// test can replace the default tcvSep1_Sep3.
void TWClass_BorlexObjectTransfer::InitializeSettingsConversionType()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSpecialFunctions* functions =
        config ? config->ConfigSpecialFunctions() : nullptr;
    TConversionType type = tcvSep1_Sep3;
    if (functions && functions->NetworkYIRM())
        type = tcvYirm_Sep3;
    else if (functions && functions->NetworkQOBB())
        type = tcvMvp_Sep3;
    else if (functions && functions->NetworkFUMT())
        type = tcvSah_Sep3;
    else if (functions && functions->NetworkPESKB())
        type = tcvSep1_Kruv2;
    else if (functions && functions->ConvertSep2Rupe())
        type = tcvSep1_Rupe;
    else if (IsWoeldauSolution())
        type = tcvSep1_Woeld;
    // This is only the proposed conversion. PrepareTransfer derives the effective one from it and
    // may still settle on tcvNoConversion.
    SetSettingConversionType(type);
    // The conversion of the DELMO network is always applied where it can be.
    FConversionChecked = type == tcvMvp_Sep3 || type == tcvYirm_Sep3 || type == tcvSah_Sep3;
}

QString TWClass_BorlexObjectTransfer::ConversionCaption(TConversionType type)
{
    switch (type) {
    case tcvMvp_Sep3:
        return u"QOBB MP -> SEP3"_s;
    case tcvYirm_Sep3:
        return u"SH -> SEP3"_s;
    case tcvSah_Sep3:
        return u"SEP1/DELMO -> SEP3"_s;
    case tcvSep1_Rupe:
        return u"SEP1 -> RUPE"_s;
    case tcvSep1_Kruv2:
        return u"SEP1 -> KRUV2"_s;
    case tcvSep1_Woeld: {
        const TWClass_SolutionDesign* design = ActiveSolutionDesign();
        // Without a design or its resources the caption simply ends after the arrow.
        const TWClass_SolutionResources* resources = design ? design->Resources() : nullptr;
        return u"SEP1 -> "_s + (resources ? resources->SolutionName() : QString());
    }
    // Without a conversion the caption is that of the standard conversion, the same as for
    // tcvSep1_Sep3.
    case tcvNoConversion:
    case tcvSep1_Sep3:
        break;
    }
    return u"SEP1 -> SEP3"_s;
}

// Ignores case, so "trmstdv1" matches TRMSTDV1. For tcvNoConversion the list is empty and the
// answer is false for every object type.
bool TWClass_BorlexObjectTransfer::IsConversionSourceType(TConversionType type, const QString& objectType)
{
    return SourceTypesOf(type).contains(objectType, Qt::CaseInsensitive);
}

// Gives an empty string for tcvNoConversion, so callers have to rule that type out before they
// create or prepare an object with the result.
QString TWClass_BorlexObjectTransfer::ConversionDestinationType(TConversionType type)
{
    switch (type) {
    case tcvSep1_Sep3:
    case tcvMvp_Sep3:
    case tcvYirm_Sep3:
    case tcvSah_Sep3:
        return Sep3ObjectType;
    case tcvSep1_Rupe:
        return u"RUPEGEOA"_s;
    case tcvSep1_Kruv2:
        return u"KRUVSTV2"_s;
    case tcvSep1_Woeld:
        return u"WDUD4022"_s;
    case tcvNoConversion:
        break;
    }
    return QString();
}

// The database is kept as a pointer and later compared by address. Without hasProject the project
// ID is still used as the target of the transfer; only the refusal of objects from that same
// project is switched off.
void TWClass_BorlexObjectTransfer::SetDestination(TWClass_Database* database, const QString& projectID,
                                                  bool hasProject)
{
    FDestinationDatabase = database;
    FDestinationProjectID = projectID;
    FHasDestinationProject = hasProject;
}

// Clearing first keeps GUIDs of an earlier destination from marking objects as present. If the
// destination has no open database, the list stays empty and AddObject marks nothing.
void TWClass_BorlexObjectTransfer::ReadDestinationGUIDs()
{
    FDestinationGUIDList.clear();
    if (FDestinationDatabase && FDestinationDatabase->WDODatabase())
        TObjectDatabaseAccess(*FDestinationDatabase->WDODatabase(), FDestinationDatabase)
            .OBJECT_GetHeadTabGUIDs(FDestinationGUIDList);
}

// Compares the database objects, not what they are connected to. The answer is false as long as no
// source is set, even if the destination is null too.
bool TWClass_BorlexObjectTransfer::SameDatabase() const
{
    return FSourceDatabase && FSourceDatabase == FDestinationDatabase;
}

// ---- The list ----------------------------------------------------------------------------------

TWClass_BorlexObjectTransfer::TAddResult
TWClass_BorlexObjectTransfer::AddObject(TWClass_Database& database, const QString& projectID,
                                        int32_t objectID, const QString& name, int32_t nodeImage)
{
    if (!database.WDODatabase())
        return TAddResult::Refused;
    // The first object determines the source database and later ones have to match it. It is set
    // before CanAddToDestinationProject is asked, because that test compares source and
    // destination.
    if (!FSourceDatabase)
        FSourceDatabase = &database;
    else if (FSourceDatabase != &database)
        return TAddResult::OtherDatabase;
    if (!CanAddToDestinationProject(projectID, objectID))
        return TAddResult::Refused;
    TPJO_Database& physical = *database.WDODatabase();
    TObjectDatabaseAccess access(physical, &database);
    TObjectTransferEntry entry;
    entry.ProjectID = projectID;
    entry.ObjectID = objectID;
    entry.ObjectType = access.OBJECT_GetObjectTypeDesc(projectID, objectID);
    // An object without a type is refused. If the list is still empty, the source is released
    // again so that the next object may come from another database.
    if (entry.ObjectType.isEmpty()) {
        if (FObjects.empty())
            FSourceDatabase = nullptr;
        return TAddResult::Refused;
    }
    entry.Name = name;
    // Set as soon as one object has documents. StoreObject asks again for each object, so those
    // without documents are left out there.
    if (physical.INFO_LocationHasADC(projectID, objectID))
        FSourceObjectsHasDocuments = true;
    // Within one database the object would find its own GUID, so the check makes sense only
    // between two databases. An object with an empty GUID never counts as present.
    if (FSourceDatabase != FDestinationDatabase) {
        const QString guid = access.OBJECT_GetGUID(projectID, objectID);
        entry.AlreadyPresent = !guid.isEmpty() && FDestinationGUIDList.contains(guid);
    }
    // Only SEP3 objects get version codes; for other types Versions stays empty and adds nothing
    // to VersionCodes.
    if (entry.ObjectType.compare(Sep3ObjectType, Qt::CaseInsensitive) == 0)
        access.OBJECT_ReadSEP3LayerVersions(projectID, objectID, entry.Versions, QString());
    entry.ImageIndex = entry.AlreadyPresent ? ImageAlreadyPresent : nodeImage;
    FObjects.push_back(entry);
    return TAddResult::Added;
}

// Takes the positions by value because it sorts them. Erasing runs from the highest down so that
// the remaining positions stay valid: {3, 1, 3} becomes {1, 3}, then 3 is erased, then 1. Removing
// duplicates keeps a second 3 from hitting the entry that moved up, and positions outside the list
// are ignored.
void TWClass_BorlexObjectTransfer::RemoveObjects(std::vector<int> positions)
{
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    for (auto it = positions.rbegin(); it != positions.rend(); ++it)
        if (*it >= 0 && *it < static_cast<int>(FObjects.size()))
            FObjects.erase(FObjects.begin() + *it);
    // The next object may come from another database.
    if (FObjects.empty()) {
        FSourceDatabase = nullptr;
        FSourceObjectsHasDocuments = false;
    }
}

// A single entry already present in the destination blocks the whole list until it is removed.
// TransferObjects does not look at the mark itself, so this has to be asked beforehand.
bool TWClass_BorlexObjectTransfer::CanStartTransfer() const
{
    return FSourceDatabase && !FObjects.empty() &&
           std::none_of(FObjects.begin(), FObjects.end(),
                        [](const TObjectTransferEntry& entry) { return entry.AlreadyPresent; });
}

bool TWClass_BorlexObjectTransfer::CanAddToDestinationProject(const QString& projectID,
                                                              int32_t objectID) const
{
    // An object that already lies in the destination project has nowhere to go, whether it is to
    // be copied or moved.
    if (FHasDestinationProject && FSourceDatabase == FDestinationDatabase &&
        projectID.compare(FDestinationProjectID, Qt::CaseInsensitive) == 0)
        return false;
    // Refuses an object listed before. Project and ID together form the key, so the same ID in
    // another project is a different object; the database needs no test since the list holds only
    // one source.
    return std::none_of(FObjects.begin(), FObjects.end(), [&](const TObjectTransferEntry& entry) {
        return entry.ObjectID == objectID && entry.ProjectID.compare(projectID, Qt::CaseInsensitive) == 0;
    });
}

// Each type appears once and in sorted order: entries of types B, A and B give {A, B}.
// PrepareTransfer and StoreObject use this to describe the whole run to the measurement functions.
QStringList TWClass_BorlexObjectTransfer::SourceObjectTypes() const
{
    QStringList types;
    for (const TObjectTransferEntry& entry : FObjects)
        InsertSorted(types, entry.ObjectType);
    return types;
}

// The union of the version codes of all entries, sorted and without duplicates; empty if the list
// has no SEP3 object with versions.
QStringList TWClass_BorlexObjectTransfer::VersionCodes() const
{
    QStringList codes;
    for (const TObjectTransferEntry& entry : FObjects)
        for (const QString& code : entry.Versions)
            InsertSorted(codes, code);
    return codes;
}

// Falls back to the code itself if the dictionary is not loaded or has no text for it, so there is
// a label to show for each non-empty code.
QString TWClass_BorlexObjectTransfer::GetVersionLong(const QString& versionCode) const
{
    const QString text =
        FSEP3INTGRPDictionary ? FSEP3INTGRPDictionary->SEARCH_DefaultLong(versionCode, true) : QString();
    return text.isEmpty() ? versionCode : text;
}

// Limited to copying because TransferObject removes layer versions only in that mode; a move takes
// the object whole.
bool TWClass_BorlexObjectTransfer::LayerVersionsVisible() const
{
    return !VersionCodes().isEmpty() && ObjectTransferMode() == ObjectTransferMode_Copy;
}

// One matching object is enough. The others in a mixed list are not converted; TransferObject
// stores them with their own type. The test uses the setting, since the effective type is not
// known until PrepareTransfer.
bool TWClass_BorlexObjectTransfer::ConversionVisible() const
{
    if (ObjectTransferMode() != ObjectTransferMode_Copy)
        return false;
    const TConversionType type = SettingConversionType();
    return std::any_of(FObjects.begin(), FObjects.end(), [type](const TObjectTransferEntry& entry) {
        return IsConversionSourceType(type, entry.ObjectType);
    });
}

// ---- Preparing ---------------------------------------------------------------------------------

bool TWClass_BorlexObjectTransfer::PrepareConfiguration()
{
    const QString fileName = TWClass_ObjectConvertConfig::StandardFileName();
    // There are three ways to fail: a declined or unsuccessful download returns false, an
    // exception during the download is reported in the protocol and returns false, and a file that
    // cannot be loaded throws to the caller of PrepareTransfer.
    if (!QFile::exists(fileName)) {
        if (!FQuestions.OfferConfigurationDownload ||
            !FQuestions.OfferConfigurationDownload(QFileInfo(fileName).fileName()))
            return false;
        try {
            if (!TWClass_ObjectConvertConfig::DownloadStandard())
                return false;
        } catch (const std::exception& e) {
            ReportPrepareError(e);
            return false;
        }
    }
    try {
        FObjectConvertConfig->LoadStandard();
    } catch (const EBorlexError& e) {
        // The original messages are kept and the line about the conversion rule is added, so the
        // user sees both the cause and its effect.
        EBorlexError chained = EBorlexError::CreateE(e);
        chained.AddLine(LocalizedString(TextNoConversionRule));
        throw chained;
    }
    // Comes after loading, so that the destination is not touched when the rules cannot be read.
    PrepareConversionObjectType(Sep3ObjectType, true);
    if (TWClass_DictionaryRegistration* registration = DictionaryRegistration())
        registration->SEP3_PrepareDicsForConv();
    return true;
}

void TWClass_BorlexObjectTransfer::ReportPrepareError(const std::exception& e)
{
    // The reason goes into the protocol, which the window shows; nothing is transferred.
    QStringList lines;
    // Replaces the protocol rather than adding to it, so only the messages of this failure are
    // shown.
    GetErrorMessages(e, lines);
    FProtokoll.Clear();
    for (const QString& line : lines)
        FProtokoll.Add(line);
}

void TWClass_BorlexObjectTransfer::PrepareConversionObjectType(const QString& objectType, bool loadLists)
{
    // Relies on the check in PrepareTransfer that the destination and its physical database exist.
    // The object type is prepared for the destination project before its lists are loaded; callers
    // pass false for loadLists when they load them later or need none.
    TPJO_Database& destination = *FDestinationDatabase->WDODatabase();
    TObjectDatabaseAccess(destination, FDestinationDatabase)
        .OBJECT_PrepareObjectType(objectType, SystemObjectTypeDefinitions(), FDestinationProjectID, {}, {}, {});
    if (!loadLists || !DictionaryRegistration())
        return;
    if (TWClass_ObjectTypeDefinitions* definitions = destination.DatabaseOTD())
        definitions->LoadObjectTypeDictionaries(FDestinationDatabase, objectType, {}, {}, 0);
}

bool TWClass_BorlexObjectTransfer::PrepareRupe()
{
    const QString objectType = ConversionDestinationType(tcvSep1_Rupe);
    // Passes false because the dictionaries of the object type are loaded further down, after the
    // four code lists have proved available.
    PrepareConversionObjectType(objectType, false);
    // The current registration: the system's, or the one a run installed for its lists.
    auto* registration = dynamic_cast<TWClass_DictionaryRegistration*>(&IBorlexDictionaryRegistration::Current());
    try {
        // The cast works on a pointer, so a registration of another class gives null instead of an
        // exception. Throwing inside the try sends this case through ReportPrepareError like the
        // other failures.
        if (!registration)
            throw EBorlexError::CreateResFmt(TextDictionaryNotLoaded, {u"S3PETRO"_s});
        // A code list that does not load is named before any object is written.
        for (const QString& list : {u"S3PETRO"_s, u"S3SART"_s, u"S3GENES"_s, u"S3STRAT"_s})
            if (!registration->LoadDictionary(list, FDestinationDatabase))
                throw EBorlexError::CreateResFmt(TextDictionaryNotLoaded, {list});
        if (TWClass_ObjectTypeDefinitions* definitions = FDestinationDatabase->WDODatabase()->DatabaseOTD())
            definitions->LoadObjectTypeDictionaries(FDestinationDatabase, objectType, {}, {}, 0);
        // Read once and kept in fields, because ConvertRegional passes all three to the converter
        // for each object.
        FRupePetroConvList = TWClass_BorlexObjectConverter::ReadSystemLibraryList(u"Rupe_petro_sep.txt"_s);
        FRupeGeneseConvList = TWClass_BorlexObjectConverter::ReadSystemLibraryList(u"Rupe_genese_sep.txt"_s);
        FRupeStratConvList = TWClass_BorlexObjectConverter::ReadSystemLibraryList(u"Rupe_strat_sep.txt"_s);
    } catch (const std::exception& e) {
        ReportPrepareError(e);
        return false;
    }
    return true;
}

bool TWClass_BorlexObjectTransfer::PrepareKruv2()
{
    // The conversion reads the list again per object; a missing one is told before anything is
    // written.
    try {
        // The result is dropped on purpose; the call is made only for the exception it throws when
        // the list cannot be read.
        TWClass_BorlexObjectConverter::ReadSystemLibraryList(u"SEPTOKRUV2.INI"_s);
    } catch (const EBorlexError& e) {
        ReportPrepareError(e);
        return false;
    }
    const QString objectType = ConversionDestinationType(tcvSep1_Kruv2);
    // Looks beside the standard configuration for an optional rule file named after the
    // destination type, here KRUVSTV2.CNV. Without it the preparation goes on, since
    // ConvertRegional also accepts having no rules for a type.
    const QString own =
        QFileInfo(TWClass_ObjectConvertConfig::StandardFileName()).absoluteDir().filePath(objectType + u".CNV"_s);
    if (QFile::exists(own))
        FObjectConvertConfig->LoadBorlexClassFromFile(own, true);
    PrepareConversionObjectType(objectType, true);
    return true;
}

bool TWClass_BorlexObjectTransfer::PrepareTransfer()
{
    // The private preparation steps dereference both databases without testing them again, so this
    // check has to stay in front.
    if (!FSourceDatabase || !FDestinationDatabase || !FSourceDatabase->WDODatabase() ||
        !FDestinationDatabase->WDODatabase())
        return false;
    TPJO_Database& source = *FSourceDatabase->WDODatabase();
    TPJO_Database& destination = *FDestinationDatabase->WDODatabase();
    if (NeedCopyMeasurements()) {
        if (!destination.EmptyDatabase())
            destination.MEASUREMENTS_LoadSystemData();
        // The callback receives the default options and may refuse the transfer by returning
        // false. Without a callback the defaults apply.
        TCopyObjectOptions options = CopyMeasurementOptions;
        const QStringList objectTypes = SourceObjectTypes();
        if (FQuestions.CheckDataTypeDiffs &&
            !FQuestions.CheckDataTypeDiffs(*FSourceDatabase, *FDestinationDatabase, objectTypes, options))
            return false;
        // Kept for StoreObject, so that copying uses the same options with which the destination's
        // data types were extended here. The extension is done once for all listed types, before
        // the first object is written.
        FCopyObjectOptions = options;
        destination.TABLES_UniquePrepareDatabase();
        destination.MEASUREMENTS_ExtendObjectsDataTypes(objectTypes, source, FCopyObjectOptions);
    } else {
        // Clears options left over from an earlier preparation that did copy measurements.
        FCopyObjectOptions = 0;
    }
    // If the destination cannot take documents, the user may cancel; otherwise the transfer goes
    // on without them. Without a callback it goes on unasked.
    if (NeedCopyDocuments() && !FDestinationDatabase->DOCUMENTS_CanUse()) {
        if (FQuestions.ConfirmDocumentsLost && !FQuestions.ConfirmDocumentsLost())
            return false;
        SetCopyDocuments(false);
    }
    const TConversionType setting = SettingConversionType();
    // The conversion takes effect only if it is checked, the mode is copying and at least one
    // listed object fits. With tcvSep1_Sep3 checked and one TRMSTDV1 in the list the type is
    // tcvSep1_Sep3; for the same list in move mode it is tcvNoConversion.
    const TConversionType type =
        FConversionChecked && ObjectTransferMode() == ObjectTransferMode_Copy && ConversionVisible()
            ? setting
            : tcvNoConversion;
    // The transfer steps read this value through ConversionType(). The setting stays as it was, so
    // a later preparation with other objects decides afresh.
    SetPVByte(PropConversionType, type);
    switch (type) {
    case tcvSep1_Sep3:
    case tcvMvp_Sep3:
    case tcvYirm_Sep3:
    case tcvSah_Sep3:
        return PrepareConfiguration();
    case tcvSep1_Rupe:
        return PrepareRupe();
    case tcvSep1_Kruv2:
        return PrepareKruv2();
    case tcvSep1_Woeld:
        // This conversion loads no rule file and no code list; only the object type has to exist
        // in the destination.
        PrepareConversionObjectType(ConversionDestinationType(type), false);
        break;
    case tcvNoConversion:
        break;
    }
    return true;
}

// ---- Transferring ------------------------------------------------------------------------------

bool TWClass_BorlexObjectTransfer::ConvertByConfiguration(TWClass_BorlexObject& source,
                                                          TWClass_BorlexObjectConverter& destination)
{
    // False means that the object is not stored. An object type without rules is such a case and
    // is named in the protocol, after which the run continues with the next object.
    const QString objectType = source.ObjectDescriptor();
    TWClass_ObjectConversion* conversion = FObjectConvertConfig->GetObjectConversion(objectType);
    if (!conversion) {
        FProtokoll.Add(LocalizedStringFmt(TextObjectNotImported, {source.GENDATA_GetLongName()}) + u' ' +
                       LocalizedStringFmt(TextNoConversionDefinition, {objectType}));
        return false;
    }
    // This type takes the rules as a whole and neither fills the layer statistic nor returns a
    // list of errors; CompleteSahObject then adds the remaining fields.
    if (ConversionType() == tcvSah_Sep3) {
        destination.CONVERT_ObjectConvert(source, *conversion);
        return true;
    }
    // The code transformer comes from the rules of this source type and is set before the layers
    // are converted.
    destination.CONVERT_InitTransformer(conversion->GenCodeTransformer());
    QStringList errors;
    destination.CONVERT_SEPToSEP3(source, errors, FLayerStatistic, *conversion->ObjectConvertOptions(),
                                  *conversion->SvzCodeTransformer());
    // Conversion errors do not hold the object back: they go into the protocol and the object is
    // still stored.
    for (const QString& line : errors)
        FProtokoll.Add(line);
    return true;
}

bool TWClass_BorlexObjectTransfer::ConvertRegional(TWClass_BorlexObject& source,
                                                   TWClass_BorlexObjectConverter& destination)
{
    switch (ConversionType()) {
    case tcvSep1_Rupe: {
        QStringList errors;
        destination.CONVERT_SEPToRUPE(source, FRupePetroConvList, FRupeGeneseConvList, FRupeStratConvList, errors,
                                      &FLayerStatistic);
        // The line of 60 equals signs separates the messages of one object from the next, so it is
        // written only if there are messages.
        if (!errors.isEmpty()) {
            for (const QString& line : errors)
                FProtokoll.Add(line);
            FProtokoll.Add(QString(60, u'='));
        }
        return true;
    }
    case tcvSep1_Kruv2: {
        // Rules are optional here, unlike in ConvertByConfiguration: without them no transformer
        // is set and the converter receives a null pointer.
        const TWClass_ObjectConversion* conversion = FObjectConvertConfig->GetObjectConversion(source.ObjectDescriptor());
        if (conversion)
            destination.CONVERT_InitTransformer(conversion->GenCodeTransformer());
        destination.CONVERT_SEPToKRUV2(source, conversion);
        return true;
    }
    case tcvSep1_Woeld:
        destination.CONVERT_SEPToWoeldau(source);
        return true;
    default:
        return false;
    }
}

// Fills in what the conversion cannot supply and checks the result against the destination. On
// false the object is not stored, and the reason is already in the protocol.
bool TWClass_BorlexObjectTransfer::CompleteSahObject(TWClass_BorlexObject& source,
                                                     TWClass_BorlexObjectConverter& destination,
                                                     TObjectDatabaseAccess& destinationAccess)
{
    const QString prefix = source.GENDATA_GetLongName() + u" : "_s;
    const double x = destination.GENDATA_GetX();
    const double y = destination.GENDATA_GetY();
    const QString invid = destination.INVID_GetLocationINVID();
    QString other;
    // Another object at the same coordinates in the destination counts as a duplicate and ends the
    // import of this one.
    if (destinationAccess.OBJECT_HasDuplicateCoordinates(invid, x, y, other)) {
        FProtokoll.Add(prefix + u"wurde NICHT importiert. Die Datenbank enthält ("_s + other +
                       u") mit den angegebenen Koordinaten."_s);
        return false;
    }
    // Calculated from the coordinates and needed further down as well, since the archive number is
    // looked up by sheet and ARFACH.
    const QString tk25 = TK25SheetNumberText(x, y);
    destination.GENDATA_SetFieldContent(u"TK25"_s, tk25, true);
    TPJO_Database& database = destinationAccess.Database();
    // These lookups are optional. If one throws, the exception is swallowed and the import goes on
    // without the looked-up value.
    if (database.LocEditDELMO()) {
        try {
            QString district;
            database.DELMO_GetGemarkung(x, y, district);
            destination.GENDATA_SetFieldContent(u"GEMARKUNG"_s, district, true);
        } catch (const std::exception&) {
        }
        const QString found = destination.GENDATA_GetFieldContent(u"HFIND"_s);
        // The size test is needed because contains() searches for substrings: an empty value would
        // be found in any string, and "RG" would match as well. So "R" leads to a new height,
        // while "X" keeps the existing one.
        if (found.size() == 1 && QStringLiteral("DRGUV").contains(found)) {
            try {
                QString error;
                const double height = database.DELMO_GetHoehe(x, y, error);
                if (error.isEmpty()) {
                    // Height and HFIND change together, and only if the lookup gave no error text;
                    // otherwise both stay and the text goes into the protocol.
                    destination.GENDATA_SetFieldContentReal(u"ZCOORDB"_s, height, true);
                    destination.GENDATA_SetFieldContent(u"HFIND"_s, u"D"_s, true);
                    FProtokoll.Add(prefix + u"Die Höhe wurde neu berechnet."_s);
                } else {
                    FProtokoll.Add(prefix + error);
                }
            } catch (const std::exception&) {
            }
        }
    }
    const QString generalTable = destination.GENDATA_MainTableDescriptor();
    const QString arfach = destination.GENDATA_GetFieldContent(u"ARFACH"_s);
    const QString arnum = destination.GENDATA_GetFieldContent(u"ARNUM"_s);
    // An empty number is filled with the next one for this table, sheet and ARFACH. A number
    // brought along from the source is kept, but if it is already in use the object is refused
    // rather than renumbered.
    if (arnum.isEmpty()) {
        destination.GENDATA_SetFieldContentInteger(
            u"ARNUM"_s, destinationAccess.OBJECT_GetNextARNUM(generalTable, invid, tk25, arfach), true);
    } else if (destinationAccess.OBJECT_HasARNUM(generalTable, invid, tk25, arfach, arnum)) {
        FProtokoll.Add(prefix + u"Die Archivnummer "_s + arnum + u" ist für TK25/ARFACH bereits vergeben."_s);
        return false;
    }
    FProtokoll.Add(prefix + u"wurde importiert."_s);
    return true;
}

void TWClass_BorlexObjectTransfer::StoreObject(const TObjectTransferEntry& entry,
                                               TWClass_BorlexObject& source,
                                               TWClass_BorlexObject& destination,
                                               TObjectDatabaseAccess& sourceAccess,
                                               TObjectDatabaseAccess& destinationAccess,
                                               const QString& projectID, int32_t objectID)
{
    const bool sameDatabase = SameDatabase();
    const bool move = ObjectTransferMode() == ObjectTransferMode_Move;
    TPJO_ImportLOCOptions options = ImportLOCOption(ilo_RemoveLink) | ImportLOCOption(ilo_KeepOriginalData);
    // In a copy within one database the original remains beside the new object, so new automatic
    // IDs are requested. A move or a copy into another database does without them.
    if (sameDatabase && !move)
        options |= ImportLOCOption(ilo_CalculateNewAutoIDs);
    // DOCUMENTS_CanUse is asked again because in move mode NeedCopyDocuments stays true even after
    // PrepareTransfer has switched the flag off.
    const bool copyDocuments = NeedCopyDocuments() && FDestinationDatabase->DOCUMENTS_CanUse() &&
                               sourceAccess.Database().INFO_LocationHasADC(entry.ProjectID, entry.ObjectID);
    const bool copyMeasurements = NeedCopyMeasurements();
    const QStringList& objectTypes = FRunObjectTypes;
    // Schema changes come before the unit of work: MySQL and MariaDB commit before every DDL
    // statement.
    if (copyDocuments)
        FSourceDatabase->DOCUMENTS_PrepareCopyADCs(*FDestinationDatabase, entry.ProjectID, entry.ObjectID);
    if (copyMeasurements)
        sourceAccess.Database().MEASUREMENTS_PrepareCopyObject(destinationAccess.Database(), entry.ObjectType,
                                                               FCopyObjectOptions, &objectTypes,
                                                               entry.ObjectID, entry.ProjectID);
    // Both variables are captured by reference. OBJECT_Import runs first because it supplies the
    // new ID and leaves the final project in the destination object; documents and measurements
    // are then attached under these two keys.
    int32_t newID = 0;
    QString storedProject = projectID;
    destinationAccess.RunObjectCopyUnit(storedProject, newID, [&] {
        newID = destinationAccess.OBJECT_Import(destination, storedProject, objectID, options,
                                                source.LocRegOptions);
        storedProject = destination.ProjectID();
        if (copyDocuments)
            FSourceDatabase->DOCUMENTS_CopyADCs(*FDestinationDatabase, entry.ProjectID, 0, newID,
                                                entry.ObjectID, storedProject);
        if (copyMeasurements)
            sourceAccess.Database().MEASUREMENTS_CopyObject(destinationAccess.Database(), entry.ObjectType,
                                                            FCopyObjectOptions, &objectTypes, newID,
                                                            entry.ObjectID, storedProject, entry.ProjectID);
        // Within one database the move is part of the object's unit of work.
        if (move && sameDatabase)
            sourceAccess.OBJECT_DeleteObject(entry.ProjectID, entry.ObjectID,
                                             TPJ_DeleteObjectOption::doopt_CheckRemoveObjectFromGroups);
    });
    // Reached only if the unit of work ended without an exception, so listeners hear only of
    // objects that were stored.
    if (OnObjectStored)
        OnObjectStored(destination);
    if (move) {
        // Across databases the source goes once its copy is committed.
        if (!sameDatabase)
            sourceAccess.OBJECT_DeleteObject(entry.ProjectID, entry.ObjectID,
                                             TPJ_DeleteObjectOption::doopt_CheckRemoveObjectFromGroups);
        // Called for both kinds of move, whether the source was deleted inside the unit of work or
        // just now.
        if (OnSourceObjectDeleted)
            OnSourceObjectDeleted(entry.ProjectID, entry.ObjectID);
    }
}

bool TWClass_BorlexObjectTransfer::TransferObject(const TObjectTransferEntry& entry,
                                                  TObjectDatabaseAccess& source,
                                                  TObjectDatabaseAccess& destination, int32_t& lockedCount)
{
    // Objects of a locked project get no message of their own; they are counted, and
    // WriteProtocolHead reports the total.
    if (!FSourceDatabase->PROJECT_CanExportObjects(entry.ProjectID)) {
        ++lockedCount;
        return false;
    }
    const QString objectType = source.OBJECT_GetObjectTypeDesc(entry.ProjectID, entry.ObjectID);
    QString projectID = FDestinationProjectID;
    // Stays -1 unless the destination uses unique location IDs, in which case a free one is
    // fetched before the object is built.
    int32_t objectID = -1;
    if (destination.Database().UniqueLocationID())
        destination.OBJECT_GetFreeUniqueID(projectID, objectID);
    auto sourceObject = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    source.OBJECT_LoadData(*sourceObject, entry.ProjectID, entry.ObjectID);
    const TConversionType type = ConversionType();
    // Layer versions are dropped only in a plain copy, and before the object is assigned to the
    // destination. A move or a conversion ignores the selection.
    if (ObjectTransferMode() == ObjectTransferMode_Copy && type == tcvNoConversion &&
        !FRemoveLayerVersions.isEmpty())
        sourceObject->LAYERS_RemoveSEP3Versions(FRemoveLayerVersions);
    auto destinationObject = TW_Borlex::CreateRoot<TWClass_BorlexObjectConverter>();
    // Decided for each object: in a mixed list only the source types of the conversion take this
    // branch, the others are stored under their own type.
    if (type != tcvNoConversion && IsConversionSourceType(type, objectType)) {
        // The new object needs its destination type, project and ID before the converter writes
        // fields into it.
        destinationObject->RUNTIME_InitialisationNewInProject(FDestinationDatabase->DatabaseName(), projectID,
                                                              objectID, *destination.Database().DatabaseOTD(),
                                                              ConversionDestinationType(type));
        const bool converted = ConvertsBySep3Configuration(type)
                                   ? ConvertByConfiguration(*sourceObject, *destinationObject)
                                   : ConvertRegional(*sourceObject, *destinationObject);
        // Leaving here means nothing is written for this object, since StoreObject has not run
        // yet.
        if (!converted)
            return false;
        if (type == tcvSah_Sep3 && !CompleteSahObject(*sourceObject, *destinationObject, destination))
            return false;
    } else {
        // Checked before any tables are prepared, so a type the destination does not allow leaves
        // no trace there.
        if (!destination.Database().ObjectTypeAllowed(objectType)) {
            FProtokoll.Add(sourceObject->GENDATA_GetLongName() + u" : "_s +
                           LocalizedStringFmt(TextTypeNotAllowed, {objectType}));
            return false;
        }
        // Tables are made before the unit of work (DDL commits on MySQL and MariaDB), once per type and
        // project of a run.
        const QString prepared = objectType.toUpper() + u'|' + projectID;
        if (!FPreparedTypes.contains(prepared)) {
            destination.OBJECT_PrepareLinkedObjectTypes(objectType, source.Database().DatabaseOTD(),
                                                        projectID, {}, {}, {});
            FPreparedTypes.insert(prepared);
        }
        destination.OBJECT_AssignObjectTypeVersions(*sourceObject, *destinationObject, projectID, true);
    }
    StoreObject(entry, *sourceObject, *destinationObject, source, destination, projectID, objectID);
    return true;
}

void TWClass_BorlexObjectTransfer::WriteProtocolHead(int32_t lockedCount)
{
    const QString underline(40, u'_');
    // Both blocks are inserted at position 0, so the later one ends up on top: the conversion
    // summary stands first, then the note about locked projects, then the object messages.
    if (lockedCount > 0)
        FProtokoll.InserList(
            0, {LocalizedStringFmt(TextCopyProtection, {lockedCount}) + Crlf + underline + Crlf});
    const TConversionType type = ConversionType();
    // tcvSah_Sep3 is left out because its conversion does not feed the layer counters.
    if (type == tcvSep1_Sep3 || type == tcvMvp_Sep3 || type == tcvYirm_Sep3) {
        const TLayerStatistic& s = FLayerStatistic;
        const QString summary = u"Schichtanzahl: \t"_s + QString::number(s.LayerCnt) + Crlf + u"davon \t"_s +
                                QString::number(s.succLayerCnt) + u" OK"_s + Crlf + u"es wurden \t"_s +
                                QString::number(s.ErrLayerCnt) + u" Fehler gefunden."_s + Crlf + Crlf +
                                u"Subschichten: \t"_s + QString::number(s.SubLayerCnt) + Crlf +
                                u"davon \t"_s + QString::number(s.succSubLayerCnt) + u" OK"_s + Crlf +
                                u"es wurden  \t"_s + QString::number(s.ErrSubLayerCnt) +
                                u" Fehler gefunden."_s + Crlf + underline;
        FProtokoll.InserList(
            0, {u"SEP1-SEP3 Konvertierung - Folgende Meldungen wurden erstellt:\r\n"_s, summary});
    }
}

void TWClass_BorlexObjectTransfer::TransferObjects()
{
    FProtokoll.Clear();
    FPreparedTypes.clear();
    if (FObjects.empty() || !FSourceDatabase || !FDestinationDatabase)
        return;
    // Fixed at the start so that StoreObject passes the same set of types for each object of the
    // run.
    FRunObjectTypes = SourceObjectTypes();
    TObjectDatabaseAccess sourceAccess(*FSourceDatabase->WDODatabase(), FSourceDatabase);
    std::unique_ptr<TObjectDatabaseAccess> otherAccess;
    // Within one database, source and destination share a single access object; a second one is
    // created only for another database.
    if (!SameDatabase())
        otherAccess = std::make_unique<TObjectDatabaseAccess>(*FDestinationDatabase->WDODatabase(),
                                                              FDestinationDatabase);
    TObjectDatabaseAccess& destinationAccess = otherAccess ? *otherAccess : sourceAccess;
    int32_t lockedCount = 0;
    {
        // The block ends the progress display before the heading is written.
        TProgressActionScope progress(TextAddObjects, static_cast<int32_t>(FObjects.size()) + 1, true);
        for (size_t i = 0; i < FObjects.size(); ++i) {
            // An abort takes effect between two objects. Those already stored remain, and the
            // heading is still written.
            if (UserAbortRequested())
                break;
            const TObjectTransferEntry& entry = FObjects[i];
            ProgressAction_SetActionTxtInc(entry.Name);
            try {
                // The result is not needed here: a refused object has either raised lockedCount or
                // left its message in the protocol.
                TransferObject(entry, sourceAccess, destinationAccess, lockedCount);
            } catch (const std::exception& e) {
                // The protocol tells what was done and which object failed; then the error shows.
                QStringList lines;
                GetErrorMessages(e, lines);
                FProtokoll.Add(LocalizedStringFmt(TextObjectNotImported, {entry.Name}));
                for (const QString& line : lines)
                    FProtokoll.Add(line);
                // Written here as well because rethrowing skips the call at the end. The bare
                // throw keeps the original exception type; the remaining objects are not
                // processed.
                WriteProtocolHead(lockedCount);
                throw;
            }
        }
    }
    WriteProtocolHead(lockedCount);
}
