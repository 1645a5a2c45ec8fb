/*
 * Saves string and translation classes to bytes, loads them into new objects and checks that
 * nothing is lost or changed on the way. RoundTrip does the shared work and compares the two byte
 * sequences, while each test then checks the loaded values through getters. Further tests pin the
 * class numbers in the registry and the language lookup for translation types, which depends on a
 * hook that can be swapped while the program runs.
 */
#include "BorlexTestSupport.h"
#include "TextTestPrinters.h"
#include "TranslationTypesFake.h"

#include "../texts/LanguageTestScopes.h"

#include "foundation/model/TW_BorlexCollection.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_String.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/TW_LocalizeString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/resources/TW_TranslationType.h"
#include "foundation/text/TBorlexStringList.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace StringClassesStreamTestDetail {

// Saves the object, loads the bytes into a fresh object of the same class and saves that again.
template <class T> std::unique_ptr<T> RoundTrip(T& object, QByteArray* savedAgain = nullptr)
{
    // Taken before loading, as the reference for the second save.
    const QByteArray bytes = object.SaveToBytes();
    auto loaded = TW_Borlex::CreateRoot<T>();
    loaded->LoadFromBytes(bytes);
    const QByteArray again = loaded->SaveToBytes();
    // Equal bytes show that loading and saving agree, but a property left out by both would pass
    // unnoticed. Callers therefore also check values on the returned object. A mismatch is
    // recorded and the loaded object is still returned.
    EXPECT_EQ(again, bytes);
    if (savedAgain)
        *savedAgain = again;
    return loaded;
}

} // namespace StringClassesStreamTestDetail

using namespace StringClassesStreamTestDetail;

// Checks the mapping both ways, from class to number and from number to class. The second
// comparison is by address, so the registry has to return the very object that StaticClass gives.
TEST(StringClasses, ClassNumbers)
{
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    const std::pair<const TW_MetaClass*, uint16_t> classes[] = {
        {&TWClass_StringList::StaticClass(), 236},       {&TWClass_String::StaticClass(), 927},
        {&TWClass_BorlexCollection::StaticClass(), 883}, {&TWClass_LocalizeString::StaticClass(), 1171},
        {&TWClass_LocalizeStrings::StaticClass(), 1172}, {&TWClass_TranslationType::StaticClass(), 932},
    };
    for (const auto& [cls, number] : classes) {
        EXPECT_EQ(registry.GetBorlexClassGUID(*cls), number) << cls->Name().toStdString();
        EXPECT_EQ(registry.GetBorlexClass(number), cls);
    }
}

TEST(StringClasses, StringListStreamsItsItems)
{
    auto list = TW_Borlex::CreateRoot<TWClass_StringList>();
    // The empty line in the middle is an item of its own, and the final line break does not start
    // another one: "a=1", "" and "über" make 3.
    list->SetText(u"a=1\r\n\r\n\u00fcber\r\n"_s);
    auto loaded = RoundTrip(*list);
    EXPECT_EQ(loaded->Text(), list->Text());
    EXPECT_EQ(loaded->Count(), 3);
}

// A collection can mix item classes, so the stream has to carry enough to rebuild the right class
// for each item, nested lists included.
TEST(StringClasses, BorlexCollectionRebuildsEachItemsClass)
{
    auto collection = TW_Borlex::CreateRoot<TWClass_BorlexCollection>();
    // Makes two string items at indexes 0 and 1. The list added next lands at index 2.
    collection->BuildStringCollection(TBorlexStringList(QStringList{u"x"_s, u"y"_s}));
    collection->AddClassToCollection<TWClass_StringList>()->SetText(u"inner\r\n"_s);
    auto loaded = RoundTrip(*collection);
    // Stops the test on a wrong count, because the fixed indexes below would otherwise reach past
    // the items.
    ASSERT_EQ(loaded->Count(), 3);
    // The cast gives null if the item came back as another class, and the assertion after it ends
    // the test before the pointer is used.
    const auto* second = dynamic_cast<const TWClass_String*>(loaded->At(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetUserClassName(), u"y"_s);
    const auto* inner = dynamic_cast<const TWClass_StringList*>(loaded->At(2));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->Text(), u"inner\r\n"_s);

    EXPECT_EQ(loaded->ClassImageIndex(), 58);
    TCollectionOptions options;
    loaded->GetCollectionClassInfo(options);
    EXPECT_EQ(options.HintRes, 3256);
    EXPECT_EQ(options.CollectionFrameOption,
              TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton);
    TTW_ClipboardInfo info;
    // Asks about the collection's own class, for which no clipboard information is to be offered.
    loaded->GetClipboardInfo(&TWClass_BorlexCollection::StaticClass(), info);
    EXPECT_FALSE(info.ClipboardInfo);
}

