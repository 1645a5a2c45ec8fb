/*
 * Checks how graphic items become DXF text, first one by one and then as whole files. The item
 * tests build a small group, write a single item into a TGrfDxfStream and split the text into
 * pairs of group code and value, which are then looked up by code. The file tests give a nested
 * group to TGrfDxfWriter, count entities and blocks in the pairs and let outside tools read the
 * result. Since y runs downward in the groups and upward in DXF, the expected y values are
 * negative.
 */
#include "TW_GraphicPalettesScope.h"
#include "TW_OutsideTools.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_System.h"
#include "graphics/documents/output/TGrfDxfWriter.h"
#include "graphics/elements/groups/TGrfDxfStream.h"
#include "graphics/elements/groups/TW_GrfExpBaseInfo.h"
#include "graphics/elements/groups/TW_GrfExpElements.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/groups/TW_GrfExpHatch.h"
#include "graphics/elements/groups/TW_GrfExpOutLine.h"
#include "graphics/elements/groups/TW_GrfExpText.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_PenStylePalette.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSign.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DxfItemsTestDetail {

// The group-code pairs of a DXF text.
QList<std::pair<int, QString>> Pairs(const QByteArray& text)
{
    // A DXF text alternates between a line with the group code and a line with its value. The
    // final CR LF leaves one empty string behind the last pair, and the loop's limit drops it:
    // "0", "EOF" and the empty rest give one pair. An empty text gives no pairs, which is how the
    // tests see that an item wrote nothing.
    const QStringList lines = QString::fromLatin1(text).split(u"\r\n"_s);
    QList<std::pair<int, QString>> pairs;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        pairs.append({lines.at(i).toInt(), lines.at(i + 1)});
    return pairs;
}

// The value of the first pair with the code, from the pair at start on.
QString ValueOf(const QList<std::pair<int, QString>>& pairs, int code, qsizetype start = 0)
{
    for (qsizetype i = start; i < pairs.size(); ++i)
        if (pairs.at(i).first == code)
            return pairs.at(i).second;
    // A text no item writes, so that a missing code can be told from one with an empty value.
    return u"(none)"_s;
}

QList<std::pair<int, QString>> Written(const TWClass_GrfExpElement& item)
{
    // With a scale of 1 the coordinates come out in the group's own units. RemoveSolids has to be
    // off here, as hatches would otherwise be left out. The handle starts at 0x2A, so an item's
    // code 5 reads "2A".
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    TGrfDxfStream f;
    f.Scale = 1;
    f.RemoveSolids = false;
    uint32_t handle = 0x2A;
    item.DXF_Write(u"L1"_s, world, handle, f);
    return Pairs(f.Text());
}

// The cast is not checked at run time. It holds for groups whose first item was added as an
// outline, such as those filled by AddLine.
TWClass_GrfExpOutLine* First(TWClass_GrfExpGroup& group)
{
    return static_cast<TWClass_GrfExpOutLine*>(group.Elements()->CollectionItemClass(0));
}

TEST(DxfItems, LineweightsAreTheNearestStandardOnes)
{
    // Keeps the palettes in place for the whole test. It needs a name, because an unnamed object
    // would end at its semicolon.
    const TW_GraphicPalettesScope palettes;
    auto line = TW_Borlex::CreateRoot<TWClass_Line>();
    const struct
    {
        uint16_t Width;
        // DXF allows only certain lineweights, in hundredths of a millimetre. 22 lies nearer to 20
        // and 23 nearer to 25; a width of 0 gets 5, and 300 is held at the largest, 211.
        QString Code370;
    } cases[] = {{22, u"20"_s}, {23, u"25"_s}, {0, u"5"_s}, {300, u"211"_s}, {55, u"53"_s}, {10, u"9"_s}};
    for (const auto& c : cases) {
        line->SetWidthHMM(c.Width);
        // A new group for each width, so that First() returns the item just added.
        auto group = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
        group->AddLine(line.get(), 1, 0, 0, 10, 10);
        EXPECT_EQ(ValueOf(Written(*First(*group)), 370), c.Code370) << c.Width;
    }
    EXPECT_EQ(TWClass_GrfExpOutLine::DXF_NearestLineWeight(17), 18);
    // 14 is equally far from 13 and 15, and the larger one is taken.
    EXPECT_EQ(TWClass_GrfExpOutLine::DXF_NearestLineWeight(14), 15);
    // Without the extended pen no lineweight is written at all, not even a default.
    line->SetExtendedPen(false);
    auto group = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    group->AddLine(line.get(), 1, 0, 0, 10, 10);
    EXPECT_EQ(ValueOf(Written(*First(*group)), 370), u"(none)"_s);
}

