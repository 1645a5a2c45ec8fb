#include "BorlexTestSupport.h"
#include "QueryTestSupport.h"

#include "querymodel/TW_WQModelServices.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"

using namespace Qt::StringLiterals;

namespace QueryResultTest {

TEST(QueryResult, LocationsAreFoundAndListedByProjectAndNumber)
{
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    TWClass_WQResult* result = query->QueryResult();
    result->CheckAddProject(u"PRJ001"_s, u"Main"_s);
    TWClass_WQResultObject* object = result->Objects()->AddLocationObject(u"PRJ001"_s, 7, u"B7"_s);
    EXPECT_EQ(object->ObjectIdent(), u"PRJ0010007???000"_s);
    EXPECT_EQ(result->Objects()->FindLocationObject(u"PRJ001"_s, 7), object);
    EXPECT_EQ(result->Objects()->FindLocationObject(u"prj001"_s, 7), nullptr);
    EXPECT_EQ(object->LocationID(), 7);
    EXPECT_FALSE(object->FullLocationIDCalulated());
    result->Objects()->AddMesPointObject(u"PRJ0010007BOD001"_s, u"Sample"_s);
    QStringList list;
    query->GetObjectList(wqqrt_loc, list);
    EXPECT_EQ(list.first(), u"PRJ001,7"_s);
    list.clear();
    query->GetObjectList(wqqrt_mes, list);
    EXPECT_EQ(list, (QStringList{u"PRJ0010007???000"_s, u"PRJ0010007BOD001"_s}));
    QStringList types;
    result->Objects()->GetObjectINVTypes(types);
    EXPECT_EQ(types, (QStringList{u"???"_s, u"BOD"_s}));
    QStringList ids;
    QStringList names;
    result->Objects()->GetObjectIDs(ids, &names, u"bod"_s);
    EXPECT_EQ(names, (QStringList{u"PRJ0010007BOD001\tSample"_s}));
}

TEST(QueryResult, ALocationsIdentHoldsItsNumberInFourDigitsOrAsManyAsItHas)
{
    const struct
    {
        int32_t Number;
        const char16_t* Ident;
    } cases[] = {
        {0, u"PRJ0010000???000"},        {7, u"PRJ0010007???000"},    {42, u"PRJ0010042???000"},
        {999, u"PRJ0010999???000"},      {9999, u"PRJ0019999???000"}, {10000, u"PRJ00110000???000"},
        {123456, u"PRJ001123456???000"}, {-1, u"PRJ00100-1???000"},
    };
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    TWClass_WQResultObjects* objects = query->QueryResult()->Objects();
    for (const auto& c : cases) {
        const TWClass_WQResultObject* object = objects->AddLocationObject(u"PRJ001"_s, c.Number, u"N"_s);
        EXPECT_EQ(object->ObjectIdent(), QString::fromUtf16(c.Ident)) << c.Number;
    }
    // An empty project id leaves the number in front.
    EXPECT_EQ(objects->AddLocationObject(QString(), 5, u"N"_s)->ObjectIdent(), u"0005???000"_s);
    EXPECT_EQ(objects->FindLocationObject(u"PRJ001"_s, 42)->ObjectIdent(), u"PRJ0010042???000"_s);
}

TEST(QueryResult, DeletingObjectsDropsTheirProjects)
{
    auto query = MakeTestQueryTree(true);
    EXPECT_TRUE(query->DeleteResultObj(u"PRJ001"_s, 12));
    EXPECT_EQ(query->ObjectCount(), 2);
    EXPECT_EQ(query->QueryResult()->ProjectCount(), 2);
    EXPECT_TRUE(query->DeleteResultObj(u"PRJ001"_s, -1));
    EXPECT_EQ(query->ObjectCount(), 1);
    ASSERT_EQ(query->QueryResult()->ProjectCount(), 1);
    EXPECT_EQ(query->QueryResult()->ProjectAt(0)->GetPVString(1), u"PRJ002"_s);
    EXPECT_FALSE(query->DeleteResultObj(u"PRJ001"_s, -1));
}

TEST(QueryResult, ObjectIdentsMakeLocationOrMeasuringPointResults)
{
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->MakeResultFromObjectID(u"Main"_s, u"PRJ0010003BOD001"_s, true);
    EXPECT_EQ(query->QueryResultType(), wqqrt_mes);
    EXPECT_EQ(query->ObjectAt(0)->ObjectType(), tmofot_mespoint);
    EXPECT_EQ(query->ObjectAt(0)->VisName(), u"PRJ0010003BOD001"_s);
    EXPECT_TRUE(query->IsExecuted());
    query->MakeResultFromObjectID(u"Main"_s, u"PRJ0010003???000"_s, false);
    EXPECT_EQ(query->QueryResultType(), wqqrt_loc);
    EXPECT_EQ(query->ObjectCount(), 2);
    ASSERT_EQ(query->QueryResult()->ProjectCount(), 1);
    EXPECT_EQ(query->QueryResult()->ProjectAt(0)->GetPVString(7), u"Main"_s);
    for (const QString& bad : {u"PRJ0010003???00"_s, u"PRJ0010003???0000"_s, u"PRJ$010003???000"_s}) {
        EXPECT_EQ(ErrorNumberOf([&] { query->MakeResultFromObjectID(u"Main"_s, bad, false); }), 5931);
        EXPECT_EQ(query->ObjectCount(), 2);
    }
    query->MakeResultFromObjectIDs(u"Other"_s, {u"PRJ0020001???000"_s});
    EXPECT_EQ(query->ObjectCount(), 1);
    EXPECT_EQ(query->QueryResult()->ProjectAt(0)->GetPVString(7), u"Other"_s);
}

TEST(QueryResult, AddingAnObjectTwiceAddsNothing)
{
    auto source = MakeTestQueryTree(true);
    auto destination = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    TWClass_WQResult* target = destination->QueryResult();
    TWClass_WQResultObject* added = source->AddResultObject(*source->ObjectAt(0), *target);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->VisName(), u"B7"_s);
    EXPECT_EQ(target->ProjectCount(), 1);
    EXPECT_EQ(source->AddResultObject(*source->ObjectAt(0), *target), nullptr);
    EXPECT_EQ(target->Objects()->Count(), 1);
    EXPECT_EQ(target->ProjectCount(), 1);
    // An object of a project the source does not list is not taken.
    auto stranger = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    stranger->QueryResult()->Objects()->AddLocationObject(u"ZZZ999"_s, 1, u"Z"_s);
    EXPECT_EQ(stranger->AddResultObject(*stranger->ObjectAt(0), *target), nullptr);
}

