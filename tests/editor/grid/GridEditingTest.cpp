/*
 * Drives an editable grid view through keys, commands and editor calls, then checks the table
 * behind it, the focus and the messages shown. TEditFixture fills a table, binds it to the view
 * and starts data editing, so a test begins ready to edit. TMessageDialogRecorder answers message
 * dialogs with the result it was given and keeps them in Requests, while fix.UI holds prepared
 * answers for the other prompts. Hooks on the view count or refuse steps, which shows whether a
 * command ran its checks and notifications, and how often.
 */
#include "BorlexTestSupport.h"
#include "GridTestSupport.h"
#include "MessageDialogRecorder.h"

#include "editor/grid/TBorlexCxDataSource.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "schema/fields/TW_FieldValidate.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GridEditingTestDetail {

// NAME, NOTE (texts), D (a date), N (an integer).
std::unique_ptr<TWClass_Table> EditTable(int rows)
{
    // The order of the calls fixes the field indexes that the tests use as bare numbers: NAME 0,
    // NOTE 1, D 2, N 3. A row is given its first two values, so EditTable(2) holds R0 and R1 with
    // the note "note" and with D and N empty.
    auto table = NewGridTable();
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    fields->AddTextFieldDef(u"NAME"_s, 20, u"Name"_s);
    fields->AddTextFieldDef(u"NOTE"_s, 20, u"Note"_s);
    fields->AddDateFieldDef(u"D"_s, u"Date"_s);
    fields->AddLongFieldDef(u"N"_s, u"Number"_s);
    for (int i = 0; i < rows; ++i)
        AddGridRow(*table, {u"R%1"_s.arg(i), u"note"_s});
    return table;
}

// Message texts come wrapped; compared as one line.
QString OneLine(const QString& text)
{
    // simplified() also trims the ends and folds single line breaks and runs of spaces into one
    // space. An expected text with line breaks of its own must therefore pass through here too
    // before it is compared.
    return QString(text).replace(u"\r\n"_s, u" "_s).simplified();
}

// Binds a fresh table to the view and switches data editing on. The base and the Table member are
// constructed before the constructor body runs, so the view and the filled table both exist when
// Initialize joins them.
struct TEditFixture : TGridFixture
{
    std::unique_ptr<TWClass_Table> Table;
    explicit TEditFixture(int rows) : Table(EditTable(rows))
    {
        View().Initialize(Table.get(), tuc_original, true);
        Grid.BeginDataEdit();
    }
};

} // namespace GridEditingTestDetail

using namespace GridEditingTestDetail;

// Insert counts as handled even when the filter forbids it: the key returns true, the table keeps
// its three records and one message explains why.
TEST(GridEditing, InsertWithActiveFilterShowsOneMessage)
{
    TEditFixture fix(3);
    fix.View().SetFilter(u"NAME"_s, gcx_foEqual, u"R1"_s, QString());
    TMessageDialogRecorder dialogs;
    EXPECT_TRUE(fix.View().HandleKey(Qt::Key_Insert, Qt::NoModifier, false));
    EXPECT_EQ(fix.Table->RecordCount(), 3);
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(OneLine(dialogs.Requests[0].Text), OneLine(LocalizedString(4738)));
    EXPECT_EQ(dialogs.Requests[0].Caption, LocalizedString(4737));
    // Without the filter the record goes before the focused one.
    fix.View().ClearFilter();
    // With record 1 focused, the new record takes index 1 and the former R1 moves to index 2. The
    // hook stores the pointer so that the table position and the focus can both be compared with
    // the very same record.
    fix.View().SetFocusedBorlexRecordIndex(1);
    TWClass_Record* added = nullptr;
    fix.View().OnAfterInsertRecord = [&added](TBorlexCxTableView*, TWClass_Record* record, bool duplicated) {
        EXPECT_FALSE(duplicated);
        added = record;
    };
    EXPECT_TRUE(fix.View().HandleKey(Qt::Key_Insert, Qt::NoModifier, false));
    ASSERT_EQ(fix.Table->RecordCount(), 4);
    EXPECT_EQ(fix.Table->GetRecord(1), added);
    EXPECT_EQ(fix.View().FocusedBorlexRecord(), added);
    // The count is still the one from the filtered attempt, so the second insertion showed no
    // message.
    EXPECT_EQ(dialogs.Requests.size(), 1u);
}

