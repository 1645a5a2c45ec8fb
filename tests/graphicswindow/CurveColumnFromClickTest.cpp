// The measured-curve column from the click, through the real main window: the installed
// "BOREHOLE_LOG_CURVE.WLO" opened from the File menu, its object frame selected with the mouse, the
// data-sequence tool pressed and a rectangle dragged inside the frame; the new column shows its
// series in the property panel, Edit > Undo takes it away again, and a column saved with Save As
// comes back from the file.
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_CommandsEdit.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TWL_OType.h"
#include "logs/elements/TW_DrawDataSequence.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TW3PropertyFrame.h"
#include "logs/params/TW_DataSeqParam.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_Selector.h"
#include "querymodel/TW_Selectors.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace CurveColumnFromClickTestDetail {

std::vector<TWClass_DrawDataSequence*> CurveColumns(TWClass_Graphic& graphic)
{
    std::vector<TWClass_DrawDataSequence*> found;
    TWClass_GraphicObjects::ForEachDeep(graphic.GraphicObjects(), [&found](TWClass_GraphicElementar& element) {
        if (auto* column = dynamic_cast<TWClass_DrawDataSequence*>(&element))
            found.push_back(column);
    });
    return found;
}

TWClass_MObjectFrame* ObjectFrame(TWClass_Graphic& graphic)
{
    TWClass_MObjectFrame* frame = nullptr;
    TWClass_GraphicObjects::ForEachDeep(graphic.GraphicObjects(), [&frame](TWClass_GraphicElementar& element) {
        if (!frame)
            frame = dynamic_cast<TWClass_MObjectFrame*>(&element);
    });
    return frame;
}

class CurveColumnFromClick : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Driver.Start();
        Driver.KeepMainWindowActive(true);
        Files = Driver.Folder() + u"files/"_s;
        QDir().mkpath(Files);
        Steps.Open();
        Steps.Window().window()->resize(1200, 900);
        Driver.Settle();
        Steps.OpenInstalledLayout(u"BOREHOLE_LOG_CURVE.WLO"_s);
    }

    void SelectFrame() { ASSERT_NE(Steps.SelectObjectFrame(), nullptr); }

    // The data-sequence tool pressed, a rectangle dragged from page point to page point.
    void DrawWithTool(int32_t left, int32_t top, int32_t right, int32_t bottom)
    {
        Steps.DragWithTool(1065, u"TB_Sondi"_s, left, top, right, bottom);
    }

    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
    QString Files;
};

} // namespace CurveColumnFromClickTestDetail

using namespace CurveColumnFromClickTestDetail;

