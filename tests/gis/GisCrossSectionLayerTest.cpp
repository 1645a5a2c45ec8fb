// The cross-section layer: the lines of section of graphic documents of the archive (on a SQLite
// file, PostgreSQL and MariaDB) as polylines of the map, kept with the map while a document is
// unchanged; and the cross-section view over it.

#include "DatabaseTestServers.h"
#include "GisTestSupport.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_MetaClass.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TVEZOCrossSectionView.h"
#include "gis/map/TW_CrossSectionRef.h"
#include "gis/map/TW_CrossSectionRefs.h"
#include "gis/map/TW_VEZO_BufferedSectionPoints.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_LayerCrossSection.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicDocumentFactory.h"
#include "gis/ui/TDlgVEZOCrossSectionView.h"
#include "gis/ui/TW_MapCanvas.h"
#include "graphicswindow/ui/thumbs/TWL_GraphicPaintBox.h"
#include "foundation/config/TExtMemIniFile.h"
#include "sections/section/TSectionTypes.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/section/TW_SectionPoints.h"
#include "sections/section/TW_Sections.h"
#include "sql/TWDO_DF_DDLCommand.h"

#include <QStatusBar>

#include <set>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GisTestSupport;

namespace GisCrossSectionLayerTestDetail {

using TLine = std::vector<std::pair<double, double>>;

// Runs each test of the fixture once per database backend. The constructor registers the classes
// and installs the graphic reader, SetUp opens an empty archive and shows a map over it,
// StoreGraphic puts graphics into the archive, and the tests let the map build cross-section
// layers from them. Shapes turns a layer back into plain tuples for comparison.
class GisCrossSectionLayer : public ::testing::TestWithParam<TTestBackend>
{
protected:
    // The registrations come before SetUp because CreateRoot is first called there. Install is
    // static, so its effect is not bound to this object and the destructor has to take it back.
    GisCrossSectionLayer()
    {
        RegisterBorlexClasses(Registry);
        RegisterGISClasses(Registry);
        TW_GraphicDocumentFactory::Install();
    }
    // Several tests remove the factory themselves and install it again; this call ends the pairing
    // that the constructor began, so the next test starts from its own Install.
    ~GisCrossSectionLayer() override { TW_GraphicDocumentFactory::Remove(); }
    void SetUp() override
    {
        // The order matters: the physical link is created before WDODatabase is dereferenced, and
        // the connection must be open before tables are dropped or created. For SQLite the file
        // lies in Dir, while a server database outlives the test.
        Database = TW_Borlex::CreateRoot<TWClass_Database>();
        Database->INIT_CreatePhysicalLink(FDC_DataBase, QString::fromUtf8(TestBackendName(GetParam())));
        TPJO_Database& physical = *Database->WDODatabase();
        QString whyNot;
        if (!OpenTestConnection(physical, GetParam(), Dir.path(), whyNot))
            BORLEX_END_UNREACHABLE(GetParam(), whyNot);
        // The prefix is set first so that the tables created below bear the same prefix as those
        // dropped in the next line. Dropping them gives the test an empty archive even when an
        // earlier run left tables on a server.
        physical.DatabaseDefs().FOneTableSetPrefix = u"BORLEX"_s;
        DropTestTables(physical, u"BORLEX"_s);
        physical.TABLES_UniquePrepareDatabase();
        Database->DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
        Map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        // The map holds references to documents by id, so it needs the database before the first
        // load. EPSG 25832 is the system the tests expect for lines whose graphics name no system
        // or disagree about it.
        Map->SetCurrentDB(Database.get());
        Map->MapSettings()->SetEPSGCode(25832);
        Map->MapSettings()->SetUseMasterEPSG(true);
        // The map is shown: its layers are added while its viewer shows it.
        Load();
    }
    // A graphic whose master section runs along the first line and whose further sections along
    // the others, stored in the archive; placed by the EPSG code given, or by none.
    std::unique_ptr<TWClass_DocumentItem> StoreGraphic(const QString& name, const std::vector<TLine>& lines,
                                                       uint32_t epsg = 0)
    {
        // The master section takes lines.front(), so the caller must pass at least one line. The
        // graphic is filled completely before it is serialised below, because the document keeps
        // the bytes and not the object.
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        const auto fill = [](TW_Borlex* section, const TLine& line) {
            auto* cross = dynamic_cast<TWClass_Section*>(section);
            EXPECT_NE(cross, nullptr);
            for (const auto& [x, y] : line)
                cross->SectionPoints()->AddPoint(x, y, 0, 0, u"GIS001"_s, 0);
        };
        fill(graphic->MasterCross(), lines.front());
        // With epsg 0 the section's coordinate handling is left as created, and the graphic names
        // no system. Otherwise mode and code are both set, and on the master section alone; the
        // further sections get no code of their own.
        if (epsg != 0) {
            auto* master = dynamic_cast<TWClass_Section*>(graphic->MasterCross());
            master->SectionParams()->SetCoordinateHandlingMode(TCoordinateHandlingMode::chm_UseEPSG);
            master->SectionParams()->SetEPSG(epsg);
        }
        auto* sections = graphic->ChildAs<TWClass_Sections>(TWClass_Graphic::PropSubSections);
        for (size_t i = 1; i < lines.size(); ++i)
            fill(sections->AddClassToCollection<TWClass_Section>(), lines[i]);
        auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
        item->SetADC_NAME(name);
        item->SetADC_TYPE(u"WGF"_s);
        item->SetADCLink_PRJID(u"GIS001"_s);
        item->SetADCLink_INVID(u"PROJECT"_s);
        // Size and stream come from the same byte array, so the size entered in the document
        // agrees with its content.
        const QByteArray content = graphic->SaveToBytes();
        item->ADC_DATA = std::make_unique<TBorlexStream>(content);
        item->SetADC_SIZE(int32_t(content.size()));
        // Counting up first gives the first graphic 46001.5 and the second 46002.5. Distinct dates
        // matter because the layer compares the document's date with the one kept beside its
        // copies.
        item->SetADC_DATETIME(46000.5 + static_cast<double>(++FStored));
        Database->DOCUMENTS_AddDocument(*item, true);
        // The item is read back by the id it received on being added, so the tests work with the
        // archive's state of the document rather than with the local object.
        return Database->DOCUMENTS_ReadDocumentItem(item->ADC_ID());
    }
    // Tests call this again to make the layers draw a second time into the same viewer, for
    // example after the reader has been removed.
    void Load() { Map->LoadMapSettings(&Viewer, UseCompleteLoading); }
    // The points of each shape with its id and name.
    static std::vector<std::tuple<QString, QString, TLine>> Shapes(const TW_GisLayerVector& layer)
    {
        // The parts of a shape are joined into one list and Z is dropped, so a comparison covers
        // the order of shapes and points and their X and Y, but not where one part ends and the
        // next begins.
        std::vector<std::tuple<QString, QString, TLine>> shapes;
        for (qsizetype i = 0; i < layer.ShapeCount(); ++i) {
            const TW_GisShape& shape = *layer.Shape(i);
            TLine line;
            for (const auto& part : shape.Parts())
                for (const TGisPoint3D& p : part)
                    line.emplace_back(p.X, p.Y);
            shapes.emplace_back(layer.ValueText(shape, layer.FindField(u"ADC_ID"_s)),
                                layer.ValueText(shape, layer.FindField(u"Name"_s)), line);
        }
        return shapes;
    }

