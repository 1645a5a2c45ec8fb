// The symbol column of a log: which layers get marks from their dictionary codes, where the two
// marks go, on which pages they are drawn, its legend items, its width, style and problems.

#include "LayerTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TW_SignRegistriesScope.h"
#include "TW_TestObjectFrame.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeGraphic.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_GrfExpElements.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/legends/TW_LegendItem.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "logdata/TSVO_SpecialPics.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TW_DrawSymbolLog.h"
#include "logs/params/TW_SymbolLog.h"
#include "logs/params/TW_SymbolLogDataSource.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;

// A log standing for the layer column: calculated, pages of 5 m each.
class TSymbolColumnTestMaster : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TSymbolColumnTestMaster)

public:
    void InitProperties() override
    {
        // The base sets up its properties first, so that it cannot overwrite the ident given here.
        TWClass_GraphicElementar::InitProperties();
        Basic()->SetIdent(WLOT_DrawLog);
    }
    // Pages count from 1: page 1 covers 0 to 5 m and page 2 covers 5 to 10 m, which ends at the
    // maximum depth below.
    double GetPageBeg(int32_t onPage) const override { return (onPage - 1) * 5.0; }
    double GetPageEnd(int32_t onPage) const override { return onPage * 5.0; }
    double GetMaxTiefe() const override { return 10.0; }
    bool HasPict() const override { return true; }
};

BORLEX_CLASS_IMPL(TSymbolColumnTestMaster, TWClass_GraphicElementar)

namespace SymbolColumnTestDetail {

// The page at 1:50 (5 m = 1000 units), the column 30 wide at x 500.
struct TSymbolFrame
{
    // Builds a graphic with one frame holding the master and the column. Automatic scale and range
    // are switched off so that the fixed 1:50 and 10 m hold and the expected positions can be
    // worked out by hand.
    TSymbolFrame()
    {
        Frame = Graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
        Frame->Scale()->SetAutoScale(false);
        Frame->Scale()->SetAutoRange(false);
        Frame->Scale()->SetScale(50);
        Frame->Scale()->SetRangeTo(10);
        Master = Frame->Add(TW_Borlex::CreateRoot<TSymbolColumnTestMaster>());
        Master->SetElementPosition(100, 100, 300, 1000);
        // The master is not calculated in these tests, so both flags are set by hand. Without
        // either of them the calculation of the column fails.
        Master->IsMaster = true;
        Master->CalcOK = true;
        Column = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawSymbolLog>());
        // Top and height equal those of the master, so that a depth lies at the same y in both.
        Column->SetElementPosition(500, 100, 30, 1000);
    }
    // Has to run before marks are drawn, since it sets CalcOK of the column. A context without a
    // painter is enough for it.
    void Calculate()
    {
        TWO_DeviceContext information(nullptr);
        Column->CalcDraw(information);
    }
    // Page 1 or 2 on a white raster at 1:1 device units (1 pixel a unit).
    QImage Draw(int32_t page, TWL_DestType dest = WLDT_Printer)
    {
        // The page number decides which depths are drawn; two pages of 5 m cover the range of 10
        // m.
        Graphic->Page()->PageInformation.CurrentPage = page;
        Graphic->Page()->PageInformation.PageCount = 2;
        QImage image(800, 1200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        {
            // At 254 dots per inch a pixel is 0.1 mm, the size of one unit, so the column at x 500
            // to 530 lands on the pixels of the same numbers.
            const TWO_System world =
                PrepareWorldDrawDestination(painter, wdd_Raster, 254, 800, 1200, image.rect());
            // The context refers to the painter and therefore lives in a block that closes before
            // the painter is ended. The painter in turn ends before the image is handed back.
            TWO_DeviceContext dc(&painter);
            TWL_DrawOptions options;
            InitDrawOptions(0, options);
            options.OutDest = dest;
            Column->DrawToDevice(&dc, nullptr, world, options);
        }
        painter.end();
        return image;
    }

    // The graphic takes the frame, and the frame takes the master and the column, when they are
    // added. The plain pointers below own nothing and are valid as long as the graphic lives.
    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    TW_TestObjectFrame* Frame = nullptr;
    TSymbolColumnTestMaster* Master = nullptr;
    TWClass_DrawSymbolLog* Column = nullptr;
};

// Counts the pixels that are not pure white over the full height, from column x1 up to but not
// including x2. Both limits must lie within the image.
qsizetype InkedPixels(const QImage& image, int x1, int x2)
{
    qsizetype count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = x1; x < x2; ++x)
            count += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    return count;
}

