// The data type manager of a database from the click: the database node's command, its list of
// data types, the take-over into the system library and the removal of a data type, checked in
// the database and the system library's files afterwards.
#include "ButtonHintCheck.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "commands/TW_MessageDialogs.h"
#include "DatabaseTestServers.h"
#include "MeasurementTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include "database/schema/TPJO_Database.h"
#include "database/ui/datatypemanager/TDlgAddDataTypeToDB.h"
#include "database/ui/datatypemanager/TDlgFieldDefMesParamDB.h"
#include "gui/TDlgInputNameSimple.h"
#include "gui/TGRF_ManCollection.h"
#include "gui/TWFRM_Collection.h"
#include "gui/TBorlexListView.h"
#include "foundation/config/TW_Registry.h"
#include "database/ui/datatypemanager/TWFRM_MeasurementDatatypeDB.h"
#include "database/ui/datatypemanager/TWFRM_MeasurementDatatypesDB.h"
#include "database/ui/datatypemanager/TWFRM_MeasurementParameterGroupsDB.h"
#include "database/schema/measurements/TPJO_MeasurementTableDefs.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/ui/TDlgFieldDefs.h"
#include "database/schema/TPJO_MeasurementOptions.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "gui/TBorlexLabel.h"
#include "measurements/ui/TFrmDatMakAsk.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexSpeedButton.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementModelTypes.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "shell/objectmanager/TWOMDB_Database.h"

#include <QAbstractItemView>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DataTypeManagerE2E {

// Loads a fresh description from the folder's files and lists the short names of its top-level
// data types in stored order. Because nothing is taken from the description the program holds in
// memory, a name in the result proves that it was written to disk.
QStringList RootsInFolder(const QString& folder)
{
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DESCRIPTION_LoadFromFolder(folder);
    QStringList roots;
    for (qsizetype i = 0; i < description->DataTypes()->Count(); ++i)
        roots.append(description->DataTypes()->DataType(i)->Descriptor());
    return roots;
}

// The list's row of the short name; none.
QTreeWidgetItem* RowOfDescriptor(TBorlexCxTreeList& list, const QString& descriptor)
{
    // Only the rows the list currently has are searched, by an exact match on the short name in
    // column 1. A row the search field has filtered out is therefore not found and gives null, so
    // clear the search before looking for a data type that must be there.
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        if (list.topLevelItem(i)->text(1) == descriptor)
            return list.topLevelItem(i);
    }
    return nullptr;
}

// A click on the row's first cell, as the user selects it.
void ClickRow(TBorlexCxTreeList& list, QTreeWidgetItem* row)
{
    // The click needs viewport coordinates, and those of a row outside the visible part would miss
    // it, so the row is scrolled into view before its rectangle is read. The row must be a
    // non-null row of this very list.
    list.scrollToItem(row);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(row).center());
}

// The database of the database node; none.
TPJO_Database* DatabaseOfNode(TBorlexWindowDriver& driver, const QStringList& node)
{
    // A cast of null or of an object of another class gives null, so a wrong node path that leads
    // to something else ends as a null database, which the tests assert at once. The pointer is
    // only borrowed; nobody here deletes it.
    auto* databaseNode = dynamic_cast<TWOMDB_Database*>(TBorlexFrameHandler::GetNodeBorlexClass(driver.Node(node)));
    return databaseNode ? databaseNode->PPJO_Database() : nullptr;
}

// The frame of the data type manager inside the property dialog.
TWFRM_MeasurementDatatypesDB* ManagerFrame(QWidget& dialog)
{
    // The search covers nested children too and decides by the C++ type, so the frame may sit at
    // any depth in the dialog. Unlike the two lookups further down, it does not ask for
    // visibility: the first frame of the type is taken.
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        if (auto* frame = dynamic_cast<TWFRM_MeasurementDatatypesDB*>(child))
            return frame;
    }
    return nullptr;
}

// The shown parameter rows (field names) of the tree, in tree order.
QStringList ShownParameters(TBorlexCxTreeList& tree)
{
    QStringList names;
    for (QTreeWidgetItem* row : tree.AllNodes()) {
        // Group and data type rows carry other objects, so the cast drops them and only field
        // definitions remain. Column 1 of such a row holds the field name, for example PH.
        if (dynamic_cast<TWClass_FieldDef*>(TBorlexCxTreeList::NodeObject(row)))
            names.append(row->text(1));
    }
    return names;
}

// Gives the first row in tree order whose object is a field definition and whose name matches
// exactly. The object is tested as well as the text, so a group row with the same text is not
// taken by mistake. A null result may go straight into ToggleRow, which reports it.
QTreeWidgetItem* ParameterRow(TBorlexCxTreeList& tree, const QString& fieldName)
{
    for (QTreeWidgetItem* row : tree.AllNodes()) {
        if (dynamic_cast<TWClass_FieldDef*>(TBorlexCxTreeList::NodeObject(row)) && row->text(1) == fieldName)
            return row;
    }
    return nullptr;
}

// The user ticks or unticks the row with the space key.
void ToggleRow(TBorlexCxTreeList& tree, QTreeWidgetItem* row)
{
    // In a helper, a failed ASSERT leaves only the helper and not the test that called it. The
    // failure is recorded, but the caller carries on with an untoggled row, so its own checks
    // afterwards may fail as well.
    ASSERT_NE(row, nullptr);
    tree.scrollToItem(row);
    // The space key acts on the current item, so the row has to become the current one before the
    // key is sent. Calling setCheckState instead would skip the key handling that this is meant to
    // exercise.
    tree.setCurrentItem(row);
    tree.setFocus();
    QTest::keyClick(tree.viewport(), Qt::Key_Space);
}

// Two water analyses of the borehole, stored as the measurement editor stores them.
void AddWaterAnalyses(TPJO_Database& database, const TWClass_MeasurementDataType& dataType, const QString& invID)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    // The table gets its columns from the data type before any record is appended. The positions
    // and the names CA and PH used below exist only because of this, so a data type passed in here
    // must contain both parameters.
    dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(), dtfltp_CompleteTable);
    const std::vector<std::pair<QString, QString>> samples = {{u"1.5"_s, u"7.1"_s}, {u"22.25"_s, u"6.5"_s}};
    int number = 1;
    for (const auto& [ca, ph] : samples) {
        TWClass_Record* record = table->AppendRecord();
        // The leading fields are set by position, so they depend on the field order that the
        // complete table layout gives; position 2 is left unset. The loop yields two records: S1
        // with CA 1.5 and PH 7.1, then S2 with CA 22.25 and PH 6.5.
        record->SetValue(0, invID);
        record->SetValue(1, u"BOH"_s);
        record->SetValue(3, u"S%1"_s.arg(number++));
        record->SetValue(4, u"01.02.2020"_s);
        record->SetValue(u"CA"_s, ca);
        record->SetValue(u"PH"_s, ph);
    }
    ASSERT_TRUE(database.MEASUREMENTS_InsertTable(dataType, *table, msop_NewSMPID, 6573));
}

// "name|CA|PH" of every sample of the borehole, sorted.
QStringList WaterAnalyses(TPJO_Database& database, const TWClass_MeasurementDataType& dataType, const QString& invID)
{
    // A failed load is only recorded, since a function that returns a value cannot use ASSERT. The
    // table then stays empty and so does the result, which the caller notices by its size or by
    // the comparison with an earlier list.
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    EXPECT_TRUE(database.MEASUREMENTS_LoadDataType(invID, dataType, nullptr, 0, {}, *table));
    QStringList rows;
    for (int32_t i = 0; i < table->RecordCount(); ++i) {
        const TWClass_Record* record = table->GetRecord(i);
        rows.append(record->GetValue(u"SMPNAME"_s) + u'|' + record->GetValue(u"CA"_s) + u'|' +
                    record->GetValue(u"PH"_s));
    }
    // Sorting makes two results comparable whatever order the database returns the samples in. The
    // tests compare a list taken before a change with one taken after it, so the number format
    // inside the texts matters only in that it must be the same both times.
    rows.sort();
    return rows;
}

// Gives the frame of a single data type only while it is shown, as the dialog may hold one that is
// hidden. Call it after the double click that opens the page and after Settle, otherwise the
// result can still be null.
TWFRM_MeasurementDatatypeDB* DataTypeFrame(QWidget& dialog)
{
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        if (auto* frame = dynamic_cast<TWFRM_MeasurementDatatypeDB*>(child); frame && frame->isVisible())
            return frame;
    }
    return nullptr;
}


// The system library's data type added to the database for boreholes, in the small data model.
TWClass_MeasurementDataType* AddedToDatabase(TPJO_Database& database, const TWClass_MeasurementDataType& source)
{
    // The checks are EXPECTs because the function returns a value. Boreholes are named here so
    // that the data type is assigned to the BOH type, which the samples of AddWaterAnalyses use.
    EXPECT_TRUE(database.MEASUREMENTS_ROOT_AddDataType(source, {}, nullptr, {u"BOH"_s}));
    // The result is looked up in the database's own description and is not the source that was
    // passed in. Tests change the two independently later on, so mixing them up would make a
    // comparison between system library and database meaningless.
    TWClass_MeasurementDataType* added =
        database.MEASUREMENTS_Description()->DATATYPE_ROOT_FindDataType(source.Descriptor());
    EXPECT_TRUE(added && added->Option_SDM());
    // A data type that exists but is not in the small data model also gives null, so a caller that
    // gets a pointer can rely on the model. The conversion test needs that starting point.
    return added && added->Option_SDM() ? added : nullptr;
}

// A data type of the database alone: the water analysis under another short name, no system object.
TWClass_MeasurementDataType* OwnWaterAnalysis(TPJO_Database& database, const QString& descriptor)
{
    const TWClass_MeasurementDataType* wan = SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"WAN"_s);
    if (!wan) {
        ADD_FAILURE() << "no water analysis in the system library";
        return nullptr;
    }
    // The holder owns the copy only until this function ends. What is returned is the object
    // AddedToDatabase finds in the database's description, so it outlives the copy.
    std::unique_ptr<TW_Borlex> holder = wan->CreateCopy();
    auto* copy = static_cast<TWClass_MeasurementDataType*>(holder.get());
    // The copy is given the parent of its original, but nothing here puts it into that parent's
    // collection. The system library therefore does not gain a data type under the new short name.
    copy->SetParentBorlex(wan->ParentBorlex());
    copy->SetDescriptor(descriptor);
    // The copy would carry the system mark of its original. Without the mark, Option_System() is
    // false for the stored data type, and the parameter page then shows the switch for removing
    // without asking instead of the system label.
    copy->SetOption(TWClass_MeasurementDataType::dtopt_System, false);
    return AddedToDatabase(database, *copy);
}

// Gives the parameter groups page only while it is visible. The node of the groups must have been
// clicked with ClickTreeNode and the window settled beforehand; otherwise a page still hidden is
// passed over and the result is null.
TWFRM_MeasurementParameterGroupsDB* ParameterGroupsFrame(QWidget& dialog)
{
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        if (auto* frame = dynamic_cast<TWFRM_MeasurementParameterGroupsDB*>(child); frame && frame->isVisible())
            return frame;
    }
    return nullptr;
}

// The node of the object in the window's property tree clicked as a user clicks it.
void ClickTreeNode(QWidget& dialog, const TW_Borlex* object)
{
    for (QTreeWidget* tree : dialog.findChildren<QTreeWidget*>()) {
        // Nodes below a collapsed parent have no place on the viewport, so the tree is expanded
        // before its items are visited and a rectangle is asked for.
        tree->expandAll();
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            // The nodes are compared by object identity, not by name. The caller has to pass the
            // very instance the database holds; the equally named object of the system library
            // would not be found and would end in the failure below.
            if (TBorlexFrameHandler::GetNodeBorlexClass(*it) != object)
                continue;
            tree->scrollToItem(*it);
            const QPoint at = tree->visualItemRect(*it).center();
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
            // The first hit ends the search. The dialog can contain several trees and lists, and a
            // second click elsewhere could change the page that the first one opened.
            return;
        }
    }
    ADD_FAILURE() << "no node of the object";
}

