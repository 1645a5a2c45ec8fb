#include "automation/links/TW_WLLink.h"

#include "automation/links/TPageInformation.h"
#include "automation/links/TW_WLGoToPage.h"
#include "automation/links/TW_WLGoToURL.h"
#include "automation/links/TW_WLLinkParams.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "objects/TW_BorlexObject.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WLLink, TW_Borlex)

void TWClass_WLLink::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropLinkType))
        SetLinkType(TWLinkType::glinkt_None);
    // The portal service's kinds stay as they were read until that service exists.
    InitVariantBorlexClass(PropLinkGetPortalPage);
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

TWClass_WLGoToPage* TWClass_WLLink::LinkGoToPage() const
{
    return ChildAs<TWClass_WLGoToPage>(PropLinkGoToPage);
}

TWClass_WLGoToURL* TWClass_WLLink::LinkGoToURL() const
{
    return ChildAs<TWClass_WLGoToURL>(PropLinkGoToURL);
}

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
    if (p < 1)
        p = 1;
    if (p > last)
        p = last;
    return p;
}

QString TWClass_WLLink::PageRequestText(const QString& serviceQuery, int32_t pageNumber)
{
    QStringList parts;
    bool pageSet = false;
    const QString pageText = u"PageNumber="_s + QString::number(pageNumber);
    for (const QString& raw : serviceQuery.split(u'&')) {
        const QString part = raw.trimmed();
        if (part.isEmpty())
            continue;
        const QString name = part.section(u'=', 0, 0).trimmed();
        if (name.compare(u"PORTAL"_s, Qt::CaseInsensitive) == 0)
            continue;
        if (name.compare(u"PageNumber"_s, Qt::CaseInsensitive) == 0) {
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

bool TWClass_WLLink::GetLinkParams(TWClass_WLLinkParams& params, const TPageInformation* page) const
{
    params.SetBorlexServiceAction(QString());
    params.SetURLParams(QString());
    switch (LinkType()) {
    case TWLinkType::glinkt_GoToPage:
        if (const TWClass_WLGoToPage* target = LinkGoToPage(); target && page) {
            const int32_t p = GoToPageTarget(*target, *page);
            params.ClientJumpPageNumber = p;
            QString text = PageRequestText(page->PortalServiceQuery, p);
            if (target->CreateImageOnly())
                text += u"&IMAGEONLY=1"_s;
            params.SetURLParams(text);
            params.SetBorlexServiceAction(u"/getportalpage?"_s);
        }
        break;
    case TWLinkType::glinkt_GoToURL:
        if (const TWClass_WLGoToURL* target = LinkGoToURL())
            params.SetURLParams(target->URLMacro());
        break;
    default:
        // The portal-page, report, document and data kinds give no link until the portal service
        // is built; glinkt_None gives none by definition.
        break;
    }
    params.SetHREFMacro(HREFMacro());
    return !params.URLParams().isEmpty();
}

bool TWClass_WLLink::GetLinkParams(TWClass_WLLinkParams& params, const TWClass_TableStructure* structure,
                                   const TWClass_Record* record, TWClass_BorlexObject* object) const
{
    GetLinkParams(params, nullptr);
    if (object) {
        const auto expand = [&](const QString& text) {
            return text.isEmpty() ? text : object->TRANSLATE_RecordData(text, 0, record, structure, {});
        };
        params.SetBorlexServiceAction(expand(params.BorlexServiceAction()));
        params.SetURLParams(expand(params.URLParams()));
        params.SetHREFMacro(expand(params.HREFMacro()));
    }
    return !params.URLParams().isEmpty();
}
