// The geothermal log of a point: boreholes of a database around the point, their layers weighted
// into the depth intervals, on a SQLite file and on PostgreSQL.
#include "ObjectDatabaseFixture.h"

#include "foundation/model/TW_IDList.h"
#include "logs/geothermic/TGeothermicPortal.h"
#include "queries/layerqueries/TW_PESKGeothermic.h"

#include <gtest/gtest.h>

namespace GeothermicPortalTest {

using namespace ObjectDatabaseTest;

const QString BoreholeType = u"GEOBH"_s;

struct TBorehole
{
    int32_t ID;
    QString Name;
    double X;
    double Y;
    double Elevation;
    double MaxDepth;
    // Layer bottom and thermal conductivity.
    QList<std::pair<double, double>> Layers;
};

class GeothermicPortal : public ObjectDatabase
{
protected:
    // A borehole type with the search fields in its master data and layers in versions.
    void PrepareBoreholeType(TPJO_Database& database)
    {
        FTypes = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        FTypes->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(BoreholeType);
        TWClass_TableStructure& head = *AddObjectTestTable(
            *FTypes, BoreholeType, u"GEOHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s, u"GISGW"_s});
        for (const QString& field : {u"XCOORD"_s, u"YCOORD"_s, u"ZCOORDB"_s, u"S1MAXDEPTH"_s})
            head.FieldDefs()->AddDoubleFieldDef(field, field);
        head.FieldDefs()->AddLongFieldDef(u"GEOLPOS"_s, u"GEOLPOS"_s);
        head.FieldDefs()->SetFieldCnt();
        AddObjectTestTable(*FTypes, BoreholeType, u"GEOVTIT"_s, 18, u"LOCSVZN"_s, QString(), {u"TITLE"_s});
        TWClass_TableStructure& layers =
            *AddObjectTestTable(*FTypes, BoreholeType, u"GEOVLAY"_s, 19, u"LOCDEPTV"_s, QString());
        layers.FieldDefs()->AddDoubleFieldDef(u"WLQWLF"_s, u"WLQWLF"_s);
        layers.FieldDefs()->SetFieldCnt();
        TObjectDatabaseAccess(database).OBJECT_PrepareObjectType(
            BoreholeType, FTypes.get(), Project, TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries,
            {}, {});
    }

    void Store(TObjectDatabaseAccess& access, const TBorehole& borehole)
    {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->RUNTIME_InitialisationNewInProject(u"Test"_s, Project, borehole.ID,
                                                   *access.Database().DatabaseOTD(), BoreholeType);
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, borehole.Name, true);
        object->GENDATA_SetFieldContent(u"XCOORD"_s, QString::number(borehole.X), true);
        object->GENDATA_SetFieldContent(u"YCOORD"_s, QString::number(borehole.Y), true);
        object->GENDATA_SetFieldContent(u"ZCOORDB"_s, QString::number(borehole.Elevation), true);
        object->GENDATA_SetFieldContent(u"S1MAXDEPTH"_s, QString::number(borehole.MaxDepth), true);
        // A borehole without layers has no layer version either.
        if (!borehole.Layers.isEmpty()) {
            TWClass_Record& title = *object->TABLES_TableNeeded(u"GEOVTIT"_s)->AppendObjectRecord(false);
            title.SetValue(u"INTV"_s, u"1"_s);
            title.SetValue(u"TITLE"_s, u"Layers"_s);
        }
        TWClass_Table& layers = *object->TABLES_TableNeeded(u"GEOVLAY"_s);
        for (const auto& [bottom, conductivity] : borehole.Layers) {
            TWClass_Record& layer = *layers.AppendObjectRecord(false);
            layer.SetValue(u"INTV"_s, u"1"_s);
            layer.SetValue(u"DEPTH"_s, QString::number(bottom));
            layer.SetValue(u"WLQWLF"_s, QString::number(conductivity));
        }
        object->TABLES_SetAllUpdStatus();
        access.OBJECT_LOCREGCmd(tecmd_insert, *object);
        access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    }

    std::unique_ptr<TWClass_PESKGeothermic> Parameters(double x, double y)
    {
        auto parameters = TW_Borlex::CreateRoot<TWClass_PESKGeothermic>();
        parameters->SetSearchTable(u"GEOHEAD"_s);
        parameters->SetSearchXField(u"XCOORD"_s);
        parameters->SetSearchYField(u"YCOORD"_s);
        parameters->SetSearchX(x);
        parameters->SetSearchY(y);
        parameters->SetDepthIntervals(u"50,100,100,150"_s);
        parameters->CalculationDistances()->SetSeparatedIDs(u"50,2000"_s, u',', true, false);
        return parameters;
    }

    std::unique_ptr<TWClass_BorlexObject> Destination(TObjectDatabaseAccess& access)
    {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->RUNTIME_InitialisationNewInProject(u"Test"_s, Project, 9000, *access.Database().DatabaseOTD(),
                                                   BoreholeType);
        return object;
    }

    // The records of a table: the named fields joined by "|".
    static QStringList Rows(const TWClass_Table& table, const QStringList& fields)
    {
        QStringList rows;
        for (int32_t r = 0; r < table.RecordCount(); ++r) {
            QStringList values;
            for (const QString& field : fields)
                values.append(table.GetRecord(r)->GetValue(field));
            rows.append(values.join(u'|'));
        }
        return rows;
    }

