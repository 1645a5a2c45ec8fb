/*
 * Checks how a borehole object selects, numbers and draws its samples. The tests fill the layer
 * and sample tables of a shared test object, call the sample methods through the object, and
 * compare the lists, record states and pictures that come back. A sample belongs to a depth
 * interval by its bottom depth, and a layer row is turned into such an interval, so the first two
 * tests rest on the same rule. Tables are declared and checked before records are added, and the
 * picture test sets up its dictionary before the object.
 */
#include "LayerTestSupport.h"
#include "TextTestPrinters.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeGraphic.h"
#include "logdata/TSVO_SamplePics.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;

namespace SamplesTest {

// A borehole with the plain layer table "LAYERS" (depth in field 2) and the sample table "SAMPLES"
// (INVID 2, top 3, bottom 4, name 5, kind 6).
struct TSampleObject : TLayerObject
{
    TSampleObject()
    {
        // Values given to Add count from field 0 with the first two left empty, so the extra
        // fields named here follow the fixed ones: PETRO lands in field 3 and KIND in field 6.
        AddTable(u"LAYERS"_s, 2, {u"PETRO"_s});
        AddTable(u"SAMPLES"_s, 9, {u"KIND"_s});
        SetDictionary(u"SAMPLES"_s, u"KIND"_s, u"SMPKIND"_s, {1});
        Check();
    }
    TWClass_Record* Sample(const QString& invid, const QString& top, const QString& bottom,
                           const QString& name = QString(), const QString& kind = QString())
    {
        return Add(u"SAMPLES"_s, {u""_s, u""_s, invid, top, bottom, name, kind});
    }
    static QStringList Names(const TWClass_Table* table)
    {
        // A null table gives the same empty list as a table without records; a caller that must
        // tell them apart has to test the pointer.
        QStringList names;
        for (int32_t i = 0; table && i < table->RecordCount(); ++i)
            names.append(table->GetRecord(i)->GetValue(5));
        return names;
    }
};

TEST(Samples, ListOfADepthIntervalIsOpenAboveAndClosedBelow)
{
    TSampleObject object;
    object.Sample(u"A"_s, u"0.5"_s, u"1"_s, u"at1"_s, u"GP"_s);
    object.Sample(u"B"_s, u"1"_s, u"2"_s, u"at2"_s, u"SP"_s);
    object.Sample(u"C"_s, u"2"_s, u"3"_s, u"at3"_s, u"GP"_s);
    object.Sample(u"D"_s, u"3"_s, u"3.5"_s, u"at35"_s, u"GP"_s);
    // A sample counts when von < bottom <= bis: for 1..3 the bottoms 1, 2, 3 and 3.5 leave at2 and
    // at3. The kinds are split at commas, blanks are trimmed and empty entries dropped, so " GP ,
    // ," means GP alone, while an empty string puts no limit on the kind.
    const std::tuple<double, double, QString, QStringList> cases[] = {
        {1, 3, QString(), {u"at2"_s, u"at3"_s}},
        {1, 3, u" GP , ,"_s, {u"at3"_s}},
        {0, 3.5, u"SP,GP"_s, {u"at1"_s, u"at2"_s, u"at3"_s, u"at35"_s}},
        // Kinds match exactly.
        {0, 10, u"gp"_s, {}},
        {3.5, 10, QString(), {}},
    };
    for (const auto& [von, bis, kinds, expected] : cases) {
        const std::unique_ptr<TWClass_Table> list = object->SAMPLES_CreateSampleList(von, bis, kinds);
        EXPECT_EQ(TSampleObject::Names(list.get()), expected)
            << von << ".." << bis << " " << kinds.toStdString();
        // No empty list: none.
        EXPECT_EQ(list == nullptr, expected.isEmpty());
    }
    // The list holds copies: the object keeps its samples.
    EXPECT_EQ(object.Table(u"SAMPLES"_s).RecordCount(), 4);
}

TEST(Samples, SamplesOfALayerRecord)
{
    TSampleObject object;
    object.Add(u"LAYERS"_s, {u""_s, u""_s, u"2"_s});
    object.Add(u"LAYERS"_s, {u""_s, u""_s, u"5"_s});
    object.Sample(u"A"_s, u"0"_s, u"0"_s, u"zero"_s);
    object.Sample(u"B"_s, u"1"_s, u"2"_s, u"two"_s);
    object.Sample(u"C"_s, u"2"_s, u"2.5"_s, u"deeper"_s);
    object.Sample(u"D"_s, u"4"_s, u"5"_s, u"five"_s);
    // Row 0 reaches from 0 to its depth 2, row 1 from 2 to 5. The sample ending at 0 misses the
    // open upper end of row 0, and the one ending at 2 belongs to row 0 and not to row 1.
    EXPECT_EQ(TSampleObject::Names(object->SAMPLES_CreateSampleList(u"LAYERS"_s, 0, -1).get()),
              QStringList{u"two"_s});
    EXPECT_EQ(TSampleObject::Names(object->SAMPLES_CreateSampleList(u"LAYERS"_s, 1, -1).get()),
              (QStringList{u"deeper"_s, u"five"_s}));
    // Row 2 lies past the two layers and NOSUCH is no table; both give null.
    EXPECT_EQ(object->SAMPLES_CreateSampleList(u"LAYERS"_s, 2, -1), nullptr);
    EXPECT_EQ(object->SAMPLES_CreateSampleList(u"NOSUCH"_s, 0, -1), nullptr);
}

TEST(Samples, MissingIdentifiersOnlyInTheSampleTable)
{
    TSampleObject object;
    TWClass_Record* layer = object.Add(u"LAYERS"_s, {u""_s, u""_s, u"2"_s});
    // Starting from the read state makes a write visible as trst_update. Field 2 of a layer table
    // holds a depth, so numbering it like an INVID would destroy layer data.
    layer->SetRecordState(trst_read);
    object->SAMPLES_CheckInvIds(u"LAYERS"_s);
    EXPECT_EQ(layer->GetValue(2), u"2"_s);
    EXPECT_EQ(layer->RecordState(), trst_read);

    TWClass_Record* named = object.Sample(u"PRJ0010042PRB004"_s, u"1"_s, u"2"_s);
    TWClass_Record* missing = object.Sample(QString(), u"2"_s, u"3"_s);
    named->SetRecordState(trst_read);
    missing->SetRecordState(trst_read);
    // The table name matches without regard to case, unlike the INVID looked up further down.
    object->SAMPLES_CheckInvIds(u"samples"_s);
    EXPECT_EQ(named->GetValue(2), u"PRJ0010042PRB004"_s);
    EXPECT_EQ(named->RecordState(), trst_read);
    // The numbering goes on after the number in use: with 004 present the empty record gets 005.
    // The record that had an INVID keeps its read state.
    EXPECT_EQ(missing->GetValue(2).right(3), u"005"_s);
    EXPECT_EQ(missing->RecordState(), trst_update);

    TWClass_Record* found = nullptr;
    TWClass_TableStructure* structure = nullptr;
    EXPECT_TRUE(object->SAMPLES_FindSampleByInvID(u"PRJ0010042PRB004"_s, found, structure));
    EXPECT_EQ(found, named);
    EXPECT_FALSE(object->SAMPLES_FindSampleByInvID(u"prj0010042prb004"_s, found, structure));
    EXPECT_EQ(object->SAMPLES_CreateDefaultTranslation(), u"$INVZEND$"_s);
}

TEST(Samples, ConditionNeedsTheFieldAndTheSample)
{
    TLayerObject object;
    object.AddTable(u"SAMPLES"_s, 9, {u"SMP_COND"_s});
    object.Check();
    object.Add(u"SAMPLES"_s, {u""_s, u""_s, u"S1"_s, u"1"_s, u"2"_s, u""_s, u"3"_s});
    TWClass_Record* record = nullptr;
    // The outputs start at -2 so that an untouched variable cannot pass for -1, the answer for a
    // missing field.
    int32_t field = -2;
    int32_t value = -2;
    EXPECT_TRUE(object->SAMPLES_GetSampleCondition(u"S1"_s, record, field, value));
    EXPECT_EQ(field, 6);
    EXPECT_EQ(value, 3);
    // The field is found even though S2 is not, so field still reports 6; the return value tells
    // whether there is a sample.
    EXPECT_FALSE(object->SAMPLES_GetSampleCondition(u"S2"_s, record, field, value));
    EXPECT_EQ(field, 6);

    TSampleObject other;
    EXPECT_FALSE(other->SAMPLES_GetSampleCondition(u"S1"_s, record, field, value));
    EXPECT_EQ(field, -1);
}

TEST(Samples, PicturesAreCutToTheDrawnIntervalUnlessAutomatic)
{
    TLayerDictionaries dictionaries;
    dictionaries.Add(u"SMPKIND"_s, u","_s, [](TWClass_Dictionary& dictionary) {
        TWClass_DictionaryCode* code = TTestDictionaries::AddCode(dictionary, u"GP"_s, u"Disturbed sample"_s);
        TWClass_DictionaryCodeGraphic* graphic = code->DefaultCodeDef()->Graphic();
        graphic->SetGraphicType(2);
        graphic->SetSymbolNumber(17);
        graphic->SetLineStyle(3);
        TTestDictionaries::AddCode(dictionary, u"SP"_s, u"Special sample"_s);
    });
    TSampleObject object;
    object.Sample(u"S1"_s, u"0"_s, u"1"_s, u"above"_s, u"GP"_s);
    object.Sample(u"S2"_s, u"1.5"_s, u"3"_s, u"top cut"_s, u"GP"_s);
    object.Sample(u"S3"_s, u"3"_s, u"4"_s, u"inside"_s, u"SP"_s);
    object.Sample(u"S4"_s, u"4.5"_s, u"6"_s, u"bottom cut"_s, u"GP"_s);
    object.Sample(u"S5"_s, u""_s, u"4"_s, u"no top"_s, u"GP"_s);

    // For 2..5 sample S1 ends too early, S2 is cut at the top, S4 at the bottom, and S5 drops out
    // because it has no top depth.
    TWClass_BorlexObject::TSamplePicturesRequest request;
    request.Von = 2;
    request.Bis = 5;
    request.Auto = false;
    request.Macro = u"$INVNAME$"_s;
    request.SampleBegField = u"INVZBEG"_s;
    request.SampleEndField = u"INVZEND"_s;
    TSVO_SamplePics pictures;
    EXPECT_EQ(object->SAMPLES_CalculatePictures(request, pictures), 0);
    QStringList drawn;
    for (const TSVO_SamplePic* picture : pictures)
        drawn.append(picture->LabelText + u' ' + QString::number(picture->HG) + u".." +
                     QString::number(picture->LG));
    EXPECT_EQ(drawn, (QStringList{u"top cut 2..3"_s, u"inside 3..4"_s, u"bottom cut 4.5..5"_s}));
    ASSERT_EQ(pictures.Count(), 3);
    EXPECT_EQ(pictures.At(0)->DrawType, 2);
    EXPECT_EQ(pictures.At(0)->SymbolNumber, 17);
    // Length is 3, the number given to SetLineStyle above, and not the drawn span, which is 3 - 2
    // = 1.
    EXPECT_EQ(pictures.At(0)->Length, 3);
    EXPECT_EQ(pictures.At(0)->LongText, u"Disturbed sample"_s);
    // A code without graphic draws an empty sign.
    EXPECT_EQ(pictures.At(1)->DrawType, 0);
    EXPECT_EQ(pictures.At(1)->Length, 1);
    EXPECT_EQ(pictures.At(1)->LongText, QString());

    // Automatic: the samples' own ranges.
    TSVO_SamplePics all;
    // With Auto set, Von and Bis no longer cut: S1 comes back, while S5 without a top still stays
    // out, which leaves four.
    request.Auto = true;
    EXPECT_EQ(object->SAMPLES_CalculatePictures(request, all), 0);
    EXPECT_EQ(all.Count(), 4);

    // Nothing chosen, or no such field.
    TSVO_SamplePics none;
    request.PBArten = u"XX"_s;
    request.PBArtenField = u"KIND"_s;
    EXPECT_EQ(object->SAMPLES_CalculatePictures(request, none), -2);
    // One request serves all the cases, so each fault is undone before the next is set; a leftover
    // filter or field name would give -2 again and hide the -1 of an interval without samples.
    request.PBArten.clear();
    request.SampleEndField = u"NOSUCH"_s;
    EXPECT_EQ(object->SAMPLES_CalculatePictures(request, none), -2);
    request.SampleEndField = u"INVZEND"_s;
    request.Auto = false;
    request.Von = 10;
    request.Bis = 12;
    EXPECT_EQ(object->SAMPLES_CalculatePictures(request, none), -1);
    EXPECT_EQ(none.Count(), 0);
}

} // namespace SamplesTest
