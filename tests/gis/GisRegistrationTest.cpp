/*
 * Checks four areas of the GIS code against fixed expectations: class registration, topology
 * operations, geometry storage in a database and stream version checks, with a last test on the
 * shipped borehole definitions. The topology tests take their expected numbers from a reference
 * file loaded into a shared hash before the test body runs. The storage tests are repeated per
 * database backend and follow one path: prepare the tables, store an object, save, load, compare.
 * They also open a second, plain Qt SQL connection to the same database, so the stored bytes are
 * seen without the code under test. That connection has to be closed and out of scope before its
 * name is removed.
 */
#include "GisTestSupport.h"

#include "../objects/ObjectDatabaseFixture.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_MetaClass.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/model/TW_StringList.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "gis/kernel/TW_GisShape.h"
#include "gis/kernel/TW_GisTopology.h"
#include "gis/map/TW_VEZO_Geometry.h"
#include "graphics/elements/portal/TW_WorldPoint3D.h"
#include "graphics/elements/portal/TW_WorldPoints3D.h"
#include "schema/tables/TW_TableData.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GisTestSupport;

namespace GisRegistrationTest {

// The class numbers in the order they are registered (the left column of the table, then the right).
const std::pair<const char*, uint16_t> ExpectedRows[] = {
    {"TWClass_VEZO_LayerADC", 682},
    {"TWClass_VEZO_Layers", 683},
    {"TWClass_VEZO_Map", 684},
    {"TWClass_VEZO_LayerElementar", 685},
    {"TWClass_VEZO_LayerQuery", 686},
    {"TWClass_VEZO_LayerBasic", 687},
    {"TWClass_VEZO_MapSettings", 778},
    {"TWClass_VEZO_DigitizeField", 788},
    {"TWClass_VEZO_DigitizeFields", 789},
    {"TWClass_VEZO_DigitizeSettings", 790},
    {"TWClass_VEZO_DigitizeObject", 898},
    {"TWClass_VEZO_LayerCrossSection", 814},
    {"TWClass_VEZO_MapSearchRequiredLayer", 955},
    {"TWClass_VEZO_MapSearchQuery", 954},
    {"TWClass_VEZO_MapSearchRequiredLayers", 956},
    {"TWClass_VEZO_Behavior", 960},
    {"TWClass_VEZO_BehaviorSelection", 961},
    {"TWClass_VEZO_BehaviorSearchMarker", 962},
    {"TWClass_VEZO_BehaviorPleSubMap", 1024},
    {"TWClass_VEZO_QuickSearchParams", 967},
    {"TWClass_VEZO_BehaviorQuickSearch", 968},
    {"TWClass_CrossSectionRef", 969},
    {"TWClass_CrossSectionRefs", 970},
    {"TWClass_VEZO_Geometry", 1011},
    {"TWClass_VEZO_TSQLayerSource", 1014},
    {"TWClass_VEZO_TSQLinkSource", 1013},
    {"TWClass_VEZO_TSQSource", 1015},
    {"TWClass_VEZO_TSQSources", 1016},
    {"TWClass_VEZO_TopoOperation", 1017},
    {"TWClass_VEZO_TopoOperations", 1026},
    {"TWClass_VEZO_TopoProcess", 1027},
    {"TWClass_VEZO_TopoProcesses", 1028},
    {"TWClass_VEZO_BufferedSectionPoints", 1031},
    {"TWClass_VEZO_BufferOptions", 1032},
    {"TWClass_VEZO_TopoOperationParams", 1030},
    {"TWClass_VEZO_CompareOptions", 1033},
    {"TWClass_VEZO_SpecialParams", 1126},
    {"TWClass_VEZO_TMSConfig", 1140},
    {"TWClass_VEZO_TMSConfigs", 1201},
    {"TWClass_VEZO_LayerConfig", 770},
    {"TWClass_VEZO_LayerElementarVector", 1210},
    {"TWClass_VEZO_MapLayout", 884},
    {"TWClass_VEZO_MapLayoutExtent", 782},
    {"TWClass_VEZO_MapLegend", 783},
    {"TWClass_VEZO_MapScaleBar", 957},
    {"TWClass_VEZO_MapObjectLink", 1239},
    {"TWClass_VEZO_MapObjectLinks", 1242},
    {"TWClass_VEZO_ObjectMethod", 688},
    {"TWClass_VEZO_SingleObjectMethods", 689},
    {"TWClass_VEZO_MapNorthArrow", 1247},
    {"TWClass_VEZO_WebMapSettings", 1350},
    {"TWClass_VEZO_MapLegend_LayerOptions", 1361},
    {"TWClass_VEZO_MapLegend_ItemOptions", 1362},
    {"TWClass_VEZO_MapStartView", 1365},
    {"TWClass_VEZO_MiniLayout", 1366},
    {"TWClass_VEZO_MiniLayouts", 1367},
    {"TWClass_VEZO_OverlayManager", 1370},
    {"TWClass_VEZO_OverlayObject", 1371},
    {"TWClass_VEZO_OverlayObjects", 1372},
    {"TWClass_VEZO_Overlay", 1373},
    {"TWClass_VEZO_Overlays", 1374},
};

TEST(GisClassRegistration, SixtyOneNumbersInOrderAndASecondCallRaises)
{
    // Both sizes are asserted before the loop, because it indexes the two tables with one counter
    // and a shorter table would be read past its end.
    ASSERT_EQ(std::size(ExpectedRows), 61u);
    ASSERT_EQ(GISClassRowCount, std::size(ExpectedRows));
    // Rows are compared position by position, so order counts as well as content. The numbers do
    // not simply ascend: 955 stands before 954 and 1014 before 1013, and sorting either table
    // would fail here although the lookups by name further down would still pass.
    for (std::size_t i = 0; i < GISClassRowCount; ++i) {
        EXPECT_STREQ(GISClassRows[i].Name, ExpectedRows[i].first) << i;
        EXPECT_EQ(GISClassRows[i].Number, ExpectedRows[i].second) << i;
    }
    TW_ClassRegistry registry;
    RegisterBorlexClasses(registry);
    // The count is taken after the Borlex classes are in, so the check below measures only what
    // the GIS call adds, whatever number the base registration contributes.
    const qsizetype before = registry.Count();
    RegisterGISClasses(registry);
    EXPECT_EQ(registry.Count(), before + 61);
    for (const auto& [name, number] : ExpectedRows) {
        EXPECT_TRUE(registry.IsRegistered(number)) << name;
        EXPECT_EQ(registry.GetBorlexClassGUID(QString::fromLatin1(name)), number) << name;
    }
    // The geometry of the objects is the built class, not a stand-in.
    EXPECT_EQ(registry.GetBorlexClass(1011), &TWClass_VEZO_Geometry::StaticClass());
    // A second run meets an already used entry at its very first row, which is why the expected
    // text names TWClass_VEZO_LayerADC. Putting another row first in the table changes this
    // message.
    const TRaised raised = RaisedBy([&] { RegisterGISClasses(registry); });
    EXPECT_EQ(raised.Text(), u"Duplicate Class Registration: TWClass_VEZO_LayerADC"_s);
}

// The areas and counts OGR computes (tests/fixtures/gis/ref/topology.txt, re-made by CTest).
class GisTopology : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The asserts work here because SetUp returns void; after a fatal failure in it,
        // GoogleTest skips the test body.
        QFile file(Fixture(u"ref/topology.txt"_s));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Each line is a key, a space and a number: "union 34" would be stored as key "union" with
        // value 34.0. Empty lines are dropped.
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
            Reference.insert(line.section(u' ', 0, 0), line.section(u' ', 1).toDouble());
        // Nine is the number of keys the test looks up. QHash's operator[] yields 0 for an unknown
        // key instead of failing, so a renamed key would show up only as a wrong expected value.
        ASSERT_EQ(Reference.size(), 9);
    }
    static std::unique_ptr<TW_GisShape> Polygon(const QList<QPointF>& points)
    {
        // The corners are added in the given order and the first one is not repeated at the end;
        // the callers rely on the shape being treated as a closed ring.
        auto shape = std::make_unique<TW_GisShape>(1, TGisShapeType::Polygon);
        for (const QPointF& p : points)
            shape->AddPoint(p.x(), p.y());
        return shape;
    }
    static double AreaOf(const std::unique_ptr<TW_GisShape>& shape)
    {
        // EXPECT is used since ASSERT cannot return from a function with a result. A null shape is
        // reported here and then gives -1, which no real area can match, so the test goes on
        // without dereferencing it.
        EXPECT_NE(shape, nullptr);
        return shape ? TW_GisTopology::Area(*shape) : -1;
    }

    QHash<QString, double> Reference;
};

