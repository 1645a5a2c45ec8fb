/*
 * Checks the records that describe fill signs, and the small helpers for file types, no-data
 * codes, number lists and bullets. A layer holds main signs and sub-signs with colours and shares,
 * and a draw sign is the reduced form used for drawing. The tests convert in both directions,
 * select sub-signs up to a percentage limit and compare records in several modes. Arrays go with a
 * separate count, and entries beyond that count must not influence a result. Output records are
 * often filled with stale values first, to show that a call overwrites them.
 */
#include "foundation/util/TConsistencyRef.h"
#include "foundation/util/TDrawSign.h"
#include "foundation/util/TLayerSign.h"
#include "foundation/util/TSubSignsRefs.h"
#include "foundation/util/W3_TC.h"

#include "TextTestPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SignRecordsTestDetail {

// Red sits in the lowest byte and blue in the third, the order of Windows colour values and not
// that of HTML notation.
constexpr uint32_t Red = 0x0000FF;
constexpr uint32_t Blue = 0xFF0000;
constexpr uint32_t Green = 0x00FF00;

// With the default colours and index 0 this is the plain white sign, which CreateMainSign leaves
// out. Percent and StartPercent keep their initial values.
TCodeSignRef Sign(int32_t index, uint8_t quantity, uint32_t back = SignColorWhite,
                  uint32_t sign = SignColorBlack)
{
    TCodeSignRef s;
    s.Index = index;
    s.Quantity = quantity;
    s.BackColor = back;
    s.SignColor = sign;
    return s;
}

// Appends in list order and raises the counts as it goes. There is no check against the array
// sizes, so the lists must fit.
TLayerSign Layer(std::initializer_list<TCodeSignRef> mainSigns,
                 std::initializer_list<TCodeSignRef> subSigns = {})
{
    TLayerSign layer;
    for (const TCodeSignRef& s : mainSigns)
        layer.MainSigns[static_cast<size_t>(layer.MainSignsC++)] = s;
    for (const TCodeSignRef& s : subSigns)
        layer.SubSigns[static_cast<size_t>(layer.SubSignsC++)] = s;
    return layer;
}

} // namespace SignRecordsTestDetail

using namespace SignRecordsTestDetail;

// Equality covers the signs within their counts, the sub-sign, the colours and the additional
// signs, but not the Transparent flag.
TEST(SignRecords, DrawSignResetAndEquality)
{
    TDrawSign a;
    a.MainSign[0] = {5, 3};
    a.MainSignC = 1;
    a.SubSign = {9, 2};
    a.BackColor = Red;
    a.AddSign[0] = 77;
    a.AddSignC = 1;
    a.Transparent = true;
    TDrawSign b = a;
    b.Transparent = false;
    b.MainSign[2] = {1, 1}; // unused entries do not count
    b.AddSign[3] = 5;
    EXPECT_TRUE(a.EqualWith(b));

    // Each change is made to a new copy of the reference sign, so one difference at a time decides
    // the result.
    const auto differs = [&a](auto change) {
        TDrawSign c = a;
        change(c);
        return !a.EqualWith(c);
    };
    EXPECT_TRUE(differs([](TDrawSign& c) { c.MainSign[0].Quantity = 4; }));
    // Only the count changes. The second entry is still the same in both, so the count itself must
    // take part in the comparison.
    EXPECT_TRUE(differs([](TDrawSign& c) { c.MainSignC = 2; }));
    EXPECT_TRUE(differs([](TDrawSign& c) { c.SubSign.Quantity = 1; }));
    EXPECT_TRUE(differs([](TDrawSign& c) { c.SignColor = Blue; }));
    EXPECT_TRUE(differs([](TDrawSign& c) { c.AddSign[0] = 78; }));
    EXPECT_TRUE(differs([](TDrawSign& c) { c.AddSignC = 0; }));

    // Counts beyond the arrays compare the whole arrays and read nothing outside them.
    TDrawSign big = a;
    // Both counts are far larger than the four entries that other tests assign to these arrays.
    big.MainSignC = 200;
    big.AddSignC = 1000;
    TDrawSign bigToo = big;
    EXPECT_TRUE(big.EqualWith(bigToo));

    a.Reset();
    EXPECT_EQ(a.MainSignC, 0);
    EXPECT_EQ(a.SubSign, TSignQ{});
    EXPECT_EQ(a.BackColor, SignColorWhite);
    EXPECT_EQ(a.SignColor, SignColorBlack);
    EXPECT_FALSE(a.Transparent);
    EXPECT_EQ(a.AddSignC, 0);
}