TEST(DxfItems, LineTypesComeFromThePenStyleOfThePalette)
{
    const TW_GraphicPalettesScope palettes;
    TWClass_PenStylePalette* palette = PenStylePalette();
    // The order of the two calls matters: the new entries take the next free indices, 6 and 7,
    // which the cases below use as line styles.
    palette->AddPenStyle(u"Style six"_s, 6);  // index 6
    palette->AddPenStyle(u"Style five"_s, 5); // index 7
    const struct
    {
        uint8_t Style;
        // Style 6 leads through the palette to pen style 6 and no code 6 is written, so a DXF
        // reader uses the line type of the layer. Style 7 leads to pen style 5 and a continuous
        // line. Style 8 has no entry in the palette and becomes continuous too.
        QString Code6;
    } cases[] = {{1, u"CONTINUOUS"_s}, {2, u"DASH"_s},   {3, u"DOT"_s},        {4, u"DASHDOT"_s},
                 {5, u"DASHDOTDOT"_s}, {6, u"(none)"_s}, {7, u"CONTINUOUS"_s}, {8, u"CONTINUOUS"_s}};
    auto line = TW_Borlex::CreateRoot<TWClass_Line>();
    for (const auto& c : cases) {
        line->SetStyle(c.Style);
        auto group = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
        group->AddLine(line.get(), 1, 0, 0, 10, 10);
        // The style is printed as an int because a uint8_t would appear as a character in the
        // message.
        EXPECT_EQ(ValueOf(Written(*First(*group)), 6), c.Code6) << int(c.Style);
    }
    // No pen: nothing at all.
    line->SetStyle(0);
    auto group = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    group->AddLine(line.get(), 1, 0, 0, 10, 10);
    EXPECT_TRUE(Written(*First(*group)).isEmpty());
}

