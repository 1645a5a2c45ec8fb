/*
 * Opens graphics and layout lists of the legacy format and checks what they become in the current
 * document classes. The input comes from corpus files, from files composed with
 * LegacyGraphicComposer, or from legacy objects filled in by hand and given to
 * ConvertLegacyGraphic without a stream. LegacyGraphicPartsNotConverted names what cannot be taken
 * over, and those names end up in the ExceptionStack of the converted document. Several tests save
 * the result and open it again, running the same checks on both copies, because the conversion has
 * to give a document that the current format can store.
 */
#include "BorlexTestSupport.h"
#include "TLegacyGraphicComposer.h"
#include "TLegacyStreamComposer.h"
#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Format.h"
#include "foundation/util/W3_TC.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicAttributes.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrameParams.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementAttributes.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "graphics/elements/groups/TW_ProjectionUnit.h"
#include "graphics/elements/groups/TW_ProjectionUnits.h"
#include "graphics/elements/layouts/TW_LayoutCollection.h"
#include "graphics/elements/layouts/TW_LayoutGroup.h"
#include "graphics/elements/layouts/TW_LayoutGroups.h"
#include "graphics/elements/layouts/TW_LayoutListPicture.h"
#include "graphics/elements/layouts/TW_LayoutListPictures.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/pictures/TW_DrawPicture.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphics/elements/pictures/TW_PictureDrawOptions.h"
#include "graphics/elements/shapes/TW_DrawCircle.h"
#include "graphics/elements/shapes/TW_DrawEllipse.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphics/elements/symbols/TW_DrawSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSign.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextDrawOption.h"
#include "graphics/elements/text/TW_TextOut.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "import/legacy/TLegacyDrawing.h"
#include "import/legacy/TLegacyGraphics.h"
#include "import/legacy/TLegacyLogElements.h"
#include "import/legacy/TLegacyObjectTypes.h"
#include "import/legacy/TLegacyScenes.h"
#include "import/legacy/convert/TLegacyGraphicConverter.h"
#include "logdata/TSVO_SpecialPics.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TW_DrawDataSequence.h"
#include "logs/elements/TW_DrawDepthScale.h"
#include "logs/elements/TW_DrawGWater.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/elements/TW_DrawSamples.h"
#include "logs/elements/TW_DrawSymbolLog.h"
#include "logs/elements/TW_DrawVarPicture.h"
#include "logs/elements/TW_DrawWell.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqLink.h"
#include "logs/params/TW_DataSeqParam.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "logs/params/TW_DataSeqTable.h"
#include "logs/params/TW_DepthAxis.h"
#include "logs/params/TW_DepthAxisParams.h"
#include "logs/params/TW_DepthScale.h"
#include "logs/params/TW_DepthScaleAxis.h"
#include "logs/params/TW_DepthScaleGraphic.h"
#include "logs/params/TW_DepthScaleText.h"
#include "logs/params/TW_GWater.h"
#include "logs/params/TW_GWaterGraphicOptions.h"
#include "logs/params/TW_GWaterSource.h"
#include "logs/params/TW_GWaterTextOptions.h"
#include "logs/params/TW_LayerBorders.h"
#include "logs/params/TW_LayerSign.h"
#include "logs/params/TW_LayerSignLevel.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogBorhole.h"
#include "logs/params/TW_LogDataSource.h"
#include "logs/params/TW_LogGraphic.h"
#include "logs/params/TW_LogLayerQuery.h"
#include "logs/params/TW_LogLayerQueryOperation.h"
#include "logs/params/TW_LogLayerSingleQuery.h"
#include "logs/params/TW_LogLayers.h"
#include "logs/params/TW_LogLines.h"
#include "logs/params/TW_LogSpecialElements.h"
#include "logs/params/TW_LogTable.h"
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextMacro.h"
#include "logs/params/TW_LogTextOptions.h"
#include "logs/params/TW_MainLayers.h"
#include "logs/params/TW_Piezometer.h"
#include "logs/params/TW_Piezometers.h"
#include "logs/params/TW_SampleDrawType.h"
#include "logs/params/TW_SampleGraphic.h"
#include "logs/params/TW_SampleGraphicOptions.h"
#include "logs/params/TW_SampleSourceOptions.h"
#include "logs/params/TW_SampleTable.h"
#include "logs/params/TW_SampleText.h"
#include "logs/params/TW_SampleTextMacro.h"
#include "logs/params/TW_SampleTextOptions.h"
#include "logs/params/TW_Samples.h"
#include "logs/params/TW_SymbolLog.h"
#include "logs/params/TW_SymbolLogDataSource.h"
#include "logs/params/TW_TickLine.h"
#include "logs/params/TW_ValueAxis.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "logs/params/TW_ValueAxisText.h"
#include "logs/params/TW_Well.h"
#include "logs/params/TW_WellGraphicLines.h"
#include "logs/params/TW_WellGraphicOptions.h"
#include "logs/params/TW_WellHorScale.h"
#include "logs/params/TW_WellSourceOptions.h"
#include "logs/params/TW_WellTableText.h"
#include "logs/params/TW_WellText.h"
#include "objects/TW_ObjectTypeDescription.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/definition/TW_ReportColParams.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/definition/TW_ReportLayout.h"
#include "reports/element/TW_DrawReport.h"
#include "schema/tables/TW_Record.h"
#include "sections/section/TSectionTypes.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/section/TW_SectionPoint.h"
#include "sections/section/TW_SectionPoints.h"
#include "sections/section/TW_SectionScene.h"
#include "sections/section/TW_SectionScenes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The graphic documents of the oldest format that the corpus script writes.
QString CorpusFile(const QString& name)
{
    // The directory is a string literal from the build, joined with the folder at compile time.
    // The name is appended as it is and has to carry its extension.
    return QStringLiteral(BORLEX_FIXTURES_DIR "/legacy_stream_corpus/") + name;
}

// Returns the error that a load is expected to raise, so that the caller can check its number and
// lines. If the load succeeds, the test is marked as failed but goes on, with an empty error in
// place of the missing one. Exceptions of other types are not caught here.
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

// Position and size expected for one rectangle of the group, in the order in which the Basic()
// getters are compared.
struct TExpectedShape
{
    int32_t X, Y, Width, Height;
};

// Checks the content of the shapes file. It runs on the converted document and again on the saved
// and reopened one, so what it looks at has to be stored in a current file as well. A failed
// ASSERT returns from this function alone.
void ExpectShapesFile(const TWClass_Graphic& graphic)
{
    EXPECT_EQ(graphic.Description(), u"Old plan"_s);
    EXPECT_EQ(graphic.LListID(), 7);
    const TWClass_Layers* layers = graphic.Layers();
    ASSERT_EQ(layers->Count(), 2);
    // Layers are looked up by their number, which starts at 1, not by their position.
    EXPECT_EQ(layers->ByNumber(1)->Name(), u"Base"_s);
    EXPECT_TRUE(layers->ByNumber(1)->Visible());
    EXPECT_EQ(layers->ByNumber(2)->Name(), u"Hidden"_s);
    EXPECT_FALSE(layers->ByNumber(2)->Visible());
    // Layer 2 is the hidden one and still the active one; the conversion does not move the active
    // layer to a visible one.
    EXPECT_EQ(graphic.ActLayer(), 2);

    const TWClass_GraphicPage* page = graphic.Page();
    EXPECT_EQ(page->GetPageParams()->PageSizeX(), 210);
    EXPECT_EQ(page->GetPageParams()->PageSizeY(), 297);
    const TWClass_ProjectionParams* projection = page->GetProjectionParams();
    EXPECT_EQ(projection->PaperPosX(), -1);
    EXPECT_EQ(projection->PaperPosY(), 297);
    // The two directions have different scales, 1000 and 500, so a converter that used one of them
    // for both would be noticed.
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
    // The nine elements at the top are the group, the ellipse, the circle, three texts, the line,
    // the polyline and the symbol, at the indices 0 to 8 used below.
    ASSERT_EQ(objects->Count(), 9);
    const auto* group = dynamic_cast<const TWClass_GraphicGroup*>(objects->ElementAt(0));
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->ChildCount(), 3);
    // From one rectangle to the next both coordinates grow by 42 while the size stays 30 x 40: 11,
    // 22, then 53, 64, then 95, 106.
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
        // SortID counts from 1 within the group, just as at the top level, where the circle at
        // index 2 has the SortID 3.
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
        // The texts stand at the indices 3 to 5, behind the group, the ellipse and the circle.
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
    // A point holds its position as whole numbers and as doubles; both have to be filled and
    // agree, 625 and 625.0.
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

// Declared ahead of its definition further down, because the section test needs it first.
// Declaration and definition both stand outside the unnamed namespaces; inside one, the
// declaration would name a different function.
std::vector<uint32_t> IDsOf(const TWClass_IDList& list);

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
    // Both documents are written once more and compared byte for byte, so a value that the round
    // trip changes shows up even where ExpectShapesFile does not look.
    EXPECT_EQ(reopened->SaveToBytes(), graphic->SaveToBytes());
}

// A log table of the oldest format becomes an original-data report: one column per legacy column
// with its macro, width, alignments and duplicate rule, the margins, lines and data source.
TEST(LegacyGraphicConversion, ALogTableBecomesAReportWithItsColumns)
{
    namespace G = LegacyGraphicComposer;
    // The two minors lie on both sides of 13, the version from which the four margins are stored
    // one by one.
    for (uint8_t minor : {uint8_t(12), uint8_t(15)}) {
        SCOPED_TRACE(int(minor));
        TLegacyStreamComposer c;
        // The arguments after the composer are the major and minor version and the number of
        // elements. The lambda writes the elements themselves, so it has to write exactly as many
        // as announced, one here.
        G::Document(c, 0, minor, 1, [&] {
            G::LogElement(
                c, minor, 3073, [&] { G::LTableParam(c, minor); }, 45);
        });
        QTemporaryDir dir;
        const QString file = dir.filePath(u"table.WLO"_s);
        c.SaveToFile(file);
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        graphic->LoadFromFileExt(file, nullptr);
        // If the stack is not empty, its joined lines are printed, so a failure shows which part
        // was not converted.
        EXPECT_TRUE(graphic->ExceptionStack.isEmpty()) << graphic->ExceptionStack.join(u'\n').toStdString();
        ASSERT_EQ(graphic->GraphicObjects()->Count(), 1);
        const auto* element = dynamic_cast<const TWClass_DrawReport*>(graphic->GraphicObjects()->ElementAt(0));
        ASSERT_NE(element, nullptr);
        const TWClass_Report& report = *element->Report();
        EXPECT_EQ(report.ReportType(), TGrfReportType::grfrp_basic);
        ASSERT_EQ(report.ReportCols()->Count(), 1);
        const TWClass_ReportCol& column = *report.ReportCols()->Column(0);
        EXPECT_EQ(column.TextParams()->Text(), u"[DEPTH]"_s);
        EXPECT_EQ(column.ColParams()->ColWide(), 30);
        EXPECT_EQ(column.ColParams()->HorAlign(), 1);
        EXPECT_EQ(column.ColParams()->VerAlign(), 2);
        EXPECT_TRUE(column.ColParams()->RemoveDuplicateEntrys());
        EXPECT_FALSE(column.TextParams()->IgnoreDBBackSlash());
        const TWClass_ReportLayout& layout = *report.ReportLayout();
        // Before minor 13 every margin is the top margin.
        const bool allMargins = minor >= 13;
        EXPECT_EQ(layout.TopMargin(), 5);
        EXPECT_EQ(layout.BottomMargin(), allMargins ? 6 : 5);
        EXPECT_EQ(layout.LeftMargin(), allMargins ? 7 : 5);
        EXPECT_EQ(layout.RightMargin(), allMargins ? 8 : 5);
        EXPECT_EQ(layout.HorLines()->Style(), 1);
        const TWClass_ReportDataSource& source = *report.ReportDataSource();
        // The automatic table: no token.
        EXPECT_EQ(source.FullDataSource(), QString());
        // The kinds KP are expected for minor 15 and an empty string for 12; the flag for the
        // margins serves for them too.
        EXPECT_EQ(source.INVArten(), allMargins ? u"KP"_s : QString());
        EXPECT_TRUE(source.RemoveEmptyLines());
        // A current file of it opens the same.
        const QString saved = dir.filePath(u"new.WLO"_s);
        graphic->SaveToFile(saved);
        auto reopened = TW_Borlex::CreateRoot<TWClass_Graphic>();
        reopened->LoadFromFileExt(saved, nullptr);
        const auto* again = dynamic_cast<const TWClass_DrawReport*>(reopened->GraphicObjects()->ElementAt(0));
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->Report()->ReportCols()->Column(0)->TextParams()->Text(), u"[DEPTH]"_s);
    }
}