// Whether the measurement table of the data type has the column.
bool HasColumn(TPJO_Database& database, const TWClass_MeasurementDataType& dataType, const QString& column)
{
    QStringList values;
    try {
        // The condition 1 = 0 makes the query return no rows, yet the database still has to
        // resolve the column name. An unknown column raises an exception, which becomes false.
        // Other failures of the query give false too, for example a table that does not exist.
        database.GetValueListUserSQL(u"SELECT "_s + column + u" FROM "_s +
                                         database.WDO_SQLTableName(database.MES_TableName(
                                             MESTableDescriptor(dataType, u"TAB01"_s))) +
                                         u" WHERE 1 = 0"_s,
                                     values);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// The fixture carries nothing but the backend to run against. Each test starts its own driver and
// opens a database under its own name, so the tests do not build on each other's data.
class DataTypeManager : public ::testing::TestWithParam<TTestBackend>
{
};

// The database is prepared directly through its methods, and only the part under test goes through
// the windows. The steps for the dialog are handed over before ClickCommand opens it. Texts seen
// inside are kept in variables of the test and compared once the dialog is closed.
TEST_P(DataTypeManager, ListsTakesOverAndRemovesTheDatabasesDataTypes)
{
    const TTestBackend backend = GetParam();
    TBorlexWindowDriver driver;
    driver.Start();
    const QString name = u"Types"_s;
    QString whyNot;
    if (!OpenDatabaseWithProject(driver, backend, name, u"borlex_test_e2e_dtmanager"_s, u"Pit 7"_s,
                                 u"DTM001"_s, whyNot))
        BORLEX_END_UNREACHABLE(backend, whyNot);
    const QStringList node{u"Databases"_s, name};
    TPJO_Database* database = DatabaseOfNode(driver, node);
    ASSERT_NE(database, nullptr);

    // A data type made only in the database, beside one the system library has.
    TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    ASSERT_NE(system, nullptr);
    const TWClass_MeasurementDataType* wan = system->DATATYPE_ROOT_FindDataType(u"WAN"_s);
    ASSERT_NE(wan, nullptr);
    // Here the list of measuring-point types stays empty, unlike in AddedToDatabase, which names
    // BOH. This test stores no samples and needs just the data type with its tables and its
    // catalog row.
    ASSERT_TRUE(database->MEASUREMENTS_ROOT_AddDataType(*wan, {}, nullptr, {}));
    std::unique_ptr<TW_Borlex> holder = wan->CreateCopy();
    auto* xyz = static_cast<TWClass_MeasurementDataType*>(holder.get());
    // XYZ is a full copy of the water analysis that differs in its short name, so it gets the same
    // parameters and tables as WAN. What the dialog shows differently for the two can then only
    // come from whether the system library knows the short name.
    xyz->SetParentBorlex(wan->ParentBorlex());
    xyz->SetDescriptor(u"XYZ"_s);
    ASSERT_TRUE(database->MEASUREMENTS_ROOT_AddDataType(*xyz, {}, nullptr, {}));
    // The copy is destroyed before the lookup, so the object found next must be the database's
    // own. Its display name is read now because the data type is gone by the time the messages are
    // compared.
    holder.reset();
    const TWClass_MeasurementDataType* stored = database->MEASUREMENTS_Description()->DATATYPE_ROOT_FindDataType(u"XYZ"_s);
    ASSERT_NE(stored, nullptr);
    const QString xyzName = stored->DisplayNameUILocalized();
    const QString syslib = DictionaryRegistration()->SyslibFolder();
    // Without this check the later one, that XYZ is in the system library's files after the
    // take-over, would prove nothing.
    ASSERT_FALSE(RootsInFolder(syslib).contains(u"XYZ"_s));
    // Names are compared in upper case because the backends report table names in different letter
    // case. The descriptor is the beginning of the rest of the name: WAN matches
    // BORLEX_MES_WANTAB01 and any further table of that data type.
    const auto tablesOf = [&](const QString& descriptor) {
        QStringList names;
        database->GetTableNames(names, false);
        QStringList found;
        for (const QString& table : names) {
            if (table.toUpper().startsWith(u"BORLEX_MES_"_s + descriptor))
                found.append(table.toUpper());
        }
        return found;
    };
    ASSERT_FALSE(tablesOf(u"XYZ"_s).isEmpty());

    QString taken;
    QString question;
    driver.SelectNode(node);
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        TWFRM_MeasurementDatatypesDB* frame = nullptr;
        for (QWidget* child : dialog.findChildren<QWidget*>()) {
            if (!frame)
                frame = dynamic_cast<TWFRM_MeasurementDatatypesDB*>(child);
        }
        ASSERT_NE(frame, nullptr);
        TBorlexCxTreeList& list = *frame->DataTypesList();
        EXPECT_EQ(list.headerItem()->text(0), LocalizedString(6420));
        EXPECT_EQ(list.headerItem()->text(4), LocalizedString(5210));
        ASSERT_EQ(list.topLevelItemCount(), 2);
        QTreeWidgetItem* wanRow = RowOfDescriptor(list, u"WAN"_s);
        QTreeWidgetItem* xyzRow = RowOfDescriptor(list, u"XYZ"_s);
        ASSERT_TRUE(wanRow && xyzRow);
        // The image in column 2 tells where a data type is known: 0 for WAN, which the system
        // library has, and 1 for XYZ, which only the database has. After the take-over the same
        // cell of XYZ must read 0.
        EXPECT_EQ(list.ImageComboValue(wanRow, 2), 0);
        EXPECT_EQ(list.ImageComboValue(xyzRow, 2), 1);
        EXPECT_EQ(xyzRow->text(4), QString());
        // With no row selected, the buttons that act on a data type are off, while adding needs no
        // selection and is available from the start.
        EXPECT_FALSE(frame->SBDelete()->isEnabled());
        EXPECT_FALSE(frame->SBDataTypeToSys()->isEnabled());
        EXPECT_TRUE(frame->SBAdd()->isEnabled());
        EXPECT_FALSE(frame->SBAdd()->toolTip().isEmpty());
        EXPECT_EQ(ButtonsThatSayNothing(*frame), QStringList());

        // The search narrows the list, typed key by key.
        driver.Type(frame->EDSearchDT(), u"xy"_s);
        // The typed xy matches XYZ without regard to case and does not match WAN, so one row is
        // left. Emptying the field must bring both back, because the steps below need the two
        // rows.
        ASSERT_EQ(list.topLevelItemCount(), 1);
        driver.Type(frame->EDSearchDT(), QString());
        ASSERT_EQ(list.topLevelItemCount(), 2);

        // The rows are looked up again here instead of reusing wanRow and xyzRow, so the test does
        // not depend on the search having kept the same item objects.
        ClickRow(list, RowOfDescriptor(list, u"WAN"_s));
        EXPECT_TRUE(frame->SBDelete()->isEnabled());
        // WAN can be removed from the database but not taken over, as the system library already
        // has it. Selecting XYZ turns the second button on.
        EXPECT_FALSE(frame->SBDataTypeToSys()->isEnabled());
        ClickRow(list, RowOfDescriptor(list, u"XYZ"_s));
        ASSERT_TRUE(frame->SBDataTypeToSys()->isEnabled());
        // The answer to a message box has to be registered before the click that brings it up,
        // because the box is open while that click is still being processed. The same order holds
        // for the windows and error dialogs in the tests below.
        driver.OnMessageBox([&](const QString& text) { taken = text; });
        driver.Click(frame->SBDataTypeToSys());
        EXPECT_EQ(list.ImageComboValue(RowOfDescriptor(list, u"XYZ"_s), 2), 0);
        EXPECT_FALSE(frame->SBDataTypeToSys()->isEnabled());

        driver.OnMessageBox([&](const QString& text) { question = text; }, u"Yes"_s);
        // XYZ is still the selected row from the click above, so the removal applies to it. WAN
        // staying in the list is the proof that the button works on the selection alone.
        driver.Click(frame->SBDelete());
        EXPECT_EQ(list.topLevelItemCount(), 1);
        EXPECT_EQ(RowOfDescriptor(list, u"XYZ"_s), nullptr);
        // Only the removed data type was counted.
        EXPECT_EQ(RowOfDescriptor(list, u"WAN"_s)->text(4), QString());
        driver.Dismiss(dialog);
    });
    driver.ClickCommand(LocalizedString(6208));
    driver.ExpectAllWindowsSeen();

    // Both sides are simplified, which turns line breaks and runs of spaces into single spaces.
    // The check is then about the wording and the name inserted, not about how the dialog wraps
    // its text.
    EXPECT_EQ(taken.simplified(), LocalizedStringFmt(5267, {TWVariant(xyzName)}).simplified());
    EXPECT_TRUE(RootsInFolder(syslib).contains(u"XYZ"_s));
    EXPECT_EQ(question.simplified(),
              LocalizedStringFmt(5227, {TWVariant(u'\'' + xyzName + u'\'')}).simplified());
    EXPECT_EQ(tablesOf(u"XYZ"_s), QStringList());
    EXPECT_FALSE(tablesOf(u"WAN"_s).isEmpty());
    // The data type must disappear from the catalog table as well as from the list of tables. The
    // count for WAN right after shows that the deletion did not reach its neighbour.
    EXPECT_EQ(database->GetRecordCount(database->WDO_GetPrefixTabName(u"SYS_DATTYPES"_s), u"*"_s,
                                       u"DAT_TYPE = 'XYZ'"_s, wod_nodistinct),
              0);
    EXPECT_EQ(database->GetRecordCount(database->WDO_GetPrefixTabName(u"SYS_DATTYPES"_s), u"*"_s,
                                       u"DAT_TYPE = 'WAN'"_s, wod_nodistinct),
              1);
    EXPECT_EQ(database->MEASUREMENTS_Description()->DATATYPE_ROOT_FindDataType(u"XYZ"_s), nullptr);
}

