/*
 * Feeds the object's macro and layer calculations with damaged input and checks that they answer
 * with empty results or plain text. One test runs a stored corpus through the fuzz check; the
 * other fills a small object with bad rows and calls the calculations on it one after another. The
 * rows are set up once and shared by all these calls, so a text snapshot taken before the first
 * call and compared after the last shows whether the calls changed the records.
 */
#include "FuzzCheckSupport.h"
#include "LayerTestSupport.h"
#include "ObjectMacroFuzzCheck.h"
#include "TextTestPrinters.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "foundation/util/TLayerSign.h"
#include "logdata/TSVO_LayerPics.h"
#include "logdata/TSVO_LayerTexts.h"
#include "logdata/TSVO_SpecialPics.h"
#include "logdata/TWBO_GAnteile.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_Tables.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;

namespace ObjectMacroRobustnessTest {

TEST(ObjectMacroRobustness, CorpusOfTheFuzzTarget)
{
    // A result of 10 or less fails, so a corpus run that returns zero cannot pass unnoticed.
    EXPECT_GT(RunFuzzCorpus(u"object_macro_corpus"_s, CheckObjectMacroInput), 10);
}

// Every value and state of every record of the object.
QString Snapshot(const TWClass_BorlexObject& object)
{
    QString text;
    const TWClass_Tables* tables = object.DataTables();
    for (qsizetype t = 0; t < tables->Count(); ++t) {
        const TWClass_Table* table = tables->Table(t);
        for (int32_t r = 0; r < table->RecordCount(); ++r) {
            text += table->Descriptor() + QString::number(table->GetRecord(r)->RecordState()) + u':';
            // Each value ends with its own bar, so a text that slips into the next field changes
            // the snapshot: "", "", "4", "", "G" gives "||4||G|". The rows built below fill at
            // most five positions, well inside the ten read here.
            for (qsizetype i = 0; i < 10; ++i)
                text += table->GetRecord(r)->GetValue(i) + u'|';
            text += u'\n';
        }
    }
    return text;
}

TEST(ObjectMacroRobustness, BadInputGivesEmptyResults)
{
    TLayerDictionaries dictionaries;
    dictionaries.Add(u"S3X"_s, u",()"_s, {}, 1u << dicopt_IsSEP3);
    TLayerObject object;
    object.AddTable(u"LAYERS"_s, 2, {u"PETRO"_s, u"SEP"_s});
    // NOTREGISTERED is not among the dictionaries added above, so PETRO's codes have nothing to be
    // looked up in, while SEP points to the one that exists.
    object.SetDictionary(u"LAYERS"_s, u"PETRO"_s, u"NOTREGISTERED"_s, {1});
    object.SetDictionary(u"LAYERS"_s, u"SEP"_s, u"S3X"_s, {1});
    object.AddTable(u"NODEPTH"_s, 16, {u"NAME"_s});
    object.Check();
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"B1"_s, true);
    // A depth that is no number, a code string of an unknown dictionary and one beyond the parser's
    // limit.
    const QString damaged = QString(u"G((,'"_s).repeated(1200);
    // The last value is 1200 times five characters, 6000 in all, with 2400 brackets that are
    // opened and not closed.
    object.Add(u"LAYERS"_s, {u""_s, u""_s, u"deep"_s, u"S,G"_s, damaged});
    object.Add(u"LAYERS"_s, {u""_s, u""_s, u"4"_s, u""_s, u"G"_s});
    object.Add(u"NODEPTH"_s, {u""_s, u""_s, u"name"_s});
    const QString before = Snapshot(*object);
    const TWClass_Record& record = *object.Table(u"LAYERS"_s).GetRecord(0);

    TWBO_GAnteile parts;
    TConsistencyRefs konsistenz;
    InitConsistencyRefs(konsistenz);
    object->LAYERS_CalulateRecordSignParts(record, *record.TableStructure(), 1, 0, parts, konsistenz);
    EXPECT_TRUE(parts.Anteile().empty());
    EXPECT_EQ(object->LAYERS_CalculateRecordNormText(record, *record.TableStructure(), 1, 0, false, false),
              QString());
    TSVO_LayerPics pictures;
    int32_t breakProz = 0;
    EXPECT_TRUE(object->LAYERS_CalculateTablePictures(u"LAYERS"_s, 1, pictures, breakProz));
    // Both rows get a picture, the damaged one too; the assertion stops the test before At(0)
    // could reach into an empty list.
    ASSERT_EQ(pictures.Count(), 2);
    EXPECT_EQ(pictures.At(0)->FillSign.MainSignsC, 0);
    EXPECT_EQ(pictures.At(0)->LG, 0.0);
    // Depth 2.0 finds the second row, whose depth is 4, and not the first one with "deep".
    EXPECT_EQ(object->LAYERS_GetRecordByDepth(u"LAYERS"_s, 2.0), object.Table(u"LAYERS"_s).GetRecord(1));

    // A macro of 100,000 "{" and one of 100,000 "§" are left as they are.
    const QString braces(100000, u'{');
    EXPECT_EQ(object->TRANSLATE_RecordData(braces, 0, &record, record.TableStructure(), {}), braces);
    const QString marks(100001, QChar(0x00A7));
    TSVO_LayerTexts texts;
    TSVO_SubLayerTexts subTexts;
    object->LAYERS_CalculateMacro(nullptr, u"LAYERS"_s, 1, 0, 0, true, {}, marks + u"$PETRO@R$"_s, 1.0, texts,
                                  &subTexts);
    ASSERT_EQ(texts.Count(), 2);
    // Of the 100,001 marks one is left in front of the PETRO text, which appears as the stored
    // code "S,G" because its dictionary is unknown.
    EXPECT_EQ(texts.At(0)->TheText, QString(QChar(0x00A7)) + u"S,G"_s);

    // A table without a depth field has no layers.
    TSVO_LayerTexts noDepth;
    object->LAYERS_CalculateMacro(nullptr, u"NODEPTH"_s, 1, 0, 0, true, {}, u"$NAME$"_s, 1.0, noDepth,
                                  nullptr);
    EXPECT_EQ(noDepth.Count(), 0);
    TSVO_LayerPics noPictures;
    EXPECT_FALSE(object->LAYERS_CalculateTablePictures(u"NODEPTH"_s, 1, noPictures, breakProz));
    TSVO_SpecialPics noSpecials;
    EXPECT_FALSE(object->LAYERS_CalcSpezialPictures(u"NODEPTH"_s, 17, true, noSpecials));
    EXPECT_EQ(object->LAYERS_GetRecordByDepth(u"NODEPTH"_s, 0.0), nullptr);

    EXPECT_EQ(Snapshot(*object), before);
}

} // namespace ObjectMacroRobustnessTest
