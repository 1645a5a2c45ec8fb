#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_IDList;

// A name with a list of ids: the layouts of a layout group or report, by their list ids.
class TWClass_NamedIDList : public TW_Borlex
{
    BORLEX_CLASS(TWClass_NamedIDList)

    enum : uint8_t
    {
        PropName = 1,
        PropIDs = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override { return Name(); }

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& name) { SetPVString(PropName, name); }
    TWClass_IDList* IDs() const;
};
