/*
 * Checks how portal links turn their settings into a request path and query text, which choices
 * they offer while being edited, and how condition links are named, limited and evaluated. The
 * helpers at the top fill a link's object, query and quick-view lists and flatten the offered
 * trees and lists into strings that can be compared. Tests that look up layouts, reports or
 * quick-view classes depend on one program-wide service, which a scope object installs first and
 * puts back at the end. The later tests build real layouts and layout lists, in memory or in a
 * temporary folder, and ask a picture element for the choices of its link.
 */
#include "PortalTestLayout.h"

#include "automation/links/IBorlexPortalLinkTargets.h"
#include "automation/links/TPageInformation.h"
#include "automation/links/TW_WLConditionLink.h"
#include "automation/links/TW_WLConditionLinks.h"
#include "automation/links/TW_WLGetPortalData.h"
#include "automation/links/TW_WLGetPortalPage.h"
#include "automation/links/TW_WLGetPortalReport.h"
#include "automation/links/TW_WLGoToPage.h"
#include "automation/links/TW_WLGoToURL.h"
#include "automation/links/TW_WLLink.h"
#include "automation/links/TW_WLLinkParams.h"
#include "automation/links/TW_WLObjectID.h"
#include "automation/links/TW_WLObjectIDs.h"
#include "automation/links/TW_WLQLSetting.h"
#include "automation/links/TW_WLQLSettingParam.h"
#include "automation/links/TW_WLQLSettingParams.h"
#include "automation/links/TW_WLQLSettings.h"
#include "automation/links/TW_WLQueries.h"
#include "automation/links/TW_WLQuery.h"
#include "automation/links/TW_WLQueryParam.h"
#include "automation/links/TW_WLQueryParams.h"
#include "automation/links/TW_WLShowDocument.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/portal/TPortalLinkTargets.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/documents/quickview/TW_QVC_Layers.h"
#include "graphics/documents/quickview/TW_QVC_ScaleParamsVerScale.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"
#include "graphics/elements/pictures/TW_DrawPicture.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_WLPortalLink.h"
#include "logs/elements/TW_DrawVarText.h"
#include "querymodel/TW_WQFrameQueries.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PortalLinksTestDetail {

// Appends to what the list already holds. The position decides the key in the request, so the
// first value becomes ObjectID1 and the second ObjectID2.
void AddObjectIDs(TWClass_WLObjectIDs* ids, const QStringList& values)
{
    for (const QString& value : values)
        ids->AddItem()->SetObjectID(value);
}

// A query with its parameters by position (an empty one is not defined).
void AddQuery(TWClass_WLQueries* queries, const QString& name, const QStringList& params)
{
    // An empty parameter is still added, because it holds the place of the ones behind it: an
    // empty text followed by "5" is requested as Param2=5, not as Param1=5.
    TWClass_WLQuery* query = queries->AddItem();
    query->SetQueryName(name);
    for (const QString& param : params)
        query->QueryParams()->AddItem()->SetParam(param);
}

// Parameters count by position as in AddQuery, but here an empty one is written out as well: an
// empty text followed by "5" gives Param1=~Param2=5.
void AddQLSetting(TWClass_WLQLSettings* settings, uint16_t classID, const QStringList& params)
{
    TWClass_WLQLSetting* setting = settings->AddItem();
    setting->SetQVClassID(classID);
    for (const QString& param : params)
        setting->QVCParams()->AddItem()->SetParam(param);
}

} // namespace PortalLinksTestDetail

namespace PortalLinksTestDetail {

// The node texts of a tree, children indented.
QStringList TreeTexts(const TWClass_BorlexTree& tree)
{
    // Walks two levels only; a node below a child would not show up in the result. The casts are
    // unchecked and rely on the items of the tree being tree nodes.
    QStringList texts;
    for (const auto& item : *tree.Items()) {
        const auto* node = static_cast<const TWClass_BorlexTreeNode*>(item->AsBorlex());
        texts.append(node->Text());
        for (const auto& child : *node->Items())
            texts.append(u"  "_s + static_cast<const TWClass_BorlexTreeNode*>(child->AsBorlex())->Text());
    }
    return texts;
}

// What an element's link offers for a query's name (the tree as text) and for a layer-query
// setting's class (its selection list, as the setting's page asks for it).
QStringList QueryChoices(TWClass_GraphicElementar& element, TWClass_WLQuery& query)
{
    // Each call starts with a fresh tree, so choices of an earlier call cannot linger after the
    // link's layout name has changed.
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    QString hint;
    // The element must accept the request even when it has nothing to offer: callers that expect
    // an empty list still pass through this check, so true means that the property is handled, not
    // that choices were found.
    EXPECT_TRUE(element.BuildParameterTree(&query, TWClass_WLQuery::PropQueryName, hint, tree.get()));
    return TreeTexts(*tree);
}

QStringList SelectorChoices(TWClass_GraphicElementar& element, TWClass_WLQLSetting& setting)
{
    // The element appends its lines to the list it is given, so the list starts empty here and an
    // empty result means that nothing was added.
    QStringList lines;
    element.TabList_AddListItems(&setting, TWClass_WLQLSetting::PropQVClassID, lines);
    return lines;
}

// The selection-list lines of the quick-view classes: "image TAB caption [number]", sorted by
// caption.
QStringList SelectorLines(const std::vector<uint16_t>& classNumbers)
{
    // Pairs the finished text with its image number, so that sorting compares the caption and not
    // the image number that later stands in front of it.
    std::vector<std::pair<QString, int32_t>> entries;
    for (uint16_t number : classNumbers) {
        QString caption;
        int32_t image = -1;
        // Fills the caption and the image index through its reference arguments. Both are declared
        // inside the loop, so no class can inherit the values of the one before it.
        TWClass_GraphicQVClasses::ClassDisplayInfo(number, caption, image);
        entries.emplace_back(caption + u" [" + QString::number(number) + u']', image);
    }
    // Upper and lower case count as equal. The order therefore follows the localized captions, not
    // the class numbers, and may differ between languages.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    QStringList lines;
    for (const auto& [caption, image] : entries)
        lines.append(QString::number(image) + u'\t' + caption);
    return lines;
}

// The program's service of link targets, as its start installs it, for one test.
struct TProgramLinkTargets
{
    // The member initializer runs before the constructor body, so the service in place until now
    // is taken out and remembered before the program's own one is installed. Installing first
    // would lose it.
    IBorlexPortalLinkTargets* Previous = IBorlexPortalLinkTargets::Install(nullptr);
    TProgramLinkTargets() { InstallPortalLinkTargets(); }
    // The service is shared by the whole process, so the earlier one goes back at the end of the
    // scope; otherwise later tests would depend on the order in which they run.
    ~TProgramLinkTargets() { IBorlexPortalLinkTargets::Install(Previous); }
};

} // namespace PortalLinksTestDetail

