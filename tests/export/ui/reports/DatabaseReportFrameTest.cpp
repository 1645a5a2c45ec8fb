// The page of "Create report" as the publish window shows it, through the frame registry: the
// template and target chosen in the file dialogs, the template's parameters typed as a German user
// types them, the run refused while a parameter is empty, and after the run the protocol: declined
// nothing is written and the document is reset, confirmed the report is written (read back by
// python3-odf) and said so. A template that does not open says why and leaves the page usable.
#include "BorlexTestSupport.h"
#include "ReportTestDocuments.h"
#include "TBorlexWindowDriver.h"
#include "TW_OutsideTools.h"

#include "editor/ui/TBorlexClassEditPanel.h"
#include "export/publications/TW_BorlexOpenDocumentText.h"
#include "export/publications/TW_PublicationMethodCreateDatabaseReport.h"
#include "export/ui/reports/TWFRM_PublicationMethodCreateDatabaseReport.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertyValue.h"
#include "schema/ui/TDlg_ShowODTChangeProtocol.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DatabaseReportFrameTestDetail {

// The program started with a German user's habits; the page of a new report method shown as the
// publish window shows a method's page, and a run button that runs the method as its does.
class DatabaseReportFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        FSettings = std::make_unique<TWFormatSettingsScope>(UserFormatSettings());
        Driver.Start();
        Method = TW_Borlex::CreateRoot<TWClass_PublicationMethodCreateDatabaseReport>();
        Host = std::make_unique<QWidget>();
        Host->resize(520, 640);
        auto* layout = new QVBoxLayout(Host.get());
        Panel = new TBorlexClassEditPanel(Host.get());
        Panel->InitLink({}, false);
        Panel->SetClassTreeVisible(false);
        layout->addWidget(Panel, 1);
        RunButton = new TBorlexButton(Host.get());
        RunButton->SetCaptionAndGlyph(3526, 0);
        layout->addWidget(RunButton);
        QObject::connect(RunButton, &QPushButton::clicked, Host.get(), [this] { Method->Run(); });
        Host->show();
        Panel->InitClassConnection(Method.get());
        Panel->CheckExpandNode(nullptr);
        Driver.Settle();
        for (TW3PropertyFrame* frame : Panel->FrameHandler().ActiveFrames())
            if (auto* page = dynamic_cast<TWFRM_PublicationMethodCreateDatabaseReport*>(frame))
                Page = page;
    }

    void TearDown() override
    {
        Panel->ClearClassConnection();
        Driver.Settle();
        Host.reset();
        Method.reset();
        Driver.Stop();
        FSettings.reset();
        QLocale::setDefault(QLocale::c());
    }

    // The file chosen in the dialog of the button.
    void Choose(TBorlexSpeedButton* button, const QString& file)
    {
        Driver.OnFileDialog(file);
        QTest::mouseClick(button, Qt::LeftButton);
        Driver.Settle();
        Driver.ExpectAllWindowsSeen();
    }

    // The value frames of the template's parameters, in their order.
    std::vector<TWFRM_InputPropertyValue*> ValueFrames() const
    {
        std::vector<TWFRM_InputPropertyValue*> frames;
        for (TW3PropertyFrame* frame : Page->ParamsPanel()->FrameHandler().ActiveFrames())
            for (QWidget* child : frame->findChildren<QWidget*>())
                if (auto* value = dynamic_cast<TWFRM_InputPropertyValue*>(child))
                    frames.push_back(value);
        return frames;
    }

    QTemporaryDir Dir;
    TBorlexWindowDriver Driver;
    std::unique_ptr<TWClass_PublicationMethodCreateDatabaseReport> Method;
    std::unique_ptr<QWidget> Host;
    TBorlexClassEditPanel* Panel = nullptr;
    TBorlexButton* RunButton = nullptr;
    TWFRM_PublicationMethodCreateDatabaseReport* Page = nullptr;

private:
    std::unique_ptr<TWFormatSettingsScope> FSettings;
};

} // namespace DatabaseReportFrameTestDetail

using namespace DatabaseReportFrameTestDetail;
using namespace ReportTestDocuments;

TEST_F(DatabaseReportFrame, TheDatabaseNodesListMakesTheReportMethodWithItsPage)
{
    EXPECT_EQ(TW_ClassRegistry::Current().GetBorlexClass(1271),
              &TWClass_PublicationMethodCreateDatabaseReport::StaticClass());
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(Page->LBHelp()->text(), LocalizedString(8390));
    EXPECT_EQ(Page->lbl_FileOpen()->text(), LocalizedString(8389));
    EXPECT_EQ(Page->lbl_FileOpen2()->text(), LocalizedString(8389));
    EXPECT_EQ(Page->cbx_DoReplace()->text(), LocalizedString(8399));
    for (TBorlexSpeedButton* button : {Page->SpeedSelFile1(), Page->SpeedSelFile2()}) {
        EXPECT_FALSE(button->toolTip().isEmpty());
        EXPECT_FALSE(button->icon().isNull());
    }
    EXPECT_EQ(Method->HelpClassID(), 8615);
    EXPECT_FALSE(Method->GetExecuteEnabled()) << "no file chosen";
    Driver.Click(Page->cbx_DoReplace());
    EXPECT_TRUE(Method->DoReplace);
}

