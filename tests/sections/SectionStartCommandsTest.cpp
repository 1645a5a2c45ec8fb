#include "SectionTestSupport.h"

#include "BoreholeLogStore.h"
#include "BorlexTestSupport.h"
#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include "commands/TW_MethodHandler.h"
#include "commands/TW_OpenMethods.h"
#include "shell/ui/mainwindow/TBorlexOM.h"
#include "sections/siteplan/TW_SitePlanObjects.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_CommandsEdit.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexTreeView.h"
#include "objects/TObjectDatabaseAccess.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/siteplan/TW_SitePlan.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SectionStartCommandsDetail {

// Fixture S in a SQLite file of the folder: the project and its boreholes S1 to S5 (S5 without
// coordinates).
QString WriteFixtureDatabase(const QString& folder, const SectionTestSupport::TSectionFixture& fixture)
{
    QString whyNot;
    {
        TPJO_Database setup(FDC_DataBase, u"Setup"_s);
        EXPECT_TRUE(OpenTestConnection(setup, TTestBackend::SQLite, folder, whyNot)) << whyNot.toStdString();
        BoreholeLogStore::PrepareBoreholeDatabase(setup, {}, {u"S-1"_s, u"sect"_s, u"Sections"_s}, fixture.Project);
        TObjectDatabaseAccess access(setup);
        int32_t number = 0;
        for (const SectionTestSupport::TSectionFixtureObject& object : fixture.Objects) {
            if (number == 5)
                break;
            LayerColumnFixture::TFixtureBorehole borehole;
            borehole.Name = object.Name;
            borehole.Title = object.Name;
            borehole.East = object.East;
            borehole.North = object.North;
            borehole.Elevation = object.Elevation.toDouble();
            borehole.FinalDepth = u"10.00"_s;
            EXPECT_TRUE(BoreholeLogStore::StoreFixtureBorehole(access, ++number, borehole, fixture.Project));
        }
    }
    const QString file = QDir(folder).filePath(u"test.db"_s);
    EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    return file;
}

class SectionStartCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Fixture = SectionTestSupport::ReadSectionFixture();
        Driver.Start();
        Driver.Window().resize(1280, 800);
        const QString file = WriteFixtureDatabase(Driver.Folder(), Fixture);
        RegisterFileConnection(Driver, u"Sections"_s, file, false);
        Driver.ExpectAllWindowsSeen();
    }

    // The project's "All objects" query node, the nodes on the way expanded.
    QStringList QueryPath()
    {
        QStringList path{u"Databases"_s, u"Sections"_s};
        const auto step = [&](const std::function<bool(const QString&)>& test) {
            Driver.ExpandNode(path);
            for (const QString& caption : Driver.ChildCaptions(path))
                if (test(caption)) {
                    path.append(caption);
                    return;
                }
        };
        step([](const QString& caption) { return caption.contains(u"Sections"_s) || caption.contains(u"S-1"_s); });
        step([](const QString& caption) { return caption.contains(u"bject"_s); });
        step([](const QString& caption) { return caption.startsWith(u"All"_s); });
        return path;
    }

    TGRF_MAIN* Graphics() const
    {
        return dynamic_cast<TGRF_MAIN*>(BorlexMethods().FindMethodForm(CWT_GrfMain));
    }

    TWClass_Graphic* ShownGraphic() const
    {
        TGRF_MAIN* window = Graphics();
        return window && window->ActSurface() ? window->ActSurface()->Model().Graphic() : nullptr;
    }

    SectionTestSupport::TSectionFixture Fixture;
    TBorlexWindowDriver Driver;
};

QStringList ObjectNames(const TWClass_Section& section)
{
    QStringList names;
    for (qsizetype i = 0; i < section.SectionObjects()->Count(); ++i)
        names.append(section.SectionObjects()->Object(i)->LongName());
    return names;
}

} // namespace SectionStartCommandsDetail

using namespace SectionStartCommandsDetail;

// "Cross-section" on the query node: the graphics window opens with a new graphic;
// the master section has begun and holds the query's boreholes with coordinates; with that
// section open the command is no longer offered. A project node does not offer it.
TEST_F(SectionStartCommands, CrossSectionFromTheQueryNodeBeginsTheSectionWithItsObjects)
{
    const QStringList query = QueryPath();
    ASSERT_EQ(query.size(), 5) << query.join(u" / "_s).toStdString();
    Driver.SelectNode(query.mid(0, 3));
    EXPECT_FALSE(Driver.Offers(LocalizedString(2382)));

    Driver.SelectNode(query);
    ASSERT_TRUE(Driver.Offers(LocalizedString(2382)));
    bool enabled = false;
    for (const TBorlexWindowDriver::TCommandEntry& entry : Driver.CommandList())
        if (entry.Caption == LocalizedString(2382))
            enabled = entry.Enabled;
    ASSERT_TRUE(enabled) << "the command is shown disabled";
    Driver.ClickCommand(LocalizedString(2382));
    ASSERT_TRUE(Driver.WaitFor([&] {
        TWClass_Graphic* graphic = ShownGraphic();
        const auto* section = graphic ? static_cast<const TWClass_Section*>(graphic->MasterCross()) : nullptr;
        return section && section->SectionObjects()->Count() >= 4;
    }));
    TGRF_MAIN* window = Graphics();
    const auto* section = static_cast<const TWClass_Section*>(ShownGraphic()->MasterCross());
    EXPECT_TRUE(section->WorkStarted);
    EXPECT_EQ(ObjectNames(*section), (QStringList{u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s}));
    EXPECT_EQ(window->GetControlStatus(TGRF_EditCommands::CmdGeoProfil) != 0, true) << "the graphic stays editable";

    // With the section holding objects, the node no longer offers a new one.
    Driver.SelectNode(query.mid(0, 3));
    Driver.SelectNode(query);
    EXPECT_FALSE(Driver.Offers(LocalizedString(2382)));
}

// "Site plan" on the query node begins the master site plan of a new graphic.
TEST_F(SectionStartCommands, SitePlanFromTheQueryNodeBeginsTheSitePlan)
{
    const QStringList query = QueryPath();
    Driver.SelectNode(query);
    ASSERT_TRUE(Driver.Offers(LocalizedString(2397)));
    Driver.ClickCommand(LocalizedString(2397));
    ASSERT_TRUE(Driver.WaitFor([&] {
        TWClass_Graphic* graphic = ShownGraphic();
        const auto* plan = graphic ? static_cast<const TWClass_SitePlan*>(graphic->MasterSitePlan()) : nullptr;
        return plan && plan->WorkStarted;
    }));
    // A cross section is not begun with it.
    EXPECT_FALSE(static_cast<const TWClass_Section*>(ShownGraphic()->MasterCross())->WorkStarted);
}
