// The search for objects inside polygons: the zones of tests/fixtures/gis/zones.geojson over the
// wells of wells.geojson, the expected selections OGR's (ref/searchinpolygon.txt), first through
// the search itself, then typed into its window.

#include "GisShapeLayerSupport.h"
#include "GisTestSupport.h"
#include "RegisteredDatabaseTestSupport.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_SolutionData.h"
#include "foundation/config/TW_SolutionDesign.h"
#include "foundation/config/TW_SolutionResources.h"
#include "foundation/model/TBorlexStream.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/query/TVEZOSearchInPolygon.h"
#include "gis/ui/TDlgVEZOSearchInPolygon.h"
#include "gui/TBorlexButton.h"

#include <QCheckBox>
#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace Qt::StringLiterals;
using namespace GisShapeLayerSupport;

namespace GisSearchInPolygonTestDetail {

// The wells OGR selects, by case.
std::map<QString, QStringList> Reference()
{
    // A line holds the case name and then its wells, split at blanks, so neither a case name nor a
    // well name may contain a space. The wells keep the order of the file, and the tests compare
    // whole lists, so that order counts as much as the names do.
    std::map<QString, QStringList> cases;
    QFile file(GisTestSupport::Fixture(u"ref/searchinpolygon.txt"_s));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        QStringList cells = line.split(u' ', Qt::SkipEmptyParts);
        const QString name = cells.takeFirst();
        // A case name that occurs twice would replace the earlier entry and make the count below
        // too small.
        cases[name] = cells;
    }
    // The check only records a failure and the tests run on; a case name missing from the map then
    // makes their at() calls throw.
    EXPECT_EQ(cases.size(), 4u);
    return cases;
}

// Each test gets its own map of three layers and its own settings file in a temporary directory,
// so what one test stores by executing a search cannot become the starting values of another.
class GisSearchInPolygon : public ::testing::Test
{
protected:
    GisSearchInPolygon()
    {
        // The map was already made by its member initialiser when these lines run. The layers are
        // added further down, after the three registrations.
        RegisterBorlexClasses(Registry);
        RegisterGISClasses(Registry);
        RegisterShapeLayer(Registry);
        // The name of the settings file is global to the process, so the one in force is kept here
        // and the destructor puts it back.
        FPrevious = ExtReg_RegistryFileName();
        ExtReg_SetRegistryFileName(FDir.filePath(u"registry.ini"_s));
        Map->MapSettings()->SetEPSGCode(25832);
        // The order of adding decides the order of the search's lists: Zones comes before Roads
        // and is therefore the polygon layer chosen when nothing is stored.
        Zones = AddFileLayer(*Map, u"Zones"_s, u"zones.geojson"_s, lt_SHP, u"NAME"_s);
        // The road climbs 400 m in both directions, an exact diagonal. The distance formula in the
        // settings test depends on that slope and on the road starting at a corner of the well
        // grid.
        Roads = AddShapeLayer(*Map, u"Roads"_s, {u"NAME"_s},
                              {Line({{500000, 5798000, 0}, {500400, 5798400, 0}}, {u"R1"_s})});
        Wells = AddFileLayer(*Map, u"Wells"_s, u"wells.geojson"_s, lt_BorlexQuery, u"NAME"_s);
        Map->LoadMapSettings(&Viewer, UseCompleteLoading);
        // The counter is attached only after loading, so notifications sent while the map is being
        // loaded would not be counted.
        Map->OnMapSelectionChanged = [this] { ++Fired; };
        // A fixture file that cannot be read is reported here, instead of showing up later as a
        // search that finds too little.
        EXPECT_EQ(Zones->ErrorText(), QString());
        EXPECT_EQ(Wells->ErrorText(), QString());
    }
    ~GisSearchInPolygon() override { ExtReg_SetRegistryFileName(FPrevious); }

    // Sets the flag on the shapes themselves and does not go through the map. Zones that are not
    // named lose their selection, so a call replaces the earlier choice instead of adding to it.
    void SelectZones(const QStringList& names)
    {
        TW_GisLayerVector* zones = Zones->TatukVectorLayer();
        for (qsizetype i = 0; i < zones->ShapeCount(); ++i)
            zones->Shape(i)->Selected = names.contains(zones->ValueText(*zones->Shape(i), zones->FindField(u"NAME"_s)));
    }

