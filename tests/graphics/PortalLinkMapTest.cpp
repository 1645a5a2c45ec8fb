/*
 * Follows a portal link from its definition to the HTML image map. Condition links are tried
 * against a record, a cell value or the page position, and the chosen link yields an action,
 * parameters and a colour. TW_PortalLinkMap and the picture elements turn these into areas in a
 * TWClass_LinkMapItems, in pixels of the given world. GetHTML then builds the final address of
 * each area, escapes it, and can register static pages in a second list. Most fixtures own a
 * graphic, table or item list and hand out raw pointers into it, so the fixture must outlive those
 * pointers.
 */
#include "TW_FakeGraphic.h"

#include "automation/links/TW_WLConditionLink.h"
#include "automation/links/TW_WLConditionLinks.h"
#include "automation/links/TW_WLGoToPage.h"
#include "automation/links/TW_WLGoToURL.h"
#include "automation/links/TW_WLLink.h"
#include "automation/links/TW_WLLinkParams.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/text/Ext_Scramble.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/pictures/TW_DrawPicture.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_WLPortalLink.h"
#include "graphics/elements/portal/TW_LinkMapItem.h"
#include "graphics/elements/portal/TW_LinkMapItems.h"
#include "graphics/elements/portal/TW_PortalLinkMap.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PortalLinkMapTestDetail {

// A list of areas with short set-up. Items owns what Add returns, and the default rectangle is the
// 10,20,110,60 seen in the expected HTML.
struct TMap
{
    std::unique_ptr<TWClass_LinkMapItems> Items = TW_Borlex::CreateRoot<TWClass_LinkMapItems>();

    TWClass_LinkMapItem* Add(const QString& action, const QString& params, int32_t left = 10,
                             int32_t top = 20, int32_t right = 110, int32_t bottom = 60)
    {
        TWClass_LinkMapItem* item = Items->AddItem();
        item->SetRectangle(left, top, right, bottom);
        item->SetBorlexServiceAction(action);
        item->SetURLParams(params);
        return item;
    }
};

TEST(PortalLinkMap, AnEmptyListWritesNothingOrTheNullMap)
{
    TMap map;
    EXPECT_EQ(map.Items->GetHTML(nullptr, false), QString());
    // The flag asks for a map even without areas. It then holds a single placeholder area, and its
    // closing tag follows on the same line, unlike in a filled map.
    EXPECT_EQ(map.Items->GetHTML(nullptr, true),
              u"<MAP NAME=\"LinkMap\">\r\n  <AREA SHAPE=RECT COORDS=\"0,0,1,1\" HREF=\"NULL\"></MAP>\r\n"_s);
}

TEST(PortalLinkMap, APortalPageLinkGivesThreeLinesWithItsAmpersandEscaped)
{
    TMap map;
    // Encoding is on unless switched off. With it off the parameters stay readable, so the
    // appended PORTAL=0 can be checked as text.
    map.Items->EncodeURL = false;
    TWClass_LinkMapItem* item = map.Add(u"/getportalpage?"_s, u"LAYOUT=A"_s);
    EXPECT_EQ(map.Items->GetHTML(nullptr, false),
              u"<MAP NAME=\"LinkMap\">\r\n"
              "  <AREA SHAPE=RECT COORDS=\"10,20,110,60\" HREF=\"/getportalpage?LAYOUT=A&amp;PORTAL=0\">\r\n"
              "</MAP>\r\n"_s);
    // GetHTML fills DynamicREF as it writes, so it must run first. The stored address keeps its
    // plain ampersand; escaping applies to the HTML alone.
    EXPECT_EQ(item->DynamicREF(), u"/getportalpage?LAYOUT=A&PORTAL=0"_s);
}

TEST(PortalLinkMap, QuotesAndAngleBracketsOfALinkCannotEndTheAttribute)
{
    TMap map;
    TWClass_LinkMapItem* item = map.Add(QString(), u"http://x/?q=\"><script>'"_s);
    const QString html = map.Items->GetHTML(nullptr, false);
    EXPECT_TRUE(html.contains(u"HREF=\"http://x/?q=&quot;&gt;&lt;script&gt;&#39;\">"_s))
        << html.toStdString();
    EXPECT_FALSE(html.contains(u"<script>"_s));
    EXPECT_EQ(item->DynamicREF(), u"http://x/?q=\"><script>'"_s);
}

