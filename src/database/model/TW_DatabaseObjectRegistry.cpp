// The object registry cache of a registered database filled from the registry rows of a project.

#include "database/model/TW_Database.h"

#include "database/model/TObjectLOCRegistry.h"
#include "database/model/TW_ObjectRegistry.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

void TWClass_Database::OBJECT_ReadProjectLOCREG(const QString& projectID)
{
    TPJO_Database& database = *WDODatabase();
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    database.ReadUnstructuredTableData(database.WDO_GetPrefixTabName(u"LOC_LOCREG"_s),
                                       u"LOCTYPE,INVID,OPT_PARAM,PHYSFILE"_s, database.GetSQLPrjID(projectID),
                                       QString(), false, *table,
                                       TReadTableContentOption::rtcoo_ExpandStructure);
    const TWClass_FieldDefs& fields = *table->TableStructure()->FieldDefs();
    const qsizetype typeField = fields.FindFieldIndex(u"LOCTYPE"_s);
    const qsizetype invidField = fields.FindFieldIndex(u"INVID"_s);
    const qsizetype optionField = fields.FindFieldIndex(u"OPT_PARAM"_s);
    const qsizetype dateField = fields.FindFieldIndex(u"PHYSFILE"_s);
    const TWClass_TableData& data = *table->TableData();
    for (qsizetype row = 0; row < data.RecordCount(); ++row) {
        const TWClass_Record& record = *data.Record(row);
        const auto value = [&record](qsizetype index) {
            return index >= 0 ? record.GetValue(index) : QString();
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
