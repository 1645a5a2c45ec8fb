/*
 * Exercises tables, their records, structures and the table collection through small in-memory
 * tables, checking results, returned states and the handling of missing or out-of-range input. A
 * test commonly builds a table with MakeTable, fills it row by row with AddRow, runs an operation
 * and reads the outcome back through FieldNames, Column or the records themselves. The tables are
 * owned by local smart pointers, while record, structure and description pointers are borrowed
 * from them and must not outlive them. No state is kept between tests, so they can run in any
 * order. Where one operation has several variants, a local Case array lists inputs and expected
 * results and a loop builds a fresh table or reuses one for the checks.
 */
#include "BorlexTestSupport.h"
#include "TW_FakeViewHandlers.h"
#include "TextTestPrinters.h"

#include "foundation/model/TW_IDList.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TBorlexIntegerCollection.h"
#include "foundation/util/TW_SystemUtils.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TWFrame_TableCompareView.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Tables.h"

#include <QDate>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace TableTest {

// A table of the type with text fields of the names; the descriptor defaults to "T<type>".
std::unique_ptr<TWClass_Table> MakeTable(uint16_t type, const QStringList& fieldNames,
                                         const QString& descriptor = QString())
{
    // The caller owns the table; the description pointer used here belongs to it. An empty
    // descriptor cannot be requested through this helper: type 2 without a descriptor gives "T2".
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_TableDescription* description = table->TableStructure()->Description();
    description->SetTab_Desc(descriptor.isEmpty() ? u"T"_s + QString::number(type) : descriptor);
    description->SetTab_Type(type);
    for (const QString& name : fieldNames)
        table->TableStructure()->FieldDefs()->AddTextFieldDef(name, 40, QString());
    return table;
}

// A record with the values by field index; an empty text stores nothing.
TWClass_Record* AddRow(TWClass_Table& table, const QStringList& values, int32_t recordID = 0)
{
    // The returned record stays owned by the table. Filling values this way leaves its state at
    // trst_read, which other tests rely on when they expect untouched rows. More values than the
    // structure has fields are accepted, and RecordEmpty makes use of that. Rows added without a
    // recordID all carry 0, so a test that depends on distinct ids has to pass them.
    TWClass_Record* record = table.AppendRecord();
    for (qsizetype i = 0; i < values.size(); ++i)
        record->SetValue(i, values[i]);
    record->RecordID = recordID;
    return record;
}

// Names come in field order, so comparing the list checks the positions as well as the names.
QStringList FieldNames(const TWClass_Table& table)
{
    QStringList names;
    const TWClass_FieldDefs* fields = table.TableStructure()->FieldDefs();
    for (qsizetype i = 0; i < fields->Count(); ++i)
        names.append(fields->GetFieldName(i));
    return names;
}

// Gives one entry per row in row order. A row without a value at the index adds an empty text, so
// the size of the list always equals the record count and gaps stay visible.
QStringList Column(const TWClass_Table& table, qsizetype fieldIndex)
{
    QStringList values;
    for (int32_t i = 0; i < table.RecordCount(); ++i)
        values.append(table.GetRecord(i)->GetValue(fieldIndex));
    return values;
}

// Reads the clock on each call, so two calls on either side of midnight differ by a day.
// DefaultValues allows for this when it compares dates.
QString TodayPlus(int days)
{
    return QDate::currentDate().addDays(days).toString(u"dd.MM.yyyy"_s);
}

// --- Creation and properties ---

TEST(Table, FreshTableHasNothing)
{
    const auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    EXPECT_EQ(table->RecordCount(), 0);
    EXPECT_TRUE(table->Descriptor().isEmpty());
    EXPECT_TRUE(table->DisplayName().isEmpty());
    EXPECT_TRUE(table->EmptyTableClassData());
    // Structure and data exist right after creation, which is why MakeTable can go through
    // TableStructure() without a null check. ASSERT is used because a null here would make other
    // tests crash rather than fail.
    ASSERT_NE(table->TableStructure(), nullptr);
    ASSERT_NE(table->TableData(), nullptr);
}

// The system structure is found ignoring case, and the table takes the registered spelling:
// "locreg" gives "LOCREG". An unknown name still yields a table, one with an empty descriptor and
// no fields, so callers have to look at the descriptor or the fields rather than test for null.
TEST(Table, CreateFromSystemStructure)
{
    struct Case
    {
        QString Descriptor;
        QString ExpectedDescriptor;
        QStringList ExpectedFields;
    };
    const QStringList locreg = {u"PRJ_ID"_s,   u"LOCID"_s,    u"LOCTYPE"_s, u"INVID"_s,   u"OPT_PARAM"_s,
                                u"XCOORD"_s,   u"YCOORD"_s,   u"ZCOORDB"_s, u"ZCOORDE"_s, u"SHORTNAME"_s,
                                u"LONGNAME"_s, u"PHYSFILE"_s, u"LOCKINFO"_s};
    const Case cases[] = {
        {u"LOCREG"_s, u"LOCREG"_s, locreg},
        {u"locreg"_s, u"LOCREG"_s, locreg},
        {u"NOSUCHTAB"_s, QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Descriptor.toStdString());
        const auto table = TWClass_Table::CreateFromSystemStructure(c.Descriptor);
        EXPECT_EQ(table->Descriptor(), c.ExpectedDescriptor);
        EXPECT_EQ(FieldNames(*table), c.ExpectedFields);
        EXPECT_EQ(table->RecordCount(), 0);
        // The result is a root object, owned by the returned pointer alone.
        EXPECT_FALSE(table->HasParent());
    }
}

TEST(Table, AppendRecordThroughTheInterface)
{
    const auto table = MakeTable(2, {u"A"_s});
    IBorlexTable& intf = *table;
    IBorlexRecord* record = intf.AppendRecord_Intf();
    ASSERT_EQ(table->RecordCount(), 1);
    // Both sides are compared as interface pointers. With several base classes the address of the
    // interface part can differ from that of the record, so the cast makes clear which address is
    // meant.
    EXPECT_EQ(record, static_cast<IBorlexRecord*>(table->GetRecord(0)));
    // Writing through the interface and reading through the table shows that both reach the same
    // stored value.
    record->SetValue(0, u"set through the interface"_s);
    EXPECT_EQ(table->GetRecordFieldData(0, 0), u"set through the interface"_s);
}

TEST(Table, DisplayNameFallsBackToDescriptor)
{
    const auto table = MakeTable(2, {}, u"SCHICHT"_s);
    EXPECT_EQ(table->DisplayName(), u"SCHICHT"_s);
    EXPECT_EQ(table->GetUserClassName(), u"SCHICHT"_s);
    // The default display name takes precedence as soon as it is set, for both DisplayName and
    // GetUserClassName. The descriptor itself is not changed by it.
    table->TableStructure()->Description()->SetDisplayNameCLDefault(u"Layers"_s);
    EXPECT_EQ(table->DisplayName(), u"Layers"_s);
    EXPECT_EQ(table->GetUserClassName(), u"Layers"_s);
    // Paths and comparisons go by descriptor whatever the display name.
    EXPECT_EQ(table->ObjectPathCollectionItemIdentifier(), u"SCHICHT"_s);
    // The compare id is handed back through the variant, and the result tells whether there is
    // one. It must stay "SCHICHT" here although the display name is already "Layers".
    TWVariant id;
    EXPECT_TRUE(table->CollectionCompareItemID(id));
    EXPECT_EQ(id.ToString(), u"SCHICHT"_s);
}

