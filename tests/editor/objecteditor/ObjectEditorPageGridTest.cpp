// The page grid of the object editor: the shared saved views, the ids of duplicated samples, the
// refused deletion of write-protected records and the layout rules.
#include "../grid/GridTestSupport.h"
#include "LayerTestSupport.h"
#include "MessageDialogRecorder.h"
#include "ObjectTestSupport.h"
#include "TW_FakeDictionaries.h"

#include "editor/objecteditor/TObjectEditorPageGrid.h"
#include "foundation/resources/LocalizedString.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_TableValidationHooks.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;

namespace ObjectEditorPageGridTestDetail {

// The sample type of a test type: "P" is type 1 with sub-numbering at one depth.
class TSampleTypeServices : public ITableEditSupportServices
{
public:
    // Registers the stub as the installed service for its own lifetime. The destructor installs
    // nullptr rather than an earlier service, so lifetimes of two instances must not overlap.
    TSampleTypeServices() { Install(this); }
    ~TSampleTypeServices() override { Install(nullptr); }
    // Sets subNumbering on every call, so a caller's old value never survives. "P" gives 1 and
    // true; another code gives -1 and false.
    int32_t TYPES_GetSampleTypeNumber(const QString&, const QString& code, bool& subNumbering) const override
    {
        subNumbering = code == u"P"_s;
        return code == u"P"_s ? 1 : -1;
    }
};

// A borehole with the sample table "W2SAMPLE" (INVID 2, INVZBEG 3, INVZEND 4, INVNAME 5, TESTTYPE 6
// coded by "SOIL") and a casing table of type 6.
struct TSampleObject : TLayerObject
{
    // The table has to exist before its TESTTYPE field can be tied to a dictionary. The code "P"
    // gets type 1 here, the same number the service stub returns for it.
    TSampleObject()
    {
        AddTable(u"W2SAMPLE"_s, 9, {u"TESTTYPE"_s});
        SetDictionary(u"W2SAMPLE"_s, u"TESTTYPE"_s, u"SOIL"_s);
        Check();
        Dictionaries.Soil().CodeTypes = {{u"P"_s, 1}};
    }
    // Both members are built before the constructor body runs, so the dictionaries and the
    // installed services are in place when the table is added.
    TW_ThreeCodeDictionaries Dictionaries;
    TSampleTypeServices Services;
};

// Joins one field over all records in table order. An empty value keeps its place, so "1||1A"
// means three records with the middle one blank. No records and one blank record both give an
// empty string, so check RecordCount where that matters.
QString Values(const TWClass_Table& table, int field)
{
    QStringList values;
    for (int32_t i = 0; i < table.RecordCount(); ++i)
        values.append(table.GetRecord(i)->GetValue(field));
    return values.join(u'|');
}

} // namespace ObjectEditorPageGridTestDetail

using namespace ObjectEditorPageGridTestDetail;

TEST(ObjectEditorPageGrid, AllDataSequencesShareOneSavedView)
{
    auto sounding = TestSounding();
    TWClass_Table* first = sounding->DATASEQ_CreateNew(u"Cone 1"_s);
    TWClass_Table* second = sounding->DATASEQ_CreateNew(u"Cone 2"_s);
    ASSERT_TRUE(first && second);
    // Without different descriptors the equal names below would prove nothing.
    ASSERT_NE(first->Descriptor(), second->Descriptor());
    const QString shared = TObjectEditorPageGrid::ViewSettingsPrefix() + u"SDATA"_s;
    EXPECT_EQ(TObjectEditorPageGrid::ViewSettingsName(*sounding, *first, false), shared);
    EXPECT_EQ(TObjectEditorPageGrid::ViewSettingsName(*sounding, *second, false), shared);
    // Design profiles keep a view of their own; other tables are named by themselves.
    EXPECT_EQ(TObjectEditorPageGrid::ViewSettingsName(*sounding, *second, true),
              TObjectEditorPageGrid::ViewSettingsPrefix() + second->Descriptor());
    EXPECT_EQ(
        TObjectEditorPageGrid::ViewSettingsName(*sounding, *sounding->TABLES_TableNeeded(u"SHEAD"_s), false),
        TObjectEditorPageGrid::ViewSettingsPrefix() + u"SHEAD"_s);

    // A column hidden on one sequence is hidden on the other.
    TGridFixture grid;
    TObjectEditorPageGrid page;
    page.BorlexObject = sounding.get();
    // The name computed above must be the one the view really uses, otherwise the hidden column
    // could not carry over to the second sequence.
    page.ShowGrid(grid.Grid, *first);
    EXPECT_EQ(grid.View().ViewSettingsName, shared);
    const std::vector<int> visible = grid.View().VisibleFieldIndexes();
    ASSERT_GE(visible.size(), 2u);
    // Takes the last visible column. The check for at least two columns before it makes sure that
    // one stays visible after the hiding.
    const QString hidden = first->TableStructure()->FieldDefs()->GetFieldName(visible.back());
    grid.View().SetColumnVisible(hidden, false);
    // The page lets go of the grid here, so the same grid can be handed to the second sequence.
    page.FreeGrid();
    EXPECT_EQ(page.Grid(), nullptr);
    page.ShowGrid(grid.Grid, *second);
    const std::vector<int> shown = grid.View().VisibleFieldIndexes();
    EXPECT_EQ(std::find(shown.begin(), shown.end(), visible.back()), shown.end());
    // Together with the search above this shows that exactly the hidden column is missing: with
    // five visible before, four must be left.
    EXPECT_EQ(shown.size() + 1, visible.size());
    page.FreeGrid();
}

