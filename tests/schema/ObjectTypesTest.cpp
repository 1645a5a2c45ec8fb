/*
 * Checks an object type and its collection: what a saved record holds, which variables exist only
 * at run time, how option bits are read, and how links, tables and dictionaries behave across
 * several object types. The tests build their objects through AddObjectType or as lone roots, and
 * compare whole lists through TableNamesOf and VarKeys so that order and repeats count too. Some
 * results depend on the owner: links and tree nodes are found only when the collection hangs below
 * a suitable parent. The last test also changes the global configuration and program data folder,
 * and has to put both back.
 */
#include "BorlexTestSupport.h"
#include "TW_FakeViewHandlers.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/util/TW_RootFolder.h"
#include "schema/datasequences/TW_DataSequenceTypesHolder.h"
#include "schema/objecttypes/TW_BorlexConfigInputCategories.h"
#include "schema/objecttypes/TW_CopyGUIDsDiff.h"
#include "schema/objecttypes/TW_CopyGUIDsDiffs.h"
#include "schema/objecttypes/TW_InputMasksRef.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeInputCategories.h"
#include "schema/objecttypes/TW_ObjectTypeInputCategory.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypeVersionOptionSet.h"
#include "schema/objecttypes/TW_ObjectTypeVersionOptionSets.h"
#include "schema/objecttypes/TW_ObjectTypes.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ObjectTypesTest {

// Links are plain descriptors that are looked up only when the links are followed. A test may
// therefore name an object type that is added later or never. The returned pointer belongs to the
// collection and is valid only as long as that lives.
TWClass_ObjectType* AddObjectType(TWClass_ObjectTypes& objectTypes, const QString& descriptor,
                                  const QStringList& links = {})
{
    auto* objectType = objectTypes.AddClassToCollection<TWClass_ObjectType>();
    objectType->SetDescriptor(descriptor);
    objectType->SetDisplayNameCLDefault(descriptor + u" name"_s);
    for (const QString& link : links)
        objectType->LinkedObjectTypes()->AddString(link);
    return objectType;
}

// Copies the names in list order, so a comparison also catches a table that was moved or appears
// twice.
QStringList TableNamesOf(const TWClass_ObjectType& objectType)
{
    QStringList names;
    for (qsizetype i = 0; i < objectType.TableNames()->Count(); ++i)
        names.append(objectType.TableNames()->GetString(i));
    return names;
}

// (type, value) of every variable, in list order.
QList<std::pair<int32_t, int32_t>> VarKeys(const TWClass_ObjectTypeVars& vars)
{
    QList<std::pair<int32_t, int32_t>> keys;
    for (qsizetype i = 0; i < vars.Count(); ++i)
        keys.append({vars.Var(i)->VarType(), vars.Var(i)->VarValueAsInteger()});
    return keys;
}

TEST(ObjectTypes, ClassNumbersOfTheTable)
{
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    // These numbers identify the classes in stored records: the hand-made records further down
    // start with 818 to be read as an object type. A changed number would break the reading of
    // existing data, even if saving and loading with the same program still worked.
    const std::pair<const TW_MetaClass*, uint16_t> cases[] = {
        {&TWClass_ObjectTypeVar::StaticClass(), 816},
        {&TWClass_ObjectTypeVars::StaticClass(), 817},
        {&TWClass_ObjectType::StaticClass(), 818},
        {&TWClass_ObjectTypes::StaticClass(), 819},
        {&TWClass_InputMasksRef::StaticClass(), 1261},
        {&TWClass_DataSequenceTypesHolder::StaticClass(), 1285},
        {&TWClass_ObjectTypeInputCategory::StaticClass(), 1316},
        {&TWClass_ObjectTypeInputCategories::StaticClass(), 1317},
        {&TWClass_BorlexConfigInputCategories::StaticClass(), 1318},
        {&TWClass_ObjectTypeVersionOptionSet::StaticClass(), 1392},
        {&TWClass_ObjectTypeVersionOptionSets::StaticClass(), 1393},
        {&TWClass_CopyGUIDsDiff::StaticClass(), 1394},
        {&TWClass_CopyGUIDsDiffs::StaticClass(), 1395},
    };
    for (const auto& [cls, number] : cases)
        EXPECT_EQ(registry.GetBorlexClassGUID(*cls), number) << cls->Name().toStdString();
}

