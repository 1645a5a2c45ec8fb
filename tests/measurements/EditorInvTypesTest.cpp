/*
 * Checks how the measurement editor's list of investigation types becomes display lines with one
 * entry preselected, how that list is searched, and how a measurement description answers for and
 * extends its own investigation types. The first two tests fill a TWClass_MESEditInvTypes through
 * AddEntry. The preselection travels through the registry: TLastChoice writes the stored choice,
 * BuildList reads it, and the destructor erases it again. The last two tests work on whole
 * descriptions, and the final one also installs a system description that it takes away at its
 * end.
 */
#include "BorlexTestSupport.h"
#include "MeasurementTestSupport.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MESEditInvType.h"
#include "measurements/model/TW_MESEditInvTypes.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MeasurementTestSupport;

namespace EditorInvTypesTest {

// The descriptor plus " points" becomes the name, so that a display line can be told from the bare
// descriptor: "PRB" with the sample type "Core" is later listed as "PRB points : Core", and
// without a sample type as "PRB points".
TWClass_MESEditInvType* AddEntry(TWClass_MESEditInvTypes& list, const QString& descriptor,
                                 TMesPointRegType regType, const QString& sampleType = QString(),
                                 int32_t sampleNumber = 0)
{
    auto* entry = list.AddClassToCollection<TWClass_MESEditInvType>();
    entry->SetInvTypeDesc(descriptor);
    entry->SetInvTypeName(descriptor + u" points"_s);
    entry->SetInvTypeRegType(regType);
    entry->SetSampleTypeName(sampleType);
    entry->SetSampleTypeNumber(sampleNumber);
    return entry;
}

// The editor's last choice for the duration of a test.
class TLastChoice
{
public:
    // Has to be constructed before BuildList runs, because the list takes the choice from the
    // registry and not from a parameter.
    TLastChoice(const QString& invType, int32_t sampleType)
    {
        const QString key = QString::fromUtf16(TWClass_MESEditInvTypes::RegistryKey);
        ExtReg_WriteString(key, QString(), u"LastInvType"_s, invType);
        ExtReg_WriteInteger(key, QString(), u"LastSampleType"_s, sampleType);
    }
    ~TLastChoice()
    {
        // Erases the section with both values, so that no choice reaches the next case or another
        // test.
        Ext_RegEraseSection(QString::fromUtf16(TWClass_MESEditInvTypes::RegistryKey), QString());
    }
};

TEST(MeasurementEditorInvTypes, TheLastChoiceIsPreselected)
{
    auto list = TW_Borlex::CreateRoot<TWClass_MESEditInvTypes>();
    TBorlexStringList lines;
    lines.Add(u"stale"_s);
    // With no entries there is nothing to preselect, hence -1; the stale line has to go all the
    // same.
    EXPECT_EQ(list->BuildList(lines), -1);
    EXPECT_EQ(lines.Count(), 0);

    AddEntry(*list, u"BOH"_s, mprt_LocReg);
    AddEntry(*list, u"PRB"_s, mprt_PrbReg, u"Core"_s, 2);
    AddEntry(*list, u"PRB"_s, mprt_PrbReg, u"Disturbed"_s, 5);
    AddEntry(*list, u"PRB"_s, mprt_PrbReg);
    struct Case
    {
        const char16_t* InvType;
        int32_t SampleType;
        int32_t Expected;
    };
    // PRB stands at the indexes 1 to 3 with the sample types 2, 5 and none. The choice "prb" with
    // 5 ignores case and gives 2; with 9 no sample type fits and 1 is taken. A choice that names
    // no entry gives 0, since -1 is left to the empty list.
    const Case cases[] = {
        {u"prb", 5, 2},                 // the stored sample type
        {u"PRB", 9, 1},                 // an unknown sample type: the first with one
        {u"BOH", 0, 0}, {u"XYZ", 0, 0}, // nothing matches
        {u"", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.InvType).toStdString() + " " + std::to_string(c.SampleType));
        // Lives for one pass of the loop, so each case sees just its own stored choice.
        TLastChoice choice(QString::fromUtf16(c.InvType), c.SampleType);
        EXPECT_EQ(list->BuildList(lines), c.Expected);
    }
    // BuildList has run five times on the same lines by now; four lines show that it replaces them
    // and does not append.
    EXPECT_EQ(lines.ToQStringList(), (QStringList{u"BOH points"_s, u"PRB points : Core"_s,
                                                  u"PRB points : Disturbed"_s, u"PRB points"_s}));
    // A line carries its entry as object, which leads from a chosen line back to the entry.
    EXPECT_EQ(lines.Objects(2), list->EditInvType(2));
}

