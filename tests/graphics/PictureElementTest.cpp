/*
 * Checks how picture elements choose, load, draw and scale their picture, and how the list of
 * picture documents behind them is filtered, turned and cleared. Most element tests build a
 * TPictureGraphic, give its element a picture source, draw it into a small raster page, and then
 * judge the result by exact pixel colours, the problem text and LastDrawOK. Placeholder colours
 * tell the failure cases apart: blue for an empty picture, magenta for class data that cannot be
 * drawn, red for a document that cannot be shown. The PictureDocuments tests at the end work on
 * TADCGraphicADCs alone and draw nothing.
 */
#include "ClassDataTestSupport.h"
#include "LayerTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TW_FakeGraphicDocumentFactory.h"
#include "TW_FakeOverlayManager.h"
#include "TW_GraphicPalettesScope.h"
#include "TW_ImageCheck.h"
#include "TW_TestObjectFrame.h"

#include "documents/TADCInfoRecords.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "foundation/graphics/TSJPGImage.h"
#include "foundation/graphics/TSMetafile.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TADCGraphicADCs.h"
#include "graphics/elements/base/TADCPictureLogHeader.h"
#include "graphics/elements/base/TADCPictureLogPages.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_GrfExpElements.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/pictures/TW_DrawPicture.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Table.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PictureElementTestDetail {

// The path is joined from adjacent literals at compile time, so BORLEX_FIXTURES_DIR has to be a
// string literal, not a variable. The name is appended as it stands and the file's existence is
// not checked here.
QString Fixture(const QString& name)
{
    return QStringLiteral(BORLEX_FIXTURES_DIR "/pictures/") + name;
}

QString Corpus(const QString& name)
{
    return QStringLiteral(BORLEX_FIXTURES_DIR "/picture_corpus/") + name;
}

// InitDrawOptions has to run first, because the destination and clip rectangle set afterwards
// replace its defaults. The clip reaches 10000 units each way, far past the 2100 x 2970 page, so
// it cuts nothing off in these tests.
TWL_DrawOptions Options(TWL_DestType dest)
{
    TWL_DrawOptions options;
    InitDrawOptions(0, options);
    options.OutDest = dest;
    options.ClipRect = TWRect{-10000, -10000, 10000, 10000};
    return options;
}

// Fixture of one graphic with one picture element. Graphic holds the element and Element only
// points to it, so the pointer is good for as long as the fixture lives. A test may point Element
// at another element, and the helpers below then work on that one.
struct TPictureGraphic
{
    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    TWClass_DrawPicture* Element = nullptr;

    TPictureGraphic()
    {
        Element = Graphic->Add(TW_Borlex::CreateRoot<TWClass_DrawPicture>());
        // The four numbers are left, top, width and height in page units, so the element covers
        // 100 to 900 across and 100 to 500 down. Its 2:1 shape matches the 40 x 20 pixel pattern
        // picture.
        Element->SetElementPosition(100, 100, 800, 400);
        Element->SetExtention();
    }

    // The page number picks the document, counted from 1: with three documents in the list, page 3
    // shows the third.
    void SetPage(int32_t page) { Graphic->GraphicPage()->PageInformation.CurrentPage = page; }
    void AddDocument(const QString& name) { Element->GraphicADCs().ADCList->AddDocumentName(name); }
    QString Problem() const { return Element->GraphicADCs().ActProblem; }

