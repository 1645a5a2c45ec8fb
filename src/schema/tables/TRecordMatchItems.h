#pragma once

#include "foundation/text/TBorlexFieldType.h"
#include "foundation/util/TBorlexObjectCollection.h"

#include <QString>

#include <cstdint>

// One pair of fields compared between an existing record and an imported one.
struct TRecordMatchItem
{
    // Field index in the imported record.
    int32_t SourceValueIndex = -1;
    // Field index in the existing record.
    int32_t DestValueIndex = -1;
    // How the two texts are compared.
    TBorlexFieldType DestFieldType = brlxft_Text;
    // Texts and memos only.
    bool MatchCaseSensitive = false;
    // Dates and time stamps only: the format of the imported texts (an import file's); empty when
    // they are "dd.mm.yyyy" already.
    QString SourceDateFormat;
};

// The field pairs that decide whether an imported record matches an existing one; owned.
class TRecordMatchItems : public TBorlexObjectCollection<TRecordMatchItem>
{
public:
    TRecordMatchItems() : TBorlexObjectCollection<TRecordMatchItem>(true) {}

    TRecordMatchItem* Add(int32_t sourceValueIndex, int32_t destValueIndex, TBorlexFieldType destFieldType,
                          bool matchCaseSensitive, const QString& sourceDateFormat = QString());
};
