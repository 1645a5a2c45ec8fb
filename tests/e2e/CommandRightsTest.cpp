// A command granted by a command right of the database's users (its public number): a user whose
// rights grant it may run it; without the right it is shown disabled with its hint and refused
// however it is started (a message to the main window, a command handed over by a further start),
// on SQLite and PostgreSQL. The archive exchange commands are the commands of that kind; the granted
// one opens its exchange window, which the test closes.
#include "BoreholeWalk.h"

#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include "agency/ui/TMeth_KWEP_ImportExtData.h"
#include "commands/TBorlexProgramFlags.h"
#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MethodHandler.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "gui/TBorlexMethodForm.h"

#include <QFile>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;

namespace CommandRightsTestDetail {

constexpr uint16_t TextNotGranted = 10981;

// The rights of every user of the database: command right 15 ("Archivbestand aktualisieren")
// granted, 16 ("In Archivbestand verschieben") not.
void GrantRight15(const TWalkSite& site)
{
    ExecutePlain(site, {u"CREATE TABLE BORLEX_SYS_RIGHTS (RIGHT_ID INTEGER, DB_USER VARCHAR(30), "
                        "RIGHT_TYPE INTEGER, RIGHT_OPT INTEGER, RIGHT_VAL VARCHAR(254), "
                        "RIGHT_DES VARCHAR(254), RIGHT_SEL VARCHAR(254))"_s,
                        u"INSERT INTO BORLEX_SYS_RIGHTS VALUES (1, 'ALLUSERS', 9, 0, '15', 'archive', '')"_s});
}

// The agency's archive exchange switched on in the main INI file.
void SwitchOnArchiveExchange(const TBorlexWindowDriver& driver)
{
    QFile ini(driver.ProgramDataFolder() + u"BORLEX.INI"_s);
    ASSERT_TRUE(ini.exists()) << ini.fileName().toStdString();
    ASSERT_TRUE(ini.open(QIODevice::Append | QIODevice::Text));
    ini.write("\n[SpecialFunctions]\nNetworkKWEP=1\n");
}

const TBorlexWindowDriver::TCommandEntry*
Entry(const std::vector<TBorlexWindowDriver::TCommandEntry>& entries, uint16_t caption)
{
    const auto found = std::find_if(entries.begin(), entries.end(), [caption](const auto& entry) {
        return entry.Caption == LocalizedString(caption);
    });
    return found == entries.end() ? nullptr : &*found;
}

} // namespace CommandRightsTestDetail

using namespace CommandRightsTestDetail;

class CommandRights : public ::testing::TestWithParam<TTestBackend>
{
};

TEST_P(CommandRights, AUserWithoutTheRightIsRefusedTheCommandOneWithItRunsIt)
{
    TBorlexWindowDriver driver;
    TWalkSite site;
    QString whyNot;
    if (!StartOnBackend(driver, GetParam(), u"borlex_test_e2e_rights"_s, site, whyNot))
        BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(SaveNamedBorehole(driver, site));
    const QStringList ids = PlainRows(site, u"SELECT PRJ_ID, LOCID FROM BORLEX_LOC_LOCREG"_s);
    ASSERT_EQ(ids.size(), 1) << ids.join(u"; "_s).toStdString();
    CloseDatabaseAndQuit(driver, site);
    GrantRight15(site);
    SwitchOnArchiveExchange(driver);
    ASSERT_FALSE(HasFatalFailure());

    driver.Start();
    if (site.Backend != TTestBackend::SQLite)
        ExpectLoginOnOpen(driver, site);
    const QStringList borehole = BoreholePath(driver, site, Name);
    ASSERT_FALSE(borehole.isEmpty());
    driver.SelectNode(borehole);
    const std::vector<TBorlexWindowDriver::TCommandEntry> offered = driver.CommandList();
    const TBorlexWindowDriver::TCommandEntry* granted = Entry(offered, 9114);
    const TBorlexWindowDriver::TCommandEntry* refused = Entry(offered, 9119);
    ASSERT_NE(granted, nullptr);
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(granted->Enabled);
    EXPECT_FALSE(refused->Enabled);
    EXPECT_EQ(refused->Hint, LocalizedString(TextNotGranted));

    // With the right: the click opens its window.
    bool opened = false;
    driver.OnWindow<TMeth_KWEP_ImportExtData>([&](TMeth_KWEP_ImportExtData& form) {
        opened = true;
        driver.Dismiss(form);
    });
    driver.ClickCommand(LocalizedString(9114));
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(opened);

    // Without it: a message to the main window starts nothing (a window would fail the test).
    driver.SelectNode(borehole);
    PostBorlexMessage({bmc_StartMethod, CWT_KWEP_MoveToArchiv, {}});
    driver.Settle();
    EXPECT_TRUE(driver.UnexpectedWindows().isEmpty())
        << driver.UnexpectedWindows().join(u"; "_s).toStdString();

    // Nor does a further start that hands over the command by its public number: it says why.
    const QStringList id = ids.value(0).split(u'|');
    const QString objectID = id.value(0) + id.value(1).rightJustified(4, u'0');
    QStringList shown;
    driver.OnErrorDialog([&](const QStringList& lines) { shown = lines; });
    SendBorlexMessage({bmc_HandOverCommand, 0,
                       u"Database="_s + site.DatabaseName + u"&ObjectID="_s + objectID + u"&MethodID=16"_s});
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(shown.join(u'\n').contains(LocalizedStringFmt(2469, {TWVariant(16)})))
        << shown.join(u" | "_s).toStdString();
    EXPECT_TRUE(driver.UnexpectedWindows().isEmpty());

    // The granted one handed over the same way runs.
    opened = false;
    driver.OnWindow<TMeth_KWEP_ImportExtData>([&](TMeth_KWEP_ImportExtData& form) {
        opened = true;
        driver.Dismiss(form);
    });
    SendBorlexMessage({bmc_HandOverCommand, 0,
                       u"Database="_s + site.DatabaseName + u"&ObjectID="_s + objectID + u"&MethodID=15"_s});
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(opened);
}

INSTANTIATE_TEST_SUITE_P(Backends, CommandRights,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });
