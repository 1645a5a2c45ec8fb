/*
 * Follows paths of steps through a small object model and checks what the steps report. A path is
 * a list of items, each naming a class without its "TWClass_" prefix and optionally an identifier.
 * ObjectPathResolve walks them from a start object, finds the matching child or collection entry,
 * and leaves a state and, on failure, a message in the item. The fixture must register a class
 * before a path can name it, and it fills the folder's collection with the entries to be found.
 * Further tests cover refused inserts, saving and loading a path, and the shortening of class
 * names in messages.
 */
#include "BorlexTestSupport.h"
#include "TextTestPrinters.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_BorlexObjectPath.h"
#include "foundation/model/TW_BorlexObjectPathItem.h"
#include "foundation/model/TW_BorlexObjectPathItems.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A small model to follow paths through: a root with a folder (of a derived class), the folder
// with a collection of named entries. Each ends with the "TWClass_" prefix that paths require.
class TWClass_PathTestEntry : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PathTestEntry)
    void InitProperties() override
    {
        TW_Borlex::InitProperties();
        InitProperty<TW_PropertyString>(1);
    }
    // The text that the identifier in a path step is compared with, here the name in property 1.
    QString ObjectPathCollectionItemIdentifier() const override { return GetPVString(1); }
};

class TWClass_PathTestEntries : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PathTestEntries)
    void InitProperties() override
    {
        TW_Borlex::InitProperties();
        LoadClassCollection(TWClass_PathTestEntry::StaticClass());
    }
    void GetCollectionClassInfo(TCollectionOptions& options) const override
    {
        TW_Borlex::GetCollectionClassInfo(options);
        // Set after the base call so that the base cannot overwrite it. A step into this
        // collection that names an unrelated class ends in cpts_InvalidClassName.
        options.CollectionClass = &TWClass_PathTestEntry::StaticClass();
    }
};

// A path that ends at a folder stands for the folder's entries.
class TWClass_PathTestFolder : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PathTestFolder)
    void InitProperties() override
    {
        TW_Borlex::InitProperties();
        InitProperty<TW_PropertyString>(1);
        InitBorlexClass<TWClass_PathTestEntries>(2);
    }
    TW_Borlex* ObjectPathLastItem(TWClass_BorlexObjectPathItem* /*pathItem*/) override
    {
        // Child 2 is the entries collection. It replaces the folder only when the folder is the
        // last step; a path that goes on still continues from the folder itself.
        return GetChildObject(2);
    }
};

// The root holds this class while paths name PathTestFolder, which shows that a child also matches
// through its base class.
class TWClass_PathTestSubFolder : public TWClass_PathTestFolder
{
    BORLEX_CLASS(TWClass_PathTestSubFolder)
};

// Its lookups fail with a chained error of two lines.
class TWClass_PathTestBroken : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PathTestBroken)
    TW_Borlex* ObjectPathFindItem(uint16_t /*classNumber*/,
                                  TWClass_BorlexObjectPathItem* /*pathItem*/) override
    {
        // An error is thrown and caught at once to get a real chain: "disk gone" is the cause, and
        // RaiseChainedError adds "cannot read folder" and throws again.
        try {
            throw EBorlexError::CreateStr(u"disk gone"_s);
        } catch (const std::exception& e) {
            RaiseChainedError(e, 1, u"cannot read folder"_s);
        }
    }
};

class TWClass_PathTestRoot : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PathTestRoot)
    void InitProperties() override
    {
        TW_Borlex::InitProperties();
        InitProperty<TW_PropertyInt32>(1);
        InitBorlexClass<TWClass_PathTestSubFolder>(2);
        InitBorlexClass<TWClass_PathTestBroken>(3);
    }
};

BORLEX_CLASS_IMPL(TWClass_PathTestEntry, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_PathTestEntries, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_PathTestFolder, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_PathTestSubFolder, TWClass_PathTestFolder)
BORLEX_CLASS_IMPL(TWClass_PathTestBroken, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_PathTestRoot, TW_Borlex)

