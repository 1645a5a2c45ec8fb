// The rules of adding a document on a SQLite database with archive settings of its own: the type
// check, the proposals of a link, compression and its question, the size limit, the pseudo kinds,
// further chosen files, and replacing a document's data with its description kept.

#include "ArchiveTestDescriptions.h"
#include "DatabaseClientRows.h"
#include "DatabaseTestServers.h"

#include "archive/commands/TAddDocumentController.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentsOfObject.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "schema/tables/TW_Record.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace AddDocumentControllerTest {

// The one project id that NewSet puts into a set, so FSet and the sets that Stored() reads
// afterwards look at the same documents.
const QString Project = u"PIT007"_s;

// The archive settings of the test database: PDF and text files of any size limit, "BIN" files
// never packed and at most 1 KB, "BIG" the same without links, pictures and everything else as
// the defaults have them; "DOC" files are not allowed.
constexpr char Settings[] =
    "[Documents]\nSmallCompression=5\n"
    "[DocumentTypes]\n1=PDF\n2=TXT\n3=BIN\n4=BIG\n5=JPG\n6=URL\n7=NULL\n8=ADCL\n9=RTF\n10=WGF\n11=WLO\n"
    "[BIN]\nCompression=FALSE\nMaxDBDocSize=1\n"
    "[BIG]\nCompression=FALSE\nMaxDBDocSize=1\nLinkToFile=FALSE\n"
    "[TXT]\nMaxDBDocSize=1\n";

// Gives a test its own temporary folder, settings file and SQLite database. A test drives a
// controller from Controller() through choosing the content, Next, SelectDescription where a
// description matters, and Finish. It then compares what the talk callbacks collected in Told and
// Asked, and reads the result back from the database through Stored() or
// DOCUMENTS_ReadDocumentItem instead of relying on the controller's own item.
class AddDocumentController : public ::testing::Test
{
protected:
    // The steps build on one another: the settings are written and closed before their path is
    // handed over, the connection is open before the tables are prepared, and the document tables
    // are made before NewSet reads from them. A failed ASSERT here leaves SetUp early, and
    // GoogleTest then skips the test body, so no test runs on a half-built database.
    void SetUp() override
    {
        QFile settings(FDir.filePath(u"archive.ini"_s));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(Settings);
        settings.close();
        FDatabase = TW_Borlex::CreateRoot<TWClass_Database>();
        FDatabase->INIT_CreatePhysicalLink(FDC_DataBase, u"SQLiteAddDocument"_s);
        TPJO_Database& physical = *FDatabase->WDODatabase();
        QString whyNot;
        ASSERT_TRUE(OpenTestConnection(physical, TTestBackend::SQLite, FDir.path(), whyNot)) << whyNot.toStdString();
        // Set before the tables are prepared and before any controller exists, so the limits and
        // allowed types from Settings are in place for whatever reads them later.
        physical.DatabaseDefs().FDBConfigFile = settings.fileName();
        physical.TABLES_UniquePrepareDatabase();
        FDatabase->DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
        AddDepthDescriptionType(*physical.DatabaseOTD());
        FSet = NewSet();
        // Only the message text is kept and the second argument is dropped, so the tests compare
        // texts alone. Entries pile up until a test clears Told.
        FTalk.Inform = [this](const QString& text, const QString&) { Told.append(text); };
        // Answer is read when the question comes, not when the callback is set, so a test can say
        // no to one question and yes to the next with the same controller.
        FTalk.AskYesNo = [this](const QString& text, const QString&, bool) {
            Asked.append(text);
            return Answer;
        };
    }

    // Builds a separate set and fills it from the database. SetUp uses it for FSet; Stored() uses
    // it for a fresh view that shows what was really written, whatever FSet holds in memory at
    // that moment.
    std::unique_ptr<TWClass_DocumentsOfObject> NewSet() const
    {
        auto set = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
        set->PRJID = Project;
        set->INVID = u"PROJECT"_s;
        set->LinkType = AdcTet_Project;
        FDatabase->DOCUMENTS_ReadDocumentsOfObject(*set);
        return set;
    }

    // Writes the bytes into the test folder and returns the full path. A file of the same name is
    // overwritten. The local QFile closes on return, so the bytes are on disk before a controller
    // opens the path. The check is an EXPECT because ASSERT works only in functions returning
    // void.
    QString File(const QString& name, const QByteArray& bytes) const
    {
        const QString fileName = FDir.filePath(name);
        QFile file(fileName);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return fileName;
    }

