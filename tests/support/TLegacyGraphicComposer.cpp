/*
 * Appends older-generation graphic records to a composer owned by the caller, so the order of the
 * calls is the byte layout itself. Small helpers for fonts, lines and fills are nested in the
 * layer and column records, and these in the element, scene and document roots; charts have
 * helpers of their own. The composer is the only state carried from call to call, and version
 * numbers travel down as arguments to choose which fields are written. Counts go out before the
 * items they announce, so a callback must write exactly as many elements as its caller promised.
 */
#include "TLegacyGraphicComposer.h"

using namespace Qt::StringLiterals;

namespace LegacyGraphicComposer {

// Below minor 10 only the low 16 bits survive: 40000 would be written as -25536. Keep values
// within -32768 to 32767 for the older layouts.
void Coordinate(TLegacyStreamComposer& c, uint8_t minor, int32_t value)
{
    if (minor >= 10)
        c.I32(value);
    else
        c.I16(static_cast<int16_t>(value));
}

void Rect(TLegacyStreamComposer& c, uint8_t minor, int left, int top, int right, int bottom)
{
    // Must change width at the same minor as Coordinate, because EBasis puts both into one record.
    if (minor >= 10)
        c.Rect32(left, top, right, bottom);
    else
        c.Rect16(left, top, right, bottom);
}

void LogFont(TLegacyStreamComposer& c, const QString& face, int32_t weight)
{
    // Follows the field order of the Windows LOGFONT structure: height, width, escapement,
    // orientation and weight, then eight single bytes. The face comes last as a length-prefixed
    // string, not as a fixed character array.
    c.I32(-13).I32(0).I32(0).I32(0).I32(weight);
    c.U8(0).U8(0).U8(0).U8(1).U8(0).U8(0).U8(2).U8(2);
    c.Str(face);
}

void BaseLine(TLegacyStreamComposer& c, int16_t width)
{
    c.I16(1).U32(0).I16(width).Zeros(4);
}

void FillSign(TLegacyStreamComposer& c, bool transparent)
{
    c.U8(1);
    // Writes the pairs (0,1), (1,1) up to (4,1). No count goes ahead of them, so a reader has to
    // know that there are five.
    for (int i = 0; i < 5; ++i)
        c.I16(static_cast<int16_t>(i)).U8(1);
    c.U32(0xFFFFFF).U32(0).Bool(transparent);
}

void RasterFill(TLegacyStreamComposer& c, int16_t penInd)
{
    FillSign(c);
    c.I16(penInd).U32(0).I16(0).Zeros(4);
}

void BaseFill(TLegacyStreamComposer& c)
{
    c.D9(u"SIGNS"_s).U8(0);
    FillSign(c);
    // The extra 16-bit value ahead of the pen index is why RasterFill cannot be reused here; the
    // rest of the tail is the same as there.
    c.I16(0).I16(1).U32(0).I16(0).Zeros(4);
}

void TextParam(TLegacyStreamComposer& c, const QString& text)
{
    c.Str(text);
    LogFont(c);
    c.U32(0).U16(0).U8(0).U32(0xFFFFFF).U8(0);
    BaseLine(c);
    c.Bool(false).Bool(false).Bool(true).U8(0);
}

void SymbolParam(TLegacyStreamComposer& c, int16_t number)
{
    // ESondiDP passes 9 while site-plan scenes keep the default 2, so the two symbols can be told
    // apart after reading.
    c.D9(u"SYMBOLS"_s).I16(number);
    RasterFill(c);
    c.U8(0).Zeros(4);
}

void NoPicture(TLegacyStreamComposer& c)
{
    c.U8(0).Bool(false).U32(0).Bool(false).Zeros(3);
}

void ScaleP(TLegacyStreamComposer& c, uint16_t scale)
{
    c.U16(scale).U16(0).R48(0).R48(10).Bool(true).Bool(false).Bool(false);
}

void Selections(TLegacyStreamComposer& c)
{
    // The version 1.0 in this header stands apart from the graphic minor, so the bytes are the
    // same in each record that embeds them.
    c.Obj(2132).Header(u"Borlex30-Selection"_s, 1, 0).U32(0);
}

void EDinColDP(TLegacyStreamComposer& c, uint8_t minor, const TLogValues& values)
{
    c.D9(u"LAYERS"_s).Bool(true).D9({}).U8(0).U8(1).U8(values.TrcDrvBSArt).I16(50).Bool(true);
    c.U8(0).U8(0).U8(0).Str(u"[K]"_s).Bool(false).Bool(true).Bool(false).Bool(false);
    LogFont(c);
    c.U32(0).Bool(false);
    for (int i = 0; i < 3; ++i)
        BaseLine(c);
    c.U8(0);
    RasterFill(c);
    c.Bool(false).U32(0).Bool(false).U8(1).U8(0);
    for (int i = 0; i < 5; ++i)
        c.Bool(false);
    // This block has to stay ahead of the closing zeros. A reader that expects the layout of minor
    // 14 would take its first bytes for that tail.
    if (minor >= 15) {
        c.Bool(true).U8(2).Str(u"FIELD"_s).Str(u"DEF"_s);
        c.D9(u"QSIGNS"_s).I16(4).I16(5).U32(0xFF).U32(0xAA);
        c.Str(u"query.wlq"_s).I16(7);
    }
    c.Zeros(9);
}

void EProbenDP(TLegacyStreamComposer& c, const TLogValues& values)
{
    // No minor is taken because nothing in this record depends on it: the same values give the
    // same bytes in each graphic version.
    c.U8(0).U8(1).U8(0).I16(values.SamplesWide).I16(10).Bool(true).Bool(false).Str(u"A;B"_s);
    c.U8(0).U8(values.SamplesAlign).Bool(true).Str({}).Bool(false).Bool(false);
    LogFont(c);
    c.U32(0);
    for (int i = 0; i < 3; ++i)
        BaseLine(c);
    c.Bool(false).Bool(false).Bool(false).Zeros(13);
}

void ESondiDP(TLegacyStreamComposer& c, uint8_t minor, const TLogValues& values)
{
    c.Str(u"SONDI"_s).Bool(true).R48(1).U8(2).Bool(true).Bool(false).U8(1);
    BaseLine(c);
    BaseLine(c);
    c.R48(5).U8(2).Bool(false).Bool(false).Bool(false).R48(0).R48(0).I16(3).Bool(true).U8(1);
    BaseLine(c);
    BaseLine(c);
    c.Bool(false);
    // The fonts of this record carry different face names, so a test can see which one was read
    // into which field.
    LogFont(c, u"Grid"_s);
    c.U32(0x11).Bool(true);
    LogFont(c, u"Values"_s);
    c.U32(0);
    for (int i = 0; i < 5; ++i)
        c.Bool(false);
    BaseLine(c);
    c.U8(0).I16(values.PointWideX).U32(0x22).I16(5);
    RasterFill(c);
    c.Bool(false).Bool(false);
    // The versions add up: minor 12 gets this block but not the selections further down, minor 14
    // gets both. Pen index 3 and symbol 9 differ from the helpers' defaults, so a mix-up with the
    // earlier fill would show.
    if (minor >= 11) {
        RasterFill(c, 3);
        SymbolParam(c, 9);
        LogFont(c, u"Caption"_s);
        c.Str(u"PB"_s).Str(u"SECOND"_s).Str(u"SPB"_s).U8(2);
    }
    c.Bool(false).Bool(true);
    if (minor >= 14) {
        Selections(c);
        Selections(c);
    }
    c.Zeros(13);
}

void EAusbauDP(TLegacyStreamComposer& c, uint8_t minor)
{
    c.U16(50).U8(0).Bool(true).U8(1).U8(0).Bool(true).Bool(false).U32(0).I16(2).U8(0);
    c.Bool(true).Bool(false).U8(1);
    // The collection announces one item, so exactly one object must follow before the record's own
    // fields go on.
    c.Coll(1).Obj(2052).U8(1).Bool(true).Str(u"KEY"_s).U8(2);
    LogFont(c);
    c.U32(0).U8(0).U8(1);
    if (minor >= 8) {
        c.Bool(false);
        // Writes 1 to 9, all different, so that a field read from the wrong place is noticed.
        // Below minor 8 both the flag and these numbers are absent.
        for (int i = 0; i < 9; ++i)
            c.I16(static_cast<int16_t>(i + 1));
    }
    c.Bool(true).Bool(false);
    // False and true alternate, starting with false, so the odd positions 1, 3, 5 and 7 are set.
    // Reading one flag too early or too late turns the pattern round.
    for (int i = 0; i < 9; ++i)
        c.Bool(i % 2 == 1);
    c.Zeros(3);
}

void EGrundwDP(TLegacyStreamComposer& c)
{
    c.D9(u"WATER"_s).Bool(true).U8(0);
    LogFont(c);
    c.U32(0).Bool(true).Bool(false).Bool(true).U8(2).Bool(false).U32(0).U32(0xFF);
    c.Bool(false).Bool(false).Bool(false).Zeros(13);
}

void EMSkalaDP(TLegacyStreamComposer& c, const TLogValues& values)
{
    c.U8(0).U8(0).U32(0).U32(0).Bool(true).R48(1).Bool(false).R48(0).R48(10).U8(5);
    LogFont(c);
    c.U32(0).U8(1).R48(values.ScaleFactor).Zeros(10);
}

void ESonderDP(TLegacyStreamComposer& c, const TLogValues& values)
{
    c.D9(u"SPECIAL"_s).Bool(false).I16(values.SpezCode).U32(0xFF).Bool(true);
    LogFont(c, u"Arial"_s, 700);
    c.U32(0).Zeros(15);
}

void LTableParam(TLegacyStreamComposer& c, uint8_t minor, const TLogValues& values)
{
    c.D9(u"TABLE"_s).Bool(true).I16(values.Margins[0]);
    // Older layouts hold a single margin and ignore the other three values. With the defaults,
    // minor 12 writes 5 alone and minor 13 writes 5, 6, 7, 8.
    if (minor >= 13)
        c.I16(values.Margins[1]).I16(values.Margins[2]).I16(values.Margins[3]);
    for (int i = 0; i < 3; ++i)
        BaseLine(c);
    c.Coll(1).Obj(3072).Str(u"[DEPTH]"_s).U8(0).U8(0);
    LogFont(c);
    c.U32(0).U8(1).U8(2).I16(30).Bool(false).Bool(true).Bool(false).Zeros(5);
    if (minor >= 13)
        c.Str(u"KP"_s).Nil();
    c.Bool(false).Bool(true).U8(0);
    if (minor >= 14)
        Selections(c);
    c.Zeros(13);
}

void ProfilDP(TLegacyStreamComposer& c, uint8_t minor)
{
    c.U8(1);
    c.U8(0).Str(u"DB"_s).Str({}).Str({}).U8(0).U8(0).S6(u"P1"_s).S40(u"Project"_s).S40({}).Chr('P');
    c.I32(0).S20({}).F64(0);
    c.I16(12);
    if (minor >= 13)
        c.S16(u"INV1"_s);
    ScaleP(c, 200);
    // Minor 10 stops after the first flag; 11 and later go on with a second flag and the value
    // 2.5. Below 10 the record goes straight on from the scale.
    if (minor >= 10) {
        c.Str(u"GOK"_s).Bool(false);
        if (minor >= 11)
            c.Bool(true).R48(2.5);
    }
    // Minor 13 adds fields in two places, the short string ahead of the scale and this nil at the
    // end, so the two conditions cannot be merged.
    if (minor >= 13)
        c.Nil();
}

void EBasis(TLegacyStreamComposer& c, uint8_t minor, uint8_t ident, int32_t x, int32_t y)
{
    c.U8(ident);
    Coordinate(c, minor, x);
    Coordinate(c, minor, y);
    // The position is repeated as 48-bit reals, which do not depend on the version. Both forms
    // must come from the same x and y.
    c.R48(x).R48(y).I16(0);
    // The rectangle spans one unit whatever size BaseRectangle writes afterwards: position 10, 20
    // gives 10, 20, 11, 21.
    Rect(c, minor, x, y, x + 1, y + 1);
    c.Bool(false).U16(0).U8(1).Zeros(4);
}

void BaseRectangle(TLegacyStreamComposer& c, uint8_t minor, uint8_t ident, int32_t x, int32_t y,
                   int32_t width, int32_t height)
{
    EBasis(c, minor, ident, x, y);
    // As with the position, the size is written first in the versioned width and then again as
    // reals.
    Coordinate(c, minor, width);
    Coordinate(c, minor, height);
    c.R48(width).R48(height).I16(-1).I16(-2);
}

void Rectangle(TLegacyStreamComposer& c, uint8_t minor, int32_t x, int32_t y, int32_t width, int32_t height,
               uint8_t ident)
{
    c.Obj(3012);
    BaseRectangle(c, minor, ident, x, y, width, height);
    BaseFill(c);
}

void Group(TLegacyStreamComposer& c, uint8_t minor, int16_t classNumber, uint32_t count,
           const std::function<void()>& elements, uint8_t ident)
{
    c.Obj(classNumber);
    BaseRectangle(c, minor, ident, 0, 0, 100, 100);
    c.Bool(true);
    Coordinate(c, minor, 100);
    Coordinate(c, minor, 100);
    // The count is written before the callback runs and is not compared with what it writes. The
    // callback gets no argument, so it has to capture this same composer. An empty std::function
    // throws std::bad_function_call, even for a count of 0.
    c.Obj(3030).U32(count);
    elements();
}

void LogElement(TLegacyStreamComposer& c, uint8_t minor, int16_t classNumber,
                const std::function<void()>& record, uint8_t ident)
{
    c.Obj(classNumber);
    // Position, size, rectangle and the single coordinate all use different numbers, so swapped
    // fields are visible after reading. The callback must write its record for the same minor as
    // this base.
    BaseRectangle(c, minor, ident, 10, 20, 30, 40);
    c.Bool(true);
    Rect(c, minor, 1, 2, 3, 4);
    Coordinate(c, minor, 5);
    record();
}

void Section(TLegacyStreamComposer& c, uint8_t major, uint8_t minor, const std::vector<double>& xCoords)
{
    // The points keep the order given and are not sorted: 5, 7, 6 writes a count of 3 and then the
    // points in that order. An empty vector gives a count of 0 and no point objects.
    c.Obj(3105).Obj(3103).U32(static_cast<uint32_t>(xCoords.size()));
    for (double x : xCoords) {
        c.Obj(3102).S6(u"P1"_s).I16(1).F80(x).F80(0).F80(x).F80(0).R48(0).R48(0).I16(0);
        c.Str(u"B"_s).Str(u"Boring"_s).R48(0).R48(12).U8(1);
        // Of the fifty flags only the third is set, which shows whether the reader starts at the
        // right byte.
        for (int i = 0; i < 50; ++i)
            c.Bool(i == 2);
    }
    c.U8(0).Coll(0).Coll(0).Nil().F80(9).Zeros(0);
    ScaleP(c);
    c.R48(500);
    Coordinate(c, minor, 10);
    Coordinate(c, minor, 20);
    c.U8(0).U8(1).U8(2);
    // The tail belongs to major 0 alone. There minor 8 adds nothing, minor 9 adds three fields and
    // minor 11 the string as well; with another major the record ends before it.
    if (major == 0) {
        if (minor >= 9)
            c.Bool(true).R48(12.5).Bool(true);
        if (minor >= 11)
            c.Str(u"NN"_s);
    }
}

void SitePlan(TLegacyStreamComposer& c, uint8_t major, uint8_t minor)
{
    c.Obj(3110).Obj(3107).U32(0).U8(0).Coll(0).Nil().F80(9);
    ScaleP(c);
    c.Bool(true).R48(100).R48(5000);
    Coordinate(c, minor, 10);
    Coordinate(c, minor, 20);
    c.U8(0).U8(0).I16(5).Bool(false).Bool(false).Bool(true);
    if (major == 0 && minor >= 9)
        c.Bool(true);
}

void Document(TLegacyStreamComposer& c, uint8_t major, uint8_t minor, uint32_t count,
              const std::function<void()>& elements)
{
    // The elements callback must use the minor written here, since a reader chooses the coordinate
    // width from the header.
    c.Obj(3000).Header(u"Borlex20-CADGRF"_s, major, minor).U8(2).I16(3).U8(0).Zeros(17);
    c.U32(count);
    elements();
    c.Str(u"Document"_s).U8(1);
    c.Obj(3002).U32(2);
    // The element count goes out a second time, now in 16 bits and for the first layer, while the
    // second layer gets 0. Keep the count at 65535 or less so that both agree.
    c.Obj(3001).U8(1).Str(u"Base"_s).I32(1).U16(count);
    c.Obj(3001).U8(2).Str(u"Hidden"_s).I32(2).U16(0);
    c.U8(0);
    c.Obj(3003);
    Coordinate(c, minor, -1);
    Coordinate(c, minor, 297);
    c.F80(0).F80(0).F80(1000).F80(1000).Bool(true).Bool(false).Bool(true).U8(4).U8(0);
    Coordinate(c, minor, 210);
    Coordinate(c, minor, 297);
    c.R48(1).Str(u"m"_s);
    c.Obj(3005).U32(3);
    // The number of factors must match the 3 written above. 0.01 has no exact binary form and
    // loses bits in a 48-bit real, so compare it with a tolerance.
    for (double factor : {1.0, 1000.0, 0.01})
        c.Obj(3004).R48(factor).Str(u"unit"_s);
    c.U8(0);
    c.Nil();
    // These conditions look at the minor alone, unlike the tails inside Section and SitePlan,
    // which also ask for major 0. Minor 3 therefore has a section but no site plan.
    if (minor >= 2)
        Section(c, major, minor, {5, 7, 6});
    if (minor >= 4)
        SitePlan(c, major, minor);
    if (minor >= 14)
        c.Nil();
}

void SectionScene(TLegacyStreamComposer& c, uint8_t sceneMinor, uint8_t graphicMinor,
                  const TLogValues& values)
{
    c.Obj(3100).Str(u"Layers"_s).U8(29).I16(40).I16(1).I16(2);
    // The two minors are independent: graphicMinor shapes these records, sceneMinor only decides
    // whether ESonderDP follows. Scene minor 4 with graphic minor 15 gives the newest column
    // layouts without that last record.
    EDinColDP(c, graphicMinor, values);
    EAusbauDP(c, graphicMinor);
    ESondiDP(c, graphicMinor, values);
    EProbenDP(c, values);
    EGrundwDP(c);
    EMSkalaDP(c, values);
    TextParam(c);
    c.Zeros(16);
    if (sceneMinor >= 5)
        ESonderDP(c, values);
}

void SectionScenes(TLegacyStreamComposer& c, uint8_t minor, uint8_t recordMinor, uint32_t count,
                   const TLogValues& values)
{
    // Only the scene minor is stored. recordMinor appears nowhere in the list, so the test has to
    // pass the one its reader will assume.
    c.Obj(3101).Header(u"Borlex20-SSCENE"_s, 0, minor);
    ScaleP(c);
    c.Coll(count);
    for (uint32_t i = 0; i < count; ++i)
        SectionScene(c, minor, recordMinor, values);
}

void SitePlanScenes(TLegacyStreamComposer& c, uint8_t minor, uint32_t count)
{
    // A count of 0 still writes the header and scale, followed by an empty collection.
    SitePlanScenes(c, minor, std::vector<TLegacySceneOfKind>(count, {u"Frame"_s, 21}));
}

void SitePlanScenes(TLegacyStreamComposer& c, uint8_t minor, const std::vector<TLegacySceneOfKind>& scenes)
{
    c.Obj(3109).Header(u"Borlex20-PSCENE"_s, 0, minor);
    ScaleP(c);
    c.Coll(uint32_t(scenes.size()));
    for (const TLegacySceneOfKind& scene : scenes) {
        c.Obj(3108).Str(scene.Name).U8(scene.Kind).I16(0).I16(0).I16(0);
        BaseLine(c);
        c.Bool(true).Bool(true).Bool(false).Bool(true);
        BaseLine(c);
        c.Bool(true).Bool(false).R48(100);
        LogFont(c);
        c.U32(0).Bool(true).Bool(true).U8(2);
        SymbolParam(c);
        c.Bool(true).Str(u"SYM"_s).Bool(false).Str({}).Bool(false).Str({}).I16(3).Bool(false);
        BaseLine(c);
        TextParam(c);
        // The minor of the list header also shapes these records, where SectionScenes takes two
        // separate numbers. The values are the defaults of TLogValues.
        EDinColDP(c, minor);
        EAusbauDP(c, minor);
        ESondiDP(c, minor);
        EProbenDP(c);
        EGrundwDP(c);
        EMSkalaDP(c);
        c.Zeros(16);
    }
}

void ChartFont(TLegacyStreamComposer& c, uint8_t bold)
{
    c.Obj(3502).Str(u"Arial"_s).I16(10).U32(0).U8(bold).U8(1).U8(0).U8(0);
}

namespace {

void ChartPen(TLegacyStreamComposer& c, uint32_t color = 0, uint8_t style = 0, int16_t width = 1)
{
    c.Obj(3501).U32(color).U8(4).U8(style).I16(width).Bool(true);
}

void ChartAxis(TLegacyStreamComposer& c, const TChartAxis& axis)
{
    c.Obj(3509).Bool(axis.Automatic).Bool(true).Bool(true);
    ChartPen(c);
    c.Str(u"#.##"_s).Str(u"dd.mm.yyyy"_s).Bool(false);
    ChartPen(c);
    c.F64(1).Bool(false).Bool(true).I16(axis.LabelsAngle);
    ChartFont(c, 0);
    // The maximum goes ahead of the minimum. Both are written even when the axis is automatic,
    // because the layout has no optional part here.
    c.Bool(true)
        .I16(10)
        .I16(0)
        .U8(2)
        .Bool(axis.Logarithmic)
        .F64(axis.Maximum)
        .F64(axis.Minimum)
        .I16(1)
        .I16(2);
    ChartPen(c);
    c.Bool(false).I16(0).I16(4).Bool(false).Nil();
    ChartPen(c);
    c.Obj(3507).I16(0).Str(axis.Caption);
    ChartFont(c, 1);
    // Visibility is the very last field, so a hidden axis is still written in full.
    c.I16(0).Bool(axis.Visible);
}

void ChartSeries(TLegacyStreamComposer& c, const TChartSeries& series)
{
    c.Obj(series.ClassNumber).D4(series.DataType).Str(series.Field).Str(series.Title).I16(1).I16(series.Id);
    c.Bool(false).I16(series.Statistic).I16(series.Kind).R48(series.Factor).R48(series.Divisor).Bool(true);
    c.Bool(true).Bool(false).I16(0).I16(series.RightAxis).Str({}).Bool(series.Invert).S16(series.Index);
    // The class number decides the tail after the common fields. Point series (3551) have no case
    // of their own and end with the nil of the default branch, as would an unknown class.
    switch (series.ClassNumber) {
    case 3552:
        ChartPen(c, series.Color, series.PenStyle, 2);
        c.U8(0);
        // Style 0 is a real pointer; only negative values mean none. The nil then keeps the place
        // of the missing object.
        if (series.PointerStyle >= 0) {
            c.Obj(3503);
            ChartPen(c, 0x00FF00);
            c.Obj(3500).U32(series.Color).U8(0);
            c.U8(uint8_t(series.PointerStyle)).I16(3).I16(2).Bool(true).Bool(false).Bool(false);
        } else {
            c.Nil();
        }
        c.Bool(false).Bool(false);
        break;
    case 3553:
        // Bars and areas share brush and pen, but bars end with two more bytes, so the cases must
        // stay apart.
        c.Obj(3500).U32(series.Color).U8(series.BrushStyle);
        ChartPen(c, 0x0000FF);
        c.U8(0).U8(0);
        break;
    case 3554:
        c.Obj(3500).U32(series.Color).U8(series.BrushStyle);
        ChartPen(c, 0x0000FF);
        break;
    default:
        c.Nil();
        break;
    }
}

} // namespace

void TimeSeries(TLegacyStreamComposer& c, double firstDate, double lastDate, uint8_t titleBold)
{
    TChartSeries level;
    level.Title = u"Level"_s;
    TimeSeries(c, firstDate, lastDate, {level}, {}, titleBold);
}

void TimeSeries(TLegacyStreamComposer& c, double firstDate, double lastDate,
                const std::vector<TChartSeries>& series, const TTimeSeriesAxes& axes, uint8_t titleBold)
{
    c.Obj(3556).Header(u"Borlex30-Chart"_s, 1, 0).U32(0xFFFFFF);
    c.Obj(3500).U32(0).U8(axes.BrushStyle);
    c.U8(0).U8(1).I16(1).I16(0).U8(0).Bool(true).U32(0);
    ChartAxis(c, axes.Bottom);
    c.Nil().I16(15).Bool(false).Nil().Nil().Nil();
    // An axis that is not given still needs its nil, or the objects after it would be read one
    // place too early.
    if (axes.Left)
        ChartAxis(c, *axes.Left);
    else
        c.Nil();
    c.Nil().Nil();
    c.I16(1).I16(2).I16(3).I16(4);
    if (axes.Right)
        ChartAxis(c, *axes.Right);
    else
        c.Nil();
    c.Obj(3506).Bool(false).U8(2).Nil();
    ChartFont(c, titleBold);
    c.Nil().List({u"Water levels"_s}).Bool(true);
    c.Nil().Bool(false).Bool(false);
    c.Coll(uint32_t(series.size()));
    for (const TChartSeries& one : series)
        ChartSeries(c, one);
    c.Str(u"Comment"_s).I16(96).I16(96);
    // A second family header opens the layout part in the middle of the chart. Both dates are
    // written even when they are flagged as automatic.
    c.Header(u"Borlex30-Z-Layout"_s, 1, 0).U8(1).F64(firstDate).F64(lastDate).Bool(axes.DateAutomatic);
}

} // namespace LegacyGraphicComposer
