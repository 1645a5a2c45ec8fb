// The pages of an element's portal links in the graphics window, from the double click on the
// element: the kinds a link may use, the condition of a conditional link, the quick-view value of a
// portal page; what was chosen and typed is in the saved layout. The macro editors of the link's
// parts offer the fields of the element that holds the link.
#include "ButtonEditClick.h"
#include "PortalTestLayout.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TGraphicsWindowSteps.h"

#include "automation/links/TW_WLConditionLink.h"
#include "automation/links/TW_WLConditionLinks.h"
#include "automation/links/TW_WLGetPortalPage.h"
#include "automation/links/TW_WLGetPortalReport.h"
#include "automation/links/TW_WLGoToURL.h"
#include "automation/links/TW_WLLink.h"
#include "automation/links/TW_WLObjectID.h"
#include "automation/links/TW_WLObjectIDs.h"
#include "automation/links/TW_WLQLSettingParam.h"
#include "automation/links/TW_WLQLSettingParams.h"
#include "automation/links/TW_WLQueryParam.h"
#include "automation/links/TW_WLQueryParams.h"
#include "automation/links/TW_WLQLSetting.h"
#include "automation/links/TW_WLQLSettings.h"
#include "automation/links/TW_WLQueries.h"
#include "automation/links/TW_WLQuery.h"
#include "automationserver/ui/TWFRM_WLConditionLink.h"
#include "automationserver/ui/TWFRM_WLGetPortalPage.h"
#include "automationserver/ui/TWFRM_WLGoToURL.h"
#include "automationserver/ui/TWFRM_WLLink.h"
#include "automationserver/ui/TWFRM_PortalMacroFrame.h"
#include "automationserver/ui/TWFRM_WLObjectID.h"
#include "automationserver/ui/TWFRM_WLQLSettingParam.h"
#include "automationserver/ui/TWFRM_WLQueryParam.h"
#include "automationserver/ui/TWFRM_WLQLSetting.h"
#include "automationserver/ui/TWFRM_WLQuery.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrameParams.h"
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
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexTreeView.h"
#include "logs/elements/TW_DrawVarText.h"
#include "objects/TObjectDatabaseAccess.h"

#include <QTest>
#include <QTreeWidgetItemIterator>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace LinkFramesFromClickDetail {

const TWRect TextPlace{400, 400, 1600, 700};
const TWRect PicturePlace{400, 1200, 1400, 2000};

// A graphic with its portal functions on and the layer "Layer 1" current, whose number is given.
std::unique_ptr<TWClass_Graphic> PortalGraphic(uint8_t& layer)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig)->SetEnablePortalFunctions(true);
    TWClass_Layers* layers = graphic->Layers();
    if (!layers->FindLayer(u"Layer 1"_s))
        layers->AddNewLayer(u"Layer 1"_s);
    layer = layers->FindLayer(u"Layer 1"_s)->Number();
    graphic->GraphicLayers()->SetActLayer(layer);
    return graphic;
}

// An element of the class placed on the layer among the objects.
template <class T> T* PlaceElement(TWClass_GraphicObjects& objects, const TWRect& place, uint8_t layer)
{
    auto* element = objects.AddClassToCollection<T>();
    element->SetElementPosition(place);
    element->Basic()->SetLayer(layer);
    element->SetExtention();
    return element;
}

// A macro text showing the name, with a first conditional link of that name, type and condition.
TWClass_WLConditionLink* AddLinkedText(TWClass_GraphicObjects& objects, const TWRect& place, uint8_t layer,
                                       const QString& name, Tcltype type, const QString& condition)
{
    auto* text = PlaceElement<TWClass_DrawVarText>(objects, place, layer);
    text->TextParams()->SetText(u"$NAME$"_s);
    TWClass_WLConditionLink* link = text->GetConditionLinks()->AddConditionLink();
    link->SetConditionLinkName(name);
    link->SetConditionLinkType(type);
    link->SetCondition(condition);
    return link;
}

