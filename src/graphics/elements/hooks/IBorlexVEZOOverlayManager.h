#pragma once

class TWClass_GraphicElementar;

// The map overlay manager of the map layer, connected to the picture elements that show its
// overlays: it is told before such an element goes. Every operation is quiet by default, so that
// an element without a map layer behaves as any other.
class IBorlexVEZOOverlayManager
{
public:
    IBorlexVEZOOverlayManager() = default;
    virtual ~IBorlexVEZOOverlayManager() = default;
    IBorlexVEZOOverlayManager(const IBorlexVEZOOverlayManager&) = delete;
    IBorlexVEZOOverlayManager& operator=(const IBorlexVEZOOverlayManager&) = delete;

    // The user deletes the picture element; it is still whole.
    virtual void OVLManager_DeleteDrawPicture(TWClass_GraphicElementar* /*element*/) {}
};
