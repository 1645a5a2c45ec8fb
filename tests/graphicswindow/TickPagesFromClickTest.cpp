// The tick pages of a borehole log from the click: the depth scale of the program's log layout,
// its main ticks given a length of their own typed with a German decimal comma, their line switched
// to pixels, a refused value keeping the old one, and all of it in the file saved and opened again.
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/text/TW_FormatSettings.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/ui/TWFRM_BasicLineHorz.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_CommandsEdit.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TW3PropertyFrame.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexTreeView.h"
#include <QTreeWidgetItemIterator>
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "logs/elements/TW_DrawDepthScale.h"
#include "logs/params/TW_DepthScale.h"
#include "logs/params/TW_DepthScaleGraphic.h"
#include "logs/params/TW_TickLine.h"
#include "logs/ui/TWFRM_BasicTickLineHorz.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <typeinfo>

using namespace Qt::StringLiterals;

namespace TickPagesFromClickDetail {

// The log's depth scale, inside its object frame.
TWClass_DrawDepthScale* DepthScaleOf(TWClass_Graphic& graphic)
{
    TWClass_DrawDepthScale* found = nullptr;
    TWClass_GraphicObjects::ForEachDeep(graphic.GraphicObjects(), [&found](TWClass_GraphicElementar& element) {
        if (!found)
            found = dynamic_cast<TWClass_DrawDepthScale*>(&element);
    });
    return found;
}

TWClass_TickLine* MainTickOf(TWClass_Graphic& graphic)
{
    TWClass_DrawDepthScale* scale = DepthScaleOf(graphic);
    return scale ? scale->DrawParam()->Graphic()->MainTick() : nullptr;
}

template <class T> T* ShownPage(const TWGPropertyPanel& panel)
{
    for (QWidget* widget : panel.findChildren<QWidget*>())
        if (auto* page = dynamic_cast<T*>(widget); page && page->isVisible())
            return page;
    return nullptr;
}

class TickPagesFromClick : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Driver.Start();
        Driver.KeepMainWindowActive(true);
        Steps.Open();
        OpenLog(QDir(BorlexConfig()->ConfigSystem()->LayoutFolder()).filePath(u"BOREHOLE_LOG.WLO"_s));
    }
    // The log's columns lie on a layer of their own: Options, All layers lets a click reach them.
    void OpenLog(const QString& file)
    {
        ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        Steps.OpenFile(file);
        if (!Steps.Graphic().LAYER_AllEnabled())
            Steps.ChooseMenuCommand(TGRF_EditCommands::CmdOptLay);
        ASSERT_TRUE(Steps.Graphic().LAYER_AllEnabled());
    }
    // A double click on the depth scale opens its pages; then the main ticks' node.
    TWFRM_BasicTickLineHorz* OpenMainTicks()
    {
        TWClass_DrawDepthScale* scale = DepthScaleOf(Steps.Graphic());
        EXPECT_NE(scale, nullptr) << "the log has a depth scale";
        if (!scale)
            return nullptr;
        if (!Steps.Window().Props_PageActive())
            Steps.DoubleClickAt(scale->ExtR);
        else
            Steps.ClickAt(scale->ExtR);
        if (!Steps.PickPage(u"Main help tags"_s))
            return nullptr;
        return ShownPage<TWFRM_BasicTickLineHorz>(Steps.Panel());
    }

    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
};

