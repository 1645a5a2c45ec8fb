#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

#include <QString>

// One data type of the system measurement description.
class TWOMSY_DataType : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMSY_DataType)

    void InitRuntimeFields() override;
    // The data type's name in the user language, else its code.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_Datentyp; }
    void GetMethodList() override;

    QString DataTypeDesc;
};
