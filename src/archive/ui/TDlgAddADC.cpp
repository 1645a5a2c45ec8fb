/*
 * Guides the user through adding a document, or replacing the data of an existing one, on two
 * pages: first the source, name and storage, then a description type and its fields. A
 * TAddDocumentController keeps the chosen kind, files and storage; the click handlers write the
 * user's choice to it and redraw the widgets from its answers. OKClicked serves both pages,
 * calling Next on the first and Finish on the second. The free functions at the end run the dialog
 * and return the new id, or -1 if it was not accepted.
 */
#include "archive/ui/TDlgAddADC.h"
#include "archive/commands/TW_ADC_NewDocument.h"
#include "archive/ui/TDLG_ADC_EditAliasNames.h"
#include "archive/ui/TDlgAddADCReg.h"

#include "commands/TW_MessageDialogs.h"
#include "commands/TW_OpenMethods.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TADCObjectTypeDefs.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentsOfObject.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/ui/TBorlexMaskEditor.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TFRMDLG_NewCollectionItem.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "schema/tables/TW_Record.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgAddADCDetail {

constexpr uint16_t DlgTextAddDocument = 2856;
constexpr uint16_t DlgTextReplaceData = 2924;
constexpr uint16_t DlgTextNext = 1699;
constexpr uint16_t DlgTextOK = 1651;
constexpr uint16_t DlgTextCancel = 1652;
constexpr uint16_t DlgTextHelp = 2684;
constexpr uint16_t DlgTextStep = 2845;
constexpr uint16_t DlgTextChooseDocument = 2846;
constexpr uint16_t DlgTextFile = 2523;
constexpr uint16_t DlgTextCurrentGraphic = 2959;
constexpr uint16_t DlgTextCurrentLayout = 5939;
constexpr uint16_t DlgTextCreateDocument = 1661;
constexpr uint16_t DlgTextAddress = 2919;
constexpr uint16_t DlgTextDocumentLink = 2198;
constexpr uint16_t DlgTextWithoutDocument = 2920;
constexpr uint16_t DlgTextNotSelected = 2454;
constexpr uint16_t DlgTextName = 1087;
constexpr uint16_t DlgTextDocument = 2891;
constexpr uint16_t DlgTextType = 2854;
constexpr uint16_t DlgTextStorage = 2863;
constexpr uint16_t DlgTextStoreInDatabase = 2864;
constexpr uint16_t DlgTextCompressInDatabase = 2912;
constexpr uint16_t DlgTextStoreLink = 2865;
constexpr uint16_t DlgTextSavedLink = 2870;
constexpr uint16_t DlgTextAliases = 2871;
constexpr uint16_t DlgTextChooseDescription = 2847;
constexpr uint16_t DlgTextMoreDescriptions = 4611;
constexpr uint16_t DlgTextDescribe = 2848;
constexpr uint16_t DlgTextChosenFiles = 2189;
constexpr uint16_t DlgTextDescription = 2877;
constexpr uint16_t DlgTextFieldName = 6947;

// The table type of a document description.
constexpr uint16_t DlgDescriptionTableType = 33;
// FillDescriptions stores the description's code under this role, and DescriptionSelected reads it
// back from there.
constexpr int DlgCodeRole = Qt::UserRole + 1;

// With "Step" as the localized step word and "Choose" as the text, step 1 gives "Step 1: Choose".
QString StepCaption(int step, uint16_t text)
{
    return LocalizedString(DlgTextStep) + u' ' + QString::number(step) + u": "_s + LocalizedString(text);
}

TBorlexLabel* Label(QWidget* parent, const QString& name)
{
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

QRadioButton* Radio(QWidget* parent, const QString& name)
{
    auto* button = new QRadioButton(parent);
    button->setObjectName(name);
    return button;
}

} // namespace TDlgAddADCDetail

using namespace TDlgAddADCDetail;

