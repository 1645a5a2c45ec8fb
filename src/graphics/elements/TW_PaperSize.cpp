/*
 * Holds one paper format as properties and gives lists the means to compare, sort and check it.
 * Ident turns the sides into a key that ignores orientation, while SetPageAlign changes the
 * orientation and so leaves that key the same. The graphic-only mark is a plain member outside the
 * properties and is carried over by AssignRuntime.
 */
#include "graphics/elements/TW_PaperSize.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_PaperSize, TW_Borlex)

namespace TWPaperSizeDetail {

constexpr uint16_t TextCustom = 4721;
constexpr uint16_t TextFormat = 1046;
constexpr uint16_t TextSidesNotPositive = 8676;

// Rounding absorbs floating-point noise, so 29.7 gives 29700 even if the product is slightly off.
qint64 Thousandths(double centimetres)
{
    return std::llround(centimetres * 1000.0);
}

} // namespace TWPaperSizeDetail

void TWClass_PaperSize::InitProperties()
{
    using namespace TWPaperSizeDetail;
    TW_Borlex::InitProperties();
    // Here and below, a default is set only when InitProperty returns true.
    if (InitProperty<TW_PropertyString>(PropName))
        SetName(LocalizedString(TextCustom));
    if (InitProperty<TW_PropertyReal>(PropWidth))
        SetWidth(5);
    if (InitProperty<TW_PropertyReal>(PropHeight))
        SetHeight(5);
    if (InitProperty<TW_PropertyString>(PropGUnit))
        SetPVString(PropGUnit, u"cm"_s);
    InitProperty<TW_PropertyByte>(PropIsUserDefined);
    // Only the graphic being configured marks its size; a new or loaded entry starts unmarked.
    InitProperty<TW_PropertyByte>(PropIsInGraphic);
    SetIsInGraphic(false);
}

void TWClass_PaperSize::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // A source of another class, or none, leaves the mark unchanged.
    if (source && source->InheritsFrom(StaticClass()))
        IsGraphicOnly = static_cast<const TWClass_PaperSize*>(source)->IsGraphicOnly;
}

QString TWClass_PaperSize::GetUserClassName() const
{
    return TextOrLocalized(Name(), TWPaperSizeDetail::TextFormat);
}

TWVariant TWClass_PaperSize::GetSortValue() const
{
    return TWVariant(Name().toUpper());
}

bool TWClass_PaperSize::ClassIsValid(TTW_ValidInfo& validInfo)
{
    // Valid sizes return without touching validInfo; it is filled in only for a refusal.
    if (Width() > 0 && Height() > 0)
        return true;
    validInfo.IsValid = false;
    validInfo.InvalidClass = this;
    validInfo.ErrorNumber = TWPaperSizeDetail::TextSidesNotPositive;
    validInfo.ErrorMessage = LocalizedString(TWPaperSizeDetail::TextSidesNotPositive);
    return false;
}

QString TWClass_PaperSize::Ident() const
{
    using namespace TWPaperSizeDetail;
    // GUnit plays no part in the key; the bare numbers are compared.
    qint64 shorter = Thousandths(Width());
    qint64 longer = Thousandths(Height());
    if (longer < shorter)
        std::swap(shorter, longer);
    return QString::number(shorter) + u'+' + QString::number(longer);
}

bool TWClass_PaperSize::SetPageAlign(bool landscape)
{
    // A 21 x 29.7 sheet asked for landscape becomes 29.7 x 21 and gives true; asking again gives
    // false. A square counts as upright, so a landscape request exchanges its equal sides and
    // gives true.
    if (IsLandscape() == landscape)
        return false;
    const double width = Width();
    SetWidth(Height());
    SetHeight(width);
    return true;
}
