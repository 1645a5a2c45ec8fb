/*
 * Keeps the resolution result of one code node: Reset puts the fields back to a defined state,
 * SetDictCode stores a copy of the dictionary code and raises the flags, and the type queries test
 * those flags first. An object built with TToBeResolved has no DictCode, so Reset must run before
 * SetDictCode.
 */
#include "dictionaries/sep3/TSEP3_NodeCodeInfo.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeTypes.h"
#include "foundation/model/TW_IDList.h"

TSEP3_NodeCodeInfo::TSEP3_NodeCodeInfo() : DictCode(TW_Borlex::CreateRoot<TWClass_DictionaryCode>()) {}

TSEP3_NodeCodeInfo::TSEP3_NodeCodeInfo(TToBeResolved) {}

TSEP3_NodeCodeInfo::~TSEP3_NodeCodeInfo() = default;

void TSEP3_NodeCodeInfo::Reset()
{
    TheCode.clear();
    TheType = TSEP3_CodeType::sct_Unknown;
    HasSZ = false;
    DicDesc.clear();
    Err = 0;
    FZ = u' ';
    Zahl = 0;
    GGZ = u' ';
    DictCode = TW_Borlex::CreateRoot<TWClass_DictionaryCode>();
    CodeFound = false;
    TypOK = false;
    Node = nullptr;
    CodeLong.clear();
    Klar.clear();
}

void TSEP3_NodeCodeInfo::SetDictCode(const TWClass_DictionaryCode& code)
{
    DictCode->AssignClass(&code);
    CodeFound = true;
    TypOK = DictCode->CodeTypes()->Types()->Count() > 0;
}

bool TSEP3_NodeCodeInfo::NormTypeInCodeTypeList(uint32_t normType) const
{
    if (!TypOK)
        return false;
    // Needs DicDesc to name a loaded dictionary; otherwise the answer is false.
    const TWClass_Dictionary* dictionary = TWClass_Dictionary::FindLoaded(DicDesc);
    if (!dictionary)
        return false;
    const TWClass_IDList* types = DictCode->CodeTypes()->Types();
    for (qsizetype i = 0; i < types->Count(); ++i) {
        if (dictionary->TYPES_GetTypeOptionOfType(types->GetID(i)) == normType)
            return true;
    }
    return false;
}

bool TSEP3_NodeCodeInfo::HasType(uint32_t typeID) const
{
    // Testing CodeFound first keeps a still missing DictCode from being dereferenced.
    return CodeFound && DictCode->HasTypeID(typeID);
}