    // The order of the members matters: the scope refers to the registry and the map is created
    // inside the scope, so destruction in reverse order takes the map down first, then the viewer,
    // the scope and the registry.
    TW_ClassRegistry Registry;
    TW_ClassRegistryScope Scope{Registry};
    QTemporaryDir FDir;
    QString FPrevious;
    TW_GisViewer Viewer;
    std::unique_ptr<TWClass_VEZO_Map> Map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    TWClass_GisTestGISFileLayer* Zones = nullptr;
    TWClass_GisTestShapeLayer* Roads = nullptr;
    TWClass_GisTestGISFileLayer* Wells = nullptr;
    int Fired = 0;
};

TEST_F(GisSearchInPolygon, TheListsAndWhenTheSearchCanBeExecuted)
{
    TVEZOSearchInPolygon search;
    search.Setup(Map.get());
    // Roads is a line layer and is listed all the same, because a buffer can turn its lines into
    // areas. Whether it can be searched with is left to CanExecute.
    EXPECT_EQ(search.PolygonLayerNames(), (QStringList{u"Zones"_s, u"Roads"_s}));
    EXPECT_EQ(search.QueryLayerNames(), QStringList{u"Wells"_s});
    EXPECT_EQ(search.MapUnit(), u"m"_s);
    EXPECT_EQ(search.PreviewLayer()->Name(), u"DemoLayer"_s);
    EXPECT_EQ(search.PreviewLayer()->Transparency, 80);
    EXPECT_EQ(search.PreviewLayer()->Params().Value(u"Marker.Style"_s), u"CIRCLE"_s);
    EXPECT_EQ(search.PreviewLayer()->Params().Value(u"Marker.Size"_s), u"-8"_s);
    EXPECT_EQ(search.PreviewViewer().CRS().EPSG(), 25832);
    // Nothing stored: the first layers of the lists.
    EXPECT_EQ(search.PolygonLayer, u"Zones"_s);
    EXPECT_EQ(search.QueryLayer, u"Wells"_s);
    // A polygon layer needs no buffer. A line layer needs both the switch and a distance above
    // zero: Roads with 10 but the switch off fails, as does the switch on with 0. An empty layer
    // name fails even with a full buffer.
    const struct
    {
        const char16_t* Layer;
        bool UseBuffer;
        int Buffer;
        bool CanExecute;
    } cases[] = {
        {u"Zones", false, 0, true}, {u"Roads", false, 0, false}, {u"Roads", false, 10, false},
        {u"Roads", true, 0, false}, {u"Roads", true, 10, true},  {u"", true, 10, false},
        {u"Wells", true, 10, false}, // the query layer is no polygon layer
    };
    for (const auto& c : cases) {
        search.PolygonLayer = QString::fromUtf16(c.Layer);
        search.UseBuffer = c.UseBuffer;
        search.Buffer = c.Buffer;
        EXPECT_EQ(search.CanExecute(), c.CanExecute) << search.PolygonLayer.toStdString() << " " << c.Buffer;
    }
    // The buffer and layer values left over from the last row play no part here; switching the
    // input alone turns the condition on.
    search.Input = TVEZOSearchInPolygon::sip_SelectedPolygons;
    EXPECT_FALSE(search.ConditionEnabled());
    search.Input = TVEZOSearchInPolygon::sip_Condition;
    EXPECT_TRUE(search.ConditionEnabled());
}

