/*
 * Runs the window that imports files of a given type from a folder as documents for the objects of
 * an executed query. Input from the three pages is written into FController, and UpdateControls
 * then asks FController what to enable. The constructor builds the controls, AcceptWOMClass fills
 * FNode through the installed node reader and turns unsuitable nodes away, and InitAfterShow
 * clears FInCreate, which until then silences several handlers and keeps OK disabled.
 * UpdateTypeInfo and ScanFiles run again when the file type or folder changes. RunImport hands the
 * collected settings to a TDocumentImportRun, shows its protocol, closes the window and refreshes
 * the node.
 */
#include "archive/ui/TMethImportDocuments.h"
#include "archive/ui/TDlgAddADCReg.h"

#include "archive/commands/TDocumentDescriptionRegistration.h"
#include "commands/TW_MessageDialogs.h"
#include "commands/TW_MethodIdent.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "documents/standards/TW_DocImportDepths.h"
#include "documents/standards/TW_DocumentImportRegExStandards.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/net/TBorlexHTTP.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/Ext_FileDialogSupport.h"
#include "graphics/documents/ui/dialogs/TFRM_Dlg_String.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpeedButton.h"
#include "querymodel/TW_WQQuery.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/objecttypes/TTableTypeSet.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TMethImportDocumentsDetail {

// Being constinit, the hook is initialised before any dynamic initialiser runs, so a reader can be
// installed even from the static set-up of another source file.
constinit TBorlexFunctionHook<TMethImportDocuments::TNodeReader>
    ImportNodeReaderHook(u"TMethImportDocuments::SetNodeReader");
const TBorlexHookRegistration ImportNodeReaderHookRegistered(ImportNodeReaderHook);

constexpr int32_t ImportHelpID = 8832;
// Item data role that carries the field name in column 0 of DestFields. Qt leaves the roles from
// Qt::UserRole upwards to the application.
constexpr int ImportFieldRole = Qt::UserRole + 1;
const QString FileTypeRegistryKey = u"ImportDocumentsFileType"_s;
const QString FolderRegistryKey = u"ImportDocuments"_s;
const QString DepthDescriptionTypes = u"AD_DEPTH,ED_DEPTH,DOC_DEPT"_s;

// Sets a button without running its toggled handler. Since the handler does not run, the caller
// has to bring the matching FController value up to date itself, as AcceptWOMClass and
// UpdateTypeInfo do.
void ImportSetChecked(QAbstractButton* button, bool checked)
{
    const QSignalBlocker block(button);
    button->setChecked(checked);
}

// A named child of the parent in the grid's cell.
template <class T>
T* ImportGridChild(QWidget* parent, QGridLayout& grid, const QString& name, int row, int column)
{
    // The Qt parent owns the child, so callers keep a plain pointer and never delete it. Controls
    // that span several columns do not fit this helper and are added by hand.
    auto* child = new T(parent);
    child->setObjectName(name);
    grid.addWidget(child, row, column);
    return child;
}

} // namespace TMethImportDocumentsDetail

using namespace TMethImportDocumentsDetail;

