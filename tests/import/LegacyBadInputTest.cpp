/*
 * Feeds damaged legacy streams to the readers and checks that each is refused with a known error
 * number. The streams are put together in memory with the composers, field by field, then either
 * read directly through TreeError or written to a temporary file and loaded by the document
 * classes. Damage comes in four kinds: nesting that is too deep, list counts far beyond the data,
 * unknown class numbers and cuts at successive lengths. The loaded family versions and the string
 * format are shared by all reads, so some tests set or reset the versions and others check the
 * format after failures.
 */
#include "BorlexTestSupport.h"
#include "FuzzCheckSupport.h"
#include "LegacyStreamFuzzCheck.h"
#include "TLegacyGraphicComposer.h"
#include "TLegacyStreamComposer.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "documents/TADC_Types.h"
#include "documents/TW_DocumentStructure.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TSObject.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "import/legacy/TLegacyFamilies.h"
#include "import/legacy/TLegacyObjectTypes.h"
#include "querymodel/TW_WQQuery.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LegacyBadInputTestDetail {

// Gives 0 when the tree reads whole, otherwise the number of the error. Only EBorlexError is
// caught, so an exception of another type escapes and fails the calling test. The lines are filled
// on an error only; on success the caller's list stays as it was.
uint16_t TreeError(const QByteArray& bytes, QStringList* lines = nullptr)
{
    try {
        ReadLegacyTree(bytes);
    } catch (const EBorlexError& e) {
        if (lines)
            *lines = e.Errors();
        return e.WDError();
    }
    return 0;
}

// Writes collections of one entry, each inside the one before, with a nil as the innermost entry.
// Nested(2) is Coll(1), Coll(1), Nil. The nil does not count as a level, which is why 64 still
// reads.
QByteArray Nested(int depth)
{
    TLegacyStreamComposer c;
    for (int i = 0; i < depth; ++i)
        c.Coll(1);
    c.Nil();
    return c.Data();
}

// The two roots that are converted, as whole files of version 1.
QByteArray RegistryRoot()
{
    // The stream carries no field names: order and width of the calls are the format. Dropping or
    // widening one field shifts everything after it, and the whole file no longer loads.
    TLegacyStreamComposer c;
    c.Obj(2051).Header(u"Borlex20-DICREG"_s, 1, 2).Coll(1).Obj(2050);
    c.D9(u"SOIL"_s).Str(u"Boden"_s).I32(0).U8(7).S16(u";"_s).Bool(false).Str({}).Str({}).Str({}).Str({});
    return c.Data();
}

QByteArray DictionaryRoot()
{
    TLegacyStreamComposer c;
    c.Obj(2049).Header(u"Borlex20-DICSTM"_s, 1, 2).D9(u"SOIL"_s).Str(u"Boden"_s).I32(0).I16(7).S16(u";"_s);
    c.Obj(2042).Count(1).Obj(2040).Str(u"G"_s).Str(u"G"_s).I32(0).I16(0).U8(0);
    c.Obj(2043).Count(1).Obj(2041).Str(u"Kies"_s).I16(0).U8(0);
    // Empty slots have to be written too. With fewer nils the reader would take the collection
    // that follows for a slot.
    for (int i = 0; i < 32; ++i)
        c.Nil();
    c.Coll(0).Obj(2048).Count(0).U8(0).Coll(0).SList({});
    c.Obj(2057).Obj(2056).Count(1).Obj(2055).U32(1).U32(0).U32(0).U8(1).U16(0).U32(0).U8(0);
    c.Obj(2054).Coll(1).Obj(2053).Str(u"Soil"_s).U16(0).Str({});
    return c.Data();
}