// Makes a layer picture from hg to lg with up to two marks; a second type of 0 stands for no
// second mark. The caller receives a bare pointer and has to hand it to a picture list or a smart
// pointer. Texts default to "mark " and the type number, which lets the legend test recognise
// them.
TSVO_SpecialPic* Picture(double hg, double lg, uint8_t first, uint8_t second = 0, const QString& text = {})
{
    auto* picture = new TSVO_SpecialPic(hg, lg);
    InitConsistencyRefs(picture->Konsistenz);
    picture->Konsistenz[0].DrType = first;
    picture->Konsistenz[0].SymbolNr = 1;
    picture->Konsistenz[0].LegendText = text.isEmpty() ? u"mark "_s + QString::number(first) : text;
    picture->Konsistenz[1].DrType = second;
    picture->Konsistenz[1].LegendText = u"mark "_s + QString::number(second);
    return picture;
}

// A borehole whose layer table "LAYERS" has a coded field "STRENGTH" of a dictionary with codes of
// symbol group 1 (soil strength, group code 16): "n" without code graphic, "w" a line mark (3),
// "h" a hatched bar (22), "s" a symbol (42), and "x" of group 3.
class SymbolColumnObject : public ::testing::Test
{
protected:
    // The dictionary is set up before the table, whose STRENGTH field is then tied to it by name.
    // Records of this table have four values: two left empty by the tests, the lower depth of the
    // layer, and the codes separated by commas.
    void SetUp() override
    {
        Dictionaries.Add(
            u"STRENGTH"_s, u",()"_s,
            [](TWClass_Dictionary& d) {
                // The values are code, symbol group and graphic type. "n" has the right group but
                // type 0, and "x" has a graphic but the wrong group, so each fails one of the two
                // conditions for a mark.
                for (const auto& [code, group, type] :
                     {std::tuple{u"n"_s, 1, 0}, std::tuple{u"w"_s, 1, 3}, std::tuple{u"h"_s, 1, 22},
                      std::tuple{u"s"_s, 1, 42}, std::tuple{u"x"_s, 3, 3}}) {
                    TWClass_DictionaryCode* item =
                        TLayerDictionaries::AddSignCode(d, code, u"strength "_s + code, code, 0, 0);
                    item->SetSymbolLogGroup(uint8_t(group));
                    item->DefaultCodeDef()->Graphic()->SetGraphicType(uint16_t(type));
                    item->DefaultCodeDef()->Graphic()->SetSymbolNumber(7);
                }
            },
            1u << dicopt_UseExtIntCodes);
        Object.AddTable(u"LAYERS"_s, 2, {u"STRENGTH"_s});
        Object.SetDictionary(u"LAYERS"_s, u"STRENGTH"_s, u"STRENGTH"_s);
        Object.Check();
    }
    // The column of the object in a frame, its pictures built.
    void Build(TSymbolFrame& frame, int16_t groupCode = 16)
    {
        // The borehole is a member of the fixture, so the loaded object gets its address and is
        // told not to hold the instance. The loaded object itself passes to the frame.
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        loaded->Initialize(&Object.Object(), false, QString());
        loaded->SetHoldBorlexObjectInstance(false);
        frame.Frame->SetFirstObject(std::move(loaded));
        // Table and group have to be set before the pictures are created, because the creation
        // reads them. The group code is not the group number of the dictionary: 16 selects group 1
        // and 18 selects group 3.
        frame.Column->DataSource()->SetDataSource(u"LAYERS"_s);
        frame.Column->DataSource()->SetGroupCode(groupCode);
        frame.Column->CreateElementPictures();
    }
    // Turns the pictures into short texts of top, bottom and the two mark types, such as
    // "1..2.5:3,22", so that a whole column can be compared at once. A column without pictures
    // gives an empty list.
    static QStringList Marks(const TWClass_DrawSymbolLog& column)
    {
        QStringList marks;
        if (!column.GrfPics)
            return marks;
        for (const TSVO_SpecialPic* picture : *column.GrfPics)
            marks.append(QString::number(picture->HG) + u".."_s + QString::number(picture->LG) + u':' +
                         QString::number(picture->Konsistenz[0].DrType) + u',' +
                         QString::number(picture->Konsistenz[1].DrType));
        return marks;
    }

