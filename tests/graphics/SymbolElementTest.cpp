// The symbol element of layouts and the free symbols of charts.
#include "BorlexTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TW_GraphicPalettesScope.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "graphics/elements/symbols/TW_DrawSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "graphics/elements/symbols/TW_SymbolLib.h"
#include "graphics/elements/symbols/TW_UserSymbol.h"
#include "graphics/elements/symbols/TW_UserSymbols.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SymbolElementTestDetail {

TWClass_DrawSymbol* Placed(TW_FakeGraphic& graphic)
{
    auto* symbol = graphic.Add(TW_Borlex::CreateRoot<TWClass_DrawSymbol>());
    symbol->Basic()->SetXPos(1000);
    symbol->Basic()->SetYPos(500);
    symbol->Basic()->SetXWide(201);
    symbol->Basic()->SetYWide(100);
    symbol->SetExtention();
    return symbol;
}

} // namespace SymbolElementTestDetail

using namespace SymbolElementTestDetail;

// The box is centred on the position; the symbol is drawn into it through the program's symbol
// registry.
TEST(SymbolElement, TheSymbolIsDrawnIntoTheBoxAboutItsPosition)
{
    const TW_GraphicPalettesScope palettes;
    QTemporaryDir folder;
    QFile symbols(u":/syslib/BRLXDEF.SYM"_s);
    ASSERT_TRUE(symbols.open(QIODevice::ReadOnly));
    WriteFileBytes(folder.filePath(u"BRLXDEF.SYM"_s), symbols.readAll());
    InitSymbolRegistry(folder.path() + u'/');
    auto graphic = TW_FakeGraphic::Create();
    TWClass_DrawSymbol* element = Placed(*graphic);
    EXPECT_EQ(element->ExtR, (TWRect{900, 450, 1100, 550}));
    // Symbol 9 of the defaults: a cross from (15, 15) to (85, 85) of the box.
    element->GetSymbol()->SymbolDefs()->SetIndex(9);
    QStringList recording;
    TWO_DeviceContext dc(nullptr, &recording);
    TWL_DrawOptions options;
    InitDrawOptions(0, options);
    options.ClipRect = TWRect{0, 0, 2100, 2970};
    EXPECT_TRUE(element->CheckDraw(&dc, nullptr, TWO_System::CreatePage(2100, 2970), options));
    DoneSymbolRegistry();
    EXPECT_TRUE(recording.contains(u"Line 930 465 1071 535"_s)) << recording.join(u" | "_s).toStdString();
    EXPECT_EQ(element->GetUserClassName(), LocalizedString(1061));
}

// The centre snaps within 20 units, its edge included; the resize feedback is centred.
TEST(SymbolElement, TheCentreSnapsAndTheFeedbackIsCentred)
{
    auto graphic = TW_FakeGraphic::Create();
    TWClass_DrawSymbol* element = Placed(*graphic);
    QPoint snapped;
    EXPECT_TRUE(element->SnapPoint(nullptr, QPoint(1020, 480), snapped));
    EXPECT_EQ(snapped, QPoint(1000, 500));
    EXPECT_FALSE(element->SnapPoint(nullptr, QPoint(1021, 500), snapped));
    QStringList recording;
    TWO_DeviceContext dc(nullptr, &recording);
    element->DrawFaks(dc, fm_draw, TWO_System::CreatePage(2100, 2970), 4, 51, 40);
    EXPECT_EQ(recording, QStringList{u"Rectangle 975 480 1026 521"_s});
}

// A new free symbol sits in the middle at half size, relative and not clipped; the elements
// reload to the same bytes.
TEST(SymbolElement, UserSymbolsStartInTheMiddleAndReloadUnchanged)
{
    auto symbols = TW_Borlex::CreateRoot<TWClass_UserSymbols>();
    TWClass_UserSymbol* symbol = symbols->AddSymbol();
    EXPECT_EQ(symbol->RXPos(), 0.5);
    EXPECT_EQ(symbol->RYPos(), 0.5);
    EXPECT_EQ(symbol->RXWide(), 0.5);
    EXPECT_EQ(symbol->RYWide(), 0.5);
    EXPECT_FALSE(symbol->AbsoluteCoords());
    EXPECT_FALSE(symbol->ClipSymbol());
    symbol->SetName(u"Spring"_s);
    auto element = TW_Borlex::CreateRoot<TWClass_DrawSymbol>();
    element->GetSymbol()->SymbolDefs()->SetSymbolAngle(450);
    for (TW_Borlex* object : std::initializer_list<TW_Borlex*>{symbols.get(), element.get()}) {
        const QByteArray bytes = object->SaveToBytes();
        auto reloaded = TW_Borlex::CreateRoot(object->ClassType());
        reloaded->LoadFromBytes(bytes);
        EXPECT_EQ(reloaded->SaveToBytes(), bytes);
    }
    EXPECT_EQ(element->BorlexClassRegGUID(), 145);
    EXPECT_EQ(symbols->BorlexClassRegGUID(), 649);
}

// The property tree of a symbol element opens on the symbol definition.
TEST(SymbolElement, ThePropertyTreeOpensOnTheSymbolDefinition)
{
    auto element = TW_Borlex::CreateRoot<TWClass_DrawSymbol>();
    EXPECT_EQ(element->TreeViewUI_DefaultClass(), element->GetSymbol()->SymbolDefs());
}
