/*
 * Exercises the document model from the bytes up: streams packed into ZIP archives of one entry,
 * items that carry such a stream with name, type, size and links, and owners whose folder tree
 * refers to their items by id. Outside tools read archives written here and write archives to be
 * read here, so packing and unpacking are not merely checked against each other. Damaged archives
 * and cut tree streams must end in EBorlexError, and a refused archive must leave the stream's
 * bytes as they were. Further tests cover the settings file, tree repair, folder searches and
 * moves between projects.
 */
#include "BorlexTestSupport.h"
#include "TW_OutsideTools.h"

#include "documents/TADCAliasNames.h"
#include "documents/TADCObjectTypeDefs.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentLinksChangeInfo.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentStructureNodes.h"
#include "documents/TW_DocumentsOfObject.h"
#include "documents/TW_DocumentsOfObjects.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_ZipStreams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DocumentModelTest {

// The name of the first entry of a ZIP archive (its local header).
QString FirstEntryName(const QByteArray& archive)
{
    // The fixed part of a local header takes 30 bytes, with the name right behind it. Anything
    // shorter or with another signature gives an empty string.
    if (archive.size() < 30 || !archive.startsWith("PK\x03\x04"))
        return QString();
    // The length is little-endian: the bytes 9 and 0 stand for the nine characters of Log 7.pdf.
    // Without the casts a byte from 0x80 up could turn negative where char is signed.
    const auto length = uint8_t(archive[26]) | (uint8_t(archive[27]) << 8);
    return QString::fromUtf8(archive.mid(30, length));
}

TEST(DocumentContent, AStreamIsPackedIntoOneEntryAndUnpackedAgain)
{
    // The 13 characters repeated 200 times make 2600 bytes, so uniform that the archive is smaller
    // in spite of its headers.
    const QByteArray content = QByteArray("Borehole log ").repeated(200);
    TBorlexStream stream(content);
    ZipStreamInPlace(stream, u"Log 7.pdf"_s);
    EXPECT_EQ(FirstEntryName(stream.Data()), u"Log 7.pdf"_s);
    EXPECT_LT(stream.Size(), content.size());
    UnzipStreamInPlace(stream);
    EXPECT_EQ(stream.Data(), content);

    // An empty content is an entry of its own too.
    TBorlexStream empty;
    ZipStreamInPlace(empty, u"DATA.TXT"_s);
    UnzipStreamInPlace(empty);
    EXPECT_EQ(empty.Size(), 0);
}

// A stored PDF of 1000 bytes packs into an archive that unzip and zipinfo read: one Deflate entry
// named after the item; unpacked it is the PDF again.
TEST(DocumentContent, APackedItemIsAnArchiveOfOneDeflateEntryTheToolsRead)
{
    QByteArray pdf("%PDF-1.4\n% core box B12\n");
    // The digits follow a fixed rule (0, 919, 838, ...), so every run packs the same bytes. The
    // loop overshoots a little and the cut below brings the size to exactly 1000.
    for (int i = 0; pdf.size() < 1000; ++i)
        pdf += QByteArray::number(i * 7919 % 1000) + ' ';
    pdf.truncate(1000);
    auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    item->SetADC_NAME(u"Core box B12"_s);
    item->SetADC_TYPE(u"PDF"_s);
    item->ADC_DATA = std::make_unique<TBorlexStream>(pdf);
    // ZipData returns the size before packing, whereas ADC_SIZE follows the packed stream. After
    // UnZip it is back at 1000.
    EXPECT_EQ(item->ZipData(), 1000);
    EXPECT_TRUE(item->DataCompressed());
    EXPECT_EQ(item->ADC_SIZE(), item->ADC_DATA->Size());

    QTemporaryDir dir;
    const QString archive = dir.filePath(u"item.zip"_s);
    {
        // The file must be closed at the end of this scope, or the tools might read an archive
        // still partly in the buffer.
        QFile file(archive);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(item->ADC_DATA->Data());
    }
    EXPECT_TRUE(OutsideToolSucceeded(RunOutsideTool(u"unzip"_s, {u"-t"_s, archive})));
    const TOutsideToolRun listing = RunOutsideTool(u"zipinfo"_s, {u"-1"_s, archive});
    ASSERT_TRUE(OutsideToolSucceeded(listing));
    EXPECT_EQ(listing.Output.split(u'\n', Qt::SkipEmptyParts), QStringList{u"Core box B12.PDF"_s});
    // The short listing shows the method of each entry. The four codes accepted below are Deflate
    // at different levels, so the level may change without breaking the test; an entry merely
    // stored would show stor and fail.
    const TOutsideToolRun details = RunOutsideTool(u"zipinfo"_s, {u"-s"_s, archive});
    ASSERT_TRUE(OutsideToolSucceeded(details));
    const QStringList entries = details.Output.split(u'\n').filter(u"Core box B12.PDF"_s);
    ASSERT_EQ(entries.size(), 1) << details.Output.toStdString();
    EXPECT_TRUE(entries.first().contains(u" defN "_s) || entries.first().contains(u" defX "_s) ||
                entries.first().contains(u" defF "_s) || entries.first().contains(u" defS "_s))
        << entries.first().toStdString();

    item->UnZip(true);
    EXPECT_EQ(item->ADC_DATA->Data(), pdf);
    EXPECT_EQ(item->ADC_SIZE(), 1000);
    EXPECT_FALSE(item->DataCompressed());
}