TEST(PortalLinkMap, ALongLinkFullOfCharactersToEscapeIsWrittenWhole)
{
    TMap map;
    // Each quote grows to six characters, so 2000 of them become 12000. The smallest int32_t is
    // written as -2147483647 - 1 because 2147483648 does not fit an int, and the minus sign would
    // be applied afterwards.
    map.Add(QString(), QString(2000, u'"') + u"<end>"_s, -5, 0, 2147483647, -2147483647 - 1);
    map.Add(QString(), u"b"_s);
    const QString html = map.Items->GetHTML(nullptr, false);
    QString quotes;
    for (int i = 0; i < 2000; ++i)
        quotes += u"&quot;"_s;
    EXPECT_EQ(
        html,
        u"<MAP NAME=\"LinkMap\">\r\n  <AREA SHAPE=RECT COORDS=\"-5,0,2147483647,-2147483648\" HREF=\""_s +
            quotes +
            u"&lt;end&gt;\">\r\n  <AREA SHAPE=RECT COORDS=\"10,20,110,60\" HREF=\"b\">\r\n</MAP>\r\n"_s);
}

TEST(PortalLinkMap, AnOnClickMacroReceivesTheLinkForItsLowerCasePlaceholder)
{
    TMap map;
    map.Items->EncodeURL = false;
    TWClass_LinkMapItem* item = map.Add(QString(), u"page2.html"_s);
    // The macro replaces the whole HREF attribute and keeps its own quotes unescaped; just the
    // placeholder is exchanged for the address.
    item->SetHREFMacro(u"ONCLICK=\"go('$borlexhref$')\""_s);
    const QString html = map.Items->GetHTML(nullptr, false);
    EXPECT_TRUE(html.contains(u"\" ONCLICK=\"go('page2.html')\">\r\n"_s)) << html.toStdString();
    EXPECT_FALSE(html.contains(u"HREF"_s));
}

TEST(PortalLinkMap, WithoutActionTheParametersAreTheLinkUnencoded)
{
    TMap map;
    map.Items->Portal = 3;
    TWClass_LinkMapItem* item = map.Add(QString(), u"https://example.org/a b"_s);
    map.Items->GetHTML(nullptr, false);
    // Neither the PORTAL parameter nor the encoding is applied without an action, so an outside
    // address keeps even its space.
    EXPECT_EQ(item->DynamicREF(), u"https://example.org/a b"_s);
}

TEST(PortalLinkMap, EncodedParametersDecodeBackBehindServiceAndAction)
{
    TMap map;
    map.Items->Portal = 7;
    map.Items->Service = u"http://host:8080"_s;
    TWClass_LinkMapItem* item = map.Add(u"/getportalpage?"_s, u"LAYOUT=Wells&ObjectID1=P 1"_s);
    map.Items->GetHTML(nullptr, false);
    const QString prefix = u"http://host:8080/getportalpage?"_s;
    ASSERT_TRUE(item->DynamicREF().startsWith(prefix));
    const QString encoded = item->DynamicREF().mid(prefix.size());
    // Without this check the decoding below would prove little, since parameters left unencoded
    // might decode to themselves. PORTAL is appended before encoding, so it comes back with the
    // rest.
    EXPECT_NE(encoded, u"LAYOUT=Wells&ObjectID1=P 1&PORTAL=7"_s);
    EXPECT_EQ(Ext_DecodeURLParams(encoded), u"LAYOUT=Wells&ObjectID1=P 1&PORTAL=7"_s);
}

