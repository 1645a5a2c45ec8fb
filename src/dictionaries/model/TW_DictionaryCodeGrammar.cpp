/*
 * Registers two byte properties and holds the shared table of endings.
 */
#include "dictionaries/model/TW_DictionaryCodeGrammar.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_DictionaryCodeGrammar, TW_Borlex)

void TWClass_DictionaryCodeGrammar::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropUseGrammar);
    InitProperty<TW_PropertyByte>(PropGrammarType);
}

TRussianGrammatik& RussianGrammatik()
{
    // Constructed on the first call; every caller gets the same object.
    static TRussianGrammatik grammatik;
    return grammatik;
}