    // Members are destroyed in reverse order: viewer, map and database go before the scope and the
    // registry under which they were created. A new member that holds model objects belongs below
    // Scope.
    TW_ClassRegistry Registry;
    TW_ClassRegistryScope Scope{Registry};
    QTemporaryDir Dir;
    std::unique_ptr<TWClass_Database> Database;
    std::unique_ptr<TWClass_VEZO_Map> Map;
    TW_GisViewer Viewer;
    int FStored = 0;
};

// One document with two sections gives two shapes that share id and name. The master line comes
// first and the subsections follow in their order, which the comparison of the whole list fixes.
TEST_P(GisCrossSectionLayer, EachLineOfSectionBecomesAPolylineWithItsDocument)
{
    const TLine master = {{500000, 5800000}, {500100, 5800000}, {500100, 5800100}};
    const TLine further = {{500000, 5800050}, {500200, 5800050}};
    const auto document = StoreGraphic(u"Sections A"_s, {master, further});
    // The call both adds the layer to the map and fills it, since the map is already shown in the
    // viewer. No further load is needed before the shapes are checked.
    TWClass_VEZO_LayerCrossSection* layer = Map->PrepareCrossSectionFromDoc(document.get());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->DisplayName(), u"Sections A"_s);
    EXPECT_EQ(layer->LayerType(), lt_BorlexWGF);
    EXPECT_EQ(layer->ErrorText(), QString());
    const TW_GisLayerVector* vector = layer->TatukVectorLayer();
    ASSERT_NE(vector, nullptr);
    const QString id = QString::number(document->ADC_ID());
    const std::vector<std::tuple<QString, QString, TLine>> expected = {{id, u"Sections A"_s, master},
                                                                       {id, u"Sections A"_s, further}};
    EXPECT_EQ(Shapes(*vector), expected);
    // The graphic was stored without an EPSG code, so the layer falls back to the map's system.
    EXPECT_EQ(vector->CRS().EPSG(), 25832);
    EXPECT_EQ(vector->Field(vector->FindField(u"Name"_s)).Width, 250);
    EXPECT_EQ(layer->GetObjIDFieldname(), u"ADC_ID"_s);
    // The copies and the document's date are kept with the reference.
    const TWClass_CrossSectionRef* ref = layer->CrossSectionRefs()->Ref(0);
    EXPECT_EQ(ref->BufferedSectionPoints()->Count(), 2);
    EXPECT_EQ(ref->BufferedDate(), document->GetLastDate(QString()));
    // A selected line lists its document.
    TW_GisShape* shape = vector->Shape(1);
    // The flag on the shape and the notification are two steps: the layer's list of selected ids
    // changes in DoShapeSelectionChanged. Shape 1 is the subsection's line, yet the id listed is
    // that of the whole document.
    shape->Selected = true;
    layer->DoShapeSelectionChanged(shape);
    EXPECT_EQ(layer->SelectedObjectIDs(), QStringList{id});
    shape->Selected = false;
    layer->DoShapeSelectionChanged(shape);
    EXPECT_TRUE(layer->SelectedObjectIDs().isEmpty());
    // A document of another type adds nothing.
    auto other = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    // Both refusals, the other type and the null item, return null. The count of 1 afterwards
    // shows that no empty layer was left in the map by either attempt.
    other->SetADC_TYPE(u"WLO"_s);
    EXPECT_EQ(Map->PrepareCrossSectionFromDoc(other.get()), nullptr);
    EXPECT_EQ(Map->PrepareCrossSectionFromDoc(nullptr), nullptr);
    EXPECT_EQ(Map->VEZO_Layers()->Count(), 1);
}

