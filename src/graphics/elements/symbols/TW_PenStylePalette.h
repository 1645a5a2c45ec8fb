#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_NamedPenStyle;

// The line types; a line style stores the index of its entry in the global palette.
class TWClass_PenStylePalette : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PenStylePalette)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_NamedPenStyle* AddPenStyle(const QString& name, uint32_t winStyle);
    // None when the index is out of range.
    TWClass_NamedPenStyle* PenStyle(qsizetype index) const;
    // Empty when the index is out of range.
    QString GetPenStyleName(qsizetype index) const;
    // Without regard to case; -1 when none.
    qsizetype GetPenStyleIndexByName(const QString& name) const;
};

// The global palette of line types, none before InitPenStylePalette: 0 none, 1 continuous,
// 2 dashed, 3 dotted, 4 dash-dot, 5 dash-dot-dot.
TWClass_PenStylePalette* PenStylePalette();
void InitPenStylePalette();
void DonePenStylePalette();
