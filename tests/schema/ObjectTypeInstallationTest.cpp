/*
 * Checks how object types are deleted, copied in, offered for installation and shown in trees,
 * against real files in temporary folders. Registrations, ground descriptions, sign libraries and
 * the installation handler are replaced by fakes that keep their state in memory, and a
 * TBorlexHookScope puts each fake in place for as long as the scope lives. AddType and AddTable
 * build the definitions, and AddType has to run first because AddTable looks the object type up.
 * The tests then call the definitions and compare the fakes' records, the files left on disk and,
 * in some cases, an LTPDEF.SYS that is loaded again.
 */
#include "BorlexTestSupport.h"
#include "TW_FakeViewHandlers.h"

#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TObjectTypeEntry.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_FieldDependencyDefs.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace ObjectTypeInstallationTest {

using Definitions = TWClass_ObjectTypeDefinitions;

// Table types the structure check passes over, so that tables need no system fields.
constexpr uint16_t PlainTable = 40;

// The returned pointer is a plain reference into the collection, which keeps the object. The
// display name is derived from the descriptor, so WELL becomes "WELL name"; tests that expect
// display names in messages, trees and user lists depend on this pattern.
TWClass_ObjectType* AddType(Definitions& definitions, const QString& descriptor)
{
    auto* objectType = definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    objectType->SetDescriptor(descriptor);
    objectType->SetDisplayNameCLDefault(descriptor + u" name"_s);
    return objectType;
}

// A table with one field per dictionary, listed by the object type; a table that exists already is
// only listed.
TWClass_TableStructure* AddTable(Definitions& definitions, const QString& objectType,
                                 const QString& descriptor, const QStringList& dictionaries = {},
                                 uint16_t tableType = PlainTable)
{
    // The object type is dereferenced without a check, so it must have been added already. Its
    // name list is filled before the structure is looked up, which lets several object types list
    // one structure.
    definitions.FindObjectType(objectType)->TableNames()->AddString(descriptor);
    // For a structure that exists already, the dictionaries and the table type passed in are
    // ignored; the caller gets the structure as the first call made it.
    if (TWClass_TableStructure* present =
            definitions.TableStructures()->TableStructureByDescriptor(descriptor))
        return present;
    auto* structure = definitions.TableStructures()->AddClassToCollection<TWClass_TableStructure>();
    structure->Description()->SetTab_Desc(descriptor);
    structure->Description()->SetDisplayNameCLDefault(descriptor + u" name"_s);
    structure->Description()->SetTab_Type(tableType);
    // Field names count from one: {"SHARED", "ONLYA"} gives F1 with dictionary SHARED and F2 with
    // ONLYA. An empty list leaves the table without fields.
    for (qsizetype i = 0; i < dictionaries.size(); ++i)
        structure->FieldDefs()
            ->AddTextFieldDef(u"F%1"_s.arg(i + 1), 10, QString())
            ->SetField_Dic(dictionaries[i]);
    return structure;
}

// Keeps the order of the collection, so comparisons with this list check the order of the object
// types as well as their presence.
QStringList Descriptors(const Definitions& definitions)
{
    QStringList list;
    for (qsizetype i = 0; i < definitions.ObjectTypes()->Count(); ++i)
        list.append(definitions.ObjectTypes()->ObjectType(i)->Descriptor());
    return list;
}

// Reads the structures themselves, not the names that object types list. A table that is listed
// but has no structure does not appear here.
QStringList TableDescriptors(const Definitions& definitions)
{
    QStringList list;
    for (qsizetype i = 0; i < definitions.TableStructures()->Count(); ++i)
        list.append(definitions.TableStructures()->Structure(i)->Description()->Tab_Desc());
    return list;
}

// Opening with WriteOnly empties an existing file, so a second call replaces the content. The
// assertion needs a void function, and on failure it leaves just this helper: the calling test
// records the failure and runs on.
void Touch(const QString& fileName, const QByteArray& content = "x")
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(fileName);
    file.write(content);
}

// A file that cannot be opened reads as empty, so comparing the result with "new" or "old" also
// fails when the file is missing.
QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QDir::Files leaves out folders, and LTPDEF.SYS is dropped because a deletion may write it.
// Without QDir::IgnoreCase the sort is case-sensitive, which puts "onlyb.wsd" after "SHARED.WSD"
// in the expected lists.
QStringList FilesIn(const QString& folder)
{
    QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    files.removeAll(u"LTPDEF.SYS"_s);
    return files;
}

// The tree below the node as "A(B,C)".
QString Dump(const TWClass_BorlexTreeNode* node)
{
    QString text = node->Text();
    // A leaf is its bare text, without brackets. A root R with child A, which holds B and C,
    // therefore reads "R(A(B,C))".
    if (!node->HasChildren())
        return text;
    QStringList children;
    for (const TWClass_BorlexTreeNode* child = node->GetFirstChild(); child;
         child = node->GetNextChild(child))
        children.append(Dump(child));
    return text + u'(' + children.join(u',') + u')';
}

// The message of the EBorlexError the call raised; fails the test when none was raised.
QString ErrorMessageOf(const std::function<void()>& call)
{
    // Other exception types are not caught here and end the test through the framework. When
    // nothing is raised the failure is recorded without stopping, and the caller receives an empty
    // string.
    try {
        call();
    } catch (const EBorlexError& e) {
        return GetErrorMessageText(e, false);
    }
    ADD_FAILURE() << "no EBorlexError";
    return QString();
}

// --- Fakes of the registrations ----------------------------------------------------------------

class FakeDictionaries : public IBorlexDictionaryRegistrationFiles
{
public:
    // The key is the upper-case descriptor, while the item keeps the spelling it was given. The
    // look-up and the removal convert their argument in the same way, so "shared" and "SHARED"
    // reach one item. The suffix " dictionary" is what the dependency tree shows.
    explicit FakeDictionaries(const QStringList& descriptors)
    {
        for (const QString& descriptor : descriptors)
            Items[descriptor.toUpper()] = {descriptor, descriptor + u" dictionary"_s, false, QString()};
    }

    // On a miss the item is left untouched, so callers have to go by the return value.
    bool GetRegistrationItem(const QString& descriptor, TDictionaryRegistrationInfo& item) const override
    {
        const auto it = Items.find(descriptor.toUpper());
        if (it == Items.end())
            return false;
        item = it->second;
        return true;
    }
    void RemoveRegistrationItemByDescriptor(const QString& descriptor) override
    {
        Items.erase(descriptor.toUpper());
    }
    void SaveDictionaryRegistration(const QString& folder) override
    {
        // Raises before the folder is recorded, so SavedInto holds successful saves only.
        if (FailSave)
            throw EBorlexError::CreateStr(u"disk full"_s);
        SavedInto.append(folder);
    }
    void LoadDictionaryList(const QStringList& list, TW_Borlex* /*database*/) override
    {
        // Counted before the failure is raised, so a failed attempt counts too. Loaded changes
        // only on success and is replaced, not extended.
        ++LoadCalls;
        if (FailLoad)
            throw EBorlexError::CreateStr(u"dictionary damaged"_s);
        Loaded = list;
    }
    void CopyDictionariesByList(const QStringList& list, IBorlexDictionaryRegistrationFiles& /*source*/,
                                const QString& destinationFolder, const QString& /*sourceFolder*/) override
    {
        Copied = list;
        CopiedInto = destinationFolder;
    }