// Builds all controls before any node is known. Texts that depend on the node are therefore set a
// second time in AcceptWOMClass, and the type information waits until FNode has a database.
TMethImportDocuments::TMethImportDocuments(QWidget* parent)
    : TBorlexMethodForm(parent),
      FRegExStandards(TW_Borlex::CreateRoot<TWClass_DocumentImportRegExStandards>())
{
    setObjectName(u"MethImportDocuments"_s);
    resize(720, 520);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    FMethodIcon = new TBorlexLabel(this);
    FMethodIcon->setObjectName(u"MethodIcon"_s);
    top->addWidget(FMethodIcon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout();
    FTracingCaption = new TBorlexLabel(this);
    FTracingCaption->setObjectName(u"TracingCaption"_s);
    texts->addWidget(FTracingCaption);
    FLBHelp = new TBorlexLabel(this);
    FLBHelp->setObjectName(u"LBHelp"_s);
    FLBHelp->setWordWrap(true);
    texts->addWidget(FLBHelp);
    top->addLayout(texts, 1);
    layout->addLayout(top);

    auto* middle = new QHBoxLayout();
    auto* navigate = new QVBoxLayout();
    navigate->setObjectName(u"pan_Navigate"_s);
    // Holds the addresses of the button members so that one loop can create and store them. Index
    // i is also the index in FPages, so the pages must be added below in the same order: files,
    // mapping, documents.
    TBorlexButton** buttons[3] = {&FBtnFiles, &FBtnMapping, &FBtnDocuments};
    const QString names[3] = {u"btn_files"_s, u"btn_Mapping"_s, u"btn_Documents"_s};
    const int32_t glyphs[3] = {GlyphI_Folder, GlyphI_EditObjectLink, GlyphI_Documents};
    for (int i = 0; i < 3; ++i) {
        FStepLabels[i] = new TBorlexLabel(this);
        FStepLabels[i]->setObjectName(u"lbl_Step"_s + QString::number(i + 1));
        navigate->addWidget(FStepLabels[i]);
        *buttons[i] = new TBorlexButton(this);
        (*buttons[i])->setObjectName(names[i]);
        (*buttons[i])->setCheckable(true);
        (*buttons[i])->setAutoExclusive(true);
        (*buttons[i])->setProperty("Glyph", glyphs[i]);
        navigate->addWidget(*buttons[i]);
        FStepHints[i] = new TBorlexLabel(this);
        FStepHints[i]->setObjectName(u"lbl_StepHint"_s + QString::number(i + 1));
        FStepHints[i]->setWordWrap(true);
        navigate->addWidget(FStepHints[i]);
        // The index is captured by value, as i no longer exists when the click arrives.
        // Auto-exclusive buttons with the same parent release one another, so the handler has to
        // switch the page only.
        connect(*buttons[i], &QPushButton::clicked, this, [this, i] { ShowPage(i); });
    }
    navigate->addStretch(1);
    middle->addLayout(navigate);
    FPages = new QStackedWidget(this);
    FPages->setObjectName(u"Pages"_s);
    auto* filesPage = new QWidget(FPages);
    filesPage->setObjectName(u"pan_Files"_s);
    BuildFilesPage(filesPage);
    FPages->addWidget(filesPage);
    auto* mappingPage = new QWidget(FPages);
    mappingPage->setObjectName(u"pan_Mapping"_s);
    BuildMappingPage(mappingPage);
    FPages->addWidget(mappingPage);
    auto* documentsPage = new QWidget(FPages);
    documentsPage->setObjectName(u"pan_Documents"_s);
    BuildDocumentsPage(documentsPage);
    FPages->addWidget(documentsPage);
    middle->addWidget(FPages, 1);
    layout->addLayout(middle, 1);

    // The button row comes after the pages; UpdateControls relies on this order when it takes
    // FButtonOK as the sign that the other controls exist.
    auto* bottom = new QHBoxLayout();
    bottom->addStretch(1);
    FButtonOK = TBorlexButton::AddToRow(this, *bottom, u"ButtonOK"_s, 1651, GlyphI_OK);
    FButtonOK->setDefault(true);
    FButtonCancel = TBorlexButton::AddToRow(this, *bottom, u"ButtonCancel"_s, 1652, GlyphI_CancelWork);
    FButtonHelp = TBorlexButton::AddToRow(this, *bottom, u"ButtonHelp"_s, 3005, GlyphI_Help);
    layout->addLayout(bottom);
    connect(FButtonOK, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { RunImport(); }); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });

    // QLineEdit::setText emits neither textEdited nor editingFinished, so the remembered type
    // would not reach FController without the next line.
    FTbxFileType->setText(FileDialogRememberedValue(FileTypeRegistryKey));
    FController.FileType = FTbxFileType->text().trimmed();
    // setChecked emits no clicked signal, so ShowPage does not run here. The first page is visible
    // anyway, because a QStackedWidget starts with the first widget added.
    FBtnFiles->setChecked(true);
    CreateHintsAndTags();
    // CreateHintsAndTags can reach UpdateControls through the document name's textChanged signal;
    // OK is set to disabled after that and waits for InitAfterShow.
    FButtonOK->setEnabled(false);
}

TMethImportDocuments::~TMethImportDocuments() = default;

