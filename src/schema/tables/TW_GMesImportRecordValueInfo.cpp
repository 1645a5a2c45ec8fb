/*
 * Registers the properties that hold one field's import state and turns that state into a single
 * hint text. An invalid value wins: its message hides whatever the update state would say.
 */
#include "schema/tables/TW_GMesImportRecordValueInfo.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_GMesImportRecordValueInfo, TW_Borlex)

void TWClass_GMesImportRecordValueInfo::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyInt16>(PropFieldIndex);
    InitProperty<TW_PropertyByte>(PropValidState);
    InitProperty<TW_PropertyString>(PropValidMessage);
    // AddValidInfo sets no update state and relies on this default; the zero value would mean
    // gmius_WithoutParameter.
    if (InitProperty<TW_PropertyByte>(PropUpdateState))
        SetUpdateState(gmius_New);
    InitProperty<TW_PropertyString>(PropOldValue);
}

QString TWClass_GMesImportRecordValueInfo::GetCellHint() const
{
    if (ValidState() != gmivs_IsValid)
        return ValidMessage();
    switch (UpdateState()) {
    case gmius_Update:
        return LocalizedStringFmt(8909, {OldValue()});
    case gmius_NoUpdate:
        return LocalizedStringFmt(8915, {OldValue(), LocalizedString(8900)});
    case gmius_Calculate:
        return LocalizedString(7057);
    default:
        return QString();
    }
}
