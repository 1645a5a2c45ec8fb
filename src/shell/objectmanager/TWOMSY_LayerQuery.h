#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

#include <QString>

// One layer-query file (".WLQ") of the search folders below the layer-queries node: the file's
// name without folder and extension.
class TWOMSY_LayerQuery : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMSY_LayerQuery)

    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_SVQuery; }
    void GetMethodList() override;

    // True in system-edit mode, otherwise when the file does not lie in the system folder of the
    // layer queries (the user's own query).
    bool AllowEdit() const;

    // The full path of the file.
    QString PhysFileName;
};
