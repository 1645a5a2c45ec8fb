#include "schema/ui/TWFRM_ObjectTypeVars.h"

#include "foundation/text/LocalizedString.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/ui/TBorlexCxGrid.h"
#include "schema/ui/TWLocalizeSubFrame.h"
#include "shell/ui/TBorlexGroupBox.h"
#include "shell/ui/TBorlexPanel.h"
#include "shell/ui/TBorlexSpeedButton.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRM_ObjectTypeVarsDetail {

// Grid fields of LOCVARS.
constexpr int VarDescField = 0;
constexpr int VarNameField = 1;
constexpr int VarOptField = 2;
constexpr int VarLangField = 4;

TBorlexSpeedButton* MakeVarsButton(QWidget* parent, const QString& name, int x)
{
    auto* button = new TBorlexSpeedButton(parent);
    button->setObjectName(name);
    button->move(x, 3);
    return button;
}

int32_t VarTypeOf(const TWClass_Record* record)
{
    return record ? record->GetValue(VarOptField).trimmed().toInt() : 0;
}

} // namespace TWFRM_ObjectTypeVarsDetail

using namespace TWFRM_ObjectTypeVarsDetail;

const std::vector<uint8_t>& TWFRM_ObjectTypeVars::VarProperties()
{
    static const std::vector<uint8_t> properties{
        TWClass_ObjectTypeVar::PropDescriptor, TWClass_ObjectTypeVar::PropDisplayNameCLDefault,
        TWClass_ObjectTypeVar::PropVarType, TWClass_ObjectTypeVar::PropVarValue,
        TWClass_ObjectTypeVar::PropVarLanguage};
    return properties;
}

bool TWFRM_ObjectTypeVars::IsLanguageType(int32_t varType)
{
    return (varType >= 5 && varType <= 11) || varType == 14;
}

bool TWFRM_ObjectTypeVars::IsCalculatedType(int32_t varType)
{
    return (varType >= 1 && varType <= 4) || varType == 12;
}

TWFRM_ObjectTypeVars::TWFRM_ObjectTypeVars(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(560, 420);
    AlignClient = true;
    QWidget* panel = FindFramePanel();
    auto* top = new TBorlexPanel(panel);
    top->setObjectName(u"pan_Top"_s);
    top->AlignMarginsHeight(bal_Top, 0, 0, 0, 0, 30);
    FDelete = MakeVarsButton(top, u"spd_Delete"_s, 4);
    FMoveUp = MakeVarsButton(top, u"spd_MoveUp"_s, 32);
    FMoveDown = MakeVarsButton(top, u"spd_MoveDown"_s, 60);
    connect(FDelete, &QToolButton::clicked, this, [this] { DeleteClick(); });
    connect(FMoveUp, &QToolButton::clicked, this, [this] { MoveUpClick(); });
    connect(FMoveDown, &QToolButton::clicked, this, [this] { MoveDownClick(); });
    auto* group = new TBorlexGroupBox(panel);
    group->setObjectName(u"grp_Localize"_s);
    group->setTitle(LocalizedString(1880));
    TBorlexAlignment::Apply(group, bal_Bottom, QMargins(0, 0, 0, 0));
    group->resize(group->width(), 140);
    auto* groupLayout = new QVBoxLayout(group);
    FLocalizePanel = new TBorlexPanel(group);
    FLocalizePanel->setObjectName(u"pan_Localize"_s);
    groupLayout->addWidget(FLocalizePanel);
    FClientPanel = new TBorlexPanel(panel);
    FClientPanel->setObjectName(u"pan_Client"_s);
    FClientPanel->setGeometry(0, 30, 560, 250);
    FLocalize = std::make_unique<TWLocalizeSubFrame>(this, FLocalizePanel);
}

TWFRM_ObjectTypeVars::~TWFRM_ObjectTypeVars()
{
    FLocalize->Free();
    ReleaseGrid();
}

TW3PropertyFrame* TWFRM_ObjectTypeVars::LocalizeFrame() const
{
    return FLocalize->Frame();
}