// Of an archive with two entries (written by python3) the first is the content.
TEST(DocumentContent, OfTwoEntriesTheFirstIsTheContent)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(u"two.zip"_s);
    // The path is passed as an argument of the script and not pasted into its text, so it needs no
    // quoting.
    ASSERT_TRUE(OutsideToolSucceeded(RunOutsideTool(
        u"/usr/bin/python3"_s,
        {u"-c"_s,
         u"import sys, zipfile\n"
         u"with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
         u"    z.writestr('first.txt', 'the first entry ' * 20)\n"
         u"    z.writestr('second.txt', 'the second entry')\n"_s,
         archive})));
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    TBorlexStream stream(file.readAll());
    UnzipStreamInPlace(stream);
    EXPECT_EQ(stream.Data(), QByteArray("the first entry ").repeated(20));
}

// Damaged archives: each is refused with 2916, never allocated, and the stream keeps its bytes.
struct TBadArchive
{
    const char* Name;
    QByteArray Bytes;
};

// These 22 bytes are a well-formed archive, so the refusal must come from the missing first entry
// and not from the format.
QByteArray EmptyArchive()
{
    // The end record of an archive without entries.
    return QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
}

// The archive itself is sound. It becomes too large through the limit a caller passes, and damaged
// when it is cut.
QByteArray OversizedArchive()
{
    TBorlexStream stream(QByteArray(5000, 'x'));
    ZipStreamInPlace(stream, u"big.txt"_s);
    return stream.Data();
}

TEST(DocumentContent, DamagedArchivesAreRefusedWithTheirText)
{
    // The cut to 40 bytes keeps the 30-byte header, the seven characters of big.txt and three
    // bytes more; the central directory at the end is gone.
    const TBadArchive cases[] = {
        {"NoEntries", EmptyArchive()},
        {"NotAnArchive", QByteArray("plain text, no archive")},
        {"Truncated", OversizedArchive().left(40)},
    };
    for (const TBadArchive& bad : cases) {
        TBorlexStream stream(bad.Bytes);
        try {
            UnzipStreamInPlace(stream);
            // ADD_FAILURE, unlike FAIL, does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << bad.Name << ": no error";
        } catch (const EBorlexError& e) {
            // The errors form a list with the general text 2916 at its end. Where a closer cause
            // is known, as with the limit below, it comes first.
            EXPECT_EQ(e.Errors().last(), LocalizedString(2916)) << bad.Name;
        }
        EXPECT_EQ(stream.Data(), bad.Bytes) << bad.Name;
    }
    // An entry larger than the limit the caller allows.
    TBorlexStream big(OversizedArchive());
    try {
        // The limit applies to the unpacked size, 5000 bytes here, not to the much smaller
        // archive.
        UnzipStreamInPlace(big, 1000);
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.Errors().first(), LocalizedStringFmt(10240, {u"5000"_s, u"1000"_s}));
        EXPECT_EQ(e.Errors().last(), LocalizedString(2916));
    }
}

