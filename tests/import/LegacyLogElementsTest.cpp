/*
 * Composes log element records in the layout of a chosen graphic minor version, reads them back
 * through the legacy reader and checks the values that come out. Data runs from the composer
 * functions in G into a byte buffer, from there through stream and reader into an object tree, and
 * ends in the DrawParam or PGParams of the element. The version of the Borlex20-CADGRF family is
 * shared static state: it is set before reading and has to match the minor that was composed.
 * Several tests loop over minors on both sides of a layout change, so one body covers defaults as
 * well as stored values.
 */
#include "TLegacyGraphicComposer.h"
#include "TLegacyStreamComposer.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSObject.h"
#include "foundation/model/TSReader.h"
#include "import/legacy/TLegacyFamilies.h"
#include "import/legacy/TLegacyLogElements.h"
#include "import/legacy/TLegacyMeasurements.h"
#include "import/legacy/TLegacyObjectTypes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace G = LegacyGraphicComposer;

namespace LegacyLogElementsTestDetail {

// Reads one log element of the class number at the graphic minor, as inside a document of it.
template <class T>
std::unique_ptr<TSObject> ReadElement(uint8_t minor, int16_t classNumber, const std::function<void()>& record,
                                      TLegacyStreamComposer& c)
{
    // The minor is set by hand because the element is read alone, with no document around it. It
    // must equal the minor given to the composer, or the bytes may not fit the layout that is
    // read.
    TLegacyFamilies::SetLoaded(u"Borlex20-CADGRF"_s, {0, minor});
    G::LogElement(c, minor, classNumber, record);
    TBorlexStream stream(c.Data());
    TSReader reader(stream, sfAnsiSystem);
    std::unique_ptr<TSObject> element = reader.Get();
    // EXPECT rather than ASSERT, since an ASSERT cannot be used in a function that returns a
    // value. A wrong class or a null is reported here, the element is still returned, and the
    // caller has to test it before use.
    EXPECT_TRUE(dynamic_cast<T*>(element.get()));
    // Leftover bytes mean that less was read than was composed, even when the fields checked by
    // the caller happen to be right.
    EXPECT_EQ(reader.Remaining(), 0) << "the record was not read whole";
    return element;
}

// Borrows the element as a T while the unique_ptr stays the owner. The result is null for another
// class and also for an empty pointer, so callers assert it before they dereference it.
template <class T> const T* As(const std::unique_ptr<TSObject>& object)
{
    return dynamic_cast<const T*>(object.get());
}

class LegacyLogElements : public ::testing::Test
{
protected:
    // The loaded versions outlive a test, so a minor set by one test would otherwise still be in
    // force for the next.
    void TearDown() override { TLegacyFamilies::ResetAll(); }
};

} // namespace LegacyLogElementsTestDetail

using namespace LegacyLogElementsTestDetail;

// At minor 12 one margin serves all four sides; from 13 on each side has its own. So 12 yields 5,
// 5, 5, 5 and an empty PBArten, while 13 and 14 yield 5, 6, 7, 8 and "KP".
TEST_F(LegacyLogElements, LogTablesOfMinor12HaveOneMarginAllRound)
{
    for (uint8_t minor : {12, 13, 14}) {
        SCOPED_TRACE(minor);
        TLegacyStreamComposer c;
        // The lambda writes into the same composer that is passed as the last argument, so the
        // parameters land inside the record that ReadElement has composed.
        auto element = ReadElement<TWLO_ELTable>(
            minor, 3073, [&] { G::LTableParam(c, minor); }, c);
        const auto* table = As<TWLO_ELTable>(element);
        ASSERT_TRUE(table);
        const TWLPG_LTableParam& param = table->DrawParam;
        EXPECT_EQ(param.TopMargin, 5);
        EXPECT_EQ(param.BottomMargin, minor >= 13 ? 6 : 5);
        EXPECT_EQ(param.LeftMargin, minor >= 13 ? 7 : 5);
        EXPECT_EQ(param.RightMargin, minor >= 13 ? 8 : 5);
        EXPECT_EQ(param.PBArten, minor >= 13 ? u"KP"_s : QString());
        ASSERT_EQ(param.ColDefs->Count(), 1);
        EXPECT_EQ(param.ColDefs->AtAs<TWLPG_LTableCol>(0)->ColWide, 30);
        EXPECT_TRUE(param.CheckEmptyLines);
        // Every selection list holds one data selection, from the stream or made.
        ASSERT_TRUE(param.MessSelections);
        ASSERT_EQ(param.MessSelections->Count(), 1);
        EXPECT_TRUE(param.MessSelections->AtAs<TIVO_DatSelection>(0));
        EXPECT_EQ(table->GOKBeg, 5);
        EXPECT_EQ(table->InnRect.Right, 3);
    }
}