TEST(PortalLinkMap, EqualPortalPageLinksShareOneStaticPage)
{
    TMap map;
    map.Items->EncodeURL = false;
    map.Add(u"/getportalpage?"_s, u"LAYOUT=Wells"_s);
    // Differs from the first link in the case of the parameter name and in its rectangle. Neither
    // makes it a new page, so both areas point to Wells.html.
    map.Add(u"/getportalpage?"_s, u"layout=Wells"_s, 200, 20, 300, 60);
    map.Add(u"/getportalpage?"_s, u"ObjectID1=P1"_s, 400, 20, 500, 60);
    map.Add(u"/getportalpage?"_s, u"LAYOUT=Wells&IMAGEONLY=1"_s, 600, 20, 700, 60);
    map.Add(u"/getportalreport?"_s, u"LAYOUTLIST=L&REPORTNAME=Summary"_s, 800, 20, 900, 60);
    map.Add(QString(), u"https://example.org"_s, 1000, 20, 1100, 60);
    auto pages = TW_Borlex::CreateRoot<TWClass_LinkMapItems>();
    pages->ImageType = static_cast<uint8_t>(TBorlexPortalImageType::wpimt_jpg);
    const QString html = map.Items->GetHTML(pages.get(), false);
    const QStringList lines = html.split(u"\r\n"_s);
    // Six areas, the opening and closing MAP lines, and the empty string that split leaves behind
    // the last line break make nine.
    ASSERT_EQ(lines.size(), 9);
    EXPECT_TRUE(lines[1].endsWith(u"HREF=\"Wells.html\">"_s)) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(u"HREF=\"Wells.html\">"_s)) << lines[2].toStdString();
    // The number is the position in pages, not in the map: this is the third area but the second
    // distinct page, after Wells.
    EXPECT_TRUE(lines[3].endsWith(u"HREF=\"Page0002.html\">"_s)) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].endsWith(u"HREF=\"Wells.JPG\">"_s)) << lines[4].toStdString();
    EXPECT_TRUE(lines[5].endsWith(u"HREF=\"Summary.PDF\">"_s)) << lines[5].toStdString();
    EXPECT_TRUE(lines[6].endsWith(u"HREF=\"https://example.org\">"_s)) << lines[6].toStdString();
    // Six links leave four entries: the second shares the first page, and the outside address is
    // not a portal page. The image and the report count separately because their output differs.
    ASSERT_EQ(pages->Count(), 4);
    EXPECT_EQ(pages->GetNotExecuted(), pages->Item(0));
    // GetNotExecuted returns the first entry not yet marked as produced, so a loop that renders
    // pages has to set this mark or it would get the same entry again.
    pages->Item(0)->SetStaticREFProduced(true);
    EXPECT_EQ(pages->GetNotExecuted(), pages->Item(1));
}

TEST(PortalLinkMap, ALinkWithoutLayoutGetsANumberedPage)
{
    TMap map;
    map.Items->EncodeURL = false;
    map.Add(u"/getportalpage?"_s, u"ObjectID1=P1"_s);
    auto pages = TW_Borlex::CreateRoot<TWClass_LinkMapItems>();
    EXPECT_TRUE(map.Items->GetHTML(pages.get(), false).contains(u"HREF=\"Page0001.html\""_s));
    EXPECT_EQ(pages->Item(0)->StaticCall(), TLinkMapItemStaticCall::lmisc_html);
    EXPECT_EQ(pages->Item(0)->StaticRefWithExtension(), u"Page0001.html"_s);
}

TEST(PortalLinkMap, ANameThatIsNoPlainFileNameGetsANumberedPage)
{
    // Path separators, a percent sequence, a lone dot and an overlong text are not taken over as
    // file names. Fresh lists in each round keep the expected number at Page0001.
    const QString cases[] = {u"../x"_s, u"a/b"_s, u"..\\x"_s, u"x%00y"_s, u"."_s, QString(10000, u'a')};
    for (const QString& layout : cases) {
        TMap map;
        map.Items->EncodeURL = false;
        map.Add(u"/getportalpage?"_s, u"LAYOUT="_s + layout);
        auto pages = TW_Borlex::CreateRoot<TWClass_LinkMapItems>();
        map.Items->GetHTML(pages.get(), false);
        ASSERT_EQ(pages->Count(), 1);
        EXPECT_EQ(pages->Item(0)->StaticREF(), u"Page0001"_s) << layout.left(20).toStdString();
    }
}

