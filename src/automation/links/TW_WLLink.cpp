/*
 * Turns a link's stored target into the service action and URL parameters of a request. The link
 * type selects one of several child targets, and the tree, the request and the field name search
 * all follow that type. Both GetLinkParams overloads end in BuildLinkParams and differ in the
 * expand function they hand it: one leaves the texts as stored, the other fills in object and
 * record data. AddQueryFieldNames runs through the same targets beforehand to find the fields such
 * an expansion refers to.
 */
#include "automation/links/TW_WLLink.h"

#include "automation/links/IBorlexPortalLinkTargets.h"
#include "automation/links/TPageInformation.h"
#include "automation/links/TW_WLGetPortalData.h"
#include "automation/links/TW_WLGetPortalPage.h"
#include "automation/links/TW_WLGetPortalReport.h"
#include "automation/links/TW_WLGoToPage.h"
#include "automation/links/TW_WLGoToURL.h"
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
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Macros.h"
#include "foundation/text/Ext_StringLists.h"
#include "foundation/text/Ext_Strings.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WLLink, TW_Borlex)

void TWClass_WLLink::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropLinkType))
        SetLinkType(TWLinkType::glinkt_None);
    // Read as stored: of its own class when written so, else the empty object unused links keep.
    InitVariantBorlexClass(PropLinkGetPortalPage);
    // These two are set up with their own class from the start, so they need no counterpart to the
    // "Needed" getters of the variant children.
    InitBorlexClass<TWClass_WLGoToPage>(PropLinkGoToPage);
    InitBorlexClass<TWClass_WLGoToURL>(PropLinkGoToURL);
    InitVariantBorlexClass(PropLinkGetPortalReport);
    InitVariantBorlexClass(PropLinkShowDocument);
    InitProperty<TW_PropertyString>(PropHREFMacro);
    InitVariantBorlexClass(PropLinkGetPortalData);
}

QString TWClass_WLLink::GetUserClassName() const
{
    return LocalizedString(5820);
}

// Null while the slot holds only the empty object. Code that wants to fill in the target uses
// LinkGetPortalPageNeeded instead; the same holds for the report, document and data targets.
TWClass_WLGetPortalPage* TWClass_WLLink::LinkGetPortalPage() const
{
    return ChildAs<TWClass_WLGetPortalPage>(PropLinkGetPortalPage);
}

TWClass_WLGetPortalReport* TWClass_WLLink::LinkGetPortalReport() const
{
    return ChildAs<TWClass_WLGetPortalReport>(PropLinkGetPortalReport);
}

TWClass_WLShowDocument* TWClass_WLLink::LinkShowDocument() const
{
    return ChildAs<TWClass_WLShowDocument>(PropLinkShowDocument);
}

TWClass_WLGetPortalData* TWClass_WLLink::LinkGetPortalData() const
{
    return ChildAs<TWClass_WLGetPortalData>(PropLinkGetPortalData);
}

// Returns the child in the slot as a T, creating it when the slot is empty or holds an object of
// another class. An existing T is returned unchanged, so repeated calls keep its contents.
template <class T> T* TWClass_WLLink::KindNeeded(uint8_t ident)
{
    if (T* kind = ChildAs<T>(ident))
        return kind;
    // The placeholder has to leave the slot before a T is set up under the same number. Pointers
    // to the old object are invalid from here on.
    if (TW_Borlex* empty = GetChildObject(ident))
        FreeObject(empty);
    InitBorlexClass<T>(ident);
    return ChildAs<T>(ident);
}

TWClass_WLGetPortalPage* TWClass_WLLink::LinkGetPortalPageNeeded()
{
    return KindNeeded<TWClass_WLGetPortalPage>(PropLinkGetPortalPage);
}

TWClass_WLGetPortalReport* TWClass_WLLink::LinkGetPortalReportNeeded()
{
    return KindNeeded<TWClass_WLGetPortalReport>(PropLinkGetPortalReport);
}

