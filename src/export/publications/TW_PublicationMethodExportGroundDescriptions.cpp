#include "export/publications/TW_PublicationMethodExportGroundDescriptions.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "export/publications/IBorlexPublicationNode.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/IBorlexObjectGroundDescriptions.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_PublicationMethodExportGroundDescriptions, TWClass_PublicationMethod)

namespace TWPublicationMethodExportGroundDescriptionsDetail {

constexpr uint16_t TextExportGroundDescriptions = 4294;
// "The table name %s is not valid."
constexpr uint16_t TextInvalidTableName = 11900;

QString Number(double value)
{
    return QString::number(value, 'f', 4);
}

} // namespace TWPublicationMethodExportGroundDescriptionsDetail

using namespace TWPublicationMethodExportGroundDescriptionsDetail;

void TWClass_PublicationMethodExportGroundDescriptions::InitMethod()
{
    const TPJO_Database* physical = Database ? Database->WDODatabase() : nullptr;
    if (physical && physical->DatabaseOTD())
        StructureSelector = physical->DatabaseOTD()->GetObjectGroundDescriptionStructureDescriptor();
}

void TWClass_PublicationMethodExportGroundDescriptions::Execute()
{
    TWClass_WQQuery* query = WOMClass ? WOMClass->ExecutedQuery() : nullptr;
    if (query && Database)
        ExportGroundDescriptions(*Database, *query, StructureSelector);
}

void TWClass_PublicationMethodExportGroundDescriptions::ExportGroundDescriptions(TWClass_Database& database,
                                                                                 const TWClass_WQQuery& query,
                                                                                 const QString& structureSelector)
{
    TPJO_Database* physical = database.WDODatabase();
    const TWClass_WQResult* result = query.QueryResult();
    const TWClass_WQResultObjects* objects = result ? result->Objects() : nullptr;
    const int32_t count = objects ? int32_t(objects->Count()) : 0;
    const TWClass_TableStructure* structure = SystemStructures().GetSystemStructure(u"EXPW1GD"_s);
    if (!physical || !structure)
        return;
    const QString descriptor = structureSelector.section(u':', 0, 0);
    const QString macro = structureSelector.contains(u':') ? structureSelector.section(u':', 1) : QString();
    // The descriptor names a table: only the characters of a plain name reach the statements.
    static const QRegularExpression plainName(u"^[A-Za-z0-9_]+$"_s);
    if (!plainName.match(descriptor).hasMatch())
        throw EBorlexError::CreateResFmt(TextInvalidTableName, {TWVariant(u"EXP_"_s + descriptor)});
    const QString tableName = physical->WDO_GetPrefixTabName(u"EXP_"_s + descriptor);

    TProgressActionScope progress(TextExportGroundDescriptions, count, true);
    auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    fields->AssignClass(structure->FieldDefs());
    if (!physical->TableInDBExists(tableName)) {
        physical->CheckTableInDB(tableName, tddl_Create, *fields, {}, QString());
    } else {
        try {
            physical->CheckTableInDB(tableName, tddl_Check, *fields, {}, QString());
        } catch (const std::exception&) {
            // A table of an older structure is made anew (its rows are exported again); a database
            // that no longer answers keeps its table.
            if (!physical->TableInDBExists(tableName))
                throw;
            physical->DropTableInDB(tableName);
            fields->AssignClass(structure->FieldDefs());
            physical->CheckTableInDB(tableName, tddl_Create, *fields, {}, QString());
        }
    }

    ForEachResultObject(database, result, [&](const TWClass_WQResultObject& item, TWClass_BorlexObject& object) {
        const QString projectID = item.PRJID();
        const int32_t objectID = item.LocationID();
        const TWClass_Table* groundTable = object.TABLES_FindTable(descriptor);
        const TW_Borlex* classData = groundTable ? groundTable->TableClassData() : nullptr;
        if (!classData)
            return;
        std::vector<IBorlexObjectGroundDescriptions::TExportLayer> layers;
        IBorlexObjectGroundDescriptions::Current().ExportLayers(*classData, macro, layers);
        auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
        rows->TableStructure()->AssignClass(structure);
        const TWClass_FieldDefs* rowFields = rows->TableStructure()->FieldDefs();
        double top = 0.0;
        for (size_t l = 0; l < layers.size(); ++l) {
            const IBorlexObjectGroundDescriptions::TExportLayer& layer = layers[l];
            TWClass_Record* row = rows->AppendRecord();
            row->SetValue(rowFields->FindFieldIndex(u"PRJ_ID"_s), projectID);
            row->SetValue(rowFields->FindFieldIndex(u"LOCID"_s), QString::number(objectID));
            row->SetValue(rowFields->FindFieldIndex(u"RECID"_s), QString::number(l + 1));
            row->SetValue(rowFields->FindFieldIndex(u"DEPTHFROM"_s), Number(top));
            row->SetValue(rowFields->FindFieldIndex(u"DEPTHTO"_s), Number(layer.Bottom));
            row->SetValue(rowFields->FindFieldIndex(u"GROUNDUNIT"_s), layer.GroundUnit);
            row->SetValue(rowFields->FindFieldIndex(u"UNITSYMBOL"_s),
                          layer.UnitSymbol.isEmpty() ? layer.GroundUnit : layer.UnitSymbol);
            QString description = layer.Description;
            description.remove(u'\r').remove(u'\n');
            row->SetValue(rowFields->FindFieldIndex(u"GEOLDESC"_s), description);
            top = layer.Bottom;
        }
        // The rows of one object are one unit of work: the old ones go, the new ones come.
        physical->WDO_RunInTransaction([&] {
            physical->ExecuteSQL(u"DELETE FROM "_s + physical->WDO_SQLTableName(tableName) + u" WHERE "_s +
                                 database.SQL_GetObjectIDCondition(projectID, objectID));
            if (rows->RecordCount() > 0)
                physical->InsertTableData(tableName, *rows, true);
        });
    });
}
