/*
 * Turns a field type into its table entry or its display name, the first by ordinal and the second
 * through localized texts.
 */
#include "schema/fields/TBorlexFieldTypeDef.h"

#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

const TBorlexFieldTypeDef& FieldTypeDef(TBorlexFieldType type)
{
    const auto index = static_cast<size_t>(type);
    // The table has 9 entries, so ordinal 9 or above yields the brlxft_Unknown entry instead of
    // reading past the end.
    return FieldTypeDefTable[index < FieldTypeDefTable.size() ? index : size_t{brlxft_Unknown}];
}

QString FieldTypeDefName(TBorlexFieldType type)
{
    switch (type) {
    case brlxft_Text:
        return LocalizedString(5182);
    case brlxft_Small:
        // Small and Long share text 5183; the suffix keeps them apart, which lookups by name
        // depend on.
        return LocalizedString(5183) + u" (Small)"_s;
    case brlxft_Long:
        return LocalizedString(5183) + u" (Long)"_s;
    case brlxft_Double:
        return LocalizedString(5184);
    case brlxft_Date:
        return LocalizedString(5185);
    case brlxft_TimeStamp:
        return LocalizedString(5186);
    case brlxft_Blob:
        return LocalizedString(5188);
    case brlxft_Memo:
        return LocalizedString(5187);
    case brlxft_Unknown:
        break;
    }
    return u"?"_s;
}