TWClass_WLShowDocument* TWClass_WLLink::LinkShowDocumentNeeded()
{
    return KindNeeded<TWClass_WLShowDocument>(PropLinkShowDocument);
}

TWClass_WLGetPortalData* TWClass_WLLink::LinkGetPortalDataNeeded()
{
    return KindNeeded<TWClass_WLGetPortalData>(PropLinkGetPortalData);
}

void TWClass_WLLink::TreeViewUI_CreateChildNodes()
{
    // Stays null for a link without target and for a target that was never set up as its own
    // class; the tree then gets no child node.
    TW_Borlex* child = nullptr;
    switch (LinkType()) {
    case TWLinkType::glinkt_GetPortalPage:
        child = LinkGetPortalPage();
        break;
    case TWLinkType::glinkt_GoToPage:
        child = LinkGoToPage();
        break;
    case TWLinkType::glinkt_GoToURL:
        child = LinkGoToURL();
        break;
    case TWLinkType::glinkt_GetPortalReport:
        child = LinkGetPortalReport();
        break;
    case TWLinkType::glinkt_ShowDocument:
        child = LinkShowDocument();
        break;
    case TWLinkType::glinkt_GetPortalData:
        child = LinkGetPortalData();
        break;
    default:
        break;
    }
    if (child)
        TreeViewUI_AddChildClass(child);
}

TWClass_WLGoToPage* TWClass_WLLink::LinkGoToPage() const
{
    return ChildAs<TWClass_WLGoToPage>(PropLinkGoToPage);
}

TWClass_WLGoToURL* TWClass_WLLink::LinkGoToURL() const
{
    return ChildAs<TWClass_WLGoToURL>(PropLinkGoToURL);
}

// Works out the page number a page-change link leads to. A tiled quick layout counts its pages in
// its own pair of fields, so current and last must come from the same pair. On page 3 of 5,
// "previous" gives 2 and "next" gives 4.
int32_t TWClass_WLLink::GoToPageTarget(const TWClass_WLGoToPage& target, const TPageInformation& page)
{
    const bool tiled = page.IsTiledQuickLayout;
    const int32_t current = tiled ? page.Tiled_CurrentPage : page.LinkMapItemsPageNumber;
    const int32_t last = tiled ? page.Tiled_MaxPageCount : page.PageCount;
    int32_t p = 1;
    switch (target.GoToPageAction()) {
    case TGoToPageAction::gotopa_first:
        p = 1;
        break;
    case TGoToPageAction::gotopa_prev:
        p = current - 1;
        break;
    case TGoToPageAction::gotopa_next:
        p = current + 1;
        break;
    case TGoToPageAction::gotopa_last:
        p = last;
        break;
    }
    // Brings a step beyond either end back into the range: "previous" on page 1 gives 0 and
    // becomes 1, "next" on page 5 of 5 gives 6 and becomes 5.
    if (p < 1)
        p = 1;
    if (p > last)
        p = last;
    return p;
}

// Rebuilds the current request for another page and keeps the other parameters in their order. For
// page 3, "PORTAL=x&LAYOUT=A&pagenumber=2" becomes "LAYOUT=A&PageNumber=3". An empty query gives
// just "PageNumber=3".
QString TWClass_WLLink::PageRequestText(const QString& serviceQuery, int32_t pageNumber)
{
    QStringList parts;
    bool pageSet = false;
    const QString pageText = u"PageNumber="_s + QString::number(pageNumber);
    for (const QString& raw : serviceQuery.split(u'&')) {
        const QString part = raw.trimmed();
        if (part.isEmpty())
            continue;
        // Only the text before the first "=" is compared, so a value that happens to read
        // "PageNumber" is left alone.
        const QString name = part.section(u'=', 0, 0).trimmed();
        if (name.compare(u"PORTAL"_s, Qt::CaseInsensitive) == 0)
            continue;
        if (name.compare(u"PageNumber"_s, Qt::CaseInsensitive) == 0) {
            // The new number takes the place of the first page parameter; further ones are
            // dropped, so the request carries exactly one.
            if (!pageSet)
                parts.append(pageText);
            pageSet = true;
            continue;
        }
        parts.append(part);
    }
    if (!pageSet)
        parts.append(pageText);
    return parts.join(u'&');
}

