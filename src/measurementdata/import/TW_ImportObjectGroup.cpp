#include "measurementdata/import/TW_ImportObjectGroup.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurements/import/TW_ImportObjectGroupDataSource.h"
#include "measurements/import/TW_ImportObjectGroupObjectLink.h"
#include "measurements/import/TW_ImportObjectGroupOptions.h"
#include "querymodel/TW_WQQuery.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TRecordMatchItems.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "sql/TWDO_SQLStatement.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ImportObjectGroup, TW_Borlex)

const std::array<TImportObjectGroupFilter, 4> ImportObjectGroupFilters = {{
    {u"", 0, 5195},
    {u"IMPOBJECTGROUPSTATE", 1, 4488},
    {u"IMPOBJECTGROUPSTATE", 2, 4499},
    {u"IMPOBJECTGROUPSTATE", 3, 4503},
}};

namespace TWImportObjectGroupDetail {

constexpr QStringView RegisterAlias = u"R";
constexpr QStringView TableAlias = u"T";

bool IsRegisterField(const QString& name)
{
    return name.compare(u"PRJ_ID"_s, Qt::CaseInsensitive) == 0 ||
           name.compare(u"LOCID"_s, Qt::CaseInsensitive) == 0 ||
           name.compare(u"LONGNAME"_s, Qt::CaseInsensitive) == 0;
}

} // namespace TWImportObjectGroupDetail

const TSTMIdf& TWClass_ImportObjectGroup::StreamIdentifier()
{
    static const TSTMIdf identifier = TSTMIdf::Make(u"BORLEX-IMPORTOBJECTGROUPCFG"_s, 1, 0);
    return identifier;
}

TWClass_ImportObjectGroup::TWClass_ImportObjectGroup() = default;
TWClass_ImportObjectGroup::~TWClass_ImportObjectGroup() = default;

void TWClass_ImportObjectGroup::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_ImportObjectGroupDataSource>(PropDataSource);
    InitBorlexClass<TWClass_ImportObjectGroupObjectLink>(PropObjectLink);
    InitBorlexClass<TWClass_ImportObjectGroupOptions>(PropOptions);
}

void TWClass_ImportObjectGroup::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FImportData = TW_Borlex::CreateRoot<TWClass_Table>();
    FMatchItems = std::make_unique<TRecordMatchItems>();
}

void TWClass_ImportObjectGroup::DoneRuntimeFields()
{
    FImportData.reset();
    FMatchItems.reset();
    FImportProtocol.clear();
    TW_Borlex::DoneRuntimeFields();
}

TSTMIdf TWClass_ImportObjectGroup::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = OldStreamClassId;
    return StreamIdentifier();
}

TWClass_ImportObjectGroupDataSource* TWClass_ImportObjectGroup::DataSource() const
{
    return ChildAs<TWClass_ImportObjectGroupDataSource>(PropDataSource);
}

TWClass_ImportObjectGroupObjectLink* TWClass_ImportObjectGroup::ObjectLink() const
{
    return ChildAs<TWClass_ImportObjectGroupObjectLink>(PropObjectLink);
}

TWClass_ImportObjectGroupOptions* TWClass_ImportObjectGroup::Options() const
{
    return ChildAs<TWClass_ImportObjectGroupOptions>(PropOptions);
}

