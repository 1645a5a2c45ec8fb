/*
 * Sets up a measurement import job and answers the questions its loaded data asks while macros are
 * evaluated. InitRuntimeFields creates the import table, the search index and the loaded data,
 * then InstallHooks connects the latter to this job. Through the hooks, ObjectOf, DatabaseRecordOf
 * and DataTypeData fetch objects, existing records and further data types, and keep what they
 * loaded for later calls. They depend on FDatabase and give null without it, or find nothing
 * loaded. AssignDefinitions stands apart: it translates an older import parameter record into the
 * options and links of the job.
 */
#include "measurementdata/import/TW_GMesImport.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_TextFiles.h"
#include "measurementdata/TW_LoadedBorlexObjects.h"
#include "measurementdata/TW_MesdataData.h"
#include "measurementdata/TW_MesdataDataType.h"
#include "measurementdata/TW_MesdataDataTypes.h"
#include "measurements/import/TW_GMesImportDataSource.h"
#include "measurements/import/TW_GMesImportMesPointLink.h"
#include "measurements/import/TW_GMesImportOptions.h"
#include "measurements/import/TW_GMesImportOptionsRecords.h"
#include "measurements/import/TW_GMesImportParameterLink.h"
#include "measurements/import/TW_MesImport.h"
#include "measurements/import/TW_MesImportInvid.h"
#include "measurements/import/TW_MesImportInvidlist.h"
#include "measurements/import/TW_MesImportInvids.h"
#include "measurements/import/TW_MesImportOptions.h"
#include "measurements/import/TW_MesImportParam.h"
#include "measurements/import/TW_MesImportParams.h"
#include "measurements/import/TW_StringSearchIDs.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_GMesImportRecordInfo.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_GMesImport, TW_Borlex)

const std::array<TGMesImportRecStateFilter, 9> GMesImportRecStateFilters = {{
    {u"", 0, 5195},
    {u"MIMPRECWRISTATE", 1, 8926},
    {u"MIMPRECWRISTATE", 2, 8927},
    {u"MIMPRECWRISTATE", 3, 8928},
    {u"MIMPRECWRISTATE", 4, 8925},
    {u"MIMPRECVALSTATE", 1, 8921},
    {u"MIMPRECVALSTATE", 2, 8922},
    {u"MIMPRECUPDSTATE", 1, 8920},
    {u"MIMPRECUPDSTATE", 2, 8924},
}};

// Orders by search field, then measuring point, then value, so the keys of one measuring point lie
// next to each other in a sorted container. It compares the same three members as the defaulted
// operator==, which keeps both in agreement; a new member has to be added here by hand.
bool TWClass_GMesImport::TPrefetchKey::operator<(const TPrefetchKey& other) const
{
    if (SearchBy != other.SearchBy)
        return SearchBy < other.SearchBy;
    if (INVID != other.INVID)
        return INVID < other.INVID;
    return Value < other.Value;
}

QString TWClass_GMesImport::TPrefetchKey::Text() const
{
    // Kept among the searched conditions of the loaded data type; the parts are never read back.
    return QString::number(SearchBy) + u'\t' + INVID + u'\t' + Value;
}

const TSTMIdf& TWClass_GMesImport::StreamIdentifier()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const TSTMIdf identifier = TSTMIdf::Make(u"BORLEX-MESIMPORTCFG"_s, 1, 0);
    return identifier;
}

// Constructor and destructor are defaulted here and not in the header, because the unique_ptr
// members need their complete types, which the header only declares forward.
TWClass_GMesImport::TWClass_GMesImport() = default;
TWClass_GMesImport::~TWClass_GMesImport() = default;

void TWClass_GMesImport::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_GMesImportDataSource>(PropDataSource);
    InitBorlexClass<TWClass_GMesImportMesPointLink>(PropMesPointLink);
    InitBorlexClass<TWClass_GMesImportParameterLink>(PropParameterLink);
    InitBorlexClass<TWClass_GMesImportOptions>(PropOptions);
    InitProperty<TW_PropertyString>(PropDestinationMesPoint);
}

