#pragma once

// Measured-value events: rules that report a measured value beyond (or inside) a band or a limit
// to a receiver, with the field assignments the receiver is to make on the value's record.

#include "foundation/model/TW_Borlex.h"

#include <QStringList>

#include <functional>
#include <memory>

class TWClass_Dictionary;
class TWClass_EventFieldActions;
class TWClass_FieldDefs;

enum TEventTrigger : uint8_t
{
    mvet_OnExceed = 0,
    mvet_OnBelow = 1,
    mvet_OnExceedOrBelow = 2,
    mvet_OnGoodValue = 3,
};

// What a fired event reports.
enum TValueCheckType : uint8_t
{
    cvt_ToLow = 0,
    cvt_ToHigh = 1,
    cvt_GoodVal = 2,
};

// The receiver of a fired event: the kind, the sample id, the destination data type and the
// "field=value" list of the event's field actions.
using TValueCheckEvent =
    std::function<void(TValueCheckType violationType, int32_t smpid, const QString& datTypDesc,
                       const QStringList& valueList)>;

class TWClass_RegressionMesValueEvent : public TW_Borlex
{
    BORLEX_CLASS(TWClass_RegressionMesValueEvent)

    enum : uint8_t
    {
        PropEventTrigger = 1,
        PropEventDestDataType = 2,
        PropEventFieldActions = 3,
    };

    void InitProperties() override;
    // A new trigger by the owner: beyond either band below a regression or a generator, else
    // above the limit.
    void CheckPropertyValues() override;
    void AfterComplete() override;
    // "Event".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 440; }

    TEventTrigger EventTrigger() const { return TEventTrigger(GetPVByte(PropEventTrigger)); }
    void SetEventTrigger(TEventTrigger value) { SetPVByte(PropEventTrigger, value); }
    QString EventDestDataType() const { return GetPVString(PropEventDestDataType); }
    void SetEventDestDataType(const QString& value) { SetPVString(PropEventDestDataType, value); }
    TWClass_EventFieldActions* EventFieldActions() const;

    // One "field=value" entry per field action.
    void PrepareFieldValueList(QStringList& list) const;
    // Adds the measurement data types of the database the enclosing object frame has open;
    // nothing without frame or database.
    void GetPossibleDataTypes(QStringList& list) const;
    // The fields of the destination data type in that database; empty when any is missing.
    void GetPossibleDestFieldNames(QStringList& list) const;
    // The code list of a field of the destination data type, loaded through the dictionary
    // registry when it is not loaded yet; none when the frame's database, the data type, the field
    // or its code list is missing. Raises when the code list is registered but cannot be read.
    TWClass_Dictionary* DestFieldDictionary(const QString& fieldName) const;

private:
    // The complete field list of the destination data type; none when it cannot be found.
    std::unique_ptr<TWClass_FieldDefs> DestFieldDefs() const;

    bool FTriggerCreated = false;
};

class TWClass_RegressionMesValueEvents : public TW_Borlex
{
    BORLEX_CLASS(TWClass_RegressionMesValueEvents)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Events".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 441; }

    TWClass_RegressionMesValueEvent* Event(qsizetype index) const;

    // The band form: the value against the low and the high band, each only where it is checked.
    // A value on a band is neither beyond nor good.
    void CheckAndFireEvents(int32_t smpid, bool checkHighBand, bool checkLowBand, double lowValue, double highValue,
                            double checkValue, const TValueCheckEvent& callback) const;
    // The limit form: only the triggers above and below fire.
    void CheckAndFireEvents(int32_t smpid, double limitValue, double checkValue, const TValueCheckEvent& callback) const;
};
