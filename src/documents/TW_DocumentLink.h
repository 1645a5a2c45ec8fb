#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// A link owner (a project, a location object or a measuring point) as the lists of the document
// manager show it, or a row of the link table.
class TWClass_DocumentLink : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DocumentLink)

    enum : uint8_t
    {
        PropADC_ID = 1,
        PropADC_PRJID = 2,
        PropADC_INVID = 3,
        PropADC_NAME = 4,
        PropADC_READONLY = 5,
    };

    void InitProperties() override;
    QString GetUserClassName() const override { return ADC_NAME(); }

    int32_t ADC_ID() const { return GetPVInt32(PropADC_ID); }
    void SetADC_ID(int32_t id) { SetPVInt32(PropADC_ID, id); }
    QString ADC_PRJID() const { return GetPVString(PropADC_PRJID); }
    void SetADC_PRJID(const QString& id) { SetPVString(PropADC_PRJID, id); }
    QString ADC_INVID() const { return GetPVString(PropADC_INVID); }
    void SetADC_INVID(const QString& id) { SetPVString(PropADC_INVID, id); }
    QString ADC_NAME() const { return GetPVString(PropADC_NAME); }
    void SetADC_NAME(const QString& name) { SetPVString(PropADC_NAME, name); }
    bool ADC_READONLY() const { return GetPVBoolean(PropADC_READONLY); }
    void SetADC_READONLY(bool value) { SetPVBoolean(PropADC_READONLY, value); }

    // Characters 7 to 10 of the owner id as a number; 0 when they are none.
    int32_t ObjectID() const;
    // Characters 11 to 13 of the owner id.
    QString INVType() const { return ADC_INVID().mid(10, 3); }
};
