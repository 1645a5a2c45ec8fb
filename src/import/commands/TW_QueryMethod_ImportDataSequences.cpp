/*
 * Imports data-sequence files either into new objects, one per file, or into the objects of a
 * query whose link field holds the file's base name. Both ways put the current path into the
 * caller's filter and let TDataSeqImport fill an object in memory, which is then stored through
 * TObjectDatabaseAccess. New objects join the result group one by one as they are stored. The
 * update way sorts objects and files into linked and unlinked and writes these lists to the
 * protocol at the end, also when an exception cuts the walk short.
 */
#include "import/commands/TW_QueryMethod_ImportDataSequences.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Units.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurementdata/TDataSeqImport.h"
#include "measurements/TW_DataSeqImportFilter.h"
#include "objects/TObjectDatabaseAccess.h"
#include "queries/commands/TW_QueryMethodWalk.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace TWQueryMethodImportDataSequencesDetail {

constexpr uint16_t DsTextImportDataSequences = 2586;
constexpr uint16_t DsTextWithFile = 4076;
constexpr uint16_t DsTextWithoutFile = 4091;
constexpr uint16_t DsTextUnlinkedFiles = 4093;
constexpr qsizetype DsMaxNameLength = 40;
constexpr int DsGeneralDataTableType = 1;
constexpr int DsDataSequenceRegisterType = 10;
constexpr int DsDataSequenceTableType = 11;

// Only the last extension is cut off: "C:/data/well.a.txt" gives "well.a". The same rule names new
// objects and pairs files with link fields, so a change here alters both.
QString DsFileBaseName(const QString& fileName)
{
    return QFileInfo(fileName).completeBaseName();
}

// The closing blank line is added only for a section with lines; an empty one ends with the blank
// line under its heading.
void DsAddSection(QStringList& protocol, uint16_t heading, const QStringList& lines)
{
    protocol.append(LocalizedStringColon(heading));
    protocol.append(QString());
    protocol.append(lines);
    if (!lines.isEmpty())
        protocol.append(QString());
}

} // namespace TWQueryMethodImportDataSequencesDetail

using namespace TWQueryMethodImportDataSequencesDetail;

TWClass_QueryMethod_ImportDataSequences::TWClass_QueryMethod_ImportDataSequences(TWClass_Database& database)
    : FDatabase(database)
{
}

QString TWClass_QueryMethod_ImportDataSequences::ObjectNameOfFile(const QString& fileName)
{
    return DsFileBaseName(fileName).left(DsMaxNameLength);
}

void TWClass_QueryMethod_ImportDataSequences::ExecuteImportNewObjects(
    TWClass_WQQuery& resultGroup, int32_t unitType, TWClass_DataSeqImportFilter& dataSeqImportFilter,
    const QString& objectTypeDesc, const QString& destinationProjectID, const QStringList& files)
{
    TPJO_Database& physical = *FDatabase.WDODatabase();
    TObjectDatabaseAccess access(physical, &FDatabase);
    TProgressActionScope progress(DsTextImportDataSequences, static_cast<int32_t>(files.size()) + 1, true);
    bool prepared = false;
    for (const QString& file : files) {
        ProgressAction_SetActionTxtInc(file);
        if (UserAbortRequested())
            break;
        QString projectID = destinationProjectID;
        int32_t objectID = 0;
        // Without a destination project each file draws its own project and object id beforehand.
        // With one, objectID stays 0 until OBJECT_Import returns the id.
        if (projectID.isEmpty()) {
            physical.TABLES_UniquePrepareDatabase();
            access.OBJECT_GetFreeUniqueID(projectID, objectID);
        }
        // Done once per run and inside the loop, because it needs the project id found above. It
        // must come before the object is created, as the initialisation below dereferences the
        // database's own definitions.
        if (!prepared) {
            // A type the database holds already is prepared from its own definition.
            const TWClass_ObjectTypeDefinitions* own = physical.DatabaseOTD();
            access.OBJECT_PrepareObjectType(objectTypeDesc,
                                            own && own->FindObjectType(objectTypeDesc) ? own
                                                                                       : SystemObjectTypeDefinitions(),
                                            projectID,
                                            TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
            access.LOCDEF_GetDefaults(objectTypeDesc, projectID);
            prepared = true;
        }
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->RUNTIME_InitialisationNewInProject(FDatabase.DatabaseName(), projectID, objectID,
                                                   *physical.DatabaseOTD(), objectTypeDesc);
        // Only 2 selects imperial units; other values mean metric.
        object->UNITS_SetPrimary(unitType == 2 ? tuc_imperial : tuc_metric);
        const QString name = ObjectNameOfFile(file);
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, name, true);
        object->GENDATA_SetFieldContent(u"SHORTNAME"_s, name, true);
        object->TABLES_SetUpdateFlagsBeforeImport();
        object->GENDATA_SetDefaults(*physical.DatabaseOTD());
        // The path travels in the caller's filter object, so it must be set anew before each
        // import, and the filter still holds the last path after the run.
        dataSeqImportFilter.ImportFileName = file;
        TDataSeqImport::DATASEQ_Import(*object, dataSeqImportFilter);
        objectID = access.OBJECT_Import(*object, projectID, objectID, 0, object->LocRegOptions);
        // Reached only after the object is stored, with the id OBJECT_Import returned. If a later
        // file raises, the group already holds the objects stored before it.
        FDatabase.QUERY_CheckAddGroupLocationObject(resultGroup, projectID, object->GENDATA_GetLongName(), objectID);
    }
}