TEST(PortalLinkMap, AnItemOutsideAListHasNoStaticName)
{
    auto item = TW_Borlex::CreateRoot<TWClass_LinkMapItem>();
    item->SetStaticREF(u"Wells"_s);
    item->SetStaticCall(TLinkMapItemStaticCall::lmisc_html);
    // Name and call kind are both set, yet the result is empty: the item needs its list for this.
    EXPECT_EQ(item->StaticRefWithExtension(), QString());
    item->SetBorlexServiceAction(u"/getportalpage?"_s);
    item->SetURLParams(u"LAYOUT=a|b"_s);
    EXPECT_EQ(item->FullURL(), u"/getportalpage?LAYOUT=a|b"_s);
    // The hint shows a space in place of the vertical bar, while FullURL keeps it.
    EXPECT_EQ(item->HintURL(), u"/getportalpage?LAYOUT=a b"_s);
    QRect rect;
    EXPECT_FALSE(item->GetRectangle(rect));
}

TEST(PortalLinkMap, CheckPageNumberResetsOnlyAPageOutsideTheDocument)
{
    auto items = TW_Borlex::CreateRoot<TWClass_LinkMapItems>();
    const struct
    {
        int32_t Page;
        int32_t Count;
        int32_t Expected;
    } cases[] = {{0, 3, 1}, {-2, 3, 1}, {4, 3, 1}, {3, 3, 3}, {2, 3, 2}};
    for (const auto& c : cases) {
        items->PageNumber = c.Page;
        items->CheckPageNumber(c.Count);
        EXPECT_EQ(items->PageNumber, c.Expected) << c.Page;
    }
}

TEST(PortalLinkMap, FindItemTakesTheLeftAndTopEdgesButNotTheRightAndBottom)
{
    TMap map;
    TWClass_LinkMapItem* first = map.Add(QString(), u"a"_s, 10, 20, 110, 60);
    TWClass_LinkMapItem* second = map.Add(QString(), u"b"_s, 110, 20, 210, 60);
    EXPECT_EQ(map.Items->FindItem(QPoint(10, 20)), first);
    EXPECT_EQ(map.Items->FoundedItem, first);
    EXPECT_EQ(map.Items->FindItem(QPoint(109, 59)), first);
    // Both rectangles touch at x = 110. As the right edge is excluded, the point belongs to the
    // second area alone, and neighbouring areas do not compete.
    EXPECT_EQ(map.Items->FindItem(QPoint(110, 30)), second);
    EXPECT_EQ(map.Items->FindItem(QPoint(50, 60)), nullptr);
    // A miss also clears FoundedItem, so it reflects the latest search and not the latest hit.
    EXPECT_EQ(map.Items->FoundedItem, nullptr);
    EXPECT_EQ(map.Items->FindItem(QPoint(9, 30)), nullptr);
}

// A text element on a published graphic of three pages, shown on the last one.
struct TLinkedText
{
    // Text points into this graphic, which owns the element.
    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    TWClass_DrawText* Text = nullptr;
    std::unique_ptr<TWClass_WLConditionLinks> Links = TW_Borlex::CreateRoot<TWClass_WLConditionLinks>();
    // Maps 1000 units to 100 pixels, so coordinates shrink to a tenth.
    TWO_System World{0, 0, 1000, 1000, 0, 0, 100, 100, false, UnFit};

    TLinkedText()
    {
        Graphic->Portal = true;
        // Taken by reference so that the settings reach the graphic's own page data; a copy would
        // leave the graphic without them.
        TPageInformation& page = Graphic->GraphicPage()->PageInformation;
        page.PageCount = 3;
        page.CurrentPage = 3;
        page.LinkMapItemsPageNumber = 3;
        page.PortalServiceQuery = u"LAYOUT=a&PORTAL=2&PageNumber=3"_s;
        Text = Graphic->Add(TW_Borlex::CreateRoot<TWClass_DrawText>());
        Text->Font()->SetFontColor(0x0000FF);
        Text->ExtR = TWRect{100, 200, 300, 400};
    }
    TWClass_WLConditionLink* AddGoTo(TGoToPageAction action, int32_t colour)
    {
        TWClass_WLConditionLink* link = Links->AddConditionLink();
        link->WLLink()->SetLinkType(TWLinkType::glinkt_GoToPage);
        link->WLLink()->LinkGoToPage()->SetGoToPageAction(action);
        link->SetFontColor(colour);
        return link;
    }
};

