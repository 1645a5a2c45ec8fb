#pragma once

#include <QString>

#include <cstdint>
#include <memory>

class TMEMClass_MesValueExtension;

// One stored value of a record: the field's index in its table, the value text and the value's
// extension, which the entry owns (none when the value has no extension).
class TMEMClass_RecordValue
{
public:
    TMEMClass_RecordValue();
    explicit TMEMClass_RecordValue(uint16_t fieldIndex, const QString& value = QString());
    ~TMEMClass_RecordValue();
    TMEMClass_RecordValue(const TMEMClass_RecordValue&) = delete;
    TMEMClass_RecordValue& operator=(const TMEMClass_RecordValue&) = delete;

    uint16_t FieldIndex = 0;
    QString Value;

    TMEMClass_MesValueExtension* MesValExt() const { return FMesValExt.get(); }
    // The extension, created empty when there is none.
    TMEMClass_MesValueExtension* MesValueExtensionNeed();
    void MesValueExtensionClear();
    // Field index, value and a copy of the source's extension (or none, as the source).
    void AssignClass(const TMEMClass_RecordValue& source);

private:
    std::unique_ptr<TMEMClass_MesValueExtension> FMesValExt;
};
