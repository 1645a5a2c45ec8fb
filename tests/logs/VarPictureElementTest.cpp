// The variable picture element: what it is, pictures from a frame query (one page per record),
// picture files that are refused without being opened, storing without the picture's data, the
// binding to a map document and the turn of the map's north arrow.

#include "BorlexTestSupport.h"
#include "ClassDataTestSupport.h"
#include "LayerTestSupport.h"
#include "TVEZOMapLayoutAnswers.h"
#include "TW_FakeGraphic.h"
#include "TW_FakeVarPictureQueries.h"
#include "TW_TestObjectFrame.h"

#include "documents/TADC_Types.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TADCGraphicADCs.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphics/elements/symbols/TW_DrawSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "logs/elements/TW_DrawVarPicture.h"
#include "logs/hooks/IBorlexVarPictureQueries.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TLoadedSingleQueryResults.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>

using namespace Qt::StringLiterals;

// A part of no registered class: writing it fails.
class TVarPictureUnregisteredPart : public TW_Borlex
{
    BORLEX_CLASS(TVarPictureUnregisteredPart)
};

BORLEX_CLASS_IMPL(TVarPictureUnregisteredPart, TW_Borlex)

// The map layout of the tests: a north arrow and one frame element of its own.
class TVarPictureFakeMapLayout : public TW_Borlex, public TVEZOMapLayoutAnswers
{
    // The class is both a storable part and the answering interface. As a part it can be inserted
    // into the element, and MapLayoutInterface then finds the interface on it.
    BORLEX_CLASS(TVarPictureFakeMapLayout)

    TVEZOMapLayoutExtent* VEZO_MapLayoutExtent() override { return &Extent; }
    // Returns a copy of the current state, so a test may change Arrow between two calls and the
    // next call sees the change.
    TVEZONorthArrow VEZO_NorthArrow() const override { return Arrow; }
    // Keeps the rectangle for a later comparison and adds exactly one child, so a list count of 1
    // means that this was called once and no north arrow followed.
    void VEZO_AddMapElements(TW_Borlex& elementList, const TWRect& mapRect) override
    {
        MapRect = mapRect;
        elementList.Insert(TW_Borlex::CreateChild<TWClass_DrawSymbol>(&elementList));
    }

    TVEZOMapLayoutExtent Extent;
    TVEZONorthArrow Arrow;
    TWRect MapRect;
};

BORLEX_CLASS_IMPL(TVarPictureFakeMapLayout, TW_Borlex)