    std::unique_ptr<TWClass_ObjectTypeDefinitions> FTypes;
};

TEST_P(GeothermicPortal, TheNearestBoreholesFillTheIntervalsBelowThePoint)
{
    OPEN_OBJECT_DATABASE(database);
    PrepareBoreholeType(*database);
    TObjectDatabaseAccess access(*database);
    // Stored farthest first, so that the result's order comes from the distance.
    const TBorehole boreholes[] = {
        // 100 m away and 10 m higher than the nearest: it fills the part below 120 m.
        {1, u"Far"_s, 1000, 1100, 110, 200, {{200, 1.5}}},
        // The nearest, 30 m away: 0-60 m with 2.0, 60-120 m with 3.0.
        {2, u"Near"_s, 1000, 1030, 100, 120, {{60, 2.0}, {120, 3.0}}},
        // Only reaches what the nearest already covers: not used.
        {3, u"Shallow"_s, 1000, 1050, 100, 50, {{50, 9.0}}},
        // In the square around the point but farther than 2000 m.
        {4, u"Corner"_s, 2500, 2500, 100, 300, {{300, 5.0}}},
        // Outside the square.
        {5, u"Outside"_s, 4000, 1000, 100, 300, {{300, 5.0}}},
        // The nearest of all, without a layer table: passed over.
        {6, u"Unlayered"_s, 1000, 1010, 100, 300, {}},
    };
    for (const TBorehole& borehole : boreholes)
        Store(access, borehole);

    auto destination = Destination(access);
    TGeothermicPortal(access).SPECIAL_PESK_CalculateGeothermic(*Parameters(1000, 1000), *destination);

    EXPECT_EQ(destination->GENDATA_GetLongName(), u"PESK Geothermieportal"_s);
    EXPECT_DOUBLE_EQ(destination->GENDATA_GetX(), 1000.0);
    // Without a terrain model the nearest borehole gives the elevation.
    EXPECT_DOUBLE_EQ(destination->GENDATA_GetElevation(), 100.0);
    EXPECT_EQ(destination->GENDATA_GetFieldContent(u"GEOTHCALC"_s), u"1"_s);

    const TWClass_Table* results = destination->TABLES_FindTable(u"%SEARCHRESULT"_s);
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->TableStructure()->Description()->Tab_Type(), 16);
    EXPECT_EQ(
        Rows(*results, {u"LONGNAME"_s, u"Abstand"_s, u"Bereich von"_s, u"Bereich bis"_s, u"Verwendet"_s}),
        (QStringList{u"Near|30.00|0.00|120.00|1"_s, u"Far|100.00|0.00|190.00|1"_s}));

    const TWClass_Table* log = destination->TABLES_FindTable(u"%GEOTHERMICLOG"_s);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->TableStructure()->Description()->Tab_Type(), 2);
    // 0-50: 2.0 throughout; 50-100: 10 m of 2.0 and 40 m of 3.0; 100-150: 20 m of 3.0 from the
    // nearest and 30 m of 1.5 from the far one, whose distance class is 2.
    EXPECT_EQ(Rows(*log, {u"DEPTH"_s, u"WLF"_s, u"OBJCOUNT"_s, u"MINDEPTH"_s, u"MAXDEPTH"_s, u"DISTANCE"_s}),
              (QStringList{u"50.0000|2.00|1|0.0000|50.0000|1"_s, u"100.0000|2.80|1|50.0000|100.0000|1"_s,
                           u"150.0000|2.10|2|100.0000|150.0000|2"_s}));

    // A second run replaces the tables of the first.
    TGeothermicPortal(access).SPECIAL_PESK_CalculateGeothermic(*Parameters(1000, 1000), *destination);
    EXPECT_EQ(destination->TABLES_FindTable(u"%GEOTHERMICLOG"_s)->RecordCount(), 3);
}

TEST_P(GeothermicPortal, NoBoreholeNearThePointLeavesAnEmptyLog)
{
    OPEN_OBJECT_DATABASE(database);
    PrepareBoreholeType(*database);
    TObjectDatabaseAccess access(*database);
    Store(access, {1, u"Far"_s, 1000, 1100, 110, 200, {{200, 1.5}}});

    auto destination = Destination(access);
    TGeothermicPortal(access).SPECIAL_PESK_CalculateGeothermic(*Parameters(50000, 50000), *destination);
    EXPECT_EQ(destination->GENDATA_GetFieldContent(u"GEOTHCALC"_s), QString());
    EXPECT_DOUBLE_EQ(destination->GENDATA_GetElevation(), -1.0);
    ASSERT_NE(destination->TABLES_FindTable(u"%SEARCHRESULT"_s), nullptr);
    EXPECT_EQ(destination->TABLES_FindTable(u"%SEARCHRESULT"_s)->RecordCount(), 0);
    ASSERT_NE(destination->TABLES_FindTable(u"%GEOTHERMICLOG"_s), nullptr);
    EXPECT_EQ(destination->TABLES_FindTable(u"%GEOTHERMICLOG"_s)->RecordCount(), 0);

    // Without calculation distances only a borehole exactly at the point counts.
    auto parameters = Parameters(1000, 1100);
    parameters->CalculationDistances()->FreeAll();
    TGeothermicPortal(access).SPECIAL_PESK_CalculateGeothermic(*parameters, *destination);
    EXPECT_EQ(destination->TABLES_FindTable(u"%SEARCHRESULT"_s)->RecordCount(), 1);

    // A field name that is no plain name never reaches the statement.
    parameters->SetSearchXField(u"XCOORD) OR (1=1"_s);
    try {
        TGeothermicPortal(access).SPECIAL_PESK_CalculateGeothermic(*parameters, *destination);
        FAIL() << "no error";
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.WDError(), 10274);
    }
}

BORLEX_INSTANTIATE_BACKEND_TESTS(GeothermicPortal);

} // namespace GeothermicPortalTest
