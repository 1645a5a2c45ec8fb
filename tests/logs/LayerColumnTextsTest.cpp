// The texts beside the layer column, as a page records them: texts pushed below their neighbours
// with slanted leader lines, texts of a paged log moved up into free room above the log bottom, the
// closing text of a null-based table, rotated texts in their layer boxes and the rows of a table.
#include "LayerColumnFixture.h"
#include "TW_FakeGraphic.h"
#include "TW_TestObjectFrame.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/lines/TW_Line.h"
#include "logdata/TSVO_ComponentPics.h"
#include "logdata/TSVO_LayerPics.h"
#include "logdata/TSVO_LayerTexts.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/params/TW_LogLayers.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogGraphic.h"
#include "logs/params/TW_LogTable.h"
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextMacro.h"
#include "logs/params/TW_LogTextOptions.h"
#include "logs/params/TW_SubLayers.h"
#include "logs/params/TW_SubLayersKWEP.h"
#include "logs/params/TW_SubLayersKWEPLayers.h"
#include "logs/params/TW_SubLayersKWEPSymbols.h"
#include "logs/params/TW_SubLayersSymbolParams.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace LayerColumnTextsTestDetail {

using namespace LayerColumnFixture;

// One written line of a recording.
struct TTextOut
{
    int32_t X = 0;
    int32_t Y = 0;
    // Third number of a TextOut record. The rotated-text test sets a font angle of 900 and looks
    // for 900 here.
    int32_t Escapement = 0;
    QString Text;
};

// Keeps the order of the recording, which LinesOf relies on when it takes the lines that follow a
// match. Records of other kinds are skipped.
std::vector<TTextOut> TextOuts(const QStringList& recording)
{
    std::vector<TTextOut> lines;
    // The last group takes the rest of the line, so a text keeps its own blanks: "TextOut 265 100
    // 0 a b c" gives X 265, Y 100, Escapement 0 and Text "a b c".
    static const QRegularExpression pattern(u"^TextOut (-?\\d+) (-?\\d+) (-?\\d+) (.*)$"_s);
    for (const QString& line : recording) {
        const QRegularExpressionMatch match = pattern.match(line);
        if (match.hasMatch())
            lines.push_back({match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                             match.captured(4)});
    }
    return lines;
}

// The points of the recorded polylines.
std::vector<std::vector<QPoint>> Polylines(const QStringList& recording)
{
    std::vector<std::vector<QPoint>> lines;
    for (const QString& line : recording) {
        // The blank belongs to the prefix. Together they are nine characters long, which is why
        // mid(9) below starts at the first point.
        if (!line.startsWith(u"Polyline "_s))
            continue;
        std::vector<QPoint> points;
        for (const QString& pair : line.mid(9).split(u' ', Qt::SkipEmptyParts)) {
            // "10,20 30,40" becomes (10,20) and (30,40). A part that does not split into exactly
            // two fields adds no point.
            const QStringList xy = pair.split(u',');
            if (xy.size() == 2)
                points.emplace_back(xy[0].toInt(), xy[1].toInt());
        }
        // A polyline is kept even if no point could be read from it, so callers compare size()
        // before they index.
        lines.push_back(points);
    }
    return lines;
}

// A test calls Log, changes parameters, then calls Calculate and Record in that order. The log
// pointer comes from Stored, so it must not be used after Stored is reset or replaced.
class LayerColumnTexts : public ::testing::Test
{
protected:
    // The borehole's column (1:100 from y 100, top-aligned texts of three lines each).
    TWClass_DrawLog* Log(const TFixtureBorehole& borehole, bool nullBased = false)
    {
        // Ends the old borehole before the new one is constructed. The assignment alone would
        // construct the new one first, and both would exist for a moment.
        Stored.reset();
        Stored = std::make_unique<TStoredBorehole>();
        Stored->NullBased = nullBased;
        QString whyNot;
        // An ASSERT macro returns without a value and cannot stand in a function that returns a
        // pointer. The failure is added by hand, and the callers stop on the null pointer.
        if (!Stored->Store(borehole, whyNot)) {
            ADD_FAILURE() << whyNot.toStdString();
            return nullptr;
        }
        // The top at y 100 is the same 100 that YOf adds; change both together. A depth of 10 m
        // lands on 1100.
        TWClass_DrawLog* log = Stored->BuildLog(200, 100, 750, 1100);
        // The soil name comes first because LinesOf searches for it at the start of a line. The
        // two fixed words make up the three lines that it collects.
        log->LogParams()->LogText()->LogTextMacro()->SetTextMacro(u"$PETRO$\r\nsecond\r\nthird"_s);
        TWClass_LogTextOptions* options = log->LogParams()->LogText()->LogTextOptions();
        options->SetDrawData(true);
        options->SetDrawDepth(true);
        options->SetTextAlignTRC(1);
        return log;
    }

