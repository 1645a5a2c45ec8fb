/*
 * Checks the helpers around the layout editor: undo steps, the polygon and fill that connect
 * section items, link jumps, recent files, the default layout list and unit conversion. Several of
 * them read program-wide options or the configuration instead of taking parameters. Tests that
 * change such state therefore first create a scope object, which puts the old state back when the
 * test ends, even if an assertion leaves it early.
 */
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/TBorlexStream.h"
#include "graphics/elements/layouts/TGO_LinkJumpHistory.h"
#include "graphics/elements/layouts/TGO_LinkJumpItem.h"
#include "graphics/elements/layouts/TGO_SectionTool.h"
#include "graphics/elements/layouts/TGO_SectionToolItem.h"
#include "graphics/elements/layouts/TWLO_BackStep.h"
#include "graphics/elements/layouts/TWLO_BackSteps.h"
#include "graphics/elements/layouts/WL_OBJ.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SingleSign.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace LayoutEditorHelpersTestDetail {

// The editor options as they were, after the test.
struct TOptionsScope
{
    // The copy is taken when the scope is created, so the scope must be declared before the first
    // option is changed.
    TGraphicEditorOptions Saved = GraphicEditorOptions();
    ~TOptionsScope() { GraphicEditorOptions() = Saved; }
};

// Returns void because ASSERT_TRUE needs that; a failure leaves only this helper and the calling
// test goes on.
void AddSteps(TWLO_BackSteps& steps, int count, qsizetype bytes = 100)
{
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(steps.AddStep(QByteArray(bytes, char('a' + i)), u"Step %1"_s.arg(i + 1)));
}

TEST(LayoutEditorHelpers, UndoStepsKeepTheStepCountAndMemory)
{
    const TOptionsScope options;
    GraphicEditorOptions().UndoStepCount = 6;
    // Far more than the 80 bytes used below, so that only the step count can limit what is kept.
    GraphicEditorOptions().UndoStepMemory = 5000 * 1024;
    // With a count of 6, Freeze(true) cuts the 8 steps to 5, one below the count, and
    // Freeze(false) cuts them to 6.
    for (const auto& [withLast, kept] : {std::pair{true, 5}, std::pair{false, 6}}) {
        TWLO_BackSteps steps;
        // Stored one by one, the steps stay below the count; the test fills them in directly.
        for (int i = 0; i < 8; ++i) {
            auto step = std::make_unique<TWLO_BackStep>();
            step->TheStream->SetData(QByteArray(10, 'x'));
            steps.TheSteps.push_back(std::move(step));
        }
        // Steps pushed in directly do not move the current position, so it is set by hand. Freeze
        // has to lower it along with the dropped steps, from 8 to 5 or 6.
        steps.ActStep = 8;
        steps.Freeze(withLast);
        EXPECT_EQ(steps.Count(), kept) << withLast;
        EXPECT_EQ(steps.ActStep, kept) << withLast;
    }
    TWLO_BackSteps one;
    AddSteps(one, 1);
    // The flag says whether the last step counts: of a single step of 100 bytes, false gives 0 and
    // true gives 100.
    EXPECT_EQ(one.Memory(false), 0);
    EXPECT_EQ(one.Memory(true), 100);
    EXPECT_EQ(one.ActStep, 1);
}

TEST(LayoutEditorHelpers, ANewStepAfterAnUndoDropsWhatCouldBeRedone)
{
    const TOptionsScope options;
    GraphicEditorOptions().UndoStepCount = 6;
    TWLO_BackSteps steps;
    AddSteps(steps, 4);
    // Stands for two undos: steps 3 and 4 could now be redone. The next AddStep drops both and
    // appends its own, which leaves 2 + 1 = 3.
    steps.ActStep = 2;
    ASSERT_TRUE(steps.AddStep(QByteArray(5, 'z'), u"Moved"_s));
    EXPECT_EQ(steps.Count(), 3);
    EXPECT_EQ(steps.ActStep, 3);
    EXPECT_EQ(steps.TheSteps.back()->StepName, u"Moved"_s);
    // The memory limit drops the oldest steps.
    GraphicEditorOptions().UndoStepMemory = 250;
    // The steps held 100 + 100 + 5 = 205 bytes, and 100 more go over the limit of 250. The check
    // allows the limit plus the size of the newest step, and at least one step has to remain.
    ASSERT_TRUE(steps.AddStep(QByteArray(100, 'y'), u"Big"_s));
    EXPECT_LE(steps.Memory(true), 250 + 100);
    EXPECT_GE(steps.ActStep, 1);
    // One undo step kept means no undo at all.
    GraphicEditorOptions().UndoStepCount = 1;
    EXPECT_FALSE(steps.AddStep(QByteArray(1, 'n'), u"None"_s));
}

