#include "shell/ui/FoundationFrameRegistration.h"

#include "foundation/model/TWHint_DblClickSelect.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/TW_LocalizeString.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TWFRM_HintDblClickSelect.h"
#include "gui/TWFRM_LocalizeString.h"
#include "schema/ui/TWFRM_TableStructuresRef.h"

void RegisterFoundationFrameClasses(TBorlexFrameClasses& registry)
{
    registry.RegisterClass<TWClass_LocalizeString, TWFRM_LocalizeString>();
    // The string lists that get a frame are the table lists of object types.
    registry.RegisterClass<TWClass_StringList, TWFRM_TableStructuresRef>();
    registry.RegisterClass<TWHint_DblClickSelect, TWFRM_HintDblClickSelect>();
}
