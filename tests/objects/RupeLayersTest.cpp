/*
 * Exercises the RUPESCHV layer table of an object: the text built from the minor components, the
 * entry rules with their error numbers, and the splitting of stratigraphy entries. The fixture
 * registers the dictionaries, links them to the table fields and keeps the structure, through
 * which its helpers turn field names into indices. Records created by the helper stay in the
 * table, and some rules depend on neighbouring records, so the order of creation within a test
 * matters. GoogleTest builds a new fixture for each test, so no record passes from one test to the
 * next.
 */
#include "DictionaryFileSupport.h"
#include "LayerTestSupport.h"
#include "TextTestPrinters.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;

namespace RupeLayersTest {

// The Rupe layer table: layer id 2, counter 3, depths 4 and 5, then F1, F2, ABFOLGE, REG, the minor
// components NBS1..5 with their intensities A1..5 from field 10, CHRSTRAT, HBS1, HBS2, and the
// attributes MERKM1..5 with MA1..5.
const QStringList RupeFields{u"F1"_s,   u"F2"_s,     u"ABFOLGE"_s,  u"REG"_s,    u"NBS1"_s, u"A1"_s,
                             u"NBS2"_s, u"A2"_s,     u"NBS3"_s,     u"A3"_s,     u"NBS4"_s, u"A4"_s,
                             u"NBS5"_s, u"A5"_s,     u"CHRSTRAT"_s, u"HBS1"_s,   u"HBS2"_s, u"MERKM1"_s,
                             u"MA1"_s,  u"MERKM2"_s, u"MA2"_s,      u"MERKM3"_s, u"MA3"_s,  u"MERKM4"_s,
                             u"MA4"_s,  u"MERKM5"_s, u"MA5"_s};

class RupeLayers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The number after the text is the type that EntryRules relies on: type 1 (Ko) is refused
        // in a second layer, type 2 (Kl) in a record with counter 1, and types 3 and 4 (Kalk, Dol)
        // when they stand together. The codes of type 0 serve as ordinary components.
        Dictionaries.Add(u"RUNBS"_s, u",-"_s, [](TWClass_Dictionary& d) {
            AddTypedDictionaryCode(d, u"Ko"_s, u"Kohle"_s, 1, {});
            AddTypedDictionaryCode(d, u"Kl"_s, u"Kluft"_s, 2, {});
            AddTypedDictionaryCode(d, u"S"_s, u"Sand"_s, 0, {});
            AddTypedDictionaryCode(d, u"G"_s, u"Kies"_s, 0, {});
            AddTypedDictionaryCode(d, u"U"_s, u"Schluff"_s, 0, {});
            AddTypedDictionaryCode(d, u"T"_s, u"Ton"_s, 0, {});
            AddTypedDictionaryCode(d, u"Kalk"_s, u"Kalkstein"_s, 3, {});
            AddTypedDictionaryCode(d, u"Dol"_s, u"Dolomit"_s, 4, {});
        });
        // TextOfTheComponents expects "stark" for the intensity "+" and "schwach" for "-", so
        // changing either text here changes its result.
        Dictionaries.Add(u"RUNBSA"_s, u","_s, [](TWClass_Dictionary& d) {
            TTestDictionaries::AddParam(d, u"$TRCODE4"_s, u"stark"_s);
            TTestDictionaries::AddParam(d, u"$TRCODE2"_s, u"schwach"_s);
        });
        Dictionaries.Add(u"RUCHRO"_s, u",-"_s, [](TWClass_Dictionary& d) {
            for (const QString& code : {u"jo"_s, u"jm"_s, u"ju"_s})
                TTestDictionaries::AddCode(d, code, code);
        });
        Object.AddTable(u"RUPESCHV"_s, 2, RupeFields, true);
        for (const QString& field :
             {u"HBS1"_s, u"HBS2"_s, u"NBS1"_s, u"NBS2"_s, u"NBS3"_s, u"NBS4"_s, u"NBS5"_s})
            Object.SetDictionary(u"RUPESCHV"_s, field, u"RUNBS"_s);
        Object.SetDictionary(u"RUPESCHV"_s, u"CHRSTRAT"_s, u"RUCHRO"_s);
        Object.Check();
        // Looked up last, once the table exists. The fixture does not own the structure.
        Structure = Object->TABLES_FindStructure(u"RUPESCHV"_s);
    }

    // A layer record with the named values (layer id 1, counter 0 unless given).
    TWClass_Record* Layer(const std::map<QString, QString>& values)
    {
        TWClass_Record* record = Object.Table(u"RUPESCHV"_s).AppendObjectRecord(false);
        record->SetValue(2, u"1"_s);
        record->SetValue(3, u"0"_s);
        // The named values come after the defaults, so a given LAYERID or LAYERCNTR replaces the
        // "1" or "0" set above.
        for (const auto& [name, value] : values)
            record->SetValue(Structure->FieldDefs()->FindFieldIndex(name), value);
        return record;
    }
    // The validation of every named field: the text number of the finding and its field, or "valid".
    QString Validate(const TWClass_Record& record, const QStringList& fields, QString* message = nullptr)
    {
        auto list = TW_Borlex::CreateRoot<TWClass_IDList>();
        for (const QString& field : fields)
            list->AddID(uint32_t(Structure->FieldDefs()->FindFieldIndex(field)));
        TTW_ValidInfo info;
        const bool valid = Object->LAYERS_RUPEValidation(*Structure, record, *list, info);
        if (message)
            *message = info.ErrorMessage;
        // A return value of true with an info that says otherwise gets its own text, so such a
        // disagreement fails a comparison with "valid".
        if (valid)
            return info.IsValid ? u"valid"_s : u"valid but marked"_s;
        return QString::number(info.ErrorNumber) + u'@' +
               Structure->FieldDefs()->GetFieldName(info.InFieldIndex);
    }

    // Members are destroyed in reverse order, so the object goes before the dictionaries its
    // fields are linked to.
    TLayerDictionaries Dictionaries;
    TLayerObject Object{u"RUPESCHV"_s};
    TWClass_TableStructure* Structure = nullptr;
};

