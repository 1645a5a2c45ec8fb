#include "BorlexTestSupport.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Format.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "graphics/elements/groups/TW_ProjectionUnit.h"
#include "graphics/elements/groups/TW_ProjectionUnits.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "import/legacy/TLegacyGraphics.h"
#include "import/legacy/convert/TLegacyGraphicConverter.h"
#include "graphics/elements/shapes/TW_DrawCircle.h"
#include "graphics/elements/shapes/TW_DrawEllipse.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_DrawSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_SingleSign.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextOut.h"
#include "graphics/elements/text/TW_TextParams.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The graphic documents of the oldest format that the corpus script writes.
QString CorpusFile(const QString& name)
{
    return QStringLiteral(BORLEX_FIXTURES_DIR "/legacy_stream_corpus/") + name;
}

EBorlexError LoadFailure(TWClass_Graphic& graphic, const QString& file)
{
    try {
        graphic.LoadFromFileExt(file, nullptr);
    } catch (const EBorlexError& e) {
        return e;
    }
    ADD_FAILURE() << "the load did not fail";
    return EBorlexError::CreateStr(QString());
}

struct TExpectedShape
{
    int32_t X, Y, Width, Height;
};

void ExpectShapesFile(const TWClass_Graphic& graphic)
{
    EXPECT_EQ(graphic.Description(), u"Old plan"_s);
    EXPECT_EQ(graphic.LListID(), 7);
    const TWClass_Layers* layers = graphic.Layers();
    ASSERT_EQ(layers->Count(), 2);
    EXPECT_EQ(layers->ByNumber(1)->Name(), u"Base"_s);
    EXPECT_TRUE(layers->ByNumber(1)->Visible());
    EXPECT_EQ(layers->ByNumber(2)->Name(), u"Hidden"_s);
    EXPECT_FALSE(layers->ByNumber(2)->Visible());
    EXPECT_EQ(graphic.ActLayer(), 2);

    const TWClass_GraphicPage* page = graphic.Page();
    EXPECT_EQ(page->GetPageParams()->PageSizeX(), 210);
    EXPECT_EQ(page->GetPageParams()->PageSizeY(), 297);
    const TWClass_ProjectionParams* projection = page->GetProjectionParams();
    EXPECT_EQ(projection->PaperPosX(), -1);
    EXPECT_EQ(projection->PaperPosY(), 297);
    EXPECT_DOUBLE_EQ(projection->ScaleX(), 1000.0);
    EXPECT_DOUBLE_EQ(projection->ScaleY(), 500.0);
    EXPECT_TRUE(projection->XDirectionRight());
    EXPECT_FALSE(projection->YDirectionDown());
    EXPECT_TRUE(projection->UseProjection());
    EXPECT_EQ(page->DefaultUnitName(), u"m"_s);
    ASSERT_EQ(page->GetPositionUnits()->Count(), 2);
    EXPECT_EQ(page->GetPositionUnits()->Unit(0)->ProjectionUnitName(), u"km"_s);
    EXPECT_DOUBLE_EQ(page->GetPositionUnits()->Unit(0)->ProjectionUnitFactor(), 1000.0);

    // The group keeps its three rectangles, each at its position plus its offset; the group of the
    // ellipse's kind gives only its members, at the top.
    const TWClass_GraphicObjects* objects = graphic.GraphicObjects();
    ASSERT_EQ(objects->Count(), 9);
    const auto* group = dynamic_cast<const TWClass_GraphicGroup*>(objects->ElementAt(0));
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->ChildCount(), 3);
    const TExpectedShape rectangles[] = {{11, 22, 30, 40}, {53, 64, 30, 40}, {95, 106, 30, 40}};
    for (qsizetype i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto* rectangle = dynamic_cast<const TWClass_DrawRectangle*>(group->ChildAt(i));
        ASSERT_NE(rectangle, nullptr);
        EXPECT_EQ(rectangle->Basic()->XPos(), rectangles[i].X);
        EXPECT_EQ(rectangle->Basic()->YPos(), rectangles[i].Y);
        EXPECT_EQ(rectangle->Basic()->XWide(), rectangles[i].Width);
        EXPECT_EQ(rectangle->Basic()->YWide(), rectangles[i].Height);
        EXPECT_EQ(rectangle->Basic()->MinXWide(), 2);
        EXPECT_EQ(rectangle->Basic()->Layer(), 1);
        EXPECT_EQ(rectangle->SortID, int32_t(i + 1));
        const TWClass_SignOutLine* fill = rectangle->GetSignOutLine();
        EXPECT_EQ(fill->Sign()->SignDefs()->SignTab(), u"SIGNS"_s);
        EXPECT_EQ(fill->Sign()->SignDefs()->MainSign(1)->Index(), 3);
        EXPECT_EQ(fill->Sign()->Colors()->BackColor(), 0xFFFFFFu);
        EXPECT_EQ(fill->OutLine()->Color(), 0x0000FF);
        EXPECT_EQ(fill->OutLine()->Width(), 2);
    }
    const auto* ellipse = dynamic_cast<const TWClass_DrawEllipse*>(objects->ElementAt(1));
    ASSERT_NE(ellipse, nullptr);
    EXPECT_EQ(ellipse->Basic()->XPos(), 200);
    EXPECT_EQ(ellipse->Basic()->XWide(), 60);
    EXPECT_EQ(ellipse->Basic()->YWide(), 30);
    EXPECT_EQ(ellipse->GetSignOutLine()->Sign()->Colors()->BackColor(), 0xC0C0C0u);
    const auto* circle = dynamic_cast<const TWClass_DrawCircle*>(objects->ElementAt(2));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->Basic()->YPos(), 310);
    EXPECT_EQ(circle->Basic()->XWide(), 25);
    EXPECT_EQ(objects->ElementAt(2)->SortID, 3);

    // Heights -16 and -14 at 96 pixels per inch are 12 and 11 points; a slanted text loses its
    // alignment, an escapement of 3600 is upright.
    struct TExpectedText
    {
        QString Text;
        uint16_t Points, Angle, Align;
    };
    const TExpectedText texts[] = {
        {u"Borehole B 12"_s, 12, 0, 6}, {u"Slanted"_s, 11, 450, 0}, {u"Upright"_s, 11, 0, 2}};
    for (qsizetype i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto* text = dynamic_cast<const TWClass_DrawText*>(objects->ElementAt(3 + i));
        ASSERT_NE(text, nullptr);
        // The size follows from the text when its extent is computed.
        EXPECT_EQ(text->Basic()->XPos(), 400);
        const TWClass_TextParams* params = text->TextParams();
        EXPECT_EQ(params->Text(), texts[i].Text);
        EXPECT_EQ(params->Translation(), 3);
        EXPECT_TRUE(params->WordBreak());
        EXPECT_TRUE(params->IgnoreDBBackSlash());
        const TWClass_Font* font = text->TextO()->Font();
        EXPECT_EQ(font->FontName(), u"Arial"_s);
        EXPECT_EQ(font->FontSize(), texts[i].Points);
        EXPECT_EQ(font->FontAngle(), texts[i].Angle);
        EXPECT_EQ(font->TextAlign(), texts[i].Align);
        EXPECT_TRUE(font->FontBold());
        EXPECT_TRUE(font->FontItalic());
        EXPECT_EQ(font->FontColor(), 0x0000FF);
        EXPECT_FALSE(font->Transparent());
        EXPECT_EQ(font->BackColor(), 0x00FFFF);
    }

    const auto* line = dynamic_cast<const TWClass_DrawLine*>(objects->ElementAt(6));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Basic()->XPos(), 500);
    EXPECT_EQ(line->GetOutLine()->Style(), 2);
    EXPECT_EQ(line->GetOutLine()->Color(), 0x00FF00);
    EXPECT_EQ(line->GetOutLine()->Width(), 3);
    const auto* polyline = dynamic_cast<const TWClass_DrawPolyLine*>(objects->ElementAt(7));
    ASSERT_NE(polyline, nullptr);
    ASSERT_EQ(polyline->PolyPoints()->Count(), 3);
    const TWClass_PolyPoint* last = polyline->PolyPoints()->PointAt(2);
    EXPECT_EQ(last->X(), 625);
    EXPECT_EQ(last->Y(), 60);
    EXPECT_DOUBLE_EQ(last->RX(), 625.0);
    EXPECT_EQ(polyline->GetOutLine()->Color(), 0xFF0000);
    EXPECT_EQ(polyline->GetSignOutLine()->Sign()->Colors()->BackColor(), 0xE0E0E0u);
    const auto* symbol = dynamic_cast<const TWClass_DrawSymbol*>(objects->ElementAt(8));
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->Basic()->XPos(), 700);
    EXPECT_EQ(symbol->GetSymbol()->SymbolDefs()->SymbTab(), u"SYMBOLS"_s);
    EXPECT_EQ(symbol->GetSymbol()->SymbolDefs()->Index(), 2);
    // Without background mode the body is transparent.
    EXPECT_TRUE(symbol->GetSymbol()->SignOutLine()->Sign()->Colors()->Transparent());
}

} // namespace