// Archives whose entry claims far more than its 40 bytes of data, written by python3: one with a
// patched 32-bit size of 400 MB, one whose 64-bit size field claims 4 GiB.
const char* const ClaimingArchivesScript = R"(
import struct, sys, zipfile, zlib
data = (b'core box B12, 3.5 to 4.0 m, sandy ' * 2)[:40]
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as archive:
    archive.writestr('notes.txt', data)
raw = bytearray(open(sys.argv[1], 'rb').read())
struct.pack_into('<I', raw, 22, 400000000)
struct.pack_into('<I', raw, raw.find(b'PK\x01\x02') + 24, 400000000)
open(sys.argv[1], 'wb').write(raw)

packer = zlib.compressobj(6, zlib.DEFLATED, -15)
packed = packer.compress(data) + packer.flush()
crc = zlib.crc32(data)
name = b'big.txt'
extra = struct.pack('<HHQQ', 1, 16, 1 << 32, len(packed))
local = struct.pack('<4sHHHHHIIIHH', b'PK\x03\x04', 45, 0, 8, 0, 0x21, crc, 0xFFFFFFFF, 0xFFFFFFFF,
                    len(name), len(extra)) + name + extra + packed
central = struct.pack('<4sHHHHHHIIIHHHHHII', b'PK\x01\x02', 45, 45, 0, 8, 0, 0x21, crc, 0xFFFFFFFF,
                      0xFFFFFFFF, len(name), len(extra), 0, 0, 0, 0, 0) + name + extra
end = struct.pack('<4sHHHHIIH', b'PK\x05\x06', 0, 0, 1, 1, len(central), len(local), 0)
open(sys.argv[2], 'wb').write(local + central + end)
)";

