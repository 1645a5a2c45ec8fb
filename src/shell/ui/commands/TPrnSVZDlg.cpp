/*
 * Lets the user pick objects, a table and sheet options, and sends one sheet after another to a
 * printer. AcceptWOMClass settles whether a single object or a whole object query is meant, and
 * InitAfterShow turns that into candidates which FPrintList filters into printable objects and
 * tables. The rows of the list box and FPrintList.Objects() share their index, and BtnOKClick
 * relies on it to find the project and object ID of a selected row. ShowOptions and Options move
 * the option values into the controls and back; they are stored on OK, before printing starts.
 */
#include "shell/ui/commands/TPrnSVZDlg.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/graphics/Ext_Pictures.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPrinter.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TBorlexTextButton.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "reports/definition/TW_BorlexObjectDIN4022.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TPrnSVZDlgDetail {

constexpr uint16_t TextCaption = 2391;
constexpr uint16_t TextLeftOut = 2539;
// Passed to the printer dialog as the upper page number, because the dialog runs before any object
// is loaded.
constexpr int MaxPrintPages = 50;

QLineEdit* PrintEdit(QWidget* parent, const QString& name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QCheckBox* PrintCheck(QWidget* parent, const QString& name, uint16_t text)
{
    auto* check = new QCheckBox(LocalizedString(text), parent);
    check->setObjectName(name);
    return check;
}

// A field for a whole number of the range.
TBorlexSpinEdit* WholeNumberEdit(QWidget* parent, const QString& name, int minimum, int maximum)
{
    auto* edit = new TBorlexSpinEdit(parent);
    edit->setObjectName(name);
    edit->SetSpinValueType(vtInteger);
    edit->SetMinValue(minimum);
    edit->SetMaxValue(maximum);
    return edit;
}

// Keeps a text that already brings its colon from getting a second one: "Depth" becomes "Depth:",
// and "Depth:" stays as it is.
QString WithColon(const QString& text)
{
    return text.endsWith(u':') ? text : text + u':';
}

} // namespace TPrnSVZDlgDetail

