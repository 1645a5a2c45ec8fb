/*
 * Asks how an Excel export of several objects is split and where it goes, then hands back an
 * answer code and a path. The two radio buttons choose the split, and each has a read-only field
 * that its own button fills through a file or folder dialog. FDestination is the state they share:
 * choosing a path or clicking an option rewrites it, and UpdateButtons then lets OK follow whether
 * it is empty. Execute runs the dialog modally and reads the result before the dialog is
 * destroyed.
 */
#include "graphicswindow/ui/dialogs/TDLG_Print_Excel.h"

#include "foundation/resources/LocalizedString.h"
#include "graphicswindow/ui/dialogs/QVDialogButtons.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDLGPrintExcelDetail {

constexpr uint16_t TextExport = 2438;
constexpr uint16_t TextOptions = 2253;
constexpr uint16_t TextWorkbooksCreated = 2095;
constexpr uint16_t TextSingleWorksheet = 2041;
constexpr uint16_t TextFileName = 6464;
constexpr uint16_t TextExcelFilter = 8844;
constexpr uint16_t TextMultipleWorkbooks = 2094;
constexpr uint16_t TextFolder = 2930;
constexpr uint16_t TextOutputDirectory = 3515;
constexpr uint16_t HintChooseFile = 10761;
constexpr uint16_t HintChooseFolder = 10762;
// Both choosers pass this same key to their dialogs.
const QString RegKey = u"ExportExcelReports"_s;

// The user can't type into the field, so a path gets there through the button, whose handler also
// updates FDestination. The caller must set OnButtonClick itself; until then the button has no
// action from here.
TBorlexButtonEdit* ReadOnlyChoiceEdit(QWidget* parent, const QString& name, uint16_t hint)
{
    auto* edit = new TBorlexButtonEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->SetButtonGlyph(btglyph_3Dots);
    edit->SetButtonHint(LocalizedString(hint));
    edit->setMinimumWidth(300);
    return edit;
}

} // namespace TDLGPrintExcelDetail

TDLG_Print_Excel::TDLG_Print_Excel(int32_t objectCount, QWidget* parent) : TBorlexDlgForm(parent)
{
    using namespace TDLGPrintExcelDetail;
    setObjectName(u"TDLG_Print_Excel"_s);
    setWindowTitle(LocalizedString(TextExport));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(LocalizedString(TextOptions), this);
    group->setObjectName(u"GBOptions"_s);
    auto* grid = new QGridLayout(group);

    // The two options have the same parent, which makes Qt treat them as exclusive: checking one
    // unchecks the other.
    RBSingle = new QRadioButton(LocalizedString(TextSingleWorksheet), group);
    RBSingle->setObjectName(u"RBSingle"_s);
    RBSingle->setChecked(true);
    LBFile = new QLabel(LocalizedStringColon(TextFileName), group);
    LBFile->setObjectName(u"LBFile"_s);
    EdFile = ReadOnlyChoiceEdit(group, u"EdFile"_s, HintChooseFile);
    LBFile->setBuddy(EdFile);

    RBMultiple = new QRadioButton(LocalizedString(TextMultipleWorkbooks), group);
    RBMultiple->setObjectName(u"RBMultiple"_s);
    auto* folderLabel = new TQVClickLabel(LocalizedStringColon(TextFolder), group);
    // A click on the folder label acts like a click on its option. The check must come first
    // because TakeFromOption reads it, and the explicit call is needed because setChecked emits no
    // clicked signal.
    folderLabel->OnClick = [this] {
        RBMultiple->setChecked(true);
        TakeFromOption();
    };
    LBFolder = folderLabel;
    LBFolder->setObjectName(u"LBFolder"_s);
    EdFolder = ReadOnlyChoiceEdit(group, u"EdFolder"_s, HintChooseFolder);
    LBFolder->setBuddy(EdFolder);

    grid->addWidget(RBSingle, 0, 0, 1, 2);
    grid->addWidget(LBFile, 1, 0);
    grid->addWidget(EdFile, 1, 1);
    grid->addWidget(RBMultiple, 2, 0, 1, 2);
    grid->addWidget(LBFolder, 3, 0);
    grid->addWidget(EdFolder, 3, 1);
    LBHint = new QLabel(u"("_s + LocalizedStringFmt(TextWorkbooksCreated, {TWVariant(objectCount)}) + u")"_s,
                        group);
    LBHint->setObjectName(u"LBHint"_s);
    grid->addWidget(LBHint, 4, 1);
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
    // These listen to clicked, not toggled, so the setChecked calls in ChooseFile and ChooseFolder
    // don't run TakeFromOption; those methods set FDestination themselves.
    connect(RBSingle, &QRadioButton::clicked, this, [this] { TakeFromOption(); });
    connect(RBMultiple, &QRadioButton::clicked, this, [this] { TakeFromOption(); });
    EdFile->OnButtonClick = [this](QObject*) { ChooseFile(); };
    EdFolder->OnButtonClick = [this](QObject*) { ChooseFolder(); };
    // FDestination is still empty here, so the dialog opens with OK disabled. The call needs BtOK
    // to exist already.
    UpdateButtons();
}

