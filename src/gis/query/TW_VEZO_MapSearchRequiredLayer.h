#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QStringList>

class TWClass_StringList;

// A layer a map search needs before it runs, with the attribute fields it must have.
class TWClass_VEZO_MapSearchRequiredLayer : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_MapSearchRequiredLayer)

    enum : uint8_t
    {
        PropName = 1,
        PropLayerType = 2,
        PropFieldList = 3,
    };

    void InitProperties() override;
    QString GetUserClassName() const override { return Name(); }

    // The display name of the layer.
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& name) { SetPVString(PropName, name); }
    // Stored with the layer; the search does not read it.
    uint8_t LayerType() const { return GetPVByte(PropLayerType); }
    void SetLayerType(uint8_t type) { SetPVByte(PropLayerType, type); }
    TWClass_StringList* FieldList() const;
    QStringList FieldNames() const;
};
