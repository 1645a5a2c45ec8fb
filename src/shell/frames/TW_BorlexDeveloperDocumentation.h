#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_BorlexClassDescriptions;

// The description of the model classes for developers: per class its number, name, description,
// numbered properties and child classes. A document of its own ("Borlex-BorlexDeveloperDocumentation"
// 1.0), saved, loaded and exchanged as class XML through the generic operations of the object
// model only.
class TWClass_BorlexDeveloperDocumentation : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexDeveloperDocumentation)

    enum : uint8_t
    {
        PropBorlexClassDescriptions = 1,
    };

    void InitProperties() override;
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Refuses a stream of another type or of a newer major version.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;

    TWClass_BorlexClassDescriptions* BorlexClassDescriptions() const;
};

// The class descriptions; items of other classes are not kept.
class TWClass_BorlexClassDescriptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexClassDescriptions)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
};
