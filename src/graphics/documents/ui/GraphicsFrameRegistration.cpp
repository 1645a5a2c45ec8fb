#include "graphics/documents/ui/GraphicsFrameRegistration.h"

#include "graphics/documents/ui/TWFRM_PaperSize.h"
#include "graphics/elements/TW_PaperSize.h"
#include "graphics/elements/TW_PaperSizes.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TWFRM_Collection.h"

void RegisterGraphicsFrameClasses(TBorlexFrameClasses& registry)
{
    registry.RegisterClass<TWClass_PaperSizes, TWFRM_Collection>();
    registry.RegisterClass<TWClass_PaperSize, TWFRM_PaperSize>();
}
