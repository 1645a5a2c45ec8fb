// Variable pictures of archive documents on a SQLite project database: a frame query whose three
// records each name one document of the frame's object gives three documents and three pages,
// run through the frame-query runner; a name without document is a problem.

#include "DatabaseTestServers.h"
#include "ObjectTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TW_TestObjectFrame.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TADC_Types.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentsOfObjects.h"
#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TADCGraphicADCs.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "logs/elements/TW_DrawVarPicture.h"
#include "logs/hooks/IBorlexDocumentPlayer.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQUserSQL.h"
#include "sql/TWDO_DF_DDLCommand.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace VarPictureDocumentsTestDetail {

// Gives each test a SQLite project database in a temporary folder that holds three documents of
// one test borehole, plus a frame carrying that borehole and a query, with a variable picture
// element inside the frame. A test sets the macro and, where it wants the query, the data source,
// calls CreateElementPictures and reads back names, page count and problem text. The steps of the
// setup build on each other: the tables come before the documents, and the object's INVID is taken
// before the documents are stored under it.
class VarPictureDocuments : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FDatabase = TW_Borlex::CreateRoot<TWClass_Database>();
        FDatabase->INIT_CreatePhysicalLink(FDC_DataBase, u"SQLiteVarPictures"_s);
        TPJO_Database& physical = *FDatabase->WDODatabase();
        QString whyNot;
        // A fatal failure here ends SetUp, and the test framework then skips the test body, so no
        // test runs against a database that did not open.
        ASSERT_TRUE(OpenTestConnection(physical, TTestBackend::SQLite, FDir.path(), whyNot))
            << whyNot.toStdString();
        physical.TABLES_UniquePrepareDatabase();
        FDatabase->DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);

        FGraphic = TW_FakeGraphic::Create();
        FCache = TW_Borlex::CreateRoot<TWClass_DocumentsOfObjects>();
        FGraphic->Documents = FCache.get();
        // The graphic takes over the frame and hands back a plain pointer, which stays usable as
        // long as FGraphic lives.
        FFrame = FGraphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
        FFrame->Database = FDatabase.get();
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        loaded->Initialize(TestBorehole().release(), false, QString());
        // The INVID is read now because the loaded object moves into the frame two steps later;
        // AddDocument needs it as the owner of the documents.
        FOwner = loaded->ObjectINVID();
        ASSERT_FALSE(FOwner.isEmpty());
        FFrame->SetFirstObject(std::move(loaded));
        FFrame->ObjectINVID = FOwner;
        for (const QString& name : {u"Core 1"_s, u"Core 2"_s, u"Core 3"_s})
            AddDocument(name);

        FQuery = TW_Borlex::CreateRoot<TWClass_WQSingleQuery>();
        FQuery->SetQueryType(wqsqt_UserSQL);
        // The WHERE condition compares two literals and no column, so it passes the whole table or
        // nothing. It yields three records because SetUp stores just three documents; ORDER BY
        // fixes the sequence that Names() is compared with.
        FQuery->UserSQL()->SetSQL(u"SELECT ADC_NAME FROM "_s +
                                  physical.WDO_GetPrefixTabName(u"ADC_ADCDATA"_s) +
                                  u" WHERE '$INVID$' <> '' ORDER BY ADC_NAME"_s);
        // Tests that want the query pass this same name to SetMacroDataSource.
        FFrame->SourceQueryName = u"Cores"_s;
        FFrame->SourceQuery = FQuery.get();

        FElement = FFrame->Add(TW_Borlex::CreateRoot<TWClass_DrawVarPicture>());
        TWClass_PictureDataSource* source = FElement->PictureDataSource();
        // Archive documents with the location link are the common starting point; the tests change
        // the macro, the data source or the SQL from here.
        source->SetVarPictureSource(gvps_adc);
        source->SetPictureADCLink(gpadcl_location);
    }

    // Puts the name into the content so that a test can tell which document was read: "Core 2"
    // becomes "%PDF-1.4 Core 2", 9 + 6 = 15 bytes, and that count is stored as the size. FOwner
    // must be set before the call.
    void AddDocument(const QString& name)
    {
        auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
        item->SetADC_NAME(name);
        item->SetADC_TYPE(u"PDF"_s);
        // The project link is the first six characters of the owner's INVID, so both links come
        // from the same object.
        item->SetADCLink_PRJID(FOwner.left(6));
        item->SetADCLink_INVID(FOwner);
        const QByteArray content("%PDF-1.4 " + name.toUtf8());
        item->ADC_DATA = std::make_unique<TBorlexStream>(content);
        item->SetADC_SIZE(int32_t(content.size()));
        FDatabase->DOCUMENTS_AddDocument(*item, true);
    }

    // Lists the names in page order. ADCList is dereferenced unchecked, so the element must have a
    // list.
    QStringList Names() const
    {
        QStringList names;
        const TWClass_DocumentItems& list = *FElement->GraphicADCs().ADCList;
        for (qsizetype i = 0; i < list.Count(); ++i)
            names.append(list.Item(i)->ADC_NAME());
        return names;
    }

    // Declared first and so destroyed last: the folder is removed after the database stored in it
    // is gone.
    QTemporaryDir FDir;
    std::unique_ptr<TWClass_Database> FDatabase;
    std::unique_ptr<TW_FakeGraphic> FGraphic;
    std::unique_ptr<TWClass_DocumentsOfObjects> FCache;
    std::unique_ptr<TWClass_WQSingleQuery> FQuery;
    // Not owned here: the graphic holds the frame, and the frame holds the element.
    TW_TestObjectFrame* FFrame = nullptr;
    TWClass_DrawVarPicture* FElement = nullptr;
    QString FOwner;
};

