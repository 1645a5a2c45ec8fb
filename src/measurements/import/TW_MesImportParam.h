#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// One assignment of an older import parameter record: a source column, the data type's field it
// feeds and the factor its numbers are multiplied by.
class TWClass_MesImportParam : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesImportParam)

    enum : uint8_t
    {
        PropSourceField = 1,
        PropDestField = 2,
        PropFactor = 3,
        PropCommand = 4,
    };

    void InitProperties() override;

    QString SourceField() const { return GetPVString(PropSourceField); }
    void SetSourceField(const QString& name) { SetPVString(PropSourceField, name); }
    QString DestField() const { return GetPVString(PropDestField); }
    void SetDestField(const QString& name) { SetPVString(PropDestField, name); }
    double Factor() const { return GetPVReal(PropFactor); }
    void SetFactor(double factor) { SetPVReal(PropFactor, factor); }
    QString Command() const { return GetPVString(PropCommand); }
    void SetCommand(const QString& command) { SetPVString(PropCommand, command); }
};