// Only the first sub-sign is looked at, and its density becomes a line weight: 9 is too sparse and
// changes nothing, 10 and 15 give quantity 2, and 16 gives 1. Sign number 0 changes nothing
// either, however dense it is.
TEST(SignRecords, AddSubSign)
{
    struct Case
    {
        int32_t index;
        uint8_t quantity;
        TSignQ subSign;
    };
    // No case yields this value by calculation, so finding it afterwards proves that the call left
    // the record alone.
    const TSignQ unchanged{3, 3};
    const Case cases[] = {
        {8, 9, unchanged}, {8, 10, {8, 2}}, {8, 15, {8, 2}}, {8, 16, {8, 1}}, {0, 50, unchanged},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message() << "quantity " << int(tc.quantity));
        TDrawSign draw;
        draw.SubSign = unchanged;
        // The second sub-sign, with 90, would be dense enough to be drawn, but it must never be
        // used in place of the first.
        Layer({}, {Sign(tc.index, tc.quantity), Sign(4, 90)}).AddSubSign(draw);
        EXPECT_EQ(draw.SubSign, tc.subSign);
    }
    TDrawSign draw;
    draw.SubSign = unchanged;
    Layer({}).AddSubSign(draw);
    EXPECT_EQ(draw.SubSign, unchanged);
}

// The selection walks the sub-signs in order and takes each one that keeps the sum within the
// limit. With 60, 50, 30 and a limit of 90 it takes 60, passes over 50 because 110 is too much,
// then takes 30 and reaches exactly 90.
TEST(SignRecords, CalcSubSignsRefs)
{
    struct Case
    {
        std::vector<TCodeSignRef> subSigns;
        int32_t breakPercent;
        int32_t sum;
        std::vector<int32_t> selected;
    };
    // The fourth row combines the reasons for leaving a sign out: number 0, quantity 0, and a
    // quantity of 100 above the limit of 90. Only the sign with 25 remains.
    const Case cases[] = {
        {{Sign(1, 60), Sign(2, 50), Sign(3, 30)}, 90, 90, {1, 3}}, // a later, smaller sign still fits
        {{Sign(1, 60), Sign(2, 50), Sign(3, 30)}, 100, 90, {1, 3}},
        {{Sign(1, 60), Sign(2, 40)}, 100, 100, {1, 2}},
        {{Sign(0, 20), Sign(2, 0), Sign(3, 100), Sign(4, 25)}, 90, 25, {4}},
        {{Sign(1, 60)}, 50, 0, {}},
    };
    for (const Case& tc : cases) {
        TLayerSign layer;
        for (const TCodeSignRef& s : tc.subSigns)
            layer.SubSigns[static_cast<size_t>(layer.SubSignsC++)] = s;
        TSubSignsRefs selection;
        // A stale count. If the call did not start again from 0, the list read back below would be
        // too long.
        selection.SubSignsC = 5;
        // The return value is the sum of the selected quantities, which can stay below the limit.
        EXPECT_EQ(layer.CalcSubSignsRefs(tc.breakPercent, selection), tc.sum);
        std::vector<int32_t> selected;
        for (int i = 0; i < selection.SubSignsC; ++i)
            selected.push_back(selection.SubSigns[static_cast<size_t>(i)].Index);
        EXPECT_EQ(selected, tc.selected) << "break " << tc.breakPercent;
    }
}