    // Without an argument the controller adds a document; with an item it replaces that one. A
    // test that needs a further callback sets it in FTalk before calling this, as the link test
    // does with ChooseSaveFile.
    std::unique_ptr<TAddDocumentController> Controller(TWClass_DocumentItem* old = nullptr)
    {
        return std::make_unique<TAddDocumentController>(*FDatabase, *FSet, old, FTalk);
    }

    // The documents of the project as the database holds them now.
    std::unique_ptr<TWClass_DocumentsOfObject> Stored() const { return NewSet(); }

    // Content that packing cannot shrink. The fixed seed makes every run get the same bytes, so
    // the outcome of the compression check does not vary; as the generator starts anew on each
    // call, 800 bytes are simply the first 800 of the 900.
    static QByteArray RandomBytes(int size)
    {
        QByteArray bytes(size, '\0');
        QRandomGenerator generator(17);
        // The bound is exclusive, so the values run from 0 to 255 and cover the whole byte range.
        for (char& byte : bytes)
            byte = static_cast<char>(generator.bounded(256));
        return bytes;
    }

    // Declared first so that it is destroyed last: members go in reverse order, so the set is gone
    // before the database, and the database before the folder that holds its file is removed.
    QTemporaryDir FDir;
    std::unique_ptr<TWClass_Database> FDatabase;
    std::unique_ptr<TWClass_DocumentsOfObject> FSet;
    TAddDocumentTalk FTalk;
    QStringList Told;
    QStringList Asked;
    bool Answer = true;
};

} // namespace AddDocumentControllerTest

using namespace AddDocumentControllerTest;

// Two names fail for want of a usable type: "plan" has no extension and "abcdefghi" has nine
// characters. "doc" is short enough to be a type but is not in the settings list, which gives a
// different message naming the type.
TEST_F(AddDocumentController, AFileWithoutAKnownTypeOrOfADisallowedTypeIsRefused)
{
    struct TCase
    {
        QString Name;
        QString Told;
    };
    const QString unknown = LocalizedString(2855);
    for (const TCase& c : {TCase{u"plan"_s, unknown}, TCase{u"plan.abcdefghi"_s, unknown},
                           TCase{u"letter.doc"_s, LocalizedStringFmt(2908, {u"DOC"_s}) + u'\n' + LocalizedString(2909)}}) {
        Told.clear();
        auto controller = Controller();
        EXPECT_FALSE(controller->AddFiles({File(c.Name, "x")})) << c.Name.toStdString();
        EXPECT_EQ(Told, QStringList{c.Told}) << c.Name.toStdString();
        EXPECT_FALSE(controller->HasSelection());
    }
    // An extension of eight characters is a type, one these settings do not allow.
    Told.clear();
    auto controller = Controller();
    // Asks the type check directly, without a file on disk, which shows that the length rule ends
    // between eight and nine characters: eight gives the "not allowed" message, nine the "unknown"
    // one.
    EXPECT_FALSE(controller->CheckType(u"ABCDEFGH"_s, u"x"_s));
    EXPECT_EQ(Told, QStringList{LocalizedStringFmt(2908, {u"ABCDEFGH"_s}) + u'\n' + LocalizedString(2909)});
    // Nothing was added to the set.
    controller.reset();
    EXPECT_EQ(FSet->DocumentItems()->Count(), 0);
}

