#include "logs/ui/LogsFrameRegistration.h"

#include "gui/TBorlexFrameClasses.h"
#include "gui/TWFRM_Collection.h"
#include "logs/TW_DataSequenceNameObj.h"
#include "logs/TW_DataSequenceNameObjs.h"
#include "logs/TW_DataSequenceType.h"
#include "logs/TW_DataSequenceTypes.h"
#include "logs/ui/TWFRM_DataSequenceNameObj.h"
#include "logs/ui/TWFRM_DataSequenceType.h"

void RegisterLogsFrameClasses(TBorlexFrameClasses& registry)
{
    registry.RegisterClass<TWClass_DataSequenceTypes, TWFRM_Collection>();
    registry.RegisterClass<TWClass_DataSequenceType, TWFRM_DataSequenceType>();
    registry.RegisterClass<TWClass_DataSequenceNameObjs, TWFRM_Collection>();
    registry.RegisterClass<TWClass_DataSequenceNameObj, TWFRM_DataSequenceNameObj>();
}
