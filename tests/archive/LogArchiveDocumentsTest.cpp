// The archive pictures of an image log read from a SQLite project database: the photographs of the
// frame's borehole with their depths, those without a depth range left out, only pictures kept.

#include "ArchiveTestDescriptions.h"
#include "DatabaseTestServers.h"
#include "ObjectTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TW_ImageCheck.h"
#include "TW_TestObjectFrame.h"

#include "archive/TLogArchiveDocuments.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TADCInfoRecords.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentsOfObjects.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_StringList.h"
#include "graphics/elements/base/TADCGraphicADCs.h"
#include "logs/elements/TLogArchivePictures.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/hooks/IBorlexLogDocuments.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogBoreholeDocuments.h"
#include "logs/params/TW_LogDataSource.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdlib>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LogArchiveDocumentsTest {

// Each test stores photographs for one borehole in a fresh SQLite database and then reads them
// back through the archive service. SetUp builds the chain the service is handed as a single draw
// log element: the element sits in a frame, the frame names the database and the borehole, and the
// frame's graphic points to the document cache. AddDocument writes rows under that borehole's id,
// so it relies on SetUp having filled FOwner. The tests then call the service directly, through
// the installed global instance, or through the picture loader that draws a log column.
class LogArchiveDocuments : public ::testing::Test
{
protected:
    // The order matters: the connection must be open before tables are prepared, and the
    // borehole's id must be known before the frame and any document can refer to it. A failed
    // ASSERT here ends SetUp, and GoogleTest then skips the test body, so no test runs on a
    // half-built fixture.
    void SetUp() override
    {
        FDatabase = TW_Borlex::CreateRoot<TWClass_Database>();
        FDatabase->INIT_CreatePhysicalLink(FDC_DataBase, u"SQLiteImageLog"_s);
        TPJO_Database& physical = *FDatabase->WDODatabase();
        QString whyNot;
        ASSERT_TRUE(OpenTestConnection(physical, TTestBackend::SQLite, FDir.path(), whyNot))
            << whyNot.toStdString();
        physical.TABLES_UniquePrepareDatabase();
        FDatabase->DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
        AddDepthDescriptionType(*physical.DatabaseOTD());

        FGraphic = TW_FakeGraphic::Create();
        FCache = TW_Borlex::CreateRoot<TWClass_DocumentsOfObjects>();
        // The graphic gets a bare pointer; the fixture keeps ownership of the cache.
        FGraphic->Documents = FCache.get();
        FFrame = FGraphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
        FFrame->Database = FDatabase.get();
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        loaded->Initialize(TestBorehole().release(), false, QString());
        // The id is read while loaded still holds the object, because the move into the frame two
        // lines below leaves the pointer null.
        FOwner = loaded->ObjectINVID();
        ASSERT_FALSE(FOwner.isEmpty());
        FFrame->SetFirstObject(std::move(loaded));
        FFrame->ObjectINVID = FOwner;
        FElement = FFrame->Add(TW_Borlex::CreateRoot<TWClass_DrawLog>());
        FElement->LogParams()->LogDataSource()->SetDataSource(u">DOC"_s);
    }

