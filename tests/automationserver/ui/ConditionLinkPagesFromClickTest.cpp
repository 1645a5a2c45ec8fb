// The smaller pages of conditional links and the page of a data download, in the graphics window
// from the double click on the element: below a map layout the page with a data-set condition only,
// below a time-line axis or a picture the page of the name only, elsewhere the full page; what was
// chosen and typed is in the saved layout.
#include "ButtonEditClick.h"
#include "ButtonHintCheck.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "automation/links/TW_WLConditionLink.h"
#include "automation/links/TW_WLConditionLinks.h"
#include "automation/links/TW_WLGetPortalData.h"
#include "automation/links/TW_WLLink.h"
#include "automationserver/ui/TWFRM_WLConditionLink.h"
#include "automationserver/ui/TWFRM_WLConditionLink_NameOnly.h"
#include "automationserver/ui/TWFRM_WLConditionLink_Simple.h"
#include "automationserver/ui/TWFRM_WLGetPortalData.h"
#include "automationserver/ui/TWFRM_WLLink.h"
#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChart.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/layout/TW_VEZO_MapLayout.h"
#include "gis/query/TW_VEZO_MapObjectLink.h"
#include "gis/query/TW_VEZO_MapObjectLinks.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/pictures/TW_DrawPicture.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_WLPortalLink.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexTreeView.h"
#include "logs/elements/TW_DrawVarPicture.h"
#include "logs/elements/TW_DrawVarText.h"

#include <QTest>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <typeinfo>

using namespace Qt::StringLiterals;

namespace ConditionLinkPagesDetail {

// Read as left, top, right, bottom, the four places do not overlap: the picture ends at 1200 and
// the map starts at 1300. A double click inside one element therefore cannot reach another. Keep
// such gaps when adding an element.
const TWRect LinkTextPlace{400, 300, 1600, 600};
const TWRect LinkPicturePlace{400, 800, 1200, 1400};
const TWRect LinkMapPlace{1300, 800, 2000, 1600};
const TWRect LinkChartPlace{400, 1800, 1800, 2800};

// A layout with its portal functions on: a macro text with one link without kind, a picture with
// one link, a map picture whose one map layer has two links (the second on the cell content) and
// a time-line chart whose time axis has one link.
QString SavedConditionLinkLayout(const QString& file)
{
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layout->SetIsLayout(true);
    layout->SetDescription(u"Links"_s);
    layout->ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig)
        ->SetEnablePortalFunctions(true);
    TWClass_Layers* layers = layout->Layers();
    // The layer is added only when the new layout lacks it, so the lookup below finds it in both
    // cases and may be used without a null check.
    if (!layers->FindLayer(u"Layer 1"_s))
        layers->AddNewLayer(u"Layer 1"_s);
    const uint8_t layer = layers->FindLayer(u"Layer 1"_s)->Number();
    layout->GraphicLayers()->SetActLayer(layer);
    const auto place = [layer](TWClass_GraphicElementar* element, const TWRect& rect) {
        element->SetElementPosition(rect);
        element->Basic()->SetLayer(layer);
        element->SetExtention();
    };

    auto* text = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawVarText>();
    text->TextParams()->SetText(u"$NAME$"_s);
    place(text, LinkTextPlace);
    text->GetConditionLinks()->AddConditionLink()->SetConditionLinkName(u"Data"_s);

    auto* picture = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawPicture>();
    place(picture, LinkPicturePlace);
    picture->Picture()->WLPortalLink()->WLConditionLinks()->AddConditionLink()->SetConditionLinkName(
        u"Photo"_s);

