/*
 * Finds layer query files in the search folders, loads them on demand and keeps them in one list,
 * FQueries, which also holds the syntax classes. Listing fills FFileNames, and the texts offered
 * for selection carry an index into it, which later calls turn back into a file name. Lookups by
 * file go through GetLayerQuery, and LoadLayerQuery reads the file only when that finds nothing.
 * Syntax lookups never load anything, so LoadSyntaxClasses has to run before them. Changes to the
 * search folders are written to the settings at once.
 */
#include "queries/layerqueries/TSVQ_LayerQueries.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_StringLists.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

const QString TSVQ_LayerQueries::SettingsKey = u"ChildWindows\\WLQEDIT"_s;
const QString TSVQ_LayerQueries::SettingsSection = u"SearchPath"_s;

namespace TSVQLayerQueriesDetail {

// "The path %s is eventually invalid or you have no right to read these directories."
constexpr uint16_t TextUnreadablePath = 4401;
// At most this many saved search folders are read.
constexpr int MaxSavedPaths = 100;

QStringList SplitFolders(const QString& folders)
{
    QStringList list;
    Ext_SplitByChar(folders, u';', list, true, true);
    return list;
}

// Compares the text only, for folders and file names alike: "C:\Data" equals "c:\data", but not
// "c:\data\".
bool SameFolder(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace TSVQLayerQueriesDetail

TSVQ_LayerQueries::TSVQ_LayerQueries(const QString& systemFolder) : FSystemFolder(systemFolder)
{
    using namespace TSVQLayerQueriesDetail;
    QStringList saved;
    ExtReg_ReadStringList(SettingsKey, SettingsSection, u"P"_s, MaxSavedPaths, saved);
    // Empty entries would otherwise turn into empty parts of the ";" list.
    saved.removeAll(QString());
    FSearchFolders = FSystemFolder;
    if (!saved.isEmpty())
        FSearchFolders += u';' + saved.join(u';');
}

TSVQ_LayerQueries::~TSVQ_LayerQueries() = default;

const QStringList& TSVQ_LayerQueries::GetLayerQueries()
{
    using namespace TSVQLayerQueriesDetail;
    // Emptied before the folders are checked, so no old index resolves to a file after a failed
    // check.
    FFileNames.clear();
    for (const QString& folder : SplitFolders(FSearchFolders)) {
        const QFileInfo info(folder);
        // A folder that does not exist passes this check; an existing path is refused when it is
        // no directory or cannot be read or entered.
        if (info.exists() && (!info.isDir() || !info.isReadable() || !info.isExecutable()))
            throw EBorlexError::CreateResFmt(TextUnreadablePath, {FSearchFolders});
    }
    try {
        FindFilesInFolders(FSearchFolders, u"*.WLQ"_s, FFileNames, false);
    } catch (const EBorlexError& e) {
        // The general message names the whole search path; the line added below keeps the actual
        // cause.
        EBorlexError chained = EBorlexError::CreateResFmt(TextUnreadablePath, {FSearchFolders});
        chained.AddLine(e.Message());
        throw chained;
    }
    return FFileNames;
}

void TSVQ_LayerQueries::GetLayerQueriesList(QStringList& list)
{
    GetLayerQueries();
    list.clear();
    // The index keeps files of the same base name in different folders apart: the fourth file,
    // "Sand.WLQ", becomes "Sand [3]".
    for (qsizetype i = 0; i < FFileNames.size(); ++i)
        list.append(QFileInfo(FFileNames.at(i)).completeBaseName() + u" ["_s + QString::number(i) + u']');
}

QString TSVQ_LayerQueries::GetIndexFileName(const QString& auswahl) const
{
    // The index counts in the current listing, so a text made before a new listing may select
    // another file.
    const int index = Ext_BracketInt(auswahl, u'[', u']');
    return index >= 0 && index < FFileNames.size() ? FFileNames.at(index) : QString();
}

void TSVQ_LayerQueries::GetOperations(const QString& auswahl, TSVQ_Operation kind, TSVQ_CalculationBasis filter,
                                      QStringList& list)
{
    list.clear();
    const QString fileName = GetIndexFileName(auswahl);
    if (fileName.isEmpty())
        return;
    // Loads the file if it is not yet loaded; a load error passes to the caller, with the list
    // already emptied.
    LoadLayerQuery(fileName)->GetOperations(kind, list, filter);
}

TWClass_SVQ_LayerQuery* TSVQ_LayerQueries::GetLayerQuery(const QString& fileName) const
{
    const auto found = std::find_if(FQueries.begin(), FQueries.end(), [&fileName](const auto& query) {
        return TSVQLayerQueriesDetail::SameFolder(query->SourceFile, fileName);
    });
    return found == FQueries.end() ? nullptr : found->get();
}

TWClass_SVQ_LayerQuery* TSVQ_LayerQueries::LoadLayerQuery(const QString& fileName)
{
    if (TWClass_SVQ_LayerQuery* loaded = GetLayerQuery(fileName))
        return loaded;
    // A failed load throws here, before anything is added to the list.
    std::unique_ptr<TWClass_SVQ_LayerQuery> query = TWClass_SVQ_LayerQuery::CreateFromWLQFile(fileName);
    // GetLayerQuery finds queries by this name; without it every call would load the file again.
    query->SourceFile = fileName;
    FQueries.push_back(std::move(query));
    // The list keeps ownership; the pointer holds until the query is unloaded or this object is
    // destroyed.
    return FQueries.back().get();
}

QString TSVQ_LayerQueries::LOCVAR_Macro(const QString& wlqName, int32_t wlqOp, int32_t operationID,
                                        TWClass_BorlexObject& object, const TWClass_Table& layerTable,
                                        const TWClass_Record& record)
{
    // The kinds as the variable numbers them: 5 is the geothermal evaluation.
    constexpr int32_t GeothermicKind = 5;
    // Checked before loading, so other kinds cost no file access, and before the cast below, which
    // would turn 65536 into 0.
    if (wlqOp != GeothermicKind || operationID < 0 || operationID > 0xFFFF)
        return QString();
    TWClass_SVQ_LayerQuery* query = LoadLayerQuery(wlqName);
    return query->GeothermicMeanOfLayer(object, static_cast<uint16_t>(operationID), layerTable, record);
}

TWClass_SVQ_LayerQuery* TSVQ_LayerQueries::LoadLayerQueryIgnExc(const QString& fileName)
{
    try {
        return LoadLayerQuery(fileName);
    } catch (const std::exception&) {
        return nullptr;
    }
}

void TSVQ_LayerQueries::UnLoadLayerQuery(TWClass_SVQ_LayerQuery* layerQuery)
{
    // Matches by address, so null or a pointer not in the list removes nothing. After a match,
    // every pointer to that query is dangling.
    std::erase_if(FQueries, [layerQuery](const auto& query) { return query.get() == layerQuery; });
}

void TSVQ_LayerQueries::SetSearchPath(const QStringList& newPaths)
{
    using namespace TSVQLayerQueriesDetail;
    QStringList folders;
    for (const QString& line : newPaths) {
        if (!line.trimmed().isEmpty())
            folders.append(line.trimmed());
    }
    // The running search uses the folders exactly as given, so the system folder is searched only
    // if it is among them; the constructor puts it first again at the next start.
    FSearchFolders = folders.join(u';');
    QStringList saved = folders;
    // The constructor adds the system folder itself, so saving it as well would list it twice
    // after a restart.
    const auto system = std::find_if(saved.begin(), saved.end(),
                                     [this](const QString& folder) { return SameFolder(folder, FSystemFolder); });
    if (system != saved.end())
        saved.erase(system);
    ExtReg_WriteStringList(SettingsKey, SettingsSection, u"P"_s, saved);
}

void TSVQ_LayerQueries::AddSearchPath(const QString& newPath)
{
    using namespace TSVQLayerQueriesDetail;
    QStringList folders = SplitFolders(FSearchFolders);
    if (std::any_of(folders.begin(), folders.end(),
                    [&newPath](const QString& folder) { return SameFolder(folder, newPath); }))
        return;
    folders.append(newPath);
    // Goes through SetSearchPath, so the added folder is saved as well.
    SetSearchPath(folders);
}

void TSVQ_LayerQueries::LoadSyntaxClasses(const TWClass_ObjectTypeDefinitions& definitions,
                                          const QString& systemLibraryFolder)
{
    const TWClass_ObjectTypes* types = definitions.ObjectTypes();
    for (qsizetype i = 0; types && i < types->Count(); ++i) {
        const TWClass_ObjectType* type = types->ObjectType(i);
        if (!type || !type->IsObjectType())
            continue;
        const QString file = Ext_SystemLibraryFilePath(systemLibraryFolder, type->Descriptor() + u".WLS"_s);
        if (!QFileInfo::exists(file))
            continue;
        // The syntax class joins the ordinary queries in FQueries; only this flag sets it apart
        // for GetSyntaxClass.
        if (TWClass_SVQ_LayerQuery* query = LoadLayerQueryIgnExc(file))
            query->IsSyntax = true;
    }
}

TWClass_SVQ_LayerQuery* TSVQ_LayerQueries::GetSyntaxClass(const QString& objectTypeDesc) const
{
    // The type comes from the loaded query, not from its file name; with several matches the one
    // loaded first wins.
    const auto found = std::find_if(FQueries.begin(), FQueries.end(), [&objectTypeDesc](const auto& query) {
        return query->IsSyntax && query->ObjectTypeDesc().compare(objectTypeDesc, Qt::CaseInsensitive) == 0;
    });
    return found == FQueries.end() ? nullptr : found->get();
}

int32_t TSVQ_LayerQueries::GetSyntaxOperationID(const QString& objectTypeDesc, const QString& layerTabDesc) const
{
    const TWClass_SVQ_LayerQuery* syntax = GetSyntaxClass(objectTypeDesc);
    return syntax ? syntax->GetOperationID(TSVQ_Operation::wlqo_class, layerTabDesc) : -1;
}

QString TSVQ_LayerQueries::CheckSchichtSyntaxWLS(const QString& objectTypeDesc, const QString& layerTabDesc,
                                                 const TWClass_FieldDefs& fields, const TWClass_Record& record) const
{
    const TWClass_SVQ_LayerQuery* syntax = GetSyntaxClass(objectTypeDesc);
    const int32_t id = syntax ? syntax->GetOperationID(TSVQ_Operation::wlqo_class, layerTabDesc) : -1;
    // Covers a missing syntax class and a missing classification, both -1, and keeps the cast
    // below from cutting off a larger id.
    if (id < 0 || id > UINT16_MAX)
        return QString();
    return syntax->FirstTrueLayerName(static_cast<uint16_t>(id), fields, record);
}