// Drawable signs are collected from the offset onwards, while the colours come from the sign at
// the offset itself. The additional signs are copied for every offset tested.
TEST(SignRecords, CreateMainSign)
{
    // Number 0 is left out only with a white background. The last sign also has number 0, but its
    // blue background makes it drawable.
    TLayerSign layer = Layer({Sign(5, 3, Red, Blue), Sign(0, 1), Sign(7, 1, Green), Sign(0, 2, Blue)});
    layer.AddSigns = {11, 12, 13, 14};
    layer.AddSignsC = 2;

    TDrawSign draw;
    // Set beforehand to show that the call resets the target before filling it.
    draw.Transparent = true;
    layer.CreateMainSign(0, draw);
    EXPECT_EQ(draw.MainSignC, 3); // the plain white sign draws nothing
    EXPECT_EQ(draw.MainSign[0], (TSignQ{5, 3}));
    EXPECT_EQ(draw.MainSign[1], (TSignQ{7, 1}));
    EXPECT_EQ(draw.MainSign[2], (TSignQ{0, 2}));
    EXPECT_EQ(draw.BackColor, Red);
    EXPECT_EQ(draw.SignColor, Blue);
    EXPECT_FALSE(draw.Transparent);
    EXPECT_EQ(draw.AddSignC, 2);
    // All four entries are copied, although the count says that only two are in use.
    EXPECT_EQ(draw.AddSign, layer.AddSigns);

    // The sign at the offset draws nothing: the colours stay those of a reset sign.
    layer.CreateMainSign(1, draw);
    // Offset 1 is the plain white sign, so signs 7 and 0 remain. The green of sign 7 is not taken
    // over, although it is now the first one drawn.
    EXPECT_EQ(draw.MainSignC, 2);
    EXPECT_EQ(draw.MainSign[0], (TSignQ{7, 1}));
    EXPECT_EQ(draw.BackColor, SignColorWhite);

    // Nothing drawable from the offset on: its colours anyway.
    TLayerSign plain = Layer({Sign(4, 1, Red), Sign(0, 1, SignColorWhite, Green)});
    plain.CreateMainSign(1, draw);
    EXPECT_EQ(draw.MainSignC, 0);
    // The sign at the offset has a white background and is not drawn, yet its green sign colour is
    // passed on.
    EXPECT_EQ(draw.SignColor, Green);

    // An offset at or beyond the count leaves only the additional signs.
    for (int32_t offset : {4, 9, -1}) {
        // The same target is used again, so results of the previous call would show here. A
        // negative offset is treated like one that is too large.
        layer.CreateMainSign(offset, draw);
        EXPECT_EQ(draw.MainSignC, 0) << offset;
        EXPECT_EQ(draw.BackColor, SignColorWhite);
        EXPECT_EQ(draw.AddSignC, 2);
    }
}

TEST(SignRecords, CreateFromDrawSign)
{
    TDrawSign draw;
    // The count below is 3, so the entry {8, 8} must be ignored. The entries 5 and 0 are taken
    // over and move together, closing the gap left by -1.
    draw.MainSign = {TSignQ{5, 3}, TSignQ{-1, 1}, TSignQ{0, 2}, TSignQ{8, 8}};
    draw.MainSignC = 3;
    draw.SubSign = {6, 2};
    draw.BackColor = Red;
    draw.SignColor = Blue;
    draw.AddSign = {1, 2, 3, 4};
    draw.AddSignC = 4;

    // The layer starts with three sub-signs, a share and a count of additional signs, so that the
    // test can tell what the conversion replaces from what it leaves.
    TLayerSign layer = Layer({}, {Sign(1, 1), Sign(2, 2), Sign(3, 3)});
    layer.MainSigns[0].Percent = 40;
    layer.AddSignsC = 3;
    layer.CreateFromDrawSign(draw);
    EXPECT_EQ(layer.MainSignsC, 2); // negative sign numbers are skipped
    EXPECT_EQ(layer.MainSigns[0].Index, 5);
    EXPECT_EQ(layer.MainSigns[0].Quantity, 3);
    EXPECT_EQ(layer.MainSigns[0].BackColor, Red);
    EXPECT_EQ(layer.MainSigns[0].SignColor, Blue);
    // Shares are not part of a draw sign, so the conversion leaves the layer's old share in place.
    EXPECT_EQ(layer.MainSigns[0].Percent, 40);
    EXPECT_EQ(layer.MainSigns[1].Index, 0);
    EXPECT_EQ(layer.SubSignsC, 1);
    EXPECT_EQ(layer.SubSigns[0].Index, 6);
    EXPECT_EQ(layer.SubSigns[0].Quantity, 2);
    EXPECT_EQ(layer.SubSigns[0].BackColor, Red);
    // The additional signs are not carried over. The count goes to 0 although the draw sign has
    // four of them.
    EXPECT_EQ(layer.AddSignsC, 0);

    // A default sub-sign stands for none and must bring the layer's count back to 0.
    draw.SubSign = {};
    layer.CreateFromDrawSign(draw);
    EXPECT_EQ(layer.SubSignsC, 0);
}