void TWClass_GMesImport::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // All four parts are taken over unless a caller clears a flag: 1 + 2 + 4 + 8 gives 15.
    LoadConfigs = TGMesImportLoadConfig::gmilcfg_DataSource | TGMesImportLoadConfig::gmilcfg_MesPointLinks |
                  TGMesImportLoadConfig::gmilcfg_ParameterLinks | TGMesImportLoadConfig::gmilcfg_Options;
    FImportData = TW_Borlex::CreateRoot<TWClass_Table>();
    FSearchIndex = TW_Borlex::CreateRoot<TWClass_StringSearchIDs>();
    FLoadedData = TW_Borlex::CreateRoot<TWClass_MesdataData>();
    FLoadedObjects = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObjects>();
    // Has to follow the creation of FLoadedData, since the hooks are assigned to members of that
    // object.
    InstallHooks();
}

void TWClass_GMesImport::DoneRuntimeFields()
{
    FImportData.reset();
    FSearchIndex.reset();
    // The hooks capture this job and live in FLoadedData, so they end with it and do not outlast
    // the job's runtime fields.
    FLoadedData.reset();
    FLoadedObjects.reset();
    FSampleStructure.reset();
    FImportProtocol.clear();
    SupportedSmpFields.clear();
    // The base class is taken down last, the reverse of InitRuntimeFields.
    TW_Borlex::DoneRuntimeFields();
}

QString TWClass_GMesImport::GetUserClassName() const
{
    return LocalizedString(3219);
}

TSTMIdf TWClass_GMesImport::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = OldStreamClassId;
    return StreamIdentifier();
}

TWClass_GMesImportDataSource* TWClass_GMesImport::DataSource() const
{
    return ChildAs<TWClass_GMesImportDataSource>(PropDataSource);
}

TWClass_GMesImportMesPointLink* TWClass_GMesImport::MesPointLink() const
{
    return ChildAs<TWClass_GMesImportMesPointLink>(PropMesPointLink);
}

TWClass_GMesImportParameterLink* TWClass_GMesImport::ParameterLink() const
{
    return ChildAs<TWClass_GMesImportParameterLink>(PropParameterLink);
}

TWClass_GMesImportOptions* TWClass_GMesImport::Options() const
{
    return ChildAs<TWClass_GMesImportOptions>(PropOptions);
}

TPJO_Database& TWClass_GMesImport::Physical() const
{
    // Dereferences without a test: callers make sure beforehand that FDatabase and its
    // WDODatabase() are set, as ObjectOf and DataTypeData do.
    return *FDatabase->WDODatabase();
}

const TWClass_MeasurementDataType* TWClass_GMesImport::TargetDataType() const
{
    // Each step may be missing, so the result is null without a database, without a physical
    // database, without a description, or when the description does not know the linked data type.
    const TPJO_Database* physical = FDatabase ? FDatabase->WDODatabase() : nullptr;
    const TWClass_MeasurementDescription* description =
        physical ? physical->MEASUREMENTS_Description() : nullptr;
    return description ? description->DATATYPE_COMPLEX_FindDataType(ParameterLink()->DataTypeDesc())
                       : nullptr;
}

TWClass_GMesImportRecordInfo* TWClass_GMesImport::RecordInfo(const TWClass_Record& record)
{
    // The class data of a record can be absent or of another class; both give null, so the result
    // needs a test before use.
    TW_Borlex* classData = record.RecordClassData();
    return classData && classData->InheritsFrom(TWClass_GMesImportRecordInfo::StaticClass())
               ? static_cast<TWClass_GMesImportRecordInfo*>(classData)
               : nullptr;
}

bool TWClass_GMesImport::FieldLinked(qsizetype fieldIndex) const
{
    const TWClass_FieldDef* field = FImportData->TableStructure()->FieldDefs()->FieldDef(fieldIndex);
    // A ValueCount of exactly 1 serves as the link mark in the import table; a position without a
    // field counts as not linked.
    return field && field->ValueCount == 1;
}

