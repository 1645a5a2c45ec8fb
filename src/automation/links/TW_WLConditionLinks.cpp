/*
 * Keeps an element's links in list order and picks the one to use for a cell. FindTrueCondition
 * walks the collection from the front and stops at the first link whose condition holds, so the
 * order decides when several would match. AddQueryFieldNames is the preparing side: it gathers the
 * field names that record conditions and link targets refer to, so that the data query can supply
 * them. Both reach the entries through ConditionLink, which gives null for anything that is not a
 * condition link.
 */
#include "automation/links/TW_WLConditionLinks.h"

#include "automation/links/TW_WLConditionLink.h"
#include "automation/links/TW_WLLink.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Macros.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_StringLists.h"
#include "schema/tables/BorlexSelections.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WLConditionLinks, TW_Borlex)

namespace TWWLConditionLinksDetail {
constexpr uint16_t TimeLineAxisClass = 384;
} // namespace TWWLConditionLinksDetail

void TWClass_WLConditionLinks::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_WLConditionLink::StaticClass());
}

void TWClass_WLConditionLinks::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base call comes first so that the values below win over its own. MaxItemCount keeps what
    // that call leaves there unless the list lies below a time-line axis.
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_WLConditionLink::StaticClass();
    options.PropsMsg = 203;
    options.HintRes = 3256;
    options.MinItemCount = 0;
    // A time-line axis draws one link for all its ticks.
    if (HasAsParent(TWWLConditionLinksDetail::TimeLineAxisClass))
        options.MaxItemCount = 1;
}

QString TWClass_WLConditionLinks::GetUserClassName() const
{
    return LocalizedString(5818);
}

TWClass_WLConditionLink* TWClass_WLConditionLinks::ConditionLink(qsizetype index) const
{
    // The class test guards the cast; an entry of another class is reported as null, so callers
    // test each result.
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_WLConditionLink::StaticClass())
               ? static_cast<TWClass_WLConditionLink*>(item)
               : nullptr;
}

TWClass_WLConditionLink* TWClass_WLConditionLinks::AddConditionLink()
{
    return AddClassToCollection<TWClass_WLConditionLink>();
}

void TWClass_WLConditionLinks::AddQueryFieldNames(QStringList& list) const
{
    // Only record conditions read fields of the data query. A condition on the cell text works on
    // the text already produced and adds no names.
    QStringList names;
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_WLConditionLink* link = ConditionLink(i);
            link && link->ConditionLinkType() == Tcltype::tcl_recordcondition)
            Ext_MacroFieldNames(link->Condition(), names);
    Ext_AddUniqueDotted(names, list);
    // The targets of all links count here, whatever their condition type, because which link is
    // chosen is known only once a record is read.
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_WLConditionLink* link = ConditionLink(i); link && link->WLLink())
            link->WLLink()->AddQueryFieldNames(list);
}

TWClass_WLConditionLink* TWClass_WLConditionLinks::FindTrueCondition(const QString& cellText,
                                                                     const TWClass_Record* record,
                                                                     int32_t objectCount,
                                                                     const TWClass_TableStructure* structure,
                                                                     const TPageInformation* page) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_WLConditionLink* link = ConditionLink(i);
        // This test precedes the condition. Otherwise a "previous page" link without condition
        // would end the search on the first page and hide the links behind it.
        if (!link || !link->CheckCanGoToPage(page))
            continue;
        bool holds = false;
        switch (link->ConditionLinkType()) {
        case Tcltype::tcl_withoutcondition:
            holds = true;
            break;
        case Tcltype::tcl_recordcondition:
            // Without a structure there are no field definitions to read the condition with, so
            // the link is passed over and the search goes on.
            if (structure && !link->Condition().isEmpty()) {
                bool emptyValue = false;
                holds = RecordMatchesSelectionEx(link->Condition(), record, structure->FieldDefs(), u'_',
                                                 u'%', emptyValue, false);
            }
            break;
        case Tcltype::tcl_resultcondition:
            if (!link->Condition().isEmpty()) {
                // The count is put into a copy, so the stored condition keeps its macro for the
                // next call. With objectCount 7, ">$%ObjectCount$" becomes ">7".
                QString condition = link->Condition();
                condition.replace(u"$%ObjectCount$"_s, QString::number(objectCount), Qt::CaseInsensitive);
                // One field type serves both the normalizing of the cell text and the comparison,
                // so the two must stay in step.
                const TBorlexFieldType fieldType = link->CellFieldType();
                holds = ValueMatchesSelection(Ext_NormalizeValueText(cellText, fieldType), condition,
                                              fieldType, u'_', u'%', false);
            }
            break;
        }
        if (holds)
            return link;
    }
    return nullptr;
}
