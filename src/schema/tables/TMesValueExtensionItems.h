#pragma once

#include "foundation/util/TBorlexObjectCollection.h"
#include "schema/tables/TMesValueExtensionType.h"

#include <cstdint>

class TWClass_TableStructure;

// A column of a table that holds one value-extension key.
struct TMesValueExtensionItem
{
    int32_t MVExt_Value = 0; // the key number
    TMesValueExtensionReadType MVExt_Read = mvert_string;
    int32_t MVExt_Index = -1; // the column's field index in its table structure
};

// The value-extension columns of a table, in field order, owned; the user sets the indexes of
// the columns that say which value a row extends.
class TMesValueExtensionItems : public TBorlexObjectCollection<TMesValueExtensionItem>
{
public:
    TMesValueExtensionItems() : TBorlexObjectCollection<TMesValueExtensionItem>(true) {}

    int32_t INVIDIndex = -1;
    int32_t SMPIDIndex = -1;
    int32_t PARAMDESCIndex = -1;
    int32_t VALUEIndex = -1;

    // Frees all items, then appends one for every field of the structure whose name is a key's
    // column name (A-Z ignoring case). Without a structure or field list no item is made.
    void PrepareExtensionItems(const TWClass_TableStructure* tableStructure);
};
