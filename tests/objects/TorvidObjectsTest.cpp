// The analysis objects of the foundation and ground-mass analysis, found by project or by GUID, on
// a SQLite file and on PostgreSQL.
#include "ObjectDatabaseFixture.h"

#include "objects/TTorvidObjects.h"

#include <gtest/gtest.h>

namespace TorvidObjectsTest {

using namespace ObjectDatabaseTest;

const QString AnalysisType = u"W1GRANLY"_s;

class TorvidObjects : public ObjectDatabase
{
protected:
    // The analysis type: master data and the analysis options W1GROOPT.
    void PrepareAnalysisType(TPJO_Database& database)
    {
        FAnalysis = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        auto* type = FAnalysis->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
        type->SetDescriptor(AnalysisType);
        AddObjectTestTable(*FAnalysis, AnalysisType, u"W1GRHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                           {u"LONGNAME"_s});
        // The keys and two depths of a plain object table, then the GUID and the option.
        AddObjectTestTable(*FAnalysis, AnalysisType, u"W1GROOPT"_s, 16, u"ASBSPUEL"_s, QString(),
                           {u"OBJECTGUID"_s, u"OBJECTOPT"_s});
        for (const QString& project : {Project, u"PRJ002"_s})
            TObjectDatabaseAccess(database).OBJECT_PrepareObjectType(
                AnalysisType, FAnalysis.get(), project,
                TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
    }

    // An analysis object of the project with its name, GUID and option.
    void StoreAnalysis(TObjectDatabaseAccess& access, const QString& project, int32_t id, const QString& name,
                       const QString& guid, int option)
    {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->RUNTIME_InitialisationNewInProject(u"Test"_s, project, id, *access.Database().DatabaseOTD(),
                                                   AnalysisType);
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, name, true);
        TWClass_Record& options = *object->TABLES_TableNeeded(u"W1GROOPT"_s)->AppendObjectRecord(false);
        options.SetValue(u"OBJECTGUID"_s, guid);
        options.SetValue(u"OBJECTOPT"_s, QString::number(option));
        object->TABLES_SetAllUpdStatus();
        access.OBJECT_LOCREGCmd(tecmd_insert, *object);
        access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    }

    static QStringList Names(const std::vector<std::unique_ptr<TW_Borlex>>& objects)
    {
        QStringList names;
        for (const auto& object : objects)
            names.append(static_cast<TWClass_BorlexObject&>(*object).GENDATA_GetLongName());
        return names;
    }

    std::unique_ptr<TWClass_ObjectTypeDefinitions> FAnalysis;
};

TEST_P(TorvidObjects, FoundByProjectOrByGUIDInAnyProject)
{
    OPEN_OBJECT_DATABASE(database);
    PrepareAnalysisType(*database);
    TObjectDatabaseAccess access(*database);
    StoreAnalysis(access, Project, 1, u"Zeta"_s, u"{GUID-A}"_s, 1);
    StoreAnalysis(access, Project, 2, u"Alpha"_s, u"{GUID-B}"_s, 2);
    StoreAnalysis(access, u"PRJ002"_s, 3, u"Other"_s, u"{GUID-A}"_s, 2);
    TTorvidObjects torvid(access);

    std::vector<std::unique_ptr<TW_Borlex>> objects;
    torvid.TORVID_ReadObjects(Project, AnalysisType, true, QString(), 0, objects);
    EXPECT_EQ(Names(objects), (QStringList{u"Alpha"_s, u"Zeta"_s}));
    // A GUID ignores the project; the option narrows further.
    objects.clear();
    torvid.TORVID_ReadObjects(Project, AnalysisType, true, u"{GUID-A}"_s, 0, objects);
    EXPECT_EQ(Names(objects), (QStringList{u"Other"_s, u"Zeta"_s}));
    objects.clear();
    torvid.TORVID_ReadObjects(Project, AnalysisType, true, u"{GUID-A}"_s, 2, objects);
    EXPECT_EQ(Names(objects), QStringList{u"Other"_s});
    // A quote in the GUID is a value, not SQL.
    objects.clear();
    torvid.TORVID_ReadObjects(Project, AnalysisType, true, u"x' OR '1'='1"_s, 0, objects);
    EXPECT_TRUE(objects.empty());
    // An object type the database does not know: nothing.
    torvid.TORVID_ReadObjects(Project, u"UNKNOWN"_s, true, QString(), 0, objects);
    EXPECT_TRUE(objects.empty());
    // Without objects in the result only the persistent objects of class tables come back.
    torvid.TORVID_ReadObjects(Project, AnalysisType, false, QString(), 0, objects);
    EXPECT_TRUE(objects.empty());

    EXPECT_TRUE(torvid.TORVID_HasResultObject(u"{GUID-B}"_s));
    EXPECT_FALSE(torvid.TORVID_HasResultObject(u"{GUID-C}"_s));
}

BORLEX_INSTANTIATE_BACKEND_TESTS(TorvidObjects);

} // namespace TorvidObjectsTest
