/*
 * Checks how a grid's layout is kept in user views: captured from the screen, stored as a stream
 * in the registry, read back and applied again. The path runs from the table view through its user
 * view collection to a stored value, and ViewSettingsName says where that value lies. ReleaseView
 * writes, and a newly initialized fixture reads. Registry contents outlast a fixture, so the tests
 * that store something use paths of their own. The automatic view has an empty name; all others
 * are found by theirs.
 */
#include "BorlexTestSupport.h"
#include "GridTestSupport.h"
#include "MessageDialogRecorder.h"

#include "editor/grid/TW_BorlexCxColumn.h"
#include "editor/grid/TW_BorlexCxColumns.h"
#include "editor/grid/TW_BorlexCxFilter.h"
#include "editor/grid/TW_BorlexCxUserView.h"
#include "editor/grid/TW_BorlexCxView.h"
#include "editor/grid/TW_BorlexCxViews.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GridViewsTestDetail {

// The rows are out of order by NAME (b, a) as well as by DEPTH (2, 1), so an ascending sort by
// either gives 1, 0. The captions are the field names in lower case, which lets a test tell a
// caption from a name.
std::unique_ptr<TWClass_Table> ViewTable(uint16_t tableType = 1)
{
    auto table = NewGridTable(tableType);
    for (const QString& name : {u"INVID"_s, u"NAME"_s, u"DEPTH"_s, u"NOTE"_s})
        table->TableStructure()->FieldDefs()->AddTextFieldDef(name, 20, name.toLower());
    AddGridRow(*table, {u"1"_s, u"b"_s, u"2"_s});
    AddGridRow(*table, {u"2"_s, u"a"_s, u"1"_s});
    return table;
}

// Names in display order, hidden columns marked with a trailing minus, so one comparison covers
// both order and visibility.
QStringList ColumnOrder(const TBorlexCxTableView& view)
{
    QStringList names;
    for (const TBorlexCxColumn& column : view.Columns())
        names.append(column.FieldDef->Field_Name() + (column.Visible ? QString() : u"-"_s));
    return names;
}

// The raw bytes behind a stored value; empty when there is none, since the stream then stays as it
// was created.
QByteArray StoredBytes(const QString& path, const QString& section, const QString& name)
{
    TBorlexStream stream;
    ExtReg_ReadStream(path, section, name, stream);
    return stream.Data();
}

} // namespace GridViewsTestDetail

using namespace GridViewsTestDetail;

TEST(GridViews, SettingsNameNeedsThreeParts)
{
    auto table = ViewTable();
    {
        TGridFixture fix;
        // Path and section but no value name. The layout must then not be stored at all, which is
        // checked both for an unnamed value and for the whole section.
        fix.View().ViewSettingsName = u"GridTests\\Two|ViewSettings"_s;
        fix.View().Initialize(table.get(), tuc_original, false);
        fix.View().ReleaseView();
    }
    EXPECT_TRUE(StoredBytes(u"GridTests\\Two"_s, u"ViewSettings"_s, QString()).isEmpty());
    QStringList values;
    Ext_RegReadSection(u"GridTests\\Two"_s, u"ViewSettings"_s, values);
    EXPECT_TRUE(values.isEmpty());

    // With three parts the views are written when the view lets go, and read when it is built.
    {
        TGridFixture fix;
        fix.View().ViewSettingsName = u"GridTests\\Three|ViewSettings|Grid1"_s;
        fix.View().Initialize(table.get(), tuc_original, false);
        fix.View().SetColumnVisible(u"NOTE"_s, false);
        fix.View().ReleaseView();
    }
    const QByteArray bytes = StoredBytes(u"GridTests\\Three"_s, u"ViewSettings"_s, u"Grid1"_s);
    // A stored value opens with its class identifier and version 1.0, ahead of the views
    // themselves.
    EXPECT_TRUE(bytes.startsWith(StreamHeader(u"Borlex-BorlexCxUserView"_s, 1, 0)));
    // This fixture shares only the table and the stored value with the one before, so a hidden
    // NOTE can have come from nowhere but the registry.
    TGridFixture fix;
    fix.View().ViewSettingsName = u"GridTests\\Three|ViewSettings|Grid1"_s;
    fix.View().Initialize(table.get(), tuc_original, false);
    fix.Grid.RefreshUserViews();
    EXPECT_FALSE(fix.View().IsColumnVisible(u"NOTE"_s));
}