// Runs the same deletion twice, first answered No and then Yes. One question covers the whole
// selection, and the before-delete hook runs once per record, but not until the question has been
// confirmed.
TEST(GridEditing, DeletingSelectedRowsAsksOnce)
{
    TEditFixture fix(4);
    int beforeDelete = 0;
    fix.View().OnBeforeDeleteRecord = [&beforeDelete](TBorlexCxTableView*, TWClass_Record*, bool&) {
        ++beforeDelete;
    };
    for (int row : {0, 1, 3})
        fix.View().SelectRow(row, true);
    {
        TMessageDialogRecorder dialogs(mrNo);
        fix.Grid.DeleteRecords();
        ASSERT_EQ(dialogs.Requests.size(), 1u);
        // The question names the number of selected rows, here 3, rather than asking about a
        // single record.
        EXPECT_TRUE(
            OneLine(dialogs.Requests[0].Text).contains(LocalizedStringFmt(4746, {TWVariant::FromInt32(3)})));
        EXPECT_EQ(fix.Table->RecordCount(), 4);
        EXPECT_EQ(beforeDelete, 0);
    }
    // The rows are selected again so that the confirmed run has its three rows whatever the
    // refused one did to the selection.
    for (int row : {0, 1, 3})
        fix.View().SelectRow(row, true);
    TMessageDialogRecorder dialogs(mrYes);
    fix.Grid.DeleteRecords();
    EXPECT_EQ(dialogs.Requests.size(), 1u) << "the next deletion asks again, once";
    EXPECT_EQ(beforeDelete, 3);
    ASSERT_EQ(fix.Table->RecordCount(), 1);
    // Removing rows 0, 1 and 3 of R0 to R3 must leave R2. Checking the name and not just the count
    // catches a deletion that uses row numbers already shifted by earlier removals.
    EXPECT_EQ(fix.Table->GetRecord(0)->GetValue(0), u"R2"_s);
}

