#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_MainLayers;
class TWClass_SubLayers;

// The layer column: whether it is drawn, whose sign and symbol tables fill it, its width (tenths
// of a millimetre), and the main layers and sub-layers.
class TWClass_LogLayers : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LogLayers)

    enum : uint8_t
    {
        PropDrawLayers = 1,
        PropLogTRC = 2,
        PropLogWidthAuto = 3,
        PropLogWidth = 4,
        PropMainLayers = 5,
        PropSubLayers = 6,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Graphical log".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 28; }
    int32_t ClassChangeMsg() const override { return 203; }
    // The main layers and sub-layers while the column is drawn.
    void TreeViewUI_CreateChildNodes() override;

    bool DrawLayers() const { return GetPVBoolean(PropDrawLayers); }
    void SetDrawLayers(bool value) { SetPVBoolean(PropDrawLayers, value); }
    // The translation type whose signs fill the column; 0: that of the layer table.
    uint8_t LogTRC() const { return GetPVByte(PropLogTRC); }
    void SetLogTRC(uint8_t value) { SetPVByte(PropLogTRC, value); }
    // The width comes from the translation type.
    bool LogWidthAuto() const { return GetPVBoolean(PropLogWidthAuto); }
    void SetLogWidthAuto(bool value) { SetPVBoolean(PropLogWidthAuto, value); }
    int16_t LogWidth() const { return GetPVInt16(PropLogWidth); }
    void SetLogWidth(int16_t value) { SetPVInt16(PropLogWidth, value); }
    TWClass_MainLayers* MainLayers() const;
    TWClass_SubLayers* SubLayers() const;
};