// Builds the page for file type, folder and the options for several documents. Typing merely
// stores the type, while leaving the field or pressing Return looks it up and scans the folder.
void TMethImportDocuments::BuildFilesPage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    FGbFiles = new QGroupBox(page);
    FGbFiles->setObjectName(u"gb_Files"_s);
    auto* files = new QGridLayout(FGbFiles);
    FLblFileType = new TBorlexLabel(FGbFiles);
    files->addWidget(FLblFileType, 0, 0);
    auto* typeRow = new QHBoxLayout();
    FTbxFileType = new QLineEdit(FGbFiles);
    FTbxFileType->setObjectName(u"tbx_FileType"_s);
    // EditFileType passes this same limit on to its dialog through maxLength(), so both ways of
    // entering the type accept equally long text.
    FTbxFileType->setMaxLength(60);
    typeRow->addWidget(FTbxFileType, 1);
    FSpdFileType = new TBorlexSpeedButton(FGbFiles);
    FSpdFileType->setObjectName(u"spd_FileType"_s);
    FSpdFileType->BorlexSetup(0, 0, 0, 0, 4400, GlyphI_Stift,
                              [this] { ApplicationRunGuarded([this] { EditFileType(); }); });
    typeRow->addWidget(FSpdFileType);
    files->addLayout(typeRow, 0, 1);
    FSpeedSelDir = new TBorlexSpeedButton(FGbFiles);
    FSpeedSelDir->setObjectName(u"SpeedSelDir"_s);
    FSpeedSelDir->BorlexSetup(0, 0, 0, 0, 1658, GlyphI_Folder,
                              [this] { ApplicationRunGuarded([this] { ChooseFolder(); }); });
    files->addWidget(FSpeedSelDir, 1, 0);
    FLblChose = ImportGridChild<TBorlexLabel>(FGbFiles, *files, u"lbl_Chose"_s, 1, 1);
    FCbxSubFolders = ImportGridChild<QCheckBox>(FGbFiles, *files, u"cbx_SubFolders"_s, 2, 1);
    FLblFileCount = ImportGridChild<TBorlexLabel>(FGbFiles, *files, u"lbl_FileCount"_s, 3, 1);
    FLblFileTypeError = new TBorlexLabel(FGbFiles);
    FLblFileTypeError->setObjectName(u"lbl_FileTypeError"_s);
    FLblFileTypeError->setWordWrap(true);
    FLblFileTypeError->setStyleSheet(u"color: #c00000;"_s);
    // Shown by UpdateTypeInfo when the database reports that the type cannot be stored.
    FLblFileTypeError->hide();
    files->addWidget(FLblFileTypeError, 4, 0, 1, 2);
    layout->addWidget(FGbFiles);

    FGbMultiple = new QGroupBox(page);
    FGbMultiple->setObjectName(u"gb_Multiple"_s);
    auto* multiple = new QGridLayout(FGbMultiple);
    FCbxMultipleFiles = new QCheckBox(FGbMultiple);
    FCbxMultipleFiles->setObjectName(u"cbx_MultipleFiles"_s);
    multiple->addWidget(FCbxMultipleFiles, 0, 0, 1, 3);
    FCbxDepth = new QCheckBox(FGbMultiple);
    FCbxDepth->setObjectName(u"cbx_depth"_s);
    FCbxDepth->setEnabled(false);
    multiple->addWidget(FCbxDepth, 1, 0, 1, 3);
    FLblImportFormat = new TBorlexLabel(FGbMultiple);
    multiple->addWidget(FLblImportFormat, 2, 0);
    FDdlRegExStandards = ImportGridChild<QComboBox>(FGbMultiple, *multiple, u"ddl_RegExStandards"_s, 2, 1);
    auto* standardButtons = new QHBoxLayout();
    FSpdInfo = new TBorlexSpeedButton(FGbMultiple);
    FSpdInfo->setObjectName(u"spd_Info"_s);
    FSpdInfo->BorlexSetup(0, 0, 0, 0, 5578, GlyphI_Information,
                          [this] { ApplicationRunGuarded([this] { ShowResults(); }); });
    standardButtons->addWidget(FSpdInfo);
    FSpdSetDefaultRegEx = new TBorlexSpeedButton(FGbMultiple);
    FSpdSetDefaultRegEx->setObjectName(u"spd_SetDefaultRegEx"_s);
    FSpdSetDefaultRegEx->BorlexSetup(0, 0, 0, 0, 5587, GlyphI_Hammer,
                                     [this] { ApplicationRunGuarded([this] { EditStandards(); }); });
    standardButtons->addWidget(FSpdSetDefaultRegEx);
    multiple->addLayout(standardButtons, 2, 2);
    layout->addWidget(FGbMultiple);
    layout->addStretch(1);

    connect(FTbxFileType, &QLineEdit::textEdited, this,
            [this] { ApplicationRunGuarded([this] { FileTypeTyped(); }); });
    // The type is looked up and the folder scanned once the type is typed, not on every key.
    connect(FTbxFileType, &QLineEdit::editingFinished, this, [this] {
        ApplicationRunGuarded([this] {
            // During set-up nothing is remembered or scanned. Afterwards FController.FileType
            // already holds the trimmed text, because textEdited has run FileTypeTyped for every
            // change made by typing.
            if (FInCreate)
                return;
            RememberFileDialogValue(FileTypeRegistryKey, FController.FileType);
            UpdateTypeInfo();
            ScanFiles();
        });
    });
    connect(FCbxSubFolders, &QCheckBox::toggled, this,
            [this] { ApplicationRunGuarded([this] { ScanFiles(); }); });
    // Switching this on can lead to a download that throws, and Qt does not support exceptions
    // leaving a slot; the work therefore runs inside ApplicationRunGuarded.
    connect(FCbxMultipleFiles, &QCheckBox::toggled, this,
            [this] { ApplicationRunGuarded([this] { MultipleFilesToggled(); }); });
    connect(FCbxDepth, &QCheckBox::toggled, this,
            [this] { ApplicationRunGuarded([this] { DepthToggled(); }); });
    connect(FDdlRegExStandards, &QComboBox::currentIndexChanged, this, [this](int index) {
        // FillStandardsList sets FInCreate while it rebuilds the list, so the index changes it
        // causes are not taken for a choice by the user.
        if (FInCreate)
            return;
        // Index -1 means that no entry is current and gives an empty standard name.
        FController.Standard = index >= 0 ? FDdlRegExStandards->itemText(index) : QString();
        UpdateControls();
    });
}

