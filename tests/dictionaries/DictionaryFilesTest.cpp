/*
 * Saves dictionaries to files and loads them again, directly and through a registration that finds
 * files by descriptor in a folder. One well-filled dictionary serves as the source; the failure
 * cases are made by changing a few bytes of its saved form. Loading through the registration
 * either yields a dictionary that the registration keeps, or throws an error whose first lines
 * tell the cause and whose last line names the descriptor. A failed load leaves nothing registered
 * as loaded and does not touch the file.
 */
#include "BorlexTestSupport.h"
#include "DictionaryTestSupport.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "dictionaries/model/TW_DictionaryCodeSign.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryParam.h"
#include "dictionaries/model/TW_DictionaryParams.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "dictionaries/model/TW_DictionaryTree.h"
#include "dictionaries/model/TW_DictionaryTreeNode.h"
#include "foundation/resources/LocalizedString.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace DictionaryTestSupport;

namespace DictionaryFilesTest {

// Fills codes, a second language, a sign, a parameter and a tree, so that a part lost in saving
// shows up in the comparison. Option bit 8 makes the first character of ";," the main delimiter,
// which the reload test checks. PrepareRuntimes comes last, once the contents are complete.
std::unique_ptr<TWClass_Dictionary> FullDictionary()
{
    auto dictionary =
        MakeDictionary(u"SOIL"_s, {{u"S"_s, u"Sand"_s}, {u"G"_s, u"Kies"_s}, {u"fS"_s, u"Feinsand"_s}},
                       (1u << 8) | (1u << 5), u";,"_s);
    TWClass_DictionaryCode* sand = dictionary->Codes()->SEARCH_SearchCode(u"S"_s, false);
    sand->SetDefaultNormText(u"S"_s);
    sand->CodeDefs()->LanguageCodeDefNeeded(5)->SetLong(u"sand"_s);
    sand->DefaultCodeDef()->Sign()->SetSign1(12);
    auto* param = dictionary->Params()->AddClassToCollection<TWClass_DictionaryParam>();
    param->SetParamName(u"$TRMINUS"_s);
    param->SetDefaultContent(u" bis "_s);
    TWClass_DictionaryTreeNode* main =
        dictionary->DictionaryTree()->RootNode()->AddChildNode(dicttn_class, u"Main"_s, u"MAIN"_s);
    main->AddChildNode(dicttn_code, u"S"_s);
    dictionary->Codes()->PrepareRuntimes();
    return dictionary;
}

TEST(DictionaryFiles, BinaryFileHasItsHeaderAndReloadsIdentical)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(u"SOIL.WSD"_s);
    auto dictionary = FullDictionary();
    dictionary->SaveBorlexClassToFile(fileName);
    const QByteArray bytes = ReadFileBytes(fileName);
    // The header takes 21 bytes: four leading bytes, the 15 characters of the signature and two
    // version bytes, here 2 and 2. The version therefore sits at index 19 and 20, which the test
    // of refused files relies on.
    EXPECT_EQ(bytes.left(21), HexBytes("01 08 0F 00") + QByteArray("Borlex20-DICSTM") + HexBytes("02 02"));

    auto loaded = TW_Borlex::CreateRoot<TWClass_Dictionary>();
    loaded->LoadBorlexClassFromFile(fileName, true);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(dictionary.get()));
    EXPECT_EQ(loaded->Description()->Dic_CutMain(), u';');
    EXPECT_EQ(loaded->Codes()->SEARCH_CodeByDefaultLong(u"Feinsand"_s)->Code(), u"fS"_s);
    // The codes were given as S, G, fS, but are kept in character order, where capitals come
    // before small letters: G, S, fS.
    EXPECT_EQ(loaded->Codes()->CodeAt(0)->Code(), u"G"_s);
    // Parameter names are found without regard to case, and the blanks around the content survive
    // the file.
    EXPECT_EQ(loaded->Params()->GetParamContent(u"$trminus"_s, 0), u" bis "_s);
    loaded->SaveBorlexClassToFile(folder.filePath(u"again.WSD"_s));
    // Saving the loaded dictionary must give the same bytes, so reading neither drops nor reorders
    // anything that is written.
    EXPECT_EQ(ReadFileBytes(folder.filePath(u"again.WSD"_s)), bytes);
}

// Points a new registration at a temporary folder for each test. Folder is declared before
// Registration and is therefore destroyed after it.
class DictionaryFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
        Registration->SetSyslibFolder(Folder.path());
    }
    QString File(const QString& name) const { return Folder.filePath(name); }

    QTemporaryDir Folder;
    std::unique_ptr<TWClass_DictionaryRegistration> Registration;
};