TEST(SignRecords, BackColours)
{
    EXPECT_EQ(Layer({}).GetMainBackColor(), SignColorWhite);
    // A main sign with quantity 0 does not count, so its red is ignored and white is returned,
    // just as for a layer without signs.
    EXPECT_EQ(Layer({Sign(3, 0, Red)}).GetMainBackColor(), SignColorWhite);
    EXPECT_EQ(Layer({Sign(3, 1, Red)}).GetMainBackColor(), Red);

    // With no main sign to recolour, merging creates one with number 0 that covers the whole
    // range, from 0 with a share of 100.
    TLayerSign empty = Layer({});
    empty.MergeSignAndBackColor(Green);
    EXPECT_EQ(empty.MainSignsC, 1);
    EXPECT_EQ(empty.MainSigns[0].Index, 0);
    EXPECT_EQ(empty.MainSigns[0].Quantity, 1);
    EXPECT_EQ(empty.MainSigns[0].BackColor, Green);
    EXPECT_EQ(empty.MainSigns[0].Percent, 100);
    EXPECT_EQ(empty.MainSigns[0].StartPercent, 0);
    EXPECT_EQ(empty.GetMainBackColor(), Green);

    // Merging recolours signs that draw something. Sign 3 and the blue area turn green, while the
    // plain white sign in the middle stays white.
    TLayerSign signs = Layer({Sign(3, 1, Red), Sign(0, 1), Sign(0, 1, Blue)});
    signs.MergeSignAndBackColor(Green);
    EXPECT_EQ(signs.MainSignsC, 3);
    EXPECT_EQ(signs.MainSigns[0].BackColor, Green);
    EXPECT_EQ(signs.MainSigns[1].BackColor, SignColorWhite);
    EXPECT_EQ(signs.MainSigns[2].BackColor, Green);
}

TEST(SignRecords, LayerEquality)
{
    // Sub-sign 7 has quantity 12, which AddSubSign maps to weight 2. With a limit of 100 both
    // sub-signs are selected, as 12 + 30 = 42.
    const TLayerSign base = Layer({Sign(5, 3, Red)}, {Sign(7, 12), Sign(8, 30)});
    struct Case
    {
        TLayerSign other;
        // The expected result for three modes: merge compares what would be drawn, nen the
        // selected sub-signs with their exact quantities, and maincols only the main signs' side.
        bool merge, nen, maincols;
    };
    // Quantity 14 falls into the same weight as 12, so merge sees no difference while nen does.
    // Quantity 9 lies below the drawing threshold and differs in both.
    const Case cases[] = {
        {base, true, true, true},
        // A sparse first sub-sign is not drawn.
        {Layer({Sign(5, 3, Red)}, {Sign(7, 9), Sign(8, 30)}), false, false, true},
        // Dense sub-signs of the same weight class draw alike; the selection still differs.
        {Layer({Sign(5, 3, Red)}, {Sign(7, 14), Sign(8, 30)}), true, false, true},
        // Shares of the selected sub-signs do not count.
        {[&] {
             TLayerSign l = base;
             l.SubSigns[1].Percent = 77;
             return l;
         }(),
         true, true, true},
        {Layer({Sign(5, 3, Blue)}, {Sign(7, 12), Sign(8, 30)}), false, false, false},
        {Layer({Sign(5, 3, Red)}, {}), false, false, true},
    };
    int row = 0;
    for (const Case& tc : cases) {
        SCOPED_TRACE(row++);
        EXPECT_EQ(base.EqualWith(tc.other, 100, dlogst_merge), tc.merge);
        EXPECT_EQ(base.EqualWith(tc.other, 100, dlogst_nen), tc.nen);
        EXPECT_EQ(base.EqualWith(tc.other, 100, dlogst_maincols), tc.maincols);
        // These modes report equality for each row, even where the main colours or the sub-signs
        // differ.
        for (TLayerSignType always : {dlogst_auto, dlogst_firstmainprozent, dlogst_mainprozent})
            EXPECT_TRUE(base.EqualWith(tc.other, 100, always));
    }
    // The break limits the selections that are compared.
    const TLayerSign fewer = Layer({Sign(5, 3, Red)}, {Sign(7, 12), Sign(8, 95)});
    // Under a limit of 100 the base selects both signs, 12 + 30, whereas here 12 + 95 = 107 is too
    // much and only sign 7 is selected.
    EXPECT_FALSE(base.EqualWith(fewer, 100, dlogst_nen));
    // Under a limit of 20 both layers select only sign 7 with 12, so the different second sign no
    // longer matters.
    EXPECT_TRUE(base.EqualWith(fewer, 20, dlogst_nen));
}

