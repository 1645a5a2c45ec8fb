/*
 * Records each reported element with its class name, read during the call while the element can
 * still be used; a null element gets an empty name, which keeps both lists aligned.
 */
#include "TW_FakeOverlayManager.h"

#include "graphics/elements/base/TW_GraphicElementar.h"

void TW_FakeOverlayManager::OVLManager_DeleteDrawPicture(TWClass_GraphicElementar* element)
{
    DeletedElements.push_back(element);
    DeletedNames.push_back(element ? element->GetUserClassName() : QString());
}