// A graphic of the oldest format opens whole: page, layers and every element, in the current
// classes; saved, it is a current file that opens the same.
TEST(LegacyGraphicConversion, ShapesTextsGroupsAndKindGroupsOpenWholeAndSaveCurrent)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->LoadFromFileExt(CorpusFile(u"cadgrf_0_1_shapes.bin"_s), nullptr);
    ExpectShapesFile(*graphic);

    QTemporaryDir dir;
    const QString saved = dir.filePath(u"plan.WLO"_s);
    graphic->SaveToFile(saved);
    const QByteArray bytes = ReadFileBytes(saved);
    EXPECT_TRUE(bytes.contains("Borlex20-CADGRF"));
    auto reopened = TW_Borlex::CreateRoot<TWClass_Graphic>();
    reopened->LoadFromFileExt(saved, nullptr);
    ExpectShapesFile(*reopened);
    EXPECT_EQ(reopened->SaveToBytes(), graphic->SaveToBytes());
}

// A graphic holding an element this version does not convert is refused with the element's name
// (once, wherever it stands), and the document and the file stay as they were; a cut file is a
// damaged file, likewise.
TEST(LegacyGraphicConversion, UnconvertedKindsAndDamagedFilesAreRefusedAndLeaveAll)
{
    struct TCase
    {
        const char* Name;
        QString File;
        uint16_t Error;
        QString Line;
    };
    const TCase cases[] = {
        {"pictures", u"cadgrf_0_1_pictures.bin"_s, 10651,
         Ext_Format(LocalizedString(10651), {LocalizedString(1200)})},
        {"truncated", u"cadgrf_0_1_truncated.bin"_s, 1631, LocalizedString(1631)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        graphic->SetDescription(u"Former content"_s);
        graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
        const QByteArray before = graphic->SaveToBytes();
        const QByteArray fileBefore = ReadFileBytes(CorpusFile(c.File));
        const EBorlexError e = LoadFailure(*graphic, CorpusFile(c.File));
        EXPECT_EQ(e.WDError(), c.Error) << e.what();
        EXPECT_TRUE(e.Errors().contains(c.Line)) << e.what();
        // The load's own line comes with every failure of the conversion.
        EXPECT_TRUE(e.Errors().contains(LocalizedString(1631))) << e.what();
        EXPECT_EQ(graphic->SaveToBytes(), before);
        EXPECT_EQ(ReadFileBytes(CorpusFile(c.File)), fileBefore);
    }
}

// The attribute records of lines and polylines are named as not converted, once; a line without
// one is converted.
TEST(LegacyGraphicConversion, LineAttributeRecordsAreNamedAsNotConverted)
{
    TWL_Coll legacy;
    auto plain = std::make_unique<TWLO_ELine>();
    plain->Ident = 10;
    legacy.Insert(std::move(plain));
    EXPECT_TRUE(LegacyGraphicPartsNotConverted(legacy).isEmpty());
    auto line = std::make_unique<TWLO_ELine>();
    line->Ident = 10;
    line->AttrDS = std::make_unique<TInt16Obj>();
    legacy.Insert(std::move(line));
    auto polyline = std::make_unique<TWLO_EPolyline>();
    polyline->Ident = 11;
    polyline->AttrDS = std::make_unique<TInt16Obj>();
    legacy.Insert(std::move(polyline));
    EXPECT_EQ(LegacyGraphicPartsNotConverted(legacy), QStringList{LocalizedString(2814)});
}
