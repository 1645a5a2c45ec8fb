#pragma once

#include "import/legacy/TLegacyLogElements.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>

// The charts of the older generation's chart elements ("Borlex30-Chart", root TCTO_WDChart, and
// its time-series form TCTO_WDZeitreihe), the section and site-plan parameters every graphic
// document holds, and their scene lists, also stored as files of their own ("Borlex20-SSCENE",
// root TWLO_SScenen; "Borlex20-PSCENE", root TWLO_PScenen). Read only: their converters belong to
// the graphics and the cross-section and site-plan subsystems.

class TCTO_WDChartBrush : public TSObject
{
public:
    void Load(TSReader& reader) override;
    uint32_t Color = 0;
    uint8_t Style = 0;
};

class TCTO_WDChartPen : public TSObject
{
public:
    void Load(TSReader& reader) override;
    uint32_t Color = 0;
    uint8_t Mode = 0;
    uint8_t Style = 0;
    int16_t Width = 0;
    bool Visible = false;
};

// The font styles of a chart font, as bits of Style.
enum TCTO_FontStyle : uint8_t
{
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
    fsStrikeOut = 8,
};

class TCTO_WDChartFont : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString Name;
    int16_t Height = 0;
    uint32_t Color = 0;
    uint8_t Style = 0;
};

class TCTO_WDSeriesPointer : public TSObject
{
public:
    void Load(TSReader& reader) override;
    std::unique_ptr<TCTO_WDChartPen> Pen;
    std::unique_ptr<TCTO_WDChartBrush> Brush;
    uint8_t Style = 0;
    int16_t HorizSize = 0;
    int16_t VertSize = 0;
    bool Visible = false;
    bool Draw3d = false;
    bool InflateMargins = false;
};

class TCTO_WDChartWall : public TSObject
{
public:
    void Load(TSReader& reader) override;
    std::unique_ptr<TCTO_WDChartBrush> Brush;
    uint32_t Color = 0;
    std::unique_ptr<TCTO_WDChartPen> Pen;
};

class TCTO_WDChartGradient : public TSObject
{
public:
    void Load(TSReader& reader) override;
    uint8_t Direction = 0;
    uint32_t StartColor = 0;
    uint32_t EndColor = 0;
    bool Visible = false;
};

class TCTO_WDChartTitle : public TSObject
{
public:
    void Load(TSReader& reader) override;
    bool AdjustFrame = false;
    uint8_t Alignment = 0;
    std::unique_ptr<TCTO_WDChartBrush> Brush;
    std::unique_ptr<TCTO_WDChartFont> Font;
    std::unique_ptr<TCTO_WDChartPen> Frame;
    QStringList Text;
    bool Visible = false;
};

class TCTO_WDChartAxisTitle : public TSObject
{
public:
    void Load(TSReader& reader) override;
    int16_t Angle = 0;
    QString Caption;
    std::unique_ptr<TCTO_WDChartFont> Font;
};

class TCTO_WDChartLegend : public TSObject
{
public:
    void Load(TSReader& reader) override;
    uint8_t Alignment = 0;
    uint32_t Color = 0;
    int16_t ColorWidth = 0;
    std::unique_ptr<TCTO_WDChartPen> DividingLines;
    std::unique_ptr<TCTO_WDChartFont> Font;
    std::unique_ptr<TCTO_WDChartPen> Frame;
    bool Inverted = false;
    uint8_t LegendStyle = 0;
    uint32_t ShadowColor = 0;
    int16_t ShadowSize = 0;
    uint8_t TextStyle = 0;
    bool Visible = false;
    bool ResizeChart = false;
    int16_t HorizMargin = 0;
    int16_t VertMargin = 0;
    int16_t TopPos = 0;
    int32_t FirstValue = 0;
};

