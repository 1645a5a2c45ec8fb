#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// Which samples get descriptions of their own: the comma-separated sample types (empty: all).
class TWClass_UGL_Conf_Samples : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Conf_Samples)

    enum : uint8_t
    {
        PropSampleTypes = 1,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 77; }

    QString SampleTypes() const { return GetPVString(PropSampleTypes); }
    void SetSampleTypes(const QString& value) { SetPVString(PropSampleTypes, value); }
};
