#include "GisTestSupport.h"
#include "TW_GuidePictures.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "documents/TW_DocumentHooks.h"
#include "documents/TW_DocumentItem.h"
#include "gis/kernel/TW_GisFiles.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_Map.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "gis/layout/TW_VEZO_MapLayout.h"
#include "gis/layout/TW_VEZO_MapLayoutExtent.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVPageObjects.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/quickview/TQVTreeNodes.h"
#include "logs/elements/TW_DrawVarPicture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GisMapPrintTest {

class GisMapPrint : public ::testing::Test
{
protected:
    GisMapPrint()
    {
        RegisterBorlexClasses(Registry);
        RegisterGISClasses(Registry);
    }

    // The generated page's frame and its map picture; fails the test when the page lacks them.
    static void PageParts(TWClass_Graphic& graphic, TWClass_SObjectFrame*& frame, TWClass_DrawVarPicture*& picture)
    {
        frame = nullptr;
        picture = nullptr;
        ASSERT_EQ(graphic.GraphicObjects()->Count(), 1);
        frame = dynamic_cast<TWClass_SObjectFrame*>(graphic.GraphicObjects()->ElementAt(0));
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(frame->ChildCount(), 1);
        picture = dynamic_cast<TWClass_DrawVarPicture*>(frame->ChildAt(0));
        ASSERT_NE(picture, nullptr);
    }

    TW_ClassRegistry Registry;
    TW_ClassRegistryScope Scope{Registry};
};

TEST_F(GisMapPrint, TheGeneratedPagesAreTheFiveFormatsUprightThenTurned)
{
    struct Page
    {
        const char16_t* Name;
        int32_t Width;
        int32_t Height;
    };
    // ISO 216 sizes in tenths of a millimetre.
    const Page expected[] = {
        {u"A4 Portrait", 2100, 2970},  {u"A4 Landscape", 2970, 2100}, {u"A3 Portrait", 2970, 4200},
        {u"A3 Landscape", 4200, 2970}, {u"A2 Portrait", 4200, 5940},  {u"A2 Landscape", 5940, 4200},
        {u"A1 Portrait", 5940, 8410},  {u"A1 Landscape", 8410, 5940}, {u"A0 Portrait", 8410, 11890},
        {u"A0 Landscape", 11890, 8410},
    };
    for (const bool currentView : {false, true}) {
        TWClass_QVLayouts tree;
        tree.ShowVEZOPrintLayouts = true;
        TWClass_QVLayoutFolder folder(&tree);
        folder.AddVEZOFormatLayouts(currentView);
        ASSERT_EQ(folder.FolderObjects().size(), std::size(expected));
        for (size_t i = 0; i < std::size(expected); ++i) {
            const Page& page = expected[i];
            const QString name = QString::fromUtf16(page.Name);
            TWClass_QVLayout* entry = folder.FolderObjects()[i].Layout.get();
            ASSERT_NE(entry, nullptr) << i;
            EXPECT_EQ(entry->GetUserClassName(), name);
            EXPECT_EQ(entry->FileName, name);
            EXPECT_FALSE(entry->VEZOPrintCalculated);
            EXPECT_EQ(entry->ADCObject, nullptr);
            TWClass_Graphic* graphic = entry->WGraphic();
            ASSERT_NE(graphic, nullptr) << i;
            EXPECT_EQ(graphic->Description(), name);
            EXPECT_EQ(graphic->GetPageSizeX(), page.Width) << name.toStdString();
            EXPECT_EQ(graphic->GetPageSizeY(), page.Height) << name.toStdString();

            TWClass_SObjectFrame* frame = nullptr;
            TWClass_DrawVarPicture* picture = nullptr;
            PageParts(*graphic, frame, picture);
            if (!picture)
                continue;
            EXPECT_EQ(frame->Basic()->XPos(), 0);
            EXPECT_EQ(frame->Basic()->YPos(), 0);
            EXPECT_EQ(frame->Basic()->XWide(), page.Width);
            EXPECT_EQ(frame->Basic()->YWide(), page.Height);
            EXPECT_EQ(frame->Basic()->Layer(), graphic->ActLayer());
            // 20 mm from each edge.
            EXPECT_EQ(picture->Basic()->XPos(), 200);
            EXPECT_EQ(picture->Basic()->YPos(), 200);
            EXPECT_EQ(picture->Basic()->XWide(), page.Width - 400);
            EXPECT_EQ(picture->Basic()->YWide(), page.Height - 400);
            const TWClass_PictureDataSource* source = picture->PictureDataSource();
            ASSERT_NE(source, nullptr);
            EXPECT_EQ(source->PictureType(), gpt_adc);
            EXPECT_EQ(source->VarPictureSource(), gvps_adc);
            EXPECT_EQ(source->PictureSourceMacro(), u"Map"_s);
            auto* layout = dynamic_cast<TWClass_VEZO_MapLayout*>(picture->VEZOMapLayout());
            ASSERT_NE(layout, nullptr);
            ASSERT_NE(layout->Extent(), nullptr);
            // The current view is the map's print extent, which a user centre follows.
            EXPECT_EQ(layout->Extent()->UseUserCenter(), currentView) << name.toStdString();
            EXPECT_FALSE(layout->Extent()->UseUserExtent());
        }
    }
}

