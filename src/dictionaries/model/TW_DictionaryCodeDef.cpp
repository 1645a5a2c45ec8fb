/*
 * Holds the texts of a code in one translation language, together with its sign, graphic and
 * grammar children. The class language stored here is the key for both the display name and the
 * sign table, which are looked up in the shared translation types.
 */
#include "dictionaries/model/TW_DictionaryCodeDef.h"

#include "dictionaries/model/TW_DictionaryCodeGrammar.h"
#include "dictionaries/model/TW_DictionaryCodeGraphic.h"
#include "dictionaries/model/TW_DictionaryCodeSign.h"
#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"

BORLEX_CLASS_IMPL(TWClass_DictionaryCodeDef, TW_Borlex)

void TWClass_DictionaryCodeDef::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(PropClassLanguage);
    InitProperty<TW_PropertyString>(PropLong);
    InitProperty<TW_PropertyString>(PropNorm);
    InitBorlexClass<TWClass_DictionaryCodeSign>(PropSign);
    InitBorlexClass<TWClass_DictionaryCodeGraphic>(PropGraphic);
    InitBorlexClass<TWClass_DictionaryCodeGrammar>(PropGrammar);
}

QString TWClass_DictionaryCodeDef::GetUserClassName() const
{
    if (ClassLanguage() == 0)
        return LocalizedString(3469);
    return TranslationTypes().GetTypeName(ClassLanguage());
}

TWClass_DictionaryCodeSign* TWClass_DictionaryCodeDef::Sign() const
{
    return ChildAs<TWClass_DictionaryCodeSign>(PropSign);
}

TWClass_DictionaryCodeGraphic* TWClass_DictionaryCodeDef::Graphic() const
{
    return ChildAs<TWClass_DictionaryCodeGraphic>(PropGraphic);
}

TWClass_DictionaryCodeGrammar* TWClass_DictionaryCodeDef::Grammar() const
{
    return ChildAs<TWClass_DictionaryCodeGrammar>(PropGrammar);
}

// The cut starts at the last "[", whether or not a "]" follows: "Sand [a] [b]" gives "Sand [a]",
// and a text with its only "[" at the start gives an empty one. Trailing blanks are removed only
// when a bracket was found.
QString TWClass_DictionaryCodeDef::LongWithoutComment() const
{
    const QString text = Long();
    const qsizetype bracket = text.lastIndexOf(u'[');
    if (bracket < 0)
        return text;
    QString cut = text.left(bracket);
    while (!cut.isEmpty() && cut.back() == u' ')
        cut.chop(1);
    return cut;
}

// Besides returning the table name, this asks the current sign libraries to load that table. An
// empty name means the language has no sign table, and nothing is loaded.
QString TWClass_DictionaryCodeDef::SignTableNeeded() const
{
    const QString table = TranslationTypes().GetSignTable(ClassLanguage());
    if (!table.isEmpty())
        IBorlexSignLibraries::Current().LoadSignLib(table, true);
    return table;
}