namespace VarPictureElementTestDetail {

// The directory macro has to expand to a plain string literal, because it is joined with the next
// literal at compile time.
QString Fixture(const QString& name)
{
    return QStringLiteral(BORLEX_FIXTURES_DIR "/pictures/") + name;
}

// The element belongs to no frame or graphic. Frame queries therefore reach it only through a
// TW_FakeVarPictureQueries that the test keeps alive.
std::unique_ptr<TWClass_DrawVarPicture> Element(uint8_t source, const QString& macro,
                                                const QString& dataSource = QString())
{
    auto element = TW_Borlex::CreateRoot<TWClass_DrawVarPicture>();
    TWClass_PictureDataSource* data = element->PictureDataSource();
    data->SetVarPictureSource(source);
    data->SetPictureSourceMacro(macro);
    data->SetMacroDataSource(dataSource);
    return element;
}

TEST(VarPictureElement, ANewElementIsAVariableImage)
{
    auto element = TW_Borlex::CreateRoot<TWClass_DrawVarPicture>();
    EXPECT_EQ(element->Basic()->Ident(), WLOT_DrawVarPicture);
    EXPECT_EQ(element->BorlexClassRegGUID(), 212);
    EXPECT_EQ(element->GetUserClassName(), LocalizedString(1511));
    EXPECT_EQ(element->ClassImageIndex(), 48);
    // Until the map subsystem gives the map layout a class, it is an empty part kept as stored.
    ASSERT_NE(element->VEZOMapLayout(), nullptr);
    // The part is recognised by this ident; the map layout test further down gives its replacement
    // the same one.
    EXPECT_EQ(element->VEZOMapLayout()->Ident(), TWClass_DrawVarPicture::PropVEZOMapLayout);
    EXPECT_EQ(element->MapLayoutInterface(), nullptr);
    // Loaded again it stays a variable picture.
    auto loaded = TW_Borlex::CreateRoot<TWClass_DrawVarPicture>();
    loaded->LoadFromBytes(element->SaveToBytes());
    EXPECT_EQ(loaded->Basic()->Ident(), WLOT_DrawVarPicture);
}

// Pages are counted by records and not by files: the names picture1.png and so on are not created
// here, yet each gives a page. File pages keep the type gpt_empty at this stage, while layout
// pages already have gpt_Layoutlist.
TEST(VarPictureElement, EachRecordOfTheFrameQueryIsAPage)
{
    struct TCase
    {
        uint8_t Source;
        // A value of -1 means that the query gives no result at all, as opposed to 0, a result
        // without records. Both end with no page and the same problem.
        int Records;
        int32_t Pages;
        TGraphPictureType Type;
        bool NoResults;
    };
    for (const TCase& c :
         {TCase{gvps_file, 3, 3, gpt_empty, false}, TCase{gvps_layoutlist, 3, 3, gpt_Layoutlist, false},
          TCase{gvps_file, 1, 1, gpt_empty, false}, TCase{gvps_file, 0, 0, gpt_empty, true},
          TCase{gvps_layoutlist, -1, 0, gpt_empty, true}}) {
        // Built anew for each case so that no values carry over. Nothing hands it to the element,
        // so it must exist before CreateElementPictures is called.
        TW_FakeVarPictureQueries queries;
        queries.NoResult = c.Records < 0;
        for (int i = 0; i < c.Records; ++i)
            queries.Values.append(u"picture%1.png"_s.arg(i + 1));
        auto element = Element(c.Source, u"$FILE$"_s, u"Pictures"_s);
        element->CreateElementPictures();
        EXPECT_EQ(queries.AskedSource, u"Pictures"_s);
        EXPECT_EQ(element->CALC_GetPageCount(), c.Pages) << int(c.Source) << " " << c.Records;
        EXPECT_EQ(element->PictureDataSource()->PictureType(), c.Type) << int(c.Source) << " " << c.Records;
        // Without records the problem says the query had none.
        EXPECT_EQ(element->GraphicADCs().ActProblem == LocalizedString(1662), c.NoResults) << c.Records;
        // The list item carries the untranslated macro, not the file name of its record.
        if (c.Pages > 0)
            EXPECT_EQ(element->GraphicADCs().ADCList->Item(0)->ADC_NAME(), u"$FILE$"_s);
    }
}

// No fake queries exist in this test. The outcome is no page and also no problem, unlike a query
// that ran and found nothing.
TEST(VarPictureElement, WithoutDataDatabaseNoQueryRuns)
{
    auto element = Element(gvps_file, u"$FILE$"_s, u"Pictures"_s);
    element->CreateElementPictures();
    EXPECT_EQ(element->CALC_GetPageCount(), 0);
    EXPECT_TRUE(element->GraphicADCs().ActProblem.isEmpty());
    // Class data with a data source is drawn by the picture base.
    auto classData = Element(gvps_classdata, QString(), u"Pictures"_s);
    classData->CreateElementPictures();
    EXPECT_EQ(classData->PictureDataSource()->PictureType(), gpt_classdata);
}

// The cases separate three outcomes: a FIFO, a folder and a device give 10730, a regular file that
// is too large gives 10731, and a readable picture gives no problem and the type gpt_mcm.
TEST(VarPictureElement, AFileFromTheMacroIsShownAndAnythingButARegularFileIsNotRead)
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath(u"pipe.png"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString large = folder.filePath(u"large.png"_s);
    {
        // The inner block closes the file before an element looks at it.
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Sparse: 300 MB claimed, nothing written.
        ASSERT_TRUE(file.resize(qint64(300) * 1024 * 1024));
    }
    struct TCase
    {
        QString Path;
        QString Problem;
    };
    for (const TCase& c :
         {TCase{fifo, LocalizedStringFmt(10730, {fifo})},
          TCase{folder.path(), LocalizedStringFmt(10730, {folder.path()})},
          TCase{u"/dev/zero"_s, LocalizedStringFmt(10730, {u"/dev/zero"_s})},
          TCase{large, LocalizedStringFmt(10731, {large})}, TCase{Fixture(u"pattern.png"_s), QString()}}) {
        // A FIFO that were opened for reading would wait here for a writer.
        auto element = Element(gvps_file, c.Path);
        element->CreateElementPictures();
        EXPECT_EQ(element->GraphicADCs().ActProblem, c.Problem) << c.Path.toStdString();
        // Holds in both directions: a refused file must not leave the type gpt_mcm behind, and an
        // accepted one must have it.
        EXPECT_EQ(element->PictureDataSource()->PictureType() == gpt_mcm, c.Problem.isEmpty());
    }
    // Named by a frame-query record, a FIFO is not read when its page is prepared either.
    TW_FakeVarPictureQueries queries;
    // The first record is the FIFO, so it is the page prepared first. The two pages are counted
    // without complaint, and the refusal comes with PreparePictureElement, as 2816 instead of the
    // 10730 of the direct path.
    queries.Values = {fifo, Fixture(u"pattern.png"_s)};
    auto paged = Element(gvps_file, fifo, u"Pictures"_s);
    paged->CreateElementPictures();
    ASSERT_EQ(paged->CALC_GetPageCount(), 2);
    paged->PreparePictureElement();
    EXPECT_EQ(paged->GraphicADCs().ActProblem, LocalizedStringFmt(2816, {fifo}));
    // A FIFO found as the name's picture variant is not read either.
    auto variant = Element(gvps_file, folder.filePath(u"pipe"_s));
    variant->CreateElementPictures();
    EXPECT_NE(variant->PictureDataSource()->PictureType(), gpt_mcm);
}

// Noise does not compress: the picture is much larger than the element without it.
QString NoisePicture(const QTemporaryDir& folder)
{
    const QString file = folder.filePath(u"noise.png"_s);
    QImage image(64, 64, QImage::Format_RGB32);
    // The colours are computed, not random, so each run gets the same picture. The remainder keeps
    // each channel within 0 to 255: at x = 2, y = 3 red is (194 + 93) % 256 = 31, green 78 and
    // blue (14 + 303) % 256 = 61.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, qRgb((x * 97 + y * 31) % 256, (x * y * 13) % 256, (x * 7 + y * 101) % 256));
    // An empty name reports that saving failed; callers assert on it before they use the file.
    return image.save(file, "PNG") ? file : QString();
}

// A PNG whose header claims 1,000,000 x 1,000,000 pixels (with its correct checksum) and no data.
QByteArray HugeClaimPng()
{
    QByteArray bytes;
    // QDataStream writes integers with the high byte first by default, which is the order PNG
    // requires.
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // writeRawData adds no length in front, unlike the stream operators for strings and byte
    // arrays.
    out.writeRawData("\x89PNG\r\n\x1a\n", 8);
    // The length of the header data: two sizes of 4 bytes and five single bytes, 4 + 4 + 5 = 13.
    out << quint32(13);
    out.writeRawData("IHDR", 4);
    // Eight bits per channel and colour type 2 mean 3 bytes per pixel, so the claimed picture
    // would need 3,000,000,000,000 bytes once unpacked.
    out << quint32(1000000) << quint32(1000000) << quint8(8) << quint8(2) << quint8(0) << quint8(0)
        << quint8(0);
    // The checksum covers the chunk name and the 13 bytes above, so changing a size makes a new
    // value necessary. With a wrong one the file could be refused for its checksum and the claimed
    // size would go untested.
    out << quint32(0xd30faf2au);
    // The closing chunk has no data: length 0, then its name and its checksum.
    out << quint32(0);
    out.writeRawData("IEND\xae\x42\x60\x82", 8);
    return bytes;
}

// Four kinds of damage give the same answer, 2816 with the path: no bytes, half a picture, an
// absurd size in a valid header, and text under a picture name. The problem is there right after
// CreateElementPictures, before anything is drawn.
TEST(VarPictureElement, BrokenPictureFilesAreProblemsAndNoPicture)
{
    QTemporaryDir folder;
    QFile good(Fixture(u"pattern.png"_s));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray png = good.readAll();
    struct TCase
    {
        QString Name;
        QByteArray Bytes;
    };
    for (const TCase& c :
         {TCase{u"empty.png"_s, QByteArray()}, TCase{u"truncated.png"_s, png.left(png.size() / 2)},
          TCase{u"huge.png"_s, HugeClaimPng()}, TCase{u"text.png"_s, QByteArray("not a picture")}}) {
        const QString path = folder.filePath(c.Name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.Bytes);
        // Closing writes out the buffered bytes, so the element sees the complete file.
        file.close();
        auto element = Element(gvps_file, path);
        element->CreateElementPictures();
        EXPECT_EQ(element->GraphicADCs().ActProblem, LocalizedStringFmt(2816, {path}))
            << c.Name.toStdString();
        EXPECT_NE(element->PictureDataSource()->PictureType(), gpt_mcm) << c.Name.toStdString();
    }
}

// Saves a whole layout document to disk, where the next test saves a single element to bytes. Both
// check that the stored form lacks the picture and that the open element loses nothing by saving.
TEST(VarPictureElement, ALayoutFileHoldsNoPictureAndTheOpenLayoutStillShowsIt)
{
    QTemporaryDir folder;
    const QString file = NoisePicture(folder);
    ASSERT_FALSE(file.isEmpty());
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layout->SetIsLayout(true);
    auto* element = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawVarPicture>();
    TWClass_PictureDataSource* source = element->PictureDataSource();
    source->SetVarPictureSource(gvps_file);
    source->SetPictureSourceMacro(file);
    element->CreateElementPictures();
    // CurrentImage is read only after this step, which prepares the picture for display.
    element->Picture()->PreparePicture();
    // The address is kept on purpose: finding the same pointer after saving shows that the image
    // was neither dropped nor built again.
    const TSJPGImage* shown = source->CurrentImage();
    ASSERT_NE(shown, nullptr);
    // A separate byte array, so it keeps the bytes for comparison even if the source's own data is
    // emptied during a save.
    const QByteArray picture = source->PictureData()->Data();

    const QString saved = folder.filePath(u"layout.wlo"_s);
    layout->SaveToFile(saved);
    QFile stored(saved);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_FALSE(stored.readAll().contains(picture));
    EXPECT_EQ(source->PictureData()->Data(), picture);
    EXPECT_EQ(source->CurrentImage(), shown);
    // A save that fails keeps it too.
    EXPECT_THROW(layout->SaveToFile(folder.filePath(u"no/such/folder/x.wlo"_s)), std::exception);
    EXPECT_EQ(source->PictureData()->Data(), picture);
    EXPECT_EQ(source->CurrentImage(), shown);
}

// Covers one element through three stages: a successful save, a fresh element loaded from those
// bytes, and a save that breaks off with an exception.
TEST(VarPictureElement, ALayoutIsStoredWithoutThePictureWhichStaysOpen)
{
    QTemporaryDir folder;
    const QString file = NoisePicture(folder);
    ASSERT_FALSE(file.isEmpty());
    auto element = Element(gvps_file, file);
    element->CreateElementPictures();
    TWClass_PictureDataSource* source = element->PictureDataSource();
    ASSERT_EQ(source->PictureType(), gpt_mcm);
    element->Picture()->PreparePicture();
    const TSJPGImage* shown = source->CurrentImage();
    ASSERT_NE(shown, nullptr);
    const QByteArray picture = source->PictureData()->Data();
    // Makes the size comparison below meaningful: the picture has to be clearly larger than an
    // element stored without it.
    ASSERT_GT(picture.size(), 2000);

    const QByteArray stored = element->SaveToBytes();
    EXPECT_FALSE(stored.contains(picture));
    // The search above finds only the exact bytes; the size would also give away a picture stored
    // in another form.
    EXPECT_LT(stored.size(), picture.size());
    // The open element still holds and shows its picture.
    EXPECT_EQ(source->PictureData()->Data(), picture);
    EXPECT_EQ(source->PictureType(), gpt_mcm);
    EXPECT_EQ(source->CurrentImage(), shown);
    auto loaded = TW_Borlex::CreateRoot<TWClass_DrawVarPicture>();
    loaded->LoadFromBytes(stored);
    ASSERT_NE(loaded->PictureDataSource(), nullptr);
    const TBorlexStream* loadedData = loaded->PictureDataSource()->PictureData();
    // Either no stream or an empty one is accepted as no picture.
    EXPECT_TRUE(!loadedData || loadedData->Data().isEmpty());
    // The macro is what survives in the stored element, so the picture can be fetched from its
    // file again.
    EXPECT_EQ(loaded->PictureDataSource()->PictureSourceMacro(), file);

    // A write that fails part-way gives the picture back as well.
    auto part = TW_Borlex::CreateRoot<TVarPictureUnregisteredPart>();
    part->SetIdent(200);
    // As a child of the data source, the part is reached while that source is being written, so
    // the exception comes in the middle of the save.
    source->Insert(std::move(part));
    EXPECT_THROW(element->SaveToBytes(), EBorlexError);
    // The picture has to come back on the exception path too; otherwise a failed save would empty
    // the element that is still open.
    EXPECT_EQ(source->PictureData()->Data(), picture);
    EXPECT_EQ(source->PictureType(), gpt_mcm);
    EXPECT_EQ(source->CurrentImage(), shown);
}

// Binding needs three things together: the type gpt_adc, the source gvps_adc, and a macro that is
// the whole word "map" in any case. It then replaces the macro by the document's name and takes
// the link from the entry type, with a folder giving gpadcl_database. If one condition fails,
// macro and link stay as they were; "Maps" stays "Maps" with gpadcl_location.
TEST(VarPictureElement, OnlyTheMacroMapBindsAMapDocument)
{
    struct TCase
    {
        TGraphPictureType Type;
        uint8_t Source;
        QString Macro;
        int32_t EntryType;
        bool Binds;
        uint8_t Link;
    };
    const QString kept = u"Map"_s;
    for (const TCase& c : {TCase{gpt_adc, gvps_adc, u"MAP"_s, AdcTet_Project, true, gpadcl_project},
                           TCase{gpt_adc, gvps_adc, u"map"_s, AdcTet_Location, true, gpadcl_location},
                           TCase{gpt_adc, gvps_adc, u"Map"_s, AdcTet_InvId, true, gpadcl_invid},
                           TCase{gpt_adc, gvps_adc, u"Map"_s, AdcTet_Folder, true, gpadcl_database},
                           TCase{gpt_adc, gvps_adc, u"Maps"_s, AdcTet_Project, false, gpadcl_location},
                           TCase{gpt_adc, gvps_adc, u"$MAP$"_s, AdcTet_Project, false, gpadcl_location},
                           TCase{gpt_adc, gvps_adc, QString(), AdcTet_Project, false, gpadcl_location},
                           TCase{gpt_mcm, gvps_adc, u"MAP"_s, AdcTet_Project, false, gpadcl_location},
                           TCase{gpt_adc, gvps_file, u"MAP"_s, AdcTet_Project, false, gpadcl_location}}) {
        auto element = Element(c.Source, c.Macro);
        TWClass_PictureDataSource* source = element->PictureDataSource();
        // Set by hand because this test creates no pictures that would determine the type.
        source->SetPictureType(c.Type);
        auto map = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
        map->SetADC_NAME(u"Site plan"_s);
        map->SetADC_TYPE(u"WGM"_s);
        EXPECT_EQ(element->VEZO_AssignMap(map.get(), c.EntryType), c.Binds) << c.Macro.toStdString();
        EXPECT_EQ(source->PictureADCLink(), c.Link) << c.Macro.toStdString();
        EXPECT_EQ(source->PictureSourceMacro(), c.Binds ? u"Site plan"_s : c.Macro) << c.Macro.toStdString();
    }
    // Only a document binds.
    auto element = Element(gvps_adc, u"MAP"_s);
    element->PictureDataSource()->SetPictureType(gpt_adc);
    EXPECT_FALSE(element->VEZO_AssignMap(nullptr, AdcTet_Project));
    // A valid object of another class must be turned down just like a null pointer.
    auto notADocument = TW_Borlex::CreateRoot<TWClass_PictureDataSource>();
    EXPECT_FALSE(element->VEZO_AssignMap(notADocument.get(), AdcTet_Project));
    // Without a map the element shows none and scales nothing.
    EXPECT_FALSE(element->VEZO_ShowsMap());
    // The factor 1.0 leaves a scale unchanged.
    EXPECT_DOUBLE_EQ(element->VEZO_ScaleMap(500.0), 1.0);
}

// The result is in tenths of a degree, counted against the map's angle: 45.5 gives 3600 - 455 =
// 3145. Full turns are taken out first, so 360 is treated like 0, and -90 like 270, which gives
// 3600 - 2700 = 900. An unturned map gives 3600, not 0.
TEST(VarPictureElement, TheNorthArrowTurnsAgainstTheMap)
{
    struct TCase
    {
        double Angle;
        uint16_t Rotation;
    };
    for (const TCase& c : {TCase{90.0, 2700}, TCase{0.0, 3600}, TCase{360.0, 3600}, TCase{270.0, 900},
                           TCase{45.5, 3145}, TCase{-90.0, 900}}) {
        TVEZONorthArrow arrow;
        arrow.Drawn = true;
        arrow.XPos = 100;
        arrow.YPos = 200;
        arrow.X1 = 10;
        arrow.Y1 = 20;
        arrow.Width = 50;
        arrow.Height = 80;
        arrow.Angle = c.Angle;
        EXPECT_EQ(TWClass_DrawVarPicture::NorthArrowRotation(c.Angle), c.Rotation) << c.Angle;
        const std::unique_ptr<TWClass_DrawSymbol> symbol =
            TWClass_DrawVarPicture::CreateNorthArrow(arrow, nullptr);
        const TWClass_SingleSymbol* definition = symbol->GetSymbol()->SymbolDefs();
        EXPECT_EQ(definition->Index(), TWClass_DrawVarPicture::NorthArrowSymbol);
        EXPECT_EQ(definition->SymbolAngle(), c.Rotation) << c.Angle;
        // The position is the sum of the two offsets, 100 + 10 = 110 across and 200 + 20 = 220
        // down; width and height are taken over unchanged.
        EXPECT_EQ(symbol->Basic()->XPos(), 110);
        EXPECT_EQ(symbol->Basic()->YPos(), 220);
        EXPECT_EQ(symbol->Basic()->XWide(), 50);
        EXPECT_EQ(symbol->Basic()->YWide(), 80);
    }
}

// First asks the element with its empty placeholder, then with the fake layout in its place, and
// finally with the arrow switched on. Each successful call fills a list of its own, so the counts
// do not add up.
TEST(VarPictureElement, TheMapLayoutsExtrasAndTheNorthArrowBecomeElements)
{
    auto element = TW_Borlex::CreateRoot<TWClass_DrawVarPicture>();
    element->SetElementPosition(100, 100, 800, 400);
    element->SetExtention();
    auto list = TW_Borlex::CreateRoot<TW_Borlex>();
    // The empty part kept for a map layout answers nothing.
    EXPECT_FALSE(element->VEZO_AddFeatureElements(*list));

    auto layout = TW_Borlex::CreateRoot<TVarPictureFakeMapLayout>();
    // The pointer is taken before ownership moves into the element, because the test still changes
    // the arrow afterwards.
    TVarPictureFakeMapLayout* fake = layout.get();
    // The element finds its map layout by this ident. The placeholder carries the same one and is
    // therefore deleted before the replacement goes in.
    layout->SetIdent(TWClass_DrawVarPicture::PropVEZOMapLayout);
    element->Delete(element->VEZOMapLayout());
    element->Insert(std::move(layout));
    ASSERT_EQ(element->MapLayoutInterface(), fake);
    EXPECT_TRUE(element->VEZO_AddFeatureElements(*list));
    // One entry: the fake's own symbol. The arrow has not been switched on yet, so none is added.
    EXPECT_EQ(list->Count(), 1);
    // The layout is given the element's own extent as the map rectangle.
    EXPECT_EQ(fake->MapRect, element->ExtR);
    fake->Arrow.Drawn = true;
    fake->Arrow.Angle = 90.0;
    fake->Arrow.Width = 40;
    fake->Arrow.Height = 60;
    auto withArrow = TW_Borlex::CreateRoot<TW_Borlex>();
    EXPECT_TRUE(element->VEZO_AddFeatureElements(*withArrow));
    // This must hold before the next line: the unchecked cast relies on the arrow standing second,
    // behind the symbol that the fake inserted.
    ASSERT_EQ(withArrow->Count(), 2);
    const auto* arrow = static_cast<const TWClass_DrawSymbol*>(withArrow->At(1));
    EXPECT_EQ(arrow->GetSymbol()->SymbolDefs()->SymbolAngle(), 2700);
}

// An element outside a frame is offered just the two general entries. Only their ends are
// compared, so what stands in front of the display text is left open here.
TEST(VarPictureElement, TheDataSourceListOffersTheAutomaticTextsAndTheQueries)
{
    auto element = TW_Borlex::CreateRoot<TWClass_DrawVarPicture>();
    QStringList list;
    element->TabList_AddListItems(element->PictureDataSource(), 0, list);
    ASSERT_EQ(list.size(), 2);
    EXPECT_TRUE(list[0].endsWith(u"(Automatic)"_s)) << list[0].toStdString();
    EXPECT_TRUE(list[1].endsWith(u"Object manager query [->UTQREP]"_s)) << list[1].toStdString();
    EXPECT_EQ(element->TabList_GetInfoHint(0), LocalizedString(2715));
}

// The frame's object has one table with class data, so one entry follows the two general ones. Its
// text is built from the display name and the table name, "Sketch [SKETCH]".
TEST(VarPictureElement, TheDataSourceListOffersTheDrawingClassesOfTheFramesObject)
{
    LayerTestSupport::TLayerObject object;
    AddClassDataTestTable(object, u"SKETCH"_s)->Description()->SetDisplayNameCLDefault(u"Sketch"_s);
    object.Check();
    object.Table(u"SKETCH"_s).SetTableClassData(TW_Borlex::CreateRoot<TW_TestPreviewClassData>());
    auto graphic = TW_FakeGraphic::Create();
    auto* frame = graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
    auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
    loaded->Initialize(&object.Object(), false, QString());
    // The object belongs to the local TLayerObject, so the loaded object must not hold on to it as
    // its own.
    loaded->SetHoldBorlexObjectInstance(false);
    frame->SetFirstObject(std::move(loaded));
    frame->ObjectCount = 1;
    // The element has to sit inside the frame, since the frame is its way to the object and its
    // tables.
    auto* element = frame->Add(TW_Borlex::CreateRoot<TWClass_DrawVarPicture>());
    QStringList list;
    element->TabList_AddListItems(element->PictureDataSource(), 0, list);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[2], u"77\tSketch [SKETCH]"_s);
}