TEST_F(GisMapPrint, TheMapPrintTreeShowsTheHintPageForItsRootAndFolders)
{
    struct Case
    {
        const char* Name;
        bool MapPrint;
    };
    for (const Case& c : {Case{"quick view", false}, Case{"map print", true}}) {
        TWClass_QVLayouts tree;
        tree.ShowVEZOPrintLayouts = c.MapPrint;
        TWClass_QVLayoutFolder folder(&tree);
        folder.FolderName = u"Page formats"_s;
        TWClass_QVLayoutFolder* sub = folder.AddSubFolder(u"Full map"_s, qvlft_folder);
        const TWClass_QVLayoutFolder* shownFolders[] = {&folder, sub};
        for (const TWClass_QVLayoutFolder* shown : shownFolders) {
            auto node = TWFrame_QVLayoutFolder::ForFolder(*shown);
            EXPECT_EQ(&node->GetFrameClass(nullptr) == &TWFrame_QVLayoutsVEZOPrint::StaticClass(), c.MapPrint)
                << c.Name;
        }
        auto root = TW_Borlex::CreateRoot<TWNode_QVLayouts>();
        root->SetLayoutTree(&tree);
        EXPECT_EQ(root->LayoutTree(), &tree);
        EXPECT_EQ(&root->GetFrameClass(nullptr) == &TWFrame_QVLayoutsVEZOPrint::StaticClass(), c.MapPrint)
            << c.Name;
    }
}

TEST_F(GisMapPrint, AGeneratedLandscapePageWithTheMapPrintsToAPdfOfTheReviewedPicture)
{
    // The map: the areas and four wells of the map layout's tests, in ETRS89 / UTM 32N.
    TW_GisViewer viewer;
    auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    map->LoadMapSettings(&viewer, UseCompleteLoading);
    viewer.SetCRS(TW_GisCRS::FromEPSG(25832));
    viewer.Add(TW_GisFiles::Open(GisTestSupport::Fixture(u"areas.shp"_s), u"Areas"_s));
    auto wells = std::make_unique<TW_GisLayerVector>(u"Wells"_s);
    for (int i = 0; i < 4; ++i)
        wells->CreateShape(TGisShapeType::Point)->AddPoint(499500 + 1000.0 * i, 5761000);
    wells->ShapesChanged();
    viewer.Add(std::move(wells));
    auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    item->SetADC_TYPE(u"WGM"_s);
    item->ADC_PRDATA = std::move(map);

    TWClass_QVLayouts tree;
    tree.ShowVEZOPrintLayouts = true;
    TWClass_QVLayoutFolder folder(&tree);
    folder.AddVEZOFormatLayouts(false);
    TWClass_QVLayout* entry = folder.FindChildLayout(u"A4 Landscape"_s);
    ASSERT_NE(entry, nullptr);
    TWClass_Graphic* graphic = entry->WGraphic();
    ASSERT_NE(graphic, nullptr);
    TWClass_SObjectFrame* frame = nullptr;
    TWClass_DrawVarPicture* picture = nullptr;
    PageParts(*graphic, frame, picture);
    ASSERT_NE(picture, nullptr);
    picture->PictureDataSource()->CurrentADCObject = item.get();
    graphic->CalcAllDraw();

    QTemporaryDir temporary;
    const QString file = temporary.filePath(u"A4 Landscape.pdf"_s);
    const QStringList written = graphic->WriteToPDF(file);
    ASSERT_EQ(written, QStringList{file});
    EXPECT_TRUE(picture->LastDrawOK);
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(file)));
    const TOutsideToolRun info = PdfInfo(file);
    ASSERT_TRUE(OutsideToolSucceeded(info));
    // 297 x 210 mm in points.
    EXPECT_TRUE(info.Output.contains(u"Page size:       842 x 595 pts"_s)) << info.Output.toStdString();
    EXPECT_TRUE(info.Output.contains(u"A4 Landscape"_s)) << info.Output.toStdString();
    TOutsideToolRun run;
    const QImage page = PdfPageToImage(file, 1, &run, 72);
    ASSERT_FALSE(page.isNull()) << run.Output.toStdString();
    EXPECT_EQ(page.size(), QSize(842, 595));
    EXPECT_TRUE(ImageMatchesReference(page, u"gis_map_print_a4_landscape"_s));
    SaveGuidePicture(u"map-print-a4-landscape.png"_s, page);
}

} // namespace GisMapPrintTest