    // Members are destroyed in reverse order, so the object goes before the dictionaries its table
    // refers to.
    TLayerDictionaries Dictionaries;
    TLayerObject Object;
};

TEST_F(SymbolColumnObject, OnlyCodesOfTheGroupWithACodeGraphicMarkALayerAndAtMostTwo)
{
    // A layer begins at the depth where the record before it ends. The second record, with depth
    // 2.5, therefore covers 1 to 2.5 m, and the last one 4 to 6 m.
    Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"1"_s, u"n"_s});
    Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"2.5"_s, u"w,h,s"_s});
    Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"4"_s, u"x"_s});
    Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"6"_s, u"s"_s});
    TSymbolFrame frame;
    Build(frame);
    // The layer of "n" (no code graphic) and that of "x" (another group) get nothing; of three
    // qualifying codes the first two are shown.
    EXPECT_EQ(Marks(*frame.Column), (QStringList{u"1..2.5:3,22"_s, u"4..6:42,0"_s}));
    // The legend text is the description of the code in the dictionary, not the code itself, and
    // the symbol number 7 comes from its code graphic.
    EXPECT_EQ(frame.Column->GrfPics->At(0)->Konsistenz[0].LegendText, u"strength w"_s);
    EXPECT_EQ(frame.Column->GrfPics->At(1)->Konsistenz[0].SymbolNr, 7);

    // Group 3 (compactness, group code 18) marks only the layer of "x".
    TSymbolFrame compactness;
    Build(compactness, 18);
    EXPECT_EQ(Marks(*compactness.Column), QStringList{u"2.5..4:3,0"_s});
}

TEST_F(SymbolColumnObject, WithoutQualifyingCodesThereAreNoPicturesAndTheProblemSaysWhy)
{
    Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"1"_s, u"n"_s});
    TSymbolFrame frame;
    Build(frame);
    // With no layer to mark, the list is absent rather than empty, so code that uses GrfPics has
    // to test the pointer first.
    EXPECT_EQ(frame.Column->GrfPics, nullptr);
    EXPECT_FALSE(frame.Column->HasPict());
    frame.Calculate();
    EXPECT_FALSE(frame.Column->CalcOK);
    // The reason is asked for after the failed calculation and returned as a problem number.
    TWL_ProblemInfo problem;
    frame.Column->GetProblemInfo(problem);
    EXPECT_EQ(problem.TheProblem, 1508);

    // An unknown table gives no pictures either.
    frame.Column->DataSource()->SetDataSource(u"NOSUCH"_s);
    // Changing the data source is followed by a new call, which must cope with a table name that
    // the object does not have.
    frame.Column->CreateElementPictures();
    EXPECT_EQ(frame.Column->GrfPics, nullptr);
}

TEST_F(SymbolColumnObject, ItsObjectsRecordsStayAsTheyWere)
{
    Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"2.5"_s, u"w,h,s"_s});
    const TWClass_Record* record = Object.Table(u"LAYERS"_s).GetRecord(0);
    const QString before = record->GetValue(3);
    // The state is compared as well as the text, so that writing back the same value would also be
    // noticed if it marked the record as changed. Value 3 is the STRENGTH field.
    const auto state = record->RecordState();
    TSymbolFrame frame;
    Build(frame);
    frame.Calculate();
    frame.Draw(1);
    EXPECT_EQ(record->GetValue(3), before);
    EXPECT_EQ(record->RecordState(), state);
}