    // A picture of one plain colour, 40 x 200 pixels, encoded in memory. Two calls with different
    // colours give documents that differ in content as well as in name.
    static QByteArray Png(const QColor& colour)
    {
        QImage image(40, 200, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    // Stores one document with its depth range for the fixture's borehole. Type, content and
    // depths are taken as given and not compared with each other, which lets a test store bytes
    // that are no picture under the type PNG, or a range such as 5.0 to 5.0.
    void AddDocument(const QString& name, const QString& type, const QByteArray& content, double top,
                     double bottom)
    {
        auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
        item->SetADC_NAME(name);
        item->SetADC_TYPE(type);
        item->SetADC_DESC(u"DOC_DEPT"_s);
        // The project id is the first six characters of the borehole's id, so both links are
        // derived from FOwner and cannot disagree.
        item->SetADCLink_PRJID(FOwner.left(6));
        item->SetADCLink_INVID(FOwner);
        item->ADC_DATA = std::make_unique<TBorlexStream>(content);
        item->SetADC_SIZE(int32_t(content.size()));
        item->ADC_DepthInfo = std::make_unique<TADC_DepthInfo>();
        item->ADC_DepthInfo->DepthTop = top;
        item->ADC_DepthInfo->DepthBottom = bottom;
        FDatabase->DOCUMENTS_AddDocument(*item, true);
    }

    // Declared first and so destroyed last: the database object is gone before the directory with
    // its file is removed.
    QTemporaryDir FDir;
    std::unique_ptr<TWClass_Database> FDatabase;
    std::unique_ptr<TW_FakeGraphic> FGraphic;
    std::unique_ptr<TWClass_DocumentsOfObjects> FCache;
    // The frame and the element are handed over to their parents when added; these pointers are
    // only valid while FGraphic lives.
    TW_TestObjectFrame* FFrame = nullptr;
    TWClass_DrawLog* FElement = nullptr;
    QString FOwner;
};

// Only Core 1 meets every condition. Core 2 has a range of no length (5.0 to 5.0), Report is a PDF
// despite its range of 0 to 10, and Broken has a proper range and type but bytes that cannot be
// decoded.
TEST_F(LogArchiveDocuments, OnlyPicturesWithADepthRangeAreKeptPreparedForTheLog)
{
    AddDocument(u"Core 1"_s, u"PNG"_s, Png(QColor(200, 150, 90)), 0.0, 5.0);
    AddDocument(u"Core 2"_s, u"PNG"_s, Png(QColor(90, 150, 200)), 5.0, 5.0);
    AddDocument(u"Report"_s, u"PDF"_s, "%PDF-1.4 report", 0.0, 10.0);
    AddDocument(u"Broken"_s, u"PNG"_s, "these are no picture bytes", 1.0, 2.0);
    TADCGraphicADCs documents;
    TLogArchiveDocuments archive;
    archive.PrepareImageLogDocuments(*FElement, QString(), documents);
    // The undecodable picture has to be dropped quietly, without an exception being reported to
    // the graphic.
    EXPECT_TRUE(FGraphic->Exceptions.isEmpty()) << FGraphic->Exceptions.join(u'\n').toStdString();
    ASSERT_EQ(documents.ADCList->Count(), 1);
    const TWClass_DocumentItem& item = *documents.ADCList->Item(0);
    EXPECT_EQ(item.ADC_NAME(), u"Core 1"_s);
    ASSERT_TRUE(item.ADC_PicLogInfo);
    EXPECT_EQ(item.ADC_PicLogInfo->DepthTop, 0.0);
    EXPECT_EQ(item.ADC_PicLogInfo->DepthBottom, 5.0);
    ASSERT_NE(item.PreparedPicture(), nullptr);
}

// Addresses are compared, so Remove must bring back the very same service object, not merely
// another of the same kind.
TEST_F(LogArchiveDocuments, InstalledItServesTheImageLogsAndRemovedItPutsBackWhatWasThere)
{
    AddDocument(u"Core 1"_s, u"PNG"_s, Png(QColor(200, 150, 90)), 0.0, 5.0);
    IBorlexLogDocuments* before = &IBorlexLogDocuments::Current();
    TLogArchiveDocuments::Install();
    ASSERT_NE(dynamic_cast<TLogArchiveDocuments*>(&IBorlexLogDocuments::Current()), nullptr);
    TADCGraphicADCs documents;
    IBorlexLogDocuments::Current().PrepareImageLogDocuments(*FElement, QString(), documents);
    EXPECT_EQ(documents.ADCList->Count(), 1);
    TLogArchiveDocuments::Remove();
    EXPECT_EQ(&IBorlexLogDocuments::Current(), before);
}

// A core photograph of 0 to 5 m: sandy brown with a dark band at each metre (40 rows a metre).
QByteArray CorePhotograph()
{
    QImage image(40, 200, QImage::Format_RGB32);
    image.fill(QColor(200, 150, 90));
    QPainter painter(&image);
    for (int metre = 0; metre < 5; ++metre)
        painter.fillRect(QRect(0, metre * 40, 40, 6), QColor(70, 40, 20));
    // The light stripe is painted last and crosses the dark bands in columns 16 to 23, so a colour
    // sample must be taken beside it.
    painter.fillRect(QRect(16, 0, 8, 200), QColor(240, 230, 200));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Through the installed service the image log of the borehole shows its photograph: the one of
// 0 to 5 m down the column, not the one whose top and bottom depth are the same.
TEST_F(LogArchiveDocuments, TheImageLogDrawsTheBoreholesPhotographFromTheArchive)
{
    AddDocument(u"Core 0-5"_s, u"PNG"_s, CorePhotograph(), 0.0, 5.0);
    AddDocument(u"Core 5"_s, u"PNG"_s, Png(QColor(90, 150, 200)), 5.0, 5.0);
    TLogArchiveDocuments::Install();
    TLogArchivePictures pictures;
    const bool loaded = pictures.LoadDocuments(*FElement, QString());
    // Removed before the first assertion, so a failed load cannot leave the service installed for
    // later tests. The drawing below works from what the pictures object has already loaded.
    TLogArchiveDocuments::Remove();
    ASSERT_TRUE(loaded) << pictures.Problem().toStdString();
    ASSERT_EQ(pictures.Pictures().Count(), 1);
    auto settings = TW_Borlex::CreateRoot<TWClass_LogBoreholeDocuments>();
    // 0 to 5 m in a column of 60 x 250 pixels, 10 from the left and top.
    const TLogArchivePage page = pictures.PlacePage(*settings, 1, 0.0, 5.0, QRect(10, 10, 60, 250));
    ASSERT_TRUE(page.HasPicture());
    EXPECT_TRUE(page.Problems.isEmpty()) << page.Problems.join(u'\n').toStdString();
    QImage column(80, 270, QImage::Format_RGB32);
    column.fill(Qt::white);
    {
        QPainter painter(&column);
        painter.setPen(Qt::black);
        // With a one pixel pen drawRect covers one pixel more than its size, so 59 x 249 outlines
        // exactly the 60 x 250 column.
        painter.drawRect(QRect(10, 10, 59, 249));
        TLogArchivePictures::Draw(painter, page);
    }
    // The dark band of 2 m lies 2/5 of the way down the picture, the sand between the bands.
    const QRect target = page.Picture.Target;
    ASSERT_FALSE(target.isEmpty());
    // The stripe begins at 16/40 of the width, so one eighth across lies in the sand and bands: 5
    // pixels in for a target 40 wide.
    const int x = target.left() + target.width() / 8;
    // Scaling may blend neighbouring pixels, hence the tolerance. Sand and band differ by 130 in
    // red, so a limit of 30 cannot confuse them.
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) < 30 && std::abs(a.green() - b.green()) < 30 &&
               std::abs(a.blue() - b.blue()) < 30;
    };
    // In the photograph 2/5 of 200 rows is row 80, where the band of rows 80 to 85 starts; the
    // extra pixel steps off its edge.
    EXPECT_TRUE(near(column.pixelColor(x, target.top() + target.height() * 2 / 5 + 1), QColor(70, 40, 20)));
    // 3/10 is row 60 of the photograph, or 1.5 m, midway between the bands starting at rows 40 and
    // 80.
    EXPECT_TRUE(near(column.pixelColor(x, target.top() + target.height() * 3 / 10), QColor(200, 150, 90)));
    EXPECT_TRUE(ImageMatchesReference(column, u"archive_image_log_page"_s));
}

} // namespace LogArchiveDocumentsTest
