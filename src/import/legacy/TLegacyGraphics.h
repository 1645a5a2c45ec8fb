#pragma once

#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "import/legacy/TColl.h"
#include "import/legacy/TLegacyDrawing.h"

#include <QString>

#include <cstdint>
#include <memory>

class TWLO_Plan;
class TWLO_Schnitt;

// The graphic documents and layouts of the older generation ("Borlex20-CADGRF", for layouts
// "Borlex20-CADSHB", root TWL_Coll), the layout lists ("Borlex20-LAYLST", root TWL_LayoutList) and
// the basic drawing elements. Every member chooses its fields by the loaded minor version of
// "Borlex20-CADGRF": from 10 on, positions and sizes are 32-bit, before they are 16-bit and
// sign-extended. Read only: their converters belong to the graphics subsystem.

// The loaded version of the graphic family, which the members of documents, logs and scenes test.
uint8_t LegacyGraphicMinor();
uint8_t LegacyGraphicMajor();
// A position or size: 32-bit from minor 10 on, else a sign-extended 16-bit value.
int32_t ReadLegacyCoordinate(TSReader& reader);
TWStreamRect ReadLegacyRect(TSReader& reader);

class TWLO_Layer : public TSObject
{
public:
    void Load(TSReader& reader) override;
    bool IsVisible() const { return (Options & 1) != 0; }
    uint8_t Number = 0;
    QString Name;
    int32_t Options = 0;
    uint16_t ObjCount = 0;
};

// Layers by name, case-sensitive by character codes.
class TWLO_Layers : public TSortedByStringColl
{
public:
    QString KeyOf(const TSObject* item) const override;
};

class TWLO_Unit : public TSObject
{
public:
    void Load(TSReader& reader) override;
    double Faktor = 0.0;
    QString ProjectionUnitName;
};

// Units by factor, the largest first.
class TWLO_Units : public TSortedByRealColl
{
public:
    long double KeyOf(const TSObject* item) const override;
    int Compare(long double key1, long double key2) const override;
};

struct TWL_PrjSysParams
{
    int32_t PapX = 0;
    int32_t PapY = 0;
    long double WldX = 0.0L;
    long double WldY = 0.0L;
    long double WldXS = 0.0L;
    long double WldYS = 0.0L;
    bool ToRight = false;
    bool ToDown = false;
    bool IsOn = false;
};

class TWLO_PrjSystem : public TSObject
{
public:
    void Load(TSReader& reader) override;
    TWL_PrjSysParams PrjParams;
    TWL_PageParams PageParams;
    double DefFaktor = 0.0;
    QString DefUnit;
    std::unique_ptr<TWLO_Units> PosUnits;
    std::unique_ptr<TWLO_Units> SizeUnits;
};

// A graphic document or layout: its elements are the collection's items.
class TWL_Coll : public TColl
{
public:
    TWL_Coll();
    ~TWL_Coll() override;
    void Load(TSReader& reader) override;

    uint8_t Precision = 0;
    int16_t LListID = 0;
    uint8_t LayoutType = 0;
    QString LongName;
    uint8_t ActLayer = 0;
    std::unique_ptr<TWLO_Layers> GraphLayer;
    std::unique_ptr<TWLO_PrjSystem> PrjSystem;
    std::unique_ptr<TWLO_Schnitt> SchnittParams;
    std::unique_ptr<TWLO_Plan> PlanParams;
    std::unique_ptr<TSObject> AttributeDef;
    // Set for a document embedded as a picture.
    bool IsInserted = false;
};

class TInt16Obj : public TSObject
{
public:
    void Load(TSReader& reader) override;
    int16_t Wert = 0;
};

class TWL_LayoutGroup : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString GroupName;
    std::unique_ptr<TColl> LayoutIDs;
};

class TWL_LayoutReport : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString ReportName;
    std::unique_ptr<TColl> LayoutIDs;
};

class TWL_LayoutImage : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString ImageName;
    TWLBT_PictParam Image;
};

class TWL_LayoutList : public TSObject
{
public:
    void Load(TSReader& reader) override;
    uint8_t CodeWord1 = 0;
    std::unique_ptr<TColl> LayoutList;
    uint8_t CodeWord2 = 0;
    std::unique_ptr<TColl> LayoutGroups;
    std::unique_ptr<TColl> LayoutReports;
    std::unique_ptr<TColl> LayoutImages;
};