// With several files the last one is the prepared one: AddedFileName names it, and Next puts the
// compression question for it. The others are handled in Finish, which asks nothing more. The name
// given to Next is ignored, and each document takes its file's base name.
TEST_F(AddDocumentController, ThreeFilesGiveThreeDocumentsWithOneDescriptionAndOneQuestion)
{
    // Random bytes pack larger: the question comes for the prepared file only.
    const QStringList files{File(u"a.pdf"_s, RandomBytes(900)), File(u"b.pdf"_s, RandomBytes(800)),
                            File(u"c.pdf"_s, RandomBytes(700))};
    auto controller = Controller();
    ASSERT_TRUE(controller->AddFiles(files));
    EXPECT_EQ(controller->AddedFileName(), files.last());
    EXPECT_TRUE(controller->Compress());
    EXPECT_FALSE(controller->StoreLink());
    ASSERT_TRUE(controller->Next(u"ignored for several"_s, QString()));
    ASSERT_EQ(Asked.size(), 1);
    // The message contains the percentage by which the data grew, which depends on the packed
    // size. So only the text ahead of the placeholder is compared, and the closing question is
    // checked separately at the end.
    EXPECT_TRUE(Asked.front().startsWith(LocalizedString(2987).section(u"%s"_s, 0, 0)))
        << Asked.front().toStdString();
    EXPECT_TRUE(Asked.front().endsWith(u'\n' + LocalizedString(2986)));
    // The description type is chosen first because the next line writes into the record of that
    // type. The one value entered here must turn up in all three stored documents.
    controller->SelectDescription(u"DOC_DEPT"_s);
    controller->Item().ADC_DESCRecord->SetValue(1, u"Core box"_s);
    const int32_t id = controller->Finish();
    EXPECT_EQ(controller->AddedDocs().size(), 3);
    // Finish returns a single id even for several files: the first entry of AddedDocs.
    EXPECT_EQ(controller->AddedDocs().front(), id);
    EXPECT_EQ(Asked.size(), 1);

    auto stored = Stored();
    ASSERT_EQ(stored->DocumentItems()->Count(), 3);
    QStringList names;
    for (qsizetype i = 0; i < 3; ++i) {
        TWClass_DocumentItem* item = stored->DocumentItems()->Item(i);
        names.append(item->ADC_NAME());
        EXPECT_EQ(item->ADC_DESC(), u"DOC_DEPT"_s);
        EXPECT_TRUE(item->ADC_FILE().isEmpty()) << "kept in the database";
        FDatabase->DOCUMENTS_LoadDocumentDescription(*item);
        ASSERT_TRUE(item->ADC_DESCRecord);
        EXPECT_EQ(item->ADC_DESCRecord->GetValue(1), u"Core box"_s);
    }
    // Sorted so that the comparison does not depend on the order in which the documents were
    // written or read back.
    names.sort();
    EXPECT_EQ(names, (QStringList{u"a"_s, u"b"_s, u"c"_s}));
}

// Both cases only propose a link: AddFiles succeeds, and StoreLink is switched on with a message
// saying why. PDF has no MaxDBDocSize in the settings, so size does not lead to a refusal here.
TEST_F(AddDocumentController, ASixMegabyteFileProposesALinkAndRelatedFilesDoToo)
{
    auto controller = Controller();
    ASSERT_TRUE(controller->AddFiles({File(u"big.pdf"_s, QByteArray(6 * 1024 * 1024, 'b'))}));
    EXPECT_EQ(Told, QStringList{LocalizedStringFmt(2208, {5})});
    EXPECT_TRUE(controller->StoreLink());
    EXPECT_TRUE(controller->StorageChoice());
    EXPECT_EQ(controller->StorageHint(), LocalizedString(2869));

    Told.clear();
    // Only map.pdf is handed to AddFiles; the controller finds map.prj itself because it lies
    // beside it with the same base name. The PDF has just four bytes, so its size cannot be the
    // reason for the proposal.
    File(u"map.prj"_s, "p");
    auto related = Controller();
    ASSERT_TRUE(related->AddFiles({File(u"map.pdf"_s, "%PDF")}));
    EXPECT_EQ(Told, QStringList{LocalizedString(2205) + u"\n\n"_s + LocalizedString(2207)});
    EXPECT_TRUE(related->StoreLink());
}

TEST_F(AddDocumentController, TheCompressionQuestionTellsThePercentAndNoStoresThePlainBytes)
{
    // 1000 bytes packed into 970 save 3.0 percent, less than 5.
    EXPECT_EQ(TAddDocumentController::CompressionQuestion(1000, 970, 5),
              LocalizedStringFmt(2984, {u"3.0"_s}) + u'\n' + LocalizedString(2986));
    // Packing made the data larger: 1020 against 1000 is 20 bytes more, or 2.0 percent, so the
    // message for growth is used instead of the one for a small saving.
    EXPECT_EQ(TAddDocumentController::CompressionQuestion(1000, 1020, 5),
              LocalizedStringFmt(2987, {u"2.0"_s}) + u'\n' + LocalizedString(2986));
    // Half the size is saved, far above the 5 percent threshold. An empty text means there is
    // nothing to ask.
    EXPECT_TRUE(TAddDocumentController::CompressionQuestion(1000, 500, 5).isEmpty());
    EXPECT_TRUE(TAddDocumentController::CompressionQuestion(1000, 950, 5).isEmpty()) << "5.0 is not below 5";

    const QByteArray plain = RandomBytes(1000);
    // No does not stop the process: Next still returns true, and the document goes in unpacked,
    // with ADC_SIZE at the full 1000 bytes and the data equal to the file's.
    Answer = false;
    auto controller = Controller();
    ASSERT_TRUE(controller->AddFiles({File(u"noise.pdf"_s, plain)}));
    ASSERT_TRUE(controller->Next(u"Noise"_s, QString()));
    ASSERT_EQ(Asked.size(), 1);
    controller->SelectDescription(u"DOC_DEPT"_s);
    const int32_t id = controller->Finish();
    auto stored = FDatabase->DOCUMENTS_ReadDocumentItem(id);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->DataCompressed());
    EXPECT_EQ(stored->ADC_SIZE(), 1000);
    EXPECT_EQ(stored->ADC_NAME(), u"Noise"_s);
    FDatabase->DOCUMENTS_ReadDocumentData(*stored, false);
    ASSERT_TRUE(stored->ADC_DATA);
    EXPECT_EQ(stored->ADC_DATA->Data(), plain);
}