// Every kind of link, as the request path and query text it gives.
TEST(PortalLinks, EachKindGivesItsRequestPathAndQueryText)
{
    using namespace PortalLinksTestDetail;
    // One row holds how a link is set up and what it must then give. Page may be null, since only
    // the page change needs to know the page the link stands on. Result is the return value of
    // GetLinkParams, and a row with false also expects an empty action and empty parameters.
    struct TCase
    {
        const char* Name;
        std::function<void(TWClass_WLLink&)> Setup;
        const TPageInformation* Page;
        bool Result;
        QString Action;
        QString Params;
    };
    // The link stands on page 3 of 5, so the next page is 4. The query text is the request that
    // produced this page; the page change edits it instead of building a new one.
    TPageInformation page;
    page.PageCount = 5;
    page.LinkMapItemsPageNumber = 3;
    page.PortalServiceQuery = u"LAYOUT=a&PORTAL=2&PageNumber=3"_s;
    // Builds the setup for one page option, so that the first three rows differ in nothing else.
    // The inner function captures the option by value because it runs long after this call has
    // returned.
    const auto portalPage = [](TPortalPageOption option) {
        return [option](TWClass_WLLink& link) {
            link.SetLinkType(TWLinkType::glinkt_GetPortalPage);
            TWClass_WLGetPortalPage* target = link.LinkGetPortalPageNeeded();
            target->SetLayoutName(u"wells"_s);
            target->SetPortalPageOption(option);
            AddObjectIDs(target->ObjectIDs(), {u"P1"_s});
            // The first parameter is undefined and leaves no trace except in the numbering, which
            // gives Query1=Q~Param2=5.
            AddQuery(target->Queries(), u"Q"_s, {QString(), u"5"_s});
        };
    };
    // The expected texts fix the order of the keys: the layout, the keys of the output kind, the
    // objects, the queries and last the quick-view settings. Objects, queries and settings are
    // each numbered from 1, and a tilde separates a query or setting from its parameters.
    const TCase cases[] = {
        {"the example: image only, one object, a query with its second parameter",
         portalPage(TPortalPageOption::ppo_CreateImageOnly), nullptr, true, u"/getportalpage?"_s,
         u"LAYOUT=wells&IMAGEONLY=1&ObjectID1=P1&Query1=Q~Param2=5"_s},
        {"a PDF is asked as a picture", portalPage(TPortalPageOption::ppo_CreatePDF), nullptr, true,
         u"/getimage?"_s, u"LAYOUT=wells&ImageType=PDF&ObjectID1=P1&Query1=Q~Param2=5"_s},
        {"an HTML page has neither key", portalPage(TPortalPageOption::ppo_CreateHTMLPage), nullptr, true,
         u"/getportalpage?"_s, u"LAYOUT=wells&ObjectID1=P1&Query1=Q~Param2=5"_s},
        {"a quick-layout setting writes its empty parameter too, extended parameters follow",
         [](TWClass_WLLink& link) {
             link.SetLinkType(TWLinkType::glinkt_GetPortalPage);
             TWClass_WLGetPortalPage* target = link.LinkGetPortalPageNeeded();
             target->SetLayoutName(u"w"_s);
             AddQuery(target->Queries(), u"A"_s, {u"1"_s});
             // Extended parameters are a ready-made text that goes behind the numbered ones, so
             // this query becomes A~Param1=1~Param3=x.
             target->Queries()->Item(0)->SetExtendedParams(u"Param3=x"_s);
             AddQLSetting(target->QLSettings(), 447, {QString(), u"5"_s});
             // The second setting takes the next number in the request, QLConfig2, while its own
             // parameters start again at Param1.
             AddQLSetting(target->QLSettings(), 476, {u"7"_s});
         },
         nullptr, true, u"/getportalpage?"_s,
         u"LAYOUT=w&Query1=A~Param1=1~Param3=x&QLConfig1=447~Param1=~Param2=5&QLConfig2=476~Param1=7"_s},
        {"a portal page without layout gives nothing",
         [](TWClass_WLLink& link) { link.SetLinkType(TWLinkType::glinkt_GetPortalPage); }, nullptr, false,
         QString(), QString()},
        {"the next page replaces the page number and drops the portal",
         [](TWClass_WLLink& link) {
             link.SetLinkType(TWLinkType::glinkt_GoToPage);
             // Page 3 becomes PageNumber=4 in place of the old value, and PORTAL=2 disappears from
             // the text taken over from the current page.
             link.LinkGoToPage()->SetGoToPageAction(TGoToPageAction::gotopa_next);
         },
         &page, true, u"/getportalpage?"_s, u"LAYOUT=a&PageNumber=4"_s},
        {"a report without report name gives nothing",
         [](TWClass_WLLink& link) {
             link.SetLinkType(TWLinkType::glinkt_GetPortalReport);
             // A layout list alone does not name a report, so the link must fail as a whole
             // instead of giving a request with just the LAYOUTLIST key.
             link.LinkGetPortalReportNeeded()->SetLayoutListName(u"L"_s);
         },
         nullptr, false, QString(), QString()},
        {"a report with its objects and queries",
         [](TWClass_WLLink& link) {
             link.SetLinkType(TWLinkType::glinkt_GetPortalReport);
             TWClass_WLGetPortalReport* target = link.LinkGetPortalReportNeeded();
             target->SetLayoutListName(u"L"_s);
             target->SetReportName(u"R"_s);
             AddObjectIDs(target->ObjectIDs(), {u"B1"_s, u"B2"_s});
             AddQuery(target->Queries(), u"Q"_s, {u"x"_s});
         },
         nullptr, true, u"/getportalreport?"_s,
         u"LAYOUTLIST=L&REPORTNAME=R&ObjectID1=B1&ObjectID2=B2&Query1=Q~Param1=x"_s},
        {"a document with its object",
         [](TWClass_WLLink& link) {
             link.SetLinkType(TWLinkType::glinkt_ShowDocument);
             // The second call in the next line must reach the same target object; the expected
             // text holds both the document and the object.
             link.LinkShowDocumentNeeded()->SetParams(u"plan.pdf"_s);
             AddObjectIDs(link.LinkShowDocumentNeeded()->ObjectIDs(), {u"B1"_s});
         },
         nullptr, true, u"/showdocument?"_s, u"DOCUMENT=plan.pdf&ObjectID1=B1"_s},
        {"a document without parameters gives nothing",
         [](TWClass_WLLink& link) { link.SetLinkType(TWLinkType::glinkt_ShowDocument); }, nullptr, false,
         QString(), QString()},
        {"data as JSON",
         [](TWClass_WLLink& link) {
             link.SetLinkType(TWLinkType::glinkt_GetPortalData);
             link.LinkGetPortalDataNeeded()->SetLayoutName(u"log"_s);
             // The JSON format is written as Dataformat=2. The CSV row below sets no format at all
             // and expects Dataformat=1, which makes CSV the default.
             link.LinkGetPortalDataNeeded()->SetPortalDataFormat(TPortalDataFormat::gpdftm_json);
             AddQLSetting(link.LinkGetPortalDataNeeded()->QLSettings(), 447, {u"1"_s});
         },
         nullptr, true, u"/getportaldata?"_s, u"LAYOUT=log&Dataformat=2&QLConfig1=447~Param1=1"_s},
        {"data as CSV",
         [](TWClass_WLLink& link) {
             link.SetLinkType(TWLinkType::glinkt_GetPortalData);
             link.LinkGetPortalDataNeeded()->SetLayoutName(u"log"_s);
         },
         nullptr, true, u"/getportaldata?"_s, u"LAYOUT=log&Dataformat=1"_s},
        {"a value cannot add keys: it is percent-encoded, the keys are not",
         [](TWClass_WLLink& link) {
             link.SetLinkType(TWLinkType::glinkt_GetPortalPage);
             link.LinkGetPortalPageNeeded()->SetLayoutName(u"w l"_s);
             // The values hold the characters that could break the query text. The ampersand
             // becomes %26, so PORTAL=9 stays part of the object's value, and percent, plus, hash
             // and tab become %25, %2B, %23 and %09. The equals sign stays as it is, since it
             // cannot begin a new key by itself.
             AddObjectIDs(link.LinkGetPortalPageNeeded()->ObjectIDs(), {u"a&PORTAL=9"_s, u"50%+#1\t"_s});
         },
         nullptr, true, u"/getportalpage?"_s,
         u"LAYOUT=w%20l&ObjectID1=a%26PORTAL=9&ObjectID2=50%25%2B%231%09"_s},
        {"an outside address stays whole",
         [](TWClass_WLLink& link) {
             link.SetLinkType(TWLinkType::glinkt_GoToURL);
             // The address is passed on unencoded, even its blank, and the action stays empty
             // because the request does not go to a path of the portal. The link still counts as
             // successful.
             link.LinkGoToURL()->SetURLMacro(u"https://x.example/?a=1&b=2 3"_s);
         },
         nullptr, true, QString(), u"https://x.example/?a=1&b=2 3"_s},
        {"no link", [](TWClass_WLLink& link) { link.SetLinkType(TWLinkType::glinkt_None); }, nullptr, false,
         QString(), QString()},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.Name);
        auto link = TW_Borlex::CreateRoot<TWClass_WLLink>();
        link->SetHREFMacro(u"HREF=\"$BORLEXHREF$\""_s);
        testCase.Setup(*link);
        auto params = TW_Borlex::CreateRoot<TWClass_WLLinkParams>();
        // Old values are put in first to prove that GetLinkParams overwrites them. The rows
        // without a result expect empty texts, so a failed call has to clear both fields and not
        // merely leave them alone.
        params->SetURLParams(u"old"_s);
        params->SetBorlexServiceAction(u"old"_s);
        EXPECT_EQ(link->GetLinkParams(*params, testCase.Page), testCase.Result);
        EXPECT_EQ(params->BorlexServiceAction(), testCase.Action);
        EXPECT_EQ(params->URLParams(), testCase.Params);
    }
}

