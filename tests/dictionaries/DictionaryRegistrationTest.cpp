/*
 * Exercises the registration that knows which dictionaries exist, loads them from files, keeps
 * them in memory and saves them. Each test works on a new registration whose system folder is a
 * temporary directory, so dictionary files and DICREG.SYS can be written, damaged and checked
 * there. Small hook classes stand in for the parts of the program that contribute dictionaries or
 * decide whether one is still needed. Loading, replacing, unloading and deleting are checked both
 * on the objects and on the files left on disk.
 */
#include "BorlexTestSupport.h"
#include "DictionaryTestSupport.h"

#include "dictionaries/TW_DictionaryNeighbourHooks.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace DictionaryTestSupport;

namespace DictionaryRegistrationTest {

// A ground-description configuration that registers one dictionary of its own.
class TOneGroundDescription : public IBorlexDictionaryGroundDescriptions
{
public:
    void AddUGLDictionaries(TWClass_DictionaryRegistration& registration) const override
    {
        // The hook can be asked more than once, since saving takes run-time items out and
        // registers them again. The test keeps a second call from adding the item twice.
        if (!registration.HasRegistrationItem(u"UGLSOIL"_s))
            registration.AddRegistrationItem(u"UGLSOIL"_s, u"(DIN) Soil"_s, u"UGLCONF"_s, 1, 560, u","_s);
    }
};

// Data types that need no dictionary.
class TNoDataTypes : public IBorlexDictionaryDataTypeUsage
{
public:
    // With this answer for every descriptor, only the object types can still hold a dictionary
    // back from deletion.
    bool DICT_COMPLEX_NeedDictionary(const QString&) const override { return false; }
};

class DictionaryRegistration : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
        Registration->SetSyslibFolder(Folder.path());
    }
    QString File(const QString& name) const { return Folder.filePath(name); }
    void WriteDictionary(const QString& descriptor, const std::vector<std::pair<QString, QString>>& codes)
    {
        // The file name is the descriptor plus ".WSD", which is where LoadDictionary finds it in
        // the system folder.
        MakeDictionary(descriptor, codes)->SaveBorlexClassToFile(File(descriptor + u".WSD"_s));
    }

    // Declared before Registration and so destroyed after it: the folder still exists while the
    // registration is being freed.
    QTemporaryDir Folder;
    std::unique_ptr<TWClass_DictionaryRegistration> Registration;
};

TEST_F(DictionaryRegistration, DescriptorsThatNameNoDictionary)
{
    // Nothing, blanks alone and descriptors beginning with "$" give null without raising an error.
    for (const QString& descriptor : {QString(), u"   "_s, u"$X"_s, u"$GEGTYPE"_s})
        EXPECT_EQ(Registration->LoadDictionary(descriptor, nullptr), nullptr);
    TWClass_Dictionary* inMemory = Registration->CreateInMemDic(u"$GEGTYPE"_s, u"Ground types"_s, nullptr, 1);
    EXPECT_EQ(Registration->GetDictionaryByDescriptor(u"$gegtype"_s), inMemory);
    // Even after it was created, a "$" dictionary is not handed out by LoadDictionary. It is
    // reached through GetDictionaryByDescriptor, and CanUseDictionary accepts it.
    EXPECT_EQ(Registration->LoadDictionary(u"$GEGTYPE"_s, nullptr), nullptr);
    EXPECT_TRUE(Registration->CanUseDictionary(u"$GEGTYPE"_s));
    EXPECT_FALSE(Registration->CanUseDictionary(u"NOTLOADED"_s));
}

