/*
 * Holds the older drawings as plain data close to their stored form, so that converters can work
 * on them without the reader. Small records are nested by value, while objects with a Load method
 * sit in TColl lists owned through unique_ptr. A library or palette root owns its list, whose
 * members own their shapes or parameters in turn. Defaults in the fields cover whatever an older
 * version does not store.
 */
#pragma once

#include "foundation/model/TSReader.h"
#include "foundation/util/W3_TC.h"
#include "import/legacy/TColl.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

// Forward declarations suffice here because the picture record defines its destructor and moves in
// the source file.
class TSJPGImage;
class TSMetafile;
class TWL_Coll;

// The drawing records of the older generation's graphics (fills, lines, fonts, texts, symbols,
// pictures), read where they are embedded, and the three families built from them: the symbol
// libraries ("Borlex20-SYMLIB", root TAllSym), the sign libraries ("Borlex20-SGNLIB", root TAllSgn)
// and the user palettes ("Borlex-USRPAL", root TPALO_UserPals). Read only: the converters are in
// convert/TLegacyDrawingConverter.

struct T3SSign
{
    int16_t SIdx = 0;
    uint8_t SQu = 0;
};

// A composed fill sign: up to four main signs and one secondary sign, with two colours.
struct T3SDSign
{
    // Separate from the array, which is always read in full; the reader does not limit this number
    // to 4.
    uint8_t MainSignC = 0;
    std::array<T3SSign, 4> MainSign{};
    T3SSign NebenSign;
    uint32_t BackColor = 0;
    uint32_t SignColor = 0;
    // Holds the stored flag after ReadT3SDSign; the fill readers then clear it for graphics older
    // than 0.3.
    bool Transparent = false;
};

// Fill and outline pen without a library descriptor, used where the sign table is not part of the
// record.
struct TWLBT_RasterFillParam
{
    T3SDSign FillSign;
    int16_t PenInd = 0;
    uint32_t PenColor = 0;
    int16_t PenWidth = 0;
};

struct TWLBT_BaseFillParam
{
    // Descriptor of the table the sign indexes of FillSign belong to.
    QString SignTab;
    uint8_t FillType = FTWL_Brush;
    T3SDSign FillSign;
    int16_t SignPenW = 0;
    int16_t PenInd = 0;
    uint32_t PenColor = 0;
    int16_t PenWidth = 0;
};

struct TWLBT_BaseLineParam
{
    int16_t PenInd = 0;
    uint32_t PenColor = 0;
    int16_t PenWidth = 0;
};

// The fields of a logical font; the face name holds at most 31 characters.
struct TLegacyLogFont
{
    int32_t lfHeight = 0;
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;
    int32_t lfOrientation = 0;
    int32_t lfWeight = 0;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 0;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    QString lfFaceName;
};

// A text together with its font, colours and border line, read as one record by ReadTextParam.
struct TWLBT_TextParam
{
    QString TheText;
    TLegacyLogFont TheFont;
    uint32_t TextCol = 0;
    uint16_t TheAlign = 0;
    uint8_t BackMode = 0;
    uint32_t BackColor = 0;
    uint8_t TrcNumb = 0;
    TWLBT_BaseLineParam RandLine;
    bool IgnDBBS = false;
    bool ReplBS = false;
    bool WordBreak = false;
};

struct TWLBT_SymbolParam
{
    QString SymbTab;
    int16_t SymbNr = 0;
    // Read by the same function as a raster fill, so the transparency rule applies to symbols too.
    TWLBT_RasterFillParam SymbDraw;
    uint8_t BackMode = 0;
};

class TSBitmap : public TSObject
{
public:
    void Load(TSReader& reader) override;
    // The image bytes exactly as stored; nothing is decoded on loading.
    QByteArray FImage;
};

// One picture in one of several forms: BildType 1 goes with AnBitmap, 2 with AnMetafile, 3 with
// AnBorlex, 4 with AnJPG, and 5 and 6 with AnName. The unique_ptr members make the record movable
// but not copyable.
struct TWLBT_PictParam
{
    TWLBT_PictParam();
    ~TWLBT_PictParam();
    TWLBT_PictParam(TWLBT_PictParam&&) noexcept;
    TWLBT_PictParam& operator=(TWLBT_PictParam&&) noexcept;
    // Frees the pictures and sets the kind to 0.
    void Free();

    // Check this before using a pointer: it returns to 0 when reading one of the kinds 1 to 4
    // fails.
    uint8_t BildType = 0;
    std::unique_ptr<TSBitmap> AnBitmap;
    std::unique_ptr<TSMetafile> AnMetafile;
    std::unique_ptr<TWL_Coll> AnBorlex;
    std::unique_ptr<TSJPGImage> AnJPG;
    QString AnName;
    bool Transparent = false;
    uint32_t MonoColor = 0;
    bool OriXYLen = false;
};

