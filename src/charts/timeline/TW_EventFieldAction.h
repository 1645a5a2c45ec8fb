#pragma once

// One field assignment a measured-value event asks its receiver to make: the field of the
// event's destination data type and the value (a dictionary code where the field has a code list).

#include "foundation/model/TW_Borlex.h"

#include <QStringList>

class TBorlexStringList;

class TWClass_EventFieldAction : public TW_Borlex
{
    BORLEX_CLASS(TWClass_EventFieldAction)

    enum : uint8_t
    {
        PropEventDestField = 1,
        PropEventValue = 2,
    };

    void InitProperties() override;
    // "Field --> Value" when both are set, else "Data field".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }

    QString EventDestField() const { return GetPVString(PropEventDestField); }
    void SetEventDestField(const QString& value) { SetPVString(PropEventDestField, value); }
    QString EventValue() const { return GetPVString(PropEventValue); }
    void SetEventValue(const QString& value) { SetPVString(PropEventValue, value); }

    // The fields of the enclosing event's destination data type in the frame's database; empty
    // when any of them is missing.
    void GetPossibleDestFieldNames(QStringList& list) const;
    // The code list of the destination field: list receives every code's long text with the code
    // object (a TWClass_DictionaryCode), and itemIndex the position of the code whose code equals
    // the value (letter case ignored), -1 when none. False, with an empty list, when the field has
    // no code list or the field, its data type or the frame's database is missing.
    bool GetPossibleEventCodes(TBorlexStringList& list, int& itemIndex) const;
};

class TWClass_EventFieldActions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_EventFieldActions)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Data fields".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }

    TWClass_EventFieldAction* Action(qsizetype index) const;
    TWClass_EventFieldAction* AddAction(const QString& field, const QString& value);
};
