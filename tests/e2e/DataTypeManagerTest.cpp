// The data type manager of a database from the click: the database node's command, its list of
// data types, the take-over into the system library and the removal of a data type, checked in
// the database and the system library's files afterwards.
#include "ButtonHintCheck.h"
#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include "database/schema/TPJO_Database.h"
#include "database/ui/datatypemanager/TWFRM_MeasurementDatatypesDB.h"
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
#include "shell/objectmanager/TWOMDB_Database.h"

#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DataTypeManagerE2E {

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
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        if (list.topLevelItem(i)->text(1) == descriptor)
            return list.topLevelItem(i);
    }
    return nullptr;
}

// A click on the row's first cell, as the user selects it.
void ClickRow(TBorlexCxTreeList& list, QTreeWidgetItem* row)
{
    list.scrollToItem(row);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(row).center());
}

class DataTypeManager : public ::testing::TestWithParam<TTestBackend>
{
};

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
    auto* databaseNode = dynamic_cast<TWOMDB_Database*>(TBorlexFrameHandler::GetNodeBorlexClass(driver.Node(node)));
    ASSERT_NE(databaseNode, nullptr);
    TPJO_Database* database = databaseNode->PPJO_Database();
    ASSERT_NE(database, nullptr);

    // A data type made only in the database, beside one the system library has.
    TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    ASSERT_NE(system, nullptr);
    const TWClass_MeasurementDataType* wan = system->DATATYPE_ROOT_FindDataType(u"WAN"_s);
    ASSERT_NE(wan, nullptr);
    ASSERT_TRUE(database->MEASUREMENTS_ROOT_AddDataType(*wan, {}, nullptr, {}));
    std::unique_ptr<TW_Borlex> holder = wan->CreateCopy();
    auto* xyz = static_cast<TWClass_MeasurementDataType*>(holder.get());
    xyz->SetParentBorlex(wan->ParentBorlex());
    xyz->SetDescriptor(u"XYZ"_s);
    ASSERT_TRUE(database->MEASUREMENTS_ROOT_AddDataType(*xyz, {}, nullptr, {}));
    holder.reset();
    const TWClass_MeasurementDataType* stored = database->MEASUREMENTS_Description()->DATATYPE_ROOT_FindDataType(u"XYZ"_s);
    ASSERT_NE(stored, nullptr);
    const QString xyzName = stored->DisplayNameUILocalized();
    const QString syslib = DictionaryRegistration()->SyslibFolder();
    ASSERT_FALSE(RootsInFolder(syslib).contains(u"XYZ"_s));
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
        EXPECT_EQ(list.ImageComboValue(wanRow, 2), 0);
        EXPECT_EQ(list.ImageComboValue(xyzRow, 2), 1);
        EXPECT_EQ(xyzRow->text(4), QString());
        EXPECT_FALSE(frame->SBDelete()->isEnabled());
        EXPECT_FALSE(frame->SBDataTypeToSys()->isEnabled());
        EXPECT_FALSE(frame->SBAdd()->isEnabled());
        EXPECT_FALSE(frame->SBAdd()->toolTip().isEmpty());
        EXPECT_EQ(ButtonsThatSayNothing(*frame), QStringList());

        // The search narrows the list, typed key by key.
        driver.Type(frame->EDSearchDT(), u"xy"_s);
        ASSERT_EQ(list.topLevelItemCount(), 1);
        driver.Type(frame->EDSearchDT(), QString());
        ASSERT_EQ(list.topLevelItemCount(), 2);

        ClickRow(list, RowOfDescriptor(list, u"WAN"_s));
        EXPECT_TRUE(frame->SBDelete()->isEnabled());
        EXPECT_FALSE(frame->SBDataTypeToSys()->isEnabled());
        ClickRow(list, RowOfDescriptor(list, u"XYZ"_s));
        ASSERT_TRUE(frame->SBDataTypeToSys()->isEnabled());
        driver.OnMessageBox([&](const QString& text) { taken = text; });
        driver.Click(frame->SBDataTypeToSys());
        EXPECT_EQ(list.ImageComboValue(RowOfDescriptor(list, u"XYZ"_s), 2), 0);
        EXPECT_FALSE(frame->SBDataTypeToSys()->isEnabled());

        driver.OnMessageBox([&](const QString& text) { question = text; }, u"Yes"_s);
        driver.Click(frame->SBDelete());
        EXPECT_EQ(list.topLevelItemCount(), 1);
        EXPECT_EQ(RowOfDescriptor(list, u"XYZ"_s), nullptr);
        // Only the removed data type was counted.
        EXPECT_EQ(RowOfDescriptor(list, u"WAN"_s)->text(4), QString());
        driver.Dismiss(dialog);
    });
    driver.ClickCommand(LocalizedString(6208));
    driver.ExpectAllWindowsSeen();

    EXPECT_EQ(taken.simplified(), LocalizedStringFmt(5267, {TWVariant(xyzName)}).simplified());
    EXPECT_TRUE(RootsInFolder(syslib).contains(u"XYZ"_s));
    EXPECT_EQ(question.simplified(),
              LocalizedStringFmt(5227, {TWVariant(u'\'' + xyzName + u'\'')}).simplified());
    EXPECT_EQ(tablesOf(u"XYZ"_s), QStringList());
    EXPECT_FALSE(tablesOf(u"WAN"_s).isEmpty());
    EXPECT_EQ(database->GetRecordCount(database->WDO_GetPrefixTabName(u"SYS_DATTYPES"_s), u"*"_s,
                                       u"DAT_TYPE = 'XYZ'"_s, wod_nodistinct),
              0);
    EXPECT_EQ(database->GetRecordCount(database->WDO_GetPrefixTabName(u"SYS_DATTYPES"_s), u"*"_s,
                                       u"DAT_TYPE = 'WAN'"_s, wod_nodistinct),
              1);
    EXPECT_EQ(database->MEASUREMENTS_Description()->DATATYPE_ROOT_FindDataType(u"XYZ"_s), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, DataTypeManager,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL, TTestBackend::MariaDB),
                         [](const auto& info) { return std::string(TestBackendName(info.param)); });

} // namespace DataTypeManagerE2E