// Every stored item survives a save and a load; the run-time fields are not stored.
TEST(ObjectTypes, StoreAndLoadKeepEveryStoredItem)
{
    auto objectType = TW_Borlex::CreateRoot<TWClass_ObjectType>();
    // The version a new object type starts with, before anything is set or loaded.
    EXPECT_EQ(objectType->VersionStr(), u"1.0.0"_s);
    objectType->SetDescriptor(u"W1BORLOG"_s);
    objectType->SetDisplayNameCLDefault(u"Bohrung"_s);
    // 0x84 combines the bits 0x80 and 0x04, so the value is not the default and a lost bit would
    // show.
    objectType->SetOptions(0x84);
    objectType->TableNames()->AddString(u"W1HEAD"_s);
    objectType->TableNames()->AddString(u"W1LAYER"_s);
    // Type 16 is not one of the kinds that are removed as run-time variables, so this row must
    // still be there after loading, whatever the name of the method suggests.
    objectType->ObjectTypeVars()->AddRuntimeObjectTypeVar(16, 7, u"W1LAYER"_s, u"ORDER"_s);
    objectType->DisplayName_LocalizeStrings()->SetString(gstr_english, u"Borehole"_s);
    auto* category = objectType->InputCategories()->AddClassToCollection<TWClass_ObjectTypeInputCategory>();
    category->SetCategoryCode(u"FIELD"_s);
    category->SetCategoryName(u"Field work"_s);
    objectType->ObjectTypeDictionaries()->AddString(u"GEOLOGY"_s);
    objectType->LinkedObjectTypes()->AddString(u"W1WELL"_s);
    objectType->SetVersionStr(u"2.3.1"_s);
    auto* option =
        objectType->ObjectTypeVersionOptionSets()->AddClassToCollection<TWClass_ObjectTypeVersionOptionSet>();
    option->SetErrorType(1);
    option->SetValidVersion(u"2.0.0"_s);
    option->VersionMessage()->SetString(gstr_english, u"Update the database"_s);
    // From here on the three fields get values that differ from those of a new object. Otherwise
    // the checks after loading could not tell a field that was not stored from one that was.
    objectType->SetCurrentInputCategory(u"FIELD"_s);
    objectType->SetSystemInputCategory(true);
    objectType->SetDICSIGNLoaded(true);

    const QByteArray bytes = objectType->SaveToBytes();
    auto loaded = TW_Borlex::CreateRoot<TWClass_ObjectType>();
    loaded->LoadFromBytes(bytes);
    // Saving the loaded object again has to give the same bytes. This covers the items that have
    // no check of their own below, such as the error type and the category name.
    EXPECT_EQ(loaded->SaveToBytes(), bytes);
    EXPECT_EQ(loaded->Descriptor(), u"W1BORLOG"_s);
    EXPECT_EQ(loaded->DisplayNameCLDefault(), u"Bohrung"_s);
    EXPECT_EQ(loaded->Options(), 0x84u);
    EXPECT_EQ(TableNamesOf(*loaded), (QStringList{u"W1HEAD"_s, u"W1LAYER"_s}));
    ASSERT_EQ(loaded->ObjectTypeVars()->Count(), 1);
    EXPECT_EQ(loaded->ObjectTypeVars()->Var(0)->Descriptor(), u"ORDER"_s);
    EXPECT_EQ(loaded->DisplayName_LocalizeStrings()->GetString(gstr_english), u"Borehole"_s);
    EXPECT_EQ(loaded->InputCategories()->InputCategoriesCodes(), u"FIELD"_s);
    EXPECT_EQ(loaded->ObjectTypeDictionaries()->GetString(0), u"GEOLOGY"_s);
    EXPECT_EQ(loaded->LinkedObjectTypes()->GetString(0), u"W1WELL"_s);
    EXPECT_EQ(loaded->VersionStr(), u"2.3.1"_s);
    ASSERT_EQ(loaded->ObjectTypeVersionOptionSets()->Count(), 1);
    EXPECT_EQ(loaded->ObjectTypeVersionOptionSets()->OptionSet(0)->ValidVersion(), u"2.0.0"_s);
    EXPECT_EQ(loaded->ObjectTypeVersionOptionSets()->OptionSet(0)->VersionMessage()->GetString(gstr_english),
              u"Update the database"_s);
    // The loaded object has the values of a fresh one here, not those set before the save.
    EXPECT_TRUE(loaded->CurrentInputCategory().isEmpty());
    EXPECT_FALSE(loaded->SystemInputCategory());
    EXPECT_FALSE(loaded->DICSIGNLoaded());
    // The reference to the input masks exists after loading and carries the descriptor of its
    // object type, although the test never set it.
    ASSERT_NE(loaded->InputMasksRef(), nullptr);
    EXPECT_EQ(loaded->InputMasksRef()->Descriptor(), u"W1BORLOG"_s);
    ASSERT_NE(loaded->DataSequenceTypesHolder(), nullptr);
}

