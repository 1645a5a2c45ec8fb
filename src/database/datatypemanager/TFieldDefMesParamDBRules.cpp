/*
 * Compares one database parameter with the system library's parameter of the same name, row by
 * row, and carries changes from one side to the other. A fixed row table drives the work: RowDef
 * finds the entry, and its kind decides how values are read, written and copied. TakeOver passes
 * CanTakeOver and TakeOverRefusal first, then hands an altered copy to the database.
 * AddParameterToSystem and EditSystemParameter change the library in memory, save it and put the
 * earlier state back if that throws. FSysField links both sides, may be null, and is looked up
 * again after an addition.
 */
#include "database/datatypemanager/TFieldDefMesParamDBRules.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/text/TW_Variant.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementModelTypes.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/model/TW_MesValueExtensions.h"
#include "measurements/model/TW_MesValueMethods.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"

#include <QDir>

#include <memory>

using namespace Qt::StringLiterals;

namespace TFieldDefMesParamDBRulesDetail {

using K = TMesParamRowKind;
using E = TMesParamEditor;
using F = TWClass_FieldDef;

// RowDef indexes this table by row number minus one, so the entries must stay in ascending order
// without gaps. Ident is a property ident for Property and Method rows and an option bit for
// Option rows; the two kinds with 0 have accessors of their own and do not read it.
const TMesParamRowDef MesParamRows[] = {
    {1, K::FieldType, 0, 2854, E::Choice, false, -1},
    {2, K::Property, F::PropField_Len, 7087, E::Number, false, -1},
    {3, K::Property, F::PropField_Dec, 7086, E::Number, false, -1},
    {4, K::Option, 12, 5236, E::YesNo, false, -1},
    {5, K::Property, F::PropField_Unit, 6317, E::Text, false, 40},
    {6, K::Option, 19, 8698, E::YesNo, false, -1},
    {7, K::Property, F::PropField_Long, 7093, E::Text, true, 140},
    {8, K::Property, F::PropField_Fmt, 7785, E::Text, false, 40},
    {9, K::Property, F::PropField_Def, 7786, E::Text, false, 120},
    {10, K::Option, 5, 7792, E::YesNo, false, -1},
    {11, K::Option, 14, 2612, E::YesNo, false, -1},
    {12, K::Option, 11, 7057, E::None, false, -1},
    {13, K::Option, 22, 6146, E::YesNo, false, -1},
    {14, K::Option, 21, 7858, E::YesNo, false, -1},
    {15, K::Option, 20, 7905, E::YesNo, false, -1},
    {16, K::Property, F::PropField_Dic, 5832, E::Dictionary, false, -1},
    {17, K::DictionaryInputType, 0, 4658, E::Choice, false, -1},
    {18, K::Option, 2, 7788, E::YesNo, false, -1},
    {19, K::Option, 13, 7056, E::None, false, -1},
    {20, K::Property, F::PropField_Lab, 7891, E::Text, false, -1},
    {21, K::Method, F::PropField_Met, 3845, E::Method, false, -1},
    {22, K::Property, F::PropField_Com, 2778, E::Memo, false, -1},
    {23, K::Property, F::PropField_Prp, 7095, E::Memo, false, -1},
    {24, K::Property, F::PropField_Dtl, 7441, E::Text, false, -1},
    {25, K::Option, 10, 8976, E::YesNo, false, -1},
    {26, K::Option, 23, 3928, E::YesNo, false, -1},
    {27, K::Option, 24, 3930, E::YesNo, false, -1},
    {28, K::Option, 25, 8719, E::None, false, -1},
    {29, K::Option, 16, 3651, E::YesNo, false, -1},
};

// The row that records are started from is shown for information only.
constexpr int RowInitiatingRecord = 28;

// Null while no configuration exists, so callers have to choose their own fallback:
// SystemEditAllowed then permits editing, while SaveSystemLibrary ends up with an empty folder and
// throws.
const TWClass_BorlexConfigSystem* ConfigSystem()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config ? config->ConfigSystem() : nullptr;
}