// A cut file is a damaged file: refused, and the document and the file stay as they were.
TEST(LegacyGraphicConversion, DamagedFilesAreRefusedAndLeaveAll)
{
    // The document is given a description and an element first, so that a load which empties it
    // before reading the file would be noticed.
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetDescription(u"Former content"_s);
    graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
    const QByteArray before = graphic->SaveToBytes();
    const QString file = CorpusFile(u"cadgrf_0_1_truncated.bin"_s);
    const QByteArray fileBefore = ReadFileBytes(file);
    const EBorlexError e = LoadFailure(*graphic, file);
    // The number of the error and the text of the same number among its lines are checked
    // separately, since callers can use either.
    EXPECT_EQ(e.WDError(), 1631) << e.what();
    EXPECT_TRUE(e.Errors().contains(LocalizedString(1631))) << e.what();
    EXPECT_EQ(graphic->SaveToBytes(), before);
    EXPECT_EQ(ReadFileBytes(file), fileBefore);
}

// A graphic with a line whose attribute set is no record, two tables and a section opens with the
// rest and its section; the attribute set is named once, and the document is saved only under a
// new name, so the old file keeps it.
TEST(LegacyGraphicConversion, PartsNotConvertedAreLeftOutNamedAndTheDocumentIsNew)
{
    namespace G = LegacyGraphicComposer;
    TLegacyStreamComposer c;
    // Four elements are announced: the group, the line and the two tables written below. The
    // rectangle inside the group is counted by the group.
    G::Document(c, 0, 15, 4, [&] {
        // A group of the rectangle kind (21) gives its rectangle (5).
        G::Group(
            c, 15, 3032, 1, [&] { G::Rectangle(c, 15, 10, 20, 30, 40, 5); }, 21);
        c.Obj(3015);
        G::BaseRectangle(c, 15, 10, 0, 0, 50, 50);
        G::BaseLine(c);
        // An object of class 71 with a single number stands where the attribute record of the line
        // belongs. It can be read but holds no values by field number, which makes it the part
        // that is left out.
        c.Obj(71).I16(3);
        G::LogElement(
            c, 15, 3073, [&] { G::LTableParam(c, 15); }, 45);
        G::LogElement(
            c, 15, 3073, [&] { G::LTableParam(c, 15); }, 45);
    });
    QTemporaryDir dir;
    const QString file = dir.filePath(u"old.WLO"_s);
    c.SaveToFile(file);
    const QByteArray fileBefore = ReadFileBytes(file);

    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->LoadFromFileExt(file, nullptr);
    // Four elements remain although a part is left out: the line is kept and loses its attribute
    // set alone. The group of the rectangle kind has given way to its rectangle.
    ASSERT_EQ(graphic->GraphicObjects()->Count(), 4);
    EXPECT_NE(dynamic_cast<const TWClass_DrawRectangle*>(graphic->GraphicObjects()->ElementAt(0)), nullptr);
    EXPECT_NE(dynamic_cast<const TWClass_DrawLine*>(graphic->GraphicObjects()->ElementAt(1)), nullptr);
    for (int i = 2; i < 4; ++i)
        EXPECT_NE(dynamic_cast<const TWClass_DrawReport*>(graphic->GraphicObjects()->ElementAt(i)), nullptr);
    // Text 10654 is the frame of the note and 2814 the name of the part put into it. The
    // comparison with a list of one entry also shows that the tables and the section add no note.
    EXPECT_EQ(graphic->ExceptionStack,
              QStringList{Ext_Format(LocalizedString(10654), {LocalizedString(2814)})});
    // The section's three placed objects in the file's order, each drawn with its scene 3; the
    // section has no scenes of its own and gets the default four, for every object.
    const auto* section = dynamic_cast<const TWClass_Section*>(graphic->MasterCross());
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(section->SectionObjects()->Count(), 3);
    ASSERT_EQ(section->SectionScenes()->Count(), 4);
    // The X values are not in ascending order, so they prove that the objects keep the order of
    // the file and are not sorted along the section.
    const double xs[] = {5, 7, 6};
    for (int i = 0; i < 3; ++i) {
        const TWClass_SectionObject* object = section->SectionObjects()->Object(i);
        EXPECT_DOUBLE_EQ(object->XCoord(), xs[i]);
        EXPECT_EQ(object->ProjectID(), u"P1"_s);
        EXPECT_EQ(object->ShortName(), u"B"_s);
        EXPECT_DOUBLE_EQ(object->ZCoordE(), 12.0);
        EXPECT_EQ(object->PositionType(), TSectionPositionType::spt_direct);
        // Scene 3, the one stored with the object, comes first; the other default scenes 1, 2 and
        // 4 follow in their order.
        EXPECT_EQ(IDsOf(*object->SceneIDs()), (std::vector<uint32_t>{3, 1, 2, 4}));
    }
    const TWClass_SectionParams* params = section->SectionParams();
    EXPECT_DOUBLE_EQ(params->HorizontalScale(), 500.0);
    EXPECT_FALSE(params->KonfigurePage());
    EXPECT_TRUE(params->KonfigureProjection());
    EXPECT_TRUE(params->CutAbsolute());
    EXPECT_DOUBLE_EQ(params->CutAbsoluteValue(), 12.5);
    EXPECT_EQ(params->CalculateAbsoluteVar(), u"NN"_s);
    EXPECT_TRUE(graphic->IsNewGraph);
    EXPECT_EQ(ReadFileBytes(file), fileBefore);

    // Saved under a new name it is a current file that opens whole, as any other.
    const QString saved = dir.filePath(u"new.WLO"_s);
    graphic->SaveToFile(saved);
    // The save under a new name gives the document a file of its own, and with it the mark of a
    // new document goes.
    EXPECT_FALSE(graphic->IsNewGraph);
    auto reopened = TW_Borlex::CreateRoot<TWClass_Graphic>();
    reopened->LoadFromFileExt(saved, nullptr);
    // The note belongs to the load of the legacy file and is not stored: the saved file has
    // nothing that is left out, so its load reports nothing.
    EXPECT_TRUE(reopened->ExceptionStack.isEmpty());
    EXPECT_FALSE(reopened->IsNewGraph);
    EXPECT_EQ(reopened->GraphicObjects()->Count(), 4);
    EXPECT_EQ(ReadFileBytes(file), fileBefore);
}

namespace {

// The time-series chart of an oldest-format layout: A and B read nitrate (A through a parameter
// text with a unit, B divided by 1000, inverted, monthly means on the right axis of object 2), C
// sums what reads nitrate, D is a bar of chloride of the element's own object, E an area of
// sulphate; a maximum line of A, a mean line of the bar D and a minimum line of no series.
std::vector<LegacyGraphicComposer::TChartSeries> NitrateSeries()
{
    using S = LegacyGraphicComposer::TChartSeries;
    S a;
    a.Id = 1;
    a.Title = u"A"_s;
    a.DataType = u"WAN"_s;
    a.Field = u"NO3|mg/l"_s;
    a.Factor = 0.5;
    a.Divisor = 1;
    a.Color = 0x0000FF;
    a.PenStyle = 1;
    a.PointerStyle = 2;
    // The later series start as copies, so whatever is not set again is carried along. B keeps the
    // data type, the colour and the pen style of A, and C in turn keeps the divisor and the
    // inversion of B.
    S b = a;
    b.Id = 2;
    b.Title = u"B"_s;
    b.Field = u"NO3"_s;
    b.Factor = 1;
    b.Divisor = 1000;
    b.Invert = true;
    b.RightAxis = 1;
    b.Statistic = 1;
    // The number behind the equals sign picks the object, 2 for this series. C has an x there,
    // which is no number, and is expected with object 1, the same as a series without an index.
    b.Index = u"INDEX=2"_s;
    // With pointer style 9 in place of A's 2 the series is expected to draw no symbols.
    b.PointerStyle = 9;
    S c = b;
    // Kind 1 makes C an aggregation. The kinds 3, 4 and 5 below are the maximum, mean and minimum
    // lines, which become lines of a series and not series of their own.
    c.Kind = 1;
    c.Id = 3;
    c.Title = u"C"_s;
    c.Statistic = 0;
    c.RightAxis = 0;
    c.Index = u"INDEX=x"_s;
    S d;
    // Class 3553 is the bar series and 3554, used for E, the area series. The class decides
    // whether the converted series draws a bar or a curve.
    d.ClassNumber = 3553;
    d.Id = 4;
    d.Title = u"D"_s;
    d.DataType = u"WAN"_s;
    d.Field = u"CL"_s;
    d.Index = u"INDEX=0"_s;
    d.Color = 0x808080;
    d.BrushStyle = 2;
    S e = d;
    e.ClassNumber = 3554;
    e.Id = 5;
    e.Title = u"E"_s;
    e.Field = u"SO4"_s;
    e.Index = QString();
    // 9 is a brush style the converter does not know; the area is then expected with a solid fill.
    e.BrushStyle = 9;
    // Copied from A and therefore with the id 1, which ties the maximum line to A. The mean line
    // gets the id 4 from D in the same way, and the minimum line is given the id 9, which no
    // series has.
    S maximum = a;
    maximum.Kind = 3;
    maximum.Color = 0x00FF00;
    maximum.PointerStyle = -1;
    S mean = d;
    mean.Kind = 4;
    S minimum = a;
    minimum.Kind = 5;
    minimum.Id = 9;
    // The maximum line stands between C and D, so lines have to be told from series by their kind.
    // Five of the eight entries become series.
    return {a, b, c, maximum, d, e, mean, minimum};
}

// The layout file with the chart at 10, 20 of 500 x 300; the dates stored as days from the first
// day of year 1 (45000 and 45365 after the correction of the reader).
QString WriteChartLayout(const QString& folder)
{
    namespace G = LegacyGraphicComposer;
    G::TTimeSeriesAxes axes;
    axes.Bottom.Caption = u"Sampling date"_s;
    // Given in whole degrees; the font of the time axis holds tenths, so the test expects 450.
    axes.Bottom.LabelsAngle = 45;
    // The three flags are drawn, automatic range and logarithmic, and the limits follow. The left
    // axis is drawn, linear and fixed from 0 to 50; the right one is hidden, automatic and
    // logarithmic. The opposite settings on the two axes make a swap visible.
    axes.Left = G::TChartAxis{u"mg/l"_s, true, false, false, 0, 50, 0};
    axes.Right = G::TChartAxis{u"g/l"_s, false, true, true, 0.1, 10, 0};
    axes.BrushStyle = 0;
    // With the automatic date range off, the two dates passed to TimeSeries become the absolute
    // ends of the time axis.
    axes.DateAutomatic = false;
    TLegacyStreamComposer c;
    G::Document(c, 0, 15, 1, [&] {
        c.Obj(3070);
        G::BaseRectangle(c, 15, 43, 10, 20, 500, 300);
        G::NoPicture(c);
        // The stored days are 738594 and 738959. The reader takes 693594 off again, which leaves
        // the 45000 and 45365 expected on the time axis.
        G::TimeSeries(c, 693594 + 45000, 693594 + 45365, NitrateSeries(), axes);
        c.Zeros(4);
    });
    const QString file = folder + u"/nitrate.WLO"_s;
    c.SaveToFile(file);
    return file;
}

// Aggregation() is declared with a more general type, so the cast is needed to reach the source
// series and the statistic. The result is used directly, so the series passed in has to have an
// aggregation of this class.
const TWClass_WDTimeLineAggregation& ChartAggregationOf(const TWClass_WDTimeLineSerie& serie)
{
    return *dynamic_cast<const TWClass_WDTimeLineAggregation*>(serie.Aggregation());
}

// Does the same for the calculated lines: the cast opens the list of statistic lines, and a series
// without such lines is expected with an empty list, not without one.
const TWClass_WDTimeLineSpecials& ChartLinesOf(const TWClass_WDTimeLineSerie& serie)
{
    return *dynamic_cast<const TWClass_WDTimeLineSpecials*>(serie.CalculatedLines());
}

} // namespace

