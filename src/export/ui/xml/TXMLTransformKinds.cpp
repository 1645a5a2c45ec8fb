/*
 * Narrows a constant table of transform kinds down to those a transform item may take, and finds
 * entries in the narrowed list by type or by text. The overload for an item walks up the owner
 * chain to learn whether the item sits in an attribute and which object type its template has,
 * then passes both to the overload that tests the rows. The index functions search the returned
 * list, so their results are positions in that list and not in the table. Nothing is kept between
 * calls.
 */
#include "export/ui/xml/TXMLTransformKinds.h"

#include "export/xml/TW_XMLTemplate.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "foundation/resources/LocalizedString.h"

#include <array>

using namespace Qt::StringLiterals;

namespace TXMLTransformKindsDetail {

using T = TTransformItemType;

enum TOfferedWhen : uint8_t
{
    ow_Always,
    ow_NotInAttribute,
    ow_SEP3NotInAttribute,
    ow_Saxony,
    ow_SEP3,
};

struct TKindRow
{
    T Type;
    TOfferedWhen When;
};

// The rows in the order they are listed; each kind's text and image are the item's own.
constexpr std::array<TKindRow, 16> KindTable{{
    {T::Transform_Nothing, ow_Always},
    {T::Transform_Simple, ow_Always},
    {T::Transform_Macro, ow_Always},
    {T::Transform_Table, ow_NotInAttribute},
    {T::Transform_LayerGenerator, ow_NotInAttribute},
    {T::Transform_SubLayer, ow_NotInAttribute},
    {T::Transform_LithoSEP3, ow_SEP3NotInAttribute},
    {T::Transform_LithoSachsen, ow_Saxony},
    {T::Transform_SingleLayerQuery, ow_NotInAttribute},
    {T::Transform_Coord, ow_Always},
    {T::Transform_ColorSEP3, ow_SEP3},
    {T::Transform_GeneseSEP3, ow_SEP3},
    {T::Transform_PiezoGenerator, ow_Always},
    {T::Transform_Piezo, ow_Always},
    {T::Transform_WKTCoords, ow_Always},
    {T::Transform_TreeMatch, ow_Always},
}};

// The object-type comparisons are exact: case counts.
const QString SEP3Type = u"ABDBSEP3"_s;
const QString SaxonyType = u"TAVROAG"_s;

// The two object-type rules without NotInAttribute hold inside attributes as well: in an attribute
// of an ABDBSEP3 template ColorSEP3 is offered, LithoSEP3 is not.
bool IsOffered(TOfferedWhen when, bool inAttribute, const QString& objectType)
{
    switch (when) {
    case ow_Always:
        return true;
    case ow_NotInAttribute:
        return !inAttribute;
    case ow_SEP3NotInAttribute:
        return !inAttribute && objectType == SEP3Type;
    case ow_Saxony:
        return objectType == SaxonyType;
    case ow_SEP3:
        return objectType == SEP3Type;
    }
    return false;
}

} // namespace TXMLTransformKindsDetail

using namespace TXMLTransformKindsDetail;

std::vector<TXMLTransformKinds::TKind> TXMLTransformKinds::Offered(bool inAttribute,
                                                                   const QString& objectType)
{
    std::vector<TKind> offered;
    // Row keeps the table position although rows are skipped: in an attribute of a template of
    // some other type, Transform_Coord stands at index 3 of the result with Row 9.
    for (size_t row = 0; row < KindTable.size(); ++row) {
        const TKindRow& entry = KindTable[row];
        if (IsOffered(entry.When, inAttribute, objectType))
            offered.push_back({int(row), TWClass_XML_TransformItem::KindText(entry.Type), entry.Type,
                               TWClass_XML_TransformItem::KindImage(entry.Type)});
    }
    return offered;
}

std::vector<TXMLTransformKinds::TKind> TXMLTransformKinds::Offered(const TWClass_XML_TransformItem& item)
{
    return Offered(InAttribute(item), ObjectType(item));
}

int TXMLTransformKinds::IndexOfType(const std::vector<TKind>& offered, TTransformItemType type)
{
    for (size_t i = 0; i < offered.size(); ++i)
        if (offered[i].Type == type)
            return int(i);
    return -1;
}

int TXMLTransformKinds::IndexOfText(const std::vector<TKind>& offered, const QString& text)
{
    for (size_t i = 0; i < offered.size(); ++i)
        if (LocalizedString(offered[i].Text).compare(text, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

bool TXMLTransformKinds::InAttribute(const TWClass_XML_TransformItem& item)
{
    for (const TW_Borlex* up = item.ParentBorlex(); up; up = up->ParentBorlex()) {
        if (dynamic_cast<const TWClass_XML_Attribute*>(up))
            return true;
        // The nearest node decides: an attribute further up belongs to another element.
        if (dynamic_cast<const TWClass_XML_Node*>(up))
            return false;
    }
    // With neither an attribute nor a node above it, the item counts as outside attributes, so the
    // ow_NotInAttribute kinds stay offered.
    return false;
}

QString TXMLTransformKinds::ObjectType(const TW_Borlex& object)
{
    // The walk starts at the object itself, so a document passed in answers with its own type. An
    // empty result fails both type comparisons in IsOffered.
    for (const TW_Borlex* up = &object; up; up = up->ParentBorlex())
        if (const auto* document = dynamic_cast<const TWClass_XML_Document*>(up))
            return document->OTDescriptor();
    return QString();
}