// Builds the page on which the destination field is chosen. For nodes whose target is not an
// object, AcceptWOMClass hides the whole group and leaves just the hint.
void TMethImportDocuments::BuildMappingPage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    FLblMappingHint = new TBorlexLabel(page);
    FLblMappingHint->setObjectName(u"lbl_MappingHint"_s);
    FLblMappingHint->setWordWrap(true);
    layout->addWidget(FLblMappingHint);
    FGbGeneralData = new QGroupBox(page);
    FGbGeneralData->setObjectName(u"gb_GeneralData"_s);
    auto* fields = new QVBoxLayout(FGbGeneralData);
    FDestFields = new QTreeWidget(FGbGeneralData);
    FDestFields->setObjectName(u"DestFields"_s);
    FDestFields->setRootIsDecorated(false);
    FDestFields->setColumnCount(2);
    FDestFields->setColumnWidth(0, 260);
    // Qt's own sorting stays off because the header handler below sorts the items itself. The
    // sections must be made clickable for that, as sectionClicked is not emitted otherwise.
    FDestFields->setSortingEnabled(false);
    FDestFields->header()->setSectionsClickable(true);
    fields->addWidget(FDestFields, 1);
    FCbxUserDefinedFields = new QCheckBox(FGbGeneralData);
    FCbxUserDefinedFields->setObjectName(u"cbx_UserDefinedFields"_s);
    // The toggled signal is connected further down, so this first check does not reach
    // FController; the controller's own starting value has to agree with it.
    FCbxUserDefinedFields->setChecked(true);
    fields->addWidget(FCbxUserDefinedFields);
    layout->addWidget(FGbGeneralData, 1);

    connect(FDestFields, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (FInCreate)
            return;
        // Reads the field name from the item's data, not from its position, so the choice stays
        // right after the list is sorted. A null item, as after clearing the list, empties the
        // field.
        FController.Field = current ? current->data(0, ImportFieldRole).toString() : QString();
        UpdateControls();
    });
    // A click on a column's header sorts the list up by that column, without regard to case.
    connect(FDestFields->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // The chosen field stays chosen.
        QTreeWidgetItem* current = FDestFields->currentItem();
        // Taking the items out moves and finally clears the current item. Without the blocker
        // those changes would overwrite FController.Field with fields nobody chose.
        const QSignalBlocker block(FDestFields);
        QList<QTreeWidgetItem*> items;
        // Taken items no longer belong to the tree. They have to be handed back by
        // addTopLevelItems below, or they would leak.
        while (FDestFields->topLevelItemCount() > 0)
            items.append(FDestFields->takeTopLevelItem(0));
        // The stable sort keeps the former order among equal texts: a click on column 1 and then
        // on column 0 lists fields with the same display name by field name.
        std::stable_sort(items.begin(), items.end(),
                         [column](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
                             return a->text(column).compare(b->text(column), Qt::CaseInsensitive) < 0;
                         });
        // Gives the tree ownership of the items again. The current item can be set only after
        // this, since it must be part of the tree.
        FDestFields->addTopLevelItems(items);
        if (current)
            FDestFields->setCurrentItem(current);
    });
    connect(FCbxUserDefinedFields, &QCheckBox::toggled, this, [this](bool checked) {
        if (FInCreate)
            return;
        FController.UserDefinedFields = checked;
        UpdateControls();
    });
}

// Builds the page for the document description and the way of storing. Its controls pass their
// values straight to FController, and the description list itself is filled by UpdateTypeInfo.
void TMethImportDocuments::BuildDocumentsPage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    FGbDescription = new QGroupBox(page);
    FGbDescription->setObjectName(u"gb_Description"_s);
    auto* description = new QVBoxLayout(FGbDescription);
    FDescView = new QTreeWidget(FGbDescription);
    FDescView->setObjectName(u"DescView"_s);
    FDescView->setRootIsDecorated(false);
    FDescView->setColumnCount(2);
    FDescView->setColumnWidth(0, 260);
    description->addWidget(FDescView, 1);
    auto* registration = new QHBoxLayout();
    FLblRegisterDocDescr = new TBorlexLabel(FGbDescription);
    FLblRegisterDocDescr->setObjectName(u"lbl_RegisterDocDescr"_s);
    FLblRegisterDocDescr->setWordWrap(true);
    registration->addWidget(FLblRegisterDocDescr, 1);
    FBtnRegisterDocDescr =
        TBorlexButton::AddToRow(FGbDescription, *registration, u"btn_RegisterDocDescr"_s, 2114, GlyphI_Plus);
    description->addLayout(registration);
    // The offer to register descriptions starts hidden; UpdateTypeInfo shows it in place of the
    // list when no description type fits the file type.
    FLblRegisterDocDescr->hide();
    FBtnRegisterDocDescr->hide();
    layout->addWidget(FGbDescription, 1);

    FGbSaveAs = new QGroupBox(page);
    FGbSaveAs->setObjectName(u"gb_SaveAs"_s);
    auto* saveAs = new QGridLayout(FGbSaveAs);
    FLblDocName = new TBorlexLabel(FGbSaveAs);
    saveAs->addWidget(FLblDocName, 0, 0);
    FTbxDocName = ImportGridChild<QLineEdit>(FGbSaveAs, *saveAs, u"tbx_DocName"_s, 0, 1);
    FLblPath = new TBorlexLabel(FGbSaveAs);
    saveAs->addWidget(FLblPath, 1, 0);
    FTbxPath = ImportGridChild<QLineEdit>(FGbSaveAs, *saveAs, u"tbx_Path"_s, 1, 1);
    FRbtSaveAsFile = new QRadioButton(FGbSaveAs);
    FRbtSaveAsFile->setObjectName(u"rbt_SaveAsFile"_s);
    // Set before the signal is connected, so FController is not told; its starting value for
    // StoreInDatabase has to match. The two radio buttons share a parent and thus exclude each
    // other.
    FRbtSaveAsFile->setChecked(true);
    saveAs->addWidget(FRbtSaveAsFile, 2, 1);
    FRbtSaveAsLink = ImportGridChild<QRadioButton>(FGbSaveAs, *saveAs, u"rbt_SaveAsLink"_s, 3, 1);
    FCbxZip = ImportGridChild<QCheckBox>(FGbSaveAs, *saveAs, u"cbx_Zip"_s, 4, 1);
    FCbxOverwrite = ImportGridChild<QCheckBox>(FGbSaveAs, *saveAs, u"cbx_Overwrite"_s, 5, 1);
    layout->addWidget(FGbSaveAs);

    connect(FDescView, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (FInCreate)
            return;
        // Column 1 holds the code of the description type, column 0 its display name. The code is
        // what the controller works with.
        FController.DescriptionType = current ? current->text(1) : QString();
        UpdateControls();
    });
    connect(FBtnRegisterDocDescr, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { RegisterDescriptions(); }); });
    // Unlike textEdited, textChanged also reports setText. There is no FInCreate check, so the
    // default name that CreateHintsAndTags enters during set-up reaches FController too.
    connect(FTbxDocName, &QLineEdit::textChanged, this, [this](const QString& text) {
        FController.DocumentName = text.trimmed();
        UpdateControls();
    });
    connect(FTbxPath, &QLineEdit::textChanged, this, [this](const QString& text) {
        FController.FolderPath = text.trimmed();
        UpdateControls();
    });
    // One handler serves both radio buttons: choosing the link unchecks this one, which arrives
    // here as false.
    connect(FRbtSaveAsFile, &QRadioButton::toggled, this, [this](bool checked) {
        FController.StoreInDatabase = checked;
        UpdateControls();
    });
    connect(FCbxZip, &QCheckBox::toggled, this, [this](bool checked) {
        FController.Compress = checked;
        UpdateControls();
    });
    connect(FCbxOverwrite, &QCheckBox::toggled, this,
            [this](bool checked) { FController.Overwrite = checked; });
}