// A stream of an earlier version: an item under the unused ident 7 is dropped, and a stored
// version is kept as it is, also an empty one.
TEST(ObjectTypes, LoadDropsIdent7AndKeepsTheStoredVersion)
{
    // An empty version differs from a missing one: the stored empty text replaces the default,
    // whereas the record without item 11 below keeps 1.0.0.
    for (const QString& version : {u"0.9"_s, QString()}) {
        const QByteArray stored =
            StreamRecord(818, 0,
                         {StreamStringItem(1, u"ABWASSER"_s), StreamStringItem(7, u"obsolete"_s),
                          StreamStringItem(11, version)});
        auto objectType = TW_Borlex::CreateRoot<TWClass_ObjectType>();
        objectType->LoadFromBytes(stored);
        EXPECT_EQ(objectType->GetObject(7), nullptr);
        EXPECT_EQ(objectType->VersionStr(), version);
        // The item must not come back on saving either, so an old record loses it for good once it
        // is written again.
        EXPECT_FALSE(objectType->SaveToBytes().contains(StreamStringItem(7, u"obsolete"_s)));
    }
    // Without a version item nothing overwrites the default of the new object.
    auto missing = TW_Borlex::CreateRoot<TWClass_ObjectType>();
    missing->LoadFromBytes(StreamRecord(818, 0, {StreamStringItem(1, u"ABWASSER"_s)}));
    EXPECT_EQ(missing->VersionStr(), u"1.0.0"_s);
}

TEST(ObjectTypes, RuntimeVariablesAreAddedOnceAndNeverStored)
{
    struct Case
    {
        const char16_t* Descriptor;
        bool LayerQuery;
    };
    // The two descriptors differ in whether the object type describes layers, which decides about
    // the three extra layer-query rows.
    for (const Case& c : {Case{u"W1BORLOG", true}, Case{u"ABWASSER", false}}) {
        SCOPED_TRACE(QString::fromUtf16(c.Descriptor).toStdString());
        auto objectType = TW_Borlex::CreateRoot<TWClass_ObjectType>();
        objectType->SetDescriptor(QString::fromUtf16(c.Descriptor));
        TWClass_ObjectTypeVars& vars = *objectType->ObjectTypeVars();
        // One row of each fate: (16, 1) belongs to the object type and stays, (26, 55) is gone
        // once the run-time rows are added, and (3, 67) stays beside them until the run-time rows
        // are deleted.
        vars.AddRuntimeObjectTypeVar(16, 1, u"W1LAYER"_s, u"ORDER"_s);
        vars.AddRuntimeObjectTypeVar(26, 55, u"old portal variable"_s, u"OLD"_s);
        vars.AddRuntimeObjectTypeVar(3, 67, u"obsolete"_s, u"OLD67"_s);
        const QByteArray before = objectType->SaveToBytes();

        objectType->AddRuntimeObjectTypeVars();
        // The second call must change nothing. If it only appended, every key would occur twice
        // and the comparison with the set of distinct keys would fail.
        objectType->AddRuntimeObjectTypeVars();
        const QList<std::pair<int32_t, int32_t>> keys = VarKeys(vars);
        const QSet<std::pair<int32_t, int32_t>> distinct(keys.begin(), keys.end());
        EXPECT_EQ(keys.size(), distinct.size());
        EXPECT_EQ(vars.FindObjectTypeVar(1, 36) != nullptr, c.LayerQuery);
        EXPECT_EQ(vars.FindObjectTypeVar(26, 55), nullptr);
        // The order is fixed as well: the run-time rows stand at the end, and this is the last of
        // them.
        EXPECT_EQ(keys.last(), (std::pair<int32_t, int32_t>{26, 61}));
        // The stored order and the obsolete variable (3, 67) beside the 37 run-time rows, and the
        // three layer-query rows for a layer-description object type.
        EXPECT_EQ(keys.size(), 2 + 37 + (c.LayerQuery ? 3 : 0));

        objectType->DeleteRuntimeObjectTypeVars();
        // Deleting goes by type and value, not by who added the row, so (3, 67) goes too although
        // AddRuntimeObjectTypeVars did not create it.
        EXPECT_EQ(VarKeys(vars), (QList<std::pair<int32_t, int32_t>>{{16, 1}}));
        // Puts the two rows back in their first order, so that both saves start from the same
        // list: (16, 1), (26, 55), (3, 67).
        vars.AddRuntimeObjectTypeVar(26, 55, u"old portal variable"_s, u"OLD"_s);
        vars.AddRuntimeObjectTypeVar(3, 67, u"obsolete"_s, u"OLD67"_s);
        EXPECT_EQ(objectType->SaveToBytes(), before);
    }
}

