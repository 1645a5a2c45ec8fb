/*
 * Installs or updates object types from a folder, a ZIP archive or the update server. Whichever
 * source is used, its files end up in a folder named by FSourceDir, from which BuildTypeTree fills
 * the check tree; ButtonOKClick then installs the checked entries into the system library.
 * InitMethod must run before AcceptWOMClass and before a source is used, since it resets the mode
 * and creates the collection that receives the entries. FDoUpdate switches between installing and
 * updating, and FHttp tells that the packages still have to be fetched. A start type makes
 * InitAfterShow choose a source by itself.
 */
#include "shell/ui/commands/TLTManager.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskSystemLoader.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/net/TBorlexHTTP.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/objecttypes/TObjectTypeEntry.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "shell/objectmanager/TWOMSY_ObjectType.h"
#include "shell/objectmanager/TWOMSY_ObjectTypes.h"
#include "shell/start/TW_ObjectTypeInstall.h"
#include "shell/ui/commands/ObjectTypeCommandControls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace TLTManagerDetail {

// One remembered path serves both the folder dialog and the archive dialog, so each starts where
// the other was last used.
const QString RegistrySub = u"UserSettings\\"_s;
const QString RegistrySection = u"LoctypeInstall\\"_s;
const QString RegistryValue = u"LoctypeInstallPath"_s;

// Later code joins file names straight onto the result: "C:/Types" gives "C:/Types/", and a path
// that already ends in "/" is returned unchanged. An empty path stays empty, so that it does not
// come to mean the root folder.
QString WithSlash(const QString& folder)
{
    return folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

// Empty when there is no configuration or it has no system part; ButtonOKClick refuses to install
// in that case.
QString SystemLibraryFolder()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config && config->ConfigSystem() ? config->ConfigSystem()->SyslibFolder() : QString();
}

TBorlexButtonEdit* LTSourceEdit(QWidget* parent, const QString& name)
{
    auto* edit = new TBorlexButtonEdit(parent);
    edit->setObjectName(name);
    edit->SetButtonGlyph(btglyph_3Dots);
    return edit;
}

// Errors of a source are shown here: they must not run through the widgets' event handling.
void LTShowErrors(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        ApplicationShowException(error);
    }
}

} // namespace TLTManagerDetail

using namespace TLTManagerDetail;

