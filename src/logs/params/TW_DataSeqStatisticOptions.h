#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

class TWClass_DataSeqStatistics;

// The statistic functions of a data-sequence serie and the protocol of their last calculation.
class TWClass_DataSeqStatisticOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeqStatisticOptions)

    enum : uint8_t
    {
        PropDataSeqStatistics = 1,
    };

    void InitProperties() override;
    // "Processing options".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 46; }

    TWClass_DataSeqStatistics* DataSeqStatistics() const;

    // Messages of the last calculation; never stored.
    QStringList Protokoll;
};