// The controller and its graphic must be set before BuildWindow, which asks them which radio
// buttons to enable and which one to check.
TDlgAddADC::TDlgAddADC(TWClass_Database& database, TWClass_DocumentsOfObject& documents,
                       TWClass_DocumentItem* oldItem, QWidget* parent, std::unique_ptr<TADCAddGraphic> handed)
    : TBorlexDlgForm(parent)
{
    TAddDocumentTalk talk;
    talk.Inform = [](const QString& text, const QString& caption) {
        MessageBoxTextAt(text, caption, mtInformation, -1, -1);
    };
    // Any result other than mrYes counts as no.
    talk.AskYesNo = [](const QString& text, const QString& caption, bool yesIsDefault) {
        return MessageDialogText(text, caption, {mbYes, mbNo}, yesIsDefault ? mbYes : mbNo, mtConfirmation) ==
               mrYes;
    };
    // A cancelled file dialog reaches the controller as an empty file name.
    talk.ChooseSaveFile = [](const QString& filter) {
        QString fileName;
        return ExecuteSaveFileDialog(filter, fileName, u"AddDocuments"_s) ? fileName : QString();
    };
    FController = std::make_unique<TAddDocumentController>(database, documents, oldItem, std::move(talk));
    // The graphics window hands over the graphic or layout of its active page.
    const bool handedOver = handed && handed->GraphicData;
    // A handed graphic wins; an open graphics window is asked only when nothing with GraphicData
    // was handed in. The flag was stored beforehand because the move below leaves the pointer
    // empty, and it is needed again after BuildWindow.
    if (handedOver) {
        FController->SetGraphic(std::move(handed));
    } else if (auto* graphics = dynamic_cast<TGRF_MAIN*>(BorlexMethods().FindMethodForm(CWT_GrfMain))) {
        // ADCCanAddGrafik gets this object to fill. If it refuses, the object is freed here and
        // the controller gets no graphic.
        auto graphic = std::make_unique<TADCAddGraphic>();
        if (graphics->ADCCanAddGrafik(database.DatabaseName(), *graphic))
            FController->SetGraphic(std::move(graphic));
    }
    BuildWindow();
    if (handedOver) {
        // setChecked does not emit clicked, so KindClicked is called by hand to move the
        // controller from its starting kind to the graphic.
        FRBGrafik->setChecked(true);
        ApplicationRunGuarded([this] { KindClicked(); });
    }
}

TDlgAddADC::~TDlgAddADC()
{
    // The editor works on a record reached through the controller, and the controller is a member,
    // destroyed before the base class deletes child widgets. Freeing the editor first keeps it
    // from outliving that record.
    FreeEditor();
}