// Builds the controls and fills in the stored options. The object and table lists stay empty here,
// since they depend on the node that AcceptWOMClass gets later.
TPrnSVZDlg::TPrnSVZDlg(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace TPrnSVZDlgDetail;
    setObjectName(u"TPrnSVZDlg"_s);
    resize(640, 560);
    auto* layout = new QVBoxLayout(this);
    FObjectList = new QListWidget(this);
    FObjectList->setObjectName(u"LBObjects"_s);
    // Several rows can be chosen for one print run, and BtnAll selects them all; a
    // single-selection list could not hold that.
    FObjectList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(FObjectList, 1);
    auto* listButtons = new QHBoxLayout();
    FBtnAll = AddTextButton(this, listButtons, u"BtnAll"_s, 1733);
    listButtons->addStretch();
    layout->addLayout(listButtons);

    auto* tableRow = new QHBoxLayout();
    auto* tableLabel = new TBorlexLabel(this);
    tableLabel->SetCaption(LocalizedString(1151));
    tableRow->addWidget(tableLabel);
    FTableList = new QComboBox(this);
    FTableList->setObjectName(u"CBTable"_s);
    tableRow->addWidget(FTableList, 1);
    layout->addLayout(tableRow);

    auto* texts = new QGroupBox(LocalizedString(2431), this);
    auto* grid = new QGridLayout(texts);
    // Caption, field and an optional check box go into columns 0 to 2; a null check leaves column
    // 2 empty. The lambda captures by reference and is used only inside the constructor.
    const auto addRow = [&](int row, const QString& label, QWidget* edit, QWidget* check) {
        auto* caption = new TBorlexLabel(texts);
        caption->SetCaption(label);
        grid->addWidget(caption, row, 0);
        grid->addWidget(edit, row, 1);
        if (check)
            grid->addWidget(check, row, 2);
    };
    FProjectEdit = PrintEdit(texts, u"EDProject"_s);
    FLocationEdit = PrintEdit(texts, u"EDLocation"_s);
    FPageEdit = PrintEdit(texts, u"EDPage"_s);
    // The limit has to be set before ShowOptions: QLineEdit also cuts text set by code, so a
    // longer stored page text is shortened when it is shown.
    FPageEdit->setMaxLength(TDin4022Options::PageTextMaxLength);
    FDrawPage = PrintCheck(texts, u"CBDrawPage"_s, 2436);
    FLevelEdit = PrintEdit(texts, u"EDLevel"_s);
    FDrawLevel = PrintCheck(texts, u"CBDrawLevel"_s, 2436);
    FSampleTypesEdit = PrintEdit(texts, u"EDSampleTypes"_s);
    FComments = PrintCheck(texts, u"CBComments"_s, 4243);
    addRow(0, LocalizedString(2432), FProjectEdit, nullptr);
    addRow(1, LocalizedString(2433), FLocationEdit, nullptr);
    addRow(2, LocalizedString(2434), FPageEdit, FDrawPage);
    addRow(3, LocalizedString(2435), FLevelEdit, FDrawLevel);
    addRow(4, u"Sample types:"_s, FSampleTypesEdit, nullptr);
    grid->addWidget(FComments, 5, 1);
    layout->addWidget(texts);

    auto* logo = new QGroupBox(LocalizedString(2437) + u'/' + LocalizedString(1022), this);
    auto* logoGrid = new QGridLayout(logo);
    FDrawLogo = PrintCheck(logo, u"CBDrawLogo"_s, 1179);
    logoGrid->addWidget(FDrawLogo, 0, 0);
    auto* logoButtons = new QHBoxLayout();
    FBtnLogo = AddTextButton(logo, logoButtons, u"BtnLogo"_s, 1660);
    logoGrid->addLayout(logoButtons, 0, 1);
    FLogoLabel = new TBorlexLabel(logo);
    FLogoLabel->setObjectName(u"LBLogo"_s);
    logoGrid->addWidget(FLogoLabel, 0, 2);
    auto* fontLabel = new TBorlexLabel(logo);
    fontLabel->SetCaption(u"Font size:"_s);
    logoGrid->addWidget(fontLabel, 1, 0);
    FFontSize = WholeNumberEdit(logo, u"SEFontSize"_s, 6, 8);
    logoGrid->addWidget(FFontSize, 1, 1);
    auto* decimalsLabel = new TBorlexLabel(logo);
    decimalsLabel->SetCaption(WithColon(LocalizedString(1226) + u" Depth"_s));
    logoGrid->addWidget(decimalsLabel, 2, 0);
    FDecimals = WholeNumberEdit(logo, u"SEDecimals"_s, 0, 4);
    logoGrid->addWidget(FDecimals, 2, 1);
    layout->addWidget(logo);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FBtnOK = AddTextButton(this, buttons, u"BtnOK"_s, 1651);
    FBtnCancel = AddTextButton(this, buttons, u"BtnCancel"_s, 1652);
    FBtnHelp = AddTextButton(this, buttons, u"BtnHelp"_s, 2684);
    layout->addLayout(buttons);

    connect(FObjectList, &QListWidget::itemSelectionChanged, this, [this] { SetControlStatus(); });
    connect(FBtnAll, &QPushButton::clicked, this, [this] { FObjectList->selectAll(); });
    connect(FBtnLogo, &QPushButton::clicked, this, [this] { ChooseLogoFile(); });
    connect(FBtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(FBtnCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FBtnHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    ShowOptions(TDin4022Options::Read());
    // Both lists are still empty, so this disables OK until InitAfterShow has filled them.
    SetControlStatus();
}

void TPrnSVZDlg::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(TPrnSVZDlgDetail::TextCaption));
    setToolTip(LocalizedString(2392));
}

bool TPrnSVZDlg::AcceptWOMClass()
{
    TWOM_Elementar* node = WOMClass();
    if (!node || !node->GetWDODatabase())
        return false;
    FObjectNode = dynamic_cast<TWOMDB_Object*>(node);
    // For an object node the query node comes from the object; otherwise the node itself must be
    // an object query. FObjectNode stays null in the second case, and InitAfterShow takes that as
    // the sign to list the whole query.
    FQueryNode = FObjectNode ? FObjectNode->QueryNode() : dynamic_cast<TWOMDB_ObjectQuery*>(node);
    return FQueryNode != nullptr;
}

