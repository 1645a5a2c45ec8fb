// The pages of an element's portal links in the graphics window, from the double click on the
// element: the kinds a link may use, the condition of a conditional link, the quick-view value of a
// portal page; what was chosen and typed is in the saved layout.
#include "ButtonEditClick.h"
#include "PortalTestLayout.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "automation/links/TW_WLConditionLink.h"
#include "automation/links/TW_WLConditionLinks.h"
#include "automation/links/TW_WLGetPortalPage.h"
#include "automation/links/TW_WLGetPortalReport.h"
#include "automation/links/TW_WLGoToURL.h"
#include "automation/links/TW_WLLink.h"
#include "automation/links/TW_WLQLSetting.h"
#include "automation/links/TW_WLQLSettings.h"
#include "automation/links/TW_WLQueries.h"
#include "automation/links/TW_WLQuery.h"
#include "automationserver/ui/TWFRM_WLConditionLink.h"
#include "automationserver/ui/TWFRM_WLGetPortalPage.h"
#include "automationserver/ui/TWFRM_WLGoToURL.h"
#include "automationserver/ui/TWFRM_WLLink.h"
#include "automationserver/ui/TWFRM_WLQLSetting.h"
#include "automationserver/ui/TWFRM_WLQuery.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_SelectTable.h"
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
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexTreeView.h"
#include "logs/elements/TW_DrawVarText.h"

#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LinkFramesFromClickDetail {

const TWRect TextPlace{400, 400, 1600, 700};
const TWRect PicturePlace{400, 1200, 1400, 2000};

// A layout with its portal functions on, a macro text whose one link is a data-set condition
// leading to a portal page with one quick-view value (class 5), and a picture with one link.
QString SavedLinkLayout(const QString& file)
{
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layout->SetIsLayout(true);
    layout->SetDescription(u"Links"_s);
    layout->ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig)->SetEnablePortalFunctions(true);
    TWClass_Layers* layers = layout->Layers();
    if (!layers->FindLayer(u"Layer 1"_s))
        layers->AddNewLayer(u"Layer 1"_s);
    const uint8_t layer = layers->FindLayer(u"Layer 1"_s)->Number();
    layout->GraphicLayers()->SetActLayer(layer);

    auto* text = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawVarText>();
    text->TextParams()->SetText(u"$NAME$"_s);
    text->SetElementPosition(TextPlace);
    text->Basic()->SetLayer(layer);
    text->SetExtention();
    TWClass_WLConditionLink* condition = text->GetConditionLinks()->AddConditionLink();
    condition->SetConditionLinkName(u"Site"_s);
    condition->SetConditionLinkType(Tcltype::tcl_recordcondition);
    condition->SetCondition(u"[DEPTH] > 10"_s);
    condition->WLLink()->SetLinkType(glinkt_GetPortalPage);
    condition->WLLink()->LinkGetPortalPageNeeded()->QLSettings()->AddItem()->SetQVClassID(5);
    condition->WLLink()->LinkGetPortalPageNeeded()->Queries()->AddItem();

    auto* picture = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawPicture>();
    picture->SetElementPosition(PicturePlace);
    picture->Basic()->SetLayer(layer);
    picture->SetExtention();
    picture->Picture()->WLPortalLink()->WLConditionLinks()->AddConditionLink()->SetConditionLinkName(u"Photo"_s);
    layout->SetGRLPagesC();
    layout->SaveToFile(file);
    return file;
}

// The caption a quick-view class shows in the choice: its name and its number in brackets.
QString ClassCaption(uint16_t classNumber)
{
    QString caption;
    int32_t image = -1;
    TWClass_GraphicQVClasses::ClassDisplayInfo(classNumber, caption, image);
    return caption + u" [" + QString::number(classNumber) + u']';
}

template <class T> T* ShownPage(TGraphicsWindowSteps& steps)
{
    for (TW3PropertyFrame* frame : steps.Frames())
        if (auto* page = dynamic_cast<T*>(frame))
            return page;
    return nullptr;
}

template <class T> T* ElementOf(const TWClass_Graphic& graphic)
{
    TWClass_GraphicObjects* objects = graphic.GraphicObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (auto* element = dynamic_cast<T*>(objects->ElementAt(i)))
            return element;
    return nullptr;
}

