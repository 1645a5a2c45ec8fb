// The project database: construction, reset, what the status flag allows, the SQL conditions and
// the table helpers of the schema.

#include "database/schema/TPJO_Database.h"

#include "database/model/TW_ObjectDetails.h"
#include "database/schema/TPJO_DatabaseHooks.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_UserRights.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "sql/TWDO_DF_ReadCommandSet.h"

using namespace Qt::StringLiterals;

namespace TPJODatabaseDetail {

// Bits of the status flag.
enum : int32_t
{
    sfReadOnly = 1 << 0,
    sfOnlyQuerys = 1 << 1,
    sfOnlyQuerysAndLocs = 1 << 2,
    sfNoCopyProject = 1 << 3,
    sfNoDatTypMan = 1 << 4,
    sfNoProjectCreateDelete = 1 << 5,
    sfNeedUserRights = 1 << 6,
};

} // namespace TPJODatabaseDetail

using namespace TPJODatabaseDetail;

TPJO_Database::TPJO_Database(TWDO_DataBaseType databaseType, const QString& databaseName)
    : TWDOBASDatabase(databaseType, databaseName)
{
    ResetParams();
}

TPJO_Database::~TPJO_Database()
{
    TPJO_Database::WDO_CloseDataBase();
}

void TPJO_Database::WDO_CloseDataBase()
{
    ResetParams();
    TWDOBASDatabase::WDO_CloseDataBase();
}

void TPJO_Database::ResetParams()
{
    FDatabaseStructures = TW_Borlex::CreateRoot<TWClass_TableStructures>();
    FDatabaseOTD = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    FDatabaseINV = IBorlexDatabaseMeasurementDescription::Current().CreateDatabaseDescription(*this);
    FUserRights = TW_Borlex::CreateRoot<TWClass_UserRights>();
    FObjectDetailsMeasurements = TW_Borlex::CreateRoot<TWClass_ObjectDetails>();
    FObjectDetailsDocuments = TW_Borlex::CreateRoot<TWClass_ObjectDetails>();
    FSysInfo.reset();
    FDatabaseDEF = std::make_unique<TPJO_PrjDefs>();
    // Nothing is known of the schema any more: no version read, no column positions.
    FCheckedDBVersion = 0;
    FMissingSystemTables.clear();
    FShowSystemDefinitions.reset();
    FMESREGField_PARSMPID = -1;
    FMESREGField_BORLEXGUID = -1;
    FLOCTYPESField_GENVERS = -1;
    DatDictObjectTypes.clear();
    FOneTableSetDB = true;
    HasWLQTabs = false;
    HasADCTabs = false;
    LastPrjDefObjID = 0;
}

// ---- What the status flag allows ---------------------------------------------------------------

bool TPJO_Database::IsReadOnly() const
{
    return (StatusFlag() & sfReadOnly) != 0;
}

void TPJO_Database::SetReadOnly()
{
    SetStatusFlag(StatusFlag() | sfReadOnly);
}

bool TPJO_Database::OnlyQuerys() const
{
    return (StatusFlag() & sfOnlyQuerys) != 0;
}

bool TPJO_Database::OnlyQuerysAndLocs() const
{
    return (StatusFlag() & sfOnlyQuerysAndLocs) != 0;
}

bool TPJO_Database::CanCopyProject() const
{
    return (StatusFlag() & sfNoCopyProject) == 0;
}

bool TPJO_Database::AllowDatTypMan() const
{
    return (StatusFlag() & sfNoDatTypMan) == 0;
}

bool TPJO_Database::CanProjectCreateDelete() const
{
    return (StatusFlag() & sfNoProjectCreateDelete) == 0;
}

bool TPJO_Database::NeedUserRights() const
{
    return (StatusFlag() & sfNeedUserRights) != 0;
}

bool TPJO_Database::LocDataReadOnly() const
{
    return (StatusFlag() & (sfReadOnly | sfOnlyQuerys)) != 0;
}

bool TPJO_Database::ADCReadOnly() const
{
    return (StatusFlag() & (sfReadOnly | sfOnlyQuerys)) != 0;
}

bool TPJO_Database::CanAddLoc() const
{
    return (StatusFlag() & (sfReadOnly | sfOnlyQuerys | sfOnlyQuerysAndLocs)) == 0;
}