void TWClass_ImportObjectGroup::BuildImportData(TWClass_Database& database, const TWClass_Table* sourceTable,
                                                const QString& projectID)
{
    using namespace TWImportObjectGroupDetail;
    FDatabase = &database;
    FImportData = TW_Borlex::CreateRoot<TWClass_Table>();
    FMatchItems->FreeAll();
    FDatabaseColumns = 0;
    StateFieldIndex = -1;
    FObjectsFounded = false;
    if (!sourceTable)
        return;
    TPJO_Database& physical = *database.WDODatabase();
    TWClass_ImportObjectGroupObjectLink& link = *ObjectLink();

    // The fields a link may name are those of the table's structure, nothing else.
    const QString tableDesc = link.TableDesc();
    const bool registerOnly = tableDesc.compare(u"LOCREG"_s, Qt::CaseInsensitive) == 0;
    const TWClass_TableStructure* structure =
        registerOnly ? physical.DatabaseStructures()->TableStructureByDescriptor(u"LOCREG"_s)
                     : (physical.DatabaseOTD() ? physical.DatabaseOTD()->TableStructureByDescriptor(tableDesc)
                                               : nullptr);
    if (!structure)
        throw EBorlexError::CreateResFmt(8502, {tableDesc});
    link.SetupTableFields(structure);
    const TWClass_FieldDefs* sourceFields = sourceTable->TableStructure()->FieldDefs();
    link.DataSourceItems.clear();
    for (qsizetype c = 0; c < sourceFields->Count(); ++c)
        link.DataSourceItems.append(sourceFields->GetFieldName(c));

    const auto quoted = [&](const QString& name) { return physical.WDO_QuoteName(name); };
    const QString registerTable = physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s);
    QStringList selected{u"PRJ_ID"_s, u"LOCID"_s, u"LONGNAME"_s};
    QStringList selectList;
    for (const QString& field : selected)
        selectList.append(RegisterAlias + u'.' + quoted(field));
    const TWClass_Table* links = link.LinkItems();
    for (int32_t r = 0; r < links->RecordCount(); ++r) {
        const TWClass_Record& item = *links->GetRecord(r);
        if (!link.IsValidLink(item))
            continue;
        const TWClass_FieldDef* field = structure->FieldDefs()->FindFieldDef(
            item.GetValue(TWClass_ImportObjectGroupObjectLink::LinkField));
        if (!field || IsRegisterField(field->Field_Name()) ||
            selected.contains(field->Field_Name(), Qt::CaseInsensitive))
            continue;
        selected.append(field->Field_Name());
        selectList.append((registerOnly ? RegisterAlias : TableAlias) + u'.' + quoted(field->Field_Name()));
    }
    TWDO_SQLStatement statement;
    QString text = u"SELECT "_s + selectList.join(u',');
    if (registerOnly) {
        text += u" FROM "_s + physical.WDO_SQLTableName(registerTable) + u' ' + RegisterAlias;
    } else {
        const QString objectTable =
            physical.WDO_GetPrefixTabName(u"LOC_"_s + structure->Description()->Tab_Desc());
        text += u" FROM "_s + physical.WDO_SQLTableName(objectTable) + u' ' + TableAlias + u" INNER JOIN "_s +
                physical.WDO_SQLTableName(registerTable) + u' ' + RegisterAlias + u" ON ("_s + TableAlias +
                u'.' + quoted(u"LOCID"_s) + u" = "_s + RegisterAlias + u'.' + quoted(u"LOCID"_s) +
                u" AND "_s + TableAlias + u'.' + quoted(u"PRJ_ID"_s) + u" = "_s + RegisterAlias + u'.' +
                quoted(u"PRJ_ID"_s) + u')';
    }
    if (!projectID.isEmpty())
        text += u" WHERE "_s + RegisterAlias + u'.' + quoted(u"PRJ_ID"_s) + u" = "_s +
                statement.Add(TWDO_SQLValue::FromText(projectID));
    statement.Text = text;
    auto result = TW_Borlex::CreateRoot<TWClass_Table>();
    physical.ReadTableContent(statement, *result, TReadTableContentOption::rtcoo_ExpandStructure);

    // The preview: the result's columns, the compared source columns, the state.
    TWClass_FieldDefs* fields = FImportData->TableStructure()->FieldDefs();
    fields->AssignClass(result->TableStructure()->FieldDefs());
    FDatabaseColumns = fields->Count();
    const TWClass_FieldDefs* resultFields = result->TableStructure()->FieldDefs();
    const bool caseSensitive = Options()->MatchCaseSensitive();
    const QString dateFormat = SourceUsesDateFormat ? DataSource()->DateFormat() : QString();
    for (int32_t r = 0; r < links->RecordCount(); ++r) {
        const TWClass_Record& item = *links->GetRecord(r);
        if (!link.IsValidLink(item))
            continue;
        const qsizetype sourceIndex =
            sourceFields->FindFieldIndex(item.GetValue(TWClass_ImportObjectGroupObjectLink::LinkSource));
        const qsizetype resultIndex =
            resultFields->FindFieldIndex(item.GetValue(TWClass_ImportObjectGroupObjectLink::LinkField));
        if (sourceIndex < 0 || resultIndex < 0)
            continue;
        // The format reads typed texts only: a date column of a workbook already holds dd.mm.yyyy.
        FMatchItems->Add(static_cast<int32_t>(sourceIndex), static_cast<int32_t>(resultIndex),
                         resultFields->FieldDef(resultIndex)->FieldTypeType(), caseSensitive,
                         sourceFields->FieldDef(sourceIndex)->TakesDateFormat() ? dateFormat : QString());
        auto* copy = static_cast<TWClass_FieldDef*>(
            fields->AddClassCopyToCollection(sourceFields->FieldDef(sourceIndex)));
        copy->SetField_Long(LocalizedStringColon(3141) +
                            sourceFields->FieldDef(sourceIndex)->Field_LongDisplay());
    }
    fields->AddTextFieldDef(u"IMPOBJECTGROUPSTATE"_s, 5, LocalizedString(5990));
    StateFieldIndex = fields->Count() - 1;

    const int32_t rows = sourceTable->RecordCount();
    ProgressAction_SetMax(rows);
    const bool shown = ProgressAction_Shown();
    for (int32_t s = 0; s < rows; ++s) {
        if (shown)
            ProgressAction_SetActionTxtInc(LocalizedString(1041) + u"\r\n"_s +
                                           LocalizedStringFmt(3293, {s + 1, rows}));
        if (UserAbortRequested())
            break;
        const TWClass_Record& row = *sourceTable->GetRecord(s);
        const auto addSourceValues = [&](TWClass_Record& record) {
            for (qsizetype i = 0; i < FMatchItems->Count(); ++i)
                record.SetValue(FDatabaseColumns + i, row.GetValue(FMatchItems->At(i)->SourceValueIndex));
        };
        TWClass_Record* first = nullptr;
        int32_t matches = 0;
        for (int32_t d = 0; FMatchItems->Count() > 0 && d < result->RecordCount(); ++d) {
            const TWClass_Record& candidate = *result->GetRecord(d);
            if (!candidate.RecordMatch(row, *FMatchItems))
                continue;
            TWClass_Record* record = FImportData->AppendRecord();
            record->AssignValues(candidate);
            addSourceValues(*record);
            ++matches;
            FObjectsFounded = true;
            if (matches == 1) {
                first = record;
                record->SetValue(StateFieldIndex, u"1"_s);
            } else {
                first->SetValue(StateFieldIndex, u"2"_s);
                record->SetValue(StateFieldIndex, u"2"_s);
            }
        }
        if (matches == 0) {
            TWClass_Record* record = FImportData->AppendRecord();
            addSourceValues(*record);
            record->SetValue(StateFieldIndex, u"3"_s);
        }
    }
}

void TWClass_ImportObjectGroup::ExecuteImportData(const QString& importFileName, TWClass_WQQuery& group)
{
    FImportProtocol.clear();
    FImportProtocol.append(LocalizedStringColon(7584));
    FImportProtocol.append(QString());
    FImportProtocol.append(importFileName);
    FImportProtocol.append(QString());
    int32_t added = 0;
    int32_t notFound = 0;
    for (int32_t r = 0; FDatabase && r < FImportData->RecordCount(); ++r) {
        const TWClass_Record& record = *FImportData->GetRecord(r);
        if (record.GetValue(StateFieldIndex) == u"3"_s) {
            ++notFound;
            continue;
        }
        if (FDatabase->QUERY_CheckAddGroupLocationObject(group, record.GetValue(0), record.GetValue(2),
                                                         record.GetValueInt(1)))
            ++added;
    }
    FImportProtocol.append(LocalizedStringColon(4509));
    FImportProtocol.append(QString());
    FImportProtocol.append(group.QueryName());
    FImportProtocol.append(QString());
    FImportProtocol.append(LocalizedStringFmt(4517, {added}));
    FImportProtocol.append(QString());
    FImportProtocol.append(LocalizedStringFmt(4520, {notFound}));
}