QString TWClass_GMesImport::LoadJobText(const QString& fileName)
{
    return LoadTextFromFile(fileName);
}

// ---- The hooks of the loaded data --------------------------------------------------------------

void TWClass_GMesImport::InstallHooks()
{
    // Looks for the first link whose column 0 is the INVID and takes its descriptor from column 2.
    // If that is empty, the database is asked and the answer stored in the link, so the next call
    // for this INVID ends early. An INVID without a link is looked up in the database each time.
    FLoadedData->OnGetBorlexObjectDescriptor = [this](TWClass_MacroParser&, const QString& invid) -> QString {
        TWClass_Table* links = MesPointLink()->LinkItems();
        TWClass_Record* link = nullptr;
        for (int32_t r = 0; r < links->RecordCount() && !link; ++r) {
            if (links->GetRecord(r)->GetValue(0) == invid)
                link = links->GetRecord(r);
        }
        if (link && !link->GetValue(2).isEmpty())
            return link->GetValue(2);
        if (!FDatabase || !FDatabase->WDODatabase())
            return QString();
        const QString descriptor = TWClass_MesdataData::DatabaseObjectDescriptor(Physical(), FDatabase, invid);
        if (link)
            link->SetValue(2, descriptor);
        return descriptor;
    };
    FLoadedData->OnGetBorlexObject = [this](TWClass_MacroParser&, const QString& invid) {
        return ObjectOf(invid);
    };
    FLoadedData->OnGetOriginalRecord = [this](TWClass_MacroParser&, const TWClass_Record& record) {
        return DatabaseRecordOf(record);
    };
    FLoadedData->OnGetDataTypeData = [this](TWClass_MacroParser&, const QString&, const QString& related) {
        return DataTypeData(related);
    };
}

TWClass_BorlexObject* TWClass_GMesImport::ObjectOf(const QString& invid)
{
    if (!FDatabase || !FDatabase->WDODatabase())
        return nullptr;
    // FLoadedObjects is handed in along with the database and belongs to the job, so objects kept
    // there live until DoneRuntimeFields.
    return TWClass_MesdataData::DatabaseObject(*FLoadedObjects, Physical(), invid);
}

const TWClass_Record* TWClass_GMesImport::DatabaseRecordOf(const TWClass_Record& importRecord)
{
    // Column 2 holds the SMPID in the import record and in the loaded table alike. A record
    // without one has no counterpart in the database.
    const QString smpID = importRecord.GetValue(2);
    if (smpID.isEmpty())
        return nullptr;
    // Only searches what is already loaded and starts no loading; before the target data type is
    // there, the result is null.
    const TWClass_MesdataDataType* loaded =
        FLoadedData->MesdataDataTypes()->FindMesdataDataType(ParameterLink()->DataTypeDesc());
    if (!loaded)
        return nullptr;
    const TWClass_TableData* records = loaded->LoadedDataTypeTable->TableData();
    // The index is rebuilt when the number of loaded records differs from the number at the last
    // build. It starts at -1, so even an empty table with 0 records is indexed once. Exchanging
    // records while the count stays equal goes unnoticed here, so such a change must reset
    // FDatabaseRecordsIndexed. If an SMPID occurs twice, the later record wins.
    if (FDatabaseRecordsIndexed != records->RecordCount()) {
        FDatabaseRecords.clear();
        for (qsizetype r = 0; r < records->RecordCount(); ++r)
            FDatabaseRecords.insert(records->Record(r)->GetValue(2), records->Record(r));
        FDatabaseRecordsIndexed = records->RecordCount();
    }
    // The hash holds plain pointers into the loaded table, so a result is usable only as long as
    // that table keeps the record.
    return FDatabaseRecords.value(smpID, nullptr);
}

