#pragma once

#include "gui/TBorlexPointDlgForm.h"

#include <QPoint>
#include <QString>

#include <cstdint>

class QListWidget;
class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TBorlexEdit;
class TWClass_Graphic;
class TWClass_Layer;
class TWClass_Layers;

// The properties of one drawing layer: its name (unique in the list, ignoring case), where its
// elements are drawn, on which pages and whether a quick-view user may switch it. Nothing is
// written until OK.
class TWRF_LayerProperties : public TBorlexPointDlgForm
{
public:
    TWRF_LayerProperties(TWClass_Layers* layers, TWClass_Layer* layer, const QPoint& screenPoint,
                         QWidget* parent = nullptr);

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexCheckBox* CBScreen() const { return FCBScreen; }
    TBorlexCheckBox* CBPrinter() const { return FCBPrinter; }
    TBorlexCBDropDownList* CBPages() const { return FCBPages; }
    TBorlexCheckBox* CBQuickSetting() const { return FCBQuickSetting; }

    static constexpr int MaxNameLength = 1024;

protected:
    void ConfirmInput() override;

private:
    TWClass_Layers* FLayers;
    TWClass_Layer* FLayer;
    QString FStartName;
    TBorlexEdit* FEDName = nullptr;
    TBorlexCheckBox* FCBScreen = nullptr;
    TBorlexCheckBox* FCBPrinter = nullptr;
    TBorlexCBDropDownList* FCBPages = nullptr;
    TBorlexCheckBox* FCBQuickSetting = nullptr;
};

// The choice of a drawing layer for elements: every layer of the document except those of a
// cross-section, a site plan or an embedded layout, visible or not.
class TWRF_SelectLayer : public TBorlexPointDlgForm
{
public:
    TWRF_SelectLayer(TWClass_Graphic* graphic, uint8_t current, const QPoint& screenPoint, int width,
                     QWidget* parent = nullptr);

    QListWidget* LayerList() const { return FList; }
    uint8_t Chosen() const { return FChosen; }

protected:
    void ConfirmInput() override;

private:
    QListWidget* FList = nullptr;
    uint8_t FChosen = 0;
};

// The layer edited at the screen point; true when the user confirmed (the layer is then written).
bool EditLayerPropertiesDialog(TWClass_Layers* layers, TWClass_Layer* layer, const QPoint& screenPoint);
// A layer of the document chosen at the screen point, starting from number; true with the chosen
// number in number.
bool SelectLayerDialog(TWClass_Graphic* graphic, uint8_t& number, const QPoint& screenPoint, int width);