TEST(SymbolColumn, TheGeometryOfTheTwoMarks)
{
    // Half the width is taken without its remainder, so 30 and 31 both give 15. X1 adds half of
    // that to XPos, rounded up: 500 + 7.5 becomes 508. Widths of 1 and 0 give zeros and leave X1
    // at XPos.
    const struct
    {
        int32_t XPos;
        int32_t XWide;
        int32_t B;
        int32_t A;
        int32_t X1;
    } cases[] = {
        {500, 30, 15, 15, 508}, {0, 20, 10, 10, 5}, {100, 31, 15, 15, 108},
        {0, 1, 0, 0, 0},        {10, 0, 0, 0, 10},
    };
    for (const auto& c : cases) {
        const TWClass_DrawSymbolLog::TColumnGeometry g =
            TWClass_DrawSymbolLog::ColumnGeometry(c.XPos, c.XWide);
        EXPECT_EQ(g.B, c.B) << c.XWide;
        EXPECT_EQ(g.A, c.A) << c.XWide;
        EXPECT_EQ(g.X1, c.X1) << c.XWide;
    }
}

TEST(SymbolColumn, ASymbolOnlyOnThePageOfItsBottomABarOnEveryPageItReaches)
{
    // Declared before the frames, so that it is destroyed after them.
    const TW_SignRegistriesScope registries;
    TSymbolFrame symbols;
    // The pictures are put in directly, so no borehole is needed. The layer from 4 to 6 m crosses
    // the page break at 5 m and has its bottom on page 2.
    symbols.Column->GrfPics = std::make_unique<TSVO_SpecialPics>();
    symbols.Column->GrfPics->Insert(Picture(4.0, 6.0, TWClass_DrawSymbolLog::DrawTypeSymbol));
    symbols.Calculate();
    ASSERT_TRUE(symbols.Column->CalcOK);
    TSymbolFrame bars;
    bars.Column->GrfPics = std::make_unique<TSVO_SpecialPics>();
    bars.Column->GrfPics->Insert(Picture(4.0, 6.0, 22));
    bars.Calculate();
    ASSERT_TRUE(bars.Column->CalcOK);

    // The strip from 480 to 560 takes in the column at 500 to 530 with some room on both sides.
    // The symbol must leave page 1 blank, while the bar leaves ink on both pages.
    EXPECT_EQ(InkedPixels(symbols.Draw(1), 480, 560), 0);
    EXPECT_GT(InkedPixels(symbols.Draw(2), 480, 560), 5);
    EXPECT_GT(InkedPixels(bars.Draw(1), 480, 560), 20);
    EXPECT_GT(InkedPixels(bars.Draw(2), 480, 560), 20);

    // The rule itself, at the edges of the page window.
    const std::unique_ptr<TSVO_SpecialPic> symbol(Picture(4.0, 5.0, TWClass_DrawSymbolLog::DrawTypeSymbol));
    // Both ends of the page window count as inside. A bottom at exactly 5.0 therefore passes for 0
    // to 5 as well as for 5 to 10, and fails once the window begins at 5.01.
    EXPECT_TRUE(TWClass_DrawSymbolLog::DrawnOnPage(*symbol, 0.0, 5.0));
    EXPECT_TRUE(TWClass_DrawSymbolLog::DrawnOnPage(*symbol, 5.0, 10.0));
    EXPECT_FALSE(TWClass_DrawSymbolLog::DrawnOnPage(*symbol, 5.01, 10.0));
    // This layer ends at 5 m, above the window from 6 to 10, and the answer is still true. With a
    // bar as first mark the rule does not hold the picture back, even if the second mark is a
    // symbol.
    const std::unique_ptr<TSVO_SpecialPic> bar(Picture(4.0, 5.0, 22, TWClass_DrawSymbolLog::DrawTypeSymbol));
    EXPECT_TRUE(TWClass_DrawSymbolLog::DrawnOnPage(*bar, 6.0, 10.0));
}