// The address space the process holds now, in bytes.
int64_t CurrentAddressSpace()
{
    // The first number in statm is the total size of the process in pages: 25600 pages of 4096
    // bytes are 100 MiB. If it cannot be read, the result is 0.
    FILE* statm = std::fopen("/proc/self/statm", "r");
    long pages = 0;
    if (statm) {
        if (std::fscanf(statm, "%ld", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return int64_t{pages} * 4096;
}

// In a child process allowed 256 MiB more address space than it has: 0 when the archive is
// refused with 2916, 2 for another error, 3 without an error, 4 when memory ran out.
[[noreturn]] void UnpackUnderAddressLimit(const QByteArray& archive)
{
    // Must run in a child process, because the limit holds for the whole process and _Exit ends it
    // without destructors. The archive is copied before the limit is set. Code 5 means that the
    // limit could not be set.
    TBorlexStream stream(archive);
    const rlimit limit{static_cast<rlim_t>(CurrentAddressSpace() + (int64_t{256} << 20)), RLIM_INFINITY};
    if (setrlimit(RLIMIT_AS, &limit) != 0)
        std::_Exit(5);
    try {
        // The allowed 512 MiB lies above the claim of 400 MB, so that archive is not turned away
        // by its size alone. Reserving the claim would break the 256 MiB of headroom and end in
        // bad_alloc, code 4. The claim of 4 GiB exceeds the allowed size itself.
        UnzipStreamInPlace(stream, int64_t{512} << 20);
    } catch (const EBorlexError& e) {
        // The text alone is not enough for code 0: the stream must still equal the archive, so a
        // refusal after overwriting it counts as 2.
        std::_Exit(e.Errors().last() == LocalizedString(2916) && stream.Data() == archive ? 0 : 2);
    } catch (const std::bad_alloc&) {
        std::_Exit(4);
    }
    std::_Exit(3);
}

TEST(DocumentContent, AnEntryClaimingMoreThanItHoldsIsRefusedWithoutReservingTheClaim)
{
    QTemporaryDir dir;
    const QString claims400MB = dir.filePath(u"claims-400MB.zip"_s);
    const QString claims4GiB = dir.filePath(u"claims-4GiB.zip"_s);
    ASSERT_TRUE(OutsideToolSucceeded(RunOutsideTool(
        u"/usr/bin/python3"_s, {u"-c"_s, QString::fromUtf8(ClaimingArchivesScript), claims400MB, claims4GiB})));
    for (const QString& fileName : {claims400MB, claims4GiB}) {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
        const QByteArray archive = file.readAll();
        // Shows that the claimed sizes have nothing to do with the data: each file is smaller than
        // 400 bytes.
        ASSERT_LT(archive.size(), 400);
        // In the process itself: the error and the stream kept.
        TBorlexStream stream(archive);
        EXPECT_THROW(UnzipStreamInPlace(stream, int64_t{512} << 20), EBorlexError) << fileName.toStdString();
        EXPECT_EQ(stream.Data(), archive);
        // Under the address limit nothing as large as the claim may be taken.
        EXPECT_EXIT(UnpackUnderAddressLimit(archive), ::testing::ExitedWithCode(0), "")
            << QFileInfo(fileName).fileName().toStdString();
    }
}

TEST(DocumentItem, NamesSizesKindsAndLinkMoves)
{
    auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    item->SetADC_TYPE(u"PDF"_s);
    // An item without a name is packed under DATA, followed by its type as the extension.
    EXPECT_EQ(item->GetZipName(), u"DATA.PDF"_s);
    item->SetADC_NAME(u"Report"_s);
    EXPECT_EQ(item->GetZipName(), u"Report.PDF"_s);
    EXPECT_TRUE(item->StoredInDB());
    item->SetADC_SIZE(1024);
    // The results fit whole units of 1024 bytes plus one: 1024 gives 2, and an empty document
    // still shows 1.
    EXPECT_EQ(item->GetSizeString(QString()), u"2"_s);
    item->SetADC_SIZE(0);
    EXPECT_EQ(item->GetSizeString(QString()), u"1"_s);
    // The result is the share saved, (1000 - 333) / 1000 = 66.7 percent. It turns negative when
    // the packed form is larger than the original.
    EXPECT_DOUBLE_EQ(TWClass_DocumentItem::ZipProzent(1000, 1100), -10.0);
    EXPECT_DOUBLE_EQ(TWClass_DocumentItem::ZipProzent(1000, 333), 66.7);
    item->SetADC_TYPE(u"url"_s);
    // The type was set in lower case and is still recognised. A URL has no content of its own,
    // hence no storage in the database and a dash for the size.
    EXPECT_TRUE(item->IsURL());
    EXPECT_FALSE(item->StoredInDB());
    EXPECT_EQ(item->GetSizeString(QString()), u"-"_s);

    item->SetADCLink_PRJID(u"OLD001"_s);
    item->SetADCLink_INVID(u"OLD0010005GWM002"_s);
    // The link id consists of six characters for the project, four digits for the location and the
    // rest: OLD001 0005 GWM002 becomes NEW002 0017 GWM002. The number is padded with zeros, and
    // the rest is kept.
    item->ChangeADCLink(u"NEW002"_s, 17);
    EXPECT_EQ(item->ADCLink_INVID(), u"NEW0020017GWM002"_s);
    // With -1 only the project part changes and location 0017 stays.
    item->ChangeADCLink(u"NEW003"_s, -1);
    EXPECT_EQ(item->ADCLink_INVID(), u"NEW0030017GWM002"_s);
    item->SetADCLink_INVID(u"PROJECT"_s);
    item->ChangeADCLink(u"NEW004"_s, 3);
    // PROJECT has no location part and must not be cut up like an id. The new project is still
    // taken over, as the next check shows.
    EXPECT_EQ(item->ADCLink_INVID(), u"PROJECT"_s);
    EXPECT_EQ(item->GetINVID_PRJID(), u"NEW004"_s);

    // A compressed item unpacks to its content; a broken container keeps the bytes.
    item->SetADC_TYPE(u"TXT"_s);
    item->ADC_DATA = std::make_unique<TBorlexStream>(QByteArray("content"));
    // Even seven bytes are packed, although the header of the archive alone is longer.
    EXPECT_EQ(item->ZipData(), 7);
    EXPECT_TRUE(item->DataCompressed());
    item->UnZip(true);
    EXPECT_EQ(item->ADC_DATA->Data(), QByteArray("content"));
    EXPECT_FALSE(item->DataCompressed());
    item->ADC_DATA = std::make_unique<TBorlexStream>(QByteArray("broken"));
    EXPECT_THROW(item->UnZip(true), EBorlexError);
    EXPECT_EQ(item->ADC_DATA->Data(), QByteArray("broken"));
}

TEST(DocumentSettings, TheSectionsAreReadAsTheArchiveRulesSay)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(u"settings.ini"_s);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One call writes the whole file. DocumentTypes lists the type names, and a type may have a
    // section of the same name; the entry * has none here.
    file.write("[Documents]\nMaxDBDocSize=100\nMaxDocumentUnpackSize=3\nRootFolderName=  Archive  \n"
               "[DocumentLinks]\n1=Project\n"
               "[DocumentTypes]\n1=PDF\n2=*\n3=SHP\n"
               "[PDF]\nCompression=TRUE\nDescription=ad_foto, ad_plan\nStoreInDB=1\nMaxDBDocSize=7\n"
               "[SHP]\nStoreInDB=TRUE\nLinkToFile=TRUE\n"
               "[Project_DocumentTree]\nNODE1=0=Project files\nNODE2=1=Plans\n");
    file.close();
    TADCObjectTypeDefs settings;
    settings.ReadFromConfigFile(fileName);
    EXPECT_EQ(settings.MaxDBDocSize, 100);
    EXPECT_EQ(settings.MaxDocumentUnpackSize, 3);
    EXPECT_EQ(settings.MaxDocumentUnpackBytes(), 3 * 1024 * 1024);
    EXPECT_EQ(settings.RootFolderName, u"Archive"_s);
    EXPECT_EQ(settings.ObjectNodes, ADCObjectNodeBit(adcn_Project));
    ASSERT_EQ(settings.Count(), 3);
    // Types are found whatever the case, so pdf gets the entry listed as PDF.
    const TADCObjectTypeDef* pdf = settings.GetTypeDef(u"pdf"_s);
    ASSERT_NE(pdf, nullptr);
    // TRUE switches Compression on, but the 1 given for StoreInDB does not count as true. The
    // description is turned into upper case, and the type's own limit of 7 takes the place of the
    // global 100.
    EXPECT_EQ(pdf->ADC_ZIP, 1);
    EXPECT_EQ(pdf->ADC_DESCR, u"AD_FOTO, AD_PLAN"_s);
    EXPECT_FALSE(pdf->ADC_STOREDB);
    EXPECT_EQ(pdf->ADC_MAXDBSIZE, 7);
    // A type that is not listed gets the entry *.
    EXPECT_EQ(settings.GetTypeDef(u"txt"_s)->ADC_TYPE, u"*"_s);
    EXPECT_EQ(settings.GetDocumentTypeIncludeFilter(), LocalizedString(1689));
    ASSERT_NE(settings.GetDefTree(AdcTet_Project), nullptr);
    EXPECT_EQ(settings.GetDefTree(AdcTet_Location), nullptr);

    // "shp" never goes into the database; "csv" favours a link.
    const TADCAddObjectInfo shp = settings.GetTypeInfo(u"shp"_s);
    EXPECT_TRUE(shp.CanAdd);
    // The section SHP says StoreInDB=TRUE, so the rule for this type outranks the settings.
    EXPECT_FALSE(shp.CanStoreInDB);
    const TADCAddObjectInfo csv = settings.GetTypeInfo(u"csv"_s);
    EXPECT_TRUE(csv.FavouredLink);
    // The type csv is not listed and * sets no limit of its own, so the global 100 applies.
    EXPECT_EQ(csv.MaxDBSize, 100);

    // Without types every type may be added both ways with the global limit.
    TADCObjectTypeDefs defaults;
    const TADCAddObjectInfo any = defaults.GetTypeInfo(u"XYZ"_s);
    EXPECT_TRUE(any.CanAdd && any.CanStoreInDB && any.CanStoreLink);
    EXPECT_EQ(any.MaxDBSize, 2048);
    // The unpack limit defaults to 512 MB; no value below 1 MB is taken, none above the 2 GiB an
    // archive entry may hold at all.
    EXPECT_EQ(defaults.MaxDocumentUnpackBytes(), int64_t{512} * 1024 * 1024);
    // Zero falls back to the default of 512 MB; it is neither raised to 1 nor read as unlimited.
    defaults.MaxDocumentUnpackSize = 0;
    EXPECT_EQ(defaults.MaxDocumentUnpackBytes(), int64_t{512} * 1024 * 1024);
    defaults.MaxDocumentUnpackSize = 100000;
    EXPECT_EQ(defaults.MaxDocumentUnpackBytes(), ZipStreamMaxUnpackedSize);
    // An empty list of types gives the same filter text as a list containing *.
    EXPECT_EQ(defaults.GetDocumentTypeIncludeFilter(), LocalizedString(1689));
}

// A folder tree with folders, documents and an automatic folder.
std::unique_ptr<TWClass_DocumentsOfObject> NewDocumentSet()
{
    // The tree gets no nodes for the three items here; tests place them or leave that to the
    // repair. The searches rely on the names Doc 11 to Doc 13.
    auto documents = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    documents->PRJID = u"PRJ001"_s;
    documents->INVID = u"PRJ0010001BOH000"_s;
    documents->LinkType = AdcTet_Location;
    for (int id : {11, 12, 13}) {
        TWClass_DocumentItem* item = documents->DocumentItems()->AddItem();
        item->SetADC_ID(id);
        item->SetADC_NAME(u"Doc "_s + QString::number(id));
        item->SetADC_TYPE(u"PDF"_s);
    }
    return documents;
}

TEST(DocumentFolderTree, TheTreeRoundTripsThroughItsStreamByteForByte)
{
    auto documents = NewDocumentSet();
    TWClass_DocumentStructure& tree = *documents->DocumentStructure();
    TWClass_DocumentStructureNode* pictures = tree.AddFolder(tree.RootNode(), u"Pictures"_s);
    tree.AddDocument(pictures, 11);
    // AddPath creates the folders missing on the way, here Plans and 2024 below it.
    TWClass_DocumentStructureNode* plans = tree.AddPath(u"Plans\\2024"_s, AdcTet_Unknown, false, nullptr);
    tree.AddDocument(plans, 12);
    TWClass_DocumentStructureNode* automatic = tree.AddPath(u"Auto"_s, AdcTet_Unknown, true, nullptr);
    // The document is marked as automatic like its folder, so this branch holds nothing placed by
    // hand.
    tree.AddDocument(automatic, 13)->IsAutoNode = true;

    TBorlexStream stream;
    tree.SaveBorlexClassToStream(stream);
    // The tree in memory keeps its automatic folder.
    EXPECT_NE(tree.FindFolder(u"auto"_s), nullptr);
    // Read back into the tree of another owner, as the archive reads it.
    auto other = NewDocumentSet();
    TWClass_DocumentStructure* loaded = other->DocumentStructure();
    // Saving left the position at the end, and loading starts at the current one.
    stream.SetPosition(0);
    loaded->LoadBorlexClassFromStream(stream);
    // Automatic folders are left out when saving, since the repair can build them anew from the
    // file paths.
    EXPECT_EQ(loaded->FindFolder(u"Auto"_s), nullptr);
    ASSERT_NE(loaded->FindFolder(u"2024"_s), nullptr);
    EXPECT_EQ(loaded->GetFullFolderName(loaded->FindFolder(u"2024"_s)),
              u"\\\\"_s + LocalizedString(2857) + u"\\Plans\\2024\\"_s);
    EXPECT_EQ(loaded->GetADCFinderID(loaded->FindDocument(12)), u"@doc12"_s);
    TBorlexStream again;
    loaded->SaveBorlexClassToStream(again);
    // Equal bytes are possible because the first stream already lacks the automatic folder; a
    // second save has nothing more to drop.
    EXPECT_EQ(again.Data(), stream.Data());
}

TEST(DocumentFolderTree, ADamagedStreamIsRefusedWithoutACrash)
{
    auto tree = TW_Borlex::CreateRoot<TWClass_DocumentStructure>();
    TBorlexStream stream;
    tree->SaveBorlexClassToStream(stream);
    QByteArray bytes = stream.Data();
    // The cuts fall near the start, in the middle and one byte before the end, so even a single
    // missing byte must be noticed.
    for (const qsizetype cut : {qsizetype(3), bytes.size() / 2, bytes.size() - 1}) {
        TBorlexStream damaged(bytes.left(cut));
        auto loaded = TW_Borlex::CreateRoot<TWClass_DocumentStructure>();
        EXPECT_THROW(loaded->LoadBorlexClassFromStream(damaged), EBorlexError) << cut;
    }
    QByteArray garbage = bytes;
    garbage[garbage.size() - 6] = char(0xFF);
    garbage[garbage.size() - 5] = char(0x7F);
    TBorlexStream changed(garbage);
    auto loaded = TW_Borlex::CreateRoot<TWClass_DocumentStructure>();
    // Changed bytes may still form a readable tree, so both a load and an EBorlexError pass.
    // Another exception would escape and fail the test.
    try {
        loaded->LoadBorlexClassFromStream(changed);
    } catch (const EBorlexError&) {
    }
}

TEST(DocumentFolderTree, RepairPlacesEveryDocumentOnceAndAppliesTheDefaultTree)
{
    auto documents = NewDocumentSet();
    // Item 1 is the document with id 12. Its file path decides the folder it gets; 11 has none and
    // ends up in the root.
    TWClass_DocumentItem* linked = documents->DocumentItems()->Item(1);
    linked->SetADC_FILE(u"$DATA$\\Projects\\2017\\plan.pdf"_s);
    TADCAliasNames aliases;
    // The folders behind the alias, Projects and 2017, both show up in the tree path checked
    // below; the alias itself does not.
    aliases.AddAlias(u"$DATA$"_s, u"/srv/data"_s)->RemoveFolders = u"0"_s;
    TWClass_DocumentStructure& tree = *documents->DocumentStructure();
    // A stored node of a deleted document.
    tree.AddDocument(tree.AddFolder(tree.RootNode(), u"Kept"_s), 99);
    // One call does several things: it renames the root, drops the node of 99, which has no item,
    // keeps the folder Kept although it is now empty, and places the documents that have no node
    // yet.
    documents->CheckDocumentStructure(u"Archive"_s, true, &aliases, nullptr);
    EXPECT_EQ(tree.RootNode()->NodeName(), u"Archive"_s);
    EXPECT_EQ(tree.FindDocument(99), nullptr);
    EXPECT_NE(tree.FindFolder(u"Kept"_s), nullptr);
    EXPECT_EQ(documents->GetFullDocumentPath(12), u"\\\\Archive\\Projects\\2017\\"_s);
    EXPECT_EQ(documents->GetFullDocumentPath(11), u"\\\\Archive\\"_s);
    EXPECT_TRUE(tree.FindDocument(12)->IsAutoNode);
    // Folders come before documents.
    EXPECT_TRUE(tree.RootNode()->Child(0)->IsFolder());

    // The default tree applies only to an owner without folders and documents; a faulty one
    // leaves the root.
    auto empty = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    // Each entry reads NODEn=level=name. Levels 0, 1 and 2 nest the folders into one another, and
    // level 0 names the root.
    const QStringList good = {u"NODE1=0=Files"_s, u"NODE2=1=Plans"_s, u"NODE3=2=Old"_s};
    empty->CheckDocumentStructure(QString(), true, nullptr, &good);
    EXPECT_EQ(empty->DocumentStructure()->RootNode()->NodeName(), u"Files"_s);
    ASSERT_NE(empty->DocumentStructure()->FindFolder(u"Old"_s), nullptr);
    EXPECT_EQ(empty->DocumentStructure()->GetFullFolderName(empty->DocumentStructure()->FindFolder(u"Old"_s)),
              u"\\\\Files\\Plans\\Old\\"_s);
    auto faulty = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    // The level jumps from 0 to 3, which leaves Plans without a parent. The whole tree is refused,
    // so even the valid name Files is not taken over.
    const QStringList bad = {u"NODE1=0=Files"_s, u"NODE2=3=Plans"_s};
    faulty->CheckDocumentStructure(QString(), true, nullptr, &bad);
    EXPECT_EQ(faulty->DocumentStructure()->RootNode()->NodeName(), LocalizedString(2857));
    EXPECT_EQ(faulty->DocumentStructure()->RootNode()->ChildCount(), 0);
}

TEST(DocumentFolderTree, FolderSearchesFindDocumentsByPathAndPattern)
{
    auto documents = NewDocumentSet();
    TWClass_DocumentStructure& tree = *documents->DocumentStructure();
    TWClass_DocumentStructureNode* folder = tree.AddPath(u"Plans"_s, AdcTet_Unknown, false, nullptr);
    tree.AddDocument(folder, 11);
    tree.AddDocument(tree.AddFolder(folder, u"Sub"_s), 12);
    const QString root = u"\\\\"_s + tree.RootNode()->NodeName();
    auto found = TW_Borlex::CreateRoot<TWClass_DocumentItems>();
    // A path ending in a backslash means the folder itself. Doc 12 lies in Sub and is not counted.
    tree.GetFolderDocuments(root + u"\\Plans\\"_s, found.get(), false);
    EXPECT_EQ(found->Count(), 1);
    // Without a collection the call merely answers whether something was found; names match
    // whatever the case.
    EXPECT_TRUE(tree.GetFolderDocuments(root + u"\\Plans\\doc 11"_s, nullptr, false));
    // With false as the last argument the asterisk is an ordinary character, and no document has
    // that name.
    EXPECT_FALSE(tree.GetFolderDocuments(root + u"\\Plans\\Doc *"_s, nullptr, false));
    found->FreeAll();
    // With true the question mark stands for one character, so Doc ?1 finds Doc 11.
    tree.GetFolderDocuments(root + u"\\Plans\\Doc ?1"_s, found.get(), true);
    EXPECT_EQ(found->Count(), 1);
    // This path starts below the root, without the root name and the leading backslashes.
    EXPECT_TRUE(documents->HasDocumentFullPath(u"Plans\\Doc 11"_s));

    // A changed document id follows the change information.
    auto change = TW_Borlex::CreateRoot<TWClass_DocumentLinksChangeInfo>();
    // Nodes know their documents by id alone, so without this step the node would still point to
    // the old id 11.
    change->AddIDChange(11, 211);
    tree.ChangeInternalDocumentLinks(*change);
    EXPECT_NE(tree.FindDocument(211), nullptr);
    EXPECT_EQ(tree.FindDocument(11), nullptr);
}

TEST(DocumentSets, OwnersAreFoundAndMoved)
{
    auto sets = TW_Borlex::CreateRoot<TWClass_DocumentsOfObjects>();
    ASSERT_NE(sets->AddDistinctADCObjects(u"PRJ001"_s, u"PRJ0010005BOH000"_s), nullptr);
    // Null reports that the owner exists already and adds nothing, which is why the next set gets
    // index 1.
    EXPECT_EQ(sets->AddDistinctADCObjects(u"PRJ001"_s, u"PRJ0010005BOH000"_s), nullptr);
    sets->AddDistinctADCObjects(u"NEW001"_s, u"NEW0010009BOH000"_s);
    // The search exchanges project and location in the source id: PRJ0010005BOH000 with 9 and
    // NEW001 becomes NEW0010009BOH000.
    EXPECT_EQ(sets->FindDestinationADCObjects(u"PRJ001"_s, u"PRJ0010005BOH000"_s, 9, u"NEW001"_s),
              sets->Set(1));
    EXPECT_EQ(sets->Set(0)->GetLOCID(), 5);
    auto project = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    project->INVID = u"PROJECT"_s;
    // PROJECT carries no location number, and -1 says so.
    EXPECT_EQ(project->GetLOCID(), -1);

    TWClass_DocumentItem* pdf = sets->Set(0)->DocumentItems()->AddItem();
    pdf->SetADC_NAME(u"Plan"_s);
    pdf->SetADC_TYPE(u"PDF"_s);
    // The bar and the page behind it are ignored, as is the case, so plan is what gets compared.
    EXPECT_EQ(sets->Set(0)->FindFirstDokumentByName(u"plan | page=3"_s), pdf);
}

} // namespace DocumentModelTest
