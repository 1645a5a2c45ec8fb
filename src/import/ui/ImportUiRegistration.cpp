/*
 * Connects the import module to the program's window and property frameworks through two
 * registration functions. One pairs command ids with factories that create the matching import
 * window. The other pairs the classes of the object conversion configuration with the frame
 * classes that edit them, and writes into the registry passed by the caller. Neither function
 * keeps any state here, and neither depends on the other having run.
 */
#include "import/ui/ImportUiRegistration.h"

#include "commands/TW_MethodHandler.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexMethodForm.h"
#include "gui/TWFRM_Collection.h"
#include "gui/TWFRM_HintEigenschaften.h"
#include "import/conversion/TW_ObjectConversion.h"
#include "import/conversion/TW_ObjectConversions.h"
#include "import/conversion/TW_ObjectConvertConfig.h"
#include "import/conversion/TW_ObjectConvertOptions.h"
#include "import/conversion/TW_SvzCodeTransformDictionaries.h"
#include "import/conversion/TW_SvzCodeTransformDictionary.h"
#include "import/conversion/TW_SvzCodeTransformItem.h"
#include "import/conversion/TW_SvzCodeTransformItems.h"
#include "import/conversion/TW_SvzCodeTransformer.h"
#include "import/ui/TWFRM_ObjectConversion.h"
#include "import/ui/TWFRM_ObjectConvertOptions.h"
#include "import/ui/TWFRM_SvzCodeTransformDictionary.h"
#include "import/ui/TWFRM_SvzCodeTransformItem.h"
#include "import/ui/TFunc_MesAutoImport.h"
#include "import/ui/TMethCheckImportValues.h"
#include "import/ui/TMethImportSon2Loc.h"
#include "import/ui/TMethImport_SEP1.h"
#include "import/ui/TMeth_ImportObjectGroup.h"
#include "import/ui/TMeth_Import_GeneralData.h"
#include "import/ui/TMeth_Import_MeasurementData.h"

void ImportUi_RegisterMethodForms()
{
    // Each factory is a lambda without captures, so registering creates no window;
    // CreateBorlexForm runs only when the lambda is called. Nothing in the call itself ties the id
    // to the form type, so the pairs must be kept matching by hand.
    RegisterMethodForm(CWT_MesAutoImport, [] { return CreateBorlexForm<TFunc_MesAutoImport>(); });
    RegisterMethodForm(CWT_ImportObjectGroup, [] { return CreateBorlexForm<TMeth_ImportObjectGroup>(); });
    RegisterMethodForm(CWT_CheckImportValues, [] { return CreateBorlexForm<TMethCheckImportValues>(); });
    RegisterMethodForm(CWT_ImportMeasurementData,
                       [] { return CreateBorlexForm<TMeth_Import_MeasurementData>(); });
    RegisterMethodForm(CWT_ImportSEP, [] { return CreateBorlexForm<TMethImport_SEP1>(); });
    RegisterMethodForm(CWT_ImportSondis, [] { return CreateBorlexForm<TMethImportSon2Loc>(); });
    RegisterMethodForm(CWT_ImportGeneralData, [] { return CreateBorlexForm<TMeth_Import_GeneralData>(); });
}

void RegisterImportFrameClasses(TBorlexFrameClasses& registry)
{
    registry.RegisterClass<TWClass_ObjectConvertConfig, TWFRM_HintEigenschaften>();
    // The three container classes (conversions, dictionaries, items) share TWFRM_Collection, while
    // the elements they are named after each get a frame of their own. A new rule container can
    // therefore reuse the collection frame, but its element class needs a separate entry.
    registry.RegisterClass<TWClass_ObjectConversions, TWFRM_Collection>();
    registry.RegisterClass<TWClass_ObjectConversion, TWFRM_ObjectConversion>();
    registry.RegisterClass<TWClass_ObjectConvertOptions, TWFRM_ObjectConvertOptions>();
    registry.RegisterClass<TWClass_SvzCodeTransformer, TWFRM_HintEigenschaften>();
    registry.RegisterClass<TWClass_SvzCodeTransformDictionaries, TWFRM_Collection>();
    registry.RegisterClass<TWClass_SvzCodeTransformDictionary, TWFRM_SvzCodeTransformDictionary>();
    registry.RegisterClass<TWClass_SvzCodeTransformItems, TWFRM_Collection>();
    registry.RegisterClass<TWClass_SvzCodeTransformItem, TWFRM_SvzCodeTransformItem>();
}