    auto* map = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawVarPicture>();
    // The map layout is handed over as a temporary, so from here on it is reached through the map
    // picture, as the cast below does.
    map->SetObject(TWClass_DrawVarPicture::PropVEZOMapLayout,
                   TW_Borlex::CreateRoot<TWClass_VEZO_MapLayout>());
    place(map, LinkMapPlace);
    auto* mapLayout = dynamic_cast<TWClass_VEZO_MapLayout*>(map->VEZOMapLayout());
    TWClass_VEZO_MapObjectLink* layerLink = mapLayout->MapObjectLinks()->AddLink();
    layerLink->SetConnectionLayer(u"Boreholes"_s);
    layerLink->WLConditionLinks()->AddConditionLink()->SetConditionLinkName(u"Deep"_s);
    // This link gets index 1 and "Deep" index 0. The tests fetch them by these numbers, so the
    // order of the two calls matters.
    TWClass_WLConditionLink* onCell = layerLink->WLConditionLinks()->AddConditionLink();
    onCell->SetConditionLinkName(u"Cell"_s);
    // The page shown below a map layout has no button for this type. The link is there to show how
    // that page treats a stored condition it cannot offer.
    onCell->SetConditionLinkType(Tcltype::tcl_resultcondition);
    onCell->SetCondition(u"> 3"_s);

    auto* chart = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawWDChart>();
    chart->WDChart()->SetChartType(wdtTimeLine);
    place(chart, LinkChartPlace);
    chart->WDChart()->TimeLineChart()->TimeAxis()->ConditionLinks()->AddConditionLink()->SetConditionLinkName(
        u"Day"_s);
    layout->SetGRLPagesC();
    layout->SaveToFile(file);
    // The path is handed back so that the call can stand directly inside OpenFile.
    return file;
}

// Returns the first element whose class is exactly T, or null. The cast alone would also accept a
// class derived from T, so the type is compared as well. The element belongs to the graphic and is
// valid only as long as that is.
template <class T> T* LinkElementOf(const TWClass_Graphic& graphic)
{
    TWClass_GraphicObjects* objects = graphic.GraphicObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (auto* element = dynamic_cast<T*>(objects->ElementAt(i)); element && typeid(*element) == typeid(T))
            return element;
    return nullptr;
}

// Clicks 6 pixels from the left edge at half height, for a button 20 high at (6, 10). A Qt radio
// button reacts only on its indicator and label, so the centre of a wide one could miss. The
// assertion ends this helper only: after a disabled button the test goes on, and its next checks
// run on the unchanged state.
void ClickLinkButton(QAbstractButton* button)
{
    ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    QApplication::processEvents();
}

} // namespace ConditionLinkPagesDetail

using namespace ConditionLinkPagesDetail;

// The program started and the layout open in the graphics window.
class ConditionLinkPagesFromClick : public ::testing::Test
{
protected:
    // The layout is written into the driver's folder and then opened like a user's file. The tests
    // therefore work on objects that were read from disk, not on those SavedConditionLinkLayout
    // built.
    void SetUp() override
    {
        Driver.Start();
        Driver.KeepMainWindowActive(true);
        Steps.Open();
        Steps.Window().window()->resize(1200, 900);
        Driver.Settle();
        Steps.OpenFile(SavedConditionLinkLayout(Driver.Folder() + u"links.WLO"_s));
    }

    // Throws where a test would assert, because a fatal gtest assertion cannot stand in a function
    // that returns a value. gtest reports the exception as a failure of the running test. The
    // reference points into the open layout.
    TWClass_VEZO_MapObjectLink& LayerLink() const
    {
        auto* map = LinkElementOf<TWClass_DrawVarPicture>(Steps.Graphic());
        auto* layout = map ? dynamic_cast<TWClass_VEZO_MapLayout*>(map->VEZOMapLayout()) : nullptr;
        if (!layout || !layout->MapObjectLinks()->Link(0))
            throw std::runtime_error("the layout has no map layer link");
        return *layout->MapObjectLinks()->Link(0);
    }
    // As with LayerLink, a missing element ends the test by an exception. The link on the axis is
    // not checked here, the test does that.
    TWClass_WDTimeLineAxis& TimeAxis() const
    {
        auto* chart = LinkElementOf<TWClass_DrawWDChart>(Steps.Graphic());
        if (!chart)
            throw std::runtime_error("the layout has no chart");
        return *chart->WDChart()->TimeLineChart()->TimeAxis();
    }

