// The object registry cache of a registered database filled from the registry rows of a project.

#include "database/model/TW_Database.h"

#include "database/TWDO_DF_DataRecord.h"
#include "database/TWDO_DF_ReadCommandSet.h"
#include "database/TWDO_SQLStatement.h"
#include "database/model/TObjectLOCRegistry.h"
#include "database/model/TW_ObjectRegistry.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"

using namespace Qt::StringLiterals;

void TWClass_Database::OBJECT_ReadProjectLOCREG(const QString& projectID)
{
    TPJO_Database& database = *WDODatabase();
    // The rows go straight from the read into the registry, without a table between: a project
    // holds thousands of objects.
    TWDO_SQLStatement statement;
    const QString condition = u"(PRJ_ID = "_s + statement.Add(TWDO_SQLValue::FromText(projectID)) + u')';
    TWDO_DF_ReadCommandSet set;
    TWDO_DF_ReadCommand& command = *set.Add(std::make_unique<TWDO_DF_ReadCommand>());
    command.SQLCmd.SQLCmd =
        database.WDO_CreateSimpleSelect(database.WDO_GetPrefixTabName(u"LOC_LOCREG"_s), false,
                                        u"LOCTYPE,INVID,OPT_PARAM,PHYSFILE"_s, condition, QString());
    command.BoundValues = statement.Values();
    command.CommandOptions = TReadTableContentOption::rtcoo_ExpandStructure;
    command.RecIDField = -1;
    command.ReadColumns = -1;
    database.WDO_ReadCommandSet(set);
    const auto columnOf = [&command](const QString& name) -> int32_t {
        const TWDO_DF_FldEntry* entry = command.TabDef.FindField(name);
        for (qsizetype i = 0; entry && i < command.TabDef.Count(); ++i)
            if (command.TabDef.At(i) == entry)
                return static_cast<int32_t>(i);
        return -1;
    };
    const int32_t typeField = columnOf(u"LOCTYPE"_s);
    const int32_t invidField = columnOf(u"INVID"_s);
    const int32_t optionField = columnOf(u"OPT_PARAM"_s);
    const int32_t dateField = columnOf(u"PHYSFILE"_s);
    for (const TWDO_DF_DataRecord* record : command.DataRecords) {
        const auto value = [record](int32_t index) {
            return index >= 0 ? record->GetStringValue(index) : QString();
        };
        // The object number sits after the six characters of the project id.
        const QString invid = Ext_TrimBlanks(value(invidField));
        qint64 objectID = 0;
        if (invid.size() < 10 || !Ext_TryStrToInt64(invid.mid(6, 4), objectID))
            continue;
        qint64 options = 0;
        if (!Ext_TryStrToInt64(Ext_TrimBlanks(value(optionField)), options))
            options = 0;
        TObjectLOCRegistry registry;
        ClearObjectRegistryRecord(registry);
        registry.PRJ_ID = projectID;
        registry.LOCID = static_cast<int32_t>(objectID);
        registry.LOCTYPE = Ext_TrimBlanks(value(typeField));
        registry.INVID = invid;
        registry.OPT_PARAM = static_cast<int32_t>(options);
        registry.CREADATE = Ext_TrimBlanks(value(dateField));
        if (!ObjectRegistry()->FindObjectLOCRegistryItem(projectID, registry.LOCID))
            ObjectRegistry()->AddObjectLOCRegistryItem(registry);
    }
}