TEST_F(TickPagesFromClick, AMainTickLengthTypedWithACommaAndItsLineInPixelsAreSaved)
{
    TWFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    const TWFormatSettingsScope scope(german);

    TWFRM_BasicTickLineHorz* page = OpenMainTicks();
    if (!page) {
        for (TW3PropertyFrame* frame : Steps.Frames())
            ADD_FAILURE() << "shown: " << typeid(*frame).name();
        TBorlexTreeView* tree = Steps.Panel().PropsTV();
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            TW_Borlex* object = TBorlexFrameHandler::GetNodeBorlexClass(*it);
            ADD_FAILURE() << "node " << (*it)->text(0).toStdString() << " "
                          << (object ? object->ClassType().Name().toStdString() : std::string("-"));
        }
    }
    ASSERT_NE(page, nullptr) << Steps.PageCaptions().join(u", "_s).toStdString();
    TWClass_TickLine* tick = MainTickOf(Steps.Graphic());
    ASSERT_NE(tick, nullptr);
    auto* automatic = page->ControlAs<TBorlexCheckBox>("CBAuto");
    auto* length = page->ControlAs<TBorlexSpinEdit>("EDTickLen");
    ASSERT_NE(automatic, nullptr);
    ASSERT_NE(length, nullptr);
    if (!tick->AutoLength())
        Driver.Click(automatic);
    ASSERT_TRUE(tick->AutoLength());
    EXPECT_EQ(tick->TickLength(), tick->DefaultLength) << "automatic takes the scale's own length";
    EXPECT_FALSE(length->isEnabled());

    // A length of its own, in millimetres with the decimal comma.
    Driver.Click(automatic);
    EXPECT_FALSE(tick->AutoLength());
    ASSERT_TRUE(length->isEnabled());
    Steps.TypeAndLeave(length, u"2,5"_s);
    EXPECT_EQ(tick->TickLength(), 25);
    // Letters are no length: refused at the field with its message, the old length stays.
    QString refusal;
    Driver.OnWindow(
        u"the refusal"_s, [](QWidget& window) { return qobject_cast<QMessageBox*>(&window) != nullptr; },
        [&](QWidget& window) {
            auto& box = static_cast<QMessageBox&>(window);
            refusal = box.text();
            Driver.Click(box.buttons().value(0));
        });
    Steps.TypeAndLeave(length, u"abc"_s);
    Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(refusal.isEmpty());
    EXPECT_EQ(tick->TickLength(), 25);
    EXPECT_EQ(length->Text(), u"2,5"_s);

    // Its line: from millimetres to pixels both widths stay; a pixel width of 1 is stored as 0.
    auto* line = page->findChild<TWFRM_BasicLineHorz*>(u"SubFrameLine"_s);
    ASSERT_NE(line, nullptr);
    const uint16_t widthHMM = tick->Line()->WidthHMM();
    if (!line->RBmm()->isChecked())
        Driver.Click(line->RBmm());
    Driver.Click(line->RBPixel());
    EXPECT_FALSE(tick->Line()->ExtendedPen());
    EXPECT_EQ(tick->Line()->WidthHMM(), widthHMM);
    EXPECT_TRUE(line->EdWidthPixel()->isEnabled());
    EXPECT_FALSE(line->EdWidthHMM()->isEnabled());
    Steps.TypeAndLeave(line->EdWidthPixel(), u"1"_s);
    EXPECT_EQ(tick->Line()->Width(), 0);
    EXPECT_EQ(tick->Line()->WidthHMM(), widthHMM);
    EXPECT_TRUE(Steps.Surface().Model().IsGraphicChanged());

    const QString copy = Driver.Folder() + u"ticks.WLO"_s;
    Steps.SaveAs(copy);
    ASSERT_TRUE(Steps.CloseWindow());
    Steps.Open();
    OpenLog(copy);
    const TWClass_TickLine* reopened = MainTickOf(Steps.Graphic());
    ASSERT_NE(reopened, nullptr);
    EXPECT_FALSE(reopened->AutoLength());
    EXPECT_EQ(reopened->TickLength(), 25);
    EXPECT_FALSE(reopened->Line()->ExtendedPen());
    EXPECT_EQ(reopened->Line()->Width(), 0);
    // The page shows them again.
    page = OpenMainTicks();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ControlAs<TBorlexSpinEdit>("EDTickLen")->Text(), u"2,5"_s);
    EXPECT_FALSE(page->ControlAs<TBorlexCheckBox>("CBAuto")->isChecked());
}

} // namespace TickPagesFromClickDetail
