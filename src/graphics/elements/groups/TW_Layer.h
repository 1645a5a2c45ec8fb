#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// On which pages of a multi-page output a layer is shown.
enum TLayerPageVisibility : uint8_t
{
    AllPages = 0,
    ExceptFirstPage = 1,
    ExceptLastPage = 2,
    ExceptFirstLastPage = 3,
    FirstPageOnly = 4,
    LastPageOnly = 5,
};

// One layer of a graphic: the number its elements refer to, a name and its option bits. The
// document keeps the list and turns the settings into its visible, screen and printer tables.
class TWClass_Layer : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Layer)

    enum : uint8_t
    {
        PropNumber = 1,
        PropName = 2,
        PropOptions = 3,
        PropPageVisibility = 4,
    };

    // The bits of Options.
    enum TOptionBit : int
    {
        BitVisible = 0,
        BitNoScreen = 1,
        BitNoPrinter = 2,
        BitSectionObjectLayer = 3,
        BitSitePlanLayer = 4,
        BitQuickSetting = 5,
        BitEmbeddedLayoutLayer = 6,
    };

    void InitProperties() override;
    // The name: layers compare, sort and show by it.
    bool CollectionCompareItemID(TWVariant& id) const override;
    TWVariant GetSortValue() const override;
    QString GetUserClassName() const override { return Name(); }
    int32_t ClassImageIndex() const override;

    uint8_t Number() const { return GetPVByte(PropNumber); }
    void SetNumber(uint8_t number) { SetPVByte(PropNumber, number); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& name) { SetPVString(PropName, name); }
    int32_t Options() const { return GetPVInt32(PropOptions); }
    void SetOptions(int32_t options) { SetPVInt32(PropOptions, options); }
    TLayerPageVisibility PageVisibility() const;
    void SetPageVisibility(TLayerPageVisibility visibility) { SetPVByte(PropPageVisibility, visibility); }

    // Each sets or clears its own bit only.
    bool Visible() const { return GetItemOption(PropOptions, BitVisible); }
    void SetVisible(bool value) { SetItemOption(PropOptions, BitVisible, value); }
    bool NoScreen() const { return GetItemOption(PropOptions, BitNoScreen); }
    void SetNoScreen(bool value) { SetItemOption(PropOptions, BitNoScreen, value); }
    bool NoPrinter() const { return GetItemOption(PropOptions, BitNoPrinter); }
    void SetNoPrinter(bool value) { SetItemOption(PropOptions, BitNoPrinter, value); }
    bool SectionObjectLayer() const { return GetItemOption(PropOptions, BitSectionObjectLayer); }
    void SetSectionObjectLayer(bool value) { SetItemOption(PropOptions, BitSectionObjectLayer, value); }
    bool SitePlanLayer() const { return GetItemOption(PropOptions, BitSitePlanLayer); }
    void SetSitePlanLayer(bool value) { SetItemOption(PropOptions, BitSitePlanLayer, value); }
    bool QuickSetting() const { return GetItemOption(PropOptions, BitQuickSetting); }
    void SetQuickSetting(bool value) { SetItemOption(PropOptions, BitQuickSetting, value); }
    bool EmbeddedLayoutLayer() const { return GetItemOption(PropOptions, BitEmbeddedLayoutLayer); }
    void SetEmbeddedLayoutLayer(bool value) { SetItemOption(PropOptions, BitEmbeddedLayoutLayer, value); }

    // The name as a DXF layer name: characters outside digits, A-Z, a-z and U+00C0..U+00FF become
    // "_", at most 30 characters with a trailing "_number" kept whole.
    QString DXFName() const;
    // Whether the layer shows on the page (1-based) of an output of pageCount pages.
    bool ShownOnPage(int32_t page, int32_t pageCount) const;

    // The count of the layer's elements that the layer editor shows.
    int32_t ObjCount = 0;
};