namespace ObjectPathTestDetail {

class ObjectPaths : public ::testing::Test
{
protected:
    ObjectPaths() : Scope(Registry)
    {
        // The number stands for the class in other calls: the insert test passes 5001 for
        // TWClass_PathTestEntry.
        Registry.RegisterBorlexClass(TWClass_BorlexObjectPathItem::StaticClass(), 1061);
        Registry.RegisterBorlexClass(TWClass_BorlexObjectPathItems::StaticClass(), 1062);
        Registry.RegisterBorlexClass(TWClass_BorlexObjectPath::StaticClass(), 1063);
        Registry.RegisterBorlexClass(TWClass_PathTestEntry::StaticClass(), 5001);
        Registry.RegisterBorlexClass(TWClass_PathTestEntries::StaticClass(), 5002);
        Registry.RegisterBorlexClass(TWClass_PathTestFolder::StaticClass(), 5003);
        Registry.RegisterBorlexClass(TWClass_PathTestSubFolder::StaticClass(), 5004);
        Registry.RegisterBorlexClass(TWClass_PathTestBroken::StaticClass(), 5005);
        Registry.RegisterBorlexClass(TWClass_PathTestRoot::StaticClass(), 5006);
        // Root's child 2 is the folder, and the folder's child 2 is the collection.
        Entries = Root->GetChildObject(2)->GetChildObject(2);
        // The order fixes the indexes that the tests use: First is 0, ABC is 1 and the name with
        // the umlaut is 2.
        for (const char16_t* name : {u"First", u"ABC", u"\u00C4rger"})
            Entries->AddClassToCollection<TWClass_PathTestEntry>()->SetPVString(1, QString::fromUtf16(name));
    }

    QList<TBorlexObjectPathItemState> States() const
    {
        QList<TBorlexObjectPathItemState> states;
        for (qsizetype i = 0; i < Path->PathItemCount(); ++i)
            states.append(Path->PathItem(i)->PathItemState());
        return states;
    }

