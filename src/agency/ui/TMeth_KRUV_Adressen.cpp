#include "agency/ui/TMeth_KRUV_Adressen.h"

#include "agency/tables/TAgencyAddressTables.h"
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
#include "gui/TBorlexSpeedButton.h"
#include "schema/tables/TW_Table.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMeth_KRUV_AdressenDetail {

constexpr uint16_t TextCaption = 9014;
constexpr uint16_t TextSaveChanges = 1685;
constexpr uint16_t TextSearchAgain = 11792;
constexpr uint16_t TextSearch = 3338;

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
    struct TTool
    {
        const char16_t* Name;
        uint16_t Hint;
        CPR_GlyphsImages1 Glyph;
        void (*Run)(TBorlexCxGridControl& grid);
    };
    const TTool toolList[] = {
        {u"TB_First", 5155, GlyphI_FirstElement, [](TBorlexCxGridControl& grid) { grid.GoToFirst(); }},
        {u"TB_Prior", 5622, GlyphI_NavigateLeft, [](TBorlexCxGridControl& grid) { grid.GoToPrev(); }},
        {u"TB_Next", 5621, GlyphI_NavigateRight, [](TBorlexCxGridControl& grid) { grid.GoToNext(); }},
        {u"TB_Last", 5156, GlyphI_LastElement, [](TBorlexCxGridControl& grid) { grid.GoToLast(); }},
        {u"TB_Insert", 5157, GlyphI_Insert, [](TBorlexCxGridControl& grid) { grid.InsertRecord(); }},
        {u"TB_Delete", 5623, GlyphI_DeleteElement, [](TBorlexCxGridControl& grid) { grid.DeleteRecords(); }},
        {u"TB_Search", TextSearch, GlyphI_Search, [](TBorlexCxGridControl& grid) { grid.SearchFirst(); }},
        {u"TB_SearchAgain", TextSearchAgain, GlyphI_SearchNext, [](TBorlexCxGridControl& grid) { grid.SearchNext(); }},
    };
    for (const TTool& tool : toolList) {
        auto* button = new TBorlexSpeedButton(toolBar);
        button->setObjectName(QString::fromUtf16(tool.Name));
        const auto run = tool.Run;
        button->BorlexSetup(0, 0, 0, 0, tool.Hint, tool.Glyph, [this, run] {
            if (FEditGrid)
                ApplicationRunGuarded([this, run] { run(*FEditGrid); });
        });
        tools->addWidget(button);
    }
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
    if (FDbObj && !FTables)
        ApplicationRunGuarded([this] { CreateGrid(); });
}

void TMeth_KRUV_Adressen::CreateGrid()
{
    using namespace TMeth_KRUV_AdressenDetail;
    FTables = std::make_unique<TAgencyAddressTables>(*FDbObj, TAgencyAddressEditor::Clients);
    FTables->Open();
    FEditGrid = new TBorlexCxGrid(FPNGrid);
    FEditGrid->setObjectName(u"EditGrid"_s);
    FPNGrid->layout()->addWidget(FEditGrid);
    FEditGrid->Initialize(&FTables->Table(TAgencyAddressTable::Clients));
    TBorlexCxTableView& view = *FEditGrid->MainView();
    view.OnRecordPost = [this](TBorlexCxTableView*, TWClass_Record* record, TBorlexCxGrid_PostType postType) {
        if (!record)
            return;
        if (postType == GcxPost_Insert) {
            FTables->Inserted(TAgencyAddressTable::Clients, *record);
            return;
        }
        // "No" keeps the edited values in the grid; the database row stays as it was.
        const bool confirmed =
            MessageDialogEx(LocalizedString(TextSaveChanges), LocalizedString(TextCaption), {mbYes, mbNo}, mbYes,
                            mtConfirmation, -1, -1, ewpt_Center) == mrYes;
        FTables->Edited(TAgencyAddressTable::Clients, *record, confirmed);
    };
    view.OnBeforeDeleteRecord = [this](TBorlexCxTableView*, TWClass_Record* record, bool& allow) {
        allow = record && FTables->Delete(TAgencyAddressTable::Clients, *record);
        if (record && !allow)
            MessageDialogEx(TAgencyAddressTables::Refusal(), LocalizedString(TextCaption), {mbOK}, mbOK,
                            mtInformation, -1, -1, ewpt_Center);
    };
    FEditGrid->ApplyBestFit();
    FEditGrid->SetEditMode(true);
}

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
    FFinished = true;
    if (!FTables || !FDbObj)
        return;
    if (TWClass_DictionaryRegistration* registration = DictionaryRegistration())
        FTables->RenewDictionary(*registration, FDbObj->OwnerDatabase());
}