TEST_F(GisSearchInPolygon, ThreeSelectedZonesBufferedBy25SelectTheWellsOGRSelects)
{
    const auto reference = Reference();
    TVEZOSearchInPolygon search;
    search.Setup(Map.get());
    // The selection is made after Setup, so the search has to read the flags when it runs and not
    // when it is set up.
    SelectZones({u"Z1"_s, u"Z2"_s, u"Z3"_s});
    search.UseBuffer = true;
    search.Buffer = 25;
    // The preview selects nothing in the map.
    EXPECT_EQ(search.Run(false), reference.at(u"selected_Z1_Z2_Z3_buffer_25"_s).size());
    EXPECT_TRUE(SelectedValues(*Wells, u"NAME"_s).isEmpty());
    // Selected polygons are found by a condition as well, one that asks for the selection flag, so
    // both kinds of input report what they used in the same way.
    EXPECT_EQ(search.UsedCondition(), u"GIS_SELECTED = True"_s);
    // The preview holds the united zones, the buffered area and the hits.
    EXPECT_EQ(search.PreviewLayer()->ShapeCount(), 2 + reference.at(u"selected_Z1_Z2_Z3_buffer_25"_s).size());
    // Neither flagging the zones directly nor the preview run told the map of a new selection.
    EXPECT_EQ(Fired, 0);

    EXPECT_EQ(search.Run(true), reference.at(u"selected_Z1_Z2_Z3_buffer_25"_s).size());
    EXPECT_EQ(SelectedValues(*Wells, u"NAME"_s), reference.at(u"selected_Z1_Z2_Z3_buffer_25"_s));
    // The object IDs of this layer are the well names, so the same reference list serves for both
    // comparisons.
    EXPECT_EQ(Wells->SelectedObjectIDs(), reference.at(u"selected_Z1_Z2_Z3_buffer_25"_s));
    // One notification for the whole run, although 149 wells were selected.
    EXPECT_EQ(Fired, 1);
    EXPECT_EQ(search.StatusPicture(), TVEZOSearchInPolygon::PictureMatches);
    // The number is the size of the reference list, so with the two areas the preview layer above
    // held 2 + 149 = 151 shapes.
    EXPECT_EQ(search.StatusText(), u"149 Matches"_s);

    // Without the buffer, and by a condition.
    Map->ClearSelection();
    SelectZones({u"Z1"_s, u"Z2"_s, u"Z3"_s});
    // Only the switch goes off. The distance stays at 25 and must have no effect while the switch
    // is off.
    search.UseBuffer = false;
    search.Run(true);
    EXPECT_EQ(SelectedValues(*Wells, u"NAME"_s), reference.at(u"selected_Z1_Z2_Z3"_s));
    Map->ClearSelection();
    search.Input = TVEZOSearchInPolygon::sip_Condition;
    search.Condition = u"AreaID = 51"_s;
    // The distance is still the 25 set at the start of the test, which is why the result is
    // compared with the case buffered by 25.
    search.UseBuffer = true;
    search.Run(true);
    EXPECT_EQ(SelectedValues(*Wells, u"NAME"_s), reference.at(u"AreaID_51_buffer_25"_s));
}

TEST_F(GisSearchInPolygon, AnEmptyConditionIsFalseAndSelectsNothing)
{
    TVEZOSearchInPolygon search;
    search.Setup(Map.get());
    search.Input = TVEZOSearchInPolygon::sip_Condition;
    // Two blanks, not an empty string: a condition of nothing but white space has to be treated as
    // empty too.
    search.Condition = u"  "_s;
    // Zero means the search ran and found nothing; a preview that did not run returns -1, as the
    // end of this test shows.
    EXPECT_EQ(search.Run(true), 0);
    EXPECT_EQ(search.UsedCondition(), u"False"_s);
    EXPECT_TRUE(SelectedValues(*Wells, u"NAME"_s).isEmpty());
    EXPECT_EQ(search.StatusPicture(), TVEZOSearchInPolygon::PictureNoPolygon);
    EXPECT_EQ(search.StatusText(), u"There is no polygon selected"_s);
    EXPECT_EQ(search.PreviewLayer()->ShapeCount(), 0);
    // An executed search without any polygon leaves the map's selection alone and sends no
    // notification.
    EXPECT_EQ(Fired, 0);
    // Without the automatic preview a preview runs not at all.
    search.AutoRefresh = false;
    EXPECT_EQ(search.Run(false), -1);
}

