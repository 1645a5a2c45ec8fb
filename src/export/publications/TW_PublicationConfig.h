#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_IDList;

// Where and when a publication is offered: the node classes (by class number) and the condition
// lines ("type=value") the node's database must meet.
class TWClass_PublicationConfig : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PublicationConfig)

    enum : uint8_t
    {
        PropConditions = 1,
        PropWOMClassIDs = 2,
    };

    void InitProperties() override;
    // "Requirements".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 25; }

    QString Conditions() const { return GetPVString(PropConditions); }
    void SetConditions(const QString& lines) { SetPVString(PropConditions, lines); }
    TWClass_IDList* WOMClassIDs() const;
};
