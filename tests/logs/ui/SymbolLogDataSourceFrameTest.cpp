// The data-source page of the symbol column, used as the user uses it: the layer table chosen
// from the object's tables, the kind of special symbol, sub-layers, the legend switch, the object
// number of a multi-object frame.

#include "ButtonHintCheck.h"
#include "LayerTestSupport.h"
#include "PropertyFrameHost.h"
#include "TW_FakeGraphic.h"
#include "TW_TestObjectFrame.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "logdata/TSVO_SpecialPics.h"
#include "logs/elements/TW_DrawSymbolLog.h"
#include "logs/params/TW_SymbolLogDataSource.h"
#include "logs/ui/TWFRM_SymbolLogDataSource.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;

namespace SymbolLogDataSourceFrameTestDetail {

// Builds an object with two layer tables, links it to a symbol column in a test graphic and opens
// the column's data-source page in a host window. The tests work the page with keys and clicks,
// then compare the stored parameters, the shown texts and the codes the host has noted. Open has
// to come before the page is used, and parameters meant as a starting state are set before it. Two
// tests need other surroundings, no linked object or a multi-object frame, and build their own.
struct TColumnPage
{
    TColumnPage()
    {
        // Frame classes are registered before any property object is set, because the handler has
        // to find the page for it.
        RegisterFrameClasses();
        Object.AddTable(u"LAYERS"_s, 2, {u"STRENGTH"_s});
        Object.AddTable(u"ROCK"_s, 2, {u"STRENGTH"_s});
        // Comes after both tables are defined and before the first row is added.
        Object.Check();
        // Only LAYERS gets a row; ROCK stays empty. The automatic choice of a table is tested on
        // this difference.
        Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"2"_s, u"s"_s});
        // The graphic takes over the new frame; what is kept here is a plain pointer to it.
        Frame = Graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        // Takes the address of the object held by the member Object, which therefore has to
        // outlive the graphic.
        loaded->Initialize(&Object.Object(), false, QString());
        loaded->SetHoldBorlexObjectInstance(false);
        // The loaded object is handed over last, after its settings are made; the local pointer is
        // empty from here on.
        Frame->SetFirstObject(std::move(loaded));
        Column = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawSymbolLog>());
        Column->SetElementPosition(100, 100, 30, 500);
    }
    TWFRM_SymbolLogDataSource* Open()
    {
        // The property object is the data source, not the column, so the page under test is the
        // first frame.
        Host.Handler.SetPropertyObject(Column->DataSource());
        QApplication::processEvents();
        // Gives null when the host shows another kind of frame; the tests check for this before
        // they use the page.
        return dynamic_cast<TWFRM_SymbolLogDataSource*>(Host.Frame(0));
    }
    std::vector<uint16_t> Codes() const
    {
        std::vector<uint16_t> codes;
        // The host notes every kind of notification from any sender; only property changes sent by
        // this column's data source count here.
        for (const auto& [notification, param, sender] : Host.Notes)
            if (notification == fnt_PropertyChange && sender == Column->DataSource())
                codes.push_back(param);
        return codes;
    }

    // Members are destroyed in reverse order: the window first, then the graphic with frame and
    // column, then the object and the dictionaries they draw on.
    TLayerDictionaries Dictionaries;
    TLayerObject Object;
    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    // Both pointers are set in the constructor and owned through Graphic, so they are valid as
    // long as it is.
    TW_TestObjectFrame* Frame = nullptr;
    TWClass_DrawSymbolLog* Column = nullptr;
    TPropertyFrameHost Host{QSize(700, 420)};
};

