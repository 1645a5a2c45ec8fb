// The measurement tables of a project database: the register, the value tables of each data type,
// the system tables of the measurement description and the description loaded from them.

#include "database/schema/TPJO_Database.h"

#include "database/schema/measurements/TPJO_MeasurementTableDefs.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_MeasurementHooks.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "sql/TWDO_DF_DDLCommandSet.h"
#include "sql/TWDO_DF_ReadCommandSet.h"
#include "sql/TWDO_FieldDataType.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// ---- Value tables of a data type ---------------------------------------------------------------

std::vector<TMESValueTableDef> MESValueTables(const TWClass_MeasurementDataType& dataType)
{
    // An SDM data type has two tables, any other has three. Only TAB01 names columns for a
    // combination index. The list is the reference for checking, creating, dropping and clearing
    // value tables, so a suffix added here takes part in all four.
    if (dataType.Option_SDM())
        return {{u"TAB01"_s, dttt_tab01, u"INVID,SMPDATE"_s}, {u"TAB02"_s, dttt_val, QString()}};
    return {{u"VAL01"_s, dttt_val, QString()},
            {u"TXT01"_s, dttt_txt, QString()},
            {u"DAT01"_s, dttt_dat, QString()}};
}

// Maps a field type letter, in either case, to the table that stores it. The result has to match a
// suffix from MESValueTables, or the later lookup by descriptor finds nothing. An empty result
// means there is no table for that letter: 'c' gives TXT01, or TAB02 for an SDM type, while 'D'
// gives DAT01 but nothing for an SDM type.
QString MESValueTableSuffix(const TWClass_MeasurementDataType& dataType, QChar fieldType)
{
    const QChar type = fieldType.toUpper();
    if (dataType.Option_SDM())
        return type == u'N' || type == u'C' || type == u'M' ? u"TAB02"_s : QString();
    if (type == u'N')
        return u"VAL01"_s;
    if (type == u'C' || type == u'M')
        return u"TXT01"_s;
    if (type == u'D')
        return u"DAT01"_s;
    return QString();
}

// Other methods take this name apart again with left(3) and mid(3, 5), so it relies on a data type
// descriptor of exactly three characters and a suffix of at most five. ABC with VAL01 becomes
// ABCVAL01.
QString MESTableDescriptor(const TWClass_MeasurementDataType& dataType, const QString& suffix)
{
    return dataType.Descriptor() + suffix;
}

namespace TPJODatabaseMeasurementTablesDetail {

using O = TCheckTableOption;

// Positions of the read commands of the description load.
enum : qsizetype
{
    // These values index the command set, so they must follow the order of the addRead calls in
    // MEASUREMENTS_LoadSystemData. Moving one without the other makes the load read the wrong
    // rows.
    rcInvTypes,
    rcInvTabs,
    rcDatTypes,
    rcStfGrp,
    rcMesStrs,
    // Stays last because this command is added only when the relation table is there; in any other
    // place its absence would shift the positions behind it.
    rcDatRelat,
};

// A structure of a value table: its descriptor, table type 17 and the fields of its kind.
std::unique_ptr<TWClass_TableStructure> ValueTableStructure(const TWClass_MeasurementDataType& dataType,
                                                            const TMESValueTableDef& table)
{
    // Builds the structure in memory from the data type alone, without looking at the database.
    // The caller owns it; registration is a separate step once the table has been checked or
    // created.
    auto structure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    structure->Description()->SetTab_Desc(MESTableDescriptor(dataType, table.Suffix));
    structure->Description()->SetTab_Type(MESValueTableType);
    dataType.FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(table.Kind, *structure->FieldDefs());
    return structure;
}

// A missing field gives a negative index, which is what the checks against 0 in this code test
// for.
int32_t FieldIndex(const TWClass_TableStructure& structure, const QString& name)
{
    return static_cast<int32_t>(structure.FieldDefs()->FindFieldIndex(name));
}

} // namespace TPJODatabaseMeasurementTablesDetail

using namespace TPJODatabaseMeasurementTablesDetail;

// Expects the descriptor without MES_; the database's own prefix is put in front by
// WDO_GetPrefixTabName.
QString TPJO_Database::MES_TableName(const QString& tableDescriptor) const
{
    return WDO_GetPrefixTabName(u"MES_"_s + tableDescriptor);
}