// A layout with its portal functions on, a macro text whose one link is a data-set condition
// leading to a portal page with one quick-view value (class 5), and a picture with one link.
QString SavedLinkLayout(const QString& file)
{
    uint8_t layer = 0;
    auto layout = PortalGraphic(layer);
    layout->SetIsLayout(true);
    layout->SetDescription(u"Links"_s);
    TWClass_WLConditionLink* condition = AddLinkedText(*layout->GraphicObjects(), TextPlace, layer, u"Site"_s,
                                                       Tcltype::tcl_recordcondition, u"[DEPTH] > 10"_s);
    condition->WLLink()->SetLinkType(glinkt_GetPortalPage);
    condition->WLLink()->LinkGetPortalPageNeeded()->QLSettings()->AddItem()->SetQVClassID(5);
    condition->WLLink()->LinkGetPortalPageNeeded()->Queries()->AddItem();

    auto* picture = PlaceElement<TWClass_DrawPicture>(*layout->GraphicObjects(), PicturePlace, layer);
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

namespace LinkFramesFromClickDetail {

const TWRect FramePlace{300, 300, 2300, 2300};
const TWRect FramedTextPlace{500, 500, 1700, 800};

// A graphic (not a layout, so that its frame keeps its object) whose single-object frame shows
// the borehole locationID of project PIT007 in "Site A"; inside it a macro text with two
// conditional links: one on the cell content going to a website, one on the data set going to a
// portal page with an object id, a query parameter and a quick-view value's parameter.
QString SavedFramedLinkGraphic(const QString& file, int32_t locationID)
{
    uint8_t layer = 0;
    auto graphic = PortalGraphic(layer);
    auto* frame = PlaceElement<TWClass_SObjectFrame>(*graphic->GraphicObjects(), FramePlace, layer);
    TWClass_SObjectFrameParams* params = frame->FrameParams();
    params->SetConnectionType(WLSCon_Link);
    params->ProjectParams()->SetPrjID(u"PIT007"_s);
    params->ProjectParams()->SetPrjName(u"Pit 7"_s);
    params->ProjectParams()->SetPrjDatabaseName(u"Site A"_s);
    params->SetLocationID(static_cast<int16_t>(locationID));

    TWClass_WLConditionLink* onCell = AddLinkedText(*frame->Children(), FramedTextPlace, layer, u"Cell"_s,
                                                    Tcltype::tcl_resultcondition, u"%CELLTEXT% = 'A'"_s);
    onCell->SetCellTextFormat(0);
    onCell->WLLink()->SetLinkType(glinkt_GoToURL);
    onCell->WLLink()->SetHREFMacro(u"<a href=\"$BORLEXHREF$\">"_s);
    onCell->WLLink()->LinkGoToURL()->SetURLMacro(u"https://example.invalid/$NAME$"_s);
    // The second entry of the same list.
    TWClass_WLConditionLink* onRecord =
        static_cast<TWClass_WLConditionLinks*>(onCell->GetParentClass(TWClass_WLConditionLinks::StaticClass()))
            ->AddConditionLink();
    onRecord->SetConditionLinkName(u"Record"_s);
    onRecord->SetConditionLinkType(Tcltype::tcl_recordcondition);
    onRecord->SetCondition(u"[DEPTH] > 10"_s);
    onRecord->WLLink()->SetLinkType(glinkt_GetPortalPage);
    TWClass_WLGetPortalPage* portalPage = onRecord->WLLink()->LinkGetPortalPageNeeded();
    portalPage->SetLayoutName(u"Site plan"_s);
    portalPage->ObjectIDs()->AddItem()->SetObjectID(u"$LOCID$"_s);
    TWClass_WLQuery* query = portalPage->Queries()->AddItem();
    query->SetQueryName(u"Wells"_s);
    query->QueryParams()->AddItem()->SetParam(u"$DEPTH$"_s);
    TWClass_WLQLSetting* setting = portalPage->QLSettings()->AddItem();
    setting->SetQVClassID(447);
    setting->QVCParams()->AddItem()->SetParam(u"5"_s);
    graphic->SetGRLPagesC();
    graphic->SaveToFile(file);
    return file;
}

// The page of the class the panel shows now; none.
template <class T> T* VisiblePage(TGraphicsWindowSteps& steps)
{
    for (TW3PropertyFrame* frame : steps.Frames())
        if (auto* page = dynamic_cast<T*>(frame); page && page->isVisible())
            return page;
    return nullptr;
}

// The node texts of the macro editor's field list, children indented.
QStringList FieldTree(const TWFRM_DLG_EditMakro& dialog)
{
    QStringList texts;
    const TBorlexCxTreeList* list = dialog.ParamList();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* node = list->topLevelItem(i);
        texts.append(node->text(0));
        for (int c = 0; c < node->childCount(); ++c)
            texts.append(u"  "_s + node->child(c)->text(0));
    }
    return texts;
}

} // namespace LinkFramesFromClickDetail

