#include "logs/ui/LogsFrameRegistration.h"

#include "gui/TBorlexFrameClasses.h"
#include "gui/TWFRM_Collection.h"
#include "logs/params/TW_Piezometer.h"
#include "logs/params/TW_Piezometers.h"
#include "logs/params/TW_SampleDrawType.h"
#include "logs/params/TW_SampleGraphicOptions.h"
#include "logs/params/TW_SampleSourceOptions.h"
#include "logs/params/TW_SampleText.h"
#include "logs/params/TW_SampleTextMacro.h"
#include "logs/params/TW_SymbolLogDataSource.h"
#include "logs/params/TW_WellGraphicLines.h"
#include "logs/params/TW_WellGraphicOptions.h"
#include "logs/params/TW_WellHorScale.h"
#include "logs/params/TW_WellSourceOptions.h"
#include "logs/params/TW_WellTableText.h"
#include "logs/params/TW_WellText.h"
#include "logs/ui/TWFRM_DataSequenceNameObj.h"
#include "logs/ui/TWFRM_DataSequenceType.h"
#include "logs/ui/TWFRM_SampleDrawType.h"
#include "logs/ui/TWFRM_SampleGraphicOptions.h"
#include "logs/ui/TWFRM_SampleSourceOptions.h"
#include "logs/ui/TWFRM_SampleText.h"
#include "logs/ui/TWFRM_SampleTextMacro.h"
#include "logs/ui/TWFRM_SymbolLogDataSource.h"
#include "logs/ui/TWFRM_WellDataSource.h"
#include "logs/ui/TWFRM_WellGraphic.h"
#include "logs/ui/TWFRM_WellGraphicLines.h"
#include "logs/ui/TWFRM_WellHorScale.h"
#include "logs/ui/TWFRM_WellPiezo.h"
#include "logs/ui/TWFRM_WellPiezometers.h"
#include "logs/ui/TWFRM_WellTableText.h"
#include "logs/ui/TWFRM_WellText.h"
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
    // The pages of the well column and of the sample column.
    registry.RegisterClass<TWClass_WellSourceOptions, TWFRM_WellDataSource>();
    registry.RegisterClass<TWClass_WellGraphicOptions, TWFRM_WellGraphic>();
    registry.RegisterClass<TWClass_WellGraphicLines, TWFRM_WellGraphicLines>();
    registry.RegisterClass<TWClass_WellHorScale, TWFRM_WellHorScale>();
    registry.RegisterClass<TWClass_Piezometer, TWFRM_WellPiezo>();
    registry.RegisterClass<TWClass_Piezometers, TWFRM_WellPiezometers>();
    registry.RegisterClass<TWClass_WellTableText, TWFRM_WellTableText>();
    registry.RegisterClass<TWClass_WellText, TWFRM_WellText>();
    registry.RegisterClass<TWClass_SampleSourceOptions, TWFRM_SampleSourceOptions>();
    registry.RegisterClass<TWClass_SampleDrawType, TWFRM_SampleDrawType>();
    registry.RegisterClass<TWClass_SampleGraphicOptions, TWFRM_SampleGraphicOptions>();
    registry.RegisterClass<TWClass_SampleText, TWFRM_SampleText>();
    registry.RegisterClass<TWClass_SampleTextMacro, TWFRM_SampleTextMacro>();
}
