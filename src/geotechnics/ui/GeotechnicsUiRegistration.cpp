#include "geotechnics/ui/GeotechnicsUiRegistration.h"

#include "commands/TW_MethodHandler.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "geotechnics/ui/TFunc_EditGrainConfiguration.h"
#include "geotechnics/ui/TGrainConfigurationImport.h"
#include "geotechnics/ui/TWFRM_GrainConfAreometer.h"
#include "geotechnics/ui/TWFRM_GrainConfDispersion.h"
#include "geotechnics/ui/TWFRM_GrainAddon.h"
#include "geotechnics/ui/TWFRM_GrainAlluviumAnalysis.h"
#include "geotechnics/ui/TWFRM_GrainChartSetup.h"
#include "geotechnics/ui/TWFRM_GrainFilterAnalysis.h"
#include "geotechnics/ui/TWFRM_GrainKoehnAnalysis.h"
#include "geotechnics/ui/TWFRM_GrainMain.h"
#include "geotechnics/grainsize/TW_GrainAlluviumAnalysis.h"
#include "geotechnics/grainsize/TW_GrainAnalysis.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TWFRM_Collection.h"
#include "gui/TWFRM_HintEigenschaften.h"

namespace GeotechnicsUiRegistrationDetail {

template <class T> void Register(TMethodIdent ident)
{
    RegisterMethodForm(ident, [] { return CreateBorlexForm<T>(); });
}

} // namespace GeotechnicsUiRegistrationDetail

void GeotechnicsUi_RegisterMethodForms()
{
    using namespace GeotechnicsUiRegistrationDetail;
    Register<TFunc_EditGrainConfiguration>(CWT_GrainConfiguration);
    Register<TGrainConfigurationImport>(CWT_GrainConfigurationImport);
}

void RegisterGeotechnicsFrameClasses(TBorlexFrameClasses& registry)
{
    registry.RegisterClass<TWClass_GrainConfiguration, TWFRM_HintEigenschaften>();
    registry.RegisterClass<TWClass_GrainConfAreometers, TWFRM_Collection>();
    registry.RegisterClass<TWClass_GrainConfFilterSets, TWFRM_Collection>();
    registry.RegisterClass<TWClass_GrainConfDispersions, TWFRM_Collection>();
    registry.RegisterClass<TWClass_GrainConfIdents, TWFRM_Collection>();
    registry.RegisterClass<TWClass_GrainConfCurvesAreas, TWFRM_Collection>();
    registry.RegisterClass<TWClass_GrainConfAreometerDefaultTimesSets, TWFRM_Collection>();
    registry.RegisterClass<TWClass_GrainConfAreometer, TWFRM_GrainConfAreometer>();
    registry.RegisterClass<TWClass_GrainConfDispersion, TWFRM_GrainConfDispersion>();
    registry.RegisterClass<TWClass_GrainMain, TWFRM_GrainMain>();
    registry.RegisterClass<TWClass_GrainAddon, TWFRM_GrainAddon>();
    registry.RegisterClass<TWClass_GrainChartSetup, TWFRM_GrainChartSetup>();
    registry.RegisterClass<TWClass_GrainFilterAnalysis, TWFRM_GrainFilterAnalysis>();
    registry.RegisterClass<TWClass_GrainAlluviumAnalysis, TWFRM_GrainAlluviumAnalysis>();
    registry.RegisterClass<TWClass_GrainKoehnAnalysis, TWFRM_GrainKoehnAnalysis>();
}