TEST(DxfItems, OutlinesBecomeLinesPolylinesEllipsesCirclesAndArcs)
{
    const TW_GraphicPalettesScope palettes;
    auto line = TW_Borlex::CreateRoot<TWClass_Line>();
    // Red is in the low byte of the colour value. 0x0000FF therefore becomes index 10 of the DXF
    // colour table, which is pure red.
    line->SetColor(0x0000FF);
    auto group = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    group->AddLine(line.get(), 1, 10, 20, 30, 40);
    auto three = TW_Borlex::CreateRoot<TWClass_PolyPoints>();
    three->AddSimplePoint(0, 0);
    three->AddSimplePoint(10, 0);
    three->AddSimplePoint(10, 10);
    group->AddPolyline(line.get(), 1, *three, false);
    group->AddRectangle(line.get(), 1, 0, 0, 100, 50);
    group->AddEllipse(line.get(), 1, 0, 0, 200, 100);
    group->AddEllipse(line.get(), 1, 0, 0, 100, 100);
    group->AddArc(line.get(), 1, 0, 0, 100, 100, 100, 50, 50, 0);
    group->AddCircle(line.get(), 1, 50, 60, 0);
    // Writes the item at an index, which is the order of the calls above: 0 the line, 1 the
    // polyline, 2 the rectangle, 3 and 4 the ellipses, 5 the arc, 6 the circle. A new item belongs
    // at the end, or the indices below shift.
    auto item = [&group](qsizetype i) {
        return Written(*static_cast<TWClass_GrfExpElement*>(group->Elements()->CollectionItemClass(i)));
    };
    const auto lineCodes = item(0);
    EXPECT_EQ(lineCodes.at(0), (std::pair<int, QString>{0, u"LINE"_s}));
    EXPECT_EQ(lineCodes.at(1), (std::pair<int, QString>{5, u"2A"_s}));
    EXPECT_EQ(ValueOf(lineCodes, 8), u"L1"_s);
    EXPECT_EQ(ValueOf(lineCodes, 62), u"10"_s);
    EXPECT_EQ(ValueOf(lineCodes, 21), u"-40.000"_s);
    EXPECT_EQ(ValueOf(item(1), 0), u"LWPOLYLINE"_s);
    EXPECT_EQ(ValueOf(item(1), 90), u"3"_s);
    // Code 70 tells open from closed: 0 for the polyline, 1 for the rectangle, which has only its
    // four corners and does not repeat the first.
    EXPECT_EQ(ValueOf(item(1), 70), u"0"_s);
    EXPECT_EQ(ValueOf(item(2), 90), u"4"_s);
    EXPECT_EQ(ValueOf(item(2), 70), u"1"_s);
    EXPECT_EQ(ValueOf(item(3), 0), u"ELLIPSE"_s);
    EXPECT_EQ(ValueOf(item(3), 10), u"100.000"_s);
    EXPECT_EQ(ValueOf(item(3), 20), u"-50.000"_s);
    // Codes 11 and 21 give the end of the major axis from the centre, and 40 the ratio of the
    // axes. The box of 200 by 100 has half axes of 100 and 50, hence (100, 0) and 0.5. When both
    // sides are equal the axis comes out upright, as (0, 50) with a ratio of 1.
    EXPECT_EQ(ValueOf(item(3), 11), u"100.000"_s);
    EXPECT_EQ(ValueOf(item(3), 21), u"0.000"_s);
    EXPECT_EQ(ValueOf(item(3), 40), u"0.500"_s);
    EXPECT_EQ(ValueOf(item(4), 11), u"0.000"_s);
    EXPECT_EQ(ValueOf(item(4), 21), u"50.000"_s);
    EXPECT_EQ(ValueOf(item(4), 40), u"1.000"_s);
    const auto arc = item(5);
    EXPECT_EQ(ValueOf(arc, 0), u"ARC"_s);
    EXPECT_EQ(ValueOf(arc, 40), u"50.000"_s);
    EXPECT_EQ(ValueOf(arc, 50), u"0.000"_s);
    // The arc runs from (100, 50), right of the centre (50, 50), to (50, 0). That point lies above
    // the centre once y is turned round, so the angles are 0 and 90 degrees.
    EXPECT_EQ(ValueOf(arc, 51), u"90.000"_s);
    // A radius below one unit is written as 1.
    EXPECT_EQ(ValueOf(item(6), 40), u"1.000"_s);
}