    // Each parameter that affects the layout has to be set before this call. The ASSERT at the end
    // leaves only this function, so a failure is recorded but the calling test runs on.
    void Calculate(TWClass_DrawLog& log)
    {
        log.CreateElementPictures();
        Stored->Frame()->CALC_SetMasterElement();
        // A context with neither device nor recording: the calculation gets something to work
        // with, and nothing is written down.
        TWO_DeviceContext information(nullptr);
        log.CalcDraw(information);
        ASSERT_TRUE(log.CalcOK) << int(log.CalcError);
    }

    // Draws the calculated log into a list of text records. It may be called repeatedly after one
    // Calculate, as the component test does to compare recordings.
    QStringList Record(TWClass_DrawLog& log)
    {
        QStringList recording;
        TWO_DeviceContext dc(nullptr, &recording);
        TWL_DrawOptions options;
        // The defaults come first, so that they cannot replace the output destination set after
        // them.
        InitDrawOptions(0, options);
        options.OutDest = WLDT_Printer;
        log.DrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), options);
        return recording;
    }

    // One metre is 100 units at 1:100, so 0.1 m gives 110 and 5.1 m gives 610. The quotient is
    // rounded because a cast alone would cut a result just below a whole number down by one unit.
    static int32_t YOf(double depth) { return 100 + static_cast<int32_t>(std::lround(depth / 0.01)); }

    // The written lines of the layer's text, which starts with its soil name.
    static std::vector<TTextOut> LinesOf(const std::vector<TTextOut>& lines, const QString& soil)
    {
        // Only the first line that starts with the name counts, and up to two lines after it are
        // taken whatever they say. No match gives an empty result and a recording that ends early
        // a shorter one, so the tests check the size first.
        std::vector<TTextOut> found;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (!lines[i].Text.startsWith(soil))
                continue;
            for (size_t k = i; k < lines.size() && k < i + 3; ++k)
                found.push_back(lines[k]);
            break;
        }
        return found;
    }

    // Replaced by each call of Log; the component test fills it directly.
    std::unique_ptr<TStoredBorehole> Stored;
};

// The first two layers are each 0.1 m thick, only 10 units, so three lines of text cannot fit
// beside either of them.
TEST_F(LayerColumnTexts, ATextBelowATallTextStartsBelowItWithASlantedTick)
{
    TWClass_DrawLog* log = Log(TFixtureBorehole{u"T2"_s, 50, {{0.1, u"fS,u"_s}, {0.2, u"G,s"_s}, {10, u"T"_s}}});
    ASSERT_NE(log, nullptr);
    Calculate(*log);
    const QStringList recording = Record(*log);
    const std::vector<TTextOut> lines = TextOuts(recording);
    const std::vector<TTextOut> first = LinesOf(lines, u"Feinsand"_s);
    const std::vector<TTextOut> second = LinesOf(lines, u"Kies"_s);
    ASSERT_EQ(first.size(), 3u) << recording.join(u'\n').toStdString();
    ASSERT_EQ(second.size(), 3u) << recording.join(u'\n').toStdString();
    EXPECT_EQ(first[1].Text, u"second"_s);
    // The line height is taken from the recording, so the expectations hold for whatever font
    // metrics are in use.
    const int32_t lineHigh = first[1].Y - first[0].Y;
    // A single line is already higher than the first layer's 10 units. Without this the second
    // text would not have to move and the checks below would prove nothing.
    ASSERT_GT(lineHigh, 10);
    // The first text starts at its layer's top, the second one line below the first text's end.
    EXPECT_EQ(first[0].Y, YOf(0.0));
    // With a line height of 30, for example, the first text stands at 100, 130 and 160 and the
    // second starts at 190, well below its own layer at 110 to 120.
    EXPECT_EQ(second[0].Y, first[2].Y + lineHigh);
    EXPECT_GT(second[0].Y, YOf(0.2));
    // The data tick of the second layer slants from its top at the column to its text.
    const int32_t tickX = log->Basic()->XPos() + log->InnerRight;
    // The leader has four points, of which the first and last are compared: it leaves at the layer
    // top, y 110, 10 units right of the column, and ends 65 units right of it at the height of the
    // moved text.
    bool slanted = false;
    for (const std::vector<QPoint>& points : Polylines(recording))
        if (points.size() == 4 && points[0] == QPoint(tickX + 10, YOf(0.1)) &&
            points[3] == QPoint(tickX + 65, second[0].Y))
            slanted = true;
    EXPECT_TRUE(slanted) << recording.join(u'\n').toStdString();
}

