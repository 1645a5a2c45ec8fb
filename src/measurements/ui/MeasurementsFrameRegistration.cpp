#include "measurements/ui/MeasurementsFrameRegistration.h"

#include "gui/TBorlexFrameClasses.h"
#include "gui/TWFRM_Collection.h"
#include "measurements/import/TW_MesImportParam.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeGroup.h"
#include "measurements/model/TW_MeasurementDataTypeLoadOptions.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/model/TW_MesProgram.h"
#include "measurements/model/TW_MesPrograms.h"
#include "measurements/model/TW_MesValueLaboratories.h"
#include "measurements/model/TW_MesValueLaboratory.h"
#include "measurements/model/TW_MesValueMatrix.h"
#include "measurements/model/TW_MesValueMatrixes.h"
#include "measurements/model/TW_MesValueMethod.h"
#include "measurements/model/TW_MesValueMethods.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyDependencies.h"
#include "measurements/model/inputproperties/TW_InputPropertyFileName.h"
#include "measurements/model/inputproperties/TW_InputPropertyRefs.h"
#include "measurements/model/inputproperties/TW_InputPropertyString.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumerics.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "measurements/ui/TWFRM_CalcFormula.h"
#include "measurements/ui/TWFRM_CompList.h"
#include "measurements/ui/TWFRM_InputProperty.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertiesValues.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertyDependence.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertyFileName.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertyRef.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertyString.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertyValue.h"
#include "measurements/ui/TWFRM_InputPropertyNumeric.h"
#include "measurements/ui/TWFRM_MeasurementDataType.h"
#include "measurements/ui/TWFRM_MeasurementDataTypeLoadOptions.h"
#include "measurements/ui/TWFRM_MeasurementFieldDef.h"
#include "measurements/ui/TWFRM_MeasurementInvType.h"
#include "measurements/ui/TWFRM_MeasurementParameterGroupsSYS.h"
#include "measurements/ui/TWFRM_MesProgram.h"
#include "measurements/ui/TWFRM_MesPrograms.h"
#include "measurements/ui/TWFRM_MesvalLabor.h"
#include "measurements/ui/TWFRM_MesvalMatrix.h"
#include "measurements/ui/TWFRM_MesvalMethod.h"
#include "measurements/ui/TWFRM_NamedCollection.h"
#include "measurements/ui/TWFRM_Plausibilities.h"
#include "measurements/ui/TWFRM_Plausibility.h"
#include "measurements/ui/TWFRM_ParameterViews.h"
#include "measurements/ui/TWFRM_MesImportParam.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_ParameterViews.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_Plausibility.h"

void RegisterMeasurementsFrameClasses(TBorlexFrameClasses& registry)
{
    registry.RegisterClass<TWClass_MeasurementDataType, TWFRM_MeasurementDataType>();
    registry.RegisterClass<TWClass_MeasurementDataTypeLoadOptions, TWFRM_MeasurementDataTypeLoadOptions>();
    registry.RegisterClass<TWClass_MeasurementInvType, TWFRM_MeasurementInvType>();
    registry.RegisterClass<TWClass_MesPrograms, TWFRM_MesPrograms>();
    registry.RegisterClass<TWClass_MesProgram, TWFRM_MesProgram>();
    // The lists of the measured-value extensions are edited with their add and delete buttons.
    registry.RegisterClass<TWClass_MesValueMethods, TWFRM_Collection>();
    registry.RegisterClass<TWClass_MesValueMatrixes, TWFRM_Collection>();
    registry.RegisterClass<TWClass_MesValueLaboratories, TWFRM_Collection>();
    registry.RegisterClass<TWClass_MesValueMethod, TWFRM_MesvalMethod>();
    registry.RegisterClass<TWClass_MesValueMatrix, TWFRM_MesvalMatrix>();
    registry.RegisterClass<TWClass_MesValueLaboratory, TWFRM_MesvalLabor>();
    registry.RegisterClass<TWClass_ParameterViews, TWFRM_ParameterViews>();
    // A field definition asks for this frame only inside a measurement description.
    registry.RegisterClass<TWClass_FieldDef, TWFRM_MeasurementFieldDef>();
    registry.RegisterClass<TWClass_MeasurementParameterGroups, TWFRM_MeasurementParameterGroupsSYS>();
    registry.RegisterClass<TWClass_MeasurementDataTypeGroup, TWFRM_NamedCollection>();
    registry.RegisterClass<TWClass_CompListGroup, TWFRM_NamedCollection>();
    // A formula of a data type or of an object table.
    registry.RegisterClass<TWClass_CalcFormula, TWFRM_CalcFormula>();
    registry.RegisterClass<TWClass_MesImportParam, TWFRM_MesImportParam>();
    // A rule of a data type or an object table, and their lists with the rule file.
    registry.RegisterClass<TWClass_Plausibility, TWFRM_Plausibility>();
    registry.RegisterClass<TWClass_Plausibilities, TWFRM_Plausibilities>();
    registry.RegisterClass<TWClass_CompList, TWFRM_CompList>();
    // The typed input parameters of the analyses: the lists with their buttons, a property and its
    // numeric definitions.
    registry.RegisterClass<TWClass_InputProperties, TWFRM_Collection>();
    registry.RegisterClass<TWClass_InputPropertyNumerics, TWFRM_Collection>();
    registry.RegisterClass<TWClass_InputProperty, TWFRM_InputProperty>();
    registry.RegisterClass<TWClass_InputPropertyNumeric, TWFRM_InputPropertyNumeric>();
    registry.RegisterClass<TWClass_InputPropertyDependencies, TWFRM_Collection>();
    registry.RegisterClass<TWClass_InputPropertyDependence, TWFRM_InputPropertyDependence>();
    registry.RegisterClass<TWClass_InputPropertyString, TWFRM_InputPropertyString>();
    registry.RegisterClass<TWClass_InputPropertyFileName, TWFRM_InputPropertyFileName>();
    registry.RegisterClass<TWClass_InputPropertyRefs, TWFRM_Collection>();
    registry.RegisterClass<TWClass_InputPropertyRef, TWFRM_InputPropertyRef>();
    registry.RegisterClass<TWClass_InputPropertyValue, TWFRM_InputPropertyValue>();
    registry.RegisterClass<TWClass_InputPropertiesValues, TWFRM_InputPropertiesValues>();
}