TEST(PortalLinkMap, AGoToPageLinkThatCanJumpGivesAnAreaOfTheElement)
{
    TLinkedText t;
    t.AddGoTo(TGoToPageAction::gotopa_prev, 0x00FF00);
    auto items = TW_Borlex::CreateRoot<TWClass_LinkMapItems>();
    // A value that no link or font here uses, so an untouched colour can be told from one that was
    // set.
    int32_t colour = -1;
    std::unique_ptr<TWClass_WLLinkParams> params;
    TW_PortalLinkMap::BasicLinkMap(*t.Text, t.Links.get(), u"hint"_s, colour, params, *items, t.World);
    EXPECT_EQ(colour, 0x00FF00);
    ASSERT_TRUE(params);
    ASSERT_EQ(items->Count(), 1);
    const TWClass_LinkMapItem* item = items->Item(0);
    QRect rect;
    ASSERT_TRUE(item->GetRectangle(rect));
    EXPECT_EQ(rect.left(), 10);
    EXPECT_EQ(rect.top(), 20);
    EXPECT_EQ(rect.right(), 30);
    EXPECT_EQ(rect.bottom(), 40);
    EXPECT_EQ(item->BorlexServiceAction(), u"/getportalpage?"_s);
    // The stored query is reused with two changes: PORTAL is dropped, as GetHTML appends its own,
    // and PageNumber goes from 3 to the target page 2.
    EXPECT_EQ(item->URLParams(), u"LAYOUT=a&PageNumber=2"_s);
    EXPECT_EQ(item->ClientJumpPageNumber(), 2);
    EXPECT_EQ(item->HintText(), u"hint"_s);
}

TEST(PortalLinkMap, WhenTheLastGoToPageLinkCannotJumpThereIsNoAreaAndTheFontColour)
{
    TLinkedText t;
    t.AddGoTo(TGoToPageAction::gotopa_prev, 0x00FF00);
    t.AddGoTo(TGoToPageAction::gotopa_next, 0x00FFFF);
    auto items = TW_Borlex::CreateRoot<TWClass_LinkMapItems>();
    int32_t colour = -1;
    std::unique_ptr<TWClass_WLLinkParams> params;
    TW_PortalLinkMap::BasicLinkMap(*t.Text, t.Links.get(), QString(), colour, params, *items, t.World);
    // The first link could jump back to page 2, but the last one decides, and there is no page
    // after 3 of 3. Its own colour is dropped for that of the font.
    EXPECT_EQ(colour, 0x0000FF);
    EXPECT_FALSE(params);
    EXPECT_EQ(items->Count(), 0);
}

TEST(PortalLinkMap, AnUnpublishedGraphicGetsNoArea)
{
    TLinkedText t;
    t.Graphic->Portal = false;
    t.AddGoTo(TGoToPageAction::gotopa_first, 0x00FF00);
    auto items = TW_Borlex::CreateRoot<TWClass_LinkMapItems>();
    int32_t colour = -1;
    std::unique_ptr<TWClass_WLLinkParams> params;
    TW_PortalLinkMap::BasicLinkMap(*t.Text, t.Links.get(), QString(), colour, params, *items, t.World);
    // The colour still has its starting value: for an unpublished graphic the call leaves the
    // output alone and does not even fall back to the font colour.
    EXPECT_EQ(colour, -1);
    EXPECT_EQ(items->Count(), 0);
}