// Installs the function that turns a tree node into the data this window needs. Until a reader is
// installed, AcceptWOMClass refuses every node.
TMethImportDocuments::TNodeReader TMethImportDocuments::SetNodeReader(TNodeReader reader)
{
    return ImportNodeReaderHook.Install(std::move(reader));
}

int32_t TMethImportDocuments::GetHelpID() const
{
    return ImportHelpID;
}

// Path of the standards file in the configuration folder. Without a configuration the folder is
// empty, and QDir then resolves the name against the working directory.
QString TMethImportDocuments::StandardsFileName()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const QString folder =
        config && config->ConfigSystem() ? config->ConfigSystem()->ConfigFolder() : QString();
    return QDir(folder).filePath(QString::fromUtf16(DocumentImportRegExStandardsFileName));
}

// Uses the same file name constant as StandardsFileName, so the server's file and the local one
// cannot drift apart in name.
QString TMethImportDocuments::StandardsDownloadURL()
{
    return UpdateServerFileURL(u"borlex/"_s + QString::fromUtf16(DocumentImportRegExStandardsFileName));
}

// Sets all texts and may be called repeatedly: the constructor calls it first, and AcceptWOMClass
// again once IsTargetObject is known, since several captions and the method icon depend on it.
void TMethImportDocuments::CreateHintsAndTags()
{
    const bool objects = FController.IsTargetObject;
    setWindowTitle(LocalizedString(8324));
    FTracingCaption->SetCaption(LocalizedString(8324));
    FLBHelp->SetCaption(LocalizedString(8320));
    FMethodIcon->setPixmap(
        BorlexListIcon(TBorlexPictureList::Methods, objects ? MI_DocumentImport : MI_DocumentImportMES)
            .pixmap(32, 32));
    // The cast is needed because the conditional is not a constant expression, and braces do not
    // allow an implicit narrowing from int to uint16_t.
    const uint16_t pages[3] = {8740, uint16_t(objects ? 4140 : 6509), 8741};
    const uint16_t hints[3] = {8747, 8748, 8749};
    TBorlexButton* buttons[3] = {FBtnFiles, FBtnMapping, FBtnDocuments};
    for (int i = 0; i < 3; ++i) {
        // For i = 1 the label ends in "2:" and the hint below the button starts with "2. ", so the
        // numbers shown run from 1 to 3 while the page indexes run from 0 to 2.
        FStepLabels[i]->SetCaption(LocalizedString(2845) + u' ' + QString::number(i + 1) + u':');
        // Caption and glyph are set together, so the glyph number is read back from the property
        // the constructor stored on the button.
        buttons[i]->SetCaptionAndGlyph(pages[i], buttons[i]->property("Glyph").toInt());
        FStepHints[i]->SetCaption(QString::number(i + 1) + u". "_s + LocalizedString(hints[i]));
    }
    FGbFiles->setTitle(LocalizedString(2189));
    FLblFileType->SetCaption(LocalizedStringColon(3859));
    FSpeedSelDir->setToolTip(LocalizedString(1658));
    FSpdFileType->setToolTip(LocalizedString(4400));
    // Once a folder is chosen its path stands in this label and must survive a later refresh of
    // the texts.
    if (FSourceDir.isEmpty())
        FLblChose->SetCaption(LocalizedString(2491));
    FCbxSubFolders->setText(LocalizedString(8319));
    FLblFileTypeError->SetCaption(LocalizedString(8328));
    FCbxMultipleFiles->setText(LocalizedString(objects ? 8738 : 8732));
    FCbxDepth->setText(LocalizedString(5554));
    FLblImportFormat->SetCaption(LocalizedStringColon(8960));
    FSpdInfo->setToolTip(LocalizedString(5578));
    FSpdSetDefaultRegEx->setToolTip(LocalizedString(5587));
    FLblMappingHint->SetCaption(LocalizedString(objects ? 8736 : 8746));
    FGbGeneralData->setTitle(LocalizedString(2142));
    FDestFields->setHeaderLabels({LocalizedString(6301), LocalizedString(6947)});
    FCbxUserDefinedFields->setText(LocalizedString(1219));
    FGbDescription->setTitle(LocalizedString(2847));
    FDescView->setHeaderLabels({LocalizedString(2877), LocalizedString(6947)});
    FGbSaveAs->setTitle(LocalizedString(8743));
    FLblDocName->SetCaption(LocalizedStringColon(3823));
    // The default name is entered during set-up only; afterwards it would overwrite what the user
    // typed.
    if (FInCreate)
        FTbxDocName->setText(LocalizedString(2891));
    FLblPath->SetCaption(LocalizedStringColon(8744));
    FTbxPath->setToolTip(LocalizedString(8750));
    FTbxPath->setPlaceholderText(LocalizedString(8750));
    FRbtSaveAsFile->setText(LocalizedString(3847));
    FRbtSaveAsLink->setText(LocalizedString(5487));
    FCbxZip->setText(LocalizedString(2912));
    FCbxOverwrite->setText(LocalizedString(8325));
}

