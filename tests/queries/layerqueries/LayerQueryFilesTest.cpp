// Layer-query files and their registry: the ".WLQ" stream, its versions and faults, the search
// folders and their settings, the listing and the loaded queries.
#include "BorlexTestSupport.h"
#include "TextTestPrinters.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_StreamFormat.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/layerqueries/TW_SVQ_Clausel.h"
#include "queries/layerqueries/TW_SVQ_Clausels.h"
#include "queries/layerqueries/TW_SVQ_Classifications.h"
#include "queries/layerqueries/TW_SVQ_Definitions.h"
#include "queries/layerqueries/TW_SVQ_Execute.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_Layers.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayerQueryFilesTest {

QByteArray ReadBytes(const QString& file)
{
    QFile f(file);
    // An EXPECT, because ASSERT cannot be used in a function that returns a value. A file that
    // does not open gives empty bytes and a recorded failure.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    return f.readAll();
}

void WriteBytes(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    // Ends only this helper and not the test that called it. The file is closed when f goes out of
    // scope, so the caller can read it at once.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.toStdString();
    f.write(bytes);
}

// The header of a layer-query stream: the old class id, the type text, the version.
QByteArray Header(uint8_t major, uint8_t minor, const QByteArray& type = "Borlex-WLQOBJECT")
{
    QByteArray bytes;
    // The low byte comes first, whatever the machine: 3627 is 0x0E2B and is written as 2B 0E.
    const auto append16 = [&bytes](uint16_t value) {
        bytes.append(static_cast<char>(value & 0xFF));
        bytes.append(static_cast<char>(value >> 8));
    };
    append16(3627);
    // The length stands before the text. The default type has 16 characters, which makes the whole
    // header 2 + 2 + 16 + 2 = 22 bytes.
    append16(static_cast<uint16_t>(type.size()));
    bytes.append(type);
    bytes.append(static_cast<char>(major));
    bytes.append(static_cast<char>(minor));
    return bytes;
}

// A small query of one clause, one layer definition and one classification.
std::unique_ptr<TWClass_SVQ_LayerQuery> SmallQuery(const QString& name)
{
    // The same name is given to the clause, the layer and the classification, so a test can tell
    // from any of them which query it has read.
    auto query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
    query->SetObjectTypeDesc(u"ABDBSEP3"_s);
    auto* clausel = query->Definitions()->Clausels()->AddClassToCollection<TWClass_SVQ_Clausel>();
    clausel->SetClauselName(name);
    clausel->SetClauselField(u"PETRO"_s);
    auto* layer = query->Definitions()->Layers()->AddClassToCollection<TWClass_SVQ_Layer>();
    layer->SetLayerName(name);
    layer->SetLayerDef(u"$1:"_s);
    auto* classification = query->Execute()->Classifications()->AddClassToCollection<TWClass_SVQ_Operation>();
    classification->SetOperationName(name);
    // Names the layer definition 1, the id of the first layer added, which the tests also use with
    // FindLayer.
    classification->IDs()->AddID(1);
    return query;
}

// Works in a temporary folder with the subfolders "system" and "own". The settings of the registry
// lie outside that folder and outlast a test, so their section is erased both before and after
// each one.
class LayerQueryFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        // Search paths left by an aborted run would otherwise be read by the first registry that a
        // test makes.
        Ext_RegEraseSection(TSVQ_LayerQueries::SettingsKey, TSVQ_LayerQueries::SettingsSection);
        QDir(Folder.path()).mkpath(u"system"_s);
        QDir(Folder.path()).mkpath(u"own"_s);
    }
    void TearDown() override
    {
        Ext_RegEraseSection(TSVQ_LayerQueries::SettingsKey, TSVQ_LayerQueries::SettingsSection);
    }
    QString Path(const QString& relative) const { return Folder.filePath(relative); }
    QString Saved(const QString& relative, const QString& name)
    {
        const QString file = Path(relative);
        // Goes through the real writer, so the tests start from files just as a save leaves them.
        SmallQuery(name)->SaveToWLQFile(file);
        return file;
    }

    QTemporaryDir Folder;
};

} // namespace LayerQueryFilesTest