TEST_F(GisSearchInPolygon, ExecutingStoresTheSixSettingsWhichTheNextSetupReads)
{
    TVEZOSearchInPolygon search;
    search.Setup(Map.get());
    search.PolygonLayer = u"Roads"_s;
    search.Input = TVEZOSearchInPolygon::sip_Condition;
    // The field and its value come from the one line the fixture puts into Roads. The condition is
    // applied to the polygon layer, not to the wells being searched.
    search.Condition = u"NAME = 'R1'"_s;
    search.UseBuffer = true;
    search.Buffer = 30;
    search.AutoRefresh = false;
    search.Run(true);
    // The C++ literal doubles the backslash, so the key itself contains a single one.
    const QString key = u"ChildWindows\\VEZO"_s;
    EXPECT_EQ(ExtReg_ReadString(key, QString(), u"TopoSearchLayer1"_s, QString()), u"Roads"_s);
    EXPECT_EQ(ExtReg_ReadString(key, QString(), u"TopoSearchLayer2"_s, QString()), u"Wells"_s);
    // The default of -1 tells a missing value from a stored 0, which matters most for the
    // automatic preview, where 0 is the expected entry.
    EXPECT_EQ(ExtReg_ReadInteger(key, QString(), u"TopoSearchUseBuffer"_s, -1), 1);
    EXPECT_EQ(ExtReg_ReadInteger(key, QString(), u"TopoSearchAutoRefresh"_s, -1), 0);
    EXPECT_EQ(ExtReg_ReadInteger(key, QString(), u"TopoSearchBuffer"_s, -1), 30);
    // The 1 stands for the input by condition, as the second search reads it back below.
    EXPECT_EQ(ExtReg_ReadInteger(key, QString(), u"TopoSearchInput"_s, -1), 1);
    // The wells within 30 m of the road, which runs along the grid's diagonal: a well (20 i, 20 j)
    // lies |i - j| x 20 / sqrt(2) from it.
    qsizetype nearRoad = 0;
    // Wells with |i - j| = 2 lie 28.3 m away and count, those with 3 lie 42.4 m away and do not.
    // That gives 21 on the diagonal, 2 x 20 beside it and 2 x 19 in the next rows, 99 in all; no
    // well is close enough to the limit for rounding to matter.
    for (int i = 0; i <= 20; ++i)
        for (int j = 0; j <= 20; ++j)
            nearRoad += std::abs(i - j) * 20 / std::sqrt(2.0) <= 30 ? 1 : 0;
    EXPECT_EQ(SelectedValues(*Wells, u"NAME"_s).size(), nearRoad);

    // A new search object has none of the values set above, so whatever differs from the defaults
    // must have come from the settings file.
    TVEZOSearchInPolygon next;
    next.Setup(Map.get());
    EXPECT_EQ(next.PolygonLayer, u"Roads"_s);
    EXPECT_EQ(next.QueryLayer, u"Wells"_s);
    EXPECT_TRUE(next.UseBuffer);
    EXPECT_EQ(next.Buffer, 30);
    EXPECT_FALSE(next.AutoRefresh);
    EXPECT_EQ(next.Input, TVEZOSearchInPolygon::sip_Condition);
    // A stored layer the map no longer holds gives way to the first of the list.
    ExtReg_WriteString(key, QString(), u"TopoSearchLayer1"_s, u"Rivers"_s);
    // Only the name of the first layer was overwritten, so the fallback concerns that list alone.
    TVEZOSearchInPolygon third;
    third.Setup(Map.get());
    EXPECT_EQ(third.PolygonLayer, u"Zones"_s);
}

