/*
 * Stores fixture boreholes in the test's backend and then hands that database to Start as INI
 * text. SetUp must run before Open, which fills both the database and Result with the same
 * objects, so the layout can look up what was stored.
 */
#include "BoreholeLogProject.h"

#include "dictionaries/TW_DictionarySystemLoader.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"
#include "shell/TW_DefaultSystemLibrary.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

void BoreholeLogProjectTest::SetUp()
{
    LoadDictionaryRegistration(QFileInfo(QStringLiteral(BORLEX_UNITCONVERSION_FILE)).absolutePath());
    InstallDefaultSystemLayouts(FDir.filePath(u"LAYOUTS"_s));
    Layout = FDir.filePath(u"LAYOUTS/BOREHOLE_LOG.WLO"_s);
}

void BoreholeLogProjectTest::TearDown()
{
    Result.reset();
    RegisteredDatabaseTest::TearDown();
    FreeDictionaryRegistration();
}

bool BoreholeLogProjectTest::Open(const std::vector<LayerColumnFixture::TFixtureBorehole>& boreholes)
{
    std::unique_ptr<TPJO_Database> setup = CleanBackend(WhyNot);
    if (!setup)
        return false;
    BoreholeLogStore::PrepareBoreholeDatabase(*setup);
    TObjectDatabaseAccess access(*setup);
    Result = TW_Borlex::CreateRoot<TWClass_WQResult>();
    // Index 0 becomes object 1 in the database and in Result alike, so a listed number finds its
    // stored borehole.
    for (size_t i = 0; i < boreholes.size(); ++i) {
        EXPECT_TRUE(BoreholeLogStore::StoreFixtureBorehole(access, int32_t(i + 1), boreholes[i]));
        Result->Objects()->AddLocationObject(BoreholeLogStore::Project(), int32_t(i + 1), boreholes[i].Title);
    }
    Result->CheckAddProject(BoreholeLogStore::Project(), u"One"_s);
    // The setup connection object goes before Start gets the same backend; access must not be used
    // below.
    setup.reset();
    Start(IniOf(u"One"_s, BackendConnection(), ExtraIniLines));
    return true;
}
