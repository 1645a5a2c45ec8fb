// The layer column, its image log and the variable picture given input as users and broken files
// leave it: a layer text macro of 100,000 "$", and a picture file whose PNG header claims
// 1,000,000 x 1,000,000 pixels (the file of the picture corpus the reader fuzz check replays). Each
// gives the element's result or an error with its text number and an error frame, never a crash,
// and the object's records stay as they were read.
#include "LayerColumnFixture.h"
#include "TW_FakeGraphic.h"
#include "TW_FakeLogDocuments.h"
#include "TW_TestObjectFrame.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TSJPGImage.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TADCGraphicADCs.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/elements/TW_DrawVarPicture.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogDataSource.h"
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextMacro.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayerColumnBadInputTestDetail {

using namespace LayerColumnFixture;

const QString HugeClaim = QStringLiteral(BORLEX_FIXTURES_DIR "/picture_corpus/log_claims_million_square.png");

// Every value of every record of the object's layer table.
QStringList Records(const TWClass_DrawLog& log)
{
    QStringList values;
    const TWClass_Table* table = log.DATA_GetObject()->LoadedObject()->TABLES_FindTable(TStoredBorehole::LayerTable);
    EXPECT_NE(table, nullptr);
    for (int32_t r = 0; table && r < table->RecordCount(); ++r) {
        QStringList record;
        for (qsizetype i = 0; i < table->GetRecord(r)->ValueCount(); ++i)
            record.append(table->GetRecord(r)->GetValue(i));
        values.append(record.join(u'|'));
    }
    return values;
}

// The element drawn at 1 px a millimetre on an A4 page.
template <class TElement>
QImage Drawn(TElement& element)
{
    QImage image(210, 297, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        const TWO_System world = PrepareWorldDrawDestination(painter, wdd_Raster, 25.4, 2100, 2970, image.rect());
        TWO_DeviceContext dc(&painter);
        TWL_DrawOptions options;
        InitDrawOptions(0, options);
        options.OutDest = WLDT_Screen;
        options.ClipRect = TWRect{-10000, -10000, 10000, 10000};
        element.DrawToDevice(&dc, nullptr, world, options);
    }
    painter.end();
    return image;
}

int RedPixels(const QImage& image)
{
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            red += image.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
    return red;
}

TEST(LayerColumnBadInput, AMacroOfAHundredThousandDollarsIsALineTooWideInTheRedFrame)
{
    TStoredBorehole stored;
    QString whyNot;
    ASSERT_TRUE(stored.Store(ReadFixture(u"B1.tsv"_s), whyNot)) << whyNot.toStdString();
    TWClass_DrawLog* log = stored.BuildLog(200, 100, 750, 1100);
    log->LogParams()->LogText()->LogTextMacro()->SetTextMacro(QString(100000, u'$'));
    const QStringList before = Records(*log);
    ASSERT_EQ(before.size(), 5);
    log->CreateElementPictures();
    stored.Frame()->CALC_SetMasterElement();
    TWO_DeviceContext information(nullptr);
    log->CalcDraw(information);
    // The pictures stand; the texts the dollars leave are wider than the room for texts.
    EXPECT_EQ(log->PictCount(), 5);
    EXPECT_FALSE(log->CalcOK);
    EXPECT_EQ(log->CalcError, 3);
    // Red, as a Windows colour value.
    EXPECT_EQ(log->ErrorFrameColor(), 0x0000FFu);
    EXPECT_GT(RedPixels(Drawn(*log)), 100);
    EXPECT_EQ(Records(*log), before);
}

TEST(LayerColumnBadInput, APictureClaimingAMillionSquarePixelsIsRefusedWithItsText)
{
    // As the archive reads a log picture: the file is refused before any pixel is allocated.
    TSJPGImage image;
    try {
        image.LoadFromFile(HugeClaim);
        ADD_FAILURE() << "the picture was read";
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.WDError(), 2816);
        EXPECT_TRUE(error.Message().contains(u"log_claims_million_square.png"_s)) << error.Message().toStdString();
    }
    EXPECT_TRUE(image.IsEmpty());

    // The image log given the document without its picture finds no picture to show, and draws.
    TW_FakeLogDocuments documents;
    documents.Pictures.push_back({image.IntImage(), 0.0, 10.0});
    TStoredBorehole stored;
    QString whyNot;
    ASSERT_TRUE(stored.Store(ReadFixture(u"B1.tsv"_s), whyNot)) << whyNot.toStdString();
    TWClass_DrawLog* column = stored.BuildLog(200, 100, 750, 1100);
    auto* images = stored.Frame()->Add(TW_Borlex::CreateRoot<TWClass_DrawLog>());
    images->SetElementPosition(1000, 100, 300, 1100);
    images->LogParams()->LogDataSource()->SetDataSource(u">DOC"_s);
    images->LogParams()->LogDataSource()->SetDocumentSource(u"\\Core photos\\"_s);
    const QStringList before = Records(*column);
    for (TWClass_DrawLog* log : {column, images})
        log->CreateElementPictures();
    stored.Frame()->CALC_SetMasterElement();
    TWO_DeviceContext information(nullptr);
    column->CalcDraw(information);
    images->CalcDraw(information);
    EXPECT_TRUE(column->CalcOK);
    EXPECT_FALSE(images->CalcOK);
    TWL_ProblemInfo problem;
    images->GetProblemInfo(problem);
    EXPECT_FALSE(images->HasPict());
    EXPECT_EQ(problem.TheProblem, 2880);
    EXPECT_EQ(problem.TheLoesung, 2882);
    // Without pictures it shows as empty (magenta).
    EXPECT_EQ(images->ErrorFrameColor(), 0xFF00FFu);
    Drawn(*images);
    EXPECT_EQ(Records(*column), before);

    // The variable picture of the file names it as a picture that could not be read, in the red
    // frame.
    auto graphic = TW_FakeGraphic::Create();
    auto picture = TW_Borlex::CreateRoot<TWClass_DrawVarPicture>();
    picture->PictureDataSource()->SetVarPictureSource(gvps_file);
    picture->PictureDataSource()->SetPictureSourceMacro(HugeClaim);
    auto* element = graphic->Add(std::move(picture));
    element->SetElementPosition(100, 100, 800, 400);
    element->SetExtention();
    element->CreateElementPictures();
    EXPECT_EQ(element->GraphicADCs().ActProblem, LocalizedStringFmt(2816, {HugeClaim}));
    EXPECT_NE(element->PictureDataSource()->PictureType(), gpt_mcm);
    EXPECT_GT(RedPixels(Drawn(*element)), 40);
    EXPECT_FALSE(element->LastDrawOK);
}

} // namespace LayerColumnBadInputTestDetail