    // The page at one pixel per millimetre.
    QImage Draw(TWL_DestType dest = WLDT_Screen)
    {
        QImage image(210, 297, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        {
            // The page of 2100 x 2970 units is mapped onto 210 x 297 pixels, which makes ten units
            // a pixel. Tests that probe single pixels depend on this ratio.
            const TWO_System world =
                PrepareWorldDrawDestination(painter, wdd_Raster, 25.4, 2100, 2970, image.rect());
            // The device context works on the painter by pointer, so the inner block ends its life
            // before painter.end() is called.
            TWO_DeviceContext dc(&painter);
            // Only this one element is drawn, not the whole graphic; other elements in the graphic
            // leave no pixels in the image.
            Element->DrawToDevice(&dc, nullptr, world, Options(dest));
        }
        painter.end();
        return image;
    }
};

// The match is exact, so blended or slightly different shades do not count. This keeps the pure
// 255 red of a placeholder apart from the pattern picture's red of 220. Both the RGB32 pixel and
// qRgb carry full alpha, so alpha never causes a mismatch.
bool HasColour(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

TEST(PictureElement, ANewElementIsAnEmptyImage)
{
    auto element = TW_Borlex::CreateRoot<TWClass_DrawPicture>();
    EXPECT_EQ(element->Basic()->Ident(), WLOT_DrawPicture);
    EXPECT_EQ(element->GetUserClassName(), u"Image"_s);
    EXPECT_EQ(element->PictureDataSource()->PictureType(), gpt_empty);
    EXPECT_EQ(element->TreeViewUI_DefaultClass(), element->PictureDataSource());
}

TEST(PictureElement, APageBeyondTheDocumentsIsAProblemAndOneDocumentShowsOnEveryPage)
{
    TPictureGraphic g;
    g.Element->PictureDataSource()->SetPictureType(gpt_mcm);
    g.AddDocument(Fixture(u"pattern.png"_s));
    g.AddDocument(Fixture(u"pattern.jpg"_s));
    g.SetPage(3);
    // Preparing alone is enough to set the problem; no drawing has happened yet. Page 3 of a list
    // with two documents has nothing to show.
    g.Element->PreparePictureElement();
    EXPECT_EQ(g.Problem(), LocalizedString(1029));
    TWL_ProblemInfo info;
    g.Element->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 1);
    EXPECT_EQ(info.TheProblemStr, LocalizedString(1029));
    EXPECT_EQ(info.TheLoesung, 3164);
    EXPECT_TRUE(HasColour(g.Draw(), qRgb(255, 0, 0)));

    TPictureGraphic single;
    single.Element->PictureDataSource()->SetPictureType(gpt_mcm);
    single.AddDocument(Fixture(u"pattern.png"_s));
    // A list with a single document is the exception to the page rule: pages 2 and 3 show it too
    // instead of reporting a problem.
    for (int32_t page : {1, 2, 3}) {
        single.SetPage(page);
        const QImage image = single.Draw();
        EXPECT_TRUE(single.Problem().isEmpty()) << page;
        EXPECT_TRUE(single.Element->LastDrawOK) << page;
        // The picture's red half lies left in the element.
        EXPECT_EQ(QColor(image.pixel(20, 30)).red(), 220) << page;
    }
}

TEST(PictureElement, TheSameFileOnConsecutivePagesIsLoadedOnce)
{
    TPictureGraphic g;
    g.Element->PictureDataSource()->SetPictureType(gpt_mcm);
    g.AddDocument(Fixture(u"pattern.png"_s));
    g.AddDocument(Fixture(u"pattern.png"_s));
    g.AddDocument(Fixture(u"pattern.jpg"_s));
    g.SetPage(1);
    g.Draw();
    const TSJPGImage* first = g.Element->PictureDataSource()->CurrentImage();
    // Without this stop, the pointer comparison after the second draw could pass with two null
    // images.
    ASSERT_NE(first, nullptr);
    g.SetPage(2);
    g.Draw();
    // The same image object after the page change shows that the equal file name led to no second
    // load.
    EXPECT_EQ(g.Element->PictureDataSource()->CurrentImage(), first);
    EXPECT_TRUE(g.Element->LastDrawOK);
    g.SetPage(3);
    g.Draw();
    // Page 3 names a different file, so the kept image must give way, and the subtype follows the
    // new data.
    EXPECT_EQ(g.Element->GraphicADCs().LastLoadedFile, Fixture(u"pattern.jpg"_s));
    EXPECT_EQ(g.Element->PictureDataSource()->PictureSubType(), gifmt_jpg);
}

TEST(PictureElement, PlaceholdersAreBlueMagentaOrRedAndOnlyWhereNoDataMarksAreWanted)
{
    TPictureGraphic empty;
    EXPECT_TRUE(HasColour(empty.Draw(), qRgb(0, 0, 255)));
    EXPECT_FALSE(empty.Element->LastDrawOK);
    // The same empty element is drawn again, this time for the printer, where the blue mark must
    // not appear.
    const QImage printed = empty.Draw(WLDT_Printer);
    EXPECT_FALSE(HasColour(printed, qRgb(0, 0, 255)));

    // This element stands directly in the graphic with no object frame around it, so there is no
    // object to draw its class data.
    TPictureGraphic classData;
    classData.Element->PictureDataSource()->SetPictureType(gpt_classdata);
    EXPECT_TRUE(HasColour(classData.Draw(), qRgb(255, 0, 255)));

    TPictureGraphic failed;
    failed.AddDocument(u"/nowhere/missing.png"_s);
    failed.Element->PictureDataSource()->SetPictureType(gpt_mcm);
    EXPECT_TRUE(HasColour(failed.Draw(), qRgb(255, 0, 0)));
}

// A class-data picture in an object frame whose object has the table SKETCH with the test preview.
struct TClassDataPicture
{
    // Order of the set-up: the object gets its table and preview first, then the frame gets the
    // object, and last the picture element is added inside the frame. The element made by
    // TPictureGraphic stays in the graphic but is no longer the one tested.
    TClassDataPicture()
    {
        AddClassDataTestTable(Object, u"SKETCH"_s);
        Object.Check();
        Object.Table(u"SKETCH"_s).SetTableClassData(TW_Borlex::CreateRoot<TW_TestPreviewClassData>());
        Frame = Graphic.Graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        // The loaded object receives the address of the object inside the Object member and is
        // told not to hold it, so that object stays the property of this fixture.
        loaded->Initialize(&Object.Object(), false, QString());
        loaded->SetHoldBorlexObjectInstance(false);
        Frame->SetFirstObject(std::move(loaded));
        Frame->ObjectCount = 1;
        Element = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawPicture>());
        Element->SetElementPosition(100, 100, 800, 400);
        Element->SetExtention();
        Element->PictureDataSource()->SetPictureType(gpt_classdata);
        // Redirects the helper, so that Graphic.Draw() draws the framed element instead of the one
        // its own constructor made.
        Graphic.Element = Element;
    }