    // Declared before Scope, which is constructed from it: members are built in this order and
    // destroyed in reverse, so the scope ends before its registry does.
    TW_ClassRegistry Registry;
    TW_ClassRegistryScope Scope;
    TTextTableScope Texts{
        {4697, u"The specified class name '%s' is invalid."_s},
        {4698, u"The specified class '%s' is not a subclass of the parent class '%s'."_s},
        {4699, u"The specified object ID '%s' is invalid."_s},
        {4700,
         u"Adding a class '%s' with the function InsertObject is not supported by the parent class '%s'."_s},
    };
    std::unique_ptr<TWClass_PathTestRoot> Root = TW_Borlex::CreateRoot<TWClass_PathTestRoot>();
    std::unique_ptr<TWClass_BorlexObjectPath> Path = TW_Borlex::CreateRoot<TWClass_BorlexObjectPath>();
    TW_Borlex* Entries = nullptr;
};

TEST_F(ObjectPaths, AFullPathReachesTheItemAndEveryStepSucceeds)
{
    Path->AddPathItem(u"PathTestFolder"_s);
    Path->AddPathItem(u"PathTestEntries"_s);
    Path->AddPathItem(u"PathTestEntry"_s, u"ABC"_s, true);

    // The folder step matches the derived folder class.
    EXPECT_EQ(Root->ObjectPathResolve(Path.get(), 0), Entries->At(1));
    EXPECT_EQ(States(), QList({cpts_Successful, cpts_Successful, cpts_Successful}));
    QString message;
    EXPECT_FALSE(Path->HasStateMessage(message));

    // Starting at a later step follows only the rest.
    EXPECT_EQ(Root->GetChildObject(2)->ObjectPathResolve(Path.get(), 1), Entries->At(1));
    // Step 3 is one past the last of 0 to 2, which gives nullptr, not the start object.
    EXPECT_EQ(Root->ObjectPathResolve(Path.get(), 3), nullptr);
}

TEST_F(ObjectPaths, TheLastStepAsksTheFoundObjectWhatItStandsFor)
{
    Path->AddPathItem(u"PathTestFolder"_s);
    EXPECT_EQ(Root->ObjectPathResolve(Path.get(), 0), Entries);
    // Mid-path the folder itself is followed.
    Path->AddPathItem(u"PathTestEntries"_s);
    // If the first step had already swapped the folder for its entries, PathTestEntries would be
    // looked up inside a collection of another item class and fail.
    EXPECT_EQ(Root->ObjectPathResolve(Path.get(), 0), Entries);
}

struct IdentifierCase
{
    const char16_t* Identifier;
    bool CaseSensitive;
    qsizetype FoundIndex; // -1: not found
};

class ObjectPathIdentifiers : public ObjectPaths, public ::testing::WithParamInterface<IdentifierCase>
{
};

TEST_P(ObjectPathIdentifiers, MatchIgnoringAToZCaseUnlessTheStepSaysOtherwise)
{
    const IdentifierCase& row = GetParam();
    // The path keeps the step and the result is only a pointer to it, so its state can be read
    // after resolving.
    TWClass_BorlexObjectPathItem* step =
        Path->AddPathItem(u"PathTestEntry"_s, QString::fromUtf16(row.Identifier), row.CaseSensitive);
    // Starts at the collection itself, so the path needs only the entry step.
    TW_Borlex* found = Entries->ObjectPathResolve(Path.get(), 0);
    if (row.FoundIndex < 0) {
        EXPECT_EQ(found, nullptr);
        EXPECT_EQ(step->PathItemState(), cpts_InvalidObjectIdentifier);
        EXPECT_EQ(step->PathItemStateMessage(),
                  u"The specified object ID '"_s + QString::fromUtf16(row.Identifier) + u"' is invalid."_s);
    } else {
        EXPECT_EQ(found, Entries->At(row.FoundIndex));
        EXPECT_EQ(step->PathItemState(), cpts_Successful);
    }
}

// The stored name begins with a capital A umlaut. The same letter followed by RGER matches,
// because those letters fold; the small a umlaut does not. An empty identifier finds nothing
// rather than the first entry.
INSTANTIATE_TEST_SUITE_P(
    Steps, ObjectPathIdentifiers,
    ::testing::Values(IdentifierCase{u"abc", false, 1}, IdentifierCase{u"ABC", true, 1},
                      IdentifierCase{u"abc", true, -1}, IdentifierCase{u"first", false, 0},
                      // Only A to Z fold.
                      IdentifierCase{u"\u00E4rger", false, -1}, IdentifierCase{u"\u00C4RGER", false, 2},
                      IdentifierCase{u"", false, -1}, IdentifierCase{u"Second", false, -1}));

TEST_F(ObjectPaths, AnUnregisteredClassNameStopsThePathAtThatStep)
{
    Path->AddPathItem(u"PathTestFolder"_s);
    Path->AddPathItem(u"NoSuchClass"_s);
    Path->AddPathItem(u"PathTestEntry"_s, u"ABC"_s, false);

    EXPECT_EQ(Root->ObjectPathResolve(Path.get(), 0), nullptr);
    // The walk ends at the failing step, so the third was never tried and still has cpts_Unknown.
    EXPECT_EQ(States(), QList({cpts_Successful, cpts_InvalidClassName, cpts_Unknown}));
    QString message;
    EXPECT_TRUE(Path->HasStateMessage(message));
    EXPECT_EQ(message, u"The specified class name 'NoSuchClass' is invalid."_s);
}

TEST_F(ObjectPaths, ARegisteredClassThatIsNotTheCollectionsItemClassIsRefused)
{
    Path->AddPathItem(u"PathTestFolder"_s, u"ABC"_s, false);
    EXPECT_EQ(Entries->ObjectPathResolve(Path.get(), 0), nullptr);
    // The class decides before the identifier does: "ABC" exists in the collection, yet the state
    // blames the class name.
    EXPECT_EQ(Path->PathItem(0)->PathItemState(), cpts_InvalidClassName);
    EXPECT_EQ(
        Path->PathItem(0)->PathItemStateMessage(),
        u"The specified class 'PathTestFolder' is not a subclass of the parent class 'PathTestEntries'."_s);
}

TEST_F(ObjectPaths, AChildOfAnotherClassIsRefusedOutsideCollections)
{
    // Registered, but the root has no such child.
    Path->AddPathItem(u"BorlexObjectPath"_s);
    // An unregistered name ends in the same state, cpts_InvalidClassName; only the message tells
    // the two apart.
    EXPECT_EQ(Root->ObjectPathResolve(Path.get(), 0), nullptr);
    EXPECT_EQ(Path->PathItem(0)->PathItemState(), cpts_InvalidClassName);
    EXPECT_EQ(
        Path->PathItem(0)->PathItemStateMessage(),
        u"The specified class 'BorlexObjectPath' is not a subclass of the parent class 'PathTestRoot'."_s);
}

TEST_F(ObjectPaths, AnExceptionWhileFollowingAStepIsReportedInTheStepNewestLineFirst)
{
    Path->AddPathItem(u"PathTestBroken"_s);
    Path->AddPathItem(u"PathTestEntry"_s);
    EXPECT_EQ(Root->ObjectPathResolve(Path.get(), 0), nullptr);
    // Finding the broken object works; the exception comes when the next step asks it to look up
    // PathTestEntry.
    EXPECT_EQ(States(), QList({cpts_Successful, cpts_Exception}));
    // The later message "cannot read folder" comes before its cause, and the two lines are joined
    // with CR LF.
    EXPECT_EQ(Path->PathItem(1)->PathItemStateMessage(), u"cannot read folder\r\ndisk gone"_s);
}

TEST_F(ObjectPaths, TheBaseClassRefusesToInsertAndSaysWhy)
{
    TWClass_BorlexObjectPathItem* step = Path->AddPathItem(u"PathTestEntry"_s);
    EXPECT_EQ(Entries->ObjectPathInsertObject(5001, step, TWVariant(u"<x/>"_s)), nullptr);
    EXPECT_EQ(Entries->Count(), 3);
    EXPECT_EQ(step->PathItemState(), cpts_InvalidInsertObject);
    EXPECT_EQ(step->PathItemStateMessage(),
              u"Adding a class 'PathTestEntry' with the function InsertObject is not "
              u"supported by the parent class 'PathTestEntries'."_s);
    // Without a step there is nowhere to report, and the result is still nullptr.
    EXPECT_EQ(Entries->ObjectPathInsertObject(5001, nullptr, TWVariant(u"<x/>"_s)), nullptr);
}

TEST_F(ObjectPaths, APathSurvivesTheObjectStreamWithItsStatesAndOptions)
{
    TWClass_BorlexObjectPathItem* first = Path->AddPathItem(u"PathTestFolder"_s, u"id"_s, true);
    // State, message, identifier, case flag and options are all filled in, so that a value lost on
    // the way would show.
    first->SetState(cpts_InvalidModifyObject, u"why"_s);
    auto options = TW_Borlex::CreateRoot<TWClass_PathTestEntry>();
    options->SetPVString(1, u"option"_s);
    // Hands over ownership; options is empty from here on.
    first->SetPathItemOptions(std::move(options));
    Path->AddPathItem(u"PathTestEntry"_s);

    auto loaded = TW_Borlex::CreateRoot<TWClass_BorlexObjectPath>();
    // Goes through bytes into a second, fresh path, so what is read back comes from the stream and
    // not from the first path.
    loaded->LoadFromBytes(Path->SaveToBytes());
    ASSERT_EQ(loaded->PathItemCount(), 2);
    const TWClass_BorlexObjectPathItem* step = loaded->PathItem(0);
    EXPECT_EQ(step->BorlexClassName(), u"PathTestFolder"_s);
    EXPECT_EQ(step->BorlexObjectIdentifier(), u"id"_s);
    EXPECT_TRUE(step->CaseSensitiveIdentifier());
    EXPECT_EQ(step->PathItemState(), cpts_InvalidModifyObject);
    EXPECT_EQ(step->PathItemStateMessage(), u"why"_s);
    ASSERT_NE(step->PathItemOptions(), nullptr);
    EXPECT_TRUE(step->PathItemOptions()->InheritsFrom(TWClass_PathTestEntry::StaticClass()));
    EXPECT_EQ(step->PathItemOptions()->GetPVString(1), u"option"_s);
    // Options stay absent where none were sent.
    EXPECT_EQ(loaded->PathItem(1)->PathItemOptions(), nullptr);
    EXPECT_EQ(loaded->PathItem(1)->PathItemState(), cpts_Unknown);
}

TEST(ObjectPathItem, MessagesShowParentClassNamesFromTheirFirstUnderscoreOn)
{
    // Everything up to and including the first underscore is cut, so A_B_C keeps B_C. A name
    // without one gives an empty text, not the name itself.
    const struct
    {
        const char16_t* Name;
        const char16_t* Shown;
    } cases[] = {
        {u"TWClass_BorlexObjectPath", u"BorlexObjectPath"},
        {u"TW_Borlex", u"Borlex"},
        {u"A_B_C", u"B_C"},
        {u"NoUnderscore", u""},
        {u"_Lead", u"Lead"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(TWClass_BorlexObjectPathItem::DisplayClassName(QString::fromUtf16(row.Name)),
                  QString::fromUtf16(row.Shown));
}

} // namespace ObjectPathTestDetail
