// The SEP conversion from the click in the real main window: on the query node of a working
// database, first without a conversion configuration (the download offer declined leaves OK
// disabled), then with one fetched from a loopback update server; the rows are read back afterwards.
#include "AgencyExchangeFixture.h"
#include "AgencyWindowSupport.h"
#include "TBorlexWindowDriver.h"
#include "TLoopbackHTTPServer.h"

#include "agency/ui/TMeth_BEXOL_Sep3Convert.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TDlgShowProtokoll.h"
#include "import/conversion/TW_ObjectConversion.h"
#include "import/conversion/TW_ObjectConversions.h"
#include "import/conversion/TW_ObjectConvertConfig.h"
#include "import/ui/TDlgCbxLink.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "shell/objectmanager/TWOMDB_Objects.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidgetItem>

namespace BEXOLConvertWindowTest {

using namespace AgencyExchangeFixture;
using namespace AgencyWindowSupport;

// An ASSERT in here leaves only this function, so the caller has to check HasFatalFailure before
// it goes on.
void BuildWork(const QString& folder)
{
    // SQLite creates a missing database file but not a missing folder, so the folder comes first.
    QDir().mkpath(folder);
    QString whyNot;
    TPJO_Database work(FDC_DataBase, u"WorkSetup"_s);
    ASSERT_TRUE(OpenTestConnection(work, TTestBackend::SQLite, folder, whyNot)) << whyNot.toStdString();
    BuildExchangeSchema(work, {u"TK5917"_s});
    TObjectDatabaseAccess access(work);
    const std::unique_ptr<TWClass_ObjectTypeDefinitions> source = ExchangeDefinitions();
    // The type has to be in the database's definitions before StoreObject can make a KLENHA object
    // below.
    access.OBJECT_PrepareObjectType(u"KLENHA"_s, source.get(), u"TK5917"_s,
                                    TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
    // One borehole with a SEP3 layer and no SEP1 layers; the marker "kept" shows at the end
    // whether the conversion touched it.
    StoreObject(access, u"TK5917"_s, 1, u"KLENHA"_s, {{u"LONGNAME"_s, u"K1"_s}, {u"T_ID"_s, u"1"_s}},
                {{u"KLESCHS3"_s, {{{u"S3CODE"_s, u"kept"_s}}}}});
}

TEST(BEXOLConvertWindow, ADeclinedDownloadLeavesOKDisabledAndALoadedConfigurationConvertsTheQuery)
{
    TBorlexWindowDriver driver;
    // The first run only sets up the program's folders; databases and settings are written while
    // it is stopped, and the second start picks them up.
    driver.Start();
    driver.Stop();
    const QString workFolder = driver.Folder() + u"work"_s;
    BuildWork(workFolder);
    ASSERT_FALSE(HasFatalFailure());
    {
        TExtIniFile ini(driver.ProgramDataFolder() + u"BORLEX.INI"_s);
        QStringList databases;
        ini.ReadSectionValues(u"SystemDataBases"_s, databases);
        // Entries are numbered on from those present: with one database registered, the new line
        // is "2=Work".
        databases.append(QString::number(databases.size() + 1) + u"=Work"_s);
        ini.WriteSectionValues(u"SystemDataBases"_s, databases);
        ini.WriteString(u"Work"_s, u"FireDACConnection"_s,
                        TestConnectionString(TTestBackend::SQLite, workFolder));
        ini.WriteString(u"SpecialFunctions"_s, u"NetworkFUMT"_s, u"true"_s);
    }
    driver.Start();
    ASSERT_NE(SystemObjectTypeDefinitions(), nullptr);
    const std::unique_ptr<TWClass_ObjectTypeDefinitions> installed = ExchangeDefinitions();
    // The type is added only when the system library lacks it, so it is not entered twice.
    if (!SystemObjectTypeDefinitions()->HasObjectType(u"KLENHA"_s))
        SystemObjectTypeDefinitions()->AddObjectTypeDef(*installed, u"KLENHA"_s);
    const QStringList all = AllObjectsOf(driver, u"TK5917"_s);
    ASSERT_FALSE(all.isEmpty());
    const QString configuration = TWClass_ObjectConvertConfig::StandardFileName();
    // The first half depends on the configuration being absent; a file left over from elsewhere
    // would take away the reason for the download offer.
    ASSERT_FALSE(QFile::exists(configuration));

    driver.SelectNode(all);
    QString offered;
    // Handlers are registered before the command is clicked, because the dialogs open while that
    // click is still being processed. ExpectAllWindowsSeen afterwards fails the test if one of
    // them never appeared.
    driver.OnWindow<TDlgCbxLink>([&](TDlgCbxLink& dialog) {
        offered = dialog.Lbl()->text();
        // The box starts unticked, so a plain OK declines the download.
        EXPECT_FALSE(dialog.Cbx()->isChecked());
        driver.Click(dialog.ButtonOK());
    });
    driver.OnWindow<TMeth_BEXOL_Sep3Convert>([&](TMeth_BEXOL_Sep3Convert& form) {
        EXPECT_EQ(form.windowTitle(), LocalizedString(6017));
        EXPECT_FALSE(form.ButtonOK()->isEnabled());
        driver.Click(form, u"ButtonCancel"_s);
    });
    driver.ClickCommand(LocalizedString(6017));
    driver.ExpectAllWindowsSeen();
    // The text was captured inside the handler, since the dialog is gone by now; the offer has to
    // name the file that is missing.
    EXPECT_TRUE(offered.contains(configuration)) << offered.toStdString();

    // Ticked, the configuration (with the conversion KLENHA) comes from the update server.
    QByteArray served;
    {
        // The program's own writer produces the bytes to serve: a configuration with one
        // conversion for KLENHA is saved under the standard name, read back and then deleted, so
        // that the second click meets a missing file again.
        const auto config = TW_Borlex::CreateRoot<TWClass_ObjectConvertConfig>();
        config->GetObjectConversions()->AddConversion()->SetObjectTypes(u"KLENHA"_s);
        config->SaveStandard();
        // The file object ends with this block, so the file is closed before the removal below;
        // Windows refuses to delete a file that is still open this way.
        QFile file(configuration);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        served = file.readAll();
    }
    ASSERT_TRUE(QFile::remove(configuration));
    TLoopbackHTTPServer server;
    // The key is the exact request path; the check of the server's requests further down expects
    // the same string.
    server.Files.insert(u"/objecttypes/Convert/ABDBSEP3.zip"_s, StoredZipArchive({{"ABDBSEP3.CNV", served}}));
    // Set in the running program's configuration, because the server's address is known only once
    // the server exists.
    BorlexConfig()->WriteString(u"System"_s, u"UpdateServerURL"_s, server.BaseURL());
    driver.OnWindow<TDlgCbxLink>([&](TDlgCbxLink& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(6090));
        // The box is ticked by keyboard, focus first and then Space, so OK now accepts the
        // download.
        dialog.Cbx()->setFocus();
        QTest::keyClick(dialog.Cbx(), Qt::Key_Space);
        driver.Click(dialog.ButtonOK());
    });
    driver.SelectNode(all);
    QStringList shown;
    driver.OnWindow<TMeth_BEXOL_Sep3Convert>([&](TMeth_BEXOL_Sep3Convert& form) {
        EXPECT_TRUE(form.ButtonOK()->isEnabled());
        driver.Click(form.Overwrite());
        EXPECT_TRUE(form.Overwrite()->isChecked());
        // Registered from inside the form's handler, before OK is clicked, because the protocol
        // window opens during that click. The form stays open after the run and is closed with
        // Cancel.
        driver.OnWindow<TDlgShowProtokoll>([&](TDlgShowProtokoll& protocol) {
            shown = ProtocolLines(protocol);
            driver.Click(protocol, u"ButtonOK"_s);
        });
        driver.Click(form.ButtonOK());
        driver.Click(form, u"ButtonCancel"_s);
    });
    driver.ClickCommand(LocalizedString(6017));
    driver.ExpectAllWindowsSeen();
    // Exactly one request: the declined offer asked the server for nothing, and the accepted one
    // fetched the archive once.
    EXPECT_EQ(server.Requests(), QStringList{u"/objecttypes/Convert/ABDBSEP3.zip"_s});
    EXPECT_TRUE(QFile::exists(configuration));
    // The borehole has no SEP1 layers: only the header, and its SEP3 layers stay.
    ASSERT_FALSE(shown.isEmpty());
    // Searched as a part of the joined lines, since the header goes on with a changing time.
    EXPECT_TRUE(shown.join(u'|').contains(u"Konvertierung der Schichten am "_s))
        << shown.join(u" | "_s).toStdString();
    // Overwrite was ticked, yet the row is still there. If the database could not be opened, Rows
    // returns the reason as its only row, and the comparison shows it.
    EXPECT_EQ(Rows(workFolder, u"SELECT S3CODE FROM BORLEX_LOC_KLESCHS3 WHERE LOCID = 1"_s),
              QStringList{u"kept"_s});
}

} // namespace BEXOLConvertWindowTest
