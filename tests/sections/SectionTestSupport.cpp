/*
 * Supplies the section tests with boreholes read from a tab-separated fixture, stored in an
 * emptied backend and then reached through the program as the registered database "One".
 * SectionProjectTest::Open has to run first, because NumberOf and ResultOf read the Fixture it
 * fills and StopServerSession uses the Databases pointer it sets. An object's position in the
 * fixture, counted from 1, is its location number both when it is stored and when it is looked up.
 * The free helpers need none of this state.
 */
#include "SectionTestSupport.h"

#include "BoreholeLogStore.h"
#include "TBorlexWindowDriver.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "querymodel/TW_WQResultObjects.h"
#include "sections/hooks/TSectionDispatchHook.h"
#include "sections/hooks/TSectionElementKindsHook.h"
#include "sections/hooks/TSectionExportHook.h"
#include "sections/hooks/TSectionsHook.h"
#include "sections/hooks/TSingleFrameServicesHook.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionObjects.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SectionTestSupport {

TSectionFixture ReadSectionFixture()
{
    TSectionFixture fixture;
    QFile file(QStringLiteral(BORLEX_FIXTURES_DIR "/sections/S.tsv"));
    // An ASSERT macro needs a void function, so a file that cannot be opened fails the test here
    // and an empty fixture is still returned.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        // The field count guards the indexing below. Empty fields count too: a PROJECT line with a
        // trailing tab splits into three and ends in the failure branch.
        if (fields.value(0) == u"PROJECT"_s && fields.size() == 2) {
            fixture.Project = fields[1];
        } else if (fields.value(0) == u"OBJECT"_s && fields.size() == 6) {
            // The columns fill the struct by position, so their order must match its members. An
            // object without an EPSG code still needs the last tab to reach six fields.
            fixture.Objects.push_back({fields[1], fields[2], fields[3], fields[4], fields[5]});
        } else {
            ADD_FAILURE() << "unknown line of S.tsv: " << line.toStdString();
        }
    }
    return fixture;
}

TSectionHooksScope::TSectionHooksScope()
{
    TSectionsHook::Install();
    TSectionExportHook::Install();
    TSectionDispatchHook::Install();
    TSectionElementKindsHook::Install();
    TSingleFrameServicesHook::Install();
}

TSectionHooksScope::~TSectionHooksScope()
{
    // Removal runs in the reverse order of installation.
    TSingleFrameServicesHook::Remove();
    TSectionElementKindsHook::Remove();
    TSectionDispatchHook::Remove();
    TSectionExportHook::Remove();
    TSectionsHook::Remove();
}

TSectionDocument::TSectionDocument() : Graphic(TW_Borlex::CreateRoot<TWClass_Graphic>()) {}

TSectionDocument::~TSectionDocument() = default;

TWClass_SectionObject& AddObjectAt(TWClass_Section& section, int16_t locationID, double x, double y,
                                   const QString& name)
{
    auto* object = section.SectionObjects()->AddClassToCollection<TWClass_SectionObject>();
    object->SetProjectID(u"PRJ001"_s);
    object->SetLocationID(locationID);
    object->SetLongName(name);
    section.SetObjectCoordinates(*object, x, y, 0, 0, 0);
    return *object;
}

LayerColumnFixture::TFixtureBorehole FixtureBorehole(const TSectionFixtureObject& object)
{
    LayerColumnFixture::TFixtureBorehole borehole;
    borehole.Name = object.Name;
    borehole.Title = object.Name;
    borehole.East = object.East;
    borehole.North = object.North;
    // Text that is empty or not a number becomes 0 without an error, whereas East and North are
    // passed on as written.
    borehole.Elevation = object.Elevation.toDouble();
    borehole.FinalDepth = u"10.00"_s;
    if (!object.EPSG.isEmpty())
        borehole.HeadValues.push_back({u"EPSG"_s, object.EPSG});
    return borehole;
}

