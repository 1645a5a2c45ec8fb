/*
 * Connects the geotechnical model to its user interface in three ways: method idents are paired
 * with functions that create command windows, model classes with the property frames shown for
 * them, and the model's request for analysis results with a dialog object. No window is opened
 * while registering; a form is created when its stored function is run. The dialog object is the
 * only state kept here. It is a single static instance whose address is installed as the hook and
 * compared again on removal, so both steps go through the same accessor. The frame pairs go into a
 * registry that the caller supplies.
 */
#include "geotechnics/ui/GeotechnicsUiRegistration.h"

#include "commands/TW_MethodHandler.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "geotechnics/ui/TFunc_EditGrainConfiguration.h"
#include "geotechnics/ui/analysis/TDlgTorvidSelectAnalysisResults.h"
#include "geotechnics/ui/analysis/TFunc_EditTorvidConfiguration.h"
#include "geotechnics/ui/analysis/TWFRM_Torvid_Analyse.h"
#include "geotechnics/ui/analysis/TWFRM_Torvid_AnalyseRef.h"
#include "geotechnics/ui/analysis/TWFRM_Torvid_Analyse_ExeResultType.h"
#include "geotechnics/ui/analysis/TWFRM_Torvid_Config.h"
#include "geotechnics/ui/analysis/TWFRM_Torvid_InputObject.h"
#include "geotechnics/ui/analysis/TWFRM_Torvid_Analyse_GM_GBehaviour.h"
#include "geotechnics/ui/analysis/TWFRM_Torvid_FoundationType.h"
#include "geotechnics/ui/analysis/TWFRM_Torvid_FoundationClass.h"
#include "geotechnics/ui/analysis/TWFRM_Torvid_Analyse_FD_Type.h"
#include "geotechnics/ui/analysis/TWFRM_Torvid_Analyse_Model.h"
#include "geotechnics/ui/analysis/TWFRM_Torvid_Analyse_Norm.h"
#include "geotechnics/ui/analysis/TWFRM_Torvid_ParameterTranslation.h"
#include "geotechnics/ui/analysis/TWFRM_Torvid_Unit.h"
#include "geotechnics/ui/analysis/TWFRM_Torvid_UnitSystem.h"
#include "geotechnics/ui/analysis/TWFRM_TorvidO_Analyse.h"
#include "geotechnics/ui/analysis/TWFRM_TorvidO_AnalyseExecute.h"
#include "geotechnics/ui/analysis/TWFRM_TorvidO_Analyse_ExeResults.h"
#include "geotechnics/analysis/TW_TorvidO_AnalyseExecute.h"
#include "geotechnics/analysis/TW_TorvidO_ExeResults.h"
#include "geotechnics/ui/analysis/TWFRM_TorvidO_Foundation.h"
#include "geotechnics/ui/analysis/TWFRM_TorvidO_GroundMass.h"
#include "geotechnics/ui/analysis/TWFRM_TorvidO_GroundUnit.h"
#include "geotechnics/ui/analysis/TWFRM_TorvidO_ModelNorm.h"
#include "geotechnics/ui/analysis/TWFRM_TorvidO_ModelNorms.h"
#include "geotechnics/analysis/TW_TorvidO_Analyse.h"
#include "geotechnics/analysis/TWFrame_TorvidO_AnalysePostProcessing.h"
#include "geotechnics/analysis/TW_TorvidO_Foundation.h"
#include "geotechnics/analysis/TW_TorvidO_GroundMass.h"
#include "geotechnics/analysis/TW_TorvidO_ModelNorm.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/analysis/TW_Torvid_AnalyseRefs.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/analysis/TW_Torvid_DrivingSystems.h"
#include "geotechnics/analysis/TW_Torvid_FoundationClasses.h"
#include "geotechnics/analysis/TW_Torvid_InputObjects.h"
#include "geotechnics/analysis/TW_Torvid_UnitConfig.h"
#include "geotechnics/ui/TGrainConfigurationImport.h"
#include "geotechnics/ui/TMethSystemEditUGLConfig.h"
#include "geotechnics/ui/TWFRM_UGL_Borehole.h"
#include "geotechnics/ui/TWFRM_UGL_GroundType.h"
#include "geotechnics/ui/TWFRM_UGL_Layer.h"
#include "geotechnics/ui/TWFRM_UGL_Conf_DefaultMacro.h"
#include "geotechnics/ui/TWFRM_UGL_Conf_DescriptionType.h"
#include "geotechnics/ui/TWFRM_UGL_Conf_GroundType.h"
#include "geotechnics/ui/TWFRM_UGL_Conf_Property.h"
#include "geotechnics/ui/TWFRM_UGL_Conf_PropertyLink.h"
#include "geotechnics/ui/TWFRM_UGL_Conf_Standard.h"
#include "geotechnics/ui/TWFRM_UGL_Conf_MaskHeader.h"
#include "geotechnics/ui/TWFRM_UGL_Conf_Samples.h"
#include "geotechnics/ui/TWFRM_UGL_Conf_TransStyleSheet.h"
#include "geotechnics/ui/TWFRM_UGL_Conf_TransStyleSheets.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"
#include "geotechnics/grounddescriptions/TW_UGL_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_LayerData.h"
#include "geotechnics/grounddescriptions/TW_UGL_Sample.h"
#include "geotechnics/grounddescriptions/TW_UGL_SubLayer.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_DefaultMacro.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_DescriptionType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_MaskHeader.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_PropertyLink.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Samples.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_TransStyleSheets.h"
#include "geotechnics/ui/TWFRM_GrainConfAreometer.h"
#include "geotechnics/ui/TWFRM_GrainConfAreometerDefaultTimesSet.h"
#include "geotechnics/ui/TWFRM_GrainConfCurveAreas.h"
#include "geotechnics/ui/TWFRM_GrainConfDispersion.h"
#include "geotechnics/ui/TWFRM_GrainConfFilterSet.h"
#include "geotechnics/ui/TWFRM_GrainConfIdent.h"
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

