#include "TW_GraphicPalettesScope.h"
#include "TW_ImageCheck.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/util/TDrawSign.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/signs/TW_SignLib.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "graphics/elements/symbols/TW_BasicDrawCommand.h"
#include "graphics/elements/symbols/TW_BasicDrawCommands.h"
#include "graphics/elements/symbols/TW_BasicSign.h"
#include "graphics/elements/symbols/TW_DrawSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SingleSign.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "graphics/elements/symbols/TW_SymbolLib.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GraphicSignDesignTestDetail {

// The pattern cell: 1000 x 500 page units at (100, 200).
constexpr int32_t CellX = 100;
constexpr int32_t CellY = 200;

// The program's sign and symbol registries over an empty library folder, with one symbol library
// "TEST" whose symbol 2 is a ring about the box centre.
class GraphicSignDesign : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The registries load the default libraries of the folder.
        for (const QString& name : {u"BRLXDEF.SGN"_s, u"BRLXDEF.SYM"_s}) {
            QFile carried(u":/syslib/"_s + name);
            ASSERT_TRUE(carried.open(QIODevice::ReadOnly));
            QFile copy(FFolder.filePath(name));
            ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
            copy.write(carried.readAll());
        }
        InitSignRegistry(FFolder.path() + u'/');
        InitSymbolRegistry(FFolder.path() + u'/');
        auto symbols = TW_Borlex::CreateRoot<TWClass_SymbolLib>();
        int32_t line = 0;
        symbols->CreateFromASCII({u"[Ring#2]"_s, u"Circle=50,50,10"_s, u"[Corner#3]"_s, u"Line=0,0,100,0"_s},
                                 line);
        SymbolRegistry()->RefreshSymbolLib(u"TEST"_s, std::move(symbols));
    }
    void TearDown() override
    {
        DoneSymbolRegistry();
        DoneSignRegistry();
    }

    static std::unique_ptr<TWClass_Graphic> Design(bool withPreview)
    {
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        graphic->SetIsLayout(true);
        graphic->SetDescription(u"Desc"_s);
        graphic->Layers()->AddNewLayer(u"Fill Pattern Rectangle"_s);
        graphic->Layers()->AddNewLayer(u"fill pattern symbols"_s);
        if (withPreview)
            graphic->Layers()->AddNewLayer(u"fill pattern preview"_s);
        auto* cell = graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
        cell->SetElementPosition(CellX, CellY, 1000, 500);
        cell->Basic()->SetLayer(Layer(*graphic, u"fill pattern rectangle"_s));
        return graphic;
    }

    static uint8_t Layer(const TWClass_Graphic& graphic, const QString& name)
    {
        return uint8_t(graphic.Layers()->NumberByName(name));
    }

    static void AddLine(TWClass_Graphic& graphic, int32_t x, int32_t y, int32_t w, int32_t h,
                        TWClass_GraphicObjects* into = nullptr)
    {
        TWClass_GraphicObjects* list = into ? into : graphic.GraphicObjects();
        auto* line = list->AddClassToCollection<TWClass_DrawLine>();
        line->SetElementPosition(x, y, w, h);
        line->Basic()->SetLayer(Layer(graphic, u"fill pattern symbols"_s));
    }

    // Symbol 2 of "TEST" in a box of 200 x 200 centred on (x, y).
    static void AddRing(TWClass_Graphic& graphic, int32_t x, int32_t y)
    {
        auto* symbol = graphic.GraphicObjects()->AddClassToCollection<TWClass_DrawSymbol>();
        symbol->SetElementPosition(x, y, 200, 200);
        symbol->Basic()->SetLayer(Layer(graphic, u"fill pattern symbols"_s));
        symbol->GetSymbol()->SymbolDefs()->SetSymbTab(u"TEST"_s);
        symbol->GetSymbol()->SymbolDefs()->SetIndex(2);
    }

    QTemporaryDir FFolder;
    const TW_GraphicPalettesScope FPalettes;
};

} // namespace GraphicSignDesignTestDetail

using namespace GraphicSignDesignTestDetail;

