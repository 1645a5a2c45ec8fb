/*
 * Tests how objects travel over an in-memory clipboard: copying, recognising the stored class,
 * rebuilding the object, pasting it and working out which commands to offer. The fixture sets up
 * the class registry, then the memory clipboard and the scope bound to it, so the free clipboard
 * functions work on Memory. Helper functions produce the raw bytes of a record, either by storing
 * a real object or by hand, and the tests compare these with the clipboard content or damage them
 * on purpose. The command tests build small parent and item arrangements and compare the offered
 * options and change codes.
 */
#include "BorlexTestSupport.h"
#include "ClipboardTestClasses.h"
#include "TextTestPrinters.h"

#include "foundation/model/TBorlexMemoryClipboard.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TW_BorlexClipboard.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ClipboardTest {

using Opt = TClipInsertOption;

// The object's record as Store writes it.
QByteArray StoredRecord(TW_Borlex& object)
{
    // Store is called directly because SaveToBytes may put a stream header in front, and the
    // clipboard content has none.
    TBorlexStream stream;
    TSWriter writer(stream);
    object.Store(writer);
    return stream.Data();
}

// Builds the first four bytes of a record: marker, a zero byte and the class number with its low
// byte first. For marker 1 and class 9201 (hex 23F1) the bytes are 01 00 F1 23.
QByteArray RecordHeader(uint8_t marker, uint16_t classNumber)
{
    return QByteArray(1, char(marker)) + '\0' + char(classNumber & 0xff) + char(classNumber >> 8);
}

// Only whether the tree-view links are set matters to the clipboard commands; nothing is called
// through them.
void ConnectToTreeView(TW_Borlex& object)
{
    // Static storage keeps both addresses valid after the return. They merely serve as non-null
    // pointers and do not point to real tree-view objects, so a test must not trigger a call that
    // dereferences them.
    static char handler = 0;
    static char node = 0;
    object.SetTreeViewUI_Handler(reinterpret_cast<TWE_CustomTreeViewHandler*>(&handler));
    object.SetTreeViewUI_TreeNode(reinterpret_cast<TWE_TreeNode*>(&node));
}

// Returns the collection it was given, so a test can build and fill one in a single expression.
// Ownership stays with the caller, who has to put the raw pointer back into a unique_ptr.
template <class T> T* AddNamedItems(T* collection, std::initializer_list<QString> names)
{
    for (const QString& name : names)
        collection->template AddClassToCollection<TWClass_ClipItem>()->SetPVString(1, name);
    return collection;
}

// The member order matters: Scope refers to Memory, so Memory is declared first and outlives it.
// Members are destroyed in reverse, which ends the scope before the clipboard and the registry go
// away.
class Clipboard : public ::testing::Test
{
protected:
    TClipboardTestRegistry Classes;
    TBorlexMemoryClipboard Memory;
    TBorlexClipboardScope Scope{Memory};
};

TEST_F(Clipboard, CopiedBytesAreTheStoredRecordWithoutHeader)
{
    auto item = TW_Borlex::CreateRoot<TWClass_ClipItem>();
    item->SetPVString(1, u"AB"_s);
    item->SetPVInt32(2, -3);
    item->CopyToClipboard();
    // The literal pins the format name itself; the reads after it go through CFBorlexClass() and
    // would not notice a renamed format.
    ASSERT_TRUE(Memory.HasFormat(u"application/x-borlex-class"_s));
    EXPECT_EQ(Memory.GetData(CFBorlexClass()), StoredRecord(*item));

    // A class that writes a header in front of its files puts only its record on the clipboard.
    auto withHeader = TW_Borlex::CreateRoot<TWClass_ClipWithHeader>();
    withHeader->CopyToClipboard();
    EXPECT_EQ(Memory.GetData(CFBorlexClass()), StoredRecord(*withHeader));
    // This inequality proves that the header really exists in the saved form; without it the check
    // before would say nothing about leaving it out.
    EXPECT_NE(Memory.GetData(CFBorlexClass()), withHeader->SaveToBytes());
}