// An oldest-format layout with a time-series chart opens as a time-line chart: its data series
// with their formulas, objects, statistics and axes, the aggregation C with the sources that read
// its field and no formula of its own, the statistic lines at the series of their id, the time
// axis and both value axes; the document carries the note on converted charts and is no new one.
// Saved, it opens as any current file.
TEST(LegacyGraphicConversion, ATimeSeriesChartOpensAsATimeLineChart)
{
    QTemporaryDir dir;
    const QString file = WriteChartLayout(dir.path());
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->LoadFromFileExt(file, nullptr);
    EXPECT_EQ(graphic->ExceptionStack, QStringList{LocalizedString(3438)});
    EXPECT_FALSE(graphic->IsNewGraph);
    ASSERT_EQ(graphic->GraphicObjects()->Count(), 1);
    const auto* chart = dynamic_cast<const TWClass_DrawWDChart*>(graphic->GraphicObjects()->ElementAt(0));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->Basic()->XPos(), 20);
    EXPECT_EQ(chart->Basic()->XWide(), 500);
    EXPECT_EQ(chart->Basic()->YWide(), 300);
    EXPECT_EQ(chart->WDChart()->ChartType(), wdtTimeLine);

    const TWClass_WDTimeLineSeries& series = *chart->WDChartParams()->TimeLineDrawSeries()->Series();
    // Eight legacy entries give five series; the two statistic lines with a known id are checked
    // at their series below, and the third is dropped.
    ASSERT_EQ(series.Count(), 5);
    // One row per converted series, in the order of the legacy list. ObjectIndex and SourceType
    // say which object a series reads, Calc and Axis how it is calculated and where it is drawn,
    // and the last three flags how it appears.
    struct TExpectedSerie
    {
        const char16_t* Caption;
        TWDTimeLineSerieType Type;
        const char16_t* Formula;
        uint16_t ObjectIndex;
        uint8_t SourceType;
        Ttlca_calc Calc;
        Ttlca_axis Axis;
        bool Curve, Bar, Symbols;
    };
    const TExpectedSerie expected[] = {
        // A new data source reads object 1 by type 8; "INDEX=0" is type 1, "INDEX=x" nothing.
        {u"A", wdtlsData, u"$WAN:NO3@B0.50$", 1, 8, tlca_cData, tlca_aLeft, true, false, true},
        {u"B", wdtlsData, u"$WAN:NO3@B1.00$ / 1000.0000 * (-1)", 2, 8, tlca_CStatistic, tlca_aRight, true,
         false, false},
        {u"C", wdtlsAggregation, u"", 1, 8, tlca_cData, tlca_aLeft, true, false, false},
        {u"D", wdtlsData, u"$WAN:CL@B1.00$", 1, 1, tlca_cData, tlca_aLeft, false, true, false},
        {u"E", wdtlsData, u"$WAN:SO4@B1.00$", 1, 8, tlca_cData, tlca_aLeft, true, false, false},
    };
    for (qsizetype i = 0; i < series.Count(); ++i) {
        const TExpectedSerie& want = expected[i];
        SCOPED_TRACE(QString::fromUtf16(want.Caption).toStdString());
        const TWClass_WDTimeLineSerie& serie = *series.Serie(i);
        EXPECT_EQ(serie.UserCaption(), QString::fromUtf16(want.Caption));
        EXPECT_EQ(serie.SerieType(), want.Type);
        EXPECT_EQ(serie.DataSource()->Formula(), QString::fromUtf16(want.Formula));
        EXPECT_EQ(serie.DataSource()->INVObjIndex(), want.ObjectIndex);
        EXPECT_EQ(serie.DataSource()->DataSourceType(), want.SourceType);
        EXPECT_EQ(serie.Calculation()->CalcType(), want.Calc);
        EXPECT_EQ(serie.Calculation()->AxisType(), want.Axis);
        EXPECT_EQ(serie.Graphic()->DrawCurve(), want.Curve);
        EXPECT_EQ(serie.Graphic()->DrawBar(), want.Bar);
        EXPECT_EQ(serie.Graphic()->DrawSymbols(), want.Symbols);
    }
    // C sums the two series whose formula holds its own; B is a monthly mean.
    EXPECT_EQ(ChartAggregationOf(*series.Serie(2)).SourceSeries()->GetSeparatedIDs(u','), u"1,2"_s);
    EXPECT_EQ(ChartAggregationOf(*series.Serie(2)).StatisticType(), tsm_Sum);
    // B has the legacy statistic 1, which becomes a calculated statistic with the mean over
    // months. C was copied from B but set back to 0, so its calculation type stays plain data.
    EXPECT_EQ(series.Serie(1)->Calculation()->StatisticType(), tsm_Mean);
    EXPECT_EQ(series.Serie(1)->Calculation()->TimeRangeType(), tiaxrt_months);
    // A's dashed blue pen and its triangle pointer (type 2: symbol 68, 3 x 2 times 4).
    const TWClass_WDTimeLineGraphic& a = *series.Serie(0)->Graphic();
    const TWClass_Line& curve = *dynamic_cast<const TWClass_SignOutLine*>(a.CurveSignOutLine())->OutLine();
    EXPECT_EQ(curve.Color(), 0x0000FF);
    EXPECT_EQ(curve.Width(), 2);
    // Dash is the palette's line type 2.
    EXPECT_EQ(curve.Style(), 2);
    const auto& symbol = *dynamic_cast<const TWClass_DataSeqSymbol*>(a.Symbol());
    EXPECT_EQ(symbol.Symbol()->SymbolDefs()->Index(), 68);
    EXPECT_EQ(symbol.XWide(), 12);
    EXPECT_EQ(symbol.YWide(), 8);
    EXPECT_EQ(symbol.Symbol()->SignOutLine()->Sign()->Colors()->SignColor(), 0x0000FFu);
    EXPECT_EQ(symbol.Symbol()->SignOutLine()->OutLine()->Color(), 0x00FF00);
    // D's bar: horizontal hatch (brush 6) in grey; E's area of an unknown style is solid.
    const auto& bar = *dynamic_cast<const TWClass_SignOutLine*>(series.Serie(3)->Graphic()->BarSignOutLine());
    EXPECT_EQ(bar.Sign()->SignDefs()->SignType(), FTWL_Brush);
    // The two numberings of the brushes differ: the legacy style 2 is index 6 here, and the
    // unknown style 9 of E falls back to index 1.
    EXPECT_EQ(bar.Sign()->SignDefs()->MainSign(1)->Index(), 6);
    EXPECT_EQ(bar.Sign()->Colors()->BackColor(), 0x808080u);
    EXPECT_EQ(bar.OutLine()->Color(), 0x0000FF);
    const auto& area =
        *dynamic_cast<const TWClass_SignOutLine*>(series.Serie(4)->Graphic()->CurveSignOutLine());
    EXPECT_EQ(area.Sign()->SignDefs()->MainSign(1)->Index(), 1);
    // The maximum line at A with its green pen, the mean line at D; the minimum line of id 9 has
    // no series.
    ASSERT_EQ(ChartLinesOf(*series.Serie(0)).Count(), 1);
    EXPECT_EQ(ChartLinesOf(*series.Serie(0)).Line(0)->SLineType(), tlsl_max);
    EXPECT_EQ(ChartLinesOf(*series.Serie(0)).Line(0)->Line()->Color(), 0x00FF00);
    ASSERT_EQ(ChartLinesOf(*series.Serie(3)).Count(), 1);
    EXPECT_EQ(ChartLinesOf(*series.Serie(3)).Line(0)->SLineType(), tlsl_mean);
    for (qsizetype i : {1, 2, 4})
        EXPECT_EQ(ChartLinesOf(*series.Serie(i)).Count(), 0) << i;

    const TWClass_WDTimeLineChart& timeLine = *chart->WDChart()->TimeLineChart();
    const TWClass_WDTimeLineAxis& time = *timeLine.TimeAxis();
    EXPECT_EQ(time.Title(), u"Sampling date"_s);
    EXPECT_EQ(time.AxisText()->DateTimeFormat(), u"dd.mm.yyyy"_s);
    EXPECT_EQ(time.AxisText()->Font()->FontAngle(), 450);
    EXPECT_EQ(time.AxisRange()->StartType(), tiaxt_absolut);
    EXPECT_EQ(time.AxisRange()->EndType(), tiaxt_absolut);
    EXPECT_DOUBLE_EQ(time.AxisRange()->StartAbsolute(), 45000);
    EXPECT_DOUBLE_EQ(time.AxisRange()->EndAbsolute(), 45365);
    EXPECT_EQ(time.AxisScale()->AnzahlHaupt(), 5);
    EXPECT_EQ(time.AxisScale()->AnzahlTeil(), 0);
    const TWClass_WDTimeLineYAxis& left = *timeLine.LeftYAxis();
    EXPECT_TRUE(left.DrawAxis());
    EXPECT_EQ(left.Title(), u"mg/l"_s);
    // UserRange is the reverse of the legacy automatic flag: the left axis had it off and keeps
    // its limit of 50, the right one had it on and gets no range of its own.
    EXPECT_TRUE(left.AxisParams()->UserRange());
    EXPECT_DOUBLE_EQ(left.AxisParams()->UserBis(), 50);
    EXPECT_FALSE(left.AxisParams()->LogScale());
    const TWClass_WDTimeLineYAxis& right = *timeLine.RightYAxis();
    EXPECT_FALSE(right.DrawAxis());
    EXPECT_EQ(right.Title(), u"g/l"_s);
    EXPECT_FALSE(right.AxisParams()->UserRange());
    EXPECT_TRUE(right.AxisParams()->LogScale());
    // The template: labels in the left axis' font (10 pixels are 8 points), the parameters in its
    // title font (bold and italic) in black, the background opaque.
    const TWClass_WDChartTemplate& chartTemplate = *chart->WDChartParams()->ChartTemplate();
    EXPECT_EQ(chartTemplate.Labels()->Font()->FontName(), u"Arial"_s);
    // 10 * 72 / 96 gives 7.5 points, which is rounded away from zero to 8.
    EXPECT_EQ(chartTemplate.Labels()->Font()->FontSize(), 8);
    EXPECT_TRUE(chartTemplate.Parameters()->Font()->FontBold());
    EXPECT_TRUE(chartTemplate.Parameters()->Font()->FontItalic());
    EXPECT_EQ(chartTemplate.Parameters()->Font()->FontColor(), 0);
    EXPECT_TRUE(chartTemplate.BackGroundOpaque());

    // A current file of it opens with the same chart and without the note.
    const QString saved = dir.filePath(u"new.WLO"_s);
    graphic->SaveToFile(saved);
    auto reopened = TW_Borlex::CreateRoot<TWClass_Graphic>();
    reopened->LoadFromFileExt(saved, nullptr);
    EXPECT_TRUE(reopened->ExceptionStack.isEmpty());
    const auto* again = dynamic_cast<const TWClass_DrawWDChart*>(reopened->GraphicObjects()->ElementAt(0));
    ASSERT_NE(again, nullptr);
    const TWClass_WDTimeLineSeries& reread = *again->WDChartParams()->TimeLineDrawSeries()->Series();
    ASSERT_EQ(reread.Count(), 5);
    EXPECT_EQ(ChartAggregationOf(*reread.Serie(2)).SourceSeries()->GetSeparatedIDs(u','), u"1,2"_s);
    // An aggregation has no formula, and the reload must not give it one; its sources are kept as
    // the ids 1 and 2 instead.
    EXPECT_EQ(reread.Serie(2)->DataSource()->Formula(), QString());
    // The chart's settings are stored as they were converted.
    EXPECT_EQ(again->WDChartParams()->SaveToBytes(), chart->WDChartParams()->SaveToBytes());
}

