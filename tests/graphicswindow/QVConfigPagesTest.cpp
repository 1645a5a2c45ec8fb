// The pages of the quick-view configuration, the tree's folders and the quick-settings tree,
// used as a user uses them: clicks, typed text and the file and folder dialogs; afterwards the
// tree, the configuration and the settings it is stored in are checked.
#include "ButtonHintCheck.h"
#include "MessageDialogRecorder.h"
#include "PropertyFrameHost.h"
#include "PropertyFrameTestSupport.h"
#include "QVTestLayouts.h"

#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/quickview/TW_GraphicQVClass.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/documents/quickview/TW_QVC_DataSeqRangeSelElement.h"
#include "graphics/documents/quickview/TW_QVC_ScaleParamsHorScale.h"
#include "graphics/documents/quickview/TW_QVC_SelectionSelElement.h"
#include "graphics/documents/quickview/TW_QuickSettingsTreeHook.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"
#include "graphicswindow/quickview/TQVConfig.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVLoader.h"
#include "graphicswindow/quickview/TQVPageObjects.h"
#include "graphicswindow/quickview/TQVSelectors.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/ui/qvconfig/QVConfigFrameRegistration.h"
#include "graphicswindow/ui/qvconfig/QVConfigTreeDialog.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_SelectionSelElement.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVHints.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVLayoutFolder.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVLayoutsConfig.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVLayoutsFavoured.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTreeView.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

// An element that applies the text and the selection selectors.
class TQVPagesTestElement : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TQVPagesTestElement)

public:
    void InitProperties() override
    {
        TWClass_GraphicElementar::InitProperties();
        Basic()->SetIdent(WLOT_DrawRectangle);
    }
    TWClass_GraphicElementar* QView_IAmQVClassHandler(TW_Borlex* config) override
    {
        const QString name = config ? config->ClassType().Name() : QString();
        return name == u"TWClass_QVC_TextSelElement"_s || name == u"TWClass_QVC_SelectionSelElement"_s
                   ? this
                   : nullptr;
    }
};

BORLEX_CLASS_IMPL(TQVPagesTestElement, TWClass_GraphicElementar)

namespace QVConfigPagesTestDetail {

const QString PagesSettingsKey = u"ChildWindows\\GRFMAIN"_s;

// The program's image lists (the buttons' pictures) for the lifetime of the object.
class TPagesImages
{
public:
    TPagesImages() { CreateBorlexImages(); }
    ~TPagesImages() { FreeBorlexImages(); }
    TPagesImages(const TPagesImages&) = delete;
    TPagesImages& operator=(const TPagesImages&) = delete;
};

// Plays the user at the file and folder dialogs: each dialog that comes up gets the next answer;
// one past the last answer is cancelled and counted.
class TPagesDialogUser
{
public:
    using TAnswer = std::function<void(QFileDialog&)>;
    explicit TPagesDialogUser(std::vector<TAnswer> answers) : FAnswers(std::move(answers))
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Poll(); });
        FTimer.start(0);
    }
    int Unexpected = 0;

private:
    void Poll()
    {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || FPending)
            return;
        FPending = true;
        QTimer::singleShot(0, &FTimer, [this, guard = QPointer<QFileDialog>(dialog)] {
            FPending = false;
            if (!guard || !guard->isVisible())
                return;
            if (FNext < FAnswers.size()) {
                FAnswers[FNext++](*guard);
            } else {
                ++Unexpected;
                guard->reject();
            }
        });
    }

    std::vector<TAnswer> FAnswers;
    size_t FNext = 0;
    bool FPending = false;
    QTimer FTimer;
};

// Types the file's full name into the dialog's name line and opens it.
TPagesDialogUser::TAnswer AnswerFile(const QString& file)
{
    return [file](QFileDialog& dialog) {
        dialog.findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(file);
        static_cast<QDialog&>(dialog).accept();
    };
}

TPagesDialogUser::TAnswer AnswerFolder(const QString& folder)
{
    return [folder](QFileDialog& dialog) {
        dialog.setDirectory(folder);
        static_cast<QDialog&>(dialog).accept();
    };
}

void PressKey(QAbstractButton* button)
{
    QApplication::setActiveWindow(button->window());
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    QApplication::processEvents();
}

void ClickOn(QAbstractButton* button)
{
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
}

// Selects the row of the text with a click on it.
void ClickViewRow(TBorlexListView* view, const QString& text)
{
    QTreeWidgetItem* item = view->FindItemByCaption(text, true);
    ASSERT_NE(item, nullptr) << text.toStdString();
    const QPoint at = view->visualItemRect(item).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
}

QStringList ViewRows(const TBorlexListView* view)
{
    QStringList rows;
    for (int i = 0; i < view->ItemsCount(); ++i)
        rows.append(view->topLevelItem(i)->text(0));
    return rows;
}

QStringList ListStrings(const TWClass_StringList& list)
{
    QStringList result;
    for (qsizetype i = 0; i < list.Count(); ++i)
        result.append(list.GetString(i));
    return result;
}

