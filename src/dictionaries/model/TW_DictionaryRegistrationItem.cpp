/*
 * Holds the stored and run-time data of one dictionary's registration and answers where that
 * dictionary is used. InitProperties sets up the stored properties that the accessors read by
 * their Prop numbers, and the flag methods each test a bit of the one options value. The usage
 * methods look the dictionary up by Descriptor() in the system's object type definitions and allow
 * for these being absent. PrepareUsageLists fills the lists behind InTables and InDataTypes, which
 * are snapshots and do not follow later changes.
 */
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"

#include "dictionaries/TW_DictionaryNeighbourHooks.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"

BORLEX_CLASS_IMPL(TWClass_DictionaryRegistrationItem, TW_Borlex)

void TWClass_DictionaryRegistrationItem::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDescriptor);
    InitProperty<TW_PropertyString>(PropDisplayNameCLDefault);
    InitProperty<TW_PropertyWord32>(PropOptions);
    InitProperty<TW_PropertyWord16>(PropClassLanguage);
    InitProperty<TW_PropertyString>(PropDelimiters);
    // The flag is kept in a byte property, while its accessors go through GetPVBoolean and
    // SetPVBoolean.
    InitProperty<TW_PropertyByte>(PropIsDatabaseDictionary);
    InitProperty<TW_PropertyString>(PropDatabaseSource);
    InitProperty<TW_PropertyString>(PropDatabaseFieldCode);
    InitProperty<TW_PropertyString>(PropDatabaseFieldLong);
    InitProperty<TW_PropertyString>(PropDatabaseFieldNorm);
    InitBorlexClass<TWClass_LocalizeStrings>(PropDisplayName_LocalizeStrings);
}

void TWClass_DictionaryRegistrationItem::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // A source of another class fails the cast, and then just the base part is taken over. The
    // usage lists are not copied; PrepareUsageLists builds them anew.
    if (const auto* item = dynamic_cast<const TWClass_DictionaryRegistrationItem*>(source)) {
        Dic_DatabaseSuccLoad = item->Dic_DatabaseSuccLoad;
        Dic_DatabaseLoadError = item->Dic_DatabaseLoadError;
        Dic_DatabaseName = item->Dic_DatabaseName;
        Dic_UGLConfigDescriptor = item->Dic_UGLConfigDescriptor;
        ThreadLoaderException = item->ThreadLoaderException;
    }
}

TWClass_LocalizeStrings* TWClass_DictionaryRegistrationItem::DisplayName_LocalizeStrings() const
{
    return ChildAs<TWClass_LocalizeStrings>(PropDisplayName_LocalizeStrings);
}

bool TWClass_DictionaryRegistrationItem::IsSEP3() const
{
    return Option(dicopt_IsSEP3);
}

bool TWClass_DictionaryRegistrationItem::IsKA4() const
{
    return Option(dicopt_IsKA4);
}

bool TWClass_DictionaryRegistrationItem::ClassXMLFormat() const
{
    return Option(dicopt_ClassXMLFormat);
}

bool TWClass_DictionaryRegistrationItem::UniqueCodeInput() const
{
    return Option(dicopt_UniqueCodeInput);
}

bool TWClass_DictionaryRegistrationItem::AllowCodeChange() const
{
    // The stored bit has the opposite sense: an options value of 0 lets codes be changed, and
    // setting the bit forbids it.
    return !Option(dicopt_AllowCodeChangeInverted);
}

QString TWClass_DictionaryRegistrationItem::DisplayNameUILocalized() const
{
    // Relies on the child set up in InitProperties. The class language is a translation type, so
    // it is turned into a resource language before the text is built.
    return DisplayName_LocalizeStrings()->BuildUIString(
        TranslationTypes().GetTranslationTypeResourceLanguage(ClassLanguage()), DisplayNameCLDefault());
}

QString TWClass_DictionaryRegistrationItem::DisplayNameIPLocalized() const
{
    return DisplayName_LocalizeStrings()->BuildIPString(
        TranslationTypes().GetTranslationTypeResourceLanguage(ClassLanguage()), DisplayNameCLDefault());
}

bool TWClass_DictionaryRegistrationItem::DoObjectTypeDictionary(const QString& objectTypeDescriptor,
                                                                TOTD_Action action) const
{
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    TWClass_ObjectType* objectType =
        definitions ? definitions->ObjectTypes()->ObjectTypeByDescriptor(objectTypeDescriptor) : nullptr;
    if (!objectType)
        return false;
    TWClass_StringList* dictionaries = objectType->ObjectTypeDictionaries();
    switch (action) {
    case otd_Add:
        // Adding and deleting return false even when they changed the list, so the result carries
        // meaning just for otd_Find.
        dictionaries->AddString(Descriptor());
        return false;
    case otd_Delete:
        // Loops because the descriptor may be listed more than once. Both calls must pass the same
        // case flag, or an entry could be found that is not deleted. With the descriptor "ABC" and
        // the list "ABC", "abc", "ABC", two rounds leave "abc".
        while (dictionaries->IndexOfString(Descriptor(), false) >= 0)
            dictionaries->DeleteString(Descriptor(), false);
        return false;
    case otd_Find:
        return dictionaries->HasString(Descriptor(), true);
    }
    return false;
}

void TWClass_DictionaryRegistrationItem::GetPossibleObjectTypeDesc(QStringList& list)
{
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    if (!definitions)
        return;
    const TWClass_ObjectTypes* types = definitions->ObjectTypes();
    for (qsizetype i = 0; i < types->Count(); ++i)
        list.append(types->ObjectType(i)->Descriptor());
}

void TWClass_DictionaryRegistrationItem::PrepareUsageLists()
{
    // Emptied first so that a repeated call does not pile up entries. Without system definitions
    // FInTables stays empty, while the data types are still collected.
    FInDataTypes.clear();
    FInTables.clear();
    IBorlexDictionaryDataTypeUsage::Current().DICT_COMPLEX_ListOfDatTypesUseDictionary(Descriptor(),
                                                                                       FInDataTypes);
    if (const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions())
        definitions->BuildTableList(Descriptor(), FInTables);
}

bool TWClass_DictionaryRegistrationItem::IsUGLDictionary() const
{
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    return definitions && definitions->IsUGLDictionary(Descriptor());
}
