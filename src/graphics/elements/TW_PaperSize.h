#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

// One paper format: a name and its width and height (in centimetres unless GUnit says otherwise).
class TWClass_PaperSize : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PaperSize)

    enum : uint8_t
    {
        PropName = 1,
        PropWidth = 2,
        PropHeight = 3,
        PropGUnit = 4,
        PropIsUserDefined = 5,
        PropIsInGraphic = 6,
    };

    void InitProperties() override;
    void AssignRuntime(const TW_Borlex* source) override;
    // The name; "Format" when it is empty.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 60; }
    // The name in upper case.
    TWVariant GetSortValue() const override;
    // A width or height not greater than zero is refused (8676).
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& name) { SetPVString(PropName, name); }
    double Width() const { return GetPVReal(PropWidth); }
    void SetWidth(double width) { SetPVReal(PropWidth, width); }
    double Height() const { return GetPVReal(PropHeight); }
    void SetHeight(double height) { SetPVReal(PropHeight, height); }
    QString GUnit() const { return GetPVString(PropGUnit); }
    bool IsUserDefined() const { return GetPVBoolean(PropIsUserDefined); }
    void SetIsUserDefined(bool value) { SetPVBoolean(PropIsUserDefined, value); }
    bool IsInGraphic() const { return GetPVBoolean(PropIsInGraphic); }
    void SetIsInGraphic(bool value) { SetPVBoolean(PropIsInGraphic, value); }

    // The entry exists only because one graphic uses it.
    bool IsGraphicOnly = false;

    // The two sides in thousandths of a centimetre, the shorter first, joined by "+": the same key
    // in both orientations (21 x 29.7 gives "21000+29700").
    QString Ident() const;
    // Wider than high; a square is upright.
    bool IsLandscape() const { return Height() < Width(); }
    // Exchanges width and height when the orientation is not the wanted one; true when it did.
    bool SetPageAlign(bool landscape);
};
