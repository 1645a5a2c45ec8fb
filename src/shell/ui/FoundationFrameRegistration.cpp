#include "foundation/ui/FoundationFrameRegistration.h"

#include "foundation/model/TWHint_DblClickSelect.h"
#include "foundation/text/TW_LocalizeString.h"
#include "foundation/text/TW_StringList.h"
#include "foundation/ui/TWFRM_HintDblClickSelect.h"
#include "foundation/ui/TWFRM_LocalizeString.h"
#include "foundation/ui/TWFRM_TableStructuresRef.h"
#include "shell/ui/TBorlexFrameClasses.h"

void RegisterFoundationFrameClasses(TBorlexFrameClasses& registry)
{
    registry.RegisterClass<TWClass_LocalizeString, TWFRM_LocalizeString>();
    // The string lists that get a frame are the table lists of object types.
    registry.RegisterClass<TWClass_StringList, TWFRM_TableStructuresRef>();
    registry.RegisterClass<TWHint_DblClickSelect, TWFRM_HintDblClickSelect>();
}