QStringList TreeRootSources(const TWClass_QVLayouts& tree)
{
    QStringList sources;
    for (const auto& root : tree.LayoutFolders())
        sources.append(root->SourceName);
    return sources;
}

// The notifications of the kind heard so far (the host hears them queued).
std::vector<uint16_t> HeardParams(const TPropertyFrameHost& host, uint16_t kind)
{
    QApplication::processEvents();
    std::vector<uint16_t> params;
    for (const auto& [notification, param, sender] : host.Notes)
        if (notification == kind)
            params.push_back(param);
    return params;
}

template <class TFrame> TFrame* ShownPage(TPropertyFrameHost& host, TW_Borlex* object)
{
    RegisterFrameClasses();
    host.Handler.SetPropertyObject(object);
    QApplication::processEvents();
    host.Notes.clear();
    TFrame* frame = nullptr;
    for (size_t i = 0; !frame && host.Frame(i); ++i)
        frame = dynamic_cast<TFrame*>(host.Frame(i));
    EXPECT_NE(frame, nullptr);
    return frame;
}

void SaveLayoutList(const QString& fileName, const QStringList& layouts)
{
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    for (const QString& name : layouts)
        list->AddLayout(*QVTestLayouts::Layout(name));
    list->SaveToFileExt(fileName);
}

QStringList FolderLayoutNames(const TWClass_QVLayoutFolder& folder)
{
    std::vector<TWClass_QVLayout*> layouts;
    folder.CollectLayouts(layouts);
    QStringList names;
    for (const TWClass_QVLayout* layout : layouts)
        names.append(QFileInfo(layout->FileName).fileName());
    return names;
}

} // namespace QVConfigPagesTestDetail

// A user's settings file, a program-data folder whose INI prescribes one layout list and one
// layout folder for all users, the configuration as the tree restores it and the program's tree.
class QVConfigPagesTest : public ::testing::Test
{
protected:
    using TPagesImages = QVConfigPagesTestDetail::TPagesImages;
    void SetUp() override
    {
        using namespace QVConfigPagesTestDetail;
        ASSERT_TRUE(FFolder.isValid());
        FPrevious = ExtReg_RegistryFileName();
        ExtReg_SetRegistryFileName(Path(u"registry.ini"_s));
        QDir root(FFolder.path());
        ASSERT_TRUE(root.mkpath(u"data/LAYOUTS"_s));
        ASSERT_TRUE(root.mkpath(u"shared"_s));
        ASSERT_TRUE(root.mkpath(u"mine/sub"_s));
        IniList = Path(u"data/LAYOUTS/Company.WLL"_s);
        SaveLayoutList(IniList, {u"Company plan"_s});
        IniFolder = Path(u"shared"_s);
        QVTestLayouts::SaveLayout(Path(u"shared/Shared.WLO"_s), u"Shared"_s);
        QFile ini(Path(u"data/BORLEX.INI"_s));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[LayoutLists]\n1=$%BORLEXROOT$\\LAYOUTS\\Company.WLL\n[LayoutFolders]\n1=" +
                  IniFolder.toUtf8() + "\n");
        ini.close();
        FreeConfiguration();
        CreateConfiguration({QString(), Path(u"data"_s), false, QString()});
        GraphicEditorOptions() = TGraphicEditorOptions();

        Config = TW_Borlex::CreateRoot<TWClass_QVLayoutsConfig>();
        Config->REGRestore(QVLConfigRegOption::CRG_FullSave);
        QStringList errors;
        Tree = &CreateQVLayouts(ListStrings(*Config->LayoutLists()), ListStrings(*Config->LayoutFolders()),
                                errors);
        ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
    void TearDown() override
    {
        DoneQVLayouts();
        FreeConfiguration();
        GraphicEditorOptions() = TGraphicEditorOptions();
        ExtReg_SetRegistryFileName(FPrevious);
    }
    QString Path(const QString& relative) const { return FFolder.filePath(relative); }

    TPagesImages FImages;
    QTemporaryDir FFolder;
    QString FPrevious;
    QString IniList;
    QString IniFolder;
    std::unique_ptr<TWClass_QVLayoutsConfig> Config;
    TWClass_QVLayouts* Tree = nullptr;
};