TEST(ObjectEditorPageGrid, DuplicatedSampleGetsANewTestID)
{
    TSampleObject object;
    TWClass_Table& samples = object.Table(u"W2SAMPLE"_s);
    // Values go in by field index: INVID is the long id, the depths run from 1 to 1.5, INVNAME is
    // "1" and TESTTYPE is "P", the code with sub-numbering.
    object.Add(u"W2SAMPLE"_s, {u""_s, u""_s, u"PRJ0010042PRB001"_s, u"1"_s, u"1.5"_s, u"1"_s, u"P"_s});
    TGridFixture grid;
    TObjectEditorPageGrid page;
    page.BorlexObject = &object.Object();
    page.ShowGrid(grid.Grid, samples);
    EXPECT_TRUE(grid.Grid.UseLocalizedFieldNames);
    EXPECT_TRUE(grid.View().MultiSelect());
    EXPECT_TRUE(grid.View().HeaderUnits());
    grid.Grid.SetDataEdit(true);
    grid.View().SetFocusedBorlexRecordIndex(0);
    grid.Grid.DuplicateRecord();
    ASSERT_EQ(samples.RecordCount(), 2);
    // The copy keeps type "P" and the same depth, so its name becomes "1A" and does not repeat
    // "1".
    EXPECT_EQ(Values(samples, 5), u"1|1A"_s);
    EXPECT_EQ(Values(samples, 6), u"P|P"_s);

    // An empty new record gets no proposal.
    grid.Grid.InsertRecord();
    // The blank record lands between the sample and its copy, and its name stays empty because it
    // has no type or depth to derive one from.
    EXPECT_EQ(Values(samples, 5), u"1||1A"_s);
    page.FreeGrid();
}

TEST(ObjectEditorPageGrid, WriteProtectedRecordIsNotDeleted)
{
    TSampleObject object;
    TWClass_Table& samples = object.Table(u"W2SAMPLE"_s);
    // Each name doubles as the starting depth, so the three records differ in both; the end depth
    // stays unset.
    for (const QString& name : {u"1"_s, u"2"_s, u"3"_s})
        object.Add(u"W2SAMPLE"_s, {u""_s, u""_s, u""_s, name, QString(), name, u"P"_s});
    // The pointer is kept to recognise the record later, when its index has changed from 2 to 0.
    TWClass_Record* protectedRecord = samples.GetRecord(2);
    protectedRecord->RecordReadOnlyType = rroyt_ReadOnlyConditionTrue;
    TGridFixture grid;
    TObjectEditorPageGrid page;
    page.BorlexObject = &object.Object();
    page.ShowGrid(grid.Grid, samples);
    grid.Grid.SetDataEdit(true);
    // The grid is in edit mode, so the refusal comes from the record alone; the first record
    // serves as the counter-check.
    EXPECT_FALSE(grid.Grid.CanEditCell(protectedRecord, 5));
    EXPECT_TRUE(grid.Grid.CanEditCell(samples.GetRecord(0), 5));
    grid.View().SelectAll();

    // Has to exist before the deletion starts, because it answers the messages with Yes and
    // records them.
    TMessageDialogRecorder messages(mrYes);
    grid.Grid.DeleteRecords();
    ASSERT_EQ(messages.Requests.size(), 2u);
    EXPECT_EQ(messages.Captions(), (QStringList{LocalizedString(4748), LocalizedString(4748)}));
    // Line breaks in the shown text are turned into blanks before comparing. The argument 1
    // matches the single protected record among the three selected.
    EXPECT_EQ(messages.Texts().last().replace(u"\r\n"_s, u" "_s),
              LocalizedStringFmt(2549, {TWVariant::FromInt32(1)}));
    EXPECT_EQ(samples.RecordCount(), 1);
    EXPECT_EQ(samples.GetRecord(0), protectedRecord);
    page.FreeGrid();
}

TEST(ObjectEditorPageGrid, LayoutFollowsTheSettingAndTheTableType)
{
    TLayerObject object;
    object.AddTable(u"PLAIN"_s, 2, {u"PETRO"_s});
    object.Check();
    // Only the table type counts for the casing categories.
    auto casingTable = TW_Borlex::CreateRoot<TWClass_Table>();
    // Type 6 is the only thing set on this bare table, which belongs to no borehole object.
    casingTable->TableStructure()->Description()->SetTab_Type(6);
    TObjectEditorPageGrid page;
    page.BorlexObject = &object.Object();
    EXPECT_EQ(page.Layout(object.Table(u"PLAIN"_s)).FontSize, 0);
    // Switches the font size from 0, as checked above, to 9 for the same table.
    page.EditDimension = 1;
    const TObjectEditorPageGridLayout plain = page.Layout(object.Table(u"PLAIN"_s));
    EXPECT_EQ(plain.FontSize, 9);
    EXPECT_EQ(plain.GridMargins, QMargins(3, 3, 3, 3));
    EXPECT_FALSE(plain.TourTabSetAtBottom);
    const TObjectEditorPageGridLayout casing = page.Layout(*casingTable);
    EXPECT_TRUE(casing.TourTabSetAtBottom);
    EXPECT_EQ(casing.TourTabSetMargins, QMargins(3, 0, 3, 3));
    // Against the plain table only the right margin differs: 1 where it was 3.
    EXPECT_EQ(casing.GridMargins, QMargins(3, 3, 1, 3));
    EXPECT_EQ(page.DisplayUnitType(), tuc_metric);
    // The flag is set on the object the page already points to, and the next call returns the
    // other unit without assigning the object again.
    object->ShowImperialUnit = true;
    EXPECT_EQ(page.DisplayUnitType(), tuc_imperial);
}