TEST_F(GisTopology, OverlaysHullBuffersAndTrianglesAsOGRComputesThem)
{
    // Two diamonds of area 18 whose tips overlap between x = 4 and x = 6. The overlap is a small
    // diamond with both diagonals 2, so its area is 2; the union is then 18 + 18 - 2 = 34, the
    // difference 16 and the symmetric difference 32.
    const auto a = Polygon({{0, 3}, {3, 6}, {6, 3}, {3, 0}});
    const auto b = Polygon({{4, 3}, {7, 6}, {10, 3}, {7, 0}});
    // The corner (5, 4) is a notch, which makes the shape concave with area 21. The convex hull
    // bridges the notch from (6, 5) to (6, 2) and gains a triangle of 1.5, giving 22.5, so hull
    // and original cannot be confused, nor can their buffers.
    const auto hexagon = Polygon({{0, 3}, {3, 6}, {6, 5}, {5, 4}, {6, 2}, {3, 0}});
    EXPECT_NEAR(AreaOf(TW_GisTopology::Intersection(*a, *b)), Reference[u"intersection"_s], 5e-4);
    EXPECT_NEAR(AreaOf(TW_GisTopology::Union(*a, *b)), Reference[u"union"_s], 5e-4);
    EXPECT_NEAR(AreaOf(TW_GisTopology::Difference(*a, *b)), Reference[u"difference"_s], 5e-4);
    EXPECT_NEAR(AreaOf(TW_GisTopology::SymDifference(*a, *b)), Reference[u"symdifference"_s], 5e-4);
    EXPECT_NEAR(TW_GisTopology::Area(*hexagon), Reference[u"hexagon"_s], 5e-4);
    const auto hull = TW_GisTopology::ConvexHull(*hexagon);
    EXPECT_NEAR(AreaOf(hull), Reference[u"hull"_s], 5e-4);
    EXPECT_NEAR(AreaOf(TW_GisTopology::Buffer(*hexagon, 1)), Reference[u"hexagon_buffer_1"_s], 5e-4);
    // AreaOf only records a null hull and carries on, so this stops the test before the hull is
    // dereferenced for its buffer.
    ASSERT_NE(hull, nullptr);
    EXPECT_NEAR(AreaOf(TW_GisTopology::Buffer(*hull, 1)), Reference[u"hull_buffer_1"_s], 5e-4);
    EXPECT_TRUE(TW_GisTopology::Intersects(*a, *b));
    const auto far = Polygon({{20, 20}, {21, 20}, {21, 21}});
    EXPECT_FALSE(TW_GisTopology::Intersects(*a, *far));
    // Disjoint shapes give a null pointer, not an empty shape; callers have to test for it.
    EXPECT_EQ(TW_GisTopology::Intersection(*a, *far), nullptr);

    TW_GisShape corners(1, TGisShapeType::MultiPoint);
    corners.AddPoint(0, 0, 1);
    corners.AddPoint(10, 0, 2);
    corners.AddPoint(10, 10, 3);
    corners.AddPoint(0, 10, 4);
    // The shape lives on the stack and is passed by address, so it stays owned by the test.
    const auto triangles = TW_GisTopology::Delaunay({&corners});
    EXPECT_EQ(static_cast<double>(triangles.size()), Reference[u"delaunay_triangles"_s]);
    double total = 0;
    for (const auto& triangle : triangles)
        total += TW_GisTopology::Area(*triangle);
    // The triangles must tile the 10 by 10 square exactly. A gap would bring the sum below 100 and
    // an overlap above it, which the triangle count alone would not show.
    EXPECT_NEAR(total, 100, 1e-9);
}

