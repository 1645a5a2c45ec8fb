/*
 * Composes legacy scene and time-series files in memory, reads them back and checks the fields,
 * the version state afterwards and the renumbering of scene kinds. The composer supplies the
 * bytes, ReadSceneFile passes them to ReadLegacySceneFile, and FirstScene picks a section scene
 * from the resulting tree. The loaded versions and the scene version switch are shared static
 * state, so a version has to be set before the read that should meet it.
 */
#include "TLegacyGraphicComposer.h"
#include "TLegacyStreamComposer.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSObject.h"
#include "foundation/model/TSReader.h"
#include "import/legacy/TLegacyFamilies.h"
#include "import/legacy/TLegacyScenes.h"
#include "import/legacy/convert/TLegacySceneConverter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace G = LegacyGraphicComposer;

namespace LegacyScenesTestDetail {

class LegacyScenes : public ::testing::Test
{
protected:
    // A read records its family version in static state, as LoadedMinor shows below. Without the
    // reset, the versions of one test would steer the record layouts of the next.
    void TearDown() override { TLegacyFamilies::ResetAll(); }
};

// Reads a scene file as the current scene lists do: with the version switch on.
std::unique_ptr<TSObject> ReadSceneFile(const QByteArray& bytes)
{
    TBorlexStream stream(bytes);
    TSReader reader(stream, sfAnsiSystem);
    std::unique_ptr<TSObject> root = ReadLegacySceneFile(reader);
    // Bytes left over mean that a record was read by a shorter layout than it was written in. The
    // check records a failure but the caller still gets the root.
    EXPECT_EQ(reader.Remaining(), 0);
    return root;
}

// The result points into the tree, so the root has to outlive it. A root of another class, a
// missing list and an empty list give null, which callers catch with ASSERT_TRUE.
const TWLO_SScene* FirstScene(const std::unique_ptr<TSObject>& root)
{
    const auto* scenes = dynamic_cast<const TWLO_SScenen*>(root.get());
    if (!scenes || !scenes->SceneList || scenes->SceneList->Count() == 0)
        return nullptr;
    return scenes->SceneList->AtAs<TWLO_SScene>(0);
}

} // namespace LegacyScenesTestDetail

using namespace LegacyScenesTestDetail;

TEST_F(LegacyScenes, SectionScenesBefore5GetTheDefaultSpecialColumn)
{
    // The two minors lie on either side of the change. For 4 the reader fills in code 16, weight
    // 200 and the automatic tab with an empty name; for 5 the file brings 3, 700 and SPECIAL.
    for (uint8_t minor : {4, 5}) {
        SCOPED_TRACE(minor);
        TLegacyStreamComposer c;
        G::SectionScenes(c, minor, minor, 1);
        const std::unique_ptr<TSObject> root = ReadSceneFile(c.Data());
        const TWLO_SScene* scene = FirstScene(root);
        ASSERT_TRUE(scene);
        EXPECT_EQ(scene->ScName, u"Layers"_s);
        EXPECT_EQ(scene->ScType, 29);
        EXPECT_EQ(scene->UsrWide, 40);
        EXPECT_EQ(scene->SonderP.SpezCode, minor >= 5 ? 3 : 16);
        EXPECT_EQ(scene->SonderP.TXFont.lfWeight, minor >= 5 ? 700 : 200);
        EXPECT_EQ(scene->SonderP.ActTabAuto, minor < 5);
        EXPECT_EQ(scene->SonderP.ActTabDesc, minor >= 5 ? u"SPECIAL"_s : QString());
        EXPECT_EQ(scene->SonderP.TXFont.lfFaceName, u"Arial"_s);
        EXPECT_EQ(TLegacyFamilies::LoadedMinor(u"Borlex20-SSCENE"_s), minor);
    }
}