TEST(SymbolLogDataSourceFrame, TheObjectsTablesAreOfferedAndTheChosenOneIsStored)
{
    TColumnPage page;
    TWFRM_SymbolLogDataSource* frame = page.Open();
    ASSERT_NE(frame, nullptr);
    // Filling the list and choosing the automatic entry must not look like an edit.
    EXPECT_TRUE(page.Codes().empty());
    EXPECT_TRUE(ButtonsThatSayNothing(page.Host.Window).isEmpty());
    TBorlexComboBox* sources = frame->CBSources();
    // The automatic entry and the two tables of the object.
    ASSERT_EQ(sources->count(), 3);
    EXPECT_EQ(sources->itemText(0), u'(' + LocalizedString(1038) + u')');
    // Only the end is compared, since the table's display name stands in front of the descriptor
    // in brackets.
    EXPECT_TRUE(sources->itemText(1).endsWith(u"[LAYERS]"_s)) << sources->itemText(1).toStdString();
    EXPECT_TRUE(sources->itemText(2).endsWith(u"[ROCK]"_s)) << sources->itemText(2).toStdString();
    EXPECT_EQ(sources->currentIndex(), 0);
    // The automatic choice is the table with layers.
    EXPECT_TRUE(frame->LBSelTab()->text().endsWith(u"[LAYERS]"_s)) << frame->LBSelTab()->text().toStdString();

    sources->setFocus();
    QTest::keyClick(sources, Qt::Key_Down);
    QTest::keyClick(sources, Qt::Key_Down);
    QApplication::processEvents();
    // The user's choice wins over the automatic one, even though ROCK has no layers.
    EXPECT_EQ(page.Column->DataSource()->DataSource(), u"ROCK"_s);
    // Each step through the list stores the table it reaches.
    EXPECT_EQ(page.Codes(), (std::vector<uint16_t>{203, 203}));
    EXPECT_TRUE(frame->LBSelTab()->text().endsWith(u"[ROCK]"_s));
    QTest::keyClick(sources, Qt::Key_Up);
    QTest::keyClick(sources, Qt::Key_Up);
    QApplication::processEvents();
    // Back on entry 0 an empty name is stored, not the text of the entry, and the choice is
    // automatic again.
    EXPECT_EQ(page.Column->DataSource()->DataSource(), QString());
}

TEST(SymbolLogDataSourceFrame, AStoredTableTheObjectLacksIsShownAsItsDescriptor)
{
    TColumnPage page;
    // Set before opening, as if read from a file made for an object with other tables.
    page.Column->DataSource()->SetDataSource(u"OLDTAB"_s);
    TWFRM_SymbolLogDataSource* frame = page.Open();
    ASSERT_NE(frame, nullptr);
    // No display name is known for this table, so the brackets stand alone.
    EXPECT_EQ(frame->CBSources()->currentText(), u"[OLDTAB]"_s);
    EXPECT_EQ(frame->LBSelTab()->text(), u"[OLDTAB]"_s);
    EXPECT_TRUE(page.Codes().empty());
    // Opening the page must not replace the unknown table, or the setting would be lost for an
    // object that has it.
    EXPECT_EQ(page.Column->DataSource()->DataSource(), u"OLDTAB"_s);
}

TEST(SymbolLogDataSourceFrame, KindOfSymbolSubLayersAndLegendAreStoredWithTheirCode)
{
    TColumnPage page;
    TWFRM_SymbolLogDataSource* frame = page.Open();
    ASSERT_NE(frame, nullptr);
    TBorlexComboBox* groups = frame->CBGroups();
    ASSERT_EQ(groups->count(), 14);
    EXPECT_EQ(groups->itemText(0), LocalizedString(1826));
    EXPECT_EQ(groups->itemText(13), LocalizedString(1842));
    EXPECT_EQ(groups->currentIndex(), 0);
    groups->setFocus();
    QTest::keyClick(groups, Qt::Key_Down);
    QApplication::processEvents();
    // The second entry is compactness: 17 (groundwater) is skipped.
    EXPECT_EQ(page.Column->DataSource()->GroupCode(), 18);
    QTest::keyClick(groups, Qt::Key_End);
    QApplication::processEvents();
    // Entry 1 stores 18 and entry 13 stores 30, so at both ends the code is the index plus 17.
    // Entry 0 does not follow this rule, as that would give the skipped 17.
    EXPECT_EQ(page.Column->DataSource()->GroupCode(), 30);

    QTest::mouseClick(frame->CBSub(), Qt::LeftButton, {}, QPoint(6, frame->CBSub()->height() / 2));
    EXPECT_TRUE(page.Column->DataSource()->UseComponentData());
    QTest::mouseClick(frame->CBLegend(), Qt::LeftButton, {}, QPoint(6, frame->CBLegend()->height() / 2));
    // The legend is on by default, so the first click switches it off, while the click on
    // sub-layers switches them on.
    EXPECT_FALSE(page.Column->DataSource()->ShowInLegend());
    QApplication::processEvents();
    // One code for each of the four actions: Down, End and the two clicks. End jumps over twelve
    // entries but counts as a single change.
    EXPECT_EQ(page.Codes(), (std::vector<uint16_t>{203, 203, 203, 203}));

    // Outside a multi-object frame the object number is off.
    EXPECT_FALSE(frame->GBMultiFrame()->isEnabled());
    EXPECT_FALSE(frame->EDIndex()->isEnabled());
}