TWClass_MeasurementDescription* TPJO_Database::MEASUREMENTS_Description() const
{
    // Null when no description is set or when the object held is of another class, so callers
    // outside the load test the result.
    return dynamic_cast<TWClass_MeasurementDescription*>(FDatabaseINV.get());
}

// ---- Loading the database's description --------------------------------------------------------

void TPJO_Database::MEASUREMENTS_LoadSystemData()
{
    // Forgets which object types were already checked, so that the dictionary step at the end of
    // this load checks them again.
    DatDictObjectTypes.clear();
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DescriptionType = mesdest_DBDefault;
    description->ParentDatabase = OwnerDatabase();
    // The new description replaces the old one before anything is read. An early return or an
    // error therefore leaves an empty or partly filled description in place, not the previous one,
    // and pointers into the old one are no longer valid.
    FDatabaseINV = std::move(description);
    TWClass_MeasurementDescription& inv = *MEASUREMENTS_Description();
    // Value table structures belong to the data types of the replaced description. They are
    // registered again on demand by MEASUREMENTS_CheckDataTypeStructures.
    MEASUREMENTS_RemoveMeasurementStructures();
    try {
        const TWClass_TableStructures& structures = *DatabaseStructures();
        // An older database may lack the measurement system tables: its description stays empty
        // until the tables are prepared.
        for (const char16_t* descriptor : {u"INVTYPES", u"INVTABS", u"DATTYPES", u"STFGRP", u"MESSTRS"}) {
            // This return also skips the dictionaries and the system parameters, as there are no
            // data types to attach them to.
            if (!structures.TableStructureByDescriptor(QString::fromUtf16(descriptor)))
                return;
        }
        TWDO_DF_ReadCommandSet set;
        const auto addRead = [&](const QString& descriptor, const QString& orderBy) {
            auto command = std::make_unique<TWDO_DF_ReadCommand>();
            const TWClass_TableStructure* structure = structures.TableStructureByDescriptor(descriptor);
            command->SQLCmd.SQLCmd = WDO_CreateSimpleSelect(WDO_GetPrefixTabName(u"SYS_"_s + descriptor),
                                                            false, u"*"_s, QString(), orderBy);
            // The expected columns come from the registered structure, and the code below reads
            // values by position, such as 0 for the descriptor. Changing the field order of one of
            // these structures changes what those positions mean. ReadColumns is taken from TabDef
            // and so has to be set after this line.
            structure->FieldDefs()->AssignToDFTabDef(command->TabDef);
            command->RecIDField = -1;
            command->ReadColumns = static_cast<int32_t>(command->TabDef.Count());
            command->CommandOptions = TReadTableContentOption::rtcoo_AllowAlternateOrder;
            set.Add(std::move(command));
        };
        addRead(u"INVTYPES"_s, u"INV_TYPE"_s);
        addRead(u"INVTABS"_s, u"INV_TYPE"_s);
        addRead(u"DATTYPES"_s, u"DAT_TYPE"_s);
        // The sort order decides the order in the model: groups are appended as their rows arrive,
        // so GRP_CNT orders them within a table, and FIELD_CNT below does the same for the
        // parameters of a group.
        addRead(u"STFGRP"_s, u"DAT_TYPE,TAB_DESC,GRP_CNT"_s);
        addRead(u"MESSTRS"_s, u"FIELD_GRP,FIELD_CNT"_s);
        // The relation table is optional. If its structure is not registered but the table exists,
        // it is checked now, which must happen before addRead looks up the structure. If neither
        // is the case, the load goes on without relations.
        bool withRelations = structures.TableStructureByDescriptor(u"DATRELAT"_s) != nullptr;
        if (!withRelations && TableInDBExists(WDO_GetPrefixTabName(u"SYS_DATRELAT"_s))) {
            TABLES_CheckSystemTable(u"SYS_"_s, u"DATRELAT"_s, QString(), {}, tddl_Check);
            withRelations = true;
        }
        if (withRelations)
            addRead(u"DATRELAT"_s, u"DAT_TYPE,SORTID"_s);
        // Fills all commands in one call; the records of each command can be used only after this.
        WDO_ReadCommandSet(set);

        const QString invTypesTable = WDO_GetPrefixTabName(u"SYS_INVTYPES"_s);
        const QString datTypesTable = WDO_GetPrefixTabName(u"SYS_DATTYPES"_s);
        // The rows are joined by descriptor further down. A duplicate key would yield two types of
        // the same name, each collecting the same detail rows.
        set.CheckUniqueEntries(rcInvTypes, 0, invTypesTable, u"INV_TYPE"_s);
        set.CheckUniqueEntries(rcDatTypes, 0, datTypesTable, u"DAT_TYPE"_s);
        QString entry;
        // INVTYPES and INVTABS have to agree in both directions. The two failing results differ in
        // which table the message names first, and either one ends the load with the entry
        // concerned.
        switch (set.TestRelation(rcInvTabs, 0, rcInvTypes, 0, entry)) {
        case 1:
            throw EBorlexError::CreateResFmt(6865, {u"INVTABS"_s, entry, u"INVTYPES"_s});
        case 2:
            throw EBorlexError::CreateResFmt(6865, {u"INVTYPES"_s, entry, u"INVTABS"_s});
        default:
            break;
        }
        // Column 1 of INVTABS holds the data type, so it is compared with the key column 0 of
        // DATTYPES, again in both directions.
        switch (set.TestRelation(rcDatTypes, 0, rcInvTabs, 1, entry)) {
        case 1:
            throw EBorlexError::CreateResFmt(6866, {u"DATTYPES"_s, entry, u"INVTABS"_s});
        case 2:
            throw EBorlexError::CreateResFmt(6866, {u"INVTABS"_s, entry, u"DATTYPES"_s});
        default:
            break;
        }

        const TWDO_DF_DataRecords& invTypes = set.CommandSet.At(rcInvTypes)->DataRecords;
        const TWDO_DF_DataRecords& invTabs = set.CommandSet.At(rcInvTabs)->DataRecords;
        for (const TWDO_DF_DataRecord* row : invTypes) {
            auto* type = inv.InvTypes()->AddClassToCollection<TWClass_MeasurementInvType>();
            type->SetDescriptor(row->GetStringValue(0));
            type->SetDisplayNameCLDefault(row->GetStringValue(1));
            type->SetOptions(static_cast<uint32_t>(row->GetIntValue(2)));
            for (const TWDO_DF_DataRecord* tab : invTabs) {
                // Descriptors are matched without regard to case, so a row for abc is added to the
                // type ABC.
                if (tab->GetStringValue(0).compare(type->Descriptor(), Qt::CaseInsensitive) != 0)
                    continue;
                const QString dataType = tab->GetStringValue(1);
                // An assignment without a data type is an error and not skipped, since the type
                // would otherwise silently lose one of its data types.
                if (dataType.isEmpty())
                    throw EBorlexError::CreateResFmt(1886, {type->Descriptor()});
                type->DataTypes()->AddString(dataType);
            }
        }

        const TWDO_DF_DataRecords& datTypes = set.CommandSet.At(rcDatTypes)->DataRecords;
        const TWDO_DF_DataRecords& groups = set.CommandSet.At(rcStfGrp)->DataRecords;
        const TWDO_DF_DataRecords& parameters = set.CommandSet.At(rcMesStrs)->DataRecords;
        // Builds the model from the top down: for each data type its groups, and for each group
        // its parameters. The rows are filtered in memory by nested loops, so no further queries
        // are sent.
        for (const TWDO_DF_DataRecord* row : datTypes) {
            auto* dataType = inv.DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
            dataType->SetDescriptor(row->GetStringValue(0));
            dataType->SetDisplayNameCLDefault(row->GetStringValue(1));
            dataType->SetOptions(static_cast<uint32_t>(row->GetIntValue(2)));
            const QString descriptor = dataType->Descriptor();
            for (const TWDO_DF_DataRecord* groupRow : groups) {
                if (groupRow->GetStringValue(0).compare(descriptor, Qt::CaseInsensitive) != 0)
                    continue;
                const QString groupDescriptor = groupRow->GetStringValue(1);
                if (groupDescriptor.isEmpty())
                    throw EBorlexError::CreateResFmt(1886, {descriptor});
                auto* group = dataType->MeasurementParameterGroups()
                                  ->AddClassToCollection<TWClass_MeasurementParameterGroup>();
                group->SetDescriptor(groupDescriptor);
                group->SetDisplayNameCLDefault(groupRow->GetStringValue(2));
                group->SetMeasurementGroupOptions(static_cast<uint32_t>(groupRow->GetIntValue(4)));
                for (const TWDO_DF_DataRecord* parameterRow : parameters) {
                    // Column 0 combines the data type and the parameter number: in ABC00012 the
                    // first three characters name the data type ABC and the next five give the
                    // number 12.
                    const QString tableDescriptor = parameterRow->GetStringValue(0);
                    // Both conditions are needed, because two data types may use the same group
                    // descriptor. The group is compared exactly, with case, whereas the data type
                    // is compared without it.
                    if (parameterRow->GetStringValue(9) != groupDescriptor ||
                        tableDescriptor.left(3).compare(descriptor, Qt::CaseInsensitive) != 0)
                        continue;
                    auto* field = group->ParamDefs()->AddClassToCollection<TWClass_FieldDef>();
                    field->SetFromDFRecord(*parameterRow);
                    qint64 id = 0;
                    // The range is tested only if the text parses, and the test keeps the cast
                    // from cutting off a value. ABC00012 gives 12; a part that is not a number, or
                    // is negative, gives 0.
                    field->SetParam_ID(Ext_TryStrToInt64(tableDescriptor.mid(3, 5), id) && id >= 0 &&
                                               id <= UINT32_MAX
                                           ? static_cast<uint32_t>(id)
                                           : 0u);
                }
            }
        }
        // The column FIELD_DTL marks the enhanced form of the description. Without it the type
        // stays at mesdest_DBDefault, set at the start.
        const TWClass_TableStructure* mesStrs = structures.TableStructureByDescriptor(u"MESSTRS"_s);
        if (mesStrs && mesStrs->FieldDefs()->FindFieldIndex(u"FIELD_DTL"_s) >= 0)
            inv.DescriptionType = mesdest_DBEnhanced;

        // Runs once all data types are loaded and before the relations join them into complexes.
        inv.DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs();
        if (withRelations) {
            const TWDO_DF_ReadCommand& relations = *set.CommandSet.At(rcDatRelat);
            // The build step works on a table object, so the rows already read are copied into
            // one. The rows are tested before the build, so a bad one stops the load before any
            // complex is put together.
            auto table = CreateTableFromDatabaseStr(u"DATRELAT"_s);
            table->TableData()->AssignDataFromWDO(relations.DataRecords, false);
            // A relation row must name a data type of the database: otherwise its complex is
            // broken and is not taken apart silently.
            const int32_t dataTypeField = FieldIndex(*table->TableStructure(), u"DAT_TYPE"_s);
            for (const TWDO_DF_DataRecord* row : relations.DataRecords) {
                if (!inv.DATATYPE_ROOT_FindDataType(row->GetStringValue(dataTypeField)))
                    throw EBorlexError::CreateResFmt(1886, {WDO_GetPrefixTabName(u"SYS_DATRELAT"_s)});
            }
            inv.DESCRIPTION_COMPLEX_BuildStructure(*table);
        }
        inv.DESCRIPTION_AddSystemDataTypeParameters(DatabaseOTD());
        // Comes last because it walks the finished complexes. It shows its own errors and does not
        // pass them on, so a missing dictionary does not make the load fail.
        MEASUREMENTS_LoadDictionaries();
    } catch (const std::exception& e) {
        // Any error from the steps above, including the ones thrown here, is passed on under the
        // common message 6864 with its cause attached.
        RaiseChainedErrorRes(e, 1, 6864);
    }
}