// A chart of another class than a time series, or none, gives an empty time-line chart; a file
// without charts carries no note.
TEST(LegacyGraphicConversion, OtherChartsGiveAnEmptyTimeLineChart)
{
    TWL_Coll legacy;
    // Both elements are of the chart kind 43. The first holds a chart object that is no time
    // series, the second has a null GRFChart, so the converter may rely neither on the class
    // behind the pointer nor on the pointer being set.
    auto element = std::make_unique<TWLO_EWGL>();
    element->Ident = 43;
    element->GRFChart = std::make_unique<TCTO_WDChart>();
    legacy.Insert(std::move(element));
    auto none = std::make_unique<TWLO_EWGL>();
    none->Ident = 43;
    legacy.Insert(std::move(none));
    // A chart that comes out empty does not count as a part left out, so it is not named here.
    EXPECT_TRUE(LegacyGraphicPartsNotConverted(legacy).isEmpty());
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    ConvertLegacyGraphic(legacy, *graphic);
    ASSERT_EQ(graphic->GraphicObjects()->Count(), 2);
    for (qsizetype i = 0; i < 2; ++i) {
        const auto* chart = dynamic_cast<const TWClass_DrawWDChart*>(graphic->GraphicObjects()->ElementAt(i));
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->WDChart()->ChartType(), wdtTimeLine);
        EXPECT_EQ(chart->WDChartParams()->TimeLineDrawSeries()->Series()->Count(), 0);
    }
    // The converter itself adds no note: the load does, for a file.
    EXPECT_TRUE(graphic->ExceptionStack.isEmpty());
    auto plain = TW_Borlex::CreateRoot<TWClass_Graphic>();
    plain->LoadFromFileExt(CorpusFile(u"cadgrf_0_1_shapes.bin"_s), nullptr);
    EXPECT_TRUE(plain->ExceptionStack.isEmpty());
}

namespace {

// A legacy attribute record: field numbers and values.
std::unique_ptr<TSVO_Liste> AttributeRecord(const std::vector<std::pair<int16_t, QString>>& values)
{
    auto record = std::make_unique<TSVO_Liste>();
    // The record holds its entries through Data, which has to be created before the first Insert.
    // An entry carries its field number in Idx and its value as text in HDat; the order of the
    // entries does not matter to the tests.
    record->Data = std::make_unique<TColl>();
    for (const auto& [index, value] : values) {
        auto entry = std::make_unique<TSVO_ListEntry>();
        entry->Idx = index;
        entry->HDat = value;
        record->Data->Insert(std::move(entry));
    }
    return record;
}

} // namespace

// The attribute records of lines and polylines take their values by field number, a table of them
// its first record, and the type of the element; an attribute set of another form is named as left
// out, once, and the line itself is converted.
TEST(LegacyGraphicConversion, LineAttributeRecordsTakeTheirValuesByFieldNumber)
{
    TWL_Coll legacy;
    // This line has no attribute set at all. It has to be converted with empty attributes and must
    // not count as a part left out.
    auto plain = std::make_unique<TWLO_ELine>();
    plain->Ident = 10;
    legacy.Insert(std::move(plain));
    auto line = std::make_unique<TWLO_ELine>();
    line->Ident = 10;
    // The value 4,5 is text with a decimal comma and is expected back unchanged, so it may not
    // pass through a number on the way.
    line->AttrDS = AttributeRecord({{2, u"Fence"_s}, {4, u"4,5"_s}});
    legacy.Insert(std::move(line));
    auto polyline = std::make_unique<TWLO_EPolyline>();
    polyline->Ident = 11;
    auto table = std::make_unique<TSVO_ListData>();
    table->TabData = std::make_unique<TColl>();
    table->TabData->Insert(AttributeRecord({{3, u"Ditch"_s}}));
    // The second record uses the same field number 3. If the converter went through the whole
    // table, its value would replace Ditch.
    table->TabData->Insert(AttributeRecord({{3, u"second"_s}}));
    polyline->AttrDS = std::move(table);
    legacy.Insert(std::move(polyline));
    EXPECT_TRUE(LegacyGraphicPartsNotConverted(legacy).isEmpty());

    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    ConvertLegacyGraphic(legacy, *graphic);
    ASSERT_EQ(graphic->GraphicObjects()->Count(), 3);
    EXPECT_TRUE(graphic->ExceptionStack.isEmpty());
    const auto attributesOf = [&](int i) {
        auto* attributes = dynamic_cast<TWClass_GraphicElementAttributes*>(
            graphic->GraphicObjects()->ElementAt(i)->Attributes());
        // An EXPECT is used because the lambda returns a value; a failed ASSERT returns without
        // one and does not compile in such a function.
        EXPECT_NE(attributes, nullptr);
        return attributes;
    };
    EXPECT_TRUE(attributesOf(0)->IsEmpty());
    // The type is 2 for the line and for the polyline alike, and it is set by the conversion,
    // since the legacy records here hold no such number.
    EXPECT_EQ(attributesOf(1)->AttributeType, 2);
    EXPECT_EQ(attributesOf(1)->AttributeRecord()->GetValue(2), u"Fence"_s);
    EXPECT_EQ(attributesOf(1)->AttributeRecord()->GetValue(4), u"4,5"_s);
    EXPECT_EQ(attributesOf(2)->AttributeType, 2);
    EXPECT_EQ(attributesOf(2)->AttributeRecord()->GetValue(3), u"Ditch"_s);

    // Stored and read back, the records are the file's.
    QTemporaryDir dir;
    const QString file = dir.filePath(u"attributes.WLO"_s);
    graphic->SaveToFile(file);
    auto reopened = TW_Borlex::CreateRoot<TWClass_Graphic>();
    reopened->LoadFromFileExt(file, nullptr);
    auto* reread = dynamic_cast<TWClass_GraphicElementAttributes*>(
        reopened->GraphicObjects()->ElementAt(1)->Attributes());
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->AttributeRecord()->GetValue(2), u"Fence"_s);

    TWL_Coll other;
    auto odd = std::make_unique<TWLO_ELine>();
    odd->Ident = 10;
    // TInt16Obj is a legacy object without field numbers. It is set for a line and for a polyline,
    // and the list below still names the part a single time.
    odd->AttrDS = std::make_unique<TInt16Obj>();
    other.Insert(std::move(odd));
    auto oddPolyline = std::make_unique<TWLO_EPolyline>();
    oddPolyline->Ident = 11;
    oddPolyline->AttrDS = std::make_unique<TInt16Obj>();
    other.Insert(std::move(oddPolyline));
    EXPECT_EQ(LegacyGraphicPartsNotConverted(other), QStringList{LocalizedString(2814)});
}

// Copies the ids of a list into a vector in their order, so that a test can compare them with one
// expected value, order included.
std::vector<uint32_t> IDsOf(const TWClass_IDList& list)
{
    std::vector<uint32_t> ids;
    for (qsizetype i = 0; i < list.Count(); ++i)
        ids.push_back(list.GetID(i));
    return ids;
}

namespace {

// Type and name differ from picture to picture, while the draw options are expected to be the same
// for each picture passed in: transparent, the colour 0x123456 and a kept aspect. The corpus files
// are written to match.
void ExpectPicture(const TWClass_Picture& picture, TGraphPictureType type, const QString& name)
{
    EXPECT_EQ(picture.PictureDataSource()->PictureType(), type);
    EXPECT_EQ(picture.PictureDataSource()->DataSourceName(), name);
    EXPECT_TRUE(picture.PictureDrawOptions()->Transparent());
    EXPECT_EQ(picture.PictureDrawOptions()->MonochromeColor(), 0x123456);
    EXPECT_TRUE(picture.PictureDrawOptions()->KeepAspect());
}

} // namespace

// Pictures of the layout list, at the top and inside a group, keep their name and draw options;
// a variable picture takes its source, archive level, macro, language and print icon.
TEST(LegacyGraphicConversion, PicturesAndVariablePicturesOpen)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->LoadFromFileExt(CorpusFile(u"cadgrf_0_1_pictures.bin"_s), nullptr);
    const TWClass_GraphicObjects* objects = graphic->GraphicObjects();
    ASSERT_EQ(objects->Count(), 3);
    const auto* top = dynamic_cast<const TWClass_DrawPicture*>(objects->ElementAt(1));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Basic()->XPos(), 1);
    EXPECT_EQ(top->Basic()->XWide(), 20);
    ExpectPicture(*top->Picture(), gpt_Layoutlist, u"Map"_s);
    const auto* group = dynamic_cast<const TWClass_GraphicGroup*>(objects->ElementAt(2));
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->ChildCount(), 1);
    // The picture stays a child of its group, so the conversion of pictures has to reach into
    // groups as well as the top level.
    const auto* inner = dynamic_cast<const TWClass_DrawPicture*>(group->ChildAt(0));
    ASSERT_NE(inner, nullptr);
    ExpectPicture(*inner->Picture(), gpt_Layoutlist, u"Plan"_s);

    // The second file is loaded into the same document. It has to replace the three elements of
    // the first one, which the count of 1 confirms.
    graphic->LoadFromFileExt(CorpusFile(u"cadgrf_0_1_varpicture.bin"_s), nullptr);
    ASSERT_EQ(graphic->GraphicObjects()->Count(), 1);
    const auto* variable =
        dynamic_cast<const TWClass_DrawVarPicture*>(graphic->GraphicObjects()->ElementAt(0));
    ASSERT_NE(variable, nullptr);
    const TWClass_PictureDataSource* source = variable->PictureDataSource();
    EXPECT_EQ(source->PictureType(), gpt_adc);
    EXPECT_EQ(source->VarPictureSource(), gvps_adc);
    EXPECT_EQ(source->PictureADCLink(), gpadcl_invid);
    EXPECT_EQ(source->PictureSourceMacro(), u"<LOCATION>.jpg"_s);
    EXPECT_EQ(source->MacroTRC(), 2);
    EXPECT_TRUE(source->PrintIcon());
    EXPECT_EQ(variable->Basic()->XPos(), 3);
}

// A layout list of the oldest format gives one layout per legacy layout (a second one with a taken
// id gets a free one), its groups and reports keep the ids of layouts, and its pictures their names;
// saved, it is a current list that opens the same.
TEST(LegacyGraphicConversion, LayoutListsOpenWithLayoutsGroupsReportsAndPictures)
{
    // Run on the converted list and again on the reopened one. A failed ASSERT leaves the lambda,
    // not the test, so the second run still takes place.
    const auto expectList = [](const TWClass_LayoutList& list) {
        ASSERT_EQ(list.LayoutCount(), 2);
        EXPECT_EQ(list.Layout(0)->Description(), u"First"_s);
        EXPECT_EQ(list.Layout(0)->LListID(), 7);
        EXPECT_TRUE(list.Layout(0)->IsLayout());
        EXPECT_EQ(list.Layout(0)->GraphicObjects()->Count(), 1);
        EXPECT_EQ(list.Layout(1)->Description(), u"Second"_s);
        // Both layouts bring the same id in the file. The first keeps 7 and the second gets the
        // free id 1.
        EXPECT_EQ(list.Layout(1)->LListID(), 1);
        ASSERT_EQ(list.Groups()->Count(), 1);
        EXPECT_EQ(list.Groups()->Item(0)->GetUserClassName(), u"Both"_s);
        // The group and the report refer to layouts by id, so they have to use the new id 1 of the
        // second layout; with the old number they would both point to the first one.
        EXPECT_EQ(IDsOf(*list.Groups()->Item(0)->LayoutIDs()), (std::vector<uint32_t>{7, 1}));
        ASSERT_EQ(list.Reports()->Count(), 1);
        EXPECT_EQ(list.Reports()->Item(0)->GetUserClassName(), u"Print"_s);
        EXPECT_EQ(IDsOf(*list.Reports()->Item(0)->LayoutIDs()), (std::vector<uint32_t>{1}));
        ASSERT_EQ(list.Pictures()->Count(), 1);
        EXPECT_EQ(list.Pictures()->Item(0)->PictureName(), u"Logo"_s);
        ExpectPicture(*list.Pictures()->Item(0)->Picture(), gpt_adc, u"logo.png"_s);
    };
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    list->LoadFromFileExt(CorpusFile(u"laylst_0_13.bin"_s));
    expectList(*list);

    QTemporaryDir dir;
    const QString saved = dir.filePath(u"list.WLL"_s);
    list->SaveToFileExt(saved);
    EXPECT_TRUE(ReadFileBytes(saved).contains("Borlex20-LAYLST"));
    auto reopened = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    reopened->LoadFromFileExt(saved);
    expectList(*reopened);
    EXPECT_EQ(reopened->SaveToBytes(), list->SaveToBytes());
}