TEST(PortalLinks, GoToPageTargetsStayWithinTheDocumentAndTiledCountersWin)
{
    auto goTo = TW_Borlex::CreateRoot<TWClass_WLGoToPage>();
    TPageInformation page;
    page.PageCount = 5;
    page.LinkMapItemsPageNumber = 1;
    goTo->SetGoToPageAction(TGoToPageAction::gotopa_prev);
    // At either end the target is the current page itself, so a result equal to the current page
    // means that no jump is possible.
    EXPECT_EQ(TWClass_WLLink::GoToPageTarget(*goTo, page), 1);
    page.LinkMapItemsPageNumber = 5;
    goTo->SetGoToPageAction(TGoToPageAction::gotopa_next);
    EXPECT_EQ(TWClass_WLLink::GoToPageTarget(*goTo, page), 5);
    page.IsTiledQuickLayout = true;
    page.Tiled_CurrentPage = 2;
    page.Tiled_MaxPageCount = 9;
    // The ordinary counters still say page 5 of 5, which would allow no step forward. The tiled
    // ones say 2 of 9, so next gives 3 and last gives 9.
    EXPECT_EQ(TWClass_WLLink::GoToPageTarget(*goTo, page), 3);
    goTo->SetGoToPageAction(TGoToPageAction::gotopa_last);
    EXPECT_EQ(TWClass_WLLink::GoToPageTarget(*goTo, page), 9);
}

TEST(PortalLinks, GoToURLTakesItsAddressAndAnEmptyOneGivesNoLink)
{
    auto link = TW_Borlex::CreateRoot<TWClass_WLLink>();
    link->SetLinkType(TWLinkType::glinkt_GoToURL);
    link->SetHREFMacro(u"TARGET=\"_blank\" HREF=\"$BORLEXHREF$\""_s);
    auto params = TW_Borlex::CreateRoot<TWClass_WLLinkParams>();
    EXPECT_FALSE(link->GetLinkParams(*params, nullptr));
    // The macro is filled in even though the call returns false, so a false result does not mean
    // that params is unchanged.
    EXPECT_EQ(params->HREFMacro(), u"TARGET=\"_blank\" HREF=\"$BORLEXHREF$\""_s);
    link->LinkGoToURL()->SetURLMacro(u"https://example.org/"_s);
    EXPECT_TRUE(link->GetLinkParams(*params, nullptr));
    EXPECT_EQ(params->BorlexServiceAction(), QString());
    EXPECT_EQ(params->URLParams(), u"https://example.org/"_s);
    link->SetLinkType(TWLinkType::glinkt_GoToPage);
    EXPECT_FALSE(link->GetLinkParams(*params, nullptr));
    // The same params object served the address before; it must be emptied, or the old address
    // would stay behind on a link that gives none.
    EXPECT_EQ(params->URLParams(), QString());
}

// Three condition links: a record condition on the depth, a condition on the cell value against
// the object count, and a link without condition; each with its own colour.
struct TConditions
{
    std::unique_ptr<TWClass_WLConditionLinks> Links = TW_Borlex::CreateRoot<TWClass_WLConditionLinks>();
    std::unique_ptr<TWClass_Table> Table = TW_Borlex::CreateRoot<TWClass_Table>();

    TConditions()
    {
        Table->TableStructure()->FieldDefs()->AddDoubleFieldDef(u"DEPTH"_s, QString());
        // The order of adding is the order of testing, so the link without condition has to come
        // last or it would hide the others. Colours start at 1 because Chosen uses 0 for none.
        Add(Tcltype::tcl_recordcondition, u"$DEPTH$ > 5"_s, 1);
        Add(Tcltype::tcl_resultcondition, u"$%CELLTEXT$ > $%objectcount$"_s, 2);
        Add(Tcltype::tcl_withoutcondition, QString(), 3);
    }
    TWClass_WLConditionLink* Add(Tcltype type, const QString& condition, int32_t colour)
    {
        TWClass_WLConditionLink* link = Links->AddConditionLink();
        link->SetConditionLinkType(type);
        link->SetCondition(condition);
        link->SetFontColor(colour);
        return link;
    }
    // Field 0 is the DEPTH field defined in the constructor. The table owns the record, which is
    // valid as long as the fixture.
    TWClass_Record* Row(const QString& depth) const
    {
        TWClass_Record* record = Table->TableData()->AppendRecord();
        record->SetValue(0, depth);
        return record;
    }
    // The colour of the link chosen; 0 for none.
    int32_t Chosen(const QString& cellText, const TWClass_Record* record, int32_t objectCount,
                   bool withStructure, const TPageInformation* page = nullptr) const
    {
        // The record condition needs the structure as well as the record; leaving out the
        // structure lets a case show that the record is then ignored.
        const TWClass_WLConditionLink* link = Links->FindTrueCondition(
            cellText, record, objectCount, withStructure ? Table->TableStructure() : nullptr, page);
        return link ? link->FontColor() : 0;
    }
};