TEST(ObjectTypes, RuntimeVariablesTakeTheirNamesFromTheTextTable)
{
    auto objectType = TW_Borlex::CreateRoot<TWClass_ObjectType>();
    objectType->SetDescriptor(u"W1BORLOG"_s);
    objectType->AddRuntimeObjectTypeVars();
    struct Case
    {
        int32_t Type;
        int32_t Value;
        const char16_t* Descriptor;
        const char16_t* Name;
    };
    // A sample across the types involved. The key is the pair of type and value, and the
    // descriptor is the fixed name used in macros, while the name shown comes from the text table.
    // For PRJ_ID the two are the same.
    const Case cases[] = {
        {3, 40, u"CLISTGRP", u"List group"},
        {1, 46, u"LBEGA", u"Start depth (Adjust inclination)"},
        {4, 45, u"IENDAABS", u"End depth to Datum (Adjust inclination)"},
        {12, 51, u"WENDA", u"End depth (Adjust inclination)"},
        {1, 38, u"WLQ_CRES", u"Calculation value of the layer query"},
        {3, 62, u"PRJ_ID", u"PRJ_ID"},
        {3, 71, u"SiteplanScale", u"Site plan - Scale"},
        {3, 78, u"ObjectDistance", u"Cross-section - Object distance"},
        {3, 65, u"QS_TIMELINE_STARTWEEK", u"Layout interface - Time interval - Start time - Week"},
        {3, 60, u"QS_TIMELINE_ENDYEAR", u"Layout interface - Time interval - End time - Year"},
        {26, 61, u"PORTAL_TIMEAXIS_TICKDATETIME", u"Portal - Time stamp time axis tag"},
    };
    for (const Case& c : cases) {
        const TWClass_ObjectTypeVar* var = objectType->ObjectTypeVars()->FindObjectTypeVar(c.Type, c.Value);
        // Ends the test before a missing variable is used in the lines below.
        ASSERT_NE(var, nullptr) << c.Type << "/" << c.Value;
        EXPECT_EQ(var->Descriptor(), QString::fromUtf16(c.Descriptor));
        EXPECT_EQ(var->DisplayNameCLDefault(), QString::fromUtf16(c.Name));
    }
}

// A stored layer-query variable keeps its own name, but goes before a save like the run-time ones.
TEST(ObjectTypes, StoredLayerQueryVariableKeepsItsNameUntilTheNextSave)
{
    auto objectType = TW_Borlex::CreateRoot<TWClass_ObjectType>();
    objectType->SetDescriptor(u"W1BORLOG"_s);
    // The pair (1, 36) is also one of the layer-query rows. For these an existing row is left
    // alone, whereas a plain AddRuntimeObjectTypeVar with the same key would replace it and its
    // name.
    objectType->ObjectTypeVars()->AddRuntimeObjectTypeVar(1, 36, u"Own name"_s, u"MYQUERY"_s);
    objectType->AddRuntimeObjectTypeVars();
    const TWClass_ObjectTypeVar* var = objectType->ObjectTypeVars()->FindObjectTypeVar(1, 36);
    ASSERT_NE(var, nullptr);
    EXPECT_EQ(var->DisplayNameCLDefault(), u"Own name"_s);
    EXPECT_EQ(var->Descriptor(), u"MYQUERY"_s);
    objectType->DeleteRuntimeObjectTypeVars();
    // The own row goes together with the generated ones, because its key is that of a layer-query
    // row. Nothing else was added, so the collection ends up empty.
    EXPECT_EQ(objectType->ObjectTypeVars()->Count(), 0);
}

