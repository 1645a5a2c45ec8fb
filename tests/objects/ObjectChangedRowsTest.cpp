// A save writes the rows whose state changed, and a table data keeps those rows apart instead of
// reading every row's state: every way a row's state or values can change must reach the save.
// Each case changes layers of a stored object one way, saves, loads the object again and compares
// the stored rows with the ones in memory, twice (the second time after a save has read every row
// back to trst_read).

#include "ObjectDatabaseFixture.h"

#include "foundation/model/TBorlexStream.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace ObjectChangedRowsTest {

using namespace ObjectDatabaseTest;

constexpr int32_t Layers = 40;
// The layer field the cases write (PETRO).
constexpr qsizetype TextField = 3;

// One way of changing the layers of the loaded object; text is new in every round.
struct TChangeCase
{
    const char* Name;
    std::function<void(TWClass_Table& layers, const QString& text)> Change;
};

TWClass_Record& Middle(TWClass_Table& layers, int offset = 0)
{
    return *layers.GetRecord(layers.RecordCount() / 2 + offset);
}

// A free-standing copy of the row with the text and the state trst_update.
std::unique_ptr<TWClass_Record> ChangedCopy(const TWClass_Record& row, const QString& text)
{
    std::unique_ptr<TW_Borlex> copy = row.CreateCopy();
    auto* record = static_cast<TWClass_Record*>(copy.release());
    std::unique_ptr<TWClass_Record> owned(record);
    owned->SetValue(TextField, text);
    owned->SetRecordState(trst_update);
    return owned;
}

const TChangeCase ChangeCases[] = {
    {"SetValueAndSetRecordState",
     [](TWClass_Table& layers, const QString& text) {
         Middle(layers).SetValue(TextField, text);
         Middle(layers).SetRecordState(trst_update);
     }},
    {"SetValueCheckUpdate",
     [](TWClass_Table& layers, const QString& text) { Middle(layers).SetValueCheckUpdate(TextField, text); }},
    {"SetValueJoinedByFieldNameFromControl",
     [](TWClass_Table& layers, const QString& text) {
         Middle(layers).SetValueJoinedByFieldNameFromControl(u"PETRO"_s, text, nullptr);
     }},
    {"StateOnlyAfterTheValue",
     // The value first, the state of the row much later, after other rows were read.
     [](TWClass_Table& layers, const QString& text) {
         Middle(layers, 1).SetValue(TextField, text);
         for (int32_t i = 0; i < layers.RecordCount(); ++i)
             (void)layers.GetRecord(i)->RecordState();
         Middle(layers, 1).SetRecordState(trst_update);
     }},
    {"AssignClassFromAChangedCopy",
     [](TWClass_Table& layers, const QString& text) {
         const std::unique_ptr<TWClass_Record> copy = ChangedCopy(Middle(layers), text);
         Middle(layers).AssignClass(copy.get());
     }},
    {"LoadedInPlaceFromAStream",
     [](TWClass_Table& layers, const QString& text) {
         const std::unique_ptr<TWClass_Record> copy = ChangedCopy(Middle(layers), text);
         TBorlexStream stream;
         copy->SaveBorlexClassToStream(stream);
         stream.SetPosition(0);
         Middle(layers).LoadBorlexClassFromStream(stream);
     }},
    {"AppendObjectRecord",
     [](TWClass_Table& layers, const QString& text) {
         SetValues(*layers.AppendObjectRecord(false), {{2, u"500"_s}, {TextField, text}});
     }},
    {"DeleteRecord", [](TWClass_Table& layers, const QString&) { layers.TableData()->DeleteRecord(3); }},
    {"DeleteRecords",
     [](TWClass_Table& layers, const QString&) {
         layers.TableData()->DeleteRecords({layers.GetRecord(1), layers.GetRecord(layers.RecordCount() - 2)});
     }},
    {"TakenOutOfTheListAndFreedLater",
     // The row leaves the list without being freed; its state changes while it is out.
     [](TWClass_Table& layers, const QString& text) {
         std::unique_ptr<TW_Object> out = layers.TableData()->Delete(&Middle(layers));
         auto* row = static_cast<TWClass_Record*>(out.get());
         row->SetValue(TextField, text);
         row->SetRecordState(trst_update);
         Middle(layers, -2).SetValue(TextField, text + u" beside"_s);
         Middle(layers, -2).SetRecordState(trst_update);
     }},
    {"ChangedRowMovedWithinTheList",
     // Out of the list and in again at another place, through the generic item list.
     [](TWClass_Table& layers, const QString& text) {
         std::unique_ptr<TW_Object> out = layers.TableData()->Delete(&Middle(layers));
         auto* row = static_cast<TWClass_Record*>(out.get());
         row->SetValue(TextField, text);
         row->SetRecordState(trst_update);
         layers.TableData()->AtInsert(0, std::move(out));
     }},
    {"TableDataAssignedFromACopy",
     [](TWClass_Table& layers, const QString& text) {
         std::unique_ptr<TW_Borlex> copy = layers.TableData()->CreateCopy();
         auto* data = static_cast<TWClass_TableData*>(copy.get());
         data->Record(5)->SetValue(TextField, text);
         data->Record(5)->SetRecordState(trst_update);
         layers.TableData()->AssignClass(data);
     }},
};