TEST_F(DictionaryRegistration, LookUpsIgnoreCaseAndTheRegistrationWins)
{
    WriteDictionary(u"SOIL"_s, {{u"S"_s, u"Sand"_s}});
    WriteDictionary(u"FREE"_s, {{u"F"_s, u"Frei"_s}});
    // The file was written with options 0 and the name "SOIL list". After loading, the description
    // must show the name and options given here, so the registration item overrides the file.
    Registration->AddRegistrationItem(u"Soil"_s, u"Soil types"_s, QString(), 1,
                                      (1u << 3) | (1u << 4) | (1u << 12), QString());
    EXPECT_EQ(Registration->GetRegistrationItemByDescriptor(u"SOIL"_s)->DisplayNameCLDefault(),
              u"Soil types"_s);
    EXPECT_NE(Registration->GetRegistrationItemByDisplayName(u"soil TYPES"_s), nullptr);
    EXPECT_TRUE(Registration->IsSEP3Dictionary(u"soil"_s));
    EXPECT_FALSE(Registration->IsKA4Dictionary(u"soil"_s));

    TWClass_Dictionary* soil = Registration->LoadDictionary(u"SOIL"_s, nullptr);
    ASSERT_NE(soil, nullptr);
    EXPECT_EQ(Registration->GetDictionaryByDescriptor(u"sOiL"_s), soil);
    // A second load returns the object already in memory, whatever the letter case of the
    // descriptor.
    EXPECT_EQ(Registration->LoadDictionary(u"soil"_s, nullptr), soil);
    EXPECT_EQ(soil->Description()->DisplayName(), u"Soil types"_s);
    EXPECT_FALSE(soil->Description()->AllowCodeChange());
    EXPECT_TRUE(soil->Description()->IsSEP3());
    EXPECT_TRUE(soil->Description()->UniqueCodeInput());
    EXPECT_TRUE(Registration->CanUseDictionary(u"SOIL"_s));

    // Without a registration item the file loads with its own name.
    TWClass_Dictionary* free = Registration->LoadDictionary(u"FREE"_s, nullptr);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->Description()->DisplayName(), u"FREE list"_s);
    // Being loaded is not enough for a dictionary read from a file: without a registration item it
    // can't be used.
    EXPECT_FALSE(Registration->CanUseDictionary(u"FREE"_s));

    TBorlexStringList names;
    Registration->GetDictionaryNameDescList(names);
    // Only registered dictionaries are listed, with the descriptor spelled as it was registered.
    // FREE is loaded but absent.
    EXPECT_EQ(names.ToQStringList(), QStringList{u"Soil types [Soil]"_s});
}

TEST_F(DictionaryRegistration, InMemoryDictionaryFromLines)
{
    // Each line holds code, long text and norm text, separated by tabs. The second "A" is dropped
    // in favour of the first, and lines without a code or without a long text ("C", "D") are
    // skipped. A, B and E remain.
    const QStringList lines{u"A\tAlpha"_s,  u"B\t Alpha \tN"_s, u"A\tAgain"_s, u"C"_s,
                            u"\tNo code"_s, u"D\t\t"_s,         u"E\tEcho\t"_s};
    TWClass_Dictionary* dictionary = Registration->CreateInMemDic(u"%IMDTEST"_s, u"Test"_s, &lines, 5);
    const TWClass_DictionaryCodes* codes = dictionary->Codes();
    ASSERT_EQ(codes->Count(), 3);
    EXPECT_EQ(dictionary->SEARCH_DefaultLong(u"A"_s, false), u"Alpha"_s);
    // The long text of B is trimmed to "Alpha", which A already has, so the code is appended to
    // keep long texts distinct.
    EXPECT_EQ(dictionary->SEARCH_DefaultLong(u"B"_s, false), u"Alpha [B]"_s);
    EXPECT_EQ(dictionary->SEARCH_CODEGetDefaultNormText(u"B"_s), u"N"_s);
    EXPECT_EQ(dictionary->SEARCH_DefaultLong(u"E"_s, false), u"Echo"_s);
    // The longest text is "Alpha [B]": five characters plus the four of " [B]".
    EXPECT_EQ(dictionary->MaxLongLen, 9);
    EXPECT_EQ(dictionary->GetLanguageID(), 5);
    EXPECT_TRUE(dictionary->Description()->IsInMem());
    // A second creation replaces the first.
    TWClass_Dictionary* replaced = Registration->CreateInMemDic(u"%IMDTEST"_s, u"Test"_s, nullptr, 5);
    EXPECT_EQ(Registration->GetDictionaryByDescriptor(u"%IMDTEST"_s), replaced);
    EXPECT_EQ(replaced->Codes()->Count(), 0);
    // The replaced dictionary no longer counts as loaded.
    EXPECT_EQ(Registration->LoadedDictionaryCount(), 1);
}