TWClass_WLConditionLink* TextLink(const TWClass_Graphic& graphic)
{
    const auto* text = ElementOf<TWClass_DrawVarText>(graphic);
    return text ? text->GetConditionLinks()->ConditionLink(0) : nullptr;
}

void ClickButton(QAbstractButton* button)
{
    ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    QApplication::processEvents();
}

} // namespace LinkFramesFromClickDetail

using namespace LinkFramesFromClickDetail;

// The program started and the link layout open in the graphics window.
class LinkFramesFromClick : public ::testing::Test
{
protected:
    void SetUp() override
    {
        driver.Start();
        steps.Open();
        steps.OpenFile(SavedLinkLayout(driver.Folder() + u"links.WLO"_s));
    }

    // The page of the object, picked in the page tree; none when the tree or the page lacks it.
    template <class T> T* PageOf(const TW_Borlex* object)
    {
        if (!steps.PickPageOf(object))
            return nullptr;
        driver.Settle();
        return ShownPage<T>(steps);
    }

    // The layout saved from the window under the name in the test's folder, read back.
    std::unique_ptr<TWClass_Graphic> SaveAndReread(const QString& name)
    {
        const QString saved = driver.Folder() + name;
        steps.SaveAs(saved);
        auto reread = TW_Borlex::CreateRoot<TWClass_Graphic>();
        reread->LoadFromFileExt(saved, nullptr);
        return reread;
    }

    TBorlexWindowDriver driver;
    TGraphicsWindowSteps steps{driver};
};