// An object query of version 2 with a group of one project and member, and a document folder tree
// of version 1.
QByteArray QueryRoot()
{
    TLegacyStreamComposer c;
    c.Obj(3606).Header(u"Borlex30-LOCMESQUERY"_s, 2, 0).Str(u"Q"_s).U8(0).U8(2).U8(0).Bool(true);
    c.Coll(1).Obj(3605).Str(u"Part"_s).Str(u"$U-T1-T2"_s).Coll(1).Obj(3603).Coll(1).Obj(3602);
    c.Str(u"T1"_s).Str(u"> 10"_s).Coll(1).Obj(3604).Str(u"NAME"_s).Str({}).U8(0).Bool(false).Str({});
    c.Coll(1).Obj(2085).U8(0).Str(u"DB"_s).Str({}).Str({}).U8(0).U8(0).S6(u"P1"_s).S40(u"P"_s).S40({});
    c.Chr('P').I32(0).S20({}).F64(0).Coll(1).Obj(3601).I16(0).I16(0).S16(u"ID"_s).Str(u"M"_s);
    // The selection brings a header of its own inside the query, so the cuts also fall into a
    // header in mid-file.
    c.U8(1).Obj(2132).Header(u"Borlex30-Selection"_s, 1, 0).U32(0);
    return c.Data();
}

QByteArray TreeRoot()
{
    TLegacyStreamComposer c;
    // The count has to match the two 2092 objects written after it.
    c.Obj(2094).Header(u"Borlex-ADCSTRUC"_s, 1, 0).Obj(2093).Count(2);
    c.Obj(2092).U32(1).U32(0).U32(0).U8(AdcTet_Folder).Str(u"Root"_s);
    c.Obj(2092).U32(2).U32(1).U32(5).U8(AdcTet_Document).Str(u"Report"_s);
    c.U8(0);
    return c.Data();
}

} // namespace LegacyBadInputTestDetail

using namespace LegacyBadInputTestDetail;

TEST(LegacyStreamFuzzCorpus, EveryFileReadsOrIsRefused)
{
    // The lower bound keeps a missing or thinned-out corpus from passing with next to nothing
    // read.
    EXPECT_GE(RunFuzzCorpus(QStringLiteral("legacy_stream_corpus"), CheckLegacyStreamInput), 25);
}

TEST(LegacyBadInput, NestingIsCappedAt64)
{
    // 64 is the deepest nesting that still reads; one more is refused.
    EXPECT_EQ(TreeError(Nested(64)), 0);
    QStringList lines;
    EXPECT_EQ(TreeError(Nested(65), &lines), 1631);
    // Every enclosing object adds its line.
    EXPECT_EQ(lines.size(), 65);
}

TEST(LegacyBadInput, OverCountedListsFailBeforeAllocating)
{
    TLegacyStreamComposer c;
    c.Coll(0x7FFFFFFF);
    QByteArray bytes = c.Data();
    // Filled up to 100 bytes in all, so the list has something to start on but nowhere near
    // 2147483647 entries.
    bytes.append(QByteArray(100 - bytes.size(), '\x01'));
    EXPECT_EQ(TreeError(bytes), 1631);

    // A code's SEP3 lists, read as in a dictionary of the newest layout.
    TLegacyFamilyVersionScope keep(u"Borlex20-DICSTM"_s);
    // The object below is read without a file header that would state its version, so the version
    // is set by hand.
    TLegacyFamilies::SetLoaded(u"Borlex20-DICSTM"_s, {2, 2});
    TLegacyStreamComposer list;
    list.Obj(2047).Str(u"X"_s).Nil().I16(50).U32(0x7FFFFFFF);
    EXPECT_EQ(TreeError(list.Data()), 1631);
}

