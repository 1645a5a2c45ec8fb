/*
 * Builds the borehole types that the map-sheet tests work with and stores boreholes of these types
 * in a registered database. AgencyTypes puts the definitions together in memory and AddAgencyTypes
 * writes them into a database. StoreBorehole then looks the type up in the definitions held by the
 * database it stores into, so the types have to be added there first. The fixture keeps no state
 * of its own between calls.
 */
#include "MapSheetFixture.h"

#include "ObjectTestSupport.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MapSheetFixture {

std::unique_ptr<TWClass_ObjectTypeDefinitions> AgencyTypes()
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    const QStringList master = {u"LONGNAME"_s, u"GA_IDENT"_s, u"TK25"_s, u"XCOORD"_s, u"YCOORD"_s};
    const std::pair<QString, QString> types[] = {
        {u"KRUVSTV1"_s, u"KRUVSTAM"_s}, {u"KRUVSTV2"_s, u"KRU2STAM"_s}, {u"ANDERS01"_s, u"ANDSTAMM"_s}};
    // The three types have the same master columns and differ in their master table; two of them
    // get a layer table afterwards, ANDERS01 gets none.
    for (const auto& [type, table] : types) {
        definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(type);
        AddObjectTestTable(*definitions, type, table, 1, u"LOCHEAD"_s, u"BOH"_s, master);
    }
    AddObjectTestTable(*definitions, u"KRUVSTV1"_s, u"KRUVSVV1"_s, 2, u"LOCDEPTH"_s, QString(), {u"PETRO"_s});
    AddObjectTestTable(*definitions, u"KRUVSTV2"_s, u"KRU2SVDA"_s, 19, u"LOCDEPTV"_s, QString(),
                       {u"PETRO"_s});
    definitions->CheckObjectTypeStructures();
    return definitions;
}

void AddAgencyTypes(TPJO_Database& database)
{
    auto definitions = AgencyTypes();
    for (const QString& type : {u"KRUVSTV1"_s, u"KRUVSTV2"_s, u"ANDERS01"_s})
        database.LOCTYPE_AddToDatabase(type, *definitions);
}

void StoreBorehole(TWClass_Database& database, const QString& projectID, const TBorehole& borehole)
{
    TPJO_Database& physical = *database.WDODatabase();
    TObjectDatabaseAccess access(physical, &database);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->RUNTIME_InitialisationNewInProject(database.DatabaseName(), projectID, borehole.ID,
                                               *physical.DatabaseOTD(), borehole.Type);
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, borehole.Name, true);
    object->GENDATA_SetFieldContent(u"GA_IDENT"_s, borehole.ArchiveID, true);
    object->GENDATA_SetFieldContent(u"TK25"_s, borehole.Sheet, true);
    // A coordinate of 0 means "not given" and leaves its field unset. Any other value is written
    // with one decimal, so 4578792.4 is stored as "4578792.4".
    if (borehole.R != 0)
        object->GENDATA_SetFieldContent(u"XCOORD"_s, QString::number(borehole.R, 'f', 1), true);
    if (borehole.H != 0)
        object->GENDATA_SetFieldContent(u"YCOORD"_s, QString::number(borehole.H, 'f', 1), true);
    // In these definitions KRUVSVV1 belongs to KRUVSTV1 alone, so Layers is meant for boreholes of
    // that type and stays empty for the others.
    if (!borehole.Layers.isEmpty()) {
        TWClass_Table& layers = *object->TABLES_TableNeeded(u"KRUVSVV1"_s);
        for (const QString& petro : borehole.Layers)
            layers.AppendObjectRecord(false)->SetValue(u"PETRO"_s, petro);
    }
    object->TABLES_SetAllUpdStatus();
    // The registration entry and the object's data are written in one transaction, the
    // registration first.
    physical.WDO_RunInTransaction([&] {
        access.OBJECT_LOCREGCmd(tecmd_insert, *object);
        access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    });
    // ASSERT leaves this function only: a failed save marks the test as failed, but the calling
    // test carries on.
    ASSERT_FALSE(access.LastSaveObjectFailed());
}

} // namespace MapSheetFixture