void TPJO_Database::MEASUREMENTS_SystemMeasurementDescriptionChanged()
{
    // Does nothing while no description is loaded; the load itself adds these parameters as one of
    // its last steps.
    if (TWClass_MeasurementDescription* inv = MEASUREMENTS_Description())
        inv->DESCRIPTION_AddSystemDataTypeParameters(DatabaseOTD());
}

void TPJO_Database::MEASUREMENTS_PrepareSystemTables()
{
    // Returns before the rights check, so a user without write permission can still pass through
    // here when no table is missing.
    if (FMissingSystemTables.isEmpty())
        return;
    USERRIGHTS_CheckWrite(dbw_DataTypes);
    const auto prepare = [&](const QString& root, const QString& descriptor, const QString& index,
                             TCheckTableOptions options) {
        // Tables that are not listed as missing are left alone. The name is taken off the list
        // only after the check has succeeded, so a table whose check throws is tried again at the
        // next call.
        if (!FMissingSystemTables.contains(WDO_GetPrefixTabName(root + descriptor), Qt::CaseInsensitive))
            return;
        TABLES_CheckSystemTable(root, descriptor, index, options, tddl_CheckOrCreate);
        FMissingSystemTables.removeAll(WDO_GetPrefixTabName(root + descriptor));
    };
    prepare(u"MES_"_s, u"MESREG"_s, u"INVID,DAT_TYPE"_s,
            O::ctopt_ExpandStructure | O::ctopt_AllowAlternateOrder);
    // The register may just have been created or expanded, so the remembered field positions are
    // read again. MEASUREMENTS_DataTypeCheckMESREGExtension relies on them right after calling
    // this method.
    MEASUREMENTS_ReadMESREGFieldIndexes();
    for (const char16_t* descriptor : {u"INVTYPES", u"INVTABS", u"DATTYPES", u"STFGRP"})
        prepare(u"SYS_"_s, QString::fromUtf16(descriptor), QString(), {});
    prepare(u"SYS_"_s, u"MESSTRS"_s, QString(), O::ctopt_ExpandStructure);
}

