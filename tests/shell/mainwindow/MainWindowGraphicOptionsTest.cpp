#include "MainWindowTestSupport.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The graphic editor's options are read once when the main window starts.
TEST(MainWindowGraphicOptions, TheStartReadsTheGraphicEditorOptions)
{
    TMainWindowHarness harness;
    GraphicEditorOptions() = TGraphicEditorOptions();
    ExtReg_WriteInteger(u"ChildWindows\\GRFMAIN"_s, u"Graphic"_s, u"MarkerWide"_s, 7);
    ExtReg_WriteInteger(u"ChildWindows\\GRFMAIN"_s, u"Graphic"_s, u"UndoStepCount"_s, 30);
    harness.Start();
    EXPECT_EQ(GraphicEditorOptions().MarkerWide, 7);
    EXPECT_EQ(GraphicEditorOptions().UndoStepCount, 6);
    harness.Free();
    Ext_RegEraseSection(u"ChildWindows\\GRFMAIN"_s, u"Graphic"_s);
    GraphicEditorOptions() = TGraphicEditorOptions();
}

} // namespace