TEST(Table, TableClassDataReplacesPlaceholder)
{
    const auto table = MakeTable(1, {});
    auto ids = TW_Borlex::CreateRoot<TWClass_IDList>();
    ids->AddID(5);
    // The table takes ownership of the list and becomes its parent, so the local pointer is empty
    // after the move and the list is reached only through TableClassData().
    table->SetTableClassData(std::move(ids));
    EXPECT_FALSE(table->EmptyTableClassData());
    ASSERT_TRUE(table->TableClassData()->InheritsFrom(TWClass_IDList::StaticClass()));
    EXPECT_EQ(table->TableClassData()->ParentBorlex(), table.get());
    // Passing null brings back the empty state of a new table instead of leaving the old list in
    // place.
    table->SetTableClassData(nullptr);
    EXPECT_TRUE(table->EmptyTableClassData());
}

TEST(Table, FrameClassFollowsCompareInformation)
{
    const auto table = MakeTable(1, {});
    // Class objects are compared by address, since each class is represented by one object.
    EXPECT_EQ(&table->GetFrameClass(nullptr), &TWClass_Table::StaticClass());
    // This call creates the compare information as a side effect, and its presence switches the
    // frame class from the table's own class to the compare view.
    table->Compare_BorlexCompareNeeded();
    EXPECT_EQ(&table->GetFrameClass(nullptr), &TWFrame_TableCompareView::StaticClass());
    EXPECT_TRUE(table->GetDisplayCompareFrame());
    // The image index has to be available even when the structure has been freed, so it must not
    // be read from the structure unconditionally.
    table->FreeObject(TWClass_Table::PropTableStructure);
    EXPECT_EQ(table->ClassImageIndex(), 71);
}

TEST(Table, ASharedStructureReadsAsItsCopyUntilTheTableTakesItsOwn)
{
    const std::shared_ptr<TWClass_Table> source =
        MakeTable(2, {u"PRJ_ID"_s, u"LOCID"_s, u"DEPTH"_s}, u"LAYER"_s);
    // This shared_ptr points to the structure but shares ownership of the whole source table. The
    // structure therefore lives as long as anyone holds this pointer or a copy of it, even if the
    // source pointer were released first.
    const std::shared_ptr<const TWClass_TableStructure> structure(source, source->TableStructure());
    const auto copied = TW_Borlex::CreateRoot<TWClass_Table>();
    copied->TableStructure()->AssignClass(structure.get());
    AddRow(*copied, {u"P"_s, u"1"_s, u"2.5"_s}, 1);
    // These bytes are the reference: a table that copied the structure outright. The sharing table
    // below has the same row and id, so its bytes must match exactly.
    const QByteArray expected = copied->SaveToBytes();

    const auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    ASSERT_TRUE(table->ShareTableStructure(structure));
    AddRow(*table, {u"P"_s, u"1"_s, u"2.5"_s}, 1);
    EXPECT_TRUE(table->SharesTableStructure());
    // ReadTableStructure hands out the shared object itself. Checks made while sharing have to use
    // it or plain getters, because going through TableStructure() on a table that can be changed
    // makes it take its own copy.
    EXPECT_EQ(table->ReadTableStructure(), structure.get());
    EXPECT_EQ(table->Descriptor(), u"LAYER"_s);
    EXPECT_EQ(table->DisplayName(), u"LAYER"_s);
    // Sharing once is enough; a table with a structure of its own shares nothing.
    EXPECT_FALSE(table->ShareTableStructure(structure));
    EXPECT_FALSE(copied->ShareTableStructure(structure));

    // A copy takes its own structure; the bytes are those of a table that copied the structure.
    const std::unique_ptr<TW_Borlex> copy = table->CreateCopy();
    // This has to be checked before the SaveToBytes call on the table below. Making a copy leaves
    // the original sharing, whereas saving makes the original take its own structure.
    EXPECT_TRUE(table->SharesTableStructure());
    EXPECT_FALSE(static_cast<TWClass_Table&>(*copy).SharesTableStructure());
    EXPECT_EQ(copy->SaveToBytes(), expected);
    EXPECT_EQ(table->SaveToBytes(), expected);
    EXPECT_FALSE(table->SharesTableStructure());

    // The first change takes the copy; the shared structure stays as it was.
    const auto changed = TW_Borlex::CreateRoot<TWClass_Table>();
    ASSERT_TRUE(changed->ShareTableStructure(structure));
    // The structure is shared as const, so a field can be added only to a private copy. The new
    // table ends up with four fields while the shared structure keeps its three.
    changed->TableStructure()->FieldDefs()->AddTextFieldDef(u"PETRO"_s, 40, QString());
    EXPECT_FALSE(changed->SharesTableStructure());
    EXPECT_EQ(FieldNames(*changed), (QStringList{u"PRJ_ID"_s, u"LOCID"_s, u"DEPTH"_s, u"PETRO"_s}));
    EXPECT_EQ(structure->FieldDefs()->Count(), 3);

    // A compared table compares with its own copy; a table whose structure is replaced or loaded
    // from a stream reads that one.
    const auto compared = TW_Borlex::CreateRoot<TWClass_Table>();
    ASSERT_TRUE(compared->ShareTableStructure(structure));
    AddRow(*compared, {u"P"_s, u"1"_s, u"2.5"_s}, 1);
    // The comparison gives the same result as for a copied structure, but it also ends the
    // sharing, so even this query has a side effect on the table.
    EXPECT_TRUE(compared->Compare_ClassIdenticalWith(copied.get()));
    EXPECT_FALSE(compared->SharesTableStructure());
    const auto loaded = TW_Borlex::CreateRoot<TWClass_Table>();
    ASSERT_TRUE(loaded->ShareTableStructure(structure));
    // The temporary table lives until the end of the statement, long enough for its bytes to be
    // loaded. Loading replaces the shared structure with the one from the stream.
    loaded->LoadFromBytes(MakeTable(1, {u"A"_s}, u"OTHER"_s)->SaveToBytes());
    EXPECT_FALSE(loaded->SharesTableStructure());
    EXPECT_EQ(loaded->Descriptor(), u"OTHER"_s);
    const auto freed = TW_Borlex::CreateRoot<TWClass_Table>();
    ASSERT_TRUE(freed->ShareTableStructure(structure));
    // Freeing drops the reference of this table only. The table then has no structure at all, and
    // Descriptor() has to answer with an empty text instead of reading through null.
    freed->FreeObject(TWClass_Table::PropTableStructure);
    EXPECT_EQ(freed->ReadTableStructure(), nullptr);
    EXPECT_EQ(freed->Descriptor(), QString());
}

TEST(Table, StoredAndLoadedKeepsStructureRowsAndClassData)
{
    const auto table = TWClass_Table::CreateFromSystemStructure(u"LOCREG"_s);
    // Only the first row is marked as updated, so the round trip proves that the state is stored
    // per record and not set alike for the whole table.
    AddRow(*table, {u"P00001"_s, u"1"_s})->SetRecordState(trst_update);
    AddRow(*table, {u"P00001"_s, u"2"_s});
    auto ids = TW_Borlex::CreateRoot<TWClass_IDList>();
    ids->AddIDs({3, 5});
    table->SetTableClassData(std::move(ids));

    const auto loaded = TW_Borlex::CreateRoot<TWClass_Table>();
    // The target starts without any fields, so whatever it reports afterwards came from the bytes.
    loaded->LoadFromBytes(table->SaveToBytes());
    EXPECT_EQ(loaded->Descriptor(), u"LOCREG"_s);
    EXPECT_EQ(FieldNames(*loaded), FieldNames(*table));
    ASSERT_EQ(loaded->RecordCount(), 2);
    EXPECT_EQ(loaded->GetRecord(0)->RecordState(), trst_update);
    EXPECT_EQ(loaded->GetRecord(1)->RecordState(), trst_read);
    // Has to be fatal on failure, because the static_cast that follows is valid only if the loaded
    // class data really is an id list.
    ASSERT_TRUE(loaded->TableClassData()->InheritsFrom(TWClass_IDList::StaticClass()));
    EXPECT_EQ(static_cast<TWClass_IDList*>(loaded->TableClassData())->GetSeparatedIDs(u','), u"3,5"_s);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(table.get()));
}

// --- Object tree ---