// Decides whether the window can work on the node. It needs a query node with a database and a
// function that delivers the executed query; for object targets it also needs at least one
// destination field. Returning false refuses the node.
bool TMethImportDocuments::AcceptWOMClass()
{
    const TNodeReader& reader = ImportNodeReaderHook.Current();
    if (!WOMClass() || !reader)
        return false;
    // The reader's result is kept in FNode for the life of the window; the later steps use its
    // database, its query function and its refresh function.
    FNode = reader(WOMClass());
    if (!FNode.IsQuery || !FNode.Database || !FNode.ExecutedQuery)
        return false;
    FController.IsTargetObject = FNode.IsTargetObject;
    if (FNode.IsTargetObject) {
        FillFieldList();
        if (FDestFields->topLevelItemCount() == 0) {
            // An object target without any field to import into is refused, and this is the one
            // refusal here that tells the user why.
            MessageBoxResAt(8327, 2330, mtInformation, -1, -1);
            return false;
        }
    } else {
        // Other targets have no destination field to choose. The controller's value is set
        // directly because ImportSetChecked keeps the box's signal from arriving.
        FController.UserDefinedFields = false;
        ImportSetChecked(FCbxUserDefinedFields, false);
        FCbxUserDefinedFields->setEnabled(false);
        FGbGeneralData->hide();
    }
    FController.DocumentName = FTbxDocName->text().trimmed();
    CreateHintsAndTags();
    // The first look-up of the remembered file type, possible only now that FNode has a database.
    UpdateTypeInfo();
    // Still needed after UpdateTypeInfo, which returns without touching the controls when the file
    // type is empty.
    UpdateControls();
    return true;
}

// Ends the set-up: from here on the handlers that check FInCreate pass on input, and
// UpdateControls may enable OK.
void TMethImportDocuments::InitAfterShow()
{
    FInCreate = false;
    UpdateControls();
}

// Index must be 0, 1 or 2. Checking the button as well keeps the navigation in step when the page
// is changed by a call and not by a click.
void TMethImportDocuments::ShowPage(int index)
{
    FPages->setCurrentIndex(index);
    TBorlexButton* buttons[3] = {FBtnFiles, FBtnMapping, FBtnDocuments};
    buttons[index]->setChecked(true);
}

// Fills the destination fields from the database's type definitions. Without definitions the list
// stays empty, which makes AcceptWOMClass refuse an object target.
void TMethImportDocuments::FillFieldList()
{
    FDestFields->clear();
    TPJO_Database* physical = FNode.Database ? FNode.Database->WDODatabase() : nullptr;
    const TWClass_ObjectTypeDefinitions* definitions = physical ? physical->DatabaseOTD() : nullptr;
    if (!definitions)
        return;
    // A query of objects of every type lists the general-data fields of all types.
    TBorlexStringList lines;
    definitions->GetFieldNamesExt(lines, MakeTableTypeSet({1}), FNode.ObjectDescriptor, -1, {});
    for (int i = 0; i < lines.Count(); ++i) {
        // The string list carries the field definition as each line's object; lines without one
        // are skipped. Only texts are copied into the tree, so no item refers to a definition
        // later.
        const auto* field = static_cast<const TWClass_FieldDef*>(lines.Objects(i));
        if (!field)
            continue;
        // Constructing the item with the tree as parent appends it and gives the tree ownership.
        auto* line = new QTreeWidgetItem(FDestFields);
        line->setText(0, field->Field_LongDisplay());
        line->setText(1, field->Field_Name());
        line->setData(0, ImportFieldRole, field->Field_Name());
    }
}

// Runs on every key, so it does no more than keep the controller's type current; the look-up and
// the scan follow in editingFinished.
void TMethImportDocuments::FileTypeTyped()
{
    if (FInCreate)
        return;
    FController.FileType = FTbxFileType->text().trimmed();
}

// Edits the type in a small dialog right below the field. Because setText does not emit the
// signals of typing, the steps of both type handlers are repeated here: store, remember, look up,
// scan.
void TMethImportDocuments::EditFileType()
{
    QString text = FTbxFileType->text();
    const QPoint at = FTbxFileType->mapToGlobal(QPoint(0, FTbxFileType->height()));
    if (!EditStringDialog(text, LocalizedString(4400), false, FTbxFileType->maxLength(), at))
        return;
    FTbxFileType->setText(text);
    FController.FileType = text.trimmed();
    RememberFileDialogValue(FileTypeRegistryKey, FController.FileType);
    UpdateTypeInfo();
    ScanFiles();
}

void TMethImportDocuments::ChooseFolder()
{
    // A copy goes into the dialog, so cancelling leaves FSourceDir and the label as they were.
    QString folder = FSourceDir;
    if (!SelectFolderDialogSimple(LocalizedString(1658), folder, FolderRegistryKey))
        return;
    FSourceDir = folder;
    FLblChose->SetCaption(QDir::toNativeSeparators(folder));
    // The speed button takes no focus: a type just typed has not been looked up yet.
    UpdateTypeInfo();
    ScanFiles();
}

