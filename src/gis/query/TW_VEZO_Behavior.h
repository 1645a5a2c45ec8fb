#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_VEZO_BehaviorPleSubMap;
class TWClass_VEZO_BehaviorQuickSearch;
class TWClass_VEZO_BehaviorSearchMarker;
class TWClass_VEZO_BehaviorSelection;

// The user's map preferences, kept per user as class XML below "ChildWindows\VEZO", value
// "UserSettings".
class TWClass_VEZO_Behavior : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_Behavior)

    enum : uint8_t
    {
        PropShowScalebar = 1,
        PropBehaviorSelection = 2,
        PropBehaviorSearchMarker = 3,
        PropBehaviorQuickSearch = 4,
        PropAntiAliasing = 5,
        PropFlashOnWOMHit = 6,
        PropBehaviorPleSubMap = 7,
    };

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 70; }
    // Selection, quick search and search marker; the object maps only with NetworkPlenk.
    void TreeViewUI_CreateChildNodes() override;

    bool ShowScalebar() const { return GetPVBoolean(PropShowScalebar); }
    void SetShowScalebar(bool on) { SetPVBoolean(PropShowScalebar, on); }
    bool AntiAliasing() const { return GetPVBoolean(PropAntiAliasing); }
    void SetAntiAliasing(bool on) { SetPVBoolean(PropAntiAliasing, on); }
    bool FlashOnWOMHit() const { return GetPVBoolean(PropFlashOnWOMHit); }
    void SetFlashOnWOMHit(bool on) { SetPVBoolean(PropFlashOnWOMHit, on); }
    TWClass_VEZO_BehaviorSelection* VEZO_BehaviorSelection() const;
    TWClass_VEZO_BehaviorSearchMarker* VEZO_BehaviorSeachMarker() const;
    TWClass_VEZO_BehaviorQuickSearch* VEZO_BehaviorQuickSearch() const;
    TWClass_VEZO_BehaviorPleSubMap* VEZO_BehaviorPleSubMap() const;

    void SaveToUserRegistry();
    // Reads the stored tree; an empty value or one that does not load leaves the values as they
    // were (damaged class XML keeps the defaults, without a message).
    void LoadFromUserRegistry();
};