TEST(Table, TreeNodesByTableType)
{
    struct Case
    {
        uint16_t Type;
        int ExpectedNodes;
    };
    // Three records, the second with class data.
    const Case cases[] = {{1, 0}, {11, 0}, {36, 0}, {10, 1}, {18, 1}, {2, 3}, {9, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        const auto table = MakeTable(c.Type, {u"A"_s});
        AddRow(*table, {u"1"_s});
        TWClass_Record* withClassData = AddRow(*table, {u"2"_s});
        // The object is stored at index 3 although the table has one field; GetChildObject(3)
        // finds it again at the same index.
        withClassData->SetObject(3, TW_Borlex::CreateRoot<TWClass_IDList>());
        AddRow(*table, {u"3"_s});
        // Declared after the table and therefore destroyed before it at the end of each pass. The
        // table must drop its connection while the handler still exists, hence
        // TreeViewUI_ClearConnection as the last step.
        TW_FakeTreeViewHandler handler;
        table->TreeViewUI_AddRootClassTree(&handler);
        const TW_FakeTreeNode* node = handler.Node(table->TreeViewUI_TreeNode());
        // Fatal on a wrong count, so that Children[0] is never read from an empty list.
        ASSERT_EQ(static_cast<int>(node->Children.size()), c.ExpectedNodes);
        if (c.ExpectedNodes == 1) {
            // The single node stands for the class data itself, not for the record that holds it.
            EXPECT_EQ(node->Children[0]->Data, withClassData->GetChildObject(3));
        }
        table->TreeViewUI_ClearConnection();
    }
}

// --- Table collection ---

TEST(Tables, FindAndDeleteByDescriptorIgnoringCase)
{
    const auto tables = TW_Borlex::CreateRoot<TWClass_Tables>();
    // The collection owns the tables it creates, and the lambda returns borrowed pointers that
    // serve only to recognise them. An empty name leaves the display name to fall back to the
    // descriptor, which is how "schicht" is found by display name below.
    const auto add = [&](const QString& descriptor, const QString& name) {
        auto* table = static_cast<TWClass_Table*>(tables->AddClassToCollection(TWClass_Table::StaticClass()));
        table->TableStructure()->Description()->SetTab_Desc(descriptor);
        table->TableStructure()->Description()->SetDisplayNameCLDefault(name);
        return table;
    };
    TWClass_Table* first = add(u"LOCREG"_s, u"Registry"_s);
    // Same descriptor as the first table on purpose: a search gives the earlier one, and a delete
    // removes just that one, so the later table becomes the match.
    TWClass_Table* second = add(u"LOCREG"_s, u"Second"_s);
    TWClass_Table* other = add(u"SCHICHT"_s, QString());
    EXPECT_EQ(tables->FindTableByDescriptor(u"locreg"_s), first);
    EXPECT_EQ(tables->FindTableByDisplayName(u"second"_s), second);
    EXPECT_EQ(tables->FindTableByDisplayName(u"schicht"_s), other);
    EXPECT_EQ(tables->FindTableByDescriptor(u"NONE"_s), nullptr);
    tables->DeleteTableByDescriptor(u"Locreg"_s);
    ASSERT_EQ(tables->Count(), 2);
    EXPECT_EQ(tables->FindTableByDescriptor(u"LOCREG"_s), second);
    // An unknown descriptor is ignored without an error and without removing anything.
    tables->DeleteTableByDescriptor(u"NONE"_s);
    EXPECT_EQ(tables->Count(), 2);

    const auto loaded = TW_Borlex::CreateRoot<TWClass_Tables>();
    loaded->LoadFromBytes(tables->SaveToBytes());
    ASSERT_EQ(loaded->Count(), 2);
    // The order of the collection survives the round trip: the remaining "LOCREG" table comes
    // first and "SCHICHT" second.
    EXPECT_EQ(loaded->Table(1)->Descriptor(), u"SCHICHT"_s);
}

// --- Update state ---

TEST(Table, ResetUpdateFlagsRebuildsRecordIDsByTableType)
{
    struct Case
    {
        uint16_t Type;
        bool HasASBVersions;
        bool ListRebuilt;
    };
    // Types 2 and 11 rebuild the list even with versions. Type 4 does so only without them, type
    // 15 is not rebuilt with them, and type 28 is not rebuilt even without them.
    const Case cases[] = {
        {2, true, true},   {2, false, true},   {4, true, false}, {4, false, true},
        {15, true, false}, {28, false, false}, {11, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        const auto table = MakeTable(c.Type, {u"A"_s});
        // The ids are distinct because duplicates would be renumbered and leave the list empty.
        // The rows start as trst_update so that the reset has something to clear.
        for (int32_t id = 1; id <= 3; ++id)
            AddRow(*table, {QString::number(id)}, id)->SetRecordState(trst_update);
        // Sets the rows back to trst_read for each type tested; only the rebuilding of the id list
        // depends on the type and the versions flag.
        table->STATE_ResetUpdateFlags(c.HasASBVersions, false);
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_EQ(table->GetRecord(i)->RecordState(), trst_read);
        EXPECT_FALSE(table->STATE_CalculateUpdated());
        // Only a list of the loaded ids tells that a record has gone.
        table->DeleteRecord(0);
        // With a rebuilt list of 1, 2 and 3, deleting row 0 leaves ids 2 and 3, and the missing 1
        // counts as a change. Without the list the two remaining rows are both trst_read, so
        // nothing reveals the deletion.
        EXPECT_EQ(table->STATE_CalculateUpdated(), c.ListRebuilt);
    }
}

TEST(Table, UpdateFlagsFollowTheEditCycle)
{
    const auto table = MakeTable(2, {u"A"_s});
    AddRow(*table, {u"x"_s}, 1);
    AddRow(*table, {u"y"_s}, 2);
    // The reset is repeated before each kind of change, so that each one alone has to turn the
    // updated state on.
    table->STATE_ResetUpdateFlags(false, false);
    EXPECT_FALSE(table->STATE_CalculateUpdated());
    table->ChangeRecordFieldData(1, 0, u"z"_s);
    EXPECT_TRUE(table->STATE_CalculateUpdated());
    table->STATE_ResetUpdateFlags(false, false);
    table->AppendObjectRecord(false);
    EXPECT_TRUE(table->STATE_CalculateUpdated());
    table->STATE_ResetUpdateFlags(false, false);
    // Marks existing rows as updated although none of their values changed.
    table->STATE_SetFullUpdateFlags();
    EXPECT_EQ(table->GetRecord(0)->RecordState(), trst_update);
    EXPECT_TRUE(table->STATE_CalculateUpdated());
    // A table that may not be edited never reports changes.
    table->TableStructure()->Description()->SetAllowEdit(false);
    // The rows are still marked trst_update from the step above, so this shows that the edit
    // permission overrides the record states.
    EXPECT_FALSE(table->STATE_CalculateUpdated());
}

TEST(Table, RecordIDListHoldsTheLoadedIDsAsSortedTexts)
{
    const auto table = MakeTable(2, {u"A"_s});
    for (int32_t id : {12, 3, -4, 100, 1, 20})
        AddRow(*table, {u"x"_s}, id);
    table->STATE_ResetUpdateFlags(false, false);
    // The order is that of texts, not numbers: "-4" comes first because the minus sign sorts
    // before digits, and "100" comes before "12" because '0' is less than '2'. A search in this
    // list has to use the text of an id and the same order.
    EXPECT_EQ(table->TableData()->RecordIDs().ToQStringList(),
              (QStringList{u"-4"_s, u"1"_s, u"100"_s, u"12"_s, u"20"_s, u"3"_s}));
    EXPECT_FALSE(table->TableData()->DuplRecIDsLoaded);
    // Only the list is sorted; the rows keep the order in which they were added.
    EXPECT_EQ(table->GetRecord(0)->RecordID, 12);
}

TEST(Table, DuplicateRecordIDsAreRenumbered)
{
    const auto table = MakeTable(2, {u"A"_s});
    for (int32_t id : {7, 7, 9})
        AddRow(*table, {u"x"_s}, id);
    // Ids 7, 7 and 9 become 1, 2 and 3 by row position. One duplicate is enough to renumber the
    // whole table, the row with the unique 9 included. The flag remembers this, and the id list
    // stays empty because the loaded ids no longer identify the rows.
    table->STATE_ResetUpdateFlags(false, false);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(table->GetRecord(i)->RecordID, i + 1);
    EXPECT_TRUE(table->TableData()->DuplRecIDsLoaded);
    EXPECT_EQ(table->TableData()->RecordIDs().Count(), 0);
}

// --- Creating records ---

TEST(Table, ObjectRecordNeeded)
{
    struct Case
    {
        int32_t Index;
        bool DoInsert;
        bool Expected;
        QStringList Rows; // field 0 of the rows after; "+" marks a new object record
    };
    // The result tells whether records were created, not whether the row exists: index 1 without
    // insert gives false. Index 5 on three rows appends until row 5 exists, so three records are
    // made. Index 3 equals the count and appends one, index 1 with insert puts one before "b", and
    // a negative index does nothing.
    const Case cases[] = {
        {5, false, true, {u"a"_s, u"b"_s, u"c"_s, u"+"_s, u"+"_s, u"+"_s}},
        {3, true, true, {u"a"_s, u"b"_s, u"c"_s, u"+"_s}},
        {1, false, false, {u"a"_s, u"b"_s, u"c"_s}},
        {1, true, true, {u"a"_s, u"+"_s, u"b"_s, u"c"_s}},
        {-1, true, false, {u"a"_s, u"b"_s, u"c"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Index);
        const auto table = MakeTable(2, {u"A"_s});
        AddRow(*table, {u"a"_s}, 1);
        AddRow(*table, {u"b"_s}, 2);
        AddRow(*table, {u"c"_s}, 3);
        EXPECT_EQ(table->ObjectRecordNeeded(c.Index, c.DoInsert, false), c.Expected);
        // Fatal on a wrong count, because the loop below uses the row index on c.Rows as well.
        ASSERT_EQ(table->RecordCount(), c.Rows.size());
        QList<int32_t> newIDs;
        for (int32_t i = 0; i < table->RecordCount(); ++i) {
            const TWClass_Record* record = table->GetRecord(i);
            const bool isNew = c.Rows[i] == u"+"_s;
            EXPECT_EQ(record->GetValue(0), isNew ? QString() : c.Rows[i]);
            // A new object record starts as trst_update, since it has not been stored yet, while
            // the neighbouring rows keep trst_read even if they were shifted.
            EXPECT_EQ(record->RecordState(), isNew ? trst_update : trst_read);
            if (isNew)
                newIDs.append(record->RecordID);
        }
        // New object records take the free ids after 1, 2 and 3, in the order they were made.
        for (qsizetype i = 0; i < newIDs.size(); ++i)
            EXPECT_EQ(newIDs[i], 4 + i);
    }
}

TEST(Table, ObjectRecordsTakeTheFirstFreeRecordID)
{
    const auto table = MakeTable(2, {u"A"_s});
    for (int32_t id : {1, 2, 4})
        AddRow(*table, {u"x"_s}, id);
    // Ids 1, 2 and 4 leave 3 as the lowest gap. Once it is used, the next free id is 5, and the
    // insert position has no influence on it.
    EXPECT_EQ(table->AppendObjectRecord(false)->RecordID, 3);
    EXPECT_EQ(table->InsertObjectRecord(0, false)->RecordID, 5);
    EXPECT_EQ(table->GetRecord(0)->RecordID, 5);
    // The table has five rows at this point, so 7 lies beyond the end. A refused insert must leave
    // the table unchanged, which the count check below confirms.
    EXPECT_THROW(table->InsertObjectRecord(7, false), EBorlexError);
    EXPECT_THROW(table->InsertObjectRecord(-1, false), EBorlexError);
    EXPECT_EQ(table->RecordCount(), 5);
    EXPECT_THROW(table->GetRecord(6), EBorlexError);
    // FindRecord answers a bad index with null where GetRecord throws, so callers choose between
    // them by whether a missing row is expected.
    EXPECT_EQ(table->FindRecord(6), nullptr);
}

// The identifiers handed out while rows come and go: the lowest free one, as the whole table says
// (the reference reads every row's identifier afresh), however the rows or identifiers changed.
TEST(Table, ObjectRecordIDsFollowDeletesAndChangedIDs)
{
    const auto table = MakeTable(2, {u"A"_s});
    TWClass_TableData& data = *table->TableData();
    // Collects the ids anew on each call and remembers nothing, so it cannot be wrong about rows
    // that were changed directly. The search for a free value starts at 1: an empty table gives 1,
    // and an id of 0 does not take a place.
    const auto lowestFree = [&data] {
        TBorlexIntegerCollection ids(false);
        data.WorkAllRecords([&ids](TWClass_Record* record) { ids.Add(record->RecordID); });
        return ids.GetFirstFreeValue();
    };
    const auto append = [&](const char* step) {
        SCOPED_TRACE(step);
        // Has to be worked out before the append, because the new row takes this very id.
        const int32_t expected = lowestFree();
        const int32_t id = table->AppendObjectRecord(false)->RecordID;
        EXPECT_EQ(id, expected);
        return id;
    };
    for (int32_t i = 1; i <= 6; ++i)
        EXPECT_EQ(append("fill"), i);
    // Rows with ids 2 and 4 go: their ids come back first, lowest first.
    table->DeleteRecord(1);
    // After the first delete the rows hold 1, 3, 4, 5 and 6, so index 2 is now the row with id 4.
    table->DeleteRecord(2);
    EXPECT_EQ(append("after deletes"), 2);
    EXPECT_EQ(append("after deletes"), 4);
    EXPECT_EQ(append("after deletes"), 7);
    table->DeleteRecord(table->RecordCount() - 1);
    EXPECT_EQ(append("last row deleted"), 7);
    // Identifiers changed on the rows themselves: ids 0, 3, 5, 6, 2, 4, 7.
    table->GetRecord(0)->RecordID = 0;
    EXPECT_EQ(append("id 1 cleared"), 1);
    // The id that would come next is taken by a row: 8 is no longer free.
    table->GetRecord(0)->RecordID = 8;
    EXPECT_EQ(append("the next free id taken by a row"), 9);
    // A row's id moves up: 6 becomes free.
    table->GetRecord(3)->RecordID = 20;
    EXPECT_EQ(append("a row's id moved up"), 6);
    const int32_t beforeInsert = lowestFree();
    EXPECT_EQ(table->InsertObjectRecord(0, false)->RecordID, beforeInsert);
    append("after an insert");
    // Numbers the rows afresh without gaps, so n rows hold the ids 1 to n and the next one is n +
    // 1.
    data.RecordIDs_RecountIDs();
    const qsizetype renumbered = table->RecordCount();
    EXPECT_EQ(append("renumbered"), renumbered + 1);
    // A copied row brings its id along.
    table->AddRecord(table->GetRecord(0));
    append("a copy");
    // A row moved in from another table holds the id that would come next; it got that id before
    // the table was asked.
    const auto other = MakeTable(2, {u"A"_s});
    const int32_t next = lowestFree();
    AddRow(*other, {u"moved"_s}, next);
    // Asking here gives the table a chance to remember its answer. The row moved in next takes
    // that id without going through AppendObjectRecord, so a remembered answer must not be handed
    // out unchecked.
    EXPECT_EQ(data.RecordIDs_GetFreeRecordID(), next);
    std::unique_ptr<TW_Object> moved = other->TableData()->AtDelete(0);
    // AtDelete has passed ownership to the local pointer. The new parent must be set before the
    // insert, since the pointer is empty once it has been moved.
    moved->AsBorlex()->SetParentBorlex(&data);
    data.Insert(std::move(moved));
    EXPECT_NE(append("a row moved in"), next);
    table->DeleteLastEmptyRecords();
    append("empty rows at the end deleted");
    table->TableData()->ClearRecords();
    // With the rows gone their ids are free as well, and numbering starts at 1 again.
    EXPECT_EQ(append("cleared"), 1);
}

TEST(Table, DefaultValues)
{
    struct Case
    {
        QString Name;
        QString Default;
        QString Stored;   // value before the defaults
        QString Expected; // value after
    };
    // The first two fields receive no default, whatever theirs is. "$%NOW$" is recognised ignoring
    // case and takes an added number of days, so "$%now$+7" is today plus 7. A plus sign without a
    // number stores nothing rather than today's date. Plain text such as "Bohrung" is stored as it
    // stands, and a value already present is kept.
    const std::vector<Case> cases = {
        {u"KEY0"_s, u"k"_s, QString(), QString()},
        {u"KEY1"_s, u"$%NOW$"_s, QString(), QString()},
        {u"CREATED"_s, u"$%NOW$"_s, QString(), TodayPlus(0)},
        {u"DUE"_s, u"$%now$+7"_s, QString(), TodayPlus(7)},
        {u"KEPT"_s, u"$%NOW$"_s, u"01.01.2000"_s, u"01.01.2000"_s},
        {u"BROKEN"_s, u"$%NOW$+"_s, QString(), QString()},
        {u"USERNAME"_s, u"$%wsusername$"_s, QString(), GetWindowsUserName()},
        {u"LOCKED"_s, u"$%ReadOnlyAfterCreate$"_s, QString(), QString()},
        {u"KIND"_s, u"Bohrung"_s, QString(), u"Bohrung"_s},
        {u"NODEFAULT"_s, QString(), QString(), QString()},
    };
    const auto table = MakeTable(1, {});
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    // Fields are added in the order of the cases, so one index addresses the case, the field and
    // the stored value.
    for (const Case& c : cases)
        fields->AddTextFieldDef(c.Name, 40, QString())->SetField_Def(c.Default);
    QStringList stored;
    for (const Case& c : cases)
        stored.append(c.Stored);
    TWClass_Record* record = AddRow(*table, stored);
    // No field of the object registry received a default.
    EXPECT_FALSE(table->SetDefaultValues(record));
    for (qsizetype i = 0; i < static_cast<qsizetype>(cases.size()); ++i) {
        SCOPED_TRACE(cases[i].Name.toStdString());
        // A test that runs across midnight may see tomorrow.
        const QString value = record->GetValue(i);
        // Only cases that really produce a date get the tolerance. KEPT is excluded by its stored
        // value, KEY1 and BROKEN by their empty expectation. For DUE the later date is 8 days
        // ahead, which is 7 plus the one day that may have passed.
        if (cases[i].Default.contains(u"$%NOW$"_s, Qt::CaseInsensitive) && !cases[i].Expected.isEmpty() &&
            cases[i].Stored.isEmpty())
            EXPECT_TRUE(value == cases[i].Expected || value == TodayPlus(cases[i].Name == u"DUE"_s ? 8 : 1));
        else
            EXPECT_EQ(value, cases[i].Expected);
    }
}

TEST(Table, DefaultValuesReportRegistryFields)
{
    const auto table = MakeTable(1, {u"PRJ_ID"_s, u"LOCID"_s, u"SHORTNAME"_s});
    table->TableStructure()->FieldDefs()->FieldDef(2)->SetField_Def(u"B1"_s);
    TWClass_Record* record = table->AppendRecord();
    // True means that a registry field, here SHORTNAME at index 2, received its default in this
    // call. It does not simply tell that some default was set, as the previous test gets false
    // after filling several fields.
    EXPECT_TRUE(table->SetDefaultValues(record));
    EXPECT_EQ(record->GetValue(2), u"B1"_s);
    // A filled field is not considered at all.
    EXPECT_FALSE(table->SetDefaultValues(record));
    // SHORTNAME now sits at index 1, among the first two fields that get no defaults, so its name
    // alone is not enough for a true result.
    const auto twoFields = MakeTable(1, {u"A"_s, u"SHORTNAME"_s});
    twoFields->TableStructure()->FieldDefs()->FieldDef(1)->SetField_Def(u"B1"_s);
    EXPECT_FALSE(twoFields->SetDefaultValues(twoFields->AppendRecord()));
    EXPECT_FALSE(table->SetDefaultValues(nullptr));
}

// --- Empty records ---

TEST(Table, RecordEmpty)
{
    struct Case
    {
        uint16_t Type;
        bool Components;
        QString Descriptor;
        QStringList Values;
        bool Expected;
    };
    const QStringList fields = {u"F0"_s, u"F1"_s, u"F2"_s, u"F3"_s, u"F4"_s,
                                u"F5"_s, u"F6"_s, u"F7"_s, u"F8"_s, u"F9"_s};
    // What counts as content depends on the table. For type 2 it starts at index 2 and for type 11
    // at index 3, while type 22 ignores index 2 too. For the descriptor "KRU2SVST", matched
    // ignoring case, a value at index 6 counts but values at 7 and 8 do not. With components,
    // indexes 2 to 4 are skipped and index 5 counts.
    const Case cases[] = {
        {2, false, QString(), {u"a"_s, u"b"_s}, true},
        {2, false, QString(), {u""_s, u""_s, u"c"_s}, false},
        {11, false, QString(), {u"a"_s, u"b"_s, u"c"_s}, true},
        {11, false, QString(), {u""_s, u""_s, u""_s, u"d"_s}, false},
        {22, false, QString(), {u""_s, u""_s, u"c"_s}, true},
        {2, false, u"kru2svst"_s, {u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"x"_s, u"y"_s}, true},
        {2, false, u"KRU2SVST"_s, {u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"z"_s}, false},
        // Layer with components: id, counter and depth-from do not count.
        {2, true, QString(), {u"a"_s, u"b"_s, u"4"_s, u"1"_s, u"2.5"_s}, true},
        {2, true, QString(), {u""_s, u""_s, u""_s, u""_s, u""_s, u"3.0"_s}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        const auto table = MakeTable(c.Type, fields, c.Descriptor);
        table->TableStructure()->Description()->SetLayerHasComponents(c.Components);
        AddRow(*table, c.Values);
        EXPECT_EQ(table->RecordEmpty(0), c.Expected);
    }
    const auto table = MakeTable(2, {u"F0"_s, u"F1"_s});
    // A value at index 2 would make a row of type 2 non-empty, as the second case above shows.
    // Here the structure ends at index 1, so the third value is out of reach.
    AddRow(*table, {u"a"_s, u"b"_s, u"c"_s});
    // Values beyond the structure are no content.
    EXPECT_TRUE(table->RecordEmpty(0));
    // A missing record is treated like an empty one, so callers need no null check first.
    EXPECT_TRUE(table->RecordEmpty(nullptr));
}

TEST(Table, DeleteLastEmptyRecords)
{
    const auto table = MakeTable(2, {u"A"_s});
    for (const QString& value : {u"1"_s, QString(), u"3"_s, QString(), QString()})
        AddRow(*table, {value});
    // Works from the end and stops at the first row with content, here "3". The empty row in the
    // middle stays, so the indexes of the remaining rows do not change.
    table->DeleteLastEmptyRecords();
    EXPECT_EQ(Column(*table, 0), (QStringList{u"1"_s, QString(), u"3"_s}));
}

// --- Look-ups and values of one field ---

TEST(Table, LookupsByValue)
{
    const auto table = MakeTable(9, {u"PRJ_ID"_s, u"INVID"_s, u"KEY"_s, u"NR"_s});
    AddRow(*table, {u"P"_s, u"I1"_s, u"M1"_s, u" 7"_s}, 11);
    AddRow(*table, {u"P"_s, u"I2"_s, u"M2"_s, u"8"_s}, 12);
    AddRow(*table, {u"P"_s, u"I3"_s, u"M1"_s, u"x"_s}, 13);
    // Starts at a value that no search returns, so that both the found index 1 and the -1 for no
    // match are seen to be written.
    int32_t index = -2;
    EXPECT_EQ(table->FindRecordByINVID(u"I2"_s, index), table->GetRecord(1));
    EXPECT_EQ(index, 1);
    // Values are compared with case, whereas field names are not: "key" finds the field KEY below.
    // If several rows match, the first one is returned.
    EXPECT_EQ(table->FindRecordByINVID(u"i2"_s, index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(table->FindRecordByString(u"M1"_s, u"key"_s), table->GetRecord(0));
    EXPECT_EQ(table->FindRecordByString(u"M1"_s, u"NOFIELD"_s), nullptr);
    // The text " 7" matches the number 7, so leading blanks do not matter for the number.
    EXPECT_EQ(table->FindRecordByInteger(7, u"NR"_s), table->GetRecord(0));
    // A text that is not a number reads as 0, so a search for 0 also finds the row with "x".
    // Callers cannot tell this from a stored zero.
    EXPECT_EQ(table->FindRecordByInteger(0, u"NR"_s), table->GetRecord(2));
    EXPECT_EQ(table->FindRecordByRecordID(13), table->GetRecord(2));
    EXPECT_EQ(table->GetFieldContentByFieldContent(u"INVID"_s, u"NR"_s, 8), u"I2"_s);
    EXPECT_TRUE(table->GetFieldContentByFieldContent(u"NOFIELD"_s, u"NR"_s, 8).isEmpty());
    // The length counts the text as stored: " 7" has two characters, blank included.
    EXPECT_EQ(table->GetMaxFieldContentLen(u"NR"_s), 2);
    // Detail records of master M1: rows 0 and 2.
    EXPECT_EQ(table->DetailRecordCount(2, u"M1"_s), 2);
    // The first argument is the position among the matching rows, counted from 0, and not a row
    // index. Position 1 for "M1" is therefore row 2, and position 2 no longer exists.
    EXPECT_EQ(table->FindDetailRecord(1, 2, u"M1"_s), table->GetRecord(2));
    EXPECT_EQ(table->FindDetailRecord(2, 2, u"M1"_s), nullptr);
    EXPECT_EQ(table->GetDetailRecordIndex(table->GetRecord(2), 2, u"M1"_s), 1);
    // Row 1 belongs to "M2", so it has no position among the details of "M1".
    EXPECT_EQ(table->GetDetailRecordIndex(table->GetRecord(1), 2, u"M1"_s), -1);
    const auto noINVID = MakeTable(9, {u"A"_s});
    AddRow(*noINVID, {QString()});
    // Without an INVID field there is nothing to compare. An empty search text must not match just
    // because a missing field would read as empty.
    EXPECT_EQ(noINVID->FindRecordByINVID(QString()), nullptr);
}

TEST(Table, ValuesOfOneField)
{
    const auto table = MakeTable(2, {u"A"_s, u"B"_s, u"C"_s, u"D"_s});
    AddRow(*table, {u"1"_s, QString(), u" x "_s});
    AddRow(*table, {QString(), QString(), QString()});
    AddRow(*table, {u"3"_s, QString(), u"x"_s, u"x"_s});
    // Empty rows keep their place between the separators, so the position in the text still equals
    // the row index.
    EXPECT_EQ(table->FieldValuesToString(0, u';'), u"1;;3"_s);
    // The version with a number argument formats values with that many decimals. An empty value
    // stays empty and does not turn into 0.00.
    EXPECT_EQ(table->FieldValuesToString(0, 2, u';'), u"1.00;;3.00"_s);
    EXPECT_TRUE(table->IsEmptyColumn(1));
    EXPECT_FALSE(table->IsEmptyColumn(0));
    EXPECT_EQ(table->GetFieldValueCount(2), 2);
    EXPECT_TRUE(table->HasFieldValue(2, u"x"_s));
    EXPECT_FALSE(table->HasFieldValue(2, u"X"_s));

    TBorlexStringList contents;
    contents.SetDuplicates(dupAccept);
    // Starts at row 1, and -1 as the last row means up to the end, so rows 1 and 2 give an empty
    // text and "x". The result is the number of values found.
    EXPECT_EQ(table->GetFieldContentList(u"c"_s, contents, 1, -1, tfclo_trim), 2);
    EXPECT_EQ(contents.ToQStringList(), (QStringList{QString(), u"x"_s}));
    EXPECT_EQ(table->GetFieldContentList(u"NOFIELD"_s, contents), 0);
    // Trimming comes before the check for repeated values: " x " and "x" become equal and appear
    // once. The empty value counts as a value of its own and leaves an empty line.
    EXPECT_EQ(table->GetFieldContentText(u"C"_s, tfclo_trim | tfclo_distinct), u"x\r\n\r\n"_s);
    EXPECT_EQ(table->GetFieldContentText(u"C"_s, {}, 0, 0), u" x \r\n"_s);
    EXPECT_TRUE(table->GetFieldContentText(u"NOFIELD"_s, {}).isEmpty());

    struct Case
    {
        TFieldContentListOptions Options;
        QStringList Expected;
    };
    const Case cases[] = {
        {{}, {u" x "_s, QString(), u"x"_s}},
        {TFieldContentListOption::fclop_Trim, {u"x"_s, QString(), u"x"_s}},
        {TFieldContentListOption::fclop_IgnoreEmpty, {u" x "_s, u"x"_s}},
    };
    for (const Case& c : cases) {
        TBorlexStringList list;
        // Rows 0 and 2 both yield "x" once trimmed, and each has to appear, so the list must
        // accept duplicates.
        list.SetDuplicates(dupAccept);
        table->FieldValuesToStrings(2, list, c.Options);
        EXPECT_EQ(list.ToQStringList(), c.Expected);
    }

    TBorlexStringList names;
    names.Add(u"old"_s);
    // The list is emptied first, so "old" disappears. The search starts at field 1: A is left out
    // although it has content, and B is left out because it has none.
    table->GetFieldsWithContent(names, 1);
    EXPECT_EQ(names.ToQStringList(), (QStringList{u"C"_s, u"D"_s}));
    table->GetUsedFieldsValue(names, u"x"_s, 0);
    EXPECT_EQ(names.ToQStringList(), (QStringList{u"C"_s, u"D"_s}));
    // Each name carries its field definition as the attached object. The list only refers to the
    // definition, which still belongs to the table.
    EXPECT_EQ(names.Objects(0), table->TableStructure()->FieldDefs()->FieldDef(2));
}

// --- Layers with components ---

// Layer ids and counters of a layer table with components (fields 2 and 3).
std::unique_ptr<TWClass_Table> LayerTable(const std::vector<std::pair<int, int>>& layers)
{
    // The columns LAYERID and LAYERCNT must stay at indexes 2 and 3, since the tests pass these
    // numbers directly. The depth fields exist but get no values, and the rows all have record id
    // 0.
    auto table =
        MakeTable(2, {u"INVID"_s, u"INVTYPE"_s, u"LAYERID"_s, u"LAYERCNT"_s, u"DEPTHFROM"_s, u"DEPTH"_s});
    table->TableStructure()->Description()->SetLayerHasComponents(true);
    for (const auto& [id, counter] : layers)
        AddRow(*table, {u"I"_s, u"T"_s, QString::number(id), QString::number(counter)});
    return table;
}

TEST(Table, LayerNavigation)
{
    // Rows: 0 main 0, 1 component of 0, 2 main 4, 3 and 4 components of 4, 5 main 7.
    const auto table = LayerTable({{0, 0}, {0, 1}, {4, 0}, {4, 1}, {4, 2}, {7, 0}});
    ASSERT_EQ(table->TableStructure()->GetDepthLayerIDFld(), 2);

    struct Case
    {
        int32_t RecordIndex;
        bool Expected;
        int32_t LayerID;
        int32_t MainDS;
        int32_t SubDS;
    };
    // A counter of 0 marks a main layer, any other a component. LayerID is the stored id, MainDS
    // the position among the main layers and SubDS the position among the components, -1 for the
    // main record itself. Row 4 holds layer 4 with counter 2: second main layer, second component,
    // hence 4, 1, 1. Past the last row all three become -1.
    const Case cases[] = {
        {4, true, 4, 1, 1}, {3, true, 4, 1, 0},  {2, true, 4, 1, -1},
        {1, true, 0, 0, 0}, {5, true, 7, 2, -1}, {6, false, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.RecordIndex);
        // Start at 0 so that the -1 results are seen to come from the call.
        int32_t layerID = 0, mainDS = 0, subDS = 0;
        EXPECT_EQ(table->FindLayerRecord(c.RecordIndex, 2, 3, layerID, mainDS, subDS), c.Expected);
        EXPECT_EQ(layerID, c.LayerID);
        EXPECT_EQ(mainDS, c.MainDS);
        EXPECT_EQ(subDS, c.SubDS);
    }

    // With -1 the main layers are counted, here 0, 4 and 7. With a layer id its components are
    // counted without the main record, so layer 4 gives 2.
    EXPECT_EQ(table->GetTypeDependedRecordCount(-1), 3);
    EXPECT_EQ(table->GetTypeDependedRecordCount(4), 2);
    EXPECT_EQ(table->GetTypeDependedRecordCount(9), 0);
    // The first argument is a position within the chosen group: the second main layer is row 2,
    // and the second component of layer 4 is row 4.
    EXPECT_EQ(table->FindRecord(1, -1, 2, 3), table->GetRecord(2));
    EXPECT_EQ(table->FindRecord(1, 4, 2, 3), table->GetRecord(4));
    EXPECT_EQ(table->FindRecord(2, 4, 2, 3), nullptr);
    EXPECT_EQ(table->FindRecord(-1, -1, 2, 3), nullptr);
    EXPECT_EQ(table->FindTypeDependedRecord(2), table->GetRecord(5));
    // The main record of layer 4 itself, row 2, is passed over and the one before it is returned.
    EXPECT_EQ(table->FindPreviousMainRecord(4, 2, 3), table->GetRecord(0));
    EXPECT_EQ(table->FindPreviousMainRecord(0, 2, 3), nullptr);
    EXPECT_EQ(table->FindPreviousMainRecord(9, 2, 3), nullptr);
    int32_t mainIndex = -2;
    EXPECT_EQ(table->FindMainRecord(table->GetRecord(4), mainIndex), table->GetRecord(2));
    // The index is the position among the main layers, not the row: the main record is row 2 but
    // the second main layer.
    EXPECT_EQ(mainIndex, 1);
    EXPECT_EQ(table->GetRecord(4)->MainLayerRecordIndex(), 1);
    EXPECT_EQ(table->GetRecord(5)->MainLayerRecordIndex(), 2);
    // Here nothing is found, yet mainIndex becomes 2, the position of the last main layer, and not
    // -1. Success has to be judged by the returned pointer.
    EXPECT_EQ(table->FindMainRecord(9, 2, mainIndex, 3), nullptr);
    EXPECT_EQ(mainIndex, 2);

    // Without components every record is its own main layer.
    table->TableStructure()->Description()->SetLayerHasComponents(false);
    EXPECT_EQ(table->GetTypeDependedRecordCount(-1), 6);
    EXPECT_EQ(table->FindMainRecord(table->GetRecord(4), mainIndex), table->GetRecord(4));
    EXPECT_EQ(mainIndex, 4);
    EXPECT_EQ(table->GetRecord(4)->MainLayerRecordIndex(), 4);
}

TEST(Table, CreateLayerRecord)
{
    const auto table = LayerTable({{0, 0}, {4, 0}, {4, 1}});
    // Without a layer id a new main layer is appended. Its id is one above the highest, 4 + 1 = 5,
    // and gaps such as 1 are not filled. The record id, in contrast, is the lowest free one, which
    // is 1 because the prepared rows all have 0.
    TWClass_Record* main = table->CreateLayerRecord(-1, false, -1);
    EXPECT_EQ(main->GetValue(2), u"5"_s);
    EXPECT_EQ(main->GetValue(3), u"0"_s);
    EXPECT_EQ(main->RecordState(), trst_update);
    EXPECT_EQ(main->RecordID, 1);
    // Inserted at row 1 as a component of layer 4. The counter continues after the highest one in
    // that layer, 1 + 1 = 2, regardless of where the row is placed.
    TWClass_Record* component = table->CreateLayerRecord(1, false, 4);
    EXPECT_EQ(table->GetRecord(1), component);
    EXPECT_EQ(component->GetValue(2), u"4"_s);
    EXPECT_EQ(component->GetValue(3), u"2"_s);
    // Layer 0 has only its main record with counter 0, so its first component gets 1.
    EXPECT_EQ(table->CreateLayerRecord(-1, false, 0)->GetValue(3), u"1"_s);

    const auto empty = LayerTable({});
    // Layer ids begin at 0 when there is no layer to count on from.
    EXPECT_EQ(empty->CreateLayerRecord(-1, false, -1)->GetValue(2), u"0"_s);
}

// --- Carrying records between structures ---

TEST(Table, AppendTableByStructureMatchesFieldsByName)
{
    const auto source = MakeTable(2, {u"A"_s, u"B"_s, u"C"_s});
    AddRow(*source, {u"a1"_s, u"b1"_s, u"c1"_s});
    // A record without values is not carried over, which is why two records arrive from three.
    AddRow(*source, {});
    AddRow(*source, {u"a3"_s});
    const auto destination = MakeTable(2, {u"C"_s, u"a"_s});
    // Field names match ignoring case, so A fills "a". B has no counterpart and is dropped, which
    // leaves two values in the first record.
    destination->AppendTableByStructure(source.get());
    ASSERT_EQ(destination->RecordCount(), 2);
    EXPECT_EQ(Column(*destination, 0), (QStringList{u"c1"_s, QString()}));
    EXPECT_EQ(Column(*destination, 1), (QStringList{u"a1"_s, u"a3"_s}));
    EXPECT_EQ(destination->GetRecord(0)->ValueCount(), 2);
}

TEST(Table, MapToStructureAndRemoveFields)
{
    const auto table = MakeTable(2, {u"A"_s, u"B"_s, u"C"_s});
    AddRow(*table, {u"a"_s, u"b"_s, u"c"_s});
    const auto other = MakeTable(2, {u"C"_s, u"X"_s, u"A"_s});
    // Only the values move: A goes from index 0 to 2, C from 2 to 0, and B is dropped. The table
    // keeps its own field definitions, so until these are replaced as well, its names no longer
    // describe the positions of the values.
    table->MapToStructure(*other->TableStructure()->FieldDefs());
    const TWClass_Record* record = table->GetRecord(0);
    EXPECT_EQ(record->GetValue(0), u"c"_s);
    EXPECT_EQ(record->GetValue(2), u"a"_s);
    EXPECT_EQ(record->ValueCount(), 2);
    EXPECT_EQ(FieldNames(*table), (QStringList{u"A"_s, u"B"_s, u"C"_s}));

    // Two fields of one name: the value met first in the record takes the destination field.
    const auto twice = MakeTable(2, {u"A"_s, u"A"_s});
    // AddRow stores nothing for the empty first value, so "second" is stored before "first"
    // although its field index is higher. The record is walked in the order of storing, not of the
    // field indexes, and "second" therefore wins.
    AddRow(*twice, {QString(), u"second"_s})->SetValue(0, u"first"_s);
    twice->MapToStructure(*other->TableStructure()->FieldDefs());
    EXPECT_EQ(twice->GetRecord(0)->ValueCount(), 1);
    EXPECT_EQ(twice->GetRecord(0)->GetValue(2), u"second"_s);

    const auto removing = MakeTable(2, {u"A"_s, u"B"_s, u"C"_s, u"D"_s});
    AddRow(*removing, {u"a"_s, u"b"_s, u"c"_s, u"d"_s});
    TBorlexIntegerCollection fields;
    // Index 9 does not exist in the table and is ignored.
    for (int32_t index : {1, 3, 9})
        fields.Add(index);
    removing->RemoveFields(fields);
    EXPECT_EQ(FieldNames(*removing), (QStringList{u"A"_s, u"C"_s}));
    // C moved from index 2 to 1 when B was removed. Reading by name shows that value and
    // definition moved together.
    EXPECT_EQ(removing->GetRecord(0)->GetValue(u"C"_s), u"c"_s);
    EXPECT_EQ(removing->GetRecord(0)->ValueCount(), 2);
}

TEST(Table, AppendTableChecksStructures)
{
    const auto table = MakeTable(2, {u"A"_s});
    AddRow(*table, {u"1"_s}, 1);
    const auto same = MakeTable(2, {u"A"_s});
    AddRow(*same, {u"2"_s}, 7)->SetRecordState(trst_update);
    const auto different = MakeTable(2, {u"A"_s, u"B"_s});
    AddRow(*different, {u"3"_s});
    // With the check on, a table with other fields is refused as a whole and no row is added.
    EXPECT_FALSE(table->AppendTable(different.get(), true));
    EXPECT_EQ(table->RecordCount(), 1);
    EXPECT_TRUE(table->AppendTable(same.get(), true));
    // With the check off, the rows are taken over by index; the value of field A fits because A
    // comes first in both structures.
    EXPECT_TRUE(table->AppendTable(different.get(), false));
    EXPECT_EQ(Column(*table, 0), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(table->GetRecord(1)->RecordID, 7);
    EXPECT_EQ(table->GetRecord(1)->RecordState(), trst_update);
    // Appending a table to itself doubles it from 3 to 6 rows; the rows being added are not copied
    // again.
    EXPECT_TRUE(table->AppendTable(table.get(), true));
    EXPECT_EQ(table->RecordCount(), 6);
}

TEST(Table, ChangeINVID)
{
    struct Case
    {
        QString Old;
        QString Expected;
    };
    // The first ten characters are replaced by the project id and the number padded to four
    // digits: "P00001" and 7 give "P000010007". What followed them is kept, but the result ends at
    // 16 characters, so "XYZ12345" is cut to "XYZ123". An old value shorter than ten characters
    // leaves nothing to keep.
    const Case cases[] = {
        {u"ABCDEF0003XYZ123"_s, u"P000010007XYZ123"_s},
        {u"ABCDEF0003XYZ12345"_s, u"P000010007XYZ123"_s},
        {u"ABCDEF0003XY"_s, u"P000010007XY"_s},
        {u"ABC"_s, u"P000010007"_s},
        {QString(), u"P000010007"_s},
    };
    const auto table = MakeTable(9, {u"PRJ_ID"_s, u"INVID"_s});
    for (const Case& c : cases)
        AddRow(*table, {u"P"_s, c.Old});
    table->ChangeINVID(u"P00001"_s, 7);
    for (int32_t i = 0; i < table->RecordCount(); ++i)
        EXPECT_EQ(table->GetRecord(i)->GetValue(1), cases[i].Expected);
}

TEST(Table, RemoveRecordsNotInINVIDList)
{
    struct Case
    {
        uint16_t Type;
        QString LocationINVID;
        QStringList Remaining;
    };
    // For type 1 the location id decides for the whole table: "L1" is listed and everything stays,
    // "L9" is not and everything goes. Types 8 and 9 are judged row by row by their own INVID,
    // where the listed "a" also keeps "A". Type 2 is left alone.
    const Case cases[] = {
        {1, u"L1"_s, {u"A"_s, u"B"_s, u"C"_s}}, {1, u"L9"_s, {}},
        {9, u"L9"_s, {u"A"_s, u"C"_s}},         {8, u"L9"_s, {u"A"_s, u"C"_s}},
        {2, u"L9"_s, {u"A"_s, u"B"_s, u"C"_s}},
    };
    TBorlexStringList list;
    for (const QString& id : {u"L1"_s, u"a"_s, u"C"_s})
        list.Add(id);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        const auto table = MakeTable(c.Type, {u"PRJ_ID"_s, u"INVID"_s});
        for (const QString& id : {u"A"_s, u"B"_s, u"C"_s})
            AddRow(*table, {u"P"_s, id});
        table->RemoveRecordsNotInINVIDList(&list, c.LocationINVID);
        EXPECT_EQ(Column(*table, 1), c.Remaining);
        // Without a list nothing is removed, in contrast to a list in which no id matches.
        table->RemoveRecordsNotInINVIDList(nullptr, QString());
        EXPECT_EQ(table->RecordCount(), c.Remaining.size());
    }
}

TEST(Table, GetFreeID)
{
    const auto table = MakeTable(9, {u"INVID"_s, u"INVTYPE"_s, u"GRP"_s, u"SMPNAME"_s});
    AddRow(*table, {u"I"_s, u"T"_s, u"G1"_s, u"BH-1"_s});
    AddRow(*table, {u"I"_s, u"T"_s, u"G1"_s, u"BH-2"_s});
    TWClass_Record* five = AddRow(*table, {u"I"_s, u"T"_s, u"G1"_s, u"BH-5"_s});
    AddRow(*table, {u"I"_s, u"T"_s, u"G1"_s, u"BH-x"_s});
    AddRow(*table, {u"I"_s, u"T"_s, u"G2"_s, u"BH-3"_s});
    struct Case
    {
        QString Group;
        const TWClass_Record* Exclude;
        bool UseGap;
        int32_t Expected;
    };
    // Group G1 uses the numbers 1, 2 and 5, and "BH-x" adds none. With the gap allowed the answer
    // is 3, otherwise one above the highest, 6. Leaving out the row with 5 makes 3 the next
    // number. G2 holds only 3, so its first gap is 1, and a group without rows starts at 1.
    const Case cases[] = {
        {u"G1"_s, nullptr, true, 3}, {u"G1"_s, nullptr, false, 6}, {u"G1"_s, five, false, 3},
        {u"G2"_s, nullptr, true, 1}, {u"G9"_s, nullptr, false, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table->GetFreeID(u"GRP"_s, c.Group, u"smpname"_s, c.Exclude, c.UseGap), c.Expected);
    // A missing group field is handled like a group without rows.
    EXPECT_EQ(table->GetFreeID(u"NOFIELD"_s, u"G1"_s, u"SMPNAME"_s, nullptr, false), 1);
}

TEST(Table, AddRecordCopiesValuesAndSettings)
{
    const auto table = MakeTable(2, {u"A"_s, u"B"_s});
    TWClass_Record* source = AddRow(*table, {u"a"_s, u"b"_s}, 9);
    source->SetRecordState(trst_update);
    // The id is copied too, so the table now holds 9 twice. A caller who needs distinct ids has to
    // assign a new one.
    TWClass_Record* copy = table->AddRecord(source);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->RecordID, 9);
    EXPECT_EQ(copy->RecordState(), trst_update);
    EXPECT_EQ(Column(*table, 1), (QStringList{u"b"_s, u"b"_s}));
    // Clearing the value in the copy must not reach the source, which shows that the two records
    // do not share their values.
    table->ChangeRecordFieldData(1, 1, QString());
    EXPECT_EQ(source->GetValue(1), u"b"_s);
    EXPECT_EQ(table->GetRecordFieldData(1, 1), QString());
    // Reading a field of a row that does not exist gives an empty text, while GetRecord throws for
    // such an index.
    EXPECT_EQ(table->GetRecordFieldData(5, 0), QString());
}

} // namespace TableTest