// An object type with a geometry table: its table gets the geometry class, and the polygon is
// stored in "EGISCLSDAT" and read back.
class GisGeometryStorage : public ObjectDatabaseTest::ObjectDatabase
{
protected:
    void PrepareWithGeometry(TPJO_Database& database)
    {
        // The order matters: old tables go first, as a server database can outlive a test run,
        // then the database is prepared, and the BHGEOM table is added to the definitions before
        // the object type is prepared from them. FSource keeps ownership of the definitions, since
        // the call gets only a raw pointer.
        DropTestTables(database, database.OneTableSetPrefix());
        database.TABLES_UniquePrepareDatabase();
        FSource = ObjectDatabaseTest::SourceDefinitions();
        ObjectDatabaseTest::AddTable(*FSource, u"BHGEOM"_s, 34, u"EGISCLS"_s, QString(), {});
        TObjectDatabaseAccess(database).OBJECT_PrepareObjectType(
            ObjectDatabaseTest::ObjectType, FSource.get(), ObjectDatabaseTest::Project,
            TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
    }
    // Returns a configured but unopened connection to the database the test uses: the same test.db
    // file for SQLite, otherwise the same server settings. The caller opens and closes it and
    // removes it by the name passed in.
    QSqlDatabase Plain(const QString& name)
    {
        QSqlDatabase plain;
        if (GetParam() == TTestBackend::SQLite) {
            plain = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
            plain.setDatabaseName(FDir.path() + u"/test.db"_s);
            return plain;
        }
        TTestServerSettings settings;
        EXPECT_TRUE(TestServerSettings(GetParam(), settings));
        plain = QSqlDatabase::addDatabase(GetParam() == TTestBackend::MariaDB ? u"QMYSQL"_s : u"QPSQL"_s, name);
        plain.setHostName(settings.Host);
        plain.setPort(settings.Port);
        plain.setDatabaseName(settings.Database);
        plain.setUserName(settings.User);
        plain.setPassword(settings.Password);
        return plain;
    }
};

TEST_P(GisGeometryStorage, APolygonSurvivesSaveAndLoad)
{
    BORLEX_OPEN_TEST_DATABASE_AS(database, TPJO_Database, GetParam(), FDir.path());
    PrepareWithGeometry(*database);
    TObjectDatabaseAccess access(*database);
    std::unique_ptr<TWClass_BorlexObject> object = ObjectDatabaseTest::StoreObject7(access);
    TWClass_Table* table = object->TABLES_TableNeeded(u"BHGEOM"_s);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->TableClassData(), nullptr);
    // The static_cast below is unchecked, so the class is asserted first.
    ASSERT_TRUE(table->TableClassData()->InheritsFrom(TWClass_VEZO_Geometry::StaticClass()));
    auto* geometry = static_cast<TWClass_VEZO_Geometry*>(table->TableClassData());
    // The values are exact in binary, so they can be compared with EXPECT_EQ after loading. They
    // also expose a narrowing to float: at this size a float steps by 0.5, and 5761000.25 would
    // come back as 5761000.
    const std::vector<std::array<double, 3>> points = {
        {3512000.5, 5761000.25, 101.5}, {3512100, 5761000.25, 102}, {3512100, 5761080, 103.25}, {3512000.5, 5761080, 104}};
    geometry->SetPoints(points);
    // The points were set on the geometry object, so the update flag of the table's data is set by
    // hand before the save that works with update flags.
    table->TableData()->WasUpdateC = true;
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);

    std::unique_ptr<TWClass_BorlexObject> loaded = Load(access);
    const TWClass_Table* read = loaded->TABLES_FindTable(u"BHGEOM"_s);
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->TableClassData(), nullptr);
    ASSERT_TRUE(read->TableClassData()->InheritsFrom(TWClass_VEZO_Geometry::StaticClass()));
    const auto* back = static_cast<const TWClass_VEZO_Geometry*>(read->TableClassData());
    EXPECT_FALSE(back->KeptUnreadBytes());
    EXPECT_EQ(back->GeometryType(), gbt_polygon);
    // Four points went in and four must come back, so no closing point is added. The assert also
    // protects the indexed reads in the loop.
    ASSERT_EQ(back->WorldPoints3D()->Count(), 4);
    for (qsizetype i = 0; i < 4; ++i) {
        const TWClass_WorldPoint3D* p = back->WorldPoints3D()->Point(i);
        EXPECT_EQ(p->X(), points[static_cast<size_t>(i)][0]) << i;
        EXPECT_EQ(p->Y(), points[static_cast<size_t>(i)][1]) << i;
        EXPECT_EQ(p->Z(), points[static_cast<size_t>(i)][2]) << i;
    }

    // The stored bytes, read without the program's database layer, are a geometry stream.
    const QString tableName = database->WDO_SQLTableName(database->WDO_GetPrefixTabName(u"LOC_BHGEOM"_s));
    {
        // The nested blocks fix the order of destruction: the query goes before the connection is
        // closed, and the last QSqlDatabase handle goes before removeDatabase, because Qt warns
        // and invalidates queries when a connection still in use is removed.
        QSqlDatabase plain = Plain(u"geometry"_s);
        ASSERT_TRUE(plain.open()) << plain.lastError().text().toStdString();
        QByteArray bytes;
        int rows = 0;
        {
            QSqlQuery query(plain);
            ASSERT_TRUE(query.exec(u"SELECT EGISCLSDAT FROM "_s + tableName)) << query.lastError().text().toStdString();
            // The loop runs through the whole result so that the rows can be counted; a second row
            // in the table would make the choice of bytes arbitrary and fails the check below.
            while (query.next()) {
                bytes = query.value(0).toByteArray();
                ++rows;
            }
        }
        plain.close();
        EXPECT_EQ(rows, 1);
        EXPECT_TRUE(bytes.contains("Borlex-BorlexEmbeddedGISGeometry"));
    }
    QSqlDatabase::removeDatabase(u"geometry"_s);
}

