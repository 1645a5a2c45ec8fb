// A quick-view layout changed in the quick view goes back where it comes from, and a layout's
// titles offered for quick change are changed in the quick view: from the click in the real main
// window, the layout marked in the editor, its title typed in the quick view's settings and the
// layout (of a folder or of a layout list) saved with File > Save.
#include "BorlexTestSupport.h"
#include "QVTestLayouts.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TGraphicsWindowSteps.h"

#include "editor/ui/TBorlexClassEditPanel.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/quickview/TW_GraphicQVClass.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/portal/TW_EmbeddedLayout.h"
#include "graphics/elements/portal/TW_EmbeddedLayouts.h"
#include "graphics/elements/portal/TW_EmbeddedLayoutsConfig.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_Commands.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWFRM_QVLayout.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexTreeView.h"

#include <QAbstractButton>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace QuickViewLayoutSaveTestDetail {

constexpr uint16_t TextSelectorClass = 499;

// The texts of the graphic's text elements, inside groups too, in order.
void CollectTexts(TWClass_GraphicObjects* objects, QStringList& texts)
{
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (auto* text = dynamic_cast<TWClass_DrawText*>(element))
            texts.append(text->TextParams()->Text());
        CollectTexts(TWClass_GraphicObjects::GroupChildren(element), texts);
    }
}

QStringList TextsOf(TWClass_Graphic& graphic)
{
    QStringList texts;
    CollectTexts(graphic.GraphicObjects(), texts);
    return texts;
}

QStringList TextsOfFile(const QString& file)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->LoadFromFileExt(file, nullptr);
    return TextsOf(*graphic);
}

// Types the text into the memo key by key, its old text selected and deleted first.
void TypeInto(TBorlexWindowDriver& driver, QWidget* memo, const QString& text)
{
    ASSERT_NE(memo, nullptr);
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Delete);
    QTest::keyClicks(memo, text);
    driver.Settle();
}

class QuickViewLayoutSave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Driver.Start();
        Driver.KeepMainWindowActive(true);
        Files = Driver.Folder() + u"files/"_s;
        QDir().mkpath(Files);
    }

    // The quick view opened; the list and the folder added on the tree root's page.
    TGRF_MAIN& QuickView(const QStringList& lists, const QStringList& folders)
    {
        TGRF_MAIN& window = Steps.Open(u"TB_QV"_s);
        Steps.PickPage(LocalizedString(3511));
        for (const QString& list : lists) {
            Driver.OnFileDialog(list);
            Driver.Click(qobject_cast<QAbstractButton*>(Steps.Control(u"SBNewList"_s)));
        }
        for (const QString& folder : folders) {
            Driver.OnFileDialog(folder);
            Driver.Click(qobject_cast<QAbstractButton*>(Steps.Control(u"SBNewFolder"_s)));
        }
        Driver.ExpectAllWindowsSeen();
        return window;
    }

    // The layout shown: the root's thumbnails, then those of the folders on the way.
    void Show(TGRF_MAIN& window, const QStringList& thumbnails)
    {
        Steps.PickPage(LocalizedString(3511));
        for (const QString& name : thumbnails)
            Steps.DoubleClickThumbnail(name);
        ASSERT_TRUE(Driver.WaitFor([&window] { return window.CurrentQVLayout() && window.CurrentQVLayout()->WGraphic(); }));
    }

    // The memo of the text setting among the layout page's quick settings.
    QWidget* TextSettingMemo()
    {
        TWFRM_QVLayout& page = Steps.QuickViewLayoutPage();
        QWidget* frame = page.findChild<QWidget*>(u"SubFrameTWClass_QVC_TextSelElement"_s);
        if (!frame) {
            ADD_FAILURE() << "the layout page shows no setting of the text";
            return nullptr;
        }
        return frame->findChild<QWidget*>(u"TextMemo"_s);
    }

    // "Edit details", then the title typed on the page of the text.
    void EditTitle(TGRF_MAIN& window, const QString& title)
    {
        Driver.Click(qobject_cast<QAbstractButton*>(TBorlexWindowDriver::Child(window, u"SBQV_Work"_s)));
        ASSERT_FALSE(window.QuickView_Visible()) << "the layout is in the editor";
        TWClass_DrawText* text = nullptr;
        for (qsizetype i = 0; i < Steps.Graphic().GraphicObjects()->Count() && !text; ++i)
            text = dynamic_cast<TWClass_DrawText*>(Steps.Graphic().GraphicObjects()->ElementAt(i));
        ASSERT_NE(text, nullptr);
        Steps.ShowProperties(*text);
        Steps.PickPage(LocalizedString(1008));
        TypeInto(Driver, Steps.Control(u"TextMemo"_s), title);
        EXPECT_EQ(TextsOf(Steps.Graphic()), QStringList{title});
    }

    // F10: the quick view again.
    void BackToQuickView(TGRF_MAIN& window)
    {
        QTest::keyClick(window.ActSurface()->viewport(), Qt::Key_F10);
        Driver.Settle();
        Driver.ExpectAllWindowsSeen();
        ASSERT_TRUE(window.QuickView_Visible());
    }

    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
    QString Files;
};

} // namespace QuickViewLayoutSaveTestDetail

