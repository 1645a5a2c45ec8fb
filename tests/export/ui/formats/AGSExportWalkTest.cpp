// The AGS export from the click in the real main window: the query node of a project whose object
// type has a ground-description table, "Publish and export" pressed, "AGS export" chosen. The
// definition typed key by key is kept in the settings file; the TRAN grid shows with "4.0" only
// and takes no second record; a refused TRAN cell is told once and stops the run before any
// dialog; a cancelled save dialog runs nothing; a run writes the file whose groups python3 reads.
#include "../../AGSExportSupport.h"
#include "../publish/PublishWalkSteps.h"
#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "editor/grid/TBorlexCxTableView.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "export/formats/TW_PublicationMethodExportAGS.h"
#include "export/ui/formats/TWFRM_PublicationMethodExportAGS.h"
#include "export/ui/publish/TMeth_Publication.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexRadioButton.h"
#include "schema/fields/TW_FieldDefs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace AGSExportSupport;
using namespace PublishWalkSteps;

namespace AGSExportWalkTestDetail {

const QString AGSSiteName = u"AGS site"_s;
const QString AGSProjectName = u"Pit 11"_s;
const QString AGSProjectID = u"AGS011"_s;

// The value of the name in the section of the settings file, as the file holds it.
QString SettingsLine(const QString& file, const QString& section, const QString& name)
{
    QFile settings(file);
    if (!settings.open(QIODevice::ReadOnly))
        return QString();
    QString current;
    for (const QString& line : QString::fromUtf8(settings.readAll()).split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'['))
            current = trimmed;
        else if (current.contains(section) && trimmed.startsWith(name + u'='))
            return trimmed.mid(name.size() + 1);
    }
    return QString();
}

class AGSExportWalk : public ::testing::TestWithParam<TTestBackend>
{
};

} // namespace AGSExportWalkTestDetail

using namespace AGSExportWalkTestDetail;

