/*
 * Shows the client table in an editable grid and completes the editing when the window closes.
 * InitAfterShow builds tables and grid once a database has been set. The OK button,
 * CanDestroyMethod and DoneMethod all end in FinishEditing, where FFinished keeps the work from
 * being done twice.
 */
#include "agency/ui/TMeth_KRUV_Adressen.h"

#include "agency/tables/TAgencyAddressTables.h"
#include "agency/ui/TAgencyTableEditorDlg.h"
#include "commands/TW_MessageDialogs.h"
#include "database/schema/TPJO_Database.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "editor/grid/TBorlexCxTableView.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexPanel.h"
#include "schema/tables/TW_Table.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMeth_KRUV_AdressenDetail {

constexpr uint16_t TextCaption = 9014;

} // namespace TMeth_KRUV_AdressenDetail

TMeth_KRUV_Adressen::TMeth_KRUV_Adressen(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace TMeth_KRUV_AdressenDetail;
    resize(1000, 500);
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout();
    layout->addLayout(body, 1);
    auto* toolBar = new TBorlexPanel(this);
    toolBar->setObjectName(u"ToolBar"_s);
    auto* tools = new QVBoxLayout(toolBar);
    tools->setContentsMargins(2, 2, 2, 2);
    // The grid does not exist yet, as CreateGrid makes it later. The lambda therefore reads
    // FEditGrid when it is called; passing the pointer itself would hand over null.
    AddAgencyGridTools(toolBar, tools, false, [this] { return FEditGrid; });
    tools->addStretch(1);
    body->addWidget(toolBar);
    FPNGrid = new TBorlexPanel(this);
    FPNGrid->setObjectName(u"PNGrid"_s);
    auto* gridLayout = new QVBoxLayout(FPNGrid);
    gridLayout->setContentsMargins(3, 3, 4, 3);
    body->addWidget(FPNGrid, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    FButtonOK = new TBorlexButton(this);
    FButtonOK->setObjectName(u"ButtonOK"_s);
    FButtonOK->SetCaptionAndGlyph(1659, GlyphI_OK);
    buttons->addWidget(FButtonOK);
    layout->addLayout(buttons);
    // The order matters: an exception while posting skips accept.
    connect(FButtonOK, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            FinishEditing();
            accept();
        });
    });
}

TMeth_KRUV_Adressen::~TMeth_KRUV_Adressen() = default;

void TMeth_KRUV_Adressen::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(TMeth_KRUV_AdressenDetail::TextCaption));
}

void TMeth_KRUV_Adressen::InitAfterShow()
{
    CreateHintsAndTags();
    // The test of FTables keeps a repeated call from putting a second grid into the panel.
    if (FDbObj && !FTables)
        ApplicationRunGuarded([this] { CreateGrid(); });
}

void TMeth_KRUV_Adressen::CreateGrid()
{
    using namespace TMeth_KRUV_AdressenDetail;
    FTables = std::make_unique<TAgencyAddressTables>(*FDbObj, TAgencyAddressEditor::Clients);
    // The tables are opened before the grid is initialised with one of them.
    FTables->Open();
    FEditGrid = new TBorlexCxGrid(FPNGrid);
    FEditGrid->setObjectName(u"EditGrid"_s);
    FPNGrid->layout()->addWidget(FEditGrid);
    FEditGrid->Initialize(&FTables->Table(TAgencyAddressTable::Clients));
    WireAgencyTableView(*FEditGrid->MainView(), *FTables, TAgencyAddressTable::Clients, TextCaption);
    FEditGrid->ApplyBestFit();
    FEditGrid->SetEditMode(true);
}

// There is no refusal by return value; a post that fails can stop the closing only by its
// exception.
bool TMeth_KRUV_Adressen::CanDestroyMethod()
{
    FinishEditing();
    return true;
}

void TMeth_KRUV_Adressen::DoneMethod()
{
    FinishEditing();
}

void TMeth_KRUV_Adressen::FinishEditing()
{
    if (FFinished)
        return;
    // A refused post keeps the window open for the next try.
    if (FEditGrid)
        FEditGrid->PostDataEdit();
    // Set only after the post, so an exception there leaves the flag false and the next call posts
    // again. After a success, DoneMethod following OK returns at the top.
    FFinished = true;
    if (!FTables || !FDbObj)
        return;
    // Without a registration the posted rows stay as they are and only the renewal of the
    // dictionary is left out.
    if (TWClass_DictionaryRegistration* registration = DictionaryRegistration())
        FTables->RenewDictionary(*registration, FDbObj->OwnerDatabase());
}