// "Add data type" from the click: an empty database lists nothing; the dialog offers the system
// library's data types, a programme narrows the parameters, a sub data type without a choice is
// refused naming it, and the chosen parameters are created in the database.
TEST_P(DataTypeManager, AddsADataTypeWithTheChosenParameters)
{
    const TTestBackend backend = GetParam();
    TBorlexWindowDriver driver;
    driver.Start();
    const QString name = u"Adding"_s;
    QString whyNot;
    if (!OpenDatabaseWithProject(driver, backend, name, u"borlex_test_e2e_dtadd"_s, u"Pit 8"_s, u"DTA001"_s,
                                 whyNot))
        BORLEX_END_UNREACHABLE(backend, whyNot);
    const QStringList node{u"Databases"_s, name};
    TPJO_Database* database = DatabaseOfNode(driver, node);
    ASSERT_NE(database, nullptr);
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    ASSERT_NE(system, nullptr);
    // L02 belongs to L01 as a sub data type and is not a top-level one, so it is fetched with the
    // search that goes into the depth. Its name is needed for the refusal that must mention it.
    const QString l02Name = system->DATATYPE_COMPLEX_FindDataType(u"L02"_s)->DisplayNameUILocalized();
    const QString l01Name = system->DATATYPE_ROOT_FindDataType(u"L01"_s)->DisplayNameUILocalized();
    // The total is read from the system library and not written as a number, so the expected label
    // text still fits when the library's water analysis gains or loses parameters.
    const int32_t wanParameters = system->DATATYPE_ROOT_FindDataType(u"WAN"_s)->MESPARAM_COMPLEX_Count();

    QStringList page1;
    QStringList fieldProgramme;
    QStringList messages;
    QString count;
    driver.SelectNode(node);
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        TWFRM_MeasurementDatatypesDB* frame = ManagerFrame(dialog);
        ASSERT_NE(frame, nullptr);
        TBorlexCxTreeList& list = *frame->DataTypesList();
        EXPECT_EQ(list.topLevelItemCount(), 0);
        EXPECT_FALSE(frame->SBDelete()->isEnabled());
        EXPECT_FALSE(frame->SBDataTypeToSys()->isEnabled());
        ASSERT_TRUE(frame->SBAdd()->isEnabled());

        // Water analysis with the parameters of its "Field" programme.
        driver.OnWindow<TDlgAddDataTypeToDB>([&](TDlgAddDataTypeToDB& add) {
            EXPECT_EQ(ButtonsThatSayNothing(add), QStringList());
            EXPECT_FALSE(add.ButtonNext()->isEnabled());
            TBorlexCxTreeList& types = *add.DataTypesList();
            // The first page is recorded before anything is typed into the search, so it holds the
            // full offer. After the dialogs it must contain WAN and L01 but not L02, which can
            // only come along with L01.
            for (int i = 0; i < types.topLevelItemCount(); ++i)
                page1.append(types.topLevelItem(i)->text(1));
            driver.Type(add.EDSearchDT(), u"wan"_s);
            ASSERT_EQ(types.topLevelItemCount(), 1);
            ClickRow(types, types.topLevelItem(0));
            ASSERT_TRUE(add.ButtonNext()->isEnabled());
            driver.Click(add.ButtonNext());
            ASSERT_TRUE(add.PNParameters()->isVisible());
            EXPECT_FALSE(add.PNDataTypes()->isVisible());
            EXPECT_EQ(add.ButtonNext()->text(), LocalizedString(1722));
            EXPECT_EQ(add.CBModell()->count(), 2);
            driver.Choose(add.CBProg(), u"Field"_s);
            // The rows are collected while the Field programme is chosen and must be exactly LF
            // and PH. Choosing a programme only narrows what is shown; the two parameters are
            // still ticked one by one below.
            fieldProgramme = ShownParameters(*add.ParameterTree());
            ToggleRow(*add.ParameterTree(), ParameterRow(*add.ParameterTree(), u"LF"_s));
            ToggleRow(*add.ParameterTree(), ParameterRow(*add.ParameterTree(), u"PH"_s));
            // The label is read while exactly two parameters are ticked, so it must give 2 and the
            // total of the water analysis.
            count = add.LBCount()->text();
            // A chosen parameter stays when the programme no longer lists it.
            driver.Choose(add.CBProg(), LocalizedString(6568));
            driver.Type(add.EDSearch(), u"calc"_s);
            // The typed calc finds CA through its long name, since the field name does not contain
            // it. LF and PH do not match either, but they stay in view because they are ticked.
            EXPECT_EQ(ShownParameters(*add.ParameterTree()), (QStringList{u"CA"_s, u"LF"_s, u"PH"_s}));
            driver.OnMessageBox([&](const QString& text) { messages.append(text); });
            driver.Click(add.ButtonNext());
        });
        // The whole dialog runs inside this click: the handler registered above works through it,
        // and the next line is reached once it has closed. The list of the manager can therefore
        // be checked straight away.
        driver.Click(frame->SBAdd());
        QTreeWidgetItem* wanRow = RowOfDescriptor(list, u"WAN"_s);
        ASSERT_NE(wanRow, nullptr);
        // Column 4 holds the number of records, 0 for a data type just created, and column 3 the
        // number of parameters, here the two that were ticked.
        EXPECT_EQ(wanRow->text(4), u"0"_s);
        EXPECT_EQ(wanRow->text(3), u"2"_s);

        // Water content with its sub data type: nothing chosen there is refused, naming it.
        driver.OnWindow<TDlgAddDataTypeToDB>([&](TDlgAddDataTypeToDB& add) {
            TBorlexCxTreeList& types = *add.DataTypesList();
            // The database has WAN by now, so the dialog no longer offers it. A data type can be
            // added only while the database lacks it.
            EXPECT_EQ(RowOfDescriptor(types, u"WAN"_s), nullptr);
            driver.Type(add.EDSearchDT(), u"L01"_s);
            ASSERT_EQ(types.topLevelItemCount(), 1);
            ClickRow(types, types.topLevelItem(0));
            // Unlike for the water analysis, leaving the first page with L01 brings up a question,
            // which starts with a text naming L01. Yes leads on to the parameters; the text
            // becomes the second entry of messages.
            driver.OnMessageBox([&](const QString& text) { messages.append(text); }, u"Yes"_s);
            driver.Click(add.ButtonNext());
            ASSERT_TRUE(add.PNParameters()->isVisible());
            TBorlexCxTreeList& tree = *add.ParameterTree();
            QTreeWidgetItem* first = nullptr;
            QTreeWidgetItem* sub = nullptr;
            for (QTreeWidgetItem* row : tree.AllNodes()) {
                auto* field = dynamic_cast<TWClass_FieldDef*>(TBorlexCxTreeList::NodeObject(row));
                if (!field)
                    continue;
                // The tree now mixes the parameters of L01 and L02, and a row does not tell them
                // apart. The owner is therefore found by climbing from the field definition to its
                // data type, and the first row of either is kept.
                const auto* owner = static_cast<const TWClass_MeasurementDataType*>(
                    field->GetParentClass(TWClass_MeasurementDataType::StaticClass()));
                if (owner && owner->Descriptor() == u"L01"_s && !first)
                    first = row;
                if (owner && owner->Descriptor() == u"L02"_s && !sub)
                    sub = row;
            }
            ASSERT_TRUE(first && sub);
            // The field name is kept instead of the item, because the refused attempt in between
            // may leave the tree with other item objects. The row is found again by this name.
            const QString subField = sub->text(1);
            ToggleRow(tree, first);
            driver.OnMessageBox([&](const QString& text) { messages.append(text); });
            driver.Click(add.ButtonNext());
            // After the refusal the dialog is still on the parameter page and nothing has been
            // created, not even the main data type that did have a parameter chosen. The user can
            // correct the choice and press the same button again.
            EXPECT_TRUE(add.PNParameters()->isVisible());
            EXPECT_EQ(database->MEASUREMENTS_DataTypeExist(u"L01"_s), false);
            ToggleRow(tree, ParameterRow(tree, subField));
            driver.OnMessageBox([&](const QString& text) { messages.append(text); });
            driver.Click(add.ButtonNext());
        });
        driver.Click(frame->SBAdd());
        EXPECT_NE(RowOfDescriptor(list, u"L01"_s), nullptr);
        driver.Dismiss(dialog);
    });
    driver.ClickCommand(LocalizedString(6208));
    driver.ExpectAllWindowsSeen();

    EXPECT_TRUE(page1.contains(u"WAN"_s));
    EXPECT_TRUE(page1.contains(u"L01"_s));
    EXPECT_FALSE(page1.contains(u"L02"_s));
    EXPECT_EQ(fieldProgramme, (QStringList{u"LF"_s, u"PH"_s}));
    EXPECT_EQ(count, LocalizedStringFmt(5217, {TWVariant(2), TWVariant(wanParameters)}) + u'.');
    // The list spans both dialogs in the order of the clicks: 0 ends the water analysis, 1 is the
    // question on choosing L01, 2 the refusal that names L02, and 3 the box after the second
    // attempt. Adding a box in between shifts the positions checked below.
    ASSERT_EQ(messages.size(), 4);
    EXPECT_TRUE(messages[1].simplified().startsWith(LocalizedStringFmt(1049, {TWVariant(l01Name)}).simplified()))
        << messages[1].toStdString();
    EXPECT_EQ(messages[2].simplified(),
              QString(LocalizedStringFmt(5219, {TWVariant(u'\'' + l02Name + u'\'')}) + u' ' +
                      LocalizedString(5220))
                  .simplified());
    EXPECT_TRUE(messages[0].contains(u"Water analysis"_s));
    EXPECT_EQ(database->GetRecordCount(database->WDO_GetPrefixTabName(u"SYS_DATTYPES"_s), u"*"_s,
                                       u"DAT_TYPE = 'WAN'"_s, wod_nodistinct),
              1);
    const TWClass_MeasurementDataType* wan = database->MEASUREMENTS_Description()->DATATYPE_ROOT_FindDataType(u"WAN"_s);
    ASSERT_NE(wan, nullptr);
    // The stored data type has just the two ticked parameters, although the system library's
    // version has more. CA, which the search had merely brought into view, must not have slipped
    // in.
    EXPECT_EQ(ParameterNames(*wan), (QStringList{u"LF"_s, u"PH"_s}));
    EXPECT_TRUE(database->MEASUREMENTS_DataTypeExist(u"L01"_s));
    EXPECT_TRUE(database->MEASUREMENTS_DataTypeExist(u"L02"_s));
    QStringList tables;
    database->GetTableNames(tables, false);
    EXPECT_TRUE(tables.contains(u"BORLEX_MES_WANTAB01"_s, Qt::CaseInsensitive)) << tables.join(u' ').toStdString();
}

// The frame of one data type of the database from the click: an assignment with records cannot be
// removed, "without date" disables the time, and the conversion to the large model keeps every
// value.
TEST_P(DataTypeManager, EditsOneDataTypeOfTheDatabase)
{
    const TTestBackend backend = GetParam();
    TBorlexWindowDriver driver;
    driver.Start();
    const QString name = u"OneType"_s;
    QString whyNot;
    if (!OpenDatabaseWithProject(driver, backend, name, u"borlex_test_e2e_dtone"_s, u"Pit 9"_s, u"DTO001"_s,
                                 whyNot))
        BORLEX_END_UNREACHABLE(backend, whyNot);
    const QStringList node{u"Databases"_s, name};
    TPJO_Database* database = DatabaseOfNode(driver, node);
    ASSERT_NE(database, nullptr);
    const TWClass_MeasurementDataType* source = SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"WAN"_s);
    ASSERT_NE(source, nullptr);
    TWClass_MeasurementDataType* wan = AddedToDatabase(*database, *source);
    ASSERT_NE(wan, nullptr);
    // The key of the borehole starts with the code of the project opened above, DTO001, and
    // contains BOH. Each test that stores samples uses the key for its own project, so the two
    // must be changed together.
    const QString invID = u"DTO0010001BOH001"_s;
    AddWaterAnalyses(*database, *wan, invID);
    const QStringList before = WaterAnalyses(*database, *wan, invID);
    ASSERT_EQ(before.size(), 2);
    const QString invTabs = database->WDO_GetPrefixTabName(u"SYS_INVTABS"_s);
    // The number of assignments is taken before the dialog opens. It has to be above zero, or the
    // later comparison could not show that the refused removal left them alone.
    const int32_t assignments = database->GetRecordCount(invTabs, u"*"_s, QString(), wod_nodistinct);
    ASSERT_GT(assignments, 0);

    QStringList messages;
    bool asked = false;
    bool timeAfterDate = true;
    uint32_t optionsAfterDate = 0;
    bool bohTicked = false;
    driver.SelectNode(node);
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        TWFRM_MeasurementDatatypesDB* manager = ManagerFrame(dialog);
        ASSERT_NE(manager, nullptr);
        QTreeWidgetItem* row = RowOfDescriptor(*manager->DataTypesList(), u"WAN"_s);
        ASSERT_NE(row, nullptr);
        // The first click selects the row, and the double click then opens the page of the data
        // type inside the same dialog. The window has to settle before the frame is looked up,
        // because only a visible one is found.
        ClickRow(*manager->DataTypesList(), row);
        QTest::mouseDClick(manager->DataTypesList()->viewport(), Qt::LeftButton, {},
                           manager->DataTypesList()->visualItemRect(row).center());
        driver.Settle();
        TWFRM_MeasurementDatatypeDB* frame = DataTypeFrame(dialog);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->LBShortName()->text(), u"WAN"_s);
        // Label and button move together: for the small model the label names the current model
        // and the button offers the other one. After the conversion both texts must have changed.
        EXPECT_EQ(frame->LBModel()->text(), LocalizedString(6410));
        EXPECT_EQ(frame->BTModell()->text(), LocalizedString(6293));
        EXPECT_EQ(ButtonsThatSayNothing(*frame), QStringList());
        EXPECT_TRUE(frame->PNInvTypes()->isVisible());

        // The measuring-point type with records keeps its assignment.
        TBorlexCxTreeList& invTypes = *frame->InvTypesList();
        QTreeWidgetItem* boh = nullptr;
        for (QTreeWidgetItem* r : invTypes.AllNodes()) {
            if (r->text(0) == u"BOH"_s)
                boh = r;
        }
        ASSERT_NE(boh, nullptr);
        ASSERT_EQ(boh->checkState(0), Qt::Checked);
        driver.OnMessageBox([&](const QString& text) { messages.append(text); });
        ToggleRow(invTypes, boh);
        // The list is walked afresh, as the refusal may have rebuilt it. The flag starts as false
        // and becomes true only when the row is found and ticked, so a lost row fails the test
        // too.
        for (QTreeWidgetItem* r : invTypes.AllNodes()) {
            if (r->text(0) == u"BOH"_s)
                bohTicked = r->checkState(0) == Qt::Checked;
        }

        // Without date there is no time either.
        ASSERT_TRUE(frame->CBTime()->isEnabled());
        driver.Click(frame->CBDate());
        timeAfterDate = frame->CBTime()->isEnabled();
        // The options are copied straight after the click, before the conversion can touch them.
        // The value checked at the end thus shows the effect of unticking the date alone.
        optionsAfterDate = wan->Options();

        // The conversion asks, and keeps the values.
        driver.OnWindow<TFrmDatMakAsk>([&](TFrmDatMakAsk& ask) {
            // The flag records that the question really appeared. Without it a conversion that
            // started unasked would look the same in the checks that follow.
            asked = true;
            driver.Click(ask.BtnOk());
        });
        driver.OnMessageBox([&](const QString& text) { messages.append(text); });
        driver.Click(frame->BTModell());
        EXPECT_EQ(frame->LBModel()->text(), LocalizedString(6409));
        EXPECT_EQ(frame->BTModell()->text(), LocalizedString(6292));
        driver.Dismiss(dialog);
    });
    driver.ClickCommand(LocalizedString(6208));
    driver.ExpectAllWindowsSeen();

    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].simplified(),
              LocalizedStringFmt(5231, {TWVariant(u'\'' + wan->DisplayNameUILocalized() + u'\''),
                                        TWVariant(u'\'' + database->MEASUREMENTS_Description()
                                                                ->InvTypes()
                                                                ->FindInvType(u"BOH"_s)
                                                                ->DisplayNameUILocalized() +
                                                  u'\'')})
                  .simplified());
    EXPECT_TRUE(bohTicked);
    EXPECT_EQ(database->GetRecordCount(invTabs, u"*"_s, QString(), wod_nodistinct), assignments);
    EXPECT_FALSE(timeAfterDate);
    // The option constant is a bit number and not a mask, so it has to be shifted: a constant of 3
    // would stand for the mask 8. The same expression is used on the number read from the
    // database.
    EXPECT_TRUE(optionsAfterDate & (1u << TWClass_MeasurementDataType::dtopt_WithoutDateTime));
    QStringList stored;
    // The options are read with plain SQL, so this checks the row in the catalog and not the
    // object in memory that was checked just before.
    database->GetValueListUserSQL(u"SELECT DAT_OPT FROM "_s +
                                      database->WDO_SQLTableName(database->WDO_GetPrefixTabName(u"SYS_DATTYPES"_s)) +
                                      u" WHERE DAT_TYPE = 'WAN'"_s,
                                  stored);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].toUInt() & (1u << TWClass_MeasurementDataType::dtopt_WithoutDateTime),
              1u << TWClass_MeasurementDataType::dtopt_WithoutDateTime);
    EXPECT_TRUE(asked);
    EXPECT_EQ(messages[1], LocalizedString(5230));
    EXPECT_TRUE(wan->Option_LDM());
    // The list taken in the small model and the one read now from the large model must be equal
    // text for text. As both are sorted, a different order of the samples after the conversion
    // does not matter.
    EXPECT_EQ(WaterAnalyses(*database, *wan, invID), before);
}