// The cell gives the sign's size in tenths; a line inside it becomes a command in sign units from
// the cell's top left, one reaching out of the cell is left out whole; group members count.
TEST_F(GraphicSignDesign, TheDrawingBecomesASignAndItsTextForm)
{
    auto graphic = Design(false);
    EXPECT_TRUE(graphic->IsSignGraphic());
    AddLine(*graphic, CellX + 100, CellY + 100, 300, 0);
    AddLine(*graphic, CellX + 800, CellY + 100, 400, 0);
    auto* group = graphic->GraphicObjects()->AddClassToCollection<TWClass_GraphicGroup>();
    group->Basic()->SetLayer(Layer(*graphic, u"fill pattern symbols"_s));
    AddLine(*graphic, CellX, CellY + 500, 1000, 0, group->Children());
    QStringList lines{u"kept"_s};
    std::unique_ptr<TWClass_BasicSign> sign = graphic->CreateSignFromGraphic(lines);
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->SignNumber(), 1);
    EXPECT_EQ(sign->SignName(), u"Signatur"_s);
    EXPECT_EQ(sign->SignType(), SgnWA);
    EXPECT_EQ(sign->SignHWide(), 100);
    EXPECT_EQ(sign->SignVWide(), 50);
    EXPECT_EQ(lines, (QStringList{u"kept"_s, u"Desc[100,50]"_s, u"Symbol1:"_s, u"Line=10,10,40,10"_s,
                                  u"Line=0,50,100,50"_s}));
    ASSERT_EQ(sign->GetCommands(0, false)->Count(), 2);
    EXPECT_EQ(sign->GetCommands(0, false)->Command(0)->CommandType(), SymLine);
    EXPECT_EQ(sign->GetCommands(0, true)->Count(), 0);
}

// A circle of a symbol stays while it touches the cell's lower edge from inside; one crossing it
// is dropped, and the commands after it are still converted.
TEST_F(GraphicSignDesign, ACircleTouchingTheLowerEdgeStaysOneCrossingItIsDropped)
{
    auto graphic = Design(false);
    // Centre 48 sign units down, radius 200 * 10 / 100 / 10 = 2: it reaches 50, the cell's height.
    AddRing(*graphic, CellX + 500, CellY + 480);
    AddRing(*graphic, CellX + 500, CellY + 490);
    AddLine(*graphic, CellX, CellY, 0, 500);
    QStringList lines;
    std::unique_ptr<TWClass_BasicSign> sign = graphic->CreateSignFromGraphic(lines);
    ASSERT_TRUE(sign);
    EXPECT_EQ(lines,
              (QStringList{u"Desc[100,50]"_s, u"Symbol1:"_s, u"Circle=50,48,2"_s, u"Line=0,0,0,50"_s}));
}

// Without the cell or without the symbols layer there is no sign and no text.
TEST_F(GraphicSignDesign, WithoutTheCellOrTheSymbolsLayerThereIsNoSign)
{
    auto noCell = TW_Borlex::CreateRoot<TWClass_Graphic>();
    noCell->Layers()->AddNewLayer(u"fill pattern rectangle"_s);
    noCell->Layers()->AddNewLayer(u"fill pattern symbols"_s);
    QStringList lines;
    EXPECT_TRUE(noCell->IsSignGraphic());
    EXPECT_FALSE(noCell->CreateSignFromGraphic(lines));
    auto noSymbols = TW_Borlex::CreateRoot<TWClass_Graphic>();
    noSymbols->Layers()->AddNewLayer(u"fill pattern rectangle"_s);
    EXPECT_FALSE(noSymbols->IsSignGraphic());
    EXPECT_FALSE(noSymbols->CreateSignFromGraphic(lines));
    EXPECT_TRUE(lines.isEmpty());
}