    // The map is ordered by its upper-case keys, so the result comes out sorted whatever order the
    // descriptors were given in.
    QStringList Registered() const
    {
        QStringList list;
        for (const auto& [key, item] : Items)
            list.append(item.Descriptor);
        return list;
    }

    std::map<QString, TDictionaryRegistrationInfo> Items;
    // FailSave and FailLoad are switched by the tests to make the matching call raise; by default
    // both calls succeed.
    bool FailSave = false;
    bool FailLoad = false;
    int LoadCalls = 0;
    QStringList Loaded;
    QStringList Copied;
    QString CopiedInto;
    QStringList SavedInto;
};

// Keeps two separate things: which masks an owner lists, and which masks are registered. A mask
// can be listed without being registered, and a registered mask can be listed by several owners.
class FakeMasks : public IBorlexInputMaskRegistration
{
public:
    QStringList MaskListOwners() const override
    {
        QStringList owners;
        for (const auto& [owner, masks] : Lists)
            owners.append(owner);
        return owners;
    }
    // An owner without a list gives an empty result, the same as an owner whose list is empty.
    QStringList MaskDescriptors(const QString& owner) const override
    {
        for (const auto& [listOwner, masks] : Lists) {
            if (Ext_SameTextAZ(listOwner, owner))
                return masks;
        }
        return QStringList();
    }
    // The owner is compared exactly here, and each list stored under that owner goes. The
    // registered masks stay; they are removed one by one through
    // RemoveRegistrationItemByDescriptor.
    void FreeMaskList(const QString& owner) override
    {
        std::erase_if(Lists, [&owner](const auto& list) { return list.first == owner; });
    }
    void RemoveRegistrationItemByDescriptor(const QString& mask) override { Registered.removeAll(mask); }
    // Returns false for a mask that is listed but not registered and leaves the name as it was.
    // The dependency tree test relies on this to keep UNREGISTERED out of the tree.
    bool GetMaskDisplayName(const QString& mask, QString& name) const override
    {
        if (!Registered.contains(mask))
            return false;
        name = mask + u" form"_s;
        return true;
    }
    void SaveInputMaskRegistration(const QString& /*folder*/) override
    {
        if (FailSave)
            throw EBorlexError::CreateStr(u"disk full"_s);
    }

    // Owner and its masks, in the order given. The owner may be an object type or a table: the
    // fixture uses A and TB.
    std::vector<std::pair<QString, QStringList>> Lists;
    QStringList Registered;
    bool FailSave = false;
};

class FakeGroundDescriptions : public IBorlexGroundDescriptions
{
public:
    // Only notes the call and touches no file. Where a test sees UGLA.UGL disappear, the code
    // under test removed it.
    void DeleteUGL(const QString& descriptor) override { Deleted.append(descriptor); }
    // Appends to the list and does not clear it, so dictionaries gathered earlier survive. An
    // unknown descriptor adds nothing.
    void GetDictionaryList(const QString& descriptor, QStringList& list) const override
    {
        const auto it = Dictionaries.find(descriptor);
        if (it != Dictionaries.end())
            list.append(it->second);
    }

    std::map<QString, QStringList> Dictionaries;
    QStringList Deleted;
};

class FakeSignLibraries : public IBorlexSignLibraries
{
public:
    // Translation type 2 has a sign table and a symbol table, type 3 has a sign table alone, and
    // other types have neither. The tests choose Tab_Language by these combinations.
    QString GetSignTable(int32_t translationType) const override
    {
        return translationType == 2 ? u"SIGNS2"_s : translationType == 3 ? u"SIGNS3"_s : QString();
    }
    QString GetSymbTable(int32_t translationType) const override
    {
        return translationType == 2 ? u"SYMB2"_s : QString();
    }
    // Sign and symbol libraries go into one list, so the order between the two kinds can be
    // checked; the extension tells them apart.
    void LoadSignLib(const QString& name, bool /*ignoreException*/) override
    {
        Loaded.append(name + u".SGN"_s);
    }
    void LoadSymbolLib(const QString& name, bool /*ignoreException*/) override
    {
        Loaded.append(name + u".SYM"_s);
    }

    QStringList Loaded;
};

// Object types A and B share the dictionary SHARED and the mask MSHARED; A alone has ONLYA, the
// ground-description table UGLA with its dictionary UGLDIC, and the mask MA.
struct SharedLibrary
{
    // Members are built in the order of their declaration, not of this list. The three scopes are
    // declared after the fakes they take, so each fake exists before its scope and is destroyed
    // after it.
    SharedLibrary()
        : Dictionaries({u"SHARED"_s, u"ONLYA"_s, u"ONLYB"_s, u"UGLDIC"_s}), DictionaryScope(Dictionaries),
          MaskScope(Masks), GroundScope(Ground)
    {
        AddType(*System, u"A"_s);
        AddType(*System, u"B"_s);
        AddTable(*System, u"A"_s, u"TA"_s, {u"SHARED"_s, u"ONLYA"_s});
        // Marked as class data, UGLA brings in the dictionaries of its ground description. UGLDIC
        // therefore belongs to A although no field names it.
        AddTable(*System, u"A"_s, u"UGLA"_s)->Description()->SetIsClassData(true);
        // The lower-case "shared" is deliberate test data: it has to count as a use of the SHARED
        // that TA names, or deleting A would take the dictionary away from B.
        AddTable(*System, u"B"_s, u"TB"_s, {u"shared"_s, u"ONLYB"_s});
        Ground.Dictionaries[u"UGLA"_s] = {u"UGLDIC"_s};
        // MSHARED is listed by the object type A itself but, on the side of B, by its table TB.
        // Finding the remaining user therefore means looking at the masks of tables too.
        Masks.Lists = {{u"A"_s, {u"MSHARED"_s, u"MA"_s}}, {u"TB"_s, {u"MSHARED"_s}}};
        Masks.Registered = {u"MSHARED"_s, u"MA"_s};
        // File names in any case: stored definitions name them either way.
        for (const QString& name : {u"SHARED.WSD"_s, u"ONLYA.WSD"_s, u"onlyb.wsd"_s, u"UGLDIC.WSD"_s,
                                    u"UGLA.UGL"_s, u"MSHARED.WBM"_s, u"MA.WBM"_s})
            Touch(Folder.filePath(name));
    }

    QTemporaryDir Folder;
    std::unique_ptr<Definitions> System = TW_Borlex::CreateRoot<Definitions>();
    FakeDictionaries Dictionaries;
    FakeMasks Masks;
    FakeGroundDescriptions Ground;
    TBorlexHookScope<IBorlexDictionaryRegistrationFiles> DictionaryScope;
    TBorlexHookScope<IBorlexInputMaskRegistration> MaskScope;
    TBorlexHookScope<IBorlexGroundDescriptions> GroundScope;
};