// The element's page at one pixel per millimetre on the screen.
QImage DrawnPage(TWClass_DrawVarPicture& element)
{
    QImage image(210, 297, QImage::Format_RGB32);
    // A new QImage has undefined pixels; without the fill, the later search for red could hit
    // leftovers.
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        // At 25.4 dots per inch one pixel is one millimetre. The page of 2100 x 2970 units falls
        // on 210 x 297 pixels, so ten units make one pixel.
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_Raster, 25.4, 2100, 2970, image.rect());
        TWO_DeviceContext dc(&painter);
        TWL_DrawOptions options;
        InitDrawOptions(0, options);
        options.OutDest = WLDT_Screen;
        // Reaches far beyond the page on each side, so the clip rectangle cuts off nothing that
        // belongs to it.
        options.ClipRect = TWRect{-10000, -10000, 10000, 10000};
        element.DrawToDevice(&dc, nullptr, world, options);
    }
    // The inner block has already ended the device context that uses this painter, and the painter
    // is closed before the image is handed out.
    painter.end();
    return image;
}

// Draws one readable picture and one FIFO through the same steps. The element's 800 x 400 units at
// 100, 100 cover the pixels 10 to 90 across and 10 to 50 down.
TEST(VarPictureElement, TheFoundPictureIsDrawnAndARefusedOneShowsTheRedFrame)
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath(u"pipe.png"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {Fixture(u"pattern.png"_s), fifo}) {
        const bool good = path != fifo;
        auto graphic = TW_FakeGraphic::Create();
        auto* element = graphic->Add(Element(gvps_file, path));
        element->SetElementPosition(100, 100, 800, 400);
        element->SetExtention();
        element->CreateElementPictures();
        const QImage page = DrawnPage(*element);
        EXPECT_EQ(element->LastDrawOK, good) << path.toStdString();
        bool red = false;
        // Looks for pure red, 255, 0, 0, anywhere on the page and stops at the first hit. The
        // picture's own red has the value 220, so it is not taken for the frame.
        for (int y = 0; y < page.height() && !red; ++y)
            for (int x = 0; x < page.width() && !red; ++x)
                red = page.pixel(x, y) == qRgb(255, 0, 0);
        EXPECT_EQ(red, !good) << path.toStdString();
        if (good) {
            // The picture's red half lies left in the element.
            EXPECT_EQ(QColor(page.pixel(20, 30)).red(), 220);
        }
    }
}

// Compares with a plain picture at the same position instead of fixed numbers, so the test checks
// just the extra 100 units on each side and stays valid if the base margin changes.
TEST(VarPictureElement, TheRefreshAreaLeavesRoomAroundThePicture)
{
    auto element = TW_Borlex::CreateRoot<TWClass_DrawVarPicture>();
    element->SetElementPosition(100, 100, 800, 400);
    element->SetExtention();
    const TWRect rect = element->CalculateScreenRefreshRectangle();
    auto plain = TW_Borlex::CreateRoot<TWClass_DrawPicture>();
    plain->SetElementPosition(100, 100, 800, 400);
    plain->SetExtention();
    const TWRect base = plain->CalculateScreenRefreshRectangle();
    EXPECT_EQ(rect.Left, base.Left - 100);
    EXPECT_EQ(rect.Top, base.Top - 100);
    EXPECT_EQ(rect.Right, base.Right + 100);
    EXPECT_EQ(rect.Bottom, base.Bottom + 100);
}

} // namespace VarPictureElementTestDetail