TLTManager::TLTManager(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(520, 520);
    auto* layout = new QVBoxLayout(this);
    FLBTracing = new TBorlexLabel(this);
    FLBTracing->setObjectName(u"LBTracing"_s);
    QFont bold = FLBTracing->font();
    bold.setBold(true);
    FLBTracing->setFont(bold);
    layout->addWidget(FLBTracing);
    FLBHelp = new TBorlexLabel(this);
    FLBHelp->setObjectName(u"LBHelp"_s);
    FLBHelp->setWordWrap(true);
    layout->addWidget(FLBHelp);
    FBtnEdit_SelDir = LTSourceEdit(this, u"BtnEdit_SelDir"_s);
    FBtnEdit_SelZip = LTSourceEdit(this, u"BtnEdit_SelZip"_s);
    FBtnEdit_Web = LTSourceEdit(this, u"BtnEdit_Web"_s);
    FBtnEdit_SelDir->SetButtonHint(LocalizedStringEllipsis(1658));
    // The filter text holds its caption before the first "|". A text such as "Archives|*.zip"
    // gives the hint "Archives...".
    FBtnEdit_SelZip->SetButtonHint(LocalizedString(2756).section(u'|', 0, 0) + u"..."_s);
    // The server has no address to type in, so this edit only shows a text and its button starts
    // the download.
    FBtnEdit_Web->setReadOnly(true);
    for (TBorlexButtonEdit* edit : {FBtnEdit_SelDir, FBtnEdit_SelZip, FBtnEdit_Web})
        layout->addWidget(edit);
    FTV = new QTreeWidget(this);
    FTV->setObjectName(u"TV"_s);
    FTV->header()->hide();
    layout->addWidget(FTV, 1);
    FCbx_Layout = new TBorlexCheckBox(this);
    FCbx_Layout->setObjectName(u"cbx_Layout"_s);
    FCbx_Layout->setChecked(true);
    layout->addWidget(FCbx_Layout);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    FButtonOK = new TBorlexButton(this);
    FButtonOK->setObjectName(u"ButtonOK"_s);
    FButtonCancel = new TBorlexButton(this);
    FButtonCancel->setObjectName(u"ButtonCancel"_s);
    FButtonHelp = new TBorlexButton(this);
    FButtonHelp->setObjectName(u"ButtonHelp"_s);
    for (TBorlexButton* button : {FButtonOK, FButtonCancel, FButtonHelp})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    FBtnEdit_SelDir->OnButtonClick = [this](QObject*) {
        QString folder = Ext_RegReadString(RegistrySub, RegistrySection, RegistryValue, QString());
        if (SelectFolderDialogSimple(LocalizedString(1658), folder))
            LTShowErrors([&] { UseFolder(folder); });
    };
    FBtnEdit_SelZip->OnButtonClick = [this](QObject*) {
        // The remembered folder is handed over with a slash at its end, so it reads as a folder
        // and not as a file of that name.
        QString fileName =
            WithSlash(Ext_RegReadString(RegistrySub, RegistrySection, RegistryValue, QString()));
        if (ExecuteOpenFileDialog(LocalizedString(2756), fileName))
            LTShowErrors([&] { UseZipFile(fileName); });
    };
    FBtnEdit_Web->OnButtonClick = [this](QObject*) { LTShowErrors([this] { UseUpdateServer(); }); };
    // Enter in an edit uses what it names, when that exists.
    connect(FBtnEdit_SelDir, &QLineEdit::returnPressed, this, [this] {
        if (QFileInfo(FBtnEdit_SelDir->text()).isDir())
            LTShowErrors([this] { UseFolder(FBtnEdit_SelDir->text()); });
    });
    connect(FBtnEdit_SelZip, &QLineEdit::returnPressed, this, [this] {
        const QFileInfo file(FBtnEdit_SelZip->text());
        // The file must exist and end in "zip" in any case of letters, so "Types.ZIP" is taken;
        // for anything else Enter does nothing.
        if (file.isFile() && file.suffix().compare(u"zip"_s, Qt::CaseInsensitive) == 0)
            LTShowErrors([this] { UseZipFile(FBtnEdit_SelZip->text()); });
    });
    // Changes made by code raise this signal as well, so the button also follows the checks
    // PreselectLanguageFolder sets.
    connect(FTV, &QTreeWidget::itemChanged, this, [this] { UpdateOK(); });
    connect(FButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

TLTManager::~TLTManager()
{
    // The tree is a child widget and is deleted by the base class, after this class's own members
    // are gone. A change signal sent that late would run UpdateOK on an object already taken
    // apart, so the connections are cut first.
    FTV->disconnect(this);
}

void TLTManager::CreateHintsAndTags()
{
    FLBHelp->SetCaption(LocalizedString(5439));
    FBtnEdit_SelDir->setPlaceholderText(LocalizedString(2491));
    FBtnEdit_SelZip->setPlaceholderText(LocalizedString(5438));
    FBtnEdit_Web->setText(LocalizedString(5442));
    FCbx_Layout->setText(LocalizedString(8681));
    FButtonCancel->setText(LocalizedString(1659));
    FButtonHelp->setText(LocalizedString(2684));
    SetTitles();
}

// Called again whenever FDoUpdate may have changed, since the title, the heading and the OK button
// all have one text for installing and another for updating.
void TLTManager::SetTitles()
{
    setWindowTitle(LocalizedString(FDoUpdate ? 2492 : 2488));
    FLBTracing->SetCaption(LocalizedString(FDoUpdate ? 2026 : 1994));
    FButtonOK->setText(LocalizedString(FDoUpdate ? 1735 : 1718));
}

void TLTManager::InitMethod()
{
    // Everything a run depends on is reset here. A start type has to be set after this call, or it
    // is lost and InitAfterShow does nothing.
    FStartType = ltst_None;
    FDoUpdate = false;
    FUpdDesc.clear();
    FSourceDir.clear();
    FSourceColl = std::make_unique<TObjectTypeEntries>();
    FBorlexTree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    FHttp = false;
    FFirstActivate = true;
    UpdateOK();
}

void TLTManager::DoneMethod()
{
    // The items lead to entries through EntryOf, so they are removed before the entries and the
    // tree behind them.
    FTV->clear();
    FSourceColl.reset();
    // The unpacked archives go with the window, whatever happened in it.
    FDelList.clear();
    FBorlexTree.reset();
}

// The folder node starts an installation; a single object type starts an update of that type,
// whose descriptor BuildTypeTree passes on. Any other node is declined and leaves the mode as it
// was.
bool TLTManager::AcceptWOMClass()
{
    TWOM_Elementar* node = WOMClass();
    if (dynamic_cast<TWOMSY_ObjectTypes*>(node)) {
        FDoUpdate = false;
    } else if (auto* objectType = dynamic_cast<TWOMSY_ObjectType*>(node)) {
        FUpdDesc = objectType->ObjectTypeDesc;
        FDoUpdate = true;
    } else {
        return false;
    }
    SetTitles();
    return true;
}

// Creates the folder and returns its path with a slash at the end. FDelList owns it: the folder
// and its contents are deleted when the QTemporaryDir goes, so the path is valid until DoneMethod
// clears the list. If the folder cannot be made, this throws and the list stays unchanged.
QString TLTManager::NewTemporaryFolder(const QString& name)
{
    // A folder of its own each time: a predictable name could be prepared by another user.
    auto folder = std::make_unique<QTemporaryDir>(GetTempFolder() + name + u"-XXXXXX"_s);
    if (!folder->isValid())
        throw EBorlexError::CreateStr(folder->errorString());
    const QString path = WithSlash(folder->path());
    FDelList.push_back(std::move(folder));
    return path;
}

QStringList TLTManager::TemporaryFolders() const
{
    QStringList folders;
    for (const auto& folder : FDelList)
        folders.append(folder->path());
    return folders;
}

TObjectTypeEntry* TLTManager::EntryOf(QTreeWidgetItem* item) const
{
    return ObjectTypeCheckEntry(item);
}

std::vector<QTreeWidgetItem*> TLTManager::Leaves() const
{
    return ObjectTypeCheckLeaves(FTV);
}

// Counts leaves only. A folder's own check mark adds nothing, and a partly checked item does not
// count either.
int TLTManager::CheckedCount() const
{
    int count = 0;
    for (QTreeWidgetItem* item : Leaves())
        count += item->checkState(0) == Qt::Checked ? 1 : 0;
    return count;
}

void TLTManager::UpdateOK()
{
    FButtonOK->setEnabled(CheckedCount() > 0);
}

void TLTManager::ShowTree()
{
    ShowObjectTypeCheckTree(FBorlexTree.get(), FTV);
    // With a single type to update the tree is opened completely, so that the type is in view at
    // once; otherwise only the first level is opened.
    if (!FUpdDesc.isEmpty())
        FTV->expandAll();
    if (FTV->topLevelItemCount() > 0)
        FTV->topLevelItem(0)->setExpanded(true);
}

// Reads FSourceDir, FHttp, FDoUpdate and FUpdDesc, so callers must set these first. It also needs
// the collection made by InitMethod, which it passes on without a null check. Without system
// definitions the tree stays empty and the OK button goes off.
void TLTManager::BuildTypeTree()
{
    FBorlexTree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    if (const TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions()) {
        // The mode is put together from two independent choices: an update adds the flags for
        // selecting and showing just the wanted type, and a server source adds the online flag. An
        // installation from a folder has no flag at all.
        const LTPBuildTypes mode =
            FDoUpdate ? LTPBuildTypes(LTPBuildType::bt_SelectLTP) | LTPBuildType::bt_DisplayOnlySelected
                      : LTPBuildTypes();
        system->BuildObjectTypesTV(
            FSourceDir, *FBorlexTree,
            mode | (FHttp ? LTPBuildTypes(LTPBuildType::bt_OnlineUpdate) : LTPBuildTypes()), FUpdDesc,
            *FSourceColl);
    }
    ShowTree();
    UpdateOK();
}

void TLTManager::UseFolder(const QString& folder)
{
    FSourceDir = WithSlash(folder);
    // Stored as the user gave it, without the added slash, so the dialog gets the same text back
    // next time.
    Ext_RegWriteString(RegistrySub, RegistrySection, RegistryValue, folder);
    FBtnEdit_SelDir->setText(folder);
    // Only the source in use shows a path; the other edit is emptied.
    FBtnEdit_SelZip->clear();
    FHttp = false;
    BuildTypeTree();
}

void TLTManager::UseZipFile(const QString& fileName)
{
    // For "C:/In/wells.v2.zip" the path "C:/In" is remembered, and the temporary folder's name
    // begins with "wells.v2".
    Ext_RegWriteString(RegistrySub, RegistrySection, RegistryValue, QFileInfo(fileName).absolutePath());
    const QString folder = NewTemporaryFolder(QFileInfo(fileName).completeBaseName());
    FHttp = false;
    FBtnEdit_SelZip->setText(fileName);
    FBtnEdit_SelDir->clear();
    // Every entry's path is checked by the zip layer; a refused archive leaves the folder empty.
    try {
        UnzipFileToFolder(fileName, folder, 0);
    } catch (...) {
        // The list of an earlier source must not stay up with its entries checked, so everything
        // is emptied before the error goes on to the caller, which shows it.
        FSourceDir.clear();
        FBorlexTree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
        ShowTree();
        UpdateOK();
        throw;
    }
    // Set only after the archive is unpacked, so FSourceDir does not point to a half-filled
    // folder.
    FSourceDir = folder;
    BuildTypeTree();
}

QString TLTManager::UpdateServerAddress(const QString& fileName) const
{
    return UpdateServerFileURL(u"objecttypes/"_s + fileName);
}

void TLTManager::UseUpdateServer()
{
    // The old source is dropped before the download. If that fails or is cancelled, the list is
    // empty and the OK button off, which InitAfterShow relies on to see that no update is ready.
    FBtnEdit_SelDir->clear();
    FBtnEdit_SelZip->clear();
    FSourceDir.clear();
    FBorlexTree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    ShowTree();
    UpdateOK();
    const QString allTypes = UpdateServerAddress(u"ObjectTypesAll.zip"_s);
    FWebFolder = NewTemporaryFolder(u"ObjectTypesAll"_s);
    // A cancelled download stops here as a cancel.
    if (!GlobalHTTPClient().DownloadAndUnzip(1994, allTypes, FWebFolder, true))
        RaiseUserCancelled();
    // The downloaded archive serves to list the types. FHttp makes ButtonOKClick fetch the package
    // of each checked entry into this same folder before it installs.
    FSourceDir = FWebFolder;
    FHttp = true;
    BuildTypeTree();
}

// Installs the checked entries in three stages: collect them, fetch their packages if the source
// is the server, then install one after the other. A failure in the first two stages leaves the
// library as it was.
void TLTManager::ButtonOKClick()
{
    std::vector<TObjectTypeEntry*> checked;
    for (QTreeWidgetItem* item : Leaves())
        if (item->checkState(0) == Qt::Checked)
            if (TObjectTypeEntry* entry = EntryOf(item))
                checked.push_back(entry);
    if (checked.empty())
        return;
    bool installed = false;
    try {
        TWClass_MeasurementDescription* description = SystemMeasurementDescription();
        TWClass_InputMaskRegistration* masks = InputMaskRegistration();
        TWClass_DictionaryRegistration* dictionaries = DictionaryRegistration();
        TWClass_ObjectTypeDefinitions* objectTypes = SystemObjectTypeDefinitions();
        const QString library = SystemLibraryFolder();
        // All parts are needed by InstallObjectType, which takes them by reference, so a missing
        // one ends the run before anything is fetched or changed.
        if (!description || !masks || !dictionaries || !objectTypes || library.isEmpty())
            throw EBorlexError::CreateStr(u"The system library is not loaded."_s);
        TProgressActionScope progress(FDoUpdate ? 2536 : 1931, static_cast<int32_t>(checked.size()), false);
        if (FHttp) {
            // All packages are fetched before the first type is installed, so a cancel or a broken
            // connection here does not leave part of the selection installed.
            for (const TObjectTypeEntry* entry : checked) {
                // The package of the folder the object type was listed in.
                const QString package = QDir(entry->SourceDir).dirName();
                if (!Ext_IsPlainFileName(package))
                    throw EBorlexError::CreateResFmt(4610, {entry->LTPDesc});
                if (!GlobalHTTPClient().DownloadAndUnzip(1994, UpdateServerAddress(package + u".zip"_s), FWebFolder,
                                                         true))
                    RaiseUserCancelled();
            }
        }
        for (const TObjectTypeEntry* entry : checked) {
            ProgressAction_SetActionTxtInc(entry->LTPName);
            InstallObjectType(entry->SourceDir, library, entry->LTPDesc, FCbx_Layout->isChecked(),
                              *description, *masks, *dictionaries, *objectTypes, otim_Install);
            // Set after the call has returned. If the third of five types fails, two are in and
            // the message is posted; if the first one fails, no message is sent.
            installed = true;
        }
    } catch (const std::exception& error) {
        // Object types installed before stay installed and are shown.
        if (installed)
            PostBorlexMessage({bmc_SystemTypesChanged, 0, QString()});
        ApplicationShowException(error);
        return;
    }
    PostBorlexMessage({bmc_SystemTypesChanged, 0, QString()});
    MessageBoxRes(8669, 2516, mtInformation);
    // Opened by hand, the window stays for a further source or selection. In a start run it closes
    // here, with the rejected result even though the installation succeeded.
    if (FStartType != ltst_None)
        reject();
}

// Compares the whole caption without regard to case and returns the first match from the top of
// the tree, or null.
QTreeWidgetItem* TLTManager::FindNodeByCaption(const QString& caption) const
{
    for (QTreeWidgetItemIterator it(FTV); *it; ++it) {
        // Folder nodes show their folder's name; object types their name and descriptor.
        if ((*it)->text(0).compare(caption, Qt::CaseInsensitive) == 0)
            return *it;
    }
    return nullptr;
}

void TLTManager::PreselectLanguageFolder()
{
    const TResourceLanguage language = UserLanguage();
    // Any language other than the three named uses the English folder.
    const QString folder = language == gstr_german    ? u"GERMAN"_s
                           : language == gstr_france  ? u"FRENCH"_s
                           : language == gstr_russian ? u"RUSSIAN"_s
                                                      : u"ENGLISH"_s;
    // The root is closed first and then reopened along the way up from the language folder, node
    // by node until there is no parent.
    if (FTV->topLevelItemCount() > 0)
        FTV->topLevelItem(0)->setExpanded(false);
    QTreeWidgetItem* node = FindNodeByCaption(folder);
    if (!node)
        return;
    FTV->setCurrentItem(node);
    for (QTreeWidgetItem* up = node; up; up = up->parent())
        up->setExpanded(true);
    // The typical object types of the language: one node caption a line.
    QFile list(FSourceDir + folder + u"/default.lst"_s);
    // The list is optional: without it the folder is still selected and opened, but nothing gets
    // checked.
    if (!list.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = QString::fromUtf8(list.readAll()).split(u'\n');
    for (QString line : lines) {
        // Trimming also removes the "\r" that Windows line ends leave after the split at "\n".
        // Empty lines and captions not in the tree are skipped.
        line = line.trimmed();
        QTreeWidgetItem* item = line.isEmpty() ? nullptr : FindNodeByCaption(line);
        if (item && (item->flags() & Qt::ItemIsUserCheckable))
            item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    UpdateOK();
}

void TLTManager::InitAfterShow()
{
    // Does nothing for a window opened by hand, and acts just once in a start run, even if the
    // window is shown again.
    if (FStartType == ltst_None || !FFirstActivate)
        return;
    FFirstActivate = false;
    QString message = LocalizedString(4581) + u"\r\n\r\n"_s + LocalizedString(5439);
    if (FStartType == ltst_Install) {
        const TWClass_BorlexConfig* config = BorlexConfig();
        const QString source =
            config && config->ConfigSystem() ? config->ConfigSystem()->InstallSource() : QString();
        // An install source of "D:/Setup" leads to "D:/Setup/BORLEX/OBJECTS". If that folder is
        // missing, the general message stays and the user picks a source.
        if (!source.isEmpty() && QFileInfo(WithSlash(source) + u"BORLEX/OBJECTS"_s).isDir()) {
            UseFolder(WithSlash(source) + u"BORLEX/OBJECTS"_s);
            PreselectLanguageFolder();
            message = LocalizedString(4581) + u"\r\n\r\n"_s + LocalizedString(4582);
        }
    } else if (FStartType == ltst_Update) {
        FDoUpdate = true;
        SetTitles();
        try {
            UseUpdateServer();
        } catch (const std::exception&) {
            // Without a server the user chooses another source.
        }
        // The button is on only when at least one type is checked, so being off covers a failed
        // download as well as a list with nothing to update.
        if (!FButtonOK->isEnabled())
            message = LocalizedString(8353);
    }
    // An update with something checked starts without a click, and ButtonOKClick then shows its
    // own messages instead of the one below.
    if (FDoUpdate && FButtonOK->isEnabled()) {
        ButtonOKClick();
        return;
    }
    MessageBoxTextAt(message, LocalizedString(1994), mtInformation, -1, -1);
}