void TDlgAddADC::BuildWindow()
{
    setObjectName(u"DlgAddADC"_s);
    resize(620, 520);
    auto* layout = new QVBoxLayout(this);

    FPanelStep1 = new QWidget(this);
    FPanelStep1->setObjectName(u"PanelStep1"_s);
    auto* step1 = new QVBoxLayout(FPanelStep1);
    FGBSelectFile = new QGroupBox(FPanelStep1);
    FGBSelectFile->setObjectName(u"GBSelectFile"_s);
    auto* grid = new QGridLayout(FGBSelectFile);
    FRBFile = Radio(FGBSelectFile, u"RBFile"_s);
    FRBGrafik = Radio(FGBSelectFile, u"RBGrafik"_s);
    FRBLayout = Radio(FGBSelectFile, u"RBLayout"_s);
    FRBNew = Radio(FGBSelectFile, u"RBNew"_s);
    FRBURL = Radio(FGBSelectFile, u"RBURL"_s);
    FRBADCL = Radio(FGBSelectFile, u"RBADCL"_s);
    FRBNULL = Radio(FGBSelectFile, u"RBNULL"_s);
    // The first four kinds fill rows 0 to 3 of the left column and the other three rows 0 to 2 of
    // the right one, so the controls below start at row 4.
    int row = 0;
    for (QRadioButton* kind : {FRBFile, FRBGrafik, FRBLayout, FRBNew})
        grid->addWidget(kind, row++, 0);
    row = 0;
    for (QRadioButton* kind : {FRBURL, FRBADCL, FRBNULL})
        grid->addWidget(kind, row++, 1);
    auto* selectRow = new QHBoxLayout();
    FSDFile = TBorlexButton::AddToRow(FGBSelectFile, *selectRow, u"SD_File"_s, DlgTextFile, GlyphI_FileOpen);
    FLBSelected = Label(FGBSelectFile, u"LBSelected"_s);
    selectRow->addWidget(FLBSelected, 1);
    grid->addLayout(selectRow, 4, 0, 1, 2);
    FLBName = Label(FGBSelectFile, u"LBName"_s);
    FEdName = new QLineEdit(FGBSelectFile);
    FEdName->setObjectName(u"EdName"_s);
    grid->addWidget(FLBName, 5, 0);
    grid->addWidget(FEdName, 5, 1);
    FLBADCL = Label(FGBSelectFile, u"LBADCL"_s);
    FEDADCL = new QLineEdit(FGBSelectFile);
    FEDADCL->setObjectName(u"EDADCL"_s);
    grid->addWidget(FLBADCL, 6, 0);
    grid->addWidget(FEDADCL, 6, 1);
    FLBTyp = Label(FGBSelectFile, u"LBTyp"_s);
    FLBTypeName = Label(FGBSelectFile, u"LBTypeName"_s);
    grid->addWidget(FLBTyp, 7, 0);
    grid->addWidget(FLBTypeName, 7, 1);
    FLBSave = Label(FGBSelectFile, u"LBSave"_s);
    grid->addWidget(FLBSave, 8, 0, 1, 2);
    FRBDataBase = Radio(FGBSelectFile, u"RBDataBase"_s);
    FCBZip = new QCheckBox(FGBSelectFile);
    FCBZip->setObjectName(u"CBZip"_s);
    FRBLink = Radio(FGBSelectFile, u"RBLink"_s);
    grid->addWidget(FRBDataBase, 9, 0, 1, 2);
    grid->addWidget(FCBZip, 10, 0, 1, 2);
    grid->addWidget(FRBLink, 11, 0, 1, 2);
    FLBSaveHint = Label(FGBSelectFile, u"LBSaveHint"_s);
    grid->addWidget(FLBSaveHint, 12, 0, 1, 2);
    FLBLink = Label(FGBSelectFile, u"LBLink"_s);
    FLBLinkName = Label(FGBSelectFile, u"LBLinkName"_s);
    grid->addWidget(FLBLink, 13, 0);
    grid->addWidget(FLBLinkName, 13, 1);
    auto* aliasRow = new QHBoxLayout();
    FBTPfade = TBorlexButton::AddToRow(FGBSelectFile, *aliasRow, u"BTPfade"_s, DlgTextAliases, GlyphI_Stift);
    aliasRow->addStretch();
    grid->addLayout(aliasRow, 14, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    step1->addWidget(FGBSelectFile);
    step1->addStretch();
    layout->addWidget(FPanelStep1, 1);

    // The storage choice belongs together; the kinds are a group of their own.
    auto* kinds = new QButtonGroup(this);
    for (QRadioButton* kind : {FRBFile, FRBGrafik, FRBLayout, FRBNew, FRBURL, FRBADCL, FRBNULL})
        kinds->addButton(kind);
    // Both sets of radio buttons share one parent, and Qt makes such siblings exclusive by
    // default. Without separate groups, choosing a storage would uncheck the document kind.
    auto* storage = new QButtonGroup(this);
    storage->addButton(FRBDataBase);
    storage->addButton(FRBLink);

    FPanelStep2 = new QWidget(this);
    FPanelStep2->setObjectName(u"PanelStep2"_s);
    FPanelStep2->hide();
    auto* step2 = new QVBoxLayout(FPanelStep2);
    FGBSelectLocType = new QGroupBox(FPanelStep2);
    FGBSelectLocType->setObjectName(u"GBSelectLocType"_s);
    auto* typesLayout = new QVBoxLayout(FGBSelectLocType);
    FDescView = new QTreeWidget(FGBSelectLocType);
    FDescView->setObjectName(u"DescView"_s);
    FDescView->setRootIsDecorated(false);
    FDescView->setColumnCount(2);
    typesLayout->addWidget(FDescView);
    auto* installRow = new QHBoxLayout();
    FBTInstall = TBorlexButton::AddToRow(FGBSelectLocType, *installRow, u"BTInstall"_s, DlgTextMoreDescriptions,
                                         GlyphI_Plus);
    installRow->addStretch();
    typesLayout->addLayout(installRow);
    step2->addWidget(FGBSelectLocType);
    FGBDesc = new QGroupBox(FPanelStep2);
    FGBDesc->setObjectName(u"GBDesc"_s);
    auto* descLayout = new QVBoxLayout(FGBDesc);
    FEditPanel = new QWidget(FGBDesc);
    FEditPanel->setObjectName(u"EditPanel"_s);
    FEditPanel->setMinimumHeight(200);
    descLayout->addWidget(FEditPanel, 1);
    step2->addWidget(FGBDesc, 1);
    layout->addWidget(FPanelStep2, 1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FButtonOK = TBorlexButton::AddToRow(this, *buttons, u"ButtonOK"_s, DlgTextNext, GlyphI_PfeilRechts);
    FButtonOK->setDefault(true);
    FButtonCancel = TBorlexButton::AddToRow(this, *buttons, u"ButtonCancel"_s, DlgTextCancel, GlyphI_CancelWork);
    FButtonHelp = TBorlexButton::AddToRow(this, *buttons, u"ButtonHelp"_s, DlgTextHelp, GlyphI_Help);
    layout->addLayout(buttons);

    TAddDocumentController& rules = *FController;
    // Only while the graphics window has a graphic or layout to hand over.
    FRBGrafik->setEnabled(rules.HasGraphic());
    FRBLayout->setEnabled(rules.HasGraphic());
    FRBURL->setEnabled(rules.PseudoKindAllowed(ad_url));
    FRBADCL->setEnabled(rules.PseudoKindAllowed(ad_adcl));
    FRBNULL->setEnabled(rules.PseudoKindAllowed(ad_null));
    // The starting kind comes from the controller; whatever is not one of the three pseudo kinds
    // starts as a file. Checking a button here triggers no handler, so the KindClicked call at the
    // end has to bring the other controls into line.
    switch (rules.ActType()) {
    case ad_url:
        FRBURL->setChecked(true);
        break;
    case ad_adcl:
        FRBADCL->setChecked(true);
        break;
    case ad_null:
        FRBNULL->setChecked(true);
        break;
    default:
        FRBFile->setChecked(true);
        break;
    }
    // When replacing, the old name and file are filled in before textChanged is connected, so
    // NameChanged does not run while the window is still being set up.
    if (TWClass_DocumentItem* old = rules.OldItem()) {
        FEdName->setText(old->ADC_NAME());
        FEDADCL->setText(old->ADC_FILE());
    }

    // The clicked signal comes once for a user's choice, whereas toggled would also fire for the
    // button that loses its check.
    for (QRadioButton* kind : {FRBFile, FRBGrafik, FRBLayout, FRBNew, FRBURL, FRBADCL, FRBNULL})
        connect(kind, &QRadioButton::clicked, this, [this] { ApplicationRunGuarded([this] { KindClicked(); }); });
    connect(FSDFile, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { SelectClicked(); }); });
    connect(FEdName, &QLineEdit::textChanged, this, [this] { NameChanged(); });
    connect(FEDADCL, &QLineEdit::textChanged, this, [this] { NameChanged(); });
    for (QRadioButton* button : {FRBDataBase, FRBLink})
        connect(button, &QRadioButton::clicked, this, [this] { StorageClicked(); });
    // Unlike clicked, toggled also fires when code changes the box, which is why ShowStorageChoice
    // blocks this signal while it copies the controller's value.
    connect(FCBZip, &QCheckBox::toggled, this, [this](bool checked) { FController->SetCompress(checked); });
    connect(FBTPfade, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            ExecuteEditAliasNamesDialog(FController->Database(), this);
            // The link name is asked for again in case the edited aliases have changed it.
            FLBLinkName->SetCaption(FController->LinkName());
        });
    });
    connect(FBTInstall, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            ExecuteRegisterDocDescDialog(FController->Database(), QString(), this);
            FillDescriptions();
        });
    });
    connect(FDescView, &QTreeWidget::currentItemChanged, this,
            [this] { ApplicationRunGuarded([this] { DescriptionSelected(); }); });
    connect(FButtonOK, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { OKClicked(); }); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    CreateHintsAndTags();
    // This comes last because it needs all the widgets, their fixed texts and the controller.
    KindClicked();
}

