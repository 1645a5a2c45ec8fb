/*
 * Lets the user edit alias rows in a grid, while TAliasNamesController does the storing. The
 * constructor builds only the frame; Setup must follow to create the controller and the grid, and
 * until then the insert and delete buttons do nothing. The grid's callbacks hand inserted and
 * posted records to the controller.
 */
#include "archive/ui/TDLG_ADC_EditAliasNames.h"

#include "editor/ui/TBorlexCxGrid.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "schema/tables/TW_Record.h"
#include "schema/ui/TBorlexDataGrid.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDLG_ADC_EditAliasNamesDetail {

constexpr uint16_t AliasTextCaption = 2871;
constexpr uint16_t AliasTextClose = 1659;
constexpr uint16_t AliasTextHelp = 2684;
constexpr uint16_t AliasTextHint = 2922;
constexpr uint16_t AliasTextInsert = 2897;
constexpr uint16_t AliasTextDelete = 1086;

} // namespace TDLG_ADC_EditAliasNamesDetail

using namespace TDLG_ADC_EditAliasNamesDetail;

TDLG_ADC_EditAliasNames::TDLG_ADC_EditAliasNames(QWidget* parent) : TBorlexDlgForm(parent)
{
    setObjectName(u"DLG_ADC_EditAliasNames"_s);
    resize(600, 360);
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout();
    FPNGrid = new QWidget(this);
    FPNGrid->setObjectName(u"PNGrid"_s);
    left->addWidget(FPNGrid, 1);
    FCPan = new TBorlexLabel(this);
    FCPan->setObjectName(u"CPan"_s);
    FCPan->setWordWrap(true);
    left->addWidget(FCPan);
    layout->addLayout(left, 1);
    auto* right = new QVBoxLayout();
    right->setObjectName(u"RightPanel"_s);
    FBtInsert = TBorlexButton::AddToRow(this, *right, u"BtInsert"_s, AliasTextInsert, GlyphI_Plus);
    FBtDelete = TBorlexButton::AddToRow(this, *right, u"BtDelete"_s, AliasTextDelete, GlyphI_Delete);
    right->addStretch();
    FButtonClose = TBorlexButton::AddToRow(this, *right, u"ButtonClose"_s, AliasTextClose, GlyphI_PropClose);
    FButtonHelp = TBorlexButton::AddToRow(this, *right, u"ButtonHelp"_s, AliasTextHelp, GlyphI_Help);
    layout->addLayout(right);
    connect(FButtonClose, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { CloseClicked(); }); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(FBtInsert, &QPushButton::clicked, this, [this] {
        if (FEditGrid)
            ApplicationRunGuarded([this] { FEditGrid->InsertRecord(); });
    });
    connect(FBtDelete, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            if (!FEditGrid || !FController)
                return;
            // Every selected alias goes, from the database as from the grid.
            FController->DeleteRows(FEditGrid->SelectedRecords());
            // The grid deletes last, because the controller needs the selection while it still
            // names the rows. If the controller throws, this line is not reached and the rows stay
            // in the grid.
            FEditGrid->DeleteSelectedRecords();
        });
    });
    CreateHintsAndTags();
}

TDLG_ADC_EditAliasNames::~TDLG_ADC_EditAliasNames()
{
    // Members are destroyed before the base class deletes child widgets, so the controller's table
    // would be gone before the grid. The views are released here while the table still exists.
    if (FEditGrid)
        FEditGrid->ReleaseViews();
}

void TDLG_ADC_EditAliasNames::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(AliasTextCaption));
    FCPan->SetCaption(LocalizedString(AliasTextHint));
}

void TDLG_ADC_EditAliasNames::Setup(TWClass_Database& database)
{
    FController = std::make_unique<TAliasNamesController>(database);
    FEditGrid = TBorlexDataGrid::Create(FPNGrid);
    if (!FEditGrid)
        return;
    FEditGrid->setObjectName(u"EditGrid"_s);
    FEditGrid->AlignClientWithMargins(FPNGrid, 15, 15, 15, 10);
    FEditGrid->Initialize(&FController->Table());
    FEditGrid->ShowFields({1, 2});
    FEditGrid->ApplyBestFit();
    // Both handlers are in place before edit mode is switched on below, so no insert or post by
    // the user goes past the controller.
    FEditGrid->OnAfterInsertRecord = [this](TWClass_Record* record) {
        if (record)
            FController->RowInserted(*record);
    };
    FEditGrid->OnRecordPost = [this](TWClass_Record* record) {
        if (record)
            ApplicationRunGuarded([&] { FController->PostRow(*record); });
    };
    FEditGrid->SetEditMode(true);
    FEditGrid->setFocus();
}

// A TBorlexCxGrid ends its data edit, another grid posts its edit value, and without a grid both
// branches are skipped. If posting throws, accept() is not reached and the dialog stays open.
void TDLG_ADC_EditAliasNames::CloseClicked()
{
    // The row being edited is posted (and so stored) before the dialog closes.
    if (auto* grid = dynamic_cast<TBorlexCxGrid*>(FEditGrid))
        grid->EndDataEdit();
    else if (FEditGrid)
        FEditGrid->PostEditValue();
    accept();
}

// The call blocks until the dialog closes, and the result of exec is not used because rows are
// stored while the dialog runs.
void ExecuteEditAliasNamesDialog(TWClass_Database& database, QWidget* parent)
{
    TDLG_ADC_EditAliasNames dialog(parent);
    dialog.Setup(database);
    dialog.MoveToParentCenter();
    dialog.exec();
}