namespace TWWLLinkDetail {

constexpr uint16_t VarTextClass = 209;

// Each id starts with its own "&", so the result can only follow a first parameter. The ids "A"
// and "B 1" give "&ObjectID1=A&ObjectID2=B%201" when value encodes them. The number is the
// position in the list, so a null entry leaves a gap instead of moving the later ones up.
QString ObjectIDsText(const TWClass_WLObjectIDs* ids, const std::function<QString(const QString&)>& value)
{
    QString text;
    if (!ids)
        return text;
    for (qsizetype i = 0; i < ids->Count(); ++i)
        if (const TWClass_WLObjectID* id = ids->Item(i))
            text += u"&ObjectID"_s + QString::number(i + 1) + u'=' + value(id->ObjectID());
    return text;
}

// Each query writes its own part of the URL. It receives its position counted from 1 and the value
// function, so that its texts can be treated like those of the other parameters.
QString QueriesText(const TWClass_WLQueries* queries, const std::function<QString(const QString&)>& value)
{
    QString text;
    if (!queries)
        return text;
    for (qsizetype i = 0; i < queries->Count(); ++i)
        if (const TWClass_WLQuery* query = queries->Item(i))
            text += query->URLText(i + 1, value);
    return text;
}

// Every parameter is written, an empty one as well: the quick-view class reads them by position.
QString QLSettingsText(const TWClass_WLQLSettings* settings,
                       const std::function<QString(const QString&)>& value)
{
    QString text;
    if (!settings)
        return text;
    for (qsizetype i = 0; i < settings->Count(); ++i) {
        const TWClass_WLQLSetting* setting = settings->Item(i);
        if (!setting)
            continue;
        // Settings are separated by "&" but the parameters within one by "~". A first setting with
        // class id 12 and the parameters "a b" and "" gives "&QLConfig1=12~Param1=a%20b~Param2="
        // with encoded values.
        text += u"&QLConfig"_s + QString::number(i + 1) + u'=' + QString::number(setting->QVClassID());
        if (const TWClass_WLQLSettingParams* params = setting->QVCParams())
            for (qsizetype m = 0; m < params->Count(); ++m)
                if (const TWClass_WLQLSettingParam* param = params->Item(m))
                    text += u"~Param"_s + QString::number(m + 1) + u'=' + value(param->Param());
    }
    return text;
}

// For texts that are a single name as a whole, in contrast to Ext_MacroFieldNames, which is used
// for texts that may contain macros. An empty result is not added.
void AddStrippedName(const QString& text, QStringList& list)
{
    const QString name = Ext_StripEnclosingChar(text, u'$');
    if (!name.isEmpty())
        list.append(name);
}

void AddObjectIDNames(const TWClass_WLObjectIDs* ids, QStringList& list)
{
    if (!ids)
        return;
    for (qsizetype i = 0; i < ids->Count(); ++i)
        if (const TWClass_WLObjectID* id = ids->Item(i))
            AddStrippedName(id->ObjectID(), list);
}

// The query name is taken as one name, while its parameters are searched for macros.
void AddQueryNames(const TWClass_WLQueries* queries, QStringList& list)
{
    if (!queries)
        return;
    for (qsizetype i = 0; i < queries->Count(); ++i) {
        const TWClass_WLQuery* query = queries->Item(i);
        if (!query)
            continue;
        AddStrippedName(query->QueryName(), list);
        if (const TWClass_WLQueryParams* params = query->QueryParams())
            for (qsizetype m = 0; m < params->Count(); ++m)
                if (const TWClass_WLQueryParam* param = params->Item(m))
                    Ext_MacroFieldNames(param->Param(), list);
    }
}

// The class id of a setting is a plain number, so only its parameters can refer to fields.
void AddQLSettingNames(const TWClass_WLQLSettings* settings, QStringList& list)
{
    if (!settings)
        return;
    for (qsizetype i = 0; i < settings->Count(); ++i) {
        const TWClass_WLQLSetting* setting = settings->Item(i);
        const TWClass_WLQLSettingParams* params = setting ? setting->QVCParams() : nullptr;
        if (!params)
            continue;
        for (qsizetype m = 0; m < params->Count(); ++m)
            if (const TWClass_WLQLSettingParam* param = params->Item(m))
                Ext_MacroFieldNames(param->Param(), list);
    }
}

} // namespace TWWLLinkDetail