// ---- Value tables --------------------------------------------------------------------------------

void TPJO_Database::MEASUREMENTS_CheckDataTypeStructures(const TWClass_MeasurementDataType& dataType)
{
    const std::vector<TMESValueTableDef> tables = MESValueTables(dataType);
    TWClass_TableStructures& structures = *DatabaseStructures();
    // The usual case on repeated calls: when all tables of the type are already checked, the
    // database is not touched.
    const bool allChecked = std::all_of(tables.begin(), tables.end(), [&](const TMESValueTableDef& table) {
        return structures.StructureChecked(MESTableDescriptor(dataType, table.Suffix));
    });
    if (allChecked)
        return;
    for (const TMESValueTableDef& table : tables) {
        const QString descriptor = MESTableDescriptor(dataType, table.Suffix);
        if (structures.StructureChecked(descriptor))
            continue;
        // Removes an unchecked registration first, so that the structure added below does not meet
        // an old one with the same descriptor.
        structures.DeleteTableStructure(descriptor);
        std::unique_ptr<TWClass_TableStructure> structure = ValueTableStructure(dataType, table);
        const TCheckTableOptions options = table.Kind == dttt_tab01
                                               ? TCheckTableOptions(O::ctopt_AllowAlternateOrder)
                                               : O::ctopt_ExpandStructure | O::ctopt_AllowAlternateOrder;
        // May run twice for a table, so it builds a new command set each time. It reads the
        // structure through a pointer and therefore sees the field removed before the second run.
        // TabDef is handed on only after the command has been executed.
        const auto check = [&](const QString& combinationIndex) {
            TWDO_DF_DDLCommandSet set;
            TWDO_DF_DDLCommand* command =
                AddDDLCommand(set, tddl_CheckOrCreate, u"MES_"_s + descriptor, structure.get(),
                              options | O::ctopt_RaiseException, nullptr, combinationIndex);
            WDO_DDLCommandSet(set, {});
            TWClass_TableStructure* registered =
                structures.AddDatabaseStructure(*structure, command->TabDef, false);
            if (registered)
                registered->StructurePhysicalChecked = true;
        };
        try {
            check(table.CombinationIndex);
        } catch (const std::exception&) {
            // Older tables may keep the comment as a column the driver cannot compare.
            if (structure->FieldDefs()->FindFieldIndex(u"MESCOMMENT"_s) < 0)
                throw;
            structure->FieldDefs()->RemoveField(u"MESCOMMENT"_s);
            check(QString());
        }
    }
    // A separate pass, reached only when every table of the type has come through, so an error on
    // the second table leaves the first without its flag as well.
    for (const TMESValueTableDef& table : tables) {
        if (!structures.SetStructureFlag(MESTableDescriptor(dataType, table.Suffix)))
            throw EBorlexError::CreateStr(u"IERR:QX20120130"_s);
    }
}