// Shares, start positions and entries beyond the count are ignored. Colours and the count itself
// decide.
TEST(SignRecords, SubSignsRefsEquality)
{
    TSubSignsRefs a;
    a.SubSigns[0] = Sign(1, 10, Red, Blue);
    a.SubSignsC = 1;
    TSubSignsRefs b = a;
    b.SubSigns[0].Percent = 30;
    b.SubSigns[0].StartPercent = 10;
    b.SubSigns[1] = Sign(9, 9);
    EXPECT_TRUE(a.EqualWith(b));
    b.SubSigns[0].SignColor = Green;
    EXPECT_FALSE(a.EqualWith(b));
    b = a;
    b.SubSignsC = 2;
    EXPECT_FALSE(a.EqualWith(b));
}

// The legend text does not take part in the comparison, while type, symbol number and fill sign
// do. The differences are placed in two different entries, so comparing only the first would not
// be enough.
TEST(SignRecords, ConsistencyRefs)
{
    TConsistencyRefs a;
    a[0].DrType = 2;
    a[0].SymbolNr = 14;
    a[1].FillSign.BackColor = Red;
    a[1].LegendText = u"sand"_s;
    TConsistencyRefs b = a;
    b[1].LegendText = u"clay"_s;
    EXPECT_TRUE(ConsistencyRefsEqual(a, b));
    b[1].FillSign.BackColor = Blue;
    EXPECT_FALSE(ConsistencyRefsEqual(a, b));
    b = a;
    b[0].SymbolNr = 15;
    EXPECT_FALSE(ConsistencyRefsEqual(a, b));

    // Initialising clears the legend text as well, although the comparison ignores it.
    InitConsistencyRefs(a);
    for (const TConsistencyRef& ref : a) {
        EXPECT_EQ(ref.DrType, 0);
        EXPECT_EQ(ref.SymbolNr, 0);
        EXPECT_EQ(ref.FillSign.BackColor, SignColorWhite);
        EXPECT_TRUE(ref.LegendText.isEmpty());
    }
}

