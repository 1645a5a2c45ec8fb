/*
 * Helpers that fill object type definitions in memory and read back what a database really
 * contains, for tests of the schema layer. A test adds an object type first, then its tables,
 * since AddTestTable looks the type up in the same definitions to list the table there. After the
 * code under test has run, the column, table and trace readers turn its effect into plain string
 * lists that are easy to compare. The scope class swaps a process-wide measurement description and
 * puts the earlier one back.
 */
#include "ProjectDatabaseTestSupport.h"

#include "database/schema/TPJO_DatabaseHooks.h"
#include "database/schema/measurements/TMeasurementDatabaseDescriptionHook.h"
#include "foundation/model/TW_StringList.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "sql/TW_DatabaseTrace.h"

using namespace Qt::StringLiterals;

// Install hands back the description that was active before, which FPrevious keeps for the
// destructor. Nested scopes must therefore end in reverse order.
TMeasurementDescriptionScope::TMeasurementDescriptionScope()
    : FPrevious(
          IBorlexDatabaseMeasurementDescription::Install(&TMeasurementDatabaseDescriptionHook::Instance()))
{
}

TMeasurementDescriptionScope::~TMeasurementDescriptionScope()
{
    IBorlexDatabaseMeasurementDescription::Install(FPrevious);
}

TWClass_ObjectType* AddTestObjectType(TWClass_ObjectTypeDefinitions& definitions, const QString& descriptor)
{
    auto* objectType = definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    objectType->SetDescriptor(descriptor);
    objectType->SetDisplayNameCLDefault(descriptor + u" name"_s);
    return objectType;
}

// A non-empty objectType must already be in the definitions, because the result of the lookup is
// used directly.
TWClass_TableStructure* AddTestTable(TWClass_ObjectTypeDefinitions& definitions, const QString& objectType,
                                     const QString& descriptor, uint16_t tableType, int extraFields)
{
    auto* structure = definitions.TableStructures()->AddClassToCollection<TWClass_TableStructure>();
    TWClass_TableDescription* description = structure->Description();
    description->SetTab_Desc(descriptor);
    description->SetDisplayNameCLDefault(descriptor + u" name"_s);
    description->SetTab_Type(tableType);
    description->SetIsMainTab(tableType == 1);
    // Types other than 1 and 2 take no system fields and hold only the extra text fields.
    const QString system = tableType == 1 ? u"LOCHEAD"_s : tableType == 2 ? u"LOCDEPTH"_s : QString();
    if (!system.isEmpty())
        structure->FieldDefs()->AppendFields(*SystemStructures().GetSystemStructure(system)->FieldDefs(), {});
    // Names join the first four characters of the descriptor with a number from 1: "BOREHOLE" with
    // two extra fields gets BOREF1 and BOREF2. Descriptors with the same first four characters
    // thus share these names.
    for (int i = 0; i < extraFields; ++i)
        structure->FieldDefs()->AddTextFieldDef(descriptor.left(4) + u"F%1"_s.arg(i + 1), 20, QString());
    if (!objectType.isEmpty())
        definitions.FindObjectType(objectType)->TableNames()->AddString(descriptor);
    return structure;
}

QStringList TestTableColumns(TWDOBASDatabase& database, const QString& tableName)
{
    auto structure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    database.CreateTabStructureFromTable(tableName, *structure);
    QStringList names;
    for (qsizetype i = 0; i < structure->FieldDefs()->Count(); ++i)
        names.append(structure->FieldDefs()->GetFieldName(i).toUpper());
    return names;
}

bool TestTableExists(TWDOBASDatabase& database, const QString& tableName)
{
    QStringList names;
    database.GetTableNames(names, false);
    return names.contains(tableName, Qt::CaseInsensitive);
}

QStringList TraceDDLStatements()
{
    QStringList statements;
    // Without trace lines the result is an empty list, the same as for a trace that holds no DDL.
    const QStringList* lines = DatabaseTraceLines();
    if (!lines)
        return statements;
    for (const QString& line : *lines) {
        const QString text = line.trimmed();
        if (text.startsWith(u"CREATE"_s, Qt::CaseInsensitive) ||
            text.startsWith(u"ALTER"_s, Qt::CaseInsensitive) ||
            text.startsWith(u"DROP"_s, Qt::CaseInsensitive))
            statements.append(text);
    }
    return statements;
}
