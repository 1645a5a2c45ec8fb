// The agency's drilling form from the click on a project node in the real main window: the form of
// the system library reaches the desktop's opener (faked here) as the local file it is.
#include "AgencyExchangeFixture.h"
#include "AgencyWindowSupport.h"
#include "TBorlexWindowDriver.h"

#include "agency/ui/TFunc_ShowZVkQPDF.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"

#include <QFile>
#include <QUrl>

namespace AgencyFormWindowTest {

using namespace AgencyExchangeFixture;
using namespace AgencyWindowSupport;

void BuildDatabases(const QString& workFolder, const QString& archiveFolder)
{
    BuildFolderDatabases(workFolder, {u"W00001"_s}, archiveFolder, {u"TK5917"_s});
}

TEST(AgencyFormWindow, TheFormOfTheSystemLibraryReachesTheDesktopOpenerUnchanged)
{
    TBorlexWindowDriver driver;
    StartWithWorkAndArchive(driver, BuildDatabases, {{u"NetworkKWEP"_s, u"0"_s}});
    ASSERT_FALSE(HasFatalFailure());
    InstallExchangeTypes({});
    ASSERT_FALSE(HasFatalFailure());
    const QString form = TFunc_ShowZVkQPDF::FormPath();
    ASSERT_FALSE(form.isEmpty());
    {
        QFile pdf(form);
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n%%EOF\n");
    }
    QList<QUrl> opened;
    const TShellOpenURLHook previous = SetShellOpenURLHook([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    const QStringList project = ChildContaining(driver, {u"Databases"_s, u"Work"_s}, u"W00001"_s);
    ASSERT_FALSE(project.isEmpty());
    driver.SelectNode(project);
    EXPECT_TRUE(driver.Offers(LocalizedString(9001)));
    driver.ClickCommand(LocalizedString(9001));
    driver.ExpectAllWindowsSeen();
    SetShellOpenURLHook(previous);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].isLocalFile());
    EXPECT_EQ(opened[0].toLocalFile(), form);
}

} // namespace AgencyFormWindowTest
