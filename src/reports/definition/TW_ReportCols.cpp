/*
 * Manages the ordered collection of a report's columns and runs work over the whole of it: summing
 * widths, gathering the macros and field names a query needs, and passing footer, symbol and title
 * calls on to each column. Column returns null for an item that is not a report column, so the
 * loops test each result. CheckAfterInit sees to it that there is at least one column and that the
 * sort numbers follow the order.
 */
#include "reports/definition/TW_ReportCols.h"

#include "automation/links/TW_WLConditionLink.h"
#include "automation/links/TW_WLConditionLinks.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Macros.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "reports/definition/TW_GReportCellDesigns.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/definition/TW_ReportColParams.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ReportCols, TW_Borlex)

namespace TWReportColsDetail {

// Sums the first count columns; zero, a negative count or one beyond the end means all. With
// widths 200, 400 and 400, a count of 2 gives 600, while 0 or 5 gives 1000.
template <class Width> int32_t SumWidths(const TWClass_ReportCols& columns, qsizetype count, Width width)
{
    const qsizetype last = count <= 0 || count > columns.Count() ? columns.Count() : count;
    int64_t sum = 0;
    for (qsizetype i = 0; i < last; ++i) {
        const TWClass_ReportCol* column = columns.Column(i);
        const TWClass_ReportColParams* params = column ? column->ColParams() : nullptr;
        // A column marked as empty adds no width but still uses up one place of count.
        if (params && !params->IsEmptyColumn)
            sum += width(*params);
    }
    // Summed in 64 bits and then clamped, so very large widths end at the int32_t limit instead of
    // overflowing.
    return int32_t(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

} // namespace TWReportColsDetail

void TWClass_ReportCols::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_ReportCol::StaticClass());
}

void TWClass_ReportCols::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // Runs after the base check, so a collection that was loaded empty gets its first column here.
    CheckAfterInit();
}

void TWClass_ReportCols::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_ReportCol::StaticClass();
    options.PropsMsg = 203;
    options.HintRes = 3225;
    // Agrees with CheckAfterInit, which never leaves the collection without a column.
    options.MinItemCount = 1;
}

QString TWClass_ReportCols::GetUserClassName() const
{
    return LocalizedString(3224);
}

TWClass_ReportCol* TWClass_ReportCols::Column(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    // The class is checked before the static_cast; a missing item or one of another class gives
    // null.
    return item && item->InheritsFrom(TWClass_ReportCol::StaticClass()) ? static_cast<TWClass_ReportCol*>(item)
                                                                         : nullptr;
}

TWClass_ReportCol* TWClass_ReportCols::AddColumn()
{
    return AddClassToCollection<TWClass_ReportCol>();
}

void TWClass_ReportCols::CheckAfterInit()
{
    if (Count() == 0) {
        // The starting column shows the $DEPTH$ macro, is 20 mm wide (200 tenths of a millimetre)
        // and has the localized word for a column followed by " 1" as its title.
        TWClass_ReportCol* column = AddColumn();
        column->TextParams()->SetText(u"$DEPTH$"_s);
        column->ColParams()->SetColWide(200);
        column->ColParams()->SetColumnTitle(LocalizedString(3596) + u" 1"_s);
    }
    // Also done for a filled collection, because the names shown for the columns begin with this
    // number.
    SetSortIDsByOrder();
}

int32_t TWClass_ReportCols::GetSumColWide(qsizetype count) const
{
    return TWReportColsDetail::SumWidths(*this, count,
                                         [](const TWClass_ReportColParams& p) { return int64_t(p.ColWide()); });
}

int32_t TWClass_ReportCols::GetSumColWideDynamic(qsizetype count) const
{
    // Uses the drawing width, which is 0 after InitRuntimeFields, so the sum means something only
    // once the widths have been prepared.
    return TWReportColsDetail::SumWidths(*this, count,
                                         [](const TWClass_ReportColParams& p) { return int64_t(p.ColWideDynamic); });
}

void TWClass_ReportCols::GetColTextMacros(QStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        // One entry per column, including empty texts and repeated ones.
        if (const TWClass_ReportCol* column = Column(i))
            list.append(column->Text());
    }
}

void TWClass_ReportCols::GetUsedDatTypes(QStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_ReportCol* column = Column(i))
            Ext_MacroTablePrefixes(column->Text(), list);
    }
}

void TWClass_ReportCols::AddQueryFieldNames(QStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_ReportCol* column = Column(i);
        if (!column)
            continue;
        // Fields come from three sources: the text macro, the conditional designs and the link
        // conditions. A field missed here would be missing from the names handed to the query.
        Ext_MacroFieldNames(column->Text(), list);
        if (const TWClass_GReportCellDesigns* designs = column->CellDesigns())
            designs->AddQueryFieldNames(list);
        const TWClass_WLConditionLinks* links = column->ConditionLinks();
        // With the portal off CalculateCellDesignAndURL never looks at the links, so their fields
        // are not needed.
        if (!links || !column->PortalEnabled())
            continue;
        for (qsizetype l = 0; l < links->Count(); ++l) {
            const TWClass_WLConditionLink* link = links->ConditionLink(l);
            // Only record conditions are searched for field names; links of other types add
            // nothing.
            if (link && link->ConditionLinkType() == Tcltype::tcl_recordcondition)
                Ext_MacroFieldNames(link->Condition(), list);
        }
    }
}

bool TWClass_ReportCols::RemoveDuplicateEntrysOnAllCols() const
{
    // Without this test an empty collection would pass the loop and wrongly count as having the
    // option on everywhere.
    if (Count() == 0)
        return false;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_ReportCol* column = Column(i);
        // One column without the option, or one item that is no column, settles the answer as
        // false.
        if (!column || !column->ColParams()->RemoveDuplicateEntrys())
            return false;
    }
    return true;
}

void TWClass_ReportCols::DisableDuplicateEntrysOnAllCols()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_ReportCol* column = Column(i))
            column->ColParams()->SetRemoveDuplicateEntrys(false);
    }
}

void TWClass_ReportCols::PrepareFootersCalculation()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        // Gives each column fresh buffers; ReleaseFootersCalculation is the counterpart once the
        // footers are done.
        if (TWClass_ReportCol* column = Column(i))
            column->PrepareFootersCalculation();
    }
}

void TWClass_ReportCols::ReleaseFootersCalculation()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_ReportCol* column = Column(i))
            column->ReleaseFootersCalculation();
    }
}

void TWClass_ReportCols::LoadSgnSymTabs(const QString& descriptor) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        // Columns without designs have no symbols to load and are skipped.
        if (const TWClass_ReportCol* column = Column(i); column && column->CellDesigns())
            column->CellDesigns()->LoadSgnSymTabs(descriptor);
    }
}

void TWClass_ReportCols::ResetTitleTranslation()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        // Afterwards FinalTitle falls back to each column's own formatted or plain heading until a
        // new translation is set.
        if (TWClass_ReportCol* column = Column(i))
            column->ColParams()->ResetTitleTranslation();
    }
}