TWClass_ObjectTypeVars* TWFRM_ObjectTypeVars::Vars() const
{
    return dynamic_cast<TWClass_ObjectTypeVars*>(GetPropertyClassObject());
}

void TWFRM_ObjectTypeVars::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    TSetupGuard guard(this);
    BuildGrid();
}

void TWFRM_ObjectTypeVars::ReleaseGrid()
{
    if (FGrid) {
        FGrid->ReleaseViews();
        delete FGrid;
        FGrid = nullptr;
    }
    FTable.reset();
}

void TWFRM_ObjectTypeVars::BuildGrid()
{
    FLocalize->Free();
    ReleaseGrid();
    TWClass_ObjectTypeVars* vars = Vars();
    if (!vars)
        return;
    FTable = TW_Borlex::CreateRoot<TWClass_Table>();
    if (const TWClass_TableStructure* system = SystemStructures().GetSystemStructure(u"LOCVARS"_s))
        FTable->TableStructure()->AssignClass(system);
    FTable->CollectionClassToTable(vars, VarProperties());

    FGrid = new TBorlexCxGrid(FClientPanel);
    FGrid->setObjectName(u"GGrid"_s);
    FGrid->AlignClientWithMargins(FClientPanel, 6, 6, 6, 6);
    FGrid->ShowFields({VarOptField, VarDescField, VarNameField, VarLangField, 3});
    FGrid->Initialize(FTable.get());
    FGrid->SetEditMode(true);
    FGrid->OnCanEditCell = [](const TWClass_Record* record, int fieldIndex) {
        return fieldIndex != VarLangField || IsLanguageType(VarTypeOf(record));
    };
    FGrid->OnCellBackground = [this](const TWClass_Record* record, int fieldIndex) {
        if ((fieldIndex == VarDescField || fieldIndex == VarNameField) && IsCalculatedType(VarTypeOf(record)))
            return palette().color(QPalette::Highlight).lighter(170);
        return QColor();
    };
    FGrid->OnAfterInsertRecord = [this](TWClass_Record* record) {
        if (TWClass_ObjectTypeVars* list = Vars())
            record->BorlexTag = static_cast<TW_Borlex*>(list->AddClassToCollection<TWClass_ObjectTypeVar>());
    };
    FGrid->OnRecordPost = [this](TWClass_Record*) {
        FLocalize->Free();
        WriteBack();
        PropertyChange(0);
    };
    FGrid->OnFocusedRecordChanged = [this](TWClass_Record* record) {
        auto* var = dynamic_cast<TWClass_ObjectTypeVar*>(record ? static_cast<TW_Borlex*>(record->BorlexTag)
                                                                : nullptr);
        FLocalize->Show(var ? var->DisplayName_LocalizeStrings() : nullptr);
    };
}

void TWFRM_ObjectTypeVars::WriteBack()
{
    if (TWClass_ObjectTypeVars* vars = Vars(); vars && FTable)
        FTable->CollectionTableToClass(vars, VarProperties());
}

void TWFRM_ObjectTypeVars::DeleteClick()
{
    if (!FGrid)
        return;
    const int row = FGrid->FocusedRow();
    if (row >= 0) {
        FLocalize->Free();
        FTable->DeleteRecord(row);
        FGrid->RefreshView();
    }
    WriteBack();
    PropertyChange(0);
}

void TWFRM_ObjectTypeVars::MoveFocused(int step)
{
    if (!FGrid)
        return;
    const int row = FGrid->FocusedRow();
    const int target = row + step;
    if (row >= 0 && target >= 0 && target < FTable->RecordCount()) {
        FTable->TableData()->Exchange(row, target);
        FGrid->RefreshView();
        FGrid->FocusRow(target);
    }
    FLocalize->Free();
    WriteBack();
    PropertyChange(0);
}

bool TWFRM_ObjectTypeVars::FrameIsValid(bool /*showErrorMessage*/)
{
    if (FGrid)
        FGrid->PostEditValue();
    return true;
}
