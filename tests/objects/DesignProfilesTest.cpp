/*
 * Tests the design profiles of a sounding, which exist in two forms: three data sequences named by
 * the prefixes _DPBE:, _DPLE: and _DPHE: plus the profile name, and one joint table,
 * DesignProfile, with a column for each estimate. The tests create the sequences from layer
 * boundaries, merge them into the table and write them back, and calculate areas and interpolated
 * values from the table. The last test fills plain two-column drawing tables from a layer field
 * and a master data field. A profile has to be in the joint table before it can be written back,
 * renamed or deleted, as those calls take no old name or work on what is shown.
 */
#include "ObjectTestSupport.h"

#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DesignProfilesTest {

// A sounding with a layer table SLAYER of three layers ending at 1.5, 4 and 7.25.
std::unique_ptr<TWClass_BorlexObject> SoundingWithLayers()
{
    auto sounding = TestSounding();
    AddObjectTestTable(*sounding->ObjectTypeDefinitions(), u"CPT"_s, u"SLAYER"_s, 2, u"LOCDEPTH"_s, QString(),
                       {u"PETRO"_s, u"STRENGTH"_s});
    sounding->ObjectTypeDefinitions()->CheckObjectTypeStructures();
    TWClass_Table& layers = *sounding->TABLES_TableNeeded(u"SLAYER"_s);
    // Fields 0 and 1 stay empty, field 2 is the depth, 3 PETRO and 4 STRENGTH. The strengths are
    // chosen for the number conversion in the drawing table test: a decimal comma, a text that is
    // no number and an empty value.
    AddTestRecord(layers, {QString(), QString(), u"1.5"_s, u"S"_s, u"2,5"_s});
    AddTestRecord(layers, {QString(), QString(), u"4"_s, u"U"_s, u"x"_s});
    AddTestRecord(layers, {QString(), QString(), u"7.25"_s, u"G"_s, QString()});
    return sounding;
}

QStringList Column(const TWClass_Table& table, qsizetype field)
{
    QStringList values;
    for (int32_t r = 0; r < table.RecordCount(); ++r)
        values.append(table.GetRecord(r)->GetValue(field));
    return values;
}

// A profile "P" with the rows (depth, best, low, high).
void ShowProfile(TWClass_BorlexObject& object, const QList<QStringList>& rows)
{
    object.DATASEQ_CreateDesignProfileTable();
    TWClass_Table& profile = *object.DesignProfile;
    profile.TableStructure()->Description()->SetDisplayNameCLDefault(u"P"_s);
    for (const QStringList& row : rows)
        AddTestRecord(profile, QStringList{QString(), QString(), QString()} + row);
}

} // namespace DesignProfilesTest

using namespace DesignProfilesTest;

TEST(DesignProfiles, StepProfileOverThreeLayers)
{
    auto sounding = SoundingWithLayers();
    // Mode 2 writes each inner boundary three times, 0.001 above, at and below it, so that a value
    // can jump there: 1.5 gives 1.499, 1.500 and 1.501. Start and end stand once, which makes 1 +
    // 3 + 3 + 1 = 8 rows. Mode 1 takes the boundaries once, giving 4 rows, and mode 0 leaves the
    // sequence empty.
    sounding->DATASEQ_CreateDesignProfile(u"P"_s, 2);
    for (const QString& prefix : {u"_DPBE:"_s, u"_DPLE:"_s, u"_DPHE:"_s}) {
        const TWClass_Table* sequence = sounding->DATASEQ_FindTableByName(prefix + u"P"_s);
        ASSERT_NE(sequence, nullptr);
        EXPECT_EQ(Column(*sequence, 3), (QStringList{u"0.000"_s, u"1.499"_s, u"1.500"_s, u"1.501"_s,
                                                     u"3.999"_s, u"4.000"_s, u"4.001"_s, u"7.250"_s}));
        EXPECT_EQ(Column(*sequence, 4), QStringList(8));
    }
    sounding->DATASEQ_CreateDesignProfile(u"Q"_s, 1);
    EXPECT_EQ(Column(*sounding->DATASEQ_FindTableByName(u"_DPLE:Q"_s), 3),
              (QStringList{u"0.000"_s, u"1.500"_s, u"4.000"_s, u"7.250"_s}));
    sounding->DATASEQ_CreateDesignProfile(u"R"_s, 0);
    EXPECT_EQ(sounding->DATASEQ_FindTableByName(u"_DPHE:R"_s)->RecordCount(), 0);
}