// Each document keeps its own preview library while it lives; the elements of its preview layer
// are filled with the designed sign; freeing the document takes its library away.
TEST_F(GraphicSignDesign, TwoDocumentsUseTwoPreviewLibrariesThatGoWithThem)
{
    auto first = Design(true);
    auto second = Design(true);
    AddLine(*first, CellX, CellY, 1000, 0);
    auto* filled = first->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
    filled->SetElementPosition(2000, 2000, 400, 400);
    filled->Basic()->SetLayer(Layer(*first, u"fill pattern preview"_s));
    const QString firstName = first->SignPreviewLibraryName();
    const QString secondName = second->SignPreviewLibraryName();
    EXPECT_NE(firstName, secondName);
    EXPECT_EQ(firstName, u"$MS%1"_s.arg(first->SessionID(), 5, 10, QChar(u'0')));
    EXPECT_EQ(firstName.size(), 8);

    first->SIG_Change();
    second->SIG_Change();
    const TSGN_SgnReg* registry = SignRegistry();
    ASSERT_TRUE(registry->FindSignLib(firstName));
    ASSERT_TRUE(registry->FindSignLib(secondName));
    const TWClass_BasicSign* designed = registry->GetSignByNumber(firstName, 1);
    ASSERT_TRUE(designed);
    EXPECT_EQ(designed->SignHWide(), 100);
    EXPECT_EQ(designed->GetCommands(0, false)->Count(), 1);
    const TWClass_MergedSign* fill = filled->GetSignOutLine()->Sign()->SignDefs();
    EXPECT_EQ(fill->SignTab(), firstName);
    EXPECT_EQ(fill->SignType(), FTWL_Vector);
    EXPECT_EQ(fill->MainSign(1)->Index(), 1);
    EXPECT_EQ(fill->MainSign(1)->Intensity(), 1);

    // A second refresh replaces the library, it does not add one.
    const qsizetype loaded = registry->LoadedCount();
    first->SIG_Change();
    EXPECT_EQ(registry->LoadedCount(), loaded);

    first.reset();
    EXPECT_FALSE(registry->FindSignLib(firstName));
    EXPECT_TRUE(registry->FindSignLib(secondName));
    second.reset();
    EXPECT_FALSE(registry->FindSignLib(secondName));
}

// Editing a design without the preview layer still writes undo steps but makes no library; with
// the layer each undo step refreshes the preview.
TEST_F(GraphicSignDesign, UndoStepsRefreshThePreviewOnlyWithThePreviewLayer)
{
    auto plain = Design(false);
    plain->PrepareBackFunction();
    const int32_t steps = plain->GetBackStepCount();
    plain->StoreToBackStream(u"Line "_s, 1518, true);
    EXPECT_EQ(plain->GetBackStepCount(), steps + 1);
    EXPECT_FALSE(SignRegistry()->FindSignLib(plain->SignPreviewLibraryName()));

    auto preview = Design(true);
    preview->PrepareBackFunction();
    preview->StoreToBackStream(u"Line "_s, 1518, true);
    EXPECT_TRUE(SignRegistry()->FindSignLib(preview->SignPreviewLibraryName()));
}

// The document that takes the place of one by undo keeps the session's preview library: freeing
// the former one leaves it loaded, and it shows the drawing of the restored step.
TEST_F(GraphicSignDesign, TheUndoDocumentKeepsThePreviewLibrary)
{
    auto graphic = Design(true);
    graphic->PrepareBackFunction();
    AddLine(*graphic, CellX, CellY, 1000, 0);
    graphic->StoreToBackStream(u"Line "_s, 1518, true);
    const QString name = graphic->SignPreviewLibraryName();
    ASSERT_EQ(SignRegistry()->GetSignByNumber(name, 1)->GetCommands(0, false)->Count(), 1);
    std::unique_ptr<TWClass_Graphic> undone = graphic->CreateUndoDocument();
    ASSERT_TRUE(undone);
    graphic.reset();
    ASSERT_TRUE(SignRegistry()->FindSignLib(name));
    EXPECT_EQ(SignRegistry()->GetSignByNumber(name, 1)->GetCommands(0, false)->Count(), 0);
    undone.reset();
    EXPECT_FALSE(SignRegistry()->FindSignLib(name));
}

// The designed pattern (a cross over the cell and a ring in its middle) filling a box of 200 x 200
// page units through the preview library, as the preview element names it.
TEST_F(GraphicSignDesign, TheDesignedSignFillsABoxAsItsPicture)
{
    auto graphic = Design(true);
    AddLine(*graphic, CellX, CellY, 1000, 500);
    AddLine(*graphic, CellX, CellY + 500, 1000, -500);
    AddRing(*graphic, CellX + 500, CellY + 250);
    auto* filled = graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
    filled->SetElementPosition(10, 10, 200, 200);
    filled->Basic()->SetLayer(Layer(*graphic, u"fill pattern preview"_s));
    graphic->SIG_Change();
    const TDrawSign drawSign = filled->GetSignOutLine()->Sign()->DrawSign();
    // 254 dpi: one page unit is one pixel.
    QImage image(220, 220, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_Raster, 254, 220, 220, image.rect());
        TWO_DeviceContext dc(&painter);
        SignRegistry()->FillWithHatch(&dc, world, QRegion(10, 10, 200, 200), drawSign, false, false, 0, 1,
                                      200, nullptr, graphic->SignPreviewLibraryName());
    }
    EXPECT_TRUE(ImageMatchesReference(image, u"sign-design-preview"_s));
}