bool TPJO_Database::CanDeleteLoc() const
{
    return CanAddLoc() && !LocCreateKRUV();
}

bool TPJO_Database::CanDupLoc() const
{
    return CanAddLoc() && !LocCreateKRUV();
}

bool TPJO_Database::AllowPrjCreate() const
{
    return (StatusFlag() & (sfReadOnly | sfOnlyQuerys | sfOnlyQuerysAndLocs | sfNoProjectCreateDelete)) == 0;
}

bool TPJO_Database::AllowPrjDelete() const
{
    return AllowPrjCreate();
}

bool TPJO_Database::HasDatTypes() const
{
    return IBorlexDatabaseMeasurementDescription::Current().DataTypeCount(FDatabaseINV.get()) > 0;
}

bool TPJO_Database::LocCreateKRUV() const
{
    return Ext_SameTextAZ(LocCreateProc(), u"KRUV"_s);
}

bool TPJO_Database::LocEditKWEP() const
{
    return Ext_SameTextAZ(LocEditProc(), u"KWEP"_s);
}

bool TPJO_Database::LocEditDNMS() const
{
    return Ext_SameTextAZ(LocEditProc(), u"DNMS"_s);
}

bool TPJO_Database::LocEditDELMO() const
{
    return Ext_SameTextAZ(LocEditProc(), u"DELMO"_s);
}

bool TPJO_Database::DetailsInObjectManager() const
{
    try {
        return ExtReg_ReadBool(u"Database\\"_s, DatabaseName(), u"DetailsInObjectManager"_s, true);
    } catch (const std::exception&) {
        return true;
    }
}

bool TPJO_Database::EmptyDatabase() const
{
    return !FDatabaseStructures->TableStructureByDescriptor(u"LOCREG"_s);
}

// ---- SQL conditions ----------------------------------------------------------------------------

QString TPJO_Database::QuotedValue(const QString& value) const
{
    return WDO_FormatSQLParameter(value, brlxft_Text);
}

QString TPJO_Database::GetSQLPrjID(const QString& projectID) const
{
    return u"(PRJ_ID = "_s + QuotedValue(projectID) + u')';
}

QString TPJO_Database::GetSQLPrjIDLOCID(const QString& projectID, int32_t objectID) const
{
    return GetSQLPrjID(projectID) + u" AND (LOCID = "_s + QString::number(objectID) + u')';
}

QString TPJO_Database::GetSQLINVIDJoker(const QString& projectID, int32_t objectID) const
{
    return QuotedValue(projectID + QString::number(objectID).rightJustified(4, u'0') + WDO_SingleJoker(6));
}

// ---- Tables ------------------------------------------------------------------------------------

std::unique_ptr<TWClass_Table> TPJO_Database::CreateTableFromDatabaseStr(const QString& descriptor) const
{
    const TWClass_TableStructure* structure = FDatabaseStructures->TableStructureByDescriptor(descriptor);
    if (!structure)
        return nullptr;
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    table->TableStructure()->AssignClass(structure);
    return table;
}

std::unique_ptr<TWClass_Table> TPJO_Database::CreateTableFromSystemStr(const QString& descriptor)
{
    if (!SystemStructures().GetSystemStructure(descriptor))
        return nullptr;
    return TWClass_Table::CreateFromSystemStructure(descriptor);
}

int32_t TPJO_Database::TABLES_ReadBorlexTableData(const QString& tableName, const QString& fieldList,
                                                  TReadTableContentOptions options, TWClass_Table& destTable,
                                                  bool distinct, const QString& orderBy,
                                                  const QString& condition)
{
    return ReadUnstructuredTableData(WDO_GetPrefixTabName(tableName), fieldList, condition, orderBy, distinct,
                                     destTable, options);
}

TWClass_TableStructure* TPJO_Database::TABLES_GetHeadTabStructByOTDescriptor(const QString& objectType) const
{
    const TWClass_ObjectType* type = FDatabaseOTD->FindObjectType(objectType);
    const TWClass_StringList* names = type ? type->TableNames() : nullptr;
    const TWClass_TableStructures* structures = FDatabaseOTD->TableStructures();
    if (!names || !structures)
        return nullptr;
    for (qsizetype i = 0; i < structures->Count(); ++i) {
        TWClass_TableStructure* structure = structures->Structure(i);
        const TWClass_TableDescription* description = structure ? structure->Description() : nullptr;
        if (description && description->IsMainTab() && description->Tab_Type() == 1 &&
            names->HasString(description->Tab_Desc(), true))
            return structure;
    }
    return nullptr;
}