TEST(LegacyBadInput, OverCountedGraphicListsFailBeforeAllocating)
{
    namespace G = LegacyGraphicComposer;
    // The group stands alone: its fields follow the newest graphic layout.
    TLegacyFamilies::SetLoaded(u"Borlex20-CADGRF"_s, {0, 17});
    TLegacyStreamComposer document;
    // The impossible count comes last, after valid fields, so that the reader gets as far as the
    // list.
    document.Obj(3000).Header(u"Borlex20-CADGRF"_s, 0, 17).U8(0).I16(0).U8(0).Zeros(17).U32(0x7FFFFFFF);
    TLegacyStreamComposer group;
    // The group claims 2147483647 members while the empty callback writes none.
    G::Group(group, 17, 3032, 0x7FFFFFFF, [] {});
    TLegacyStreamComposer scenes;
    scenes.Obj(3101).Header(u"Borlex20-SSCENE"_s, 0, 17);
    G::ScaleP(scenes);
    scenes.Coll(0x7FFFFFFF);
    for (const auto& [name, bytes] : {std::pair{"document", document.Data()},
                                      std::pair{"group", group.Data()}, std::pair{"scenes", scenes.Data()}}) {
        SCOPED_TRACE(name);
        QByteArray padded = bytes;
        // Here 100 bytes are added to whatever the stream holds, so the refusal does not rest on
        // the stream ending right after the count.
        padded.append(QByteArray(100, '\x01'));
        EXPECT_EQ(TreeError(padded), 1631);
    }
    // The versions set above are held statically and would otherwise reach the tests that run
    // after this one.
    TLegacyFamilies::ResetAll();
}

TEST(LegacyBadInput, UnknownClassesNameTheirNumberUnderEachEnclosingObject)
{
    TLegacyStreamComposer c;
    // The collection announces one entry, and that entry has a class number no reader knows.
    c.Obj(2051).Header(u"Borlex20-DICREG"_s, 1, 2).Coll(1).Obj(9999);
    QStringList lines;
    EXPECT_EQ(TreeError(c.Data(), &lines), 3208);
    // The innermost cause stands first, then one line each for the collection and the registration
    // around it. The error number stays that of the cause, 3208, although the outer lines are
    // those of 1631.
    EXPECT_EQ(lines, (QStringList{LocalizedStringFmt(3208, {u"9999"_s}), LocalizedString(1631),
                                  LocalizedString(1631)}));
}