using namespace LayerQueryFilesTest;

TEST_F(LayerQueryFiles, ASavedQueryCarriesItsHeaderAndReadsBackUnchanged)
{
    const QString file = Saved(u"own/Soil.WLQ"_s, u"Sand"_s);
    const QByteArray bytes = ReadBytes(file);
    // The message shows 24 bytes: the 22 of the header and the first two of the body.
    EXPECT_TRUE(bytes.startsWith(Header(9, 0))) << bytes.left(24).toHex().toStdString();
    // Read into a query that has its defaults, and made from the file without them.
    auto read = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
    // The two ways of reading have to agree, since one starts from a query with defaults that the
    // file must replace and the other from none.
    read->LoadFromWLQFile(file);
    const std::unique_ptr<TWClass_SVQ_LayerQuery> made = TWClass_SVQ_LayerQuery::CreateFromWLQFile(file);
    for (TWClass_SVQ_LayerQuery* query : {read.get(), made.get()}) {
        EXPECT_EQ(query->FindLayer(1)->LayerName(), u"Sand"_s);
        const QString again = Path(u"own/Again.WLQ"_s);
        query->SaveToWLQFile(again);
        // Comparing the bytes of a second save catches any value lost or changed on the way,
        // without checking each property.
        EXPECT_EQ(ReadBytes(again), bytes);
    }
}

TEST_F(LayerQueryFiles, DamagedOlderAndNewerFilesAreRefusedAndKept)
{
    const QString file = Saved(u"own/Soil.WLQ"_s, u"Sand"_s);
    const QByteArray good = ReadBytes(file);
    // Cuts off the 22 bytes of the header, so that the same valid body can be put behind other
    // headers.
    const QByteArray body = good.mid(Header(9, 0).size());
    struct Case
    {
        const char* What;
        QByteArray Bytes;
        int32_t Error;
    };
    // The first four cases change only the header and the last only the end of the file. A higher
    // minor number is refused just like a higher major one, and a foreign type has an error of its
    // own.
    const Case cases[] = {
        {"version 10", Header(10, 0) + body, 1627},
        {"version 9.1", Header(9, 1) + body, 1627},
        {"another type", Header(9, 0, "Borlex-WSQOBJECT") + body, 1633},
        // A file of the older generation that its reader cannot build keeps the reader's error.
        {"the older generation, damaged", Header(7, 0) + body, 3208},
        {"truncated", good.left(good.size() - 7), 1631},
    };
    // One registry serves all cases under the same file name, so a query wrongly kept from one
    // case would be found in the next.
    TSVQ_LayerQueries registry(Path(u"system"_s));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        WriteBytes(file, c.Bytes);
        // Written out instead of EXPECT_THROW, because the error number has to be checked as well.
        try {
            registry.LoadLayerQuery(file);
            ADD_FAILURE() << "loaded";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), c.Error);
        }
        EXPECT_EQ(registry.GetLayerQuery(file), nullptr) << "a failed load is not kept";
        // The variant that turns the error into a null result.
        EXPECT_EQ(registry.LoadLayerQueryIgnExc(file), nullptr);
        EXPECT_EQ(ReadBytes(file), c.Bytes) << "the file is unchanged";
    }
    // Refused before anything is read, the target keeps what it held.
    auto target = SmallQuery(u"Kept"_s);
    WriteBytes(file, Header(10, 0) + body);
    // The version is judged from the header, before the target is emptied; a later check would
    // leave it half read.
    EXPECT_THROW(target->LoadFromWLQFile(file), EBorlexError);
    EXPECT_EQ(target->FindLayer(1)->LayerName(), u"Kept"_s);
}

