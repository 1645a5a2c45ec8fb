#include "logs/ui/LogsFrameRegistration.h"

#include "gui/TBorlexFrameClasses.h"
#include "gui/TWFRM_Collection.h"
#include "logs/params/TW_LayerSign.h"
#include "logs/params/TW_LayerSignLevel.h"
#include "logs/params/TW_LogDataSource.h"
#include "logs/params/TW_LogFilters.h"
#include "logs/params/TW_LogGraphic.h"
#include "logs/params/TW_LogLayerQuery.h"
#include "logs/params/TW_LogLayers.h"
#include "logs/params/TW_LogLines.h"
#include "logs/params/TW_LogPlasticity.h"
#include "logs/params/TW_LogTable.h"
#include "logs/params/TW_MainLayers.h"
#include "logs/params/TW_SymbolLogDataSource.h"
#include "logs/ui/TWFRM_DataSequenceNameObj.h"
#include "logs/ui/TWFRM_DataSequenceType.h"
#include "logs/ui/TWFRM_LogDataSource.h"
#include "logs/ui/TWFRM_LogDrawType.h"
#include "logs/ui/TWFRM_LogFilters.h"
#include "logs/ui/TWFRM_LogLayerQuery.h"
#include "logs/ui/TWFRM_LogLayers.h"
#include "logs/ui/TWFRM_LogLines.h"
#include "logs/ui/TWFRM_LogMainLayers.h"
#include "logs/ui/TWFRM_LogPlasticity.h"
#include "logs/ui/TWFRM_LogSign.h"
#include "logs/ui/TWFRM_LogSignLevel.h"
#include "logs/ui/TWFRM_LogTableType.h"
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
    // Layer column pages: data source, layer query, drawing type, text surround, layers, main layers,
    // signatures, sign levels, plasticity, centre and termination lines, filters.
    registry.RegisterClass<TWClass_LogDataSource, TWFRM_LogDataSource>();
    registry.RegisterClass<TWClass_LogLayerQuery, TWFRM_LogLayerQuery>();
    registry.RegisterClass<TWClass_LogGraphic, TWFRM_LogDrawType>();
    registry.RegisterClass<TWClass_LogTable, TWFRM_LogTableType>();
    registry.RegisterClass<TWClass_LogLayers, TWFRM_LogLayers>();
    registry.RegisterClass<TWClass_MainLayers, TWFRM_LogMainLayers>();
    registry.RegisterClass<TWClass_LayerSign, TWFRM_LogSign>();
    registry.RegisterClass<TWClass_LayerSignLevel, TWFRM_LogSignLevel>();
    registry.RegisterClass<TWClass_LogPlasticity, TWFRM_LogPlasticity>();
    registry.RegisterClass<TWClass_LogLines, TWFRM_LogLines>();
    registry.RegisterClass<TWClass_LogFilters, TWFRM_LogFilters>();
}