TEST(LegacyBadInput, EveryTruncationOfARootFailsCleanlyAndLeavesTheFileAlone)
{
    QTemporaryDir folder;
    // One file to cut and the way to load it. Name serves as trace label and as file name. Load
    // has to build a new object on each call, so that nothing carries over from one cut to the
    // next, and has to let the error out.
    struct Root
    {
        const char* Name;
        QByteArray Bytes;
        std::function<void(const QString&)> Load;
    };
    const Root roots[] = {
        {"registration", RegistryRoot(),
         [](const QString& file) {
             auto registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
             registration->LoadBorlexClassFromFile(file, true);
         }},
        {"dictionary", DictionaryRoot(),
         [](const QString& file) {
             auto dictionary = TW_Borlex::CreateRoot<TWClass_Dictionary>();
             dictionary->LoadBorlexClassFromFile(file, true);
         }},
        {"object query", QueryRoot(),
         [](const QString& file) {
             auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
             query->LoadFromWSQFile(file);
         }},
        {"document tree", TreeRoot(),
         [](const QString& file) {
             auto structure = TW_Borlex::CreateRoot<TWClass_DocumentStructure>();
             structure->LoadBorlexClassFromFile(file, true);
         }},
        // The oldest graphics and layout lists: a failed load leaves the document as it was.
        {"graphic", ReadFileBytes(QStringLiteral(BORLEX_FIXTURES_DIR "/legacy_stream_corpus/cadgrf_0_1_shapes.bin")),
         [](const QString& file) {
             auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
             // The saved bytes of the still empty graphic are the measure for "unchanged" after a
             // failed load.
             const QByteArray before = graphic->SaveToBytes();
             try {
                 graphic->LoadFromFileExt(file, nullptr);
             } catch (...) {
                 EXPECT_EQ(graphic->SaveToBytes(), before);
                 // Passed on after the check, because the loop below counts a load that returns
                 // normally as a failure.
                 throw;
             }
         }},
        {"layout list", ReadFileBytes(QStringLiteral(BORLEX_FIXTURES_DIR "/legacy_stream_corpus/laylst_0_13.bin")),
         [](const QString& file) {
             auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
             const QByteArray before = list->SaveToBytes();
             try {
                 list->LoadFromFileExt(file);
             } catch (...) {
                 EXPECT_EQ(list->SaveToBytes(), before);
                 // Passed on for the same reason as with the graphic.
                 throw;
             }
         }},
    };
    for (const Root& root : roots) {
        SCOPED_TRACE(root.Name);
        const QString file = folder.filePath(QString::fromLatin1(root.Name));
        WriteFileBytes(file, root.Bytes);
        // The whole file has to load first; otherwise the refusal of its cuts would prove nothing.
        EXPECT_NO_THROW(root.Load(file));
        // Every cut after the header (which the header check refuses with its own error).
        const qsizetype header = 2 + 2 + (uint8_t(root.Bytes[2]) | (uint8_t(root.Bytes[3]) << 8)) + 2;
        // The header is the class number (2 bytes), the name's length (2 bytes, low byte first),
        // the name and two version bytes. "Borlex20-DICREG" has 15 characters, which gives 21, so
        // the cuts start at 24; "Borlex30-LOCMESQUERY" has 20, which gives 26, and starts there.
        // The full size is left out, as it would load. Each length is a load of its own, so the
        // files have to stay small.
        for (qsizetype size = std::max<qsizetype>(24, header); size < root.Bytes.size(); ++size) {
            const QByteArray cut = root.Bytes.left(size);
            WriteFileBytes(file, cut);
            QStringList lines;
            try {
                root.Load(file);
                ADD_FAILURE() << "a cut at " << size << " loaded";
            } catch (const EBorlexError& e) {
                lines = e.Errors();
                EXPECT_TRUE(e.WDError() == 1631 || e.WDError() == 3208) << size << ": " << e.what();
            }
            // Required with 3208 as well, since the enclosing objects add this line to an inner
            // error. After a cut that loaded, the list is empty and this fails too.
            EXPECT_TRUE(lines.contains(LocalizedString(1631))) << size;
            // The format is shared state; a read that breaks off must leave it at sfUnicode for
            // whatever is read next.
            EXPECT_EQ(StringFormat(), sfUnicode);
            // A refused file must keep its bytes: the load may neither convert nor rewrite it in
            // place.
            EXPECT_EQ(ReadFileBytes(file), cut);
        }
    }
}