TEST_F(GisSearchInPolygon, TheWindowTypedAsAUserDoes)
{
    const auto reference = Reference();
    auto* dialog = new TDlgVEZOSearchInPolygon;
    // The map is handed over before the window is shown, so the lists are filled and the buttons
    // set when the first checks look at them.
    dialog->SetupEdits(Map.get(), QPoint(20, 20));
    dialog->show();
    // Focus and key events need a window that is really on the screen; without this wait the
    // typing below could go nowhere.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    // Every button says what it does and shows a picture.
    for (TBorlexButton* button : {dialog->BTRefresh, dialog->BTExecute, dialog->BTHelp}) {
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    }
    EXPECT_EQ(dialog->LBUnit->text(), u"m"_s);
    EXPECT_TRUE(dialog->BTExecute->isEnabled());
    // The line layer without a buffer cannot be executed.
    dialog->CBPolygonLayer->setFocus();
    // One step down leads from Zones to Roads because of the order in which the fixture adds the
    // layers.
    QTest::keyClick(dialog->CBPolygonLayer, Qt::Key_Down);
    EXPECT_EQ(dialog->CBPolygonLayer->currentText(), u"Roads"_s);
    EXPECT_FALSE(dialog->BTExecute->isEnabled());
    QTest::keyClick(dialog->CBPolygonLayer, Qt::Key_Up);
    EXPECT_TRUE(dialog->BTExecute->isEnabled());

    // The condition, typed key by key, is edited only with "Condition".
    EXPECT_FALSE(dialog->MemoCondition->isEnabled());
    QTest::mouseClick(dialog->RBCondition, Qt::LeftButton);
    // The test stops here if the memo is disabled, since keys sent to a disabled widget would not
    // be typed and the later failures would mislead.
    ASSERT_TRUE(dialog->MemoCondition->isEnabled());
    dialog->MemoCondition->setFocus();
    QTest::keyClicks(dialog->MemoCondition, u"AreaID = 51"_s);
    // Return takes the condition over and runs the preview; the memo must not gain a line break
    // from it, which the next comparison would show.
    QTest::keyClick(dialog->MemoCondition, Qt::Key_Return);
    EXPECT_EQ(dialog->MemoCondition->toPlainText(), u"AreaID = 51"_s);
    EXPECT_EQ(dialog->LBStatusText->text(), QString::number(reference.at(u"AreaID_51"_s).size()) + u" Matches"_s);
    // The buffer: switched on with the space bar, its distance typed, a letter refused.
    dialog->CBBuffer->setFocus();
    QTest::keyClick(dialog->CBBuffer, Qt::Key_Space);
    EXPECT_TRUE(dialog->CBBuffer->isChecked());
    // The distance is reached by Tab, so this also checks that it follows the check box in the tab
    // order and can take the focus once the buffer is on.
    QTest::keyClick(dialog->CBBuffer, Qt::Key_Tab);
    ASSERT_TRUE(dialog->SEBuffer->hasFocus());
    // The old number is selected first, so that typing replaces it instead of adding digits to it.
    dialog->SEBuffer->selectAll();
    // The 2 is taken, the x refused and the 5 appended, which leaves 25. Tab then ends the input,
    // and the status shows the matches of the buffered search.
    QTest::keyClicks(dialog->SEBuffer, u"2x5"_s);
    QTest::keyClick(dialog->SEBuffer, Qt::Key_Tab);
    EXPECT_EQ(dialog->SEBuffer->value(), 25);
    EXPECT_EQ(dialog->LBStatusText->text(),
              QString::number(reference.at(u"AreaID_51_buffer_25"_s).size()) + u" Matches"_s);
    // The previews run so far changed the status text only; the wells in the map are still
    // unselected.
    EXPECT_TRUE(SelectedValues(*Wells, u"NAME"_s).isEmpty());

    QTest::mouseClick(dialog->BTExecute, Qt::LeftButton);
    EXPECT_EQ(SelectedValues(*Wells, u"NAME"_s), reference.at(u"AreaID_51_buffer_25"_s));
    // A single notification, from the button; the previews caused by typing sent none.
    EXPECT_EQ(Fired, 1);
    const QString key = u"ChildWindows\\VEZO"_s;
    EXPECT_EQ(ExtReg_ReadInteger(key, QString(), u"TopoSearchBuffer"_s, -1), 25);
    EXPECT_EQ(ExtReg_ReadInteger(key, QString(), u"TopoSearchInput"_s, -1), 1);
    EXPECT_EQ(ExtReg_ReadString(key, QString(), u"TopoSearchLayer1"_s, QString()), u"Zones"_s);

    // The map's new selection runs the preview; the zones are asked by the condition, so it stays.
    dialog->MapSelectionChanged();
    EXPECT_EQ(dialog->LBStatusText->text(),
              QString::number(reference.at(u"AreaID_51_buffer_25"_s).size()) + u" Matches"_s);
    // Without the automatic preview the refresh button goes.
    QTest::mouseClick(dialog->CBAutoRefresh, Qt::LeftButton);
    EXPECT_FALSE(dialog->BTRefresh->isVisible());
    // Escape hides the window.
    QTest::keyClick(dialog, Qt::Key_Escape);
    // The window is hidden and not destroyed, since the test goes on using the same object and
    // deletes it itself at the end.
    EXPECT_FALSE(dialog->isVisible());
    // Inside the online help the window shows an example.
    dialog->SetHelpCtrlClassMode(1);
    // The example does not depend on the map: it names a layer Boreholes, while the query layer of
    // the fixture is called Wells.
    EXPECT_EQ(dialog->CBPolygonLayer->currentText(), u"Zones"_s);
    EXPECT_EQ(dialog->CBQueryLayer->currentText(), u"Boreholes"_s);
    EXPECT_EQ(dialog->MemoCondition->toPlainText(), u"AreaID = 51"_s);
    EXPECT_TRUE(dialog->RBCondition->isChecked());
    EXPECT_TRUE(dialog->CBBuffer->isChecked());
    EXPECT_EQ(dialog->SEBuffer->value(), 25);
    EXPECT_FALSE(dialog->CBAutoRefresh->isChecked());
    delete dialog;
}