QStringList AllObjectsQueryPath(TBorlexWindowDriver& driver, const QString& database)
{
    QStringList path{u"Databases"_s, database};
    // Opens the node reached so far and descends to the first child that passes the test. If none
    // passes, the path stays as it is and the next step searches the same node again.
    const auto step = [&](const std::function<bool(const QString&)>& test) {
        driver.ExpandNode(path);
        for (const QString& caption : driver.ChildCaptions(path))
            if (test(caption)) {
                path.append(caption);
                return;
            }
    };
    step(
        [](const QString& caption) { return caption.contains(u"Sections"_s) || caption.contains(u"S-1"_s); });
    // Without its first letter the word matches both "Object" and "object".
    step([](const QString& caption) { return caption.contains(u"bject"_s); });
    step([](const QString& caption) { return caption.startsWith(u"All"_s); });
    return path;
}

} // namespace SectionTestSupport

void SectionProjectTest::TearDown()
{
    // As a member, the document would otherwise outlive the base class's TearDown.
    Document.reset();
    RegisteredDatabaseTest::TearDown();
}

bool SectionProjectTest::Open()
{
    Fixture = SectionTestSupport::ReadSectionFixture();
    std::unique_ptr<TPJO_Database> setup = CleanBackend(WhyNot);
    if (!setup)
        return false;
    BoreholeLogStore::PrepareBoreholeDatabase(*setup, {}, {u"S-1"_s, u"sect"_s, u"Sections"_s},
                                              Fixture.Project);
    TObjectDatabaseAccess access(*setup);
    int32_t number = 0;
    for (const SectionTestSupport::TSectionFixtureObject& object : Fixture.Objects) {
        LayerColumnFixture::TFixtureBorehole borehole = SectionTestSupport::FixtureBorehole(object);
        // Optional, and effective only if set before Open; calling an empty std::function would
        // throw.
        if (AdjustBorehole)
            AdjustBorehole(borehole);
        // The number advances even when storing fails, so later objects keep the numbers NumberOf
        // computes.
        EXPECT_TRUE(BoreholeLogStore::StoreFixtureBorehole(access, ++number, borehole, Fixture.Project))
            << object.Name.toStdString();
    }
    // Ends the setup connection before Start opens the same backend, so all storing has to be done
    // by now.
    setup.reset();
    Databases = &Start(IniOf(u"One"_s, BackendConnection()));
    Document = std::make_unique<SectionTestSupport::TSectionDocument>();
    return true;
}

int32_t SectionProjectTest::NumberOf(const QString& name) const
{
    for (size_t i = 0; i < Fixture.Objects.size(); ++i)
        if (Fixture.Objects[i].Name == name)
            return int32_t(i + 1);
    // Stored numbers start at 1, so the 0 returned after this failure matches no fixture object.
    ADD_FAILURE() << "no fixture object " << name.toStdString();
    return 0;
}

std::unique_ptr<TWClass_WQResult> SectionProjectTest::ResultOf(const QStringList& names) const
{
    auto result = TW_Borlex::CreateRoot<TWClass_WQResult>();
    for (const QString& name : names)
        result->Objects()->AddLocationObject(Fixture.Project, NumberOf(name), name);
    result->CheckAddProject(Fixture.Project, u"One"_s);
    return result;
}

bool SectionProjectTest::StopServerSession()
{
    if (GetParam() == TTestBackend::SQLite)
        return false;
    TWClass_Database* database = Databases->DataBaseNeed(u"One"_s);
    const bool pg = GetParam() == TTestBackend::PostgreSQL;
    // Both functions report the session that runs them, so the query must go through the
    // registered database's own connection.
    const QString session = database->WDODatabase()->GetFieldValueUserSQL(pg ? u"SELECT pg_backend_pid()"_s
                                                                             : u"SELECT CONNECTION_ID()"_s);
    EXPECT_FALSE(session.isEmpty());
    QString whyNot;
    // A second connection ends the first. For session 4711 PostgreSQL gets SELECT
    // pg_terminate_backend(4711), a function call that returns a row, while the other server gets
    // the plain statement KILL 4711.
    auto killer = OpenTestDatabase(GetParam(), FDir.path(), whyNot);
    EXPECT_TRUE(killer) << whyNot.toStdString();
    if (!killer)
        return false;
    if (pg)
        killer->GetFieldValueUserSQL(u"SELECT pg_terminate_backend("_s + session + u')');
    else
        killer->ExecuteSQL(u"KILL "_s + session);
    return true;
}