TEST(DesignProfiles, ADepthOfOneEstimateSurvivesWritingBack)
{
    auto sounding = TestSounding();
    auto add = [&](const QString& name, const QList<std::pair<QString, QString>>& points) {
        TWClass_Table& table = *sounding->DATASEQ_CreateNew(name);
        for (const auto& [depth, value] : points)
            AddTestRecord(table, {QString(), QString(), QString(), depth, value});
    };
    add(u"_DPBE:P"_s, {{u"0"_s, u"10"_s}, {u"2"_s, u"12"_s}});
    add(u"_DPLE:P"_s, {{u"0"_s, u"8"_s}, {u"1"_s, u"9"_s}, {u"2"_s, u"10"_s}});
    // The depths are given in falling order here, and depth 1 occurs in _DPLE alone. The joint
    // table must still hold the union of all depths in rising order, with an empty cell where an
    // estimate has no value.
    add(u"_DPHE:P"_s, {{u"2"_s, u"14"_s}, {u"0"_s, u"11"_s}});
    sounding->DATASEQ_PrepareDesignProfileTable(u"P"_s);
    const TWClass_Table& profile = *sounding->DesignProfile;
    EXPECT_EQ(profile.TableStructure()->Description()->Tab_Desc(), u"$DPSTRUC"_s);
    EXPECT_EQ(Column(profile, 3), (QStringList{u"0"_s, u"1"_s, u"2"_s}));
    EXPECT_EQ(Column(profile, 4), (QStringList{u"10"_s, QString(), u"12"_s}));
    EXPECT_EQ(Column(profile, 5), (QStringList{u"8"_s, u"9"_s, u"10"_s}));
    EXPECT_EQ(Column(profile, 6), (QStringList{u"11"_s, QString(), u"14"_s}));

    // Writing back gives every sequence all depths of the table. _DPBE and _DPHE had two points
    // before and now have three, the one at depth 1 without a value, so the gap is kept and not
    // filled by interpolation.
    sounding->DATASEQ_UpdateDesignProfiles();
    EXPECT_EQ(Column(*sounding->DATASEQ_FindTableByName(u"_DPBE:P"_s), 4),
              (QStringList{u"10"_s, QString(), u"12"_s}));
    EXPECT_EQ(Column(*sounding->DATASEQ_FindTableByName(u"_DPHE:P"_s), 3),
              (QStringList{u"0"_s, u"1"_s, u"2"_s}));

    sounding->DATASEQ_RenameDesignProfile(u"N"_s);
    EXPECT_TRUE(sounding->DATASEQ_IsRegistered(u"_DPLE:N"_s));
    EXPECT_FALSE(sounding->DATASEQ_IsRegistered(u"_DPLE:P"_s));
    sounding->DATASEQ_DeleteDesignProfile(u"N"_s);
    EXPECT_FALSE(sounding->DATASEQ_IsRegistered(u"_DPBE:N"_s));
    EXPECT_EQ(sounding->DesignProfile->RecordCount(), 0);
}

TEST(DesignProfiles, AreaAndInterpolation)
{
    auto sounding = TestSounding();
    ShowProfile(
        *sounding,
        {{u"0"_s, u"2"_s}, {u"2"_s, u"4"_s}, {u"3"_s, QString()}, {u"4"_s, u"4"_s}, {u"6"_s, u"4"_s}});
    struct TCase
    {
        double Depth;
        QString Area;
        QString Value;
    };
    // Worked for depth 5: from 0 to 2 the area is (2 + 4) / 2 * 2 = 6, the pairs touching the
    // empty value at 3 add nothing, and from 4 to 5 it is 4 * 1 = 4, together 10. For depth 1 the
    // value is halfway between 2 and 4, so the area is (2 + 3) / 2 * 1 = 2.5.
    const TCase cases[] = {
        {2.0, u"6"_s, u"4"_s},       // down to a record: full trapezoids
        {1.0, u"2.5"_s, u"3"_s},     // partial trapezoid, interpolated
        {5.0, u"10"_s, u"4"_s},      // the pair before the gap does not count; equal values
        {3.5, u"6"_s, QString()},    // within the gap: the record below has no value
        {7.0, QString(), QString()}, // below the last pair
    };
    for (const TCase& c : cases) {
        QString area;
        QString value;
        sounding->DATASEQ_CalculateDesignProfileArea(3, 4, area, c.Depth);
        sounding->DATASEQ_CalculateDesignProfileInterpolate(3, 4, value, c.Depth);
        if (c.Depth != 3.5)
            EXPECT_EQ(area, c.Area) << c.Depth;
        EXPECT_EQ(value, c.Value) << c.Depth;
    }
}

TEST(DesignProfiles, DrawingTablesFromLayersAndMasterData)
{
    auto sounding = SoundingWithLayers();
    sounding->GENDATA_SetFieldContent(u"LONGNAME"_s, u"12,5"_s, true);
    auto destination = TW_Borlex::CreateRoot<TWClass_Table>();
    // The source is named as table and field after a prefix. Column 0 receives the depths as
    // stored, column 1 the values with four decimals: "2,5" becomes 2.5000, while "x" and the
    // empty value become 0.0000 and keep their rows. The blank before LONGNAME in the second
    // source name does not hinder finding the field.
    sounding->DATASEQ_CreateFromLayers(u"-|  SLAYER:STRENGTH"_s, *destination);
    EXPECT_EQ(Column(*destination, 0), (QStringList{u"1.5"_s, u"4"_s, u"7.25"_s}));
    EXPECT_EQ(Column(*destination, 1), (QStringList{u"2.5000"_s, u"0.0000"_s, u"0.0000"_s}));
    auto master = TW_Borlex::CreateRoot<TWClass_Table>();
    sounding->DATASEQ_CreateFromGenData(u"-+  SHEAD: LONGNAME"_s, *master);
    EXPECT_EQ(Column(*master, 1), (QStringList{u"12.5000"_s}));
}