// T occurs in no parameter, so it cannot be deduced and each call has to name the form type
// explicitly. The ident is the only value passed at run time.
template <class T> void Register(TMethodIdent ident)
{
    // The lambda captures nothing and carries the form type in its own code, so it can be kept and
    // run long after this call has returned. Each run asks CreateBorlexForm for a form again.
    RegisterMethodForm(ident, [] { return CreateBorlexForm<T>(); });
}

// The choice of the stored results of a post-processing run.
class TAnalysisResultsDialog : public IBorlexAnalysisResultsDialog
{
public:
    bool SelectTorvidAnalysisResults(TTorvidAnalysisResultsSelection& selection) override
    {
        // The leading :: is needed. Without it the name would be found in this class first, and
        // the method would call itself without end instead of reaching the free function that
        // shows the dialog.
        return ::SelectTorvidAnalysisResults(selection);
    }
};

// The one access to the hook object. Installing and removing both call it, which is what makes the
// address comparison in GeotechnicsUi_RemoveHooks meaningful; a second instance elsewhere would
// never match.
TAnalysisResultsDialog& AnalysisResultsDialog()
{
    // Built on the first call and kept until the program ends, so the pointer given to the hook
    // does not dangle while the program runs. Being static, it must not be deleted by whoever
    // holds that pointer.
    static TAnalysisResultsDialog dialog;
    return dialog;
}

} // namespace GeotechnicsUiRegistrationDetail

// Besides the two grain-size windows, the windows for the UGL and the Torvid configuration are
// registered here too. Each line pairs one ident with one form type, and the compiler does not
// check that the two belong together: a swapped ident would still build and open the wrong window.
void GeotechnicsUi_RegisterMethodForms()
{
    using namespace GeotechnicsUiRegistrationDetail;
    Register<TFunc_EditGrainConfiguration>(CWT_GrainConfiguration);
    Register<TGrainConfigurationImport>(CWT_GrainConfigurationImport);
    Register<TMethSystemEditUGLConfig>(CWT_EditUGLConfig);
    Register<TFunc_EditTorvidConfiguration>(CWT_TorvidConfig);
}

void GeotechnicsUi_InstallHooks()
{
    // Only the address is handed over, and the object stays owned by its accessor. Calling this
    // twice passes the same address again, since the accessor returns the same object each time.
    IBorlexAnalysisResultsDialog::Install(&GeotechnicsUiRegistrationDetail::AnalysisResultsDialog());
}