namespace LegacyBadInputTestDetail {

// Small whole files of the families that have readers, for the truncation check.
std::vector<std::pair<const char*, QByteArray>> Roots()
{
    // Each block has its own composer, so no bytes run from one root into the next. The names are
    // literals and outlive the returned list. The roots stay small because the test reads every
    // prefix of each one.
    std::vector<std::pair<const char*, QByteArray>> roots;
    // Writes one 2070 object at the composer's current position; the object types and the
    // measurement description both need it.
    auto field = [](TLegacyStreamComposer& c) {
        c.Obj(2070).Str(u"F"_s).Chr('N').U8(4).U8(0).U8(1).I32(0);
        for (int i = 0; i < 6; ++i)
            c.Str(u"x"_s);
    };
    {
        TLegacyStreamComposer c;
        c.Obj(2081).Header(u"Borlex20-LTPDEF"_s, 1, 0).Coll(1).Obj(2076).D9(u"T"_s).Str(u"T"_s).I32(0);
        c.SList({u"A"_s}).Coll(1).Obj(2084).D9(u"V"_s).Str(u"V"_s).I32(0).Str(u"v"_s);
        // Object 2071 ends in a count of one, which the call to field fills.
        c.Coll(1).Obj(2080).D9(u"A"_s).Str(u"A"_s).I32(1).I32(1).U8(0).D4(u"BOH"_s).Obj(2071).U32(1);
        field(c);
        roots.emplace_back("object types", c.Data());
    }
    {
        TLegacyStreamComposer c;
        c.Obj(2022).Header(u"Borlex20-MASK"_s, 4, 0).D9(u"M"_s).Str(u"M"_s).I32(0).I32(9).I32(9).Bool(false);
        c.Str(u"C"_s).Coll(1).Obj(2021).Str(u"P"_s).I16(0).Coll(1).Obj(2020).I16(1).I16(1).I16(5).I16(5);
        c.U8(MEEdit).Str({}).Str(u"F"_s).U8(VRangeV).Obj(1556).I32(0).I32(9).Str({}).Str({}).U8(0).U8(0);
        c.U8(0).U8(0).U8(0).U8(0).U8(0).U32(0);
        roots.emplace_back("mask", c.Data());
    }
    {
        TLegacyStreamComposer c;
        c.Obj(2104).Header(u"Borlex20-INVDEF"_s, 1, 3).Coll(1).Obj(2103).D4(u"BOH"_s).Str(u"B"_s).I32(0);
        c.SList({u"KF"_s}).Coll(1).Obj(2102).D4(u"KF"_s).Str(u"K"_s).I32(0).Coll(1).Obj(2101).D4(u"G"_s);
        c.Str(u"G"_s).I32(0).D9(u"T"_s).I16(1).Coll(1).Obj(2118).Str({}).Str({}).Str({}).Str({}).List({});
        c.I32(1);
        field(c);
        // Another object follows the field here, so cuts also fall behind a complete field.
        c.Obj(2150).U8(0).U8(0).U8(0).Str(u"K"_s);
        roots.emplace_back("measurement description", c.Data());
    }
    {
        TLegacyStreamComposer c;
        c.Obj(2000).Header(u"Borlex20-LOCOBJ"_s, 0, 9).U16(0).S6(u"P"_s).I16(1).Obj(2073).D9(u"T"_s);
        c.Str(u"T"_s).I32(0).Nil().Coll(1).Obj(2003).D9(u"A"_s).Str({}).I32(0).I32(1).U8(0).D4({});
        // One entry per level, down to a single value: the smallest stream that still passes
        // through each of the nested classes.
        c.Coll(1).Obj(2002).Coll(1).Obj(2001).I16(0).Str(u"1"_s);
        roots.emplace_back("location object", c.Data());
    }
    {
        TLegacyStreamComposer c;
        c.Obj(2008).Header(u"Borlex-SONFLT"_s, 0, 1).Count(1).Obj(2007).D9(u"S"_s).Str(u"S"_s).I32(0);
        c.Bool(false).I16(0).I16(1).I16(0).Chr('.').I16(0);
        // Sixteen numbers and then sixteen strings, with no count in front of either run, so both
        // have to be written in full.
        for (int i = 0; i < 16; ++i)
            c.I16(0);
        for (int i = 0; i < 16; ++i)
            c.Str({});
        roots.emplace_back("data-sequence filters", c.Data());
    }
    {
        TLegacyStreamComposer c;
        c.Obj(2006).Header(u"Borlex20-IXFLTS"_s, 0, 1).Count(1).Obj(2005).D9(u"B"_s).Coll(1).Obj(2004);
        c.U8(1).U8(1).U8(2).U8(0).U8(3);
        roots.emplace_back("SEP filters", c.Data());
    }
    {
        TLegacyStreamComposer c;
        c.Obj(3606).Header(u"Borlex30-LOCMESQUERY"_s, 2, 0).Str(u"Q"_s).U8(0).U8(2).U8(0).Bool(false);
        // Unlike QueryRoot, the first collection is empty and the source is a 2086 object in place
        // of 2085, which takes the read through another class.
        c.Coll(0).Coll(1).Obj(2086).U8(0).Str({}).Str({}).Str({}).U8(0).U8(0).S6({}).S40({}).S40({});
        c.Chr('P').I32(0).S20({}).F64(0).Coll(1).Obj(3601).I16(0).I16(0).S16(u"ID"_s).Str({});
        c.U8(0).Obj(2132).Header(u"Borlex30-Selection"_s, 1, 0).U32(0);
        roots.emplace_back("object query", c.Data());
    }
    {
        TLegacyStreamComposer c;
        c.Obj(1616).Header(u"Borlex-USRPAL"_s, 1, 0).Coll(1).Obj(1611).D9(u"L"_s).Str({}).I32(0).Coll(1);
        // Ends in three empty collections; a count of zero is valid and must still be present.
        c.Obj(1610).Str(u"L"_s).I16(1).U32(0).I16(1).Zeros(4).Coll(0).Coll(0).Coll(0);
        roots.emplace_back("user palettes", c.Data());
    }
    namespace G = LegacyGraphicComposer;
    {
        TLegacyStreamComposer c;
        // The 3 announces the elements that the callback writes: a group, a log element and a 3018
        // object put together by hand.
        G::Document(c, 0, 17, 3, [&] {
            // Negative coordinates make sure that signed values read as well.
            G::Group(c, 17, 3032, 1, [&] { G::Rectangle(c, 17, -1, -2, 3, 4); });
            G::LogElement(c, 17, 3073, [&] { G::LTableParam(c, 17); });
            c.Obj(3018);
            G::BaseRectangle(c, 17, 6, 0, 0, 10, 10);
            G::TextParam(c);
        });
        roots.emplace_back("graphic document", c.Data());
    }
    {
        TLegacyStreamComposer c;
        c.Obj(3006).Header(u"Borlex20-LAYLST"_s, 0, 13).U8(0).Coll(1);
        // A whole document without elements sits inside the list, written for layout 17 while the
        // list around it is of 13. One stream thus needs two family versions side by side.
        G::Document(c, 0, 17, 0, [] {});
        c.U8(0).Coll(1).Obj(3007).Str(u"G"_s).Coll(1).Obj(71).I16(1).Coll(0).Coll(0);
        roots.emplace_back("layout list", c.Data());
    }
    {
        TLegacyStreamComposer c;
        G::SectionScenes(c, 17, 17, 1);
        roots.emplace_back("section scenes", c.Data());
    }
    {
        TLegacyStreamComposer c;
        G::SitePlanScenes(c, 17, 1);
        roots.emplace_back("site-plan scenes", c.Data());
    }
    {
        TLegacyStreamComposer c;
        G::TimeSeries(c, 693600, 693700);
        roots.emplace_back("time series", c.Data());
    }
    return roots;
}

} // namespace LegacyBadInputTestDetail

TEST(LegacyBadInput, EveryTruncationOfEachRootIsABadBlock)
{
    for (const auto& [name, bytes] : Roots()) {
        SCOPED_TRACE(name);
        // The complete stream has to read without error, or the errors of its cuts would say
        // nothing.
        EXPECT_EQ(TreeError(bytes), 0);
        // Starts at 0 and so cuts through the header too, which the file test leaves out: there a
        // separate header check answers first, here the tree is read directly.
        for (qsizetype size = 0; size < bytes.size(); ++size) {
            // Lengths 0 and 1 are read as well, though their result is not judged: an exception of
            // another type would still fail the test.
            const uint16_t error = TreeError(bytes.left(size));
            // A cut right after the class number may leave a whole, empty tree only for none at all.
            if (size < 2)
                continue;
            EXPECT_TRUE(error == 1631 || error == 3208) << size << ": " << error;
        }
        // Looked at once per root, after its longest cut.
        EXPECT_EQ(StringFormat(), sfUnicode);
    }
}
