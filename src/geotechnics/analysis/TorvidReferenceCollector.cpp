/*
 * Gathers property references in two collections: FReferences keeps one copy per GUID, FSummary a
 * copy of each reference added. Add has to run for the sources before PrepareSet, which builds the
 * value set from both.
 */
#include "geotechnics/analysis/TorvidReferenceCollector.h"

#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputPropertyRefs.h"

TTorvidReferenceCollector::TTorvidReferenceCollector()
    : FReferences(TW_Borlex::CreateRoot<TWClass_InputPropertyRefs>()),
      FSummary(TW_Borlex::CreateRoot<TWClass_InputPropertyRefs>())
{
}

TTorvidReferenceCollector::~TTorvidReferenceCollector() = default;

void TTorvidReferenceCollector::Add(const TWClass_InputPropertyRefs* references)
{
    for (qsizetype i = 0; references && i < references->Count(); ++i) {
        const TWClass_InputPropertyRef* reference = references->Ref(i);
        if (!reference)
            continue;
        // Repeats go in here too, before the GUID check, because the automatic types are worked
        // out over all mentions.
        FSummary->AddClassCopyToCollection(reference);
        bool present = false;
        for (qsizetype j = 0; j < FReferences->Count() && !present; ++j)
            present = FReferences->Ref(j) && FReferences->Ref(j)->GUID() == reference->GUID();
        if (!present)
            FReferences->AddClassCopyToCollection(reference);
    }
}

void TTorvidReferenceCollector::PrepareSet(TWClass_InputPropertiesValues& set, const QString& unitSystemGUID)
{
    // The types have to be settled first, since the set is then prepared from FReferences.
    FReferences->CalculateAutomaticType(*FSummary);
    set.PrepareFromConfig(AnalysisConfiguration().InputProperties(), FReferences.get(), tipvpo_RemoveNotUsed,
                          unitSystemGUID);
}
