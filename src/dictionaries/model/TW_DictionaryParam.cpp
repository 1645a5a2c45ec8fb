/*
 * Holds a parameter's name and its child list of language definitions. The default content is not
 * stored here but read from and written to the default definition of that list.
 */
#include "dictionaries/model/TW_DictionaryParam.h"

#include "dictionaries/model/TW_DictionaryParamDef.h"
#include "dictionaries/model/TW_DictionaryParamDefs.h"
#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_Strings.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DictionaryParam, TW_Borlex)

void TWClass_DictionaryParam::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropParamName);
    InitBorlexClass<TWClass_DictionaryParamDefs>(PropParamDefs);
}

void TWClass_DictionaryParam::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    // Runs once the parameter is in its collection; the definition list then adds a definition for
    // the current language if the language number is not negative.
    ParamDefs()->CheckDefaultItem();
}

TWClass_DictionaryParamDefs* TWClass_DictionaryParam::ParamDefs() const
{
    return ChildAs<TWClass_DictionaryParamDefs>(PropParamDefs);
}

QString TWClass_DictionaryParam::DefaultContent() const
{
    const TWClass_DictionaryParamDef* def = ParamDefs()->DefaultParamDef();
    return def ? def->Content() : QString();
}

void TWClass_DictionaryParam::SetDefaultContent(const QString& value)
{
    if (TWClass_DictionaryParamDef* def = ParamDefs()->DefaultParamDef())
        def->SetContent(value);
}

bool TWClass_DictionaryParam::IsTRNUMBVar() const
{
    // Compares the first seven characters, the length of "$TRNUMB", so "$trnumb12" matches; a
    // shorter name is compared whole and fails.
    return Ext_SameTextAZ(ParamName().left(7), u"$TRNUMB"_s);
}
