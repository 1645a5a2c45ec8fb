/*
 * Checks how the graphic editor's options are read from and written to the registry file, and how
 * the draw options start out and are queried. The editor options are one object for the whole
 * process, reached through GraphicEditorOptions(), so the fixture points the registry at a
 * temporary file and resets the object around each test. The tests store raw values, call
 * ReadGraphicEditorOptions and compare the object, or change the object, write it and inspect the
 * stored sections. The draw option test works on a local object and needs no registry.
 */
#include "foundation/config/TW_Registry.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString GraphicKey = u"ChildWindows\\GRFMAIN"_s;

// A fresh registry file and the options at their defaults, for every test.
class GraphicEditorOptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The former file name is kept because the setting is global and TearDown has to give it
        // back to whatever runs next in this process.
        FPrevious = ExtReg_RegistryFileName();
        ExtReg_SetRegistryFileName(FFolder.filePath(u"registry.ini"_s));
        GraphicEditorOptions() = TGraphicEditorOptions();
    }
    void TearDown() override
    {
        GraphicEditorOptions() = TGraphicEditorOptions();
        ExtReg_SetRegistryFileName(FPrevious);
    }

    // Each test gets its own fixture object and therefore its own folder, which is removed after
    // TearDown has turned the registry away from it.
    QTemporaryDir FFolder;
    QString FPrevious;
};

TEST_F(GraphicEditorOptionsTest, ReadChecksGiveTheDefaultOutsideTheirRange)
{
    // Stored and held values can differ: UndoStepCount is held one higher, so 20 gives 21, and
    // UndoStepMemory is stored in units of 1024, so 100 gives 102400. A value outside the range
    // gives the default and is not clamped: a MarkerWide of 21 becomes 3, not 20.
    const struct
    {
        const char16_t* Name;
        int32_t Stored;
        int64_t Expected;
        // One of the two member pointers is set in each row and the other is null, because the
        // options are partly 64-bit and partly 32-bit.
        int64_t TGraphicEditorOptions::*Field64;
        int32_t TGraphicEditorOptions::*Field32;
    } cases[] = {
        {u"UndoStepCount", 21, 6, nullptr, &TGraphicEditorOptions::UndoStepCount},
        {u"UndoStepCount", 0, 1, nullptr, &TGraphicEditorOptions::UndoStepCount},
        {u"UndoStepCount", 20, 21, nullptr, &TGraphicEditorOptions::UndoStepCount},
        {u"UndoStepMemory", 50, 5120000, &TGraphicEditorOptions::UndoStepMemory, nullptr},
        {u"UndoStepMemory", 100, 102400, &TGraphicEditorOptions::UndoStepMemory, nullptr},
        {u"UndoStepMemory", 500001, 5120000, &TGraphicEditorOptions::UndoStepMemory, nullptr},
        {u"MarkerWide", 2, 3, nullptr, &TGraphicEditorOptions::MarkerWide},
        {u"MarkerWide", 20, 20, nullptr, &TGraphicEditorOptions::MarkerWide},
        {u"MarkerWide", 21, 3, nullptr, &TGraphicEditorOptions::MarkerWide},
        {u"LinePrintFaktor", 0, 1, nullptr, &TGraphicEditorOptions::LinePrintFaktor},
        {u"LinePrintFaktor", 50, 50, nullptr, &TGraphicEditorOptions::LinePrintFaktor},
        {u"DXFExportScale", -11, 1, nullptr, &TGraphicEditorOptions::DXFExportScale},
        {u"DXFExportScale", -2, 1, nullptr, &TGraphicEditorOptions::DXFExportScale},
        {u"DXFExportScale", -101, 1, nullptr, &TGraphicEditorOptions::DXFExportScale},
        {u"DXFExportScale", -10, -10, nullptr, &TGraphicEditorOptions::DXFExportScale},
    };
    for (const auto& c : cases) {
        // The defaults are set again for each row, so a value left by the row before cannot pass
        // for the result.
        GraphicEditorOptions() = TGraphicEditorOptions();
        ExtReg_WriteInteger(GraphicKey, u"Graphic"_s, QString::fromUtf16(c.Name), c.Stored);
        ReadGraphicEditorOptions();
        const TGraphicEditorOptions& o = GraphicEditorOptions();
        const int64_t value = c.Field64 ? o.*c.Field64 : o.*c.Field32;
        EXPECT_EQ(value, c.Expected) << QString::fromUtf16(c.Name).toStdString() << " " << c.Stored;
        // The section is erased so that the next row reads its own value alone.
        Ext_RegEraseSection(GraphicKey, u"Graphic"_s);
    }
    ExtReg_WriteInteger(GraphicKey, u"Graphic"_s, u"MarkerWide"_s, 20);
    ReadGraphicEditorOptions();
    // The outer width is not stored but follows from the inner one: 20 + 1.
    EXPECT_EQ(GraphicEditorOptions().MarkerWideOuter, 21);
}