TEST_F(DictionaryRegistration, SavedRegistrationLeavesOutRunTimeItems)
{
    TOneGroundDescription ground;
    // UGL_AddDictionaries takes its items from the installed hook, so the scope must live until
    // the save has registered them again.
    TBorlexHookScope<IBorlexDictionaryGroundDescriptions> groundScope(ground);
    Registration->SetNetworkYIRM(true);
    Registration->AddRegistrationItem(u"SOIL"_s, u"Soil"_s, QString(), 1, 0, u","_s);
    Registration->AddRuntimeDictionaries();
    Registration->UGL_AddDictionaries();
    // SOIL was added by hand, SHDGK5 and SHBPKART come from the run-time dictionaries and UGLSOIL
    // from the hook.
    EXPECT_EQ(Registration->RegistrationItems()->Count(), 4);

    Registration->SaveDictionaryRegistration(false, false, Folder.path());
    const QByteArray bytes = ReadFileBytes(File(u"DICREG.SYS"_s));
    // The compared start is 21 bytes long: four, then the 15 characters of the name, then two.
    EXPECT_EQ(bytes.left(21), HexBytes("03 08 0F 00") + QByteArray("Borlex20-DICREG") + HexBytes("02 02"));
    EXPECT_FALSE(bytes.contains("SHDGK5"));
    EXPECT_FALSE(bytes.contains("SHBPKART"));
    EXPECT_FALSE(bytes.contains("UGLSOIL"));
    // Registered again after the save.
    EXPECT_TRUE(Registration->HasRegistrationItem(u"SHDGK5"_s));
    EXPECT_TRUE(Registration->HasRegistrationItem(u"SHBPKART"_s));
    ASSERT_TRUE(Registration->HasRegistrationItem(u"UGLSOIL"_s));
    // The item that was registered again carries its configuration descriptor, not just its name.
    EXPECT_EQ(Registration->GetRegistrationItemByDescriptor(u"UGLSOIL"_s)->Dic_UGLConfigDescriptor,
              u"UGLCONF"_s);

    auto reloaded = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
    reloaded->LoadRegistrationFile(Folder.path());
    // A second registration reads the file back, which shows that SOIL alone was stored and kept
    // its delimiter.
    ASSERT_EQ(reloaded->RegistrationItems()->Count(), 1);
    EXPECT_EQ(reloaded->RegistrationItems()->Item(0)->Delimiters(), u","_s);
}

TEST_F(DictionaryRegistration, ARegistrationThatFailedToLoadIsNeverSaved)
{
    // The bytes begin like those of a saved registration, so loading fails on what follows the
    // header.
    QByteArray broken = HexBytes("03 08 0F 00") + QByteArray("Borlex20-DICREG") + HexBytes("02 02 FF FF");
    WriteFileBytes(File(u"DICREG.SYS"_s), broken);
    EXPECT_NE(ErrorNumberOf([&] { Registration->LoadRegistrationFile(Folder.path()); }), 0);
    EXPECT_TRUE(Registration->LoadFailed());
    EXPECT_EQ(Registration->RegistrationItems()->Count(), 0);
    // ErrorOf fails the test when nothing is raised, so the save must report an error as well as
    // leave the file as it was.
    ErrorOf([&] { Registration->SaveDictionaryRegistration(Folder.path()); });
    EXPECT_EQ(ReadFileBytes(File(u"DICREG.SYS"_s)), broken);

    // A missing file is no failure: the new registration may be saved.
    QTemporaryDir empty;
    auto fresh = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
    // A missing file raises an error too, but LoadFailed stays false, and that flag is what blocks
    // saving.
    EXPECT_EQ(ErrorNumberOf([&] { fresh->LoadRegistrationFile(empty.path()); }), 3692);
    EXPECT_FALSE(fresh->LoadFailed());
    fresh->SaveDictionaryRegistration(empty.path());
    EXPECT_TRUE(QFileInfo::exists(empty.filePath(u"DICREG.SYS"_s)));
}

