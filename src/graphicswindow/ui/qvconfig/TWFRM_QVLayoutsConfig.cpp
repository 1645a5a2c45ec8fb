/*
 * Shows two sorted lists of names, one of layout lists and one of layout folders, and lets the
 * user add, remove or reload entries. Each button action reads the selected text, changes the
 * running tree from QVLayoutsRoot() if there is one, then changes the configuration's string list,
 * and ends in AfterTreeChange, which refills the page. The configuration's lists are the source of
 * what is shown; the views hold only copies of the texts. SetStatus derives the enabled state of
 * the six buttons from the configuration and the two selections, and must run after either
 * changes.
 */
#include "graphicswindow/ui/qvconfig/TWFRM_QVLayoutsConfig.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "graphicswindow/quickview/TQVConfig.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/quickview/TQVTreeNodes.h"
#include "gui/BorlexImages.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"

#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWFRM_QVLayoutsConfigDetail {

constexpr uint16_t TextLayoutLists = 3536;
constexpr uint16_t TextLayoutFolder = 3537;
constexpr uint16_t TextNew = 1084;
constexpr uint16_t TextRemove = 1324;
constexpr uint16_t TextRefresh = 1269;
constexpr uint16_t TextCollectionFilter = 10058;
constexpr uint16_t TextListFilter = 1435;
constexpr uint16_t TextEntryExists = 3539;
constexpr uint16_t TextRemoveQuestion = 3540;
constexpr uint16_t TextConfirmation = 1732;
constexpr uint16_t TextFolderChosen = 3580;
constexpr uint16_t TextDisplayOptions = 5814;
constexpr uint16_t TextShowGroups = 1782;
constexpr uint16_t TextShowEmpty = 1783;
// Where the file and folder dialogs remember their folder.
const QString DialogKey = u"Graphics"_s;

