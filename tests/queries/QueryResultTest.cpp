/*
 * Checks the result side of the query model without running a query against a database: the tests
 * fill a query's result with location and measuring point objects and read back idents, lists,
 * project entries and stored bytes. A result holds its project entries beside its object
 * collection, so several tests change the objects and then look at the projects. Lookups in the
 * collection go through an index, which has to follow removal, sorting, moved groups and changed
 * idents. The tests for names and register types put fake model services in force first, because
 * those answers come partly from outside the query tree.
 */
#include "BorlexTestSupport.h"
#include "QueryTestSupport.h"

#include "foundation/model/TW_Property.h"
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
    // The location lookup minds the case of the project id, unlike FindProject, which finds
    // "PRJ005" under "prj005" in a later test.
    EXPECT_EQ(result->Objects()->FindLocationObject(u"prj001"_s, 7), nullptr);
    EXPECT_EQ(object->LocationID(), 7);
    EXPECT_FALSE(object->FullLocationIDCalulated());
    result->Objects()->AddMesPointObject(u"PRJ0010007BOD001"_s, u"Sample"_s);
    QStringList list;
    query->GetObjectList(wqqrt_loc, list);
    // The two lists differ in form: the location list gives "project,number", the measuring point
    // list whole idents, among them that of the location object.
    EXPECT_EQ(list.first(), u"PRJ001,7"_s);
    list.clear();
    query->GetObjectList(wqqrt_mes, list);
    EXPECT_EQ(list, (QStringList{u"PRJ0010007???000"_s, u"PRJ0010007BOD001"_s}));
    QStringList types;
    result->Objects()->GetObjectINVTypes(types);
    EXPECT_EQ(types, (QStringList{u"???"_s, u"BOD"_s}));
    QStringList ids;
    QStringList names;
    // The type filter ignores case ("bod" takes BOD) and leaves the location out. Each entry in
    // names is the ident and the visible name joined by a tab.
    result->Objects()->GetObjectIDs(ids, &names, u"bod"_s);
    EXPECT_EQ(names, (QStringList{u"PRJ0010007BOD001\tSample"_s}));
}

TEST(QueryResult, ALocationsIdentHoldsItsNumberInFourDigitsOrAsManyAsItHas)
{
    // Four digits are the least width, not a limit: 10000 keeps its five digits and makes the
    // ident 17 characters long instead of 16. A minus sign counts towards the width, so -1 becomes
    // "00-1".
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
    // The collection holds all the objects added above by now, so this also shows that 42 is told
    // apart from the other numbers of the project.
    EXPECT_EQ(objects->FindLocationObject(u"PRJ001"_s, 42)->ObjectIdent(), u"PRJ0010042???000"_s);
}

TEST(QueryResult, DeletingObjectsDropsTheirProjects)
{
    auto query = MakeTestQueryTree(true);
    // Takes one object. PRJ001 has another one left, so both project entries stay.
    EXPECT_TRUE(query->DeleteResultObj(u"PRJ001"_s, 12));
    EXPECT_EQ(query->ObjectCount(), 2);
    EXPECT_EQ(query->QueryResult()->ProjectCount(), 2);
    // With -1 the call takes the project's remaining object without its number being named. It was
    // the last one of PRJ001, so the project entry goes too.
    EXPECT_TRUE(query->DeleteResultObj(u"PRJ001"_s, -1));
    EXPECT_EQ(query->ObjectCount(), 1);
    ASSERT_EQ(query->QueryResult()->ProjectCount(), 1);
    // In a project entry, property 1 is the project id and property 7 the group name that
    // CheckAddProject got as its second argument.
    EXPECT_EQ(query->QueryResult()->ProjectAt(0)->GetPVString(1), u"PRJ002"_s);
    // Nothing of PRJ001 is left to delete, which the call reports as false, not as an error.
    EXPECT_FALSE(query->DeleteResultObj(u"PRJ001"_s, -1));
}

