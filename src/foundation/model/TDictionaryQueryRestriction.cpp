/*
 * Resets a restriction by assigning a fresh one, and copies one field by field.
 */
#include "foundation/model/TDictionaryQueryRestriction.h"

void TDictionaryQueryRestriction::Clear()
{
    *this = TDictionaryQueryRestriction();
}

void TDictionaryQueryRestriction::Assign(const TDictionaryQueryRestriction& source)
{
    // A field added to the class needs its own line here to be copied.
    ClassNodes = source.ClassNodes;
    CodeStartsWith = source.CodeStartsWith;
    InputCategory = source.InputCategory;
    InputCategoryName = source.InputCategoryName;
    EmptyClass = source.EmptyClass;
}