// The parameters of the water analysis switched off and on from its parameter groups: unticking a
// group asks once for all its parameters and drops their columns; ticking it again asks once and
// adds them back; with "without asking" a parameter without values goes at once; a search shows
// only the rows it finds, and the data type node then ticks nothing hidden.
TEST_P(DataTypeManager, SwitchesParametersOnAndOff)
{
    const TTestBackend backend = GetParam();
    TBorlexWindowDriver driver;
    driver.Start();
    const QString name = u"ParamGroups"_s;
    QString whyNot;
    if (!OpenDatabaseWithProject(driver, backend, name, u"borlex_test_e2e_dtpar"_s, u"Pit 7"_s, u"DTP001"_s,
                                 whyNot))
        BORLEX_END_UNREACHABLE(backend, whyNot);
    const QStringList node{u"Databases"_s, name};
    TPJO_Database* database = DatabaseOfNode(driver, node);
    ASSERT_NE(database, nullptr);
    const TWClass_MeasurementDataType* source = SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"WAN"_s);
    ASSERT_NE(source, nullptr);
    TWClass_MeasurementDataType* wan = AddedToDatabase(*database, *source);
    ASSERT_NE(wan, nullptr);
    AddWaterAnalyses(*database, *wan, u"DTP0010001BOH001"_s);
    // A group of the system library without values: the group of the first parameter that is
    // neither CA nor PH and whose whole group holds neither.
    const TWClass_MeasurementParameterGroups* systemGroups = source->MeasurementParameterGroups();
    const TWClass_MeasurementParameterGroup* quiet = nullptr;
    for (qsizetype g = 0; g < systemGroups->Count() && !quiet; ++g) {
        const TWClass_FieldDefs* params = systemGroups->Group(g)->ParamDefs();
        // CA and PH are the two parameters with stored values, so a group without them can be
        // switched off without losing data. At least two parameters are required because the
        // search below uses the second name.
        if (params && params->Count() >= 2 && !params->FindFieldDef(u"CA"_s) && !params->FindFieldDef(u"PH"_s))
            quiet = systemGroups->Group(g);
    }
    ASSERT_NE(quiet, nullptr);
    QStringList quietNames;
    for (qsizetype i = 0; i < quiet->ParamDefs()->Count(); ++i)
        quietNames.append(quiet->ParamDefs()->FieldDef(i)->Field_Name());
    const int32_t before = wan->MESPARAM_DATATYPE_Count();
    // The rows are counted with plain SQL on each call, so the count before the dialog and the one
    // at the end both come from the stored definitions and not from the objects in memory.
    const auto storedParameters = [database] {
        QStringList stored;
        database->GetValueListUserSQL(
            u"SELECT COUNT(*) FROM "_s + database->WDO_SQLTableName(database->WDO_GetPrefixTabName(u"SYS_MESSTRS"_s)) +
                u" WHERE TAB_DESC LIKE 'WAN%'"_s,
            stored);
        return stored;
    };
    // The rows of a data type are named after it ("WAN5…").
    const QStringList storedBefore = storedParameters();
    ASSERT_EQ(storedBefore.size(), 1);
    // A count of zero would mean that the pattern matches no rows. The comparison at the end would
    // then pass with 0 against 0 and prove nothing.
    ASSERT_GT(storedBefore.first().toInt(), 0);
    for (const QString& field : quietNames)
        ASSERT_TRUE(HasColumn(*database, *wan, field)) << field.toStdString();

    std::vector<int> dialogRows;
    std::vector<int> dialogModes;
    // The starting values are ones a real run cannot leave behind, so a handler that never ran, or
    // stopped early, shows up in the checks after the dialog.
    int afterRemoval = -1;
    QStringList searched;
    bool hiddenStayed = false;
    QStringList errorLines;
    int32_t failedCount = -1;
    QStringList tickedAfterFailure;
    driver.SelectNode(node);
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        // The node is found by the groups object of the database's data type. Passing the groups
        // of source, which look the same, would find no node.
        ClickTreeNode(dialog, wan->MeasurementParameterGroups());
        driver.Settle();
        TWFRM_MeasurementParameterGroupsDB* frame = ParameterGroupsFrame(dialog);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(ButtonsThatSayNothing(*frame), QStringList());
        EXPECT_FALSE(frame->SBEditParam()->isEnabled());
        TBorlexCxTreeList& tree = *frame->Tree();
        QTreeWidgetItem* first = frame->ParameterRow(quietNames.first());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->checkState(0), Qt::Checked);
        EXPECT_EQ(first->text(TWFRM_MeasurementParameterGroupsDB::colSystem), u"0"_s);
        QTreeWidgetItem* group = first->parent();
        // The group in the tree must be as large as in the system library. Only then do the
        // expected numbers below, all worked out from quietNames, apply to one toggle of the group
        // row.
        ASSERT_EQ(group->childCount(), quietNames.size());

        // The list of the parameters confirmed; a removal asks once more.
        QStringList questions;
        // Prepares the answer for the next toggle and must be called before it. A removal needs
        // two answers, the list of parameters and one more question, while adding needs the list
        // alone; that is why the second handler is registered only for a removal.
        const auto answerFieldDefs = [&](bool removal) {
            // The flag is captured by value because the handler runs later, when this helper has
            // returned and its parameter is gone. The other variables belong to the enclosing
            // steps and are still alive then.
            driver.OnWindow<TDlgFieldDefs>([&, removal](TDlgFieldDefs& ask) {
                dialogRows.push_back(static_cast<int>(ask.Parameters()->AllNodes().size()));
                if (removal)
                    driver.OnMessageBox([&](const QString& text) { questions.append(text); });
                driver.Click(ask.ButtonOK());
            });
        };
        // A system data type is edited without the quick switch.
        EXPECT_EQ(frame->CBQuery()->isVisible(), !wan->Option_System());
        EXPECT_EQ(frame->LBSys()->isVisible(), wan->Option_System());
        // The whole group off: asked once for all of it.
        answerFieldDefs(true);
        ToggleRow(tree, group);
        // The change is awaited and not expected right after the key press, so the test does not
        // depend on the removal being finished when ToggleRow returns.
        EXPECT_TRUE(driver.WaitFor([&] { return wan->MESPARAM_DATATYPE_Count() != before; }));
        afterRemoval = wan->MESPARAM_DATATYPE_Count();
        // The system library still knows the parameter, so its row stays in the tree, now unticked
        // and with an empty cell where 0 stood. A parameter the database alone has would lose its
        // row, as the next test shows.
        QTreeWidgetItem* again = frame->ParameterRow(quietNames.first());
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->checkState(0), Qt::Unchecked);
        EXPECT_EQ(again->text(TWFRM_MeasurementParameterGroupsDB::colSystem), QString());

        // A search shows the rows it finds; the data type node then ticks none of the hidden ones.
        driver.Type(frame->EDSearch(), quietNames.at(1));
        // Rows without a field name are the data type and the groups, which remain as parents of
        // the rows found. They are left out, so that each collected name can be checked against
        // the text searched for.
        for (QTreeWidgetItem* row : tree.AllNodes())
            if (!row->text(TWFRM_MeasurementParameterGroupsDB::colFieldName).isEmpty())
                searched.append(row->text(TWFRM_MeasurementParameterGroupsDB::colFieldName));
        ToggleRow(tree, tree.topLevelItem(0));
        // There is no event to wait for when nothing is supposed to happen. The condition is never
        // true, so the wait lasts its full time and gives an unwanted change the chance to show
        // before the count is compared.
        driver.WaitFor([] { return false; }, 500);
        hiddenStayed = wan->MESPARAM_DATATYPE_Count() == afterRemoval;
        driver.Type(frame->EDSearch(), QString());

        // A column made behind the program's back makes the adding fail: the error is shown and
        // the ticks go back.
        const QString table =
            database->WDO_SQLTableName(database->MES_TableName(MESTableDescriptor(*wan, u"TAB01"_s)));
        // The column is created by hand, so the program's own attempt to add one of the same name
        // must be refused by the database. The parameter itself is still switched off at this
        // point.
        database->ExecuteSQL(u"ALTER TABLE "_s + table + u" ADD "_s + quietNames.first() + u" VARCHAR(10)"_s);
        answerFieldDefs(false);
        driver.OnErrorDialog([&](const QStringList& lines) { errorLines = lines; });
        QTreeWidgetItem* failing = frame->ParameterRow(quietNames.first());
        ASSERT_NE(failing, nullptr);
        ToggleRow(tree, failing->parent());
        EXPECT_TRUE(driver.WaitFor([&] { return !errorLines.isEmpty(); }));
        driver.Settle();
        failedCount = wan->MESPARAM_DATATYPE_Count();
        // The parameters still ticked after the failure are collected by name. An empty list means
        // that all ticks went back, and if it is not empty the failed check names the culprits.
        for (const QString& field : quietNames)
            if (QTreeWidgetItem* row = frame->ParameterRow(field); row && row->checkState(0) == Qt::Checked)
                tickedAfterFailure.append(field);
        // The column made by hand has to go before the group is switched on again; otherwise the
        // second attempt would fail for the same reason as the first.
        database->ExecuteSQL(u"ALTER TABLE "_s + table + u" DROP COLUMN "_s + quietNames.first());

        // And the group on again.
        answerFieldDefs(false);
        again = frame->ParameterRow(quietNames.first());
        ASSERT_NE(again, nullptr);
        ToggleRow(tree, again->parent());
        // The condition is the original count, not just any change, because the group must come
        // back as a whole.
        EXPECT_TRUE(driver.WaitFor([&] { return wan->MESPARAM_DATATYPE_Count() == before; }));
        QTreeWidgetItem* back = frame->ParameterRow(quietNames.first());
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->checkState(0), Qt::Checked);
        EXPECT_EQ(back->text(TWFRM_MeasurementParameterGroupsDB::colSystem), u"0"_s);
        // Three lists of parameters were confirmed, but only the removal asks a second time. Two
        // entries here would mean that adding had begun to ask as well.
        ASSERT_EQ(questions.size(), 1);
        EXPECT_TRUE(questions[0].simplified().contains(LocalizedString(5205).simplified()))
            << questions[0].toStdString();
        driver.Dismiss(dialog);
    });
    driver.ClickCommand(LocalizedString(6208));
    driver.ExpectAllWindowsSeen();

    const int groupSize = static_cast<int>(quietNames.size());
    // The three entries stand for the removal, the failed adding and the successful adding. For a
    // group of 4 parameters the expected list is 4, 4, 4, and an original count of 30 would be 26
    // after the removal and after the failure.
    EXPECT_EQ(dialogRows, (std::vector<int>{groupSize, groupSize, groupSize}));
    EXPECT_FALSE(errorLines.isEmpty());
    EXPECT_EQ(failedCount, before - groupSize);
    EXPECT_EQ(tickedAfterFailure, QStringList());
    EXPECT_EQ(afterRemoval, before - quietNames.size());
    EXPECT_TRUE(hiddenStayed);
    EXPECT_FALSE(searched.isEmpty());
    for (const QString& field : searched)
        EXPECT_TRUE(field.contains(quietNames.at(1), Qt::CaseInsensitive)) << field.toStdString();
    EXPECT_EQ(wan->MESPARAM_DATATYPE_Count(), before);
    for (const QString& field : quietNames)
        EXPECT_TRUE(HasColumn(*database, *wan, field)) << field.toStdString();
    // The database's own definitions hold the parameters again, read afresh.
    EXPECT_EQ(storedParameters(), storedBefore);
}