TEST(QueryResult, ObjectIdentsMakeLocationOrMeasuringPointResults)
{
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->MakeResultFromObjectID(u"Main"_s, u"PRJ0010003BOD001"_s, true);
    EXPECT_EQ(query->QueryResultType(), wqqrt_mes);
    EXPECT_EQ(query->ObjectAt(0)->ObjectType(), tmofot_mespoint);
    // No name was handed in, so the ident serves as the visible name.
    EXPECT_EQ(query->ObjectAt(0)->VisName(), u"PRJ0010003BOD001"_s);
    EXPECT_TRUE(query->IsExecuted());
    // With false as the last argument the earlier object stays and the new one joins it, which
    // gives two objects. The result type follows the newer ident.
    query->MakeResultFromObjectID(u"Main"_s, u"PRJ0010003???000"_s, false);
    EXPECT_EQ(query->QueryResultType(), wqqrt_loc);
    EXPECT_EQ(query->ObjectCount(), 2);
    // Both idents begin with PRJ001, so they share one project entry.
    ASSERT_EQ(query->QueryResult()->ProjectCount(), 1);
    EXPECT_EQ(query->QueryResult()->ProjectAt(0)->GetPVString(7), u"Main"_s);
    // One character too few (15), one too many (17), and the right length of 16 with a "$" in the
    // project id.
    for (const QString& bad : {u"PRJ0010003???00"_s, u"PRJ0010003???0000"_s, u"PRJ$010003???000"_s}) {
        EXPECT_EQ(ErrorNumberOf([&] { query->MakeResultFromObjectID(u"Main"_s, bad, false); }), 5931);
        // A refused ident leaves the result as it was, so the check must come before any change to
        // the objects.
        EXPECT_EQ(query->ObjectCount(), 2);
    }
    // The call for a list of idents replaces what the result held: two objects before, one after,
    // and the only project is the new one.
    query->MakeResultFromObjectIDs(u"Other"_s, {u"PRJ0020001???000"_s});
    EXPECT_EQ(query->ObjectCount(), 1);
    EXPECT_EQ(query->QueryResult()->ProjectAt(0)->GetPVString(7), u"Other"_s);
}

TEST(QueryResult, AddingAnObjectTwiceAddsNothing)
{
    auto source = MakeTestQueryTree(true);
    auto destination = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    TWClass_WQResult* target = destination->QueryResult();
    // The call goes to the source query because the project entry is looked up there; the target
    // receives the object and its project entry.
    TWClass_WQResultObject* added = source->AddResultObject(*source->ObjectAt(0), *target);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->VisName(), u"B7"_s);
    EXPECT_EQ(target->ProjectCount(), 1);
    // The object is in the target already, so null comes back and neither the objects nor the
    // projects grow. Callers have to expect null here.
    EXPECT_EQ(source->AddResultObject(*source->ObjectAt(0), *target), nullptr);
    EXPECT_EQ(target->Objects()->Count(), 1);
    EXPECT_EQ(target->ProjectCount(), 1);
    // An object of a project the source does not list is not taken.
    auto stranger = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    // Adding straight to the collection makes no project entry, so ZZZ999 is unknown to its own
    // query.
    stranger->QueryResult()->Objects()->AddLocationObject(u"ZZZ999"_s, 1, u"Z"_s);
    EXPECT_EQ(stranger->AddResultObject(*stranger->ObjectAt(0), *target), nullptr);
}

TEST(QueryResult, AnEmptyResultIsBothKinds)
{
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    TWClass_WQResultObjects* objects = query->QueryResult()->Objects();
    // Both questions mean "is there no object of the other kind", so an empty collection says yes
    // to both. One measuring point is enough to turn OnlyLocations to false.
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
    // A lookup before the removal, so that an index left over from it would show up in the lookups
    // below.
    EXPECT_EQ(objects->FindLocationObject(u"PRJ002"_s, 1)->VisName(), u"W1"_s);
    // Only this object is marked, so the removal leaves B12 alone in the collection.
    objects->Item(1)->KeepSequence = true;
    objects->RemoveUnkeepedSequenceObjects();
    ASSERT_EQ(objects->Count(), 1);
    EXPECT_EQ(objects->FindLocationObject(u"PRJ002"_s, 1), nullptr);
    EXPECT_EQ(objects->FindLocationObject(u"PRJ001"_s, 12)->VisName(), u"B12"_s);
    // Added behind B12 but sorted before it, so B12 moves from position 0 to 1 and the lookup must
    // still return it.
    objects->AddLocationObject(u"PRJ001"_s, 3, u"A3"_s);
    query->ReSortResultObjects();
    EXPECT_EQ(objects->Item(0)->VisName(), u"A3"_s);
    EXPECT_EQ(objects->FindLocationObject(u"PRJ001"_s, 12), objects->Item(1));
    // The new project id goes into the objects' idents as well as the project entry: PRJ0010003
    // becomes NEW0010003, and the lookup must work at once without a call to InvalidateIndex.
    query->ChangeGroupProjectParams(u"Other"_s, u"NEW001"_s);
    EXPECT_EQ(objects->FindLocationObject(u"NEW001"_s, 3), objects->Item(0));
    EXPECT_EQ(query->QueryResult()->ProjectAt(0)->GetPVString(1), u"NEW001"_s);
    EXPECT_EQ(query->QueryResult()->ProjectAt(0)->GetPVString(7), u"Other"_s);
    // Changes the group name of the entries only; the project id stays NEW001, as the next call
    // relies on.
    query->HandleGroupDBName(u"Third"_s);
    EXPECT_EQ(query->QueryResult()->ProjectAt(0)->GetPVString(7), u"Third"_s);
    query->RemoveObjectsFromHiddenProjects({u"NEW001"_s});
    EXPECT_EQ(query->ObjectCount(), 0);
}