TEST_F(LegacyScenes, TheSwitchReadsTheScenesByTheirOwnVersionAndRestoresTheGraphicOne)
{
    // The last document read was of 0.16; the scene file of 0.9 holds its records in the 0.9 layout.
    TLegacyFamilies::SetLoaded(u"Borlex20-CADGRF"_s, {0, 16});
    TLegacyStreamComposer c;
    G::TLogValues values;
    values.TrcDrvBSArt = 4;
    G::SectionScenes(c, 9, 9, 2, values);
    const std::unique_ptr<TSObject> root = ReadSceneFile(c.Data());
    const TWLO_SScene* scene = FirstScene(root);
    ASSERT_TRUE(scene);
    EXPECT_FALSE(scene->DinColP.SignSVQuery);
    EXPECT_EQ(scene->DinColP.TrcDrvBSArt, 4);
    EXPECT_FALSE(scene->AusbauP.ASBAutoDist);
    EXPECT_EQ(scene->SondiP.SymbParam.SymbTab, u"BRLXDEF"_s);
    EXPECT_EQ(scene->SonderP.SpezCode, 3);
    EXPECT_EQ(dynamic_cast<const TWLO_SScenen&>(*root).SceneList->Count(), 2);
    // 16 is the version set at the start, not the 9 of the scene file, so later graphic reads go
    // on in the layout of their document.
    EXPECT_EQ(TLegacyFamilies::Loaded(u"Borlex20-CADGRF"_s).VLo, 16);
    EXPECT_FALSE(LegacySceneVersionSwitch());

    // Without the switch the records follow the document's version, so this file does not read.
    TBorlexStream stream(c.Data());
    TSReader reader(stream, sfAnsiSystem);
    // The wrong layout can show in two ways: the read ends early and leaves bytes, or it throws
    // 1631 or 3208. Either passes; another error code fails the test.
    try {
        std::unique_ptr<TSObject> wrong = reader.Get();
        EXPECT_GT(reader.Remaining(), 0) << "read by the wrong layout to the end";
    } catch (const EBorlexError& e) {
        EXPECT_TRUE(e.WDError() == 1631 || e.WDError() == 3208) << e.what();
    }
}

TEST_F(LegacyScenes, AFailedSceneReadStillRestoresTheGraphicVersionAndTheSwitch)
{
    TLegacyFamilies::SetLoaded(u"Borlex20-CADGRF"_s, {0, 16});
    TLegacyStreamComposer c;
    G::SectionScenes(c, 9, 9, 1);
    // Three bytes short, the read breaks off near the end of the data. The version and the switch
    // therefore have to be restored while an exception leaves the reader.
    const QByteArray cut = c.Data().left(c.Size() - 3);
    TBorlexStream stream(cut);
    TSReader reader(stream, sfAnsiSystem);
    try {
        ReadLegacySceneFile(reader);
        ADD_FAILURE() << "a cut file read";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 1631);
    }
    EXPECT_EQ(TLegacyFamilies::Loaded(u"Borlex20-CADGRF"_s).VLo, 16);
    EXPECT_FALSE(LegacySceneVersionSwitch());
}

TEST_F(LegacyScenes, SitePlanScenesReadFrameSymbolAndLine)
{
    TLegacyStreamComposer c;
    G::SitePlanScenes(c, 17, 1);
    const std::unique_ptr<TSObject> root = ReadSceneFile(c.Data());
    // Site plans have their own root class, so FirstScene, which looks for TWLO_SScenen, would
    // give null here.
    const auto* scenes = dynamic_cast<const TWLO_PScenen*>(root.get());
    ASSERT_TRUE(scenes);
    ASSERT_EQ(scenes->SceneList->Count(), 1);
    const auto* scene = scenes->SceneList->AtAs<TWLO_PScene>(0);
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->ScType, 21);
    EXPECT_EQ(scene->LPRahmP.RahmDraw, (std::array<bool, 4>{true, true, false, true}));
    EXPECT_EQ(scene->LPRahmP.GittStep, 100.0);
    EXPECT_EQ(scene->LPRahmP.TextKomma, 2);
    EXPECT_TRUE(scene->LPSymP.SymType);
    EXPECT_EQ(scene->LPSymP.SymFld, u"SYM"_s);
    EXPECT_EQ(scene->LPSymP.SWide, 3);
    EXPECT_EQ(scene->VTextP.TheText, u"Text"_s);
    EXPECT_TRUE(scene->VTextP.WordBreak);
    EXPECT_EQ(scene->MSkalaP.MSFact, 2.0);
}