class TCTO_WDChartAxis : public TSObject
{
public:
    void Load(TSReader& reader) override;
    bool Automatic = false;
    bool AutomaticMaximum = false;
    bool AutomaticMinimum = false;
    std::unique_ptr<TCTO_WDChartPen> Axis;
    QString AxisValuesFormat;
    QString DateTimeFormat;
    bool ExactDateTime = false;
    std::unique_ptr<TCTO_WDChartPen> Grid;
    double Increment = 0.0;
    bool Inverted = false;
    bool Labels = false;
    int16_t LabelsAngle = 0;
    std::unique_ptr<TCTO_WDChartFont> LabelsFont;
    bool LabelsOnAxis = false;
    int16_t LabelsSeparation = 0;
    int16_t LabelsSize = 0;
    uint8_t LabelStyle = 0;
    bool Logarithmic = false;
    double Maximum = 0.0;
    double Minimum = 0.0;
    int16_t MinorTickCount = 0;
    int16_t MinorTickLength = 0;
    std::unique_ptr<TCTO_WDChartPen> MinorTicks;
    bool RoundFirstLabel = false;
    int16_t TickInnerLength = 0;
    int16_t TickLength = 0;
    bool TickOnLabelsOnly = false;
    std::unique_ptr<TCTO_WDChartPen> TicksInner;
    std::unique_ptr<TCTO_WDChartPen> Ticks;
    std::unique_ptr<TCTO_WDChartAxisTitle> Title;
    int16_t TitleSize = 0;
    bool Visible = false;
};

class TCTO_WDBaseSeries : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString DatTypDesc;
    QString FField;
    QString Name;
    int16_t FieldNr = 0;
    int16_t IdIndex = 0;
    bool ShowZero = false;
    int16_t Aggregation = 0;
    int16_t Typ = 0;
    double Faktor = 0.0;
    double UnderLimit = 0.0;
    bool ShowInLegend = false;
    bool XValueDateTime = false;
    bool YValueDateTime = false;
    int16_t HorAxis = 0;
    int16_t VertAxis = 0;
    QString Comment;
    bool Invert = false;
    QString InvId;
};

class TCTO_WDPointSeries : public TCTO_WDBaseSeries
{
public:
    void Load(TSReader& reader) override;
    std::unique_ptr<TCTO_WDSeriesPointer> Pointer;
};

class TCTO_WDLineSeries : public TCTO_WDBaseSeries
{
public:
    void Load(TSReader& reader) override;
    std::unique_ptr<TCTO_WDChartPen> LinePen;
    uint8_t LineBrush = 0;
    std::unique_ptr<TCTO_WDSeriesPointer> Pointer;
    bool Stairs = false;
    bool InvertedStairs = false;
};

class TCTO_WDBarSeries : public TCTO_WDBaseSeries
{
public:
    void Load(TSReader& reader) override;
    std::unique_ptr<TCTO_WDChartBrush> BarBrush;
    std::unique_ptr<TCTO_WDChartPen> BarPen;
    uint8_t BarStyle = 0;
    uint8_t MultiBar = 0;
};

class TCTO_WDAreaSeries : public TCTO_WDBaseSeries
{
public:
    void Load(TSReader& reader) override;
    std::unique_ptr<TCTO_WDChartBrush> AreaBrush;
    std::unique_ptr<TCTO_WDChartPen> AreaPen;
};