// Extensions are matched without regard to case and without a leading dot. Previewable covers
// raster images, metafiles and graphic documents, and also rtf and wgm.
TEST(TypeHelpers, FileTypes)
{
    struct Case
    {
        QString ext;
        bool raster;
        TBorlexImageFormat format;
        bool metafile, graphicDocument, previewable;
    };
    const Case cases[] = {
        {u"jpeg"_s, true, gifmt_jpeg, false, false, true},
        {u"JPG"_s, true, gifmt_jpg, false, false, true},
        {u"Tif"_s, true, gifmt_tif, false, false, true},
        {u"TIFF"_s, true, gifmt_tiff, false, false, true},
        {u"pcx"_s, true, gifmt_pcx, false, false, true},
        {u"GIF"_s, false, gifmt_unknown, false, false, false},
        {u".png"_s, false, gifmt_unknown, false, false, false},
        {u""_s, false, gifmt_unknown, false, false, false},
        {u"emf"_s, false, gifmt_unknown, true, false, true},
        {u"WMF"_s, false, gifmt_unknown, true, false, true},
        {u"wll"_s, false, gifmt_unknown, false, true, true},
        {u"WGF"_s, false, gifmt_unknown, false, true, true},
        {u"rtf"_s, false, gifmt_unknown, false, false, true},
        {u"WGM"_s, false, gifmt_unknown, false, false, true},
        {u"txt"_s, false, gifmt_unknown, false, false, false},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.ext.toStdString());
        // No row expects this format, so an unsupported extension must actively set it to unknown.
        TBorlexImageFormat format = gifmt_png;
        EXPECT_EQ(GetRasterImageType(tc.ext, format), tc.raster);
        EXPECT_EQ(format, tc.format);
        EXPECT_EQ(RasterImageTypeOfFile(tc.ext), tc.raster);
        EXPECT_EQ(IsMetafileType(tc.ext), tc.metafile);
        EXPECT_EQ(IsGraphicDocumentFileType(tc.ext), tc.graphicDocument);
        EXPECT_EQ(IsPreviewableFileType(tc.ext), tc.previewable);
    }
}

// Numbers and texts must match a code exactly. The text "-99.0" is no code although its value is
// equal, and neither is " -99" with its leading space.
TEST(TypeHelpers, NoDataAndIds)
{
    for (double code : {-99.0, -88.0, -77.0, -66.0})
        EXPECT_TRUE(IsNoDataValue(code)) << code;
    for (double other : {99.0, -99.0000001, 0.0, -55.0})
        EXPECT_FALSE(IsNoDataValue(other)) << other;
    for (const QString& code : {u"-99"_s, u"-88"_s, u"-77"_s, u"-66"_s})
        EXPECT_TRUE(Ext_IsNoDataCode(code)) << code.toStdString();
    for (const QString& other : {u"-99.0"_s, u" -99"_s, u"99"_s, u""_s})
        EXPECT_FALSE(Ext_IsNoDataCode(other)) << other.toStdString();

    // The sign of a number counts, so -4 is found but 4 is not. An empty list does not contain 0
    // either.
    const TIntegerList ids{3, 17, -4};
    EXPECT_TRUE(ids.HasID(17));
    EXPECT_TRUE(ids.HasID(-4));
    EXPECT_FALSE(ids.HasID(4));
    EXPECT_FALSE(TIntegerList().HasID(0));
}

// A bullet is two characters followed by two spaces, so "-} item" with a single space is ordinary
// text. The prefix is recognised only at the start, whereas removal also works inside the text.
TEST(TypeHelpers, BulletPrefixes)
{
    struct Case
    {
        QString text;
        QString prefix;
        QString removed;
    };
    // Removal takes out each kind of bullet once. Three different bullets all disappear, but the
    // second "-}" of the same kind stays.
    const Case cases[] = {
        {u"-}  item"_s, u"-}  "_s, u"item"_s},
        {u"-+  item"_s, u"-+  "_s, u"item"_s},
        {u"-} item"_s, u""_s, u"-} item"_s},
        {u"item -;  x"_s, u""_s, u"item x"_s},       // removed anywhere
        {u"-}  a -}  b"_s, u"-}  "_s, u"a -}  b"_s}, // only the first occurrence
        {u"-;  a -|  b -:  c"_s, u"-;  "_s, u"a b c"_s},
        {u""_s, u""_s, u""_s},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.text.toStdString());
        EXPECT_EQ(Ext_HasBulletPrefix(tc.text), !tc.prefix.isEmpty());
        EXPECT_EQ(Ext_BulletPrefixOf(tc.text), tc.prefix);
        EXPECT_EQ(Ext_RemoveBulletPrefixes(tc.text), tc.removed);
    }
}
