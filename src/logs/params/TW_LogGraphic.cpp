/*
 * Chooses between drawing the column and showing a table, and owns the children for both forms.
 * All three children are created whatever the draw type is, so switching the type keeps the
 * settings of the other form. The draw type then decides which of them the tree view shows. Help
 * ids are handed down from here to the nested layer, plasticity, line and filter settings.
 */
#include "logs/params/TW_LogGraphic.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/params/TW_LogBorhole.h"
#include "logs/params/TW_LogFilters.h"
#include "logs/params/TW_LogLayers.h"
#include "logs/params/TW_LogLines.h"
#include "logs/params/TW_LogPlasticity.h"
#include "logs/params/TW_LogSpecialElements.h"
#include "logs/params/TW_LogTable.h"

BORLEX_CLASS_IMPL(TWClass_LogGraphic, TW_Borlex)

namespace TWLogGraphicDetail {

// "Drawing type".
constexpr uint16_t TextClassName = 1152;

// Skips null, which lets the calls in AfterComplete pass on the result of a broken chain.
void SetHelp(TW_Borlex* object, int32_t helpId)
{
    if (object)
        object->SetHelpClassID(helpId);
}

} // namespace TWLogGraphicDetail

void TWClass_LogGraphic::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropDrawType);
    InitBorlexClass<TWClass_LogBorhole>(PropLogBorhole);
    InitBorlexClass<TWClass_LogSpecialElements>(PropLogSpecialElements);
    InitBorlexClass<TWClass_LogTable>(PropLogTable);
}

void TWClass_LogGraphic::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // dlogdt_table is the highest type accepted; a larger stored byte is rewritten to
    // dlogdt_Borhole.
    if (GetPVByte(PropDrawType) > static_cast<uint8_t>(TLogDrawType::dlogdt_table))
        SetDrawType(TLogDrawType::dlogdt_Borhole);
}

void TWClass_LogGraphic::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 3039;
    // The id goes to the layers rather than to the object that holds them, since the tree shows
    // the layers in its place.
    TWLogGraphicDetail::SetHelp(LogBorhole() ? LogBorhole()->LogLayers() : nullptr, 3043);
    TWLogGraphicDetail::SetHelp(LogSpecialElements(), 3047);
    TWLogGraphicDetail::SetHelp(LogSpecialElements() ? LogSpecialElements()->LogPlasticity() : nullptr, 3172);
    TWLogGraphicDetail::SetHelp(LogSpecialElements() ? LogSpecialElements()->LogLines() : nullptr, 3275);
    TWLogGraphicDetail::SetHelp(LogSpecialElements() ? LogSpecialElements()->LogFilters() : nullptr, 3277);
}

QString TWClass_LogGraphic::GetUserClassName() const
{
    return LocalizedString(TWLogGraphicDetail::TextClassName);
}

// Applies the same limit as CheckPropertyValues on each read but leaves the stored byte alone, so
// the tree choice below works on a declared enumerator.
TLogDrawType TWClass_LogGraphic::DrawType() const
{
    const uint8_t value = GetPVByte(PropDrawType);
    return value <= static_cast<uint8_t>(TLogDrawType::dlogdt_table) ? static_cast<TLogDrawType>(value)
                                                                     : TLogDrawType::dlogdt_Borhole;
}

TWClass_LogBorhole* TWClass_LogGraphic::LogBorhole() const
{
    return ChildAs<TWClass_LogBorhole>(PropLogBorhole);
}

TWClass_LogSpecialElements* TWClass_LogGraphic::LogSpecialElements() const
{
    return ChildAs<TWClass_LogSpecialElements>(PropLogSpecialElements);
}

TWClass_LogTable* TWClass_LogGraphic::LogTable() const
{
    return ChildAs<TWClass_LogTable>(PropLogTable);
}

void TWClass_LogGraphic::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    // The table stands alone: the layer and special element nodes are not added beside it.
    if (DrawType() == TLogDrawType::dlogdt_table) {
        TreeViewUI_AddChildClass(LogTable());
        return;
    }
    // The layers are hung directly under this node, without a level for their holder; if the
    // holder is missing, the special elements are still added.
    if (TWClass_LogBorhole* borhole = LogBorhole())
        TreeViewUI_AddChildClass(borhole->LogLayers());
    TreeViewUI_AddChildClass(LogSpecialElements());
}
