#pragma once

#include "foundation/util/W3_TC.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>

class QPainter;

// The sources a picker shows its entries from.
enum TSignStyle : uint8_t
{
    sbsNone,
    sbsBitMap,      // the plain fills of the brush-style palette
    sbsVector,      // the signs of a sign library
    sbsSymbol,      // the symbols of a symbol library
    sbsColor,       // the colour table of a sign library
    sbsLine,        // the line types of the pen-style palette
    sbsFont,        // the installed font families
    sbsUsrFill,     // the active user palette's fills
    sbsUsrLine,     // its lines
    sbsUsrFont,     // its fonts
    sbsUsrSymb,     // its symbols
    sbsUniqueColor, // the colour table of a sign library with each colour once
    sbsUsrColor,    // the active user palette's colours
    sbsCharSet,     // the character sets of one font
};

// The libraries a picker's entries come from.
struct TSignCellTables
{
    QString SignTable;
    QString SymbTable;
    QString ColrTable;
};

// What the pickers of the widget kit know of the drawing model: the entries of every source, their
// names and colours, and the one painter that draws any entry into a cell. The drawing model
// installs its implementation with its registries; the base class is the quiet default of runs
// without them: no source has entries and every cell stays white.
class IBorlexSignCells
{
public:
    IBorlexSignCells() = default;
    virtual ~IBorlexSignCells() = default;
    IBorlexSignCells(const IBorlexSignCells&) = delete;
    IBorlexSignCells& operator=(const IBorlexSignCells&) = delete;

    // The library or palette of the style is there: the sign library or symbol library loaded,
    // always for colour tables, an active user palette for the user styles.
    virtual bool SourceAvailable(TSignStyle /*style*/, const TSignCellTables& /*tables*/) const
    {
        return false;
    }
    // The entries of the style: brush styles, signs, symbols, colours, pen styles, user palette
    // entries, unique colours; 0 for the other styles and a source that is not there.
    virtual int32_t EntryCount(TSignStyle /*style*/, const TSignCellTables& /*tables*/) const { return 0; }
    virtual QStringList EntryNames(TSignStyle /*style*/, const TSignCellTables& /*tables*/) const
    {
        return {};
    }
    virtual QString EntryName(TSignStyle /*style*/, const TSignCellTables& /*tables*/,
                              int32_t /*index*/) const
    {
        return QString();
    }
    // The index of the name in the source (without regard to case for signs, colours and palette
    // entries); -1 when none.
    virtual int32_t EntryIndexByName(TSignStyle /*style*/, const TSignCellTables& /*tables*/,
                                     const QString& /*name*/) const
    {
        return -1;
    }
    // The colour of an entry of the colour table (sbsColor) or the unique colour table
    // (sbsUniqueColor) of the sign library colorTable; 0 out of range.
    virtual uint32_t ColorAt(TSignStyle /*style*/, const QString& /*colorTable*/, int32_t /*index*/) const
    {
        return 0;
    }
    // The first entry of exactly that colour; -1 when none.
    virtual int32_t ColorIndex(TSignStyle /*style*/, const QString& /*colorTable*/, uint32_t /*color*/) const
    {
        return -1;
    }
    // The number of the sign at the index of the sign library (-1 outside) and the index of a
    // sign number (0 for an unknown number).
    virtual int32_t SignNumberAt(const QString& /*signTable*/, int32_t /*index*/) const { return -1; }
    virtual int32_t SignIndexOf(const QString& /*signTable*/, int32_t /*number*/) const { return 0; }

    // Paints the entry into the rectangle: white first, then the entry's picture; with
    // useDefaultVectorColor signs in their own colours. Never raises.
    virtual void DrawCell(QPainter& painter, TSignStyle style, const QRect& rect, bool useDefaultVectorColor,
                          int32_t index, const TSignCellTables& tables) const;
    // The preview of a code's fill sign in the rectangle, its world wide units across (white without
    // a drawing model).
    virtual void DrawCodeSign(QPainter& painter, const QRect& rect, const TCodeEditSign& sign,
                              int32_t wide) const;
    // A plain fill of the brush-style palette in its two colours: white, then the rectangle 8 pixels
    // in from the edges with a thin black outline.
    virtual void DrawFillPattern(QPainter& painter, const QRect& rect, int32_t pattern, uint32_t patternColor,
                                 uint32_t backColor) const;

    static IBorlexSignCells& Current();
    // Makes the hook current (none: the quiet default) and returns the one it replaces.
    static IBorlexSignCells* Install(IBorlexSignCells* hook);
};