// Escapes the characters that would break up a query string, plus blanks and control characters:
// "A&B 5%" becomes "A%26B%205%25" and a tab becomes "%09". "=" and characters beyond ASCII stay as
// they are. Since "%" is escaped too, a text must pass through here only once; "%20" would turn
// into "%2520".
QString TWClass_WLLink::EncodeLinkValue(const QString& value)
{
    QString text;
    text.reserve(value.size());
    for (const QChar ch : value) {
        const char16_t c = ch.unicode();
        if (c == u'%' || c == u'&' || c == u'#' || c == u'+' || c == u' ' || c < 0x20 || c == 0x7F)
            text += u'%' + QString::number(c, 16).toUpper().rightJustified(2, u'0');
        else
            text += ch;
    }
    return text;
}

// Fills params for the current link type and returns whether there are URL parameters to call. A
// portal target without its required names ends the call early with false, before an action is
// set. Page is needed only for a page change; without it that type yields no parameters and the
// result is false.
bool TWClass_WLLink::BuildLinkParams(TWClass_WLLinkParams& params, const TPageInformation* page,
                                     const TExpand& expand) const
{
    using namespace TWWLLinkDetail;
    // Cleared first, because params may still carry the values of an earlier link and the result
    // depends on the URL parameters being empty.
    params.SetBorlexServiceAction(QString());
    params.SetURLParams(QString());
    // The order matters: expanding first means that a "&" coming from the data is escaped as well.
    // Encoding first would also change macros that contain "%" or a blank, so that they would no
    // longer be recognized.
    const auto value = [&](const QString& text) { return EncodeLinkValue(expand(text)); };
    switch (LinkType()) {
    case TWLinkType::glinkt_GetPortalPage: {
        const TWClass_WLGetPortalPage* target = LinkGetPortalPage();
        if (!target || target->LayoutName().isEmpty())
            return false;
        const TPortalPageOption option = target->PortalPageOption();
        // A PDF is requested from the image service, while a page and an image alone come from the
        // page service and differ only by IMAGEONLY.
        params.SetBorlexServiceAction(option == TPortalPageOption::ppo_CreatePDF ? u"/getimage?"_s
                                                                                 : u"/getportalpage?"_s);
        QString text = u"LAYOUT="_s + value(target->LayoutName());
        if (option == TPortalPageOption::ppo_CreateImageOnly)
            text += u"&IMAGEONLY=1"_s;
        else if (option == TPortalPageOption::ppo_CreatePDF)
            text += u"&ImageType=PDF"_s;
        text += ObjectIDsText(target->ObjectIDs(), value) + QueriesText(target->Queries(), value) +
                QLSettingsText(target->QLSettings(), value);
        params.SetURLParams(text);
        break;
    }
    case TWLinkType::glinkt_GoToPage:
        if (const TWClass_WLGoToPage* target = LinkGoToPage(); target && page) {
            const int32_t p = GoToPageTarget(*target, *page);
            // The same number goes into the request and into ClientJumpPageNumber, so both name
            // one page. The query text comes from the current request and is passed on without
            // expanding or encoding.
            params.ClientJumpPageNumber = p;
            QString text = PageRequestText(page->PortalServiceQuery, p);
            if (target->CreateImageOnly())
                text += u"&IMAGEONLY=1"_s;
            params.SetURLParams(text);
            params.SetBorlexServiceAction(u"/getportalpage?"_s);
        }
        break;
    case TWLinkType::glinkt_GoToURL:
        // A whole address: it is expanded but keeps its own separators.
        if (const TWClass_WLGoToURL* target = LinkGoToURL())
            params.SetURLParams(expand(target->URLMacro()));
        break;
    case TWLinkType::glinkt_GetPortalReport: {
        const TWClass_WLGetPortalReport* target = LinkGetPortalReport();
        if (!target || target->LayoutListName().isEmpty() || target->ReportName().isEmpty())
            return false;
        params.SetBorlexServiceAction(u"/getportalreport?"_s);
        params.SetURLParams(u"LAYOUTLIST="_s + value(target->LayoutListName()) + u"&REPORTNAME="_s +
                            value(target->ReportName()) + ObjectIDsText(target->ObjectIDs(), value) +
                            QueriesText(target->Queries(), value));
        break;
    }
    case TWLinkType::glinkt_ShowDocument: {
        const TWClass_WLShowDocument* target = LinkShowDocument();
        if (!target || target->Params().isEmpty())
            return false;
        params.SetBorlexServiceAction(u"/showdocument?"_s);
        params.SetURLParams(u"DOCUMENT="_s + value(target->Params()) +
                            ObjectIDsText(target->ObjectIDs(), value));
        break;
    }
    case TWLinkType::glinkt_GetPortalData: {
        const TWClass_WLGetPortalData* target = LinkGetPortalData();
        if (!target || target->LayoutName().isEmpty())
            return false;
        params.SetBorlexServiceAction(u"/getportaldata?"_s);
        // The service numbers differ from the stored ones: CSV is stored as 0 and sent as 1, JSON
        // is stored as 1 and sent as 2. A stored value other than JSON is sent as CSV.
        params.SetURLParams(
            u"LAYOUT="_s + value(target->LayoutName()) +
            (target->PortalDataFormat() == TPortalDataFormat::gpdftm_json ? u"&Dataformat=2"_s
                                                                          : u"&Dataformat=1"_s) +
            ObjectIDsText(target->ObjectIDs(), value) + QueriesText(target->Queries(), value) +
            QLSettingsText(target->QLSettings(), value));
        break;
    }
    default:
        break;
    }
    // Also set for a link type without target, but it does not count for the result: a link with
    // only this text still returns false.
    params.SetHREFMacro(expand(HREFMacro()));
    return !params.URLParams().isEmpty();
}