TEST_F(LegacyScenes, TimeSeriesDatesAndFontStyles)
{
    struct Case
    {
        double Stored;
        double Read;
    };
    // Dates above 693594 are reduced by that number: 693595 gives 1, 700000 gives 6406, and the
    // last date 693600 gives 6. 693594 itself and 0 stay as stored, so the limit is exclusive.
    for (const Case& date : {Case{693595, 1}, Case{693594, 693594}, Case{700000, 6406}, Case{0, 0}}) {
        SCOPED_TRACE(date.Stored);
        TLegacyStreamComposer c;
        G::TimeSeries(c, date.Stored, 693600, 2);
        std::unique_ptr<TSObject> root = ReadLegacyTree(c.Data());
        const auto* chart = dynamic_cast<const TCTO_WDZeitreihe*>(root.get());
        ASSERT_TRUE(chart);
        EXPECT_EQ(chart->FirstDate, date.Read);
        EXPECT_EQ(chart->LastDate, 6.0);
        EXPECT_TRUE(chart->DateAutomatic);
        EXPECT_EQ(chart->ChartType, 1);
        // A bold byte of 2 is not bold; the italic byte of 1 is italic.
        ASSERT_TRUE(chart->Title && chart->Title->Font);
        EXPECT_EQ(chart->Title->Font->Style, fsItalic);
        EXPECT_EQ(chart->Title->Text, QStringList{u"Water levels"_s});
        ASSERT_TRUE(chart->BottomAxis && chart->BottomAxis->Title);
        EXPECT_EQ(chart->BottomAxis->Title->Caption, u"Date"_s);
        EXPECT_EQ(chart->BottomAxis->Title->Font->Style, fsBold | fsItalic);
        EXPECT_EQ(chart->BottomAxis->DateTimeFormat, u"dd.mm.yyyy"_s);
        EXPECT_EQ(chart->BottomAxis->Maximum, 100.0);
        EXPECT_EQ(chart->LeftAxis, nullptr);
        ASSERT_EQ(chart->SeriesList->Count(), 1);
        const auto* series = chart->SeriesList->AtAs<TCTO_WDLineSeries>(0);
        ASSERT_TRUE(series);
        EXPECT_EQ(series->DatTypDesc, u"GW"_s);
        EXPECT_EQ(series->InvId, u"GWM1"_s);
        EXPECT_TRUE(series->LinePen && series->LinePen->Visible);
        EXPECT_EQ(chart->MetaResolutionY, 96);
    }
}

// Section scenes of the kinds that have a user scene now take its number; the others (among them
// 37) have none. Site plans renumber only the text scene.
TEST(LegacySceneKinds, SectionAndSitePlanScenesInTheCurrentNumbering)
{
    // There is no constant offset: 29 to 34 drop by 15, but 36 and 40 by 1.
    const std::pair<int, int> section[] = {{29, 14}, {30, 15}, {31, 16}, {32, 17}, {33, 18},
                                           {34, 19}, {36, 35}, {40, 39}};
    for (const auto& [legacy, current] : section) {
        SCOPED_TRACE(legacy);
        ASSERT_TRUE(LegacySectionSceneKind(legacy).has_value());
        EXPECT_EQ(*LegacySectionSceneKind(legacy), current);
    }
    // 14, 35 and 39 are results of the conversion and are not accepted as its input, so a number
    // can't be converted twice. 28 and 41 lie just outside the convertible range.
    for (const int none : {0, 14, 21, 28, 35, 37, 38, 39, 41, 255, -1})
        EXPECT_FALSE(LegacySectionSceneKind(none).has_value()) << none;
    // 34 becomes 19 for a section scene but 24 here, so the caller has to know the kind of
    // drawing. As 24 also stays 24, the mapping can't be reversed.
    EXPECT_EQ(LegacySitePlanSceneKind(34), 24);
    for (const int same : {21, 24, 25, 38})
        EXPECT_EQ(LegacySitePlanSceneKind(same), same);
}
