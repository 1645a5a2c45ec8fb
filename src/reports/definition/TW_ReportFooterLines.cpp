#include "reports/definition/TW_ReportFooterLines.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "reports/definition/TW_ReportFooterLine.h"

BORLEX_CLASS_IMPL(TWClass_ReportFooterLines, TW_Borlex)

void TWClass_ReportFooterLines::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_ReportFooterLine::StaticClass());
}

void TWClass_ReportFooterLines::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_ReportFooterLine::StaticClass();
    options.PropsMsg = 203;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

QString TWClass_ReportFooterLines::GetUserClassName() const
{
    return LocalizedString(3684);
}

TWClass_ReportFooterLine* TWClass_ReportFooterLines::FooterLine(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_ReportFooterLine::StaticClass())
               ? static_cast<TWClass_ReportFooterLine*>(item)
               : nullptr;
}

TWClass_ReportFooterLine* TWClass_ReportFooterLines::AddFooterLine()
{
    return AddClassToCollection<TWClass_ReportFooterLine>();
}

bool TWClass_ReportFooterLines::HasStatisticLines() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_ReportFooterLine* line = FooterLine(i);
        if (line && line->FooterLineType() != TRepFooterLineType::trfoolt_text)
            return true;
    }
    return false;
}