TEST_F(LinkFramesFromClick, TheLinksOfAMacroTextAreEditedOnTheirPagesAndSaved)
{
    ASSERT_NE(ElementOf<TWClass_DrawVarText>(steps.Graphic()), nullptr);
    steps.ShowProperties(*ElementOf<TWClass_DrawVarText>(steps.Graphic()));
    ASSERT_TRUE(steps.Window().Props_PageActive());
    TWClass_WLConditionLink* condition = TextLink(steps.Graphic());
    ASSERT_NE(condition, nullptr);

    // The list of links opens as the Right key opens it.
    QTreeWidgetItem* links = steps.PickPage(LocalizedString(5818));
    ASSERT_NE(links, nullptr);
    QTest::keyClick(steps.Panel().PropsTV(), Qt::Key_Right);
    driver.Settle();

    // The conditional link: a data-set condition opens the condition, not the cell type.
    auto* page = PageOf<TWFRM_WLConditionLink>(condition);
    ASSERT_NE(page, nullptr) << "the conditional link's page";
    EXPECT_TRUE(page->TypeButton(1)->isChecked());
    EXPECT_TRUE(page->MemCondition()->isEnabled());
    EXPECT_EQ(page->MemCondition()->toPlainText(), u"[DEPTH] > 10"_s);
    EXPECT_FALSE(page->GbCellType()->isEnabled());
    // Named anew (trailing blanks go), the node shows the name.
    steps.TypeAndLeave(page->EdName(), u"Borehole site  "_s);
    EXPECT_EQ(condition->ConditionLinkName(), u"Borehole site"_s);
    EXPECT_TRUE(steps.PageCaptions().contains(condition->GetUserClassName()))
        << steps.PageCaptions().join(u" | "_s).toStdString();
    // Entering the condition opens the macro editor; its text is stored trimmed.
    driver.OnWindow<TWFRM_DLG_EditMakro>([&](TWFRM_DLG_EditMakro& dialog) {
        dialog.Memo()->setFocus();
        QTest::keyClick(dialog.Memo(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dialog.Memo(), u"[DEPTH] > 20 "_s);
        driver.Click(dialog.ButtonOK());
    });
    QTest::mouseClick(page->MemCondition()->viewport(), Qt::LeftButton);
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(condition->Condition(), u"[DEPTH] > 20"_s);
    EXPECT_EQ(page->MemCondition()->toPlainText(), u"[DEPTH] > 20"_s);
    // Without condition: the condition field closes and keeps its text.
    ClickButton(page->TypeButton(0));
    EXPECT_EQ(condition->ConditionLinkType(), Tcltype::tcl_withoutcondition);
    EXPECT_FALSE(page->MemCondition()->isEnabled());
    EXPECT_EQ(page->MemCondition()->toPlainText(), u"[DEPTH] > 20"_s);
    EXPECT_EQ(condition->Condition(), u"[DEPTH] > 20"_s);
    // A cell-content condition opens the cell type; a date is stored as 4.
    ClickButton(page->TypeButton(2));
    EXPECT_TRUE(page->MemCondition()->isEnabled());
    ASSERT_TRUE(page->GbCellType()->isEnabled());
    ClickButton(page->CellTypeButton(2));
    EXPECT_EQ(condition->CellTextFormat(), 4);
    ClickButton(page->TypeButton(0));

    // The link of a macro text may change the page.
    TWClass_WLLink* link = condition->WLLink();
    auto* linkPage = PageOf<TWFRM_WLLink>(link);
    ASSERT_NE(linkPage, nullptr) << "the link's page";
    EXPECT_TRUE(linkPage->KindButton(1)->isChecked());
    for (size_t i = 0; i < 7; ++i)
        EXPECT_TRUE(linkPage->KindButton(i)->isEnabled()) << i;
    steps.TypeAndLeave(linkPage->EdHREF(), u"<a href=\"$BORLEXHREF$\">"_s);
    EXPECT_EQ(link->HREFMacro(), u"<a href=\"$BORLEXHREF$\">"_s);
    // "Build..." writes it in the macro editor; Cancel keeps it.
    EXPECT_FALSE(linkPage->BtnBuild()->toolTip().isEmpty());
    EXPECT_FALSE(linkPage->BtnBuild()->icon().isNull());
    driver.OnWindow<TWFRM_DLG_EditMakro>([&](TWFRM_DLG_EditMakro& dialog) {
        dialog.Memo()->setFocus();
        QTest::keyClicks(dialog.Memo(), u"x"_s);
        driver.Click(dialog.ButtonCancel());
    });
    driver.Click(linkPage->BtnBuild());
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(link->HREFMacro(), u"<a href=\"$BORLEXHREF$\">"_s);

    // The portal page's layout name is stored trimmed; the output is chosen by its button.
    auto* portalPage = PageOf<TWFRM_WLGetPortalPage>(link->LinkGetPortalPage());
    ASSERT_NE(portalPage, nullptr) << "the portal page's page";
    steps.TypeAndLeave(portalPage->MacroEdit(u"LayoutName"_s), u" Site plan "_s);
    EXPECT_EQ(link->LinkGetPortalPage()->LayoutName(), u"Site plan"_s);
    ClickButton(portalPage->OutputButton(2));
    EXPECT_EQ(link->LinkGetPortalPage()->PortalPageOption(), TPortalPageOption::ppo_CreatePDF);

    // A quick-view value typed without a number in brackets stores 0; with one, that number.
    TWClass_WLQLSetting* setting = link->LinkGetPortalPage()->QLSettings()->Item(0);
    ASSERT_NE(setting, nullptr);
    auto* settingPage = PageOf<TWFRM_WLQLSetting>(setting);
    ASSERT_NE(settingPage, nullptr) << "the quick-view value's page";
    steps.TypeAndLeave(settingPage->EdClass(), u"Vertical scale [12]"_s);
    EXPECT_EQ(setting->QVClassID(), 12);
    steps.TypeAndLeave(settingPage->EdClass(), u"Vertical scale"_s);
    EXPECT_EQ(setting->QVClassID(), 0);

    // Changed to a website link, the tree offers the address in place of the portal page.
    linkPage = PageOf<TWFRM_WLLink>(link);
    ASSERT_NE(linkPage, nullptr);
    ClickButton(linkPage->KindButton(5));
    EXPECT_EQ(link->LinkType(), glinkt_GoToURL);
    ASSERT_NE(link->LinkGoToURL(), nullptr);
    EXPECT_FALSE(steps.PageCaptions().contains(link->LinkGetPortalPage()->GetUserClassName()));
    EXPECT_TRUE(steps.PageCaptions().contains(link->LinkGoToURL()->GetUserClassName()));
    // Entering the address opens the macro editor, which writes it.
    auto* urlPage = PageOf<TWFRM_WLGoToURL>(link->LinkGoToURL());
    ASSERT_NE(urlPage, nullptr) << "the address page";
    driver.OnWindow<TWFRM_DLG_EditMakro>([&](TWFRM_DLG_EditMakro& dialog) {
        dialog.Memo()->setFocus();
        QTest::keyClicks(dialog.Memo(), u"https://example.invalid/$NAME$"_s);
        driver.Click(dialog.ButtonOK());
    });
    QTest::mouseClick(urlPage->MacroEdit(u"URLMacro"_s), Qt::LeftButton);
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(link->LinkGoToURL()->URLMacro(), u"https://example.invalid/$NAME$"_s);
    EXPECT_EQ(urlPage->MacroEdit(u"URLMacro"_s)->text(), u"https://example.invalid/$NAME$"_s);

    const std::unique_ptr<TWClass_Graphic> reread = SaveAndReread(u"links-saved.WLO"_s);
    const TWClass_WLConditionLink* stored = TextLink(*reread);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->ConditionLinkName(), u"Borehole site"_s);
    EXPECT_EQ(stored->ConditionLinkType(), Tcltype::tcl_withoutcondition);
    EXPECT_EQ(stored->Condition(), u"[DEPTH] > 20"_s);
    EXPECT_EQ(stored->CellTextFormat(), 4);
    EXPECT_EQ(stored->WLLink()->LinkType(), glinkt_GoToURL);
    EXPECT_EQ(stored->WLLink()->LinkGoToURL()->URLMacro(), u"https://example.invalid/$NAME$"_s);
    EXPECT_EQ(stored->WLLink()->HREFMacro(), u"<a href=\"$BORLEXHREF$\">"_s);
    ASSERT_NE(stored->WLLink()->LinkGetPortalPage(), nullptr);
    EXPECT_EQ(stored->WLLink()->LinkGetPortalPage()->LayoutName(), u"Site plan"_s);
    EXPECT_EQ(stored->WLLink()->LinkGetPortalPage()->QLSettings()->Item(0)->QVClassID(), 0);
}

