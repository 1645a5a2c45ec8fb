/*
 * Updates an archive from edited objects that are matched by BORLEXGUID. Run filters by object
 * type and key, then branches on the number of matches: several are reported and skipped, none
 * leads to Add, one leads to Update. Update changes only the parts chosen in Options, while Add
 * imports the whole object into a project picked by the user. Both finish with
 * CopyMeasurementsAndDocuments, which needs the archive object to be stored already. The picked
 * project is remembered in the step and reset by WriteHeader, which therefore has to run before
 * the objects of a run.
 */
#include "agency/exchange/TQKArchiveStep.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/resources/LocalizedString.h"
#include "measurementdata/import/TW_GMesImport.h"
#include "measurements/import/TW_GMesImportOptions.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

using namespace Qt::StringLiterals;

namespace TQKArchiveStepDetail {

const QStringList LayerTables{u"S3SCHTIT"_s, u"S3SCHDAT"_s};
const QStringList WellTables{u"S3ASBFI"_s, u"S3ASBRO"_s, u"S3ASBBL"_s, u"S3ASBSE"_s, u"S3ASBSTM"_s, u"S3ASBVF"_s};

// Copies each table onto the archive table of the same name, matching columns by field name.
void ReplaceTables(TWClass_BorlexObject& archive, const TWClass_BorlexObject& source, const QStringList& tables)
{
    for (const QString& table : tables)
        archive.TABLES_AssignDataByFieldName(source, table, table, nullptr);
}

} // namespace TQKArchiveStepDetail

TQKArchiveStep::TQKArchiveStep(TWClass_Database& source, TWClass_Database& destination)
    : FSource(source), FDestination(destination),
      FDestinationAccess(std::make_unique<TObjectDatabaseAccess>(*destination.WDODatabase(), &destination))
{
}

TQKArchiveStep::~TQKArchiveStep() = default;

TTableTypeSet TQKArchiveStep::SourceTables() const
{
    return MakeTableTypeSet({1, 2, 3, 4, 5, 6, 7, 8, 16, 18, 19});
}

