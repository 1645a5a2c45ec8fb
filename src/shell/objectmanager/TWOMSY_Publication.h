#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

#include <QString>

// One publication file (".WPC") below the publications node: the file's name without folder and
// extension.
class TWOMSY_Publication : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMSY_Publication)

    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_Publication; }

    // The full path of the file.
    QString FileName;
};