// A list whose layout holds a chart opens with the chart as an empty time-line chart (the chart
// object of the file is none).
TEST(LegacyGraphicConversion, LayoutListsWithAChartOpenWithATimeLineChart)
{
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    list->LoadFromFileExt(CorpusFile(u"laylst_0_13_chart.bin"_s));
    ASSERT_EQ(list->Layouts()->Count(), 1);
    // A layout of the list is held as a graphic, and the cast gives access to its elements. The
    // chart in it follows the same rule as a chart in a graphic file: no time series, so an empty
    // time-line chart.
    const auto* layout = dynamic_cast<const TWClass_Graphic*>(list->Layouts()->Layout(0));
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->GraphicObjects()->Count(), 1);
    const auto* chart = dynamic_cast<const TWClass_DrawWDChart*>(layout->GraphicObjects()->ElementAt(0));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->WDChart()->ChartType(), wdtTimeLine);
    EXPECT_EQ(chart->WDChartParams()->TimeLineDrawSeries()->Series()->Count(), 0);
}

// Sample columns: a height of 0 draws each sample as high as its interval and keeps the default
// height, another sets it; without ticks the table lines are not drawn; the draw type, the kinds,
// the text and its macro are taken.
TEST(LegacyGraphicConversion, SampleColumnsTakeTheirHeightDrawTypeAndLines)
{
    // Height, ticks and draw type change between the cases; the other fields of the column are the
    // same, so a difference in the result comes from these three.
    struct TCase
    {
        const char* Name;
        int16_t Height;
        bool Ticks;
        uint8_t PrbDrawType;
    };
    // The default is read from a newly created element and not written as a number, so the test
    // stays right if the default changes. The value is copied out before the element goes out of
    // scope.
    const uint16_t defaultHeight = [] {
        const std::unique_ptr<TW_Borlex> fresh = TW_Borlex::CreateRoot(TWClass_DrawSamples::StaticClass());
        return static_cast<const TWClass_DrawSamples&>(*fresh)
            .SampleParams()
            ->SampleDrawType()
            ->SampleGraphicOptions()
            ->SampleGraphic()
            ->RectangleHeight();
    }();
    const TCase cases[] = {{"interval height", 0, true, 1}, {"own height", 12, false, 2}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The legacy tree is filled in directly, without a stream. Fields that are not set below
        // keep the defaults of the legacy class.
        TWL_Coll legacy;
        auto column = std::make_unique<TWLO_EProben>();
        column->Ident = 18;
        column->XPos = 40;
        column->XWide = 25;
        TWLPG_EProbenDP& p = column->DrawParam;
        p.PrbDrawType = c.PrbDrawType;
        p.TrcDrvPB = 2;
        p.TrcDrvPBWide = 15;
        p.TrcDrvPBHigh = c.Height;
        p.PBColDraw = true;
        p.PBArten = u"KB;SP"_s;
        p.PBArtenAsExcl = true;
        p.TrcDrvTxAlign = 3;
        p.TXText = true;
        p.TXFormel = u"<NAME>"_s;
        p.TXAnstrich = c.Ticks;
        p.TXFont.lfHeight = -16;
        p.TXFont.lfFaceName = u"Arial"_s;
        p.TXFontC = 0xFF;
        // A pen is style, colour and width, with another colour for each of the three. LNGrenze
        // goes to the bottom tick and the table boundaries, LNAnstrich to the depth tick and the
        // table ticks, LNRand to the sides of the table, and a swap would show.
        p.LNGrenze = {2, 0x00FF00, 3};
        p.LNAnstrich = {1, 0x0000FF, 1};
        p.LNRand = {3, 0xFF0000, 2};
        p.PBIgnoreLapp = true;
        legacy.Insert(std::move(column));
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        ConvertLegacyGraphic(legacy, *graphic);
        ASSERT_EQ(graphic->GraphicObjects()->Count(), 1);
        const auto* samples =
            dynamic_cast<const TWClass_DrawSamples*>(graphic->GraphicObjects()->ElementAt(0));
        ASSERT_NE(samples, nullptr);
        EXPECT_EQ(samples->Basic()->XPos(), 40);
        const TWClass_Samples* params = samples->SampleParams();
        EXPECT_EQ(params->SampleSourceOptions()->Probenarten(), u"KB;SP"_s);
        EXPECT_TRUE(params->SampleSourceOptions()->ProbenartenExl());
        const TWClass_SampleDrawType* drawType = params->SampleDrawType();
        // The draw type is numbered one lower after the conversion: the legacy 1 is expected as 0
        // and 2 as 1.
        EXPECT_EQ(drawType->DrawType(), c.PrbDrawType == 1 ? 0 : 1);
        const TWClass_SampleGraphicOptions* options = drawType->SampleGraphicOptions();
        const TWClass_SampleGraphic* sampleGraphic = options->SampleGraphic();
        EXPECT_EQ(sampleGraphic->UseIntervallHeight(), c.Height == 0);
        // A height of 0 is not copied: it switches the interval height on and leaves the default
        // in place. The 12 of the second case is taken as it is.
        EXPECT_EQ(sampleGraphic->RectangleHeight(), c.Height == 0 ? defaultHeight : uint16_t(c.Height));
        EXPECT_EQ(sampleGraphic->RectangleWidth(), 15);
        EXPECT_EQ(sampleGraphic->SampleTRC(), 2);
        EXPECT_TRUE(sampleGraphic->DrawColors());
        EXPECT_EQ(sampleGraphic->DrawTicks(), c.Ticks);
        EXPECT_EQ(options->BottomTick()->Color(), 0x00FF00);
        EXPECT_EQ(options->DepthTick()->Color(), 0x0000FF);
        const TWClass_SampleTable* table = drawType->SampleTable();
        EXPECT_EQ(table->Sides()->Color(), 0xFF0000);
        // Style 0 means no line. Without ticks the three table lines get it, but they keep their
        // colours, as the check of 0xFF0000 in both cases shows.
        EXPECT_EQ(table->Boundaries()->Style(), c.Ticks ? 2 : 0);
        EXPECT_EQ(table->Sides()->Style(), c.Ticks ? 3 : 0);
        EXPECT_EQ(table->Ticks()->Style(), c.Ticks ? 1 : 0);
        const TWClass_SampleText* text = params->SampleText();
        EXPECT_TRUE(text->SampleTextOptions()->DrawData());
        // PBIgnoreLapp of the legacy record is taken as the permission for texts to overlap.
        EXPECT_TRUE(text->SampleTextOptions()->AllowOverlapping());
        EXPECT_EQ(text->SampleTextOptions()->TextAlignTRC(), 3);
        EXPECT_EQ(text->SampleTextMacro()->TextType(), 1);
        EXPECT_EQ(text->SampleTextMacro()->TextMacro(), u"<NAME>"_s);
        EXPECT_EQ(text->Schriftart()->FontSize(), 12);
        EXPECT_EQ(text->Schriftart()->FontColor(), 0xFF);
    }
}

// Groundwater and symbol-log columns take their table (none for the automatic one), texts, colours
// and group code.
TEST(LegacyGraphicConversion, GroundwaterAndSymbolLogColumnsTakeTableTextsAndColours)
{
    // The table name is set in both runs. With the automatic table the converted data source has
    // to be empty nevertheless, so the flag goes before the name.
    for (bool automatic : {false, true}) {
        SCOPED_TRACE(automatic);
        TWL_Coll legacy;
        auto water = std::make_unique<TWLO_EGrundW>();
        water->Ident = 17;
        water->DrawParam.ActTabDesc = u"WATER"_s;
        water->DrawParam.ActTabAuto = automatic;
        water->DrawParam.GWTiefe = true;
        water->DrawParam.GWText2 = true;
        water->DrawParam.TXKomma = 3;
        water->DrawParam.TXFontOpaque = true;
        water->DrawParam.GWAnstriche = true;
        water->DrawParam.GWASColor = 0x00FF00;
        water->DrawParam.GWDRColor = 0xFF0000;
        legacy.Insert(std::move(water));
        auto special = std::make_unique<TWLO_ESonder>();
        special->Ident = 39;
        special->DrawParam.ActTabDesc = u"SPECIAL"_s;
        special->DrawParam.ActTabAuto = automatic;
        special->DrawParam.SpezCode = 7;
        special->DrawParam.DrawColor = 0x123456;
        legacy.Insert(std::move(special));
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        ConvertLegacyGraphic(legacy, *graphic);
        ASSERT_EQ(graphic->GraphicObjects()->Count(), 2);
        const auto* converted =
            dynamic_cast<const TWClass_DrawGWater*>(graphic->GraphicObjects()->ElementAt(0));
        ASSERT_NE(converted, nullptr);
        const TWClass_GWater* params = converted->GWaterParams();
        EXPECT_EQ(params->GWaterDataSource()->DataSource(), automatic ? QString() : u"WATER"_s);
        // GWTiefe gives DrawDepth and GWText2 gives DrawDataExt. DrawData belongs to neither and
        // is expected off, so the switches must not be mixed up.
        EXPECT_TRUE(params->TextOptions()->DrawDepth());
        EXPECT_FALSE(params->TextOptions()->DrawData());
        EXPECT_TRUE(params->TextOptions()->DrawDataExt());
        EXPECT_EQ(params->TextOptions()->Decimals(), 3);
        // The legacy switch says opaque and the current font says transparent, so the value is
        // turned round.
        EXPECT_FALSE(params->TextOptions()->Schriftart()->Transparent());
        EXPECT_TRUE(params->GraphicOptions()->DrawTicks());
        // The ticks take the colour GWASColor and the symbols take GWDRColor; the two are set to
        // different values to tell them apart.
        EXPECT_EQ(params->GraphicOptions()->Ticks()->Color(), 0x00FF00);
        EXPECT_EQ(params->GraphicOptions()->Symbols()->Color(), 0xFF0000);
        const auto* symbolLog =
            dynamic_cast<const TWClass_DrawSymbolLog*>(graphic->GraphicObjects()->ElementAt(1));
        ASSERT_NE(symbolLog, nullptr);
        const TWClass_SymbolLog* log = symbolLog->SymbolLogParams();
        EXPECT_EQ(log->SymbolLogDataSource()->DataSource(), automatic ? QString() : u"SPECIAL"_s);
        // SpezCode of the symbol-log column is its group code and keeps its number.
        EXPECT_EQ(log->SymbolLogDataSource()->GroupCode(), 7);
        EXPECT_EQ(log->LineType()->Color(), 0x123456);
    }
}