// A missing configuration counts as no, which hides rows 20, 21, 23 and 24.
bool LaborSolution()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSpecialFunctions* special = config ? config->ConfigSpecialFunctions() : nullptr;
    return special && special->LaborSolution();
}

// Without at least one method there is nothing to choose from, so row 21 stays hidden even when
// LaborSolution holds.
bool MethodsExist()
{
    const TWClass_MesValueExtensions* extensions = MesValueExtensions();
    return extensions && extensions->Methods() && extensions->Methods()->Count() > 0;
}

const QString DataTypeManagerKey = u"ChildWindows\\DATATYPEMANAGER"_s;

// A count that did not give 0 values counts as values held (not counted, failed).
bool HoldsValues(const TWClass_FieldDef& field)
{
    return field.ValueCount != 0;
}

} // namespace TFieldDefMesParamDBRulesDetail

using namespace TFieldDefMesParamDBRulesDetail;

TFieldDefMesParamDBRules::TFieldDefMesParamDBRules(TWClass_MeasurementDataType& dataType, TWClass_FieldDef& fieldDef,
                                                   TWClass_FieldDef* sysField, TPJO_Database* database)
    : FDataType(dataType), FFieldDef(fieldDef), FSysField(sysField), FDatabase(database)
{
}

// Row 16 gives the entry at index 15; 0 and 30 give null. The other row methods rely on this range
// check and accept an unknown number without failing.
const TMesParamRowDef* TFieldDefMesParamDBRules::RowDef(int row)
{
    return row >= 1 && row <= static_cast<int>(std::size(MesParamRows)) ? &MesParamRows[row - 1] : nullptr;
}

// The answer depends on the database parameter alone, never on the system one, so a row can be
// hidden although the system library has a value for it.
bool TFieldDefMesParamDBRules::RowShown(int row) const
{
    const TWClass_FieldDef& f = FFieldDef;
    switch (row) {
    case 2:
        return f.Field_Len_Used();
    case 3:
        return f.Field_Dec_Used();
    case 4:
    case 18:
    case 19:
        return f.Field_NegativeAllowed_Used();
    case 5:
        return f.Field_Unit_Used();
    case 6:
        return f.Field_Unit_Used() && f.Field_UnitConversion_Used();
    case 8:
        return f.Field_Fmt_Used();
    case 12:
        // The entry of this hidden row stays in the table because removing it would shift the
        // index of rows 13 to 29.
        return false;
    case 13:
        return f.IsDouble();
    case 16:
        return f.Field_Dic_Used();
    case 17:
        // The input type belongs to an assigned dictionary, so a field that could have one but has
        // none shows row 16 without row 17.
        return f.Field_Dic_Used() && !f.Field_Dic().isEmpty();
    case 20:
    case 23:
    case 24:
        return LaborSolution();
    case 21:
        return LaborSolution() && MethodsExist();
    case 22:
        return FDataType.DescriptionType() == mesdest_DBEnhanced;
    case 29:
        return f.FieldTypeType() == brlxft_Text;
    default:
        // Rows without a condition of their own, such as 1, 7 and 9, are shown; numbers outside
        // the table are not.
        return RowDef(row) != nullptr;
    }
}

// The order of the add calls is the order of the categories, and the order within the braces is
// that of the rows. A new table row appears only after its number is also listed here.
std::vector<TMesParamCategory> TFieldDefMesParamDBRules::Categories() const
{
    std::vector<TMesParamCategory> categories;
    const auto add = [&](uint16_t caption, std::initializer_list<int> rows) {
        TMesParamCategory category{caption, {}};
        for (const int row : rows) {
            if (RowShown(row))
                category.Rows.push_back(row);
        }
        if (!category.Rows.empty())
            categories.push_back(std::move(category));
    };
    add(2324, {1, 2, 3, 4});
    if (FFieldDef.Field_Unit_Used())
        add(6317, {5, 6});
    add(2416, {7, 8});
    // Row numbers are identifiers, not positions: 29 is placed between 13 and 14 here.
    add(5232, {9, 10, 11, 13, 29, 14, 15});
    if (FFieldDef.Field_Dic_Used())
        add(5832, {16, 17});
    add(1804, {18, 19, 25, 22, 20, 21, 23, 24, 26, 27, 28});
    return categories;
}