TEST(GridEditing, DeletingSelectedRowsChangesTheDataOnce)
{
    // The grid's own deletion stops at a locked record; the owner's passes over it.
    for (const bool ownerDeletes : {false, true}) {
        SCOPED_TRACE(ownerDeletes ? "DeleteSelectedRecords" : "the grid's deletion");
        TEditFixture fix(9);
        if (ownerDeletes)
            fix.View().OnDeleteRecords = [](TBorlexCxTableView* view) {
                return view->DeleteSelectedRecords();
            };
        // Rows 0, 2, 3, 6 and 8 get selected and R6 is locked. The grid's own deletion removes R0,
        // R2 and R3 and ends at R6, so R8 stays and six records remain. DeleteSelectedRecords goes
        // on after R6 and removes R8 too, which leaves five.
        fix.Table->GetRecord(6)->RecordLockType = rlockt_HasMeasurements;
        int resets = 0;
        int afterDelete = 0;
        TBorlexCxDataSource* source = fix.View().BorlexCxDataSource();
        // Counts model resets, because a reset per deleted record would make attached views reload
        // several times for one command.
        QObject::connect(source, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
        fix.View().OnAfterDeleteRecord = [&afterDelete](TBorlexCxTableView*) { ++afterDelete; };
        for (int row : {0, 2, 3, 6, 8})
            fix.View().SelectRow(row, true);
        TMessageDialogRecorder dialogs(mrYes);
        fix.Grid.DeleteRecords();
        EXPECT_EQ(dialogs.Requests.size(), 2u) << "the question and the locked record";
        QStringList names;
        for (int32_t r = 0; r < fix.Table->RecordCount(); ++r)
            names.append(fix.Table->GetRecord(r)->GetValue(0));
        const QStringList kept = ownerDeletes
                                     ? QStringList{u"R1"_s, u"R4"_s, u"R5"_s, u"R6"_s, u"R7"_s}
                                     : QStringList{u"R1"_s, u"R4"_s, u"R5"_s, u"R6"_s, u"R7"_s, u"R8"_s};
        EXPECT_EQ(names, kept);
        EXPECT_EQ(resets, 1) << "the views hear of the deletion once";
        // When OnDeleteRecords takes over the deletion, OnAfterDeleteRecord is not raised; the
        // grid's own path raises it once for the batch.
        EXPECT_EQ(afterDelete, ownerDeletes ? 0 : 1);
        ASSERT_EQ(source->RecordCount(), int(kept.size()));
        // The data source maps records to rows, and that mapping must follow the shortened table.
        // A stale entry would show here as a record reported at its old row.
        for (int32_t r = 0; r < fix.Table->RecordCount(); ++r)
            EXPECT_EQ(source->IndexOfRecord(fix.Table->GetRecord(r)), r);
    }
}

// Without selected rows the deletion applies to the focused record. Both ways of deleting must
// leave the locked record in place and give the same message.
TEST(GridEditing, LockedRecordsStay)
{
    for (const bool ownerDeletes : {false, true}) {
        SCOPED_TRACE(ownerDeletes ? "DeleteSelectedRecords" : "the grid's deletion");
        TEditFixture fix(2);
        fix.Table->GetRecord(1)->RecordLockType = rlockt_HasMeasurements;
        fix.View().SetFocusedBorlexRecordIndex(1);
        if (ownerDeletes)
            fix.View().OnDeleteRecords = [](TBorlexCxTableView* view) {
                return view->DeleteSelectedRecords();
            };
        TMessageDialogRecorder dialogs(mrYes);
        fix.Grid.DeleteRecords();
        ASSERT_EQ(fix.Table->RecordCount(), 2);
        // The question comes first and the refusal second, so a record's lock does not keep the
        // question from being asked. The checks below rely on this order and read the refusal from
        // Requests[1].
        ASSERT_EQ(dialogs.Requests.size(), 2u);
        EXPECT_EQ(OneLine(dialogs.Requests[1].Text),
                  OneLine(LocalizedStringFmt(2682, {TWVariant(LocalizedString(2441))})));
        EXPECT_EQ(dialogs.Requests[1].Caption, LocalizedString(2159));
    }
}

TEST(GridEditing, TabAppendsOneRecord)
{
    TEditFixture fix(2);
    TBorlexCxTableView& view = fix.View();
    view.SetFocusedBorlexRecordIndex(1);
    // Field 3 is the last cell, and record 1 is the last record. Tab has nowhere further to go
    // from there, which is what makes it append a record.
    view.SetFocusedFieldIndex(3);
    int inserted = 0;
    view.OnAfterInsertRecord = [&inserted](TBorlexCxTableView*, TWClass_Record*, bool) { ++inserted; };
    EXPECT_TRUE(view.HandleKey(Qt::Key_Tab, Qt::NoModifier, false));
    EXPECT_EQ(fix.Table->RecordCount(), 3);
    EXPECT_EQ(view.FocusedBorlexRecordIndex(), 2);
    EXPECT_EQ(view.FocusedFieldIndex(), 0) << "the first cell of a new record";
    // Three Tabs walk the new record from cell 0 to cell 3 without typing. Tab and Down are then
    // both tried on its last cell, since each could otherwise append another record.
    for (int i = 0; i < 3; ++i)
        view.HandleKey(Qt::Key_Tab, Qt::NoModifier, false);
    EXPECT_EQ(view.FocusedFieldIndex(), 3);
    EXPECT_TRUE(view.HandleKey(Qt::Key_Tab, Qt::NoModifier, false));
    EXPECT_TRUE(view.HandleKey(Qt::Key_Down, Qt::NoModifier, false));
    EXPECT_EQ(fix.Table->RecordCount(), 3) << "an empty new record is never followed by a second";
    EXPECT_EQ(inserted, 1);
    // Leaving the untouched new record removes it.
    view.SetFocusedBorlexRecordIndex(0);
    EXPECT_EQ(fix.Table->RecordCount(), 2);
}

// The save checks and posts the grid: a new record nothing was typed into (left by Tab in the last
// cell) goes without a check; one typed into is checked.
TEST(GridEditing, PostingAnUntouchedNewRecordLetsItGo)
{
    TEditFixture fix(2);
    TBorlexCxTableView& view = fix.View();
    int checks = 0;
    // This validator refuses whatever it is given. If the untouched record were checked at all,
    // the counter would rise and a message would appear, so the zero and the empty list below
    // prove that the check was skipped.
    view.OnRecordValidate = [&checks](TBorlexCxTableView*, TWClass_Record*, const TWClass_IDList&,
                                      TTW_ValidInfo& info) {
        ++checks;
        info.IsValid = false;
        info.ErrorMessage = u"A name is required."_s;
        info.InFieldIndex = 0;
    };
    view.SetFocusedBorlexRecordIndex(1);
    view.SetFocusedFieldIndex(3);
    ASSERT_TRUE(view.HandleKey(Qt::Key_Tab, Qt::NoModifier, false));
    ASSERT_EQ(fix.Table->RecordCount(), 3);
    TMessageDialogRecorder dialogs;
    EXPECT_FALSE(fix.Grid.FocusedCellInvalid(0)) << "the save's check passes it";
    fix.Grid.PostDataEdit();
    EXPECT_EQ(checks, 0);
    EXPECT_TRUE(dialogs.Requests.empty());
    EXPECT_EQ(fix.Table->RecordCount(), 2);
    EXPECT_FALSE(view.IsEditing());

    // Only the cell is focused again. The record focus is the one the post left behind, and Tab
    // must still be able to append from there.
    view.SetFocusedFieldIndex(3);
    ASSERT_TRUE(view.HandleKey(Qt::Key_Tab, Qt::NoModifier, false));
    ASSERT_EQ(fix.Table->RecordCount(), 3);
    // One applied value is enough to make the new record count as typed into. The post then runs
    // the validator, and although that refuses, the record stays in the table: the count remains
    // 3.
    ASSERT_TRUE(view.ApplyEditValue(fix.Table->GetRecord(2), 1, u"typed"_s));
    fix.Grid.PostDataEdit();
    EXPECT_EQ(checks, 1) << "a new record typed into is checked";
    EXPECT_EQ(fix.Table->RecordCount(), 3);
}

// Follows a duplicate through its hooks with DuplicateAsLast off, so that the copy goes next to
// its source. DuplicateRecordSource is set while OnAfterDuplicateRecord runs and must be null
// again on every way out: after success, after a cancelled dialog and when editing is off.
TEST(GridEditing, DuplicateOfTheLastRecordAsNext)
{
    TEditFixture fix(3);
    TBorlexCxTableView& view = fix.View();
    fix.UI.DuplicateAsLast = false;
    view.SetFocusedBorlexRecordIndex(2);
    TWClass_Record* source = fix.Table->GetRecord(2);
    TWClass_Record* afterSource = nullptr;
    int posts = 0;
    view.OnRecordPost = [&posts](TBorlexCxTableView*, TWClass_Record*, TBorlexCxGrid_PostType type) {
        EXPECT_EQ(type, GcxPost_Insert);
        ++posts;
    };
    view.OnAfterDuplicateRecord = [&](TBorlexCxTableView* v, TWClass_Record* duplicate, TWClass_Record* from,
                                      bool) {
        EXPECT_EQ(v->DuplicateRecordSource, source);
        EXPECT_EQ(from, source);
        afterSource = duplicate;
    };
    EXPECT_TRUE(view.HandleKey(Qt::Key_D, Qt::ControlModifier, false));
    EXPECT_EQ(fix.UI.DuplicateDialogs, 1);
    ASSERT_EQ(fix.Table->RecordCount(), 4);
    EXPECT_EQ(fix.Table->GetRecord(3), afterSource) << "after the last record the copy comes last";
    EXPECT_EQ(afterSource->GetValue(0), u"R2"_s);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(view.DuplicateRecordSource, nullptr);

    // Duplicating in the middle puts the copy right after the source.
    view.SetFocusedBorlexRecordIndex(0);
    // The hook captures source by reference, so the variable must name the new source before
    // DuplicateRecord runs; otherwise the comparisons inside the hook would fail.
    source = fix.Table->GetRecord(0);
    fix.Grid.DuplicateRecord();
    EXPECT_EQ(fix.Table->GetRecord(1)->GetValue(0), u"R0"_s);
    // Cancelled and refused duplicates clear the source too.
    fix.UI.DuplicateAnswer = false;
    fix.Grid.DuplicateRecord();
    // Three records plus two copies make five, so the cancelled duplicate added nothing.
    EXPECT_EQ(fix.Table->RecordCount(), 5);
    EXPECT_EQ(view.DuplicateRecordSource, nullptr);
    fix.Grid.SetDataEditFlag(false);
    fix.Grid.DuplicateRecord();
    EXPECT_EQ(view.DuplicateRecordSource, nullptr);
}

TEST(GridEditing, SearchNextPastTheLastMatch)
{
    TEditFixture fix(4);
    // The two notes differ in case and in where "sand" stands, so finding both shows that the
    // search ignores case and matches inside the text. The other rows keep "note" and must be
    // passed over.
    fix.Table->GetRecord(1)->SetValue(1, u"Sandy clay"_s);
    fix.Table->GetRecord(3)->SetValue(1, u"fine SAND"_s);
    fix.View().SetFocusedFieldIndex(1);
    fix.UI.InputAnswer = u"sand"_s;
    fix.UI.InputConfirmed = true;
    TMessageDialogRecorder dialogs;
    fix.Grid.SearchFirst();
    EXPECT_EQ(fix.UI.InputCaption, 1693);
    EXPECT_EQ(fix.UI.InputMaxLength, 255);
    EXPECT_EQ(fix.View().FocusedBorlexRecordIndex(), 1);
    fix.Grid.SearchNext();
    EXPECT_EQ(fix.View().FocusedBorlexRecordIndex(), 3);
    EXPECT_TRUE(dialogs.Requests.empty());
    fix.Grid.SearchNext();
    // A search without a further match leaves the focus on the last hit; it does not wrap round to
    // record 1.
    EXPECT_EQ(fix.View().FocusedBorlexRecordIndex(), 3);
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_TRUE(dialogs.Requests[0].Text.contains(u"'sand'"_s));
    EXPECT_EQ(dialogs.Requests[0].Caption, LocalizedString(1693));
}

// ---- Validation -----------------------------------------------------------------------------------------

TEST(GridValidation, LettersInADateCell)
{
    TEditFixture fix(1);
    fix.View().SetFocusedBorlexRecordIndex(0);
    fix.View().SetFocusedFieldIndex(2);
    // The message is placed relative to the cell editor, so the prepared interface has to report
    // an open one before the value is refused.
    fix.UI.EditorIsOpen = true;
    TMessageDialogRecorder dialogs;
    fix.UI.Editor = u"abc"_s;
    EXPECT_FALSE(fix.View().EditorValidate(u"abc"_s));
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    const QString text = OneLine(dialogs.Requests[0].Text);
    // The message joins the field's caption, the refused input, the reason and the expected date
    // format. Both sides are flattened, so wrapping does not matter but the order of the parts
    // does.
    EXPECT_EQ(text, OneLine(LocalizedStringColon(5896) + u" Date\n"_s + LocalizedStringColon(4716) +
                            u" abc\n\n"_s + LocalizedStringFmt(1645, {TWVariant(u"abc"_s)}) + u'\n' +
                            LocalizedStringFmt(10310, {TWVariant(u"DD.MM.YYYY"_s)})));
    EXPECT_EQ(dialogs.Requests[0].Caption, LocalizedString(1635));
    EXPECT_EQ(dialogs.Requests[0].PosType, ewpt_TopLeft) << "beside the open editor";
    EXPECT_EQ(dialogs.Requests[0].Point, QPoint(105, 205));
    EXPECT_TRUE(fix.Table->GetRecord(0)->GetValue(2).isEmpty());
    // The window's own check of the cell it refused tells nothing more; the cell is focused.
    fix.View().SetFocusedFieldIndex(0);
    // Moving the focus away first shows that ShowInputError still brings it back to the refused
    // cell, even though it stays silent about an error EditorValidate has just reported.
    fix.View().ShowInputError();
    EXPECT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(fix.View().FocusedFieldIndex(), 2);
    // Every leave of the cell tells its refusal once.
    fix.UI.Editor = u"xyz"_s;
    EXPECT_FALSE(fix.View().EditorValidate(u"xyz"_s));
    EXPECT_EQ(dialogs.Requests.size(), 2u);
    EXPECT_FALSE(fix.View().EditorValidate(u"xyz"_s));
    EXPECT_EQ(dialogs.Requests.size(), 3u);
    fix.View().ShowInputError();
    EXPECT_EQ(dialogs.Requests.size(), 3u);
    // A later step (the user's next click) tells it again.
    QCoreApplication::processEvents();
    fix.View().ShowInputError();
    EXPECT_EQ(dialogs.Requests.size(), 4u);
    EXPECT_TRUE(fix.View().EditorValidate(u"03.04.2021"_s));
    EXPECT_EQ(fix.Table->GetRecord(0)->GetValue(2), u"03.04.2021"_s);
    // EditorValidate has stored the accepted date in the record itself and leaves this flag set on
    // the data source.
    EXPECT_TRUE(fix.View().BorlexCxDataSource()->SkipNextSetValue);
    // The zero date is stored empty.
    EXPECT_TRUE(fix.View().ApplyEditValue(fix.Table->GetRecord(0), 2, u"30.12.1899"_s));
    EXPECT_TRUE(fix.Table->GetRecord(0)->GetValue(2).isEmpty());
}

TEST(GridValidation, F3ReportsTheFocusedCell)
{
    TEditFixture fix(2);
    // Writing straight into the record bypasses the input checks, which is how an integer field
    // can come to hold "x1".
    fix.Table->GetRecord(1)->SetValue(3, u"x1"_s);
    fix.View().SetFocusedBorlexRecordIndex(0);
    fix.View().SetFocusedFieldIndex(3);
    TMessageDialogRecorder dialogs;
    EXPECT_TRUE(fix.View().HandleKey(Qt::Key_F3, Qt::NoModifier, false));
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(OneLine(dialogs.Requests[0].Text), LocalizedString(1642));
    EXPECT_EQ(dialogs.Requests[0].Caption, LocalizedString(1635));
    fix.View().SetFocusedBorlexRecordIndex(1);
    // The focus is put on the valid NAME cell on purpose. F3 still finds the bad value in field 3,
    // so it looks at the record beyond the focused cell and moves the focus to the culprit.
    fix.View().SetFocusedFieldIndex(0);
    fix.View().HandleKey(Qt::Key_F3, Qt::NoModifier, false);
    ASSERT_EQ(dialogs.Requests.size(), 2u);
    EXPECT_TRUE(dialogs.Requests[1].Text.contains(u"x1"_s)) << dialogs.Requests[1].Text.toStdString();
    EXPECT_EQ(dialogs.Requests[1].DialogType, mtError);
    EXPECT_EQ(fix.View().FocusedFieldIndex(), 3) << "the invalid cell is focused";
}

TEST(GridValidation, ImmediateChangeRecalculatesWithoutChecks)
{
    TEditFixture fix(1);
    // The option is set after the fixture has initialized the view, and it still takes effect for
    // the changes below.
    fix.Table->TableStructure()
        ->FieldDefs()
        ->FieldDef(3)
        ->ValidateOptionsNeeded()
        .SetValidateImmediateChangeEvent(true);
    int changes = 0;
    fix.View().OnFieldContentChanged = [&changes](TBorlexCxTableView*, TWClass_Record* record, int fieldIndex,
                                                  TWClass_IDList&, TWClass_IDList&, QString&) {
        ++changes;
        // The hook reads the typed text back from the record, so the value must already be stored
        // when it runs. After the last change N holds "12" and NOTE becomes "typed 12".
        record->SetValue(1, u"typed "_s + record->GetValue(fieldIndex));
    };
    fix.View().SetFocusedBorlexRecordIndex(0);
    fix.View().SetFocusedFieldIndex(3);
    TMessageDialogRecorder dialogs;
    // "1x" is no integer, yet it must reach the hook without a message, since text in the middle
    // of being typed may be invalid for a moment.
    for (const QString& typed : {u"1"_s, u"1x"_s, u"12"_s})
        fix.View().ImmediateChange(typed);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(fix.Table->GetRecord(0)->GetValue(1), u"typed 12"_s);
    EXPECT_TRUE(dialogs.Requests.empty());
}

TEST(GridValidation, RefusedPostInAnUnfocusedDetailView)
{
    // Both tables are declared before the fixture and so are destroyed after it, which keeps them
    // alive as long as the grid that shows them.
    auto masters = EditTable(1);
    masters->GetRecord(0)->SetValue(0, u"K1"_s);
    auto details = EditTable(0);
    TGridFixture fix;
    fix.View().Initialize(masters.get(), tuc_original, true);
    TBorlexCxTableView* detail = fix.Grid.AddDetailView(&fix.View());
    detail->Initialize(details.get(), 0, 0, tuc_original, true);
    fix.Grid.BeginDataEdit();
    fix.View().SetFocusedBorlexRecordIndex(0);
    fix.Grid.SetFocusedTableView(detail);
    TWClass_Record* record = detail->AppendRecordCommand();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(detail->ApplyEditValue(record, 1, u"new"_s));
    detail->OnRecordValidate = [](TBorlexCxTableView*, TWClass_Record*, const TWClass_IDList&,
                                  TTW_ValidInfo& info) {
        info.IsValid = false;
        info.ErrorMessage = u"The note is not allowed."_s;
        info.InFieldIndex = 1;
    };
    // Leaving the detail view makes it post its pending record, and the validator refuses it. The
    // edit is cancelled and the appended record is taken out again, which brings the detail table
    // back to zero records.
    fix.Grid.SetFocusedTableView(fix.Grid.MainView());
    TMessageDialogRecorder dialogs;
    EXPECT_FALSE(detail->IsEditing()) << "the refused edit is cancelled";
    EXPECT_EQ(details->RecordCount(), 0);
    EXPECT_TRUE(dialogs.Requests.empty()) << "reported after the post handling";
    // The refusal is reported through the event loop, so the recorder has to exist before events
    // are processed.
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(OneLine(dialogs.Requests[0].Text), u"The note is not allowed."_s);
}