// Deletes A and then B from one library. After the first step whatever B still uses has to remain;
// after the second nothing may be left.
TEST(ObjectTypeInstallation, SharedDependenciesGoWithTheirLastUser)
{
    SharedLibrary library;
    struct Step
    {
        const char16_t* ObjectType;
        QStringList FilesLeft;
        QStringList DictionariesLeft;
        QStringList MasksLeft;
        QStringList TablesLeft;
    };
    // Deleting A takes ONLYA, UGLDIC, UGLA.UGL and MA with it. SHARED stays because TB names it,
    // and MSHARED because TB lists it. The second row is empty throughout, since B was the last
    // user of both.
    const Step steps[] = {
        {u"A",
         {u"MSHARED.WBM"_s, u"SHARED.WSD"_s, u"onlyb.wsd"_s},
         {u"ONLYB"_s, u"SHARED"_s},
         {u"MSHARED"_s},
         {u"TB"_s}},
        {u"B", {}, {}, {}, {}},
    };
    // The steps build on each other: the second row holds only because A has already gone from the
    // same library.
    for (const Step& step : steps) {
        SCOPED_TRACE(QString::fromUtf16(step.ObjectType).toStdString());
        library.System->DeleteObjectType(QString::fromUtf16(step.ObjectType), true, library.Folder.path());
        EXPECT_EQ(FilesIn(library.Folder.path()), step.FilesLeft);
        EXPECT_EQ(library.Dictionaries.Registered(), step.DictionariesLeft);
        EXPECT_EQ(library.Masks.Registered, step.MasksLeft);
        EXPECT_EQ(TableDescriptors(*library.System), step.TablesLeft);
        // The definitions on disk are those in memory.
        auto saved = TW_Borlex::CreateRoot<Definitions>();
        // A fresh object is loaded from disk, so the comparison shows what was really written at
        // this step and not what memory holds.
        saved->LoadBorlexClassFromFile(library.Folder.filePath(u"LTPDEF.SYS"_s), true);
        EXPECT_EQ(Descriptors(*saved), Descriptors(*library.System));
    }
    // Recorded over both steps: the ground description goes once, with A, and deleting B does not
    // ask for it again.
    EXPECT_EQ(library.Ground.Deleted, QStringList{u"UGLA"_s});
    // The list owned by the table TB has to be freed as well, although the deletion named only the
    // object type B.
    EXPECT_EQ(library.Masks.MaskListOwners(), QStringList());
}

// With the file flag false, dictionary and mask files stay on disk. The ground-description file
// goes all the same, and so do the registrations that only A needed.
TEST(ObjectTypeInstallation, WithoutFilesOnlyTheGroundDescriptionFileGoes)
{
    SharedLibrary library;
    library.System->DeleteObjectType(u"A"_s, false, library.Folder.path());
    EXPECT_FALSE(QFile::exists(library.Folder.filePath(u"UGLA.UGL"_s)));
    EXPECT_TRUE(QFile::exists(library.Folder.filePath(u"ONLYA.WSD"_s)));
    EXPECT_TRUE(QFile::exists(library.Folder.filePath(u"MA.WBM"_s)));
    // ONLYA and UGLDIC lose their registration even though ONLYA.WSD is still in the folder: the
    // flag governs the files, not the registry.
    EXPECT_EQ(library.Dictionaries.Registered(), (QStringList{u"ONLYB"_s, u"SHARED"_s}));
}

// The saves have to come before the file deletions. If any of the three saves fails, the folder
// must still hold all seven files, or definitions on disk would name files that no longer exist.
TEST(ObjectTypeInstallation, AFailedSaveDeletesNoFile)
{
    enum Failure
    {
        DefinitionsFileBlocked,
        DictionaryRegistration,
        MaskRegistration,
    };
    for (const Failure failure : {DefinitionsFileBlocked, DictionaryRegistration, MaskRegistration}) {
        SCOPED_TRACE(int(failure));
        // A new library for each failure, so that what one failed deletion changed in memory
        // cannot influence the next case.
        SharedLibrary library;
        // Taken before the blocking folder is made. FilesIn passes over folders, so that folder
        // cannot make the two lists differ.
        const QStringList before = FilesIn(library.Folder.path());
        // A folder in the way of the definitions file fails the save whatever the user's rights.
        if (failure == DefinitionsFileBlocked) {
            ASSERT_TRUE(QDir(library.Folder.path()).mkdir(u"LTPDEF.SYS"_s));
        }
        // At most one of the two switches is on. When the definitions file is blocked both are
        // off, so the error has to come from writing LTPDEF.SYS.
        library.Dictionaries.FailSave = failure == DictionaryRegistration;
        library.Masks.FailSave = failure == MaskRegistration;
        EXPECT_FALSE(ErrorMessageOf([&] {
                         library.System->DeleteObjectType(u"A"_s, true, library.Folder.path());
                     }).isEmpty());
        EXPECT_EQ(FilesIn(library.Folder.path()), before);
    }
}

// Descriptors become parts of file names, so one that holds a path separator or is ".." could
// reach outside the library folder. Both directions are covered: copying such a name in, and
// deleting by way of one.
TEST(ObjectTypeInstallation, NamesThatLeaveTheFolderAreRefused)
{
    for (const QString& name : {u"../EVIL"_s, u"A/B"_s, u"A\\B"_s, u".."_s}) {
        SCOPED_TRACE(name.toStdString());
        // As object type and as table of a package: nothing is copied in.
        for (const bool asTable : {false, true}) {
            // The bad name is used either as the object type, with the harmless table T1, or as a
            // table of the harmless type GOOD. One source builder serves both cases.
            auto source = TW_Borlex::CreateRoot<Definitions>();
            AddType(*source, asTable ? u"GOOD"_s : name);
            AddTable(*source, asTable ? u"GOOD"_s : name, asTable ? name : u"T1"_s);
            auto target = TW_Borlex::CreateRoot<Definitions>();
            // The message has to name the offending descriptor, which in the table case is the
            // table and not the object type that was asked for.
            EXPECT_TRUE(ErrorMessageOf([&] {
                            target->AddObjectType(*source, asTable ? u"GOOD"_s : name, false, false);
                        }).contains(name));
            // Both counts must be zero, so the names are checked before anything is added. With a
            // bad table, GOOD itself may not be left behind half copied.
            EXPECT_EQ(target->ObjectTypes()->Count(), 0);
            EXPECT_EQ(target->TableStructures()->Count(), 0);
        }
    }

    // Deleting: a dictionary named out of the folder, and a file that links out of it.
    QTemporaryDir outside;
    Touch(outside.filePath(u"VICTIM.WSD"_s));
    // The first name climbs out step by step: from <library>/syslib, "../.." leads to the folder
    // that holds both temporary directories, and from there into the outside one. The second name
    // looks harmless, but its file is a link.
    for (const QString& dictionary :
         {QString(u"../../" + QFileInfo(outside.path()).fileName() + u"/VICTIM"_s), u"LINKED"_s}) {
        SCOPED_TRACE(dictionary.toStdString());
        QTemporaryDir library;
        // The library sits one level down inside its temporary directory; the two ".." of the
        // first case are counted from this subfolder.
        ASSERT_TRUE(QDir(library.path()).mkdir(u"syslib"_s));
        const QString folder = library.filePath(u"syslib"_s);
        QFile::link(outside.filePath(u"VICTIM.WSD"_s), folder + u"/LINKED.WSD"_s);
        auto definitions = TW_Borlex::CreateRoot<Definitions>();
        AddType(*definitions, u"A"_s);
        AddTable(*definitions, u"A"_s, u"TA"_s, {dictionary});
        EXPECT_FALSE(ErrorMessageOf([&] { definitions->DeleteObjectType(u"A"_s, true, folder); }).isEmpty());
        EXPECT_TRUE(QFile::exists(outside.filePath(u"VICTIM.WSD"_s)));
        // The refusal comes before the object type is taken out of memory and before definitions
        // are saved, so neither side changes.
        EXPECT_EQ(Descriptors(*definitions), QStringList{u"A"_s});
        EXPECT_FALSE(QFile::exists(folder + u"/LTPDEF.SYS"_s));
    }
}

