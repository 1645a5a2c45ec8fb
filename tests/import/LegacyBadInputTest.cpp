#include "BorlexTestSupport.h"
#include "FuzzCheckSupport.h"
#include "LegacyStreamFuzzCheck.h"
#include "TLegacyStreamComposer.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TSObject.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "import/legacy/TLegacyFamilies.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LegacyBadInputTestDetail {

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
    for (int i = 0; i < 32; ++i)
        c.Nil();
    c.Coll(0).Obj(2048).Count(0).U8(0).Coll(0).SList({});
    c.Obj(2057).Obj(2056).Count(1).Obj(2055).U32(1).U32(0).U32(0).U8(1).U16(0).U32(0).U8(0);
    c.Obj(2054).Coll(1).Obj(2053).Str(u"Soil"_s).U16(0).Str({});
    return c.Data();
}

} // namespace LegacyBadInputTestDetail

using namespace LegacyBadInputTestDetail;

TEST(LegacyStreamFuzzCorpus, EveryFileReadsOrIsRefused)
{
    EXPECT_GE(RunFuzzCorpus(QStringLiteral("legacy_stream_corpus"), CheckLegacyStreamInput), 15);
}

TEST(LegacyBadInput, NestingIsCappedAt64)
{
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
    bytes.append(QByteArray(100 - bytes.size(), '\x01'));
    EXPECT_EQ(TreeError(bytes), 1631);

    // A code's SEP3 lists, read as in a dictionary of the newest layout.
    TLegacyFamilyVersionScope keep(u"Borlex20-DICSTM"_s);
    TLegacyFamilies::SetLoaded(u"Borlex20-DICSTM"_s, {2, 2});
    TLegacyStreamComposer list;
    list.Obj(2047).Str(u"X"_s).Nil().I16(50).U32(0x7FFFFFFF);
    EXPECT_EQ(TreeError(list.Data()), 1631);
}

TEST(LegacyBadInput, UnknownClassesNameTheirNumberUnderEachEnclosingObject)
{
    TLegacyStreamComposer c;
    c.Obj(2051).Header(u"Borlex20-DICREG"_s, 1, 2).Coll(1).Obj(9999);
    QStringList lines;
    EXPECT_EQ(TreeError(c.Data(), &lines), 3208);
    EXPECT_EQ(lines, (QStringList{LocalizedStringFmt(3208, {u"9999"_s}), LocalizedString(1631),
                                  LocalizedString(1631)}));
}

TEST(LegacyBadInput, EveryTruncationOfARootFailsCleanlyAndLeavesTheFileAlone)
{
    QTemporaryDir folder;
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
    };
    for (const Root& root : roots) {
        SCOPED_TRACE(root.Name);
        const QString file = folder.filePath(QString::fromLatin1(root.Name));
        WriteFileBytes(file, root.Bytes);
        EXPECT_NO_THROW(root.Load(file));
        // Every cut after the header (which the header check refuses with its own error).
        for (qsizetype size = 24; size < root.Bytes.size(); ++size) {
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
            EXPECT_TRUE(lines.contains(LocalizedString(1631))) << size;
            EXPECT_EQ(StringFormat(), sfUnicode);
            EXPECT_EQ(ReadFileBytes(file), cut);
        }
    }
}