TEST(ObjectTypes, OptionBits)
{
    QStringList captions;
    TWClass_ObjectType::GetOptionList(captions);
    // One caption for each of the eight option bits, lowest bit first, so a caption's place in the
    // list has to agree with its bit: the last one belongs to 0x80.
    ASSERT_EQ(captions.size(), 8);
    EXPECT_EQ(captions.first(), u"Borlex-Systemobjektart (kann nicht verändert werden)"_s);
    EXPECT_EQ(captions.last(), u"Dokumentbeschreibung"_s);

    struct Case
    {
        uint32_t Options;
        bool CanCreate, MesProgramms, GraphicAttribute, DynamicUnits, DocumentDescription, ObjectType;
    };
    // Each flag has one bit, and the single-bit rows show that it does not touch the others. Only
    // IsObjectType is derived: it is true unless 0x20 or 0x80 is set, so graphic attributes and
    // document descriptions do not count. 0xFB is every bit except 0x04, which leaves CanCreate as
    // the only flag that is off besides IsObjectType.
    const Case cases[] = {
        {0x00, false, false, false, false, false, true}, {0x04, true, false, false, false, false, true},
        {0x10, false, true, false, false, false, true},  {0x20, false, false, true, false, false, false},
        {0x40, false, false, false, true, false, true},  {0x80, false, false, false, false, true, false},
        {0xFB, false, true, true, true, true, false},
    };
    auto objectType = TW_Borlex::CreateRoot<TWClass_ObjectType>();
    for (const Case& c : cases) {
        objectType->SetOptions(c.Options);
        SCOPED_TRACE(c.Options);
        EXPECT_EQ(objectType->CanCreate(), c.CanCreate);
        EXPECT_EQ(objectType->CanCreateMesProgramms(), c.MesProgramms);
        EXPECT_EQ(objectType->IsGraphicAttribute(), c.GraphicAttribute);
        EXPECT_EQ(objectType->HasDynamicUnits(), c.DynamicUnits);
        EXPECT_EQ(objectType->IsDocumentDescription(), c.DocumentDescription);
        EXPECT_EQ(objectType->IsObjectType(), c.ObjectType);
    }
}

TEST(ObjectTypes, LinkedObjectTypesDepthFirstWithoutRepeats)
{
    auto objectTypes = TW_Borlex::CreateRoot<TWClass_ObjectTypes>();
    // The links form a cycle, A to B to C and back to A, with one unknown name and some in lower
    // case. A search that did not remember what it has listed would never end.
    TWClass_ObjectType* a = AddObjectType(*objectTypes, u"A"_s, {u"B"_s, u"MISSING"_s, u"D"_s});
    AddObjectType(*objectTypes, u"B"_s, {u"C"_s});
    AddObjectType(*objectTypes, u"C"_s, {u"A"_s, u"b"_s});
    AddObjectType(*objectTypes, u"D"_s, {u"a"_s});

    QStringList list;
    a->GetLinkedObjectTypesRecursive(objectTypes.get(), list);
    // B is followed down to C and on to A before D has its turn; level by level the order would be
    // B, D, C, A. The starting type is not listed in advance and appears only because C links back
    // to it. MISSING has no object type and is left out, and "b" and "a" count as repeats.
    EXPECT_EQ(list, (QStringList{u"B"_s, u"C"_s, u"A"_s, u"D"_s}));

    // Without definitions above the object types there is nothing to look them up in.
    list.clear();
    // This overload looks for the collection through the owner of the definitions. The collection
    // here is a root, so even links to its own members are not found.
    a->GetLinkedObjectTypesRecursive(list);
    EXPECT_TRUE(list.isEmpty());
}

TEST(ObjectTypes, LinkedObjectTypesOfTheParentDefinitions)
{
    // The class is fetched by its number and created through the registry, so the test needs no
    // header for it.
    const TW_MetaClass* definitionsClass = TW_ClassRegistry::Current().GetBorlexClass(951);
    ASSERT_NE(definitionsClass, nullptr);
    std::unique_ptr<TW_Borlex> definitions = TW_Borlex::CreateRoot(*definitionsClass);
    // SetObject returns the base class, hence the cast. The collection must be a child of the
    // definitions, since that is the way up that the search without a collection argument takes.
    auto* objectTypes = static_cast<TWClass_ObjectTypes*>(
        definitions->SetObject(1, TW_Borlex::CreateChild<TWClass_ObjectTypes>(definitions.get())));
    TWClass_ObjectType* a = AddObjectType(*objectTypes, u"A"_s, {u"B"_s});
    AddObjectType(*objectTypes, u"B"_s, {u"A"_s});
    QStringList list;
    a->GetLinkedObjectTypesRecursive(list);
    // The same short cycle as above, now found through the parent: A is listed because B links to
    // it.
    EXPECT_EQ(list, (QStringList{u"B"_s, u"A"_s}));
}