TEST(GridViews, DamagedValuesLeaveEmptyViews)
{
    auto table = ViewTable();
    const QString path = u"GridTests\\Damaged"_s;
    auto good = TW_Borlex::CreateRoot<TWClass_BorlexCxUserView>();
    good->ViewNeeded(u"Mine"_s);
    good->SaveBorlexClassToStreamRegistry(path, u"ViewSettings"_s, u"Good"_s);
    // Real bytes from a valid save are the raw material for the damaged ones, so each case differs
    // from a loadable value in a single respect.
    const QByteArray bytes = StoredBytes(path, u"ViewSettings"_s, u"Good"_s);
    ASSERT_FALSE(bytes.isEmpty());
    struct TCase
    {
        const char* Name;
        QByteArray Bytes;
    };
    // The last two cases swap the header and keep the body: mid() starts right behind the original
    // header. A refusal is therefore due to the identifier or the version and not to unreadable
    // content.
    const std::vector<TCase> cases{
        {"truncated", bytes.left(bytes.size() / 2)},
        {"other identifier", StreamHeader(u"Borlex-Other"_s, 1, 0) +
                                 bytes.mid(StreamHeader(u"Borlex-BorlexCxUserView"_s, 1, 0).size())},
        {"version 2.0", StreamHeader(u"Borlex-BorlexCxUserView"_s, 2, 0) +
                            bytes.mid(StreamHeader(u"Borlex-BorlexCxUserView"_s, 1, 0).size())},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ExtReg_WriteStream(path, u"ViewSettings"_s, QString::fromLatin1(c.Name), TBorlexStream(c.Bytes));
        TGridFixture fix;
        fix.View().ViewSettingsName = path + u"|ViewSettings|"_s + QString::fromLatin1(c.Name);
        fix.View().Initialize(table.get(), tuc_original, false);
        EXPECT_EQ(fix.View().BorlexCxUserView().FindView(u"Mine"_s), nullptr);
        // Nothing may be left over from a partial read, not even a view that came before the
        // damage.
        EXPECT_EQ(fix.View().BorlexCxUserView().Views()->Count(), 0);
    }
    TGridFixture fix;
    fix.View().ViewSettingsName = path + u"|ViewSettings|Good"_s;
    fix.View().Initialize(table.get(), tuc_original, false);
    // The counterpart: the undamaged value loads by the same route, and its view Mine is found
    // although the case differs.
    EXPECT_NE(fix.View().BorlexCxUserView().FindView(u"mine"_s), nullptr);
}