void TPJO_Database::MEASUREMENTS_CheckComplexDataTypeStructures(const TWClass_MeasurementDataType& dataType)
{
    // Each member has its own value tables. An error in one of them ends the loop, and the members
    // behind it stay unchecked.
    for (const TWClass_MeasurementDataType* member : dataType.COMPLEX_GetPointer())
        MEASUREMENTS_CheckDataTypeStructures(*member);
}

TWClass_TableStructure*
TPJO_Database::MEASUREMENTS_GetExtMesValStructure(const TWClass_MeasurementDataType& dataType,
                                                  QChar fieldType) const
{
    // Null has two meanings here: the field type has no table, or the table has not been checked
    // yet. This method starts no check itself. The returned structure stays with the database
    // structures and can be deleted by a later check, create or drop, so it should not be kept.
    const QString suffix = MESValueTableSuffix(dataType, fieldType);
    if (suffix.isEmpty())
        return nullptr;
    const QString descriptor = MESTableDescriptor(dataType, suffix);
    if (!DatabaseStructures()->StructureChecked(descriptor))
        return nullptr;
    return DatabaseStructures()->TableStructureByDescriptor(descriptor);
}

void TPJO_Database::MEASUREMENTS_CreateDataTypeTables(const TWClass_MeasurementDataType& dataType)
{
    TWDO_DF_DDLCommandSet set;
    // The commands hold plain pointers into these structures. They stay valid while the vector
    // grows, because only the owning pointers move and not the objects. Entry i here belongs to
    // entry i of commands.
    std::vector<std::unique_ptr<TWClass_TableStructure>> created;
    std::vector<TWDO_DF_DDLCommand*> commands;
    for (const TMESValueTableDef& table : MESValueTables(dataType)) {
        created.push_back(ValueTableStructure(dataType, table));
        commands.push_back(
            AddDDLCommand(set, tddl_Create, u"MES_"_s + MESTableDescriptor(dataType, table.Suffix),
                          created.back().get(), O::ctopt_RaiseException, nullptr, table.CombinationIndex));
    }
    // Runs all create commands before anything is registered, so an error here leaves the
    // registered structures as they were.
    WDO_DDLCommandSet(set, {});
    for (size_t i = 0; i < created.size(); ++i) {
        DatabaseStructures()->DeleteTableStructure(created[i]->Description()->Tab_Desc());
        if (TWClass_TableStructure* registered =
                DatabaseStructures()->AddDatabaseStructure(*created[i], commands[i]->TabDef, false))
            registered->StructurePhysicalChecked = true;
    }
}