// A data type of the database alone: without asking, a parameter without values goes at once;
// unticking the data type node asks once for all the rest, and the data type, left without
// parameters, stays with a notice.
TEST_P(DataTypeManager, KeepsADataTypeLeftWithoutParameters)
{
    const TTestBackend backend = GetParam();
    TBorlexWindowDriver driver;
    driver.Start();
    const QString name = u"OwnParams"_s;
    QString whyNot;
    if (!OpenDatabaseWithProject(driver, backend, name, u"borlex_test_e2e_dtown"_s, u"Pit 8"_s, u"DTW001"_s,
                                 whyNot))
        BORLEX_END_UNREACHABLE(backend, whyNot);
    const QStringList node{u"Databases"_s, name};
    TPJO_Database* database = DatabaseOfNode(driver, node);
    ASSERT_NE(database, nullptr);
    TWClass_MeasurementDataType* own = OwnWaterAnalysis(*database, u"XYW"_s);
    ASSERT_NE(own, nullptr);
    ASSERT_FALSE(own->Option_System());
    const int32_t before = own->MESPARAM_DATATYPE_Count();
    // Three is the least this test can work with: one parameter is removed without asking, and the
    // data type node must then still have several to remove in one go.
    ASSERT_GE(before, 3);
    // The parameters are gathered from all groups into a list that lives only inside the lambda.
    // The name is returned as a text of its own, so it stays valid after the list and its
    // definitions are gone.
    const auto firstParameter = [own] {
        auto all = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
        own->MeasurementParameterGroups()->MESPARAM_GetParameters(*all);
        return all->Count() > 0 ? all->FieldDef(0)->Field_Name() : QString();
    };
    const QString quick = firstParameter();

    bool quickAtOnce = false;
    int askedRows = -1;
    QStringList messages;
    driver.SelectNode(node);
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        ClickTreeNode(dialog, own->MeasurementParameterGroups());
        driver.Settle();
        TWFRM_MeasurementParameterGroupsDB* frame = ParameterGroupsFrame(dialog);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->CBQuery()->isVisible());
        EXPECT_FALSE(frame->LBSys()->isVisible());
        // The click turns on removing without asking. It must come before the toggle, since no
        // answer is registered for that one and a list of parameters would find nobody to confirm
        // it.
        driver.Click(frame->CBQuery());
        ToggleRow(*frame->Tree(), frame->ParameterRow(quick));
        quickAtOnce = driver.WaitFor([&] { return own->MESPARAM_DATATYPE_Count() == before - 1; });
        // The system library does not know this data type, so a parameter removed from the
        // database has nothing left to be shown for and its row disappears.
        EXPECT_EQ(frame->ParameterRow(quick), nullptr);

        driver.OnWindow<TDlgFieldDefs>([&](TDlgFieldDefs& ask) {
            askedRows = static_cast<int>(ask.Parameters()->AllNodes().size());
            // Two boxes follow one confirmation: the question about the removal and then the
            // notice that the data type stays without parameters. Each handler answers one box,
            // and the order of the texts decides which entry is checked below.
            driver.OnMessageBox([&](const QString& text) { messages.append(text); });
            driver.OnMessageBox([&](const QString& text) { messages.append(text); });
            driver.Click(ask.ButtonOK());
        });
        ToggleRow(*frame->Tree(), frame->Tree()->topLevelItem(0));
        EXPECT_TRUE(driver.WaitFor([&] { return messages.size() == 2; }));
        driver.Dismiss(dialog);
    });
    driver.ClickCommand(LocalizedString(6208));
    driver.ExpectAllWindowsSeen();

    EXPECT_TRUE(quickAtOnce);
    // The list covers what was left after the quick removal. With 30 parameters at the start it
    // has 29 rows, so the parameter already gone is not asked about again.
    EXPECT_EQ(askedRows, before - 1);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1].simplified(), LocalizedString(5207).simplified());
    // The data type is looked up anew by its short name, which also shows that it was not dropped
    // from the description along with its last parameter.
    const TWClass_MeasurementDataType* kept = database->MEASUREMENTS_Description()->DATATYPE_ROOT_FindDataType(u"XYW"_s);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->MESPARAM_DATATYPE_Count(), 0);
    QStringList stored;
    database->GetValueListUserSQL(u"SELECT DAT_TYPE FROM "_s +
                                      database->WDO_SQLTableName(database->WDO_GetPrefixTabName(u"SYS_DATTYPES"_s)) +
                                      u" WHERE DAT_TYPE = 'XYW'"_s,
                                  stored);
    EXPECT_EQ(stored, QStringList{u"XYW"_s});
}

// A parameter whose values cannot be counted (its column dropped behind the program's back) counts
// as holding values: even without asking it is removed only after the question, and No keeps it.
TEST_P(DataTypeManager, AParameterThatCannotBeCountedIsRemovedOnlyAfterAsking)
{
    const TTestBackend backend = GetParam();
    TBorlexWindowDriver driver;
    driver.Start();
    const QString name = u"LostColumn"_s;
    QString whyNot;
    if (!OpenDatabaseWithProject(driver, backend, name, u"borlex_test_e2e_dtlost"_s, u"Pit 6"_s, u"DTL001"_s,
                                 whyNot))
        BORLEX_END_UNREACHABLE(backend, whyNot);
    const QStringList node{u"Databases"_s, name};
    TPJO_Database* database = DatabaseOfNode(driver, node);
    ASSERT_NE(database, nullptr);
    TWClass_MeasurementDataType* own = OwnWaterAnalysis(*database, u"XYV"_s);
    ASSERT_NE(own, nullptr);
    const int32_t before = own->MESPARAM_DATATYPE_Count();
    const QString lost = u"PH"_s;
    // The program must still believe in the parameter while its column is about to vanish. That
    // mismatch is the point of the test, and the column is dropped before the window opens, so
    // nothing has counted its values yet.
    ASSERT_TRUE(own->MESPARAM_DATTYPE_HasField(lost));
    database->ExecuteSQL(u"ALTER TABLE "_s +
                         database->WDO_SQLTableName(database->MES_TableName(MESTableDescriptor(*own, u"TAB01"_s))) +
                         u" DROP COLUMN "_s + lost);

    QStringList messages;
    // The state starts as the opposite of what is expected, so only a row that was really found
    // and read can make the check pass.
    Qt::CheckState after = Qt::Unchecked;
    int filterAfterCancel = -1;
    driver.SelectNode(node);
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        ClickTreeNode(dialog, own->MeasurementParameterGroups());
        driver.Settle();
        TWFRM_MeasurementParameterGroupsDB* frame = ParameterGroupsFrame(dialog);
        ASSERT_NE(frame, nullptr);
        // The filter by values counts first; a cancelled count falls back to "Without filter". The
        // entry is clicked in the open list.
        const int rowsBefore = static_cast<int>(frame->Tree()->AllNodes().size());
        {
            // While this hook is set, work that asks whether the user wants to stop is told yes,
            // which cancels the count started by the filter. The block keeps the hook to this one
            // action; the count made before the removal has to run without it.
            const TUserAbortRequestedHook previous = SetUserAbortRequestedHook([] { return true; });
            TBorlexComboBox* filter = frame->CBFilter();
            filter->showPopup();
            driver.Settle();
            QAbstractItemView* list = filter->view();
            // The entry is found by its localized text and not by a fixed position. Its row in the
            // open list is then clicked, because setting the index in code would not raise the
            // signals a user's choice raises.
            const QModelIndex entry = list->model()->index(filter->findText(LocalizedString(5197)), 0);
            list->scrollTo(entry);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
            driver.Settle();
            // The hook is global, so the former one has to be back before anything else runs. It
            // is restored after Settle, since the count may start only while the pending events
            // are processed.
            SetUserAbortRequestedHook(previous);
            filterAfterCancel = filter->currentIndex();
        }
        // The cancelled filter must not have left a half-filtered tree. The same number of rows as
        // before, together with index 0 in the box, shows that the page is back without a filter.
        EXPECT_EQ(static_cast<int>(frame->Tree()->AllNodes().size()), rowsBefore);
        driver.Click(frame->CBQuery());
        // The first answer is for the notice that the values could not be counted, the second says
        // No to the question about the removal. The switch for removing without asking is on, yet
        // the question has to come.
        driver.OnMessageBox([&](const QString& text) { messages.append(text); });
        driver.OnMessageBox([&](const QString& text) { messages.append(text); }, MessageDialogButtonCaption(mbNo));
        ToggleRow(*frame->Tree(), frame->ParameterRow(lost));
        EXPECT_TRUE(driver.WaitFor([&] { return messages.size() == 2; }));
        driver.Settle();
        QTreeWidgetItem* row = frame->ParameterRow(lost);
        ASSERT_NE(row, nullptr);
        after = row->checkState(0);
        driver.Dismiss(dialog);
    });
    driver.ClickCommand(LocalizedString(6208));
    driver.ExpectAllWindowsSeen();

    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].simplified().startsWith(LocalizedString(5203).simplified())) << messages[1].toStdString();
    EXPECT_EQ(after, Qt::Checked);
    EXPECT_TRUE(own->MESPARAM_DATTYPE_HasField(lost));
    EXPECT_EQ(own->MESPARAM_DATATYPE_Count(), before);
    // A count of -2 marks a parameter whose values could not be counted. It must not be confused
    // with 0, which would allow the removal without a question.
    EXPECT_EQ(own->MESPARAM_DATTYPE_FindFieldDef(lost)->ValueCount, -2);
    EXPECT_EQ(filterAfterCancel, 0);
}

// A text parameter of the system library's water analysis, added to it for the test (the default
// library has none): its copy of a numeric parameter made text of the length.
TWClass_FieldDef* AddTextParameter(TWClass_MeasurementDataType& type, const QString& name, uint8_t length)
{
    TWClass_MeasurementParameterGroup* group = type.MeasurementParameterGroups()->Group(0);
    // Any parameter will do as a model, and the first of the first group is taken. If the group is
    // missing or has none, the failure is reported and null returned, which
    // WaterAnalysisWithRemark passes on.
    const TWClass_FieldDef* model = group ? group->ParamDefs()->FieldDef(0) : nullptr;
    if (!model) {
        ADD_FAILURE() << "no parameter to copy";
        return nullptr;
    }
    std::unique_ptr<TW_Borlex> holder = model->CreateCopy();
    auto& text = static_cast<TWClass_FieldDef&>(*holder);
    text.SetField_Name(name);
    // Type, length, decimals, unit and format are set together. A text field that kept the
    // decimals, unit or format of the number it was copied from would be inconsistent. The
    // parameter ID is replaced too, so that the copy does not share that of its model.
    text.SetField_Type(u"C"_s);
    text.SetField_Len(length);
    text.SetField_Dec(0);
    text.SetField_Unit(QString());
    text.SetField_Fmt(QString());
    text.SetField_Long(u"Remark"_s);
    text.SetParam_ID(99001);
    group->ParamDefs()->AddClassCopyToCollection(&text);
    // The object from the holder ends with this function, and the collection was given a copy of
    // it. The caller needs the one inside the data type, as it changes that later and expects the
    // dialog to show the change.
    return type.MESPARAM_DATTYPE_FindFieldDef(name);
}