TEST_F(QVConfigPagesTest, ListsAreAddedRemovedAndRefreshedInTheTreeAndTheConfiguration)
{
    using namespace QVConfigPagesTestDetail;
    const QString mine = Path(u"mine/Mine.WLL"_s);
    SaveLayoutList(mine, {u"Profile"_s, u"Site plan"_s});
    TPropertyFrameHost host(QSize(700, 480));
    auto* frame = ShownPage<TWFRM_QVLayoutsConfig>(host, Config.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(ButtonsThatSayNothing(host.Window).isEmpty())
        << ButtonsThatSayNothing(host.Window).join(u", "_s).toStdString();
    EXPECT_EQ(frame->ListsView()->headerItem()->text(0), LocalizedString(3536));
    EXPECT_EQ(ViewRows(frame->ListsView()), QStringList{IniList});
    EXPECT_FALSE(frame->SBRemoveList()->isEnabled());
    EXPECT_FALSE(frame->SBRefreshList()->isEnabled());

    TMessageDialogRecorder dialogs;
    {
        TPagesDialogUser user({AnswerFile(mine)});
        ClickOn(frame->SBNewList());
        EXPECT_EQ(user.Unexpected, 0);
    }
    EXPECT_TRUE(dialogs.Texts().isEmpty()) << dialogs.Texts().join(u'\n').toStdString();
    EXPECT_EQ(ListStrings(*Config->LayoutLists()), (QStringList{IniList, mine}));
    // The list roots stay in the order of their names.
    const QString dataLayouts = Path(u"data/LAYOUTS/"_s);
    EXPECT_EQ(TreeRootSources(*Tree), (QStringList{IniList, mine, dataLayouts, IniFolder}));
    EXPECT_EQ(ViewRows(frame->ListsView()), (QStringList{IniList, mine}));
    EXPECT_FALSE(HeardParams(host, fnt_SelectionChange).empty());
    EXPECT_TRUE(HeardParams(host, fnt_PropertyChange).empty());

    // The same file again: the warning, nothing added.
    {
        TPagesDialogUser user({AnswerFile(mine)});
        ClickOn(frame->SBNewList());
    }
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(dialogs.Requests[0].Text.simplified(),
              u"The entry '%1' already exists."_s.arg(mine).simplified());
    EXPECT_EQ(dialogs.Requests[0].Caption, LocalizedString(1084));
    EXPECT_EQ(ListStrings(*Config->LayoutLists()).count(mine), 1);
    EXPECT_EQ(Tree->LayoutFolders().size(), 4u);

    // The INI's list can be refreshed, never removed.
    ClickViewRow(frame->ListsView(), IniList);
    EXPECT_FALSE(frame->SBRemoveList()->isEnabled());
    EXPECT_TRUE(frame->SBRefreshList()->isEnabled());

    // A refresh reads the changed file again.
    SaveLayoutList(mine, {u"Profile"_s, u"Site plan"_s, u"Section"_s});
    ClickViewRow(frame->ListsView(), mine);
    ClickOn(frame->SBRefreshList());
    TWClass_QVLayoutFolder* root = Tree->FindARootFolder(qvlft_LayoutList, mine);
    ASSERT_NE(root, nullptr);
    std::vector<TWClass_QVLayout*> layouts;
    root->CollectLayouts(layouts);
    EXPECT_EQ(layouts.size(), 3u);

    // Saved: the user's list only, never the INI's.
    Config->REGSave(QVLConfigRegOption::CRG_FullSave);
    EXPECT_EQ(ExtReg_ReadString(PagesSettingsKey, u"QVLayoutLists"_s, u"E0"_s, QString()), mine);
    EXPECT_EQ(ExtReg_ReadString(PagesSettingsKey, u"QVLayoutLists"_s, u"E1"_s, QString()), QString());
    Config->REGRestore(QVLConfigRegOption::CRG_FullSave);
    frame->RunSetupEdits();

    // Remove: No keeps it, Yes takes it out of the tree and the configuration.
    ClickViewRow(frame->ListsView(), mine);
    dialogs.Answers = {mrNo};
    ClickOn(frame->SBRemoveList());
    ASSERT_EQ(dialogs.Requests.size(), 2u);
    EXPECT_EQ(dialogs.Requests[1].Text.simplified(),
              u"Do you really want to remove the entry '%1' ?"_s.arg(mine).simplified());
    EXPECT_EQ(dialogs.Requests[1].Caption, LocalizedString(1732));
    EXPECT_TRUE(Config->LayoutLists()->HasString(mine, true));
    dialogs.Answers = {mrYes};
    ClickViewRow(frame->ListsView(), mine);
    ClickOn(frame->SBRemoveList());
    EXPECT_FALSE(Config->LayoutLists()->HasString(mine, true));
    EXPECT_EQ(Tree->FindARootFolder(qvlft_LayoutList, mine), nullptr);
    EXPECT_EQ(Tree->LayoutLists().size(), 1u);
    EXPECT_EQ(ViewRows(frame->ListsView()), QStringList{IniList});

    // Nothing of the user's is left: the empty list is stored as such.
    Config->REGSave(QVLConfigRegOption::CRG_FullSave);
    EXPECT_TRUE(Ext_RegSectionExists(PagesSettingsKey, u"QVLayoutLists"_s));
    EXPECT_EQ(ExtReg_ReadString(PagesSettingsKey, u"QVLayoutLists"_s, u"E0"_s, QString()), QString());
    EXPECT_TRUE(HeardParams(host, fnt_PropertyChange).empty());
}

TEST_F(QVConfigPagesTest, AListThatCannotBeLoadedIsRefusedWithItsMessage)
{
    using namespace QVConfigPagesTestDetail;
    const QString broken = Path(u"mine/Broken.WLL"_s);
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a layout list at all");
    }
    QStringList shown;
    const TApplicationExceptionHook previous = SetApplicationExceptionHook([&shown](const std::exception& e) {
        QStringList lines;
        GetErrorMessages(e, lines);
        shown.append(lines);
    });
    const QStringList listsBefore = ListStrings(*Config->LayoutLists());
    const size_t rootsBefore = Tree->LayoutFolders().size();
    {
        TPropertyFrameHost host(QSize(700, 480));
        auto* frame = ShownPage<TWFRM_QVLayoutsConfig>(host, Config.get());
        ASSERT_NE(frame, nullptr);
        TPagesDialogUser user({AnswerFile(broken)});
        ClickOn(frame->SBNewList());
        EXPECT_EQ(ViewRows(frame->ListsView()), listsBefore);
        EXPECT_TRUE(HeardParams(host, fnt_SelectionChange).empty());
    }
    SetApplicationExceptionHook(previous);
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_EQ(ListStrings(*Config->LayoutLists()), listsBefore);
    EXPECT_EQ(Tree->LayoutFolders().size(), rootsBefore);
    EXPECT_EQ(Tree->LayoutLists().size(), 1u);
}

