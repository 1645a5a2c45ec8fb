/*
 * Builds the database in three steps: OpenSite creates the point type, the project and the
 * groundwater data type, StorePoint adds a point and returns its INVID, and StoreSample records a
 * level under that INVID. OpenSite must come first, because it sets the data type pointer that the
 * samples use. A separate helper writes raw files into the test folder.
 */
#pragma once

// A project database of measuring points with groundwater levels, for the gridding tests.

#include "../../objects/ObjectLifeCycleSupport.h"
#include "ObjectTestSupport.h"

#include "database/schema/TPJO_Database.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>

namespace GriddingSite {

using namespace ObjectLifeCycle;
using namespace Qt::StringLiterals;

// The same name serves the table definitions and every stored point, so the two cannot drift
// apart. A const at namespace scope has internal linkage, which lets several test files include
// this header.
const QString PointType = u"GWPOINT"_s;

class TGriddingSiteTest : public ObjectLifeCycle::TObjectLifeCycleTest
{
protected:
    // The point type (master data with name and coordinates) and the project, the groundwater levels
    // of the system library for its points; the database opened.
    TWClass_Database& OpenSite(TPJO_Database& setup)
    {
        setup.TABLES_CheckSystemTables(true);
        auto source = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        source->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(PointType);
        TWClass_TableStructure* head =
            AddObjectTestTable(*source, PointType, u"GWHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"SHORTNAME"_s});
        // The coordinate fields must be in the definitions before these go to the database below,
        // because StorePoint fills both of them.
        head->FieldDefs()->AddDoubleFieldDef(u"XCOORD"_s, u"X"_s);
        head->FieldDefs()->AddDoubleFieldDef(u"YCOORD"_s, u"Y"_s);
        setup.LOCTYPE_AddToDatabase(PointType, *source);
        AddProject(setup, Project);
        TWClass_Database& database = Open();
        TPJO_Database& physical = *database.WDODatabase();
        physical.TABLES_CheckObjectTypeLOCTables(PointType);
        physical.MEASUREMENTS_LoadSystemData();
        auto system = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        system->LoadBorlexClassFromFile(u":/syslib/INVDEF.SYS"_s, true);
        const TWClass_MeasurementDataType* levels = system->DATATYPE_ROOT_FindDataType(u"GWS"_s);
        // If the type is not found, the null check skips the call and the expectation fails.
        EXPECT_TRUE(levels && physical.MEASUREMENTS_ROOT_AddDataType(*levels, {}, nullptr, {u"BOH"_s}));
        // Fetched again from the open database's own description. The pointer found above belongs
        // to the local description, which is destroyed when this method returns, while GWS is used
        // long after.
        GWS = physical.MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(u"GWS"_s);
        return database;
    }

    // A measuring point with its name and coordinates; its INVID.
    QString StorePoint(TObjectDatabaseAccess& access, int32_t objectID, const QString& name, double x, double y)
    {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->RUNTIME_InitialisationNewInProject(u"Life"_s, Project, objectID, *access.Database().DatabaseOTD(),
                                                   PointType);
        object->GENDATA_SetFieldContent(u"SHORTNAME"_s, name, true);
        // QString::number writes a decimal point whatever the locale, here with three decimals:
        // 3500000.5 becomes 3500000.500.
        object->GENDATA_SetFieldContent(u"XCOORD"_s, QString::number(x, 'f', 3), true);
        object->GENDATA_SetFieldContent(u"YCOORD"_s, QString::number(y, 'f', 3), true);
        object->TABLES_SetAllUpdStatus();
        // The point is registered first and its data saved second; the INVID returned at the end
        // is the link for its samples.
        access.OBJECT_LOCREGCmd(tecmd_insert, *object);
        access.OBJECT_SaveData(*object, {});
        return object->INVID_GetLocationINVID();
    }

    // A groundwater level of the point on the day.
    void StoreSample(TPJO_Database& physical, const QString& invid, const QString& day, const QString& depth)
    {
        // Needs a GWS set by OpenSite; it is null before that. The table takes its fields from the
        // data type, and the record is appended after them.
        auto table = TW_Borlex::CreateRoot<TWClass_Table>();
        GWS->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(), dtfltp_CompleteTable);
        TWClass_Record& record = *table->AppendRecord();
        int32_t index = -1;
        // The place of the depth field depends on the data type, so it is looked up, while the
        // general fields have fixed numbers.
        GWS->FIELDDEFS_DATTYPE_FindFieldDef(u"GWDEPTH"_s, index);
        record.SetValue(MesFld_INVID, invid);
        // The name is made from the day alone, so two samples of one point on the same day would
        // share it.
        record.SetValue(MesFld_SMPNAME, u"S "_s + day);
        record.SetValue(MesFld_SMPDATE, day);
        record.SetValue(index, depth);
        physical.MEASUREMENTS_RecordAction(*GWS, record, {}, tecmd_insert);
    }

    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = FDir.filePath(name);
        QFile file(path);
        // Opened without the text flag, so the bytes reach the file unchanged, line ends included.
        // The file closes on return and can be read at once.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Not owned: it points into the description of the opened database and is valid only as long
    // as that is.
    const TWClass_MeasurementDataType* GWS = nullptr;
};

} // namespace GriddingSite