// The system library's water analysis with a text parameter REMARK of 20 characters, added to the
// database; the system library's REMARK comes back in systemRemark.
TWClass_MeasurementDataType* WaterAnalysisWithRemark(TPJO_Database& database, TWClass_FieldDef*& systemRemark)
{
    TWClass_MeasurementDataType* source = SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"WAN"_s);
    // The text parameter goes into the system library first, and the database gets its data type
    // from there afterwards. Both then start with REMARK at length 20, and each test makes them
    // differ by changing systemRemark alone.
    systemRemark = source ? AddTextParameter(*source, u"REMARK"_s, 20) : nullptr;
    if (!systemRemark) {
        ADD_FAILURE() << "no water analysis with a remark";
        return nullptr;
    }
    return AddedToDatabase(database, *source);
}

// The property dialog of the parameter from the click on the data type's parameter groups page:
// the row selected, then "Edit parameter properties"; onOpening adds the handler of the question
// asked as the dialog opens.
void OpenParameterDialog(TBorlexWindowDriver& driver, QWidget& window, TWClass_MeasurementParameterGroups* groups,
                         const QString& field, const std::function<void(TDlgFieldDefMesParamDB&)>& steps,
                         const std::function<void()>& onOpening = {})
{
    ClickTreeNode(window, groups);
    driver.Settle();
    TWFRM_MeasurementParameterGroupsDB* frame = ParameterGroupsFrame(window);
    ASSERT_NE(frame, nullptr);
    QTreeWidgetItem* row = frame->ParameterRow(field);
    ASSERT_NE(row, nullptr);
    ClickRow(*frame->Tree(), row);
    // The button is available only with a parameter row selected, so the click on the row has to
    // come first. As in the other helpers, a failed check leaves just this function.
    ASSERT_TRUE(frame->SBEditParam()->isEnabled());
    // An empty function would throw when called, hence the test. The question it answers appears
    // before the dialog does, so its handler is registered ahead of the one for the dialog.
    if (onOpening)
        onOpening();
    driver.OnWindow<TDlgFieldDefMesParamDB>([steps](TDlgFieldDefMesParamDB& dialog) { steps(dialog); });
    driver.Click(frame->SBEditParam());
}

// The declared length of the column: the catalog's on the servers, the declared type on SQLite.
QString ColumnLength(TPJO_Database& database, TTestBackend backend, const QString& table, const QString& column)
{
    QStringList values;
    // SQLite has no catalog of lengths but keeps the declared type, so the result is VARCHAR(60)
    // there and 60 on the servers. Callers have to expect both forms.
    if (backend == TTestBackend::SQLite)
        database.GetValueListUserSQL(u"SELECT type FROM pragma_table_info('"_s + table + u"') WHERE upper(name) = '"_s +
                                         column + u"'"_s,
                                     values);
    else
        database.GetValueListUserSQL(
            u"SELECT character_maximum_length FROM information_schema.columns WHERE lower(table_name) = lower('"_s +
                table + u"') AND upper(column_name) = '"_s + column + u"'"_s +
                (backend == TTestBackend::MariaDB ? u" AND table_schema = DATABASE()"_s : QString()),
            values);
    // A missing column gives an empty text, and several matches would be joined with commas. A
    // comparison with 60 therefore also fails when the query hits more than one column.
    return values.join(u',');
}

// The stored parameter row's value of the column (the rows of a data type are named after it).
QString StoredParameter(TPJO_Database& database, const QString& tabDesc, const QString& field, const QString& column)
{
    QStringList values;
    // The pattern takes in every stored row whose table description begins with the data type.
    // More than one row for the field would give a text such as 60,60, so equality with a single
    // value also shows that there is one row.
    database.GetValueListUserSQL(u"SELECT "_s + column + u" FROM "_s +
                                     database.WDO_SQLTableName(database.WDO_GetPrefixTabName(u"SYS_MESSTRS"_s)) +
                                     u" WHERE TAB_DESC LIKE '"_s + tabDesc + u"%' AND FIELD_NAME = '"_s + field + u"'"_s,
                                 values);
    return values.join(u',');
}

TDlgFieldDefMesParamDB* ParameterDialogOf(QWidget& window)
{
    return dynamic_cast<TDlgFieldDefMesParamDB*>(&window);
}

// The user clicks the property row of the dialog.
void SelectPropertyRow(TDlgFieldDefMesParamDB& dialog, int row)
{
    // The number stands for a property and is translated by the dialog, so it need not be the
    // position in the tree. The tests use 1 for the type, 2 for the length, 7 for the name, 19 for
    // the inorganic mark and 28 for the initiating record.
    QTreeWidgetItem* node = dialog.RowNode(row);
    ASSERT_NE(node, nullptr) << row;
    ClickRow(*dialog.Properties(), node);
}

