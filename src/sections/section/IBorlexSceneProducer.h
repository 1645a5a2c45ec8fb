#pragma once

class TWClass_SectionScene;

// The owner of a scene list (a cross section): a scene just added to the list asks it for its id.
class IBorlexSceneProducer
{
public:
    virtual ~IBorlexSceneProducer() = default;

    // The scene takes the first free id and every object of the owner shows it. Raises when all
    // ids are taken; the scene then keeps the id it had.
    virtual void AssignFreeSceneID(TWClass_SectionScene& scene) = 0;
};