TGO_SectionToolItem ToolItem(int32_t centre, int32_t top, int32_t bottom, int32_t signIndex,
                             const QString& signTab = u"Petro"_s)
{
    TGO_SectionToolItem item;
    // The item is 80 wide around its centre: centre 100 gives the edges 60 and 140, which reappear
    // in the expected polygons.
    item.RightInfo.RightRect = TWRect{centre - 40, top, centre + 40, bottom};
    item.LayerSign.MainSigns[0] = TCodeSignRef{signIndex, 100, 0xFFFFFF, 0, 100, 0};
    item.LayerSign.MainSignsC = 1;
    item.SignTab = signTab;
    return item;
}

// Turns the points into plain pairs, so a whole polygon is compared at once, order included.
std::vector<std::pair<int32_t, int32_t>> PointsOf(const TWClass_PolyPoints& points)
{
    std::vector<std::pair<int32_t, int32_t>> result;
    for (qsizetype i = 0; i < points.Count(); ++i)
        result.emplace_back(points.PointAt(i)->X(), points.PointAt(i)->Y());
    return result;
}

TEST(LayoutEditorHelpers, TheConnectionPolygonFollowsTheBorderOption)
{
    const TOptionsScope options;
    TGO_SectionTool tool;
    // Picked out of order: the tool sorts them left to right.
    tool.AddItem(ToolItem(500, 30, 130, 1));
    tool.AddItem(ToolItem(100, 10, 110, 1));
    tool.AddItem(ToolItem(300, 20, 120, 1));
    using P = std::vector<std::pair<int32_t, int32_t>>;
    // Centres are 100, 300 and 500, edges 40 to either side. Border 2 runs through the centres, 1
    // through the edges that face a neighbour (140, 260, 340, 460), 3 through the outer edges 60
    // and 540 with the middle item's centre, 4 through all edges. Each polygon follows the tops
    // left to right, returns along the bottoms right to left and repeats its first point to close.
    const std::pair<uint8_t, P> cases[] = {
        {2, {{100, 10}, {300, 20}, {500, 30}, {500, 130}, {300, 120}, {100, 110}, {100, 10}}},
        {1,
         {{140, 10},
          {260, 20},
          {340, 20},
          {460, 30},
          {460, 130},
          {340, 120},
          {260, 120},
          {140, 110},
          {140, 10}}},
        {3, {{60, 10}, {300, 20}, {540, 30}, {540, 130}, {300, 120}, {60, 110}, {60, 10}}},
        {4,
         {{60, 10},
          {140, 10},
          {260, 20},
          {340, 20},
          {460, 30},
          {540, 30},
          {540, 130},
          {460, 130},
          {340, 120},
          {260, 120},
          {140, 110},
          {60, 110},
          {60, 10}}},
    };
    for (const auto& [border, expected] : cases) {
        GraphicEditorOptions().ConnectionBorder = border;
        auto points = TW_Borlex::CreateRoot<TWClass_PolyPoints>();
        tool.FillPolyPoints(nullptr, *points);
        EXPECT_EQ(PointsOf(*points), expected) << int(border);
    }
    GraphicEditorOptions().ConnectionBorder = 2;
    TGO_SectionTool single;
    single.AddItem(ToolItem(100, 10, 110, 1));
    auto points = TW_Borlex::CreateRoot<TWClass_PolyPoints>();
    single.FillPolyPoints(nullptr, *points);
    // One item gives no area: just its top centre is left, with no closing point.
    EXPECT_EQ(PointsOf(*points), (P{{100, 10}}));
}