// The installed curve log holds one measured-curve column; the tool draws a second one into the
// selected frame, where the rectangle was dragged; a double click shows its series in the panel;
// Undo takes it away; drawn again and saved, it comes back from the file.
TEST_F(CurveColumnFromClick, TheToolDrawsASecondCurveColumnIntoTheFrameAndUndoRemovesIt)
{
    ASSERT_EQ(CurveColumns(Steps.Graphic()).size(), 1u);
    TWClass_DrawDataSequence* installed = CurveColumns(Steps.Graphic()).front();
    TWClass_MObjectFrame* frame = ObjectFrame(Steps.Graphic());
    ASSERT_NE(frame, nullptr);
    // Inside the frame, right of the installed column, in its lower half.
    const TWRect frameRect = frame->ExtR;
    const int32_t left = installed->ExtR.Right + 20;
    const int32_t top = (frameRect.Top + frameRect.Bottom) / 2;
    const int32_t right = std::min(left + 400, frameRect.Right - 20);
    const int32_t bottom = top + 600;
    ASSERT_LT(left, right) << "the frame leaves room beside the installed column";

    SelectFrame();
    DrawWithTool(left, top, right, bottom);
    std::vector<TWClass_DrawDataSequence*> columns = CurveColumns(Steps.Graphic());
    ASSERT_EQ(columns.size(), 2u) << "the tool drew a second measured-curve column";
    TWClass_DrawDataSequence* drawn = columns[0] == installed ? columns[1] : columns[0];
    EXPECT_EQ(drawn->Basic()->Ident(), WLOT_DrawDataSequence);
    // It lies in the frame, starting where the drag started.
    EXPECT_GE(drawn->ExtR.Left, frameRect.Left);
    EXPECT_LE(drawn->ExtR.Right, frameRect.Right);
    EXPECT_NEAR(drawn->ExtR.Left, left, 40);
    EXPECT_TRUE(Steps.Surface().Model().IsGraphicChanged());

    // Its properties: the series tree of the element.
    Steps.ShowProperties(*drawn);
    EXPECT_EQ(Steps.Panel().PropertyObject(), drawn);
    const QStringList captions = Steps.PageCaptions();
    EXPECT_FALSE(captions.isEmpty());
    EXPECT_TRUE(captions.contains(drawn->Series()->GetUserClassName())) << captions.join(u" | "_s).toStdString();

    Steps.Undo();
    EXPECT_EQ(CurveColumns(Steps.Graphic()).size(), 1u) << "Undo takes the new column away";

    // Drawn again and saved: the file holds both columns.
    if (!Steps.Graphic().LAYER_AllEnabled())
        Steps.ChooseMenuCommand(TGRF_EditCommands::CmdOptLay);
    SelectFrame();
    DrawWithTool(left, top, right, bottom);
    ASSERT_EQ(CurveColumns(Steps.Graphic()).size(), 2u);
    const QString saved = Files + u"two-curves.WLO"_s;
    Steps.SaveAs(saved);
    ASSERT_TRUE(QFileInfo::exists(saved));
    Steps.OpenFile(saved);
    EXPECT_EQ(CurveColumns(Steps.Graphic()).size(), 2u) << "the saved log holds both columns";
}

// The selectors of the installed column's series on their pages: each page shows the choice the
// column lists for it. A series of measured values offers "(All data types)" first, which an empty
// selector shows; a layer table the column cannot list (the layout from its file has no object)
// stands as its name.
TEST_F(CurveColumnFromClick, ASelectorPageShowsTheChoiceTheColumnLists)
{
    ASSERT_EQ(CurveColumns(Steps.Graphic()).size(), 1u);
    TWClass_DrawDataSequence* column = CurveColumns(Steps.Graphic()).front();
    TWClass_DataSeqParam* param = column->Series()->Serie(0)->ParamDef();
    param->SetParamName(u"-}  L01$WN"_s);
    TWClass_Selectors* selectors = param->PreSelection()->Selectors();
    selectors->AddClassToCollection<TWClass_Selector>()->SetSelectorName(u"Water content"_s);
    auto* layers = selectors->AddClassToCollection<TWClass_Selector>();
    layers->SetSelectorName(u"Layers"_s);
    layers->SetSelectionObject(u"BHLAYER"_s);
    Steps.ShowProperties(*column);
    const auto tableField = [this]() -> TBorlexButtonEdit* {
        for (TW3PropertyFrame* frame : Steps.Frames())
            if (auto* field = dynamic_cast<TBorlexButtonEdit*>(frame->findChild<QWidget*>(u"EDTable"_s)))
                return field;
        return nullptr;
    };
    const std::pair<QString, QString> cases[] = {{u"Water content"_s, u'(' + LocalizedString(3325) + u')'},
                                                 {u"Layers"_s, u"[BHLAYER]"_s}};
    for (const auto& [page, shown] : cases) {
        SCOPED_TRACE(page.toStdString());
        ASSERT_NE(Steps.PickPage(page), nullptr);
        TBorlexButtonEdit* table = tableField();
        ASSERT_NE(table, nullptr) << "the selector's page shows its table";
        EXPECT_EQ(table->text(), shown);
    }
}