    // Declared before Graphic on purpose of lifetime: members are destroyed in reverse order, so
    // the graphic with its frame goes first and the object it refers to goes last.
    LayerTestSupport::TLayerObject Object;
    TPictureGraphic Graphic;
    TW_TestObjectFrame* Frame = nullptr;
    TWClass_DrawPicture* Element = nullptr;
};

TEST(PictureElement, ClassDataIsDrawnByTheObjectOfTheFrame)
{
    TClassDataPicture picture;
    // The table is the name in square brackets; the text before it is only a caption here.
    picture.Element->PictureDataSource()->SetMacroDataSource(u"Sketch [SKETCH]"_s);
    const QImage image = picture.Graphic.Draw();
    EXPECT_TRUE(picture.Element->LastDrawOK);
    // The element's extent at one pixel per millimetre: 10 to 90 across, 10 to 50 down.
    EXPECT_EQ(image.pixel(50, 30), qRgb(0, 255, 0));
    // This point and the next lie five pixels outside the element's top left and bottom right
    // corners, so they show that the preview does not spill over its extent.
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(95, 55), qRgb(255, 255, 255));
    EXPECT_FALSE(HasColour(image, qRgb(255, 0, 255)));
}

TEST(PictureElement, ClassDataWithoutADrawingTableShowsTheMagentaPlaceholder)
{
    // Each round builds a new fixture, so no image or draw result carries over from the source
    // before. None of the three sources leads to the table with the preview, so its green must be
    // absent as well.
    for (const QString& source : {u"NOSUCH"_s, QString(), u"HEAD"_s}) {
        TClassDataPicture picture;
        picture.Element->PictureDataSource()->SetMacroDataSource(source);
        const QImage image = picture.Graphic.Draw();
        EXPECT_FALSE(picture.Element->LastDrawOK) << source.toStdString();
        EXPECT_TRUE(HasColour(image, qRgb(255, 0, 255))) << source.toStdString();
        EXPECT_FALSE(HasColour(image, qRgb(0, 255, 0))) << source.toStdString();
    }
}