TEST(SymbolLogDataSourceFrame, AStoredKindOutsideTheListSelectsNothingAndHelpModeShowsAutomatic)
{
    TColumnPage page;
    // 17 is the code the list leaves out, so no entry can stand for it.
    page.Column->DataSource()->SetGroupCode(17);
    TWFRM_SymbolLogDataSource* frame = page.Open();
    ASSERT_NE(frame, nullptr);
    // -1 means no selection. Falling back to entry 0 would show the user a kind that is not
    // stored.
    EXPECT_EQ(frame->CBGroups()->currentIndex(), -1);
    EXPECT_EQ(page.Column->DataSource()->GroupCode(), 17);
    frame->SetHelpCtrlClassMode(true);
    // In help mode the label shows the plain word for automatic, without the parentheses it has in
    // the list, instead of the table found.
    EXPECT_EQ(frame->LBSelTab()->text(), LocalizedString(1038));
    EXPECT_TRUE(page.Codes().empty());
    EXPECT_EQ(page.Column->DataSource()->GroupCode(), 17);
}

TEST(SymbolLogDataSourceFrame, WithoutLinkedObjectTheTableIsNamedSo)
{
    // Built by hand, because TColumnPage always links an object and this test needs a frame
    // without one.
    RegisterFrameClasses();
    auto graphic = TW_FakeGraphic::Create();
    auto* frameGroup = graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
    auto* column = frameGroup->Add(TW_Borlex::CreateRoot<TWClass_DrawSymbolLog>());
    TPropertyFrameHost host;
    host.Handler.SetPropertyObject(column->DataSource());
    QApplication::processEvents();
    auto* frame = dynamic_cast<TWFRM_SymbolLogDataSource*>(host.Frame(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBSelTab()->text(), LocalizedString(3142));
    // With no object there are no tables, and a single entry is left in the list.
    EXPECT_EQ(frame->CBSources()->count(), 1);
}

TEST(SymbolLogDataSourceFrame, InAMultiObjectFrameTheTypedObjectNumberIsStored)
{
    RegisterFrameClasses();
    // The multi-object frame is itself the root here; no graphic is needed to test the number.
    auto frameGroup = TW_Borlex::CreateRoot<TWClass_MObjectFrame>();
    auto* column = frameGroup->Add(TW_Borlex::CreateRoot<TWClass_DrawSymbolLog>());
    TPropertyFrameHost host;
    host.Handler.SetPropertyObject(column->DataSource());
    QApplication::processEvents();
    auto* frame = dynamic_cast<TWFRM_SymbolLogDataSource*>(host.Frame(0));
    ASSERT_NE(frame, nullptr);
    // Fatal, because a disabled field would ignore the keys below and the later failures would
    // hide the cause.
    ASSERT_TRUE(frame->EDIndex()->isEnabled());
    QLineEdit* edit = frame->EDIndex()->Editor();
    // The window is made active so that the field really gets the focus and can lose it again
    // through Tab.
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    // The typed 3 has to replace the shown number; added to a 1 it would make 13.
    edit->selectAll();
    QTest::keyClicks(edit, u"3"_s);
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(column->DataSource()->MFrameObjIndex(), 3);
    std::vector<uint16_t> codes;
    // The same filter as in TColumnPage::Codes, repeated because this test has its own host.
    for (const auto& [notification, param, sender] : host.Notes)
        if (notification == fnt_PropertyChange && sender == column->DataSource())
            codes.push_back(param);
    EXPECT_EQ(codes, std::vector<uint16_t>{203});
    // The column names the object it shows, once.
    std::vector<int32_t> used{1, 3};
    // 3 is already in the list, so nothing is added and the order stays.
    column->MFrameGetUsedObjects(used);
    EXPECT_EQ(used, (std::vector<int32_t>{1, 3}));
    std::vector<int32_t> fresh;
    // Starting from an empty list, the column enters its own number, the 3 typed above.
    column->MFrameGetUsedObjects(fresh);
    EXPECT_EQ(fresh, std::vector<int32_t>{3});
}

} // namespace SymbolLogDataSourceFrameTestDetail
