#include "export/ui/formats/TWFRM_PublicationMethodExportAGS.h"

#include "editor/grid/TBorlexCxTableView.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "export/formats/TAGSExportFrameController.h"
#include "export/formats/TW_PublicationMethodExportAGS.h"
#include "export/ui/formats/ExportMethodPageServices.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "schema/tables/TW_Table.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace TWFRM_PublicationMethodExportAGSDetail {

constexpr int FrameWidth = 440;
constexpr int InputLeft = 150;
constexpr int InputWidth = FrameWidth - InputLeft - 8;
constexpr int GridTop = 156;
constexpr int GridHeight = 76;

constexpr uint16_t TextAGSExport = 5417;
constexpr uint16_t TextHelp = 5419;
constexpr uint16_t TextConfiguration = 8406;
constexpr uint16_t TextSingleFiles = 4736;
constexpr uint16_t TextCodingStandard = 3946;
constexpr uint16_t TextDefinitionFilter = 8407;
constexpr uint16_t TextAGSFileFilter = 5415;

const QString FolderKey = u"ExportAGSFiles"_s;

} // namespace TWFRM_PublicationMethodExportAGSDetail

TWFRM_PublicationMethodExportAGS::TWFRM_PublicationMethodExportAGS(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_PublicationMethodExportAGSDetail;
    AlignClient = true;
    setWindowTitle(LocalizedString(TextAGSExport));
    SetDesignSize(FrameWidth, GridTop + GridHeight + 8);
    QWidget* panel = FindFramePanel();
    FLBHelp = TBorlexLabel::Place(panel, u"LBHelp"_s, LocalizedString(TextHelp), 8, 8);
    FLBHelp->setWordWrap(true);
    FLBHelp->setGeometry(8, 8, FrameWidth - 16, 34);

    TBorlexLabel::Place(panel, u"LB_AGSExportConfig"_s, LocalizedStringColon(TextConfiguration), 8, 54);
    FEditConfig = new TBorlexButtonEdit(panel);
    FEditConfig->setObjectName(u"Edit_AGSConfigFile"_s);
    FEditConfig->SetButtonGlyph(btglyph_3Dots);
    FEditConfig->SetButtonHint(LocalizedString(TextConfiguration));
    FEditConfig->setGeometry(InputLeft, 50, InputWidth, 22);
    FEditConfig->OnButtonClick = [this](QObject*) { ApplicationRunGuarded([this] { ChooseConfigFile(); }); };
    connect(FEditConfig, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (InSetup() || !FController)
            return;
        FController->ConfigFileChanged(text);
        PropertyChange(340);
    });

    FRbt31 = new TBorlexRadioButton(panel);
    FRbt31->setObjectName(u"rbt_31"_s);
    FRbt31->setText(u"3.1"_s);
    FRbt31->setGeometry(InputLeft, 78, 70, 21);
    FRbt31->setChecked(true);
    FRbt40 = new TBorlexRadioButton(panel);
    FRbt40->setObjectName(u"rbt_40"_s);
    FRbt40->setText(u"4.0"_s);
    FRbt40->setGeometry(InputLeft + 80, 78, 70, 21);
    auto* versions = new QButtonGroup(this);
    versions->addButton(FRbt31);
    versions->addButton(FRbt40);
    for (TBorlexRadioButton* button : {FRbt31, FRbt40}) {
        connect(button, &QRadioButton::clicked, this, [this] {
            if (InSetup() || !FController)
                return;
            FController->VersionChosen(FRbt40->isChecked());
            ShowGrid();
        });
    }

    FCBSingleFiles = new TBorlexCheckBox(panel);
    FCBSingleFiles->setObjectName(u"CBSingleFiles"_s);
    FCBSingleFiles->setText(LocalizedString(TextSingleFiles));
    FCBSingleFiles->setGeometry(InputLeft, 102, InputWidth, 21);
    connect(FCBSingleFiles, &QCheckBox::clicked, this, [this](bool checked) {
        if (InSetup() || !FController)
            return;
        FController->SingleFilesChosen(checked);
    });

    TBorlexLabel::Place(panel, u"lbl_DescriptionType"_s, LocalizedStringColon(TextCodingStandard), 8, 130);
    FDdlDescriptionTypes = new TBorlexCBDropDownList(panel);
    FDdlDescriptionTypes->setObjectName(u"ddl_DescriptionTypes"_s);
    FDdlDescriptionTypes->setGeometry(InputLeft, 126, InputWidth, 22);
    connect(FDdlDescriptionTypes, &QComboBox::activated, this, [this](int index) {
        if (InSetup() || !FController)
            return;
        FController->DescriptionChosen(index);
        PropertyChange(340);
    });

    FPanGrid = new QWidget(panel);
    FPanGrid->setObjectName(u"pan_Grid"_s);
    FPanGrid->setGeometry(8, GridTop, FrameWidth - 16, GridHeight);
    auto* layout = new QHBoxLayout(FPanGrid);
    layout->setContentsMargins(0, 0, 0, 0);
    FGrid = new TBorlexCxGrid(FPanGrid);
    FGrid->setObjectName(u"TRANGrid"_s);
    layout->addWidget(FGrid);
    FPanGrid->hide();
}