void TMethImportDocuments::ScanFiles()
{
    // A search needs both a type and a folder. Callers need not check this themselves, and the
    // controls are brought up to date either way.
    if (FController.FileType.isEmpty() || FSourceDir.isEmpty()) {
        UpdateControls();
        return;
    }
    FController.FindFiles(FSourceDir, FCbxSubFolders->isChecked());
    FLblFileCount->SetCaption(FController.FileCountText());
    UpdateControls();
}

// Looks up what the database allows for the file type and rebuilds the description list from it.
// Called whenever the type, the document mode or the registered descriptions change.
void TMethImportDocuments::UpdateTypeInfo()
{
    if (FController.FileType.isEmpty() || !FNode.Database)
        return;
    // The chosen description stays chosen while the type still offers it.
    const QString chosen = FController.DescriptionType;
    // Clearing the list can run its currentItemChanged handler and empty DescriptionType, which is
    // why the chosen value was saved beforehand.
    FDescView->clear();
    FController.DescriptionType.clear();
    // The first of several extensions ("jpg;png") tells what may be stored.
    FController.TypeInfo = {};
    FNode.Database->DOCUMENTS_GetTypeInfo(TDocumentImportRun::FileTypeParts(FController.FileType).value(0),
                                          FController.TypeInfo);
    const TADCAddObjectInfo& info = FController.TypeInfo;
    FLblRegisterDocDescr->SetCaption(LocalizedStringFmt(2918, {info.Descriptors}));
    // For a type that cannot be stored the error text appears and the method stops here, with the
    // description list and the chosen description empty.
    FLblFileTypeError->setVisible(!info.CanStoreInDB);
    if (!info.CanStoreInDB) {
        UpdateControls();
        return;
    }
    // ZipOption 1 ticks the box, and 2 turns compression off whatever the box shows. With the box
    // ticked, option 2 gives Compress = false, yet the tick remains and counts again for the next
    // type that permits it.
    if (info.ZipOption == 1)
        ImportSetChecked(FCbxZip, true);
    FController.Compress = FCbxZip->isChecked() && info.ZipOption != 2;
    TPJO_Database* physical = FNode.Database->WDODatabase();
    const auto types = DocumentDescriptionTypes(physical ? physical->DatabaseOTD() : nullptr);
    QStringList descriptors;
    for (const auto& [name, code] : types)
        descriptors.append(code);
    // The controller filters the known codes for the current type and mode. The loop below runs
    // over the full list, so the offered lines keep its order.
    const QStringList offered = FController.OfferedDescriptionTypes(descriptors);
    {
        // The blocker ends with this scope, so filling is silent while the selection below is
        // reported as usual.
        const QSignalBlocker block(FDescView);
        for (const auto& [name, code] : types) {
            if (!offered.contains(code))
                continue;
            auto* line = new QTreeWidgetItem(FDescView);
            line->setText(0, name);
            line->setText(1, code);
        }
    }
    // Either the list or the offer to register a description is visible, never both.
    const bool any = FDescView->topLevelItemCount() > 0;
    FDescView->setVisible(any);
    FLblRegisterDocDescr->setVisible(!any);
    FBtnRegisterDocDescr->setVisible(!any);
    // A single offer is selected without asking; among several, the earlier choice is kept. With
    // AD and ED offered and ED chosen before, ED is selected again; had DOC been chosen, nothing
    // would be.
    for (int i = 0; i < FDescView->topLevelItemCount(); ++i)
        if (FDescView->topLevelItemCount() == 1 || FDescView->topLevelItem(i)->text(1) == chosen) {
            FDescView->setCurrentItem(FDescView->topLevelItem(i));
            // Set directly as well, because the list's handler ignores the selection while
            // FInCreate is still true.
            FController.DescriptionType = FDescView->topLevelItem(i)->text(1);
            break;
        }
    UpdateControls();
}

// The type information is read again because the controller's offer is asked for under the new
// mode. A missing standards file is offered for download before the list is filled, so a fresh
// download shows up at once.
void TMethImportDocuments::MultipleFilesToggled()
{
    FController.MultipleDocuments = FCbxMultipleFiles->isChecked();
    UpdateTypeInfo();
    if (FController.MultipleDocuments && !QFileInfo(StandardsFileName()).isFile())
        OfferStandardsDownload();
    FillStandardsList();
}

void TMethImportDocuments::DepthToggled()
{
    FController.CorePhotos = FCbxDepth->isChecked();
    UpdateTypeInfo();
    FillStandardsList();
}

// Asks before fetching the missing standards file. A refusal, or a request that returns false,
// leaves the disk untouched.
void TMethImportDocuments::OfferStandardsDownload()
{
    const QString fileName = StandardsFileName();
    if (MessageDialogResFmt(5560, {QDir::toNativeSeparators(fileName)}, 5559, {mbYes, mbNo}, mbYes,
                            mtConfirmation) != mrYes)
        return;
    const QString url = StandardsDownloadURL();
    QByteArray body;
    try {
        if (!GlobalHTTPClient().Get(5562, url, body))
            return;
    } catch (const EBorlexError& error) {
        // Raises the error again with a message of this window, built from the original error.
        throw EBorlexError::CreateERes(error, 5661);
    }
    // Only a body that reads as the standards' stream replaces the missing file.
    auto downloaded = TW_Borlex::CreateRoot<TWClass_DocumentImportRegExStandards>();
    downloaded->LoadFromBytes(body);
    // Creates the target folder with any missing parents; for an existing folder mkpath does
    // nothing.
    QDir().mkpath(QFileInfo(fileName).path());
    downloaded->SaveBorlexClassToFile(fileName);
}

