#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;
class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TBorlexGroupBox;
class TBorlexLabel;
class TWClass_GraphicUnitSystems;

// The unit systems of a layout: its default, whether only a fixed list is offered and which, and
// whether the quick view offers the choice. In a quick-view layout only the default is shown, and
// a choice there lasts only while the layout is shown.
class TWFRM_GraphicUnitSystems : public TW3PropertyFrame
{
public:
    explicit TWFRM_GraphicUnitSystems(QWidget* owner = nullptr);
    ~TWFRM_GraphicUnitSystems() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexLabel* LblDefault() const { return FLblDefault; }
    TBorlexCBDropDownList* DdlDefault() const { return FDdlDefault; }
    TBorlexCheckBox* CbxFixed() const { return FCbxFixed; }
    TBorlexGroupBox* GrpSystems() const { return FGrpSystems; }
    QTreeWidget* Tree() const { return FTree; }
    TBorlexCheckBox* CbxAllowQuickConfig() const { return FCbxAllowQuickConfig; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    TWClass_GraphicUnitSystems* Systems() const;
    // The entry stands for a unit system ("unknown" stands for none); its GUID (the first
    // predefined unit system has an empty one).
    bool EntryIsUnitSystem(int index) const;
    QString EntryGUID(int index) const;
    void FillDefaults();
    void BuildTree();
    void DefaultChosen(int index);
    void FixedChanged(bool checked);
    void NodeChanged(QTreeWidgetItem* item);
    // The quick view's choice lasts only while the layout is shown.
    void RestoreQuickViewDefault();

    TBorlexLabel* FLblDefault = nullptr;
    TBorlexCBDropDownList* FDdlDefault = nullptr;
    TBorlexCheckBox* FCbxFixed = nullptr;
    TBorlexGroupBox* FGrpSystems = nullptr;
    QTreeWidget* FTree = nullptr;
    TBorlexCheckBox* FCbxAllowQuickConfig = nullptr;
    bool FInBuildTree = false;
    bool FIsQuickLayout = false;
    QString FSaveUnitSystem;
};
