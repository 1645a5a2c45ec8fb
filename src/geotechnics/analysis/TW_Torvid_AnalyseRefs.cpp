/*
 * Keeps a list of references to analyses and builds the candidates a user can add to it. The
 * candidates come from the analysis list that encloses this object, and each carries the
 * analysis's GUID as its link plus the name as temporary display text. They are handed back to the
 * caller, so offering them leaves this list unchanged.
 */
#include "geotechnics/analysis/TW_Torvid_AnalyseRefs.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/analysis/TorvidConfigHelpers.h"

BORLEX_CLASS_IMPL(TWClass_Torvid_AnalyseRefs, TW_Borlex)

void TWClass_Torvid_AnalyseRefs::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_Torvid_AnalyseRef::StaticClass());
}

QString TWClass_Torvid_AnalyseRefs::GetUserClassName() const
{
    // Other values of SortID give an empty name.
    switch (SortID) {
    case 1: return LocalizedString(8591);
    case 2: return LocalizedString(8593);
    default: return QString();
    }
}

void TWClass_Torvid_AnalyseRefs::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_Torvid_AnalyseRef::StaticClass();
    options.CollectionFrameOption =
        TCollectionFrameOption::tcfb_addnewclassinstance | TCollectionFrameOption::tcfb_SpecialButtonSet;
    options.CollectionFrameButton = TCollectionFrameButton::tcfbtn_Add | TCollectionFrameButton::tcfbtn_Delete;
}

QString TWClass_Torvid_AnalyseRefs::ListViewUI_SelectNewClass(std::vector<std::unique_ptr<TW_Borlex>>& newClasses)
{
    const TWClass_Torvid_Analyses* analyses = TorvidAnalysesOf(this);
    // Without an enclosing analysis list the loop never starts and newClasses stays as it was, yet
    // the caption is still returned.
    for (qsizetype i = 0; analyses && i < analyses->Count(); ++i) {
        const TWClass_Torvid_Analyse* analysis = analyses->Item(i);
        // Null entries are skipped, so three entries with one null give two candidates.
        if (!analysis)
            continue;
        auto ref = CreateRoot<TWClass_Torvid_AnalyseRef>();
        ref->SetGUID(analysis->GUID());
        ref->TempDisplayName = analysis->Name();
        newClasses.push_back(std::move(ref));
    }
    // "Analysis types"
    return LocalizedString(4973);
}

TWClass_Torvid_AnalyseRef* TWClass_Torvid_AnalyseRefs::Ref(qsizetype index) const
{
    return TorvidCollectionItem<TWClass_Torvid_AnalyseRef>(this, index);
}