// Kinds that need translating into readable text return from the switch; only Property rows go on
// to the generic read below. Differs compares these texts, so a change here also changes which
// rows count as different.
QString TFieldDefMesParamDBRules::RowText(const TWClass_FieldDef& field, int row)
{
    const TMesParamRowDef* def = RowDef(row);
    if (!def)
        return QString();
    switch (def->Kind) {
    case K::FieldType:
        return field.FieldTypeName();
    case K::DictionaryInputType:
        return field.DictionaryInputTypeDescription();
    case K::Method:
        return TWClass_MesValueExtensions::GetMethodNameByID(field.Field_Met());
    case K::Option:
        // An option has a text for both states, so a cleared bit never gives an empty cell.
        return LocalizedString(RowOption(field, row) ? 3025 : 3026);
    case K::Property:
        break;
    }
    const TWVariant value = field.GetPropertyValue(static_cast<uint8_t>(def->Ident));
    return value.IsNull() ? QString() : value.ToString();
}

QString TFieldDefMesParamDBRules::CellText(int row, const TWClass_FieldDef* field)
{
    // The dash means there is no parameter, while an empty text means the parameter exists but the
    // property has no value.
    return field ? RowText(*field, row) : u"-"_s;
}

// Writes straight into the given field without saving anything. An unknown row is ignored.
void TFieldDefMesParamDBRules::SetRowText(TWClass_FieldDef& field, int row, const QString& text)
{
    const TMesParamRowDef* def = RowDef(row);
    if (!def)
        return;
    switch (def->Kind) {
    case K::FieldType:
        field.SetFieldTypeName(text);
        break;
    case K::DictionaryInputType:
        field.SetDictionaryInputTypeFromDescription(text);
        break;
    case K::Method:
    case K::Property:
        field.SetPVString(static_cast<uint8_t>(def->Ident), text);
        break;
    // Option rows ignore text; SetRowOption is the way to change them.
    case K::Option:
        break;
    }
}

// False stands for a cleared bit but also for an unknown row or one of another kind, so check the
// kind first where that matters.
bool TFieldDefMesParamDBRules::RowOption(const TWClass_FieldDef& field, int row)
{
    const TMesParamRowDef* def = RowDef(row);
    return def && def->Kind == K::Option && field.GetItemOption(TWClass_FieldDef::PropField_Opt, def->Ident);
}

void TFieldDefMesParamDBRules::SetRowOption(TWClass_FieldDef& field, int row, bool value)
{
    if (const TMesParamRowDef* def = RowDef(row); def && def->Kind == K::Option)
        field.SetItemOption(TWClass_FieldDef::PropField_Opt, def->Ident, value);
}

bool TFieldDefMesParamDBRules::Differs(int row) const
{
    // Testing FSysField first keeps the dash of a missing parameter out of the comparison.
    return FSysField && CellText(row, &FFieldDef) != CellText(row, FSysField);
}

bool TFieldDefMesParamDBRules::CanTakeOver(int row) const
{
    // The editor plays no part here: row 19 has none, yet its option can be taken over.
    return FSysField && RowDef(row) && row != RowInitiatingRecord;
}

bool TFieldDefMesParamDBRules::CanEditSystem(int row) const
{
    const TMesParamRowDef* def = RowDef(row);
    // Rows 12, 19 and 28 have no editor and are therefore refused.
    return FSysField && def && def->Editor != TMesParamEditor::None;
}