TEST(LayoutEditorHelpers, EqualSignsFillByThemselvesAndTwoSingleSignsMix)
{
    const TOptionsScope options;
    for (const bool autoFill : {true, false}) {
        GraphicEditorOptions().AutoFillSign = autoFill;
        TGO_SectionTool tool;
        tool.AddItem(ToolItem(100, 10, 110, 7));
        // The library differs only in case and still counts as the same one; the fill keeps the
        // spelling of the first item.
        tool.AddItem(ToolItem(300, 10, 110, 7, u"PETRO"_s));
        auto fill = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
        EXPECT_TRUE(tool.PrepareConnection(*fill));
        // Equal signs are carried over either way; the option only decides whether the fill is
        // reported as ready.
        EXPECT_EQ(tool.AutoFillOK, autoFill);
        EXPECT_EQ(fill->Sign()->SignDefs()->SignType(), FTWL_Vector);
        EXPECT_EQ(fill->Sign()->SignDefs()->SignTab(), u"Petro"_s);
        EXPECT_EQ(fill->Sign()->SignDefs()->MainSign(1)->Index(), 7);
    }
    GraphicEditorOptions().AutoFillSign = true;
    TGO_SectionTool mixed;
    mixed.AddItem(ToolItem(100, 10, 110, 7));
    mixed.AddItem(ToolItem(300, 10, 110, 9));
    auto fill = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
    EXPECT_TRUE(mixed.PrepareConnection(*fill));
    // The option is on, but signs 7 and 9 differ, so the fill does not count as automatic. Each
    // takes one main sign with intensity 3, and the places left over have index 0. MainSign counts
    // from 1.
    EXPECT_FALSE(mixed.AutoFillOK);
    const TWClass_MergedSign* signs = fill->Sign()->SignDefs();
    EXPECT_EQ(signs->MainSign(1)->Index(), 7);
    EXPECT_EQ(signs->MainSign(1)->Intensity(), 3);
    EXPECT_EQ(signs->MainSign(2)->Index(), 9);
    EXPECT_EQ(signs->MainSign(2)->Intensity(), 3);
    EXPECT_EQ(signs->MainSign(3)->Index(), 0);
    EXPECT_EQ(signs->MainSign(4)->Index(), 0);
    // Signs of different libraries are not mixed; one item is no connection.
    TGO_SectionTool libraries;
    libraries.AddItem(ToolItem(100, 10, 110, 7));
    libraries.AddItem(ToolItem(300, 10, 110, 9, QString()));
    auto other = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
    // Still succeeds, but sign 9 is left out: the second place stays at 0.
    EXPECT_TRUE(libraries.PrepareConnection(*other));
    EXPECT_EQ(other->Sign()->SignDefs()->MainSign(2)->Index(), 0);
    TGO_SectionTool alone;
    alone.AddItem(ToolItem(100, 10, 110, 7));
    EXPECT_FALSE(alone.PrepareConnection(*other));
    GraphicEditorOptions().AutoConnect2 = true;
    // With the option on, two items qualify and a single one does not.
    EXPECT_TRUE(mixed.CheckAutoConnect2());
    EXPECT_FALSE(alone.CheckAutoConnect2());
}

TGO_LinkJumpItem Jump(const QString& hint)
{
    TGO_LinkJumpItem jump;
    jump.LinkType = glinkt_GoToPage;
    jump.URL = u"page://"_s + hint;
    jump.Hint = hint;
    jump.RequestParams = {u"Page="_s + hint};
    // Set to something other than 0 so the history test can see that a stored jump starts with 0,
    // while its request parameters are kept.
    jump.ClientJumpPageNumber = 12;
    return jump;
}

TEST(LayoutEditorHelpers, AJumpAfterGoingBackDropsTheForwardPart)
{
    TGO_LinkJumpHistory history;
    QString hint = u"x"_s;
    EXPECT_FALSE(history.CanGoNext(hint));
    EXPECT_TRUE(hint.isEmpty());
    EXPECT_FALSE(history.CanGoPrev(hint));
    EXPECT_EQ(history.GoPrev(), nullptr);
    for (const QString& name : {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s})
        history.AddJump(Jump(name));
    // ActJump is a position from 0, so the last of five jumps is 4; -1 stands for an empty
    // history.
    EXPECT_EQ(history.ActJump, 4);
    EXPECT_TRUE(history.CanGoPrev(hint));
    // The hint names the jump that would be reached, not the current one.
    EXPECT_EQ(hint, u"4"_s);
    EXPECT_EQ(history.GoPrev()->Hint, u"4"_s);
    EXPECT_EQ(history.GoPrev()->Hint, u"3"_s);
    EXPECT_TRUE(history.CanGoNext(hint));
    EXPECT_EQ(hint, u"4"_s);
    // Two steps back led from "5" to "3". The new jump drops "4" and "5" and follows "3", which
    // makes four entries with the new one at position 3.
    history.AddJump(Jump(u"New"_s));
    EXPECT_EQ(history.Count(), 4);
    EXPECT_EQ(history.ActJump, 3);
    EXPECT_EQ(history.Item(3)->Hint, u"New"_s);
    EXPECT_EQ(history.Item(3)->RequestParams, QStringList{u"Page=New"_s});
    EXPECT_EQ(history.Item(3)->ClientJumpPageNumber, 0);
    EXPECT_FALSE(history.CanGoNext(hint));
    EXPECT_EQ(history.GoNext(), nullptr);
    history.Clear();
    EXPECT_EQ(history.ActJump, -1);
}

