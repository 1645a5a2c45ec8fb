/*
 * Turns the clickable areas of a rendered page into an HTML image map and finds the area under a
 * point. GetHTML() drives the work: for each usable rectangle it builds the dynamic link, stores
 * it in the item and, when a second list is passed, trades it for a static file name through that
 * list's CheckAddStaticRef(). The second list thereby collects the pages still to be written,
 * which GetNotExecuted() hands out. The text goes through TMapWriter, whose unchecked writes
 * depend on an earlier Reserve().
 */
#include "graphics/elements/portal/TW_LinkMapItems.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/text/Ext_Scramble.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/Ext_FileNames.h"
#include "graphics/elements/portal/TW_LinkMapItem.h"

#include <QRect>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_LinkMapItems, TW_Borlex)

namespace TWLinkMapItemsDetail {

const QString PortalPageAction = u"/getportalpage?"_s;
const QString PortalReportAction = u"/getportalreport?"_s;
const QString HrefPlaceholder = u"$BORLEXHREF$"_s;

// The value of the first name=value part of the query named name (any case); empty.
QString QueryValue(const QString& link, const QString& name)
{
    // A link without "?" has an empty query and so no values. In "/getportalpage?layout=Main&x=1"
    // the name "LAYOUT" yields "Main".
    const qsizetype question = link.indexOf(u'?');
    const QString query = question < 0 ? QString() : link.mid(question + 1);
    for (const QString& raw : query.split(u'&')) {
        const QString part = raw.trimmed();
        if (part.isEmpty())
            continue;
        const qsizetype eq = part.indexOf(u'=');
        // A part without "=" counts as a name with an empty value. Being the first match, it ends
        // the search even if a later part has a value.
        const QString partName = (eq < 0 ? part : part.left(eq)).trimmed();
        if (partName.compare(name, Qt::CaseInsensitive) == 0)
            return eq < 0 ? QString() : part.mid(eq + 1).trimmed();
    }
    return QString();
}

// Appends text with the characters that would end or open an attribute value written as
// character references.
void AppendEscaped(QString& html, const QString& text)
{
    const char16_t* const begin = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const end = begin + text.size();
    // Start of the run not yet copied. Plain characters are appended as whole runs: "a<b" becomes
    // "a", then the reference, then "b".
    const char16_t* plainFrom = begin;
    for (const char16_t* p = begin; p != end; ++p) {
        const char16_t c = *p;
        // Everything above '>' and every character but the five is written as it is.
        if (c > u'>' || (c != u'&' && c != u'"' && c != u'\'' && c != u'<' && c != u'>'))
            continue;
        html.append(QStringView(plainFrom, p - plainFrom));
        switch (c) {
        case u'&':
            html.append(QStringView(u"&amp;"));
            break;
        case u'"':
            html.append(QStringView(u"&quot;"));
            break;
        case u'\'':
            html.append(QStringView(u"&#39;"));
            break;
        case u'<':
            html.append(QStringView(u"&lt;"));
            break;
        default:
            html.append(QStringView(u"&gt;"));
            break;
        }
        plainFrom = p + 1;
    }
    // Copies the tail after the last special character, or the whole text when there was none.
    html.append(QStringView(plainFrom, end - plainFrom));
}

// Writes the map into one text through a cursor: room for a whole area line is made once, and
// its pieces are copied in without the checks of an append each (a map of many areas is written
// for every portal page).
class TMapWriter
{
public:
    explicit TMapWriter(QString& text) : FText(text), FLength(text.size()) {}
    TMapWriter(const TMapWriter&) = delete;
    TMapWriter& operator=(const TMapWriter&) = delete;
    // The text is kept longer than what has been written, so the unused end is cut off here. The
    // target string is not ready to use until the writer is gone.
    ~TMapWriter() { FText.truncate(FLength); }

