/*
 * Fills the registry passed in with pairs of a mask class and the frame class that belongs to it,
 * covering the mask, its pages and its items. It creates no frames and keeps no state of its own.
 */
#include "editor/ui/EditorFrameRegistration.h"

#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Button.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_EditValidDictionary.h"
#include "editor/masks/TW_MaskItem_EditValidFloat.h"
#include "editor/masks/TW_MaskItem_EditValidFormat.h"
#include "editor/masks/TW_MaskItem_EditValidLookup.h"
#include "editor/masks/TW_MaskItem_EditValidRange.h"
#include "editor/masks/TW_MaskItem_Label.h"
#include "editor/masks/TW_MaskItem_Position.h"
#include "editor/masks/TW_MaskItem_Radio.h"
#include "editor/masks/TW_MaskPage.h"
#include "editor/ui/TWFRM_MaskFrames.h"
#include "gui/TBorlexFrameClasses.h"

// The first template argument is the mask class, the second its frame. Both are resolved at
// compile time, so a new pair also needs the header of each class included above.
void RegisterEditorFrameClasses(TBorlexFrameClasses& registry)
{
    registry.RegisterClass<TWClass_Mask, TWFRM_Mask>();
    registry.RegisterClass<TWClass_MaskPage, TWFRM_MaskPage>();
    registry.RegisterClass<TWClass_MaskItem_Position, TWFRM_MaskItem_Position>();
    registry.RegisterClass<TWClass_MaskItem_Edit, TWFRM_MaskItem_Edit>();
    // Each validating edit is registered with a frame of its own beside the pair for the plain
    // edit.
    registry.RegisterClass<TWClass_MaskItem_EditValidFloat, TWFRM_MaskItem_EditValidFloat>();
    registry.RegisterClass<TWClass_MaskItem_EditValidRange, TWFRM_MaskItem_EditValidRange>();
    registry.RegisterClass<TWClass_MaskItem_EditValidFormat, TWFRM_MaskItem_EditValidFormat>();
    registry.RegisterClass<TWClass_MaskItem_EditValidLookup, TWFRM_MaskItem_EditValidLookup>();
    registry.RegisterClass<TWClass_MaskItem_EditValidDictionary, TWFRM_MaskItem_EditValidDictionary>();
    registry.RegisterClass<TWClass_MaskItem_Label, TWFRM_MaskItem_Label>();
    registry.RegisterClass<TWClass_MaskItem_Radio, TWFRM_MaskItem_Radio>();
    registry.RegisterClass<TWClass_MaskItem_Button, TWFRM_MaskItem_Button>();
}