TWClass_Table* TWClass_GMesImport::DataTypeData(const QString& descriptor)
{
    if (!FDatabase || !FDatabase->WDODatabase())
        return nullptr;
    const TWClass_MeasurementDescription* description = Physical().MEASUREMENTS_Description();
    const TWClass_MeasurementDataType* dataType =
        description ? description->DATATYPE_COMPLEX_FindDataType(descriptor) : nullptr;
    if (!dataType)
        return nullptr;
    TWClass_MesdataDataType* loaded = FLoadedData->MesdataDataTypes()->NeedMesdataDataType(*dataType, true);
    // Rows are loaded once per measuring point, with LoadedIDs as the memory. While formulas run
    // for A, then B, then A again, the first two calls load and the third finds A in the list.
    // With no current formula INVID the table is returned as it stands, possibly empty.
    if (!FCurrentFormulaINVID.isEmpty() && !loaded->LoadedIDs.contains(FCurrentFormulaINVID)) {
        // Loads into a separate object and then appends its rows, so the shared table gathers the
        // measuring points one after another. If this is the target data type, the grown record
        // count also makes DatabaseRecordOf rebuild its index.
        auto fresh = TW_Borlex::CreateRoot<TWClass_MesdataDataType>();
        fresh->InitializeDataType(*dataType, true);
        fresh->LoadDataType(*FDatabase, *dataType, FCurrentFormulaINVID, mlopt_LoadExtMesVal);
        const TWClass_TableData* records = fresh->LoadedDataTypeTable->TableData();
        for (qsizetype r = 0; r < records->RecordCount(); ++r)
            loaded->LoadedDataTypeTable->AddRecord(records->Record(r));
        loaded->StateLoaded = true;
        // Noted after the loading, so that an exception from the database leaves the INVID
        // unmarked and the next call tries again.
        loaded->LoadedIDs.append(FCurrentFormulaINVID);
    }
    return loaded->LoadedDataTypeTable.get();
}

// ---- The older import parameter record ------------------------------------------------------------

void TWClass_GMesImport::AssignDefinitions(const TWClass_MesImport& source)
{
    const TWClass_MesImportOptions* options = source.MesImportOptions();
    TWClass_GMesImportOptionsRecords* records = Options()->Records();
    // Without updating, records are always added, whatever RecordHandlingIgnore() says. With
    // updating, that flag decides: set, it gives updates only; unset, both adding and updating.
    records->SetAddRecords(options->DoUpdate() ? !options->RecordHandlingIgnore() : true);
    records->SetUpdateRecords(options->DoUpdate());
    records->SetSearchBy(options->SearchDateTime() ? gmirsb_SmpDate : gmirsb_SmpName);
    // Five older handling types become three update types. IV_upExistIgnore and IV_upNewIgnore
    // both end as gmirup_Ignore, and a value not listed falls to gmirup_Replace through the
    // default.
    switch (options->RecordHandlingType()) {
    case IV_upExistComplete:
        records->SetUpdateType(gmirup_Extend);
        break;
    case IV_upExistIgnore:
    case IV_upNewIgnore:
        records->SetUpdateType(gmirup_Ignore);
        break;
    case IV_upExistChange:
    case IV_upImportParams:
    default:
        records->SetUpdateType(gmirup_Replace);
        break;
    }
    const TWClass_MesImportParams* params = source.MesImportParams();
    for (qsizetype i = 0; i < params->Count(); ++i) {
        // The older record names the destination first, then the source, and AddLink takes them in
        // this order with the factor turned into text. Empty list entries are skipped.
        if (const TWClass_MesImportParam* param = params->Param(i))
            ParameterLink()->AddLink(param->DestField(), param->SourceField(),
                                     TWClass_GMesImportParameterLink::FactorText(param->Factor()));
    }
    const TWClass_MesImportInvids* invids = source.MesImportInvids();
    const TWClass_MesImportInvidlist* list = invids->MesImportInvidList();
    for (qsizetype i = 0; i < list->Count(); ++i) {
        if (const TWClass_MesImportInvid* invid = list->Invid(i))
            MesPointLink()->AddLink(invid->InvId(), invid->Value());
    }
    // Called once after the loop, because the older record has a single source field that applies
    // to the whole list of measuring points.
    MesPointLink()->PrepareAddedLinks(invids->SourceField());
}