// The limit is 1 KB and the file has 2000 bytes. A run of equal characters would pack to far below
// the limit, but both types have Compression=FALSE, so the plain size counts and Next refuses.
TEST_F(AddDocumentController, ADocumentOverTheLimitIsRefusedWithWhatTheTypeAllows)
{
    struct TCase
    {
        QString File;
        // Number of the middle paragraph, the part that depends on the type: BIN may still be
        // stored as a link, while BIG has LinkToFile=FALSE and gets another text.
        uint16_t Middle;
    };
    for (const TCase& c : {TCase{u"limit.bin"_s, 2866}, TCase{u"nolink.big"_s, 2915}}) {
        Told.clear();
        auto controller = Controller();
        ASSERT_TRUE(controller->AddFiles({File(c.File, QByteArray(2000, 'x'))}));
        EXPECT_FALSE(controller->Compress()) << "never packed";
        EXPECT_FALSE(controller->Next(u"Two"_s, QString()));
        EXPECT_EQ(Told, QStringList{LocalizedStringFmt(2914, {1}) + u"\n\n"_s + LocalizedString(c.Middle) +
                                    u"\n\n"_s + LocalizedString(2867)})
            << c.File.toStdString();
        EXPECT_FALSE(controller->Item().ADC_DATA) << "the content is dropped";
    }
    EXPECT_EQ(FSet->DocumentItems()->Count(), 0);
}

// The small file stands last on purpose, since the last one is prepared and checked in Next. The
// two large ones therefore get past step 1 and are caught in Finish, which skips them, adds the
// rest and does not throw.
TEST_F(AddDocumentController, AFurtherFileOverTheLimitIsNotWrittenAndNamedOnce)
{
    // "a.txt" is small enough, "b.txt" and "c.txt" are not (the limit is 1 KB of packed bytes).
    const QStringList files{File(u"b.txt"_s, RandomBytes(3000)), File(u"c.txt"_s, RandomBytes(2500)),
                            File(u"a.txt"_s, "short text")};
    auto controller = Controller();
    ASSERT_TRUE(controller->AddFiles(files));
    ASSERT_TRUE(controller->Next(u"several"_s, QString()));
    controller->SelectDescription(u"DOC_DEPT"_s);
    // Drops whatever was told up to here, so that the comparison below covers Finish alone: one
    // message listing both skipped files.
    Told.clear();
    controller->Finish();
    EXPECT_EQ(controller->AddedDocs().size(), 1);
    EXPECT_EQ(Told, QStringList{LocalizedStringFmt(2914, {1}) + u"\n\nb.txt\nc.txt"_s});
    EXPECT_EQ(Stored()->DocumentItems()->Count(), 1);
}

// An unreadable file, unlike one that is too large, fails the whole Finish: it throws, and no
// document of the batch stays. The controller remains usable, so a second Finish without another
// Next adds all three.
TEST_F(AddDocumentController, AFurtherFileThatCannotBeReadLeavesNothingWrittenAndAnotherTryAddsAll)
{
    const QStringList files{File(u"a.pdf"_s, RandomBytes(900)), File(u"b.pdf"_s, RandomBytes(800)),
                            File(u"c.pdf"_s, RandomBytes(700))};
    auto controller = Controller();
    ASSERT_TRUE(controller->AddFiles(files));
    ASSERT_TRUE(controller->Next(u"several"_s, QString()));
    // Counted after Next, so the later comparison holds whether or not the prepared item is
    // already in the set by then. Finish must put the set back to this state.
    const qsizetype before = FSet->DocumentItems()->Count();
    // Renaming the middle file makes it unreadable after the choice was accepted, so the failure
    // falls into Finish and not into AddFiles or Next.
    ASSERT_TRUE(QFile::rename(files[1], files[1] + u".away"_s));
    EXPECT_ANY_THROW(controller->Finish());
    EXPECT_TRUE(controller->AddedDocs().isEmpty());
    EXPECT_EQ(Stored()->DocumentItems()->Count(), 0) << "the first document went with the failing one";
    EXPECT_EQ(FSet->DocumentItems()->Count(), before);

    ASSERT_TRUE(QFile::rename(files[1] + u".away"_s, files[1]));
    const int32_t id = controller->Finish();
    EXPECT_EQ(controller->AddedDocs().size(), 3);
    EXPECT_EQ(controller->AddedDocs().front(), id);
    auto stored = Stored();
    QStringList names;
    for (qsizetype i = 0; i < stored->DocumentItems()->Count(); ++i)
        names.append(stored->DocumentItems()->Item(i)->ADC_NAME());
    names.sort();
    EXPECT_EQ(names, (QStringList{u"a"_s, u"b"_s, u"c"_s}));
}

// Here the failing file is the first of two, b.pdf being the prepared one, and a description is
// filled in. The second Finish must find a usable description table and still have the entered
// value, so that both documents read back "Core box".
TEST_F(AddDocumentController, AFailedFirstAddWithADescriptionLeavesItsTableForTheNextTry)
{
    // The description type's table does not exist yet: the first document of the type makes it.
    const QStringList files{File(u"a.pdf"_s, RandomBytes(900)), File(u"b.pdf"_s, RandomBytes(800))};
    auto controller = Controller();
    ASSERT_TRUE(controller->AddFiles(files));
    ASSERT_TRUE(controller->Next(u"several"_s, QString()));
    controller->SelectDescription(u"DOC_DEPT"_s);
    controller->Item().ADC_DESCRecord->SetValue(1, u"Core box"_s);
    ASSERT_TRUE(QFile::rename(files[0], files[0] + u".away"_s));
    EXPECT_ANY_THROW(controller->Finish());
    EXPECT_EQ(Stored()->DocumentItems()->Count(), 0);

    ASSERT_TRUE(QFile::rename(files[0] + u".away"_s, files[0]));
    const int32_t id = controller->Finish();
    EXPECT_EQ(controller->AddedDocs().size(), 2);
    auto stored = Stored();
    ASSERT_EQ(stored->DocumentItems()->Count(), 2);
    for (qsizetype i = 0; i < 2; ++i) {
        TWClass_DocumentItem* item = stored->DocumentItems()->Item(i);
        FDatabase->DOCUMENTS_LoadDocumentDescription(*item);
        ASSERT_TRUE(item->ADC_DESCRecord);
        EXPECT_EQ(item->ADC_DESCRecord->GetValue(1), u"Core box"_s) << item->ADC_NAME().toStdString();
    }
    EXPECT_NE(stored->DocumentItems()->FindItemByID(id), nullptr);
}

// The graphics window's graphic handed over (a new one, as the window makes it).
std::unique_ptr<TADCAddGraphic> HandedOverGraphic(TGRFADCAddType addType, bool layout)
{
    // The description becomes the document name the controller proposes, and the layout flag
    // stands for what the page shows at the moment, which need not be the kind the user picks
    // later.
    auto graphic = std::make_unique<TADCAddGraphic>();
    graphic->AddType = addType;
    graphic->GraphicData = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->GraphicData->SetDescription(u"Section A"_s);
    graphic->GraphicData->SetIsLayout(layout);
    graphic->WasNewGraphic = true;
    graphic->MustSaveIfLink = true;
    // A fixed date instead of the current one, so the test can expect exactly 14.03.2026 in the
    // stored document.
    graphic->ADCStoreDate = QDateTime(QDate(2026, 3, 14), QTime(9, 30));
    return graphic;
}

// PrepareGraphic proposes the type from what the page shows, while Finish stores the type of the
// chosen kind. In the second row the page shows a graphic, so WGF is proposed, but ad_layout was
// chosen and WLO is stored. In the last row it is the other way round, and the reported kind stays
// grfad_layout although a graphic was stored.
TEST_F(AddDocumentController, TheCurrentGraphicOrLayoutIsStoredAsTheKindChosen)
{
    const struct
    {
        TADCAddType Kind;
        TGRFADCAddType HandedOver;
        bool PageShowsLayout;
        QString ProposedType;
        QString StoredType;
        bool StoredAsLayout;
        TGRFADCAddType Reported;
    } cases[] = {
        {ad_grafik, grfad_grafik, false, u"WGF"_s, u"WGF"_s, false, grfad_grafik},
        {ad_layout, grfad_grafik, false, u"WGF"_s, u"WLO"_s, true, grfad_layout},
        {ad_layout, grfad_dbgrafik, false, u"WGF"_s, u"WLO"_s, true, grfad_dblayout},
        {ad_grafik, grfad_layout, true, u"WLO"_s, u"WGF"_s, false, grfad_layout},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.StoredType.toStdString() + " from " + std::to_string(c.HandedOver));
        auto controller = Controller();
        EXPECT_FALSE(controller->HasGraphic());
        // The graphic is handed over before the kind is set, and both come before PrepareGraphic,
        // which needs them to fill the item.
        controller->SetGraphic(HandedOverGraphic(c.HandedOver, c.PageShowsLayout));
        ASSERT_TRUE(controller->HasGraphic());
        controller->SetKind(c.Kind);
        ASSERT_TRUE(controller->PrepareGraphic());
        EXPECT_EQ(controller->Item().ADC_TYPE(), c.ProposedType);
        EXPECT_EQ(controller->Item().ADC_NAME(), u"Section A"_s) << "the graphic's description";
        EXPECT_FALSE(controller->StoreLink()) << "kept in the database at first";
        ASSERT_TRUE(controller->Next(u"Section A 1:100"_s, QString()));
        const int32_t id = controller->Finish();
        EXPECT_EQ(controller->GraphicAddType(), c.Reported);
        EXPECT_TRUE(controller->WasNewGraphic());

        auto stored = Stored();
        // Looked up by id, not by position or count, because the rounds of the loop all add to the
        // same project.
        TWClass_DocumentItem* item = stored->DocumentItems()->FindItemByID(id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ADC_TYPE(), c.StoredType);
        EXPECT_EQ(item->ADC_NAME(), u"Section A 1:100"_s);
        EXPECT_EQ(Ext_DateToStrDMY(item->ADC_DATETIME()), u"14.03.2026"_s);
        FDatabase->DOCUMENTS_ReadDocumentData(*item, true);
        ASSERT_TRUE(item->ADC_DATA);
        auto loaded = TW_Borlex::CreateRoot<TWClass_Graphic>();
        // Loads the stored bytes into a new graphic to show that the layout flag inside the data
        // agrees with the document type. The name typed in Next changes the document only: the
        // graphic keeps "Section A" as its description.
        loaded->LoadFromBytes(item->ADC_DATA->Data());
        EXPECT_EQ(loaded->IsLayout(), c.StoredAsLayout);
        EXPECT_EQ(loaded->Description(), u"Section A"_s);
    }
}

TEST_F(AddDocumentController, ALinkToAGraphicWithoutItsFileSavesItFirstAndShowsTheLink)
{
    QStringList filters;
    // Returns a path without an extension, so the test can see the controller append one. The
    // callback holds a reference to the local filters, so it must not be called after this test's
    // body ends.
    FTalk.ChooseSaveFile = [&](const QString& filter) {
        filters.append(filter);
        return FDir.filePath(u"section"_s);
    };
    auto controller = Controller();
    controller->SetGraphic(HandedOverGraphic(grfad_grafik, false));
    controller->SetKind(ad_grafik);
    ASSERT_TRUE(controller->PrepareGraphic());
    ASSERT_TRUE(controller->StorageChoice());
    controller->SetStoreLink(true);

    // No keeps the user in step 1 with nothing saved.
    Answer = false;
    EXPECT_FALSE(controller->Next(u"Section A"_s, QString()));
    EXPECT_EQ(Asked, QStringList{LocalizedString(2960)});
    EXPECT_TRUE(filters.isEmpty());

    // Yes saves it with the graphic's extension and shows the link before going on.
    Answer = true;
    // Returns false although the file was saved: the user stays in step 1 to see the link, and the
    // following Next goes on without asking. The two entries in Asked are the earlier No and this
    // Yes.
    EXPECT_FALSE(controller->Next(u"Section A"_s, QString()));
    const QString saved = FDir.filePath(u"section.WGF"_s);
    ASSERT_TRUE(QFile::exists(saved));
    EXPECT_EQ(filters, QStringList{LocalizedString(1564)});
    EXPECT_EQ(Told, QStringList{LocalizedString(2961)});
    EXPECT_EQ(controller->LinkName(), FDatabase->DOCUMENTS_GetAliasFileName(saved));
    ASSERT_TRUE(controller->Next(u"Section A"_s, QString()));
    EXPECT_EQ(Asked.size(), 2) << "asked no more once saved";
    const int32_t id = controller->Finish();
    auto stored = Stored();
    TWClass_DocumentItem* item = stored->DocumentItems()->FindItemByID(id);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->StoredInDB());
    // The document keeps the alias form of the name, the same that LinkName showed, so it has to
    // be turned back into a real path before it can be compared with the saved file.
    EXPECT_EQ(FDatabase->DOCUMENTS_GetDocumentFileName(item->ADC_FILE()), saved);
    auto loaded = TW_Borlex::CreateRoot<TWClass_Graphic>();
    loaded->LoadFromFileExt(saved, nullptr);
    EXPECT_EQ(loaded->Description(), u"Section A"_s);
}

// These kinds start from SetKind without a chosen file. For an address, the text given to Next
// serves as both the name and the link. For ad_null an empty name is accepted and replaced by a
// standard text. For a new RTF document, PrepareNewRTF supplies the content.
TEST_F(AddDocumentController, AnAddressKeepsItsNameAndANewRTFDocumentHoldsRTFText)
{
    auto controller = Controller();
    ASSERT_TRUE(controller->PseudoKindAllowed(ad_url));
    controller->SetKind(ad_url);
    ASSERT_TRUE(controller->Next(u"https://example.org/plan"_s, QString()));
    controller->SelectDescription(u"DOC_DEPT"_s);
    const int32_t url = controller->Finish();
    auto stored = FDatabase->DOCUMENTS_ReadDocumentItem(url);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ADC_TYPE(), u"URL"_s);
    EXPECT_EQ(stored->ADC_NAME(), u"https://example.org/plan"_s);
    EXPECT_EQ(stored->ADC_FILE(), u"https://example.org/plan"_s);

    auto without = Controller();
    without->SetKind(ad_null);
    ASSERT_TRUE(without->Next(QString(), QString()));
    EXPECT_EQ(without->Item().ADC_NAME(), LocalizedString(2920));

    auto rtf = Controller();
    rtf->SetKind(ad_new);
    ASSERT_TRUE(rtf->PrepareNewRTF());
    EXPECT_FALSE(rtf->StoreLink());
    ASSERT_TRUE(rtf->Next(u"Notes"_s, QString()));
    rtf->SelectDescription(u"DOC_DEPT"_s);
    const int32_t notes = rtf->Finish();
    auto note = FDatabase->DOCUMENTS_ReadDocumentItem(notes);
    ASSERT_TRUE(note);
    FDatabase->DOCUMENTS_ReadDocumentData(*note, true);
    ASSERT_TRUE(note->ADC_DATA);
    EXPECT_EQ(QString::fromLatin1(note->ADC_DATA->Data()), NewRTFDocumentText());
    EXPECT_TRUE(NewRTFDocumentText().startsWith(u"{\\rtf1\\ansi"_s));
}

TEST_F(AddDocumentController, ReplacingWithTheSameDescriptionTypeKeepsItsValues)
{
    auto first = Controller();
    ASSERT_TRUE(first->AddFiles({File(u"old.pdf"_s, "%PDF old")}));
    ASSERT_TRUE(first->Next(u"Old plan"_s, QString()));
    first->SelectDescription(u"DOC_DEPT"_s);
    first->Item().ADC_DESCRecord->SetValue(1, u"Survey 2019"_s);
    const int32_t oldID = first->Finish();
    // Finish has also entered the new document in FSet, which is where the item to be replaced is
    // taken from. The id is kept separately, so the checks after the replacement do not need this
    // pointer.
    TWClass_DocumentItem* old = FSet->FindADCObjectByID(oldID);
    ASSERT_NE(old, nullptr);

    auto replace = Controller(old);
    EXPECT_TRUE(replace->Replacing());
    ASSERT_TRUE(replace->AddFiles({File(u"new.pdf"_s, "%PDF new")}));
    ASSERT_TRUE(replace->Next(u"New plan"_s, QString()));
    // Written in lower case to show that the type is compared without regard to case: it still
    // counts as the old document's type, so its values are carried over instead of starting with
    // an empty record.
    replace->SelectDescription(u"doc_dept"_s);
    ASSERT_TRUE(replace->Item().ADC_DESCRecord);
    EXPECT_EQ(replace->Item().ADC_DESCRecord->GetValue(1), u"Survey 2019"_s);
    const int32_t newID = replace->Finish();
    EXPECT_NE(newID, oldID);
    auto after = Stored();
    EXPECT_EQ(after->FindADCObjectByID(oldID), nullptr) << "the replaced document is deleted";
    EXPECT_EQ(after->DocumentItems()->Count(), 1);
    auto stored = FDatabase->DOCUMENTS_ReadDocumentItem(newID);
    ASSERT_TRUE(stored);
    FDatabase->DOCUMENTS_LoadDocumentDescription(*stored);
    EXPECT_EQ(stored->ADC_DESCRecord->GetValue(1), u"Survey 2019"_s);
}