// Compares without regard to case, as do the SEP3 test in Update and the type tests of this step
// in general.
bool TQKArchiveStep::TakesObjectType(const QString& objectType)
{
    for (const QString& taken : {u"ABDBSEP3"_s, u"MPBORLEX"_s, u"MPWOFWAS"_s})
        if (objectType.compare(taken, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Builds the option number by adding: both flags give 3 + 4 = 7, updating alone gives 3, copying
// new ones alone gives 1 + 4 = 5. With neither flag the result is 1, but
// CopyMeasurementsAndDocuments doesn't call it in that case.
int32_t TQKArchiveStep::DocumentCopyOptions(bool updateDocuments, bool copyNewDocuments)
{
    return (updateDocuments ? 3 : 1) + (copyNewDocuments ? 4 : 0);
}

void TQKArchiveStep::WriteHeader(TPTO_Protokoll& protocol)
{
    // The chosen project holds for one run.
    FTargetProject.clear();
    FKeepTarget = false;
    protocol.Add(LocalizedStringFmt(9220, {TAgencyExchangeRun::NowText()}));
    protocol.Add(LocalizedStringFmt(9221, {FDestination.DatabaseName()}));
    protocol.AddUnderline(u'_');
    protocol.AddEmptyLine();
}

void TQKArchiveStep::Run(TWClass_BorlexObject& source, const TAgencyExchangeObject& item,
                         TPTO_Protokoll& protocol)
{
    // The master table depends on the object's type, so it is derived per object rather than fixed
    // for the step.
    const QString masterTable = u"LOC_"_s + source.GENDATA_MainTableDescriptor();
    const QString key = source.GENDATA_GetFieldContent(u"BORLEXGUID"_s);
    protocol.Add(u"BORLEXGUID: "_s + key + u"  ("_s + source.GENDATA_GetLongName() + u')');
    const QString objectType = source.ObjectDescriptor();
    if (!TakesObjectType(objectType)) {
        TAgencyExchangeRun::AddOutcome(protocol, LocalizedStringFmt(9311, {source.ObjectTypeNameUILocalized()}));
        return;
    }
    // The archive must know the object type itself; a missing type definition set counts as not
    // knowing it.
    const TWClass_ObjectTypeDefinitions* known = FDestination.WDODatabase()->DatabaseOTD();
    if (!known || !known->HasObjectType(objectType)) {
        TAgencyExchangeRun::AddOutcome(protocol, LocalizedStringFmt(8468, {source.ObjectTypeNameUILocalized()}));
        return;
    }
    if (key.trimmed().isEmpty()) {
        TAgencyExchangeRun::AddOutcome(protocol, LocalizedStringFmt(9226, {u"BORLEXGUID"_s}));
        return;
    }
    // An archive that never held an object of the type has no master table yet: nothing is found.
    TPJO_Database& archive = *FDestination.WDODatabase();
    const TAgencyKeyMatch match = archive.TableInDBExists(archive.WDO_GetPrefixTabName(masterTable))
                                      ? TAgencyExchangeRun::FindByKey(archive, masterTable, u"BORLEXGUID"_s, key, false)
                                      : TAgencyKeyMatch();
    // With several matches it is undecidable which object to overwrite, so none is changed and the
    // count is logged.
    if (match.Count > 1) {
        protocol.Add(LocalizedStringFmt(9227, {match.Count, key}));
        TAgencyExchangeRun::AddOutcome(protocol, LocalizedString(9228));
        return;
    }
    if (match.Count == 0) {
        if (Add(source, item, key))
            TAgencyExchangeRun::AddOutcome(protocol, LocalizedStringFmt(9240, {key}));
        return;
    }
    Update(source, match, protocol);
}

// Works on an archive object in memory and stores it with a single save near the end. Leaving
// before that save drops every change made so far.
void TQKArchiveStep::Update(TWClass_BorlexObject& source, const TAgencyKeyMatch& match, TPTO_Protokoll& protocol)
{
    using namespace TQKArchiveStepDetail;
    auto archive = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    FDestinationAccess->OBJECT_LoadData(*archive, match.ProjectID, match.ObjectID);
    // Has to come before the general data block, which reads the coordinates back and restores
    // them. With both options on, the values it restores are already the source's; with general
    // data alone they are the archive's own.
    if (Options.Coordinates)
        for (const QString& field : {u"XCOORD"_s, u"YCOORD"_s})
            archive->GENDATA_SetFieldContent(field, source.GENDATA_GetFieldContent(field), true);
    if (Options.GeneralData) {
        // The coordinates change only through their own option.
        const QString x = archive->GENDATA_GetFieldContent(u"XCOORD"_s);
        const QString y = archive->GENDATA_GetFieldContent(u"YCOORD"_s);
        archive->TABLES_AssignGENDATA(source);
        archive->GENDATA_SetFieldContent(u"XCOORD"_s, x, true);
        archive->GENDATA_SetFieldContent(u"YCOORD"_s, y, true);
    }
    // For the measuring-point types the layer and well options have no effect, even when they are
    // set.
    if (source.ObjectDescriptor().compare(u"ABDBSEP3"_s, Qt::CaseInsensitive) == 0) {
        if (Options.Layers)
            ReplaceTables(*archive, source, LayerTables);
        if (Options.Casing) {
            // A failed filter check abandons the whole update, not just the well design:
            // coordinates, general data and layers assigned above aren't saved, and measurements
            // and documents aren't copied.
            if (!archive->WELL_CheckFilters(source)) {
                TAgencyExchangeRun::AddOutcome(protocol, LocalizedString(9312) + u' ' + LocalizedString(9313));
                return;
            }
            ReplaceTables(*archive, source, WellTables);
            // The well tables now come from the source, so their INVID references are changed to
            // this archive object's project and id before saving.
            archive->INVID_ChangeASBINVID(archive->ProjectID(), archive->ObjectID());
        }
    }
    FDestinationAccess->OBJECT_SaveData(*archive, {});
    if (OnObjectSaved)
        OnObjectSaved(*archive);
    TAgencyExchangeRun::AddOutcome(protocol, LocalizedString(9222));
    CopyMeasurementsAndDocuments(source, *archive);
}

// Returns false when no project was chosen or it can't be provided; nothing has been imported at
// that point. True means that the object is in the archive.
bool TQKArchiveStep::Add(TWClass_BorlexObject& source, const TAgencyExchangeObject& item, const QString& key)
{
    // Asks again for each missing object until the user picks a project with keep set. With keep
    // on at the first of five missing objects, the other four go into the same project without a
    // question.
    if (FTargetProject.isEmpty() || !FKeepTarget) {
        QString projectID;
        bool keep = false;
        if (!ChooseProject || !ChooseProject(LocalizedStringFmt(9241, {item.VisName, key}), projectID, keep) ||
            projectID.isEmpty())
            return false;
        FTargetProject = projectID;
        FKeepTarget = keep;
    }
    // The project stays open in the archive's cache while the object goes in.
    if (!FDestination.PROJECT_Needed(FTargetProject))
        return false;
    // Tables are made before the unit of work: MySQL and MariaDB commit before every DDL statement.
    FDestinationAccess->OBJECT_PrepareObjectType(source.ObjectDescriptor(), FSource.WDODatabase()->DatabaseOTD(),
                                                 FTargetProject,
                                                 TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
    // The new object takes over the source's data with the target project's type versions, and is
    // then imported with object id 0 instead of the source's id.
    auto added = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    FDestinationAccess->OBJECT_AssignObjectTypeVersions(source, *added, FTargetProject, false);
    FDestinationAccess->OBJECT_Import(*added, FTargetProject, 0,
                                      ImportLOCOption(ilo_RemoveLink) | ImportLOCOption(ilo_KeepOriginalData),
                                      source.LocRegOptions);
    // Must follow the import, as it addresses the archive object by its project and object id.
    CopyMeasurementsAndDocuments(source, *added);
    return true;
}

void TQKArchiveStep::CopyMeasurementsAndDocuments(TWClass_BorlexObject& source, TWClass_BorlexObject& archive)
{
    if (Options.Measurements) {
        // Existing measurements are looked up by sampling date; new ones are added and found ones
        // updated in the way Options.MeasurementUpdate says. In the call below the databases go
        // source first, but the objects go archive first.
        auto merge = TW_Borlex::CreateRoot<TWClass_GMesImport>();
        TWClass_GMesImportOptionsRecords* records = merge->Options()->Records();
        records->SetAddRecords(true);
        records->SetUpdateRecords(true);
        records->SetSearchBy(gmirsb_SmpDate);
        records->SetUpdateType(Options.MeasurementUpdate);
        merge->AddDataToArchive(FSource, FDestination, archive, source);
    }
    if ((Options.UpdateDocuments || Options.CopyNewDocuments) &&
        FSource.WDODatabase()->INFO_LocationHasADC(source.ProjectID(), source.ObjectID())) {
        // The preparation comes before the copy. Project and object ids of both sides are passed
        // on, as they can differ between the databases.
        FSource.DOCUMENTS_PrepareCopyADCs(FDestination, source.ProjectID(), source.ObjectID());
        FSource.DOCUMENTS_CopyADCs(FDestination, source.ProjectID(),
                                   DocumentCopyOptions(Options.UpdateDocuments, Options.CopyNewDocuments),
                                   archive.ObjectID(), source.ObjectID(), archive.ProjectID());
    }
}
