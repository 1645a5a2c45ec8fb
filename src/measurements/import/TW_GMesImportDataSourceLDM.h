#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_StringList;

// The layout of a source with one row per measured value: the columns that together identify a
// sample, the column naming the parameter and the column holding its value.
class TWClass_GMesImportDataSourceLDM : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GMesImportDataSourceLDM)

    enum : uint8_t
    {
        PropGroupFields = 1,
        PropParameterField = 2,
        PropValueField = 3,
    };

    void InitProperties() override;

    TWClass_StringList* GroupFields() const;
    QString ParameterField() const { return GetPVString(PropParameterField); }
    void SetParameterField(const QString& name) { SetPVString(PropParameterField, name); }
    QString ValueField() const { return GetPVString(PropValueField); }
    void SetValueField(const QString& name) { SetPVString(PropValueField, name); }
};