void TPJO_Database::MEASUREMENTS_DropDataTypeTables(const TWClass_MeasurementDataType& dataType)
{
    // An error on one table must not keep the others from being dropped. The first error is kept
    // and thrown at the end; later ones are discarded.
    std::exception_ptr first;
    for (const TMESValueTableDef& table : MESValueTables(dataType)) {
        const QString descriptor = MESTableDescriptor(dataType, table.Suffix);
        // The structure is removed before the table, so it is gone even when the drop fails.
        DatabaseStructures()->DeleteTableStructure(descriptor);
        try {
            DropTableInDB(MES_TableName(descriptor));
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

bool TPJO_Database::MEASUREMENTS_CanCreateSDMTable(TWClass_MeasurementDataType& dataType)
{
    // An LDM data type needs no test, since TAB01 is the only table tried here.
    if (dataType.Option_LDM())
        return true;
    auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    dataType.FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(dttt_tab01, *fields);
    // Tries the real field list on the database, since whether a table this wide can be created
    // depends on the fields of the data type.
    if (CreateTestTableInDB(*fields, MES_TableName(MESTableDescriptor(dataType, u"TAB01"_s)), false))
        return true;
    // False is returned only when the change of model is declined. After a true result the data
    // type may have become LDM, so callers should read its options again before choosing tables.
    if (!AskDataTypeModelChange(7982, dataType))
        return false;
    dataType.TABLE_SetLDM();
    return true;
}

void TPJO_Database::MEASUREMENTS_RemoveMeasurementStructures()
{
    TWClass_TableStructures& structures = *DatabaseStructures();
    // Counts down because freeing an item moves the later ones forward: with item 3 of five freed,
    // item 4 becomes 3, which has already been visited. Counting up would skip it.
    for (qsizetype i = structures.Count() - 1; i >= 0; --i) {
        const TWClass_TableStructure* structure = structures.Structure(i);
        if (structure && structure->Description()->Tab_Type() == MESValueTableType)
            structures.FreeCollectionItem(structure);
    }
}

void TPJO_Database::MEASUREMENTS_RemoveStaleMeasurementStructures()
{
    const TWClass_MeasurementDescription* inv = MEASUREMENTS_Description();
    TWClass_TableStructures& structures = *DatabaseStructures();
    for (qsizetype i = structures.Count() - 1; i >= 0; --i) {
        const TWClass_TableStructure* structure = structures.Structure(i);
        if (!structure || structure->Description()->Tab_Type() != MESValueTableType)
            continue;
        const QString descriptor = structure->Description()->Tab_Desc();
        // Without a description no data type is found, and every value table structure is removed.
        const TWClass_MeasurementDataType* dataType =
            inv ? inv->DATATYPE_COMPLEX_FindDataType(descriptor.left(3)) : nullptr;
        bool fits = false;
        if (dataType) {
            // Splits the descriptor as MESTableDescriptor joined it. ABCVAL01 gives ABC and VAL01;
            // if ABC has since become an SDM type, its list holds TAB01 and TAB02, so the
            // structure no longer fits and is freed.
            const QString suffix = descriptor.mid(3, 5);
            for (const TMESValueTableDef& table : MESValueTables(*dataType))
                fits = fits || suffix.compare(table.Suffix, Qt::CaseInsensitive) == 0;
        }
        if (!fits)
            structures.FreeCollectionItem(structure);
    }
}

// ---- The register extension --------------------------------------------------------------------

bool TPJO_Database::MEASUREMENTS_DataTypeNeedMESREGExtension(
    const TWClass_MeasurementDataType& dataType) const
{
    // One of the three properties is enough: sub data types, a GUID or the use of a time stamp.
    return dataType.INFO_HasSubDataTypes() || dataType.Option_BorlexGUID() || dataType.INFO_UseTimeStamp();
}

namespace TPJODatabaseMeasurementTablesDetail {

// The register's SMPDATE keeps a time (its physical column is a date-time or time stamp).
bool RegisterDateHoldsTime(const TWClass_TableStructures& structures)
{
    const TWClass_TableStructure* mesreg = structures.TableStructureByDescriptor(u"MESREG"_s);
    const TWClass_FieldDef* date = mesreg ? mesreg->FieldDefs()->FindFieldDef(u"SMPDATE"_s) : nullptr;
    // A missing register or field counts as not holding a time.
    if (!date)
        return false;
    // Looks at the column's type in the database, not the declared one, because a register created
    // earlier may still hold a plain date.
    const int32_t physical = date->PhysicalDataType;
    return physical == wdft_DateTime || physical == wdft_TimeStamp;
}

} // namespace TPJODatabaseMeasurementTablesDetail

bool TPJO_Database::MEASUREMENTS_DataBaseNeedMESREGExtension(
    const TWClass_MeasurementDataType& dataType) const
{
    if (!MEASUREMENTS_DataTypeNeedMESREGExtension(dataType))
        return false;
    // Only asks and changes nothing. All four parts must be present for the answer to be no: with
    // both fields found and a date that holds a time, an unchecked DATRELAT still gives true.
    return !(FMESREGField_PARSMPID != -1 && FMESREGField_BORLEXGUID != -1 &&
             RegisterDateHoldsTime(*DatabaseStructures()) &&
             DatabaseStructures()->StructureChecked(u"DATRELAT"_s));
}

void TPJO_Database::MEASUREMENTS_DataTypeCheckMESREGExtension(const TWClass_MeasurementDataType& dataType)
{
    if (!MEASUREMENTS_DataTypeNeedMESREGExtension(dataType))
        return;
    // Has to come first: it may create the register and read its field positions, on which the
    // tests below depend.
    MEASUREMENTS_PrepareSystemTables();
    const bool dateHoldsTime = RegisterDateHoldsTime(*DatabaseStructures());
    if (FMESREGField_PARSMPID == -1 || FMESREGField_BORLEXGUID == -1 || !dateHoldsTime) {
        const QString registerTable = WDO_GetPrefixTabName(u"MES_MESREG"_s);
        const TWClass_TableStructure* extension = SystemStructures().GetSystemStructure(u"MESREGEXT"_s);
        // Each part is tested by itself, so a register that has one of the fields receives only
        // what it lacks.
        if (FMESREGField_PARSMPID == -1)
            AlterTableAddField(registerTable, *extension->FieldDefs(), u"PARSMPID"_s);
        if (FMESREGField_BORLEXGUID == -1) {
            AlterTableAddField(registerTable, *extension->FieldDefs(), u"BORLEXGUID"_s);
            // The index is created together with the column, so a register that already has
            // BORLEXGUID does not get here.
            ExecuteSQL(u"CREATE INDEX %1 ON %2 (%3)"_s.arg(WDO_QuoteName(registerTable + u"_I8"_s),
                                                           WDO_SQLTableName(registerTable),
                                                           WDO_QuoteName(u"BORLEXGUID"_s)));
        }
        if (!dateHoldsTime) {
            const TWClass_TableStructure* mesreg = SystemStructures().GetSystemStructure(u"MESREG"_s);
            // Works on a copy, because the system structure is shared and its SMPDATE must keep
            // its own definition.
            std::unique_ptr<TW_Borlex> date = mesreg->FieldDefs()->FindFieldDef(u"SMPDATE"_s)->CreateCopy();
            auto* dateField = static_cast<TWClass_FieldDef*>(date.get());
            dateField->MES_SMPDateToTimeStamp();
            AlterTableModifyField(registerTable, *dateField);
        }
        // The registered structure still describes the register before the change. It is dropped
        // and read anew from the table, and the field positions follow, as the added fields are
        // still at -1 until then.
        DatabaseStructures()->DeleteTableStructure(u"MESREG"_s);
        TABLES_CheckSystemTable(u"MES_"_s, u"MESREG"_s, QString(),
                                O::ctopt_ExpandStructure | O::ctopt_AllowAlternateOrder, tddl_Check);
        MEASUREMENTS_ReadMESREGFieldIndexes();
    }
    // Stands outside the block above, so a register that is already extended still gets its
    // relation table.
    if (!DatabaseStructures()->StructureChecked(u"DATRELAT"_s)) {
        TABLES_CheckSystemTable(u"SYS_"_s, u"DATRELAT"_s, QString(), {}, tddl_CheckOrCreate);
        DatabaseStructures()->SetStructureFlag(u"DATRELAT"_s);
    }
    // Written last, so an error in one of the steps leaves the version untouched.
    SYSINFO_WriteDBVersion(2);
}

// ---- Dictionaries --------------------------------------------------------------------------------

void TPJO_Database::MEASUREMENTS_LoadDataTypeDictionaries(TWClass_MeasurementDataType& dataType,
                                                          QStringList& missingDictionaries)
{
    if (dataType.DicsLoaded)
        return;
    const QString objectType =
        DatabaseOTD()->FindObjectTypeDescriptorForInvType(dataType.INFO_FindFirstInvTypeDescriptor());
    // The object type is remembered before it is installed, so data types sharing it cause only
    // one check per load.
    if (!objectType.isEmpty() && !DatDictObjectTypes.contains(objectType)) {
        DatDictObjectTypes.append(objectType);
        DatabaseOTD()->CheckInstallObjectType(objectType);
    }
    TBorlexStringList dictionaries;
    dataType.DICT_COMPLEX_GetList(dictionaries);
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    for (int i = 0; i < dictionaries.Count(); ++i) {
        // Errors are caught per dictionary, so the remaining ones are still loaded. A name is
        // noted once even if several data types use it. Without a registration nothing is loaded
        // and nothing is reported as missing.
        try {
            if (registration)
                registration->LoadDictionary(dictionaries[i], OwnerDatabase());
        } catch (const std::exception&) {
            if (!missingDictionaries.contains(dictionaries[i]))
                missingDictionaries.append(dictionaries[i]);
        }
    }
    // Set even when dictionaries were missing, so they are not tried again on each call for this
    // data type.
    dataType.DicsLoaded = true;
}

void TPJO_Database::MEASUREMENTS_LoadDictionaries()
{
    try {
        QStringList missing;
        if (TWClass_MeasurementDescription* inv = MEASUREMENTS_Description()) {
            // Only root data types are handled here; DicsLoaded is set on the root and not on its
            // members.
            for (TWClass_MeasurementDataType* dataType : inv->COMPLEX_AllDataTypes())
                if (dataType->INFO_IsRootDataType())
                    MEASUREMENTS_LoadDataTypeDictionaries(*dataType, missing);
        }
        // Gathers the names of all data types into one message, for example A,B, which the handler
        // below shows without ending the load.
        if (!missing.isEmpty())
            throw EBorlexError::CreateResFmt(7527, {missing.join(u',')});
    } catch (const std::exception& e) {
        ApplicationShowException(e);
    }
}