// Only the object manager's definitions holder shows what an object type is made of.
TEST(ObjectTypes, ChildNodesBelowTheDefinitionsHolder)
{
    const TW_MetaClass* holderClass = TW_ClassRegistry::Current().GetBorlexClass(1256);
    ASSERT_NE(holderClass, nullptr);
    std::unique_ptr<TW_Borlex> holder = TW_Borlex::CreateRoot(*holderClass);
    // The collection is placed in the holder as its child, since the tree looks at what lies above
    // the object type to decide whether to show details.
    auto* objectTypes = static_cast<TWClass_ObjectTypes*>(
        holder->SetObject(1, TW_Borlex::CreateChild<TWClass_ObjectTypes>(holder.get())));
    TWClass_ObjectType* objectType = AddObjectType(*objectTypes, u"W1BORLOG"_s);
    auto* category = objectType->InputCategories()->AddClassToCollection<TWClass_ObjectTypeInputCategory>();
    category->SetCategoryCode(u"LAB"_s);
    category->SetCategoryName(u"Laboratory"_s);
    objectType->ObjectTypeVersionOptionSets()
        ->AddClassToCollection<TWClass_ObjectTypeVersionOptionSet>()
        ->SetValidVersion(u"2.0.0"_s);

    // Replaces text 9315 with a known word, so that the expected tree does not depend on the real
    // wording. It has to live until the tree is built.
    TTextTableScope texts({{9315, u"LOCVARS"_s}});
    TW_FakeTreeViewHandler tree;
    objectType->TreeViewUI_AddRootClassTree(&tree);
    // The groups Tables and Input forms appear even though they are empty. A category is shown as
    // code and name, a version option by its valid version.
    EXPECT_EQ(tree.Dump(), u"W1BORLOG name(Display name,LOCVARS,Tables,Input forms,"
                           u"Data collection categories(LAB: Laboratory),Version options(2.0.0))"_s);

    // With no holder above it the same kind of object type gives a single node without children.
    auto alone = TW_Borlex::CreateRoot<TWClass_ObjectType>();
    alone->SetDisplayNameCLDefault(u"Alone"_s);
    TW_FakeTreeViewHandler otherTree;
    alone->TreeViewUI_AddRootClassTree(&otherTree);
    EXPECT_EQ(otherTree.Dump(), u"Alone"_s);
}

TEST(ObjectTypes, CollectionEditsTheTablesAndDictionariesOfEveryObjectType)
{
    auto objectTypes = TW_Borlex::CreateRoot<TWClass_ObjectTypes>();
    TWClass_ObjectType* first = AddObjectType(*objectTypes, u"W1BORLOG"_s);
    TWClass_ObjectType* second = AddObjectType(*objectTypes, u"W2BORLOG"_s);
    for (TWClass_ObjectType* objectType : {first, second}) {
        objectType->TableNames()->AddString(u"HEAD"_s);
        objectType->ObjectTypeDictionaries()->AddString(u"GEO"_s);
    }
    // Two names that differ only in case, to show below that an edit touches one entry and not all
    // that match.
    first->TableNames()->AddString(u"layer"_s);
    first->TableNames()->AddString(u"LAYER"_s);

    EXPECT_EQ(objectTypes->ObjectTypeByDescriptor(u"w2borlog"_s), second);
    EXPECT_EQ(objectTypes->ObjectTypeByDescriptor(u"W3BORLOG"_s), nullptr);

    // With false the first match is renamed in its place: "layer" becomes LAYER2, the later LAYER
    // stays, and an object type without the table is left unchanged.
    objectTypes->SetTableDescs(u"LAYER"_s, u"LAYER2"_s, false);
    EXPECT_EQ(TableNamesOf(*first), (QStringList{u"HEAD"_s, u"LAYER2"_s, u"LAYER"_s}));
    EXPECT_EQ(TableNamesOf(*second), (QStringList{u"HEAD"_s}));
    // With true the old name stays and the new one is appended, but only where the old one is
    // present. Both object types have HEAD, so both get HEAD2 at the end.
    objectTypes->SetTableDescs(u"head"_s, u"HEAD2"_s, true);
    EXPECT_EQ(TableNamesOf(*first), (QStringList{u"HEAD"_s, u"LAYER2"_s, u"LAYER"_s, u"HEAD2"_s}));
    EXPECT_EQ(TableNamesOf(*second), (QStringList{u"HEAD"_s, u"HEAD2"_s}));
    // Names are compared without case, so "Head" removes HEAD. HEAD2 stays because the whole name
    // has to match.
    objectTypes->DeleteTable(u"Head"_s);
    EXPECT_EQ(TableNamesOf(*first), (QStringList{u"LAYER2"_s, u"LAYER"_s, u"HEAD2"_s}));
    EXPECT_EQ(TableNamesOf(*second), (QStringList{u"HEAD2"_s}));
    objectTypes->ChangeDictionaryItemDescriptor(u"geo"_s, u"GEO2"_s);
    EXPECT_EQ(first->ObjectTypeDictionaries()->GetString(0), u"GEO2"_s);
    EXPECT_EQ(second->ObjectTypeDictionaries()->GetString(0), u"GEO2"_s);
}

