#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QStringList>

#include <cstdint>

class TWClass_SVQ_Geothermic;

// The geothermal evaluations of a layer query.
class TWClass_SVQ_Geothermics : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_Geothermics)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Geothermal energy".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 311; }

    TWClass_SVQ_Geothermic* Geothermic(qsizetype index) const;
    TWClass_SVQ_Geothermic* FindGeothermic(uint16_t id) const;
    // "<name> [<id>]" for every evaluation, in collection order.
    void GetOperationList(QStringList& list) const;
};