class TWLO_EBasis : public TSObject
{
public:
    void Load(TSReader& reader) override;
    uint8_t Ident = 0;
    int32_t XPos = 0;
    int32_t YPos = 0;
    double RXPos = 0.0;
    double RYPos = 0.0;
    int16_t ObjAngle = 0;
    TWStreamRect GroupRect;
    bool Selecte = false;
    uint16_t Style = 0;
    uint8_t Layer = 0;
};

class TWLO_EBaseRectangle : public TWLO_EBasis
{
public:
    void Load(TSReader& reader) override;
    int32_t XWide = 0;
    int32_t YWide = 0;
    double RXWide = 0.0;
    double RYWide = 0.0;
    // 16-bit in every version.
    int16_t MinXWide = 0;
    int16_t MinYWide = 0;
};

class TWLO_EBaseEllipse : public TWLO_EBasis
{
public:
    void Load(TSReader& reader) override;
    int32_t XWide = 0;
    int32_t YWide = 0;
    double RXWide = 0.0;
    double RYWide = 0.0;
    int32_t MinXWide = 0;
    int32_t MinYWide = 0;
};

class TWLO_ERectangle : public TWLO_EBaseRectangle
{
public:
    void Load(TSReader& reader) override;
    TWLBT_BaseFillParam DrawParam;
};

class TWLO_EEllipse : public TWLO_EBaseEllipse
{
public:
    void Load(TSReader& reader) override;
    TWLBT_BaseFillParam DrawParam;
};

class TWLO_ECircle : public TWLO_EBasis
{
public:
    void Load(TSReader& reader) override;
    int32_t Radius = 0;
    double RRadius = 0.0;
    int32_t MinRadius = 0;
    TWLBT_BaseFillParam DrawParam;
};

class TWLO_ELine : public TWLO_EBaseRectangle
{
public:
    void Load(TSReader& reader) override;
    TWLBT_BaseLineParam DrawParam;
    std::unique_ptr<TSObject> AttrDS;
};

class TWLO_EPolyPoint : public TSObject
{
public:
    void Load(TSReader& reader) override;
    int32_t X = 0;
    int32_t Y = 0;
    double RX = 0.0;
    double RY = 0.0;
};

class TWLO_EPolyline : public TWLO_EBaseRectangle
{
public:
    void Load(TSReader& reader) override;
    TWLBT_BaseFillParam DrawParam;
    std::unique_ptr<TColl> PP;
    std::unique_ptr<TSObject> AttrDS;
};

class TWLO_EText : public TWLO_EBaseRectangle
{
public:
    void Load(TSReader& reader) override;
    TWLBT_TextParam TextParam;
};

class TWLO_ESCText : public TWLO_EText
{
};

class TWLO_EPicture : public TWLO_EBaseRectangle
{
public:
    void Load(TSReader& reader) override;
    TWLBT_PictParam PictParam;
};

struct TWLO_VarPictParam
{
    QString TheVar;
    uint8_t TrcNumb = 0;
    // A TWB_WhatText as stored.
    uint8_t TXWhat = 0;
    uint8_t ImageSource = 0;
    uint8_t ImageLayer = 0;
    bool PrintIcon = false;
};

class TWLO_EVarPict : public TWLO_EPicture
{
public:
    void Load(TSReader& reader) override;
    TWLO_VarPictParam VarPictParam;
};

class TWLO_ESymbol : public TWLO_EBaseEllipse
{
public:
    void Load(TSReader& reader) override;
    TWLBT_SymbolParam DrawParam;
};

class TWLO_GroupElements : public TColl
{
};

// A group of elements; every element kind is stored inside a group of its kind.
class TWLO_EGroup : public TWLO_EBaseRectangle
{
public:
    void Load(TSReader& reader) override;
    bool WantSel = false;
    int32_t OriMinXWide = 0;
    int32_t OriMinYWide = 0;
    std::unique_ptr<TWLO_GroupElements> TheObjects;
};

// The groups of each kind: the group's stream, nothing of their own.
class TWLO_Rectangle : public TWLO_EGroup
{
};
class TWLO_Ellipse : public TWLO_EGroup
{
};
class TWLO_Circle : public TWLO_EGroup
{
};
class TWLO_Line : public TWLO_EGroup
{
};
class TWLO_PolyLine : public TWLO_EGroup
{
};
class TWLO_Text : public TWLO_EGroup
{
};
class TWLO_Picture : public TWLO_EGroup
{
};
class TWLO_Symbol : public TWLO_EGroup
{
};
class TWLO_SCText : public TWLO_EGroup
{
};
class TWLO_VarPict : public TWLO_EGroup
{
};

void RegisterLegacyGraphicClasses();