void TDlgAddADC::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(FController->Replacing() ? DlgTextReplaceData : DlgTextAddDocument));
    FGBSelectFile->setTitle(StepCaption(1, DlgTextChooseDocument));
    FRBFile->setText(LocalizedString(DlgTextFile));
    FRBGrafik->setText(LocalizedString(DlgTextCurrentGraphic));
    FRBLayout->setText(LocalizedString(DlgTextCurrentLayout));
    FRBNew->setText(LocalizedString(DlgTextCreateDocument));
    FRBURL->setText(LocalizedString(DlgTextAddress));
    FRBADCL->setText(LocalizedString(DlgTextDocumentLink));
    FRBNULL->setText(LocalizedString(DlgTextWithoutDocument));
    FLBName->SetCaption(LocalizedStringColon(DlgTextName));
    FLBADCL->SetCaption(LocalizedStringColon(DlgTextDocument));
    FLBTyp->SetCaption(LocalizedStringColon(DlgTextType));
    FLBSave->SetCaption(LocalizedStringColon(DlgTextStorage));
    FRBDataBase->setText(LocalizedString(DlgTextStoreInDatabase));
    FCBZip->setText(LocalizedString(DlgTextCompressInDatabase));
    FRBLink->setText(LocalizedString(DlgTextStoreLink));
    FLBLink->SetCaption(LocalizedStringColon(DlgTextSavedLink));
    FGBSelectLocType->setTitle(StepCaption(2, DlgTextChooseDescription));
    FBTInstall->setText(LocalizedString(DlgTextMoreDescriptions) + u"..."_s);
    FGBDesc->setTitle(StepCaption(3, DlgTextDescribe));
    FDescView->setHeaderLabels({LocalizedString(DlgTextDescription), LocalizedString(DlgTextFieldName)});
}

