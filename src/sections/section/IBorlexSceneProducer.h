#pragma once

class TWClass_SectionScene;
class TWClass_SitePlanScene;

// The owner of a scene list (a cross section or a site plan): a scene just added to the list asks
// it for its id, or for its layer.
class IBorlexSceneProducer
{
public:
    virtual ~IBorlexSceneProducer() = default;

    // The scene takes the first free id and every object of the owner shows it. Raises when all
    // ids are taken; the scene then keeps the id it had.
    virtual void AssignFreeSceneID(TWClass_SectionScene& scene) = 0;
    // Makes the scene's layer (every scene's: none) exist in the graphic and names it, while the
    // owner works with its scenes.
    virtual void CheckSitePlanLayers(TWClass_SitePlanScene* /*scene*/) {}
};
