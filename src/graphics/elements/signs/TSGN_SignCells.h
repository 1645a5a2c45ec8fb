#pragma once

#include "foundation/graphics/IBorlexSignCells.h"

// The entries of the pickers' sources as the drawing model holds them: the palettes, the sign and
// symbol registries and the active user palette; the cells are drawn by the user palettes'
// painter.
class TSGN_SignCells : public IBorlexSignCells
{
public:
    bool SourceAvailable(TSignStyle style, const TSignCellTables& tables) const override;
    int32_t EntryCount(TSignStyle style, const TSignCellTables& tables) const override;
    QStringList EntryNames(TSignStyle style, const TSignCellTables& tables) const override;
    QString EntryName(TSignStyle style, const TSignCellTables& tables, int32_t index) const override;
    int32_t EntryIndexByName(TSignStyle style, const TSignCellTables& tables,
                             const QString& name) const override;
    uint32_t ColorAt(TSignStyle style, const QString& colorTable, int32_t index) const override;
    int32_t ColorIndex(TSignStyle style, const QString& colorTable, uint32_t color) const override;
    int32_t SignNumberAt(const QString& signTable, int32_t index) const override;
    int32_t SignIndexOf(const QString& signTable, int32_t number) const override;
    void DrawCell(QPainter& painter, TSignStyle style, const QRect& rect, bool useDefaultVectorColor,
                  int32_t index, const TSignCellTables& tables) const override;
    void DrawCodeSign(QPainter& painter, const QRect& rect, const TCodeEditSign& sign,
                      int32_t wide) const override;
    void DrawFillPattern(QPainter& painter, const QRect& rect, int32_t pattern, uint32_t patternColor,
                         uint32_t backColor) const override;
};