TEST(PortalConditionLinks, TheFirstConditionThatHoldsChoosesTheLink)
{
    TConditions c;
    // Numbers arrive as text with a decimal comma. Read as 7.5 this is above 5, so the record
    // condition holds; the 3 below fails it.
    const TWClass_Record* deep = c.Row(u"7,5"_s);
    const TWClass_Record* shallow = c.Row(u"3"_s);
    struct TCase
    {
        const char* Name;
        QString CellText;
        const TWClass_Record* Record;
        int32_t ObjectCount;
        bool WithStructure;
        int32_t Expected;
    };
    const TCase cases[] = {
        {"record holds", u"1"_s, deep, 3, true, 1},
        {"record fails, cell 4,5 > 3", u"4,5"_s, shallow, 3, true, 2},
        {"record fails, cell 2,5 not > 3", u"2,5"_s, shallow, 3, true, 3},
        {"no structure: the record is not read", u"2"_s, deep, 3, false, 3},
        {"no record with the structure", u"9"_s, nullptr, 3, true, 2},
        {"empty cell text does not hold", QString(), shallow, 0, true, 3},
        {"cell text no number", u"abc"_s, shallow, 0, true, 3},
    };
    for (const TCase& testCase : cases) {
        // Names the case in a failure message, since the line number is the same for the whole
        // loop.
        SCOPED_TRACE(testCase.Name);
        EXPECT_EQ(c.Chosen(testCase.CellText, testCase.Record, testCase.ObjectCount, testCase.WithStructure),
                  testCase.Expected);
    }
}

TEST(PortalConditionLinks, EmptyConditionsAreSkippedAndNothingHoldsWithoutAFallback)
{
    TConditions c;
    c.Links->ConditionLink(0)->SetCondition(QString());
    c.Links->ConditionLink(1)->SetCondition(QString());
    const TWClass_Record* deep = c.Row(u"7"_s);
    EXPECT_EQ(c.Chosen(u"9"_s, deep, 1, true), 3);
    // The fallback never had a condition text, so as a record condition it counts as empty and is
    // skipped like the two before it.
    c.Links->ConditionLink(2)->SetConditionLinkType(Tcltype::tcl_recordcondition);
    EXPECT_EQ(c.Chosen(u"9"_s, deep, 1, true), 0);
    // A condition that cannot be evaluated does not hold.
    c.Links->ConditionLink(0)->SetCondition(u"$DEPTH$ > > ("_s);
    EXPECT_EQ(c.Chosen(u"9"_s, deep, 1, true), 0);
}

TEST(PortalConditionLinks, AGoToPageLinkThatCannotJumpIsPassedOver)
{
    TConditions c;
    TWClass_WLConditionLink* first = c.Links->ConditionLink(0);
    first->SetConditionLinkType(Tcltype::tcl_withoutcondition);
    first->WLLink()->SetLinkType(TWLinkType::glinkt_GoToPage);
    first->WLLink()->LinkGoToPage()->SetGoToPageAction(TGoToPageAction::gotopa_prev);
    TPageInformation page;
    page.PageCount = 3;
    page.CurrentPage = 1;
    // There is no page before page 1, so the search moves on, and 9 > 1 lets the second link win.
    // On page 2 the same link can jump and is chosen.
    EXPECT_EQ(c.Chosen(u"9"_s, nullptr, 1, false, &page), 2);
    page.CurrentPage = 2;
    EXPECT_EQ(c.Chosen(u"9"_s, nullptr, 1, false, &page), 1);
}

// Pictures on a published graphic, one of them in a group, each linked to an outside address.
struct TLinkedPictures
{
    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    TWClass_GraphicGroup* Group = nullptr;
    TWClass_DrawPicture* Top = nullptr;
    TWClass_DrawPicture* Inner = nullptr;
    TWO_System World{0, 0, 1000, 1000, 0, 0, 100, 100, false, UnFit};

