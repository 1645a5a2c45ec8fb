#include "ObjectTestSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DataSequencesTest {

// A sounding of project PRJ001, location 42 with the registry SREG (10) and the data SDATA (11).
std::unique_ptr<TWClass_BorlexObject> TestSounding()
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->Params()->SetProjectID(u"PRJ001"_s);
    object->Params()->SetLocationID(42);
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(u"CPT"_s);
    AddObjectTestTable(definitions, u"CPT"_s, u"SHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s});
    AddObjectTestTable(definitions, u"CPT"_s, u"SREG"_s, 10, u"SNDREG"_s, QString());
    AddObjectTestTable(definitions, u"CPT"_s, u"SDATA"_s, 11, u"SNDDATA"_s, QString());
    definitions.CheckObjectTypeStructures();
    object->RUNTIME_PrepareTempTables();
    return object;
}

} // namespace DataSequencesTest

using namespace DataSequencesTest;

TEST(DataSequences, FreeDescriptorsFollowTheLargestId)
{
    auto sounding = TestSounding();
    EXPECT_EQ(sounding->DATASEQ_ReturnFreeSndDesc(), u"SOND0001"_s);
    for (const auto& [id, name] : {std::pair{1, u"qc"_s}, std::pair{2, u"fs"_s}, std::pair{5, u"u2"_s}})
        ASSERT_TRUE(
            sounding->DATASEQ_Register(TWClass_BorlexObject::TTABS_GetTempTabDesc(u"SOND"_s, id), name));
    EXPECT_EQ(sounding->DATASEQ_ReturnFreeSndDesc(), u"SOND0006"_s);
    QString descriptor;
    EXPECT_TRUE(sounding->DATASEQ_IsRegistered(u" FS "_s, descriptor));
    EXPECT_EQ(descriptor, u"SOND0002"_s);
    EXPECT_FALSE(sounding->DATASEQ_IsRegistered(QString()));
    EXPECT_EQ(sounding->DATASEQ_GetFirstName(), u"qc"_s);
}

TEST(DataSequences, NewSequencesAndExistingNames)
{
    auto sounding = TestSounding();
    TWClass_Table* qc = sounding->DATASEQ_CreateNew(u"qc"_s);
    ASSERT_NE(qc, nullptr);
    EXPECT_EQ(qc->Descriptor(), u"SOND0001"_s);
    AddTestRecord(*qc, {QString(), QString(), u"1"_s, u"0.5"_s, u"3.2"_s});
    TWClass_Table* fs = sounding->DATASEQ_CreateNew(u"fs"_s);
    ASSERT_NE(fs, nullptr);
    EXPECT_EQ(fs->Descriptor(), u"SOND0002"_s);
    EXPECT_EQ(sounding->DATASEQ_FindTableByName(u"QC"_s), qc);
    EXPECT_EQ(sounding->DATASEQ_TableNeeded(u"fs"_s), fs);
    EXPECT_EQ(sounding->DATASEQ_ReturnSndRegRecord(u"SOND0002"_s)->GetValue(3), u"fs"_s);
    try {
        sounding->DATASEQ_CreateNew(u"QC"_s);
        FAIL() << "a registered name was taken twice";
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.WDError(), 2081);
        EXPECT_TRUE(error.Message().contains(u"QC"_s)) << error.Message().toStdString();
    }
    EXPECT_EQ(sounding->TABLES_GetRecordCount(u"SREG"_s), 2);
    EXPECT_EQ(qc->RecordCount(), 1);

    // Without data-sequence tables nothing is created.
    auto borehole = TestBorehole();
    EXPECT_EQ(borehole->DATASEQ_CreateNew(u"qc"_s), nullptr);
    EXPECT_FALSE(borehole->DATASEQ_Register(u"SOND0001"_s, u"qc"_s));
}
