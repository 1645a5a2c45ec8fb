/*
 * Tells the registry which property frame belongs to which borehole-log definition class. Each
 * call names the object class first and its frame class second, as template arguments, so both
 * types must be known here through the includes. The function keeps no state and fills only the
 * registry it is given.
 */
#include "logs/ui/LogsFrameRegistration.h"

#include "gui/TBorlexFrameClasses.h"
#include "gui/TWFRM_Collection.h"
#include "gui/TWFRM_HintEigenschaften.h"
#include "logdata/TW_ScaleParams.h"
#include "logdata/TW_ScaleParamsAngle.h"
#include "logs/params/TW_DepthScaleAxis.h"
#include "logs/params/TW_DepthScaleGraphic.h"
#include "logs/params/TW_DepthScaleText.h"
#include "logs/params/TW_GWater.h"
#include "logs/params/TW_GWaterGraphicOptions.h"
#include "logs/params/TW_GWaterSource.h"
#include "logs/params/TW_GWaterTextOptions.h"
#include "logs/params/TW_GraphicObjectLink.h"
#include "logs/params/TW_LegendMacro.h"
#include "logs/params/TW_LegendMacros.h"
#include "logs/params/TW_SymbolLogDataSource.h"
#include "logs/ui/TWFRM_DataSequenceNameObj.h"
#include "logs/ui/TWFRM_DataSequenceType.h"
#include "logs/ui/TWFRM_DepthScaleAxis.h"
#include "logs/ui/TWFRM_DepthScalePages.h"
#include "logs/ui/TWFRM_GWaterPages.h"
#include "logs/ui/TWFRM_LegendMacro.h"
#include "logs/ui/TWFRM_LegendMacroAsText.h"
#include "logs/ui/TWFRM_MObjectFrameLink.h"
#include "logs/ui/TWFRM_ScaleParams.h"
#include "logs/ui/TWFRM_SymbolLogDataSource.h"
#include "schema/datasequences/TW_DataSequenceNameObj.h"
#include "schema/datasequences/TW_DataSequenceNameObjs.h"
#include "schema/datasequences/TW_DataSequenceType.h"
#include "schema/datasequences/TW_DataSequenceTypes.h"

void RegisterLogsFrameClasses(TBorlexFrameClasses& registry)
{
    // The list classes, here and for legend macros below, share the general TWFRM_Collection,
    // while their single elements are registered with frames of their own.
    registry.RegisterClass<TWClass_DataSequenceTypes, TWFRM_Collection>();
    registry.RegisterClass<TWClass_DataSequenceType, TWFRM_DataSequenceType>();
    registry.RegisterClass<TWClass_DataSequenceNameObjs, TWFRM_Collection>();
    registry.RegisterClass<TWClass_DataSequenceNameObj, TWFRM_DataSequenceNameObj>();
    registry.RegisterClass<TWClass_SymbolLogDataSource, TWFRM_SymbolLogDataSource>();
    // Depth scale, scale parameter and groundwater pages.
    registry.RegisterClass<TWClass_DepthScaleAxis, TWFRM_DepthScaleAxis>();
    registry.RegisterClass<TWClass_DepthScaleGraphic, TWFRM_DepthScaleGraphic>();
    registry.RegisterClass<TWClass_DepthScaleText, TWFRM_DepthScaleText>();
    registry.RegisterClass<TWClass_ScaleParams, TWFRM_ScaleParams>();
    registry.RegisterClass<TWClass_ScaleParamsAngle, TWFRM_ScaleParamsAngle>();
    // TWClass_GWater itself is paired with a frame that is not specific to groundwater; the
    // source, graphic and text classes that follow have their own pages.
    registry.RegisterClass<TWClass_GWater, TWFRM_HintEigenschaften>();
    registry.RegisterClass<TWClass_GWaterSource, TWFRM_GWaterDataSource>();
    registry.RegisterClass<TWClass_GWaterGraphicOptions, TWFRM_GWaterGraphicOptions>();
    registry.RegisterClass<TWClass_GWaterTextOptions, TWFRM_GWaterText>();
    registry.RegisterClass<TWClass_LegendMacro, TWFRM_LegendMacro>();
    // The key class here has the prefix TWFrame_, unlike the other keys, so it is easily mistaken
    // for the frame.
    registry.RegisterClass<TWFrame_LegendMacroAsText, TWFRM_LegendMacroAsText>();
    registry.RegisterClass<TWClass_LegendMacros, TWFRM_Collection>();
    // The frame is not named after its class, so a search for one name does not find the other.
    registry.RegisterClass<TWClass_GraphicObjectLink, TWFRM_MObjectFrameLink>();
}
