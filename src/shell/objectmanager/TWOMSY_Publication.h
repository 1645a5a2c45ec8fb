#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

#include <QString>

class TWClass_Publication;

// One publication file (".WPC") below the publications node: the file's name without folder and
// extension.
class TWOMSY_Publication : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMSY_Publication)

    void InitRuntimeFields() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_Publication; }
    // Edit (or view, without system editing); delete with system editing while no edit runs.
    void GetMethodList() override;
    // The loaded publication of the file; none.
    TWClass_Publication* Publication() const;

    // The full path of the file.
    QString FileName;
};