TEST(DxfItems, AHatchOfFourCornersClosesBackToTheFirst)
{
    auto sign = TW_Borlex::CreateRoot<TWClass_GraphicSign>();
    sign->SignDefs()->MainSign(1)->SetIndex(1);
    sign->Colors()->SetSignColor(0x00FF00);
    auto group = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    group->AddRectangleHatch(sign.get(), 2, 0, 0, 40, 30);
    const auto codes =
        Written(*static_cast<TWClass_GrfExpElement*>(group->Elements()->CollectionItemClass(0)));
    EXPECT_EQ(ValueOf(codes, 0), u"HATCH"_s);
    // Code 93 holds the number of edges, and each edge begins with a code 72 followed by its start
    // in 10 and 20 and its end in 11 and 21.
    EXPECT_EQ(ValueOf(codes, 93), u"4"_s);
    qsizetype edges = 0;
    qsizetype lastEdge = 0;
    for (qsizetype i = 0; i < codes.size(); ++i)
        if (codes.at(i).first == 72) {
            ++edges;
            lastEdge = i;
        }
    EXPECT_EQ(edges, 4);
    // The last edge starts at the fourth corner (0, 30), written as 0 and -30, and ends at (0, 0),
    // where the first edge began. Without it the outline would stay open.
    EXPECT_EQ(codes.at(lastEdge + 1).second, u"0.000"_s);
    EXPECT_EQ(codes.at(lastEdge + 2).second, u"-30.000"_s);
    EXPECT_EQ(codes.at(lastEdge + 3), (std::pair<int, QString>{11, u"0.000"_s}));
    EXPECT_EQ(codes.at(lastEdge + 4), (std::pair<int, QString>{21, u"0.000"_s}));
    EXPECT_EQ(ValueOf(codes, 62), u"90"_s);
    // Transparent: nothing; a vector fill takes its background colour.
    sign->Colors()->SetTransparent(true);
    group->AddRectangleHatch(sign.get(), 2, 0, 0, 40, 30);
    EXPECT_TRUE(
        Written(*static_cast<TWClass_GrfExpElement*>(group->Elements()->CollectionItemClass(1))).isEmpty());
    auto* vector = group->AddRectangleHatch(sign.get(), 2, 0, 0, 40, 30);
    // Changes the sign held by this third hatch, not the one passed in. With the vector type the
    // colour has to be the background 0x0000FF and no longer the sign colour 0x00FF00.
    vector->GraphicSign()->Colors()->SetTransparent(false);
    vector->GraphicSign()->SignDefs()->SetSignType(FTWL_Vector);
    vector->GraphicSign()->Colors()->SetBackColor(0x0000FF);
    EXPECT_EQ(vector->DXF_GetColor(), 0x0000FFu);
}

TEST(DxfItems, AnMTextCarriesItsAngleFontAndUnderline)
{
    auto font = TW_Borlex::CreateRoot<TWClass_Font>();
    // Font angles are in tenths of a degree, so 450 is written as 45 in code 50.
    font->SetFontAngle(450);
    font->SetFontBold(true);
    font->SetFontUnderline(true);
    auto group = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    group->AddText(font.get(), 1, 100, 200, u"Sand, fine"_s);
    // An item with an empty text is still added to the group, at index 1, but writes nothing.
    group->AddText(font.get(), 1, 100, 200, QString());
    const auto codes =
        Written(*static_cast<TWClass_GrfExpElement*>(group->Elements()->CollectionItemClass(0)));
    EXPECT_EQ(ValueOf(codes, 0), u"MTEXT"_s);
    EXPECT_EQ(ValueOf(codes, 50), u"45"_s);
    EXPECT_EQ(ValueOf(codes, 71), u"1"_s);
    // The text opens with its format codes: the font name with bold on and italic off, closed by a
    // semicolon, then \L to start the underline. The doubled backslashes are single ones in the
    // file.
    EXPECT_EQ(ValueOf(codes, 1), u"\\fArial|b1|i0|c0|p0;\\LSand, fine"_s);
    EXPECT_TRUE(
        Written(*static_cast<TWClass_GrfExpElement*>(group->Elements()->CollectionItemClass(1))).isEmpty());
}

TEST(DxfItems, NumbersHaveThreeDecimalsAfterSevenSignificantDigits)
{
    const struct
    {
        double Value;
        QByteArray Text;
    } cases[] = {
        {123.4, "123.400"},           {-56.7, "-56.700"},        {0.0, "0.000"},     {-0.0, "0.000"},
        {1234567.891, "1234568.000"}, {12345.6785, "12345.680"}, {0.00049, "0.000"}, {0.0006, "0.001"},
        {12345678.0, "1.234568E+07"}};
    // Rounding is done twice. 12345.6785 first becomes 12345.68 at seven digits and then gets its
    // third decimal as 12345.680. 12345678 has more than seven digits before the point and changes
    // to the exponent form, and a negative zero loses its sign.
    for (const auto& c : cases)
        EXPECT_EQ(TGrfDxfStream::FormatReal(c.Value), c.Text) << c.Value;
    // The legacy code page holds the umlaut, not the Greek letter.
    EXPECT_EQ(TGrfDxfStream::EncodeText(u"Ton\u00E4 \u03B1\u20AC"_s), QByteArray("Ton\xE4 \\U+03B1\x80"));
}

