/*
 * Describes one display unit of a numeric field: its symbol, number format, default value and the
 * unit systems that use it. A view depends on the list that owns it, which suggests the unit of a
 * new view and finds duplicate symbols during validation. The format is stored as plain text and
 * parsed only in PrepareLenDec; ClassIsValid does not look at it.
 */
#include "schema/tables/TW_ParameterView.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "schema/tables/TW_ParameterViews.h"

#include <limits>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ParameterView, TW_Borlex)

namespace TWParameterViewDetail {

// A whole number as the integer conversion of the platform reads it; anything else raises.
int32_t StrToIntStrict(const QString& text)
{
    // Reading into 64 bits first lets the range test catch a number such as 2147483648, which the
    // cast would otherwise change.
    qint64 value = 0;
    if (!Ext_TryStrToInt64(text, value) || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max())
        Ext_RaiseNotAnInteger(text);
    return static_cast<int32_t>(value);
}

TWClass_ParameterViews* OwningViews(const TW_Borlex* view)
{
    TW_Borlex* parent = view->ParentBorlex();
    return parent && parent->InheritsFrom(TWClass_ParameterViews::StaticClass())
               ? static_cast<TWClass_ParameterViews*>(parent)
               : nullptr;
}

} // namespace TWParameterViewDetail

void TWClass_ParameterView::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropUnitSymbol);
    InitProperty<TW_PropertyString>(PropFormat);
    InitProperty<TW_PropertyString>(PropDefaultValue);
    InitBorlexClass<TWClass_StringList>(PropUnitSystems);
}

QString TWClass_ParameterView::GetUserClassName() const
{
    const QString symbol = UnitSymbol();
    return symbol.isEmpty() ? LocalizedString(8369) : symbol;
}

int32_t TWClass_ParameterView::ClassImageIndex() const
{
    return 205;
}

void TWClass_ParameterView::AfterUserAddCollectionItem()
{
    TW_Borlex::AfterUserAddCollectionItem();
    // A symbol that is already set wins over the suggestion. The suggestion can be empty when no
    // unit is free, and ClassIsValid then reports the missing symbol.
    if (!UnitSymbol().isEmpty())
        return;
    if (const TWClass_ParameterViews* views = TWParameterViewDetail::OwningViews(this))
        SetUnitSymbol(views->GetFirstFreeUnitSymbol());
}

bool TWClass_ParameterView::ClassIsValid(TTW_ValidInfo& validInfo)
{
    // InvalidEmpty is set only in this branch, which tells a missing symbol from a duplicate one.
    if (UnitSymbol().isEmpty()) {
        validInfo.IsValid = false;
        validInfo.InvalidEmpty = true;
        validInfo.InvalidClass = this;
        validInfo.ErrorNumber = 8400;
        validInfo.ErrorMessage = LocalizedString(8400);
        return false;
    }
    const TWClass_ParameterViews* views = TWParameterViewDetail::OwningViews(this);
    if (!views)
        return false;
    QString duplicate;
    // The check covers the whole list, so two other views sharing a symbol make this view invalid
    // too; the message names the symbol found.
    if (views->IsUniqueUnits(duplicate))
        return true;
    validInfo.IsValid = false;
    validInfo.InvalidClass = this;
    validInfo.ErrorNumber = 8380;
    validInfo.ErrorMessage = LocalizedStringFmt(8380, {TWVariant(duplicate)});
    return false;
}

TWClass_StringList* TWClass_ParameterView::UnitSystems() const
{
    return ChildAs<TWClass_StringList>(PropUnitSystems);
}

void TWClass_ParameterView::PrepareLenDec(int32_t& length, int32_t& decimals) const
{
    const QString format = Format();
    if (format.isEmpty()) {
        length = 20;
        decimals = 4;
        return;
    }
    // "10.3" splits at position 2 into 10 and 3. The raise for a missing dot must not return,
    // because left(-1) would take the whole text as the length.
    const qsizetype dot = format.indexOf(u'.');
    if (dot < 0)
        Ext_RaiseNotAnInteger(format);
    length = TWParameterViewDetail::StrToIntStrict(format.left(dot));
    // When only this conversion raises, length already holds its new value.
    decimals = TWParameterViewDetail::StrToIntStrict(format.mid(dot + 1));
}
