/*
 * Asks whether several objects go to the printer or into PDF files in a folder, and how those
 * files are named. UpdateControls derives the enabled state of the folder field, the name options
 * and OK from the checked output option and the folder text, so it runs after each change to
 * either. No separate result is kept: Choice reads the controls when asked, and Execute copies it
 * to the caller after OK.
 */
#include "graphicswindow/ui/dialogs/TDLG_Print_Printer.h"

#include "foundation/resources/LocalizedString.h"
#include "graphicswindow/ui/dialogs/QVDialogButtons.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexPanel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDLGPrintPrinterDetail {

constexpr uint16_t TextPrint = 1704;
constexpr uint16_t TextOptions = 2253;
constexpr uint16_t TextObjectsPrinted = 8804;
constexpr uint16_t TextStandardPrinter = 8803;
constexpr uint16_t TextPdfPerObject = 8805;
constexpr uint16_t TextFolder = 2930;
constexpr uint16_t TextOutputDirectory = 3515;
constexpr uint16_t TextNamesBasedOn = 8806;
constexpr uint16_t TextObjectName = 4240;
constexpr uint16_t TextObjectId = 5899;
constexpr uint16_t HintChooseFolder = 10762;
const QString RegKey = u"PrintToFile"_s;

} // namespace TDLGPrintPrinterDetail

TDLG_Print_Printer::TDLG_Print_Printer(int32_t objectCount, QWidget* parent) : TBorlexDlgForm(parent)
{
    using namespace TDLGPrintPrinterDetail;
    setObjectName(u"TDLG_Print_Printer"_s);
    setWindowTitle(LocalizedString(TextPrint));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(LocalizedString(TextOptions), this);
    group->setObjectName(u"GBOptions"_s);
    auto* grid = new QGridLayout(group);

    LBQuestion = new QLabel(LocalizedStringFmt(TextObjectsPrinted, {TWVariant(objectCount)}), group);
    LBQuestion->setObjectName(u"LBQuestion"_s);
    LBQuestion->setWordWrap(true);
    RBPrinter = new QRadioButton(LocalizedString(TextStandardPrinter), group);
    RBPrinter->setObjectName(u"RBPrinter"_s);
    // Checked before the toggled connection is made, so UpdateControls doesn't run while BtOK is
    // still null.
    RBPrinter->setChecked(true);
    RBPdfFiles = new QRadioButton(LocalizedString(TextPdfPerObject), group);
    RBPdfFiles->setObjectName(u"RBPdfFiles"_s);
    LBFolder = new QLabel(LocalizedStringColon(TextFolder), group);
    LBFolder->setObjectName(u"LBFolder"_s);
    EdFolder = new TBorlexButtonEdit(group);
    EdFolder->setObjectName(u"EdFolder"_s);
    // Typing is ruled out, so the folder changes through ChooseFolder, which refreshes OK
    // afterwards. No textChanged connection is needed for the user's input.
    EdFolder->setReadOnly(true);
    EdFolder->SetButtonGlyph(btglyph_3Dots);
    EdFolder->SetButtonHint(LocalizedString(HintChooseFolder));
    EdFolder->setMinimumWidth(300);
    LBFolder->setBuddy(EdFolder);

    // The name options are a group of their own beside the output options.
    PNNames = new TBorlexPanel(group);
    PNNames->setObjectName(u"PNNames"_s);
    auto* names = new QHBoxLayout(PNNames);
    LBNames = new QLabel(LocalizedStringColon(TextNamesBasedOn), PNNames);
    LBNames->setObjectName(u"LBNames"_s);
    RBObjectName = new QRadioButton(LocalizedString(TextObjectName), PNNames);
    RBObjectName->setObjectName(u"RBObjectName"_s);
    RBObjectName->setChecked(true);
    RBObjectId = new QRadioButton(LocalizedString(TextObjectId), PNNames);
    RBObjectId->setObjectName(u"RBObjectId"_s);
    names->addWidget(LBNames);
    names->addWidget(RBObjectName);
    names->addWidget(RBObjectId);
    names->addStretch(1);
    // Two button groups keep the choices independent: switching between printer and PDF leaves the
    // name option as it was, and the other way round.
    auto* outputs = new QButtonGroup(this);
    outputs->addButton(RBPrinter);
    outputs->addButton(RBPdfFiles);
    auto* nameKinds = new QButtonGroup(this);
    nameKinds->addButton(RBObjectName);
    nameKinds->addButton(RBObjectId);

    grid->addWidget(LBQuestion, 0, 0, 1, 2);
    grid->addWidget(RBPrinter, 1, 0, 1, 2);
    grid->addWidget(RBPdfFiles, 2, 0, 1, 2);
    grid->addWidget(LBFolder, 3, 0);
    grid->addWidget(EdFolder, 3, 1);
    grid->addWidget(PNNames, 4, 0, 1, 2);
    layout->addWidget(group);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    BtOK = QVDialogOKButton(this);
    BtCancel = QVDialogCancelButton(this);
    row->addWidget(BtOK);
    row->addWidget(BtCancel);
    layout->addLayout(row);

    connect(BtOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtCancel, &QPushButton::clicked, this, &QDialog::reject);
    // One connection covers both directions, because toggled fires when RBPrinter gains the check
    // and when it loses it. It also fires for setChecked calls from code, which clicked would not.
    connect(RBPrinter, &QRadioButton::toggled, this, [this] { UpdateControls(); });
    EdFolder->OnButtonClick = [this](QObject*) { ChooseFolder(); };
    // Brings the controls in line with the default: the printer is checked, so the folder and name
    // controls start disabled and OK starts enabled.
    UpdateControls();
}