TEST(PictureElement, PlaceholdersAndAPictureMatchTheirReference)
{
    // Kept in a named variable so that the palettes stay in force until the image has been drawn
    // and compared.
    const TW_GraphicPalettesScope palettes;
    QImage image(210, 297, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_Raster, 25.4, 2100, 2970, image.rect());
        TWO_DeviceContext dc(&painter);
        const TGraphPictureType types[] = {gpt_empty, gpt_classdata, gpt_mcm, gpt_mcm};
        for (int i = 0; i < 4; ++i) {
            TPictureGraphic g;
            // Stacks the four elements with a gap of 100 units: the tops are 100, 800, 1500 and
            // 2200, and the last ends at 2800, still inside the page height of 2970.
            g.Element->SetElementPosition(100, 100 + i * 700, 1900, 600);
            g.Element->SetExtention();
            g.Element->PictureDataSource()->SetPictureType(types[i]);
            if (i == 2)
                g.AddDocument(u"/nowhere/missing.png"_s);
            if (i == 3)
                g.Element->PictureDataSource()->NewPictureFromFile(Fixture(u"pattern.png"_s));
            g.Element->DrawToDevice(&dc, nullptr, world, Options(WLDT_Screen));
        }
    }
    painter.end();
    EXPECT_TRUE(ImageMatchesReference(image, u"picture-elements"_s));
}

TEST(PictureElement, AnExportGetsNothing)
{
    TPictureGraphic g;
    g.Element->PictureDataSource()->NewPictureFromFile(Fixture(u"pattern.png"_s));
    auto parent = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    const qsizetype before = parent->Elements()->Count();
    // An export passes no device context and hands over a group to collect elements. The picture
    // is loaded and drawable, so the unchanged count comes from the export destination and not
    // from a lack of data.
    g.Element->DrawToDevice(nullptr, parent.get(), TWO_System::CreatePage(2100, 2970), Options(WLDT_DXF));
    EXPECT_EQ(parent->Elements()->Count(), before);
}

TEST(PictureElement, AFrameQueryBehindTheArrowFollowsItsRenaming)
{
    struct TCase
    {
        QString Before;
        QString After;
        QStringList Listed;
    };
    // Three cases for renaming Q1 to Q2. Behind the arrow, Q1 becomes Q2 and is listed under its
    // new name. Without the arrow the text is no frame query, so it is neither changed nor listed.
    // Q3 is another query: it keeps its name but is still listed.
    for (const TCase& c : {TCase{u"-> Q1"_s, u"-> Q2"_s, {u"-> Q2"_s}}, TCase{u"Q1"_s, u"Q1"_s, {}},
                           TCase{u"-> Q3"_s, u"-> Q3"_s, {u"-> Q3"_s}}}) {
        auto element = TW_Borlex::CreateRoot<TWClass_DrawPicture>();
        element->PictureDataSource()->SetMacroDataSource(c.Before);
        QStringList list;
        element->DATA_HandleFrameQueryNames(u"Q1"_s, u"Q2"_s, list);
        EXPECT_EQ(element->PictureDataSource()->MacroDataSource(), c.After) << c.Before.toStdString();
        EXPECT_EQ(list, c.Listed);
    }
}

