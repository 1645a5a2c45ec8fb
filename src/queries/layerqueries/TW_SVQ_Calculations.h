#pragma once

#include "foundation/model/TW_Borlex.h"
#include "queries/layerqueries/SV_QTC.h"

#include <QStringList>

#include <cstdint>

class TWClass_SVQ_Calculation;

// The calculations of a layer query.
class TWClass_SVQ_Calculations : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_Calculations)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Calculations".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 46; }

    TWClass_SVQ_Calculation* Calculation(qsizetype index) const;
    TWClass_SVQ_Calculation* FindCalculation(uint16_t id) const;
    // "<name> [<id>]" for every calculation the filter shows, in collection order.
    void GetOperationList(QStringList& list, TSVQ_CalculationBasis filter) const;
};
