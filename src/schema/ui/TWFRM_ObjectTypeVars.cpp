/*
 * Edits the variables of an object type on the collection grid, where row order matters and can be
 * changed. The type number in a row decides whether its language cell can be edited and whether
 * its descriptor and name are tinted. Deleting and moving work on the table first; WriteBack then
 * carries the result into the collection, and PropertyChange reports it.
 */
#include "schema/ui/TWFRM_ObjectTypeVars.h"

#include "gui/TBorlexSpeedButton.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/ui/TBorlexDataGrid.h"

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

// No record, an empty cell or text that is no number gives 0, which is neither a language type nor
// a calculated one.
int32_t VarTypeOf(const TWClass_Record* record)
{
    return record ? record->GetValue(VarOptField).trimmed().toInt() : 0;
}

} // namespace TWFRM_ObjectTypeVarsDetail

using namespace TWFRM_ObjectTypeVarsDetail;

// The order fixes the grid fields 0 to 4 and has to agree with the field constants above: the type
// is field 2, the value field 3, the language field 4.
const std::vector<uint8_t>& TWFRM_ObjectTypeVars::VarProperties()
{
    static const std::vector<uint8_t> properties{
        TWClass_ObjectTypeVar::PropDescriptor, TWClass_ObjectTypeVar::PropDisplayNameCLDefault,
        TWClass_ObjectTypeVar::PropVarType, TWClass_ObjectTypeVar::PropVarValue,
        TWClass_ObjectTypeVar::PropVarLanguage};
    return properties;
}

// Types 5 to 11 and 14. Type 12 belongs to the calculated ones, and 13 to neither group.
bool TWFRM_ObjectTypeVars::IsLanguageType(int32_t varType)
{
    return (varType >= 5 && varType <= 11) || varType == 14;
}

bool TWFRM_ObjectTypeVars::IsCalculatedType(int32_t varType)
{
    return (varType >= 1 && varType <= 4) || varType == 12;
}

TWFRM_ObjectTypeVars::TWFRM_ObjectTypeVars(QWidget* owner)
    : TW3CollectionGridFrame(owner, u"LOCVARS"_s, VarProperties())
{
    TBorlexSpeedButton* remove = MakeVarsButton(TopPanel(), u"spd_Delete"_s, 4);
    TBorlexSpeedButton* up = MakeVarsButton(TopPanel(), u"spd_MoveUp"_s, 32);
    TBorlexSpeedButton* down = MakeVarsButton(TopPanel(), u"spd_MoveDown"_s, 60);
    connect(remove, &QToolButton::clicked, this, [this] { DeleteClick(); });
    connect(up, &QToolButton::clicked, this, [this] { MoveUpClick(); });
    connect(down, &QToolButton::clicked, this, [this] { MoveDownClick(); });
}

TWClass_ObjectTypeVars* TWFRM_ObjectTypeVars::Vars() const
{
    return dynamic_cast<TWClass_ObjectTypeVars*>(GetPropertyClassObject());
}

TWClass_LocalizeStrings* TWFRM_ObjectTypeVars::ItemTranslations(TW_Borlex* item) const
{
    auto* var = dynamic_cast<TWClass_ObjectTypeVar*>(item);
    return var ? var->DisplayName_LocalizeStrings() : nullptr;
}

void TWFRM_ObjectTypeVars::SetupGrid(TBorlexDataGrid& grid)
{
    // The type column comes first although it is field 2; the plain 3 is the value column.
    grid.ShowFields({VarOptField, VarDescField, VarNameField, VarLangField, 3});
    grid.OnCanEditCell = [](const TWClass_Record* record, int fieldIndex) {
        return fieldIndex != VarLangField || IsLanguageType(VarTypeOf(record));
    };
    grid.OnCellBackground = [this](const TWClass_Record* record, int fieldIndex) {
        // The palette is read at each call, so the tint follows a change of the colour scheme.
        if ((fieldIndex == VarDescField || fieldIndex == VarNameField) && IsCalculatedType(VarTypeOf(record)))
            return palette().color(QPalette::Highlight).lighter(170);
        // An invalid QColor, meaning no colour of its own for this cell.
        return QColor();
    };
    grid.OnAfterInsertRecord = [this](TWClass_Record* record) {
        if (TWClass_ObjectTypeVars* list = Vars())
            record->BorlexTag = static_cast<TW_Borlex*>(list->AddClassToCollection<TWClass_ObjectTypeVar>());
    };
    grid.OnRecordPost = [this](TWClass_Record*) {
        FreeTranslations();
        WriteBack();
        PropertyChange(0);
    };
}

void TWFRM_ObjectTypeVars::DeleteClick()
{
    if (!Grid())
        return;
    const int row = Grid()->FocusedRow();
    if (row >= 0) {
        // The translations are let go before the row whose item they show is deleted.
        FreeTranslations();
        Table()->DeleteRecord(row);
        Grid()->RefreshView();
    }
    WriteBack();
    PropertyChange(0);
}

void TWFRM_ObjectTypeVars::MoveFocused(int step)
{
    if (!Grid())
        return;
    const int row = Grid()->FocusedRow();
    const int target = row + step;
    // Moves past either end are dropped: row 0 with step -1 gives -1, and row 2 of 3 with step 1
    // gives 3.
    if (row >= 0 && target >= 0 && target < Table()->RecordCount()) {
        Table()->TableData()->Exchange(row, target);
        Grid()->RefreshView();
        // The focus follows the moved row, so repeated clicks carry the same variable further.
        Grid()->FocusRow(target);
    }
    FreeTranslations();
    WriteBack();
    PropertyChange(0);
}

bool TWFRM_ObjectTypeVars::FrameIsValid(bool /*showErrorMessage*/)
{
    // An open cell edit is posted first. The variables have no rules to check here, so the result
    // is always true.
    if (Grid())
        Grid()->PostEditValue();
    return true;
}
