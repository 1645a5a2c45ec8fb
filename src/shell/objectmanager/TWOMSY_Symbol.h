#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

#include <QString>

// One symbol library file.
class TWOMSY_Symbol : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMSY_Symbol)

    void InitRuntimeFields() override;
    QString GetUserClassName() const override { return SymDesc; }
    int32_t ClassImageIndex() const override { return PR_SymbolDef; }
    void GetMethodList() override;

    QString SymDesc;
    QString PhysFileName;
};