TEST(QueryResult, AnEmptyResultIsBothKinds)
{
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    TWClass_WQResultObjects* objects = query->QueryResult()->Objects();
    EXPECT_TRUE(objects->OnlyLocations());
    EXPECT_TRUE(objects->OnlyMesPoints());
    objects->AddMesPointObject(u"PRJ0010003BOD001"_s, QString());
    EXPECT_FALSE(objects->OnlyLocations());
    EXPECT_TRUE(objects->OnlyMesPoints());
}

TEST(QueryResult, TheIndexFollowsRemovalsSortingAndMovedGroups)
{
    auto query = MakeTestQueryTree(true);
    TWClass_WQResultObjects* objects = query->QueryResult()->Objects();
    EXPECT_EQ(objects->FindLocationObject(u"PRJ002"_s, 1)->VisName(), u"W1"_s);
    objects->Item(1)->KeepSequence = true;
    objects->RemoveUnkeepedSequenceObjects();
    ASSERT_EQ(objects->Count(), 1);
    EXPECT_EQ(objects->FindLocationObject(u"PRJ002"_s, 1), nullptr);
    EXPECT_EQ(objects->FindLocationObject(u"PRJ001"_s, 12)->VisName(), u"B12"_s);
    objects->AddLocationObject(u"PRJ001"_s, 3, u"A3"_s);
    query->ReSortResultObjects();
    EXPECT_EQ(objects->Item(0)->VisName(), u"A3"_s);
    EXPECT_EQ(objects->FindLocationObject(u"PRJ001"_s, 12), objects->Item(1));
    query->ChangeGroupProjectParams(u"Other"_s, u"NEW001"_s);
    EXPECT_EQ(objects->FindLocationObject(u"NEW001"_s, 3), objects->Item(0));
    EXPECT_EQ(query->QueryResult()->ProjectAt(0)->GetPVString(1), u"NEW001"_s);
    EXPECT_EQ(query->QueryResult()->ProjectAt(0)->GetPVString(7), u"Other"_s);
    query->HandleGroupDBName(u"Third"_s);
    EXPECT_EQ(query->QueryResult()->ProjectAt(0)->GetPVString(7), u"Third"_s);
    query->RemoveObjectsFromHiddenProjects({u"NEW001"_s});
    EXPECT_EQ(query->ObjectCount(), 0);
}

