/*
 * Copies the object's collection into a private table, puts a grid on it and takes both down again
 * whenever another object is set. SetPropertyClassObject leads to BuildGrid, which runs the
 * PrepareTable and SetupGrid hooks of the derived frame around the copy and connects the focused
 * row to ShowTranslations. Edits stay in the table until the derived frame calls WriteBack. The
 * grid works on a plain pointer to the table, so the grid has to be deleted before the table.
 */
#include "schema/ui/TW3CollectionGridFrame.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexPanel.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/ui/TBorlexDataGrid.h"
#include "schema/ui/TWLocalizeSubFrame.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TW3CollectionGridFrame::TW3CollectionGridFrame(QWidget* owner, const QString& systemStructure,
                                               std::vector<uint8_t> properties)
    : TW3PropertyFrame(owner), FSystemStructure(systemStructure), FProperties(std::move(properties))
{
    SetDesignSize(560, 420);
    AlignClient = true;
    QWidget* panel = FindFramePanel();
    FTopPanel = new TBorlexPanel(panel);
    FTopPanel->setObjectName(u"pan_Top"_s);
    FTopPanel->AlignMarginsHeight(bal_Top, 0, 0, 0, 0, 30);
    auto* group = new TBorlexGroupBox(panel);
    group->setObjectName(u"grp_Localize"_s);
    group->setTitle(LocalizedString(1880));
    TBorlexAlignment::Apply(group, bal_Bottom, QMargins(0, 0, 0, 0));
    group->resize(group->width(), 140);
    auto* groupLayout = new QVBoxLayout(group);
    auto* localizePanel = new TBorlexPanel(group);
    localizePanel->setObjectName(u"pan_Localize"_s);
    groupLayout->addWidget(localizePanel);
    FClientPanel = new TBorlexPanel(panel);
    FClientPanel->setObjectName(u"pan_Client"_s);
    FClientPanel->setGeometry(0, 30, 560, 250);
    FLocalize = std::make_unique<TWLocalizeSubFrame>(this, localizePanel);
}

TW3CollectionGridFrame::~TW3CollectionGridFrame()
{
    // The translations go before the grid and table, the same order BuildGrid uses for a rebuild.
    FLocalize->Free();
    ReleaseGrid();
}

TW3PropertyFrame* TW3CollectionGridFrame::LocalizeFrame() const
{
    return FLocalize->Frame();
}

TW_Borlex* TW3CollectionGridFrame::ItemOf(const TWClass_Record* record)
{
    // The cast is unchecked, so code that sets BorlexTag must store a TW_Borlex pointer, not one
    // of the derived type.
    return record ? static_cast<TW_Borlex*>(record->BorlexTag) : nullptr;
}

void TW3CollectionGridFrame::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    TSetupGuard guard(this);
    BuildGrid();
}

void TW3CollectionGridFrame::ReleaseGrid()
{
    if (FGrid) {
        // Initialize gave the grid the bare table pointer; resetting FTable first would leave it
        // dangling in a live grid.
        FGrid->ReleaseViews();
        delete FGrid;
        FGrid = nullptr;
    }
    FTable.reset();
}

void TW3CollectionGridFrame::BuildGrid()
{
    FLocalize->Free();
    ReleaseGrid();
    TW_Borlex* collection = GetPropertyClassObject();
    if (!collection)
        return;
    FTable = TW_Borlex::CreateRoot<TWClass_Table>();
    // An unknown structure name is no error: the table keeps the structure it was created with.
    if (const TWClass_TableStructure* system = SystemStructures().GetSystemStructure(FSystemStructure))
        FTable->TableStructure()->AssignClass(system);
    PrepareTable(*FTable->TableStructure(), *collection);
    FTable->CollectionClassToTable(collection, FProperties);

    FGrid = TBorlexDataGrid::Create(FClientPanel);
    if (!FGrid) {
        // No grid is installed (a headless run): nothing to edit.
        FTable.reset();
        // From here Grid() and Table() are both null, which the derived frames test before they
        // act.
        return;
    }
    FGrid->setObjectName(u"GGrid"_s);
    FGrid->AlignClientWithMargins(FClientPanel, 6, 6, 6, 6);
    FGrid->Initialize(FTable.get());
    FGrid->SetEditMode(true);
    FGrid->OnFocusedRecordChanged = [this](TWClass_Record* record) { ShowTranslations(record); };
    // Runs last, so the hook can already use Grid() and Table().
    SetupGrid(*FGrid);
}

void TW3CollectionGridFrame::ShowTranslations(TWClass_Record* record)
{
    TW_Borlex* item = ItemOf(record);
    FLocalize->Show(item ? ItemTranslations(item) : nullptr);
}

void TW3CollectionGridFrame::FreeTranslations()
{
    FLocalize->Free();
}

void TW3CollectionGridFrame::WriteBack()
{
    TW_Borlex* collection = GetPropertyClassObject();
    if (!collection || !FTable)
        return;
    // The translations frame shows an item the rebuilt collection replaces.
    const bool shown = FLocalize->Frame() != nullptr;
    // The shown flag is read before this call, because Free ends the very display it records.
    FLocalize->Free();
    FTable->CollectionTableToClass(collection, FProperties);
    if (shown && FGrid)
        ShowTranslations(FGrid->FocusedRecord());
}