TEST(QueryResult, ObjectsMadeWithTheirValuesAreTheDeclaredObjects)
{
    // The second name has a character outside the basic plane, two UTF-16 units long, and the
    // third is empty, so storing and loading must cope with both.
    const struct
    {
        TWQResultObjectType Type;
        const char16_t* Ident;
        const char16_t* Name;
    } cases[] = {
        {tmofot_location, u"PRJ0010007???000", u"B7"},
        {tmofot_mespoint, u"PRJ0010007BOD001", u"Probe ü 𝔅"},
        {tmofot_location, u"PRJ0020001???000", u""},
    };
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    TWClass_WQResultObjects* objects = query->QueryResult()->Objects();
    // The same objects declared one by one and given their values afterwards.
    auto declared = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    TWClass_WQResultObjects* declaredObjects = declared->QueryResult()->Objects();
    for (const auto& c : cases) {
        const QString ident = QString::fromUtf16(c.Ident);
        const QString name = QString::fromUtf16(c.Name);
        const TWClass_WQResultObject* object = c.Type == tmofot_location
                                                   ? objects->AddLocationObject(ident, name)
                                                   : objects->AddMesPointObject(ident, name);
        // The general way: an object with declared defaults gets its values through property
        // idents 1 (type), 2 (ident) and 3 (visible name).
        auto* other = declaredObjects->AddClassToCollection<TWClass_WQResultObject>();
        other->SetPVByte(1, WQOrdinal(c.Type));
        other->SetPVString(2, ident);
        other->SetPVString(3, name);
        EXPECT_EQ(object->ParentBorlex(), objects);
        EXPECT_EQ(object->Ident(), 0);
        EXPECT_EQ(object->SortID, other->SortID);
        // A byte and two texts under the idents 1 to 3, as the declaration makes them.
        ASSERT_EQ(object->Count(), 3);
        const TW_MetaClass* classes[] = {&TW_PropertyByte::StaticClass(), &TW_PropertyString::StaticClass(),
                                         &TW_PropertyString::StaticClass()};
        for (qsizetype i = 0; i < 3; ++i) {
            // Compares the addresses of the class objects, so the exact class is asked for and a
            // derived one would fail.
            EXPECT_EQ(&object->At(i)->ClassType(), classes[i]) << i;
            EXPECT_EQ(object->At(i)->Ident(), i + 1);
            EXPECT_EQ(object->At(i)->AsProperty()->GetVariantValue(),
                      other->At(i)->AsProperty()->GetVariantValue());
        }
        EXPECT_EQ(object->ObjectType(), c.Type);
        EXPECT_EQ(object->ObjectIdent(), ident);
        EXPECT_EQ(object->VisName(), name);
    }
    const QByteArray stored = query->QueryResult()->SaveToBytes();
    // Equal bytes mean that a stored result does not show which of the two ways made its objects.
    EXPECT_EQ(stored, declared->QueryResult()->SaveToBytes());
    // Read back from the stream (the declaration takes the stored values), the objects answer the
    // same values and store the same bytes.
    auto loaded = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    loaded->QueryResult()->LoadFromBytes(stored);
    TWClass_WQResultObjects* loadedObjects = loaded->QueryResult()->Objects();
    ASSERT_EQ(loadedObjects->Count(), 3);
    EXPECT_EQ(loadedObjects->Item(1)->ObjectType(), tmofot_mespoint);
    EXPECT_EQ(loadedObjects->Item(1)->VisName(), u"Probe ü 𝔅"_s);
    // The lookup must also work on objects that came from the stream and not through an Add call.
    EXPECT_EQ(loadedObjects->FindMesPointObject(u"PRJ0010007BOD001"_s), loadedObjects->Item(1));
    EXPECT_EQ(loaded->QueryResult()->SaveToBytes(), stored);
    // A new object has the declared defaults.
    auto fresh = TW_Borlex::CreateRoot<TWClass_WQResultObject>();
    ASSERT_EQ(fresh->Count(), 3);
    EXPECT_EQ(fresh->ObjectType(), tmofot_location);
    EXPECT_EQ(fresh->GetPVString(2), QString());
    EXPECT_EQ(fresh->SaveToBytes(), TW_Borlex::CreateRoot<TWClass_WQResultObject>()->SaveToBytes());
    // The typed access and the general one read and write the same values.
    TWClass_WQResultObject* object = objects->Item(0);
    // Typed calls and property calls must reach one value. Each write goes through one way and is
    // read through the other, for the name and then for the type.
    object->SetPVString(3, u"Renamed"_s);
    EXPECT_EQ(object->VisName(), u"Renamed"_s);
    object->SetVisName(u"Again"_s);
    EXPECT_EQ(object->GetPVString(3), u"Again"_s);
    object->SetObjectType(tmofot_mespoint);
    EXPECT_EQ(object->GetPVByte(1), WQOrdinal(tmofot_mespoint));
    object->SetPVByte(1, WQOrdinal(tmofot_location));
    EXPECT_EQ(object->ObjectType(), tmofot_location);
}