TEST_F(QVConfigPagesTest, FoldersAreAddedOnceAndRefreshed)
{
    using namespace QVConfigPagesTestDetail;
    const QString mine = Path(u"mine"_s);
    QVTestLayouts::SaveLayout(Path(u"mine/sub/First.WLO"_s), u"First"_s);
    TPropertyFrameHost host(QSize(700, 480));
    auto* frame = ShownPage<TWFRM_QVLayoutsConfig>(host, Config.get());
    ASSERT_NE(frame, nullptr);
    const QStringList before = ListStrings(*Config->LayoutFolders());

    TMessageDialogRecorder dialogs;
    {
        TPagesDialogUser user({AnswerFolder(mine)});
        ClickOn(frame->SBNewFolder());
        EXPECT_EQ(user.Unexpected, 0);
    }
    EXPECT_TRUE(dialogs.Texts().isEmpty()) << dialogs.Texts().join(u'\n').toStdString();
    const QString added = mine + u'/';
    EXPECT_EQ(ListStrings(*Config->LayoutFolders()), before + QStringList{added});
    TWClass_QVLayoutFolder* root = Tree->FindARootFolder(qvlft_folder, added);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(FolderLayoutNames(*root), QStringList{u"First.WLO"_s});

    // The folder again, or one below it: the warning, nothing added.
    for (const QString& again : {mine, Path(u"mine/sub"_s)}) {
        TPagesDialogUser user({AnswerFolder(again)});
        ClickOn(frame->SBNewFolder());
    }
    ASSERT_EQ(dialogs.Requests.size(), 2u);
    EXPECT_EQ(dialogs.Requests[1].Text.simplified(),
              u"The folder '%1' was already chosen or is a sub-folder of another selected folder."_s
                  .arg(Path(u"mine/sub/"_s))
                  .simplified());
    EXPECT_EQ(dialogs.Requests[1].Caption, LocalizedString(1084));
    EXPECT_EQ(ListStrings(*Config->LayoutFolders()), before + QStringList{added});

    // The INI's folder can't be removed; a refresh finds a new layout.
    ClickViewRow(frame->FoldersView(), IniFolder);
    EXPECT_FALSE(frame->SBRemoveFolder()->isEnabled());
    QVTestLayouts::SaveLayout(Path(u"mine/Second.WLO"_s), u"Second"_s);
    ClickViewRow(frame->FoldersView(), added);
    ClickOn(frame->SBRefreshFolder());
    root = Tree->FindARootFolder(qvlft_folder, added);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(FolderLayoutNames(*root), (QStringList{u"First.WLO"_s, u"Second.WLO"_s}));

    dialogs.Answer = mrYes;
    ClickViewRow(frame->FoldersView(), added);
    ClickOn(frame->SBRemoveFolder());
    EXPECT_EQ(Tree->FindARootFolder(qvlft_folder, added), nullptr);
    EXPECT_EQ(ListStrings(*Config->LayoutFolders()), before);
    EXPECT_TRUE(HeardParams(host, fnt_PropertyChange).empty());
}

TEST_F(QVConfigPagesTest, DisplayOptionsAreWrittenAtOnce)
{
    using namespace QVConfigPagesTestDetail;
    ExtReg_WriteString(PagesSettingsKey, u"ChildWindows"_s, u"GraphicHistory"_s, u"kept"_s);
    TPropertyFrameHost host(QSize(700, 480));
    auto* frame = ShownPage<TWFRM_QVLayoutsConfig>(host, Config.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->CBDisplayGroups()->isChecked());
    EXPECT_FALSE(frame->CBDisplayEmpty()->isChecked());
    // Set-up wrote nothing.
    EXPECT_FALSE(Ext_RegSectionExists(PagesSettingsKey, u"Graphic"_s));

    PressKey(frame->CBDisplayGroups());
    EXPECT_TRUE(GraphicEditorOptions().QVDisplayGroups);
    EXPECT_TRUE(ExtReg_ReadBool(PagesSettingsKey, u"Graphic"_s, u"QVDisplayGroups"_s, false));
    EXPECT_FALSE(ExtReg_ReadBool(PagesSettingsKey, u"Graphic"_s, u"QVDisplayEmpty"_s, false));
    PressKey(frame->CBDisplayEmpty());
    PressKey(frame->CBDisplayGroups());
    EXPECT_FALSE(ExtReg_ReadBool(PagesSettingsKey, u"Graphic"_s, u"QVDisplayGroups"_s, true));
    EXPECT_TRUE(ExtReg_ReadBool(PagesSettingsKey, u"Graphic"_s, u"QVDisplayEmpty"_s, false));
    EXPECT_EQ(ExtReg_ReadString(PagesSettingsKey, u"ChildWindows"_s, u"GraphicHistory"_s, QString()),
              u"kept"_s);
    EXPECT_TRUE(HeardParams(host, fnt_PropertyChange).empty());
}

