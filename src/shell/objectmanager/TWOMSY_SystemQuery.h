#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

#include <QString>

// One system query of the query-definition folder, named by its file.
class TWOMSY_SystemQuery : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMSY_SystemQuery)

    void InitRuntimeFields() override;
    // The file name without folder and extension.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_Query; }
    void GetMethodList() override;

    // The full path of the ".WSQ" file.
    QString FileName;
};