// The source type NEW lists SHARED, which the target already has with fewer fields, and OWN, which
// it lacks. The cases show what the two flags do to a structure that is present and to one that is
// new.
TEST(ObjectTypeInstallation, CopyingAnObjectTypeIn)
{
    auto source = TW_Borlex::CreateRoot<Definitions>();
    AddType(*source, u"NEW"_s);
    TWClass_TableStructure* shared = AddTable(*source, u"NEW"_s, u"SHARED"_s, {u"D1"_s, u"D2"_s});
    AddTable(*source, u"NEW"_s, u"OWN"_s, {u"D3"_s});
    // A listed table without a structure must not disturb the copy; the target still ends up with
    // exactly two structures.
    source->FindObjectType(u"NEW"_s)->TableNames()->AddString(u"NOSTRUCTURE"_s);
    for (TWClass_TableStructure* structure : {shared, source->TableStructureByDescriptor(u"OWN"_s)}) {
        // Each source structure gets one plausibility and one field dependency, so a count of zero
        // in the target means that the entry was dropped, not that there was none.
        structure->Plausibilities()->Insert(TW_Borlex::CreateRoot<TWClass_StringList>());
        structure->FieldDependencyDefs()->Insert(TW_Borlex::CreateRoot<TWClass_StringList>());
    }

    struct Case
    {
        bool RemoveSystemData;
        bool UpdateStructures;
        qsizetype SharedFields;
        qsizetype SharedPlausibilities;
        qsizetype OwnPlausibilities;
    };
    // Without UpdateStructures the target's SHARED keeps its single field and no plausibility;
    // with it, SHARED takes over both fields. RemoveSystemData strips the plausibilities from what
    // is copied, so OWN falls from one to zero, and an updated SHARED has none either.
    const Case cases[] = {
        {false, false, 1, 0, 1},
        {true, false, 1, 0, 0},
        {false, true, 2, 1, 1},
        {true, true, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.RemoveSystemData << c.UpdateStructures);
        // A new target for each case, because a second copy of NEW into the same definitions would
        // change nothing.
        auto target = TW_Borlex::CreateRoot<Definitions>();
        AddType(*target, u"OLD"_s);
        AddTable(*target, u"OLD"_s, u"SHARED"_s, {u"D1"_s});
        target->AddObjectType(*source, u"NEW"_s, c.RemoveSystemData, c.UpdateStructures);
        EXPECT_EQ(Descriptors(*target), (QStringList{u"OLD"_s, u"NEW"_s}));
        EXPECT_EQ(TableDescriptors(*target).size(), 2);
        const TWClass_TableStructure* sharedHere = target->TableStructureByDescriptor(u"SHARED"_s);
        const TWClass_TableStructure* own = target->TableStructureByDescriptor(u"OWN"_s);
        ASSERT_TRUE(sharedHere && own);
        EXPECT_EQ(sharedHere->FieldDefs()->Count(), c.SharedFields);
        EXPECT_EQ(sharedHere->Plausibilities()->Count(), c.SharedPlausibilities);
        EXPECT_EQ(own->Plausibilities()->Count(), c.OwnPlausibilities);
        EXPECT_EQ(own->FieldDefs()->FieldDef(0)->Field_Dic(), u"D3"_s);
        // Field dependencies do not come across in any of the four cases, not even when system
        // data is kept.
        EXPECT_EQ(own->FieldDependencyDefs()->Count(), 0);
        EXPECT_EQ(sharedHere->FieldDependencyDefs()->Count(), 0);

        // An object type present already changes nothing, whatever the flags.
        const QByteArray before = target->SaveToBytes();
        // The source is made different on purpose; a copy that did overwrite the existing type
        // would then show up in the saved bytes.
        source->FindObjectType(u"NEW"_s)->SetDisplayNameCLDefault(u"changed"_s);
        target->AddObjectType(*source, u"NEW"_s, true, true);
        EXPECT_EQ(target->SaveToBytes(), before);
        // The source is shared by the cases, so its name is put back before the next one runs.
        source->FindObjectType(u"NEW"_s)->SetDisplayNameCLDefault(u"NEW name"_s);
    }
}