TEST(GridViews, SwitchingToANamedViewAndBack)
{
    auto table = NewGridTable();
    // KEY takes the place of INVID, which an applied view puts first; here NOTE is moved to the
    // front and must be found there again.
    for (const QString& name : {u"KEY"_s, u"NAME"_s, u"DEPTH"_s, u"NOTE"_s})
        table->TableStructure()->FieldDefs()->AddTextFieldDef(name, 20, name.toLower());
    AddGridRow(*table, {u"1"_s, u"b"_s, u"2"_s});
    AddGridRow(*table, {u"2"_s, u"a"_s, u"1"_s});
    TGridFixture fix;
    TBorlexCxTableView& view = fix.View();
    view.Initialize(table.get(), tuc_original, false);
    fix.Grid.RefreshUserViews();
    // A named view.
    view.SetColumnVisible(u"DEPTH"_s, false);
    view.SortByColumn(1, gcx_soAscending);
    ASSERT_TRUE(fix.Grid.SaveUserViewAs(u"Compact"_s));
    const QStringList namedOrder = ColumnOrder(view);
    // Back to the automatic view, and a state on screen there.
    fix.Grid.ViewComboChange(TWClass_BorlexCxView::AutoSaveUserViewGUIName());
    // The combo box shows the automatic view under a display name, but as the current view it is
    // known by an empty name.
    EXPECT_TRUE(fix.Grid.CurrentUserViewName().isEmpty());
    view.MoveColumn(3, 0);
    view.SetColumnVisible(u"DEPTH"_s, true);
    view.SetColumnVisible(u"NAME"_s, false);
    // Descending gives 0, 1, the opposite of the named view's 1, 0, so the record order tells
    // which view's sorting is in force.
    view.SortByColumn(2, gcx_soDescending);
    view.FooterVisible = true;
    const QStringList automaticOrder = ColumnOrder(view);

    int current = -1;
    const QStringList items = fix.Grid.ViewComboItems(current);
    EXPECT_EQ(items, (QStringList{TWClass_BorlexCxView::AutoSaveUserViewGUIName(), u"Compact"_s}));
    EXPECT_EQ(current, 0);
    // Leaving the automatic view has to take its screen state along, because nothing here saves it
    // explicitly. Without that, the return further down would lose the moved column and the
    // footer.
    fix.Grid.ViewComboChange(u"Compact"_s);
    EXPECT_EQ(fix.Grid.CurrentUserViewName(), u"Compact"_s);
    EXPECT_EQ(ColumnOrder(view), namedOrder);
    EXPECT_FALSE(view.FooterVisible);
    EXPECT_EQ(view.FilteredRecordIndexes(), (std::vector<int>{1, 0}));
    fix.Grid.ViewComboChange(TWClass_BorlexCxView::AutoSaveUserViewGUIName());
    EXPECT_EQ(ColumnOrder(view), automaticOrder) << "the layout before the switch";
    EXPECT_TRUE(view.FooterVisible);
    EXPECT_EQ(view.FilteredRecordIndexes(), (std::vector<int>{0, 1}));
}

TEST(GridViews, DeletingTheAutomaticViewIsRefused)
{
    auto table = ViewTable();
    TGridFixture fix;
    fix.View().Initialize(table.get(), tuc_original, false);
    fix.Grid.UserViewAction(0);
    // The serialized views serve as a snapshot: equal bytes after the attempt mean that no part of
    // them was altered.
    const QByteArray before = fix.View().BorlexCxUserView().SaveToBytes();
    // The recorder answers yes to whatever is asked, so the automatic view surviving cannot be put
    // down to a declined question.
    TMessageDialogRecorder dialogs(mrYes);
    fix.Grid.DeleteCurrentUserView();
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(dialogs.Requests[0].Text, LocalizedString(5151));
    EXPECT_EQ(dialogs.Requests[0].Caption, LocalizedString(5855));
    EXPECT_EQ(fix.View().BorlexCxUserView().SaveToBytes(), before);
    // A named view goes after the question, and the automatic view becomes current.
    fix.Grid.SaveUserViewAs(u"Mine"_s);
    fix.Grid.DeleteCurrentUserView();
    EXPECT_EQ(fix.View().BorlexCxUserView().FindView(u"Mine"_s), nullptr);
    EXPECT_TRUE(fix.Grid.CurrentUserViewName().isEmpty());
}

TEST(GridViews, SavedColumnOfAFieldThatHasGoneIsSkipped)
{
    auto table = ViewTable();
    TGridFixture fix;
    fix.View().Initialize(table.get(), tuc_original, false);
    auto saved = TW_Borlex::CreateRoot<TWClass_BorlexCxView>();
    saved->SetViewName(u"Old"_s);
    struct TSaved
    {
        const char16_t* Field;
        int Index;
        bool Visible;
    };
    // GONE has no field in the table and must not leave a gap at position 0. NOTE and NAME keep
    // their saved order behind INVID, and NAME also its hidden state.
    for (const TSaved& s : {TSaved{u"GONE", 0, false}, TSaved{u"NOTE", 1, true}, TSaved{u"NAME", 2, false}}) {
        auto* column = saved->Columns()->AddClassToCollection<TWClass_BorlexCxColumn>();
        column->SetFieldName(QString::fromUtf16(s.Field));
        column->SetColIndex(s.Index);
        column->SetVisible(s.Visible);
    }
    fix.View().ApplyView(*saved);
    EXPECT_EQ(ColumnOrder(fix.View()), (QStringList{u"INVID"_s, u"NOTE"_s, u"NAME-"_s, u"DEPTH"_s}))
        << "INVID goes first; DEPTH, not saved, stays as it was";
}