// Layer columns: the query type picks the single query or the operation kind, the width 0 is the
// automatic width, sign types 1 to 5 keep their number, the table type follows its number, and a
// font with an angle gets the alignment 6 while one without keeps its default.
TEST(LegacyGraphicConversion, LayerColumnsTakeQueryWidthSignTableAndTextAlignment)
{
    // A case varies the query, the width, the sign type, the table type and the angle of the font
    // together, because these settings are converted independently of each other.
    struct TCase
    {
        const char* Name;
        uint8_t QueryType;
        int16_t Width;
        uint8_t SignType;
        uint8_t TableType;
        int32_t Escapement;
    };
    // The default alignment comes from a newly created element, for comparison with the cases
    // whose font has no angle.
    const uint16_t defaultAlign = [] {
        const std::unique_ptr<TW_Borlex> fresh = TW_Borlex::CreateRoot(TWClass_DrawLog::StaticClass());
        return static_cast<const TWClass_DrawLog&>(*fresh).LogParams()->LogText()->Schriftart()->TextAlign();
    }();
    // The second case holds the sign type 9, outside 1 to 5, which must give the automatic type.
    // The first case has the width 0 and is also the only one with an angle.
    const TCase cases[] = {{"single query", 1, 0, 3, 2, 900},
                           {"generalisation", 2, 35, 9, 3, 0},
                           {"classification", 7, 20, 5, 0, 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TWL_Coll legacy;
        auto column = std::make_unique<TWLO_EDinCol>();
        column->Ident = 14;
        column->XPos = 100;
        column->InnRect = {12, 34, 50, 60};
        TWLPG_EDinColDP& p = column->DrawParam;
        p.ActTabDesc = u"LAYERS"_s;
        p.ColDrawType = 1;
        // This flag makes the query the source of the signs; without it the query type and the
        // fields around it would not decide what is drawn.
        p.SignSVQuery = true;
        p.SVQueryType = c.QueryType;
        p.SVQueryField = u"PETRO"_s;
        p.SVQueryFile = u"GEN.WQO"_s;
        p.SVQueryID = 4;
        p.SVQuerySign.SignTab = u"SIGNS"_s;
        p.SVQuerySign.SignNr1 = 11;
        p.SVQuerySign.SignNr2 = 12;
        p.SVQuerySign.BackCol = 0xABCDEF;
        p.TrcDrvBSWide = c.Width;
        p.TrcDrvBSArt = c.SignType;
        p.WhatSignUse = 2;
        p.TabUmrType = c.TableType;
        p.LNGrenze = {2, 0x00FF00, 3};
        p.LNRand = {3, 0xFF0000, 2};
        p.DrawVertLine = true;
        p.TXWhat = 2;
        p.TXFormel = u"<PETRO>"_s;
        p.TXReducEqual = true;
        p.TXFont.lfHeight = -14;
        p.TXFont.lfEscapement = c.Escapement;
        p.TXFont.lfFaceName = u"Arial"_s;
        legacy.Insert(std::move(column));
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        ConvertLegacyGraphic(legacy, *graphic);
        ASSERT_EQ(graphic->GraphicObjects()->Count(), 1);
        const auto* log = dynamic_cast<const TWClass_DrawLog*>(graphic->GraphicObjects()->ElementAt(0));
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(log->Basic()->XPos(), 100);
        EXPECT_EQ(log->Basic()->BasePX(), 12);
        // The base point is the left and top corner of InnRect, 12 and 34, and is kept apart from
        // XPos, the position of the element.
        EXPECT_EQ(log->Basic()->BasePY(), 34);
        const TWClass_LogDataSource* source = log->LogParams()->LogDataSource();
        EXPECT_EQ(source->DataSource(), u"LAYERS"_s);
        EXPECT_EQ(source->SignSourceType(), TSignSourceType::dlogsst_query);
        const TWClass_LogLayerQuery* query = source->LayerQuery();
        // Type 1 is the single query, while 2 and 7 are operations: 2 the generalisation and 7 the
        // classification.
        EXPECT_EQ(query->LayerQueryType(), c.QueryType == 1 ? TLayerQueryType::dloglqt_singlequery
                                                            : TLayerQueryType::dloglqt_operation);
        if (c.QueryType != 1)
            EXPECT_EQ(query->LayerQueryOperation()->OperationType(),
                      c.QueryType == 2 ? TLayerQueryOperationType::dloglct_generalisation
                                       : TLayerQueryOperationType::dloglct_classification);
        // The file of the operation and the field of the single query are both filled in whatever
        // the type is, so these checks hold in each case and not just for the kind in use.
        EXPECT_EQ(query->LayerQueryOperation()->OperationFile(), u"GEN.WQO"_s);
        EXPECT_EQ(query->LayerSingleQuery()->QueryField(), u"PETRO"_s);
        const TWClass_GraphicSign* sign = query->LayerSingleQuery()->QuerySign();
        EXPECT_EQ(sign->SignDefs()->SignTab(), u"SIGNS"_s);
        EXPECT_EQ(sign->SignDefs()->MainSign(2)->Index(), 12);
        EXPECT_EQ(sign->Colors()->BackColor(), 0xABCDEFu);
        const TWClass_LogGraphic* logGraphic = log->LogParams()->LogGraphic();
        EXPECT_EQ(logGraphic->DrawType(), TLogDrawType::dlogdt_Borhole);
        const TWClass_LogLayers* layers = logGraphic->LogBorhole()->LogLayers();
        EXPECT_EQ(layers->LogWidthAuto(), c.Width == 0);
        // For the automatic width the number is left unchecked, since the legacy 0 is a switch and
        // not a width.
        if (c.Width != 0)
            EXPECT_EQ(layers->LogWidth(), c.Width);
        // Within 1 to 5 the numbers of both sign type lists agree, so a plain cast gives the
        // expected value.
        EXPECT_EQ(layers->MainLayers()->LayerSign()->SignType(),
                  c.SignType >= 1 && c.SignType <= 5 ? TLayerSignType(c.SignType) : dlogst_auto);
        // WhatSignUse is the level up to which signs are merged and keeps its number, 2.
        EXPECT_EQ(layers->MainLayers()->LayerSignLevel()->MergedLevel(), 2);
        EXPECT_EQ(layers->MainLayers()->LayerBorders()->Boundaries()->Color(), 0x00FF00);
        // DrawVertLine is set, so the centre line is drawn with the pen LNRand and has its colour.
        EXPECT_EQ(logGraphic->LogSpecialElements()->LogLines()->CenterLine()->Color(), 0xFF0000);
        // The legacy table type is the index here: 2 gives the rounded rectangle, 3 the circle and
        // 0 the plain table.
        const TLogTableType tables[] = {TLogTableType::dlogtt_table, TLogTableType::dlogtt_rectangle,
                                        TLogTableType::dlogtt_roundrectangle, TLogTableType::dlogtt_circle};
        EXPECT_EQ(logGraphic->LogTable()->TableType(), tables[c.TableType]);
        const TWClass_LogText* text = log->LogParams()->LogText();
        EXPECT_EQ(uint8_t(text->LogTextMacro()->TextType()), 2);
        EXPECT_EQ(text->LogTextMacro()->TextMacro(), u"<PETRO>"_s);
        EXPECT_TRUE(text->LogTextMacro()->Reduce());
        // Height -14 gives 10.5 points and is rounded to 11, with an angle or without.
        EXPECT_EQ(text->Schriftart()->FontSize(), 11);
        EXPECT_EQ(text->Schriftart()->TextAlign(), c.Escapement != 0 ? 6 : defaultAlign);
    }
}

// Wells: a constant width is kept in tenths, the hide flags become draw switches, each well text
// takes the first option of its table type, the piezometers their offsets; the base point lies
// below the column's inner corner by the start of the well. Depth scales: the scale type gives the
// direction, the measuring-staff switch the rectangles, the colours the axis and both ticks.
TEST(LegacyGraphicConversion, WellsAndDepthScalesTakeTheirParameters)
{
    // A newly created well supplies two things: the number of the borehole table, so that the
    // legacy options can be addressed to it, and the default macro of the filter text, which has
    // to remain because no option names that table.
    const std::unique_ptr<TW_Borlex> fresh = TW_Borlex::CreateRoot(TWClass_DrawWell::StaticClass());
    // freshWell points into the object that fresh owns and is used again in the checks at the end,
    // so fresh has to stay in scope for the whole test.
    const TWClass_Well* freshWell = static_cast<const TWClass_DrawWell&>(*fresh).WellParams();
    const int32_t boreholeTable = freshWell->WellText()->TextBorehole()->TabType();
    ASSERT_GT(boreholeTable, 0);
    TWL_Coll legacy;
    auto well = std::make_unique<TWLO_EAusbau>();
    well->Ident = 15;
    well->InnRect = {5, 6, 7, 8};
    well->GOKBeg = 30;
    TWLPG_EAusbauDP& w = well->DrawParam;
    w.ASBHorScale = 25;
    w.ASBHorScaleKorr = 40;
    w.ASBHorConst = 12;
    w.DrawVersion = u"V2"_s;
    w.ASBColDraw = true;
    w.HideBohrl = true;
    w.ASBLineWide = 4;
    w.TXTeufe = true;
    w.ASBAutoDist = false;
    // The legacy arrays count from 0 and the piezometers from 1: the distance at index 2 belongs
    // to piezometer 3, and the hide flag at index 8 to piezometer 9.
    w.ASBDistanzen[2] = 15;
    w.HideRT[8] = true;
    w.TXTransOpt = std::make_unique<TColl>();
    // Both options name the borehole table. If the later one replaced the earlier, the macro would
    // come out as <SECOND>.
    for (const QString& key : {u"<FIRST>"_s, u"<SECOND>"_s}) {
        auto option = std::make_unique<TWBO_DSTransOpt>();
        option->TabType = uint8_t(boreholeTable);
        option->UseText = true;
        option->TransKey = key;
        option->TxAlign = 2;
        w.TXTransOpt->Insert(std::move(option));
    }
    legacy.Insert(std::move(well));
    // The scales come out as down, up and absolute for the types 1, 2 and 0. MSOrient gets the
    // same number, so the third scale has orientation 0 and is expected with its ticks on the
    // right. The measuring staff is set for type 2, the scale at index 1 of the checks.
    for (uint8_t type : {1, 2, 0}) {
        auto scale = std::make_unique<TWLO_EMSkala>();
        scale->Ident = 16;
        scale->DrawParam.MSTyp = type;
        scale->DrawParam.MSOrient = type;
        scale->DrawParam.MSMess = type == 2;
        scale->DrawParam.MSStep = 2.5;
        scale->DrawParam.MSTeil = 4;
        scale->DrawParam.MSFact = 0.5;
        scale->DrawParam.MSColSk = 0x0000FF;
        scale->DrawParam.MSColAn = 0x00FF00;
        scale->DrawParam.TXKomma = 2;
        legacy.Insert(std::move(scale));
    }
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    ConvertLegacyGraphic(legacy, *graphic);
    ASSERT_EQ(graphic->GraphicObjects()->Count(), 4);

    const auto* convertedWell =
        dynamic_cast<const TWClass_DrawWell*>(graphic->GraphicObjects()->ElementAt(0));
    ASSERT_NE(convertedWell, nullptr);
    EXPECT_EQ(convertedWell->Basic()->BasePX(), 5);
    // InnRect starts at 6 and the well at 30, so the base point lies at 6 + 30 = 36. X has no such
    // shift and stays 5.
    EXPECT_EQ(convertedWell->Basic()->BasePY(), 36);
    const TWClass_Well* params = convertedWell->WellParams();
    EXPECT_EQ(params->WellHorScale()->Scale(), 25);
    EXPECT_EQ(params->WellHorScale()->BoreHolePercent(), 40);
    EXPECT_TRUE(params->WellHorScale()->UseConstantWide());
    // The legacy width of 12 is stored as 120 tenths, and the switch for a constant width is on.
    EXPECT_EQ(params->WellHorScale()->ConstantWide(), 120);
    EXPECT_EQ(params->WellSourceOptions()->Version(), u"V2"_s);
    EXPECT_TRUE(params->WellGraphicOptions()->DrawColors());
    // Hide flags are turned round into draw flags: HideBohrl was set, so the borehole is not
    // drawn, while the special casing, whose flag was not set, is drawn.
    EXPECT_FALSE(params->WellGraphicOptions()->DrawBorehole());
    EXPECT_TRUE(params->WellGraphicOptions()->DrawSpecialCasing());
    EXPECT_EQ(params->WellGraphicOptions()->Lines()->CasingLineOptions()->Width(), 4);
    const TWClass_WellTableText* borehole = params->WellText()->TextBorehole();
    EXPECT_TRUE(borehole->DrawText());
    EXPECT_EQ(borehole->TextType(), 1);
    EXPECT_EQ(borehole->TextMacro(), u"<FIRST>"_s);
    EXPECT_EQ(borehole->TickAlign(), 2);
    // No legacy option names the filter table, so its text keeps the macro of a newly created
    // well.
    EXPECT_EQ(params->WellText()->TextFilter()->TextMacro(),
              freshWell->WellText()->TextFilter()->TextMacro());
    EXPECT_FALSE(params->Piezometers()->AutoOffsets());
    // The offset of 15 counts because ASBAutoDist is off, which also turns the automatic offsets
    // off.
    EXPECT_EQ(params->Piezometers()->Piezometer(3)->PiezometerOffset(), 15);
    EXPECT_TRUE(params->Piezometers()->Piezometer(1)->DrawPiezometer());
    EXPECT_FALSE(params->Piezometers()->Piezometer(9)->DrawPiezometer());

    const TDepthScaleDirection directions[] = {TDepthScaleDirection::dsc_down, TDepthScaleDirection::dsc_up,
                                               TDepthScaleDirection::dsc_absolute};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto* scale =
            dynamic_cast<const TWClass_DrawDepthScale*>(graphic->GraphicObjects()->ElementAt(1 + i));
        ASSERT_NE(scale, nullptr);
        const TWClass_DepthScale* p = scale->DrawParam();
        EXPECT_EQ(p->Axis()->Direction(), directions[i]);
        EXPECT_DOUBLE_EQ(p->Axis()->Step(), 2.5);
        EXPECT_EQ(p->Axis()->AnzahlTeil(), 4);
        EXPECT_DOUBLE_EQ(p->Axis()->Factor(), 0.5);
        EXPECT_EQ(p->Text()->TickOrientation(),
                  i == 2 ? TDepthScaleTickOrientation::dsto_right : TDepthScaleTickOrientation::dsto_left);
        EXPECT_EQ(p->Text()->AnzKomma(), 2);
        EXPECT_EQ(p->Graphic()->DrawType(),
                  i == 1 ? TDepthScaleDrawType::dsdt_rectangles : TDepthScaleDrawType::dsdt_simple);
        EXPECT_EQ(p->Graphic()->AxisLine()->Color(), 0x0000FF);
        EXPECT_EQ(p->Graphic()->MainTick()->Line()->Color(), 0x00FF00);
        EXPECT_EQ(p->Graphic()->HelpTick()->Line()->Color(), 0x00FF00);
    }
}