// The width must stay at 800 until both portal sides are above zero and an image size is known;
// each call before the last one lacks one of these.
TEST(PictureElement, ScalingToThePortalNeedsBothSidesAndAnImageSize)
{
    TPictureGraphic g;
    g.Element->ScaleToPortalResolution(0, 600);
    EXPECT_EQ(g.Element->Basic()->XWide(), 800);
    g.Element->ScaleToPortalResolution(1050, 1485);
    EXPECT_EQ(g.Element->Basic()->XWide(), 800);
    g.Element->PictureDataSource()->NewPictureFromFile(Fixture(u"pattern.png"_s));
    // Scaling reads the size of the prepared picture, so the loaded file is prepared before the
    // next calls.
    g.Element->Picture()->PreparePicture();
    g.Element->ScaleToPortalResolution(0, 600);
    EXPECT_EQ(g.Element->Basic()->XWide(), 800);
    // 40 x 20 pixels of a page drawn 1050 x 1485 pixels wide: 2 page units a pixel.
    g.Element->ScaleToPortalResolution(1050, 1485);
    EXPECT_EQ(g.Element->Basic()->XWide(), 80);
    EXPECT_EQ(g.Element->Basic()->YWide(), 40);
    // Scaling to the page replaces the extent altogether: position and size both change, and the
    // 80 x 40 from before plays no part.
    g.Element->ScaleToPage();
    EXPECT_EQ(g.Element->ExtR, (TWRect{0, 0, 2100, 2970}));
}

// Broken picture files give their text with the file's name, and the picture the element
// holds stays as it was.
TEST(PictureElement, BadPictureFilesAreProblemsAndChangeNothing)
{
    // Has to live through the whole test, since it records the deepest level of embedded drawing
    // that is read at the end.
    const TW_FakeGraphicDocumentFactory factory;
    // The folder is removed with this object, so it must outlive each draw that reads a file from
    // it.
    QTemporaryDir folder;
    const QString jpegNamedPng = folder.filePath(u"photo.png"_s);
    QFile::copy(Fixture(u"pattern.jpg"_s), jpegNamedPng);
    struct TCase
    {
        QString File;
        uint16_t Text;
    };
    // Files that exist but cannot be read as a picture give text 2816; a file that is not there
    // gives 2951.
    for (const TCase& c :
         {TCase{Corpus(u"truncated.png"_s), 2816}, TCase{Corpus(u"huge_header.png"_s), 2816},
          TCase{Corpus(u"wrong_extension.png"_s), 2816}, TCase{Corpus(u"zero_byte.png"_s), 2816},
          TCase{folder.filePath(u"missing.png"_s), 2951}}) {
        SCOPED_TRACE(c.File.toStdString());
        TPictureGraphic g;
        // A good picture is loaded first, so that the failed load has something it could damage.
        // The bytes saved next are compared with those after the draw.
        g.Element->PictureDataSource()->NewPictureFromFile(Fixture(u"pattern.png"_s));
        const QByteArray before = g.Element->PictureDataSource()->PictureData()->Data();
        g.AddDocument(c.File);
        g.Draw();
        EXPECT_EQ(g.Problem(), LocalizedStringFmt(c.Text, {c.File}));
        EXPECT_EQ(g.Element->PictureDataSource()->PictureData()->Data(), before);
        EXPECT_EQ(g.Element->PictureDataSource()->PictureType(), gpt_mcm);
        EXPECT_FALSE(g.Element->LastDrawOK);
    }
    // A picture whose name says PNG but holds a JPEG loads: the data decide.
    TPictureGraphic g;
    g.Element->PictureDataSource()->SetPictureType(gpt_mcm);
    g.AddDocument(jpegNamedPng);
    g.Draw();
    EXPECT_TRUE(g.Problem().isEmpty()) << g.Problem().toStdString();
    // A self-embedding graphic draws, down to its last level.
    TPictureGraphic self;
    self.Element->PictureDataSource()->NewPictureFromFile(Fixture(u"self_embedding.wgf"_s));
    self.Draw();
    EXPECT_TRUE(self.Element->LastDrawOK);
    // The graphic contains itself, so only the depth limit ends the drawing. Reaching exactly that
    // limit shows that the levels are not cut short, and the draw still counts as successful.
    EXPECT_EQ(factory.DeepestDraw, TWClass_PictureDataSource::MaxEmbeddedGraphicDepth);
}

