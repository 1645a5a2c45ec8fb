// The rules of "Create report" without its page: the heights its page takes, the run that needs
// every parameter and both files, and the end of a run that writes only when confirmed.
#include "BorlexTestSupport.h"

#include "export/publications/TW_BorlexOpenDocumentText.h"
#include "export/publications/TW_PublicationMethodCreateDatabaseReport.h"
#include "foundation/errors/EBorlexError.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(DatabaseReportMethod, TheParameterPanelTakesTheHeightOfItsInputFrames)
{
    using M = TWClass_PublicationMethodCreateDatabaseReport;
    const struct
    {
        qsizetype Parameters;
        int InputHeight;
        int Panel;
        int Frame;
    } cases[] = {{0, 0, 0, 265}, {0, 50, 0, 265}, {1, 46, 46, 311}, {3, 138, 138, 403}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Parameters);
        const M::TPanelHeights heights = M::PanelHeights(c.Parameters, c.InputHeight);
        EXPECT_EQ(heights.Parameters, c.Panel);
        EXPECT_EQ(heights.FramePanel, c.Frame);
    }
}

TEST(DatabaseReportMethod, ARunNeedsBothFilesEveryParameterAndAConfirmationToWrite)
{
    QTemporaryDir dir;
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodCreateDatabaseReport>();
    EXPECT_FALSE(method->GetExecuteEnabled());
    // A template that is not there: its error, and no template chosen.
    EXPECT_THROW(method->ChooseTemplate(dir.filePath(u"missing.odt"_s)), EBorlexError);
    EXPECT_TRUE(method->FileName.isEmpty());
    EXPECT_EQ(method->ParameterCount(), 0);
    method->FileName = u"a.odt"_s;
    EXPECT_FALSE(method->GetExecuteEnabled());
    method->FileNameTarget = dir.filePath(u"b.odt"_s);
    EXPECT_TRUE(method->GetExecuteEnabled());
    // Nothing opened: declined or confirmed, the end of a run resets and declined writes nothing.
    EXPECT_FALSE(method->FinishRun(false));
    EXPECT_FALSE(QFile::exists(method->FileNameTarget));
}
