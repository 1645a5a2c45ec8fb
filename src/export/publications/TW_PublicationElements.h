#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

// The ordered elements of a publication; each element keeps its own class number.
class TWClass_PublicationElements : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PublicationElements)

    void InitProperties() override;
    // "Publication Items".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 58; }
};