TEST(MeasurementEditorInvTypes, LookUpsByRegistrationAndDescriptor)
{
    auto list = TW_Borlex::CreateRoot<TWClass_MESEditInvTypes>();
    AddEntry(*list, u"BOH"_s, mprt_LocReg);
    AddEntry(*list, u"PRB"_s, mprt_PrbReg, u"Core"_s, 2);
    EXPECT_EQ(list->FindINVType(mprt_PrbReg), list->EditInvType(1));
    EXPECT_EQ(list->FindINVType(u"PRB"_s), list->EditInvType(1));
    // Unlike the preselection, this search respects case.
    EXPECT_EQ(list->FindINVType(u"prb"_s), nullptr);
    EXPECT_TRUE(list->HasInvType(u"BOH"_s));
    QString descriptor = u"kept"_s;
    // No entry is registered as mprt_FilReg, so the caller's text has to survive: the output is
    // written on a hit only.
    list->FindINVTypeDesc(mprt_FilReg, descriptor);
    EXPECT_EQ(descriptor, u"kept"_s);
    list->FindINVTypeDesc(mprt_LocReg, descriptor);
    EXPECT_EQ(descriptor, u"BOH"_s);
    // A stored registration outside the enumeration reads as unknown.
    list->EditInvType(0)->SetPVByte(TWClass_MESEditInvType::PropInvTypeRegType, 9);
    EXPECT_EQ(list->EditInvType(0)->InvTypeRegType(), mprt_Unknown);
}

TEST(MeasurementEditorInvTypes, DataTypesOfAnInvestigationTypeByRegistration)
{
    auto description = SampleDescription();
    TBorlexStringList dataTypes;
    dataTypes.Add(u"stale"_s);
    // The registration has to fit as well as the descriptor. Nothing fits here, yet the output
    // list is emptied of its stale line.
    description->InvTypes()->API_GetDataTypesForInvType(u"prb"_s, dataTypes, mprt_FilReg);
    EXPECT_EQ(dataTypes.Count(), 0);
    description->InvTypes()->API_GetDataTypesForInvType(u"PRB"_s, dataTypes, mprt_PrbReg);
    EXPECT_EQ(dataTypes.ToQStringList(), (QStringList{u"CHE"_s, u"CHS"_s}));
    // With mprt_Unknown the registration does not keep BOH from being found.
    description->InvTypes()->API_GetDataTypesForInvType(u"BOH"_s, dataTypes, mprt_Unknown);
    EXPECT_EQ(dataTypes.ToQStringList(), QStringList{u"GWS"_s});
    description->InvTypes()->API_GetDataTypesForInvType(u"XYZ"_s, dataTypes, mprt_Unknown);
    EXPECT_EQ(dataTypes.Count(), 0);
}

TEST(MeasurementEditorInvTypes, ADatabaseTakesTheSystemsInvestigationTypesItCanUse)
{
    auto system = SampleDescription();
    // FIL relies on GWS, which the database below has too; OTH names a data type that neither
    // description defines.
    AddInvType(*system, u"FIL"_s, 2, {u"GWS"_s});
    AddInvType(*system, u"OTH"_s, 1, {u"XXX"_s});
    SetSystemMeasurementDescription(std::move(system));
    auto database = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    database->DescriptionType = mesdest_DBDefault;
    AddDataType(*database->DataTypes(), u"GWS"_s, u"Levels"_s);
    AddInvType(*database, u"BOH"_s, 1, {u"GWS"_s});

    // PRB lists only data types the database lacks, OTH one nobody has: nothing usable.
    EXPECT_FALSE(
        database->InvTypes()->AddPossibleInvTypes(TBorlexStringList(QStringList{u"prb"_s, u"OTH"_s})));
    EXPECT_EQ(database->InvTypes()->Count(), 1);
    // BOH is there already and is not added twice, so the count goes from 1 to 2 through FIL
    // alone. Both names are matched without regard to case.
    EXPECT_TRUE(
        database->InvTypes()->AddPossibleInvTypes(TBorlexStringList(QStringList{u"boh"_s, u"fil"_s})));
    ASSERT_EQ(database->InvTypes()->Count(), 2);
    EXPECT_EQ(database->InvTypes()->FindInvType(u"FIL"_s)->DataTypes()->Text(), u"GWS\r\n"_s);
    EXPECT_EQ(database->InvTypes()->FindInvType(u"FIL"_s)->GetRegTyp(), mprt_FilReg);
    // Takes the system description away again, since it is set outside this test's own objects and
    // later tests would find it.
    SetSystemMeasurementDescription(nullptr);
}

} // namespace EditorInvTypesTest