// Data sequences: the series list holds one series of the sequence (none for the automatic table)
// with the draw type of its number; on a logarithmic value axis the step is the legacy decimals,
// on a linear one the legacy step; the series take the value axis; a second sequence is a link.
TEST(LegacyGraphicConversion, DataSequencesTakeOneSeriesAndTheirValueAxis)
{
    // Each case combines the scale of the value axis with a draw type, the automatic table and a
    // second sequence, so that one loop covers the choices of the conversion.
    struct TCase
    {
        const char* Name;
        bool Log;
        uint8_t Type;
        bool Automatic;
        QString Second;
    };
    const TCase cases[] = {{"logarithmic curve", true, 1, false, u"SPT"_s},
                           {"linear table", false, 3, true, QString()},
                           {"points", false, 4, false, QString()}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TWLPG_ESondiDP legacy;
        legacy.SondiName = u"CPT"_s;
        legacy.ActTabAuto = c.Automatic;
        legacy.PBArten = u"KB"_s;
        legacy.SOTypVerb = c.Type;
        legacy.SOHorStep = 2.5;
        legacy.SOHorTeil = 4;
        legacy.SOHorLogScale = c.Log;
        legacy.SOHorKomma = 3;
        legacy.SOHorAbstand = 7;
        legacy.SOHorText = true;
        legacy.SOVerStep = 1.0;
        legacy.SOWertWHor = true;
        legacy.SOPointWideX = 6;
        legacy.SOPointWideY = 8;
        legacy.SecSondiName = c.Second;
        legacy.SODiffKomma = 2;
        auto dataSeq = TW_Borlex::CreateRoot<TWClass_DataSeq>();
        // Two series are put into the list beforehand. The conversion has to replace them; if it
        // added its own, the count below would be 3 and not 1.
        dataSeq->Serien()->AddClassToCollection<TWClass_DataSeqSerie>();
        dataSeq->Serien()->AddClassToCollection<TWClass_DataSeqSerie>();
        ConvertLegacyDataSeqParams(legacy, *dataSeq);

        const TWClass_ValueAxisParams* scale = dataSeq->ParameterAchse()->Skala();
        // On the logarithmic axis the 3 decimals become the step 3.0, and the stored step of 2.5
        // is not used. On the linear axis the 2.5 is taken.
        EXPECT_DOUBLE_EQ(scale->Step(), c.Log ? 3.0 : 2.5);
        EXPECT_EQ(scale->LogScale(), c.Log);
        EXPECT_EQ(scale->AnzahlTeil(), 4);
        // The legacy distance of 7 is expected as 70, because the current value is in a unit ten
        // times finer.
        EXPECT_EQ(scale->UserAbstCMM(), 70);
        EXPECT_EQ(dataSeq->ParameterAchse()->Beschriftung()->AnzKomma(), 3);
        EXPECT_DOUBLE_EQ(dataSeq->TiefenAchse()->Skala()->Step(), 1.0);
        ASSERT_EQ(dataSeq->Serien()->Count(), 1);
        const TWClass_DataSeqSerie* serie = dataSeq->Serien()->Serie(0);
        EXPECT_EQ(serie->ParamDef()->ParamName(), c.Automatic ? QString() : u"CPT"_s);
        EXPECT_EQ(serie->ParamDef()->Probenarten(), u"KB"_s);
        // The legacy type is the index. The cases use 1, 3 and 4; 4 is drawn as symbols.
        const TDataSeqDrawType types[] = {TDataSeqDrawType::dsqdt_symbols, TDataSeqDrawType::dsqdt_Curve,
                                          TDataSeqDrawType::dsqdt_bar, TDataSeqDrawType::dsqdt_table,
                                          TDataSeqDrawType::dsqdt_symbols};
        EXPECT_EQ(serie->Graphic()->DrawType(), types[c.Type]);
        // Type 4 is points alone, so its values are not written, although SOHorText is set in each
        // case.
        EXPECT_EQ(serie->Graphic()->Tabelle()->DrawValues(), c.Type != 4);
        EXPECT_EQ(serie->Graphic()->Symbol()->XWide(), 6);
        EXPECT_EQ(serie->Graphic()->Symbol()->YWide(), 8);
        // The name of the second sequence decides: if it is empty, the link is off and its
        // parameter name stays empty too.
        EXPECT_EQ(serie->Graphic()->Link()->UseLink(), !c.Second.isEmpty());
        EXPECT_EQ(serie->Graphic()->Link()->ParamDef()->ParamName(), c.Second);
        EXPECT_EQ(serie->Graphic()->Link()->AnzahlKomma(), 2);
        // The series has the value axis of the sequence.
        EXPECT_DOUBLE_EQ(serie->ParamAxisSerie()->Step(), scale->Step());
        EXPECT_EQ(serie->ParamAxisSerie()->LogScale(), c.Log);
    }
}

// A single-object frame holds its members and takes its connection, project, object and scale
// with the scale field and break of the frame.
TEST(LegacyGraphicConversion, SingleObjectFramesTakeConnectionProjectAndScale)
{
    // Join type 2 is the linked connection; 5 is expected to give an empty connection, while
    // project, object and scale are still taken over.
    for (uint8_t join : {2, 5}) {
        SCOPED_TRACE(join);
        TWL_Coll legacy;
        auto frame = std::make_unique<TWLO_Profil>();
        frame->Ident = 28;
        frame->XPos = 10;
        frame->XWide = 500;
        TWLPG_ProfilDP& p = frame->PGParams;
        p.JoinTyp = join;
        p.ThePrjID = std::make_unique<TPJO_PrjID>();
        // The project id and the database name come from the same legacy record, PrjId giving
        // PrjID() and DBIdent giving PrjDatabaseName().
        p.ThePrjID->PrjId = u"P1"_s;
        p.ThePrjID->DBIdent = u"SITE"_s;
        p.ActLocID = 12;
        p.ActINVID = u"P1000012"_s;
        p.ScaleP.BSVerScale = 50000;
        // With the automatic range off, the stored limits apply, and the end of 30.0 is checked as
        // RangeTo().
        p.ScaleP.BSDrawAuto = false;
        p.ScaleP.BSDrawVon = 2.0;
        p.ScaleP.BSDrawBis = 30.0;
        p.ScaleVon = u"DEPTH"_s;
        p.UserBreak = true;
        p.UserBreakD = 20.0;
        // The frame holds its members in a collection of its own, which has to be created before
        // the first Insert.
        frame->TheObjects = std::make_unique<TWLO_GroupElements>();
        auto member = std::make_unique<TWLO_ERectangle>();
        member->Ident = 5;
        member->XPos = 20;
        frame->TheObjects->Insert(std::move(member));
        legacy.Insert(std::move(frame));
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        ConvertLegacyGraphic(legacy, *graphic);
        ASSERT_EQ(graphic->GraphicObjects()->Count(), 1);
        const auto* converted =
            dynamic_cast<const TWClass_SObjectFrame*>(graphic->GraphicObjects()->ElementAt(0));
        ASSERT_NE(converted, nullptr);
        EXPECT_EQ(converted->Basic()->XPos(), 10);
        // The rectangle becomes a child of the frame. It must not turn up at the top level as
        // well, where the count is 1.
        ASSERT_EQ(converted->ChildCount(), 1);
        EXPECT_NE(dynamic_cast<const TWClass_DrawRectangle*>(converted->ChildAt(0)), nullptr);
        const TWClass_SObjectFrameParams* params = converted->FrameParams();
        EXPECT_EQ(params->ConnectionType(), join == 2 ? WLSCon_Link : WLSCon_Empty);
        EXPECT_EQ(params->ProjectParams()->PrjID(), u"P1"_s);
        EXPECT_EQ(params->ProjectParams()->PrjDatabaseName(), u"SITE"_s);
        EXPECT_EQ(params->LocationID(), 12);
        EXPECT_EQ(params->INVID(), u"P1000012"_s);
        const TWClass_ScaleParams* scale = params->ScaleParams();
        EXPECT_EQ(scale->Scale(), 50000u);
        EXPECT_FALSE(scale->AutoRange());
        EXPECT_DOUBLE_EQ(scale->RangeTo(), 30.0);
        EXPECT_EQ(scale->ScaleField(), u"DEPTH"_s);
        EXPECT_TRUE(scale->UserBreak());
        EXPECT_DOUBLE_EQ(scale->UserBreakBy(), 20.0);
    }
}

// Attribute definitions of object types give the graphic the first object type for the attributes
// of its lines; a set of another kind is named as not converted.
TEST(LegacyGraphicConversion, AttributeDefinitionsTakeTheFirstObjectType)
{
    TWL_Coll legacy;
    auto types = std::make_unique<TLTO_LTP>();
    types->LTP_LocTypes = std::make_unique<TColl>();
    // The order matters: PIPES stands first and is the type the graphic takes, while CABLES is not
    // used for its attributes.
    for (const QString& descriptor : {u"PIPES"_s, u"CABLES"_s}) {
        auto type = std::make_unique<TLTO_LocType>();
        type->Descriptor = descriptor;
        type->DisplayName = descriptor.toLower();
        types->LTP_LocTypes->Insert(std::move(type));
    }
    legacy.AttributeDef = std::move(types);
    EXPECT_TRUE(LegacyGraphicPartsNotConverted(legacy).isEmpty());
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    ConvertLegacyGraphic(legacy, *graphic);
    EXPECT_EQ(graphic->Attributes()->ObjectTypeDescription()->Descriptor(), u"PIPES"_s);
    EXPECT_TRUE(graphic->ExceptionStack.isEmpty());

    // The same tree is used again with a definition of another class. It is named with text 1981,
    // which is a different one from the 2814 for the attribute sets of lines.
    legacy.AttributeDef = std::make_unique<TInt16Obj>();
    EXPECT_EQ(LegacyGraphicPartsNotConverted(legacy), QStringList{LocalizedString(1981)});
}