    // Room for at least more characters after the cursor.
    void Reserve(qsizetype more)
    {
        // Growing to at least double the size keeps the number of reallocations low when many
        // lines follow.
        if (FLength + more > FText.size())
            FText.resize(std::max(FText.size() * 2, FLength + more));
        // Fetched again on each call because resize() may move the buffer. FData is null until the
        // first Reserve(), so that call must come before any Put().
        FData = reinterpret_cast<char16_t*>(FText.data());
    }
    // Copies without a bounds check; the caller must have reserved room for the text.
    void Put(QStringView text)
    {
        std::copy(text.utf16(), text.utf16() + text.size(), FData + FLength);
        FLength += text.size();
    }
    void Put(char16_t c) { FData[FLength++] = c; }
    void PutNumber(int64_t value)
    {
        // Ample for 64 bits: at most 19 digits and a sign. They are filled from the right end.
        char16_t digits[24];
        qsizetype n = 0;
        const bool negative = value < 0;
        // Negating in unsigned arithmetic also works for the smallest int64_t, whose positive
        // counterpart does not fit the signed type.
        uint64_t rest = negative ? uint64_t(0) - uint64_t(value) : uint64_t(value);
        // Runs at least once, so 0 is written as "0". For -120 the digits 0, 2, 1 and then the
        // sign fill the last four places, and Put() copies from index 20.
        do {
            digits[23 - n++] = char16_t(u'0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        if (negative)
            digits[23 - n++] = u'-';
        Put(QStringView(digits + 24 - n, n));
    }
    // The text with the five characters escaped; needs room for six characters per character.
    void PutEscaped(QStringView text)
    {
        // Same replacements as AppendEscaped(), but written straight into the reserved buffer. The
        // factor of six comes from the longest reference, the one for the double quote.
        for (const QChar qc : text) {
            const char16_t c = qc.unicode();
            switch (c) {
            case u'&':
                Put(QStringView(u"&amp;"));
                break;
            case u'"':
                Put(QStringView(u"&quot;"));
                break;
            case u'\'':
                Put(QStringView(u"&#39;"));
                break;
            case u'<':
                Put(QStringView(u"&lt;"));
                break;
            case u'>':
                Put(QStringView(u"&gt;"));
                break;
            default:
                FData[FLength++] = c;
            }
        }
    }

private:
    QString& FText;
    qsizetype FLength;
    char16_t* FData = nullptr;
};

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
    // Cleared first, so a miss leaves null here and not the item of an earlier search.
    FoundedItem = nullptr;
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_LinkMapItem* item = Item(i);
        QRect rect;
        if (!item || item->ItemType() != TLinkMapItemType::lmitype_rectangle || !item->GetRectangle(rect))
            continue;
        // With left 10 and right 110, x from 10 to 109 hits and 110 does not, so two areas sharing
        // an edge never both claim a point. QRect::contains() would include the right and bottom
        // edges.
        if (point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() &&
            point.y() < rect.bottom()) {
            FoundedItem = item;
            break;
        }
    }
    return FoundedItem;
}

// Works on the list of static pages, while the item passed in belongs to the list of the rendered
// page. It reads the item's DynamicREF(), so that must be up to date before the call.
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
        // A link already listed, in any case, reuses its page, so several areas can lead to one
        // file and it is queued once.
        if (known && known->DynamicREF().compare(link, Qt::CaseInsensitive) == 0)
            return known->StaticRefWithExtension();
    }
    // The copy carries the link along, which lets the comparison above recognise it next time. It
    // is added before the name is settled because StaticRefWithExtension() needs this list as its
    // parent.
    auto* page = static_cast<TWClass_LinkMapItem*>(AddClassCopyToCollection(&item));
    // The name comes from the link's parameters and becomes a file beside the page: only a
    // plain name of safe characters is taken, anything else gets a numbered name.
    QString name = QueryValue(link, portalPage ? u"LAYOUT"_s : u"REPORTNAME"_s);
    if (!Ext_IsPlainFileName(name) || Ext_MakeSafeName(name) != name)
        name.clear();
    // Count() already includes the new page, so a first entry without a usable name becomes
    // "Page0001". Numbers above 9999 simply grow longer.
    if (name.isEmpty())
        name = u"Page"_s + QString::number(Count()).rightJustified(4, u'0');
    page->SetStaticREF(name);
    // A link containing both actions is treated as a page. The kind chosen here decides the
    // extension, and for images this list's ImageType is used, not that of the rendered page.
    if (portalPage)
        page->SetStaticCall(link.contains(u"IMAGEONLY"_s) ? TLinkMapItemStaticCall::lmisc_image
                                                          : TLinkMapItemStaticCall::lmisc_html);
    else
        page->SetStaticCall(TLinkMapItemStaticCall::lmisc_report);
    // Marks the page as still to be written, whatever flag the copied item carried, so that
    // GetNotExecuted() returns it.
    page->SetStaticREFProduced(false);
    return page->StaticRefWithExtension();
}