void TPrnSVZDlg::InitAfterShow()
{
    using namespace TPrnSVZDlgDetail;
    if (FListBuilt || !FQueryNode)
        return;
    // Set before the work starts: the lists are only appended to, so a second run would double the
    // rows, and a failed run is not repeated either.
    FListBuilt = true;
    try {
        std::vector<TDin4022PrintObject> candidates;
        // An object node gives exactly one candidate. A query gives one for each result object, or
        // none if it is null or not executed; the list then stays empty and OK disabled.
        if (FObjectNode) {
            candidates.push_back(
                {FObjectNode->PRJ_ID(), FObjectNode->LOC_ID(), FObjectNode->GetUserClassName()});
        } else if (const TWClass_WQQuery* query = FQueryNode->ExecutedObjectQueryNeeded();
                   query && query->IsExecuted()) {
            for (qsizetype i = 0; i < query->ObjectCount(); ++i) {
                const TWClass_WQResultObject* object = query->ObjectAt(i);
                int32_t objectID = 0;
                // Caught for each object, so that one failing ident does not end the whole loop.
                // If the second of three objects throws, the candidates carry their own ID, -1 and
                // their own ID.
                try {
                    objectID = object->LocationID();
                } catch (const std::exception&) {
                    // An ident without an object number names no object that can be printed: it is
                    // counted with the objects left out.
                    objectID = -1;
                }
                candidates.push_back({object->PRJID(), objectID, object->VisName()});
            }
        }
        FPrintList.Build(*FQueryNode->GetWDODatabase(), FQueryNode->GetDatabase(), candidates);
        // Rows are added in the order of Objects(), so row 2 stands for Objects()[2]. Sorting or
        // filtering the list box alone would make BtnOKClick print the wrong objects.
        for (const TDin4022PrintObject& object : FPrintList.Objects())
            FObjectList->addItem(object.Name);
        FTableList->addItems(FPrintList.Tables());
        if (FTableList->count() > 0)
            FTableList->setCurrentIndex(0);
        // In this selection mode the current row also becomes selected, so OK has an object to
        // print right after opening.
        if (FObjectList->count() > 0)
            FObjectList->setCurrentRow(0);
        // Called before the message below, so that OK already has its proper state while the
        // message is open.
        SetControlStatus();
        if (FPrintList.LeftOut() > 0)
            MessageBoxTextAt(LocalizedStringFmt(TextLeftOut, {TWVariant(FPrintList.LeftOut())}),
                             LocalizedString(TextCaption), mtInformation, -1, -1);
    } catch (...) {
        // The lists may be only partly filled at this point. The exception goes on to the caller,
        // and FListBuilt stays true.
        FBtnOK->setEnabled(false);
        throw;
    }
}

// Depends on the number of rows, not on the selection: with rows but none selected OK stays
// enabled, and a click then stores the options and leaves the dialog open.
void TPrnSVZDlg::SetControlStatus()
{
    FBtnOK->setEnabled(FObjectList->count() > 0 && FTableList->count() > 0);
}

void TPrnSVZDlg::ShowOptions(const TDin4022Options& options)
{
    FProjectEdit->setText(options.ProjectText);
    FLocationEdit->setText(options.LocationText);
    FPageEdit->setText(options.PageText);
    FDrawPage->setChecked(options.DrawPageText);
    FLevelEdit->setText(options.LevelText);
    FDrawLevel->setChecked(options.DrawLevelText);
    FSampleTypesEdit->setText(options.SampleTypes);
    FComments->setChecked(options.DrawComments);
    FDrawLogo->setChecked(options.DrawLogo);
    // The file name is kept apart from the label, because the label shows a substitute text when
    // no logo is chosen. Options has to read this member and not the caption.
    FLogoFileName = options.LogoFileName;
    FLogoLabel->SetCaption(FLogoFileName.isEmpty() ? LocalizedString(1734) : FLogoFileName);
    FFontSize->SetIntValue(options.FontSize);
    FDecimals->SetIntValue(options.DepthDecimals);
}

