#pragma once

#include "geotechnics/grainsize/TW_GrainAnalysis.h"

#include <memory>

// G1: a sieve analysis of 1000 g on the standard set from 63 mm down to the pan, the residues as
// the laboratory weighed them (not yet recalculated).
inline std::unique_ptr<TWClass_GrainMain> GrainAnalysisG1()
{
    auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    main->SetAnalysisType(an_Filter);
    TWClass_GrainFilterAnalysis* sieves = main->FilterAnalysis();
    sieves->SetValue(TWClass_GrainFilterAnalysis::PropNetWeight, 1000);
    sieves->SetValue(TWClass_GrainFilterAnalysis::PropProbeWeight, 1000);
    const double diameters[] = {63, 31.5, 16, 8, 4, 2, 1, 0.5, 0.25, 0.125, 0.063, 0};
    const double residues[] = {0, 0, 50, 80, 100, 120, 150, 200, 150, 80, 40, 30};
    for (int i = 0; i < 12; ++i)
        sieves->Filters()->AddFilter(diameters[i], residues[i]);
    return main;
}
