#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_MesImportInvidlist;

// The measuring points of an older import parameter record: the source column that names them and
// the list of assignments.
class TWClass_MesImportInvids : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesImportInvids)

    enum : uint8_t
    {
        PropSourceField = 1,
        PropMesImportInvidList = 2,
    };

    void InitProperties() override;

    QString SourceField() const { return GetPVString(PropSourceField); }
    void SetSourceField(const QString& name) { SetPVString(PropSourceField, name); }
    TWClass_MesImportInvidlist* MesImportInvidList() const;
};