// The kind is read from the checked button, not from the sender, so the method also works when
// called directly. The file kind is the fallback and needs no test of its own. After the common
// controls, a graphic or layout goes on to GraphicSelectEvent, a file or new document to
// FileSelectEvent, and the pseudo kinds are finished here.
void TDlgAddADC::KindClicked()
{
    TAddDocumentController& rules = *FController;
    TADCAddType kind = ad_file;
    if (FRBNew->isChecked())
        kind = ad_new;
    else if (FRBGrafik->isChecked())
        kind = ad_grafik;
    else if (FRBLayout->isChecked())
        kind = ad_layout;
    else if (FRBURL->isChecked())
        kind = ad_url;
    else if (FRBADCL->isChecked())
        kind = ad_adcl;
    else if (FRBNULL->isChecked())
        kind = ad_null;
    // Clicking the kind that is already active leaves the controller's selection alone.
    if (kind != rules.ActType())
        rules.SetKind(kind);
    FSDFile->SetCaptionAndGlyph(kind == ad_new ? DlgTextCreateDocument : DlgTextFile,
                                kind == ad_new ? GlyphI_NewDocument : GlyphI_FileOpen);
    const bool withFile = kind == ad_file || kind == ad_new;
    // For a document link the file button gives way to the link field; for the other kinds without
    // a file it stays visible but greyed.
    FSDFile->setVisible(kind != ad_adcl);
    FLBSelected->setVisible(kind != ad_adcl);
    FSDFile->setEnabled(withFile);
    FLBSelected->setEnabled(withFile);
    FLBADCL->setVisible(kind == ad_adcl);
    FEDADCL->setVisible(kind == ad_adcl);
    if (kind == ad_grafik || kind == ad_layout) {
        // The graphic is prepared first, since GraphicSelectEvent reads the controller's selection
        // and item.
        rules.PrepareGraphic();
        GraphicSelectEvent();
        return;
    }
    // For a pseudo kind this returns at once, so the block below alone sets its controls.
    FileSelectEvent();
    if (!withFile) {
        // The pseudo kinds keep nothing: the storage choice has nothing to choose.
        for (QWidget* control : std::initializer_list<QWidget*>{FLBSave, FRBDataBase, FRBLink, FCBZip})
            control->setEnabled(false);
        FEdName->setEnabled(true);
        const uint16_t text = kind == ad_url ? DlgTextAddress : kind == ad_adcl ? DlgTextDocumentLink : DlgTextWithoutDocument;
        FLBTypeName->SetCaption(u'"' + LocalizedString(text) + u'"');
        // A document-less entry can go on at once, even without a name. The address and link kinds
        // start disabled, and the NameChanged call then enables the button if their fields are
        // filled; it leaves the button alone for ad_null.
        FButtonOK->setEnabled(kind == ad_null);
        NameChanged();
    }
}

// A cancelled file dialog returns with nothing changed. A cancelled choice of a new document falls
// through to FileSelectEvent, which redraws the state as it was.
void TDlgAddADC::SelectClicked()
{
    TAddDocumentController& rules = *FController;
    if (rules.ActType() == ad_file) {
        QStringList files;
        QString fileName = rules.AddedFileName();
        if (!OpenFilesDialog(rules.Database().DOCUMENTS_GetTypeIncludeFilter(), files, fileName,
                             !rules.Replacing(), u"AddDocuments"_s))
            return;
        rules.AddFiles(files);
    } else if (rules.ActType() == ad_new) {
        // The collection of kinds must live until the chooser returns; the chosen instance is
        // owned separately and freed at the end of this block. The position passed is the button's
        // top right corner in screen coordinates.
        auto kinds = TW_Borlex::CreateRoot<TWClass_ADC_NewDocument>();
        const std::unique_ptr<TW_Borlex> chosen =
            SelectNewCollectionItemInstance(kinds.get(), FSDFile->mapToGlobal(QPoint(FSDFile->width(), 0)));
        if (chosen)
            rules.PrepareNewDocument(*chosen);
    }
    FileSelectEvent();
}

