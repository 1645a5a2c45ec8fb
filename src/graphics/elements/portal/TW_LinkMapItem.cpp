/*
 * Stores one clickable area as two corner points plus the texts its link is built from.
 * SetRectangle() and GetRectangle() are a pair that rely on the same point order. The URL getters
 * join or alter stored texts on each call and save nothing, and StaticRefWithExtension() also
 * needs the owning list, because the image format is kept there.
 */
#include "graphics/elements/portal/TW_LinkMapItem.h"

#include "foundation/model/TW_Property.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/portal/TW_LinkMapItems.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_LinkMapItem, TW_Borlex)

void TWClass_LinkMapItem::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropItemType);
    InitBorlexClass<TWClass_PolyPoints>(PropPolyPoints);
    InitProperty<TW_PropertyString>(PropBorlexServiceAction);
    InitProperty<TW_PropertyString>(PropURLParams);
    InitProperty<TW_PropertyString>(PropHintText);
    InitProperty<TW_PropertyString>(PropHREFMacro);
    InitProperty<TW_PropertyWord16>(PropClientJumpPageNumber);
    InitProperty<TW_PropertyString>(PropDynamicREF);
    InitProperty<TW_PropertyByte>(PropStaticCall);
    InitProperty<TW_PropertyString>(PropStaticREF);
    InitProperty<TW_PropertyByte>(PropStaticREFProduced);
}

TWClass_PolyPoints* TWClass_LinkMapItem::PolyPoints() const
{
    return ChildAs<TWClass_PolyPoints>(PropPolyPoints);
}

void TWClass_LinkMapItem::SetRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    SetPVByte(PropItemType, static_cast<uint8_t>(TLinkMapItemType::lmitype_rectangle));
    TWClass_PolyPoints* points = PolyPoints();
    // Old points must go first: GetRectangle() reads indexes 0 and 1, so points left in front
    // would hide the new corners.
    points->Clear();
    points->AddSimplePoint(left, top);
    points->AddSimplePoint(right, bottom);
}

bool TWClass_LinkMapItem::GetRectangle(QRect& rect) const
{
    const TWClass_PolyPoints* points = PolyPoints();
    const TWClass_PolyPoint* topLeft = points ? points->PointAt(0) : nullptr;
    const TWClass_PolyPoint* bottomRight = points ? points->PointAt(1) : nullptr;
    if (!topLeft || !bottomRight)
        return false;
    // setCoords() takes both corners unchanged. Corners (10, 20) and (110, 50) give right() 110,
    // while width() is 101 because QRect counts both edges.
    rect.setCoords(topLeft->X(), topLeft->Y(), bottomRight->X(), bottomRight->Y());
    return true;
}

QString TWClass_LinkMapItem::FullURL() const
{
    return BorlexServiceAction() + URLParams();
}

QString TWClass_LinkMapItem::HintURL() const
{
    QString url = FullURL();
    url.replace(u'|', u' ');
    return url;
}

QString TWClass_LinkMapItem::StaticRefWithExtension() const
{
    // The parent check guards the cast below, which is needed to read ImageType. An item that
    // stands alone gets an empty name, not a bare StaticREF().
    const TW_Borlex* parent = ParentBorlex();
    if (!parent || !parent->InheritsFrom(TWClass_LinkMapItems::StaticClass()))
        return QString();
    const auto* list = static_cast<const TWClass_LinkMapItems*>(parent);
    switch (StaticCall()) {
    case TLinkMapItemStaticCall::lmisc_html:
        return StaticREF() + u".html"_s;
    case TLinkMapItemStaticCall::lmisc_image:
        // With StaticREF() "Page0001" the result is "Page0001.PNG" for ImageType 0 and
        // "Page0001.JPG" for any other value.
        return StaticREF() + (list->ImageType == 0 ? u".PNG"_s : u".JPG"_s);
    case TLinkMapItemStaticCall::lmisc_report:
        return StaticREF() + u".PDF"_s;
    case TLinkMapItemStaticCall::lmisc_unknown:
        break;
    }
    // Also reached for a stored byte outside the enum, since StaticCall() casts it unchecked.
    return StaticREF() + u".unknown"_s;
}
