#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <array>
#include <cstdint>

class TWClass_Layer;

// The layers of a graphic document, numbers 1 to 255, kept sorted by name (case-sensitive), and
// three tables by layer number the drawing asks: visible, drawn on screen, output on printers
// and exports. A number no layer has is invisible but output everywhere.
class TWClass_Layers : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Layers)

    static constexpr int MaxLayerNumber = 255;
    using TLayerTable = std::array<bool, MaxLayerNumber + 1>;

    void InitProperties() override;
    // Items that are no layers are dropped; an empty list gets "Layer 1" with number 1; then
    // sorted, the tables rebuilt.
    void CheckPropertyValues() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TWClass_Layer* LayerAt(qsizetype index) const;
    // The searches run over the list in its order.
    qsizetype IdxByNumber(uint8_t number) const;
    TWClass_Layer* ByNumber(uint8_t number) const;
    QString NameByNumber(uint8_t number) const;
    // The number of the first layer of the name, ignoring case.
    bool NumberByName(const QString& name, uint8_t& number) const;
    int32_t NumberByName(const QString& name) const;
    TWClass_Layer* FindLayer(const QString& name) const;
    // The smallest number not used, 0 when all 255 are.
    uint8_t GetFirstFree() const;
    void CreateVisTab();
    // A layer with the first free number; raises 1089 when every number is used.
    TWClass_Layer* AddNewLayer(const QString& name);
    TWClass_Layer* LayerNeeded(const QString& name);
    // Nothing when no layer has the number; the tables are left as they are.
    void DeleteLayer(uint8_t number);
    bool IsSpecialLayer(uint8_t number, int optionBit) const;
    bool IsSectionObjectLayer(uint8_t number) const;
    bool IsSitePlanLayer(uint8_t number) const;
    bool IsEmbeddedLayoutLayer(uint8_t number) const;
    qsizetype CountQVCLayers() const;
    bool HasQVCLayers() const { return CountQVCLayers() > 0; }
    // Sorted by name, sort ids 1 to n.
    void SortByName();

    TLayerTable LayerVisTab{};
    TLayerTable LayerScreenTab{};
    TLayerTable LayerPrinterTab{};
    // The layer chosen in a layer-change dialog.
    uint8_t ChgLayer = 0;
};