// The last layer is only 10 units thick and ends the log at 5.1 m. Its text cannot go further
// down, but the thick clay layer above leaves free room.
TEST_F(LayerColumnTexts, TextsOfAPagedLogMoveUpIntoTheLowestGap)
{
    TWClass_DrawLog* log = Log(TFixtureBorehole{u"T3"_s, 50, {{0.2, u"G,s"_s}, {5.0, u"T"_s}, {5.1, u"U,t"_s}}});
    ASSERT_NE(log, nullptr);
    TWClass_ScaleParams* scale = Stored->Frame()->Scale();
    // The break has to be set before Calculate, where the texts get their places. At 10 m per page
    // the whole log stays on the first page.
    scale->SetUserBreak(true);
    scale->SetUserBreakBy(10);
    Calculate(*log);
    const QStringList recording = Record(*log);
    const std::vector<TTextOut> lines = TextOuts(recording);
    const std::vector<TTextOut> gravel = LinesOf(lines, u"Kies"_s);
    const std::vector<TTextOut> clay = LinesOf(lines, u"Ton"_s);
    const std::vector<TTextOut> silt = LinesOf(lines, u"Schluff"_s);
    ASSERT_EQ(silt.size(), 3u) << recording.join(u'\n').toStdString();
    ASSERT_EQ(clay.size(), 3u);
    ASSERT_EQ(gravel.size(), 3u);
    const int32_t lineHigh = silt[1].Y - silt[0].Y;
    // The texts above keep their places, one below the other; the last one ends on the log bottom,
    // above its layer.
    EXPECT_EQ(gravel[0].Y, YOf(0.0));
    // The clay layer begins at y 120, still beside the gravel text, so its text is pushed down as
    // in an unpaged log.
    EXPECT_EQ(clay[0].Y, gravel[2].Y + lineHigh);
    // With a line height of 30 the silt lines stand at 520, 550 and 580, and the text ends at 610,
    // the depth of 5.1 m. Its start at 520 is above the layer top at 600.
    EXPECT_EQ(silt[2].Y + lineHigh, YOf(5.1));
    EXPECT_LT(silt[0].Y, YOf(5.0));
    // Its leader line runs up from the layer top to the text.
    const int32_t tickX = log->Basic()->XPos() + log->InnerRight;
    bool found = false;
    for (const std::vector<QPoint>& points : Polylines(recording))
        if (points.size() == 4 && points[0] == QPoint(tickX + 10, YOf(5.0)) &&
            points[3] == QPoint(tickX + 65, silt[0].Y))
            found = true;
    EXPECT_TRUE(found) << recording.join(u'\n').toStdString();
}

// In a null-based table there is one text more than there are pictures, and the extra one has to
// be written too.
TEST_F(LayerColumnTexts, ANullBasedTableWritesItsClosingText)
{
    TWClass_DrawLog* log =
        Log(TFixtureBorehole{u"T4"_s, 50, {{0.0, u"Mu"_s}, {2.0, u"fS,u"_s}, {4.0, u"T"_s}}}, true);
    ASSERT_NE(log, nullptr);
    Calculate(*log);
    ASSERT_TRUE(log->FNullBased);
    ASSERT_EQ(log->PictCount() + 1, log->LayerTexts->Count()) << log->PictCount();
    // Picture indexes end at PictCount() - 1, so this index names the additional text at the end.
    const QString closing = log->GetLayerText(log->PictCount());
    // An empty search name would match the first written line of all, and the test would then look
    // at the wrong text.
    ASSERT_FALSE(closing.isEmpty());
    const std::vector<TTextOut> lines = TextOuts(Record(*log));
    // Cutting at the carriage return and then at the line feed leaves the first line for either
    // kind of line break, since each line is recorded on its own.
    const std::vector<TTextOut> last = LinesOf(lines, closing.section(u'\r', 0, 0).section(u'\n', 0, 0));
    ASSERT_FALSE(last.empty());
    // Below the last layer's bottom.
    EXPECT_GE(last[0].Y, YOf(log->GetMaxTiefe()));
}

