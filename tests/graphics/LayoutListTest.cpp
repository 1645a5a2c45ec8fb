#include "TTestLayout.h"
#include "TTestLayoutList.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/layouts/TW_LayoutCollection.h"
#include "graphics/elements/layouts/TW_LayoutGroup.h"
#include "graphics/elements/layouts/TW_LayoutGroups.h"
#include "graphics/elements/layouts/TW_LayoutListPicture.h"
#include "graphics/elements/layouts/TW_LayoutListPictures.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"
#include "graphics/elements/layouts/TW_NamedIDList.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace LayoutListTestDetail {

std::vector<uint16_t> IDsOf(const TWClass_LayoutCollection& layouts)
{
    std::vector<uint16_t> ids;
    for (qsizetype i = 0; i < layouts.Count(); ++i)
        ids.push_back(TWClass_LayoutCollection::ListID(*layouts.Layout(i)));
    return ids;
}

std::vector<uint32_t> IDsOf(const TWClass_IDList& list)
{
    std::vector<uint32_t> ids;
    for (qsizetype i = 0; i < list.Count(); ++i)
        ids.push_back(list.GetID(i));
    return ids;
}

QStringList NamesOf(const std::vector<TW_Object*>& objects)
{
    QStringList names;
    for (TW_Object* object : objects)
        names.append(object->AsBorlex()->GetUserClassName());
    return names;
}

// A list of the layouts "Site" (1), "Borehole" (2) and "Well" (4), a group and a report of all.
std::unique_ptr<TTestLayoutList> SampleList()
{
    auto list = TW_Borlex::CreateRoot<TTestLayoutList>();
    for (const auto& [name, id] :
         {std::pair{u"Site"_s, 1}, std::pair{u"Borehole"_s, 2}, std::pair{u"Well"_s, 4}})
        list->Layouts()->AddClassCopyToCollection(TTestLayout::Create(name, uint16_t(id)).get());
    auto* group = list->Groups()->AddClassToCollection<TWClass_LayoutGroup>();
    group->SetUserClassName(u"Field"_s);
    group->LayoutIDs()->AddIDs({4, 2, 1});
    auto* report = list->Reports()->AddClassToCollection<TWClass_LayoutReport>();
    report->SetUserClassName(u"Annual Report"_s);
    report->LayoutIDs()->AddIDs({1, 2, 4, 2});
    return list;
}

TEST(LayoutList, ANewLayoutGetsTheSmallestFreeID)
{
    auto list = SampleList();
    EXPECT_EQ(list->Layouts()->NewListID(), 3);
    TW_Borlex* added = list->Layouts()->AddLayout(*TTestLayout::Create(u"Section"_s, 7));
    EXPECT_EQ(TWClass_LayoutCollection::ListID(*added), 3);
    EXPECT_EQ(list->Layouts()->NewListID(), 5);
    auto empty = TW_Borlex::CreateRoot<TTestLayoutList>();
    EXPECT_EQ(empty->Layouts()->NewListID(), 1);
    EXPECT_EQ(TWClass_LayoutCollection::ListID(*empty->Layouts()->AddLayout(*TTestLayout::Create(u"A"_s))),
              1);
}

TEST(LayoutList, DeletingALayoutTakesItsIDOutOfEveryGroupAndReport)
{
    auto list = SampleList();
    EXPECT_TRUE(list->Layouts()->DeleteLayoutByID(2));
    EXPECT_EQ(IDsOf(*list->Layouts()), (std::vector<uint16_t>{1, 4}));
    EXPECT_EQ(IDsOf(*list->Groups()->Item(0)->LayoutIDs()), (std::vector<uint32_t>{4, 1}));
    EXPECT_EQ(IDsOf(*list->Reports()->Item(0)->LayoutIDs()), (std::vector<uint32_t>{1, 4}));
    EXPECT_FALSE(list->Layouts()->DeleteLayoutByID(2));
}

TEST(LayoutList, DeletingEveryLayoutLeavesOne)
{
    auto list = SampleList();
    for (uint16_t id : {1, 2, 4})
        list->Layouts()->DeleteLayoutByID(id);
    EXPECT_EQ(IDsOf(*list->Layouts()), (std::vector<uint16_t>{4}));
    // The last one keeps its place in the group.
    EXPECT_EQ(IDsOf(*list->Groups()->Item(0)->LayoutIDs()), (std::vector<uint32_t>{4}));
}

