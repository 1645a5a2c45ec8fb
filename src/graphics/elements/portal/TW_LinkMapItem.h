#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QRect>

#include <cstdint>

class TWClass_PolyPoints;

enum class TLinkMapItemType : uint8_t
{
    lmitype_rectangle = 0,
};

enum class TLinkMapItemStaticCall : uint8_t
{
    lmisc_unknown = 0,
    lmisc_html = 1,
    lmisc_image = 2,
    lmisc_report = 3,
};

// One clickable area of a rendered page: its shape in device pixels of the picture and the link
// it leads to.
class TWClass_LinkMapItem : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LinkMapItem)

    enum : uint8_t
    {
        PropItemType = 1,
        PropPolyPoints = 2,
        PropBorlexServiceAction = 3,
        PropURLParams = 4,
        PropHintText = 5,
        PropHREFMacro = 6,
        PropClientJumpPageNumber = 7,
        PropDynamicREF = 8,
        PropStaticCall = 9,
        PropStaticREF = 10,
        PropStaticREFProduced = 11,
    };

    void InitProperties() override;

    TLinkMapItemType ItemType() const { return static_cast<TLinkMapItemType>(GetPVByte(PropItemType)); }
    TWClass_PolyPoints* PolyPoints() const;
    QString BorlexServiceAction() const { return GetPVString(PropBorlexServiceAction); }
    void SetBorlexServiceAction(const QString& value) { SetPVString(PropBorlexServiceAction, value); }
    QString URLParams() const { return GetPVString(PropURLParams); }
    void SetURLParams(const QString& value) { SetPVString(PropURLParams, value); }
    QString HintText() const { return GetPVString(PropHintText); }
    void SetHintText(const QString& value) { SetPVString(PropHintText, value); }
    QString HREFMacro() const { return GetPVString(PropHREFMacro); }
    void SetHREFMacro(const QString& value) { SetPVString(PropHREFMacro, value); }
    uint16_t ClientJumpPageNumber() const { return GetPVWord16(PropClientJumpPageNumber); }
    void SetClientJumpPageNumber(uint16_t value) { SetPVWord16(PropClientJumpPageNumber, value); }
    QString DynamicREF() const { return GetPVString(PropDynamicREF); }
    void SetDynamicREF(const QString& value) { SetPVString(PropDynamicREF, value); }
    TLinkMapItemStaticCall StaticCall() const
    {
        return static_cast<TLinkMapItemStaticCall>(GetPVByte(PropStaticCall));
    }
    void SetStaticCall(TLinkMapItemStaticCall value)
    {
        SetPVByte(PropStaticCall, static_cast<uint8_t>(value));
    }
    QString StaticREF() const { return GetPVString(PropStaticREF); }
    void SetStaticREF(const QString& value) { SetPVString(PropStaticREF, value); }
    bool StaticREFProduced() const { return GetPVBoolean(PropStaticREFProduced); }
    void SetStaticREFProduced(bool value) { SetPVBoolean(PropStaticREFProduced, value); }

    // A rectangle of the two points (left, top) and (right, bottom).
    void SetRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // False when the item lacks its two points. rect holds left/top and right/bottom as given
    // (QRect's right() is the stored right edge).
    bool GetRectangle(QRect& rect) const;
    // The service action followed by the parameter text.
    QString FullURL() const;
    // The full URL with every "|" replaced by a blank.
    QString HintURL() const;
    // The static page's file name; empty outside a link-map list.
    QString StaticRefWithExtension() const;
};