// Without parameters the parameter panel has no height and the page's panel 265; the run waits
// for both files.
TEST_F(DatabaseReportFrame, ATemplateWithoutParametersLeavesTheParameterPanelWithoutHeight)
{
    ASSERT_NE(Page, nullptr);
    const QString plain = WriteTemplate(Dir.path(), u"plain.odt"_s, u"Site report"_s);
    Choose(Page->SpeedSelFile1(), plain);
    EXPECT_EQ(Method->FileName, plain);
    EXPECT_EQ(Page->lbl_FileOpen()->text(), QDir::toNativeSeparators(plain));
    EXPECT_EQ(Method->ParameterCount(), 0);
    EXPECT_EQ(Page->PNParams()->height(), 0);
    EXPECT_EQ(Page->FindFramePanel()->height(), 265);
    EXPECT_FALSE(Method->GetExecuteEnabled());
    Choose(Page->SpeedSelFile2(), Dir.filePath(u"report.odt"_s));
    EXPECT_TRUE(Method->GetExecuteEnabled());
}

// "12,5" typed is 12.5; with the text parameter empty the run is refused with 8603 and nothing
// is written; declined after the run, nothing is written and the document is as the template;
// confirmed, the report holds both values and 1736 names it.
TEST_F(DatabaseReportFrame, ParametersAreTypedRefusedEmptyAndTheProtocolDecidesTheFile)
{
    ASSERT_NE(Page, nullptr);
    const QString depth = WriteTemplate(Dir.path(), u"depth.odt"_s,
                                        u"Depth NumParam?Depth in m| metres by TextParam?Engineer|"_s);
    const QString target = Dir.filePath(u"report.odt"_s);
    Choose(Page->SpeedSelFile1(), depth);
    Choose(Page->SpeedSelFile2(), target);
    ASSERT_EQ(Method->ParameterCount(), 2);
    EXPECT_GT(Page->PNParams()->height(), 0);
    EXPECT_EQ(Page->FindFramePanel()->height(), Page->PNParams()->height() + 265);
    const std::vector<TWFRM_InputPropertyValue*> frames = ValueFrames();
    ASSERT_EQ(frames.size(), 2u);
    TBorlexSpinEdit* number = frames[0]->NumericValue();
    TBorlexEdit* text = frames[1]->EditText();
    ASSERT_TRUE(number && number->isVisible());
    ASSERT_TRUE(text && text->isVisible());
    const TWClass_InputPropertiesValues& values = *Method->BorlexODT().InputPropertiesValues();

    Driver.Type(number, u"12,5"_s);
    QTest::keyClick(number->Editor(), Qt::Key_Tab);
    // Stored with the parameter's two decimals and a dot.
    EXPECT_EQ(values.Value(0)->InputValue(), u"12.50"_s);

    // The engineer not named: refused at the run.
    ASSERT_TRUE(values.Value(1)->InputValue().isEmpty());
    QString refusal;
    Driver.OnMessageBox([&](const QString& shown) { refusal = shown; });
    Driver.Click(RunButton);
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(LettersOf(refusal), LettersOf(LocalizedString(8603)));
    EXPECT_FALSE(QFile::exists(target));
    Driver.Type(text, u"Anna"_s);
    QTest::keyClick(text, Qt::Key_Tab);

    // Declined.
    const QString templateText = Method->BorlexODT().Document();
    Driver.OnWindow<TDlg_ShowODTChangeProtocol>(
        [&](TDlg_ShowODTChangeProtocol& dialog) { Driver.Click(dialog, u"ButtonCancel"_s); });
    Driver.Click(RunButton);
    Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(Method->BorlexODT().Document(), templateText) << "reset for the next run";

    // Confirmed.
    QString saved;
    Driver.OnWindow<TDlg_ShowODTChangeProtocol>(
        [&](TDlg_ShowODTChangeProtocol& dialog) { Driver.Click(dialog.ButtonOK()); });
    Driver.OnMessageBox([&](const QString& shown) { saved = shown; });
    Driver.Click(RunButton);
    Driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(QFile::exists(target));
    EXPECT_EQ(LettersOf(saved), LettersOf(LocalizedStringFmt(1736, {TWVariant(QDir::toNativeSeparators(target))})));
    EXPECT_EQ(DocumentText(target), u"Depth 12.50 metres by Anna"_s);
    EXPECT_EQ(Method->BorlexODT().Document(), templateText);
}

// A file that is no document: its error, no template chosen, and the next choice works.
TEST_F(DatabaseReportFrame, ATemplateThatDoesNotOpenShowsItsErrorAndThePageStaysUsable)
{
    ASSERT_NE(Page, nullptr);
    const QString broken = Dir.filePath(u"broken.odt"_s);
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a package");
    }
    QStringList lines;
    Driver.OnErrorDialog([&](const QStringList& shown) { lines = shown; });
    Choose(Page->SpeedSelFile1(), broken);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.join(u' ').contains(u"broken.odt"_s)) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(Method->FileName.isEmpty());
    EXPECT_EQ(Page->lbl_FileOpen()->text(), LocalizedString(8389));
    EXPECT_EQ(Page->PNParams()->height(), 0);

    const QString plain = WriteTemplate(Dir.path(), u"plain.odt"_s, u"Site report"_s);
    Choose(Page->SpeedSelFile1(), plain);
    EXPECT_EQ(Method->FileName, plain);
}