TEST(LayoutList, AnExchangedLayoutKeepsItsID)
{
    auto list = SampleList();
    EXPECT_TRUE(list->Layouts()->ExchangeLayout(2, *TTestLayout::Create(u"Drilling"_s, 9)));
    EXPECT_EQ(list->Layouts()->LayoutByID(2)->GetUserClassName(), u"Drilling"_s);
    EXPECT_EQ(list->Layouts()->LayoutByID(9), nullptr);
    EXPECT_FALSE(list->Layouts()->ExchangeLayout(3, *TTestLayout::Create(u"X"_s)));
}

TEST(LayoutList, NamesThatDifferOnlyInCaseAreNotUnique)
{
    auto list = SampleList();
    EXPECT_TRUE(list->Layouts()->IsLayoutNamesUnique());
    EXPECT_NO_THROW(list->Layouts()->NeedUniqueLayoutNames());
    list->Layouts()->AddLayout(*TTestLayout::Create(u"WELL"_s));
    EXPECT_FALSE(list->Layouts()->IsLayoutNamesUnique());
    uint16_t refusal = 0;
    try {
        list->Layouts()->NeedUniqueLayoutNames();
    } catch (const EBorlexError& e) {
        refusal = e.WDError();
    }
    EXPECT_EQ(refusal, 5646);
}

TEST(LayoutList, LayoutsShowSortedByNameAndGroupsInTheirIDOrder)
{
    auto list = SampleList();
    list->Layouts()->AddLayout(*TTestLayout::Create(u"borehole"_s));
    std::vector<TW_Object*> all;
    list->Layouts()->ListViewUI_AddClasses(all);
    EXPECT_EQ(NamesOf(all), (QStringList{u"Borehole"_s, u"borehole"_s, u"Site"_s, u"Well"_s}));
    std::vector<TW_Object*> group;
    list->Groups()->Item(0)->ListViewUI_AddClasses(group);
    EXPECT_EQ(NamesOf(group), (QStringList{u"Well"_s, u"Borehole"_s, u"Site"_s}));
    // Ids whose layout is gone add nothing.
    list->Reports()->Item(0)->LayoutIDs()->AddIDs({8, 1});
    std::vector<TW_Object*> report;
    list->Reports()->Item(0)->ListViewUI_AddClasses(report);
    EXPECT_EQ(NamesOf(report), (QStringList{u"Site"_s, u"Borehole"_s, u"Well"_s, u"Borehole"_s, u"Site"_s}));
    // A group outside a layout list shows nothing.
    auto loose = TW_Borlex::CreateRoot<TWClass_LayoutGroup>();
    loose->LayoutIDs()->AddID(1);
    std::vector<TW_Object*> none;
    loose->ListViewUI_AddClasses(none);
    EXPECT_TRUE(none.empty());
}

TEST(LayoutList, ReportsAreFoundByNameIgnoringCase)
{
    auto list = SampleList();
    EXPECT_EQ(list->Reports()->GetReportIdxByName(u"annual REPORT"_s), 0);
    EXPECT_EQ(list->Reports()->GetReportByName(u"Annual Report"_s), list->Reports()->Item(0));
    EXPECT_EQ(list->Reports()->GetReportIdxByName(u"Monthly"_s), -1);
    EXPECT_EQ(list->Reports()->GetReportByName(u"Monthly"_s), nullptr);
}

TEST(LayoutList, ANamedPictureIsFoundIgnoringCaseAndDrawnByLayoutsOfTheList)
{
    auto list = SampleList();
    auto* entry = list->Pictures()->AddClassToCollection<TWClass_LayoutListPicture>();
    entry->SetPictureName(u"Logo"_s);
    entry->Picture()->PictureDataSource()->NewPictureFromFile(
        QStringLiteral(BORLEX_FIXTURES_DIR "/pictures/pattern.png"));
    EXPECT_EQ(list->Pictures()->FindPicture(u"LOGO"_s), entry);
    EXPECT_EQ(list->Pictures()->FindPicture(u"Other"_s), nullptr);
    EXPECT_EQ(TWClass_Picture::FindLayoutListPicture(list.get(), u"logo"_s), entry->Picture());
}

TEST(LayoutList, TheMembersRoundTripThroughTheirStream)
{
    auto list = SampleList();
    TBorlexStream stream;
    list->Groups()->SaveBorlexClassToStream(stream);
    auto loaded = TW_Borlex::CreateRoot<TWClass_LayoutGroups>();
    stream.SetPosition(0);
    loaded->LoadBorlexClassFromStream(stream);
    ASSERT_EQ(loaded->Count(), 1);
    EXPECT_EQ(loaded->Item(0)->GetUserClassName(), u"Field"_s);
    EXPECT_EQ(IDsOf(*loaded->Item(0)->LayoutIDs()), (std::vector<uint32_t>{4, 2, 1}));
}

} // namespace LayoutListTestDetail
