#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

#include <QString>

// One fill-pattern file.
class TWOMSY_Sign : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMSY_Sign)

    void InitRuntimeFields() override;
    QString GetUserClassName() const override { return SgnDesc; }
    int32_t ClassImageIndex() const override { return PR_Signature; }
    void GetMethodList() override;

    QString SgnDesc;
    QString PhysFileName;
};