TEST_F(GraphicEditorOptionsTest, ScaleTextAndColorDialogColors)
{
    ExtReg_WriteString(GraphicKey, u"WMFEMF"_s, u"Scale"_s, u"x"_s);
    // The 3 differs from the default, so the 1 expected below shows that unreadable text resets
    // the value and does not leave the old one.
    GraphicEditorOptions().Scale = 3;
    ReadGraphicEditorOptions();
    EXPECT_DOUBLE_EQ(GraphicEditorOptions().Scale, 1);
    ExtReg_WriteString(GraphicKey, u"WMFEMF"_s, u"Scale"_s, u"2.5"_s);
    ReadGraphicEditorOptions();
    EXPECT_DOUBLE_EQ(GraphicEditorOptions().Scale, 2.5);

    // The 77 marks the entries that reading does not touch. Two colours are stored, so entries 0
    // and 1 change and the rest keep what they had.
    GraphicEditorOptions().ColorDialogColors.fill(77);
    ExtReg_WriteStringList(GraphicKey, u"ColorDialogColors"_s, u"C"_s, {u"255"_s, u"65280"_s});
    ReadGraphicEditorOptions();
    const auto& colors = GraphicEditorOptions().ColorDialogColors;
    EXPECT_EQ(colors[0], 255u);
    EXPECT_EQ(colors[1], 65280u);
    for (size_t i = 2; i < colors.size(); ++i)
        EXPECT_EQ(colors[i], 77u) << i;
    // Writing stores all 16 entries, including those that were never read from the registry.
    WriteColorDialogColors();
    QStringList written;
    ExtReg_ReadStringList(GraphicKey, u"ColorDialogColors"_s, u"C"_s, 16, written);
    EXPECT_EQ(written.size(), 16);
    EXPECT_EQ(written.value(1), u"65280"_s);
    EXPECT_EQ(written.value(15), u"77"_s);

    // 5 is outside the range of ConnectionBorder and gives 1, while the colour is taken over as
    // stored.
    ExtReg_WriteInteger(GraphicKey, u"SectionTool"_s, u"ConnectionBorder"_s, 5);
    ExtReg_WriteInteger(GraphicKey, u"Graphic"_s, u"DefaultSelectionColor"_s, 0x123456);
    ReadGraphicEditorOptions();
    EXPECT_EQ(GraphicEditorOptions().ConnectionBorder, 1);
    EXPECT_EQ(GraphicEditorOptions().DefaultSelectionColor, 0x123456u);
}