// Follows one reference through three states: its kept date matches and the copies are drawn, the
// date differs while no graphic can be read, and the date differs while the reader is back.
TEST_P(GisCrossSectionLayer, AnUnchangedDocumentIsDrawnFromItsCopiesAndTheMapKeepsThem)
{
    const TLine master = {{500000, 5800000}, {500300, 5800300}};
    const auto document = StoreGraphic(u"Diagonal"_s, {master});
    Map->PrepareCrossSectionFromDoc(document.get());
    // The saved bytes carry the reference with its copied points and its date, so the reloaded map
    // has what it needs to draw without opening the graphic.
    const QByteArray saved = Map->SaveToBytes();
    // Without the graphic kernel's reader no graphic could be prepared: the copies serve.
    TW_GraphicDocumentFactory::Remove();
    auto reloaded = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    reloaded->LoadFromBytes(saved);
    reloaded->SetCurrentDB(Database.get());
    EXPECT_EQ(reloaded->SaveToBytes(), saved);
    // The checks follow at once, without waiting, so with thread loading too the copies must be in
    // the layer when the call returns.
    reloaded->LoadMapSettings(&Viewer, UseThreadLoading);
    auto* layer = dynamic_cast<TWClass_VEZO_LayerCrossSection*>(reloaded->GetLayer(0));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->ErrorText(), QString());
    ASSERT_NE(layer->TatukVectorLayer(), nullptr);
    const std::vector<std::tuple<QString, QString, TLine>> expected = {
        {QString::number(document->ADC_ID()), u"Diagonal"_s, master}};
    EXPECT_EQ(Shapes(*layer->TatukVectorLayer()), expected);
    // A changed date: the graphic must be read again, which now gives no usable line.
    layer->CrossSectionRefs()->Ref(0)->SetBufferedDate(1);
    // The kept date 1 no longer equals the document's 46001.5, so the copies count as outdated.
    // They are not used as a fallback: the layer ends with the error and no shape.
    reloaded->LoadMapSettings(&Viewer, UseCompleteLoading);
    EXPECT_EQ(layer->ErrorText(), u"The selected Borlex graphic does not contain a usable line of section"_s);
    EXPECT_EQ(layer->TatukVectorLayer()->ShapeCount(), 0);
    TW_GraphicDocumentFactory::Install();
    // With the reader installed again the same layer recovers. The reference takes over the
    // document's date, so the next load could use the copies again.
    reloaded->LoadMapSettings(&Viewer, UseCompleteLoading);
    EXPECT_EQ(layer->TatukVectorLayer()->ShapeCount(), 1);
    EXPECT_EQ(layer->CrossSectionRefs()->Ref(0)->BufferedDate(), document->GetLastDate(QString()));
}

