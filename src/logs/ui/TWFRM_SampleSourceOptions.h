#pragma once

#include "logs/ui/TWFRM_WellSamplePage.h"

#include <QString>
#include <QStringList>

class TWClass_LoadedBorlexObject;

// The data source of a sample column: the sample kinds included or excluded and the field that
// holds them, the fields of the interval boundaries and the object number inside a multi-object
// frame. Choosing the table's default sign field stores an empty name, so that the column follows
// the table's primary sign field.
class TWFRM_SampleSourceOptions : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_SampleSourceOptions(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();

    // The sample table's default sign field, as the object reported it.
    QString DefPrbSignField;

protected:
    void SetupPage() override;
    void RefreshStates() override;
    bool ControlChanged(const TPageControl& row) override;
};

// The field names of the object's sample table (number fields only when asked), and the name of
// its default sign field; nothing without an object.
QStringList SampleTableFieldNames(const TWClass_LoadedBorlexObject* loaded, bool numbersOnly,
                                  QString& defaultSignField);
// The same of the object's table of the investigation kind (1 the object's own fields, without
// default field; 8 filters; 9 samples).
QStringList InvTableFieldNames(const TWClass_LoadedBorlexObject* loaded, uint16_t invTableType, bool numbersOnly,
                               QString& defaultSignField);