    TLinkedPictures()
    {
        Graphic->Portal = true;
        Top = Picture(Graphic->Add(TW_Borlex::CreateRoot<TWClass_DrawPicture>()), u"https://a.example/"_s,
                      TWRect{0, 0, 200, 100});
        Group = Graphic->Add(TW_Borlex::CreateRoot<TWClass_GraphicGroup>());
        Group->SetElementPosition(0, 0, 1000, 1000);
        Inner = Picture(Group->Add(TW_Borlex::CreateRoot<TWClass_DrawPicture>()), u"https://b.example/"_s,
                        TWRect{500, 500, 700, 800});
    }
    static TWClass_DrawPicture* Picture(TWClass_DrawPicture* picture, const QString& url,
                                        const TWRect& extent)
    {
        // The condition type is left at its default, and the link then holds without a condition.
        TWClass_WLConditionLink* link =
            picture->Picture()->WLPortalLink()->WLConditionLinks()->AddConditionLink();
        link->WLLink()->SetLinkType(TWLinkType::glinkt_GoToURL);
        link->WLLink()->LinkGoToURL()->SetURLMacro(url);
        picture->ExtR = extent;
        return picture;
    }
    // Chooses the link of each picture and stores the outcome as its WLLinkParams. Run it again
    // after changing a condition or the Portal flag, before asking for the map.
    void Calculate()
    {
        Top->CreateElementPictures();
        Inner->CreateElementPictures();
    }
    // Top is asked before Group, and the areas come back in that order; the group passes the call
    // on to its children.
    std::unique_ptr<TWClass_LinkMapItems> Map()
    {
        auto items = TW_Borlex::CreateRoot<TWClass_LinkMapItems>();
        Top->PORTAL_GetLinkMap(World, *items);
        Group->PORTAL_GetLinkMap(World, *items);
        return items;
    }
};

TEST(PortalLinkMap, PicturesGiveTheirLinkAreasAndAGroupItsChildrensInOrder)
{
    TLinkedPictures t;
    t.Calculate();
    ASSERT_TRUE(t.Top->WLLinkParams());
    EXPECT_EQ(t.Top->WLLinkParams()->URLParams(), u"https://a.example/"_s);
    const auto items = t.Map();
    ASSERT_EQ(items->Count(), 2);
    QRect rect;
    ASSERT_TRUE(items->Item(1)->GetRectangle(rect));
    // Built from two corners, so the right and bottom values are 70 and 80 themselves. A QRect
    // made from a width and height would end one pixel earlier.
    EXPECT_EQ(rect, QRect(QPoint(50, 50), QPoint(70, 80)));
    EXPECT_EQ(items->Item(0)->URLParams(), u"https://a.example/"_s);
    EXPECT_EQ(items->Item(1)->URLParams(), u"https://b.example/"_s);
    items->EncodeURL = false;
    EXPECT_TRUE(
        items->GetHTML(nullptr, false)
            .contains(u"  <AREA SHAPE=RECT COORDS=\"50,50,70,80\" HREF=\"https://b.example/\">\r\n"_s));
}

TEST(PortalLinkMap, AnUnpublishedGraphicOrAnUnholdingConditionGivesNoArea)
{
    TLinkedPictures t;
    t.Inner->Picture()->WLPortalLink()->WLConditionLinks()->ConditionLink(0)->SetConditionLinkType(
        Tcltype::tcl_resultcondition);
    t.Inner->Picture()->WLPortalLink()->WLConditionLinks()->ConditionLink(0)->SetCondition(
        u"$%CELLTEXT$ = 1"_s);
    t.Calculate();
    // The condition asks for a cell value of 1, which a picture here does not supply. Nothing
    // holds, so no parameters are stored, and the single area left is that of Top.
    EXPECT_FALSE(t.Inner->WLLinkParams());
    EXPECT_EQ(t.Map()->Count(), 1);
    t.Graphic->Portal = false;
    t.Calculate();
    EXPECT_EQ(t.Map()->Count(), 0);
}

} // namespace PortalLinkMapTestDetail
