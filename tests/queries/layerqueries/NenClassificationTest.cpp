// The NEN 5104 classification of the layers of a Dutch soil description, record by record.
#include "TextTestPrinters.h"

#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "queries/commands/TW_QueryMethod_CalcNEN.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "ObjectTestSupport.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace NenClassificationTest {

// SetUp makes one column of each of these names in the layer table. A case fills just the inputs
// it is about, and the rest stay empty in its record.
const QStringList InputFields = {u"P002"_s,      u"P063"_s,      u"P2"_s,         u"P63"_s,       u"P200"_s,
                                 u"PERCZAND"_s,  u"PERCGRIND"_s, u"PORGSTOF"_s,   u"D50"_s,       u"COMPACTHEI"_s,
                                 u"KLEI_LEEML"_s, u"VERWGRAAD"_s, u"VPZK"_s,      u"VZK"_s,       u"VVERWERING"_s,
                                 u"VVASTHEID"_s, u"GRADATIE"_s,  u"LMPK"_s,       u"PBHSY"_s,     u"K_WAARDE"_s};
// TOEVLMPK is left out of the table: a missing result field is skipped.
const QStringList ResultFields = {u"GRSOORT"_s,    u"TOEVOEG"_s,    u"BIJMENG"_s,   u"GROEP"_s,
                                  u"KODE"_s,       u"TOEVMEDIAA"_s, u"TOEVGRADAT"_s, u"TOEVCOMPAC"_s,
                                  u"TOEVHUMUS"_s,  u"TOEVVERWER"_s, u"TOEVKLEILA"_s, u"TOEVVERH"_s,
                                  u"TOEVKWAAR"_s,  u"TOEVGRIND"_s};

// One layer of the test. A result field that Expected does not name has to be empty after the run,
// so an extra result fails the case just as a missing one does.
struct TCase
{
    std::map<QString, QString> Inputs;
    std::map<QString, QString> Expected;
};