    // The element double-clicked where it lies, then the nodes above the object opened from the
    // top as the Right key opens them, then the object's node clicked.
    QTreeWidgetItem* ShowPageOf(const TWClass_GraphicElementar& element, const TW_Borlex* object)
    {
        // Double-clicked again only when the panel shows another element.
        if (!Steps.Window().Props_PageActive() || Steps.Panel().PropertyObject() != &element)
            Steps.DoubleClickAt(element.ExtR);
        EXPECT_EQ(Steps.Panel().PropertyObject(), &element);
        // Collects the parents between the object and the element, without either of them.
        // Inserting at the front turns the walk upwards into an order from the top down: for a
        // condition's link the list of links comes first, then the condition.
        std::vector<const TW_Borlex*> above;
        for (const TW_Borlex* parent = object->ParentBorlex(); parent && parent != &element;
             parent = parent->ParentBorlex())
            above.insert(above.begin(), parent);
        // The order from the top down opens an outer node before the nodes inside it are clicked.
        // A parent without a node of its own is passed over, and an open node is left alone.
        for (const TW_Borlex* parent : above)
            if (QTreeWidgetItem* node = NodeOf(parent); node && !node->isExpanded()) {
                TBorlexTreeView* tree = Steps.Panel().PropsTV();
                // The click position comes from the node's rectangle in the viewport, so the node
                // has to be scrolled into view first.
                tree->scrollToItem(node);
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
                Driver.Settle();
                // The key acts on the tree's current node, which the click before has set. Without
                // that click it would open whatever node was current.
                QTest::keyClick(tree, Qt::Key_Right);
                Driver.Settle();
            }
        // The result is null when the object has no page to pick, so the tests assert on it before
        // they look for a frame.
        QTreeWidgetItem* node = Steps.PickPageOf(object);
        Driver.Settle();
        return node;
    }
    // Compares addresses, not captions, so two links with the same name are told apart. The
    // iterator also visits nodes inside closed parents, which means that a node found here need
    // not be visible.
    QTreeWidgetItem* NodeOf(const TW_Borlex* object) const
    {
        for (QTreeWidgetItemIterator it(Steps.Panel().PropsTV()); *it; ++it)
            if (TBorlexFrameHandler::GetNodeBorlexClass(*it) == object)
                return *it;
        return nullptr;
    }
    // Takes the first frame that is a T or derived from it. The tests also use the null result, to
    // show that a different page for the same link is not there.
    template <class T> T* ShownPage() const
    {
        for (TW3PropertyFrame* frame : Steps.Frames())
            if (auto* page = dynamic_cast<T*>(frame))
                return page;
        return nullptr;
    }
    // The saved layout read back.
    std::unique_ptr<TWClass_Graphic> SavedAndRead()
    {
        // The counter rises before use, so a test's first file is links-saved-1.WLO and its second
        // links-saved-2.WLO, and neither save meets the other's file.
        const QString saved = Driver.Folder() + u"links-saved-"_s + QString::number(++FSaves) + u".WLO"_s;
        Steps.SaveAs(saved);
        auto reread = TW_Borlex::CreateRoot<TWClass_Graphic>();
        reread->LoadFromFileExt(saved, nullptr);
        // The caller owns the graphic read back, and pointers taken from it die with it. It is
        // separate from the open one, so checks on it show what reached the file and not what the
        // window holds.
        return reread;
    }

    // Steps is built with Driver and must stay declared after it. In this order it is also
    // destroyed first.
    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};

private:
    int FSaves = 0;
};