TEST(PictureElement, AMissingLayoutListPictureIsAProblem)
{
    TPictureGraphic g;
    // For this type the picture is looked up by the data source name, and that name appears in the
    // problem text when the lookup fails.
    g.Element->PictureDataSource()->SetPictureType(gpt_Layoutlist);
    g.Element->PictureDataSource()->SetDataSourceName(u"Logo"_s);
    g.Draw();
    EXPECT_EQ(g.Problem(), LocalizedStringFmt(2953, {u"Logo"_s}));
}

// Runs through three states: no manager, a connected one and a disconnected one. Deletion is
// allowed in each, but only the connected manager hears of it.
TEST(PictureElement, TheUserCanDeleteTheElementAndTheOverlayManagerIsToldFirst)
{
    TPictureGraphic g;
    g.Element->Basic()->SetElementName(u"Map overlay"_s);
    EXPECT_TRUE(g.Element->BeforeUserDelete());
    TW_FakeOverlayManager manager;
    g.Element->ConnectOvlManager(&manager);
    EXPECT_TRUE(g.Element->BeforeUserDelete());
    // Stops the test if nothing was recorded, because front() on an empty container is undefined.
    ASSERT_EQ(manager.DeletedElements.size(), 1u);
    EXPECT_EQ(manager.DeletedElements.front(), g.Element);
    EXPECT_EQ(manager.DeletedNames.front(), u"Map overlay"_s);
    // After the disconnect the count must stay at 1, which shows that the element no longer
    // reports to the manager.
    g.Element->DisconnectOvlManager();
    EXPECT_TRUE(g.Element->BeforeUserDelete());
    EXPECT_EQ(manager.DeletedElements.size(), 1u);
}

} // namespace PictureElementTestDetail