using namespace QuickViewLayoutSaveTestDetail;

// The title marked for quick change in the editor and the text setting chosen in the layout's
// quick-settings tree; in the quick view the title is typed into its setting, then into
// "Edit quick settings", whose OK stores the layout with the new title.
TEST_F(QuickViewLayoutSave, ATitleMarkedForQuickChangeIsChangedInTheQuickView)
{
    const QString folder = Files + u"covers"_s;
    const QString file = folder + u"/Cover.WLO"_s;
    QDir().mkpath(folder);
    QVTestLayouts::TitledLayout(u"Cover"_s, u"Old title"_s)->SaveToFile(file);

    TGRF_MAIN& editor = Steps.Open();
    Steps.OpenFile(file);
    TWClass_DrawText* title = nullptr;
    for (qsizetype i = 0; i < Steps.Graphic().GraphicObjects()->Count() && !title; ++i)
        title = dynamic_cast<TWClass_DrawText*>(Steps.Graphic().GraphicObjects()->ElementAt(i));
    ASSERT_NE(title, nullptr);
    Steps.ShowProperties(*title);
    Steps.PickPage(LocalizedString(1008));
    Driver.Click(qobject_cast<QAbstractButton*>(Steps.Control(u"CBAllowQV"_s)));
    // The layout's quick settings: Edit opens the tree, the text setting is ticked.
    editor.ExecuteCommand(TGRF_Commands::CmdFilePage);
    Steps.PickPage(LocalizedString(3512));
    Driver.OnWindow<TDlg_TWProp>([this](TDlg_TWProp& dialog) {
        Steps.PickDialogPage(dialog, LocalizedString(3622));
        QTest::keyClick(dialog.ClassEditPanel()->PropertyTV(), Qt::Key_Space);
        Driver.Settle();
        Driver.Click(dialog.ButtonOK);
    });
    Driver.Click(qobject_cast<QAbstractButton*>(Steps.Control(u"SB_Work"_s)));
    Driver.ExpectAllWindowsSeen();
    Steps.Save();
    Driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(Steps.CloseWindow());
    {
        auto stored = TW_Borlex::CreateRoot<TWClass_Graphic>();
        stored->LoadFromFileExt(file, nullptr);
        ASSERT_NE(stored->QVClasses(), nullptr);
        bool offered = false;
        for (qsizetype i = 0; i < stored->QVClasses()->Count(); ++i)
            offered = offered || stored->QVClasses()->QVClass(i)->QVClassID() == TextSelectorClass;
        EXPECT_TRUE(offered) << "the layout offers the text setting";
    }

    TGRF_MAIN& window = QuickView({}, {folder});
    Show(window, {u"covers"_s, u"Cover"_s});
    TypeInto(Driver, TextSettingMemo(), u"Site 7"_s);
    EXPECT_EQ(TextsOf(*window.ActSurface()->Model().Graphic()), QStringList{u"Site 7"_s}) << "the drawing follows";
    EXPECT_EQ(TextsOfFile(file), QStringList{u"Old title"_s}) << "nothing stored yet";

    Driver.OnWindow<TDlg_TWProp>([this](TDlg_TWProp& dialog) {
        Steps.PickDialogPage(dialog, LocalizedString(3622));
        TW3PropertyFrame* page = dialog.ClassEditPanel()->FrameHandler().ActiveFrames().front();
        TypeInto(Driver, page->findChild<QWidget*>(u"TextMemo"_s), u"Site 8"_s);
        Driver.Click(dialog.ButtonOK);
    });
    Driver.Click(qobject_cast<QAbstractButton*>(TBorlexWindowDriver::Child(window, u"SBQV_Config"_s)));
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(TextsOf(*window.ActSurface()->Model().Graphic()), QStringList{u"Site 8"_s});
    EXPECT_EQ(TextsOfFile(file), QStringList{u"Site 8"_s}) << "OK stored the layout";
}