TEST_F(LayerColumnTexts, ARotatedFontWritesEachTextInItsLayerBox)
{
    TWClass_DrawLog* log = Log(ReadFixture(u"B1.tsv"_s));
    ASSERT_NE(log, nullptr);
    log->LogParams()->LogText()->Schriftart()->SetFontAngle(900);
    // Rotated texts are not measured against the room beside the column.
    log->LogParams()->LogText()->LogTextMacro()->SetTextMacro(u"$PETRO$Unbreakablewordfarwiderthantheroom"_s);
    // Set before Calculate, so that the layout is worked out with this width and the long word.
    log->Basic()->SetXWide(420);
    TWClass_ScaleParams* scale = Stored->Frame()->Scale();
    scale->SetUserBreak(true);
    scale->SetUserBreakBy(10);
    Calculate(*log);
    const std::vector<TTextOut> lines = TextOuts(Record(*log));
    // Counts written lines with both the angle and the word. A text left out lowers the count and
    // one written twice raises it.
    int rotated = 0;
    for (const TTextOut& line : lines)
        if (line.Escapement == 900 && line.Text.contains(u"Unbreakable"_s))
            ++rotated;
    // One text per layer, none of them moved by the paged layout.
    EXPECT_EQ(rotated, 5);
}

// The first layer is 10 units high and its text three lines, so the row boundary has to move down
// and the edge ticks have to bridge the difference.
TEST_F(LayerColumnTexts, TableRowsRunBelowTallTextsWithSlantedEdgeTicks)
{
    TWClass_DrawLog* log = Log(TFixtureBorehole{u"T5"_s, 50, {{0.1, u"fS,u"_s}, {3.0, u"G,s"_s}}});
    ASSERT_NE(log, nullptr);
    log->LogParams()->LogGraphic()->SetDrawType(TLogDrawType::dlogdt_table);
    TWClass_LogTable* table = log->LogParams()->LogGraphic()->LogTable();
    table->SetTableType(TLogTableType::dlogtt_table);
    table->Boundaries()->SetStyle(1);
    table->Ticks()->SetStyle(1);
    table->Sides()->SetStyle(1);
    Calculate(*log);
    const QStringList recording = Record(*log);
    const std::vector<TTextOut> first = LinesOf(TextOuts(recording), u"Feinsand"_s);
    ASSERT_EQ(first.size(), 3u) << recording.join(u'\n').toStdString();
    const int32_t lineHigh = first[1].Y - first[0].Y;
    // The row ends where the first text ends: lines at 100, 130 and 160 with a height of 30 give
    // 190, while the layer itself ends at 110.
    const int32_t rowY = first[2].Y + lineHigh;
    ASSERT_GT(rowY, YOf(0.1));
    const int32_t x = log->Basic()->XPos();
    // The row line stops 20 units short of both edges, and the ticks fill these gaps. In the
    // expected record %2 stands twice and one arg call fills both, which makes the line
    // horizontal.
    const int32_t right = x + log->Basic()->XWide();
    // The row line under the first text, and the ticks from the true layer bottom up to it.
    EXPECT_TRUE(recording.contains(u"Line %1 %2 %3 %2"_s.arg(x + 20).arg(rowY).arg(right - 20)))
        << recording.join(u'\n').toStdString();
    bool left = false;
    bool rightTick = false;
    for (const std::vector<QPoint>& points : Polylines(recording)) {
        // Edge ticks have three points; the check also protects the indexing below.
        if (points.size() != 3)
            continue;
        // The earlier result is kept in the expression, so a later polyline that does not match
        // cannot clear a tick already found.
        left = left || (points[0] == QPoint(x, YOf(0.1)) && points[2] == QPoint(x + 20, rowY));
        rightTick = rightTick || (points[0] == QPoint(right, YOf(0.1)) && points[2] == QPoint(right - 20, rowY));
    }
    EXPECT_TRUE(left) << recording.join(u'\n').toStdString();
    EXPECT_TRUE(rightTick);
}