// Redraws the first page for a file or new document in four cases: nothing selected, one file,
// several files, or a new document. Each case with a selection ends in ShowStorageChoice, which
// enables the OK button.
void TDlgAddADC::FileSelectEvent()
{
    TAddDocumentController& rules = *FController;
    const TWClass_DocumentItem& item = rules.Item();
    const TADCAddType kind = rules.ActType();
    if (kind != ad_file && kind != ad_new)
        return;
    if (!rules.HasSelection()) {
        FLBSelected->SetCaption(u'<' + LocalizedString(DlgTextNotSelected) + u'>');
        // When replacing, the old document's name stays in the field although the field is locked;
        // otherwise a name left from an earlier choice is removed.
        if (!rules.Replacing())
            FEdName->clear();
        FEdName->setEnabled(false);
        FLBTypeName->SetCaption(QString());
        FLBSave->setEnabled(false);
        for (QWidget* control : std::initializer_list<QWidget*>{FRBDataBase, FRBLink, FCBZip})
            control->setEnabled(false);
        for (QWidget* control : std::initializer_list<QWidget*>{FLBSaveHint, FLBLink, FLBLinkName, FBTPfade})
            control->hide();
        FButtonOK->setEnabled(false);
        return;
    }
    if (kind == ad_file && rules.AddedFiles().size() < 2) {
        FLBSelected->SetCaption(item.ADC_FILE());
        // The file's own name is only proposed for a new document; when replacing, the name
        // already in the field is kept.
        if (!rules.Replacing())
            FEdName->setText(item.ADC_NAME());
        FEdName->setEnabled(true);
    } else if (kind == ad_file) {
        // With three files, both the label and the name field show the localized text followed by
        // ": 3". The field is locked, because one typed name cannot serve several documents.
        const QString chosen = LocalizedString(DlgTextChosenFiles) + u": "_s + QString::number(rules.AddedFiles().size());
        FLBSelected->SetCaption(chosen);
        FEdName->setText(chosen);
        FEdName->setEnabled(false);
    } else {
        FLBSelected->SetCaption(item.ADC_TYPE());
        FEdName->setText(item.ADC_NAME());
        FEdName->setEnabled(true);
    }
    FLBTypeName->SetCaption(item.ADC_TYPE() + u" ("_s + item.GetDocumentTypeName() + u')');
    ShowStorageChoice();
}

void TDlgAddADC::GraphicSelectEvent()
{
    TAddDocumentController& rules = *FController;
    const TWClass_DocumentItem& item = rules.Item();
    // A graphic has no file to name, so this label shows the not-selected text even when a graphic
    // is ready.
    FLBSelected->SetCaption(u'<' + LocalizedString(DlgTextNotSelected) + u'>');
    FLBTypeName->SetCaption(u'"' + LocalizedString(DlgTextCurrentGraphic) + u'"');
    if (!rules.HasSelection()) {
        FEdName->clear();
        FEdName->setEnabled(false);
        FLBSave->setEnabled(false);
        for (QWidget* control : std::initializer_list<QWidget*>{FRBDataBase, FRBLink, FCBZip})
            control->setEnabled(false);
        FButtonOK->setEnabled(false);
        return;
    }
    // When replacing, a name already in the field is kept: "Plan" stays "Plan", while an empty
    // field takes the graphic's name.
    if (!rules.Replacing() || FEdName->text().isEmpty())
        FEdName->setText(item.ADC_NAME());
    FEdName->setEnabled(true);
    ShowStorageChoice();
}

// Copies the controller's storage state into the widgets, as the common end of both select events.
// The radio button must be set before StorageClicked runs, because that method reads FRBLink and
// writes it to the controller; a stale button would overwrite the controller's value.
void TDlgAddADC::ShowStorageChoice()
{
    TAddDocumentController& rules = *FController;
    FLBSave->setEnabled(true);
    FRBDataBase->setEnabled(rules.StorageChoice());
    FRBLink->setEnabled(rules.StorageChoice());
    (rules.StoreLink() ? FRBLink : FRBDataBase)->setChecked(true);
    {
        // The blocker keeps this a one-way copy; without it the change would come back through
        // toggled as a call of SetCompress.
        const QSignalBlocker block(FCBZip);
        FCBZip->setChecked(rules.Compress());
    }
    StorageClicked();
    FButtonOK->setEnabled(true);
}