TEST(PortalLinks, TheGoToPageLinkLeadsToItsTargetPage)
{
    auto link = TW_Borlex::CreateRoot<TWClass_WLLink>();
    link->SetLinkType(TWLinkType::glinkt_GoToPage);
    link->LinkGoToPage()->SetGoToPageAction(TGoToPageAction::gotopa_next);
    // The image-only choice adds IMAGEONLY=1 at the end, behind the replaced page number.
    link->LinkGoToPage()->SetCreateImageOnly(true);
    TPageInformation page;
    page.PageCount = 5;
    page.LinkMapItemsPageNumber = 3;
    page.PortalServiceQuery = u"LAYOUT=a&PORTAL=2&PageNumber=3"_s;
    auto params = TW_Borlex::CreateRoot<TWClass_WLLinkParams>();
    ASSERT_TRUE(link->GetLinkParams(*params, &page));
    // The target page is also given as a plain number: 3 plus 1 is 4, the same as PageNumber in
    // the text.
    EXPECT_EQ(params->ClientJumpPageNumber, 4);
    EXPECT_EQ(params->URLParams(), u"LAYOUT=a&PageNumber=4&IMAGEONLY=1"_s);
}

// Field macros of the values are expanded for the record and then encoded; an empty key field
// leaves the anchor template untouched.
TEST(PortalLinks, RecordValuesAreExpandedAndEncoded)
{
    // A table with a single text field, so value 0 of the record is WELL, the field the object's
    // macro names.
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    table->TableStructure()->FieldDefs()->AddTextFieldDef(u"WELL"_s, 40, QString());
    TWClass_Record* record = table->TableData()->AppendRecord();
    record->SetValue(0, u"a&PORTAL=9"_s);
    auto link = TW_Borlex::CreateRoot<TWClass_WLLink>();
    link->SetLinkType(TWLinkType::glinkt_GetPortalPage);
    link->LinkGetPortalPageNeeded()->SetLayoutName(u"wells"_s);
    PortalLinksTestDetail::AddObjectIDs(link->LinkGetPortalPageNeeded()->ObjectIDs(), {u"$WELL$"_s});
    auto params = TW_Borlex::CreateRoot<TWClass_WLLinkParams>();
    // This overload takes the record whose values replace the macros. The order matters: $WELL$
    // first becomes a&PORTAL=9 and is encoded only then, so the ampersand that came from the data
    // turns into %26. Encoding before expanding would let the record add a key of its own.
    ASSERT_TRUE(link->GetLinkParams(*params, table->TableStructure(), record, nullptr));
    EXPECT_EQ(params->URLParams(), u"LAYOUT=wells&ObjectID1=a%26PORTAL=9"_s);
    // Without a layout name the same link has no request to give.
    link->LinkGetPortalPageNeeded()->SetLayoutName(QString());
    // The marker shows the difference on failure: the anchor template keeps its old text while the
    // query text from the first call is cleared.
    params->SetHREFMacro(u"kept"_s);
    EXPECT_FALSE(link->GetLinkParams(*params, table->TableStructure(), record, nullptr));
    EXPECT_EQ(params->HREFMacro(), u"kept"_s);
    EXPECT_EQ(params->URLParams(), QString());
}