void TPJO_Database::RegisterStructure(const TWClass_TableStructure& structure, const TWDO_DF_TabDef& tabDef,
                                      bool removeProjectID)
{
    FDatabaseStructures->AddDatabaseStructure(structure, tabDef, removeProjectID);
}

// ---- Measurements and information --------------------------------------------------------------

void TPJO_Database::MEASUREMENTS_ReadMESREGFieldIndexes()
{
    const TWClass_TableStructure* structure = FDatabaseStructures->TableStructureByDescriptor(u"MESREG"_s);
    const TWClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
    FMESREGField_PARSMPID = fields ? static_cast<int32_t>(fields->FindFieldIndex(u"PARSMPID"_s)) : -1;
    FMESREGField_BORLEXGUID = fields ? static_cast<int32_t>(fields->FindFieldIndex(u"BORLEXGUID"_s)) : -1;
}

void TPJO_Database::INFO_PrepareObjectDetails()
{
    const auto fill = [this](TWClass_ObjectDetails& details, const QString& table) {
        if (details.Initialized)
            return;
        // One text column read straight into data records: the registries hold many rows.
        TWDO_DF_ReadCommandSet set;
        TWDO_DF_ReadCommand& command = *set.Add(std::make_unique<TWDO_DF_ReadCommand>());
        command.SQLCmd.SQLCmd = WDO_CreateSimpleSelect(WDO_GetPrefixTabName(table), true,
                                                       WDO_SQLName(u"INVID"_s), QString(), QString());
        command.TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"INVID"_s, brlxft_Text, 16, 0, 0, 0));
        command.RecIDField = -1;
        command.ReadColumns = 1;
        try {
            WDO_ReadCommandSet(set);
        } catch (const std::exception&) {
            return;
        }
        for (const TWDO_DF_DataRecord* record : command.DataRecords)
            details.AddINVID(record->GetStringValue(0));
        details.Initialized = true;
    };
    fill(*FObjectDetailsMeasurements, u"MES_MESREG"_s);
    fill(*FObjectDetailsDocuments, u"ADC_ADCLINK"_s);
}

// ---- Rights of writes --------------------------------------------------------------------------

void TPJO_Database::RaiseWriteRefused() const
{
    throw EBorlexError::CreateResFmt(9430, {DatabaseName()});
}

void TPJO_Database::USERRIGHTS_CheckWrite(TDatabaseWriteKind kind) const
{
    bool allowed = true;
    switch (kind) {
    case dbw_ObjectData:
        allowed = !LocDataReadOnly();
        break;
    case dbw_AddObject:
        allowed = CanAddLoc();
        break;
    case dbw_DeleteObject:
        allowed = CanDeleteLoc();
        break;
    case dbw_CreateProject:
        allowed = AllowPrjCreate();
        break;
    case dbw_DeleteProject:
        allowed = AllowPrjDelete();
        break;
    case dbw_CopyProject:
        allowed = CanCopyProject() && AllowPrjCreate();
        break;
    case dbw_DataTypes:
        allowed = AllowDatTypMan() && !IsReadOnly();
        break;
    case dbw_Documents:
        allowed = !ADCReadOnly();
        break;
    case dbw_Definitions:
        allowed = !IsReadOnly();
        break;
    }
    if (!allowed)
        RaiseWriteRefused();
}

void TPJO_Database::USERRIGHTS_CheckRecordWrite(const QString& tableDescriptor, TExeCmdAction action) const
{
    USERRIGHTS_CheckWrite(dbw_ObjectData);
    const TWClass_TableStructure* structure = FDatabaseOTD->TableStructureByDescriptor(tableDescriptor);
    const TWClass_TableDescription* description = structure ? structure->Description() : nullptr;
    if (!description)
        return;
    bool allowed = true;
    switch (action) {
    case tecmd_insert:
        allowed = description->AllowInsertRecord() && description->AllowEdit();
        break;
    case tecmd_update:
        allowed = description->AllowEdit();
        break;
    case tecmd_delete:
        allowed = description->AllowDeleteRecord() && description->AllowEdit();
        break;
    case tecmd_select:
        break;
    }
    if (!allowed)
        RaiseWriteRefused();
}