// Lines of graphics placed by one system are in that system, also when drawn again from their
// copies; graphics of several systems leave the layer in the map's.
TEST_P(GisCrossSectionLayer, TheLinesTakeTheSystemTheirGraphicsPlaceThemBy)
{
    // The X values fit EPSG 31467, Gauss-Krüger zone 3, whose central meridian has the easting
    // 3500000. The map itself stays in 25832, so the two systems cannot be confused in the checks.
    const TLine master = {{3500000, 5800000}, {3500100, 5800000}};
    const auto gauss = StoreGraphic(u"Gauss"_s, {master}, 31467);
    TWClass_VEZO_LayerCrossSection* layer = Map->PrepareCrossSectionFromDoc(gauss.get());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->ErrorText(), QString());
    ASSERT_NE(layer->TatukVectorLayer(), nullptr);
    EXPECT_EQ(layer->TatukVectorLayer()->CRS().EPSG(), 31467);
    // Without the graphic kernel's reader only the copies can serve.
    TW_GraphicDocumentFactory::Remove();
    // This second load must take the system from the reference, as the graphic cannot be opened.
    // The reader is installed again right after it because the graphic stored further down has to
    // be read.
    Load();
    TW_GraphicDocumentFactory::Install();
    EXPECT_EQ(layer->ErrorText(), QString());
    EXPECT_EQ(layer->TatukVectorLayer()->ShapeCount(), 1);
    EXPECT_EQ(layer->TatukVectorLayer()->CRS().EPSG(), 31467);

    const auto utm = StoreGraphic(u"UTM"_s, {{{500000, 5800000}, {500100, 5800000}}}, 25833);
    // The graphics name 31467 and 25833. With no common system the layer takes 25832 from the map,
    // which is neither of the two.
    TWClass_VEZO_LayerCrossSection* mixed = Map->PrepareCrossSectionFromMultiDoc({gauss.get(), utm.get()});
    ASSERT_NE(mixed->TatukVectorLayer(), nullptr);
    EXPECT_EQ(mixed->TatukVectorLayer()->ShapeCount(), 2);
    EXPECT_EQ(mixed->TatukVectorLayer()->CRS().EPSG(), 25832);
}

// A map opened in a new session draws an unchanged graphic from its copies and still knows the
// system the graphic placed them by.
TEST_P(GisCrossSectionLayer, AReopenedMapKeepsTheSystemOfLinesDrawnFromCopies)
{
    const auto gauss = StoreGraphic(u"Gauss"_s, {{{3500000, 5800000}, {3500100, 5800000}}}, 31467);
    TWClass_VEZO_LayerCrossSection* first = Map->PrepareCrossSectionFromDoc(gauss.get());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->TatukVectorLayer(), nullptr);
    EXPECT_EQ(first->TatukVectorLayer()->CRS().EPSG(), 31467);
    const QByteArray saved = Map->SaveToBytes();

    // The reader is absent during the whole load of the reopened map, so shape and system can come
    // from nothing but the saved bytes. The code is kept beside the copies as BufferedEPSG.
    TW_GraphicDocumentFactory::Remove();
    auto reopened = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    reopened->LoadFromBytes(saved);
    reopened->SetCurrentDB(Database.get());
    reopened->LoadMapSettings(&Viewer, UseCompleteLoading);
    TW_GraphicDocumentFactory::Install();
    auto* layer = dynamic_cast<TWClass_VEZO_LayerCrossSection*>(reopened->GetLayer(0));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->ErrorText(), QString());
    ASSERT_NE(layer->TatukVectorLayer(), nullptr);
    EXPECT_EQ(layer->TatukVectorLayer()->ShapeCount(), 1);
    EXPECT_EQ(layer->CrossSectionRefs()->Ref(0)->BufferedEPSG(), 31467u);
    EXPECT_EQ(layer->TatukVectorLayer()->CRS().EPSG(), 31467);
}