// Empty also comes back for a row that CanTakeOver rejects, so an empty text alone does not mean
// that TakeOver will do something.
QString TFieldDefMesParamDBRules::TakeOverRefusal(int row) const
{
    if (!CanTakeOver(row))
        return QString();
    const QString valuesExist = LocalizedStringFmt(5252, {TWVariant(FFieldDef.Field_Long())}) + u"\r\n"_s;
    // Changing the type could affect stored values. HoldsValues is also true for an uncounted
    // field, so the count has to be known to be 0 before the type may change.
    if (row == 1 && HoldsValues(FFieldDef))
        return valuesExist + LocalizedString(5254);
    // Length and decimals only make sense for the same type. With different types row 1 has to be
    // taken over first, which brings both along.
    if (row == 2 || row == 3) {
        if (FFieldDef.FieldTypeType() != FSysField->FieldTypeType())
            return LocalizedString(5253);
        // Only shortening a text column that holds values is refused: from 40 to 20 with 3 values
        // is rejected, from 20 to 40 is accepted, and 40 to 20 passes when the count is 0.
        if (row == 2 && FFieldDef.FieldTypeType() == brlxft_Text && FSysField->Field_Len() < FFieldDef.Field_Len() &&
            HoldsValues(FFieldDef))
            return valuesExist + LocalizedString(5255);
    }
    return QString();
}

TMesParamChange TFieldDefMesParamDBRules::TakeOver(int row)
{
    // The refusal is checked again here, so a caller that skipped the question still cannot force
    // the change. The result does not tell a refusal from a missing database.
    if (!CanTakeOver(row) || !TakeOverRefusal(row).isEmpty() || !FDatabase)
        return TMesParamChange::None;
    const TWClass_FieldDef& system = *FSysField;
    // Changes go into a copy so that the database call below receives the current and the new
    // definition side by side.
    std::unique_ptr<TW_Borlex> holder = FFieldDef.CreateCopy();
    auto& copy = static_cast<TWClass_FieldDef&>(*holder);
    TMesParamChange change = TMesParamChange::Descriptive;
    const TMesParamRowDef& def = *RowDef(row);
    switch (row) {
    // The type brings its length and decimals along, and the format is set after them, once all
    // three new values are in place. A dictionary is kept only if the new type is text.
    case 1:
        copy.SetField_Type(system.Field_Type());
        copy.SetField_Len(system.Field_Len());
        copy.SetField_Dec(system.Field_Dec());
        copy.SetField_Fmt();
        if (copy.FieldTypeType() != brlxft_Text)
            copy.SetField_Dic(QString());
        change = TMesParamChange::Physical;
        break;
    case 2:
        copy.SetField_Len(system.Field_Len());
        // A new length changes the column only for text; for other types it stays a descriptive
        // change, like the decimals below.
        if (copy.FieldTypeType() == brlxft_Text)
            change = TMesParamChange::Physical;
        break;
    case 3:
        copy.SetField_Dec(system.Field_Dec());
        break;
    // This row has no property ident, so it is copied through its description instead of the
    // generic branch.
    case 17:
        copy.SetDictionaryInputTypeFromDescription(system.DictionaryInputTypeDescription());
        break;
    default:
        if (def.Kind == K::Option) {
            SetRowOption(copy, row, RowOption(system, row));
        } else {
            // Copies the stored property string, not the displayed text. For row 21 that matters,
            // as RowText shows a method name looked up from the stored value.
            copy.SetPVString(static_cast<uint8_t>(def.Ident), system.GetPVString(static_cast<uint8_t>(def.Ident)));
            // The long name is also kept per language, so the entry of the data type's language
            // has to follow the new name.
            if (row == 7) {
                if (TWClass_LocalizeStrings* names = copy.Field_LongLocalizeStrings())
                    names->SetString(FDataType.INFO_Language(), system.Field_Long());
            }
        }
        break;
    }
    // If this throws, no change kind is returned and the altered copy is discarded.
    FDatabase->MEASUREMENTS_ChangeDataTypeField(FDataType, FFieldDef, copy, change == TMesParamChange::Physical);
    return change;
}