// The macro is translated once per record, so the three records give three names, and each is
// looked up among the documents. The exceptions are checked first so that a failing query shows
// its own text.
TEST_F(VarPictureDocuments, EachRecordOfTheFrameQueryNamesADocumentOnAPageOfItsOwn)
{
    TWClass_PictureDataSource* source = FElement->PictureDataSource();
    source->SetPictureSourceMacro(u"$ADC_NAME$"_s);
    source->SetMacroDataSource(u"Cores"_s);
    FElement->CreateElementPictures();
    EXPECT_TRUE(FGraphic->Exceptions.isEmpty()) << FGraphic->Exceptions.join(u'\n').toStdString();
    EXPECT_EQ(source->PictureType(), gpt_adc);
    EXPECT_EQ(Names(), (QStringList{u"Core 1"_s, u"Core 2"_s, u"Core 3"_s}));
    EXPECT_EQ(FElement->CALC_GetPageCount(), 3);
    EXPECT_TRUE(FElement->GraphicADCs().ActProblem.isEmpty());
}

// Without a data source the macro is plain text and names one document, although the frame still
// has its query.
TEST_F(VarPictureDocuments, TheObjectsDocumentOfTheTranslatedNameIsShown)
{
    TWClass_PictureDataSource* source = FElement->PictureDataSource();
    source->SetPictureSourceMacro(u"Core 2"_s);
    FElement->CreateElementPictures();
    EXPECT_EQ(Names(), QStringList{u"Core 2"_s});
    EXPECT_EQ(FElement->CALC_GetPageCount(), 1);

    // A name without document: 2956 with the name, reported with the data-source solution.
    source->SetPictureSourceMacro(u"Core 9"_s);
    // The element still held the page of "Core 2", so a count of 0 also shows that a failed lookup
    // drops the earlier result.
    FElement->CreateElementPictures();
    EXPECT_EQ(FElement->CALC_GetPageCount(), 0);
    EXPECT_EQ(FElement->GraphicADCs().ActProblem, LocalizedStringFmt(2956, {u"Core 9"_s}));
    TWL_ProblemInfo info;
    FElement->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 1);
    EXPECT_EQ(info.TheProblemStr, LocalizedStringFmt(2956, {u"Core 9"_s}));
    EXPECT_EQ(info.TheLoesung, 3164);
    // The documents changed in this database: the element looks again.
    EXPECT_TRUE(FElement->DOCUMENTS_ADCDataChanged(FDatabase.get()));
    auto other = TW_Borlex::CreateRoot<TWClass_Database>();
    EXPECT_FALSE(FElement->DOCUMENTS_ADCDataChanged(other.get()));
}