// Depends on the checked option alone. It agrees with Destination() because each handler changes
// the option and FDestination together.
int32_t TDLG_Print_Excel::Answer() const
{
    return RBSingle->isChecked() ? int32_t(TQVExcelOutput::OneWorkbook)
                                 : int32_t(TQVExcelOutput::WorkbookPerObject);
}

// The current text goes in as the starting value and comes back as the chosen name. On cancel
// nothing changes: field, option and FDestination all stay as they were.
void TDLG_Print_Excel::ChooseFile()
{
    using namespace TDLGPrintExcelDetail;
    QString fileName = EdFile->text();
    if (!ExecuteSaveFileDialog(LocalizedString(TextExcelFilter), fileName, RegKey))
        return;
    EdFile->setText(fileName);
    // A chosen file means one workbook: the answer never pairs a folder with a file name.
    RBSingle->setChecked(true);
    FDestination = fileName;
    UpdateButtons();
}

// Mirrors ChooseFile for the other option: picking a folder also switches to one workbook per
// object, even if the single-file option was checked before.
void TDLG_Print_Excel::ChooseFolder()
{
    using namespace TDLGPrintExcelDetail;
    QString folder = EdFolder->text();
    if (!SelectFolderDialog(LocalizedStringColon(TextOutputDirectory), folder, RegKey, true))
        return;
    EdFolder->setText(folder);
    RBMultiple->setChecked(true);
    FDestination = folder;
    UpdateButtons();
}

// Each field keeps its path while the other option is active. With a file chosen and no folder
// yet, clicking the multiple option makes FDestination empty and disables OK; clicking back
// restores the file and enables it.
void TDLG_Print_Excel::TakeFromOption()
{
    FDestination = RBSingle->isChecked() ? EdFile->text() : EdFolder->text();
    UpdateButtons();
}

void TDLG_Print_Excel::UpdateButtons()
{
    BtOK->setEnabled(!FDestination.isEmpty());
}

// On cancel it returns 0 and leaves destination untouched, so a caller must test the result before
// using the path.
int32_t TDLG_Print_Excel::Execute(int32_t objectCount, QString& destination, QWidget* parent)
{
    TDLG_Print_Excel* dialog =
        CreateBorlexForm<TDLG_Print_Excel>(objectCount, parent ? parent : QApplication::activeWindow());
    // Destroys the dialog on both return paths, so the path and answer are copied out while it
    // still exists.
    std::unique_ptr<TDLG_Print_Excel> owner(dialog);
    dialog->MoveToParentCenter();
    if (dialog->exec() != QDialog::Accepted)
        return 0;
    destination = dialog->Destination();
    return dialog->Answer();
}
