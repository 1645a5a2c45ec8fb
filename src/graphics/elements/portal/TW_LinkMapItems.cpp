#include "graphics/elements/portal/TW_LinkMapItems.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/text/Ext_Scramble.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/Ext_FileNames.h"
#include "graphics/elements/portal/TW_LinkMapItem.h"

#include <QRect>
#include <QStringList>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_LinkMapItems, TW_Borlex)

namespace TWLinkMapItemsDetail {

const QString CRLF = u"\r\n"_s;
const QString PortalPageAction = u"/getportalpage?"_s;
const QString PortalReportAction = u"/getportalreport?"_s;
const QString HrefPlaceholder = u"$BORLEXHREF$"_s;

// The value of the first name=value part of the query named name (any case); empty.
QString QueryValue(const QString& link, const QString& name)
{
    const qsizetype question = link.indexOf(u'?');
    const QString query = question < 0 ? QString() : link.mid(question + 1);
    for (const QString& raw : query.split(u'&')) {
        const QString part = raw.trimmed();
        if (part.isEmpty())
            continue;
        const qsizetype eq = part.indexOf(u'=');
        const QString partName = (eq < 0 ? part : part.left(eq)).trimmed();
        if (partName.compare(name, Qt::CaseInsensitive) == 0)
            return eq < 0 ? QString() : part.mid(eq + 1).trimmed();
    }
    return QString();
}

} // namespace TWLinkMapItemsDetail

void TWClass_LinkMapItems::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_LinkMapItem::StaticClass());
}

void TWClass_LinkMapItems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_LinkMapItem::StaticClass();
    options.MinItemCount = 0;
}

TWClass_LinkMapItem* TWClass_LinkMapItems::Item(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_LinkMapItem::StaticClass())
               ? static_cast<TWClass_LinkMapItem*>(item)
               : nullptr;
}

TWClass_LinkMapItem* TWClass_LinkMapItems::AddItem()
{
    return AddClassToCollection<TWClass_LinkMapItem>();
}

TWClass_LinkMapItem* TWClass_LinkMapItems::FindItem(const QPoint& point)
{
    FoundedItem = nullptr;
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_LinkMapItem* item = Item(i);
        QRect rect;
        if (!item || item->ItemType() != TLinkMapItemType::lmitype_rectangle || !item->GetRectangle(rect))
            continue;
        if (point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() &&
            point.y() < rect.bottom()) {
            FoundedItem = item;
            break;
        }
    }
    return FoundedItem;
}

QString TWClass_LinkMapItems::CheckAddStaticRef(const TWClass_LinkMapItem& item)
{
    using namespace TWLinkMapItemsDetail;
    const QString link = item.DynamicREF();
    const bool portalPage = link.contains(PortalPageAction, Qt::CaseInsensitive);
    const bool portalReport = link.contains(PortalReportAction, Qt::CaseInsensitive);
    if (!portalPage && !portalReport)
        return link;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_LinkMapItem* known = Item(i);
        if (known && known->DynamicREF().compare(link, Qt::CaseInsensitive) == 0)
            return known->StaticRefWithExtension();
    }
    auto* page = static_cast<TWClass_LinkMapItem*>(AddClassCopyToCollection(&item));
    // The name comes from the link's parameters and becomes a file beside the page: only a
    // plain name of safe characters is taken, anything else gets a numbered name.
    QString name = QueryValue(link, portalPage ? u"LAYOUT"_s : u"REPORTNAME"_s);
    if (!Ext_IsPlainFileName(name) || Ext_MakeSafeName(name) != name)
        name.clear();
    if (name.isEmpty())
        name = u"Page"_s + QString::number(Count()).rightJustified(4, u'0');
    page->SetStaticREF(name);
    if (portalPage)
        page->SetStaticCall(link.contains(u"IMAGEONLY"_s) ? TLinkMapItemStaticCall::lmisc_image
                                                          : TLinkMapItemStaticCall::lmisc_html);
    else
        page->SetStaticCall(TLinkMapItemStaticCall::lmisc_report);
    page->SetStaticREFProduced(false);
    return page->StaticRefWithExtension();
}

QString TWClass_LinkMapItems::DynamicLink(const TWClass_LinkMapItem& item) const
{
    if (item.BorlexServiceAction().isEmpty())
        return item.URLParams();
    QString params = item.URLParams() + u"&PORTAL="_s + QString::number(Portal);
    if (EncodeURL)
        params = Ext_EncodeURLParams(params);
    return Service + item.BorlexServiceAction() + params;
}

QString TWClass_LinkMapItems::EscapeAttribute(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            escaped += u"&amp;"_s;
            break;
        case u'"':
            escaped += u"&quot;"_s;
            break;
        case u'\'':
            escaped += u"&#39;"_s;
            break;
        case u'<':
            escaped += u"&lt;"_s;
            break;
        case u'>':
            escaped += u"&gt;"_s;
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

QString TWClass_LinkMapItems::GetHTML(TWClass_LinkMapItems* staticPages, bool createNullMap)
{
    using namespace TWLinkMapItemsDetail;
    if (Count() == 0 && !createNullMap)
        return QString();
    QString html = u"<MAP NAME=\"LinkMap\">"_s + CRLF;
    if (Count() == 0)
        html += u"  <AREA SHAPE=RECT COORDS=\"0,0,1,1\" HREF=\"NULL\">"_s;
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_LinkMapItem* item = Item(i);
        QRect rect;
        if (!item || item->ItemType() != TLinkMapItemType::lmitype_rectangle || !item->GetRectangle(rect))
            continue;
        html += u"  <AREA SHAPE=RECT COORDS=\""_s + QString::number(rect.left()) + u',' +
                QString::number(rect.top()) + u',' + QString::number(rect.right()) + u',' +
                QString::number(rect.bottom()) + u'"';
        item->SetDynamicREF(DynamicLink(*item));
        const QString reference =
            EscapeAttribute(staticPages ? staticPages->CheckAddStaticRef(*item) : item->DynamicREF());
        QString attribute = item->HREFMacro().isEmpty() ? u"HREF=\"$BORLEXHREF$\""_s : item->HREFMacro();
        attribute.replace(HrefPlaceholder, reference, Qt::CaseInsensitive);
        html += u' ' + attribute + u'>' + CRLF;
    }
    html += u"</MAP>"_s + CRLF;
    return html;
}

TWClass_LinkMapItem* TWClass_LinkMapItems::GetNotExecuted() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_LinkMapItem* item = Item(i);
        if (item && !item->StaticREFProduced())
            return item;
    }
    return nullptr;
}

void TWClass_LinkMapItems::CheckPageNumber(int32_t graphicPageCount)
{
    if (PageNumber < 1 || PageNumber > graphicPageCount)
        PageNumber = 1;
}
