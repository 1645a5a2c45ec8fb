#pragma once

#include <QList>
#include <QString>

#include <cstdint>

// Shared records of layer drawing and the small type helpers that live with them.

// Colours are 32-bit values with red in the low byte.
constexpr uint32_t SignColorWhite = 0x00FFFFFF;
constexpr uint32_t SignColorBlack = 0x00000000;

// One sign of a sign library with its density or share.
struct TSignQ
{
    int32_t Index = 0;
    uint8_t Quantity = 0;

    bool operator==(const TSignQ&) const = default;
};

// One sign of a coded layer description.
struct TCodeSignRef
{
    int32_t Index = 0;
    uint8_t Quantity = 0;
    uint32_t BackColor = 0;
    uint32_t SignColor = 0;
    uint8_t Percent = 0;
    uint8_t StartPercent = 0;
};

struct TLegendSign
{
    int32_t SignIndex1 = 0;
    int32_t SignIndex2 = 0;
    uint32_t BackColor = 0;
    uint32_t SignColor = 0;
    QString LegendText;
};

struct TCodeEditSign
{
    QString SignTab;
    int32_t SignNr1 = 0;
    int32_t SignNr2 = 0;
    uint32_t PenCol = 0;
    uint32_t BackCol = 0;
    bool Transparent = false;
};

// How two layers are compared when deciding whether they may be merged.
enum TLayerSignType : uint8_t
{
    dlogst_auto,
    dlogst_merge,
    dlogst_nen,
    dlogst_maincols,
    dlogst_firstmainprozent,
    dlogst_mainprozent,
};

// The basic draw commands of signs and symbols (stored as one byte).
enum TSymDrawType : uint8_t
{
    SymNull,
    SymEllipse,
    SymRectangle,
    SymLine,
    SymPoly,
    SymArc,
    SymChord,
    SymPie,
    SymCircle,
};

// How a sign of a sign library is laid out in a fill (stored as one byte): the empty sign; small
// symbols of one, two or three parts placed several times in a cell; a medium symbol placed up to
// four times; whole-cell drawings, also with a cell size of their own; additional (admixture)
// symbols of one or two parts.
enum TSgnDrawType : uint8_t
{
    SgnInvalid,
    SgnNull,
    Sgn12a,
    Sgn12b,
    Sgn12c,
    Sgn4,
    Sgn1A,
    Sgn1B,
    SgnWA,
    SgnWB,
    SgnAddA,
    SgnAddB,
};

// How a graphic sign fills: a plain brush of the brush-style palette or the vector signs of a sign
// library (stored as one byte).
enum TWLBT_FillType : uint8_t
{
    FTWL_Brush,
    FTWL_Vector,
};

// Raster picture formats, in the order of the file filters.
enum TBorlexImageFormat : uint8_t
{
    gifmt_unknown,
    gifmt_jpeg,
    gifmt_jpg,
    gifmt_bmp,
    gifmt_png,
    gifmt_tiff,
    gifmt_ico,
    gifmt_pcx,
    gifmt_tif,
};

// A list of 32-bit integers (item handles, object references).
class TIntegerList : public QList<int32_t>
{
public:
    using QList<int32_t>::QList;

    bool HasID(int32_t id) const { return contains(id); }
};

// File-type tests take an extension without the dot; letters compare without case.
// False and gifmt_unknown when ext names no raster format (an empty ext included).
bool GetRasterImageType(const QString& ext, TBorlexImageFormat& format);
bool RasterImageTypeOfFile(const QString& ext);
// WMF or EMF.
bool IsMetafileType(const QString& ext);
// WLO (layout), WGF (graphic) or WLL (layout list).
bool IsGraphicDocumentFileType(const QString& ext);
// Metafiles, raster pictures, graphic documents, RTF and WGM (map).
bool IsPreviewableFileType(const QString& ext);

// The measured-value no-data codes -99, -88, -77, -66 (exact).
bool IsNoDataValue(double x);
bool Ext_IsNoDataCode(const QString& text);

// List-line prefixes: a dash, a mark, two blanks ("-}  ", "-;  ", "-:  ", "-|  ", "-+  ").
bool Ext_HasBulletPrefix(const QString& text);
// The first prefix, in the order above, that text starts with; empty when none.
QString Ext_BulletPrefixOf(const QString& text);
// Removes the first occurrence anywhere in text of each prefix, in the order above.
QString Ext_RemoveBulletPrefixes(const QString& text);