// The same defect is handled in two ways: a graphic that is the layer's sole source makes it the
// layer's error, while among several graphics it becomes a map message and the layer itself stays
// free of errors.
TEST_P(GisCrossSectionLayer, AGraphicWithoutAUsableLineIsAnErrorAloneAndAMessageAmongOthers)
{
    // A single point spans no line, so this graphic opens correctly but yields nothing to draw.
    const auto single = StoreGraphic(u"One point"_s, {{{500000, 5800000}}});
    const auto good = StoreGraphic(u"Good"_s, {{{500000, 5800000}, {500010, 5800000}}});
    TWClass_VEZO_LayerCrossSection* alone = Map->PrepareCrossSectionFromDoc(single.get());
    EXPECT_EQ(alone->ErrorText(), u"The selected Borlex graphic does not contain a usable line of section"_s);
    EXPECT_EQ(alone->TatukVectorLayer()->ShapeCount(), 0);

    QStringList messages;
    Map->OnMapMessage = [&](const QString& text) { messages.append(text); };
    TWClass_VEZO_LayerCrossSection* both = Map->PrepareCrossSectionFromMultiDoc({single.get(), good.get()});
    // A layer of several documents has a general title instead of a document's name, which is why
    // the message has to name the document it is about.
    EXPECT_EQ(both->DisplayName(), u"Cross sections"_s);
    EXPECT_EQ(both->ErrorText(), QString());
    EXPECT_EQ(messages,
              QStringList{u"One point: The selected Borlex graphic does not contain a usable line of section"_s});
    EXPECT_EQ(both->TatukVectorLayer()->ShapeCount(), 1);
}

TEST_P(GisCrossSectionLayer, AMissingDocumentIsReportedAndTheOthersAreShown)
{
    const auto good = StoreGraphic(u"Good"_s, {{{500000, 5800000}, {500010, 5800000}}});
    auto missing = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    // The item has the right type but an id the archive does not hold, so it passes the type check
    // and fails when the document is looked up.
    missing->SetADC_ID(99999);
    missing->SetADC_TYPE(u"WGF"_s);
    TWClass_VEZO_LayerCrossSection* layer = Map->PrepareCrossSectionFromMultiDoc({missing.get(), good.get()});
    // The stack lists the failed action first and its cause second. Unlike an unusable line among
    // others, a document that is not found does mark the layer, although the remaining graphic is
    // still drawn.
    EXPECT_EQ(layer->ErrorStack(), (QStringList{u"The layer Cross sections could not be created."_s,
                                                 u"The document with the ID ADC_ID=99999 could not be found!"_s}));
    EXPECT_EQ(layer->TatukVectorLayer()->ShapeCount(), 1);
}