TEST_F(DictionaryRegistration, DeletingADictionaryAnObjectTypeUsesIsRefused)
{
    TNoDataTypes dataTypes;
    TBorlexHookScope<IBorlexDictionaryDataTypeUsage> dataTypeScope(dataTypes);
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto* objectType = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    objectType->SetDescriptor(u"BOREHOLE"_s);
    objectType->ObjectTypeDictionaries()->AddString(u"USED"_s);
    // Ownership moves to the system-wide definitions, where DoObjectTypeDictionary looks up object
    // types by descriptor. The object type must be filled before this.
    SetSystemObjectTypeDefinitions(std::move(definitions));

    WriteDictionary(u"USED"_s, {{u"U"_s, u"u"_s}});
    WriteDictionary(u"SPARE"_s, {{u"S"_s, u"s"_s}});
    TWClass_DictionaryRegistrationItem* used =
        Registration->AddRegistrationItem(u"USED"_s, u"Used"_s, QString(), 1, 0, QString());
    TWClass_DictionaryRegistrationItem* spare =
        Registration->AddRegistrationItem(u"SPARE"_s, u"Spare"_s, QString(), 1, 0, QString());
    EXPECT_TRUE(used->DoObjectTypeDictionary(u"borehole"_s, otd_Find));
    // An object type that doesn't list the dictionary and an object type that doesn't exist give
    // the same answer.
    EXPECT_FALSE(spare->DoObjectTypeDictionary(u"BOREHOLE"_s, otd_Find));
    EXPECT_FALSE(spare->DoObjectTypeDictionary(u"NOSUCH"_s, otd_Find));

    // A refused deletion must leave no trace: the dictionary file stays, and DICREG.SYS is not
    // written.
    EXPECT_FALSE(Registration->RegistrationItems()->BeforeUserDeleteCollectionItem(used));
    EXPECT_TRUE(QFileInfo::exists(File(u"USED.WSD"_s)));
    EXPECT_FALSE(QFileInfo::exists(File(u"DICREG.SYS"_s)));

    // Once allowed, this call itself removes the dictionary file and saves the registration.
    EXPECT_TRUE(Registration->RegistrationItems()->BeforeUserDeleteCollectionItem(spare));
    EXPECT_FALSE(QFileInfo::exists(File(u"SPARE.WSD"_s)));
    EXPECT_TRUE(QFileInfo::exists(File(u"DICREG.SYS"_s)));
    // The definitions are shared by the whole process, so they are released here to keep BOREHOLE
    // out of later tests.
    FreeSystemObjectTypeDefinitions();
}

TEST_F(DictionaryRegistration, UntilDataTypesAnswerEveryDictionaryIsNeeded)
{
    WriteDictionary(u"SPARE"_s, {{u"S"_s, u"s"_s}});
    TWClass_DictionaryRegistrationItem* spare =
        Registration->AddRegistrationItem(u"SPARE"_s, u"Spare"_s, QString(), 1, 0, QString());
    // No data type hook is installed in this test, and no object type names SPARE. The missing
    // answer alone is enough to refuse the deletion and keep the file.
    EXPECT_FALSE(Registration->RegistrationItems()->BeforeUserDeleteCollectionItem(spare));
    EXPECT_TRUE(QFileInfo::exists(File(u"SPARE.WSD"_s)));
}