namespace PictureElementTestDetail {

// The width selects one of three states: below zero the item gets no picture data, zero gives it a
// picture object without pixels, and above zero a white bitmap of the given size. The list keeps
// the item; the returned pointer is only for further set-up.
TWClass_DocumentItem* AddPictureDocument(TADCGraphicADCs& adcs, const QString& name, const QString& type,
                                         int width, int height)
{
    TWClass_DocumentItem* item = adcs.ADCList->AddDocumentName(name);
    item->SetADC_TYPE(type);
    if (width >= 0) {
        auto picture = std::make_unique<TSJPGImage>();
        if (width > 0) {
            QImage image(width, height, QImage::Format_RGB32);
            image.fill(Qt::white);
            picture->BitmapToImage(image);
        }
        item->ADC_PRDATA = std::move(picture);
    }
    return item;
}

QStringList DocumentNames(const TADCGraphicADCs& adcs)
{
    QStringList names;
    for (qsizetype i = 0; i < adcs.ADCList->Count(); ++i)
        names.append(adcs.ADCList->GetDocumentName(i));
    return names;
}

// The two filters look at different things. KeepImagesOnly goes by the type in either letter case:
// b (pdf) and e (no type) go although they have pixels, while c and d stay without any.
// RemoveEmptyPictures then goes by the pixels and drops c, whose picture is empty, and d, which
// has no picture.
TEST(PictureDocuments, OnlyRasterTypesAndPicturesWithPixelsStay)
{
    TADCGraphicADCs adcs;
    AddPictureDocument(adcs, u"a"_s, u"JPG"_s, 4, 3);
    AddPictureDocument(adcs, u"b"_s, u"pdf"_s, 4, 3);
    AddPictureDocument(adcs, u"c"_s, u"png"_s, 0, 0);
    AddPictureDocument(adcs, u"d"_s, u"TIF"_s, -1, -1);
    AddPictureDocument(adcs, u"e"_s, QString(), 4, 3);
    adcs.KeepImagesOnly();
    EXPECT_EQ(DocumentNames(adcs), (QStringList{u"a"_s, u"c"_s, u"d"_s}));
    adcs.RemoveEmptyPictures();
    EXPECT_EQ(DocumentNames(adcs), QStringList{u"a"_s});
}

// Covers an angle of 90, log information whose angle was left alone, and no log information at
// all. Only the first picture turns, so its 40 x 10 becomes 10 x 40.
TEST(PictureDocuments, PicturesTurnByTheAngleOfTheirLogInformation)
{
    TADCGraphicADCs adcs;
    TWClass_DocumentItem* turned = AddPictureDocument(adcs, u"a"_s, u"JPG"_s, 40, 10);
    turned->ADC_PicLogInfo = std::make_unique<TADCPicLogInfo>();
    turned->ADC_PicLogInfo->Angle = 90;
    TWClass_DocumentItem* straight = AddPictureDocument(adcs, u"b"_s, u"JPG"_s, 40, 10);
    straight->ADC_PicLogInfo = std::make_unique<TADCPicLogInfo>();
    AddPictureDocument(adcs, u"c"_s, u"JPG"_s, 40, 10);
    adcs.RotateImages();
    EXPECT_EQ(turned->PreparedPicture()->Width(), 10);
    EXPECT_EQ(turned->PreparedPicture()->Height(), 40);
    EXPECT_EQ(straight->PreparedPicture()->Width(), 40);
    EXPECT_EQ(adcs.ADCList->Item(2)->PreparedPicture()->Width(), 40);
}

TEST(PictureDocuments, PictureLogPagesAreFoundByPageAndExactRangeAndClearedWithTheList)
{
    TADCGraphicADCs adcs;
    TADCPictureLogPages& pages = *adcs.PictureLogPages;
    TADCPictureLogPage* first = pages.AddPage(1, 0.0, 12.5);
    ASSERT_NE(first->PageImage, nullptr);
    EXPECT_TRUE(first->PageImage->IsEmpty());
    // Adding a second page must not disturb the first: the pointer got earlier is still the one
    // FindPage returns below.
    TADCPictureLogPage* second = pages.AddPage(2, 12.5, 25.0);
    EXPECT_EQ(pages.FindPage(2, 12.5, 25.0), second);
    EXPECT_EQ(pages.FindPage(1, 0.0, 12.5), first);
    // The range is compared without tolerance, so an end of 12.50001 does not find the page stored
    // with 12.5. The next check shows that a matching range is not enough either when the page
    // number differs.
    EXPECT_EQ(pages.FindPage(1, 0.0, 12.50001), nullptr);
    EXPECT_EQ(pages.FindPage(3, 12.5, 25.0), nullptr);
    // From here each field gets a value other than its cleared state, so that the checks after
    // Clear() can tell a reset field from one that was never set.
    pages.Header = std::make_unique<TADCPictureLogHeader>();
    adcs.ActProblem = u"x"_s;
    adcs.ActProblemMsgID = 7;
    adcs.ADCObjectsINVID = u"0301640001"_s;
    adcs.ForeignADCIDs.append(u"17"_s);
    adcs.ADCList->AddDocumentName(u"a"_s);
    adcs.Clear();
    EXPECT_TRUE(adcs.ActProblem.isEmpty());
    EXPECT_EQ(adcs.ActProblemMsgID, 0);
    EXPECT_TRUE(adcs.ADCObjectsINVID.isEmpty());
    EXPECT_TRUE(adcs.ForeignADCIDs.isEmpty());
    EXPECT_EQ(adcs.ADCList->Count(), 0);
    EXPECT_EQ(pages.Count(), 0);
    EXPECT_NE(pages.Header, nullptr); // the header stays
    pages.AddPage(1, 0.0, 1.0);
    // Unlike Clear(), this call drops the header together with the pages. A page is added just
    // before, so the count has something to lose.
    adcs.ClearPictureLogPages();
    EXPECT_EQ(pages.Count(), 0);
    EXPECT_EQ(pages.Header, nullptr);
}

} // namespace PictureElementTestDetail