TWFRM_PublicationMethodExportAGS::~TWFRM_PublicationMethodExportAGS() = default;

void TWFRM_PublicationMethodExportAGS::AttachGrid()
{
    TWClass_PublicationMethodExportAGS* method = Method();
    if (FGridAttached || !method)
        return;
    TWClass_Table* table = method->TRANTable();
    FGrid->Initialize(table);
    FGrid->DisableViewCustomizing();
    TBorlexCxTableView* view = FGrid->MainView();
    view->GroupByBoxVisible = false;
    for (const QString& hidden : {u"TRAN_DATE"_s, u"TRAN_AGS"_s, u"TRAN_DLIM"_s, u"TRAN_RCON"_s})
        view->SetColumnVisible(hidden, false);
    for (int field : view->VisibleFieldIndexes())
        view->SetColumnWidth(field, 75);
    // The TRAN group has one record: the grid never adds one.
    view->OnBeforeInsertRecord = [](TBorlexCxTableView*, TWClass_Record*, bool& allow) { allow = false; };
    FGrid->SetEditMode(true);
    FGrid->RefreshGrid();
    FGridAttached = true;
}

void TWFRM_PublicationMethodExportAGS::ReleaseGrid()
{
    if (FGridAttached)
        FGrid->ReleaseViews();
    FGridAttached = false;
}

void TWFRM_PublicationMethodExportAGS::showEvent(QShowEvent* event)
{
    TW3PropertyFrame::showEvent(event);
    AttachGrid();
}

void TWFRM_PublicationMethodExportAGS::hideEvent(QHideEvent* event)
{
    // A page is hidden before it goes, and it goes later than the method may: the grid lets the
    // method's table go now.
    ReleaseGrid();
    TW3PropertyFrame::hideEvent(event);
}

TWClass_PublicationMethodExportAGS* TWFRM_PublicationMethodExportAGS::Method() const
{
    return dynamic_cast<TWClass_PublicationMethodExportAGS*>(GetPropertyClassObject());
}

void TWFRM_PublicationMethodExportAGS::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    TWClass_PublicationMethodExportAGS* method = Method();
    ReleaseGrid();
    FController = method ? std::make_unique<TAGSExportFrameController>(*method) : nullptr;
    if (!FController)
        return;
    const TSetupGuard guard(this);
    FController->Attach();
    FDdlDescriptionTypes->clear();
    FDdlDescriptionTypes->addItems(FController->DescriptionItems());
    FDdlDescriptionTypes->setCurrentIndex(0);

    AttachGrid();
    InstallRunHandlers();
}

void TWFRM_PublicationMethodExportAGS::SetupEdits()
{
    const TSetupGuard guard(this);
    const TWClass_PublicationMethodExportAGS* method = Method();
    if (!method)
        return;
    FEditConfig->setText(method->UsedConfigFile);
    (method->UseVersion4 ? FRbt40 : FRbt31)->setChecked(true);
    FCBSingleFiles->setChecked(method->UseSingleFiles);
    FDdlDescriptionTypes->setCurrentIndex(method->DescriptionItemIndex);
    ShowGrid();
    PropertyChange(340);
}

void TWFRM_PublicationMethodExportAGS::ShowGrid()
{
    FPanGrid->setVisible(FController && FController->GridShown());
}

void TWFRM_PublicationMethodExportAGS::ChooseConfigFile()
{
    using namespace TWFRM_PublicationMethodExportAGSDetail;
    QString fileName = FEditConfig->text();
    if (!ExecuteOpenFileDialog(LocalizedString(TextDefinitionFilter), fileName))
        return;
    FEditConfig->setText(fileName);
    if (FController)
        FController->ConfigFileChanged(FEditConfig->text());
}

void TWFRM_PublicationMethodExportAGS::InstallRunHandlers()
{
    using namespace TWFRM_PublicationMethodExportAGSDetail;
    TWClass_PublicationMethodExportAGS* method = Method();
    InstallExportProgress(*method, TextAGSExport);
    // The method may outlive the page: a run without it does not start.
    const QPointer<TWFRM_PublicationMethodExportAGS> self(this);
    method->OnBeforeExecute = [this, self](TWClass_PublicationMethod&, bool& canExecute) {
        canExecute = false;
        if (!self || !FController)
            return;
        TAGSExportFrameController::TBeforeRunUI ui;
        ui.FocusInvalidPendingCell = [this] {
            if (!FGrid->FocusedCellInvalid(0))
                return false;
            FGrid->FocusInvalidCell();
            return true;
        };
        ui.PostPendingEdit = [this] { FGrid->PostDataEdit(); };
        ui.ChooseFolder = [](QString& folder) {
            return SelectFolderDialog(LocalizedStringColon(TextAGSExport), folder, FolderKey, true);
        };
        ui.ChooseFile = [](QString& fileName) {
            return ExecuteSaveFileDialog(LocalizedString(TextAGSFileFilter), fileName, FolderKey);
        };
        canExecute = FController->BeforeRun(ui);
    };
}