// Minor 10 lacks the fields added at 11, so it takes the else branch and shows the defaults; 11
// and 14 show the stored values. The checks ahead of the branch hold for all three.
TEST_F(LegacyLogElements, SoundingsTakeDefaultsForWhatMinor11Added)
{
    for (uint8_t minor : {10, 11, 14}) {
        SCOPED_TRACE(minor);
        TLegacyStreamComposer c;
        auto element = ReadElement<TWLO_ESondi>(
            minor, 3064, [&] { G::ESondiDP(c, minor); }, c);
        const auto* sounding = As<TWLO_ESondi>(element);
        ASSERT_TRUE(sounding);
        const TWLPG_ESondiDP& param = sounding->DrawParam;
        EXPECT_EQ(param.SondiName, u"SONDI"_s);
        EXPECT_EQ(param.SOPointWideX, 4);
        EXPECT_EQ(param.SOCaptFontC, 0x11u);
        EXPECT_TRUE(param.SecPBArtenAsExcl);
        if (minor >= 11) {
            EXPECT_EQ(param.GittFill.PenInd, 3);
            EXPECT_EQ(param.SymbParam.SymbNr, 9);
            EXPECT_EQ(param.SOCaptFont.lfFaceName, u"Caption"_s);
            EXPECT_EQ(param.SecSondiName, u"SECOND"_s);
            EXPECT_EQ(param.SODiffKomma, 2);
        } else {
            EXPECT_EQ(param.GittFill.PenInd, 0);
            EXPECT_EQ(param.GittFill.FillSign.BackColor, 0xFFFFFFu);
            EXPECT_EQ(param.SymbParam.SymbTab, u"BRLXDEF"_s);
            EXPECT_EQ(param.SymbParam.SymbNr, 1);
            // Without a caption font of its own, minor 10 reports "Grid" here, not an empty face
            // name.
            EXPECT_EQ(param.SOCaptFont.lfFaceName, u"Grid"_s);
            EXPECT_TRUE(param.SecSondiName.isEmpty());
            EXPECT_TRUE(param.PBArten.isEmpty());
        }
        for (const auto* selections : {param.MessSelections.get(), param.SecMessSelections.get()}) {
            ASSERT_TRUE(selections);
            EXPECT_EQ(selections->Count(), 1);
        }
    }
}