TEST_F(GraphicEditorOptionsTest, WritesFollowTheTableOrderAndLeaveReadOnlyValuesOut)
{
    TGraphicEditorOptions& o = GraphicEditorOptions();
    // Each value differs from its default, so a value that is not written or not read back shows
    // up in the comparisons.
    o.UndoStepCount = 9;
    o.UndoStepMemory = 204800;
    o.MarkerWide = 5;
    o.ShowAnchorPoint = true;
    o.QVDisplayEmpty = true;
    o.DXFExportScale = 7;
    o.ConnectionBorder = 3;
    WriteGraphicEditorOptions();
    QStringList graphic;
    Ext_RegReadSection(GraphicKey, u"Graphic"_s, graphic);
    // The order is compared as well as the names. DXFExportScale and QVDisplayEmpty were changed
    // above and are missing here, as they are only read.
    const QStringList expected = {
        u"UndoStepCount"_s,       u"UndoStepMemory"_s,     u"MarkerWide"_s,        u"LinePrintFaktor"_s,
        u"AutoSignScale"_s,       u"AutoPaperSelect"_s,    u"ShowPositionPoint"_s, u"ShowAnchorPoint"_s,
        u"ShowFrameIcons"_s,      u"PropertyAlign"_s,      u"ShowAlignLines"_s,    u"DefaultSelectionColor"_s,
        u"FixedSelectionColor"_s, u"PositionPointColor"_s, u"SectionToolColor"_s,  u"AnchorPointColor"_s};
    EXPECT_EQ(graphic, expected);
    QStringList metafile;
    Ext_RegReadSection(GraphicKey, u"WMFEMF"_s, metafile);
    EXPECT_EQ(metafile, (QStringList{u"Scale"_s, u"UseScale"_s, u"WMFToClipBoard"_s}));
    QStringList sectionTool;
    Ext_RegReadSection(GraphicKey, u"SectionTool"_s, sectionTool);
    // ConnectionBorder is the changed value of this section; since it is not written, the section
    // stays empty.
    EXPECT_TRUE(sectionTool.isEmpty());
    // The conversions of reading run backwards: 9 is stored as 8, and 204800 / 1024 as 200. The -1
    // would show a missing entry.
    EXPECT_EQ(ExtReg_ReadInteger(GraphicKey, u"Graphic"_s, u"UndoStepCount"_s, -1), 8);
    EXPECT_EQ(ExtReg_ReadInteger(GraphicKey, u"Graphic"_s, u"UndoStepMemory"_s, -1), 200);

    // What was written reads back.
    GraphicEditorOptions() = TGraphicEditorOptions();
    ReadGraphicEditorOptions();
    EXPECT_EQ(GraphicEditorOptions().UndoStepCount, 9);
    EXPECT_EQ(GraphicEditorOptions().UndoStepMemory, 204800);
    EXPECT_EQ(GraphicEditorOptions().MarkerWide, 5);
    EXPECT_TRUE(GraphicEditorOptions().ShowAnchorPoint);
    // It was set to true before writing, so false proves that the value never reached the
    // registry.
    EXPECT_FALSE(GraphicEditorOptions().QVDisplayEmpty);
}

TEST(DrawOptions, DefaultsNoDataAndClipRect)
{
    TWL_DrawOptions options;
    // These fields are filled with other values first, to show that InitDrawOptions replaces them
    // and does not rely on a fresh object.
    options.OnlyLayer = 5;
    options.ClipRect = TWRect{1, 2, 3, 4};
    InitDrawOptions(4, options);
    EXPECT_EQ(options.ActLayer, 4);
    EXPECT_EQ(options.OnlyLayer, -1);
    EXPECT_EQ(options.OutDest, WLDT_Screen);
    EXPECT_TRUE(options.NoDataScreen);
    EXPECT_FALSE(options.NoDataOther);
    EXPECT_TRUE(options.DrawGroup);
    EXPECT_TRUE(options.DrawEmptyFrames);
    EXPECT_TRUE(options.UsePrj);
    // An untouched clip rectangle is empty: it meets no element's refresh rectangle.
    EXPECT_EQ(options.ClipRect, TWRect());
    EXPECT_FALSE(DrawOptionsClipMeets(options, TWRect{0, 0, 2100, 2970}));
    options.ClipRect = TWRect{0, 0, 2100, 2970};
    EXPECT_TRUE(DrawOptionsClipMeets(options, TWRect{100, 100, 200, 200}));
    // The right edge does not belong to the rectangle: an element that starts at 2100 only touches
    // the clip and does not meet it.
    EXPECT_FALSE(DrawOptionsClipMeets(options, TWRect{2100, 100, 2200, 200}));
    EXPECT_TRUE(DrawOptionsNoData(options));
    // The destination decides which flag counts, NoDataScreen for the screen and NoDataOther here,
    // so the answer changes although no flag did.
    options.OutDest = WLDT_HTML;
    EXPECT_FALSE(DrawOptionsNoData(options));
    options.NoDataOther = true;
    EXPECT_TRUE(DrawOptionsNoData(options));
}

} // namespace