class ObjectChangedRowsBackend : public ObjectDatabase
{
protected:
    // Object 7 stored again from scratch, with Layers layers.
    void StoreWithLayers(TPJO_Database& database, TObjectDatabaseAccess& access)
    {
        DeleteStoredObjects(database);
        std::unique_ptr<TWClass_BorlexObject> stored = StoreNewObject(access);
        TWClass_Table& layers = *stored->TABLES_FindTable(u"BHLAYER"_s);
        while (layers.RecordCount() < Layers) {
            const int32_t n = layers.RecordCount();
            SetValues(*layers.AppendObjectRecord(false),
                      {{2, QString::number(10 + n)}, {TextField, u"Layer "_s + QString::number(n)}});
        }
        access.OBJECT_SaveData(*stored, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
        ASSERT_FALSE(access.LastSaveObjectFailed());
    }

    // The stored rows are the rows in memory (a load orders the layers by depth; rows moved or
    // appended stand elsewhere in memory).
    void ExpectStoredAsInMemory(TObjectDatabaseAccess& access, const TWClass_BorlexObject& object)
    {
        QStringList stored = Dump(*Load(access));
        QStringList inMemory = Dump(object);
        stored.sort();
        inMemory.sort();
        EXPECT_EQ(stored, inMemory);
    }
};

TEST_P(ObjectChangedRowsBackend, EveryWayOfChangingARowReachesTheDatabase)
{
    OPEN_OBJECT_DATABASE(database);
    TObjectDatabaseAccess access(*database);
    for (size_t c = 0; c < std::size(ChangeCases); ++c) {
        const TChangeCase& change = ChangeCases[c];
        SCOPED_TRACE(change.Name);
        StoreWithLayers(*database, access);
        std::unique_ptr<TWClass_BorlexObject> object = Load(access);
        TWClass_Table& layers = *object->TABLES_FindTable(u"BHLAYER"_s);
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            // Shorter than the field.
            change.Change(layers, u"case %1 round %2"_s.arg(c).arg(round));
            ASSERT_TRUE(object->TABLES_CalculateUpdated());
            access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
            ASSERT_FALSE(access.LastSaveObjectFailed());
            ExpectStoredAsInMemory(access, *object);
            // Nothing is left to write.
            EXPECT_FALSE(object->TABLES_CalculateUpdated());
            EXPECT_TRUE(layers.TableData()->UpdatedRecords().empty());
        }
    }
}