// Brings a folder name into the form FolderIsCovered compares: forward slashes and one at the end.
// On Windows C:\Plans becomes C:/Plans/, and a name that already ends in a slash gets no second
// one.
QString WithSlash(const QString& folder)
{
    QString path = QDir::fromNativeSeparators(folder);
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

// The folder is one of the folders or lies below one (letter case ignored).
bool FolderIsCovered(const QString& folder, const TWClass_StringList& folders)
{
    // The closing slash makes the prefix test stop at folder borders. With C:/Plans configured,
    // c:/plans/A is covered because c:/plans/a/ starts with c:/plans/ when case is ignored, but
    // C:/Plans2 is not, since C:/Plans2/ differs at the character after Plans. The test works one
    // way only: a parent of a configured folder is not covered by it.
    const QString path = WithSlash(folder);
    for (qsizetype i = 0; i < folders.Count(); ++i)
        if (path.startsWith(WithSlash(folders.GetString(i)), Qt::CaseInsensitive))
            return true;
    return false;
}

// The entries of the list, sorted by their text.
void FillSorted(TBorlexListView& view, const TWClass_StringList& list, const QString& selected)
{
    // The texts are sorted in a copy, so the order in the configuration stays as it is.
    QStringList texts;
    for (qsizetype i = 0; i < list.Count(); ++i)
        texts.append(list.GetString(i));
    std::sort(texts.begin(), texts.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    view.clear();
    for (const QString& text : texts)
        view.AddSimpleItem(text);
    // Clearing the view dropped its selection; the entry is found again by its caption. When it is
    // no longer in the list, nothing is selected.
    if (!selected.isEmpty())
        if (QTreeWidgetItem* item = view.FindItemByCaption(selected, true))
            item->setSelected(true);
}

TBorlexListView* MakeListView(QWidget* panel, const QString& name, uint16_t header, const QRect& geometry)
{
    auto* view = new TBorlexListView(panel);
    view->setObjectName(name);
    view->setHeaderLabels({LocalizedString(header)});
    view->setHeaderHidden(false);
    view->setRootIsDecorated(false);
    // Qt's own sorting stays off, so the rows keep the order in which FillSorted adds them.
    view->setSortingEnabled(false);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setGeometry(geometry);
    return view;
}

} // namespace TWFRM_QVLayoutsConfigDetail

using namespace TWFRM_QVLayoutsConfigDetail;

TWFRM_QVLayoutsConfig::TWFRM_QVLayoutsConfig(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(340, 344);
    TBorlexPanel* panel = FindFramePanel();
    // Turns a member function into a click handler. The inner lambda copies this and the pointer,
    // so it remains valid after the constructor's locals are gone. Clicks during setup are
    // ignored, and the action runs through ApplicationRunGuarded because the tree calls in it can
    // raise.
    const auto guarded = [this](void (TWFRM_QVLayoutsConfig::*action)()) {
        return [this, action] {
            if (!InSetup())
                ApplicationRunGuarded([this, action] { (this->*action)(); });
        };
    };
    // Captures the constructor's locals by reference, so it may be used only inside the
    // constructor; what the button keeps is the handler that guarded returns by value.
    const auto makeButton = [&](const QString& name, int left, int top, uint16_t hint,
                                CPR_GlyphsImages1 glyph, void (TWFRM_QVLayoutsConfig::*action)()) {
        auto* button = new TBorlexSpeedButton(panel);
        button->setObjectName(name);
        button->BorlexSetup(left, top, 0, 0, hint, glyph, guarded(action));
        return button;
    };

    auto* lbLists = new TBorlexLabel(panel);
    lbLists->setObjectName(u"LBLists"_s);
    lbLists->SetCaption(LocalizedString(TextLayoutLists) + u':');
    lbLists->move(8, 10);
    FSBNewList = makeButton(u"SBNewList"_s, 256, 4, TextNew, GlyphI_Plus, &TWFRM_QVLayoutsConfig::NewList);
    FSBRemoveList =
        makeButton(u"SBRemoveList"_s, 282, 4, TextRemove, GlyphI_Delete, &TWFRM_QVLayoutsConfig::RemoveList);
    FSBRefreshList = makeButton(u"SBRefreshList"_s, 308, 4, TextRefresh, GlyphI_Refresh,
                                &TWFRM_QVLayoutsConfig::RefreshList);
    FListsView = MakeListView(panel, u"LVLists"_s, TextLayoutLists, QRect(8, 30, 324, 100));

    auto* lbFolders = new TBorlexLabel(panel);
    lbFolders->setObjectName(u"LBFolders"_s);
    lbFolders->SetCaption(LocalizedString(TextLayoutFolder) + u':');
    lbFolders->move(8, 146);
    FSBNewFolder =
        makeButton(u"SBNewFolder"_s, 256, 140, TextNew, GlyphI_Plus, &TWFRM_QVLayoutsConfig::NewFolder);
    FSBRemoveFolder = makeButton(u"SBRemoveFolder"_s, 282, 140, TextRemove, GlyphI_Delete,
                                 &TWFRM_QVLayoutsConfig::RemoveFolder);
    FSBRefreshFolder = makeButton(u"SBRefreshFolder"_s, 308, 140, TextRefresh, GlyphI_Refresh,
                                  &TWFRM_QVLayoutsConfig::RefreshFolder);
    FFoldersView = MakeListView(panel, u"LVFolders"_s, TextLayoutFolder, QRect(8, 166, 324, 100));

    auto* group = new TBorlexGroupBox(panel);
    group->setObjectName(u"GBDisplay"_s);
    group->setTitle(LocalizedString(TextDisplayOptions));
    group->setGeometry(8, 274, 324, 64);
    FCBDisplayGroups = new TBorlexCheckBox(group);
    FCBDisplayGroups->setObjectName(u"CBDisplayGroups"_s);
    FCBDisplayGroups->AutoDimension(10, 20, 300, LocalizedString(TextShowGroups));
    FCBDisplayEmpty = new TBorlexCheckBox(group);
    FCBDisplayEmpty->setObjectName(u"CBDisplayEmpty"_s);
    FCBDisplayEmpty->AutoDimension(10, 40, 300, LocalizedString(TextShowEmpty));

    // Both views share one handler because SetStatus works out the buttons of both lists together.
    for (TBorlexListView* view : {FListsView, FFoldersView})
        connect(view, &QTreeWidget::itemSelectionChanged, this, [this] {
            if (!InSetup())
                SetStatus();
        });
    // The two display options are written through static functions and need no Config(), so they
    // take effect even when the frame holds no configuration.
    connect(FCBDisplayGroups, &QCheckBox::toggled, this, [this](bool checked) {
        if (!InSetup())
            TWClass_QVLayoutsConfig::WriteDisplayGroups(checked);
    });
    connect(FCBDisplayEmpty, &QCheckBox::toggled, this, [this](bool checked) {
        if (!InSetup())
            TWClass_QVLayoutsConfig::WriteDisplayEmpty(checked);
    });
}

// Looked up anew on each call, so it follows whatever object the frame holds at that moment. The
// result is null for another type of object or none, and callers must test it.
TWClass_QVLayoutsConfig* TWFRM_QVLayoutsConfig::Config() const
{
    // The root of the quick-view tree in the graphics window's panel stands for its configuration.
    if (const auto* root = dynamic_cast<const TWNode_QVLayouts*>(FPropBorlex))
        return root->Config();
    return dynamic_cast<TWClass_QVLayoutsConfig*>(FPropBorlex);
}

// An empty string stands for no selection, and the callers treat it that way.
QString TWFRM_QVLayoutsConfig::SelectedText(const TBorlexListView* view)
{
    const QTreeWidgetItem* item = view->GetFirstSelected();
    return item ? item->text(0) : QString();
}

void TWFRM_QVLayoutsConfig::SetupEdits()
{
    TWClass_QVLayoutsConfig* config = Config();
    if (!config)
        return;
    // The selected text is fetched as an argument, before FillSorted clears the view, so the
    // user's selection survives the refill.
    FillSorted(*FListsView, *config->LayoutLists(), SelectedText(FListsView));
    FillSorted(*FFoldersView, *config->LayoutFolders(), SelectedText(FFoldersView));
    FCBDisplayGroups->setChecked(GraphicEditorOptions().QVDisplayGroups);
    FCBDisplayEmpty->setChecked(GraphicEditorOptions().QVDisplayEmpty);
    // The selection handler does nothing while InSetup() holds, so the buttons are brought up to
    // date here, once both views have their rows and selection.
    SetStatus();
}

void TWFRM_QVLayoutsConfig::SetStatus()
{
    const TWClass_QVLayoutsConfig* config = Config();
    // writable stands first in every condition below that uses config, so a null configuration is
    // never dereferenced.
    const bool writable = config && !ShowDisabled();
    const QString list = SelectedText(FListsView);
    const QString folder = SelectedText(FFoldersView);
    FSBNewList->setEnabled(writable);
    // Entries from the INI file can't be removed, but Refresh stays available for them.
    FSBRemoveList->setEnabled(writable && !list.isEmpty() && !config->IsListFromIniFile(list));
    FSBRefreshList->setEnabled(writable && !list.isEmpty());
    FSBNewFolder->setEnabled(writable);
    FSBRemoveFolder->setEnabled(writable && !folder.isEmpty() && !config->IsFolderFromIniFile(folder));
    FSBRefreshFolder->setEnabled(writable && !folder.isEmpty());
}

// The page reads its lists from the configuration, so callers must have changed that before they
// call this. The message goes out last, when the page already shows the new state.
void TWFRM_QVLayoutsConfig::AfterTreeChange()
{
    RunSetupEdits();
    PostTVChangeMsg();
}

void TWFRM_QVLayoutsConfig::NewList()
{
    TWClass_QVLayoutsConfig* config = Config();
    if (!config)
        return;
    QString fileName;
    // Cancelling the dialog leaves tree and configuration as they were.
    if (!ExecuteOpenDialog({LocalizedString(TextCollectionFilter), LocalizedString(TextListFilter)}, fileName,
                           DialogKey))
        return;
    TWClass_QVLayouts* tree = QVLayoutsRoot();
    // Both places are searched: the tree may hold a root folder of this name that is not among the
    // configured lists, and without a tree only the configuration can tell.
    if (config->LayoutLists()->HasString(fileName, true) ||
        (tree && tree->FindARootFolder(qvlft_LayoutList, fileName))) {
        MessageBoxResFmt(TextEntryExists, {TWVariant(fileName)}, TextNew, mtWarning);
        return;
    }
    // A list that can't be loaded raises before it is configured.
    if (tree)
        tree->AddRunTimeFolder(TWClass_QVLayouts::RunTimeList, fileName);
    config->LayoutLists()->AddString(fileName);
    AfterTreeChange();
}

void TWFRM_QVLayoutsConfig::RemoveList()
{
    TWClass_QVLayoutsConfig* config = Config();
    const QString list = SelectedText(FListsView);
    // Repeats the conditions of SetStatus, because the method is public and can be called without
    // its button.
    if (!config || list.isEmpty() || config->IsListFromIniFile(list))
        return;
    // Any answer other than Yes, closing the dialog included, keeps the entry.
    if (MessageDialogResFmt(TextRemoveQuestion, {TWVariant(list)}, TextConfirmation, {mbYes, mbNo}, mbNo,
                            mtConfirmation) != mrYes)
        return;
    // The tree comes before the configuration: if the deletion raises, the configured entry is
    // still there. The text in list is a copy and stays valid while the tree changes.
    if (TWClass_QVLayouts* tree = QVLayoutsRoot())
        tree->DeleteRunTimeFolder(TWClass_QVLayouts::RunTimeList, list);
    config->ForgetLastLayoutObject();
    config->LayoutLists()->DeleteString(list, true);
    AfterTreeChange();
}

void TWFRM_QVLayoutsConfig::RefreshList()
{
    const QString list = SelectedText(FListsView);
    if (!Config() || list.isEmpty())
        return;
    // The configured names don't change here. Without a tree there is nothing to reload, and the
    // method only refills the page.
    if (TWClass_QVLayouts* tree = QVLayoutsRoot()) {
        Config()->ForgetLastLayoutObject();
        tree->RefreshRunTimeFolder(TWClass_QVLayouts::RunTimeList, list);
    }
    AfterTreeChange();
}

void TWFRM_QVLayoutsConfig::NewFolder()
{
    TWClass_QVLayoutsConfig* config = Config();
    if (!config)
        return;
    QString folder;
    if (!SelectFolderDialogSimple(LocalizedString(TextLayoutFolder) + u':', folder, DialogKey))
        return;
    TWClass_QVLayouts* tree = QVLayoutsRoot();
    // A folder below a configured one is refused as well as an exact repeat. With D:/Layouts
    // configured, D:/Layouts/Pumps brings the message. FindFolder adds what the tree knows beyond
    // the configured folders.
    if (FolderIsCovered(folder, *config->LayoutFolders()) || (tree && tree->FindFolder(folder))) {
        MessageBoxResFmt(TextFolderChosen, {TWVariant(folder)}, TextNew, mtWarning);
        return;
    }
    // The tree takes the folder first; if that raises, the folder is not configured.
    if (tree)
        tree->AddRunTimeFolder(TWClass_QVLayouts::RunTimeFolder, folder);
    config->LayoutFolders()->AddString(folder);
    AfterTreeChange();
}

void TWFRM_QVLayoutsConfig::RemoveFolder()
{
    TWClass_QVLayoutsConfig* config = Config();
    const QString folder = SelectedText(FFoldersView);
    // The same conditions as for the Remove button, checked again for calls that don't come from
    // it.
    if (!config || folder.isEmpty() || config->IsFolderFromIniFile(folder))
        return;
    if (MessageDialogResFmt(TextRemoveQuestion, {TWVariant(folder)}, TextConfirmation, {mbYes, mbNo}, mbNo,
                            mtConfirmation) != mrYes)
        return;
    if (TWClass_QVLayouts* tree = QVLayoutsRoot())
        tree->DeleteRunTimeFolder(TWClass_QVLayouts::RunTimeFolder, folder);
    config->ForgetLastLayoutObject();
    config->LayoutFolders()->DeleteString(folder, true);
    AfterTreeChange();
}

void TWFRM_QVLayoutsConfig::RefreshFolder()
{
    const QString folder = SelectedText(FFoldersView);
    // Unlike RemoveFolder there is no test for the INI file, since reloading leaves the configured
    // entry alone.
    if (!Config() || folder.isEmpty())
        return;
    if (TWClass_QVLayouts* tree = QVLayoutsRoot()) {
        Config()->ForgetLastLayoutObject();
        tree->RefreshRunTimeFolder(TWClass_QVLayouts::RunTimeFolder, folder);
    }
    AfterTreeChange();
}