// Bytes of a geometry table that are no geometry stream come back unchanged from a save.
TEST_P(GisGeometryStorage, ForeignBytesAreKeptAsRead)
{
    BORLEX_OPEN_TEST_DATABASE_AS(database, TPJO_Database, GetParam(), FDir.path());
    PrepareWithGeometry(*database);
    TObjectDatabaseAccess access(*database);
    std::unique_ptr<TWClass_BorlexObject> object = ObjectDatabaseTest::StoreObject7(access);
    ASSERT_NE(object->TABLES_TableNeeded(u"BHGEOM"_s), nullptr);
    object->TABLES_FindTable(u"BHGEOM"_s)->TableData()->WasUpdateC = true;
    // This first save puts a row into the table; the UPDATE further down can only replace bytes in
    // a row that exists.
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    // The length is given explicitly: 19 characters of text plus 3 control bytes make 22, leaving
    // out the terminating zero of the literal.
    const QByteArray foreign("no geometry stream \x01\x02\x03", 22);
    const QString tableName = database->WDO_SQLTableName(database->WDO_GetPrefixTabName(u"LOC_BHGEOM"_s));
    // Reads the column over a fresh connection at the time of the call. It cannot remove the
    // connection itself, as its own handle is still alive until it returns; the caller does that
    // afterwards.
    const auto storedBytes = [&] {
        QSqlDatabase plain = Plain(u"foreign"_s);
        EXPECT_TRUE(plain.open()) << plain.lastError().text().toStdString();
        QByteArray bytes;
        {
            QSqlQuery query(plain);
            EXPECT_TRUE(query.exec(u"SELECT EGISCLSDAT FROM "_s + tableName)) << query.lastError().text().toStdString();
            if (query.next())
                bytes = query.value(0).toByteArray();
        }
        plain.close();
        return bytes;
    };
    {
        QSqlDatabase plain = Plain(u"foreign"_s);
        ASSERT_TRUE(plain.open()) << plain.lastError().text().toStdString();
        {
            QSqlQuery query(plain);
            ASSERT_TRUE(query.prepare(u"UPDATE "_s + tableName + u" SET EGISCLSDAT = ?"_s));
            // Binding passes the control bytes as binary data, with no quoting that would differ
            // between backends. The statement has no WHERE clause and so changes each row of the
            // table.
            query.addBindValue(foreign);
            ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
        }
        plain.close();
    }
    QSqlDatabase::removeDatabase(u"foreign"_s);
    std::unique_ptr<TWClass_BorlexObject> loaded = Load(access);
    TWClass_Table* read = loaded->TABLES_FindTable(u"BHGEOM"_s);
    ASSERT_NE(read, nullptr);
    ASSERT_TRUE(read->TableClassData()->InheritsFrom(TWClass_VEZO_Geometry::StaticClass()));
    EXPECT_TRUE(static_cast<const TWClass_VEZO_Geometry*>(read->TableClassData())->KeptUnreadBytes());
    // If the save passed this row by, the bytes would match without having been written again, so
    // the row is flagged as changed first.
    read->TableData()->WasUpdateC = true;
    access.OBJECT_SaveData(*loaded, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    EXPECT_EQ(storedBytes(), foreign);
    QSqlDatabase::removeDatabase(u"foreign"_s);
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(GisGeometryStorage);

// Tile-service configurations are written as version 1.1; files of 1.0 still read, newer ones are
// refused with 1627.
TEST(GisStreamFormats, TileConfigurationsOfVersion10And11Read)
{
    const TWStreamIdentifier* row = FindStreamIdentifier(u"BorlexTMSConfiguration"_s);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Idf.STM_SVHi, 1);
    EXPECT_EQ(row->Idf.STM_SVLo, 1);
    // Builds a stream header by hand: two zero bytes, the length of the identifier as two bytes
    // with the low one first (22, 0), the identifier, the high and low version numbers and eight
    // zero bytes, 36 bytes in all.
    const auto header = [](char high, char low) {
        const QByteArray id("BorlexTMSConfiguration");
        QByteArray bytes("\0\0", 2);
        bytes.append(char(id.size()));
        bytes.append('\0');
        bytes.append(id);
        bytes.append(high);
        bytes.append(low);
        bytes.append(QByteArray(8, '\0'));
        return TBorlexStream(bytes);
    };
    // The version returned must be the one in the header, not the 1.1 of the table row, so that a
    // reader can tell old files from current ones.
    for (const char low : {char(0), char(1)}) {
        TBorlexStream stream = header(1, low);
        EXPECT_EQ(stream.CheckStream(row->Idf).VLo, static_cast<uint8_t>(low));
    }
    // 1.2 is the smallest step beyond the supported 1.1, so this tests the exact limit.
    TBorlexStream newer = header(1, 2);
    EXPECT_EQ(RaisedBy([&] { newer.CheckStream(row->Idf); }).Number, 1627);
}

// The program's own borehole type has no geometry table: its map panel stays one of points.
TEST(GisGeometryTables, TheDefaultBoreholeTypeHasNone)
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    definitions->LoadBorlexClassFromFile(u":/syslib/LTPDEF.SYS"_s, true);
    const TWClass_ObjectType* borehole = definitions->FindObjectType(u"BOREHOLE"_s);
    ASSERT_NE(borehole, nullptr);
    const TWClass_StringList* tables = borehole->TableNames();
    // Without this check an empty table list would let the loop, and with it the test, pass
    // without examining anything.
    ASSERT_GT(tables->Count(), 0);
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        const TWClass_TableStructure* structure = definitions->TableStructureByDescriptor(tables->GetString(i));
        ASSERT_NE(structure, nullptr) << tables->GetString(i).toStdString();
        EXPECT_FALSE(structure->Description()->IsVEZOClassData()) << tables->GetString(i).toStdString();
    }
}

} // namespace GisRegistrationTest