TEST_F(Clipboard, CopyAndPasteOntoTheSameClassGivesAnEqualObject)
{
    // The pointer is raw just long enough to pass through AddNamedItems; owner takes it over in
    // the next statement.
    auto items = AddNamedItems(TW_Borlex::CreateRoot<TWClass_ClipItems>().release(), {u"x"_s, u"y"_s});
    std::unique_ptr<TWClass_ClipItems> owner(items);
    owner->CopyToClipboard();
    EXPECT_EQ(ClipboardClassType(), &TWClass_ClipItems::StaticClass());

    std::unique_ptr<TW_Borlex> clip = CreateClassFromClipboard();
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->Compare_ClassIdenticalWith(owner.get()));

    auto target = TW_Borlex::CreateRoot<TWClass_ClipItems>();
    // The target starts empty and takes over both items. Comparing the saved bytes as well catches
    // a difference that the object comparison might not consider.
    target->ExecutePasteFromClipboard(clip.get(), Opt::tclpo_PasteClass);
    EXPECT_TRUE(target->Compare_ClassIdenticalWith(owner.get()));
    EXPECT_EQ(target->SaveToBytes(), owner->SaveToBytes());
}

// One clipboard content and the class that ClipboardClassType should report for it, null where the
// content is not accepted.
struct ClassTypeCase
{
    const char* Name;
    QByteArray Content; // empty: nothing under the format
    const TW_MetaClass* Expected;
};

TEST_F(Clipboard, ClipboardClassTypeNamesOnlyReadableRegisteredRecords)
{
    auto item = TW_Borlex::CreateRoot<TWClass_ClipItem>();
    // The class is read from the header alone: four bytes are enough without any item data, while
    // three bytes fail although the marker is right. Number 9299 must stay unregistered in
    // TClipboardTestRegistry for the last case to hold.
    const ClassTypeCase cases[] = {
        {"nothing", QByteArray(), nullptr},
        {"item", StoredRecord(*item), &TWClass_ClipItem::StaticClass()},
        {"first four bytes suffice", RecordHeader(1, TClipboardTestRegistry::ItemNumber),
         &TWClass_ClipItem::StaticClass()},
        {"marker 2", RecordHeader(2, TClipboardTestRegistry::ItemNumber), nullptr},
        {"too short", RecordHeader(1, TClipboardTestRegistry::ItemNumber).left(3), nullptr},
        {"unregistered", RecordHeader(1, 9299), nullptr},
    };
    for (const ClassTypeCase& c : cases) {
        // Clearing first makes an empty Content mean that the format is absent, not that it is
        // left over from the case before.
        Memory.Clear();
        if (!c.Content.isEmpty())
            Memory.SetData(CFBorlexClass(), c.Content);
        EXPECT_EQ(ClipboardClassType(), c.Expected) << c.Name;
    }
    // Another format is no object.
    Memory.SetData(u"text/plain"_s, StoredRecord(*item));
    EXPECT_EQ(ClipboardClassType(), nullptr);
    EXPECT_EQ(CreateClassFromClipboard(), nullptr);
}

TEST_F(Clipboard, DamagedRecordRaisesBadBlock)
{
    auto items = AddNamedItems(TW_Borlex::CreateRoot<TWClass_ClipItems>().release(), {u"a"_s, u"b"_s});
    std::unique_ptr<TWClass_ClipItems> owner(items);
    const QByteArray record = StoredRecord(*owner);
    // Records nested through one item each, the innermost without items: sound but for the depth.
    const auto nested = [](int depth) -> QByteArray {
        // A level is eight bytes: a header and a four-byte item count of 1, low byte first,
        // followed directly by the next record as its item. The innermost has count 0. So
        // nested(1) gives 16 bytes and nested(10) gives 88.
        QByteArray bytes;
        for (int i = 0; i < depth; ++i)
            bytes += RecordHeader(1, TClipboardTestRegistry::ItemNumber) + QByteArray("\x01\x00\x00\x00", 4);
        return bytes + RecordHeader(1, TClipboardTestRegistry::ItemNumber) + QByteArray(4, '\0');
    };
    // Depth 10 has to load, which shows that the hand-made layout is valid and that depth 1000
    // fails for its depth alone.
    Memory.SetData(CFBorlexClass(), nested(10));
    EXPECT_NE(CreateClassFromClipboard(), nullptr);
    // Bytes 4 to 7 hold the item count, here 2. Setting the lowest byte to FF and the highest to
    // 7F gives hex 7F0000FF, a huge count that is still positive as a signed 32-bit number.
    QByteArray hugeCount = record;
    hugeCount[4] = '\xff';
    hugeCount[7] = '\x7f';
    QByteArray badTag = record;
    // Byte 8 is the first one after header and count, which makes it the tag of the first item.
    badTag[8] = '\x0d';
    // Zero bytes under the format are a damaged record, unlike a missing format, for which
    // CreateClassFromClipboard returns null.
    const std::pair<const char*, QByteArray> cases[] = {
        {"marker 2", QByteArray(record).replace(0, 1, "\x02")},
        {"empty record", QByteArray("", 0)},
        {"cut short", record.left(record.size() - 3)},
        {"count beyond the bytes", hugeCount},
        {"unknown tag", badTag},
        {"nested too deeply", nested(1000)},
    };
    for (const auto& [name, bytes] : cases) {
        Memory.SetData(CFBorlexClass(), bytes);
        // Marker 2 raises the error here, although ClipboardClassType just answers null for it.
        EXPECT_EQ(ErrorNumberOf([] { CreateClassFromClipboard(); }), 1631) << name;
    }
    // A record of an unregistered class is no clipboard object.
    Memory.SetData(CFBorlexClass(), RecordHeader(1, 9299) + QByteArray(4, '\0'));
    EXPECT_EQ(CreateClassFromClipboard(), nullptr);
}