TEST(GridViews, HeaderFlagsOfMeasurementTablesReachEveryStoredView)
{
    auto table = ViewTable(17);
    table->TableStructure()->Description()->SetTab_Desc(u"MESDT1"_s);
    // The last part of the path is the table's descriptor set above. The test gives the view no
    // settings name, so the grid has to find these stored values through the table itself.
    const QString path = u"ChildWindows\\MesEdit\\MESDT1"_s;
    for (const QString& name : {u"Editor1"_s, u"Editor2"_s}) {
        auto stored = TW_Borlex::CreateRoot<TWClass_BorlexCxUserView>();
        stored->DefaultViewNeeded();
        stored->ViewNeeded(u"Named"_s);
        stored->SaveBorlexClassToStreamRegistry(path, u"ViewSettings"_s, name);
    }
    TGridFixture fix;
    fix.View().Initialize(table.get(), tuc_original, false);
    // One switch in one grid has to change both stored editors, though neither is open.
    fix.View().SetHeaderUnits(true);
    for (const QString& name : {u"Editor1"_s, u"Editor2"_s}) {
        const QByteArray bytes = StoredBytes(path, u"ViewSettings"_s, name);
        EXPECT_TRUE(bytes.startsWith(StreamHeader(u"Borlex-BorlexCxUserView"_s, 1, 0)));
        auto stored = TW_Borlex::CreateRoot<TWClass_BorlexCxUserView>();
        ASSERT_TRUE(stored->LoadBorlexClassFromStreamRegistry(path, u"ViewSettings"_s, name));
        // An empty name finds the automatic view. That one takes the flag, while the named view
        // beside it keeps its own setting.
        EXPECT_TRUE(stored->FindView(QString())->FieldUnitsInHeader());
        EXPECT_FALSE(stored->FindView(u"Named"_s)->FieldUnitsInHeader());
        // The stored value reads back to the same bytes.
        auto again = TW_Borlex::CreateRoot<TWClass_BorlexCxUserView>();
        again->LoadBorlexClassFromStreamRegistry(path, u"ViewSettings"_s, name);
        again->SaveBorlexClassToStreamRegistry(path, u"ViewSettings"_s, u"Copy"_s);
        // Loading and saving without a change must reproduce every byte, or stored values would
        // alter merely by being read.
        EXPECT_EQ(StoredBytes(path, u"ViewSettings"_s, u"Copy"_s), bytes);
    }
}

TEST(GridViews, FilterTravelsInTheView)
{
    auto table = ViewTable();
    TGridFixture fix;
    TBorlexCxTableView& view = fix.View();
    view.Initialize(table.get(), tuc_original, false);
    // Only record 1 has an a in NAME, so the filter leaves exactly that one.
    view.SetFilter(u"NAME"_s, gcx_foContains, u"a"_s, QString());
    auto saved = TW_Borlex::CreateRoot<TWClass_BorlexCxView>();
    view.CaptureView(*saved);
    EXPECT_TRUE(saved->Filter()->FilterHex().startsWith(u"Hex:"_s));
    // The readable text uses the column's caption, hence name in lower case. The filter is also
    // held in a second form that starts with Hex:.
    EXPECT_EQ(saved->Filter()->FilterText(), u"[name] like 'a'"_s);
    EXPECT_TRUE(saved->FilterActive());
    view.ClearFilter();
    EXPECT_EQ(view.FilteredRecordIndexes().size(), 2u);
    view.ApplyView(*saved);
    // ApplyView alone brings the filter back after it was cleared, which shows that the captured
    // view carries all it needs.
    EXPECT_EQ(view.FilteredRecordIndexes(), (std::vector<int>{1}));
    EXPECT_FALSE(view.MRUFilters().empty());
}