// Turns a link without kind into a data download, then edits its name and format. The format goes
// from CSV to JSON and back with a save after each change: CSV is what a new download shows, so
// only the JSON round proves that the format is stored at all.
TEST_F(ConditionLinkPagesFromClick, ADataDownloadStoresItsLayoutAndFormat)
{
    auto* text = LinkElementOf<TWClass_DrawVarText>(Steps.Graphic());
    ASSERT_NE(text, nullptr);
    TWClass_WLConditionLink* condition = text->GetConditionLinks()->ConditionLink(0);
    ASSERT_NE(condition, nullptr);
    // Outside a map layout, time-line axis or picture the full page.
    ASSERT_NE(ShowPageOf(*text, condition), nullptr);
    EXPECT_NE(ShownPage<TWFRM_WLConditionLink>(), nullptr)
        << Steps.PageCaptions().join(u" | "_s).toStdString();

    TWClass_WLLink* link = condition->WLLink();
    ASSERT_NE(ShowPageOf(*text, link), nullptr);
    auto* linkPage = ShownPage<TWFRM_WLLink>();
    ASSERT_NE(linkPage, nullptr);
    // The caption ties index 4 to the kind meant, so a changed order of buttons fails here and not
    // at a later, less clear check.
    EXPECT_EQ(linkPage->KindButton(4)->text(), LocalizedString(4613));
    ClickLinkButton(linkPage->KindButton(4));
    ASSERT_EQ(link->LinkType(), glinkt_GetPortalData);
    // Fetched after the click, because the kind was not chosen before it. The later steps compare
    // the page with this object.
    TWClass_WLGetPortalData* data = link->LinkGetPortalData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(Steps.PageCaptions().contains(LocalizedString(4613)))
        << Steps.PageCaptions().join(u" | "_s).toStdString();

    ASSERT_NE(ShowPageOf(*text, data), nullptr);
    auto* page = ShownPage<TWFRM_WLGetPortalData>();
    ASSERT_NE(page, nullptr) << Steps.PageCaptions().join(u" | "_s).toStdString();
    EXPECT_EQ(page->CbFormats()->currentText(), u"CSV"_s);
    EXPECT_TRUE(ButtonsThatSayNothing(*page).isEmpty())
        << ButtonsThatSayNothing(*page).join(u", "_s).toStdString();
    // Blanks at both ends are typed on purpose: " Well data " has to arrive as "Well data".
    Steps.TypeAndLeave(page->EdName(), u" Well data "_s);
    EXPECT_EQ(data->LayoutName(), u"Well data"_s);
    // The button opens the picker of fields and layouts; Cancel keeps the name.
    EXPECT_FALSE(page->EdName()->Button()->toolTip().isEmpty());
    // The handler is set before the click that opens the dialog. Its expectations run only if the
    // dialog appears, so the check for seen windows below belongs to it.
    Driver.OnWindow<TWFRM_DLG_EditMakro>([&](TWFRM_DLG_EditMakro& dialog) {
        EXPECT_EQ(dialog.windowTitle(), data->GetUserClassName());
        Driver.Click(dialog.ButtonCancel());
    });
    ClickEditButton(*page->EdName());
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(data->LayoutName(), u"Well data"_s);

    // The format is chosen with the keys in the drop-down list.
    page->CbFormats()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(page->CbFormats(), Qt::Key_Down);
    Driver.Settle();
    EXPECT_EQ(page->CbFormats()->currentText(), u"JSON"_s);
    EXPECT_EQ(data->PortalDataFormat(), TPortalDataFormat::gpdftm_json);
    std::unique_ptr<TWClass_Graphic> reread = SavedAndRead();
    const TWClass_WLConditionLink* stored =
        LinkElementOf<TWClass_DrawVarText>(*reread)->GetConditionLinks()->ConditionLink(0);
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->WLLink()->LinkType(), glinkt_GetPortalData);
    EXPECT_EQ(stored->WLLink()->LinkGetPortalData()->LayoutName(), u"Well data"_s);
    EXPECT_EQ(stored->WLLink()->LinkGetPortalData()->PortalDataFormat(), TPortalDataFormat::gpdftm_json);

    // Saving rebuilt the panel: the page is shown again.
    ASSERT_NE(ShowPageOf(*text, data), nullptr);
    // The pointer from before the save belongs to the old panel and must not be used again. The
    // link data is part of the layout and is still the same object.
    page = ShownPage<TWFRM_WLGetPortalData>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->CbFormats()->currentText(), u"JSON"_s);
    page->CbFormats()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(page->CbFormats(), Qt::Key_Up);
    Driver.Settle();
    EXPECT_EQ(data->PortalDataFormat(), TPortalDataFormat::gpdftm_csv);
    // The assignment frees the first graphic read back, and stored pointed into it. That is why it
    // is fetched anew before the next check.
    reread = SavedAndRead();
    stored = LinkElementOf<TWClass_DrawVarText>(*reread)->GetConditionLinks()->ConditionLink(0);
    EXPECT_EQ(stored->WLLink()->LinkGetPortalData()->PortalDataFormat(), TPortalDataFormat::gpdftm_csv);
}