// Takes back only what GeotechnicsUi_InstallHooks put in place. If another dialog object is
// current by then, it is left installed and the call changes nothing.
void GeotechnicsUi_RemoveHooks()
{
    // The comparison is by identity, not by type: another object of the same class would count as
    // foreign. Should the accessor not have run before, the static object is built here just for
    // the comparison.
    if (&IBorlexAnalysisResultsDialog::Current() == &GeotechnicsUiRegistrationDetail::AnalysisResultsDialog())
        IBorlexAnalysisResultsDialog::Install(nullptr);
}

// In each pair the model class comes first and the frame shown for it second. A model class occurs
// once in this list, while a frame may serve many of them: TWFRM_Collection stands for the plain
// lists and TWFRM_HintEigenschaften for several classes without a page of their own. Both are
// template arguments, so a new pair also needs the headers that declare its two classes.
void RegisterGeotechnicsFrameClasses(TBorlexFrameClasses& registry)
{
    // The root of the grain-size configuration gets the general frame; its entries are edited on
    // the pages of the single classes further down.
    registry.RegisterClass<TWClass_GrainConfiguration, TWFRM_HintEigenschaften>();
    // The lists of the catalogue share the collection frame. Each has a counterpart below for the
    // single entry, for example TWClass_GrainConfAreometers here and TWClass_GrainConfAreometer
    // with its own page.
    registry.RegisterClass<TWClass_GrainConfAreometers, TWFRM_Collection>();
    registry.RegisterClass<TWClass_GrainConfFilterSets, TWFRM_Collection>();
    registry.RegisterClass<TWClass_GrainConfDispersions, TWFRM_Collection>();
    registry.RegisterClass<TWClass_GrainConfIdents, TWFRM_Collection>();
    // Differs by one letter from TWClass_GrainConfCurveAreas below: CurvesAreas is shown as a
    // collection, CurveAreas has its own page. Swapping the two would still compile.
    registry.RegisterClass<TWClass_GrainConfCurvesAreas, TWFRM_Collection>();
    registry.RegisterClass<TWClass_GrainConfAreometerDefaultTimesSets, TWFRM_Collection>();
    registry.RegisterClass<TWClass_GrainConfAreometer, TWFRM_GrainConfAreometer>();
    registry.RegisterClass<TWClass_GrainConfDispersion, TWFRM_GrainConfDispersion>();
    registry.RegisterClass<TWClass_GrainConfFilterSet, TWFRM_GrainConfFilterSet>();
    registry.RegisterClass<TWClass_GrainConfCurveAreas, TWFRM_GrainConfCurveAreas>();
    registry.RegisterClass<TWClass_GrainConfIdent, TWFRM_GrainConfIdent>();
    registry.RegisterClass<TWClass_GrainConfAreometerDefaultTimesSet, TWFRM_GrainConfAreometerDefaultTimesSet>();
    // From here to the Koehn analysis come the pages of the grain-size analyses themselves, no
    // longer those of their configuration.
    registry.RegisterClass<TWClass_GrainMain, TWFRM_GrainMain>();
    registry.RegisterClass<TWClass_GrainAddon, TWFRM_GrainAddon>();
    registry.RegisterClass<TWClass_GrainChartSetup, TWFRM_GrainChartSetup>();
    registry.RegisterClass<TWClass_GrainFilterAnalysis, TWFRM_GrainFilterAnalysis>();
    registry.RegisterClass<TWClass_GrainAlluviumAnalysis, TWFRM_GrainAlluviumAnalysis>();
    registry.RegisterClass<TWClass_GrainKoehnAnalysis, TWFRM_GrainKoehnAnalysis>();
    // The ground-description configuration.
    registry.RegisterClass<TWClass_UGL_Conf, TWFRM_HintEigenschaften>();
    // The same pattern as for the grain sizes: first the lists with the collection frame, then the
    // entries with their own pages.
    registry.RegisterClass<TWClass_UGL_Conf_Standards, TWFRM_Collection>();
    registry.RegisterClass<TWClass_UGL_Conf_Properties, TWFRM_Collection>();
    registry.RegisterClass<TWClass_UGL_Conf_GroundTypes, TWFRM_Collection>();
    registry.RegisterClass<TWClass_UGL_Conf_PropertyLinks, TWFRM_Collection>();
    registry.RegisterClass<TWClass_UGL_Conf_MaskHeaders, TWFRM_Collection>();
    // Only the Extended list uses the collection frame. TWClass_UGL_Conf_TransStyleSheets has a
    // page of its own below, despite its plural name.
    registry.RegisterClass<TWClass_UGL_Conf_ExtendedTransStyleSheets, TWFRM_Collection>();
    registry.RegisterClass<TWClass_UGL_Conf_DescriptionTypes, TWFRM_Collection>();
    registry.RegisterClass<TWClass_UGL_Conf_DefaultMacros, TWFRM_Collection>();
    registry.RegisterClass<TWClass_UGL_Conf_Standard, TWFRM_UGL_Conf_Standard>();
    registry.RegisterClass<TWClass_UGL_Conf_Property, TWFRM_UGL_Conf_Property>();
    registry.RegisterClass<TWClass_UGL_Conf_GroundType, TWFRM_UGL_Conf_GroundType>();
    registry.RegisterClass<TWClass_UGL_Conf_PropertyLink, TWFRM_UGL_Conf_PropertyLink>();
    registry.RegisterClass<TWClass_UGL_Conf_DescriptionType, TWFRM_UGL_Conf_DescriptionType>();
    registry.RegisterClass<TWClass_UGL_Conf_TransStyleSheets, TWFRM_UGL_Conf_TransStyleSheets>();
    registry.RegisterClass<TWClass_UGL_Conf_TransStyleSheet, TWFRM_UGL_Conf_TransStyleSheet>();
    registry.RegisterClass<TWClass_UGL_Conf_DefaultMacro, TWFRM_UGL_Conf_DefaultMacro>();
    // Another plural name with its own page. It is a different class from TWClass_UGL_Samples,
    // which gets the general frame.
    registry.RegisterClass<TWClass_UGL_Conf_Samples, TWFRM_UGL_Conf_Samples>();
    registry.RegisterClass<TWClass_UGL_Conf_MaskHeader, TWFRM_UGL_Conf_MaskHeader>();
    // The ground descriptions of a location object.
    registry.RegisterClass<TWClass_UGL_Boreholes, TWFRM_Collection>();
    registry.RegisterClass<TWClass_UGL_Layers, TWFRM_Collection>();
    registry.RegisterClass<TWClass_UGL_SubLayers, TWFRM_Collection>();
    registry.RegisterClass<TWClass_UGL_GroundTypes, TWFRM_Collection>();
    registry.RegisterClass<TWClass_UGL_LayerData, TWFRM_HintEigenschaften>();
    registry.RegisterClass<TWClass_UGL_Samples, TWFRM_HintEigenschaften>();
    registry.RegisterClass<TWClass_UGL_Borehole, TWFRM_UGL_Borehole>();
    registry.RegisterClass<TWClass_UGL_Layer, TWFRM_UGL_Layer>();
    // Layers and sublayers share one page, so a change to TWFRM_UGL_Layer affects both classes and
    // has to work for either.
    registry.RegisterClass<TWClass_UGL_SubLayer, TWFRM_UGL_Layer>();
    registry.RegisterClass<TWClass_UGL_GroundType, TWFRM_UGL_GroundType>();

    // The analysis configuration.
    registry.RegisterClass<TWClass_Torvid_Config, TWFRM_Torvid_Config>();
    // Classes with the prefix TWClass_Torvid_ belong to the configuration, those with
    // TWClass_TorvidO_ to the data of the location objects. Many names differ only in that O, as
    // TWClass_Torvid_Analyse here and TWClass_TorvidO_Analyse further down, and each side has its
    // own frame.
    registry.RegisterClass<TWClass_Torvid_Analyse, TWFRM_Torvid_Analyse>();
    registry.RegisterClass<TWClass_Torvid_Analyse_ExeResultType, TWFRM_Torvid_Analyse_ExeResultType>();
    registry.RegisterClass<TWClass_Torvid_AnalyseRef, TWFRM_Torvid_AnalyseRef>();
    registry.RegisterClass<TWClass_Torvid_InputObject, TWFRM_Torvid_InputObject>();
    registry.RegisterClass<TWClass_Torvid_Analyse_Model, TWFRM_Torvid_Analyse_Model>();
    registry.RegisterClass<TWClass_Torvid_Analyse_Norm, TWFRM_Torvid_Analyse_Norm>();
    registry.RegisterClass<TWClass_Torvid_ParameterTranslation, TWFRM_Torvid_ParameterTranslation>();
    registry.RegisterClass<TWClass_Torvid_Unit, TWFRM_Torvid_Unit>();
    registry.RegisterClass<TWClass_Torvid_UnitSystem, TWFRM_Torvid_UnitSystem>();
    registry.RegisterClass<TWClass_Torvid_FoundationType, TWFRM_Torvid_FoundationType>();
    registry.RegisterClass<TWClass_Torvid_FoundationClass, TWFRM_Torvid_FoundationClass>();
    registry.RegisterClass<TWClass_Torvid_Analyse_FD_Type, TWFRM_Torvid_Analyse_FD_Type>();
    registry.RegisterClass<TWClass_Torvid_Analyse_GM_GBehaviour, TWFRM_Torvid_Analyse_GM_GBehaviour>();
    registry.RegisterClass<TWClass_Torvid_UnitConfig, TWFRM_HintEigenschaften>();
    // From here on the configuration's lists, all with the collection frame; the pages of single
    // entries are registered above.
    registry.RegisterClass<TWClass_Torvid_Analyses, TWFRM_Collection>();
    registry.RegisterClass<TWClass_Torvid_Analyse_GM_GBehaviours, TWFRM_Collection>();
    registry.RegisterClass<TWClass_Torvid_Analyse_Models, TWFRM_Collection>();
    registry.RegisterClass<TWClass_Torvid_Analyse_Norms, TWFRM_Collection>();
    registry.RegisterClass<TWClass_Torvid_Analyse_ExeResultTypes, TWFRM_Collection>();
    registry.RegisterClass<TWClass_Torvid_FoundationTypes, TWFRM_Collection>();
    registry.RegisterClass<TWClass_Torvid_FoundationClasses, TWFRM_Collection>();
    registry.RegisterClass<TWClass_Torvid_ParameterTranslations, TWFRM_Collection>();
    // Shown as a collection although its name is no plural; the page for
    // TWClass_Torvid_Analyse_FD_Type is registered separately above.
    registry.RegisterClass<TWClass_Torvid_Analyse_FD, TWFRM_Collection>();
    registry.RegisterClass<TWClass_Torvid_Units, TWFRM_Collection>();
    registry.RegisterClass<TWClass_Torvid_UnitSystems, TWFRM_Collection>();
    registry.RegisterClass<TWClass_Torvid_AnalyseRefs, TWFRM_Collection>();
    registry.RegisterClass<TWClass_Torvid_InputObjects, TWFRM_Collection>();
    registry.RegisterClass<TWClass_Torvid_DrivingSystems, TWFRM_Collection>();

    // The analysis data of the location objects.
    registry.RegisterClass<TWClass_TorvidO_GroundMass, TWFRM_TorvidO_GroundMass>();
    registry.RegisterClass<TWClass_TorvidO_GroundUnit, TWFRM_TorvidO_GroundUnit>();
    registry.RegisterClass<TWClass_TorvidO_Foundation, TWFRM_TorvidO_Foundation>();
    registry.RegisterClass<TWClass_TorvidO_Analyse, TWFRM_TorvidO_Analyse>();
    // This list has its own page, unlike TWClass_Torvid_Analyse_Norms in the configuration, which
    // uses the collection frame.
    registry.RegisterClass<TWClass_TorvidO_ModelNorms, TWFRM_TorvidO_ModelNorms>();
    registry.RegisterClass<TWClass_TorvidO_ModelNorm, TWFRM_TorvidO_ModelNorm>();
    registry.RegisterClass<TWClass_TorvidO_AnalyseExecute, TWFRM_TorvidO_AnalyseExecute>();
    registry.RegisterClass<TWClass_TorvidO_Analyse_ExeResults, TWFRM_TorvidO_Analyse_ExeResults>();
    // In spite of its TWFrame_ prefix this class stands on the model side of the pair, and the
    // general frame is what is shown for it.
    registry.RegisterClass<TWFrame_TorvidO_AnalysePostProcessing, TWFRM_HintEigenschaften>();
    registry.RegisterClass<TWClass_TorvidO_GroundUnits, TWFRM_Collection>();
    registry.RegisterClass<TWClass_TorvidO_Analyses, TWFRM_Collection>();
    registry.RegisterClass<TWClass_TorvidO_Foundations, TWFRM_Collection>();
    // The one class here whose header comes from the measurements model and not from the
    // geotechnical one.
    registry.RegisterClass<TWClass_InputPropertiesValuesCollection, TWFRM_Collection>();
}