QString TWClass_LinkMapItems::DynamicLink(const TWClass_LinkMapItem& item) const
{
    using namespace TWLinkMapItemsDetail;
    const QString action = item.BorlexServiceAction();
    // Without an action the parameters are the complete link: no service, portal number or
    // encoding is added.
    if (action.isEmpty())
        return item.URLParams();
    const QString urlParams = item.URLParams();
    QString link;
    if (EncodeURL) {
        // The portal number is joined on before encoding, so it goes through the same encoding as
        // the other parameters.
        link = Service + action + Ext_EncodeURLParams(urlParams + u"&PORTAL="_s + QString::number(Portal));
    } else {
        // The 20 extra characters cover "&PORTAL=" with 8 and a 32-bit number with at most 11.
        // Portal 3 and parameters "LAYOUT=Main" end in "LAYOUT=Main&PORTAL=3".
        link.reserve(Service.size() + action.size() + urlParams.size() + 20);
        link += Service;
        link += action;
        link += urlParams;
        link += u"&PORTAL=";
        link += QString::number(Portal);
    }
    return link;
}

QString TWClass_LinkMapItems::EscapeAttribute(const QString& text)
{
    QString escaped;
    TWLinkMapItemsDetail::AppendEscaped(escaped, text);
    return escaped;
}

QString TWClass_LinkMapItems::GetHTML(TWClass_LinkMapItems* staticPages, bool createNullMap)
{
    using namespace TWLinkMapItemsDetail;
    if (Count() == 0 && !createNullMap)
        return QString();
    QString html;
    {
        // The writer lives in an inner block so that its destructor trims html before the return
        // below.
        TMapWriter writer(html);
        writer.Reserve(64 + Count() * 128);
        writer.Put(QStringView(u"<MAP NAME=\"LinkMap\">\r\n"));
        if (Count() == 0)
            writer.Put(QStringView(u"  <AREA SHAPE=RECT COORDS=\"0,0,1,1\" HREF=\"NULL\">"));
        for (qsizetype i = 0; i < Count(); ++i) {
            TWClass_LinkMapItem* item = Item(i);
            QRect rect;
            // Skipped entries get no area and keep the DynamicREF they had.
            if (!item || item->ItemType() != TLinkMapItemType::lmitype_rectangle || !item->GetRectangle(rect))
                continue;
            const QString link = DynamicLink(*item);
            // Must come before CheckAddStaticRef(), which compares and copies the link stored in
            // the item, not the local one.
            item->SetDynamicREF(link);
            const QString reference = staticPages ? staticPages->CheckAddStaticRef(*item) : link;
            const QString macro = item->HREFMacro();
            QString attribute;
            if (!macro.isEmpty()) {
                attribute = macro;
                // A macro takes the place of the whole HREF attribute. The reference is escaped
                // before it is inserted, while the macro's own text stays as it is, so its quotes
                // still work as markup.
                attribute.replace(HrefPlaceholder, EscapeAttribute(reference), Qt::CaseInsensitive);
            }
            // The line's fixed parts, four numbers and the reference escaped at most six-fold.
            writer.Reserve(48 + 4 * 21 + 6 * reference.size() + attribute.size());
            writer.Put(QStringView(u"  <AREA SHAPE=RECT COORDS=\""));
            writer.PutNumber(rect.left());
            writer.Put(u',');
            writer.PutNumber(rect.top());
            writer.Put(u',');
            writer.PutNumber(rect.right());
            writer.Put(u',');
            writer.PutNumber(rect.bottom());
            writer.Put(u'"');
            if (macro.isEmpty()) {
                writer.Put(QStringView(u" HREF=\""));
                writer.PutEscaped(reference);
                writer.Put(QStringView(u"\">\r\n"));
            } else {
                writer.Put(u' ');
                writer.Put(attribute);
                writer.Put(QStringView(u">\r\n"));
            }
        }
        writer.Reserve(16);
        writer.Put(QStringView(u"</MAP>\r\n"));
    }
    return html;
}

TWClass_LinkMapItem* TWClass_LinkMapItems::GetNotExecuted() const
{
    // The flag is read but not changed here; until the caller sets StaticREFProduced, the same
    // item is returned again.
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_LinkMapItem* item = Item(i);
        if (item && !item->StaticREFProduced())
            return item;
    }
    return nullptr;
}

void TWClass_LinkMapItems::CheckPageNumber(int32_t graphicPageCount)
{
    // Page 7 of 5 becomes 1. With a page count of 0 every number is outside the range, so the
    // result is 1 as well.
    if (PageNumber < 1 || PageNumber > graphicPageCount)
        PageNumber = 1;
}