bool TFieldDefMesParamDBRules::SystemEditAllowed()
{
    const TWClass_BorlexConfigSystem* system = ConfigSystem();
    return !system || system->SystemEdit();
}

bool TFieldDefMesParamDBRules::SystemHasDataType() const
{
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    return system && system->DATATYPE_COMPLEX_FindDataType(FDataType.Descriptor());
}

void TFieldDefMesParamDBRules::SaveSystemLibrary()
{
    TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    const TWClass_BorlexConfigSystem* config = ConfigSystem();
    const QString folder = config ? config->SyslibFolder() : QString();
    // An empty folder is tested separately because QDir treats an empty path as the current
    // directory, which exists.
    if (!system || folder.isEmpty() || !QDir(folder).exists())
        throw EBorlexError::CreateResFmt(8212, {folder});
    system->DESCRIPTION_SaveToFolder(folder);
}

// Does nothing, without a message, when the library lacks the data type; SystemHasDataType tells
// beforehand, and AddDataTypeToSystem covers that case.
void TFieldDefMesParamDBRules::AddParameterToSystem()
{
    TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    TWClass_MeasurementDataType* systemType = system ? system->DATATYPE_COMPLEX_FindDataType(FDataType.Descriptor()) : nullptr;
    if (!systemType)
        return;
    // Has to be taken before the extension, since it is the only state the catch block can return
    // to.
    const std::unique_ptr<TW_Borlex> groupsBefore = systemType->MeasurementParameterGroups()->CreateCopy();
    auto selection = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    // The selection holds a copy, so FFieldDef stays with its own data type.
    selection->AddClassCopyToCollection(&FFieldDef);
    try {
        system->DATATYPE_COMPLEX_ExtendDataType(FDataType, *systemType, nullptr, selection.get());
        SaveSystemLibrary();
    } catch (...) {
        systemType->MeasurementParameterGroups()->AssignClass(groupsBefore.get());
        throw;
    }
    // Reached only after a successful save, so a failure leaves FSysField as it was.
    FSysField = systemType->MESPARAM_DATTYPE_FindFieldDef(FFieldDef.Field_Name());
}

void TFieldDefMesParamDBRules::AddDataTypeToSystem()
{
    TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    const auto* description = static_cast<const TWClass_MeasurementDescription*>(
        FDataType.GetParentClass(TWClass_MeasurementDescription::StaticClass()));
    if (!system || !description)
        return;
    system->DATATYPE_COMPLEX_AddToSystemConfiguration(*description, FDataType);
    TWClass_MeasurementDataType* systemType = system->DATATYPE_COMPLEX_FindDataType(FDataType.Descriptor());
    // Looked up by field name in the data type just added; null if it is not found, and the system
    // side then counts as missing.
    FSysField = systemType ? systemType->MESPARAM_DATTYPE_FindFieldDef(FFieldDef.Field_Name()) : nullptr;
}

// The callback works on the live system parameter. The copy is used only when saving fails, so a
// callback that returns false must leave the parameter as it found it.
bool TFieldDefMesParamDBRules::EditSystemParameter(const std::function<bool(TWClass_FieldDef&)>& edit)
{
    if (!FSysField)
        return false;
    const std::unique_ptr<TW_Borlex> before = FSysField->CreateCopy();
    if (!edit(*FSysField))
        return false;
    try {
        SaveSystemLibrary();
    } catch (...) {
        FSysField->AssignClass(before.get());
        throw;
    }
    return true;
}

bool TFieldDefMesParamDBRules::SystemEditConfirmationDue()
{
    // Only a stored 1 makes the question due; a missing entry reads as 0 and does not ask.
    return ExtReg_ReadInteger(DataTypeManagerKey, QString(), u"ConfirmSysConfig"_s, 0) == 1;
}

void TFieldDefMesParamDBRules::SystemEditConfirmed()
{
    ExtReg_WriteInteger(DataTypeManagerKey, QString(), u"ConfirmSysConfig"_s, 0);
}
