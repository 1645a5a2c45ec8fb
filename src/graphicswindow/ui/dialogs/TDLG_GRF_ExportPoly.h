#pragma once

#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "gui/TBorlexDlgForm.h"

#include <QPoint>

class TBorlexButton;
class TBorlexCheckBox;
class TBorlexGroupBox;
class TBorlexRadioButton;
class TWClass_Graphic;
class TWL_GraphicPaintBox;

// Writes the lines and polylines of a graphic to ungenerate line files: all, those of the drawing
// layer or the highlighted ones, in page or projection coordinates; with a cross section also the
// section line, or the lines as 3-D objects in the section's world coordinates.
class TDLG_GRF_ExportPoly : public TBorlexDlgForm
{
public:
    explicit TDLG_GRF_ExportPoly(TWClass_Graphic& graphic, QWidget* parent = nullptr);
    ~TDLG_GRF_ExportPoly() override;

    // The choices at their start: once, when the dialog shows first.
    void FirstActivation();
    // Algorithms of the export button: the file asked for, then written.
    void ExportFile();
    void CheckAttributes();

    // What the choices select (also what the preview draws).
    TWL_DrawOptions DrawOpt;

    TBorlexRadioButton* RBAll() const { return FRBAll; }
    TBorlexRadioButton* RBLayer() const { return FRBLayer; }
    TBorlexRadioButton* RBSelected() const { return FRBSelected; }
    TBorlexRadioButton* RBRelative() const { return FRBRelative; }
    TBorlexRadioButton* RBProjection() const { return FRBProjection; }
    // None until the set-up found a section line.
    TBorlexRadioButton* RBGlobal() const { return FRBGlobal; }
    TBorlexCheckBox* CBStoreS() const { return FCBStoreS; }
    TBorlexButton* BTCheckAttr() const { return FBTCheckAttr; }
    TBorlexButton* BTSaveFile() const { return FBTSaveFile; }
    TBorlexButton* BTEnd() const { return FBTEnd; }
    TWL_GraphicPaintBox* ST1Mon() const { return FST1Mon; }
    int CoordinateChoices() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SelectionChanged();
    void CoordinatesChanged();
    bool SectionHasLine() const;
    void ExportGlobal();

    TWClass_Graphic& FGraphic;
    bool FActivated = false;
    TBorlexGroupBox* FRGCoord = nullptr;
    TBorlexRadioButton* FRBAll = nullptr;
    TBorlexRadioButton* FRBLayer = nullptr;
    TBorlexRadioButton* FRBSelected = nullptr;
    TBorlexRadioButton* FRBRelative = nullptr;
    TBorlexRadioButton* FRBProjection = nullptr;
    TBorlexRadioButton* FRBGlobal = nullptr;
    TBorlexCheckBox* FCBStoreS = nullptr;
    TBorlexButton* FBTCheckAttr = nullptr;
    TBorlexButton* FBTSaveFile = nullptr;
    TBorlexButton* FBTEnd = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
    TWL_GraphicPaintBox* FST1Mon = nullptr;
};

// The dialog centred on the screen point.
void ExecuteExportPolylinesDialog(TWClass_Graphic& graphic, const QPoint& screenPoint, QWidget* parent);