TEST(QueryResult, AnIdentChangedInPlaceIsFoundByItsNewIdentOnceTheIndexIsDropped)
{
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    TWClass_WQResultObjects* objects = query->QueryResult()->Objects();
    TWClass_WQResultObject* first = objects->AddLocationObject(u"PRJ001"_s, 7, u"B7"_s);
    objects->AddLocationObject(u"PRJ001"_s, 8, u"B8"_s);
    // Looks the object up once before its ident changes, so that an index exists that knows the
    // old ident.
    ASSERT_EQ(objects->FindLocationObject(u"PRJ001"_s, 7), first);
    // The index keys share the idents: the changed ident is the object's alone.
    first->SetObjectIdent(u"NEW0010007???000"_s);
    // The old ident stops matching at once, even with the index still in place. Code that writes
    // an ident in place must call InvalidateIndex before it relies on finding the new one.
    EXPECT_EQ(objects->FindLocationObject(u"PRJ001"_s, 7), nullptr);
    EXPECT_EQ(objects->FindObject(tmofot_location, u"PRJ0010007???000"_s), nullptr);
    objects->InvalidateIndex();
    EXPECT_EQ(objects->FindLocationObject(u"NEW001"_s, 7), first);
    EXPECT_EQ(objects->FindObject(tmofot_location, u"NEW0010007???000"_s), first);
    // The object type is part of the search, so the same ident asked for as a measuring point
    // finds nothing.
    EXPECT_EQ(objects->FindObject(tmofot_mespoint, u"NEW0010007???000"_s), nullptr);
    EXPECT_EQ(objects->FindLocationObject(u"PRJ001"_s, 8)->VisName(), u"B8"_s);
}

TEST(QueryResult, AReadAddsTheProjectEntriesOneByOneAddingWould)
{
    // Ids as rows bring them, against entries there are already: cases of A to Z, ids beyond
    // ASCII (compared by the entries themselves), a repeated id.
    const QStringList before = {u"prj001"_s, u"Äbc002"_s};
    // U+212A is the Kelvin sign, whose lower case is a plain "k". The last two ids therefore match
    // under Unicode case rules but not under a comparison of A to Z alone.
    const QStringList ids = {u"PRJ001"_s, u"PRJ003"_s, u"prj003"_s, u"äBC002"_s,      u"ÖRT004"_s,
                             u"ört004"_s, u"PRJ005"_s, u"PRJ003"_s, u"KEL00\u212A"_s, u"kel00k"_s};
    for (const bool plainBefore : {false, true}) {
        auto oneByOne = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        auto read = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        for (TWClass_WQQuery* query : {oneByOne.get(), read.get()}) {
            for (const QString& id : before) {
                // The second round leaves out "Äbc002", so the entries there already are plain
                // ASCII and the first id beyond it comes from the rows.
                if (plainBefore && !id.startsWith(u'p'))
                    continue;
                query->QueryResult()->CheckAddProject(id, u"Before"_s);
            }
        }
        {
            // The adder gets the group name once for all ids. It lives only in this block, so it
            // is gone before the entries are compared.
            TWClass_WQResult::TProjectAdder adder(*read->QueryResult(), u"Main"_s);
            for (const QString& id : ids) {
                oneByOne->QueryResult()->CheckAddProject(id, u"Main"_s);
                adder.Add(id);
            }
        }
        // One line per entry, "id|group", in the order of the result. The comparison thus covers
        // order, spelling and group name, and an entry made before must keep "Before".
        const auto entries = [](const TWClass_WQQuery& query) {
            QStringList lines;
            for (qsizetype i = 0; i < query.QueryResult()->ProjectCount(); ++i)
                lines.append(query.QueryResult()->ProjectAt(i)->GetPVString(1) + u'|' +
                             query.QueryResult()->ProjectAt(i)->GetPVString(7));
            return lines.join(u'\n').toStdString();
        };
        EXPECT_EQ(entries(*read), entries(*oneByOne)) << plainBefore;
        // Six is the count when all case variants fall together: the ids ending in 001 to 005 give
        // five and the Kelvin pair one. A comparison that keeps some apart gives more.
        EXPECT_GE(read->QueryResult()->ProjectCount(), 6) << plainBefore;
        EXPECT_NE(read->QueryResult()->FindProject(u"prj005"_s), nullptr);
    }
}