TEST_F(QVConfigPagesTest, FavouredPageLeavesTheFavouredLayoutsAndSetsTheFullView)
{
    using namespace QVConfigPagesTestDetail;
    // Missing in the settings: only portal start layouts go full screen.
    ASSERT_EQ(Config->AutoFullScreenType(), QVLConfigAutoFullScreenType::qvft_startportallayout);
    Tree->ShowFavouredLayouts = true;
    TPropertyFrameHost host(QSize(700, 480));
    auto* frame = ShownPage<TWFRM_QVLayoutsFavoured>(host, Config.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(ButtonsThatSayNothing(host.Window).isEmpty());
    EXPECT_TRUE(frame->RBFullView(3)->isChecked());
    EXPECT_TRUE(HeardParams(host, fnt_PropertyChange).empty());

    PressKey(frame->RBFullView(1));
    EXPECT_EQ(Config->AutoFullScreenType(), QVLConfigAutoFullScreenType::qvft_ever);
    PressKey(frame->RBFullView(2));
    EXPECT_EQ(Config->AutoFullScreenType(), QVLConfigAutoFullScreenType::qvft_startlayout);
    EXPECT_TRUE(HeardParams(host, fnt_PropertyChange).empty());
    Config->REGSave(QVLConfigRegOption::CRG_FullSave);
    EXPECT_EQ(ExtReg_ReadInteger(PagesSettingsKey, u"QVLayoutOptions"_s, u"QVFullScreenMode"_s, -1), 2);

    ClickOn(frame->BtShowAvailable());
    EXPECT_EQ(HeardParams(host, fnt_PropertyChange), std::vector<uint16_t>{285});

    // Only favoured layouts allowed: there is no way back to all layouts.
    Tree->OnlyFavouredLayoutsAllowed = true;
    frame->RunSetupEdits();
    EXPECT_FALSE(frame->BtShowAvailable()->isEnabled());

    // Out of favoured mode the root shows its own page again.
    Tree->ShowFavouredLayouts = false;
    host.Handler.SetPropertyObject(nullptr);
    EXPECT_NE(ShownPage<TWFRM_QVLayoutsConfig>(host, Config.get()), nullptr);
}

TEST_F(QVConfigPagesTest, FolderPageShowsTheStepsAndTheFolderCalculation)
{
    using namespace QVConfigPagesTestDetail;
    TWClass_QVLayoutFolder* listRoot = Tree->FindARootFolder(qvlft_LayoutList, IniList);
    ASSERT_NE(listRoot, nullptr);
    const TWClass_QVLayoutFolder* allLayouts = nullptr;
    for (const auto& child : listRoot->FolderObjects())
        if (child.Folder && child.Folder->LayoutFolderType == qvlft_allLayouts)
            allLayouts = child.Folder.get();
    ASSERT_NE(allLayouts, nullptr);
    // The objects outlive the host that shows them.
    auto object = TWFrame_QVLayoutFolder::ForFolder(*listRoot);
    auto other = TWFrame_QVLayoutFolder::ForFolder(*allLayouts);
    TPropertyFrameHost host(QSize(700, 480));
    auto* frame = ShownPage<TWFRM_QVLayoutFolder>(host, object.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBStep(0)->text(), LocalizedString(3516));
    EXPECT_EQ(frame->LBStep(3)->text(), LocalizedString(3519));
    ASSERT_TRUE(frame->CBImmediateCalculate()->isVisible());
    EXPECT_TRUE(frame->CBImmediateCalculate()->isChecked());
    const QString section = TWClass_QVLayoutsConfig::FolderOptionsSection(IniList);
    EXPECT_FALSE(Ext_RegSectionExists(PagesSettingsKey, section));

    PressKey(frame->CBImmediateCalculate());
    EXPECT_FALSE(TWClass_QVLayoutsConfig::FolderImmediateCalculate(IniList));
    EXPECT_TRUE(TWClass_QVLayoutsConfig::FolderImmediateCalculate(IniFolder));
    EXPECT_TRUE(HeardParams(host, fnt_PropertyChange).empty());

    // The steps are fitted to a narrower page.
    const int wide = frame->LBStep(1)->width();
    host.Window.resize(520, 480);
    QApplication::processEvents();
    EXPECT_LT(frame->LBStep(1)->width(), wide);

    // The "All layouts" folder of a list has no calculation of its own.
    frame = ShownPage<TWFRM_QVLayoutFolder>(host, other.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->CBImmediateCalculate()->isVisible());
}

TEST_F(QVConfigPagesTest, HintPagesAndTheSelectorSnippet)
{
    using namespace QVConfigPagesTestDetail;
    auto tree = TW_Borlex::CreateRoot<TWClass_QVConfigTree>();
    auto mapPrint = TW_Borlex::CreateRoot<TWFrame_QVLayoutsVEZOPrint>();
    auto selector = TW_Borlex::CreateRoot<TWClass_QVC_SelectionSelElement>();
    TPropertyFrameHost host(QSize(700, 480));
    auto* treePage = ShownPage<TWFRM_QVConfigTree>(host, tree.get());
    ASSERT_NE(treePage, nullptr);
    EXPECT_EQ(treePage->LBHint()->text(), LocalizedString(3574) + u"\n\n"_s + LocalizedString(3589));
    EXPECT_TRUE(treePage->LBHint()->wordWrap());

    auto* hint = ShownPage<TWFRM_HintSelectLayout>(host, mapPrint.get());
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->LBHint()->text(), LocalizedString(4195));

    // The selector's own page is its parameter; the snippet page serves the portal service.
    EXPECT_EQ(FrameClassRegistry().FindClass(selector.get(), nullptr), &FrameClassOf<TWFRM_QVC_SelectionSelElement>());
    selector->SetPortalFrameHTML(u"<b>old</b>"_s);
    auto* page = host.Bind<TWFRM_QVC_Elementar>(selector.get());
    ASSERT_NE(page, nullptr);
    host.Notes.clear();
    EXPECT_EQ(page->MMSnippet()->toPlainText(), u"<b>old</b>"_s);
    EXPECT_TRUE(HeardParams(host, fnt_PropertyChange).empty());
    QApplication::setActiveWindow(&host.Window);
    page->MMSnippet()->setFocus();
    QTest::keyClick(page->MMSnippet(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(page->MMSnippet(), u"<i>4,5</i>"_s);
    QApplication::processEvents();
    EXPECT_EQ(selector->GetPortalFrameHTML(), u"<b>old</b><i>4,5</i>"_s);
    const std::vector<uint16_t> codes = HeardParams(host, fnt_PropertyChange);
    EXPECT_EQ(codes.size(), 10u);
    EXPECT_TRUE(std::all_of(codes.begin(), codes.end(), [](uint16_t code) { return code == 331; }));
}

TEST_F(QVConfigPagesTest, EveryPageOpensAndWritesNothing)
{
    using namespace QVConfigPagesTestDetail;
    TBorlexFrameClasses registry;
    RegisterQVConfigFrameClasses(registry);
    TWClass_QVLayoutFolder* listRoot = Tree->FindARootFolder(qvlft_LayoutList, IniList);
    ASSERT_NE(listRoot, nullptr);
    const auto settings = [this] {
        QFile file(Path(u"registry.ini"_s));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray settingsBefore = settings();
    RegisterFrameClasses();
    for (const TBorlexFrameClass& row : registry.Entries()) {
        SCOPED_TRACE(row.TheType->Name().toStdString());
        // The favoured page shows the configuration; the folder page the folder's stand-in.
        std::unique_ptr<TW_Borlex> object;
        if (row.TheType == &TWFrame_QVLayoutsFavoured::StaticClass())
            object = TW_Borlex::CreateRoot<TWClass_QVLayoutsConfig>();
        else if (row.TheType == &TWFrame_QVLayoutFolder::StaticClass())
            object = TWFrame_QVLayoutFolder::ForFolder(*listRoot);
        else
            object = TW_Borlex::CreateRoot(*row.TheType);
        // The frame keys, the nodes of the panel's quick-view tree and the quick-settings tree
        // (with its group of no class number) are never stored: for them the settings file shows
        // that their pages wrote nothing.
        const bool stored = !object->ClassType().Name().startsWith(u"TWFrame_"_s) &&
                            !object->ClassType().Name().startsWith(u"TWNode_"_s) &&
                            row.TheType != &TWClass_QVConfigTree::StaticClass();
        const QByteArray before = stored ? object->SaveToBytes() : QByteArray();
        {
            QWidget owner;
            TW3PropertyFrame* frame = row.TheFrame->Create(&owner);
            frame->SetPropertyClassObject(object.get(), nullptr);
            frame->RunSetupEdits();
            owner.show();
            QApplication::processEvents();
            EXPECT_TRUE(frame->FrameIsValid(false));
            EXPECT_TRUE(ButtonsThatSayNothing(owner).isEmpty())
                << ButtonsThatSayNothing(owner).join(u", "_s).toStdString();
        }
        if (stored)
            EXPECT_EQ(object->SaveToBytes(), before);
        // The program's registry holds the same row.
        EXPECT_EQ(FrameClassRegistry().FindFrameOfClass(*row.TheType), row.TheFrame);
    }
    EXPECT_EQ(settings(), settingsBefore);
}

namespace QVConfigPagesTestDetail {

constexpr uint16_t TextSel = 499;
constexpr uint16_t SelectionSel = 500;
constexpr uint16_t HorScale = 467;

QList<uint16_t> ListedSelectors(const TWClass_Graphic& graphic)
{
    QList<uint16_t> numbers;
    for (qsizetype i = 0; i < graphic.QVClasses()->Count(); ++i)
        numbers.append(graphic.QVClasses()->QVClass(i)->QVClassID());
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The node of the class in the dialog's tree.
QTreeWidgetItem* SelectorNode(TBorlexTreeView& tree, const QString& className)
{
    tree.expandAll();
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        if (const TW_Borlex* object = TBorlexTreeView::NodeData(*it);
            object && object->ClassType().Name() == className)
            return *it;
    ADD_FAILURE() << className.toStdString();
    return nullptr;
}

// A click on the node's check mark.
void ClickCheckMark(TBorlexTreeView& tree, QTreeWidgetItem* node)
{
    ASSERT_NE(node, nullptr);
    tree.scrollToItem(node);
    const QRect row = tree.visualItemRect(node);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(row.left() + 8, row.center().y()));
    QApplication::processEvents();
}

// Runs the handler on the property dialog once it shows.
void WhenDialogShown(std::function<void(TDlg_TWProp&)> handler, int tries = 300)
{
    QTimer::singleShot(10, [handler, tries] {
        auto* dialog = dynamic_cast<TDlg_TWProp*>(QApplication::activeModalWidget());
        if ((!dialog || !dialog->isVisible()) && tries > 0) {
            WhenDialogShown(handler, tries - 1);
            return;
        }
        ASSERT_NE(dialog, nullptr);
        handler(*dialog);
    });
}

} // namespace QVConfigPagesTestDetail

TEST(QVConfigTreeDialog, TicksChooseTheLayoutsQuickSettingsAndCancelGivesTheChoiceBack)
{
    using namespace QVConfigPagesTestDetail;
    TPagesImages images;
    RegisterFrameClasses();
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    auto* frame = graphic->GraphicObjects()->AddClassToCollection<TWClass_GraphicGroup>();
    frame->Basic()->SetIdent(WLOT_MObjectFrame);
    frame->AddElement(TW_Borlex::CreateRoot<TQVPagesTestElement>());
    graphic->QVClasses()->AddQVClass(TextSel);
    graphic->QVClasses()->AddQVClass(HorScale);

    bool seen = false;
    WhenDialogShown([&](TDlg_TWProp& dialog) {
        seen = true;
        TBorlexTreeView& tree = *dialog.ClassEditPanel()->PropertyTV();
        const auto panels = dialog.ClassEditPanel()->FrameHandler().ActivePropertyFrames();
        EXPECT_FALSE(panels.empty());
        if (!panels.empty())
            EXPECT_NE(dynamic_cast<TWFRM_QVConfigTree*>(TBorlexFrameHandler::FrameOf(panels.front())),
                      nullptr);
        QTreeWidgetItem* selection = SelectorNode(tree, u"TWClass_QVC_SelectionSelElement"_s);
        QTreeWidgetItem* horScale = SelectorNode(tree, u"TWClass_QVC_ScaleParamsHorScale"_s);
        QTreeWidgetItem* dataSeq = SelectorNode(tree, u"TWClass_QVC_DataSeqRangeSelElement"_s);
        EXPECT_EQ(TBorlexTreeView::StateIndex(selection), 2);
        EXPECT_EQ(TBorlexTreeView::StateIndex(horScale), 3);
        EXPECT_EQ(TBorlexTreeView::StateIndex(dataSeq), 4);
        // Ticked: listed once. Listed but not applicable: unticked, it leaves the list and can't come
        // back. Neither: it can't be ticked.
        ClickCheckMark(tree, selection);
        ClickCheckMark(tree, horScale);
        ClickCheckMark(tree, horScale);
        ClickCheckMark(tree, dataSeq);
        EXPECT_EQ(TBorlexTreeView::StateIndex(selection), 1);
        EXPECT_EQ(TBorlexTreeView::StateIndex(horScale), 4);
        EXPECT_EQ(TBorlexTreeView::StateIndex(dataSeq), 4);
        EXPECT_EQ(ListedSelectors(*graphic), (QList<uint16_t>{TextSel, SelectionSel}));
        QTest::mouseClick(dialog.ButtonOK, Qt::LeftButton);
    });
    // As the layout's quick-settings list opens it.
    EXPECT_TRUE(ExecuteQuickSettingsTree(*graphic));
    EXPECT_TRUE(seen);
    EXPECT_EQ(ListedSelectors(*graphic), (QList<uint16_t>{TextSel, SelectionSel}));

    seen = false;
    WhenDialogShown([&](TDlg_TWProp& dialog) {
        seen = true;
        TBorlexTreeView& tree = *dialog.ClassEditPanel()->PropertyTV();
        ClickCheckMark(tree, SelectorNode(tree, u"TWClass_QVC_TextSelElement"_s));
        EXPECT_EQ(ListedSelectors(*graphic), QList<uint16_t>{SelectionSel});
        QTest::mouseClick(dialog.ButtonCancel, Qt::LeftButton);
    });
    EXPECT_FALSE(ExecuteQVConfigTreeDialog(*graphic));
    EXPECT_TRUE(seen);
    EXPECT_EQ(ListedSelectors(*graphic), (QList<uint16_t>{TextSel, SelectionSel}));
}

TEST(QVRunTimeFolders, RemovingASourceForgetsWhatPointedIntoItAndLeavesRunningLoadersClean)
{
    using namespace QVConfigPagesTestDetail;
    QTemporaryDir dir;
    const QString list = dir.filePath(u"Run.WLL"_s);
    SaveLayoutList(list, {u"Alpha"_s, u"Beta"_s});
    const QString other = dir.filePath(u"Other.WLL"_s);
    SaveLayoutList(other, {u"Gamma"_s});
    const QString folder = dir.filePath(u"layouts"_s);
    for (int i = 0; i < 8; ++i)
        QVTestLayouts::SaveLayout(folder + u"/L%1.WLO"_s.arg(i), u"L%1"_s.arg(i));

    TWClass_QVLayouts tree;
    EXPECT_EQ(tree.AddRunTimeFolder(TWClass_QVLayouts::RunTimeList, dir.filePath(u"absent.WLL"_s)), nullptr);
    TWClass_QVLayoutFolder* listRoot = tree.AddRunTimeFolder(TWClass_QVLayouts::RunTimeList, list);
    ASSERT_NE(listRoot, nullptr);
    ASSERT_NE(tree.AddRunTimeFolder(TWClass_QVLayouts::RunTimeList, other), nullptr);
    TWClass_QVLayoutFolder* folderRoot = tree.AddRunTimeFolder(TWClass_QVLayouts::RunTimeFolder, folder);
    ASSERT_NE(folderRoot, nullptr);
    // The list roots first, each group by name.
    EXPECT_EQ(TreeRootSources(tree), (QStringList{other, list, folder}));
    EXPECT_EQ(tree.LayoutLists().size(), 2u);

    std::vector<TWClass_QVLayout*> inList;
    listRoot->CollectLayouts(inList);
    ASSERT_FALSE(inList.empty());
    tree.SelectedLayout = inList.front();
    tree.SelectedFolder = listRoot;
    tree.LastLayout.Object = inList.front();
    tree.ActiveFavouredLayouts.push_back({u"LAYOUT:Alpha|"_s + list, inList.front(), nullptr});
    tree.ActiveJumpLayouts.push_back({u"Alpha"_s, inList.back()});
    tree.DeleteRunTimeFolder(TWClass_QVLayouts::RunTimeList, list.toUpper());
    EXPECT_EQ(tree.FindARootFolder(qvlft_LayoutList, list), nullptr);
    EXPECT_EQ(tree.SelectedLayout, nullptr);
    EXPECT_EQ(tree.SelectedFolder, nullptr);
    EXPECT_EQ(tree.LastLayout.Object, nullptr);
    EXPECT_TRUE(tree.ActiveFavouredLayouts.empty());
    EXPECT_TRUE(tree.ActiveJumpLayouts.empty());
    ASSERT_EQ(tree.LayoutLists().size(), 1u);
    EXPECT_EQ(tree.LayoutLists().front()->ClassFileName(), other);

    // The folder goes while its layouts are being read: the loaders end cleanly.
    std::vector<TWClass_QVLayout*> inFolder;
    folderRoot->CollectLayouts(inFolder);
    ASSERT_EQ(inFolder.size(), 8u);
    for (TWClass_QVLayout* entry : inFolder)
        entry->ExecuteGraphicLoader(nullptr);
    tree.DeleteRunTimeFolder(TWClass_QVLayouts::RunTimeFolder, folder);
    QVTestLayouts::WaitForLayoutLoaders();
    EXPECT_EQ(TreeRootSources(tree), QStringList{other});
    // A collection goes with its layouts.
    auto source = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    source->AddLayout(*QVTestLayouts::Layout(u"One"_s));
    auto* report = source->Reports()->AddClassToCollection<TWClass_LayoutReport>();
    report->SetUserClassName(u"R"_s);
    report->LayoutIDs()->AddIDs({1});
    const QString wlc = dir.filePath(u"Set.WLC"_s);
    source->SaveTOWLR(wlc);
    TWClass_QVLayoutFolder* collection = tree.AddRunTimeFolder(TWClass_QVLayouts::RunTimeList, wlc);
    ASSERT_NE(collection, nullptr);
    std::vector<TWClass_QVLayout*> inCollection;
    collection->CollectLayouts(inCollection);
    EXPECT_EQ(inCollection.size(), 1u);
    tree.DeleteRunTimeFolder(TWClass_QVLayouts::RunTimeList, wlc);
    EXPECT_EQ(TreeRootSources(tree), QStringList{other});

    // A refresh of a source that is gone removes it from the tree.
    QFile::remove(other);
    EXPECT_EQ(tree.RefreshRunTimeFolder(TWClass_QVLayouts::RunTimeList, other), nullptr);
    EXPECT_TRUE(tree.LayoutFolders().empty());
    EXPECT_TRUE(tree.LayoutLists().empty());
}