// The folder field keeps its text when the user goes back to the printer. Copying it only for the
// PDF option stops a leftover folder from turning a printer choice into a file choice.
// NamesFromIds is filled in both cases, but it describes file names and so matters for PDF output.
TQVPrinterOutputChoice TDLG_Print_Printer::Choice() const
{
    TQVPrinterOutputChoice choice;
    if (RBPdfFiles->isChecked())
        choice.OutputFolder = EdFolder->text();
    choice.NamesFromIds = RBObjectId->isChecked();
    return choice;
}

// Doesn't touch the output option, unlike a chooser that must select its own: EdFolder is enabled
// only while the PDF option is checked. A cancelled folder dialog leaves the old folder in place.
void TDLG_Print_Printer::ChooseFolder()
{
    using namespace TDLGPrintPrinterDetail;
    QString folder = EdFolder->text();
    if (!SelectFolderDialog(LocalizedStringColon(TextOutputDirectory), folder, RegKey, true))
        return;
    EdFolder->setText(folder);
    UpdateControls();
}

void TDLG_Print_Printer::UpdateControls()
{
    const bool toFiles = RBPdfFiles->isChecked();
    // The casts give the braced list a single element type. The panel's children are listed too
    // because a widget disabled explicitly stays disabled when its parent is enabled again, so
    // each needs its own call.
    for (QWidget* control : {static_cast<QWidget*>(LBFolder), static_cast<QWidget*>(EdFolder),
                             static_cast<QWidget*>(PNNames), static_cast<QWidget*>(LBNames),
                             static_cast<QWidget*>(RBObjectName), static_cast<QWidget*>(RBObjectId)})
        control->setEnabled(toFiles);
    // With the printer checked, OK is enabled whatever the folder says. With PDF checked and an
    // empty folder it is disabled, and choosing a folder enables it.
    BtOK->setEnabled(!toFiles || !EdFolder->text().isEmpty());
}

// Writes choice only after OK; on cancel the caller's value stays as it was passed in. The
// unique_ptr destroys the dialog on either path, after Choice() has returned its copy.
bool TDLG_Print_Printer::Execute(int32_t objectCount, TQVPrinterOutputChoice& choice, QWidget* parent)
{
    std::unique_ptr<TDLG_Print_Printer> dialog(
        CreateBorlexForm<TDLG_Print_Printer>(objectCount, parent ? parent : QApplication::activeWindow()));
    dialog->MoveToParentCenter();
    if (dialog->exec() != QDialog::Accepted)
        return false;
    choice = dialog->Choice();
    return true;
}