// Location objects and measurement descriptions as the services see them in these tests.
class TFakeQueryServices : public IWQModelServices
{
public:
    // The return value tells whether the field is known. Unknown fields also empty the content, so
    // no earlier text can pass for an answer.
    bool GeneralDataField(TW_Borlex& /*locationObject*/, const QString& fieldName,
                          QString& content) const override
    {
        content = fieldName == u"SHORTNAME"_s ? u"B-7"_s : QString();
        return fieldName == u"SHORTNAME"_s;
    }
    QString Translate_GeneralData(TW_Borlex& /*locationObject*/, const QString& macro,
                                  const QString& invid) const override
    {
        // Hands back its own arguments, so the test can see which macro and which ident arrived.
        return macro + u'|' + invid;
    }
    int32_t GetRegType(const TW_Borlex& /*description*/, const QString& invType) const override
    {
        // BOD is the one type that differs, which lets the test below turn its answer with a
        // single object.
        return invType == u"BOD"_s ? 3 : 1;
    }
};

TEST(QueryResult, ChangedNamesAndRegisterTypesAskTheServices)
{
    TFakeQueryServices services;
    // The fake answers while this scope lives. It is declared after the services and so ends
    // before them.
    TWQModelServicesScope scope(services);
    auto single = TW_Borlex::CreateRoot<TWClass_WQSingleQuery>();
    // A visual is a field and the text that follows its value.
    single->Visuals()->AddVisual(u"LOCREG.SHORTNAME"_s, u" / "_s);
    single->Visuals()->AddVisual(u"LOCREG.LOCID"_s, u" #"_s);
    single->Visuals()->AddVisual(u"NOTABLE"_s, u"!"_s);
    // A result object below the single query (as frame results hold them).
    auto object = TW_Borlex::CreateChild<TWClass_WQResultObject>(single.get());
    object->SetObjectIdent(u"PRJ0010007???000"_s);
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    auto location = TW_Borlex::CreateRoot<TW_Borlex>();
    bool found = false;
    // Traced: "B-7" from the service and " / ", then 7 from the object's own ident, as the fake
    // knows no LOCID, and " #", then "NOTABLE" without a table part, which adds only its "!".
    EXPECT_EQ(query->GetChangedObjectName(*object, *location, found), u"B-7 / 7 #!"_s);
    EXPECT_TRUE(found);
    single->SetVisualUpdateMacro(u"$SHORTNAME$"_s);
    // Once a macro is set it takes the place of the visuals, and the service gets it with the
    // object's whole ident.
    EXPECT_EQ(query->GetChangedObjectName(*object, *location, found), u"$SHORTNAME$|PRJ0010007???000"_s);
    auto lonely = TW_Borlex::CreateRoot<TWClass_WQResultObject>();
    // No single query stands above this object, so there are no visuals to read: the name is empty
    // and found goes back from true to false.
    EXPECT_EQ(query->GetChangedObjectName(*lonely, *location, found), QString());
    EXPECT_FALSE(found);

    auto mes = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    mes->QueryResult()->Objects()->AddMesPointObject(u"PRJ0010007WAS001"_s, QString());
    // WAS has register type 1 in the fake, which does not count. One BOD object with type 3 is
    // enough for a yes, whatever else the result holds.
    EXPECT_FALSE(mes->ObjectsHasFILPRBRegType(*location));
    mes->QueryResult()->Objects()->AddMesPointObject(u"PRJ0010007BOD001"_s, QString());
    EXPECT_TRUE(mes->ObjectsHasFILPRBRegType(*location));
}

} // namespace QueryResultTest