TEST(DxfItems, TheScaleDividesCoordinatesButNotAnglesOrFixedValues)
{
    const TW_GraphicPalettesScope palettes;
    auto line = TW_Borlex::CreateRoot<TWClass_Line>();
    auto group = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    group->AddArc(line.get(), 1, 0, 0, 100, 100, 100, 50, 50, 0);
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    TGrfDxfStream f;
    // The centre and radius of 50 become 5.000, while the end angle stays at 90.
    f.Scale = 10;
    uint32_t handle = 1;
    static_cast<TWClass_GrfExpElement*>(group->Elements()->CollectionItemClass(0))
        ->DXF_Write(u"0"_s, world, handle, f);
    const auto codes = Pairs(f.Text());
    EXPECT_EQ(ValueOf(codes, 10), u"5.000"_s);
    EXPECT_EQ(ValueOf(codes, 40), u"5.000"_s);
    EXPECT_EQ(ValueOf(codes, 51), u"90.000"_s);
    // Writing one item uses one handle, and the counter is left at the next free one for the item
    // that follows.
    EXPECT_EQ(handle, 2u);
}

// A group of every kind of item, with a nested group.
std::unique_ptr<TWClass_GrfExpGroup> AllKinds()
{
    auto root = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    root->SetBaseInfo(0, 0, 2100, 2970, 1, u"Page"_s);
    auto line = TW_Borlex::CreateRoot<TWClass_Line>();
    line->SetColor(0x0000FF);
    root->AddLine(line.get(), 1, 100, 100, 500, 100);
    root->AddRectangle(line.get(), 1, 100, 200, 500, 400);
    root->AddEllipse(line.get(), 2, 600, 200, 1000, 400);
    root->AddCircle(line.get(), 2, 1200, 300, 100);
    root->AddArc(line.get(), 2, 1400, 200, 1600, 400, 1600, 300, 1500, 200);
    auto sign = TW_Borlex::CreateRoot<TWClass_GraphicSign>();
    sign->SignDefs()->MainSign(1)->SetIndex(1);
    sign->Colors()->SetSignColor(0x00C000);
    root->AddRectangleHatch(sign.get(), 3, 100, 500, 500, 700);
    auto font = TW_Borlex::CreateRoot<TWClass_Font>();
    root->AddText(font.get(), 1, 100, 800, u"Borehole B 1"_s);
    // The subgroup is the eighth element of the root, at index 7. It holds a line, a group without
    // a name at index 1 and an empty group at index 2; the file test reaches them by these
    // positions.
    TWClass_GrfExpGroup* sub = root->AddGroup();
    sub->SetBaseInfo(0, 0, 100, 100, 2, u"Legend"_s);
    sub->AddLine(line.get(), 2, 0, 1000, 400, 1000);
    TWClass_GrfExpGroup* inner = sub->AddGroup();
    inner->AddDreieck(line.get(), 2, 200, 1200, 50, 80, 1);
    sub->AddGroup(); // empty: no block
    return root;
}

