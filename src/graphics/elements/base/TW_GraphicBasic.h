#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TW_Geometry.h"

#include <QPoint>
#include <QString>

// The edges an element keeps when the page size changes.
enum TGraphicAnchorType : uint8_t
{
    at_LeftTop,
    at_Left,
    at_LeftBottom,
    at_Top,
    at_Center,
    at_Bottom,
    at_RightTop,
    at_Right,
    at_RightBottom,
};

// Where an element lies on the page and how large it is (page units: tenths of a millimetre,
// origin top left, y downward), with its kind, layer, style flags, name, real-world position and
// how it follows a change of the page size. Child 1 ("Basic") of every graphic element.
class TWClass_GraphicBasic : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GraphicBasic)

    enum : uint8_t
    {
        PropIdent = 1,
        PropSelected = 2,
        PropLayer = 3,
        PropStyle = 4,
        PropXPos = 5,
        PropYPos = 6,
        PropXWide = 7,
        PropYWide = 8,
        PropMinXWide = 9,
        PropMinYWide = 10,
        PropRXPos = 11,
        PropRYPos = 12,
        PropRXWide = 13,
        PropRYWide = 14,
        PropBasePX = 15,
        PropBasePY = 16,
        PropElementName = 17,
        PropAnchors = 18,
        PropAnchorDynamic = 19,
        PropCoordinateOrigin = 20,
    };

    // Anchor bits.
    static constexpr uint8_t AnchorLeftBit = 1;
    static constexpr uint8_t AnchorTopBit = 2;
    static constexpr uint8_t AnchorRightBit = 4;
    static constexpr uint8_t AnchorBottomBit = 8;
    // Coordinate origin "none".
    static constexpr uint8_t OriginNone = 255;

    void InitProperties() override;
    void AfterComplete() override;
    // "Position".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 24; }
    // A position is not copied by itself.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // The position page the element above names; a plain rectangle's without one.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;

    uint16_t Ident() const { return GetPVWord16(PropIdent); }
    void SetIdent(uint16_t kind) { SetPVWord16(PropIdent, kind); }
    bool Selected() const { return GetPVBoolean(PropSelected); }
    void SetSelected(bool value) { SetPVBoolean(PropSelected, value); }
    uint8_t Layer() const { return GetPVByte(PropLayer); }
    void SetLayer(uint8_t layer) { SetPVByte(PropLayer, layer); }
    uint16_t Style() const { return GetPVWord16(PropStyle); }
    void SetStyle(uint16_t style) { SetPVWord16(PropStyle, style); }
    int32_t XPos() const { return GetPVInt32(PropXPos); }
    void SetXPos(int32_t value) { SetPVInt32(PropXPos, value); }
    int32_t YPos() const { return GetPVInt32(PropYPos); }
    void SetYPos(int32_t value) { SetPVInt32(PropYPos, value); }
    int32_t XWide() const { return GetPVInt32(PropXWide); }
    void SetXWide(int32_t value) { SetPVInt32(PropXWide, value); }
    int32_t YWide() const { return GetPVInt32(PropYWide); }
    void SetYWide(int32_t value) { SetPVInt32(PropYWide, value); }
    // -1: no least size.
    int32_t MinXWide() const { return GetPVInt32(PropMinXWide); }
    void SetMinXWide(int32_t value) { SetPVInt32(PropMinXWide, value); }
    int32_t MinYWide() const { return GetPVInt32(PropMinYWide); }
    void SetMinYWide(int32_t value) { SetPVInt32(PropMinYWide, value); }
    double RXPos() const { return GetPVReal(PropRXPos); }
    void SetRXPos(double value) { SetPVReal(PropRXPos, value); }
    double RYPos() const { return GetPVReal(PropRYPos); }
    void SetRYPos(double value) { SetPVReal(PropRYPos, value); }
    double RXWide() const { return GetPVReal(PropRXWide); }
    void SetRXWide(double value) { SetPVReal(PropRXWide, value); }
    double RYWide() const { return GetPVReal(PropRYWide); }
    void SetRYWide(double value) { SetPVReal(PropRYWide, value); }
    // Offsets of the element's inner origin (zero depth) from XPos and YPos.
    int32_t BasePX() const { return GetPVInt32(PropBasePX); }
    void SetBasePX(int32_t value) { SetPVInt32(PropBasePX, value); }
    int32_t BasePY() const { return GetPVInt32(PropBasePY); }
    void SetBasePY(int32_t value) { SetPVInt32(PropBasePY, value); }
    QString ElementName() const { return GetPVString(PropElementName); }
    void SetElementName(const QString& name) { SetPVString(PropElementName, name); }
    uint8_t Anchors() const { return GetPVByte(PropAnchors); }
    void SetAnchors(uint8_t anchors) { SetPVByte(PropAnchors, anchors); }
    // Anchored edges scale with the page instead of keeping their distance.
    bool AnchorDynamic() const { return GetPVBoolean(PropAnchorDynamic); }
    void SetAnchorDynamic(bool value) { SetPVBoolean(PropAnchorDynamic, value); }
    // 0 left top ... 8 right bottom, 9 .. 14 one axis only, 255 none.
    uint8_t CoordinateOrigin() const { return GetPVByte(PropCoordinateOrigin); }
    void SetCoordinateOrigin(uint8_t origin) { SetPVByte(PropCoordinateOrigin, origin); }

    // --- Derived --------------------------------------------------------------------------------
    QPoint XYPos() const { return QPoint(XPos(), YPos()); }
    QPoint XYPosWide() const { return QPoint(XRight(), YBottom()); }
    int32_t XRight() const;
    void SetXRight(int32_t value);
    int32_t YBottom() const;
    void SetYBottom(int32_t value);
    int32_t BeginPX() const;
    int32_t BeginPY() const;
    // (XPos, YPos, XWide, YWide) packed as left, top, right, bottom.
    TWRect ElementRectangle() const { return TWRect{XPos(), YPos(), XWide(), YWide()}; }
    void SetElementRectangle(const TWRect& packed);
    bool AnchorLeft() const { return Anchors() & AnchorLeftBit; }
    void SetAnchorLeft(bool value) { SetAnchorBit(AnchorLeftBit, value); }
    bool AnchorTop() const { return Anchors() & AnchorTopBit; }
    void SetAnchorTop(bool value) { SetAnchorBit(AnchorTopBit, value); }
    bool AnchorRight() const { return Anchors() & AnchorRightBit; }
    void SetAnchorRight(bool value) { SetAnchorBit(AnchorRightBit, value); }
    bool AnchorBottom() const { return Anchors() & AnchorBottomBit; }
    void SetAnchorBottom(bool value) { SetAnchorBit(AnchorBottomBit, value); }
    TGraphicAnchorType AnchorType() const;
    void SetAnchorType(TGraphicAnchorType type);

    bool OriginIsLeft() const;
    bool OriginIsRight() const;
    bool OriginIsCenterX() const;
    bool OriginIsTop() const;
    bool OriginIsBottom() const;
    bool OriginIsCenterY() const;
    // Keeps only the x part (11 left, 12 right, 9 centre, else none) or only the y part (13 top,
    // 14 bottom, 10 centre, else none) of the origin.
    void RemoveOriginY();
    void RemoveOriginX();
    // Follows a page that grew by xDiff x yDiff: anchored edges keep their distance to the page's
    // edge, an element anchored on both sides stretches, and others follow their origin.
    void CalculatePositionWithOrigin(int32_t xDiff, int32_t yDiff);

private:
    void SetAnchorBit(uint8_t bit, bool value);
};

// Reference types by which the property panel chooses the position page: single elements,
// simple groups and object frames.
class TWFrame_BasicRectPos : public TWClass_GraphicBasic
{
    BORLEX_CLASS(TWFrame_BasicRectPos)
};

class TWFrame_SimpeGroupPos : public TWClass_GraphicBasic
{
    BORLEX_CLASS(TWFrame_SimpeGroupPos)
};

class TWFrame_ComplexGroupPos : public TWClass_GraphicBasic
{
    BORLEX_CLASS(TWFrame_ComplexGroupPos)
};