void TWClass_QueryMethod_ImportDataSequences::ExecuteUpdateObjects(const TWClass_WQQuery& query,
                                                                   const QString& objectLinkFieldName,
                                                                   QStringList& protocol,
                                                                   TWClass_DataSeqImportFilter* dataSeqImportFilter,
                                                                   const QStringList& files)
{
    TObjectDatabaseAccess access(*FDatabase.WDODatabase(), &FDatabase);
    // Starts with all files and loses those that find an object; what is left at the end is the
    // list of unlinked files.
    QStringList unlinkedFiles = files;
    QStringList withFile;
    QStringList withoutFile;
    TTableTypeSet tables;
    // The set tells the walk which tables to work with. The two data-sequence types are added only
    // when there is a filter, since a check run reads nothing but the link field and the names.
    tables.set(DsGeneralDataTableType);
    if (dataSeqImportFilter) {
        tables.set(DsDataSequenceRegisterType);
        tables.set(DsDataSequenceTableType);
    }
    // The protocol is made also when a file or a save fails: it says what was done.
    const auto writeProtocol = [&] {
        DsAddSection(protocol, DsTextWithFile, withFile);
        protocol.append(QString(60, u'_'));
        protocol.append(QString());
        DsAddSection(protocol, DsTextWithoutFile, withoutFile);
        protocol.append(QString(60, u'_'));
        protocol.append(QString());
        protocol.append(LocalizedStringColon(DsTextUnlinkedFiles));
        protocol.append(QString());
        for (const QString& file : unlinkedFiles)
            protocol.append(QFileInfo(file).fileName());
    };
    try {
        bool cancelled = false;
        WalkQueryObjects(access, query, DsTextImportDataSequences, tables, cancelled,
                         [&](const TWClass_WQResultObject& result, TWClass_BorlexObject& object) {
            const QString content = object.GENDATA_GetFieldContent(objectLinkFieldName);
            QString file;
            // Every chosen file is searched, also one an earlier object took.
            for (const QString& candidate : files) {
                // The comparison uses the whole base name and ignores case, so the content "WELL1"
                // takes "well1.txt". Of two files with the same base name in different folders the
                // first in the list wins, and the other stays unlinked. An empty link field
                // matches no file.
                if (!content.isEmpty() && DsFileBaseName(candidate).compare(content, Qt::CaseInsensitive) == 0) {
                    file = candidate;
                    break;
                }
            }
            const QString line = result.VisName() + u"; "_s + objectLinkFieldName + u": "_s + content;
            if (file.isEmpty()) {
                withoutFile.append(line);
                // Leaves only the callback for this object, not the walk.
                return;
            }
            // Has no effect when an earlier object already took the file, so several objects may
            // share one file.
            unlinkedFiles.removeAll(file);
            withFile.append(line);
            // Without a filter the object is neither changed nor saved; only the lists for the
            // protocol grow.
            if (dataSeqImportFilter) {
                dataSeqImportFilter->ImportFileName = file;
                TDataSeqImport::DATASEQ_Import(object, *dataSeqImportFilter);
                access.OBJECT_SaveData(object, {});
            }
        });
    } catch (...) {
        writeProtocol();
        throw;
    }
    writeProtocol();
}