// Visits the cell-content link first and only looks at it, then edits the "Deep" link through both
// of its buttons. Both links use the same page class, so the page is fetched again after each
// change of node.
TEST_F(ConditionLinkPagesFromClick, BelowAMapLayoutOnlyADataSetConditionOpensTheCondition)
{
    auto* map = LinkElementOf<TWClass_DrawVarPicture>(Steps.Graphic());
    ASSERT_NE(map, nullptr);
    TWClass_WLConditionLink* deep = LayerLink().WLConditionLinks()->ConditionLink(0);
    TWClass_WLConditionLink* onCell = LayerLink().WLConditionLinks()->ConditionLink(1);
    ASSERT_NE(onCell, nullptr);

    // A cell-content condition (from an older layout) checks neither button and keeps the memo open.
    ASSERT_NE(ShowPageOf(*map, onCell), nullptr);
    auto* page = ShownPage<TWFRM_WLConditionLink_Simple>();
    ASSERT_NE(page, nullptr) << Steps.PageCaptions().join(u" | "_s).toStdString();
    EXPECT_FALSE(page->RBNo()->isChecked());
    EXPECT_FALSE(page->RBConditionRecord()->isChecked());
    EXPECT_TRUE(page->TextMemo()->isEnabled());
    EXPECT_EQ(page->TextMemo()->toPlainText(), u"> 3"_s);

    ASSERT_NE(ShowPageOf(*map, deep), nullptr);
    page = ShownPage<TWFRM_WLConditionLink_Simple>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ShownPage<TWFRM_WLConditionLink>(), nullptr) << "not the full page";
    // "Deep" was saved without setting a type, and the page shows this as no condition, with the
    // memo closed.
    EXPECT_TRUE(page->RBNo()->isChecked());
    EXPECT_FALSE(page->TextMemo()->isEnabled());
    // The two blanks at the end are cut before the name is stored, and the tree has to show the
    // new caption at once.
    Steps.TypeAndLeave(page->EdName(), u"Deep holes  "_s);
    EXPECT_EQ(deep->ConditionLinkName(), u"Deep holes"_s);
    EXPECT_TRUE(Steps.PageCaptions().contains(deep->GetUserClassName()))
        << Steps.PageCaptions().join(u" | "_s).toStdString();

    // The data-set condition opens the memo; entering it opens the editor, whose text is stored
    // trimmed.
    ClickLinkButton(page->RBConditionRecord());
    EXPECT_EQ(deep->ConditionLinkType(), Tcltype::tcl_recordcondition);
    ASSERT_TRUE(page->TextMemo()->isEnabled());
    Driver.OnWindow<TWFRM_DLG_EditMakro>([&](TWFRM_DLG_EditMakro& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedStringColonBlank(1948) + deep->GetUserClassName());
        dialog.Memo()->setFocus();
        // Selecting everything first makes the typed text replace what the editor holds. The blank
        // typed at the end of the condition tests the trimming.
        QTest::keyClick(dialog.Memo(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dialog.Memo(), u"[DEPTH] > 10 "_s);
        Driver.Click(dialog.ButtonOK());
    });
    // The click goes to the viewport because that is the child widget which receives the mouse in
    // a Qt text field with scroll bars.
    QTest::mouseClick(page->TextMemo()->viewport(), Qt::LeftButton);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(deep->Condition(), u"[DEPTH] > 10"_s);
    EXPECT_EQ(page->TextMemo()->toPlainText(), u"[DEPTH] > 10"_s);

    // Without condition the memo closes and keeps its text.
    ClickLinkButton(page->RBNo());
    EXPECT_EQ(deep->ConditionLinkType(), Tcltype::tcl_withoutcondition);
    EXPECT_FALSE(page->TextMemo()->isEnabled());
    EXPECT_EQ(page->TextMemo()->toPlainText(), u"[DEPTH] > 10"_s);
    // Switched back before saving, or the file would hold the type without condition and the check
    // of the stored type would fail.
    ClickLinkButton(page->RBConditionRecord());

    std::unique_ptr<TWClass_Graphic> reread = SavedAndRead();
    // The way down to the link is walked again in the graphic read back, since deep still points
    // into the open layout.
    auto* storedMap = LinkElementOf<TWClass_DrawVarPicture>(*reread);
    ASSERT_NE(storedMap, nullptr);
    auto* storedLayout = dynamic_cast<TWClass_VEZO_MapLayout*>(storedMap->VEZOMapLayout());
    ASSERT_NE(storedLayout, nullptr);
    const TWClass_WLConditionLink* stored =
        storedLayout->MapObjectLinks()->Link(0)->WLConditionLinks()->ConditionLink(0);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->ConditionLinkName(), u"Deep holes"_s);
    EXPECT_EQ(stored->ConditionLinkType(), Tcltype::tcl_recordcondition);
    EXPECT_EQ(stored->Condition(), u"[DEPTH] > 10"_s);
}

