// "Create report" from the click: the database node selected, "Publish and export" pressed, the
// report method chosen in the window's list, template and target chosen, the number parameter
// typed as a German user types it, the run button pressed; the protocol declined writes nothing,
// confirmed the report is written (read back by python3-odf) and said so.
#include "DatabaseTestServers.h"
#include "PublishWalkSteps.h"
#include "../reports/ReportTestDocuments.h"
#include "TBorlexWindowSteps.h"
#include "TW_OutsideTools.h"

#include "export/publications/TW_BorlexOpenDocumentText.h"
#include "export/publications/TW_PublicationMethodCreateDatabaseReport.h"
#include "export/ui/reports/TWFRM_PublicationMethodCreateDatabaseReport.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/text/TW_Variant.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertyValue.h"
#include "schema/ui/TDlg_ShowODTChangeProtocol.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace PublishWalkSteps;
using namespace ReportTestDocuments;

namespace PublishReportWalkTestDetail {

// Walks the report export through the real windows with simulated mouse and keys, then reads the
// written file back. A handler for each window or dialog is set before the click that opens it,
// because it has to act while that click is still being handled. The large handler for the publish
// window therefore stands in the code before the command that starts it. It fills the page and
// runs the method twice, declined and then confirmed, and the test compares the document's text
// once the window has been dealt with.
const QString ReportSiteName = u"Report site"_s;

// The file chosen in the dialog of the page's button.
void ChooseFile(TBorlexWindowDriver& driver, TBorlexSpeedButton* button, const QString& file)
{
    // The answer is set first: the dialog opens inside the click, so setting it afterwards would
    // come too late.
    driver.OnFileDialog(file);
    QTest::mouseClick(button, Qt::LeftButton);
    driver.Settle();
    driver.ExpectAllWindowsSeen();
}

} // namespace PublishReportWalkTestDetail

using namespace PublishReportWalkTestDetail;

TEST(PublishReportWalk, TheNumberTypedWithADecimalCommaReachesTheConfirmedReport)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The default locale belongs to the whole process. The guard puts the C locale back even when
    // a failed ASSERT leaves the test early, so later tests don't inherit the German comma.
    const auto resetLocale = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    const TWFormatSettingsScope settings(UserFormatSettings());
    TBorlexWindowDriver driver;
    driver.Start();
    QString whyNot;
    ASSERT_TRUE(OpenDatabaseWithProject(driver, TTestBackend::SQLite, ReportSiteName, QString(), u"Pit 3"_s,
                                        u"REP003"_s, whyNot))
        << whyNot.toStdString();
    // From "NumParam?" up to "|" is the placeholder; the report has the number in its place, so
    // "Depth NumParam?Depth in m|" ends as "Depth 12.50".
    const QString source = WriteTemplate(driver.Folder(), u"depth.odt"_s, u"Depth NumParam?Depth in m|"_s);
    const QString target = driver.Folder() + u"report.odt"_s;

    driver.SelectNode({u"Databases"_s, ReportSiteName});
    ASSERT_TRUE(driver.Offers(LocalizedString(2277)));
    driver.OnWindow<TMeth_Publication>([&](TMeth_Publication& window) {
        ClickMethod(driver, *window.MethodList(), LocalizedString(8386));
        // An ASSERT inside ClickMethod returns from ClickMethod alone. Without this check the
        // handler would go on with the wrong page.
        ASSERT_FALSE(HasFatalFailure());
        auto* page = ShownFrame<TWFRM_PublicationMethodCreateDatabaseReport>(window);
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(window.ButtonExecute()->isEnabled()) << "no files chosen";
        ChooseFile(driver, page->SpeedSelFile1(), source);
        ChooseFile(driver, page->SpeedSelFile2(), target);
        ASSERT_TRUE(window.ButtonExecute()->isEnabled());
        TWFRM_InputPropertyValue* value = nullptr;
        // The value's frame can sit at any depth inside a parameter frame, so all descendants are
        // searched. With several matches the last one would win; this template has one parameter.
        for (TW3PropertyFrame* frame : page->ParamsPanel()->FrameHandler().ActiveFrames())
            for (QWidget* child : frame->findChildren<QWidget*>())
                if (auto* found = dynamic_cast<TWFRM_InputPropertyValue*>(child))
                    value = found;
        ASSERT_NE(value, nullptr);
        TBorlexSpinEdit* number = value->NumericValue();
        ASSERT_TRUE(number && number->isVisible());
        driver.Type(number, u"12,5"_s);
        // Tab moves the focus out of the editor, as a user does after typing and before pressing
        // the button.
        QTest::keyClick(number->Editor(), Qt::Key_Tab);
        driver.Settle();

        // Declined: nothing is written.
        driver.OnWindow<TDlg_ShowODTChangeProtocol>(
            [&](TDlg_ShowODTChangeProtocol& dialog) { driver.Click(dialog, u"ButtonCancel"_s); });
        driver.Click(window.ButtonExecute());
        driver.ExpectAllWindowsSeen();
        EXPECT_FALSE(QFile::exists(target));

        // Confirmed: written and said so.
        QString saved;
        driver.OnWindow<TDlg_ShowODTChangeProtocol>(
            [&](TDlg_ShowODTChangeProtocol& dialog) { driver.Click(dialog.ButtonOK()); });
        // The confirmed run opens two windows in one click, the protocol and then the message, so
        // both handlers have to be in place before it.
        driver.OnMessageBox([&](const QString& shown) { saved = shown; });
        driver.Click(window.ButtonExecute());
        driver.ExpectAllWindowsSeen();
        // simplified() on both sides folds line breaks and repeated blanks, so the text counts and
        // not its layout.
        EXPECT_EQ(saved.simplified(),
                  LocalizedStringFmt(1736, {TWVariant(QDir::toNativeSeparators(target))}).simplified());
        // The run may leave the window open or not; the walk accepts both and closes it just when
        // it is still there.
        if (window.isVisible())
            driver.Click(window.ButtonClose());
    });
    driver.ClickCommand(LocalizedString(2277));
    driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(QFile::exists(target));
    // Typed as "12,5", written as "12.50": the comma was read as the decimal separator, and the
    // report has a point and two decimals in spite of the German locale.
    EXPECT_EQ(DocumentText(target), u"Depth 12.50"_s);
}
