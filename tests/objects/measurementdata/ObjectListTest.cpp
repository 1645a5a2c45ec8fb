// The measurement data of an object list as an object: its class, its copies and its entries.
#include "MesdataListTestSupport.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "measurementdata/TIDO_SortedINVIDList.h"
#include "measurementdata/TW_MesdataData.h"
#include "measurementdata/TW_MesdataDataType.h"
#include "measurementdata/TW_MesdataDataTypes.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MesdataListTestSupport;

namespace ObjectListTest {

TEST(ObjectList, TheRealClassUnderItsNumber)
{
    EXPECT_EQ(TW_ClassRegistry::Current().GetBorlexClassGUID(TWClass_MesdataInvidList::StaticClass()), 1104);
    EXPECT_FALSE(TW_ClassRegistry::Current().GetBorlexClass(1104)->IsStandIn());
}

TEST(ObjectList, ACopyTakesTheEntriesWithTheirRecordsButNotTheDescription)
{
    auto description = NewDescription();
    const TWClass_MeasurementDataType& a = *AddDataType(*description, u"A"_s, {u"X"_s});
    auto list = TW_Borlex::CreateRoot<TWClass_MesdataInvidList>();
    list->InitalizeMeasurementDescription(*description, QString());
    // The first entry has a record, the second is only marked as loaded. The copy has to preserve
    // both states.
    AddLoaded(*list, a, u"PRJ0010001BOH000"_s, u"S1"_s, QString(), {{u"X"_s, u"1"_s}});
    MarkLoaded(*list, a, u"PRJ0010002BOH000"_s);
    // Entries are kept in the order of their INVIDs, whatever their case.
    list->NeedInvidMesdataData(u"prj0010000boh000"_s);
    // NeedInvidMesdataData creates an entry only if there is none. The other spelling finds the
    // same entry, so the count below is three and not four.
    EXPECT_EQ(&list->NeedInvidMesdataData(u"PRJ0010000BOH000"_s),
              list->GetInvidMesdataData(u"prj0010000boh000"_s));
    ASSERT_EQ(list->Invids().Count(), 3);
    // Added last, yet it comes first, and it keeps the spelling it was created with.
    EXPECT_EQ(list->Invids().At(0)->MesdataDataINVID(), u"prj0010000boh000"_s);

    auto copy = TW_Borlex::CreateRoot<TWClass_MesdataInvidList>();
    copy->AssignClass(list.get());
    EXPECT_EQ(copy->Invids().Count(), 3);
    // The data type is looked up as "a" although it is named "A"; case does not matter here
    // either.
    const TWClass_MesdataDataType* loaded = copy->GetInvidMesdataData(u"PRJ0010001BOH000"_s)
                                                ->MesdataDataTypes()
                                                ->FindLoadedMesdataDataType(u"a"_s);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Rows(*loaded->LoadedDataTypeTable, {u"X"_s}), QStringList{u"1"_s});
    // Loaded without records must survive the copying, or the copy would take this INVID for one
    // never loaded.
    EXPECT_NE(copy->GetInvidMesdataData(u"PRJ0010002BOH000"_s)
                  ->MesdataDataTypes()
                  ->FindLoadedMesdataDataType(u"A"_s),
              nullptr);
    // The description of the copy is empty but not null, and the source keeps its own.
    EXPECT_EQ(copy->MesDescription()->DataTypes()->Count(), 0);
    EXPECT_NE(list->MesDescription()->DATATYPE_ROOT_FindDataType(u"A"_s), nullptr);

    copy->UnloadData();
    // The copy has entries of its own, so unloading it leaves the three of the source alone.
    EXPECT_EQ(copy->Invids().Count(), 0);
    EXPECT_EQ(list->Invids().Count(), 3);
}

} // namespace ObjectListTest
