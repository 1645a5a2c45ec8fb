#pragma once

#include <QString>
#include <QTemporaryDir>

#include <cstdint>

class TWClass_FieldDef;
class TWClass_MeasurementDataType;

namespace MesEditTestSupport {

// A registry file of the test's own for the lifetime of the scope, so that stored values of other
// tests never leak in.
class TMesEditRegistryScope
{
public:
    TMesEditRegistryScope();
    ~TMesEditRegistryScope();
    TMesEditRegistryScope(const TMesEditRegistryScope&) = delete;
    TMesEditRegistryScope& operator=(const TMesEditRegistryScope&) = delete;

private:
    QTemporaryDir FDir;
    QString FPrevious;
};

// A numeric parameter (20 digits, 2 decimals) in the data type's first parameter group, which is
// made ("MAIN", visible) when there is none.
TWClass_FieldDef* AddNumberParameter(TWClass_MeasurementDataType& dataType, const QString& name, uint32_t id);

} // namespace MesEditTestSupport