// Location objects and measurement descriptions as the services see them in these tests.
class TFakeQueryServices : public IWQModelServices
{
public:
    bool GeneralDataField(TW_Borlex& /*locationObject*/, const QString& fieldName,
                          QString& content) const override
    {
        content = fieldName == u"SHORTNAME"_s ? u"B-7"_s : QString();
        return fieldName == u"SHORTNAME"_s;
    }
    QString Translate_GeneralData(TW_Borlex& /*locationObject*/, const QString& macro,
                                  const QString& invid) const override
    {
        return macro + u'|' + invid;
    }
    int32_t GetRegType(const TW_Borlex& /*description*/, const QString& invType) const override
    {
        return invType == u"BOD"_s ? 3 : 1;
    }
};

TEST(QueryResult, ChangedNamesAndRegisterTypesAskTheServices)
{
    TFakeQueryServices services;
    TWQModelServicesScope scope(services);
    auto single = TW_Borlex::CreateRoot<TWClass_WQSingleQuery>();
    single->Visuals()->AddVisual(u"LOCREG.SHORTNAME"_s, u" / "_s);
    single->Visuals()->AddVisual(u"LOCREG.LOCID"_s, u" #"_s);
    single->Visuals()->AddVisual(u"NOTABLE"_s, u"!"_s);
    // A result object below the single query (as frame results hold them).
    auto object = TW_Borlex::CreateChild<TWClass_WQResultObject>(single.get());
    object->SetObjectIdent(u"PRJ0010007???000"_s);
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    auto location = TW_Borlex::CreateRoot<TW_Borlex>();
    bool found = false;
    EXPECT_EQ(query->GetChangedObjectName(*object, *location, found), u"B-7 / 7 #!"_s);
    EXPECT_TRUE(found);
    single->SetVisualUpdateMacro(u"$SHORTNAME$"_s);
    EXPECT_EQ(query->GetChangedObjectName(*object, *location, found), u"$SHORTNAME$|PRJ0010007???000"_s);
    auto lonely = TW_Borlex::CreateRoot<TWClass_WQResultObject>();
    EXPECT_EQ(query->GetChangedObjectName(*lonely, *location, found), QString());
    EXPECT_FALSE(found);

    auto mes = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    mes->QueryResult()->Objects()->AddMesPointObject(u"PRJ0010007WAS001"_s, QString());
    EXPECT_FALSE(mes->ObjectsHasFILPRBRegType(*location));
    mes->QueryResult()->Objects()->AddMesPointObject(u"PRJ0010007BOD001"_s, QString());
    EXPECT_TRUE(mes->ObjectsHasFILPRBRegType(*location));
}

} // namespace QueryResultTest
