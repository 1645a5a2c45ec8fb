#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <memory>

class TWClass_BorlexObject;
class TWClass_ObjectTypeDefinitions;

// A location object read once and reused by the graphics, formulas and depth calculations that
// need it. The entry owns the object (and frees it with itself) unless another owner keeps it.
class TWClass_LoadedBorlexObject : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LoadedBorlexObject)

    TWClass_LoadedBorlexObject();
    ~TWClass_LoadedBorlexObject() override;

    // Takes the object; owned when HoldBorlexObjectInstance is set afterwards (the default).
    // Objects are not prepared for drawing here: there are no graphics of location objects yet.
    void Initialize(TWClass_BorlexObject* borlexObject, bool prepareObjectForGraphic,
                    const QString& unitSystem);
    TWClass_BorlexObject* LoadedObject() const { return FLoadedObject; }
    bool HoldBorlexObjectInstance() const { return FHoldBorlexObjectInstance; }
    void SetHoldBorlexObjectInstance(bool hold) { FHoldBorlexObjectInstance = hold; }

    QString ObjectDescriptor() const;
    double Elevation() const;
    QString ObjectINVID() const;
    QString ObjectPrjID() const;
    TWClass_ObjectTypeDefinitions* ObjectTypeDefinitions() const;
    int32_t GetLanguageID() const override;

private:
    TWClass_BorlexObject* FLoadedObject = nullptr;
    bool FHoldBorlexObjectInstance = true;
};