TEST_F(LayerQueryFiles, VersionEightReadsEightBitTexts)
{
    // The same query record with Unicode texts (version 9) and with 8-bit texts (version 8): the
    // object type, and one layer classification named "Grün" with the condition "$1:".
    const auto record = [](bool ansi) {
        // Only the coding of the texts differs. The letter ü is a single byte in Latin-1, so
        // reading it with the wrong format would not give the expected name.
        const auto text = [ansi](uint8_t ident, const QString& value) {
            return ansi ? StreamAnsiStringItem(ident, value.toLatin1()) : StreamStringItem(ident, value);
        };
        return StreamRecord(
            857, 0,
            {text(1, u"ABDBSEP3"_s),
             StreamRecord(855, 4,
                          {StreamRecord(761, 2,
                                        {StreamRecord(757, 0,
                                                      {StreamWord16Item(1, 1), text(2, u"Gr\u00fcn"_s),
                                                       text(3, u"$1:"_s)})})})});
    };
    // The 8-bit file comes second and is followed by the check of the format, so a format left
    // behind by it shows.
    for (const bool ansi : {false, true}) {
        SCOPED_TRACE(ansi ? "version 8" : "version 9");
        const QString file = Path(u"own/Old.WLQ"_s);
        WriteBytes(file, Header(ansi ? 8 : 9, 0) + record(ansi));
        auto query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
        query->LoadFromWLQFile(file);
        EXPECT_EQ(query->ObjectTypeDesc(), u"ABDBSEP3"_s);
        // Stops here if the layer was not read, as the next lines use it directly.
        ASSERT_NE(query->FindLayer(1), nullptr);
        EXPECT_EQ(query->FindLayer(1)->LayerName(), u"Gr\u00fcn"_s);
        EXPECT_EQ(query->FindLayer(1)->LayerDef(), u"$1:"_s);
        // The text format is a state shared by all readers. If it stayed at 8 bits, the next
        // version 9 file would be misread.
        EXPECT_EQ(StringFormat(), sfUnicode) << "texts read afterwards are Unicode again";
    }
}

TEST_F(LayerQueryFiles, AQueryIsLoadedOnceWhateverTheCaseOfItsName)
{
    const QString file = Saved(u"own/Soil.WLQ"_s, u"Sand"_s);
    TSVQ_LayerQueries registry(Path(u"system"_s));
    TWClass_SVQ_LayerQuery* query = registry.LoadLayerQuery(file);
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->SourceFile, file);
    // No file is written under this spelling. The same pointer shows that a loaded query is found
    // by its name regardless of case and is not read a second time.
    EXPECT_EQ(registry.LoadLayerQuery(Path(u"OWN/soil.wlq"_s)), query);
    EXPECT_EQ(registry.GetLayerQuery(file.toUpper()), query);
    // The registry hands out a plain pointer, so it is not used again after this call.
    registry.UnLoadLayerQuery(query);
    EXPECT_EQ(registry.GetLayerQuery(file), nullptr);
    EXPECT_THROW(registry.LoadLayerQuery(Path(u"own/Missing.WLQ"_s)), EBorlexError);
}

