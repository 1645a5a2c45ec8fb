#include "logs/ui/LogsFrameRegistration.h"

#include "gui/TBorlexFrameClasses.h"
#include "gui/TWFRM_Collection.h"
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextMacro.h"
#include "logs/params/TW_SubLayers.h"
#include "logs/params/TW_SubLayersKUBRANParams.h"
#include "logs/params/TW_SubLayersKWEPLayers.h"
#include "logs/params/TW_SubLayersKWEPSymbols.h"
#include "logs/params/TW_SubLayersR1Layers.h"
#include "logs/params/TW_SubLayersW1InterbeddingParams.h"
#include "logs/params/TW_SubLayersW1Layers.h"
#include "logs/params/TW_SubLayersW3Layers.h"
#include "logs/params/TW_SubLayersZ1Layers.h"
#include "logs/params/TW_SubLayersZ1Symbols.h"
#include "logs/params/TW_SymbolLogDataSource.h"
#include "logs/ui/TWFRM_DataSequenceNameObj.h"
#include "logs/ui/TWFRM_DataSequenceType.h"
#include "logs/ui/TWFRM_LogSubLayers.h"
#include "logs/ui/TWFRM_LogSubLayersArea.h"
#include "logs/ui/TWFRM_LogSubLayersKUBRANParams.h"
#include "logs/ui/TWFRM_LogSubLayersSymbol.h"
#include "logs/ui/TWFRM_LogTextMacro.h"
#include "logs/ui/TWFRM_LogTextOptions.h"
#include "logs/ui/TWFRM_SubLayersW1InterbeddingParams.h"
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

    // Layer column: the sub-layer pages, the layer texts and their text macro.
    registry.RegisterClass<TWClass_SubLayers, TWFRM_LogSubLayers>();
    registry.RegisterClass<TWClass_SubLayersKWEPLayers, TWFRM_LogSubLayersArea>();
    registry.RegisterClass<TWClass_SubLayersW1Layers, TWFRM_LogSubLayersArea>();
    registry.RegisterClass<TWClass_SubLayersW3Layers, TWFRM_LogSubLayersArea>();
    registry.RegisterClass<TWClass_SubLayersR1Layers, TWFRM_LogSubLayersArea>();
    registry.RegisterClass<TWClass_SubLayersZ1Layers, TWFRM_LogSubLayersArea>();
    registry.RegisterClass<TWClass_SubLayersKWEPSymbols, TWFRM_LogSubLayersSymbol>();
    registry.RegisterClass<TWClass_SubLayersZ1Symbols, TWFRM_LogSubLayersSymbol>();
    registry.RegisterClass<TWClass_SubLayersKUBRANParams, TWFRM_LogSubLayersKUBRANParams>();
    registry.RegisterClass<TWClass_SubLayersW1InterbeddingParams, TWFRM_SubLayersW1InterbeddingParams>();
    registry.RegisterClass<TWClass_LogText, TWFRM_LogTextOptions>();
    registry.RegisterClass<TWClass_LogTextMacro, TWFRM_LogTextMacro>();
}