// A NEN 5104 borehole ("NLBSGRCL") with the layer table NLGCLAAG.
class NenClassification : public ::testing::Test
{
protected:
    // The descriptor "NLBSGRCL" is added before the two tables that refer to it, and the
    // structures are checked once both tables are there. GoogleTest makes a new fixture for each
    // test, so no layer carries over from one test to the next.
    void SetUp() override
    {
        Object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        Object->Params()->SetProjectID(u"PRJ001"_s);
        Object->Params()->SetLocationID(5);
        TWClass_ObjectTypeDefinitions& definitions = *Object->ObjectTypeDefinitions();
        definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(u"NLBSGRCL"_s);
        AddObjectTestTable(definitions, u"NLBSGRCL"_s, u"NLHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s});
        AddObjectTestTable(definitions, u"NLBSGRCL"_s, u"NLGCLAAG"_s, 2, u"LOCDEPTH"_s, QString(),
                           InputFields + ResultFields);
        definitions.CheckObjectTypeStructures();
    }
    // Adds one record with the given inputs and hands back a reference into the table, which keeps
    // the record. TOEVOEG is filled in every layer, so the case without inputs, which expects
    // nothing, passes only if the run empties that field.
    TWClass_Record& AddLayer(const std::map<QString, QString>& inputs)
    {
        TWClass_Table& table = *Object->TABLES_TableNeeded(u"NLGCLAAG"_s);
        // The leading "5" is the location number given in SetUp. These key values are the same for
        // every layer, so the test tells its layers apart by record, not by key.
        TWClass_Record& record = *AddTestRecord(table, {u"5"_s, QString(), u"1"_s});
        for (const auto& [name, value] : inputs)
            record.SetValue(name, value);
        // Left-overs of an earlier run are replaced.
        record.SetValue(u"TOEVOEG"_s, u"old"_s);
        return record;
    }
    // Puts the filled result fields into one line in the order of ResultFields, such as "GRSOORT=Z
    // TOEVOEG=s3 GROEP=40 KODE=Zs3". Empty fields are left out, so a failure shows only what was
    // written.
    static QString Fields(const TWClass_Record& record)
    {
        QStringList out;
        for (const QString& name : ResultFields)
            if (!record.GetValue(name).isEmpty())
                out.append(name + u'=' + record.GetValue(name));
        return out.join(u' ');
    }
    // Builds the same line from a case. It walks ResultFields and not the map, because the map is
    // sorted by name and would put GROEP before GRSOORT. Names have to be spelled as in
    // ResultFields to be compared, and an empty expected value would never match, since Fields
    // leaves empty ones out.
    static QString Expected(const std::map<QString, QString>& expected)
    {
        QStringList out;
        for (const QString& name : ResultFields) {
            const auto it = expected.find(name);
            if (it != expected.end())
                out.append(name + u'=' + it->second);
        }
        return out.join(u' ');
    }

    std::unique_ptr<TWClass_BorlexObject> Object;
};

// KODE joins the main letter of GRSOORT with the first addition alone: "Zmf" with "s1,h2,g1" gives
// "Zs1", and "Gzg" with "s" gives "Gs". Coded inputs may differ in case or end in a blank, as "v3
// " gives "III" and "msl" gives "MSL". A K_WAARDE of 0.3 gives class K1, while 0.495 falls between
// two ranges and leaves TOEVKWAAR empty.
TEST_F(NenClassification, EachLayerGetsItsSoilTypeGroupCodeAndClasses)
{
    // Expected values from the standard's decision lines, worked out by hand.
    const TCase cases[] = {
        {{{u"P002"_s, u"8"_s}, {u"P063"_s, u"20"_s}},
         {{u"GRSOORT"_s, u"Z"_s}, {u"TOEVOEG"_s, u"s3"_s}, {u"GROEP"_s, u"40"_s}, {u"KODE"_s, u"Zs3"_s}}},
        {{{u"P002"_s, u"25"_s}},
         {{u"GRSOORT"_s, u"K"_s}, {u"TOEVOEG"_s, u"s3"_s}, {u"GROEP"_s, u"60"_s}, {u"KODE"_s, u"Ks3"_s}}},
        {{{u"P063"_s, u"30"_s}, {u"P2"_s, u"10"_s}, {u"PERCZAND"_s, u"40"_s}, {u"D50"_s, u"20000"_s}},
         {{u"GRSOORT"_s, u"Gzg"_s},
          {u"TOEVOEG"_s, u"s"_s},
          {u"GROEP"_s, u"30"_s},
          {u"KODE"_s, u"Gs"_s},
          {u"TOEVMEDIAA"_s, u"zg"_s}}},
        {{{u"P063"_s, u"10"_s}}, {{u"GROEP"_s, u"50"_s}}},
        {{{u"VVERWERING"_s, u"v3 "_s}},
         {{u"GRSOORT"_s, u"V"_s},
          {u"TOEVOEG"_s, u"m"_s},
          {u"GROEP"_s, u"70"_s},
          {u"KODE"_s, u"Vm"_s},
          {u"TOEVVERWER"_s, u"III"_s}}},
        {{{u"VVERWERING"_s, u"V9"_s}, {u"VZK"_s, u"kalk"_s}, {u"VPZK"_s, u"3"_s}, {u"VVASTHEID"_s, u"msl"_s}},
         {{u"GRSOORT"_s, u"V"_s},
          {u"TOEVOEG"_s, u"k3"_s},
          {u"GROEP"_s, u"70"_s},
          {u"KODE"_s, u"Vk3"_s},
          {u"TOEVCOMPAC"_s, u"MSL"_s},
          {u"TOEVVERWER"_s, u"I"_s}}},
        {{{u"P002"_s, u"3"_s}, {u"P063"_s, u"5"_s}, {u"PORGSTOF"_s, u"4"_s}, {u"PERCGRIND"_s, u"3"_s},
          {u"D50"_s, u"160"_s}, {u"GRADATIE"_s, u"PU"_s}, {u"COMPACTHEI"_s, u"40"_s}, {u"PBHSY"_s, u"h"_s},
          {u"K_WAARDE"_s, u"0.3"_s}, {u"KLEI_LEEML"_s, u"2"_s}, {u"VERWGRAAD"_s, u"4"_s}},
         {{u"GRSOORT"_s, u"Zmf"_s},
          {u"TOEVOEG"_s, u"s1,h2,g1"_s},
          {u"BIJMENG"_s, u"ho"_s},
          {u"GROEP"_s, u"40"_s},
          {u"KODE"_s, u"Zs1"_s},
          {u"TOEVMEDIAA"_s, u"mf"_s},
          {u"TOEVGRADAT"_s, u"Pu"_s},
          {u"TOEVCOMPAC"_s, u"D"_s},
          {u"TOEVHUMUS"_s, u"h2"_s},
          {u"TOEVVERWER"_s, u"IV"_s},
          {u"TOEVKLEILA"_s, u"2"_s},
          {u"TOEVVERH"_s, u"H"_s},
          {u"TOEVKWAAR"_s, u"K1"_s},
          {u"TOEVGRIND"_s, u"g1"_s}}},
        // 0.495 * 100 lies between the first two permeability ranges.
        {{{u"P200"_s, u"60"_s}, {u"K_WAARDE"_s, u"0.495"_s}}, {{u"GROEP"_s, u"10"_s}}},
        {{{u"P200"_s, u"95"_s}}, {{u"GRSOORT"_s, u"R"_s}, {u"GROEP"_s, u"80"_s}, {u"KODE"_s, u"R"_s}}},
        {{}, {}},
    };
    // The pointers are kept while further layers are added and through both runs, so the table
    // must not move its records.
    std::vector<TWClass_Record*> records;
    for (const TCase& c : cases)
        records.push_back(&AddLayer(c.Inputs));
    ASSERT_TRUE(TWClass_QueryMethod_CalcNEN::ClassifyObject(*Object));
    // Records were added in the order of the cases, so one index serves both. EXPECT lets the
    // remaining cases be compared after a mismatch.
    for (size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(Fields(*records[i]), Expected(cases[i].Expected)) << "case " << i;
    // A second run rebuilds the same records.
    QStringList first;
    for (const TWClass_Record* record : records)
        first.append(Fields(*record));
    // This run starts with the result fields already filled. Results that were appended instead of
    // replaced would show here, for example as "s3,s3".
    ASSERT_TRUE(TWClass_QueryMethod_CalcNEN::ClassifyObject(*Object));
    QStringList second;
    for (const TWClass_Record* record : records)
        second.append(Fields(*record));
    EXPECT_EQ(second, first);
}

TEST_F(NenClassification, AnObjectWithoutLayersIsLeftAlone)
{
    // The answer is false at both stages: before the test has asked for the layer table, and with
    // the table there but without a record.
    EXPECT_FALSE(TWClass_QueryMethod_CalcNEN::ClassifyObject(*Object));
    Object->TABLES_TableNeeded(u"NLGCLAAG"_s);
    EXPECT_FALSE(TWClass_QueryMethod_CalcNEN::ClassifyObject(*Object));
}

} // namespace NenClassificationTest
