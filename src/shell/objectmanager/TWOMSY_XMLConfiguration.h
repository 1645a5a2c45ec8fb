#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

// The XML configuration.
class TWOMSY_XMLConfiguration : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMSY_XMLConfiguration)

    void InitRuntimeFields() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_XML; }
    void GetMethodList() override;
};