// Runs the same steps for two owners of a link and saves once after both. The file must therefore
// hold both names, which also shows that the second edit did not undo the first.
TEST_F(ConditionLinkPagesFromClick, BelowATimeLineAxisOrAPictureOnlyTheNameIsEdited)
{
    auto* chart = LinkElementOf<TWClass_DrawWDChart>(Steps.Graphic());
    auto* picture = LinkElementOf<TWClass_DrawPicture>(Steps.Graphic());
    ASSERT_NE(chart, nullptr);
    ASSERT_NE(picture, nullptr);
    // One case: the element to double-click, the link below it whose page is opened, and the name
    // as typed and as stored. Below only labels the failure messages.
    struct TCase
    {
        const char* Below;
        const TWClass_GraphicElementar* Element;
        TWClass_WLConditionLink* Link;
        QString Typed;
        QString Stored;
    };
    // The two names show which blanks go. "Sampling day " loses the one at its end, while " Photo
    // page" keeps the one at its start, unlike the layout name of a data download, which is cut at
    // both ends.
    const TCase cases[] = {
        {"time-line axis", chart, TimeAxis().ConditionLinks()->ConditionLink(0), u"Sampling day "_s,
         u"Sampling day"_s},
        {"picture", picture, picture->Picture()->WLPortalLink()->WLConditionLinks()->ConditionLink(0),
         u" Photo page"_s, u" Photo page"_s},
    };
    for (const TCase& c : cases) {
        // Adds the case's label to each failure inside the loop. A fatal assertion still ends the
        // whole test, so after one in the first case the picture is not tried.
        SCOPED_TRACE(c.Below);
        ASSERT_NE(c.Link, nullptr);
        ASSERT_NE(ShowPageOf(*c.Element, c.Link), nullptr);
        auto* page = ShownPage<TWFRM_WLConditionLink_NameOnly>();
        ASSERT_NE(page, nullptr) << Steps.PageCaptions().join(u" | "_s).toStdString();
        // Both other pages must be missing too, as finding the small page alone would not rule out
        // a second one beside it.
        EXPECT_EQ(ShownPage<TWFRM_WLConditionLink>(), nullptr);
        EXPECT_EQ(ShownPage<TWFRM_WLConditionLink_Simple>(), nullptr);
        EXPECT_EQ(page->EdName()->text(), c.Link->ConditionLinkName());
        Steps.TypeAndLeave(page->EdName(), c.Typed);
        EXPECT_EQ(c.Link->ConditionLinkName(), c.Stored);
        EXPECT_TRUE(Steps.PageCaptions().contains(c.Link->GetUserClassName()))
            << Steps.PageCaptions().join(u" | "_s).toStdString();
    }
    std::unique_ptr<TWClass_Graphic> reread = SavedAndRead();
    auto* storedChart = LinkElementOf<TWClass_DrawWDChart>(*reread);
    ASSERT_NE(storedChart, nullptr);
    EXPECT_EQ(storedChart->WDChart()
                  ->TimeLineChart()
                  ->TimeAxis()
                  ->ConditionLinks()
                  ->ConditionLink(0)
                  ->ConditionLinkName(),
              u"Sampling day"_s);
    // The leading blank must also survive saving and reading, so the expected text is the one
    // typed.
    auto* storedPicture = LinkElementOf<TWClass_DrawPicture>(*reread);
    ASSERT_NE(storedPicture, nullptr);
    EXPECT_EQ(
        storedPicture->Picture()->WLPortalLink()->WLConditionLinks()->ConditionLink(0)->ConditionLinkName(),
        u" Photo page"_s);
}
