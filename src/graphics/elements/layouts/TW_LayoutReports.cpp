/*
 * Holds the reports of a layout list as a typed collection, finds them by name and strips a layout
 * id from them. Both the removal and the name search go through Item, which turns members of
 * another class into null. GetReportByName builds on the index search.
 */
#include "graphics/elements/layouts/TW_LayoutReports.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"

BORLEX_CLASS_IMPL(TWClass_LayoutReports, TW_Borlex)

void TWClass_LayoutReports::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_LayoutReport::StaticClass());
}

QString TWClass_LayoutReports::GetUserClassName() const
{
    return LocalizedString(2699);
}

void TWClass_LayoutReports::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_LayoutReport::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOptions(TCollectionFrameOption::tcfb_allbuttons) |
                                    TCollectionFrameOption::tcfb_hideworkbutton;
    options.PropsMsg = 0;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

void TWClass_LayoutReports::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                             TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

TWClass_LayoutReport* TWClass_LayoutReports::Item(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_LayoutReport::StaticClass())
               ? static_cast<TWClass_LayoutReport*>(item)
               : nullptr;
}

void TWClass_LayoutReports::RemoveLayoutID(uint32_t id)
{
    // The inner loop repeats until DeleteID finds nothing more, so an id entered several times in
    // one report is not left behind after the first hit.
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_LayoutReport* member = Item(i))
            if (TWClass_IDList* ids = member->LayoutIDs())
                while (ids->DeleteID(id)) {
                }
}

qsizetype TWClass_LayoutReports::GetReportIdxByName(const QString& reportName) const
{
    // The index counts skipped members too, so it can go straight back into Item. The name
    // compared is that of the report's id list, and the earliest match wins.
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_LayoutReport* report = Item(i))
            if (report->GetUserClassName().compare(reportName, Qt::CaseInsensitive) == 0)
                return i;
    return -1;
}

TWClass_LayoutReport* TWClass_LayoutReports::GetReportByName(const QString& reportName) const
{
    // The -1 of a failed search is caught here so that it never reaches Item as an index.
    const qsizetype index = GetReportIdxByName(reportName);
    return index < 0 ? nullptr : Item(index);
}
