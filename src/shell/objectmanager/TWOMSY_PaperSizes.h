/*
 * Declares a node that stores nothing itself and only overrides caption, image, default command
 * and command list.
 */
#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

// The user-defined paper formats.
class TWOMSY_PaperSizes : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMSY_PaperSizes)

    void InitRuntimeFields() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_Pages; }
    void GetMethodList() override;
};
