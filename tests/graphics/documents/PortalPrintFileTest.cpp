#include "PortalTestLayout.h"
#include "TW_FakePortalEnvironment.h"
#include "TW_OutsideTools.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/util/TW_AutomationState.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/portal/TPortalPrintFile.h"
#include "graphics/documents/portal/TPortalResult.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PortalPrintFileTestDetail {

// The portal folders: the site root with layout "A.WLO", the temporary and output folders the
// portal may write to, and a folder outside all of them.
class PortalPrintFile : public ::testing::Test
{
protected:
    PortalPrintFile()
    {
        const QDir root(Folder.path());
        for (const QString& name : {u"site"_s, u"tmp"_s, u"out"_s, u"outside"_s})
            root.mkpath(name);
        auto layout = PortalBoxLayout();
        layout->SaveToFile(Path(u"site/A.WLO"_s));
    }

    QString Path(const QString& relative) const { return Folder.filePath(relative); }

    static QString Request(const QStringList& params)
    {
        return (QStringList{u"[Params]"_s} + params).join(u"\r\n"_s);
    }

    // Every file below the test folder apart from the layout.
    QStringList WrittenFiles() const
    {
        QStringList files;
        for (const QString& folder : {u"tmp"_s, u"out"_s, u"outside"_s, u""_s})
            for (const QString& name : QDir(Path(folder)).entryList(QDir::Files | QDir::Hidden))
                files << folder + u'/' + name;
        return files;
    }

    QTemporaryDir Folder;
    TW_FakePortalEnvironment Environment{Path(u"site"_s), Path(u"tmp"_s), Path(u"out"_s)};
};

} // namespace PortalPrintFileTestDetail

using namespace PortalPrintFileTestDetail;

TEST_F(PortalPrintFile, TheLayoutIsWrittenAsAPdfTheToolsAccept)
{
    AutomationState().AutomationErrorValue = 3;
    TPortalResult result;
    // Keys and the producer's name in any letter case, a file name ending in ".PDF".
    ProducePrintFile(Request({u"execute=producePRINTfile"_s, u"LAYOUT=A.WLO"_s,
                              u"printfilename="_s + Path(u"out/A.PDF"_s)}),
                     result);
    EXPECT_EQ(result.FileName, QFileInfo(Path(u"out/A.PDF"_s)).absoluteFilePath());
    EXPECT_TRUE(result.Bytes.isEmpty());
    EXPECT_EQ(AutomationState().AutomationErrorValue, 0);
    EXPECT_EQ(AutomationState().AutomationPageCount, 1);
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(result.FileName)));
    const TOutsideToolRun info = PdfInfo(result.FileName);
    ASSERT_TRUE(OutsideToolSucceeded(info));
    EXPECT_TRUE(info.Output.contains(QRegularExpression(u"Pages: +1\\n"_s))) << info.Output.toStdString();

    // A relative name lies in the output folder.
    ProducePrintFile(Request({u"EXECUTE=ProducePrintFile"_s, u"LAYOUT=A.WLO"_s, u"PrintFileName=B.pdf"_s}),
                     result);
    EXPECT_EQ(result.FileName, QFileInfo(Path(u"out/B.pdf"_s)).canonicalFilePath());
}

TEST_F(PortalPrintFile, WithoutAPrintFileTheResultIsThePdfAndNoFileIsLeft)
{
    TPortalResult result;
    ProducePrintFile(Request({u"EXECUTE=ProducePrintFile"_s, u"LAYOUT=A.WLO"_s}), result);
    EXPECT_TRUE(result.FileName.isEmpty());
    ASSERT_TRUE(result.Bytes.startsWith("%PDF-"));
    EXPECT_TRUE(result.Bytes.trimmed().endsWith("%%EOF"));
    EXPECT_TRUE(WrittenFiles().isEmpty()) << WrittenFiles().join(u", "_s).toStdString();
    // The bytes are the document the tools read.
    QFile pdf(Path(u"out/bytes.pdf"_s));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write(result.Bytes);
    pdf.close();
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf.fileName())));
}

TEST_F(PortalPrintFile, PrintFilesOutsideTheRulesAreRefusedBeforeTheLayoutIsLoaded)
{
    struct TCase
    {
        QString PrintFile;
        uint16_t Text;
    };
    const std::vector<TCase> cases = {
        {u"../outside/x.pdf"_s, 10949},
        {Path(u"out/../outside/x.pdf"_s), 10949},
        {u"sub\\..\\..\\outside\\x.pdf"_s, 10949},
        {u"x.png"_s, 10950},
        {u"x.pdf.sh"_s, 10950},
        {u"x"_s, 10950},
        {Path(u"outside/x.pdf"_s), 10760},
        {u"/etc/x.pdf"_s, 10760},
        {u"missing/x.pdf"_s, 10760},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.PrintFile.toStdString());
        AutomationState().AutomationErrorValue = 0;
        TPortalResult result;
        try {
            // The layout does not exist: a refusal of the print file comes first.
            ProducePrintFile(Request({u"EXECUTE=ProducePrintFile"_s, u"LAYOUT=Missing.WLO"_s,
                                      u"PrintFileName="_s + c.PrintFile}),
                             result);
            ADD_FAILURE() << "written";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), c.Text) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(c.PrintFile)) << "the message names the file";
        }
        EXPECT_EQ(AutomationState().AutomationErrorValue, 8);
        EXPECT_TRUE(WrittenFiles().isEmpty()) << WrittenFiles().join(u", "_s).toStdString();
    }
}

TEST_F(PortalPrintFile, ARequestForAnotherProducerOrWithoutALayoutIsRefused)
{
    struct TCase
    {
        QStringList Params;
        uint16_t Text;
    };
    const std::vector<TCase> cases = {
        {{u"LAYOUT=A.WLO"_s}, 5163},
        {{u"EXECUTE=ProducePortalImage"_s, u"LAYOUT=A.WLO"_s}, 5163},
        {{u"EXECUTE=ProducePrintFile"_s}, 10951},
        {{u"EXECUTE=ProducePrintFile"_s, u"LAYOUT=../outside/A.WLO"_s, u"PrintFileName=x.pdf"_s}, 10760},
        {{u"EXECUTE=ProducePrintFile"_s, u"LAYOUT=Missing.WLO"_s, u"PrintFileName=x.pdf"_s}, 3692},
    };
    QFile::copy(Path(u"site/A.WLO"_s), Path(u"outside/A.WLO"_s));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Params.join(u' ').toStdString());
        TPortalResult result;
        try {
            ProducePrintFile(Request(c.Params), result);
            ADD_FAILURE() << "written";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), c.Text) << e.Message().toStdString();
        }
        EXPECT_TRUE(QDir(Path(u"out"_s)).isEmpty());
    }
}