TEST(StringClasses, LocalizeStringsStreamTheirTexts)
{
    auto strings = TW_Borlex::CreateRoot<TWClass_LocalizeStrings>();
    strings->AddString(gstr_german, u"Pegel"_s);
    // Cyrillic text next to a Latin one: both have to come through the same stream, so the result
    // may not depend on a single code page.
    strings->AddString(gstr_russian, u"\u0443\u0440\u043e\u0432\u0435\u043d\u044c"_s);
    auto loaded = RoundTrip(*strings);
    ASSERT_EQ(loaded->Count(), 2);
    EXPECT_EQ(loaded->GetString(gstr_german), u"Pegel"_s);
    EXPECT_EQ(loaded->GetString(gstr_russian), strings->GetString(gstr_russian));

    // The item is also streamed on its own, without a set around it, and has to keep both language
    // and content.
    auto item = TW_Borlex::CreateRoot<TWClass_LocalizeString>();
    item->SetLanguage(gstr_swedish);
    item->SetContent(u"niv\u00e5"_s);
    auto loadedItem = RoundTrip(*item);
    EXPECT_EQ(loadedItem->GetLanguage(), gstr_swedish);
    EXPECT_EQ(loadedItem->GetContent(), u"niv\u00e5"_s);
}

// Each property gets a value different from the others, so two properties swapped in the stream
// would show. The name is read back through GetUserClassName, which returns the translation name.
TEST(StringClasses, TranslationTypeStreamsEveryProperty)
{
    auto type = TW_Borlex::CreateRoot<TWClass_TranslationType>();
    type->SetTranslationID(22);
    type->SetTranslationName(u"GOST"_s);
    type->SetTranslationSignTable(u"GOSTSIGN"_s);
    type->SetTranslationSymbTable(u"GOSTSYMB"_s);
    type->SetDrawBoreholeOption(tdbopt_Nen);
    type->SetLanguage(gstr_russian);
    auto loaded = RoundTrip(*type);
    EXPECT_EQ(loaded->GetTranslationID(), 22);
    EXPECT_EQ(loaded->GetUserClassName(), u"GOST"_s);
    EXPECT_EQ(loaded->GetTranslationSignTable(), u"GOSTSIGN"_s);
    EXPECT_EQ(loaded->GetTranslationSymbTable(), u"GOSTSYMB"_s);
    EXPECT_EQ(loaded->GetDrawBoreholeOption(), tdbopt_Nen);
    EXPECT_EQ(loaded->GetLanguage(), gstr_russian);
}

TEST(StringClasses, StringStreamsItsValue)
{
    auto text = TW_Borlex::CreateRoot<TWClass_String>();
    text->SetStringValue(u"Wert"_s);
    EXPECT_EQ(RoundTrip(*text)->GetStringValue(), u"Wert"_s);
}

// Follows identifier 5 through three states: the user language Italian without a registry, English
// while the fake is alive, and Italian again afterwards.
TEST(TranslationTypeLanguage, UserLanguageUntilARegistryIsInstalled)
{
    TLanguageStateScope languageState;
    SetUserLanguageValue(gstr_italian);
    EXPECT_EQ(TranslationTypeResourceLanguage(5), gstr_italian);
    {
        // Its constructor installs the hook and its destructor puts the previous one back, so the
        // inner block decides how long the registry exists.
        TTranslationTypesFake types;
        types.Add(5, u"SEP"_s, gstr_english);
        EXPECT_EQ(TranslationTypeResourceLanguage(5), gstr_english);
        // Identifier 6 was never added. The answer is the fake's German and not the user language,
        // so an installed registry also decides for identifiers it does not know.
        EXPECT_EQ(TranslationTypeResourceLanguage(6), gstr_german);
    }
    EXPECT_EQ(TranslationTypeResourceLanguage(5), gstr_italian);
}