// Counterpart of ShowOptions: a new option needs a line in both, otherwise OK would store its
// default in place of the user's value.
TDin4022Options TPrnSVZDlg::Options() const
{
    TDin4022Options options;
    options.ProjectText = FProjectEdit->text();
    options.LocationText = FLocationEdit->text();
    options.PageText = FPageEdit->text();
    options.DrawPageText = FDrawPage->isChecked();
    options.LevelText = FLevelEdit->text();
    options.DrawLevelText = FDrawLevel->isChecked();
    options.SampleTypes = FSampleTypesEdit->text();
    options.DrawComments = FComments->isChecked();
    options.LogoFileName = FLogoFileName;
    options.DrawLogo = FDrawLogo->isChecked();
    options.FontSize = FFontSize->CheckedIntValue();
    options.DepthDecimals = FDecimals->CheckedIntValue();
    return options;
}

void TPrnSVZDlg::ChooseLogoFile()
{
    // The file dialog works on a copy that starts with the current logo. Cancelling it or naming a
    // file that does not exist leaves logo and label unchanged, and a new choice is stored only
    // with OK.
    QString fileName = FLogoFileName;
    if (!ExecuteOpenFileDialog(Ext_RasterFileFilter(), fileName) || !QFileInfo::exists(fileName))
        return;
    FLogoFileName = fileName;
    FLogoLabel->SetCaption(fileName);
}

void TPrnSVZDlg::BtnOKClick()
{
    using namespace TPrnSVZDlgDetail;
    // Stored ahead of the checks, so the options are kept even if nothing is selected or the
    // printer dialog is cancelled. Those early returns leave this dialog open.
    Options().Write();
    if (FObjectList->selectedItems().isEmpty())
        return;
    // The combo box holds display texts, so the table descriptor has to be looked up. If it is
    // empty, the test below returns before the printer dialog opens.
    const QString table = TDin4022PrintList::TableDescriptorOf(FTableList->currentText());
    TBorlexPrinter printer;
    printer.SetTitle(u"Borlex-System"_s);
    if (table.isEmpty() || !printer.GetPrinterDialogParams(1, MaxPrintPages))
        return;
    TObjectDatabaseAccess access(*FQueryNode->GetWDODatabase(), FQueryNode->GetDatabase());
    printer.SetPageParams(2100, 2970);
    printer.BeginDoc();
    // Tracks the first printed sheet rather than row 0, which may be unselected. Three selected
    // objects lead to two NewPage calls, with no blank page in front.
    bool first = true;
    try {
        // Walks the rows instead of selectedItems(), so the sheets come out in list order and the
        // row can serve as index into Objects(). The size test guards the at() call below.
        for (int row = 0; row < FObjectList->count(); ++row) {
            if (!FObjectList->item(row)->isSelected() || row >= int(FPrintList.Objects().size()))
                continue;
            // Asked once before each selected object. After the break EndDoc and accept still run,
            // so sheets drawn before it stay in the document.
            if (printer.CancelRequested())
                break;
            const TDin4022PrintObject& chosen = FPrintList.Objects().at(row);
            // A new object for each sheet, so no data of the previous one can carry over.
            auto object = TW_Borlex::CreateRoot<TWClass_BorlexObjectDIN4022>();
            access.OBJECT_LoadData(*object, chosen.ProjectID, chosen.ObjectID);
            // Each object's sheet starts on a page of its own.
            if (!first)
                printer.NewPage();
            first = false;
            // Copies the printing system makes itself are divided out: 6 wanted with 2 by the
            // system leaves 3 to draw. The inner max avoids a division by zero, the outer one
            // lifts a result such as 1 / 4 = 0 to one copy.
            const int32_t copies = std::max(1, printer.DlgPageCopies / std::max(1, printer.SystemCopies()));
            object->DIN4022_Print(table, printer, copies, printer.DlgEndPage, printer.DlgBegPage);
        }
    } catch (...) {
        // An exception while loading or drawing abandons the document begun above and goes on to
        // the caller; accept is not reached, so the dialog is not closed here.
        printer.AbortDoc();
        throw;
    }
    printer.EndDoc();
    accept();
}