TEST_F(LayerQueryFiles, TheListingCoversTheSearchFolders)
{
    TSVQ_LayerQueries registry(Path(u"system"_s));
    EXPECT_EQ(registry.SearchFolders(), Path(u"system"_s)) << "no saved folders";
    Saved(u"system/Soil.WLQ"_s, u"A"_s);
    Saved(u"system/Clay.WLQ"_s, u"B"_s);
    Saved(u"own/Soil.WLQ"_s, u"C"_s);
    Saved(u"own/Zeta.WLQ"_s, u"D"_s);
    // Two things that the listing must leave out: a file with another extension and, below, a
    // query in a subfolder, since the search does not descend.
    WriteBytes(Path(u"own/Notes.txt"_s), "x");
    QDir(Path(u"own"_s)).mkpath(u"deeper"_s);
    Saved(u"own/deeper/Deep.WLQ"_s, u"E"_s);

    registry.AddSearchPath(Path(u"own"_s));
    // The same folder in capitals counts as already present and adds nothing.
    registry.AddSearchPath(Path(u"own"_s).toUpper());
    EXPECT_EQ(registry.SearchFolders(), Path(u"system"_s) + u';' + Path(u"own"_s));
    // Only the added folder is saved, under P0. The system folder is given to the constructor each
    // time.
    EXPECT_EQ(ExtReg_ReadString(TSVQ_LayerQueries::SettingsKey, TSVQ_LayerQueries::SettingsSection, u"P0"_s,
                                QString()),
              Path(u"own"_s));
    EXPECT_EQ(ExtReg_ReadString(TSVQ_LayerQueries::SettingsKey, TSVQ_LayerQueries::SettingsSection, u"P1"_s,
                                u"none"_s),
              u"none"_s)
        << "the system folder is not saved";
    EXPECT_EQ(TSVQ_LayerQueries(Path(u"system"_s)).SearchFolders(), registry.SearchFolders())
        << "a new registry reads the saved folders";

    QStringList list;
    registry.GetLayerQueriesList(list);
    // The added folder is listed before the system folder, the reverse of SearchFolders, and each
    // folder is sorted by name. The index runs on over all folders and so tells the two files
    // named Soil apart.
    EXPECT_EQ(list, (QStringList{u"Soil [0]"_s, u"Zeta [1]"_s, u"Clay [2]"_s, u"Soil [3]"_s}));
    EXPECT_EQ(registry.GetIndexFileName(u"Soil [3]"_s), Path(u"system/Soil.WLQ"_s));
    // Only the number in brackets counts; the text before it is not compared.
    EXPECT_EQ(registry.GetIndexFileName(u"Anything [1]"_s), Path(u"own/Zeta.WLQ"_s));
    EXPECT_EQ(registry.GetIndexFileName(u"Soil"_s), QString());
    // With four entries the last index is 3, so 4 gives an empty name and no error.
    EXPECT_EQ(registry.GetIndexFileName(u"Soil [4]"_s), QString());
    // Clay [2] is the file saved with the name B. Its single classification has that name and the
    // id 1.
    registry.GetOperations(u"Clay [2]"_s, TSVQ_Operation::wlqo_class, TSVQ_CalculationBasis::qlcb_all, list);
    EXPECT_EQ(list, (QStringList{u"B [1]"_s}));
    // The list still holds the entry from above, so an unknown index has to empty it.
    registry.GetOperations(u"Clay [9]"_s, TSVQ_Operation::wlqo_class, TSVQ_CalculationBasis::qlcb_all, list);
    EXPECT_TRUE(list.isEmpty());

    // A search folder that is no readable folder names the search path.
    WriteBytes(Path(u"plain"_s), "x");
    // Adding does not check the path; the error comes only when the folders are listed.
    registry.AddSearchPath(Path(u"plain"_s));
    try {
        registry.GetLayerQueries();
        ADD_FAILURE() << "listed";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 4401);
        EXPECT_TRUE(e.Message().contains(Path(u"plain"_s))) << e.Message().toStdString();
    }
}

TEST_F(LayerQueryFiles, AFailedSaveKeepsTheOldFile)
{
    // An administrator may write in spite of the permissions, and the save would then succeed.
    BORLEX_REQUIRE_ORDINARY_USER();
    const QString file = Saved(u"own/Soil.WLQ"_s, u"Sand"_s);
    const QByteArray before = ReadBytes(file);
    {
        // Takes the write permission from the folder and not from the file, so no new file can be
        // made beside the old one. The inner block ends the scope before the file is read again.
        TPermissionsScope readOnly(Path(u"own"_s), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_THROW(SmallQuery(u"Other"_s)->SaveToWLQFile(file), EBorlexError);
    }
    EXPECT_EQ(ReadBytes(file), before);
}
