/*
 * Declares a node without data of its own, which adds only caption, image, default command and
 * command list to TWOM_Elementar.
 */
#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

// The grain-size (particle size) configuration.
class TWOMSY_GrainConfiguration : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMSY_GrainConfiguration)

    void InitRuntimeFields() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_GrainConfig; }
    void GetMethodList() override;
};