// The view over the map square (500000, 5800000) .. (500100, 5800100): the "U" line enters at the
// left edge, leaves at the top, comes back through the top and leaves at the right edge, so two
// parts of it lie in the view: (500000, 5800050) .. (500030, 5800100) and (500070, 5800100) ..
// (500100, 5800050).
TEST_P(GisCrossSectionLayer, TheViewStepsThroughThePartsOfTheLineInsideTheMapView)
{
    // The line starts 10 units left of the view, climbs to 50 above its top, crosses over there
    // and comes down to leave on the right, so clipping has to cut it at four places.
    const TLine u = {{499990, 5800050}, {500030, 5800050}, {500030, 5800150},
                     {500070, 5800150}, {500070, 5800050}, {500110, 5800050}};
    const auto twice = StoreGraphic(u"U"_s, {u});
    const auto outside = StoreGraphic(u"Far"_s, {{{501000, 5801000}, {501100, 5801000}}});
    TWClass_VEZO_LayerCrossSection* layer = Map->PrepareCrossSectionFromMultiDoc({twice.get(), outside.get()});
    ASSERT_EQ(layer->TatukVectorLayer()->ShapeCount(), 2);
    // 100 pixels for 100 map units in both directions keep the extent exactly as set. With another
    // side ratio the viewer could show more, and the expected cuts at the edges would move.
    Viewer.SetPixelSize(100, 100);
    Viewer.SetVisibleExtent(TGisExtent::Of(500000, 5800000, 500100, 5800100));

    auto* dialog = new TDlgVEZOCrossSectionView;
    dialog->SetupEdits(Map.get());
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_EQ(dialog->windowTitle(), u"Cross-section preview..."_s);
    for (QToolButton* button : {dialog->SBtn_Prev, dialog->SBtn_Next}) {
        EXPECT_FALSE(button->toolTip().isEmpty());
        EXPECT_FALSE(button->icon().isNull());
    }
    // Clearing first makes the list the complete selection. The dialog is told by hand, as it
    // would be by the map. Index 0 is the \"U\" line and 1 the line outside, in the order the
    // documents were passed.
    const auto select = [&](std::initializer_list<int> shapes) {
        layer->DeselectAll();
        for (const int index : shapes)
            layer->SelectShape(*layer->TatukVectorLayer()->Shape(index), true);
        dialog->MapSelectionChanged();
    };
    select({});
    EXPECT_EQ(dialog->StatusBar1->currentMessage(), u"No cross-section selected."_s);
    EXPECT_FALSE(dialog->GraphicPreview->isVisible());

    select({0});
    EXPECT_EQ(dialog->StatusBar1->currentMessage(), u"U"_s);
    // The reference is kept on purpose: the later steps read the changed areas and the current
    // part through it.
    const TVEZOCrossSectionView& view = dialog->View();
    ASSERT_EQ(view.Areas().size(), 2u);
    // The cut points are calculated, so they are compared with a tolerance.
    const auto near = [](const TGisPoint3D& p, double x, double y) {
        return std::abs(p.X - x) < 1e-6 && std::abs(p.Y - y) < 1e-6;
    };
    EXPECT_TRUE(near(view.Areas()[0].First, 500000, 5800050));
    EXPECT_TRUE(near(view.Areas()[0].Last, 500030, 5800100));
    // First and Last follow the direction of the line: the second part begins at the top edge,
    // where the line comes down again, and ends at the right edge.
    EXPECT_TRUE(near(view.Areas()[1].First, 500070, 5800100));
    EXPECT_TRUE(near(view.Areas()[1].Last, 500100, 5800050));
    EXPECT_TRUE(dialog->GraphicPreview->isVisible());
    EXPECT_TRUE(dialog->LinePreview->isVisible());
    EXPECT_FALSE(dialog->SBtn_Prev->isEnabled());
    EXPECT_TRUE(dialog->SBtn_Next->isEnabled());
    // The line, the view's frame and the two parts in the small map.
    EXPECT_EQ(view.SectionLineLayer()->ShapeCount(), 4);
    QTest::mouseClick(dialog->SBtn_Next, Qt::LeftButton);
    EXPECT_EQ(view.CurrentArea(), 1);
    EXPECT_TRUE(dialog->SBtn_Prev->isEnabled());
    EXPECT_FALSE(dialog->SBtn_Next->isEnabled());
    // Opening asks the graphics window to zoom to the current part.
    TExtMemIniFile params;
    // The parameters are text in INI form; reading them back by key makes the check independent of
    // the order of the lines. The two points are First and Last of part 1, the one stepped to
    // above.
    params.SetStringsFromString(view.ZoomParams());
    EXPECT_EQ(params.ReadString(u"Method"_s, u"Name"_s, QString()), u"ZoomCrossSection"_s);
    EXPECT_EQ(params.ReadString(u"Method"_s, u"X1"_s, QString()), u"500070"_s);
    EXPECT_EQ(params.ReadString(u"Method"_s, u"Y1"_s, QString()), u"5800100"_s);
    EXPECT_EQ(params.ReadString(u"Method"_s, u"X2"_s, QString()), u"500100"_s);
    EXPECT_EQ(params.ReadString(u"Method"_s, u"Y2"_s, QString()), u"5800050"_s);
    EXPECT_EQ(params.ReadString(u"Method"_s, u"Resolution"_s, QString()), u"1500"_s);
    QTest::mouseClick(dialog->SBtn_Prev, Qt::LeftButton);
    EXPECT_EQ(view.CurrentArea(), 0);

    // A smaller view (500000, 5800025) .. (500050, 5800075) holds the first part only.
    Viewer.SetVisibleExtent(TGisExtent::Of(500000, 5800025, 500050, 5800075));
    // Changing the viewer's extent does not reach the dialog in this test, so it is told to fetch
    // it. The second upright strand at X 500070 now lies right of the view, which ends at 500050,
    // and the first is cut at the new top 5800075.
    dialog->ExtentFromMasterGIS();
    ASSERT_EQ(view.Areas().size(), 1u);
    EXPECT_TRUE(near(view.Areas()[0].Last, 500030, 5800075));
    EXPECT_FALSE(dialog->SBtn_Next->isEnabled());
    // A line outside the view: no part, no preview.
    select({1});
    EXPECT_EQ(dialog->StatusBar1->currentMessage(), u"Far"_s);
    EXPECT_TRUE(view.Areas().empty());
    EXPECT_FALSE(dialog->GraphicPreview->isVisible());
    EXPECT_FALSE(dialog->SBtn_Prev->isEnabled());
    EXPECT_FALSE(dialog->SBtn_Next->isEnabled());
    // Two selected lines hide both previews.
    select({0});
    EXPECT_TRUE(dialog->GraphicPreview->isVisible());
    // The preview needs exactly one line to work on, so a second selected line hides it just as an
    // empty selection does.
    select({0, 1});
    EXPECT_FALSE(dialog->GraphicPreview->isVisible());
    EXPECT_FALSE(dialog->LinePreview->isVisible());
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    delete dialog;
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(GisCrossSectionLayer);

// The program before these classes were built: the cross-section layer, its references and their
// copies were stand-ins that kept what they read.
void RegisterWithCrossSectionStandIns(TW_ClassRegistry& registry)
{
    RegisterBorlexClasses(registry);
    const std::set<uint16_t> standIns = {814, 969, 970, 1031};
    for (std::size_t i = 0; i < GISClassRowCount; ++i) {
        const QString name = QString::fromLatin1(GISClassRows[i].Name);
        const TW_MetaClass* built = TW_MetaClass::FindBuiltClass(name);
        if (built && !standIns.count(GISClassRows[i].Number))
            registry.RegisterBorlexClass(*built, GISClassRows[i].Number);
        else
            registry.RegisterStandIn(name, GISClassRows[i].Number);
    }
}

TEST(GisCrossSectionLayerStorage, AMapSavedWithTheStandInsReloadsAndSavesUnchanged)
{
    QByteArray written;
    {
        // Each stage has its own registry and scope in a block. The map is declared last and so
        // destroyed first, while its registry is still in force.
        TW_ClassRegistry registry;
        RegisterBorlexClasses(registry);
        RegisterGISClasses(registry);
        TW_ClassRegistryScope scope(registry);
        auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        auto* layer = map->VEZO_Layers()->AddClassToCollection<TWClass_VEZO_LayerCrossSection>();
        layer->SetDisplayName(u"Sections"_s);
        layer->SetEPSGCode(25832);
        // No database is involved, so the id 17 need not belong to a document; the test is about
        // what is stored, not what is drawn.
        TWClass_CrossSectionRef* ref = layer->CrossSectionRefs()->AddRef(17);
        ref->SetBufferedDate(46001.5);
        auto points = TW_Borlex::CreateRoot<TWClass_SectionPoints>();
        points->AddPoint(500000, 5800000, 0, 0, u"GIS001"_s, 1);
        points->AddPoint(500100, 5800000, 0, 0, u"GIS001"_s, 2);
        ref->BufferedSectionPoints()->AddLine(*points);
        written = map->SaveToBytes();
    }
    QByteArray kept;
    {
        TW_ClassRegistry registry;
        RegisterWithCrossSectionStandIns(registry);
        TW_ClassRegistryScope scope(registry);
        auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        map->LoadFromBytes(written);
        kept = map->SaveToBytes();
    }
    EXPECT_EQ(kept, written);
    TW_ClassRegistry registry;
    RegisterBorlexClasses(registry);
    RegisterGISClasses(registry);
    TW_ClassRegistryScope scope(registry);
    auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    map->LoadFromBytes(kept);
    EXPECT_EQ(map->SaveToBytes(), written);
    // Equal bytes alone would not show that the content is understood, so the values set at the
    // start are read through the typed classes as well.
    auto* layer = dynamic_cast<TWClass_VEZO_LayerCrossSection*>(map->GetLayer(0));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->EPSGCode(), 25832u);
    ASSERT_EQ(layer->CrossSectionRefs()->Count(), 1);
    EXPECT_EQ(layer->CrossSectionRefs()->Ref(0)->ADC_ID(), 17);
    EXPECT_EQ(layer->CrossSectionRefs()->Ref(0)->BufferedSectionPoints()->Line(0)->Count(), 2);
}

} // namespace GisCrossSectionLayerTestDetail
