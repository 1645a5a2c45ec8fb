#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButton;
class TBorlexLabel;
class TBorlexMemo;
class TWClass_VEZO_LayerConfig;
class TWClass_VEZO_LayerQuery;

// The presentation of an object query on a map: the kernel parameter text, typed or built with the
// presentation dialog of the layer the query shows on an open map.
class TWFRM_VEZO_LayerConfig : public TW3PropertyFrame
{
public:
    // The kernel layer takes the parameter text again.
    static constexpr uint16_t ChangeLayerParams = 312;

    explicit TWFRM_VEZO_LayerConfig(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexMemo* Memo1() const { return FMemo; }
    TBorlexButton* BtnBuild() const { return FBuild; }

private:
    TWClass_VEZO_LayerConfig* Config() const;
    // The object-query layer of a map whose query the edited presentation belongs to.
    TWClass_VEZO_LayerQuery* MapQueryLayer() const;
    void Build();

    TBorlexLabel* FLabel = nullptr;
    TBorlexMemo* FMemo = nullptr;
    TBorlexButton* FBuild = nullptr;
};
