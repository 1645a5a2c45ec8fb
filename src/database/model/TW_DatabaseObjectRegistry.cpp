// The object registry cache of a registered database filled from the registry rows of a project.

#include "database/model/TW_Database.h"

#include "database/model/TObjectLOCRegistry.h"
#include "database/model/TW_ObjectRegistry.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "sql/TWDO_DF_DataRecord.h"
#include "sql/TWDO_DF_ReadCommandSet.h"
#include "sql/TWDO_RowSource.h"
#include "sql/TWDO_SQLStatement.h"

using namespace Qt::StringLiterals;

namespace TWDatabaseObjectRegistryDetail {

// A number of plain digits, as a project's thousands of registry rows hold it, read in place;
// false for any other text, which is read the general way.
bool TryPlainDigits(QStringView text, qint64& value)
{
    if (text.isEmpty() || text.size() > 18)
        return false;
    qint64 number = 0;
    for (const QChar c : text) {
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return false;
        number = number * 10 + (c.unicode() - u'0');
    }
    value = number;
    return true;
}

} // namespace TWDatabaseObjectRegistryDetail

void TWClass_Database::OBJECT_ReadProjectLOCREG(const QString& projectID)
{
    using TWDatabaseObjectRegistryDetail::TryPlainDigits;
    TPJO_Database& database = *WDODatabase();
    // The rows go straight from the read into the registry, without records or a table between: a
    // project holds thousands of objects.
    TWDO_SQLStatement statement;
    const QString condition = u"(PRJ_ID = "_s + statement.Add(TWDO_SQLValue::FromText(projectID)) + u')';
    TWDO_DF_ReadCommandSet set;
    TWDO_DF_ReadCommand& command = *set.Add(std::make_unique<TWDO_DF_ReadCommand>());
    command.SQLCmd.SQLCmd =
        database.WDO_CreateSimpleSelect(database.WDO_GetPrefixTabName(u"LOC_LOCREG"_s), false,
                                        u"LOCTYPE,INVID,OPT_PARAM,PHYSFILE"_s, condition, QString());
    command.BoundValues = statement.Values();
    command.RecIDField = -1;
    std::vector<std::unique_ptr<TObjectLOCRegistryItem>> items;
    const auto addRow = [&items](const QString& typeText, const QString& invidText, const QString& optionText,
                                 const QString& dateText) {
        // The object number sits after the six characters of the project id.
        QString invid = Ext_TrimBlanks(invidText);
        qint64 objectID = 0;
        if (invid.size() < 10 || !(TryPlainDigits(QStringView(invid).mid(6, 4), objectID) ||
                                   Ext_TryStrToInt64(invid.mid(6, 4), objectID)))
            return;
        qint64 options = 0;
        if (!(TryPlainDigits(optionText, options) || Ext_TryStrToInt64(Ext_TrimBlanks(optionText), options)))
            options = 0;
        auto item = std::make_unique<TObjectLOCRegistryItem>();
        item->ObjectID = static_cast<int32_t>(objectID);
        item->INVID = std::move(invid);
        item->ObjectType = Ext_TrimBlanks(typeText);
        item->CreaDate = Ext_TrimBlanks(dateText);
        item->ObjectOpt = static_cast<int32_t>(options);
        items.push_back(std::move(item));
    };
    // The registry's columns as the open checked them: the rows are read as they come, on SQLite
    // straight from the library. A database whose registry lacks one reads it as it stands.
    const QStringList names{u"LOCTYPE"_s, u"INVID"_s, u"OPT_PARAM"_s, u"PHYSFILE"_s};
    const TWClass_TableStructure* registered =
        database.DatabaseStructures()->TableStructureByDescriptor(u"LOCREG"_s);
    const TWClass_FieldDefs* registeredFields = registered ? registered->FieldDefs() : nullptr;
    for (const QString& name : names) {
        const TWClass_FieldDef* field = registeredFields ? registeredFields->FindFieldDef(name) : nullptr;
        if (!field) {
            command.TabDef.FreeAll();
            break;
        }
        command.TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(
            field->Field_Name(), field->FieldTypeType(), field->Field_Len(), field->Field_Opt(),
            field->PhysicalDataType, field->PhysicalIndex));
    }
    if (command.TabDef.Count() == names.size()) {
        command.ReadColumns = static_cast<int32_t>(names.size());
        command.ValueReader = [&](int32_t, const TWDO_ReadValue* values, int32_t count) {
            const auto text = [&](int32_t column) {
                return column < count ? values[column].ToString() : QString();
            };
            addRow(text(0), text(1), text(2), text(3));
        };
        database.WDO_ReadCommandSet(set);
        ObjectRegistry()->AddProjectLOCRegistryItems(projectID, std::move(items));
        return;
    }
    command.CommandOptions = TReadTableContentOption::rtcoo_ExpandStructure;
    command.ReadColumns = -1;
    // The columns are known once the read has expanded the definition, before its first row.
    int32_t typeField = -1;
    int32_t invidField = -1;
    int32_t optionField = -1;
    int32_t dateField = -1;
    bool columnsFound = false;
    const auto columnOf = [&command](const QString& name) -> int32_t {
        const TWDO_DF_FldEntry* entry = command.TabDef.FindField(name);
        for (qsizetype i = 0; entry && i < command.TabDef.Count(); ++i)
            if (command.TabDef.At(i) == entry)
                return static_cast<int32_t>(i);
        return -1;
    };
    command.RowReader = [&](const QList<QString>& values) {
        if (!columnsFound) {
            typeField = columnOf(u"LOCTYPE"_s);
            invidField = columnOf(u"INVID"_s);
            optionField = columnOf(u"OPT_PARAM"_s);
            dateField = columnOf(u"PHYSFILE"_s);
            columnsFound = true;
        }
        static const QString none;
        const auto value = [&values](int32_t index) -> const QString& {
            return index >= 0 && index < values.size() ? values.at(index) : none;
        };
        addRow(value(typeField), value(invidField), value(optionField), value(dateField));
    };
    database.WDO_ReadCommandSet(set);
    ObjectRegistry()->AddProjectLOCRegistryItems(projectID, std::move(items));
}