TEST_F(RupeLayers, TextOfTheComponents)
{
    // The unknown code in NBS3 adds neither a text nor a second comma, and NBS2 without an
    // intensity gives the bare "Schluff".
    const TWClass_Record* record = Layer({{u"NBS1"_s, u"S"_s},
                                          {u"A1"_s, u"+"_s},
                                          {u"NBS2"_s, u"U"_s},
                                          {u"NBS3"_s, u"nosuch"_s},
                                          {u"NBS4"_s, u"T"_s},
                                          {u"A4"_s, u"-"_s}});
    // The table name is passed in lower case on purpose: it must match whatever its case.
    EXPECT_EQ(Object->LAYERS_CalcRUPETextDS(*record, u"rupeschv"_s, 34, 1),
              u"stark Sand, Schluff, schwach Ton"_s);
    EXPECT_EQ(Object->LAYERS_CalcRUPETextDS(*record, u"OTHER"_s, 34, 1), QString());
    // The attribute dictionaries are not loaded.
    EXPECT_EQ(Object->LAYERS_CalcRUPETextDS(*record, u"RUPESCHV"_s, 35, 1), QString());
}

TEST_F(RupeLayers, EntryRules)
{
    // An empty first layer, so that the records of the cases below are not the first one in the
    // table.
    Layer({});
    struct TCase
    {
        std::map<QString, QString> Values;
        QStringList Fields;
        QString Result;
    };
    // Each case gives the record's values, the fields to validate and the expected finding. The
    // finding is reported at the validated field even when the cause lies in another: "s" in NBS1
    // repeats "S" in HBS1 regardless of case and gives 4438@HBS1. Validating HBS2 instead leaves
    // the wrong code in HBS1 unreported.
    const TCase cases[] = {
        // A code allowed only in the first layer, here in the second.
        {{{u"HBS1"_s, u"Ko"_s}}, {u"HBS1"_s}, u"4436@HBS1"_s},
        {{{u"HBS1"_s, u"Ko"_s}}, {u"HBS2"_s}, u"valid"_s},
        {{{u"HBS1"_s, u"Kl"_s}, {u"LAYERCNTR"_s, u"1"_s}}, {u"HBS1"_s}, u"2819@HBS1"_s},
        {{{u"F1"_s, u"rot"_s}, {u"F2"_s, u"rot"_s}}, {u"F2"_s}, u"9002@F2"_s},
        {{{u"HBS1"_s, u"S"_s}, {u"NBS1"_s, u"s"_s}}, {u"HBS1"_s}, u"4438@HBS1"_s},
        {{{u"HBS1"_s, u"S"_s}, {u"HBS2"_s, u"G"_s}, {u"NBS1"_s, u"U"_s}, {u"A1"_s, u"+"_s}},
         {u"HBS1"_s},
         u"4443@HBS1"_s},
        {{{u"HBS1"_s, u"S"_s}, {u"HBS2"_s, u"G"_s}, {u"NBS1"_s, u"U"_s}}, {u"HBS1"_s}, u"valid"_s},
        // A gap among the minor components is named before an intensity without component.
        {{{u"HBS1"_s, u"S"_s}, {u"A1"_s, u"+"_s}, {u"NBS2"_s, u"U"_s}}, {u"HBS1"_s}, u"4439@HBS1"_s},
        {{{u"HBS1"_s, u"S"_s}, {u"A2"_s, u"+"_s}, {u"NBS1"_s, u"U"_s}}, {u"HBS1"_s}, u"4440@HBS1"_s},
        {{{u"HBS1"_s, u"Kalk"_s}, {u"NBS1"_s, u"Dol"_s}}, {u"HBS1"_s}, u"4442@HBS1"_s},
        {{{u"MERKM1"_s, u"a"_s}, {u"MERKM2"_s, u"A"_s}}, {u"MERKM1"_s}, u"9003@MERKM1"_s},
        {{{u"MERKM2"_s, u"a"_s}}, {u"MERKM1"_s}, u"4437@MERKM1"_s},
        {{{u"MERKM1"_s, u"a"_s}, {u"MA2"_s, u"+"_s}}, {u"MERKM1"_s}, u"4441@MERKM1"_s},
        // The chronostratigraphy: at most two entries joined by "-".
        {{{u"CHRSTRAT"_s, u"jo-ju"_s}}, {u"CHRSTRAT"_s}, u"valid"_s},
        {{{u"CHRSTRAT"_s, u"jo-jm-ju"_s}}, {u"CHRSTRAT"_s}, u"4445@CHRSTRAT"_s},
    };
    for (const TCase& c : cases) {
        const TWClass_Record* record = Layer(c.Values);
        EXPECT_EQ(Validate(*record, c.Fields), c.Result) << c.Result.toStdString();
    }
    QString message;
    // The message is built from the text of the same number, with the offending code filled in.
    Validate(*Layer({{u"HBS1"_s, u"Ko"_s}}), {u"HBS1"_s}, &message);
    EXPECT_EQ(message, LocalizedStringFmt(4436, {TWVariant(u"Ko"_s)}));
    EXPECT_TRUE(message.contains(u"'Ko'"_s));
}

