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
    uint16_t Text;
    T Type;
    int32_t Image;
    TOfferedWhen When;
};

constexpr std::array<TKindRow, 16> KindTable{{
    {1326, T::Transform_Nothing, 1, ow_Always},
    {5710, T::Transform_Simple, 46, ow_Always},
    {5729, T::Transform_Macro, 50, ow_Always},
    {5712, T::Transform_Table, 71, ow_NotInAttribute},
    {8260, T::Transform_LayerGenerator, 28, ow_NotInAttribute},
    {8488, T::Transform_SubLayer, 44, ow_NotInAttribute},
    {5737, T::Transform_LithoSEP3, 71, ow_SEP3NotInAttribute},
    {8437, T::Transform_LithoSachsen, 71, ow_Saxony},
    {5711, T::Transform_SingleLayerQuery, 22, ow_NotInAttribute},
    {8226, T::Transform_Coord, 350, ow_Always},
    {8487, T::Transform_ColorSEP3, 68, ow_SEP3},
    {8493, T::Transform_GeneseSEP3, 50, ow_SEP3},
    {8494, T::Transform_PiezoGenerator, 82, ow_Always},
    {8495, T::Transform_Piezo, 81, ow_Always},
    {8501, T::Transform_WKTCoords, 50, ow_Always},
    {8505, T::Transform_TreeMatch, 127, ow_Always},
}};

// The object-type comparisons are exact: case counts.
const QString SEP3Type = u"ABDBSEP3"_s;
const QString SaxonyType = u"TAVROAG"_s;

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
    for (size_t row = 0; row < KindTable.size(); ++row) {
        const TKindRow& entry = KindTable[row];
        if (IsOffered(entry.When, inAttribute, objectType))
            offered.push_back({int(row), entry.Text, entry.Type, entry.Image});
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
    return false;
}

QString TXMLTransformKinds::ObjectType(const TW_Borlex& object)
{
    for (const TW_Borlex* up = &object; up; up = up->ParentBorlex())
        if (const auto* document = dynamic_cast<const TWClass_XML_Document*>(up))
            return document->OTDescriptor();
    return QString();
}

TW_Borlex* TXMLTransformKinds::SettingsOf(const TWClass_XML_TransformItem& item)
{
    switch (item.TransformType()) {
    case T::Transform_Simple:
        return item.Simple();
    case T::Transform_SingleLayerQuery:
        return item.SLQ();
    case T::Transform_Table:
    case T::Transform_LayerGenerator:
        return item.Table();
    case T::Transform_Macro:
        return item.Macro();
    case T::Transform_Coord:
        return item.Coord();
    case T::Transform_ColorSEP3:
        return item.ColorSEP3();
    case T::Transform_GeneseSEP3:
        return item.GeneseSEP3();
    case T::Transform_WKTCoords:
        return item.WKTCoords();
    case T::Transform_TreeMatch:
        return item.TreeMatch();
    default:
        return nullptr;
    }
}