// Text around the field is kept, so the records ask for "Core 1 old", "Core 2 old" and "Core 3
// old". The reported problem names the first of them.
TEST_F(VarPictureDocuments, RecordsNamingNoDocumentAreAProblem)
{
    TWClass_PictureDataSource* source = FElement->PictureDataSource();
    source->SetPictureSourceMacro(u"$ADC_NAME$ old"_s);
    source->SetMacroDataSource(u"Cores"_s);
    FElement->CreateElementPictures();
    EXPECT_EQ(FElement->CALC_GetPageCount(), 0);
    EXPECT_EQ(FElement->GraphicADCs().ActProblem, LocalizedStringFmt(2956, {u"Core 1 old"_s}));
}

// A player that takes every file and remembers what it was given.
class TRecordingPlayer : public IBorlexDocumentPlayer
{
public:
    // Reads the file during the call, so Content no longer depends on it afterwards; a file that
    // cannot be opened leaves Content empty. The delete request is recorded but not carried out.
    bool PlayDocument(const QString& fileName, bool mustDelete) override
    {
        FileName = fileName;
        MustDelete = mustDelete;
        QFile file(fileName);
        Content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        return true;
    }
    void ShowAndPlay(const QPoint& centerPos) override { Shown = centerPos; }

    QString FileName;
    bool MustDelete = false;
    QByteArray Content;
    QPoint Shown{-1, -1};
};

// Play answers false while no document is current, and true once a list item has been made
// current.
TEST_F(VarPictureDocuments, TheCurrentDocumentPlaysFromAFileThePlayerDeletes)
{
    TRecordingPlayer player;
    EXPECT_FALSE(FElement->Play(player, QPoint(300, 200)));
    TWClass_PictureDataSource* source = FElement->PictureDataSource();
    source->SetPictureSourceMacro(u"Core 2"_s);
    FElement->CreateElementPictures();
    ASSERT_EQ(FElement->CALC_GetPageCount(), 1);
    source->CurrentADCObject = FElement->GraphicADCs().ADCList->Item(0);
    EXPECT_TRUE(FElement->Play(player, QPoint(300, 200)));
    EXPECT_EQ(player.Content, QByteArray("%PDF-1.4 Core 2"));
    EXPECT_TRUE(player.MustDelete);
    EXPECT_EQ(player.Shown, QPoint(300, 200));
    // The recording player leaves the file in place, so the test removes it.
    QFile::remove(player.FileName);
}

// A query without records reports 1662, not the 2956 of a name without document, so the two causes
// stay distinguishable.
TEST_F(VarPictureDocuments, AQueryWithoutRecordsIsAProblem)
{
    FQuery->UserSQL()->SetSQL(u"SELECT ADC_NAME FROM "_s +
                              FDatabase->WDODatabase()->WDO_GetPrefixTabName(u"ADC_ADCDATA"_s) +
                              u" WHERE ADC_NAME = 'none' AND '$INVID$' <> ''"_s);
    TWClass_PictureDataSource* source = FElement->PictureDataSource();
    source->SetPictureSourceMacro(u"$ADC_NAME$"_s);
    source->SetMacroDataSource(u"Cores"_s);
    FElement->CreateElementPictures();
    EXPECT_EQ(FElement->CALC_GetPageCount(), 0);
    EXPECT_EQ(FElement->GraphicADCs().ActProblem, LocalizedString(1662));
    TWL_ProblemInfo info;
    FElement->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblemStr, LocalizedString(1662));
}

} // namespace VarPictureDocumentsTestDetail