// Dictionaries come from three places: the object type's own list (OWNDIC), fields (HEADDIC,
// LAYERDIC) and ground descriptions of class-data tables (UGLDIC). A few object types add fixed
// extra ones.
TEST(ObjectTypeInstallation, DictionariesOfAnObjectType)
{
    FakeGroundDescriptions ground;
    ground.Dictionaries[u"CLASSTAB"_s] = {u"UGLDIC"_s};
    TBorlexHookScope<IBorlexGroundDescriptions> groundScope(ground);
    auto definitions = TW_Borlex::CreateRoot<Definitions>();
    // One is written in lower case but queried as DSEEMBRK, so finding the type and choosing its
    // extra dictionary must both ignore case.
    for (const QString& descriptor :
         {u"PLAIN"_s, u"dseembrk"_s, u"SHSTDAGD"_s, u"ABDBKWEP"_s, u"ABDBSEP3"_s}) {
        AddType(*definitions, descriptor)->ObjectTypeDictionaries()->AddString(u"OWNDIC"_s);
        // The first pass creates HEAD, LAYERS and CLASSTAB with table types 1, 2 and 5. For the
        // other four object types AddTable finds them and only adds them to the type's list.
        AddTable(*definitions, descriptor, u"HEAD"_s, {u"HEADDIC"_s}, 1);
        AddTable(*definitions, descriptor, u"LAYERS"_s, {u"LAYERDIC"_s}, 2);
        AddTable(*definitions, descriptor, u"CLASSTAB"_s, {}, 5)->Description()->SetIsClassData(true);
    }

    struct Case
    {
        const char16_t* ObjectType;
        // When false, Skip and Load have no effect and the dictionaries of each table are
        // collected, as the first case shows with both sets filled.
        bool LoadTableDictionaries;
        // A skipped type stays out even if Load names it: skipping {2} while loading {2, 5} leaves
        // type 5, which gives UGLDIC beside OWNDIC. An empty Load set stands for no restriction,
        // so skipping {1, 5} leaves LAYERDIC.
        TTableTypeSet Skip;
        TTableTypeSet Load;
        QStringList Dictionaries;
        QStringList GroundDescriptions;
    };
    const QStringList all{u"HEADDIC"_s, u"LAYERDIC"_s, u"OWNDIC"_s, u"UGLDIC"_s};
    const Case cases[] = {
        {u"PLAIN", false, MakeTableTypeSet({1, 2}), MakeTableTypeSet({2}), all, {u"CLASSTAB"_s}},
        {u"PLAIN", true, {}, MakeTableTypeSet({2}), {u"LAYERDIC"_s, u"OWNDIC"_s}, {}},
        {u"PLAIN", true, MakeTableTypeSet({1, 5}), {}, {u"LAYERDIC"_s, u"OWNDIC"_s}, {}},
        {u"PLAIN",
         true,
         MakeTableTypeSet({2}),
         MakeTableTypeSet({2, 5}),
         {u"OWNDIC"_s, u"UGLDIC"_s},
         {u"CLASSTAB"_s}},
        {u"DSEEMBRK", false, {}, {}, all + QStringList{u"DSE2TRM"_s}, {u"CLASSTAB"_s}},
        {u"SHSTDAGD", false, {}, {}, all + QStringList{u"SHDGK5R"_s}, {u"CLASSTAB"_s}},
        {u"ABDBKWEP", false, {}, {}, all + QStringList{u"BL55817"_s, u"BL55897"_s}, {u"CLASSTAB"_s}},
        // Only with the YIRM network configuration.
        {u"ABDBSEP3", false, {}, {}, all, {u"CLASSTAB"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.ObjectType).toStdString());
        auto dictionaries = Ext_CreateSortedList();
        auto groundDescriptions = Ext_CreateSortedList();
        definitions->BuildDictionaryList(QString::fromUtf16(c.ObjectType), c.LoadTableDictionaries,
                                         groundDescriptions.get(), *dictionaries, c.Skip, c.Load);
        QStringList expected = c.Dictionaries;
        // The extra dictionaries are appended to the common ones, but the list under test is
        // sorted: DSE2TRM belongs before HEADDIC. The expectation therefore has to be sorted too.
        expected.sort();
        EXPECT_EQ(dictionaries->ToQStringList(), expected);
        EXPECT_EQ(groundDescriptions->ToQStringList(), c.GroundDescriptions);
    }

    // Who uses a dictionary: through fields, or the one object type of a configuration's table.
    QStringList users;
    // The five object types share the table LAYERS, so each of them is a user. The last argument
    // decides what is returned: true gives descriptors, false gives display names.
    definitions->ListOfObjectTypesUseDictionary({u"layerdic"_s, {}, false, {}}, users, true);
    EXPECT_EQ(users, Descriptors(*definitions));
    users.clear();
    // CLASSTAB is listed by all five object types, yet a query that names the table reports one,
    // PLAIN, the first in the collection.
    definitions->ListOfObjectTypesUseDictionary({u"UGLDIC"_s, {}, true, u"CLASSTAB"_s}, users, false);
    EXPECT_EQ(users, QStringList{u"PLAIN name"_s});
    // OWNDIC stands in the object types' own dictionary lists and in no field, and such a listing
    // does not count as use here.
    EXPECT_FALSE(definitions->ObjectTypesUseDictionary({u"OWNDIC"_s, {}, false, {}}));
    EXPECT_TRUE(definitions->IsUGLDictionary(u"ugldic"_s));
    EXPECT_FALSE(definitions->IsUGLDictionary(u"HEADDIC"_s));
    QStringList tables;
    definitions->BuildTableList(u"HEADDIC"_s, tables);
    EXPECT_EQ(tables, QStringList{u"HEAD name"_s});
}

