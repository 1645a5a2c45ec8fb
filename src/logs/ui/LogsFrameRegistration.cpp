#include "logs/ui/LogsFrameRegistration.h"

#include "gui/TBorlexFrameClasses.h"
#include "gui/TWFRM_Collection.h"
#include "logs/params/TW_GraphicObjectLink.h"
#include "logs/params/TW_LegendMacro.h"
#include "logs/params/TW_LegendMacros.h"
#include "logs/params/TW_SymbolLogDataSource.h"
#include "logs/ui/TWFRM_DataSequenceNameObj.h"
#include "logs/ui/TWFRM_DataSequenceType.h"
#include "logs/ui/TWFRM_LegendMacro.h"
#include "logs/ui/TWFRM_MObjectFrameLink.h"
#include "logs/ui/TWFRM_SymbolLogDataSource.h"
#include "schema/datasequences/TW_DataSequenceNameObj.h"
#include "schema/datasequences/TW_DataSequenceNameObjs.h"
#include "schema/datasequences/TW_DataSequenceType.h"
#include "schema/datasequences/TW_DataSequenceTypes.h"

void RegisterLogsFrameClasses(TBorlexFrameClasses& registry)
{
    registry.RegisterClass<TWClass_DataSequenceTypes, TWFRM_Collection>();
    registry.RegisterClass<TWClass_DataSequenceType, TWFRM_DataSequenceType>();
    registry.RegisterClass<TWClass_DataSequenceNameObjs, TWFRM_Collection>();
    registry.RegisterClass<TWClass_DataSequenceNameObj, TWFRM_DataSequenceNameObj>();
    registry.RegisterClass<TWClass_SymbolLogDataSource, TWFRM_SymbolLogDataSource>();
    registry.RegisterClass<TWClass_LegendMacro, TWFRM_LegendMacro>();
    registry.RegisterClass<TWClass_LegendMacros, TWFRM_Collection>();
    registry.RegisterClass<TWClass_GraphicObjectLink, TWFRM_MObjectFrameLink>();
}
