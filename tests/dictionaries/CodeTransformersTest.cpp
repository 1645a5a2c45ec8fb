/*
 * Checks the tables that map codes of one dictionary to codes of another. An item holds one
 * mapping, a pair of dictionaries holds a list of items, a transformer searches its pairs in
 * order, and a collection finds the transformer for a destination table. The tests follow this
 * order from single lines upwards, then cover the two ways to keep the tables: as code list files
 * and as a binary stream. They also pin down which lookups respect case and what comes back when
 * nothing matches.
 */
#include "BorlexTestSupport.h"

#include "dictionaries/translation/TW_DictCodeTransformDictionaries.h"
#include "dictionaries/translation/TW_DictCodeTransformDictionary.h"
#include "dictionaries/translation/TW_DictCodeTransformItem.h"
#include "dictionaries/translation/TW_DictCodeTransformItems.h"
#include "dictionaries/translation/TW_DictCodeTransformer.h"
#include "dictionaries/translation/TW_DictCodeTransformers.h"
#include "foundation/resources/LocalizedString.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace CodeTransformersTest {

// One line of a code list and the four values that must be read from it.
struct CsvCase
{
    const char16_t* Line;
    const char16_t* Input;
    const char16_t* Output;
    const char16_t* Alternative;
    bool Tag;
};

TEST(CodeTransformItems, LinesOfTheCodeList)
{
    const CsvCase cases[] = {
        {u"a; b", u"a", u" b", u"", false}, // only the input code is trimmed
        {u" a ;b;F;1", u"a", u"b", u"F", true},
        {u"a;b;;1", u"a", u"b", u"", false}, // no alternative field: no tag
        {u"a;b;F;0", u"a", u"b", u"F", false},
        {u"a", u"a", u"", u"", false}, // missing fields are empty
    };
    for (const CsvCase& c : cases) {
        auto items = TW_Borlex::CreateRoot<TWClass_DictCodeTransformItems>();
        items->AddFromCsv({QString::fromUtf16(c.Line)});
        ASSERT_EQ(items->Count(), 1);
        const TWClass_DictCodeTransformItem* item = items->Item(0);
        SCOPED_TRACE(QString::fromUtf16(c.Line).toStdString());
        EXPECT_EQ(item->InputCode(), QString::fromUtf16(c.Input));
        EXPECT_EQ(item->OutputCode(), QString::fromUtf16(c.Output));
        EXPECT_EQ(item->AlternativField(), QString::fromUtf16(c.Alternative));
        EXPECT_EQ(item->UseDescriptionTag(), c.Tag);
    }

    auto items = TW_Borlex::CreateRoot<TWClass_DictCodeTransformItems>();
    items->AddItem(u"a"_s, u"b"_s);
    // The empty line adds no item, so two lines come out below. SetToCsv drops what the list held
    // before and writes four fields for each item, which turns the plain pair into "a;b;;0".
    items->AddFromCsv({u"c;d;F;1"_s, QString()});
    QStringList lines{u"stale"_s};
    items->SetToCsv(lines);
    EXPECT_EQ(lines, (QStringList{u"a;b;;0"_s, u"c;d;F;1"_s}));
    EXPECT_EQ(items->Item(0)->GetUserClassName(), u"a --> b"_s);
    // An item without codes shows a localized text in place of the arrow form.
    EXPECT_EQ(TW_Borlex::CreateRoot<TWClass_DictCodeTransformItem>()->GetUserClassName(),
              LocalizedString(1778));
}

TEST(CodeTransformDictionary, ConvertsWholeCodesAndCodeParts)
{
    auto pair = TW_Borlex::CreateRoot<TWClass_DictCodeTransformDictionary>();
    pair->AddSimpleTransformItem(u"mS"_s, u"U"_s);
    pair->AddSimpleTransformItem(u"fS"_s, u"Sf"_s);
    pair->AddSimpleTransformItem(u"fs"_s, u"X"_s);
    EXPECT_EQ(pair->ConvertCode(u"fS"_s), u"Sf"_s);
    EXPECT_EQ(pair->ConvertCode(u"FS"_s), QString()); // case-sensitive
    // Known codes are replaced wherever they stand in the text, by exact case: fS becomes Sf,
    // while ms is not mS and stays. Without a match the result is empty and not the text itself,
    // so a caller can tell that nothing was converted.
    EXPECT_EQ(pair->ConvertCodeParts(u"fSms"_s), u"Sfms"_s);
    EXPECT_EQ(pair->ConvertCodeParts(u"fS,fS"_s), u"Sf,Sf"_s);
    EXPECT_EQ(pair->ConvertCodeParts(u"G"_s), QString());
    QStringList sources;
    QStringList destinations;
    pair->GetLists(sources, destinations);
    EXPECT_EQ(sources, (QStringList{u"mS"_s, u"fS"_s, u"fs"_s}));
    EXPECT_EQ(destinations, (QStringList{u"U"_s, u"Sf"_s, u"X"_s}));
}

