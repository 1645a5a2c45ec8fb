/*
 * Finds, adds and frees language definitions in a collection whose items keep their language in
 * property 1. The other functions all search through FindDef, so the first match in collection
 * order counts.
 */
#include "dictionaries/model/TW_DictionaryDefLists.h"

#include "foundation/model/TW_Borlex.h"

namespace TWDictionaryDefLists {

TW_Borlex* FindDef(const TW_Borlex& list, int32_t language)
{
    for (const auto& item : list.Items()) {
        TW_Borlex* def = item->AsBorlex();
        if (def && def->GetPVWord16(1) == language)
            return def;
    }
    return nullptr;
}

TW_Borlex* DefaultDef(const TW_Borlex& list)
{
    const int32_t language = list.GetLanguageID();
    return language < 0 ? nullptr : FindDef(list, language);
}

TW_Borlex* DefNeeded(TW_Borlex& list, const TW_MetaClass& cls, int32_t language)
{
    if (TW_Borlex* def = FindDef(list, language))
        return def;
    TW_Borlex* def = list.AddClassToCollection(cls);
    // The language must be set before the next search, as FindDef knows a definition by it alone.
    def->SetPVWord16(1, static_cast<uint16_t>(language));
    return def;
}

void RemoveDef(TW_Borlex& list, int32_t language)
{
    if (TW_Borlex* def = FindDef(list, language))
        list.FreeI(def);
}

} // namespace TWDictionaryDefLists