// "Edit details" takes a layout of the quick view into the editor; File > Save stores it where it
// comes from: a layout of a layout list into the list, a layout of a folder into its file, and a
// layout of the folder that embeds that file then shows its new content in the quick view.
TEST_F(QuickViewLayoutSave, FileSaveOfAQuickViewLayoutStoresItWhereItComesFrom)
{
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    list->AddLayout(*QVTestLayouts::TitledLayout(u"Cover"_s, u"Cover old"_s));
    const QString listFile = Files + u"Lists.WLL"_s;
    list->SaveToFileExt(listFile);
    const QString folder = Files + u"snips"_s;
    QDir().mkpath(folder);
    const QString part = folder + u"/Part.WLO"_s;
    QVTestLayouts::TitledLayout(u"Part"_s, u"Part old"_s)->SaveToFile(part);
    {
        std::unique_ptr<TWClass_Graphic> host = QVTestLayouts::Layout(u"Host"_s);
        auto* config = host->ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig);
        config->SetEnableEmbeddedLayouts(true);
        config->EmbeddedLayoutsConfig()->EmbeddedLayouts()->AddLayout()->SetLayoutFileName(part);
        host->SaveToFile(folder + u"/Host.WLO"_s);
    }

    TGRF_MAIN& window = QuickView({listFile}, {folder});
    // The list's layout edited and saved.
    Show(window, {u"Lists"_s, LocalizedString(3514), u"Cover"_s});
    EditTitle(window, u"Cover new"_s);
    Steps.Save();
    Driver.ExpectAllWindowsSeen();
    {
        auto stored = TW_Borlex::CreateRoot<TWClass_LayoutList>();
        stored->LoadFromFileExt(listFile);
        ASSERT_EQ(stored->LayoutCount(), 1);
        EXPECT_EQ(TextsOf(*stored->Layout(0)), QStringList{u"Cover new"_s});
    }
    EXPECT_FALSE(window.ActSurface()->Model().IsGraphicChanged());

    // The folder's layout edited and saved: the layout embedding it shows the new title.
    BackToQuickView(window);
    Show(window, {u"snips"_s, u"Part"_s});
    EditTitle(window, u"Part new"_s);
    Steps.Save();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(TextsOfFile(part), QStringList{u"Part new"_s});
    BackToQuickView(window);
    Show(window, {u"snips"_s, u"Host"_s});
    EXPECT_TRUE(TextsOf(*window.ActSurface()->Model().Graphic()).contains(u"Part new"_s))
        << TextsOf(*window.ActSurface()->Model().Graphic()).join(u", "_s).toStdString();
}