TEST(CodeTransformer, TransformsCodesByTheFirstMatchingPair)
{
    auto transformer = TW_Borlex::CreateRoot<TWClass_DictCodeTransformer>();
    TWClass_DictCodeTransformDictionaries* pairs = transformer->DictCodeTransformDictionaries();
    // Two pairs share source, destination and table, so their order decides. G is in both and
    // takes the G of the first; S is not in the first, so the search goes on to the second and
    // finds Sand.
    TWClass_DictCodeTransformDictionary* first = pairs->AddPair(u"BHLAYER.SOIL"_s, u"PETRO"_s);
    first->SetInputTableName(u"W1LAYER"_s);
    first->DictCodeTransformItems()->AddFromCsv({u"G;G"_s});
    TWClass_DictCodeTransformDictionary* second = pairs->AddPair(u"BHLAYER.SOIL"_s, u"PETRO"_s);
    second->SetInputTableName(u"W1LAYER"_s);
    second->DictCodeTransformItems()->AddFromCsv({u"S;Sand;REMARK;1"_s, u"G;Kies"_s});
    pairs->AddPair(u"COLOUR"_s, u"FARBE"_s)->SetInputTableName(u"W1SEP"_s);

    // Both variables start out filled because the call has to overwrite them. After the unmapped X
    // they must not keep REMARK and the tag of the call before.
    bool tags = true;
    QString alternative = u"stale"_s;
    QString output;
    transformer->TranformCode(u"BHLAYER.SOIL"_s, u"S"_s, tags, alternative, output);
    EXPECT_EQ(output, u"Sand"_s);
    EXPECT_EQ(alternative, u"REMARK"_s);
    EXPECT_TRUE(tags);
    transformer->TranformCode(u"BHLAYER.SOIL"_s, u"X"_s, tags, alternative, output);
    EXPECT_EQ(output, u"X"_s); // unmapped: unchanged
    EXPECT_TRUE(alternative.isEmpty());
    EXPECT_FALSE(tags);
    EXPECT_EQ(transformer->TranformCode(u"BHLAYER.SOIL"_s, u"G"_s), u"G"_s); // the first pair wins
    // TranformCode compares the source field by exact case, so S comes back unmapped here, while
    // GetDictionary below ignores case.
    EXPECT_EQ(transformer->TranformCode(u"bhlayer.soil"_s, u"S"_s), u"S"_s);
    EXPECT_EQ(transformer->TranformCode(u"BHLAYER.SOIL"_s, QString()), QString());

    EXPECT_EQ(transformer->GetDictionary(u"bhlayer.soil"_s, u"petro"_s, u"w1layer"_s), first);
    // All names have to match: COLOUR in W1SEP leads to FARBE and not to PETRO.
    EXPECT_EQ(transformer->GetDictionary(u"COLOUR"_s, u"PETRO"_s, u"W1SEP"_s), nullptr);
    EXPECT_TRUE(pairs->HasDestination(u"W1SEP"_s));
    EXPECT_FALSE(pairs->HasDestination(u"w1sep"_s));
    QStringList fields;
    pairs->DestinationSrcFieldList(u"w1layer"_s, fields);
    // A field is listed once for each pair, repeats included. GetSourceTabList merges the repeats,
    // takes the table name from before the dot and lists nothing for COLOUR, which has no dot.
    EXPECT_EQ(fields, (QStringList{u"BHLAYER.SOIL"_s, u"BHLAYER.SOIL"_s}));
    QStringList tables{u"stale"_s};
    pairs->GetSourceTabList(tables);
    EXPECT_EQ(tables, QStringList{u"BHLAYER|W1LAYER"_s});

    auto transformers = TW_Borlex::CreateRoot<TWClass_DictCodeTransformers>();
    transformers->AddClassToCollection<TWClass_DictCodeTransformer>()->SetDstTabName(u"W1LAYER"_s);
    EXPECT_NE(transformers->GetDictTransformer(u"w1layer"_s), nullptr);
    EXPECT_EQ(transformers->GetDictTransformer(u"W1SEP"_s), nullptr);
    EXPECT_EQ(transformer->GetUserClassName(), LocalizedString(3997));
}