TEST_F(RupeLayers, ASequenceOnlyInTheLastComponent)
{
    // Three records of layer 5 with the counters 0, 1 and 2 must exist before the first
    // validation: the sequence in counter 1 is refused because counter 2 follows it.
    Layer({{u"LAYERID"_s, u"5"_s}});
    const TWClass_Record* first =
        Layer({{u"LAYERID"_s, u"5"_s}, {u"LAYERCNTR"_s, u"1"_s}, {u"ABFOLGE"_s, u"x"_s}});
    const TWClass_Record* last =
        Layer({{u"LAYERID"_s, u"5"_s}, {u"LAYERCNTR"_s, u"2"_s}, {u"ABFOLGE"_s, u"x"_s}});
    EXPECT_EQ(Validate(*first, {u"ABFOLGE"_s}), u"4444@ABFOLGE"_s);
    EXPECT_EQ(Validate(*last, {u"ABFOLGE"_s}), u"valid"_s);
}

TEST_F(RupeLayers, ChronostratigraphyClassData)
{
    // Start values that differ from the expected ones, so the call has to set both outputs even
    // for an empty entry.
    int32_t count = -1;
    bool alterOK = false;
    EXPECT_EQ(Object->LAYERS_GetRUPERegStratClassData(QString(), u"RUCHRO"_s, count, alterOK), QString());
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(alterOK);
    EXPECT_EQ(Object->LAYERS_GetRUPERegStratClassData(u"jo-ju"_s, u"RUCHRO"_s, count, alterOK),
              u"S\tjo,0\tju,0\t"_s);
    EXPECT_EQ(count, 2);
    // With this quality the number after each code changes from 0 to 1. The count still reports
    // three entries, although the text holds just the first two.
    Object->GENDATA_SetFieldContent(u"QUALITAET"_s, u"2"_s, true);
    EXPECT_EQ(Object->LAYERS_GetRUPERegStratClassData(u"jo-jm-ju"_s, u"RUCHRO"_s, count, alterOK),
              u"S\tjo,1\tjm,1\t"_s);
    EXPECT_EQ(count, 3);
}

} // namespace RupeLayersTest