TEST(PortalLinks, TheGoToPageKindIsOfferedOnlyBelowAVariableText)
{
    // Both links are made the same way and differ only in the element they hang below. The
    // availability thus has to come from the owners above the link, not from a setting of the link
    // itself.
    auto text = TW_Borlex::CreateRoot<TWClass_DrawVarText>();
    const TWClass_WLLink* inText = text->GetConditionLinks()->AddConditionLink()->WLLink();
    auto picture = TW_Borlex::CreateRoot<TWClass_DrawPicture>();
    const TWClass_WLLink* inPicture =
        picture->Picture()->WLPortalLink()->WLConditionLinks()->AddConditionLink()->WLLink();
    EXPECT_TRUE(inText->LinkTypeAvailable(TWLinkType::glinkt_GoToPage));
    EXPECT_FALSE(inPicture->LinkTypeAvailable(TWLinkType::glinkt_GoToPage));
    // The other kinds do not depend on the place, so the link below a picture must offer all six
    // of them.
    for (TWLinkType kind : {TWLinkType::glinkt_None, TWLinkType::glinkt_GetPortalPage,
                            TWLinkType::glinkt_GoToURL, TWLinkType::glinkt_GetPortalReport,
                            TWLinkType::glinkt_ShowDocument, TWLinkType::glinkt_GetPortalData}) {
        EXPECT_TRUE(inPicture->LinkTypeAvailable(kind)) << int(kind);
    }
    // A number that is no link kind is refused even below a variable text, where the page change
    // is allowed.
    EXPECT_FALSE(inText->LinkTypeAvailable(static_cast<TWLinkType>(7)));
}

TEST(PortalLinks, DestinationLayoutAndQueryFieldsComeFromTheActiveKind)
{
    using namespace PortalLinksTestDetail;
    auto link = TW_Borlex::CreateRoot<TWClass_WLLink>();
    // The page target and the data target are both filled on the same link. Only the link type may
    // decide which of them is read, so $PAGELAYOUT$ and $PAGEID$ must not turn up while the data
    // kind is active.
    TWClass_WLGetPortalPage* page = link->LinkGetPortalPageNeeded();
    page->SetLayoutName(u"$PAGELAYOUT$"_s);
    AddObjectIDs(page->ObjectIDs(), {u"$PAGEID$"_s});
    TWClass_WLGetPortalData* data = link->LinkGetPortalDataNeeded();
    data->SetLayoutName(u"$LAYOUT$"_s);
    // The same field twice, and also in the list passed in below, to show that a name is not added
    // again.
    AddObjectIDs(data->ObjectIDs(), {u"$ID$"_s, u"$ID$"_s});
    // Only the part between the dollar signs is a field name, and it is collected in upper case:
    // $a.depth$ gives A.DEPTH, with the comparison behind it ignored.
    AddQuery(data->Queries(), u"$QNAME$"_s, {u"$a.depth$ > 1"_s});
    AddQLSetting(data->QLSettings(), 447, {u"$FROM$"_s});
    link->SetHREFMacro(u"TITLE=\"$TITLE$\""_s);
    QString layout;
    link->SetLinkType(TWLinkType::glinkt_GetPortalData);
    ASSERT_TRUE(link->GetDestinationLayout(layout));
    EXPECT_EQ(layout, u"$LAYOUT$"_s);
    // The list starts with ID as if another element had already asked for it. The names are
    // appended behind it, in the order layout, query name, query parameter, quick-view parameter
    // and last the anchor template.
    QStringList fields{u"ID"_s};
    link->AddQueryFieldNames(fields);
    EXPECT_EQ(fields, (QStringList{u"ID"_s, u"LAYOUT"_s, u"QNAME"_s, u"A.DEPTH"_s, u"FROM"_s, u"TITLE"_s}));
    link->SetLinkType(TWLinkType::glinkt_GetPortalPage);
    ASSERT_TRUE(link->GetDestinationLayout(layout));
    EXPECT_EQ(layout, u"$PAGELAYOUT$"_s);
    // An address leads to no layout, so the question is answered with false although the page and
    // data targets still hold layout names.
    link->SetLinkType(TWLinkType::glinkt_GoToURL);
    EXPECT_FALSE(link->GetDestinationLayout(layout));
}