TEST(CodeTransformDictionary, CodeListFilesAreUTF8AndOldFilesReadInTheLegacyCodePage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto pair = TW_Borlex::CreateRoot<TWClass_DictCodeTransformDictionary>();
    pair->AddSimpleTransformItem(u"Gr\u00f6\u00dfe"_s, u"Size"_s);
    pair->DictCodeTransformItems()->AddFromCsv({u"a;b;F;1"_s});
    const QString exported = dir.filePath(u"codes.csv"_s);
    pair->ExportCodeList(exported);
    QFile file(exported);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file starts with the UTF-8 byte-order mark and its lines end with CR LF. The literal is
    // split before "e;Size" because a hex escape takes in every hex digit that follows, so the e
    // would become part of \x9F.
    EXPECT_EQ(file.readAll(), QByteArray("\xEF\xBB\xBFGr\xC3\xB6\xC3\x9F"
                                         "e;Size;;0\r\na;b;F;1\r\n"));

    auto copy = TW_Borlex::CreateRoot<TWClass_DictCodeTransformDictionary>();
    // An import replaces the list: this item must be gone, which leaves 2 items and not 3.
    copy->AddSimpleTransformItem(u"old"_s, u"replaced"_s);
    copy->ImportCodeList(exported);
    ASSERT_EQ(copy->DictCodeTransformItems()->Count(), 2);
    EXPECT_EQ(copy->DictCodeTransformItems()->Item(0)->InputCode(), u"Gr\u00f6\u00dfe"_s);
    EXPECT_TRUE(copy->DictCodeTransformItems()->Item(1)->UseDescriptionTag());

    // A file without a byte-order mark was written in the 8-bit code page (windows-1252).
    const QString legacy = dir.filePath(u"legacy.csv"_s);
    QFile old(legacy);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("T\xF6n;Clay\n");
    // Closing writes out the buffered bytes before ImportCodeList opens the file by its path.
    old.close();
    copy->ImportCodeList(legacy);
    ASSERT_EQ(copy->DictCodeTransformItems()->Count(), 1);
    EXPECT_EQ(copy->DictCodeTransformItems()->Item(0)->InputCode(), u"T\u00f6n"_s);
    EXPECT_EQ(copy->DictCodeTransformItems()->Item(0)->OutputCode(), u"Clay"_s);

    EXPECT_THROW(copy->ImportCodeList(dir.filePath(u"missing.csv"_s)), EBorlexError);
    EXPECT_EQ(copy->DictCodeTransformItems()->Count(), 1); // nothing lost by a failed import
}

TEST(CodeTransformer, StoredUnderItsClassNumbers)
{
    auto transformers = TW_Borlex::CreateRoot<TWClass_DictCodeTransformers>();
    auto* transformer = transformers->AddClassToCollection<TWClass_DictCodeTransformer>();
    transformer->SetName(u"Layers"_s);
    TWClass_DictCodeTransformDictionary* pair =
        transformer->DictCodeTransformDictionaries()->AddPair(u"SOIL"_s, u"PETRO"_s);
    pair->SetNeedDestEmpty(true);
    pair->SetLinkedAction(u"act"_s);
    pair->DictCodeTransformItems()->AddFromCsv({u"a;b;F;1"_s});
    // Class numbers are stored in two bytes, the low one first: 49 03 is 0x0349, which is 841. A
    // changed class number would therefore fail here.
    const QByteArray bytes = transformers->SaveToBytes();
    EXPECT_TRUE(bytes.startsWith(HexBytes("01 00 49 03 01 00 00 00"))); // class 841, one transformer
    EXPECT_TRUE(bytes.contains(HexBytes("38 02")));                     // 568
    EXPECT_TRUE(bytes.contains(HexBytes("34 02")));                     // 564
    auto loaded = TW_Borlex::CreateRoot<TWClass_DictCodeTransformers>();
    loaded->LoadFromBytes(bytes);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(transformers.get()));
    // A transformer with a name shows that name; the unnamed one in the test of matching pairs
    // shows a localized text.
    EXPECT_EQ(loaded->Transformer(0)->GetUserClassName(), u"Layers"_s);
}

} // namespace CodeTransformersTest