// Whether a recorded primitive that is not in the other recording has a point inside the box.
bool NewPrimitiveInside(const QStringList& with, const QStringList& without, const QRect& box)
{
    // Reads the signed whole numbers of a record, whatever separates them.
    static const QRegularExpression number(u"-?\\d+"_s);
    for (const QString& line : with) {
        // Records are compared as whole lines, so a primitive that merely moved counts as new.
        // Texts are left out, since digits in their wording would be read as coordinates.
        if (without.contains(line) || line.startsWith(u"TextOut"_s))
            continue;
        std::vector<int> values;
        for (auto it = number.globalMatch(line); it.hasNext();)
            values.push_back(it.next().captured(0).toInt());
        for (size_t i = 0; i + 1 < values.size(); i += 2)
            if (box.contains(values[i], values[i + 1]))
                return true;
    }
    return false;
}

TEST_F(LayerColumnTexts, AreaAndSymbolComponentsAreDrawnBesideTheirLayers)
{
    Stored.reset();
    Stored = std::make_unique<TStoredBorehole>(u"ABDBKWEP"_s);
    QString whyNot;
    ASSERT_TRUE(Stored->Store(ReadFixture(u"B1.tsv"_s), whyNot)) << whyNot.toStdString();
    TWClass_DrawLog* log = Stored->BuildLog(200, 100, 750, 1100);
    TWClass_SubLayers* sub = log->LogLayersParams()->SubLayers();
    sub->SetDrawSubLayers(true);
    sub->SubLayersKWEP()->SubLayersKWEPLayers()->SetDrawLayers(true);
    // This offset returns in the expected box of the area component, which is shifted by 30 on
    // both sides.
    sub->SubLayersKWEP()->SubLayersKWEPLayers()->SetXOffset(30);
    TWClass_SubLayersSymbolParams* symbols = sub->SubLayersKWEP()->SubLayersKWEPSymbols();
    symbols->SetDrawSymbols(true);
    // A size of 40 by 40 without offset gives the box of 20 units around the column's centre that
    // is checked below.
    symbols->SetXWide(40);
    symbols->SetYWide(40);
    symbols->SetXOffset(0);
    Calculate(*log);
    // Recorded with the drawing switches already on, so that only the components inserted
    // afterwards make a difference.
    const QStringList without = Record(*log);
    // The components as the location object gives them for an interbedded and a symbol code.
    log->FComponentPics = std::make_unique<TSVO_ComponentPics>();
    auto* area = new TSVO_ComponentPic;
    area->DrawType = svocdt_layer;
    area->HG = 5.0;
    area->LG = 6.0;
    // Borrows the fill of the fifth layer, so the fixture must have at least five.
    area->FillSign = log->FLayerPics->At(4)->FillSign;
    log->FComponentPics->Insert(area);
    auto* symbol = new TSVO_ComponentPic;
    symbol->DrawType = svocdt_symbol;
    symbol->HG = 2.5;
    symbol->LG = 3.5;
    symbol->Mitte = 3.0;
    symbol->SymbolNr = 1;
    log->FComponentPics->Insert(symbol);
    // There is no new Calculate in between: the components are picked up while drawing.
    const QStringList with = Record(*log);
    const int32_t left = log->Basic()->BeginPX();
    const int32_t right = log->Basic()->XPos() + log->InnerRight;
    const int32_t centre = left + (right - left) / 2;
    EXPECT_TRUE(NewPrimitiveInside(with, without, QRect(QPoint(left + 30, YOf(5.0)), QPoint(right + 30, YOf(6.0)))));
    EXPECT_TRUE(NewPrimitiveInside(with, without, QRect(QPoint(centre - 20, YOf(3.0) - 20), QPoint(centre + 20, YOf(3.0) + 20))))
        << with.join(u'\n').toStdString();
    // Off its page a symbol draws nothing.
    symbol->Mitte = 12.0;
    // HG and LG still read 2.5 and 3.5, so the changed Mitte alone must take the symbol out of the
    // box around 3 m.
    EXPECT_FALSE(NewPrimitiveInside(Record(*log), without,
                                    QRect(QPoint(centre - 20, YOf(3.0) - 20), QPoint(centre + 20, YOf(3.0) + 20))));
}

} // namespace LayerColumnTextsTestDetail