void TMethImportDocuments::FillStandardsList()
{
    // clear() reports index -1, and adding the first entry reports index 0; FInCreate keeps both
    // from the handler. The old value is restored instead of false, so a call during set-up does
    // not end the set-up early.
    const bool wasInCreate = FInCreate;
    FInCreate = true;
    FDdlRegExStandards->clear();
    FController.Standard.clear();
    // With one document per file no standards apply, and the list stays empty.
    if (FController.MultipleDocuments) {
        const TDocumentImportStandardsList list =
            FController.LoadStandards(*FRegExStandards, StandardsFileName());
        FDdlRegExStandards->addItems(list.Names);
        FDdlRegExStandards->setCurrentIndex(list.Selected);
    }
    FInCreate = wasInCreate;
    UpdateControls();
}

// Edits a separate object loaded from the file, not FRegExStandards. Cancelling thus discards the
// changes, while confirming saves them and has FillStandardsList load the file anew.
void TMethImportDocuments::EditStandards()
{
    const QString fileName = StandardsFileName();
    auto standards = TW_Borlex::CreateRoot<TWClass_DocumentImportRegExStandards>();
    standards->LoadConfigFile(fileName, 0, true);
    if (!ExecuteClassPropertiesDialog(standards.get(), LocalizedString(5586), nullptr,
                                      mapToGlobal(QPoint(0, 0)), ewpt_TopLeft, TPropertyEditOptions(), 650,
                                      450, 180, {}, this))
        return;
    QDir().mkpath(QFileInfo(fileName).path());
    standards->SaveBorlexClassToFile(fileName);
    FillStandardsList();
}

void TMethImportDocuments::ShowResults()
{
    auto results = TW_Borlex::CreateRoot<TWClass_DocImportDepths>();
    // A non-zero result is the number of a message saying why there is nothing to show; zero means
    // that results has been filled.
    if (const uint16_t message = FController.Preview(*FRegExStandards, *results)) {
        MessageBoxResAt(message, 3876, mtInformation, -1, -1);
        return;
    }
    // The dialog serves for viewing: its result is ignored, and the results object is dropped when
    // the method ends.
    ExecuteClassPropertiesDialog(results.get(), LocalizedString(7976), nullptr, mapToGlobal(QPoint(0, 0)),
                                 ewpt_TopLeft, TPropertyEditOptions(tprop_ShowDisabled), 730, 480, -1, {},
                                 this);
}

// Once the dialog is confirmed, the type information is read again, so newly registered
// descriptions appear in the list without retyping the file type.
void TMethImportDocuments::RegisterDescriptions()
{
    if (!FNode.Database ||
        !ExecuteRegisterDocDescDialog(*FNode.Database, FController.TypeInfo.Descriptors, this))
        return;
    UpdateTypeInfo();
}

// Brings the enabled state of the controls in line with FController. Handlers change the
// controller first and call this afterwards, so the rules for enabling stay in one place.
void TMethImportDocuments::UpdateControls()
{
    // FButtonOK is created after the pages; once it is set, the controls below exist as well.
    if (!FButtonOK)
        return;
    const TDocumentImportEnabling enabling = FController.Enabling();
    FCbxDepth->setEnabled(enabling.CorePhotos);
    FSpdInfo->setEnabled(enabling.ShowResults);
    FSpdSetDefaultRegEx->setEnabled(enabling.EditStandards);
    FDdlRegExStandards->setEnabled(enabling.StandardsList);
    FCbxOverwrite->setEnabled(enabling.Overwrite);
    FCbxZip->setEnabled(enabling.Compress);
    FDestFields->setEnabled(enabling.FieldList);
    FButtonOK->setEnabled(!FInCreate && enabling.OK);
}

// Runs the import and closes the window. If the run throws, accept() is not reached and the window
// stays open.
void TMethImportDocuments::RunImport()
{
    if (!FController.Enabling().OK || !FNode.Database)
        return;
    // Without the node's objects (its query prompt cancelled) nothing is imported: the window
    // stays open.
    TWClass_WQQuery* query = FNode.ExecutedQuery();
    if (!query || !query->IsExecuted())
        return;
    // Declared outside the block because the scope guard refers to it and shows it when the block
    // ends.
    QStringList protocol;
    {
        // Shows the protocol on every way out of the block, including an exception, so the lines
        // written up to then are not lost. Declared before run, it fires after run has been
        // destroyed.
        const auto showProtocol = qScopeGuard([&protocol] {
            ShowProtocolList(protocol, LocalizedString(6634), LocalizedStringColon(6634), 600, 800,
                             LocalizedString(2773));
        });
        // The settings are the controller's values at this moment; the standard is filled in
        // separately because it is looked up in the loaded standards.
        TDocumentImportSettings settings = FController.Settings();
        settings.Standard = FController.ChosenStandard(*FRegExStandards);
        TDocumentImportRun run(*FNode.Database, *query, settings);
        run.Run(protocol);
    }
    // The window is closed before the node is refreshed. Refresh may be empty, in which case the
    // node is left as it is.
    accept();
    if (FNode.Refresh)
        FNode.Refresh();
}