class TCTO_WDChart : public TSObject
{
public:
    void Load(TSReader& reader) override;
    uint32_t Color = 0;
    std::unique_ptr<TCTO_WDChartBrush> Brush;
    uint8_t BevelInner = 0;
    uint8_t BevelOuter = 0;
    int16_t BevelWidth = 0;
    int16_t BorderWidth = 0;
    uint8_t BorderStyle = 0;
    bool AxisVisible = false;
    uint32_t BackColor = 0;
    std::unique_ptr<TCTO_WDChartAxis> BottomAxis;
    std::unique_ptr<TCTO_WDChartWall> BottomWall;
    int16_t Chart3dPercent = 0;
    bool ClipPoints = false;
    std::unique_ptr<TCTO_WDChartTitle> Foot;
    std::unique_ptr<TCTO_WDChartPen> Frame;
    std::unique_ptr<TCTO_WDChartGradient> Gradient;
    std::unique_ptr<TCTO_WDChartAxis> LeftAxis;
    std::unique_ptr<TCTO_WDChartWall> LeftWall;
    std::unique_ptr<TCTO_WDChartLegend> Legend;
    int16_t MarginBottom = 0;
    int16_t MarginLeft = 0;
    int16_t MarginRight = 0;
    int16_t MarginTop = 0;
    std::unique_ptr<TCTO_WDChartAxis> RightAxis;
    std::unique_ptr<TCTO_WDChartTitle> Title;
    std::unique_ptr<TCTO_WDChartAxis> TopAxis;
    bool View3D = false;
    bool View3DWalls = false;
    // The series, stored as a plain collection.
    std::unique_ptr<TColl> SeriesList;
    QString Comment;
    int16_t MetaResolutionX = 0;
    int16_t MetaResolutionY = 0;
};

class TCTO_WDZeitreihe : public TCTO_WDChart
{
public:
    void Load(TSReader& reader) override;
    uint8_t ChartType = 0;
    double FirstDate = 0.0;
    double LastDate = 0.0;
    bool DateAutomatic = false;
};

// The frame of a site plan.
struct TWLP_LPRahmDef
{
    TWLBT_BaseLineParam RahmLineP;
    std::array<bool, 4> RahmDraw{};
    TWLBT_BaseLineParam GittLineP;
    std::array<bool, 2> GittDraw{};
    double GittStep = 0.0;
    TLegacyLogFont TextFontP;
    uint32_t TextFontC = 0;
    std::array<bool, 2> TextDraw{};
    uint8_t TextKomma = 0;
};

// The object symbol of a site plan: symbol, colour, width and pen each fixed or from a data field.
struct TWLP_LPSymDef
{
    TWLBT_SymbolParam SymbolP;
    bool SymType = false;
    QString SymFld;
    bool ColType = false;
    QString ColFld;
    bool WidType = false;
    QString WidFld;
    int16_t SWide = 0;
    bool PenType = false;
};

void ReadLPRahmDef(TSReader& reader, TWLP_LPRahmDef& frame);
void ReadLPSymDef(TSReader& reader, TWLP_LPSymDef& symbol);

// What section and site-plan scenes share: the name, type and offsets of a scene, its text and
// the log records of the columns it can draw.
class TWLO_SceneBase : public TSObject
{
public:
    QString ScName;
    uint8_t ScType = 0;
    int16_t UsrWide = 0;
    int16_t OffX = 0;
    int16_t OffY = 0;
    TWLBT_TextParam VTextP;
    TWLPG_EDinColDP DinColP;
    TWLPG_EAusbauDP AusbauP;
    TWLPG_ESondiDP SondiP;
    TWLPG_EProbenDP ProbenP;
    TWLPG_EGrundwDP GrundwP;
    TWLPG_EMSkalaDP MSkalaP;

protected:
    void ReadHead(TSReader& reader);
    void ReadLogRecords(TSReader& reader);
};

class TWLO_SScene : public TWLO_SceneBase
{
public:
    void Load(TSReader& reader) override;
    TWLPG_ESonderDP SonderP;
};

class TWLO_SScenen : public TSObject
{
public:
    void Load(TSReader& reader) override;
    TWLPG_ScaleP SaveScaleP;
    std::unique_ptr<TColl> SceneList;
};

// An object placed on a section or site plan: project, object, position and names.
class TWLO_BrgBase : public TSObject
{
public:
    QString PrjID;
    int16_t LocID = 0;
    long double XCoord = 0.0L;
    long double YCoord = 0.0L;
    long double XCoordKorr = 0.0L;
    long double YCoordKorr = 0.0L;
    QString ShortName;
    QString LongName;

protected:
    // Project, object and the four coordinates.
    void ReadPlace(TSReader& reader);
};