TEST_P(AGSExportWalk, TheQueryNodeOfADescribedTypeWritesItsAGSFileFromTheClick)
{
    TBorlexWindowDriver driver;
    driver.Start();
    QString whyNot;
    if (!OpenDatabaseWithProject(driver, GetParam(), AGSSiteName, u"borlex_test_export_ags"_s, AGSProjectName,
                                 AGSProjectID, whyNot))
        BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(AGSSiteName);
    ASSERT_NE(database, nullptr);
    TPJO_Database& physical = *database->WDODatabase();
    // The described type of the library registered in the project, its configuration as the start
    // registers it.
    InstallGroundDescriptions();
    TUGLConfigs::Current()->AddUGL(GroundTable, MinimalGroundConfiguration());
    const std::unique_ptr<TWClass_ObjectTypeDefinitions> definitions = DescribedTypeDefinitions();
    const TInstalledFixtureType installed(*definitions, DescribedType);
    TObjectDatabaseAccess access(physical, database);
    access.OBJECT_PrepareObjectType(DescribedType, definitions.get(), AGSProjectID,
                                    TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
    physical.TABLES_CheckObjectTypeLOCTables(DescribedType);
    StoreDescribedObject(access, AGSProjectID, 1,
                         {{1.2, u"GU1"_s, QString(), u"Dense SAND."_s}, {3.5, QString(), QString(), u"Stiff CLAY."_s}});
    ASSERT_FALSE(HasFatalFailure());
    StoreDescribedObject(access, AGSProjectID, 2, {{2.0, u"GU2"_s, QString(), u"Gravel."_s}});
    ASSERT_FALSE(HasFatalFailure());
    const QString definition = SaveAGSDefinition(driver.Folder(), {u"AGSEXPORT=ABBR"_s, u"AGSEXPORT=GEOL"_s});
    const QString target = driver.Folder() + u"site.ags"_s;

    driver.SelectNode(QueryNode(driver, AGSSiteName, AGSProjectName));
    ASSERT_TRUE(driver.Offers(LocalizedString(2277)));
    QString said;
    driver.OnWindow<TMeth_Publication>([&](TMeth_Publication& window) {
        ClickMethod(driver, *window.MethodList(), LocalizedString(5416));
        ASSERT_FALSE(HasFatalFailure());
        auto* page = ShownFrame<TWFRM_PublicationMethodExportAGS>(window);
        ASSERT_NE(page, nullptr);
        auto* method = dynamic_cast<TWClass_PublicationMethodExportAGS*>(page->GetPropertyClassObject());
        ASSERT_NE(method, nullptr);
        EXPECT_EQ(page->DdlDescriptionTypes()->currentText(), LocalizedString(2665));
        // No definition yet: the run waits for one, typed key by key and left with Tab.
        EXPECT_FALSE(window.ButtonExecute()->isEnabled());
        driver.Type(page->EditAGSConfigFile(), definition);
        QTest::keyClick(page->EditAGSConfigFile(), Qt::Key_Tab);
        driver.Settle();
        EXPECT_EQ(method->UsedConfigFile, definition);
        ASSERT_TRUE(window.ButtonExecute()->isEnabled());

        // The TRAN grid with 4.0 only; its one record takes no second.
        EXPECT_FALSE(page->PanGrid()->isVisible());
        driver.Click(page->Rbt40());
        driver.Settle();
        EXPECT_TRUE(method->UseVersion4);
        ASSERT_TRUE(page->PanGrid()->isVisible());
        TWClass_Table* tran = method->TRANTable();
        page->Grid()->setFocus();
        QTest::keyClick(page->Grid(), Qt::Key_Insert);
        driver.Settle();
        EXPECT_EQ(tran->RecordCount(), 1);

        // A cell's rule that refuses one value stands for any refused entry: the run stops on it
        // before any dialog, the cell focused.
        TBorlexCxTableView* view = page->Grid()->MainView();
        view->OnCellValidate = [](TBorlexCxTableView*, TWClass_Record*, int, QString& text, double,
                                  TTW_ValidInfo& info) {
            if (text == u"bad"_s)
                info.IsValid = false;
        };
        const int prod = int(tran->TableStructure()->FieldDefs()->FindFieldIndex(u"TRAN_PROD"_s));
        view->SetFocusedFieldIndex(prod);
        page->Grid()->setFocus();
        QTest::keyClick(page->Grid(), 'b');
        QTest::keyClicks(QApplication::focusWidget(), u"ad"_s);
        // The refusal is told once, when the button takes the focus from the editor; the run
        // then only focuses the cell (a second box would come to no handler and fail).
        QStringList refusals;
        driver.OnMessageBox([&refusals](const QString& text) { refusals.append(text); });
        driver.Click(window.ButtonExecute());
        EXPECT_TRUE(driver.UnexpectedWindows().isEmpty())
            << driver.UnexpectedWindows().join(u" | "_s).toStdString();
        ASSERT_EQ(refusals.size(), 1);
        for (const QString& refusal : refusals)
            EXPECT_TRUE(refusal.contains(u"TRAN_PROD"_s) && refusal.contains(u"bad"_s)) << refusal.toStdString();
        EXPECT_TRUE(method->Cancel);
        EXPECT_TRUE(method->ExportFileName.isEmpty());
        EXPECT_EQ(view->FocusedFieldIndex(), prod);
        EXPECT_NE(tran->GetRecordFieldData(0, prod), u"bad"_s);
        EXPECT_TRUE(SettingsLine(driver.RegistryFile(), u"AGSExport"_s, u"LastUsedConfig"_s).isEmpty());
        // The cell mended in its open editor goes in as typed.
        driver.Activate(page->Grid());
        QWidget* cell = QApplication::focusWidget();
        ASSERT_NE(cell, nullptr);
        QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(cell, u"Site 1,5"_s);
        QTest::keyClick(cell, Qt::Key_Tab);
        driver.Settle();
        EXPECT_EQ(tran->GetRecordFieldData(0, prod), u"Site 1,5"_s);
        EXPECT_EQ(tran->RecordCount(), 1);

        // The save dialog cancelled: nothing runs, the definition is kept for the next time.
        driver.OnWindow<QFileDialog>([&](QFileDialog& dialog) { driver.Dismiss(dialog); });
        driver.Click(window.ButtonExecute());
        EXPECT_TRUE(method->Cancel);
        EXPECT_FALSE(QFileInfo::exists(target));
        EXPECT_TRUE(SettingsLine(driver.RegistryFile(), u"AGSExport"_s, u"LastUsedConfig"_s)
                        .endsWith(u'"' + definition + u'"'))
            << SettingsLine(driver.RegistryFile(), u"AGSExport"_s, u"LastUsedConfig"_s).toStdString();

        // The file chosen, the run: "First borehole log" names the table without a type.
        driver.OnFileDialog(target);
        driver.OnMessageBox([&said](const QString& text) { said = text; });
        driver.Click(window.ButtonExecute());
        EXPECT_FALSE(method->Cancel);
        EXPECT_EQ(method->ExportFileName, target);
        EXPECT_EQ(method->DescriptionTypeDesc, GroundTable);
        EXPECT_EQ(method->WrittenFiles(), QStringList{target});
        driver.Click(window.ButtonClose());
    });
    driver.ClickCommand(LocalizedString(2277));
    driver.ExpectAllWindowsSeen();
    // Without legend classification the file is written and the missing legend told.
    EXPECT_TRUE(said.simplified().startsWith(LocalizedString(1792).simplified())) << said.toStdString();
    EXPECT_TRUE(said.simplified().remove(u' ').contains(u"AGSLEGEND.WLQ"_s)) << said.toStdString();

    const QJsonObject groups = CheckedGroups(target, u"4.0"_s);
    EXPECT_EQ(groups.keys(), (QStringList{u"GEOL"_s, u"TRAN"_s}));
    // The TRAN record with the producer mended in the grid.
    const QList<QStringList> tranRows = Rows(groups, u"TRAN"_s);
    ASSERT_EQ(tranRows.size(), 1);
    EXPECT_TRUE(tranRows[0].contains(u"Site 1,5"_s)) << tranRows[0].join(u'|').toStdString();
    EXPECT_EQ(Rows(groups, u"GEOL"_s),
              (QList<QStringList>{{u"B1"_s, u"0.00"_s, u"1.20"_s, u"Dense SAND."_s, QString(), QString(), QString(),
                                   u"GU1"_s, QString(), QString()},
                                  {u"B1"_s, u"1.20"_s, u"3.50"_s, u"Stiff CLAY."_s, QString(), QString(), QString(),
                                   QString(), QString(), QString()},
                                  {u"B2"_s, u"0.00"_s, u"2.00"_s, u"Gravel."_s, QString(), QString(), QString(),
                                   u"GU2"_s, QString(), QString()}}));
    TUGLConfigs::Current()->ClearUGLConfigs();
}

INSTANTIATE_TEST_SUITE_P(Backends, AGSExportWalk, ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });
