// The paper formats: the built-in list, the orientation-free key, and the installation's own
// formats in "PAPERSIZES.SYS".
#include "StreamFuzzCheck.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/TW_PaperSize.h"
#include "graphics/elements/TW_PaperSizes.h"
#include "graphicswindow/TW_SystemPaperSizes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SystemPaperSizesTestDetail {

// Returns an empty array both for an empty file and for one that cannot be opened. Where the
// difference matters, the tests check for the file or its content separately.
QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace SystemPaperSizesTestDetail

using namespace SystemPaperSizesTestDetail;

// The key is the shorter side, a plus sign and the longer side in thousandths of a centimetre, so
// A4 with 21 x 29.7 cm gives "21000+29700". Turning a sheet leaves its key as it is.
TEST(PaperSizes, TheBuiltInFormatsAreFoundByTheirKeyInEitherOrientation)
{
    auto sizes = TW_Borlex::CreateRoot<TWClass_PaperSizes>();
    sizes->AddSystemPaperSizes();
    ASSERT_EQ(sizes->PaperSizeCount(), 22);
    EXPECT_EQ(sizes->PaperSize(0)->Name(), u"A0"_s);
    EXPECT_EQ(sizes->PaperSize(21)->Name(), u"4 x 6 Card"_s);
    const struct
    {
        QString Key;
        qsizetype Index;
    } cases[] = {
        {u"21000+29700"_s, 4},  // A4
        {u"21590+27940"_s, 15}, // Letter
        {u"29700+21000"_s, -1}, // the longer side never comes first
        {u"2600+370"_s, -1},    // shorter than 9 characters: never found
        {u"1+2"_s, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sizes->GetIndexByIdent(c.Key), c.Index) << c.Key.toStdString();
    TWClass_PaperSize* a4 = sizes->PaperSize(4);
    EXPECT_FALSE(a4->IsLandscape());
    // SetPageAlign(true) lays the sheet on its side and tells whether that changed anything, which
    // is why the second call returns false.
    EXPECT_TRUE(a4->SetPageAlign(true));
    EXPECT_TRUE(a4->IsLandscape());
    EXPECT_FALSE(a4->SetPageAlign(true));
    EXPECT_EQ(a4->Ident(), u"21000+29700"_s);
    // Unlike the key, Find compares width and height as they stand. A4 now lies on its side, so it
    // is found as 29.7 x 21 and no longer as 21 x 29.7.
    EXPECT_EQ(sizes->Find(29.7, 21), a4);
    EXPECT_EQ(sizes->Find(21, 29.7), nullptr);
}

TEST(PaperSizes, ANewFormatIsCustomAndNeedsPositiveSides)
{
    auto size = TW_Borlex::CreateRoot<TWClass_PaperSize>();
    EXPECT_EQ(size->Name(), LocalizedString(4721));
    EXPECT_EQ(size->Width(), 5);
    EXPECT_EQ(size->GUnit(), u"cm"_s);
    TTW_ValidInfo valid;
    EXPECT_TRUE(size->ClassIsValid(valid));
    // Zero is the border case: a side must be greater than 0, not just not negative.
    for (const double side : {0.0, -1.0}) {
        size->SetHeight(side);
        // A fresh object for each pass, so the error number cannot come from the pass before.
        TTW_ValidInfo invalid;
        EXPECT_FALSE(size->ClassIsValid(invalid));
        EXPECT_EQ(invalid.ErrorNumber, 8676);
    }
    // A square is upright.
    size->SetHeight(5);
    EXPECT_FALSE(size->IsLandscape());
}

TEST(SystemPaperSizes, TheFirstAdditionCreatesTheFileAndOnlyGraphicOnlySizesAreAdded)
{
    QTemporaryDir folder;
    // The folder name ends with a slash because the file name is appended to it directly.
    const QString library = folder.path() + u'/';
    const QString file = library + u"PAPERSIZES.SYS"_s;
    // A folder without the file is no error: the load gives an object with an empty list.
    LoadSystemPaperSizes(library);
    ASSERT_NE(SystemPaperSizes(), nullptr);
    EXPECT_EQ(SystemPaperSizes()->PaperSizes()->Count(), 0);

    auto graphic = TW_Borlex::CreateRoot<TWClass_PaperSizes>();
    // This size is not marked as graphic-only, so the call below has nothing to add and still
    // writes the file.
    graphic->AddPaperSize(u"Shared"_s, 30, 40);
    SystemPaperSizes()->AddGraphicToUser(*graphic, library);
    ASSERT_TRUE(QFile::exists(file)) << "without a file the first addition creates it";
    EXPECT_EQ(SystemPaperSizes()->PaperSizes()->Count(), 0);
    // Its header: "Borlex-SystemPaperSizes" 1.0, old class number 0.
    int16_t oldClass = -1;
    const TSTMIdf idf = SystemPaperSizes()->GetStmIdf(oldClass);
    EXPECT_EQ(idf.STM_ID, u"Borlex-SystemPaperSizes"_s);
    EXPECT_EQ(oldClass, 0);
    TSTMVersion version;
    ASSERT_TRUE(ReadFileStreamVersion(file, idf, version));
    EXPECT_EQ(version.VHi, 1);
    EXPECT_EQ(version.VLo, 0);
    const QByteArray empty = FileBytes(file);
    SystemPaperSizes()->AddGraphicToUser(*graphic, library);
    EXPECT_EQ(FileBytes(file), empty) << "nothing graphic-only: the file is written unchanged";

    graphic->AddPaperSize(u"Plan"_s, 60, 45)->IsGraphicOnly = true;
    SystemPaperSizes()->AddGraphicToUser(*graphic, library);
    ASSERT_EQ(SystemPaperSizes()->PaperSizes()->Count(), 1);
    // The copy in the installation's list loses the mark, since the size now belongs to more than
    // the one graphic.
    EXPECT_FALSE(SystemPaperSizes()->PaperSizes()->PaperSize(0)->IsGraphicOnly);

    // The next start finds it; a name in other letters too.
    ASSERT_TRUE(QFile::rename(file, library + u"papersizes.sys"_s));
    LoadSystemPaperSizes(library);
    ASSERT_EQ(SystemPaperSizes()->PaperSizes()->Count(), 1);
    const TWClass_PaperSize* plan = SystemPaperSizes()->PaperSizes()->PaperSize(0);
    EXPECT_EQ(plan->Name(), u"Plan"_s);
    // Added as 60 x 45 cm, the key puts the shorter side first: 45000, then 60000.
    EXPECT_EQ(plan->Ident(), u"45000+60000"_s);
    // The sizes go with the global object, so plan must not be used after this call.
    FreeSystemPaperSizes();
    EXPECT_EQ(SystemPaperSizes(), nullptr);
}

TEST(SystemPaperSizes, ADamagedFileIsNamedWithTheWayBackAndKeptUntilRemoved)
{
    QTemporaryDir folder;
    const QString library = folder.path() + u'/';
    const QString fileName = library + u"PAPERSIZES.SYS"_s;
    // Another stream kind: a well-formed object of another class.
    auto other = TW_Borlex::CreateRoot<TWClass_PaperSizes>();
    other->AddPaperSize(u"Other"_s, 10, 20);
    // Four kinds of damage: no bytes at all, plain text, a run of one byte value, and a stream
    // that is well formed but holds another class.
    const QByteArray damaged[] = {QByteArray(), QByteArray("not a stream"), QByteArray(300, '\xff'),
                                  other->SaveToBytes()};
    auto graphic = TW_Borlex::CreateRoot<TWClass_PaperSizes>();
    graphic->AddPaperSize(u"Plan"_s, 60, 45)->IsGraphicOnly = true;
    for (const QByteArray& bytes : damaged) {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // A hand-written try block, because EXPECT_THROW would check only the type and here the
        // error number and the text with the file name matter too.
        try {
            LoadSystemPaperSizes(library);
            ADD_FAILURE() << "a damaged file loads";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), 10700);
            EXPECT_EQ(e.Message(), LocalizedString(10700).replace(u"%s"_s, fileName));
        }
        // The load raises and still leaves an object with an empty list, so code that goes on
        // after the error finds no null pointer.
        ASSERT_NE(SystemPaperSizes(), nullptr);
        EXPECT_EQ(SystemPaperSizes()->PaperSizes()->Count(), 0);
        // A later save never overwrites it, and nothing is added to the list.
        EXPECT_THROW(SystemPaperSizes()->AddGraphicToUser(*graphic, library), EBorlexError);
        EXPECT_EQ(SystemPaperSizes()->PaperSizes()->Count(), 0);
        EXPECT_EQ(FileBytes(fileName), bytes);
    }
    // Removed, the next start has the built-in formats and an empty list of its own.
    ASSERT_TRUE(QFile::remove(fileName));
    // Loading again without the file lifts the block, and the same addition that was refused above
    // now goes through.
    LoadSystemPaperSizes(library);
    EXPECT_EQ(SystemPaperSizes()->PaperSizes()->Count(), 0);
    auto offered = TW_Borlex::CreateRoot<TWClass_PaperSizes>();
    offered->AddSystemPaperSizes();
    EXPECT_EQ(offered->PaperSizeCount(), 22);
    SystemPaperSizes()->AddGraphicToUser(*graphic, library);
    EXPECT_EQ(SystemPaperSizes()->PaperSizes()->Count(), 1);
    EXPECT_TRUE(QFile::exists(fileName));
    FreeSystemPaperSizes();
}

TEST(SystemPaperSizes, AFailedSaveRaisesAndKeepsTheOldFile)
{
    QTemporaryDir folder;
    // A folder of its own inside the temporary one, so that only this one loses its write
    // permission.
    const QString library = folder.path() + u"/locked/"_s;
    ASSERT_TRUE(QDir().mkpath(library));
    LoadSystemPaperSizes(library);
    auto graphic = TW_Borlex::CreateRoot<TWClass_PaperSizes>();
    graphic->AddPaperSize(u"Plan"_s, 60, 45)->IsGraphicOnly = true;
    // This first save succeeds and provides the old content that the failing save must leave
    // alone.
    SystemPaperSizes()->AddGraphicToUser(*graphic, library);
    const QByteArray before = FileBytes(library + u"PAPERSIZES.SYS"_s);
    ASSERT_FALSE(before.isEmpty());
    // The header names the stream kind.
    EXPECT_TRUE(before.contains("Borlex-SystemPaperSizes"));
    // The folder can still be read and entered but takes no new entries. The permissions of the
    // file inside stay as they are.
    QFile::setPermissions(library, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe(library + u"probe"_s);
    // Setting permissions does not bind each user, root for instance, so a trial file shows
    // whether the refusal really works here.
    const bool writable = probe.open(QIODevice::WriteOnly);
    probe.remove();
    // Only a user the folder refuses can see the failure (the test run is an ordinary user's).
    if (!writable) {
        EXPECT_THROW(SystemPaperSizes()->AddGraphicToUser(*graphic, library), EBorlexError);
        EXPECT_EQ(FileBytes(library + u"PAPERSIZES.SYS"_s), before);
    }
    // The write permission has to come back, or QTemporaryDir could not delete the content of this
    // folder at the end.
    QFile::setPermissions(library, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    FreeSystemPaperSizes();
}

TEST(SystemPaperSizes, TheStreamFuzzCorpusHoldsThePaperSizeFile)
{
    // The object of "PAPERSIZES.SYS" with user sizes in other units, whole and cut.
    auto sizes = TW_Borlex::CreateRoot<TWClass_SystemPaperSizes>();
    sizes->PaperSizes()->AddPaperSize(u"Plan A1 quer"_s, 84.1, 59.4);
    TWClass_PaperSize* own = sizes->PaperSizes()->AddPaperSize(u"Tabloid+"_s, 12, 18);
    own->SetIsUserDefined(true);
    own->SetIsInGraphic(true);
    auto collection = TW_ClassRegistry::Current().CreateClassByNumber(883);
    // The collection gets a copy, so sizes keeps its own object.
    collection->AddClassCopyToCollection(sizes.get());
    const QByteArray whole = QByteArray(1, '\3') + collection->SaveToBytes();
    // The cut file ends after two thirds of the bytes, in whole numbers: 100 bytes would leave 66.
    const struct
    {
        QString Name;
        QByteArray Bytes;
    } files[] = {{u"papersizes.bin"_s, whole}, {u"papersizes_cut.bin"_s, whole.left(whole.size() * 2 / 3)}};
    const QDir corpus(QStringLiteral(BORLEX_FIXTURES_DIR "/stream_corpus"));
    for (const auto& file : files) {
        const QString path = corpus.filePath(file.Name);
        // A reference file is written only if it is absent and the variable is set to 1, so an
        // existing one is never replaced. Without the variable an absent file fails the comparison
        // below, as FileBytes then returns nothing.
        if (!QFile::exists(path) && qEnvironmentVariable("BORLEX_WRITE_REFERENCES") == u"1"_s) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(file.Bytes);
        }
        // The comparison is byte for byte, so any change in how these classes are written shows up
        // here.
        EXPECT_EQ(FileBytes(path), file.Bytes) << path.toStdString();
        // The check gets the bytes built here and not those read from disk, so it runs even when
        // the comparison has failed.
        CheckObjectStreamInput(reinterpret_cast<const uint8_t*>(file.Bytes.constData()),
                               size_t(file.Bytes.size()));
    }
}
