#pragma once

#include <QString>
#include <QtGlobal>

// The record as outside callers write to it. The record's lifetime belongs to its owner, never
// to holders of this interface.
class IBorlexRecord
{
public:
    static constexpr char16_t InterfaceID[] = u"{AA4AA393-21F2-4144-A28D-02DBF3F9D811}";

    // As TWClass_Record::SetValue: index -1 does nothing, an empty text removes the value.
    virtual void SetValue(qsizetype index, const QString& value) = 0;

protected:
    IBorlexRecord() = default;
    ~IBorlexRecord() = default;
    IBorlexRecord(const IBorlexRecord&) = default;
    IBorlexRecord& operator=(const IBorlexRecord&) = default;
};
