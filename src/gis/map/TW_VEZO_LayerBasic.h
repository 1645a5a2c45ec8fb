#pragma once

#include "gis/map/TEGISLayerType.h"

#include "foundation/model/TW_Borlex.h"

class TWClass_VEZO_DigitizeObject;
class TWClass_VEZO_LayerElementar;
class TWClass_VEZO_QuickSearchParams;

// The stored settings of a map layer (child 1 of every layer).
class TWClass_VEZO_LayerBasic : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_LayerBasic)

    enum : uint8_t
    {
        PropLayerConfigString = 1,
        PropLayerType = 2,
        PropDisplayName = 3,
        PropActive = 4,
        PropLegendExpanded = 5,
        PropTransparency = 6,
        PropObjectsSelectable = 7,
        PropUseForDigitize = 8,
        PropDigitizeObject = 9,
        PropUseForMiniMap = 10,
        PropRequestVisibleDataOnly = 11,
        PropQuickSearchParams = 12,
        PropLabelsOnTop = 13,
        PropCodePage = 14,
    };

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 316; }
    // Its own nodes, then the owning layer's nodes, expanded.
    void TreeViewUI_RefreshChildNodes(bool withExpand) override;

    // The kernel parameter text. Stored with the symbol-library folder written plainly (a text from
    // Windows writes it with each backslash quadrupled) and the program-data folder as
    // "$%BORLEXROOT$"; read with the macro expanded.
    QString LayerConfigString() const;
    void SetLayerConfigString(const QString& text);
    // The text as stored.
    QString StoredLayerConfigString() const { return GetPVString(PropLayerConfigString); }

    TEGISLayerType LayerType() const { return static_cast<TEGISLayerType>(GetPVByte(PropLayerType)); }
    void SetLayerType(TEGISLayerType type) { SetPVByte(PropLayerType, type); }
    void SetLayerTypeByADCType(const QString& documentType) { SetLayerType(LayerTypeByADCType(documentType)); }
    QString DisplayName() const { return GetPVString(PropDisplayName); }
    void SetDisplayName(const QString& name) { SetPVString(PropDisplayName, name); }
    bool Active() const { return GetPVBoolean(PropActive); }
    void SetActive(bool on) { SetPVBoolean(PropActive, on); }
    bool LegendExpanded() const { return GetPVBoolean(PropLegendExpanded); }
    void SetLegendExpanded(bool on) { SetPVBoolean(PropLegendExpanded, on); }
    uint8_t Transparency() const { return GetPVByte(PropTransparency); }
    void SetTransparency(uint8_t value) { SetPVByte(PropTransparency, value); }
    bool ObjectsSelectable() const { return GetPVBoolean(PropObjectsSelectable); }
    void SetObjectsSelectable(bool on) { SetPVBoolean(PropObjectsSelectable, on); }
    bool UseForDigitize() const { return GetPVBoolean(PropUseForDigitize); }
    void SetUseForDigitize(bool on) { SetPVBoolean(PropUseForDigitize, on); }
    bool UseForMiniMap() const { return GetPVBoolean(PropUseForMiniMap); }
    void SetUseForMiniMap(bool on) { SetPVBoolean(PropUseForMiniMap, on); }
    bool RequestVisibleDataOnly() const { return GetPVBoolean(PropRequestVisibleDataOnly); }
    void SetRequestVisibleDataOnly(bool on) { SetPVBoolean(PropRequestVisibleDataOnly, on); }
    bool LabelsOnTop() const { return GetPVBoolean(PropLabelsOnTop); }
    void SetLabelsOnTop(bool on) { SetPVBoolean(PropLabelsOnTop, on); }
    uint32_t CodePage() const { return GetPVWord32(PropCodePage); }
    void SetCodePage(uint32_t codePage) { SetPVWord32(PropCodePage, codePage); }
    TWClass_VEZO_DigitizeObject* DigitizeObject() const;
    TWClass_VEZO_QuickSearchParams* QuickSearchParams() const;

    // The layer the settings belong to; none outside one.
    TWClass_VEZO_LayerElementar* OwningLayer() const;
    // Only an object-query layer whose query delivers a geometry blob takes digitised objects.
    bool DigitizePossible() const;
    // Only an object-query layer whose query is no sequence query and has no parameters.
    bool CanRequestVisibleDataOnly() const;
};