// Gives the texts as stored, with macros left in place though still encoded for the URL. This is
// the overload that can resolve a page change, since it passes the page on.
bool TWClass_WLLink::GetLinkParams(TWClass_WLLinkParams& params, const TPageInformation* page) const
{
    return BuildLinkParams(params, page, [](const QString& text) { return text; });
}

// Expands the texts with the data of object and record before the request is built. Record and
// structure count only together; if one is missing, just the object's general data is used, and
// with no object either the texts stay as stored.
bool TWClass_WLLink::GetLinkParams(TWClass_WLLinkParams& params, const TWClass_TableStructure* structure,
                                   const TWClass_Record* record, TWClass_BorlexObject* object,
                                   const QString& actFrameObjectID) const
{
    const bool withRecord = record && structure;
    // The calculation macros of the element's group and graphic, for this call only.
    TLTO_CalculatedLocTypeVars calcVars;
    IBorlexPortalLinkTargets::Current().AppendMacroParameters(*this, calcVars);
    std::unique_ptr<TWClass_BorlexObject> temporary;
    // Translating record data is a method of the object, so a record without an object gets an
    // empty one. The unique_ptr keeps it alive until BuildLinkParams below has made its last call
    // to expand.
    if (!object && withRecord) {
        temporary = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object = temporary.get();
    }
    const auto expand = [&](const QString& text) -> QString {
        if (text.isEmpty() || !object)
            return text;
        QString result = text;
        if (!temporary) {
            const TSVO_TransOpts options =
                withRecord ? TSVO_TransOpts(TSVO_TransOpt::to_DateToFloat) | TSVO_TransOpt::to_WithOutCalc
                           : TSVO_TransOpts(TSVO_TransOpt::to_DateToFloat);
            result = object->TRANSLATE_GeneralData(result, 0, &calcVars, actFrameObjectID, options);
        }
        // Works on the result of the general step, so macros that step leaves in the text can
        // still be filled from the record.
        if (withRecord)
            result =
                object->TRANSLATE_RecordData(result, 0, record, structure, TSVO_TransOpt::to_DateToFloat);
        return result;
    };
    // No page is passed, so a go-to-page link returns false from this overload.
    return BuildLinkParams(params, nullptr, expand);
}