TEST_F(LinkFramesFromClick, APictureLinkCannotChangeThePage)
{
    steps.DoubleClickAt(PicturePlace);
    ASSERT_TRUE(steps.Window().Props_PageActive());
    const auto* picture = ElementOf<TWClass_DrawPicture>(steps.Graphic());
    ASSERT_NE(picture, nullptr);
    TWClass_WLLink* link = picture->Picture()->WLPortalLink()->WLConditionLinks()->ConditionLink(0)->WLLink();
    auto* page = PageOf<TWFRM_WLLink>(link);
    ASSERT_NE(page, nullptr) << "the link's page";
    EXPECT_TRUE(page->KindButton(0)->isChecked());
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(page->KindButton(i)->isEnabled(), i != 2) << i;
    EXPECT_EQ(page->KindButton(2)->text(), LocalizedString(5918));
    ClickButton(page->KindButton(3));
    EXPECT_EQ(link->LinkType(), glinkt_GetPortalReport);
    ASSERT_NE(link->LinkGetPortalReport(), nullptr) << "the report's settings are made at once";
    EXPECT_TRUE(steps.PageCaptions().contains(link->LinkGetPortalReport()->GetUserClassName()));
}

// The quick-view value of a portal page is chosen among the classes its destination layout
// offers, the layout file beside the edited one; the value's number is what is saved. The query
// of the same link offers that layout's frame queries.
TEST_F(LinkFramesFromClick, AQuickViewValueIsChosenAmongTheDestinationLayoutsClasses)
{
    SavePortalDestinationLayout(driver.Folder() + u"Site plan.WLO"_s);
    steps.ShowProperties(*ElementOf<TWClass_DrawVarText>(steps.Graphic()));
    ASSERT_TRUE(steps.Window().Props_PageActive());
    TWClass_WLConditionLink* condition = TextLink(steps.Graphic());
    ASSERT_NE(condition, nullptr);
    ASSERT_NE(steps.PickPage(LocalizedString(5818)), nullptr);
    QTest::keyClick(steps.Panel().PropsTV(), Qt::Key_Right);
    driver.Settle();
    TWClass_WLLink* link = condition->WLLink();
    auto* portalPage = PageOf<TWFRM_WLGetPortalPage>(link->LinkGetPortalPage());
    ASSERT_NE(portalPage, nullptr) << "the portal page's page";
    steps.TypeAndLeave(portalPage->MacroEdit(u"LayoutName"_s), u"Site plan"_s);
    ASSERT_EQ(link->LinkGetPortalPage()->LayoutName(), u"Site plan"_s);

    TWClass_WLQLSetting* setting = link->LinkGetPortalPage()->QLSettings()->Item(0);
    ASSERT_NE(setting, nullptr);
    auto* settingPage = PageOf<TWFRM_WLQLSetting>(setting);
    ASSERT_NE(settingPage, nullptr) << "the quick-view value's page";
    // The stored number the layout does not offer stands as a bare number at the end.
    QStringList expected{ClassCaption(447), ClassCaption(476)};
    expected.sort(Qt::CaseInsensitive);
    expected.append(u"[5]"_s);
    QStringList offered;
    QString title;
    driver.OnWindow<TWFRM_DLG_SelectTable>([&](TWFRM_DLG_SelectTable& dialog) {
        title = dialog.windowTitle();
        QTreeWidget* view = dialog.TableView();
        for (int i = 0; i < view->topLevelItemCount(); ++i)
            offered.append(view->topLevelItem(i)->text(0));
        const qsizetype wanted = offered.indexOf(ClassCaption(447));
        ASSERT_GE(wanted, 0) << offered.join(u" | "_s).toStdString();
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Home);
        for (qsizetype i = 0; i < wanted; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        driver.Click(dialog.ButtonOK());
    });
    ClickEditButton(*settingPage->EdClass());
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(title, LocalizedString(3512));
    EXPECT_EQ(offered, expected);
    EXPECT_EQ(setting->QVClassID(), 447);
    settingPage = ShownPage<TWFRM_WLQLSetting>(steps);
    ASSERT_NE(settingPage, nullptr);
    EXPECT_EQ(settingPage->EdClass()->text(), ClassCaption(447));
    // Opened again, the picker stands on the chosen class; Cancel keeps it.
    QString current;
    driver.OnWindow<TWFRM_DLG_SelectTable>([&](TWFRM_DLG_SelectTable& dialog) {
        if (const QTreeWidgetItem* item = dialog.TableView()->currentItem())
            current = item->text(0);
        driver.Click(dialog.ButtonCancel());
    });
    ClickEditButton(*settingPage->EdClass());
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(current, ClassCaption(447));
    EXPECT_EQ(setting->QVClassID(), 447);

    // The query's name is written from the destination layout's frame queries.
    TWClass_WLQuery* query = link->LinkGetPortalPage()->Queries()->Item(0);
    ASSERT_NE(query, nullptr);
    auto* queryPage = PageOf<TWFRM_WLQuery>(query);
    ASSERT_NE(queryPage, nullptr) << "the query's page";
    QStringList tree;
    driver.OnWindow<TWFRM_DLG_EditMakro>([&](TWFRM_DLG_EditMakro& dialog) {
        TBorlexCxTreeList* list = dialog.ParamList();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* node = list->topLevelItem(i);
            tree.append(node->text(0));
            for (int c = 0; c < node->childCount(); ++c)
                tree.append(u"  "_s + node->child(c)->text(0));
        }
        driver.Click(dialog.ButtonCancel());
    });
    ClickEditButton(*queryPage->MacroEdit(u"QueryName"_s));
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(tree, (QStringList{u"Site plan"_s, u"  Boreholes"_s, u"  Wells"_s}));

    const std::unique_ptr<TWClass_Graphic> reread = SaveAndReread(u"links-chosen.WLO"_s);
    const TWClass_WLConditionLink* stored = TextLink(*reread);
    ASSERT_NE(stored, nullptr);
    ASSERT_NE(stored->WLLink()->LinkGetPortalPage(), nullptr);
    EXPECT_EQ(stored->WLLink()->LinkGetPortalPage()->LayoutName(), u"Site plan"_s);
    ASSERT_NE(stored->WLLink()->LinkGetPortalPage()->QLSettings()->Item(0), nullptr);
    EXPECT_EQ(stored->WLLink()->LinkGetPortalPage()->QLSettings()->Item(0)->QVClassID(), 447);
}