struct TConfigurationScope
{
    QTemporaryDir Folder;
    // Read before the constructor body redirects the registry; taken any later, the old name would
    // be lost.
    QString PreviousRegistry = ExtReg_RegistryFileName();
    TConfigurationScope()
    {
        ExtReg_SetRegistryFileName(Folder.filePath(u"registry.ini"_s));
        CreateConfiguration({QString(), Folder.path(), false, QString()});
    }
    ~TConfigurationScope()
    {
        // The configuration goes first, while the registry still points into the temporary folder.
        // The folder itself is removed only after this body, when the members are destroyed.
        FreeConfiguration();
        ExtReg_SetRegistryFileName(PreviousRegistry);
    }
};

TEST(LayoutEditorHelpers, RecentGraphicsKeepTenNamesNewestFirst)
{
    const TConfigurationScope scope;
    for (int i = 1; i <= 10; ++i)
        AddToRecentFiles(u"/data/graphic%1.wgf"_s.arg(i));
    // A reference to the list in the configuration, so the additions below show up in it.
    QStringList& list = BorlexConfig()->GraphicHistoryList();
    EXPECT_EQ(list.size(), 10);
    EXPECT_EQ(list.first(), u"/data/graphic10.wgf"_s);
    AddToRecentFiles(u"/data/graphic11.wgf"_s);
    EXPECT_EQ(list.size(), 10);
    EXPECT_EQ(list.first(), u"/data/graphic11.wgf"_s);
    EXPECT_FALSE(list.contains(u"/data/graphic1.wgf"_s));
    // A name already in the list moves to the front instead of being added again, so the count
    // stays at 10 and no other name drops out.
    AddToRecentFiles(u"/data/graphic5.wgf"_s);
    EXPECT_EQ(list.size(), 10);
    EXPECT_EQ(list.first(), u"/data/graphic5.wgf"_s);
    EXPECT_EQ(list.count(u"/data/graphic5.wgf"_s), 1);
}

TEST(LayoutEditorHelpers, TheDefaultLayoutListIsAPerUserValue)
{
    const TConfigurationScope scope;
    // With nothing stored the default is an empty path, and no file counts as the default list.
    EXPECT_TRUE(ReadDefaultLayoutList().isEmpty());
    EXPECT_FALSE(IsDefaultLayoutList(u"/data/Lists/Site.wll"_s));
    ExtReg_WriteString(u"ChildWindows\\GRFMAIN"_s, u"LayoutList"_s, u"Default"_s, u"/data/Lists/Site.WLL"_s);
    EXPECT_EQ(ReadDefaultLayoutList(), u"/data/Lists/Site.WLL"_s);
    // The comparison ignores case and resolves "." in the path, while reading returns the value
    // just as it was stored.
    EXPECT_TRUE(IsDefaultLayoutList(u"/data/lists/site.wll"_s));
    EXPECT_TRUE(IsDefaultLayoutList(u"/data/Lists/./Site.wll"_s));
    EXPECT_FALSE(IsDefaultLayoutList(u"/data/Lists/Other.wll"_s));
}

TEST(LayoutEditorHelpers, PixelsAndTenthsOfAMillimetreConvertRounded)
{
    struct TCase
    {
        int32_t Value;
        int32_t Dpi;
        int32_t Tenths;
    };
    // An inch is 254 tenths of a millimetre, so the result is Value * 254 / Dpi, rounded: 1 pixel
    // at 96 dpi is 2.65 and gives 3, 3 pixels at 600 dpi are 1.27 and give 1.
    for (const TCase& c :
         {TCase{96, 96, 254}, TCase{1, 96, 3}, TCase{-1, 96, -3}, TCase{600, 600, 254}, TCase{3, 600, 1}}) {
        EXPECT_EQ(MulDiv254Over(c.Value, c.Dpi), c.Tenths) << c.Value << '/' << c.Dpi;
    }
    EXPECT_EQ(MulDivOver254(254, 96), 96);
    // 127 / 254 is exactly one half, and halves round away from zero: 1 here and -1 for the
    // negative value.
    EXPECT_EQ(MulDivOver254(127, 1), 1);
    EXPECT_EQ(MulDivOver254(-127, 1), -1);
    // A resolution of 0 gives -1 instead of a division by zero. The same number can be a true
    // result, as -3 at 600 dpi rounds to -1.
    EXPECT_EQ(MulDiv254Over(5, 0), -1);
    // 64-bit intermediate: no overflow for large values.
    EXPECT_EQ(MulDivOver254(2000000000, 254), 2000000000);
}

} // namespace LayoutEditorHelpersTestDetail
