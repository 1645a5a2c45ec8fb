// The image log: the archive pictures of the object along the depth axis of the frame's layer
// column. Without a document archive there are none, and the element says why.
#include "LayerColumnFixture.h"
#include "TW_FakeGraphic.h"
#include "TW_FakeLogDocuments.h"
#include "TW_TestObjectFrame.h"

#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogDataSource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayerColumnImageLogTestDetail {

using namespace LayerColumnFixture;

class LayerColumnImageLog : public ::testing::Test
{
protected:
    // The image log beside B1's layer column; with master the column calculates first.
    TWClass_DrawLog* ImageLog(bool withColumn)
    {
        QString whyNot;
        EXPECT_TRUE(Stored.Store(ReadFixture(u"B1.tsv"_s), whyNot)) << whyNot.toStdString();
        TWClass_DrawLog* column = Stored.BuildLog(200, 100, 750, 1100);
        if (!withColumn)
            column->LogParams()->LogDataSource()->SetDataSource(u"NOSUCHTABLE"_s);
        auto* images = Stored.Frame()->Add(TW_Borlex::CreateRoot<TWClass_DrawLog>());
        images->SetElementPosition(1000, 100, 300, 1100);
        images->LogParams()->LogDataSource()->SetDataSource(u">DOC"_s);
        images->LogParams()->LogDataSource()->SetDocumentSource(u"\\Core photos\\"_s);
        TWO_DeviceContext information(nullptr);
        for (TWClass_DrawLog* log : {column, images})
            log->CreateElementPictures();
        Stored.Frame()->CALC_SetMasterElement();
        column->CalcDraw(information);
        images->CalcDraw(information);
        return images;
    }

    TStoredBorehole Stored;
};

TEST_F(LayerColumnImageLog, WithoutDocumentsItFindsNoImages)
{
    TWClass_DrawLog* images = ImageLog(true);
    EXPECT_TRUE(images->IsImageLog());
    EXPECT_FALSE(images->HasPict());
    EXPECT_FALSE(images->IsMaster);
    EXPECT_FALSE(images->CalcOK);
    EXPECT_EQ(images->Basic()->MinXWide(), 10);
    TWL_ProblemInfo problem;
    images->GetProblemInfo(problem);
    EXPECT_EQ(problem.TheProblem, 2880);
    EXPECT_EQ(problem.TheLoesung, 2882);
    // Without pictures it shows as empty (magenta).
    EXPECT_EQ(images->ErrorFrameColor(), 0xFF00FFu);
}

TEST_F(LayerColumnImageLog, WithoutALayerColumnInTheFrameItCannotBeShown)
{
    const TW_FakeLogDocuments documents;
    TWClass_DrawLog* images = ImageLog(false);
    EXPECT_EQ(images->CALC_GetMaster(), nullptr);
    EXPECT_FALSE(images->CalcOK);
    TWL_ProblemInfo problem;
    images->GetProblemInfo(problem);
    EXPECT_EQ(problem.TheProblem, 2910);
}

TEST_F(LayerColumnImageLog, ArchivePicturesFollowTheColumnsPages)
{
    TW_FakeLogDocuments documents;
    documents.Documents = QStringList{u"core-1.jpg"_s, u"core-2.jpg"_s};
    TWClass_DrawLog* images = ImageLog(true);
    EXPECT_EQ(documents.Requested, QStringList{u"\\Core photos\\"_s});
    EXPECT_TRUE(images->HasPict());
    ASSERT_TRUE(images->CalcOK);
    // The frame of page 1 spans the element from depth 0 to the page end (10 m at 1:100); the device
    // rectangle takes in its right and bottom edge.
    QStringList recording;
    TWO_DeviceContext dc(nullptr, &recording);
    TWL_DrawOptions options;
    InitDrawOptions(0, options);
    options.OutDest = WLDT_Printer;
    images->DrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), options);
    EXPECT_TRUE(recording.contains(u"Rectangle 1000 100 1301 1101"_s)) << recording.join(u'\n').toStdString();
    EXPECT_TRUE(images->ImageLogProblem.isEmpty());
}

} // namespace LayerColumnImageLogTestDetail