// The record readers (each fills the record it is given) and the defaults of records that later
// versions added.
void ReadT3SDSign(TSReader& reader, T3SDSign& sign);
void ReadRasterFillParam(TSReader& reader, TWLBT_RasterFillParam& param);
void ReadBaseFillParam(TSReader& reader, TWLBT_BaseFillParam& param);
void ReadBaseLineParam(TSReader& reader, TWLBT_BaseLineParam& param);
void ReadLogFont(TSReader& reader, TLegacyLogFont& font);
void ReadTextParam(TSReader& reader, TWLBT_TextParam& param);
void ReadSymbolParam(TSReader& reader, TWLBT_SymbolParam& param);
void ReadPictParam(TSReader& reader, TWLBT_PictParam& param);
// The font default resets the whole record; the other two overwrite selected fields and leave the
// rest as passed in.
void SetDefaultLogFont(TLegacyLogFont& font);
void SetDefaultRasterFillParam(TWLBT_RasterFillParam& param);
void SetDefaultSymbolParam(TWLBT_SymbolParam& param);

// Base of the shapes a symbol or sign is drawn from. It adds only the type byte that precedes the
// coordinates.
class TSymBase : public TSObject
{
public:
    void Load(TSReader& reader) override;
    uint8_t DrawType = 0;
};

class TSymCiRect : public TSymBase
{
public:
    void Load(TSReader& reader) override;
    int16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

class TSymArc : public TSymBase
{
public:
    void Load(TSReader& reader) override;
    int16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0;
};

class TSymPoly : public TSymBase
{
public:
    void Load(TSReader& reader) override;
    // The number as stored. Use the size of PPolP for loops, since that is what was really read.
    int16_t PCount = 0;
    std::vector<std::pair<int16_t, int16_t>> PPolP;
};

// One symbol with two lists of shapes, one for the empty and one for the full drawing.
class TSymDraw : public TSObject
{
public:
    void Load(TSReader& reader) override;
    int16_t SymNumb = 0;
    // Not empty after Load, which falls back to the number as text.
    QString SymName;
    std::unique_ptr<TColl> EmptyDraw;
    std::unique_ptr<TColl> FullDraw;
};

class TAllSym : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString Descriptor;
    QString DisplayName;
    int32_t SymOptions = 0;
    std::unique_ptr<TColl> Symbole;
};

class TSgnDraw : public TSObject
{
public:
    void Load(TSReader& reader) override;
    int16_t SgnNumb = 0;
    QString SgnName;
    // Also decides whether SgnHWide and SgnVWide are in the stream.
    uint8_t SgnType = SgnInvalid;
    uint32_t SgnBkCol = 0;
    // EmptyDraw, FullDraw and DrawExt run in parallel: index 1 in each belongs to the same
    // variant.
    std::array<std::unique_ptr<TColl>, 3> EmptyDraw;
    std::array<std::unique_ptr<TColl>, 3> FullDraw;
    std::array<TWStreamRect, 3> DrawExt{};
    // Stays 100 unless a library of minor version 1 or higher stores another value for type SgnWA
    // or SgnWB.
    int16_t SgnHWide = 100;
    int16_t SgnVWide = 100;
    // Remains 0 in a new object when the library has minor version 0.
    uint32_t SgnVwCol = 0;
};

class TAllSgn : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString Descriptor;
    QString DisplayName;
    int32_t SgnOptions = 0;
    std::unique_ptr<TColl> Signaturen;
};

class TPALO_UsrFillEntry : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString FillName;
    TWLBT_BaseFillParam FillParam;
};

class TPALO_UsrLineEntry : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString LineName;
    TWLBT_BaseLineParam LineParam;
};

class TPALO_UsrFontEntry : public TSObject
{
public:
    void Load(TSReader& reader) override;
    // Takes the place of a separate name field, which the three other entry classes have.
    TWLBT_TextParam TextParam;
};

class TPALO_UsrSymbEntry : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString SymbName;
    TWLBT_SymbolParam SymbParam;
};

// One palette of a kind: its entries in Items (Signaturen, Linien, Texte or Symbole).
class TPALO_UsrPal : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString Descriptor;
    QString DisplayName;
    int32_t Options = 0;
    std::unique_ptr<TColl> Items;
};

// The empty subclasses exist as types of their own so that each can be registered under its own
// name and number and the getters return the matching kind.
class TPALO_UsrFillPal : public TPALO_UsrPal
{
};
class TPALO_UsrLinePal : public TPALO_UsrPal
{
};
class TPALO_UsrFontPal : public TPALO_UsrPal
{
};
class TPALO_UsrSymbPal : public TPALO_UsrPal
{
};

// Root of the palette family. The getters take a zero-based position and return null outside the
// list, so callers must test the result.
class TPALO_UserPals : public TSObject
{
public:
    void Load(TSReader& reader) override;
    TPALO_UsrFillPal* GetFillPal(int index) const;
    TPALO_UsrLinePal* GetLinePal(int index) const;
    TPALO_UsrFontPal* GetFontPal(int index) const;
    TPALO_UsrSymbPal* GetSymbPal(int index) const;
    std::unique_ptr<TColl> FillPals;
    std::unique_ptr<TColl> LinePals;
    // Reached through GetFontPal, although the field is named after texts.
    std::unique_ptr<TColl> TextPals;
    std::unique_ptr<TColl> SymbPals;
};

void RegisterLegacyDrawingClasses();
