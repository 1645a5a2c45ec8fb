#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

#include <QString>

// One system query file (".WSQ") below the system-queries node: the file's name without folder and
// extension; its command opens the query in the property dialog, for editing with system editing,
// else to view.
class TWOMSY_SystemQuery : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMSY_SystemQuery)

    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return I_SysQuery; }
    void GetMethodList() override;

    // The full path of the file.
    QString FileName;
};