TEST(SymbolColumn, AnExportGetsABlockOfItsOwnWithTheMarks)
{
    const TW_SignRegistriesScope registries;
    TSymbolFrame frame;
    frame.Column->GrfPics = std::make_unique<TSVO_SpecialPics>();
    frame.Column->GrfPics->Insert(Picture(1.0, 2.0, 3, 22));
    frame.Column->GrfPics->Insert(Picture(2.0, 3.0, 20));
    frame.Calculate();
    ASSERT_TRUE(frame.Column->CalcOK);
    auto group = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    TWL_DrawOptions options;
    InitDrawOptions(0, options);
    options.OutDest = WLDT_DXF;
    // An export passes a group in place of a device context, the reverse of the raster drawing
    // above. The page of 2100 by 2970 units is A4 in tenths of a millimetre.
    frame.Column->DrawToDevice(nullptr, group.get(), TWO_System::CreatePage(2100, 2970), options);
    // The two layers with three marks add a single element to the group, a nested group that holds
    // the drawing. The assertions stop the test before a missing or different element is used.
    ASSERT_EQ(group->Elements()->Count(), 1);
    const auto* block = dynamic_cast<const TWClass_GrfExpGroup*>(group->Elements()->CollectionItemClass(0));
    ASSERT_NE(block, nullptr);
    EXPECT_GT(block->Elements()->Count(), 0);
}

TEST(SymbolColumn, WithoutMasterOrPicturesItIsNotCalculatedAndShowsWhyInColour)
{
    const TW_SignRegistriesScope registries;
    TSymbolFrame frame;
    frame.Calculate();
    EXPECT_FALSE(frame.Column->CalcOK);
    // No object: blue outline (blue in the third byte of the stored colour).
    const QImage image = frame.Draw(1, WLDT_Screen);
    // The area scanned is the column's rectangle with a margin of 10 on all sides. One long side
    // of the outline has about 1000 pixels, so 100 is a low limit that does not depend on the
    // line's exact width.
    qsizetype blue = 0;
    for (int y = 90; y < 1110; ++y)
        for (int x = 490; x < 540; ++x)
            blue += image.pixel(x, y) == qRgb(0, 0, 255) ? 1 : 0;
    EXPECT_GT(blue, 100);

    // With a picture in place the missing data is no longer the cause, so the failures below come
    // from the master.
    frame.Column->GrfPics = std::make_unique<TSVO_SpecialPics>();
    frame.Column->GrfPics->Insert(Picture(1.0, 2.0, 3));
    frame.Master->IsMaster = false;
    frame.Calculate();
    EXPECT_FALSE(frame.Column->CalcOK);
    EXPECT_EQ(frame.Column->CalcError, 10);
    // The first fault is undone before the second is made, so that each error number has one
    // cause: 10 for no master, 1 for a master that is not calculated.
    frame.Master->IsMaster = true;
    frame.Master->CalcOK = false;
    frame.Calculate();
    EXPECT_FALSE(frame.Column->CalcOK);
    EXPECT_EQ(frame.Column->CalcError, 1);

    // Without scale parameters nothing is drawn at all, not even the outline.
    auto bare = TW_Borlex::CreateRoot<TWClass_DrawSymbolLog>();
    bare->SetElementPosition(500, 100, 30, 1000);
    bare->GrfPics = std::make_unique<TSVO_SpecialPics>();
    bare->GrfPics->Insert(Picture(1.0, 2.0, 3));
    // Set by hand, so that the empty result comes from the missing scale and not from a failed
    // calculation.
    bare->CalcOK = true;
    QStringList recorded;
    // Without a painter the context records its drawing calls as text in the list, which must stay
    // empty.
    TWO_DeviceContext dc(nullptr, &recorded);
    TWL_DrawOptions options;
    InitDrawOptions(0, options);
    bare->DrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), options);
    EXPECT_TRUE(recorded.isEmpty()) << recorded.join(u'\n').toStdString();
}