// Runs a table of cases through one loop: Compose writes the record, ReadElement reads it and
// Check looks at the element. Some cases pair a stored value with the one that must replace it,
// others show from which minor a value is read.
TEST_F(LegacyLogElements, ReadingCorrectsOldValues)
{
    struct Case
    {
        const char* Name;
        G::TLogValues Stored;
        uint8_t Minor;
        // Receives composer, minor and stored values; a case that does not need one of them leaves
        // that parameter unnamed.
        std::function<void(TLegacyStreamComposer&, uint8_t, const G::TLogValues&)> Compose;
        int16_t ClassNumber;
        // The checks cast by reference, so an element of another class throws std::bad_cast
        // instead of giving a null that would be dereferenced.
        std::function<void(const TSObject&)> Check;
    };
    // Shared by the first five cases, each looking at its own part. A stored width of 0 becomes 20
    // and an alignment of 0 becomes 3, a point width of -3 becomes 10, and a scale factor of 0.0
    // becomes 1.0.
    G::TLogValues zeroWidths;
    zeroWidths.SamplesWide = 0;
    zeroWidths.SamplesAlign = 0;
    zeroWidths.PointWideX = -3;
    zeroWidths.ScaleFactor = 0.0;
    // Read as 0 at minor 8 but kept as 3 at minor 9, which is why the layer column appears with
    // both minors.
    zeroWidths.TrcDrvBSArt = 3;
    const Case cases[] = {
        {"samples", zeroWidths, 17, [](auto& c, uint8_t, const auto& v) { G::EProbenDP(c, v); }, 3056,
         [](const TSObject& o) {
             const auto& p = dynamic_cast<const TWLO_EProben&>(o).DrawParam;
             EXPECT_EQ(p.TrcDrvPBWide, 20);
             EXPECT_EQ(p.TrcDrvTxAlign, 3);
             EXPECT_EQ(p.PBArten, u"A;B"_s);
         }},
        {"sounding", zeroWidths, 17, [](auto& c, uint8_t m, const auto& v) { G::ESondiDP(c, m, v); }, 3064,
         [](const TSObject& o) {
             EXPECT_EQ(dynamic_cast<const TWLO_ESondi&>(o).DrawParam.SOPointWideX, 10);
         }},
        {"depth scale", zeroWidths, 17, [](auto& c, uint8_t, const auto& v) { G::EMSkalaDP(c, v); }, 3060,
         [](const TSObject& o) { EXPECT_EQ(dynamic_cast<const TWLO_EMSkala&>(o).DrawParam.MSFact, 1.0); }},
        {"old layer column", zeroWidths, 8, [](auto& c, uint8_t m, const auto& v) { G::EDinColDP(c, m, v); },
         3051,
         [](const TSObject& o) {
             const auto& p = dynamic_cast<const TWLO_EDinCol&>(o).DrawParam;
             EXPECT_EQ(p.TrcDrvBSArt, 0);
             EXPECT_FALSE(p.SignSVQuery);
             EXPECT_TRUE(p.SVQuerySign.SignTab.isEmpty());
             EXPECT_EQ(p.SVQuerySign.SignNr1, 0);
             EXPECT_EQ(p.SVQuerySign.BackCol, 0xFFFFFFu);
             EXPECT_TRUE(p.Dialog.DlgScaleP.BSDrawAuto);
         }},
        {"layer column 0.9", zeroWidths, 9, [](auto& c, uint8_t m, const auto& v) { G::EDinColDP(c, m, v); },
         3051,
         [](const TSObject& o) { EXPECT_EQ(dynamic_cast<const TWLO_EDinCol&>(o).DrawParam.TrcDrvBSArt, 3); }},
        {"layer column with query sign",
         {},
         15,
         [](auto& c, uint8_t m, const auto& v) { G::EDinColDP(c, m, v); },
         3051,
         [](const TSObject& o) {
             const auto& p = dynamic_cast<const TWLO_EDinCol&>(o).DrawParam;
             EXPECT_TRUE(p.SignSVQuery);
             EXPECT_EQ(p.SVQuerySign.SignTab, u"QSIGNS"_s);
             EXPECT_EQ(p.SVQuerySign.SignNr2, 5);
             EXPECT_EQ(p.SVQueryFile, u"query.wlq"_s);
             EXPECT_EQ(p.SVQueryID, 7);
         }},
        {"well construction 0.7",
         {},
         7,
         [](auto& c, uint8_t m, const auto&) { G::EAusbauDP(c, m); },
         3054,
         [](const TSObject& o) {
             const auto& p = dynamic_cast<const TWLO_EAusbau&>(o).DrawParam;
             EXPECT_TRUE(p.ASBAutoDist);
             // Minor 7 yields automatic distances and nine zeros, minor 8 the stored distances
             // with 9 as the last. The extra parentheses keep the comma of the template arguments
             // from splitting the macro arguments.
             EXPECT_EQ(p.ASBDistanzen, (std::array<int16_t, 9>{}));
             EXPECT_TRUE(p.HideBohrl);
             // One flag set and its neighbour clear shows that the flags land at their own index.
             EXPECT_TRUE(p.HideRT[1]);
             EXPECT_FALSE(p.HideRT[0]);
             EXPECT_FALSE(p.TXDummy);
             ASSERT_EQ(p.TXTransOpt->Count(), 1);
             EXPECT_EQ(p.TXTransOpt->AtAs<TWBO_DSTransOpt>(0)->TransKey, u"KEY"_s);
         }},
        {"well construction 0.8",
         {},
         8,
         [](auto& c, uint8_t m, const auto&) { G::EAusbauDP(c, m); },
         3054,
         [](const TSObject& o) {
             const auto& p = dynamic_cast<const TWLO_EAusbau&>(o).DrawParam;
             EXPECT_FALSE(p.ASBAutoDist);
             EXPECT_EQ(p.ASBDistanzen[8], 9);
         }},
        {"groundwater",
         {},
         17,
         [](auto& c, uint8_t, const auto&) { G::EGrundwDP(c); },
         3062,
         [](const TSObject& o) {
             const auto& p = dynamic_cast<const TWLO_EGrundW&>(o).DrawParam;
             EXPECT_EQ(p.ActTabDesc, u"WATER"_s);
             EXPECT_EQ(p.GWDRColor, 0xFFu);
         }},
        {"special column",
         {},
         17,
         [](auto& c, uint8_t, const auto& v) { G::ESonderDP(c, v); },
         3066,
         [](const TSObject& o) {
             const auto& p = dynamic_cast<const TWLO_ESonder&>(o).DrawParam;
             EXPECT_EQ(p.SpezCode, 3);
             EXPECT_EQ(p.TXFont.lfWeight, 700);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        TLegacyStreamComposer c;
        std::unique_ptr<TSObject> element = ReadElement<TWLO_PGElement>(
            test.Minor, test.ClassNumber, [&] { test.Compose(c, test.Minor, test.Stored); }, c);
        // Check takes a reference, so a null element has to stop the test here.
        ASSERT_TRUE(element);
        test.Check(*element);
    }
}

// At 9 ScaleVon is empty and VertAlign is true. At 11 ScaleVon is "GOK", VertAlign is false and
// UserBreak comes with 2.5. At 13 ActINVID follows with "INV1".
TEST_F(LegacyLogElements, LogFramesOfMinor9HaveNoInvestigationAndAVerticalScale)
{
    for (uint8_t minor : {9, 11, 13}) {
        SCOPED_TRACE(minor);
        TLegacyFamilies::SetLoaded(u"Borlex20-CADGRF"_s, {0, minor});
        TLegacyStreamComposer c;
        // The frame is composed step by step, so the order of the calls is the layout itself:
        // rectangle, flag, two coordinates, a nested object, the parameters and a null object at
        // the end.
        c.Obj(3053);
        G::BaseRectangle(c, minor, 0, 0, 0, 100, 100);
        c.Bool(false);
        G::Coordinate(c, minor, 0);
        G::Coordinate(c, minor, 0);
        c.Obj(3030).U32(0);
        G::ProfilDP(c, minor);
        c.Nil();
        std::unique_ptr<TSObject> root = ReadLegacyTree(c.Data());
        const auto* frame = dynamic_cast<const TWLO_Profil*>(root.get());
        ASSERT_TRUE(frame);
        const TWLPG_ProfilDP& param = frame->PGParams;
        ASSERT_TRUE(param.ThePrjID);
        EXPECT_EQ(param.ThePrjID->PrjId, u"P1"_s);
        EXPECT_EQ(param.ThePrjID->DBIdent, u"DB"_s);
        EXPECT_EQ(param.ActLocID, 12);
        EXPECT_EQ(param.ScaleP.BSVerScale, 200);
        EXPECT_EQ(param.ActINVID, minor >= 13 ? u"INV1"_s : QString());
        EXPECT_EQ(param.ScaleVon, minor >= 10 ? u"GOK"_s : QString());
        EXPECT_EQ(param.VertAlign, minor < 10);
        EXPECT_EQ(param.UserBreak, minor >= 11);
        EXPECT_EQ(param.UserBreakD, minor >= 11 ? 2.5 : 0.0);
        EXPECT_EQ(param.FrameDefs, nullptr);
        EXPECT_EQ(frame->TheSV, nullptr);
    }
}

TEST_F(LegacyLogElements, ChartElementsHoldTheirChart)
{
    // Must agree with the 17 given to BaseRectangle below, as the record itself is written without
    // a version.
    TLegacyFamilies::SetLoaded(u"Borlex20-CADGRF"_s, {0, 17});
    TLegacyStreamComposer c;
    c.Obj(3070);
    G::BaseRectangle(c, 17, 0, 0, 0, 10, 10);
    G::NoPicture(c);
    G::TimeSeries(c, 693600, 693700);
    c.Zeros(4);
    std::unique_ptr<TSObject> root = ReadLegacyTree(c.Data());
    const auto* element = dynamic_cast<const TWLO_EWGL*>(root.get());
    ASSERT_TRUE(element);
    EXPECT_EQ(element->GRFChartType, grf_WGLChart);
    EXPECT_TRUE(element->GRFChart);
}
