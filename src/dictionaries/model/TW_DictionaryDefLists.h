#pragma once

#include <cstdint>

class TW_Borlex;
class TW_MetaClass;

// What the code definitions and the parameter definitions share: a collection of definitions, one
// per translation language, whose property 1 is the language. The default definition is the one
// of the owning dictionary's class language.
namespace TWDictionaryDefLists {

// The definition of the language; none when absent.
TW_Borlex* FindDef(const TW_Borlex& list, int32_t language);
// The definition of the class language of the owning dictionary; none without one (or without
// owning dictionary).
TW_Borlex* DefaultDef(const TW_Borlex& list);
// The definition of the language, appended (of the class) when missing.
TW_Borlex* DefNeeded(TW_Borlex& list, const TW_MetaClass& cls, int32_t language);
// Frees the definition of the language, if any.
void RemoveDef(TW_Borlex& list, int32_t language);

} // namespace TWDictionaryDefLists