TEST_F(Clipboard, PastingTwoItemsOntoFiveGivesSevenWithNewSortIDs)
{
    auto target = std::unique_ptr<TWClass_ClipItems>(AddNamedItems(
        TW_Borlex::CreateRoot<TWClass_ClipItems>().release(), {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
    auto source = std::unique_ptr<TWClass_ClipItems>(
        AddNamedItems(TW_Borlex::CreateRoot<TWClass_ClipItems>().release(), {u"six"_s, u"seven"_s}));
    // The first source item gets a child under the optional ident 3, so that the paste has a
    // descendant to carry along. SetObject takes over the new object.
    source->CollectionItemClass(0)->SetObject(3, TW_Borlex::CreateRoot<TWClass_ClipItem>());
    source->CopyToClipboard();
    std::unique_ptr<TW_Borlex> clip = CreateClassFromClipboard();
    ASSERT_NE(clip, nullptr);

    TTW_ClipboardInfo info;
    target->GetClipboardInfo(&clip->ClassType(), info);
    ASSERT_TRUE(info.ClipboardInfo.testFlag(Opt::tclpo_AddItems));
    target->ExecutePasteFromClipboard(clip.get(), Opt::tclpo_AddItems);

    ASSERT_EQ(target->Count(), 7);
    // The pasted items land at indexes 5 and 6 and have to continue the target's numbering with
    // SortIDs 6 and 7. AfterUserAddCount is a plain member and not part of the record, so a value
    // of 1 means exactly one hook call on this very object.
    for (qsizetype i = 5; i < 7; ++i) {
        auto* added = static_cast<TWClass_ClipItem*>(target->CollectionItemClass(i));
        EXPECT_EQ(added->SortID, i + 1);
        EXPECT_EQ(added->Ident(), 0);
        EXPECT_EQ(added->GetPVString(1), i == 5 ? u"six"_s : u"seven"_s);
        EXPECT_EQ(added->AfterUserAddCount, 1);
    }
    // The user hook runs on the descendants of a pasted item too.
    auto* nested = static_cast<TWClass_ClipItem*>(target->CollectionItemClass(5)->GetChildObject(3));
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->AfterUserAddCount, 1);
}

TEST_F(Clipboard, PastingOneItemAppendsIt)
{
    auto target = std::unique_ptr<TWClass_ClipItems>(
        AddNamedItems(TW_Borlex::CreateRoot<TWClass_ClipItems>().release(), {u"1"_s, u"2"_s}));
    auto item = TW_Borlex::CreateRoot<TWClass_ClipItem>();
    item->SetPVString(1, u"pasted"_s);
    // A single object of the item class is accepted like a collection of one. The unique_ptr keeps
    // owning it, so the target has to append a copy.
    target->ExecutePasteFromClipboard(item.get(), Opt::tclpo_AddItems);
    ASSERT_EQ(target->Count(), 3);
    EXPECT_EQ(target->CollectionItemClass(2)->SortID, 3);
    EXPECT_EQ(target->CollectionItemClass(2)->GetPVString(1), u"pasted"_s);

    // A collection that refuses additions stays as it is; so does one offered another option.
    target->AllowAdd = false;
    target->ExecutePasteFromClipboard(item.get(), Opt::tclpo_AddItems);
    target->ExecutePasteFromClipboard(item.get(), Opt::tclpo_DeleteElement);
    EXPECT_EQ(target->Count(), 3);
}

TEST_F(Clipboard, PastingACollectionOntoItselfCopiesFirst)
{
    auto target = std::unique_ptr<TWClass_ClipItems>(
        AddNamedItems(TW_Borlex::CreateRoot<TWClass_ClipItems>().release(), {u"1"_s, u"2"_s}));
    // Source and target are the same object. Appending while walking the live list would keep
    // meeting the new items; a copy taken first gives 2 + 2 = 4.
    target->ExecutePasteFromClipboard(target.get(), Opt::tclpo_AddItems);
    EXPECT_EQ(target->Count(), 4);
    // Here the source is one of the items being replaced, so it would be gone before its content
    // is read if it were not copied first.
    target->ExecutePasteFromClipboard(target->CollectionItemClass(0), Opt::tclpo_ReplaceItems);
    EXPECT_EQ(target->Count(), 2); // the first item's two values
}

// Describes one arrangement and the expected answer. With Collection set, OwnItems and Limited
// shape the collection and ParentItems is ignored. Otherwise the object is an item, and
// ParentItems decides between an unlimited parent without tree view (-1) and a limited, connected
// one.
struct InfoCase
{
    const char* Name;
    int ParentItems; // items of a limited parent (2 to 3) connected to a tree view; -1: none
    bool Collection; // the object: a collection of ClipItems (else a ClipItem)
    int OwnItems;    // items of that collection
    bool Limited;    // the collection is the limited one
    const TW_MetaClass* Clip;
    TClipInsertOptions Expected;
    uint16_t ClassChangeMsg;
    uint16_t ItemsChangeMsg;
};

TEST_F(Clipboard, GetClipboardInfoOffersTheFittingCommands)
{
    const TW_MetaClass* item = &TWClass_ClipItem::StaticClass();
    const TW_MetaClass* items = &TWClass_ClipItems::StaticClass();
    const TW_MetaClass* limited = &TWClass_ClipLimited::StaticClass();
    // The limits of 2 and 3 drive the results. Three items leave no room, so adding and inserting
    // disappear, but one may be deleted; with two items it is the other way round. PasteClass
    // needs an item on the clipboard, ReplaceItems the collection's own class. Code 31 comes from
    // the item class, 77 and 78 from the PropsMsg of the collection that would change.
    const InfoCase cases[] = {
        {"full collection", -1, true, 3, true, limited, Opt::tclpo_CopyClass, 0, 0},
        {"limited collection with room", -1, true, 2, true, item,
         Opt::tclpo_CopyClass | Opt::tclpo_AddItems | Opt::tclpo_AddNewElement, 0, 78},
        {"collection, own class", -1, true, 5, false, items,
         Opt::tclpo_CopyClass | Opt::tclpo_ReplaceItems | Opt::tclpo_AddItems | Opt::tclpo_AddNewElement, 0,
         77},
        {"collection, item class", -1, true, 5, false, item,
         Opt::tclpo_CopyClass | Opt::tclpo_AddItems | Opt::tclpo_AddNewElement, 0, 77},
        {"collection, empty clipboard", -1, true, 0, false, nullptr,
         Opt::tclpo_CopyClass | Opt::tclpo_AddNewElement, 0, 77},
        {"item without tree view", -1, false, 0, false, item, Opt::tclpo_CopyClass | Opt::tclpo_PasteClass,
         31, 0},
        {"item, parent at its minimum", 2, false, 0, false, item,
         Opt::tclpo_CopyClass | Opt::tclpo_PasteClass | Opt::tclpo_InsertNewElement |
             Opt::tclpo_AddNewElement,
         31, 78},
        {"item, parent at its maximum", 3, false, 0, false, items,
         Opt::tclpo_CopyClass | Opt::tclpo_DeleteElement, 31, 78},
    };
    for (const InfoCase& c : cases) {
        // The parent owns the whole arrangement and object merely points into it, so parent has to
        // live until the checks are done.
        std::unique_ptr<TW_Borlex> parent;
        const TW_Borlex* object = nullptr;
        if (c.Collection) {
            parent = TW_Borlex::CreateRoot(c.Limited ? *limited : *items);
            for (int i = 0; i < c.OwnItems; ++i)
                parent->AddClassToCollection<TWClass_ClipItem>();
            object = parent.get();
        } else if (c.ParentItems < 0) {
            // This parent has no tree-view links, which is why the case expects neither insertion
            // nor deletion for its item.
            parent = TW_Borlex::CreateRoot(*items);
            object = parent->AddClassToCollection<TWClass_ClipItem>();
        } else {
            parent = TW_Borlex::CreateRoot(*limited);
            for (int i = 0; i < c.ParentItems; ++i)
                parent->AddClassToCollection<TWClass_ClipItem>();
            ConnectToTreeView(*parent);
            object = parent->CollectionItemClass(0);
        }
        TTW_ClipboardInfo info;
        // A leftover name shows whether GetClipboardInfo resets the structure it is given; the
        // full collection must end up with an empty name.
        info.ItemClassName = u"stale"_s;
        object->GetClipboardInfo(c.Clip, info);
        EXPECT_EQ(info.ClipboardInfo.toInt(), c.Expected.toInt()) << c.Name;
        EXPECT_EQ(info.ClassChangeMsg, c.ClassChangeMsg) << c.Name;
        EXPECT_EQ(info.ItemsChangeMsg, c.ItemsChangeMsg) << c.Name;
        const bool full = c.Collection && c.Limited && c.OwnItems == 3;
        EXPECT_EQ(info.ItemClassName, full ? QString() : u"Clip item"_s) << c.Name;
    }
}

TEST_F(Clipboard, ReadyMadeAnswers)
{
    auto parent = TW_Borlex::CreateRoot<TWClass_ClipLimited>();
    parent->AddClassToCollection<TWClass_ClipItem>();
    parent->AddClassToCollection<TWClass_ClipItem>();
    parent->AddClassToCollection<TWClass_ClipItem>();
    ConnectToTreeView(*parent);
    TTW_ClipboardInfo info;

    // No maximum check here; deletion above the minimum.
    parent->CollectionItemClass(0)->CheckBasicClipboardInfo(&TWClass_ClipItem::StaticClass(), 12, info);
    // With three items GetClipboardInfo withholds insertion and adding, as the last case of its
    // table shows; this call keeps both. The code 12 passed in takes the place of the item's own
    // 31.
    EXPECT_EQ(info.ClipboardInfo.toInt(),
              (Opt::tclpo_CopyClass | Opt::tclpo_PasteClass | Opt::tclpo_InsertNewElement |
               Opt::tclpo_AddNewElement | Opt::tclpo_DeleteElement)
                  .toInt());
    EXPECT_EQ(info.ClassChangeMsg, 12);
    EXPECT_EQ(info.ItemsChangeMsg, 0);
    EXPECT_EQ(info.ItemClassName, u"Clip item"_s);

    // The same info is reused with the previous answer still in it, so the class code has to go
    // from 12 back to 0. Adding is offered although the collection is at its maximum of three.
    parent->CheckCollectionClipboardInfo(&TWClass_ClipItem::StaticClass(), &TWClass_ClipItem::StaticClass(),
                                         info, 44, u"Items"_s);
    EXPECT_EQ(info.ClipboardInfo.toInt(),
              (Opt::tclpo_CopyClass | Opt::tclpo_AddItems | Opt::tclpo_AddNewElement).toInt());
    EXPECT_EQ(info.ClassChangeMsg, 0);
    EXPECT_EQ(info.ItemsChangeMsg, 44);
    EXPECT_EQ(info.ItemClassName, u"Items"_s);

    // Two null classes are equal as pointers but must not count as a match, so AddItems is missing
    // from the answer.
    parent->CheckCollectionClipboardInfo(nullptr, nullptr, info, 0, QString());
    EXPECT_EQ(info.ClipboardInfo.toInt(), (Opt::tclpo_CopyClass | Opt::tclpo_AddNewElement).toInt());
}

TEST_F(Clipboard, StreamFormsMoveWholeStreams)
{
    TBorlexStream stream(QByteArray("payload"));
    ASSERT_TRUE(CopyToClipboardFormat(stream, u"application/x-borlex-test"_s));
    TBorlexStream pasted(QByteArray("old"));
    // Only the test format is filled, so asking for another one fails, and a failed paste has to
    // leave the target stream untouched.
    EXPECT_FALSE(PasteFromClipboardFormat(pasted, CFBorlexClass()));
    EXPECT_EQ(pasted.Data(), QByteArray("old"));
    EXPECT_TRUE(PasteFromClipboardFormat(pasted, u"application/x-borlex-test"_s));
    EXPECT_EQ(pasted.Data(), QByteArray("payload"));
    // The position is back at the start, so a reader gets the pasted bytes from the first one on.
    EXPECT_EQ(pasted.Position(), 0);
}

} // namespace ClipboardTest