// Needs no fixture, as LayoutAddType is static and works without a database. Whether the graphic
// came from the archive is kept, and lists become single layouts: grfad_dblayoutlist gives
// grfad_dblayout, while grfad_layout stays as it is.
TEST(AddDocumentRules, ALayoutOfAnArchivedGraphicIsReportedAsAnArchivedLayout)
{
    // The first element spells out std::pair because the list takes its element type from it; the
    // bare braces after it could not supply one.
    for (const auto& [handedOver, stored] :
         {std::pair{grfad_grafik, grfad_layout}, {grfad_layoutlist, grfad_layout}, {grfad_dbgrafik, grfad_dblayout},
          {grfad_dblayoutlist, grfad_dblayout}, {grfad_layout, grfad_layout}})
        EXPECT_EQ(TAddDocumentController::LayoutAddType(handedOver), stored) << int(handedOver);
}

// The open database file itself, here under another name, is refused as a document: reading and
// closing it would drop the connection's locks, and the next other program reading the database
// would delete the write-ahead log the program goes on writing into.
TEST_F(AddDocumentController, TheOpenDatabaseFileIsRefusedAndKeepsItsLocks)
{
    TPJO_Database& physical = *FDatabase->WDODatabase();
    const QString database = QFileInfo(physical.DesktopDBFileName()).absoluteFilePath();
    const QString link = FDir.filePath(u"plan.pdf"_s);
    // The link has the name of an allowed type, so the type check lets it pass and the refusal
    // must come from recognising the file behind it.
    ASSERT_TRUE(QFile::link(database, link));
    physical.ExecuteSQL(u"CREATE TABLE KEPT_ROWS (A INTEGER)"_s);
    physical.ExecuteSQL(u"INSERT INTO KEPT_ROWS (A) VALUES (1)"_s);
    // A precondition of the test: without a write-ahead log at this point, the later check that it
    // is still there would prove nothing.
    ASSERT_TRUE(QFileInfo::exists(database + u"-wal"_s));
    auto controller = Controller();
    QStringList raised;
    try {
        // Runs all steps, so the refusal may come from any of them. If nothing is thrown, raised
        // stays empty, value(0) gives an empty string and the comparison below fails.
        if (controller->AddFiles({link}) && controller->Next(u"plan"_s, QString()))
            controller->Finish();
    } catch (const EBorlexError& e) {
        raised = e.Errors();
    }
    EXPECT_EQ(raised.value(0), LocalizedStringFmt(11990, {TWVariant::FromString(link)}))
        << Told.join(u'|').toStdString() << Asked.join(u'|').toStdString();
    EXPECT_EQ(Stored()->DocumentItems()->Count(), 0);
    // Another program reads the database; the program's next row reaches it all the same.
    EXPECT_EQ(DatabaseClientRows(TTestBackend::SQLite, database, u"SELECT COUNT(*) FROM KEPT_ROWS"_s),
              QStringList{u"1"_s});
    EXPECT_TRUE(QFileInfo::exists(database + u"-wal"_s));
    physical.ExecuteSQL(u"INSERT INTO KEPT_ROWS (A) VALUES (2)"_s);
    // The count of 2 proves that the row written after the other program's visit went into a log
    // that others still read. The two earlier checks alone would not show that.
    EXPECT_EQ(DatabaseClientRows(TTestBackend::SQLite, database, u"SELECT COUNT(*) FROM KEPT_ROWS"_s),
              QStringList{u"2"_s});
}