TEST(PortalLinks, ObjectIDsAreReplacedByTheLinesOfAList)
{
    auto page = TW_Borlex::CreateRoot<TWClass_WLGetPortalPage>();
    page->ObjectIDs()->AddItem()->SetObjectID(u"old"_s);
    // The old entry goes and the lines keep the order given, B2 before B1, without sorting. The
    // order matters because it becomes the numbering of the objects in the request.
    page->SetObjectIDsFromList({u"B2"_s, u"B1"_s});
    ASSERT_EQ(page->ObjectIDs()->Count(), 2);
    EXPECT_EQ(page->ObjectIDs()->Item(0)->ObjectID(), u"B2"_s);
    EXPECT_EQ(page->ObjectIDs()->Item(1)->ObjectID(), u"B1"_s);
    auto data = TW_Borlex::CreateRoot<TWClass_WLGetPortalData>();
    data->SetObjectIDsFromList({u"X"_s});
    // An empty list clears the objects instead of leaving the previous ones in place.
    data->SetObjectIDsFromList({});
    EXPECT_EQ(data->ObjectIDs()->Count(), 0);
}

// The quick-view class's parameters as the program's start installs their service.
TEST(PortalLinks, AQuickLayoutSettingNamesItsClassAndParameters)
{
    // Declared first and therefore destroyed last, so the service stays installed for as long as
    // the objects of the test exist.
    const PortalLinksTestDetail::TProgramLinkTargets targets;
    auto setting = TW_Borlex::CreateRoot<TWClass_WLQLSetting>();
    // For this number the setting and its parameter are expected to show general texts from the
    // resources, not names taken from a quick-view class.
    setting->SetQVClassID(1);
    EXPECT_EQ(setting->GetUserClassName(), LocalizedString(3469));
    EXPECT_EQ(setting->QVParamDescription(0), LocalizedString(5942));
    TWClass_WLQLSettingParam* param = setting->QVCParams()->AddItem();
    EXPECT_EQ(param->GetUserClassName(), LocalizedString(5942));
    // A parameter with no setting above it cannot ask for a class and must still give the general
    // caption.
    auto alone = TW_Borlex::CreateRoot<TWClass_WLQLSettingParam>();
    EXPECT_EQ(alone->GetUserClassName(), LocalizedString(5942));
    // The vertical scale selector declares one parameter, captioned with its own name.
    auto scale = TW_Borlex::CreateRoot<TWClass_QVC_ScaleParamsVerScale>();
    // The parameter added earlier is not created anew after the class changes. Its caption below
    // must follow the new class, so names are looked up when asked for and not kept from the time
    // of adding.
    setting->SetQVClassID(TWClass_QVC_ScaleParamsVerScale::ClassNumber);
    // The name is that of the class followed by its number of parameters in brackets, here 1.
    EXPECT_EQ(setting->GetUserClassName(), scale->GetUserClassName() + u" ("_s +
                                               LocalizedStringFmt(5941, {TWVariant::FromInt32(1)}) + u')');
    EXPECT_EQ(setting->ClassImageIndex(), scale->ClassImageIndex());
    EXPECT_EQ(param->GetUserClassName(), scale->GetUserClassName());
    // Positions count from 0 and the class declares one parameter, so position 1 lies behind the
    // last one and gives the general text.
    EXPECT_EQ(setting->QVParamDescription(1), LocalizedString(5942));
}

TEST(PortalConditionLinks, TheNameIsThePlaceAndTheNameOrTheShortenedCondition)
{
    auto links = TW_Borlex::CreateRoot<TWClass_WLConditionLinks>();
    TWClass_WLConditionLink* named = links->AddConditionLink();
    named->SetConditionLinkName(u"Deep"_s);
    // Has both a name and a condition, to show that the name wins.
    named->SetCondition(u"$DEPTH$ > 5"_s);
    TWClass_WLConditionLink* longCondition = links->AddConditionLink();
    longCondition->SetCondition(u"$DEPTH$ > 5 AND $KIND$ = 'B'"_s);
    TWClass_WLConditionLink* shortCondition = links->AddConditionLink();
    shortCondition->SetCondition(u"$DEPTH$ > 5"_s);
    TWClass_WLConditionLink* empty = links->AddConditionLink();
    // The place counts from 1 and is written even where nothing follows it: the last link has
    // neither name nor condition and shows as "4.) " with its trailing blank. The long condition
    // is cut after 15 characters and gets three dots, while the 11 characters of the short one
    // stay whole.
    EXPECT_EQ(named->GetUserClassName(), u"1.) Deep"_s);
    EXPECT_EQ(longCondition->GetUserClassName(), u"2.) $DEPTH$ > 5 AND..."_s);
    EXPECT_EQ(shortCondition->GetUserClassName(), u"3.) $DEPTH$ > 5"_s);
    EXPECT_EQ(empty->GetUserClassName(), u"4.) "_s);
}

TEST(PortalConditionLinks, BelowATimeLineAxisAtMostOneItem)
{
    auto axis = TW_Borlex::CreateRoot<TWClass_WDTimeLineAxis>();
    TCollectionOptions options;
    // The options are filled by the collection itself, which answers differently depending on the
    // element it belongs to.
    axis->ConditionLinks()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.MaxItemCount, 1);
    auto text = TW_Borlex::CreateRoot<TWClass_DrawVarText>();
    TCollectionOptions free;
    text->GetConditionLinks()->GetCollectionClassInfo(free);
    // A maximum of 0 means that no limit is set, not that items are forbidden: other tests here
    // add a link to such a text.
    EXPECT_EQ(free.MaxItemCount, 0);
    EXPECT_EQ(free.MinItemCount, 0);
    EXPECT_EQ(free.HintRes, 3256);
}