// The agency network's customers see their own header instead of the help text: the logo and
// name of the solution the program is customised with, and "Search...".
TEST_F(GisSearchInPolygon, TheAgencyNetworkShowsTheCustomersHeaderInsteadOfTheHelpText)
{
    {
        // This first window is made before any configuration is loaded and shows the ordinary help
        // text, the counterpart to the customer's header further down.
        auto* dialog = new TDlgVEZOSearchInPolygon;
        dialog->SetupEdits(Map.get(), QPoint(20, 20));
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        EXPECT_TRUE(dialog->LBHelp->isVisible());
        EXPECT_FALSE(dialog->PNCustomer->isVisible());
        delete dialog;
    }
    QTemporaryDir config;
    ASSERT_TRUE(ConfigureFromMainIni(config.path(), u"[SpecialFunctions]\nNetworkYIRM=1\n"_s));
    // The design is set up after the configuration has been read, and the clean-up below undoes
    // the two in reverse order.
    InitSolutionDesign();
    // The clean-up sits in a destructor so that it also runs when an ASSERT leaves the test early;
    // otherwise the agency configuration would stay active for the tests that follow.
    struct TDone
    {
        ~TDone()
        {
            DoneSolutionDesign();
            FreeConfiguration();
        }
    } done;
    TWClass_SolutionDesign* design = ActiveSolutionDesign();
    ASSERT_NE(design, nullptr);
    design->Resources()->SetPVString(TWClass_SolutionResources::SolutionNameIdent, u"Kreisarchiv Nord"_s);
    // The logo is twice as wide as high and of one colour. It is shown at 80 x 40, a factor of 0.4
    // both ways, so the proportions are kept, and scaling a plain area leaves the colour at its
    // centre unchanged.
    QImage logo(200, 100, QImage::Format_RGB32);
    logo.fill(QColor(0, 90, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(logo.save(&buffer, "PNG"));
    design->InfoImage()->PrepareData()->SetData(bytes);

    // The window is created only now, when the name and the logo are already in the design.
    auto* dialog = new TDlgVEZOSearchInPolygon;
    dialog->SetupEdits(Map.get(), QPoint(20, 20));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_FALSE(dialog->LBHelp->isVisible());
    ASSERT_TRUE(dialog->PNCustomer->isVisible());
    EXPECT_EQ(dialog->LBCustomerName->text(), u"Kreisarchiv Nord"_s);
    EXPECT_EQ(dialog->LBCustomerSearch->text(), u"Search..."_s);
    ASSERT_TRUE(dialog->LBCustomerLogo->isVisible());
    const QImage shown = dialog->LBCustomerLogo->pixmap().toImage();
    EXPECT_EQ(shown.size(), QSize(80, 40));
    EXPECT_EQ(shown.pixelColor(40, 20), QColor(0, 90, 160));
    // The window still searches as before.
    EXPECT_TRUE(dialog->BTExecute->isEnabled());
    // The window goes before the design and the configuration, which are released when the test
    // function ends.
    delete dialog;
}

} // namespace GisSearchInPolygonTestDetail