// Decides the OK button only for the two kinds that are typed by hand; for the others the button
// keeps the state it was given elsewhere. An address needs only the name field, while a link with
// a name but no document stays disabled.
void TDlgAddADC::NameChanged()
{
    const TADCAddType kind = FController->ActType();
    if (kind == ad_url)
        FButtonOK->setEnabled(!FEdName->text().isEmpty());
    else if (kind == ad_adcl)
        FButtonOK->setEnabled(!FEdName->text().isEmpty() && !FEDADCL->text().isEmpty());
}

// The choice is written first and then read back, so the widgets show what the controller
// accepted. The hint, link name and compression are asked for afterwards, so that the answers fit
// the new storage.
void TDlgAddADC::StorageClicked()
{
    TAddDocumentController& rules = *FController;
    rules.SetStoreLink(FRBLink->isChecked());
    FLBSaveHint->SetCaption(rules.StorageHint());
    FLBSaveHint->show();
    const bool link = rules.StoreLink();
    FLBLink->setVisible(link);
    FLBLinkName->setVisible(link);
    FLBLinkName->SetCaption(link ? rules.LinkName() : QString());
    FBTPfade->setVisible(link);
    // Two conditions must hold: link storage and the database's EditAliasNames setting. With a
    // link but without that setting, the button is visible but greyed.
    FBTPfade->setEnabled(link && rules.Database().DOCUMENTS_GetObjectTypeDefs().EditAliasNames);
    FCBZip->setEnabled(rules.CompressionChoice());
}

// Signals are blocked because clearing and refilling the tree can change its current item, which
// would run DescriptionSelected on a half-filled list.
void TDlgAddADC::FillDescriptions()
{
    const QSignalBlocker block(FDescView);
    FDescView->clear();
    for (const auto& [name, code] : FController->DescriptionTypes()) {
        auto* line = new QTreeWidgetItem(FDescView);
        line->setText(0, name);
        line->setText(1, code);
        line->setData(0, DlgCodeRole, code);
    }
}

// FInStep2 tells which page the button serves, and it is only ever set here, so the dialog moves
// forward only. If Next answers false, the first page stays with the user's input.
void TDlgAddADC::OKClicked()
{
    TAddDocumentController& rules = *FController;
    if (!FInStep2) {
        if (!rules.Next(FEdName->text(), FEDADCL->text()))
            return;
        FillDescriptions();
        FPanelStep1->hide();
        FPanelStep2->show();
        FInStep2 = true;
        FButtonOK->SetCaptionAndGlyph(DlgTextOK, GlyphI_OK);
        // The button is disabled until DescriptionSelected has built an editor. This must come
        // before setCurrentItem below, which can run that handler at once and enable the button
        // again.
        FButtonOK->setEnabled(false);
        // The old document's description is preferred, compared without regard to case, and the
        // first match ends the search. Failing that, a single entry is taken. With three entries
        // and no match nothing is selected, and the user has to choose.
        QTreeWidgetItem* preselected = nullptr;
        if (TWClass_DocumentItem* old = rules.OldItem())
            for (int i = 0; i < FDescView->topLevelItemCount() && !preselected; ++i)
                if (FDescView->topLevelItem(i)->text(1).compare(old->ADC_DESC(), Qt::CaseInsensitive) == 0)
                    preselected = FDescView->topLevelItem(i);
        if (!preselected && FDescView->topLevelItemCount() == 1)
            preselected = FDescView->topLevelItem(0);
        if (preselected)
            FDescView->setCurrentItem(preselected);
        return;
    }
    // DescriptionSelected can give up before it creates an editor; there is then no record to
    // complete and the click has no effect.
    if (!FEditNote)
        return;
    if (!FEditNote->Controller().CheckSyntax(false))
        return;
    // Values still being edited are posted before Finish, so that they are in the record when the
    // controller completes the document. If Finish throws, accept() is not reached and the dialog
    // stays open.
    FEditNote->Controller().PostDataEdit();
    FNewID = rules.Finish();
    accept();
}

// Resetting the pointer allows repeated calls, and tells OKClicked that there is no editor.
void TDlgAddADC::FreeEditor()
{
    delete FEditNote;
    FEditNote = nullptr;
}