TEST(ObjectTypes, DataSequenceTypesComeFromTheSystemLibrary)
{
    // Has to be read before the configuration is created, which points the program data to the
    // temporary folder.
    const QString savedRoot = ProgramDataFolder();
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(u"SYSLIB"_s);
    // Three lists, of which only the first has an entry, so a wrong order of the lists would show
    // in the counts below.
    const QByteArray document =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<BorlexClass Version=\"1.0\"><DataSequenceTypesHolder>"
        "<DataSequenceTypes ID=\"1\"><DataSequenceType P01ST=\"Cone\" P02ST=\"{G1}\"/>"
        "</DataSequenceTypes><DataSequenceTypes ID=\"2\"/><DataSequenceTypes ID=\"3\"/>"
        "</DataSequenceTypesHolder></BorlexClass>";
    // The file name is the descriptor in lower case with a fixed ending, while the object type
    // below has its descriptor in capitals.
    QFile file(folder.filePath(u"SYSLIB/w1borlog_sndtypes.sys"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(document);
    // The document must be written out before the object type reads it through a file of its own.
    file.close();
    CreateConfiguration({QString(), folder.path(), false, QString()});

    auto objectType = TW_Borlex::CreateRoot<TWClass_ObjectType>();
    objectType->SetDescriptor(u"W1BORLOG"_s);
    objectType->LoadDataSequenceTypes();
    TWClass_DataSequenceTypesHolder* holder = objectType->DataSequenceTypesHolder();
    EXPECT_EQ(holder->ObjectTypeDesc(), u"W1BORLOG"_s);
    ASSERT_EQ(holder->Count(), 3);
    // The lists are counted from 1 here, so this is the one with ID 1 that holds the single entry.
    EXPECT_EQ(holder->GetChildObject(1)->Count(), 1);
    // What was read is kept: a copy stores the same record.
    auto copy = TW_Borlex::CreateRoot<TWClass_DataSequenceTypesHolder>();
    copy->AssignClass(holder);
    EXPECT_EQ(copy->ObjectTypeDesc(), u"W1BORLOG"_s);
    EXPECT_EQ(copy->SaveToBytes(), holder->SaveToBytes());

    auto other = TW_Borlex::CreateRoot<TWClass_ObjectType>();
    // This descriptor contains path parts that point back to the library folder. No file is read
    // for it, yet the holder still takes over the descriptor unchanged.
    other->SetDescriptor(u"../SYSLIB/W1BORLOG"_s);
    other->LoadDataSequenceTypes();
    // Nothing read: the three lists are there and empty.
    EXPECT_EQ(other->DataSequenceTypesHolder()->CountTypes(), 0);
    EXPECT_EQ(other->DataSequenceTypesHolder()->ObjectTypeDesc(), u"../SYSLIB/W1BORLOG"_s);

    // The configuration and the folder are global, so later tests would otherwise look in a
    // temporary folder that is deleted when this test ends.
    FreeConfiguration();
    SetProgramDataFolder(savedRoot);
}

} // namespace ObjectTypesTest