// A link from another object type blocks the deletion, while a link to itself does not: WELL links
// to WELL but is missing from its own reason. An empty reason means that the deletion may go
// ahead.
TEST(ObjectTypeInstallation, LinkedObjectTypesHoldBackTheDeletion)
{
    auto definitions = TW_Borlex::CreateRoot<Definitions>();
    AddType(*definitions, u"WELL"_s)->LinkedObjectTypes()->AddString(u"WELL"_s);
    AddType(*definitions, u"PUMP"_s)->LinkedObjectTypes()->AddString(u"WELL"_s);
    AddType(*definitions, u"GAUGE"_s)->LinkedObjectTypes()->AddString(u"WELL"_s);
    const struct
    {
        const char16_t* ObjectType;
        // The linking types appear by display name, separated by CR and LF, in the order in which
        // they were added.
        QString Reason;
    } cases[] = {
        {u"WELL", LocalizedStringFmt(8727, {u"PUMP name\r\nGAUGE name"_s})},
        {u"PUMP", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(definitions->CanDeleteObjectType(QString::fromUtf16(c.ObjectType)), c.Reason);
}

// The tree shows what is registered: UNKNOWNDIC and UNREGISTERED have no registration and are left
// out. MASK1 is listed by the object type and by its table but appears once.
TEST(ObjectTypeInstallation, DependencyTree)
{
    FakeDictionaries dictionaries({u"HEADDIC"_s});
    FakeMasks masks;
    masks.Lists = {{u"BOREHOLE"_s, {u"MASK1"_s, u"UNREGISTERED"_s}}, {u"HEAD"_s, {u"MASK1"_s}}};
    masks.Registered = {u"MASK1"_s};
    FakeSignLibraries libraries;
    TBorlexHookScope<IBorlexDictionaryRegistrationFiles> dictionaryScope(dictionaries);
    TBorlexHookScope<IBorlexInputMaskRegistration> maskScope(masks);
    TBorlexHookScope<IBorlexSignLibraries> libraryScope(libraries);
    auto definitions = TW_Borlex::CreateRoot<Definitions>();
    AddType(*definitions, u"BOREHOLE"_s);
    AddTable(*definitions, u"BOREHOLE"_s, u"HEAD"_s, {u"HEADDIC"_s, u"UNKNOWNDIC"_s}, 1)
        ->Description()
        ->SetTab_Language(2);

    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    definitions->DisplayDependencies(u"BOREHOLE"_s, *tree);
    // An unknown object type must leave the tree as it is, without even an empty top-level node.
    definitions->DisplayDependencies(u"NOSUCHTYPE"_s, *tree);
    ASSERT_EQ(tree->Items()->Count(), 1);
    // Dictionaries and masks each have a node of their own, while the sign and symbol tables share
    // one whose text joins two captions with a slash. SIGNS2 and SYMB2 are there because HEAD uses
    // language 2.
    EXPECT_EQ(
        Dump(tree->RootNode()),
        u"BOREHOLE name(%1(HEADDIC dictionary   [HEADDIC]),%2(MASK1 form   [MASK1]),%3/%4(SIGNS2,SYMB2))"_s
            .arg(LocalizedString(1781), LocalizedString(4130), LocalizedString(2556), LocalizedString(2557)));
}

// A successful load is remembered for the object type and not repeated; a failed one is not
// remembered, so the next call tries again.
TEST(ObjectTypeInstallation, DictionariesAndLibrariesLoadOncePerObjectType)
{
    FakeDictionaries dictionaries({});
    FakeSignLibraries libraries;
    TBorlexHookScope<IBorlexDictionaryRegistrationFiles> dictionaryScope(dictionaries);
    TBorlexHookScope<IBorlexSignLibraries> libraryScope(libraries);
    auto definitions = TW_Borlex::CreateRoot<Definitions>();
    AddType(*definitions, u"BOREHOLE"_s);
    // The fake has no tables for language 1, so HEAD adds no sign or symbol library; SIGNS2 and
    // SYMB2 come from LAYERS.
    AddTable(*definitions, u"BOREHOLE"_s, u"HEAD"_s, {u"HEADDIC"_s}, 1)->Description()->SetTab_Language(1);
    AddTable(*definitions, u"BOREHOLE"_s, u"LAYERS"_s, {u"LAYERDIC"_s}, 2)->Description()->SetTab_Language(2);
    // Only table type 2 is asked for, so LAYERDIC is loaded while HEADDIC, used by the type 1
    // table, stays out.
    const auto load = [&] {
        definitions->LoadObjectTypeDictionaries(nullptr, u"BOREHOLE"_s, {}, MakeTableTypeSet({2}),
                                                Definitions::dilopt_LoadTableDictionaries);
    };

    dictionaries.FailLoad = true;
    QString message = ErrorMessageOf(load);
    EXPECT_TRUE(message.contains(u"dictionary damaged"_s));
    // The error keeps the original text and adds the object type it happened for, so the user
    // learns both.
    EXPECT_TRUE(message.contains(LocalizedStringFmt(2678, {u"BOREHOLE name"_s})));
    dictionaries.FailLoad = false;
    load();
    load();
    // The failed call counts one, the first good call makes it two, and the third does not reach
    // the registration.
    EXPECT_EQ(dictionaries.LoadCalls, 2);
    EXPECT_EQ(dictionaries.Loaded, QStringList{u"LAYERDIC"_s});
    // The libraries appear once although load ran three times. SLAYSYMB is not a name the fake
    // hands out; the code under test asks for it itself.
    EXPECT_EQ(libraries.Loaded, (QStringList{u"SLAYSYMB.SYM"_s, u"SIGNS2.SGN"_s, u"SYMB2.SYM"_s}));
}

// Distinguishes an object type that is installed, one known only to the database and one known to
// neither. The user is asked only when a handler exists and no automation request is running.
TEST(ObjectTypeInstallation, InstallationOffer)
{
    class FakeInstallation : public IBorlexObjectTypeInstallation
    {
    public:
        bool AutomationRequestRunning() const override { return Automation; }
        bool HasInstallHandler() const override { return Handler; }
        bool OnUIInstallObjectType(const QString& descriptor, const QString& displayName) override
        {
            // Notes the descriptor together with the display name that was offered, and answers as
            // if the user had agreed.
            Asked.append(descriptor + u':' + displayName);
            return true;
        }
        bool Automation = false;
        bool Handler = true;
        QStringList Asked;
    };
    auto system = TW_Borlex::CreateRoot<Definitions>();
    AddType(*system, u"INSTALLED"_s);
    // Ownership passes to the program-wide definitions here. They outlive the local variable, so
    // they are freed at the end of the test to keep INSTALLED from showing up in other tests.
    SetSystemObjectTypeDefinitions(std::move(system));
    auto database = TW_Borlex::CreateRoot<Definitions>();
    AddType(*database, u"MISSING"_s);

    const struct
    {
        const char16_t* ObjectType;
        bool Automation;
        bool Handler;
        bool Result;
        QStringList Asked;
    } cases[] = {
        {u"installed", true, false, true, {}},
        {u"MISSING", false, true, true, {u"MISSING:MISSING name"_s}},
        {u"UNKNOWN", false, true, true, {u"UNKNOWN:???"_s}},
        {u"MISSING", true, true, false, {}},
        {u"MISSING", false, false, false, {}},
    };
    for (const auto& c : cases) {
        FakeInstallation installation;
        installation.Automation = c.Automation;
        installation.Handler = c.Handler;
        TBorlexHookScope<IBorlexObjectTypeInstallation> scope(installation);
        EXPECT_EQ(database->CheckInstallObjectType(QString::fromUtf16(c.ObjectType)), c.Result);
        EXPECT_EQ(installation.Asked, c.Asked);
    }
    FreeSystemObjectTypeDefinitions();
}

// Each subfolder with an LTPDEF.SYS becomes a branch that mirrors its path, with the object types
// as leaves. The build types decide whether discontinued folders appear, whether a selection is
// ticked and whether unselected types are hidden.
TEST(ObjectTypeInstallation, InstallationTreeFollowsTheFolders)
{
    QTemporaryDir source;
    const auto write = [&source](const QString& subFolder, const QStringList& objectTypes) {
        auto definitions = TW_Borlex::CreateRoot<Definitions>();
        for (const QString& objectType : objectTypes)
            AddType(*definitions, objectType);
        ASSERT_TRUE(QDir(source.path()).mkpath(subFolder));
        // SaveUpdates is given the folder with its closing slash, as at the other calls in these
        // tests.
        definitions->SaveUpdates(source.filePath(subFolder) + u'/');
    };
    // The deeper folder sorts first, so the tree must make room for A before A's own file.
    write(u"A/B"_s, {u"TB1"_s, u"TB2"_s});
    // The descriptor "../BAD" would lead out of the folder. None of the expected trees contains
    // it, while TA from the same file is still offered.
    write(u"A"_s, {u"TA"_s, u"../BAD"_s});
    write(u"Old/DISCONTINUED"_s, {u"TOLD"_s});

    const QString root = LocalizedString(1982);
    const struct
    {
        LTPBuildTypes BuildTypes;
        // A comma-separated list. Blanks around a name, empty parts and upper or lower case do not
        // matter: " tb2 , ,TA" ticks TB2 and TA.
        const char16_t* Selection;
        QString Tree;
        // In the case that displays only selected types, TA and TB1 vanish, and folder A remains
        // just as the parent of B.
        QStringList Checked;
    } cases[] = {
        {{}, u"", root + u"(A(B(TB1 name [TB1],TB2 name [TB2]),TA name [TA]))"_s, {}},
        {LTPBuildType::bt_SelectLTP,
         u" tb2 , ,TA",
         root + u"(A(B(TB1 name [TB1],TB2 name [TB2]),TA name [TA]))"_s,
         {u"TA"_s, u"TB2"_s}},
        {LTPBuildType::bt_SelectLTP | LTPBuildType::bt_DisplayOnlySelected,
         u"TB2",
         root + u"(A(B(TB2 name [TB2])))"_s,
         {u"TB2"_s}},
        {LTPBuildType::bt_OnlineUpdate,
         u"",
         root + u"(A(B(TB1 name [TB1],TB2 name [TB2]),TA name [TA]),Old(DISCONTINUED(TOLD name [TOLD])))"_s,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tree.toStdString());
        auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
        TObjectTypeEntries entries;
        // The definitions are a temporary that is gone once this statement ends. The tree and the
        // entries are read afterwards, so they must not point into it.
        TW_Borlex::CreateRoot<Definitions>()->BuildObjectTypesTV(source.path(), *tree, c.BuildTypes,
                                                                 QString::fromUtf16(c.Selection), entries);
        EXPECT_EQ(Dump(tree->RootNode()), c.Tree);
        QStringList checked;
        for (const TObjectTypeEntry* entry : entries) {
            if (entry->Checked)
                checked.append(entry->LTPDesc);
        }
        checked.sort();
        EXPECT_EQ(checked, c.Checked);
        // Looked up in lower case to show that case is ignored. When only selected types are
        // displayed TB1 is not in the tree, so a missing entry is accepted here.
        const TObjectTypeEntry* entry = entries.FindEntry(u"tb1"_s);
        if (entry) {
            // The source folder is stored as a cleaned path with a closing slash, ready for a file
            // name to be appended.
            EXPECT_EQ(entry->SourceDir, QDir::cleanPath(source.filePath(u"A/B"_s)) + u'/');
            EXPECT_EQ(entry->LTPName, u"TB1 name"_s);
        }
    }
}

// The user deletes table structures in the object manager: the object types stop listing them, so
// the saved "LTPDEF.SYS" names no table that is gone.
TEST(ObjectTypeInstallation, DeletingTableStructuresDropsThemFromTheObjectTypes)
{
    auto definitions = TW_Borlex::CreateRoot<Definitions>();
    AddType(*definitions, u"BOREHOLE"_s);
    AddType(*definitions, u"WELL"_s);
    // HEAD is listed by both object types but exists as one structure, so deleting it once has to
    // clear two lists.
    AddTable(*definitions, u"BOREHOLE"_s, u"HEAD"_s);
    AddTable(*definitions, u"BOREHOLE"_s, u"LAYERS"_s);
    AddTable(*definitions, u"WELL"_s, u"HEAD"_s);
    AddTable(*definitions, u"WELL"_s, u"PIPES"_s);
    AddTable(*definitions, u"WELL"_s, u"SAMPLES"_s);
    // A second structure of the same descriptor keeps the table alive.
    definitions->TableStructures()
        ->AddClassToCollection<TWClass_TableStructure>()
        ->Description()
        ->SetTab_Desc(u"samples"_s);
    // Reads the names an object type lists, whether or not a structure stands behind them; that
    // difference is what the test is about.
    const auto tablesOf = [&definitions](const QString& objectType) {
        QStringList names;
        const TWClass_StringList* tables = definitions->FindObjectType(objectType)->TableNames();
        for (qsizetype i = 0; i < tables->Count(); ++i)
            names.append(tables->GetString(i));
        return names;
    };

    TW_FakeListViewHandler list;
    TWClass_TableStructures* structures = definitions->TableStructures();
    structures->ListViewUI_Build(&list);
    // The structures stand in the order they were added: HEAD 0, LAYERS 1, PIPES 2, SAMPLES 3,
    // samples 4. Index 3 therefore removes one of two structures that differ only in case.
    list.SelectIndexes({0, 2, 3}); // HEAD, PIPES, the first SAMPLES
    ASSERT_TRUE(structures->ListViewUI_DeleteItems());

    EXPECT_EQ(TableDescriptors(*definitions), (QStringList{u"LAYERS"_s, u"samples"_s}));
    EXPECT_EQ(tablesOf(u"BOREHOLE"_s), QStringList{u"LAYERS"_s});
    // WELL keeps its entry "SAMPLES" because the structure "samples" is still there; the match
    // ignores case and the listed spelling is not changed.
    EXPECT_EQ(tablesOf(u"WELL"_s), QStringList{u"SAMPLES"_s});

    QTemporaryDir folder;
    // Saved and loaded again to show that the cleaned lists, not just those in memory, reach the
    // file.
    definitions->SaveUpdates(folder.path() + u'/');
    auto saved = TW_Borlex::CreateRoot<Definitions>();
    saved->LoadBorlexClassFromFile(folder.filePath(u"LTPDEF.SYS"_s), true);
    ASSERT_NE(saved->FindObjectType(u"WELL"_s), nullptr);
    EXPECT_FALSE(saved->FindObjectType(u"WELL"_s)->TableNames()->HasString(u"PIPES"_s, true));
    EXPECT_FALSE(saved->FindObjectType(u"BOREHOLE"_s)->TableNames()->HasString(u"HEAD"_s, true));
}

// One damaged and one too new "LTPDEF.SYS" among good ones: the others are offered, the two are
// shown with their error and cannot be picked.
TEST(ObjectTypeInstallation, InstallationTreeShowsDamagedFilesWithTheirError)
{
    QTemporaryDir source;
    const auto write = [&source](const QString& subFolder, const QString& objectType) {
        auto definitions = TW_Borlex::CreateRoot<Definitions>();
        AddType(*definitions, objectType);
        ASSERT_TRUE(QDir(source.path()).mkpath(subFolder));
        definitions->SaveUpdates(source.filePath(subFolder) + u'/');
    };
    write(u"A"_s, u"TA"_s);
    write(u"B"_s, u"TB"_s);
    write(u"C"_s, u"TC"_s);
    write(u"D"_s, u"TD"_s);
    const QString damaged = source.filePath(u"B/LTPDEF.SYS"_s);
    QByteArray bytes = ReadAll(damaged);
    // Cutting the file in half leaves a proper beginning and then a sudden end, so the error
    // appears in the middle of reading.
    Touch(damaged, bytes.left(bytes.size() / 2));
    const QString newer = source.filePath(u"C/LTPDEF.SYS"_s);
    bytes = ReadAll(newer);
    bytes[4 + 15] = char(3); // a major version this program does not know
    // Apart from that one byte the file is as it was saved, so a refusal can only come from the
    // changed byte.
    Touch(newer, bytes);

    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    TObjectTypeEntries entries;
    // One unreadable file must not end the whole scan: errors are turned into tree nodes, and none
    // leaves the call.
    ASSERT_NO_THROW(TW_Borlex::CreateRoot<Definitions>()->BuildObjectTypesTV(source.path(), *tree, {},
                                                                             QString(), entries));
    // The bad files produce no entry, so nothing from them can be chosen, while TD, which comes
    // after both, is still found.
    ASSERT_EQ(entries.Count(), 2);
    EXPECT_NE(entries.FindEntry(u"TA"_s), nullptr);
    EXPECT_NE(entries.FindEntry(u"TD"_s), nullptr);

    const TWClass_BorlexTreeNode* root = tree->RootNode();
    ASSERT_NE(root, nullptr);
    QStringList folders;
    for (const TWClass_BorlexTreeNode* folder = root->GetFirstChild(); folder;
         folder = root->GetNextChild(folder))
        folders.append(folder->Text());
    EXPECT_EQ(folders, (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
    for (const TWClass_BorlexTreeNode* folder = root->GetFirstChild(); folder;
         folder = root->GetNextChild(folder)) {
        SCOPED_TRACE(folder->Text().toStdString());
        const TWClass_BorlexTreeNode* leaf = folder->GetFirstChild();
        ASSERT_NE(leaf, nullptr);
        const bool bad = folder->Text() == u"B"_s || folder->Text() == u"C"_s;
        EXPECT_EQ(leaf->Text().startsWith(u"LTPDEF.SYS: "_s), bad) << leaf->Text().toStdString();
        // A leaf that can be picked carries data; an error leaf has none. Code that handles a
        // selected node can tell them apart by this.
        EXPECT_EQ(leaf->Data() == nullptr, bad);
        if (bad) {
            // Something has to follow the file name; a bare prefix would not tell the user what is
            // wrong.
            EXPECT_GT(leaf->Text().size(), QString(u"LTPDEF.SYS: "_s).size());
        }
    }
}

// The tables use languages 2 and 3, which ask for SIGNS2.SGN, SYMB2.SYM and SIGNS3.SGN. A file is
// replaced when the source is newer, kept when the target is newer, and skipped when the source
// does not have it.
TEST(ObjectTypeInstallation, SignLibrariesAreCopiedWhenNotNewerInTheTarget)
{
    FakeSignLibraries libraries;
    TBorlexHookScope<IBorlexSignLibraries> libraryScope(libraries);
    auto definitions = TW_Borlex::CreateRoot<Definitions>();
    AddType(*definitions, u"BOREHOLE"_s);
    AddTable(*definitions, u"BOREHOLE"_s, u"HEAD"_s, {}, 1)->Description()->SetTab_Language(2);
    AddTable(*definitions, u"BOREHOLE"_s, u"LAYERS"_s, {}, 2)->Description()->SetTab_Language(3);

    // Both times lie in the past and a full day apart, so coarse file times cannot blur which file
    // is newer.
    const QDateTime early = QDateTime::currentDateTime().addDays(-2);
    const QDateTime late = early.addDays(1);
    const struct
    {
        const char* Case;
        bool TargetExists;
        bool TargetNewer;
        bool TargetReadOnly;
        QByteArray Expected;
    } cases[] = {
        {"missing target", false, false, false, "new"},
        {"older target", true, false, false, "new"},
        {"newer target", true, true, false, "old"},
        // A read-only library file must not stay read-only.
        {"older read-only target", true, false, true, "new"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        QTemporaryDir source;
        QTemporaryDir target;
        const QString destination = target.filePath(u"sub"_s); // created on demand
        Touch(source.filePath(u"SIGNS2.SGN"_s), "new");
        // Stored in lower case, yet expected in the target as SYMB2.SYM: the source file is found
        // regardless of case and the copy takes the registered name.
        Touch(source.filePath(u"symb2.sym"_s), "new"); // SIGNS3.SGN is missing: passed over
        if (c.TargetExists) {
            ASSERT_TRUE(QDir().mkpath(destination));
            Touch(destination + u"/SIGNS2.SGN"_s, "old");
            QFile targetFile(destination + u"/SIGNS2.SGN"_s);
            QFile sourceFile(source.filePath(u"SIGNS2.SGN"_s));
            // A file must be open for its time to be set. ReadWrite keeps the content, where
            // WriteOnly alone would empty both files.
            ASSERT_TRUE(targetFile.open(QIODevice::ReadWrite) && sourceFile.open(QIODevice::ReadWrite));
            targetFile.setFileTime(c.TargetNewer ? late : early, QFileDevice::FileModificationTime);
            sourceFile.setFileTime(c.TargetNewer ? early : late, QFileDevice::FileModificationTime);
            if (c.TargetReadOnly) {
                // Done last, since the file could not be opened for writing once it is read-only.
                ASSERT_TRUE(targetFile.setPermissions(QFileDevice::ReadOwner));
            }
        }
        definitions->CopyObjectTypeSign(u"BOREHOLE"_s, source.path(), destination);
        EXPECT_EQ(ReadAll(destination + u"/SIGNS2.SGN"_s), c.Expected);
        // Holds in each case, so replacing a read-only file must not carry the old permission over
        // to the new one.
        EXPECT_TRUE(QFileInfo(destination + u"/SIGNS2.SGN"_s).isWritable());
        EXPECT_EQ(ReadAll(destination + u"/SYMB2.SYM"_s), QByteArray("new"));
        // The exact list also shows that the missing SIGNS3.SGN left no empty file and that the
        // copy left nothing else behind.
        EXPECT_EQ(FilesIn(destination), (QStringList{u"SIGNS2.SGN"_s, u"SYMB2.SYM"_s}));
    }
}

// A library folder the user may not write: the copy raises, the old file stays as it was.
TEST(ObjectTypeInstallation, SignLibraryCopyIntoAReadOnlyFolderRaises)
{
    // File permissions do not stop a privileged user on Unix systems, so the copy would succeed
    // there and the expected error would not come.
    BORLEX_REQUIRE_ORDINARY_USER();
    FakeSignLibraries libraries;
    TBorlexHookScope<IBorlexSignLibraries> libraryScope(libraries);
    auto definitions = TW_Borlex::CreateRoot<Definitions>();
    AddType(*definitions, u"BOREHOLE"_s);
    AddTable(*definitions, u"BOREHOLE"_s, u"HEAD"_s, {}, 1)->Description()->SetTab_Language(2);
    QTemporaryDir source;
    QTemporaryDir target;
    Touch(source.filePath(u"SIGNS2.SGN"_s), "new");
    Touch(target.filePath(u"SIGNS2.SGN"_s), "old");
    QFile old(target.filePath(u"SIGNS2.SGN"_s));
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    // The old file is dated back so that the source counts as newer; otherwise the copy would be
    // passed over and nothing would be raised.
    ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    old.close();
    TPermissionsScope readOnlyFile(target.filePath(u"SIGNS2.SGN"_s), QFileDevice::ReadOwner);
    // The execute right stays so that the files inside can still be reached. Both scopes are
    // declared after the temporary folder, so they end before it is removed.
    TPermissionsScope readOnlyFolder(target.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    EXPECT_EQ(
        ErrorNumberOf([&] { definitions->CopyObjectTypeSign(u"BOREHOLE"_s, source.path(), target.path()); }),
        1709);
    EXPECT_EQ(ReadAll(target.filePath(u"SIGNS2.SGN"_s)), QByteArray("old"));
    EXPECT_FALSE(QFileInfo(target.filePath(u"SIGNS2.SGN"_s)).isWritable());
    // Hidden entries are listed too, so a temporary file left over from the failed copy would be
    // noticed.
    EXPECT_EQ(QDir(target.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{u"SIGNS2.SGN"_s});
}

// ABWASSER at 0.9.0 is due for an update, while TRMALTLA at 1.0.0 is not. OTHER has the lowest
// number of the three and is still not reported, so a low number alone does not decide it.
TEST(ObjectTypeInstallation, OnlineUpdateOfOldVersions)
{
    auto definitions = TW_Borlex::CreateRoot<Definitions>();
    AddType(*definitions, u"ABWASSER"_s)->SetVersionStr(u"0.9.0"_s);
    AddType(*definitions, u"TRMALTLA"_s)->SetVersionStr(u"1.0.0"_s);
    AddType(*definitions, u"OTHER"_s)->SetVersionStr(u"0.1.0"_s);
    EXPECT_TRUE(definitions->CheckObjectTypesOnlineUpdate());
    EXPECT_TRUE(definitions->CheckObjectTypesOnlineUpdate());
    // The list is extended by each check and not cleared first, so two calls enter ABWASSER twice.
    EXPECT_EQ(definitions->UpdateList(), (QStringList{u"ABWASSER"_s, u"ABWASSER"_s}));
}

} // namespace ObjectTypeInstallationTest
