#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

#include <QString>

// One installed object type.
class TWOMSY_ObjectType : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMSY_ObjectType)

    void InitRuntimeFields() override;
    // The object type's name in the user language, else its code.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_LocType; }
    void GetMethodList() override;

    QString ObjectTypeDesc;
};
