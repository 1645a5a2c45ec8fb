#pragma once

#include "foundation/model/TW_Borlex.h"

// The "Processing options" node of a site plan's parameters: its page edits the label
// placement options of the parameters. It has no properties of its own.
class TWClass_SiteplanCalculationOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SiteplanCalculationOptions)

    enum : uint8_t
    {
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Processing options".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 117; }

};