// An embedded legacy graphic is converted with its picture and stored as a current graphic; its
// parts that are not converted are named with the document's own. A bitmap keeps its bytes.
TEST(LegacyGraphicConversion, EmbeddedGraphicsAndBitmapsAreConvertedWithTheirPicture)
{
    // Makes an element of the picture kind 13 with the given BildType. The caller adds the content
    // that goes with the type: AnBorlex for 3 and AnBitmap for 1.
    const auto picture = [](uint8_t kind) {
        auto element = std::make_unique<TWLO_EPicture>();
        element->Ident = 13;
        element->PictParam.BildType = kind;
        return element;
    };
    TWL_Coll legacy;
    auto embedded = picture(3);
    embedded->PictParam.AnBorlex = std::make_unique<TWL_Coll>();
    // The long name of the embedded graphic becomes the description of the stored one, which the
    // test reads back after loading it.
    embedded->PictParam.AnBorlex->LongName = u"Inner"_s;
    auto inner = std::make_unique<TWLO_ERectangle>();
    inner->Ident = 5;
    inner->XPos = 7;
    embedded->PictParam.AnBorlex->Insert(std::move(inner));
    // A line whose attribute set is no record.
    auto line = std::make_unique<TWLO_ELine>();
    line->Ident = 10;
    line->AttrDS = std::make_unique<TInt16Obj>();
    embedded->PictParam.AnBorlex->Insert(std::move(line));
    legacy.Insert(std::move(embedded));
    auto bitmap = picture(1);
    bitmap->PictParam.AnBitmap = std::make_unique<TSBitmap>();
    // These bytes are not a valid bitmap. They have to arrive unchanged, so the conversion may
    // copy the image but not decode it.
    bitmap->PictParam.AnBitmap->FImage = QByteArray("BM-bytes");
    legacy.Insert(std::move(bitmap));
    // The line with the unusable attribute set lies inside the embedded graphic, so the search for
    // parts left out has to follow pictures into their content.
    EXPECT_EQ(LegacyGraphicPartsNotConverted(legacy), QStringList{LocalizedString(2814)});

    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    ConvertLegacyGraphic(legacy, *graphic);
    ASSERT_EQ(graphic->GraphicObjects()->Count(), 2);
    const auto* first = dynamic_cast<const TWClass_DrawPicture*>(graphic->GraphicObjects()->ElementAt(0));
    ASSERT_NE(first, nullptr);
    const TWClass_PictureDataSource* source = first->PictureDataSource();
    EXPECT_EQ(source->PictureType(), gpt_borlex);
    auto stored = TW_Borlex::CreateRoot<TWClass_Graphic>();
    // The picture data hold the embedded graphic in the current format, so a graphic can be loaded
    // from them without going through the legacy reader.
    stored->LoadFromBytes(source->PictureData()->Data());
    EXPECT_EQ(stored->Description(), u"Inner"_s);
    // The rectangle and the line are both there: as in a document of its own, the line is kept
    // without its attribute set.
    ASSERT_EQ(stored->GraphicObjects()->Count(), 2);
    EXPECT_EQ(stored->GraphicObjects()->ElementAt(0)->Basic()->XPos(), 7);
    const auto* second = dynamic_cast<const TWClass_DrawPicture*>(graphic->GraphicObjects()->ElementAt(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->PictureDataSource()->PictureType(), gpt_mcm);
    EXPECT_EQ(second->PictureDataSource()->PictureData()->Data(), QByteArray("BM-bytes"));
    EXPECT_EQ(graphic->ExceptionStack,
              QStringList{Ext_Format(LocalizedString(10654), {LocalizedString(2814)})});
}

// The scenes of a section keep their names and offsets; log (29), data sequence (36) and text (34)
// become scenes of the current kinds with their objects converted, a scene of kind 37 is dropped;
// the projects are listed once and the line keeps its points.
TEST(LegacyGraphicConversion, SectionScenesProjectsAndPointsConvert)
{
    TWL_Coll legacy;
    legacy.SchnittParams = std::make_unique<TWLO_Schnitt>();
    // The reference points into the object that legacy owns. It stays usable for the setup below
    // because SchnittParams is not assigned again.
    TWLO_Schnitt& section = *legacy.SchnittParams;
    section.PrjList = std::make_unique<TColl>();
    // P1 is listed twice and has to appear once in the result, which leaves P1 and P2, with P2 at
    // index 1.
    for (const QString& id : {u"P1"_s, u"P2"_s, u"P1"_s}) {
        auto project = std::make_unique<TPJO_BasicPrjParam>();
        project->PrjId = id;
        project->PrjName = u"Project "_s + id;
        section.PrjList->Insert(std::move(project));
    }
    section.SchnittL = std::make_unique<TColl>();
    for (double x : {10.0, 40.0}) {
        auto point = std::make_unique<TWLO_SLinePoint>();
        point->RX = x;
        // Y is twice X, so the second point is 40, 80 and a swap of the two coordinates would fail
        // the checks.
        point->RY = 2 * x;
        point->PrjID = u"P2"_s;
        point->LocID = 4;
        section.SchnittL->Insert(std::move(point));
    }
    section.Scenen = std::make_unique<TWLO_SScenen>();
    section.Scenen->SceneList = std::make_unique<TColl>();
    // Adds a scene with the common fields and returns it, so that the caller can fill in the
    // parameters of its kind. Width and offsets are the same for each scene and are checked in one
    // loop.
    const auto addScene = [&](const QString& name, uint8_t kind) -> TWLO_SScene& {
        auto scene = std::make_unique<TWLO_SScene>();
        scene->ScName = name;
        scene->ScType = kind;
        scene->UsrWide = 40;
        scene->OffX = 1;
        scene->OffY = 2;
        // Taken before the owner is moved into the list. Moving the pointer does not move the
        // scene it owns, so the reference stays good.
        TWLO_SScene& added = *scene;
        section.Scenen->SceneList->Insert(std::move(scene));
        return added;
    };
    TWLO_SScene& log = addScene(u"Layers"_s, 29);
    log.DinColP.TXFont.lfHeight = -16;
    log.DinColP.TXFont.lfEscapement = 900;
    log.DinColP.TXFont.lfFaceName = u"Arial"_s;
    // The scene to be dropped stands between two that stay. This shows that the ids come from the
    // place in the legacy list, 1, 3 and 4, and are not counted anew.
    addScene(u"Gone"_s, 37);
    TWLO_SScene& curve = addScene(u"CPT"_s, 36);
    curve.SondiP.SondiName = u"CPT"_s;
    // The logarithmic axis with 3 decimals must give the step 3.0, by the same rule as for a data
    // sequence column.
    curve.SondiP.SOHorLogScale = true;
    curve.SondiP.SOHorKomma = 3;
    TWLO_SScene& text = addScene(u"Name"_s, 34);
    text.VTextP.TheFont.lfHeight = -14;
    text.VTextP.TheFont.lfFaceName = u"Arial"_s;

    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    ConvertLegacyGraphic(legacy, *graphic);
    EXPECT_TRUE(graphic->ExceptionStack.isEmpty());
    const auto* converted = dynamic_cast<const TWClass_Section*>(graphic->MasterCross());
    ASSERT_NE(converted, nullptr);
    ASSERT_EQ(converted->ProjectList()->Count(), 2);
    EXPECT_EQ(converted->ProjectList()->Item(1)->PrjName(), u"Project P2"_s);
    ASSERT_EQ(converted->SectionPoints()->Count(), 2);
    EXPECT_DOUBLE_EQ(converted->SectionPoints()->Point(1)->XCoord(), 40.0);
    EXPECT_DOUBLE_EQ(converted->SectionPoints()->Point(1)->YCoord(), 80.0);
    EXPECT_EQ(converted->SectionPoints()->Point(1)->ProjectID(), u"P2"_s);

    const TWClass_SectionScenes* scenes = converted->SectionScenes();
    ASSERT_EQ(scenes->Count(), 3);
    // Each scene keeps its place in the legacy list as its id.
    const struct
    {
        QString Name;
        uint8_t Kind;
        uint8_t ID;
    } expected[] = {{u"Layers"_s, 14, 1}, {u"CPT"_s, 35, 3}, {u"Name"_s, 19, 4}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].Name.toStdString());
        const TWClass_SectionScene* scene = scenes->Scene(i);
        EXPECT_EQ(scene->SceneName(), expected[i].Name);
        // The kinds get the numbers of the current objects: the log goes from 29 to 14, the data
        // sequence from 36 to 35 and the text from 34 to 19.
        EXPECT_EQ(scene->SceneObjectType(), expected[i].Kind);
        EXPECT_EQ(scene->ID(), expected[i].ID);
        EXPECT_EQ(scene->UserWide(), 40);
        EXPECT_EQ(scene->OffsetX(), 1);
        EXPECT_EQ(scene->OffsetY(), 2);
    }
    const auto* logParams = dynamic_cast<const TWClass_Log*>(scenes->Scene(0)->SceneObject());
    ASSERT_NE(logParams, nullptr);
    EXPECT_EQ(logParams->LogText()->Schriftart()->FontSize(), 12);
    // The font has an escapement of 900, and text with an angle gets the alignment 6 in a layer
    // scene just as in a layer column.
    EXPECT_EQ(logParams->LogText()->Schriftart()->TextAlign(), 6);
    const auto* dataSeq = dynamic_cast<const TWClass_DataSeq*>(scenes->Scene(1)->SceneObject());
    ASSERT_NE(dataSeq, nullptr);
    EXPECT_DOUBLE_EQ(dataSeq->ParameterAchse()->Skala()->Step(), 3.0);
    EXPECT_EQ(dataSeq->Serien()->Serie(0)->ParamDef()->ParamName(), u"CPT"_s);
    const auto* textOut = dynamic_cast<const TWClass_TextOut*>(scenes->Scene(2)->SceneObject());
    ASSERT_NE(textOut, nullptr);
    EXPECT_EQ(textOut->Font()->FontSize(), 11);
}

// Takes a sounding column, class 3064 of kind 35, from a composed file. Its parameter record thus
// passes through the legacy reader as well, where the data sequence test fills the record in by
// hand.
TEST(LegacyGraphicConversion, ASoundingColumnBecomesAMeasuredCurveElement)
{
    namespace G = LegacyGraphicComposer;
    TLegacyStreamComposer c;
    G::Document(c, 0, 15, 1, [&] {
        G::LogElement(
            c, 15, 3064, [&] { G::ESondiDP(c, 15); }, 35);
    });
    QTemporaryDir dir;
    const QString file = dir.filePath(u"old.WLO"_s);
    c.SaveToFile(file);
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->LoadFromFileExt(file, nullptr);
    EXPECT_TRUE(graphic->ExceptionStack.isEmpty()) << graphic->ExceptionStack.join(u'\n').toStdString();
    ASSERT_EQ(graphic->GraphicObjects()->Count(), 1);
    const auto* element = dynamic_cast<const TWClass_DrawDataSequence*>(graphic->GraphicObjects()->ElementAt(0));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->Basic()->Ident(), WLOT_DrawDataSequence);
    ASSERT_NE(element->SOParams(), nullptr);
    // One series is enough here; how the single series is filled is checked with the data
    // sequences.
    EXPECT_GE(element->Series()->Count(), 1);
}