TEST(DxfWriter, AFileOfAllKindsPassesTheAuditAndListsTheEntities)
{
    const TW_GraphicPalettesScope palettes;
    auto root = AllKinds();
    TGrfDxfWriter writer;
    writer.BlockStructure = true;
    writer.Scale = 1;
    writer.Layers = {{1, u"L1"_s}, {2, u"Lines and more"_s}, {3, u"L3"_s}};
    QTemporaryDir folder;
    const QString file = folder.filePath(u"all.dxf"_s);
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    // Written once to disk for the outside tools and once to memory for the checks on pairs. The
    // block names checked below still end in 1 and 2 after the second run, so the numbering starts
    // again with each one.
    writer.ExportToDXF(*root, world, file);
    const QByteArray text = writer.Write(*root, world);
    const auto pairs = Pairs(text);
    EXPECT_EQ(ValueOf(pairs, 1), u"AC1014"_s);
    EXPECT_TRUE(text.endsWith("0\r\nEOF\r\n"));
    EXPECT_EQ(root->Elements()->Count(), 8);
    const auto* sub = static_cast<TWClass_GrfExpGroup*>(root->Elements()->CollectionItemClass(7));
    // A block is named after its group with a running number. The inner group has no name of its
    // own and gets a general one, and the empty group gets neither a name nor a block.
    EXPECT_EQ(sub->DXFBlockName, u"Legend_1"_s);
    const auto* inner = static_cast<TWClass_GrfExpGroup*>(sub->Elements()->CollectionItemClass(1));
    EXPECT_EQ(inner->DXFBlockName, u"BORLEXGRP_2"_s);
    EXPECT_TRUE(
        static_cast<TWClass_GrfExpGroup*>(sub->Elements()->CollectionItemClass(2))->DXFBlockName.isEmpty());
    // The two groups and the model and paper spaces.
    EXPECT_EQ(std::count(pairs.begin(), pairs.end(), std::pair<int, QString>{0, u"BLOCK"_s}), 4);
    EXPECT_EQ(std::count(pairs.begin(), pairs.end(), std::pair<int, QString>{0, u"INSERT"_s}), 2);
    // The spaces in the layer name "Lines and more" are written as underscores.
    EXPECT_EQ(std::count(pairs.begin(), pairs.end(), std::pair<int, QString>{8, u"Lines_and_more"_s}), 8);

    // The audit judges the structure of the file, while ogrinfo reads it independently and lists
    // the entities by their class names. Both programs have to be present for the test to pass.
    const TOutsideToolRun audit = EzdxfAudit(file);
    EXPECT_TRUE(OutsideToolSucceeded(audit));
    const TOutsideToolRun info = RunOutsideTool(u"ogrinfo"_s, {u"-al"_s, u"-q"_s, file});
    ASSERT_TRUE(OutsideToolSucceeded(info));
    for (const QString& kind :
         {u"AcDbLine"_s, u"AcDbPolyline"_s, u"AcDbEllipse"_s, u"AcDbCircle"_s, u"AcDbCircle:AcDbArc"_s,
          u"AcDbHatch"_s, u"AcDbMText"_s, u"AcDbBlockReference"_s})
        EXPECT_TRUE(info.Output.contains(kind)) << kind.toStdString();
    EXPECT_TRUE(info.Output.contains(u"Borehole B 1"_s));
}

TEST(DxfWriter, WithoutBlocksEveryItemIsAnEntity)
{
    const TW_GraphicPalettesScope palettes;
    auto root = AllKinds();
    TGrfDxfWriter writer;
    writer.BlockStructure = false;
    // Leaves the hatch out, which is why no HATCH is counted below.
    writer.RemoveSolids = true;
    const QByteArray text = writer.Write(*root, TWO_System::CreatePage(2100, 2970));
    const auto pairs = Pairs(text);
    // Only the model and paper spaces.
    EXPECT_EQ(std::count(pairs.begin(), pairs.end(), std::pair<int, QString>{0, u"BLOCK"_s}), 2);
    EXPECT_EQ(std::count(pairs.begin(), pairs.end(), std::pair<int, QString>{0, u"INSERT"_s}), 0);
    EXPECT_EQ(std::count(pairs.begin(), pairs.end(), std::pair<int, QString>{0, u"HATCH"_s}), 0);
    // The rectangle of the root and the triangle of the innermost group. Items of nested groups
    // are thus still written when there are no blocks to hold them.
    EXPECT_EQ(std::count(pairs.begin(), pairs.end(), std::pair<int, QString>{0, u"LWPOLYLINE"_s}), 2);
    // Every item lies on layer "0" without layer names.
    EXPECT_EQ(ValueOf(pairs, 8), u"0"_s);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"flat.dxf"_s);
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
    // Closed before the audit so that all bytes are on disk when the other program opens the file.
    out.close();
    EXPECT_TRUE(OutsideToolSucceeded(EzdxfAudit(file)));
}

} // namespace DxfItemsTestDetail