bool TWClass_WLLink::LinkTypeAvailable(TWLinkType linkType) const
{
    switch (linkType) {
    case TWLinkType::glinkt_None:
    case TWLinkType::glinkt_GetPortalPage:
    case TWLinkType::glinkt_GoToURL:
    case TWLinkType::glinkt_GetPortalReport:
    case TWLinkType::glinkt_ShowDocument:
    case TWLinkType::glinkt_GetPortalData:
        return true;
    // Changing the page is offered only below an element of the class number in VarTextClass; the
    // other types are available everywhere.
    case TWLinkType::glinkt_GoToPage:
        return HasAsParent(TWWLLinkDetail::VarTextClass);
    }
    return false;
}

// True means that the link type leads to a layout, not that one is named: with a missing target
// layoutName is set empty and the result is still true. For the other types layoutName is left
// untouched.
bool TWClass_WLLink::GetDestinationLayout(QString& layoutName) const
{
    if (LinkType() == TWLinkType::glinkt_GetPortalPage) {
        const TWClass_WLGetPortalPage* target = LinkGetPortalPage();
        layoutName = target ? target->LayoutName() : QString();
        return true;
    }
    if (LinkType() == TWLinkType::glinkt_GetPortalData) {
        const TWClass_WLGetPortalData* target = LinkGetPortalData();
        layoutName = target ? target->LayoutName() : QString();
        return true;
    }
    return false;
}

void TWClass_WLLink::AddQueryFieldNames(QStringList& list) const
{
    using namespace TWWLLinkDetail;
    // Names are gathered here first and merged at the end, so the caller's list keeps what other
    // links have already added.
    QStringList names;
    switch (LinkType()) {
    case TWLinkType::glinkt_GetPortalPage:
        if (const TWClass_WLGetPortalPage* target = LinkGetPortalPage()) {
            AddStrippedName(target->LayoutName(), names);
            AddObjectIDNames(target->ObjectIDs(), names);
            AddQueryNames(target->Queries(), names);
            AddQLSettingNames(target->QLSettings(), names);
        }
        break;
    case TWLinkType::glinkt_GetPortalData:
        if (const TWClass_WLGetPortalData* target = LinkGetPortalData()) {
            AddStrippedName(target->LayoutName(), names);
            AddObjectIDNames(target->ObjectIDs(), names);
            AddQueryNames(target->Queries(), names);
            AddQLSettingNames(target->QLSettings(), names);
        }
        break;
    case TWLinkType::glinkt_GoToURL:
        if (const TWClass_WLGoToURL* target = LinkGoToURL())
            Ext_MacroFieldNames(target->URLMacro(), names);
        break;
    case TWLinkType::glinkt_GetPortalReport:
        if (const TWClass_WLGetPortalReport* target = LinkGetPortalReport()) {
            AddStrippedName(target->LayoutListName(), names);
            AddStrippedName(target->ReportName(), names);
            AddObjectIDNames(target->ObjectIDs(), names);
            AddQueryNames(target->Queries(), names);
        }
        break;
    case TWLinkType::glinkt_ShowDocument:
        if (const TWClass_WLShowDocument* target = LinkShowDocument()) {
            Ext_MacroFieldNames(target->Params(), names);
            AddObjectIDNames(target->ObjectIDs(), names);
        }
        break;
    default:
        break;
    }
    // Read for every link type, as BuildLinkParams expands this text whatever the type. For a page
    // change or a link without target it is the sole source of names.
    Ext_MacroFieldNames(HREFMacro(), names);
    Ext_AddUniqueDotted(names, list);
}