// A row taken from one loaded copy of the object into another still names the first copy's table
// data as its parent: the first save of the second copy reads its rows and from then on the row
// tells the second copy of its changes.
TEST_P(ObjectChangedRowsBackend, ARowMovedIntoAnotherCopyOfTheObjectIsSavedWithIt)
{
    OPEN_OBJECT_DATABASE(database);
    TObjectDatabaseAccess access(*database);
    StoreNewObject(access);
    const std::unique_ptr<TWClass_BorlexObject> first = Load(access);
    const std::unique_ptr<TWClass_BorlexObject> second = Load(access);
    TWClass_TableData& from = *first->TABLES_FindTable(u"BHLAYER"_s)->TableData();
    TWClass_Table& layers = *second->TABLES_FindTable(u"BHLAYER"_s);
    TWClass_TableData& into = *layers.TableData();
    // The second copy's own row 2 gives way to the first copy's, which has the same id and values.
    const int32_t id = into.Record(1)->RecordID;
    ASSERT_EQ(from.Record(1)->RecordID, id);
    std::unique_ptr<TW_Object> moved = from.Delete(from.Record(1));
    auto* row = static_cast<TWClass_Record*>(moved.get());
    into.DeleteRecord(1);
    into.AtInsert(1, std::move(moved));
    ASSERT_EQ(row->ParentBorlex(), &from);
    access.OBJECT_SaveData(*second, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    ASSERT_FALSE(access.LastSaveObjectFailed());
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        row->SetValue(TextField, u"moved "_s + QString::number(round));
        row->SetRecordState(trst_update);
        ASSERT_TRUE(second->TABLES_CalculateUpdated());
        access.OBJECT_SaveData(*second, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
        ASSERT_FALSE(access.LastSaveObjectFailed());
        EXPECT_EQ(RowCount(*database, u"LOC_BHLAYER"_s,
                           u"RECID = "_s + QString::number(id) + u" AND PETRO = 'moved "_s +
                               QString::number(round) + u"'"_s),
                  1);
        ExpectStoredAsInMemory(access, *second);
    }
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(ObjectChangedRowsBackend);

// ---- The table data alone: the rows it names against a look at every row ------------------------

std::vector<TWClass_Record*> EveryUpdatedRow(const TWClass_TableData& data)
{
    std::vector<TWClass_Record*> rows;
    for (qsizetype i = 0; i < data.RecordCount(); ++i)
        if (data.Record(i)->RecordState() == trst_update)
            rows.push_back(data.Record(i));
    return rows;
}

TEST(TableDataChangedRows, TheRowsNamedAreTheRowsInStateUpdateAfterEveryKindOfChange)
{
    auto data = TW_Borlex::CreateRoot<TWClass_TableData>();
    for (int32_t i = 0; i < 200; ++i) {
        TWClass_Record* row = data->AppendRecord(i + 1, false);
        row->SetValue(2, QString::number(i));
    }
    data->ResetUpdateFlags();
    EXPECT_TRUE(data->UpdatedRecords().empty());
    const auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(data->UpdatedRecords(), EveryUpdatedRow(*data));
        EXPECT_EQ(data->HasUpdatedRecordStates(), !EveryUpdatedRow(*data).empty());
    };
    data->Record(150)->SetRecordState(trst_update);
    data->Record(20)->SetRecordState(trst_update);
    check("two rows, named in row order");
    data->Record(150)->SetRecordState(trst_read);
    check("one back to read");
    data->Record(150)->SetRecordState(trst_update);
    data->Record(150)->SetRecordState(trst_update);
    check("the same row twice");
    data->Record(30)->SetRecordState(trst_delete);
    data->Record(30)->SetRecordState(trst_update);
    check("through another state");
    {
        auto copy = TW_Borlex::CreateRoot<TWClass_Record>();
        copy->SetValue(2, u"copied"_s);
        copy->SetRecordState(trst_update);
        data->Record(99)->AssignClass(copy.get());
        check("assigned");
    }
    {
        TBorlexStream stream;
        auto source = TW_Borlex::CreateRoot<TWClass_Record>();
        source->SetValue(2, u"streamed"_s);
        source->SetRecordState(trst_update);
        source->SaveBorlexClassToStream(stream);
        stream.SetPosition(0);
        data->Record(120)->LoadBorlexClassFromStream(stream);
        check("loaded in place");
    }
    {
        // Rows reordered after their marks were taken: named in their new order.
        data->ResetUpdateFlags();
        data->Record(150)->SetRecordState(trst_update);
        data->Record(40)->SetRecordState(trst_update);
        check("before the reordering");
        data->Exchange(150, 10);
        check("two rows exchanged");
        data->MoveItem(10, 190);
        check("a row moved");
        data->SortUp(false);
        check("sorted");
    }
    data->ResetUpdateFlags();
    check("all read again");
    EXPECT_TRUE(data->UpdatedRecords().empty());
    // Many changes of the same rows between two looks: the marks stay bounded and right.
    for (int round = 0; round < 50; ++round)
        for (int32_t i = 0; i < 200; i += 7) {
            data->Record(i)->SetRecordState(trst_update);
            data->Record(i)->SetRecordState(trst_read);
        }
    data->Record(7)->SetRecordState(trst_update);
    check("after many changes");
    {
        auto outside = TW_Borlex::CreateRoot<TWClass_Record>();
        outside->SetRecordState(trst_update);
        data->Insert(std::move(outside));
        check("a changed row inserted through the item list");
    }
    {
        // Out of the list, the row still names the table data as its parent and tells it of its
        // state; the table data never reads it again once it is freed.
        std::unique_ptr<TW_Object> out = data->AtDelete(10);
        data->ResetUpdateFlags();
        auto* row = static_cast<TWClass_Record*>(out.get());
        row->SetRecordState(trst_update);
        check("a row taken out changes");
        out.reset();
        data->Record(11)->SetRecordState(trst_update);
        check("and is freed");
        EXPECT_EQ(data->UpdatedRecords(), std::vector<TWClass_Record*>{data->Record(11)});
    }
}

} // namespace ObjectChangedRowsTest
