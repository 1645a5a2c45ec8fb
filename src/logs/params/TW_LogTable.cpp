/*
 * Holds the type of the tabular shape, three pens for the table and a sign outline for the other
 * shapes. All four child objects are set up whatever the type, so changing it keeps the settings
 * that are not in use at the moment. The tree shows only those that belong to the current type.
 */
#include "logs/params/TW_LogTable.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"

BORLEX_CLASS_IMPL(TWClass_LogTable, TW_Borlex)

namespace TWLogTableDetail {

// "tabular".
constexpr uint16_t TextClassName = 3129;

// Skips null, so AfterComplete can pass on what the accessors return without testing each one.
void SetHelp(TW_Borlex* object, int32_t helpId)
{
    if (object)
        object->SetHelpClassID(helpId);
}

} // namespace TWLogTableDetail

void TWClass_LogTable::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropTableType);
    InitBorlexClass<TWClass_Line>(PropBoundaries);
    InitBorlexClass<TWClass_Line>(PropSides);
    InitBorlexClass<TWClass_Line>(PropTicks);
    InitBorlexClass<TWClass_SignOutLine>(PropSignOutLine);
}

void TWClass_LogTable::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // The types run from 0 to 3, so a stored 4 is reset to dlogtt_table. This check and the one in
    // TableType() both name dlogtt_circle as the last value, and a type added after it must be
    // entered in both.
    if (GetPVByte(PropTableType) > static_cast<uint8_t>(TLogTableType::dlogtt_circle))
        SetTableType(TLogTableType::dlogtt_table);
}

void TWClass_LogTable::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 3045;
    // The three pens share one class, so their separate help ids are set on the objects
    // themselves.
    TWLogTableDetail::SetHelp(Boundaries(), 3264);
    TWLogTableDetail::SetHelp(Sides(), 3266);
    TWLogTableDetail::SetHelp(Ticks(), 3270);
    TWLogTableDetail::SetHelp(SignOutLine(), 3273);
}

QString TWClass_LogTable::GetUserClassName() const
{
    return LocalizedString(TWLogTableDetail::TextClassName);
}

TLogTableType TWClass_LogTable::TableType() const
{
    const uint8_t value = GetPVByte(PropTableType);
    return value <= static_cast<uint8_t>(TLogTableType::dlogtt_circle) ? static_cast<TLogTableType>(value)
                                                                       : TLogTableType::dlogtt_table;
}

TWClass_Line* TWClass_LogTable::Boundaries() const
{
    return ChildAs<TWClass_Line>(PropBoundaries);
}

TWClass_Line* TWClass_LogTable::Sides() const
{
    return ChildAs<TWClass_Line>(PropSides);
}

TWClass_Line* TWClass_LogTable::Ticks() const
{
    return ChildAs<TWClass_Line>(PropTicks);
}

TWClass_SignOutLine* TWClass_LogTable::SignOutLine() const
{
    return ChildAs<TWClass_SignOutLine>(PropSignOutLine);
}

void TWClass_LogTable::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    // Rectangle, rounded rectangle and circle all take this branch, as would a newly added type.
    if (TableType() != TLogTableType::dlogtt_table) {
        TreeViewUI_AddChildClass(SignOutLine());
        return;
    }
    TreeViewUI_AddChildClass(Boundaries());
    TreeViewUI_AddChildClass(Sides());
    TreeViewUI_AddChildClass(Ticks());
}