TEST(PortalConditionLinks, ACellNumberWithADecimalCommaIsComparedAsANumber)
{
    auto links = TW_Borlex::CreateRoot<TWClass_WLConditionLinks>();
    TWClass_WLConditionLink* link = links->AddConditionLink();
    link->SetConditionLinkType(Tcltype::tcl_resultcondition);
    // The constant is written with a decimal point while the cell text below uses a comma.
    // Compared as texts, "3,5" and "3.5" would differ, so the match proves that the cell is read
    // as a number.
    link->SetCondition(u"$%CELLTEXT$ = 3.5"_s);
    EXPECT_EQ(links->FindTrueCondition(u"3,5"_s, nullptr, 0, nullptr, nullptr), link);
    // With no condition met the result is null, so a caller has to check it before using the link.
    EXPECT_EQ(links->FindTrueCondition(u"3,6"_s, nullptr, 0, nullptr, nullptr), nullptr);
    // Both sides are now placeholders: the cell text "4" is compared with the object count, which
    // is the third argument of the call.
    link->SetCondition(u"$%CELLTEXT$ = $%OBJECTCOUNT$"_s);
    EXPECT_EQ(links->FindTrueCondition(u"4"_s, nullptr, 4, nullptr, nullptr), link);
}

TEST(PortalConditionLinks, TheQueryFieldsOfRecordConditionsAndLinksAreCollected)
{
    auto links = TW_Borlex::CreateRoot<TWClass_WLConditionLinks>();
    TWClass_WLConditionLink* byRecord = links->AddConditionLink();
    byRecord->SetConditionLinkType(Tcltype::tcl_recordcondition);
    // A record condition needs its field from the query, so DEPTH is collected, followed by NAME
    // from the address of the same link.
    byRecord->SetCondition(u"$DEPTH$ > 5"_s);
    byRecord->WLLink()->SetLinkType(TWLinkType::glinkt_GoToURL);
    byRecord->WLLink()->LinkGoToURL()->SetURLMacro(u"https://x.example/$NAME$"_s);
    TWClass_WLConditionLink* byResult = links->AddConditionLink();
    byResult->SetConditionLinkType(Tcltype::tcl_resultcondition);
    // A result condition is checked against the finished cell, so its field CELL must not be asked
    // of the query and is missing from the expected list.
    byResult->SetCondition(u"$CELL$ > 1"_s);
    QStringList fields;
    links->AddQueryFieldNames(fields);
    EXPECT_EQ(fields, (QStringList{u"DEPTH"_s, u"NAME"_s}));
}

// A variable text with a portal-data link as a layout stored it: it reloads and saves the same
// bytes, and the link reads as it was set.
TEST(PortalLinks, AStoredPortalDataLinkReloadsByteIdentical)
{
    const QString path = QStringLiteral(BORLEX_FIXTURES_DIR) + u"/automation/links/portal-data-link.bin"_s;
    // The reference is written only on request and only where none exists. An existing file is
    // never replaced, so a change in the stored format makes the test fail instead of quietly
    // renewing the reference.
    if (qEnvironmentVariableIsSet("BORLEX_WRITE_REFERENCES") && !QFile::exists(path)) {
        auto text = TW_Borlex::CreateRoot<TWClass_DrawVarText>();
        TWClass_WLLink* link = text->GetConditionLinks()->AddConditionLink()->WLLink();
        link->SetLinkType(TWLinkType::glinkt_GetPortalData);
        TWClass_WLGetPortalData* data = link->LinkGetPortalDataNeeded();
        data->SetLayoutName(u"log"_s);
        data->SetPortalDataFormat(TPortalDataFormat::gpdftm_json);
        PortalLinksTestDetail::AddObjectIDs(data->ObjectIDs(), {u"B1"_s});
        PortalLinksTestDetail::AddQuery(data->Queries(), u"Q"_s, {QString(), u"5"_s});
        PortalLinksTestDetail::AddQLSetting(data->QLSettings(), 447, {u"1"_s});
        // The file object ends with this block, which closes it and writes out its buffer before
        // the same path is opened for reading below.
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text->SaveToBytes());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray stored = file.readAll();
    auto text = TW_Borlex::CreateRoot<TWClass_DrawVarText>();
    // Loading and saving again must give the same bytes. This catches fields that are read but not
    // written, or the reverse, even where the getters checked below would not show it.
    text->LoadFromBytes(stored);
    EXPECT_EQ(text->SaveToBytes(), stored);
    ASSERT_EQ(text->GetConditionLinks()->Count(), 1);
    const TWClass_WLLink* link = text->GetConditionLinks()->ConditionLink(0)->WLLink();
    EXPECT_EQ(link->LinkType(), TWLinkType::glinkt_GetPortalData);
    auto params = TW_Borlex::CreateRoot<TWClass_WLLinkParams>();
    // A data link does not depend on the current page, so null is passed for it.
    ASSERT_TRUE(link->GetLinkParams(*params, nullptr));
    EXPECT_EQ(params->BorlexServiceAction(), u"/getportaldata?"_s);
    // The whole link is checked through its request: JSON as 2, the object, the query whose
    // undefined first parameter left only Param2, and the quick-view setting. A reload that closed
    // up the empty parameter would give Param1=5 here.
    EXPECT_EQ(params->URLParams(),
              u"LAYOUT=log&Dataformat=2&ObjectID1=B1&Query1=Q~Param2=5&QLConfig1=447~Param1=1"_s);
}

