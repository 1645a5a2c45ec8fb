/*
 * Prepares measurement and object type data for tests: a database with one groundwater level, the
 * parameter names of a data type, and a borehole log type. The groundwater helper needs its steps
 * in order, since the data type must be in the database before its fields can shape a table and
 * that table can be inserted.
 */
#include "MeasurementTestSupport.h"

#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_MeasurementOptions.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementModelTypes.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A failed ASSERT ends only this helper; the calling test runs on unless it checks for fatal
// failures itself.
void AddTestGroundwaterLevel(TPJO_Database& physical, const QString& invID)
{
    physical.MEASUREMENTS_LoadSystemData();
    auto system = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    system->LoadBorlexClassFromFile(u":/syslib/INVDEF.SYS"_s, true);
    const TWClass_MeasurementDataType* source = system->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(physical.MEASUREMENTS_ROOT_AddDataType(*source, {}, nullptr, {u"BOH"_s}));
    // Looked up again in the database's own description, because source belongs to the temporary
    // system description.
    const TWClass_MeasurementDataType* dataType =
        physical.MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(u"GWS"_s);
    ASSERT_NE(dataType, nullptr);
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    // The table takes its fields from the data type, so the numeric positions below follow that
    // field order.
    dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                     dtfltp_CompleteTable);
    TWClass_Record* record = table->AppendRecord();
    record->SetValue(0, invID);
    record->SetValue(1, u"BOH"_s);
    record->SetValue(3, u"S1"_s);
    record->SetValue(4, u"01.02.2020"_s);
    record->SetValue(u"GWDEPTH"_s, u"1.5"_s);
    ASSERT_TRUE(physical.MEASUREMENTS_InsertTable(*dataType, *table, msop_NewSMPID, 6573));
}

// The names come in the order of the field definitions; a type without parameters gives an empty
// list.
QStringList ParameterNames(const TWClass_MeasurementDataType& dataType)
{
    auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*fields, dtfltp_ParametersOnly);
    QStringList names;
    for (qsizetype i = 0; i < fields->Count(); ++i)
        names.append(fields->GetFieldName(i));
    return names;
}

// Adds the type with its display name and a single variable, but no tables.
void AddTestBoreholeLog(TWClass_ObjectTypeDefinitions& definitions)
{
    using namespace Qt::StringLiterals;
    auto* log = definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    log->SetDescriptor(u"W1BORLOG"_s);
    log->SetDisplayNameCLDefault(u"Borehole log"_s);
    auto* rule = log->ObjectTypeVars()->AddClassToCollection<TWClass_ObjectTypeVar>();
    rule->SetVarType(13);
    rule->SetVarValue(u"$SOIL$$[, ]COLOUR$"_s);
}