TEST(SymbolColumn, LegendItemsOnlyForConsistencyWhenShownAndNeverForSymbols)
{
    TSymbolFrame frame;
    frame.Column->GrfPics = std::make_unique<TSVO_SpecialPics>();
    frame.Column->GrfPics->Insert(Picture(1.0, 2.0, 3, 22));
    frame.Column->GrfPics->Insert(Picture(2.0, 3.0, TWClass_DrawSymbolLog::DrawTypeSymbol, 4));
    // The kinds of legend items are requested as bits. The column has nothing to give for samples
    // alone, and when both kinds are requested below it adds its consistency items.
    auto samples = TW_Borlex::CreateRoot<TWClass_LegendItems>();
    frame.Column->LEGEND_AddItems(LegendItemTypeBit(legit_Samples), *samples);
    EXPECT_EQ(samples->Count(), 0);
    auto items = TW_Borlex::CreateRoot<TWClass_LegendItems>();
    frame.Column->LEGEND_AddItems(LegendItemTypeBit(legit_Consistency) | LegendItemTypeBit(legit_Samples),
                                  *items);
    QStringList texts;
    for (qsizetype i = 0; i < items->Count(); ++i) {
        texts.append(items->Item(i)->Text());
        EXPECT_EQ(items->Item(i)->ItemType(), legit_Consistency);
    }
    // Items follow the pictures, first mark before second. The symbol of the second picture is
    // left out, but the mark beside it, type 4, still gets its item.
    EXPECT_EQ(texts, (QStringList{u"mark 3"_s, u"mark 22"_s, u"mark 4"_s}));

    frame.Column->DataSource()->SetShowInLegend(false);
    auto none = TW_Borlex::CreateRoot<TWClass_LegendItems>();
    // All bits are set here, so the empty result shows that the switch in the data source
    // overrides the request.
    frame.Column->LEGEND_AddItems(0xFFFFFFFFu, *none);
    EXPECT_EQ(none->Count(), 0);
}

TEST(SymbolColumn, MinimumWidthStyleObjectsAndStorage)
{
    TSymbolFrame frame;
    int32_t wide = 0;
    // Top and bottom start at 7 so that the zeros expected below prove they were written. The
    // function fills all three values although it returns false.
    int32_t top = 7;
    int32_t bottom = 7;
    // The width has a lower limit of 20: -1 and 12 are raised to it, 20 stays, and 45 is taken as
    // given.
    for (const auto& [user, expected] :
         {std::pair{-1, 20}, std::pair{12, 20}, std::pair{20, 20}, std::pair{45, 45}}) {
        EXPECT_FALSE(frame.Column->GetMinElWide(user, wide, top, bottom));
        EXPECT_EQ(wide, expected) << user;
        EXPECT_EQ(top, 0);
        EXPECT_EQ(bottom, 0);
    }
    frame.Column->Basic()->SetStyle(0xFF);
    frame.Column->CheckStyle();
    // The check clears the bits 4 and 16 and leaves the others, so 0xFF becomes 0xEB.
    EXPECT_EQ(frame.Column->Basic()->Style(), 0xFF & ~(4 | 16));
    // Outside a multi-object frame no object number is added.
    std::vector<int32_t> used;
    frame.Column->MFrameGetUsedObjects(used);
    EXPECT_TRUE(used.empty());
    // The general name is used until the element has a name of its own.
    EXPECT_EQ(frame.Column->GetUserClassName(), u"Special symbol"_s);
    frame.Column->Basic()->SetElementName(u"Strength"_s);
    EXPECT_EQ(frame.Column->GetUserClassName(), u"Strength"_s);
    EXPECT_EQ(frame.Column->TreeViewUI_DefaultClass(), frame.Column->DataSource());

    frame.Column->DataSource()->SetGroupCode(25);
    frame.Column->DataSource()->SetUseComponentData(true);
    // The copy is created by its class number, not by its type, so the registration of the class
    // is tested too. The owner is loaded; copy is a typed view of the same object, null if the
    // number belongs to another class.
    const std::unique_ptr<TW_Borlex> loaded = TW_ClassRegistry::Current().CreateClassByNumber(199);
    auto* copy = dynamic_cast<TWClass_DrawSymbolLog*>(loaded.get());
    ASSERT_NE(copy, nullptr);
    copy->LoadFromBytes(frame.Column->SaveToBytes());
    EXPECT_EQ(copy->DataSource()->GroupCode(), 25);
    EXPECT_TRUE(copy->DataSource()->UseComponentData());
    EXPECT_EQ(copy->Basic()->Ident(), WLOT_DrawSymbolLog);
    // The width comes from the element position set when the frame was built, so basic properties
    // must survive storage along with those of the data source.
    EXPECT_EQ(copy->Basic()->XWide(), 30);
    EXPECT_EQ(copy->GrfPics, nullptr);
}

} // namespace SymbolColumnTestDetail
