#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_BorlexObjectPathItem;
class TWClass_BorlexObjectPathItems;

// The address of one object inside the model: a list of steps from a known start object.
class TWClass_BorlexObjectPath : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexObjectPath)

    void InitProperties() override;

    TWClass_BorlexObjectPathItems* ObjectPathItems() const;
    qsizetype PathItemCount() const;
    TWClass_BorlexObjectPathItem* PathItem(qsizetype index) const;

    // Appends a step and returns it.
    TWClass_BorlexObjectPathItem* AddPathItem(const QString& className, const QString& objectIdentifier,
                                              bool caseSensitiveIdentifier);
    TWClass_BorlexObjectPathItem* AddPathItem(const QString& className);

    // True, with the message of the first such step, when some step carries a state message.
    bool HasStateMessage(QString& message) const;
};
