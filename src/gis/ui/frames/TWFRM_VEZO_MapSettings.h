#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButtonEdit;
class TBorlexCheckBox;
class TBorlexCxTreeList;
class TBorlexLabel;
class TBorlexSpinEdit;
class TWClass_VEZO_Map;
class TWClass_VEZO_MapSettings;

// The settings of a map: what happens when it is opened, the coordinate decimals, its coordinate
// system and whether it is offered on the web.
class TWFRM_VEZO_MapSettings : public TW3PropertyFrame
{
public:
    // The map takes the new coordinate system.
    static constexpr uint16_t ChangeCoordinateSystem = 310;

    explicit TWFRM_VEZO_MapSettings(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCheckBox* CBHideWOMOnMapLoad() const { return FHideWOM; }
    TBorlexCheckBox* CBAutoShowPortal() const { return FAutoShowPortal; }
    TBorlexLabel* LB1() const { return FAutoShowPortalLabel; }
    TBorlexSpinEdit* SpinEditDecimals() const { return FDecimals; }
    TBorlexButtonEdit* BtnEditEPSG() const { return FEPSG; }
    TBorlexCheckBox* CheckUseAsMaster() const { return FUseAsMaster; }
    TBorlexCheckBox* CbxUseMapInPortalServer() const { return FPortal; }
    // How long the map's layers took to load in the last pass.
    TBorlexCxTreeList* LoadStatusList() const { return FLoadStatus; }
    TBorlexLabel* LBTotalTime() const { return FTotalTime; }

private:
    TWClass_VEZO_MapSettings* Settings() const;
    TWClass_VEZO_Map* ParentMap() const;
    void ChooseCoordinateSystem();
    void FillLoadStatus();

    TBorlexCheckBox* FHideWOM = nullptr;
    TBorlexCheckBox* FAutoShowPortal = nullptr;
    TBorlexLabel* FAutoShowPortalLabel = nullptr;
    TBorlexSpinEdit* FDecimals = nullptr;
    TBorlexButtonEdit* FEPSG = nullptr;
    TBorlexCheckBox* FUseAsMaster = nullptr;
    TBorlexCheckBox* FPortal = nullptr;
    TBorlexCxTreeList* FLoadStatus = nullptr;
    TBorlexLabel* FTotalTime = nullptr;
};