// A parameter's properties beside the system library's, from the click on the parameter groups
// page: a longer text is taken over with its column, a shorter one and a type change are refused
// while values exist, rows that cannot be taken over or edited say so by their buttons, a system
// edit asks once per opening of the manager and is saved into the system library, and a parameter
// the system library lacks is added there on request.
TEST_P(DataTypeManager, EditsAParameterBesideTheSystemLibrary)
{
    const TTestBackend backend = GetParam();
    TBorlexWindowDriver driver;
    driver.Start();
    const QString name = u"ParamProps"_s;
    QString whyNot;
    if (!OpenDatabaseWithProject(driver, backend, name, u"borlex_test_e2e_dtprop"_s, u"Pit 9"_s, u"DTQ001"_s,
                                 whyNot))
        BORLEX_END_UNREACHABLE(backend, whyNot);
    const QStringList node{u"Databases"_s, name};
    TPJO_Database* database = DatabaseOfNode(driver, node);
    ASSERT_NE(database, nullptr);
    TWClass_FieldDef* systemRemark = nullptr;
    // The database gets its copy while both sides are still equal. The changes to the system
    // library below must come after this line, or the database would simply start with them and
    // nothing would be left to take over.
    TWClass_MeasurementDataType* wan = WaterAnalysisWithRemark(*database, systemRemark);
    ASSERT_NE(wan, nullptr);
    TWClass_MeasurementDataType* source = SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"WAN"_s);
    AddWaterAnalyses(*database, *wan, u"DTQ0010001BOH001"_s);
    const QString table = database->MES_TableName(MESTableDescriptor(*wan, u"TAB01"_s));
    const QString sqlTable = database->WDO_SQLTableName(table);
    // The system library has the longer text, another type of calcium and another inorganic mark.
    systemRemark->SetField_Len(60);
    TWClass_FieldDef* systemCa = source->MESPARAM_DATTYPE_FindFieldDef(u"CA"_s);
    ASSERT_NE(systemCa, nullptr);
    systemCa->SetField_Type(u"C"_s);
    // The database's mark is read first and the system library's is set to the opposite, so the
    // two differ whatever the default library contains. After the take-over the database must have
    // the reversed value.
    const bool inorganicBefore = wan->MESPARAM_DATTYPE_FindFieldDef(u"CA"_s)->MesParamInorganic();
    source->MESPARAM_DATTYPE_FindFieldDef(u"CA"_s)->SetMesParamInorganic(!inorganicBefore);
    const QString long60 = QString(60, u'x');
    // The caption may contain an ampersand that marks the shortcut key. It is removed here, which
    // leaves the plain word to pass as the answer.
    const QString NoButton = QString(MessageDialogButtonCaption(mbNo)).remove(u'&');
    const QString syslib = DictionaryRegistration()->SyslibFolder();

    const auto openParameter = [&](TDlg_TWProp& window, const QString& field,
                                   const std::function<void(TDlgFieldDefMesParamDB&)>& steps,
                                   const std::function<void()>& onOpening = {}) {
        OpenParameterDialog(driver, window, wan->MeasurementParameterGroups(), field, steps, onOpening);
    };

    QStringList messages;
    QString lengthAfterWidening;
    QString storedLengthAfterWidening;
    bool row28Off = false;
    bool row19TakenOnly = false;
    QStringList confirmations;
    driver.SelectNode(node);
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& window) {
        openParameter(window, u"REMARK"_s, [&](TDlgFieldDefMesParamDB& dialog) {
            EXPECT_EQ(ButtonsThatSayNothing(dialog), QStringList());
            EXPECT_TRUE(dialog.windowTitle().contains(u"[REMARK]"_s));
            // Initiating record: shown, but neither taken over nor edited.
            SelectPropertyRow(dialog, 28);
            row28Off = !dialog.SBSysToDB()->isEnabled() && !dialog.SBEditSysParam()->isEnabled();
            SelectPropertyRow(dialog, 2);
            EXPECT_EQ(dialog.RowNode(2)->text(TDlgFieldDefMesParamDB::colDatabase), u"20"_s);
            EXPECT_EQ(dialog.RowNode(2)->text(TDlgFieldDefMesParamDB::colSystem), u"60"_s);
            driver.Click(dialog.SBSysToDB());
            driver.Settle();
            // Column and stored row are read while the dialog is still open, so the take-over has
            // to reach the database with the click and not only when the dialog closes. Afterwards
            // both sides show 60 and the button goes off, as there is nothing left to take over.
            lengthAfterWidening = ColumnLength(*database, backend, table, u"REMARK"_s);
            storedLengthAfterWidening = StoredParameter(*database, u"WAN"_s, u"REMARK"_s, u"FIELD_LEN"_s);
            EXPECT_EQ(dialog.RowNode(2)->text(TDlgFieldDefMesParamDB::colDatabase), u"60"_s);
            EXPECT_FALSE(dialog.SBSysToDB()->isEnabled());
            // The parameter name edited in the system library: asked first, once this opening.
            for (const QString& longName : {u"Remark of the sample"_s, u"Sample remark"_s}) {
                SelectPropertyRow(dialog, 7);
                // Only the first round registers an answer to the confirmation. The second edit
                // has to go through without one, which the single entry in confirmations verifies
                // after the dialog.
                if (longName == u"Remark of the sample"_s)
                    driver.OnMessageBox([&](const QString& text) { confirmations.append(text); });
                driver.OnWindow<TDlgInputNameSimple>([&driver, longName](TDlgInputNameSimple& ask) {
                    driver.Type(ask.Edit(), longName);
                    driver.Click(ask.ButtonOK());
                });
                driver.Click(dialog.SBEditSysParam());
                driver.Settle();
            }
            EXPECT_EQ(dialog.RowNode(7)->text(TDlgFieldDefMesParamDB::colSystem), u"Sample remark"_s);
            driver.Dismiss(dialog);
        });
        openParameter(window, u"CA"_s, [&](TDlgFieldDefMesParamDB& dialog) {
            // The inorganic mark is taken over, never edited here.
            SelectPropertyRow(dialog, 19);
            // Both buttons are checked together because the property is open in one direction
            // only: the system library's mark can be copied into the database, but it cannot be
            // changed from this dialog.
            row19TakenOnly = dialog.SBSysToDB()->isEnabled() && !dialog.SBEditSysParam()->isEnabled();
            driver.Click(dialog.SBSysToDB());
            driver.Settle();
            // Calcium holds values: its type stays.
            SelectPropertyRow(dialog, 1);
            // The samples stored above give CA values, so changing its type from number to text is
            // refused with a message. The database's definition must still say N at the end.
            driver.OnMessageBox([&](const QString& text) { messages.append(text); });
            driver.Click(dialog.SBSysToDB());
            driver.Settle();
            driver.Dismiss(dialog);
        });
        driver.Dismiss(window);
    });
    driver.ClickCommand(LocalizedString(6208));
    driver.ExpectAllWindowsSeen();

    EXPECT_TRUE(row28Off);
    EXPECT_TRUE(row19TakenOnly);
    EXPECT_EQ(lengthAfterWidening, backend == TTestBackend::SQLite ? u"VARCHAR(60)"_s : u"60"_s);
    EXPECT_EQ(storedLengthAfterWidening, u"60"_s);
    // The widened column keeps a value of the new length whole.
    database->ExecuteSQL(u"UPDATE "_s + sqlTable + u" SET REMARK = '"_s + long60 + u"'"_s);
    QStringList remarks;
    database->GetValueListUserSQL(u"SELECT REMARK FROM "_s + sqlTable, remarks);
    ASSERT_FALSE(remarks.isEmpty());
    // A text of 60 characters does not fit a column of 20, and the servers would cut or reject it.
    // SQLite does not enforce the declared length, so there this check passes in any case and the
    // declared type is what counts.
    for (const QString& remark : remarks)
        EXPECT_EQ(remark, long60);
    ASSERT_EQ(confirmations.size(), 1);
    EXPECT_TRUE(confirmations[0].simplified().startsWith(LocalizedStringFmt(5272, {TWVariant(u"Remark"_s)}).simplified()))
        << confirmations[0].toStdString();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].simplified(),
              QString(LocalizedStringFmt(5252, {TWVariant(u"Calcium"_s)}) + u' ' + LocalizedString(5254)).simplified());
    EXPECT_EQ(wan->MESPARAM_DATTYPE_FindFieldDef(u"CA"_s)->Field_Type(), u"N"_s);
    EXPECT_EQ(wan->MESPARAM_DATTYPE_FindFieldDef(u"CA"_s)->MesParamInorganic(), !inorganicBefore);
    // The consent was given for one opening of the manager and must not have been written to the
    // settings. That is why the second opening below can expect the question again.
    EXPECT_EQ(ExtReg_ReadInteger(u"ChildWindows\\DATATYPEMANAGER"_s, QString(), u"ConfirmSysConfig"_s, 0), 0);
    {
        // The description is loaded from the folder's files, so the name found is the saved one.
        // It must be the second of the two names, which shows that both edits were saved and not
        // just the confirmed one.
        auto saved = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        saved->DESCRIPTION_LoadFromFolder(syslib);
        const TWClass_MeasurementDataType* savedWan = saved->DATATYPE_ROOT_FindDataType(u"WAN"_s);
        ASSERT_NE(savedWan, nullptr);
        ASSERT_NE(savedWan->MESPARAM_DATTYPE_FindFieldDef(u"REMARK"_s), nullptr);
        EXPECT_EQ(savedWan->MESPARAM_DATTYPE_FindFieldDef(u"REMARK"_s)->Field_Long(), u"Sample remark"_s);
    }

    // The second opening: the system library's text is shorter now and the column holds values;
    // pH is missing in the system library.
    systemRemark->SetField_Len(20);
    // PH is taken out of the system library while the database keeps it. The check after it makes
    // sure that the dialog really meets a parameter without a counterpart.
    source->MeasurementParameterGroups()->MESPARAM_DeleteParamByFieldName(u"PH"_s);
    ASSERT_EQ(source->MESPARAM_DATTYPE_FindFieldDef(u"PH"_s), nullptr);
    // Both lists are used again with new positions, so the texts of the first opening have to go;
    // the sizes checked below count from zero.
    messages.clear();
    confirmations.clear();
    QStringList declinedCells;
    bool declinedButtonsOff = false;
    QString addedCell;
    driver.SelectNode(node);
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& window) {
        openParameter(window, u"REMARK"_s, [&](TDlgFieldDefMesParamDB& dialog) {
            SelectPropertyRow(dialog, 2);
            // The directions are reversed now: the database has 60 and the system library 20.
            // Values exist, so shortening the column is refused, and the text becomes the first of
            // the three messages.
            driver.OnMessageBox([&](const QString& text) { messages.append(text); });
            driver.Click(dialog.SBSysToDB());
            driver.Settle();
            // Asked again in this opening, and declined: nothing is edited.
            SelectPropertyRow(dialog, 7);
            driver.OnMessageBox([&](const QString& text) { confirmations.append(text); },
                                NoButton);
            driver.Click(dialog.SBEditSysParam());
            driver.Settle();
            driver.Dismiss(dialog);
        });
        openParameter(
            window, u"PH"_s,
            [&](TDlgFieldDefMesParamDB& dialog) {
                // At this point there are two messages, the refused shortening and the declined
                // question about adding PH. The second one must have arrived before the dialog
                // opened, since these steps run inside it.
                EXPECT_EQ(messages.size(), 2);
                // Rows with a parent are the properties; those without one are headings and have
                // no value to compare. With no system parameter beside it, each property must show
                // a dash in the system column.
                for (QTreeWidgetItem* row : dialog.Properties()->AllNodes())
                    if (row->parent())
                        declinedCells.append(row->text(TDlgFieldDefMesParamDB::colSystem));
                SelectPropertyRow(dialog, 7);
                declinedButtonsOff = !dialog.SBSysToDB()->isEnabled() && !dialog.SBEditSysParam()->isEnabled();
                driver.Dismiss(dialog);
            },
            [&] {
                // Declining does not stop the dialog from opening. It only leaves the system side
                // empty, with both buttons off, as the steps above check.
                driver.OnMessageBox([&](const QString& text) { messages.append(text); },
                                    NoButton);
            });
        openParameter(
            window, u"PH"_s,
            [&](TDlgFieldDefMesParamDB& dialog) {
                // Yes has added the parameter to the system library: the dialog shows it beside.
                EXPECT_EQ(messages.size(), 3);
                addedCell = dialog.RowNode(7)->text(TDlgFieldDefMesParamDB::colSystem);
                driver.Dismiss(dialog);
            },
            [&] { driver.OnMessageBox([&](const QString& text) { messages.append(text); }); });
        driver.Dismiss(window);
    });
    driver.ClickCommand(LocalizedString(6208));
    driver.ExpectAllWindowsSeen();

    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages[0].simplified(),
              QString(LocalizedStringFmt(5252, {TWVariant(u"Remark"_s)}) + u' ' + LocalizedString(5255)).simplified());
    const QString phName = wan->MESPARAM_DATTYPE_FindFieldDef(u"PH"_s)->Field_Long();
    EXPECT_TRUE(messages[1].simplified().startsWith(LocalizedStringFmt(5260, {TWVariant(phName)}).simplified()))
        << messages[1].toStdString();
    EXPECT_TRUE(messages[1].simplified().contains(LocalizedString(5262).simplified()));
    // The first answer was No and changed nothing, so the same question must appear word for word
    // when the parameter is opened again. This time it is answered with the default, which adds
    // the parameter.
    EXPECT_EQ(messages[2], messages[1]);
    EXPECT_EQ(confirmations.size(), 1);
    EXPECT_EQ(ColumnLength(*database, backend, table, u"REMARK"_s),
              backend == TTestBackend::SQLite ? u"VARCHAR(60)"_s : u"60"_s);
    // The column, checked just before, and the definition in memory must both still have 60. If
    // the refusal had stopped only one of the two changes, they would now disagree.
    EXPECT_EQ(wan->MESPARAM_DATTYPE_FindFieldDef(u"REMARK"_s)->Field_Len(), 60);
    ASSERT_FALSE(declinedCells.isEmpty());
    EXPECT_EQ(declinedCells.count(u"-"_s), declinedCells.size());
    EXPECT_TRUE(declinedButtonsOff);
    EXPECT_EQ(addedCell, wan->MESPARAM_DATTYPE_FindFieldDef(u"PH"_s)->Field_Long());
    auto saved = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    saved->DESCRIPTION_LoadFromFolder(syslib);
    const TWClass_MeasurementDataType* savedWan = saved->DATATYPE_ROOT_FindDataType(u"WAN"_s);
    ASSERT_NE(savedWan, nullptr);
    // The parameter had been deleted only in memory, so the file is loaded again to see that it is
    // there after the save that followed the added parameter.
    EXPECT_NE(savedWan->MESPARAM_DATTYPE_FindFieldDef(u"PH"_s), nullptr);
}

// "name:type" of every column of the data type's tables, sorted.
QStringList ColumnsOfTables(TPJO_Database& database, TTestBackend backend, const QString& descriptor)
{
    QStringList names;
    database.GetTableNames(names, false);
    QStringList columns;
    for (const QString& table : names) {
        if (!table.toUpper().startsWith(u"BORLEX_MES_"_s + descriptor))
            continue;
        QStringList values;
        // The three queries give different texts for the same column, so a result can be compared
        // only with another from the same backend. The test does just that, before and after the
        // take-over.
        if (backend == TTestBackend::SQLite)
            database.GetValueListUserSQL(u"SELECT name || ':' || type FROM pragma_table_info('"_s + table + u"')"_s,
                                         values);
        else if (backend == TTestBackend::PostgreSQL)
            database.GetValueListUserSQL(u"SELECT column_name || ':' || data_type || COALESCE(CAST("
                                         "character_maximum_length AS VARCHAR(10)), '') FROM information_schema.columns "
                                         "WHERE lower(table_name) = lower('"_s +
                                             table + u"')"_s,
                                         values);
        else
            database.GetValueListUserSQL(u"SELECT CONCAT(column_name, ':', column_type) FROM information_schema.columns "
                                         "WHERE lower(table_name) = lower('"_s +
                                             table + u"') AND table_schema = DATABASE()"_s,
                                         values);
        // The table name is put in front because the same column can occur in several tables of
        // the data type. After sorting, any added, lost or altered column makes the two lists
        // differ.
        for (const QString& value : values)
            columns.append(table.toUpper() + u'.' + value);
    }
    columns.sort();
    return columns;
}

// In the large data model a longer text is a change of the parameter row alone; a system edit whose
// save fails shows the error and leaves the system parameter as it was.
TEST_P(DataTypeManager, TakesOverIntoTheLargeModelAndKeepsTheSystemParameterOnAFailedSave)
{
    const TTestBackend backend = GetParam();
    TBorlexWindowDriver driver;
    driver.Start();
    const QString name = u"ParamLDM"_s;
    QString whyNot;
    if (!OpenDatabaseWithProject(driver, backend, name, u"borlex_test_e2e_dtldm"_s, u"Pit 4"_s, u"DTR001"_s,
                                 whyNot))
        BORLEX_END_UNREACHABLE(backend, whyNot);
    const QStringList node{u"Databases"_s, name};
    TPJO_Database* database = DatabaseOfNode(driver, node);
    ASSERT_NE(database, nullptr);
    TWClass_FieldDef* systemRemark = nullptr;
    TWClass_MeasurementDataType* wan = WaterAnalysisWithRemark(*database, systemRemark);
    ASSERT_NE(wan, nullptr);
    // The conversion comes before the system library is changed and before the columns are
    // recorded. The list taken below thus describes the large model, and a difference at the end
    // can only stem from the take-over.
    ASSERT_TRUE(database->MEASUREMENTS_ConvertDataModel(*wan, mdmc_toLDM));
    ASSERT_TRUE(wan->Option_LDM());
    systemRemark->SetField_Len(60);
    const QStringList columnsBefore = ColumnsOfTables(*database, backend, u"WAN"_s);
    ASSERT_FALSE(columnsBefore.isEmpty());
    // The system library's file cannot be replaced: a folder stands in its place.
    const QString syslib = DictionaryRegistration()->SyslibFolder();
    QDir folder(syslib);
    QString stored;
    // The file is found without regard to letter case, but its name is kept as it is spelled on
    // disk. On a case-sensitive file system the renaming and the folder put in its place need
    // exactly that spelling.
    for (const QString& entry : folder.entryList(QDir::Files))
        if (entry.compare(u"INVDEF.SYS"_s, Qt::CaseInsensitive) == 0)
            stored = entry;
    ASSERT_FALSE(stored.isEmpty());

    QStringList errorLines;
    QString systemCellAfterFailure;
    driver.SelectNode(node);
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& window) {
        OpenParameterDialog(driver, window, wan->MeasurementParameterGroups(), u"REMARK"_s,
                            [&](TDlgFieldDefMesParamDB& dialog) {
            SelectPropertyRow(dialog, 2);
            driver.Click(dialog.SBSysToDB());
            driver.Settle();
            // The file is moved away only after the take-over and right before the edit, so the
            // failure hits the save alone. A folder of the same name then blocks the writing, and
            // the original content stays untouched under the other name.
            ASSERT_TRUE(folder.rename(stored, stored + u".kept"_s));
            ASSERT_TRUE(folder.mkdir(stored));
            SelectPropertyRow(dialog, 7);
            // The question about editing the system library is answered with the default, and its
            // text is of no interest here. Without a handler the edit would not get as far as
            // saving.
            driver.OnMessageBox({});
            driver.OnWindow<TDlgInputNameSimple>([&driver](TDlgInputNameSimple& ask) {
                driver.Type(ask.Edit(), u"Lost remark"_s);
                driver.Click(ask.ButtonOK());
            });
            driver.OnErrorDialog([&](const QStringList& lines) { errorLines = lines; });
            driver.Click(dialog.SBEditSysParam());
            driver.Settle();
            // The cell is read while the folder still blocks the file, so it shows what the dialog
            // made of the failed save and nothing that a later reload could have repaired.
            systemCellAfterFailure = dialog.RowNode(7)->text(TDlgFieldDefMesParamDB::colSystem);
            // The order matters: the folder has to be gone before the file can get its name back.
            // Removing it works only because it is empty.
            folder.rmdir(stored);
            folder.rename(stored + u".kept"_s, stored);
            driver.Dismiss(dialog);
        });
        driver.Dismiss(window);
    });
    driver.ClickCommand(LocalizedString(6208));
    driver.ExpectAllWindowsSeen();

    EXPECT_EQ(StoredParameter(*database, u"WAN"_s, u"REMARK"_s, u"FIELD_LEN"_s), u"60"_s);
    EXPECT_EQ(wan->MESPARAM_DATTYPE_FindFieldDef(u"REMARK"_s)->Field_Len(), 60);
    // The stored parameter row and the object now say 60, while the columns are the same as
    // before. In the small model the same click changes the column, as the test above shows.
    EXPECT_EQ(ColumnsOfTables(*database, backend, u"WAN"_s), columnsBefore);
    EXPECT_FALSE(errorLines.isEmpty());
    EXPECT_EQ(systemCellAfterFailure, u"Remark"_s);
    EXPECT_EQ(systemRemark->Field_Long(), u"Remark"_s);
}