TEST_F(DictionaryRegistration, AnUnloadedDictionaryStaysReadable)
{
    WriteDictionary(u"SOIL"_s, {{u"S"_s, u"Sand"_s}, {u"G"_s, u"Kies"_s}});
    TWClass_Dictionary* old = Registration->LoadDictionary(u"SOIL"_s, nullptr);
    // Both pointers are kept across the unload on purpose: the registration retires the dictionary
    // instead of destroying it, so holders of a code object can go on reading.
    const TWClass_DictionaryCode* oldCode = old->Codes()->SEARCH_SearchCode(u"S"_s, false);
    const uint64_t changes = Registration->DictionariesChangeCount();
    Registration->UnLoadDictionary(u"soil"_s);
    // The count has to grow when a dictionary goes away. By how much is left open.
    EXPECT_GT(Registration->DictionariesChangeCount(), changes);
    EXPECT_EQ(Registration->GetDictionaryByDescriptor(u"SOIL"_s), nullptr);

    WriteDictionary(u"SOIL"_s, {{u"S"_s, u"Sandstein"_s}});
    TWClass_Dictionary* fresh = Registration->LoadDictionary(u"SOIL"_s, nullptr);
    // The old dictionary still occupies its memory, so the new one can't have the same address.
    EXPECT_NE(fresh, old);
    EXPECT_EQ(Registration->GetDictionaryByDescriptor(u"SOIL"_s), fresh);
    EXPECT_EQ(fresh->SEARCH_DefaultLong(u"S"_s, false), u"Sandstein"_s);
    // The retired dictionary and its code objects still read as before.
    EXPECT_EQ(old->SEARCH_DefaultLong(u"G"_s, false), u"Kies"_s);
    EXPECT_EQ(oldCode->DefaultLong(), u"Sand"_s);
}

TEST_F(DictionaryRegistration, SavingWritesLoadedDictionariesOnly)
{
    Registration->CreateInMemDic(u"%IMDX"_s, u"In memory"_s, nullptr, 1);
    // A descriptor that isn't loaded is passed over without an error and without a file.
    Registration->SaveDictionary(u"NOTLOADED"_s, Folder.path());
    EXPECT_FALSE(QFileInfo::exists(File(u"NOTLOADED.WSD"_s)));
    // In-memory dictionaries are written as well when they are named explicitly.
    Registration->SaveDictionary(u"%IMDX"_s, Folder.path());
    EXPECT_TRUE(QFileInfo::exists(File(u"%IMDX.WSD"_s)));
    // The descriptor becomes the file name, so one that leads out of the folder is refused. The
    // last error line names the dictionary by its display name.
    Registration->CreateInMemDic(u"../OUT"_s, u"Outside"_s, nullptr, 1);
    const EBorlexError refused = ErrorOf([&] { Registration->SaveDictionary(u"../OUT"_s, Folder.path()); });
    EXPECT_EQ(refused.WDError(), 3692);
    EXPECT_EQ(refused.Errors().last(), u"The dictionary 'Outside' could not be saved."_s);

    Registration->AddRegistrationItem(u"EMPTY"_s, u"Empty list"_s, QString(), 5, 0, u","_s);
    Registration->CreateEmptyFiles(Folder.path(), QString());
    auto empty = TW_Borlex::CreateRoot<TWClass_Dictionary>();
    empty->LoadBorlexClassFromFile(File(u"EMPTY.WSD"_s), true);
    // The file created for an empty dictionary does hold a code, "D". Language and delimiters come
    // from the registration item.
    EXPECT_EQ(empty->Codes()->CodeAt(0)->Code(), u"D"_s);
    EXPECT_EQ(empty->GetLanguageID(), 5);
    EXPECT_EQ(empty->Description()->Delimiters(), u","_s);
}

} // namespace DictionaryRegistrationTest