// A layout file beside two more layouts and a layout list with two reports: a picture's links
// offer the folder's layouts, and a report link the list's reports, sorted.
TEST(PortalLinks, TheLinkTargetsAreTheLayoutsAndReportsBesideTheLayout)
{
    using PortalLinksTestDetail::TreeTexts;
    const PortalLinksTestDetail::TProgramLinkTargets targets;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The files are created empty, since the choices of layouts need just their names. Each
    // temporary file object closes its file at the end of the statement.
    for (const QString& name : {u"wells"_s, u"Logs"_s, u"main"_s})
        QFile(dir.filePath(name + u".WLO"_s)).open(QIODevice::WriteOnly);
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    // Zeta is added before Alpha, so the expected order below can only come from sorting.
    list->Reports()->AddClassToCollection<TWClass_LayoutReport>()->SetUserClassName(u"Zeta"_s);
    list->Reports()->AddClassToCollection<TWClass_LayoutReport>()->SetUserClassName(u"Alpha"_s);
    list->SaveToFileExt(dir.filePath(u"Sheets.WLL"_s));
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    // Only the name is set and nothing is saved. It tells the link which folder to look in, so
    // without it there would be no neighbours to offer.
    graphic->SetClassFileName(dir.filePath(u"main.WLO"_s));
    auto* picture = graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawPicture>();
    TWClass_WLLink* link =
        picture->Picture()->WLPortalLink()->WLConditionLinks()->AddConditionLink()->WLLink();
    // The parameter list the picture offers while a part of its link is edited.
    const auto offered = [&](TW_Borlex* edited, uint8_t propID) {
        auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
        QString hint;
        EXPECT_TRUE(picture->BuildParameterTree(edited, propID, hint, tree.get()));
        return TreeTexts(*tree);
    };
    // The root line names the folder, and below it stand the layouts without their extension. The
    // layout's own file, main, is offered as well, and the layout list Sheets is not, because it
    // has another extension.
    EXPECT_EQ(
        offered(link->LinkGetPortalPageNeeded(), TWClass_WLGetPortalPage::PropLayoutName),
        (QStringList{LocalizedString(3511) + u"   ["_s + QFileInfo(dir.path()).absoluteFilePath() + u']',
                     u"  Logs   [Logs]"_s, u"  main   [main]"_s, u"  wells   [wells]"_s}));
    TWClass_WLGetPortalReport* report = link->LinkGetPortalReportNeeded();
    EXPECT_EQ(
        offered(report, TWClass_WLGetPortalReport::PropLayoutListName),
        (QStringList{LocalizedString(5930) + u"   ["_s + QFileInfo(dir.path()).absoluteFilePath() + u']',
                     u"  Sheets   [Sheets]"_s}));
    // Without a list name there are no reports to offer.
    EXPECT_TRUE(offered(report, TWClass_WLGetPortalReport::PropReportName).isEmpty());
    report->SetLayoutListName(u"Sheets"_s);
    // The reports are read from the saved Sheets file, found by the name stored in the link, and
    // the root line now shows the list instead of the folder.
    EXPECT_EQ(offered(report, TWClass_WLGetPortalReport::PropReportName),
              (QStringList{LocalizedString(5944) + u"   [Sheets]"_s, u"  Alpha   [Alpha]"_s,
                           u"  Zeta   [Zeta]"_s}));
    // The second name leads out of the folder and back in, so as a path it would reach the
    // existing Sheets file. It must offer nothing all the same: a list is named, never addressed
    // by a path.
    for (const QString& name :
         QStringList{u"Missing"_s, u"../"_s + QFileInfo(dir.path()).fileName() + u"/Sheets"_s}) {
        report->SetLayoutListName(name);
        EXPECT_TRUE(offered(report, TWClass_WLGetPortalReport::PropReportName).isEmpty())
            << name.toStdString();
    }
}

// A layout list with two layouts: a link of the first to the second offers, for its queries, the
// frame query names of the second and lists its quick-view selectors, both sorted; a missing
// destination or one with a path gives nothing.
TEST(PortalLinks, AQueryOfALinkOffersTheQueriesOfTheDestinationLayout)
{
    using PortalLinksTestDetail::TreeTexts;
    const PortalLinksTestDetail::TProgramLinkTargets targets;
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    auto target = TW_Borlex::CreateRoot<TWClass_Graphic>();
    target->SetIsLayout(true);
    target->SetDescription(u"Target"_s);
    auto* frame = target->GraphicObjects()->AddClassToCollection<TWClass_SObjectFrame>();
    // The frame hands out its queries under a more general type. The assertion behind the cast
    // ends the test before a null pointer could be used.
    auto* frameQueries = dynamic_cast<TWClass_WQFrameQueries*>(frame->DATA_FrameQueries());
    ASSERT_NE(frameQueries, nullptr);
    // Neither sorted nor of one case: the expected order depth, Layers, Zones needs a comparison
    // that ignores case, as a plain one would put both capitals before depth.
    for (const QString& name : {u"Zones"_s, u"depth"_s, u"Layers"_s})
        frameQueries->Queries()->AddSingleQuery()->SetQueryName(name);
    target->QVClasses()->AddQVClass(TWClass_QVC_ScaleParamsVerScale::ClassNumber);
    target->QVClasses()->AddQVClass(TWClass_QVC_Layers::ClassNumber);
    list->AddLayout(*target);
    auto source = TW_Borlex::CreateRoot<TWClass_Graphic>();
    source->SetIsLayout(true);
    source->SetDescription(u"Source"_s);
    TWClass_WLLink* sourceLink = source->GraphicObjects()
                                     ->AddClassToCollection<TWClass_DrawPicture>()
                                     ->Picture()->WLPortalLink()->WLConditionLinks()->AddConditionLink()->WLLink();
    sourceLink->SetLinkType(TWLinkType::glinkt_GetPortalPage);
    // The empty query and the empty setting have to exist before the layout goes into the list,
    // because the test later fetches them from there by position.
    sourceLink->LinkGetPortalPageNeeded()->Queries()->AddItem();
    sourceLink->LinkGetPortalPageNeeded()->QLSettings()->AddItem();
    const uint16_t sourceID = list->AddLayout(*source);
    // From here on the test works with the layout that the list returns for this ID and not with
    // source, since the destination is looked up through the list the link stands in.
    TWClass_Graphic* inList = list->GetLayoutByLListID(sourceID, false);
    ASSERT_NE(inList, nullptr);
    // The picture is the first and only element that was added to the source layout.
    auto* picture = dynamic_cast<TWClass_DrawPicture*>(inList->GraphicObjects()->ElementAt(0));
    ASSERT_NE(picture, nullptr);
    TWClass_WLLink* link = picture->Picture()->WLPortalLink()->WLConditionLinks()->ConditionLink(0)->WLLink();
    TWClass_WLGetPortalPage* page = link->LinkGetPortalPageNeeded();
    TWClass_WLQuery* query = page->Queries()->Item(0);
    TWClass_WLQLSetting* setting = page->QLSettings()->Item(0);
    // Both functions hold references and ask anew on each call, so every change of the layout name
    // below takes effect with the next call.
    const auto offered = [&] { return PortalLinksTestDetail::QueryChoices(*picture, *query); };
    const auto selectors = [&] { return PortalLinksTestDetail::SelectorChoices(*picture, *setting); };
    // No layout name is set yet, so there is no destination whose queries or selectors could be
    // offered.
    EXPECT_TRUE(offered().isEmpty());
    EXPECT_TRUE(selectors().isEmpty());
    page->SetLayoutName(u"Target"_s);
    EXPECT_EQ(offered(), (QStringList{u"Target   [Target]"_s, u"  depth   [depth]"_s, u"  Layers   [Layers]"_s,
                                      u"  Zones   [Zones]"_s}));
    EXPECT_EQ(selectors(),
              PortalLinksTestDetail::SelectorLines(
                  {TWClass_QVC_Layers::ClassNumber, TWClass_QVC_ScaleParamsVerScale::ClassNumber}));
    // "../Target" ends in the name of an existing layout but carries a path and is refused.
    // "Source" is the layout the link itself stands in; it was given a picture only, so there are
    // no frame queries or quick-view classes to offer.
    for (const QString& name : {u"Missing"_s, u"../Target"_s, u"Source"_s}) {
        page->SetLayoutName(name);
        EXPECT_TRUE(offered().isEmpty()) << name.toStdString();
        EXPECT_TRUE(selectors().isEmpty()) << name.toStdString();
    }
}