// Replaces the field editor with one for the chosen description. The code leads to a table
// descriptor, and the descriptor to both the structure and the input mask; if the descriptor or
// structure is not found, no editor is created.
void TDlgAddADC::DescriptionSelected()
{
    QTreeWidgetItem* line = FDescView->currentItem();
    if (!line)
        return;
    const QString code = line->data(0, DlgCodeRole).toString();
    TAddDocumentController& rules = *FController;
    // Selecting the active description again keeps the editor and what has been typed into it.
    if (code.compare(rules.ActDesc(), Qt::CaseInsensitive) == 0)
        return;
    // The old editor goes before the controller switches, because it holds a plain pointer to the
    // item's description record, which the switch can replace.
    FreeEditor();
    rules.SelectDescription(code);
    TWClass_Database& database = rules.Database();
    TWClass_ObjectTypeDefinitions* definitions = database.WDODatabase() ? database.WDODatabase()->DatabaseOTD() : nullptr;
    TWClass_InputMaskRegistration* masks = TWClass_InputMaskRegistration::Installed();
    if (!definitions || !masks)
        return;
    const QString tableDescriptor = definitions->TableStructureDescByType(DlgDescriptionTableType, false, -1, code);
    TWClass_TableStructure* structure = definitions->TableStructureByDescriptor(tableDescriptor);
    if (tableDescriptor.isEmpty() || !structure)
        return;
    TWClass_Mask* mask = masks->LoadBorlexMask(tableDescriptor);
    FEditNote = TBorlexMaskEditor::CreateBorlexPanelDS(FEditPanel, false, true, mask, tableDescriptor,
                                                       rules.Item().ADC_DESCRecord.get(), structure);
    FEditNote->show();
    FButtonOK->setEnabled(true);
}

// On cancel the result is -1, and ids and graphic are left untouched. Both may be null if the
// caller doesn't need them.
int32_t ExecuteAddDocumentDialog(TWClass_Database& database, TWClass_DocumentsOfObject& documents,
                                 TWClass_DocumentItem* oldItem, QList<int32_t>* ids, QWidget* parent,
                                 TAddedGraphic* graphic)
{
    TDlgAddADC dialog(database, documents, oldItem, parent);
    dialog.MoveToParentCenter();
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    if (ids)
        *ids = dialog.Controller().AddedDocs();
    if (graphic) {
        // For ad_layout, IsGraphic is true and WasNewGraphic follows the controller; for ad_file
        // both are false, whatever the controller says.
        const TADCAddType kind = dialog.Controller().ActType();
        graphic->IsGraphic = kind == ad_grafik || kind == ad_layout;
        graphic->WasNewGraphic = graphic->IsGraphic && dialog.Controller().WasNewGraphic();
    }
    return dialog.NewID();
}

// The result -1 stands both for arguments of the wrong type, where no dialog appears, and for a
// cancelled dialog.
int32_t AddGraphicToArchiveFolder(TW_Borlex& database, TWClass_DocumentsOfObject& documents,
                                  TWClass_DocumentStructureNode& folder, TW_Borlex& graphic,
                                  const QString& proposedName)
{
    auto* archive = dynamic_cast<TWClass_Database*>(&database);
    auto* source = dynamic_cast<TWClass_Graphic*>(&graphic);
    if (!archive || !source)
        return -1;
    // The dialog keeps what it stores: a copy, named as proposed, so that the caller's graphic and
    // its run-time state stay as they are.
    auto handed = std::make_unique<TADCAddGraphic>();
    handed->GraphicData = TW_Borlex::CreateRoot<TWClass_Graphic>();
    // The copy is made by saving and loading the bytes; the proposed name is set afterwards so
    // that loading cannot replace it.
    handed->GraphicData->LoadFromBytes(source->SaveToBytes());
    handed->GraphicData->SetDescription(proposedName);
    handed->AddType = source->IsLayout() ? grfad_layout : grfad_grafik;
    handed->WasNewGraphic = true;
    // A null old item makes this an addition, not a replacement. As GraphicData is set, the
    // constructor takes the handed graphic and has its kind selected before the dialog appears.
    TDlgAddADC dialog(*archive, documents, nullptr, QApplication::activeWindow(), std::move(handed));
    // The folder is set before exec, so that the controller knows it by the time OKClicked calls
    // Finish.
    dialog.Controller().SetTargetFolder(&folder);
    dialog.MoveToParentCenter();
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    return dialog.NewID();
}