// The display order: the database's groups from the data type node, a group's parameters from its
// node, each moved down in the collection dialog and written into the database's definitions.
TEST_P(DataTypeManager, OrdersGroupsAndParameters)
{
    const TTestBackend backend = GetParam();
    TBorlexWindowDriver driver;
    driver.Start();
    const QString name = u"ParamOrder"_s;
    QString whyNot;
    if (!OpenDatabaseWithProject(driver, backend, name, u"borlex_test_e2e_dtord"_s, u"Pit 3"_s, u"DTS001"_s,
                                 whyNot))
        BORLEX_END_UNREACHABLE(backend, whyNot);
    const QStringList node{u"Databases"_s, name};
    TPJO_Database* database = DatabaseOfNode(driver, node);
    ASSERT_NE(database, nullptr);
    const TWClass_MeasurementDataType* source = SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"WAN"_s);
    ASSERT_NE(source, nullptr);
    TWClass_MeasurementDataType* wan = AddedToDatabase(*database, *source);
    ASSERT_NE(wan, nullptr);
    TWClass_MeasurementParameterGroups* groups = wan->MeasurementParameterGroups();
    ASSERT_GE(groups->Count(), 2);
    // The short names are copied before anything is moved, because Group(0) and FieldDef(0) mean
    // other objects afterwards. The checks at the end compare positions with these names.
    const QString firstGroup = groups->Group(0)->Descriptor();
    const QString secondGroup = groups->Group(1)->Descriptor();
    TWClass_FieldDefs* params = groups->Group(0)->ParamDefs();
    ASSERT_GE(params->Count(), 2);
    const QString firstParam = params->FieldDef(0)->Field_Name();
    const QString secondParam = params->FieldDef(1)->Field_Name();
    // The order is read from the counter column and not from the order the rows happen to come in,
    // so the result is the display order that was really stored.
    const auto storedGroups = [database] {
        QStringList values;
        database->GetValueListUserSQL(u"SELECT FIELD_GRP FROM "_s +
                                          database->WDO_SQLTableName(database->WDO_GetPrefixTabName(u"SYS_STFGRP"_s)) +
                                          u" WHERE DAT_TYPE = 'WAN' ORDER BY GRP_CNT"_s,
                                      values);
        return values;
    };

    // Both flags start with the opposite of what is expected. If the steps stopped early, the
    // checks after the dialog would fail instead of passing by chance.
    bool typeNodeOffers = false;
    bool paramRowOffers = true;
    driver.SelectNode(node);
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& window) {
        ClickTreeNode(window, groups);
        driver.Settle();
        TWFRM_MeasurementParameterGroupsDB* frame = ParameterGroupsFrame(window);
        ASSERT_NE(frame, nullptr);
        TBorlexCxTreeList& tree = *frame->Tree();
        EXPECT_FALSE(frame->SBOrder()->isEnabled());
        ClickRow(tree, frame->ParameterRow(firstParam));
        paramRowOffers = frame->SBOrder()->isEnabled();
        // The same steps serve for groups and for parameters, as both are ordered in the same
        // collection dialog. They select the first row, move it down once and confirm, so A, B, C
        // becomes B, A, C.
        const auto moveFirstDown = [&driver](TGRF_ManCollection& dialog) {
            TBorlexListView* list = dialog.CollectionFrame()->SeriesView();
            ASSERT_GE(list->topLevelItemCount(), 2);
            // The database's order only: nothing is added or removed here.
            EXPECT_FALSE(dialog.CollectionFrame()->Button(TWFRM_Collection::cb_Add)->isVisible());
            EXPECT_FALSE(dialog.CollectionFrame()->Button(TWFRM_Collection::cb_Delete)->isVisible());
            list->scrollToItem(list->topLevelItem(0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
            driver.Click(dialog.CollectionFrame()->Button(TWFRM_Collection::cb_Down));
            driver.Click(dialog.BtOK());
        };
        // The groups from the data type node.
        ClickRow(tree, tree.topLevelItem(0));
        typeNodeOffers = frame->SBOrder()->isEnabled();
        driver.OnWindow<TGRF_ManCollection>(moveFirstDown);
        driver.Click(frame->SBOrder());
        driver.Settle();
        // The parameters of the group now second.
        QTreeWidgetItem* group = frame->ParameterRow(firstParam)->parent();
        // The group is reached through one of its parameters, since it no longer stands first
        // after the move above. The row is looked up again for the same reason.
        ClickRow(tree, group);
        ASSERT_TRUE(frame->SBOrder()->isEnabled());
        driver.OnWindow<TGRF_ManCollection>(moveFirstDown);
        driver.Click(frame->SBOrder());
        driver.Settle();
        driver.Dismiss(window);
    });
    driver.ClickCommand(LocalizedString(6208));
    driver.ExpectAllWindowsSeen();

    EXPECT_TRUE(typeNodeOffers);
    EXPECT_FALSE(paramRowOffers);
    ASSERT_GE(groups->Count(), 2);
    EXPECT_EQ(groups->Group(0)->Descriptor(), secondGroup);
    EXPECT_EQ(groups->Group(1)->Descriptor(), firstGroup);
    const QStringList stored = storedGroups();
    ASSERT_GE(stored.size(), 2);
    EXPECT_EQ(stored[0], secondGroup);
    EXPECT_EQ(stored[1], firstGroup);
    // The group moved from the first to the second place, so it is fetched by its short name.
    // Group(0) would now give the parameters of the other group.
    const TWClass_FieldDefs* reordered = groups->GROUPS_FindGroup(firstGroup)->ParamDefs();
    EXPECT_EQ(reordered->FieldDef(0)->Field_Name(), secondParam);
    // The counters start at 1 and follow the new order: the parameter moved up has 1 and the
    // former first one has 2. The stored rows must carry the same numbers, or the order would be
    // lost when they are read again.
    EXPECT_EQ(reordered->FieldDef(0)->Field_Cnt(), 1);
    EXPECT_EQ(reordered->FieldDef(1)->Field_Cnt(), 2);
    EXPECT_EQ(StoredParameter(*database, u"WAN"_s, secondParam, u"FIELD_CNT"_s), u"1"_s);
    EXPECT_EQ(StoredParameter(*database, u"WAN"_s, firstParam, u"FIELD_CNT"_s), u"2"_s);
}

// A column change the database refuses (the column dropped behind the program's back) goes to the
// error dialog; the parameter and its stored row stay as they were.
TEST_P(DataTypeManager, ARefusedColumnChangeLeavesTheParameter)
{
    const TTestBackend backend = GetParam();
    TBorlexWindowDriver driver;
    driver.Start();
    const QString name = u"ParamRefused"_s;
    QString whyNot;
    if (!OpenDatabaseWithProject(driver, backend, name, u"borlex_test_e2e_dtref"_s, u"Pit 2"_s, u"DTU001"_s,
                                 whyNot))
        BORLEX_END_UNREACHABLE(backend, whyNot);
    const QStringList node{u"Databases"_s, name};
    TPJO_Database* database = DatabaseOfNode(driver, node);
    ASSERT_NE(database, nullptr);
    TWClass_FieldDef* systemRemark = nullptr;
    TWClass_MeasurementDataType* wan = WaterAnalysisWithRemark(*database, systemRemark);
    ASSERT_NE(wan, nullptr);
    systemRemark->SetField_Len(60);
    // The definition still has REMARK with length 20, but the column is gone. Taking over the 60
    // then needs a change to a column that does not exist, which the database refuses.
    database->ExecuteSQL(u"ALTER TABLE "_s +
                         database->WDO_SQLTableName(database->MES_TableName(MESTableDescriptor(*wan, u"TAB01"_s))) +
                         u" DROP COLUMN REMARK"_s);

    QStringList errorLines;
    QString cellAfter;
    QString countMessage;
    driver.SelectNode(node);
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& window) {
        OpenParameterDialog(driver, window, wan->MeasurementParameterGroups(), u"REMARK"_s,
                            [&](TDlgFieldDefMesParamDB& dialog) {
                                SelectPropertyRow(dialog, 2);
                                driver.OnErrorDialog([&](const QStringList& lines) { errorLines = lines; });
                                driver.Click(dialog.SBSysToDB());
                                driver.Settle();
                                // The cell is read after the error dialog, while the parameter
                                // dialog is still open. It must show the old 20, so the new length
                                // may not appear before the database has accepted it.
                                cellAfter = dialog.RowNode(2)->text(TDlgFieldDefMesParamDB::colDatabase);
                                driver.Dismiss(dialog);
                            },
                            // Its values are counted first, and cannot be.
                            [&] { driver.OnMessageBox([&](const QString& text) { countMessage = text; }); });
        driver.Dismiss(window);
    });
    driver.ClickCommand(LocalizedString(6208));
    driver.ExpectAllWindowsSeen();

    EXPECT_EQ(countMessage.simplified(), LocalizedStringFmt(5294, {TWVariant(u"Remark"_s)}).simplified());
    // Counting the values already fails when the dialog opens, since the column is missing. The
    // definition keeps -2 as the sign of that, and the message checked above tells the user.
    EXPECT_EQ(wan->MESPARAM_DATTYPE_FindFieldDef(u"REMARK"_s)->ValueCount, -2);
    EXPECT_FALSE(errorLines.isEmpty());
    EXPECT_EQ(cellAfter, u"20"_s);
    // Object, cell and stored row must agree on 20. If the definition had been changed ahead of
    // the column, one of the three would show 60 after the refusal.
    EXPECT_EQ(wan->MESPARAM_DATTYPE_FindFieldDef(u"REMARK"_s)->Field_Len(), 20);
    EXPECT_EQ(StoredParameter(*database, u"WAN"_s, u"REMARK"_s, u"FIELD_LEN"_s), u"20"_s);
}

// Runs each test once per backend, so the ten tests make thirty cases. The last argument turns the
// backend into the end of the test name; GoogleTest accepts only letters, digits and underscores
// there, and the names must be unique.
INSTANTIATE_TEST_SUITE_P(Backends, DataTypeManager,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL, TTestBackend::MariaDB),
                         [](const auto& info) { return std::string(TestBackendName(info.param)); });

} // namespace DataTypeManagerE2E
