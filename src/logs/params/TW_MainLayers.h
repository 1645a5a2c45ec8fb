#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_LayerBorders;
class TWClass_LayerSign;
class TWClass_LayerSignLevel;

// The main layers of the column: filled with the signs of their description and framed by
// boundary and side pens.
class TWClass_MainLayers : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MainLayers)

    enum : uint8_t
    {
        PropDrawMainLayers = 1,
        PropDrawColors = 2,
        PropTransparent = 3,
        PropSignPenWidth = 4,
        PropLayerSign = 5,
        PropLayerSignLevel = 6,
        PropLayerBorders = 7,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Main layers".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 43; }
    int32_t ClassChangeMsg() const override { return 201; }
    // Sign mixing, sign levels and pens while the main layers are drawn.
    void TreeViewUI_CreateChildNodes() override;

    bool DrawMainLayers() const { return GetPVBoolean(PropDrawMainLayers); }
    void SetDrawMainLayers(bool value) { SetPVBoolean(PropDrawMainLayers, value); }
    bool DrawColors() const { return GetPVBoolean(PropDrawColors); }
    void SetDrawColors(bool value) { SetPVBoolean(PropDrawColors, value); }
    bool Transparent() const { return GetPVBoolean(PropTransparent); }
    void SetTransparent(bool value) { SetPVBoolean(PropTransparent, value); }
    // The line thickness of vector fill signs minus 1 (printed output only).
    uint8_t SignPenWidth() const { return GetPVByte(PropSignPenWidth); }
    void SetSignPenWidth(uint8_t value) { SetPVByte(PropSignPenWidth, value); }
    TWClass_LayerSign* LayerSign() const;
    TWClass_LayerSignLevel* LayerSignLevel() const;
    TWClass_LayerBorders* LayerBorders() const;
};