// The registered database "Site A" with one borehole, and the graphic whose frame shows it open
// in the graphics window.
class LinkFieldTreesFromClick : public ::testing::Test
{
protected:
    void SetUp() override
    {
        driver.Start();
        // The condition field opens its editor when it takes the focus, as on a desktop.
        driver.KeepMainWindowActive(true);
        CreateDatabaseWithProject(driver, u"Site A"_s, driver.Folder() + u"a.db"_s, u"Pit 7"_s, u"PIT007"_s);
        TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(u"Site A"_s);
        ASSERT_TRUE(database && database->WDODatabase()) << "the database did not open";
        TObjectDatabaseAccess access(*database->WDODatabase(), database);
        const int32_t id = access.OBJECT_AddNewToProject(u"BOREHOLE"_s, u"PIT007"_s);
        access.OBJECT_ReplaceObjectGeneralData(u"PIT007"_s, id, {u"LONGNAME=BH 1"_s});
        driver.ExpectAllWindowsSeen();
        steps.Open();
        steps.OpenFile(SavedFramedLinkGraphic(driver.Folder() + u"framed.WLO"_s, id));
    }

    TBorlexWindowDriver driver;
    TGraphicsWindowSteps steps{driver};
};

// Each part of a link, its page opened in the element's page tree and its macro button pressed,
// offers the fields the element gives for it: the cell content for a condition on the cell, the
// object's location variables for an object id, its master data, the data source's fields and
// its location variables for the other macro texts. Cancel keeps what was stored.
TEST_F(LinkFieldTreesFromClick, EachPartOfALinkOffersTheFieldsOfItsElement)
{
    const auto* frame = ElementOf<TWClass_SObjectFrame>(steps.Graphic());
    ASSERT_NE(frame, nullptr);
    auto* text = dynamic_cast<TWClass_DrawVarText*>(frame->Children()->ElementAt(0));
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->DATA_GetObject(), nullptr) << "the frame shows no object";
    steps.ShowProperties(*text);
    ASSERT_TRUE(steps.Window().Props_PageActive());
    TWClass_WLConditionLink* onCell = text->GetConditionLinks()->ConditionLink(0);
    TWClass_WLConditionLink* onRecord = text->GetConditionLinks()->ConditionLink(1);
    ASSERT_TRUE(onCell && onRecord);
    TWClass_WLGetPortalPage* portalPage = onRecord->WLLink()->LinkGetPortalPage();
    ASSERT_NE(portalPage, nullptr);
    TWClass_WLQLSettingParam* settingParam = portalPage->QLSettings()->Item(0)->QVCParams()->Item(0);
    TWClass_WLQueryParam* queryParam = portalPage->Queries()->Item(0)->QueryParams()->Item(0);
    TWClass_WLObjectID* objectID = portalPage->ObjectIDs()->Item(0);
    ASSERT_TRUE(settingParam && queryParam && objectID);

    // Each node of the page tree as the user opens it: its parents opened, then a click.
    const auto openPage = [&](const TW_Borlex* object) -> bool {
        for (int round = 0; round < 8; ++round) {
            for (QTreeWidgetItemIterator it(steps.Panel().PropsTV()); *it; ++it)
                if (TBorlexFrameHandler::GetNodeBorlexClass(*it) == object)
                    return steps.PickPageOf(object) != nullptr;
            // Open the deepest node on the way that is still closed.
            const TW_Borlex* closed = nullptr;
            for (const TW_Borlex* part = object->ParentBorlex(); part && !closed; part = part->ParentBorlex())
                for (QTreeWidgetItemIterator it(steps.Panel().PropsTV()); *it && !closed; ++it)
                    if (TBorlexFrameHandler::GetNodeBorlexClass(*it) == part)
                        closed = part;
            if (!closed || !steps.PickPageOf(closed))
                return false;
            QTest::keyClick(steps.Panel().PropsTV(), Qt::Key_Right);
            driver.Settle();
        }
        return false;
    };

    const QStringList cellFields{LocalizedString(3308), u"  "_s + LocalizedString(3439),
                                 u"  "_s + LocalizedString(4133)};
    struct Case
    {
        const char* part;
        TW_Borlex* object;
        // Opens the macro editor from the shown page.
        std::function<void()> press;
        std::function<QString()> stored;
    };
    const auto macroButton = [&](const QString& name) {
        return [&, name] {
            for (TW3PropertyFrame* frame : steps.Frames())
                if (auto* page = dynamic_cast<TWFRM_PortalMacroFrame*>(frame);
                    page && page->isVisible() && page->MacroEdit(name)) {
                    ClickEditButton(*page->MacroEdit(name));
                    return;
                }
            ADD_FAILURE() << "no page shows the field " << name.toStdString();
        };
    };
    // Entering the condition field opens its editor.
    const auto enterCondition = [&] {
        auto* page = VisiblePage<TWFRM_WLConditionLink>(steps);
        ASSERT_NE(page, nullptr);
        QTest::mouseClick(page->MemCondition()->viewport(), Qt::LeftButton);
    };
    const std::vector<Case> cases{
        {"condition on the cell", onCell,
         enterCondition,
         [&] { return onCell->Condition(); }},
        {"condition on the data set", onRecord,
         enterCondition,
         [&] { return onRecord->Condition(); }},
        {"link", onCell->WLLink(),
         [&] {
             auto* page = VisiblePage<TWFRM_WLLink>(steps);
             ASSERT_NE(page, nullptr);
             driver.Click(page->BtnBuild());
         },
         [&] { return onCell->WLLink()->HREFMacro(); }},
        {"website", onCell->WLLink()->LinkGoToURL(), macroButton(u"URLMacro"_s),
         [&] { return onCell->WLLink()->LinkGoToURL()->URLMacro(); }},
        {"object id", objectID, macroButton(u"ObjectID"_s), [&] { return objectID->ObjectID(); }},
        {"query parameter", queryParam, macroButton(u"Param"_s), [&] { return queryParam->Param(); }},
        {"quick-view parameter", settingParam, macroButton(u"Param"_s), [&] { return settingParam->Param(); }},
    };
    std::map<std::string, QStringList> offered;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        ASSERT_TRUE(openPage(c.object)) << "its page";
        driver.Settle();
        const QString before = c.stored();
        driver.OnWindow<TWFRM_DLG_EditMakro>([&](TWFRM_DLG_EditMakro& dialog) {
            offered[c.part] = FieldTree(dialog);
            dialog.Memo()->setFocus();
            QTest::keyClicks(dialog.Memo(), u"x"_s);
            driver.Click(dialog.ButtonCancel());
        });
        c.press();
        driver.Settle();
        driver.ExpectAllWindowsSeen();
        EXPECT_EQ(c.stored(), before) << "Cancel keeps the stored text";
    }
    EXPECT_EQ(offered["condition on the cell"], cellFields);
    // The macro text has no data source query whose fields a data-set condition could offer.
    EXPECT_EQ(offered["condition on the data set"], QStringList());
    // An object id: the borehole's location variables, its LOCID among them.
    const QStringList locationVariables = offered["object id"];
    ASSERT_FALSE(locationVariables.isEmpty());
    EXPECT_EQ(locationVariables.first(), LocalizedString(3308));
    EXPECT_TRUE(locationVariables.contains(u"  LOCID"_s)) << locationVariables.join(u" | "_s).toStdString();
    EXPECT_FALSE(locationVariables.contains(u"  Name"_s)) << "no master data for an object id";
    // The other macro texts: the borehole's master data first, then the same location variables.
    for (const char* part : {"link", "website", "query parameter", "quick-view parameter"}) {
        SCOPED_TRACE(part);
        const QStringList tree = offered[part];
        ASSERT_GT(tree.size(), locationVariables.size());
        EXPECT_EQ(tree.first(), u"Borehole general data"_s);
        EXPECT_TRUE(tree.contains(u"  Name"_s)) << tree.join(u" | "_s).toStdString();
        EXPECT_EQ(tree.mid(tree.size() - locationVariables.size()), locationVariables);
    }
}