// A layout in no layout list leads to the layout file of the name beside its own file: the
// query and quick-view choices are read from that file; a missing or damaged file, or a name with
// a path, offers nothing and raises nothing.
TEST(PortalLinks, ALayoutOutsideAListOffersTheChoicesOfTheFileBesideIt)
{
    using PortalLinksTestDetail::TreeTexts;
    const PortalLinksTestDetail::TProgramLinkTargets targets;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + u'/';
    // Writes the destination with the shared helper of the portal tests. The expectations below
    // rely on its content: the queries Boreholes and Wells and the quick-view classes 447 and 476.
    SavePortalDestinationLayout(folder + u"Site plan.WLO"_s);
    QFile broken(folder + u"Broken.WLO"_s);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a layout at all");
    // Closed explicitly so that the bytes are on disk before the link tries to read them as a
    // layout.
    broken.close();

    auto source = TW_Borlex::CreateRoot<TWClass_Graphic>();
    source->SetIsLayout(true);
    auto* picture = source->GraphicObjects()->AddClassToCollection<TWClass_DrawPicture>();
    TWClass_WLLink* link =
        picture->Picture()->WLPortalLink()->WLConditionLinks()->AddConditionLink()->WLLink();
    link->SetLinkType(TWLinkType::glinkt_GetPortalData);
    TWClass_WLGetPortalData* data = link->LinkGetPortalDataNeeded();
    TWClass_WLQuery* query = data->Queries()->AddItem();
    TWClass_WLQLSetting* setting = data->QLSettings()->AddItem();
    // Saving gives the layout its file name, and the assertion below makes sure of it. The
    // destination is searched beside this file, so without the name every choice would be empty
    // and the checks for empty lists would prove nothing.
    source->SaveToFile(folder + u"links.WLO"_s);
    ASSERT_EQ(source->ClassFileName(), folder + u"links.WLO"_s);

    const auto offered = [&] { return PortalLinksTestDetail::QueryChoices(*picture, *query); };
    const auto selectors = [&] { return PortalLinksTestDetail::SelectorChoices(*picture, *setting); };
    data->SetLayoutName(u"Site plan"_s);
    // The name contains a blank and still has to match the file Site plan.WLO; the extension is
    // not part of the stored name.
    EXPECT_EQ(offered(), (QStringList{u"Site plan   [Site plan]"_s, u"  Boreholes   [Boreholes]"_s,
                                      u"  Wells   [Wells]"_s}));
    const QStringList lines = selectors();
    EXPECT_EQ(lines, PortalLinksTestDetail::SelectorLines({447, 476}));
    // Ends the test here if the number of lines is wrong, because both lines are read by index
    // below.
    ASSERT_EQ(lines.size(), 2);
    // The lines are sorted by localized caption, so class 447 may stand in either place. This
    // check does not use SelectorLines and so holds even if that helper were wrong.
    EXPECT_TRUE(lines[0].endsWith(u" [447]"_s) || lines[1].endsWith(u" [447]"_s))
        << lines.join(u'|').toStdString();
    // The named form of the element operation gives the same.
    QStringList named;
    // Takes the layout name directly instead of reading it from the link that is being edited.
    picture->PORTAL_AddLayoutQVCNames(u"Site plan"_s, named);
    EXPECT_EQ(named, lines);
    // Broken is the one name whose file exists but cannot be read as a layout. The failure must
    // end in an empty list, because an exception escaping from the element would fail the test
    // here.
    for (const QString& name : {u"Missing"_s, u"Broken"_s, u"../Site plan"_s, u"sub/Site plan"_s, u""_s}) {
        data->SetLayoutName(name);
        EXPECT_TRUE(offered().isEmpty()) << name.toStdString();
        EXPECT_TRUE(selectors().isEmpty()) << name.toStdString();
    }
    // Another source of the element has no list of the element base.
    QStringList other;
    // The name of a query is offered as a tree and not as a selection list, so the element leaves
    // the list untouched for it.
    picture->TabList_AddListItems(query, TWClass_WLQuery::PropQueryName, other);
    EXPECT_TRUE(other.isEmpty());
}
