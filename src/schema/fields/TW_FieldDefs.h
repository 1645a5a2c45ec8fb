#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_FieldDef;

// The ordered field definitions of one table structure, measurement data type, structure
// definition or query result. The items are field definitions with ident 0; their order is the
// column order. Names are compared ignoring case; indexes are 0-based, -1 is "not found".
class TWClass_FieldDefs : public TW_Borlex
{
    BORLEX_CLASS(TWClass_FieldDefs)

    void InitProperties() override;

    // None for an index outside the list.
    TWClass_FieldDef* FieldDef(qsizetype index) const;

    qsizetype FindFieldIndex(const QString& name) const;
    bool FindFieldIndex(const QString& name, qsizetype& index) const;
    TWClass_FieldDef* FindFieldDef(const QString& name) const;
    TWClass_FieldDef* FindFieldDef(const QString& name, qsizetype& index) const;

    // Appends a field with every stored column of a structure row set; the length is taken modulo
    // 256. Returns the new field.
    TWClass_FieldDef* AddField(const QString& name, const QString& type, int32_t physicalType,
                               const QString& defaultValue, const QString& format, const QString& unit,
                               const QString& group, const QString& dictionary, const QString& longName,
                               uint32_t options, uint16_t counter, uint8_t decimals, int32_t length);
    TWClass_FieldDef* AddField(const QString& name, const QString& type, const QString& longName,
                               uint32_t options, uint16_t counter, uint8_t decimals, int32_t length);
};