TEST_F(DictionaryFolder, AClassXMLItemLoadsThroughTheFallback)
{
    FullDictionary()->SaveBorlexClassToFile(File(u"SOIL.WSD"_s));
    // The item has option bit 11 set, whereas the file just saved is in the binary form, so the
    // load has to fall back from class XML to binary.
    Registration->AddRegistrationItem(u"SOIL"_s, u"Soil types"_s, QString(), 1, 1u << 11, QString());
    TWClass_Dictionary* loaded = Registration->LoadDictionary(u"soil"_s, nullptr);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Codes()->Count(), 3);
    // The registered SOIL is found by a request in small letters, and the loaded dictionary takes
    // the spelling of the request.
    EXPECT_EQ(loaded->Descriptor(), u"soil"_s);
    EXPECT_EQ(loaded->Description()->DisplayName(), u"Soil types"_s);
    EXPECT_TRUE(loaded->Description()->ClassXMLFormat());

    // Written back as class XML, it loads as class XML.
    Registration->SaveDictionary(u"SOIL"_s, Folder.path());
    EXPECT_TRUE(ReadFileBytes(File(u"SOIL.WSD"_s)).contains("BorlexClass"));
    // Unloading makes the next load go to the file just written and not to the dictionary in
    // memory. The pointer from the first load is not used after this.
    Registration->UnLoadDictionary(u"SOIL"_s);
    TWClass_Dictionary* again = Registration->LoadDictionary(u"soil"_s, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->SEARCH_DefaultLong(u"fS"_s, false), u"Feinsand"_s);
}

TEST_F(DictionaryFolder, RefusedFilesEndInTheLoadError)
{
    auto dictionary = FullDictionary();
    dictionary->SaveBorlexClassToFile(File(u"GOOD.WSD"_s));
    const QByteArray good = ReadFileBytes(File(u"GOOD.WSD"_s));
    QByteArray newer = good;
    // Sets the version to 3.0, above the 2.2 that the loader accepts.
    newer[19] = 3;
    newer[20] = 0;
    WriteFileBytes(File(u"NEWER.WSD"_s), newer);
    QByteArray other = good;
    // Both texts have six characters, so the version bytes behind the signature keep their place.
    other.replace(QByteArray("DICSTM"), QByteArray("DICSTX"));
    WriteFileBytes(File(u"OTHER.WSD"_s), other);
    QByteArray older = good;
    // Sets the version to 1.5, which sends the file to the legacy conversion.
    older[19] = 1;
    older[20] = 5;
    WriteFileBytes(File(u"OLDER.WSD"_s), older);

    struct Case
    {
        const char16_t* Descriptor;
        // The expected error number, or -1 where the message is checked instead of a number.
        int Cause;
    };
    // The older file is read as a legacy tree, which its bytes are not: the conversion fails.
    for (const Case& c : {Case{u"NEWER", 1627}, Case{u"OTHER", 1633}, Case{u"OLDER", -1},
                          Case{u"MISSING", 3692}, Case{u"../GOOD", 3692}}) {
        const QString descriptor = QString::fromUtf16(c.Descriptor);
        const EBorlexError error = ErrorOf([&] { Registration->LoadDictionary(descriptor, nullptr); });
        // The cause keeps its number; the last line says which dictionary could not be loaded.
        if (c.Cause >= 0)
            EXPECT_EQ(error.WDError(), c.Cause) << descriptor.toStdString();
        else
            EXPECT_TRUE(error.Errors().contains(LocalizedStringFmt(9554, {u"Borlex20-DICSTM"_s, 1, 5})))
                << error.Errors().join(u'\n').toStdString();
        // Stops here on an empty list, because the calls to first and last below need at least one
        // entry.
        ASSERT_FALSE(error.Errors().isEmpty());
        EXPECT_EQ(error.Errors().last(), LocalizedStringFmt(1745, {descriptor}));
        if (c.Cause == 1627) {
            EXPECT_TRUE(error.Errors().join(u'|').contains(u"higher than 2.2"_s));
        }
        if (c.Cause == 1633) {
            EXPECT_TRUE(error.Errors().contains(LocalizedStringFmt(1633, {u"Borlex20-DICSTM"_s})));
        }
        if (c.Cause == 3692) {
            EXPECT_TRUE(error.Errors().first().startsWith(u"The file "_s));
        }
        EXPECT_EQ(Registration->GetDictionaryByDescriptor(descriptor), nullptr);
        // The Try variant meets the same failure but answers with null instead of throwing.
        EXPECT_EQ(Registration->TryLoadDictionary(descriptor, nullptr), nullptr);
    }
    EXPECT_EQ(Registration->LoadedDictionaryCount(), 0);
    // The older file is neither converted nor written over.
    EXPECT_EQ(ReadFileBytes(File(u"OLDER.WSD"_s)), older);
}

} // namespace DictionaryFilesTest
