#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class TW_Borlex;
class TWClass_XML_TransformItem;
enum class TTransformItemType : uint8_t;

// Which ways of computing a value a transform item may choose: a fixed table of kinds, each
// offered always, only outside attributes, or only for templates of one object type. Headless, so
// that the rules are tested without the frame that lists them.
class TXMLTransformKinds
{
public:
    struct TKind
    {
        int Row;
        uint16_t Text;
        TTransformItemType Type;
        int32_t Image;
    };

    // The rows the item may choose, in table order.
    static std::vector<TKind> Offered(const TWClass_XML_TransformItem& item);
    // The same for an item inside or outside an attribute of a template of the object type.
    static std::vector<TKind> Offered(bool inAttribute, const QString& objectType);
    // The row of the offered list that holds the type; -1 when the type is not offered.
    static int IndexOfType(const std::vector<TKind>& offered, TTransformItemType type);
    // The offered row whose text (localized) equals the text, case ignored; none: -1.
    static int IndexOfText(const std::vector<TKind>& offered, const QString& text);

    // The item is part of an attribute of a template node.
    static bool InAttribute(const TWClass_XML_TransformItem& item);
    // The object type of the template above; empty when there is none.
    static QString ObjectType(const TW_Borlex& object);
};