// Placed objects by x coordinate, the largest first.
class TWLO_BrgByX : public TSortedByRealColl
{
public:
    long double KeyOf(const TSObject* item) const override;
    int Compare(long double key1, long double key2) const override;
};

class TWLO_PSBrg : public TWLO_BrgBase
{
public:
    void Load(TSReader& reader) override;
    double VIXCoord = 0.0;
    double VIYCoord = 0.0;
    int16_t Abschnitt = 0;
    double ZBeg = 0.0;
    double ZEnd = 0.0;
    uint8_t PosArt = 0;
    // Entry n true: scene n + 1 is used for this object.
    std::array<bool, 50> ScUse{};
};

class TWLO_SchnittBrg : public TWLO_BrgByX
{
};

class TWLO_SLinePoint : public TSObject
{
public:
    void Load(TSReader& reader) override;
    long double RX = 0.0L;
    long double RY = 0.0L;
    QString PrjID;
    int16_t LocID = 0;
};

class TWLO_Schnitt : public TSObject
{
public:
    void Load(TSReader& reader) override;
    std::unique_ptr<TWLO_SchnittBrg> BrgList;
    std::unique_ptr<TColl> PrjList;
    std::unique_ptr<TColl> SchnittL;
    std::unique_ptr<TWLO_SScenen> Scenen;
    long double Meridian = 0.0L;
    TWLPG_ScaleP ScaleP;
    double HorScale = 0.0;
    int32_t PosX = 0;
    int32_t PosY = 0;
    uint8_t KonfPage = 0;
    uint8_t KonfPrj = 0;
    uint8_t KonfLay = 0;
    bool CutNN = false;
    double CutNNValue = 0.0;
    bool Sueden = false;
    QString CalcNNVar;
};

class TWLO_LPBrg : public TWLO_BrgBase
{
public:
    void Load(TSReader& reader) override;
};

class TWLO_LPBrgL : public TWLO_BrgByX
{
};

class TWLO_PScene : public TWLO_SceneBase
{
public:
    void Load(TSReader& reader) override;
    TWLP_LPRahmDef LPRahmP;
    TWLP_LPSymDef LPSymP;
    TWLBT_BaseLineParam AnstrichP;
};

class TWLO_PScenen : public TSObject
{
public:
    void Load(TSReader& reader) override;
    TWLPG_ScaleP SaveScaleP;
    std::unique_ptr<TColl> SceneList;
};

class TWLO_Plan : public TSObject
{
public:
    void Load(TSReader& reader) override;
    std::unique_ptr<TWLO_LPBrgL> BrgList;
    std::unique_ptr<TColl> PrjList;
    std::unique_ptr<TWLO_PScenen> Scenen;
    long double Meridian = 0.0L;
    TWLPG_ScaleP ScaleP;
    bool RoundEcken = false;
    double StepWide = 0.0;
    double MapScale = 0.0;
    int32_t PosX = 0;
    int32_t PosY = 0;
    uint8_t KonfPage = 0;
    uint8_t KonfPrj = 0;
    int16_t DPBZAnWide = 0;
    bool DPBZIgnLimit = false;
    bool DPBZOver = false;
    bool DPBZCenter = false;
    bool Sueden = false;
};

// The scene version switch: on only while a scene list file of its own is read, so that the log
// records of its scenes read by the scene file's version instead of the last graphic document's.
bool LegacySceneVersionSwitch();

class TLegacySceneVersionSwitchScope
{
public:
    TLegacySceneVersionSwitchScope();
    ~TLegacySceneVersionSwitchScope();
    TLegacySceneVersionSwitchScope(const TLegacySceneVersionSwitchScope&) = delete;
    TLegacySceneVersionSwitchScope& operator=(const TLegacySceneVersionSwitchScope&) = delete;

private:
    bool FPrevious;
};

// Reads a scene list file (section or site-plan scenes) with the switch on: the reader the current
// scene lists hand to the legacy hand-over with their converters.
std::unique_ptr<TSObject> ReadLegacySceneFile(TSReader& reader);

void RegisterLegacySceneClasses();
