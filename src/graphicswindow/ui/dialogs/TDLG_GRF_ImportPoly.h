#pragma once

#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_UngenerateParts.h"
#include "gui/TBorlexDlgForm.h"

#include <QPoint>
#include <QString>

#include <memory>

class QLabel;
class QPainter;
class TBorlexButton;
class TBorlexSpinEdit;
class TWClass_Graphic;
class TWClass_GraphicObjects;
class TWL_GraphicPaintBox;

// Brings the polylines of an ungenerate line file into a graphic: read, placed on the page in
// centimetres or through the page's projection, previewed over the page, then added on request.
// The dialog stays open for further files.
class TDLG_GRF_ImportPoly : public TBorlexDlgForm
{
public:
    // The points a polyline of the file keeps at most (the reader drops the rest).
    static constexpr int32_t MaxPolyPoints = 8192;

    explicit TDLG_GRF_ImportPoly(TWClass_Graphic& graphic, QWidget* parent = nullptr);
    ~TDLG_GRF_ImportPoly() override;

    // Reads the file into new pending polylines (the former ones freed) and places them. A
    // cancelled read leaves nothing pending; a failed one raises after clearing.
    void LoadFile(const QString& fileName);
    // Places the pending polylines with the unit factor; 1445 when a point cannot be placed.
    void CalculateCoordinates();
    // The page's projection edited on a copy; on OK the graphic takes it and the pending
    // polylines are placed again.
    void EditProjection();
    // The pending polylines into the graphic.
    void AddPolylines();
    // The labels, the enabled buttons and the preview after an action.
    void RefreshLabels();

    // Pending polylines (none when none are loaded).
    TWClass_GraphicObjects* Pending() const { return FPending.get(); }
    QString FileName;
    TWLU_UngResult Result;
    double DelUnit = 1.0;
    bool WasImported = false;

    TBorlexButton* BTLoadFile() const { return FFileRows.BTLoadFile; }
    TBorlexButton* BTNewCalc() const { return FBTNewCalc; }
    TBorlexButton* BTPrjSys() const { return FBTPrjSys; }
    TBorlexButton* BTNimmPl() const { return FBTNimmPl; }
    TBorlexButton* BTEnd() const { return FBTEnd; }
    TBorlexButton* ButtonHelp() const { return FButtonHelp; }
    TBorlexSpinEdit* REDel() const { return FREDel; }
    QLabel* LBFName() const { return FFileRows.LBFName; }
    QLabel* LBPolyC() const { return FLBPolyC; }
    QLabel* LBPntC() const { return FLBPntC; }
    QLabel* LBMinX() const { return FFileRows.LBMinX; }
    QLabel* LBMaxX() const { return FFileRows.LBMaxX; }
    QLabel* LBMinY() const { return FFileRows.LBMinY; }
    QLabel* LBMaxY() const { return FFileRows.LBMaxY; }
    TWL_GraphicPaintBox* ST1Mon() const { return FST1Mon; }

protected:
    // Closing asks first while polylines are pending.
    void reject() override;

private:
    void ChooseFile();
    void ClearPending();
    void PaintPending(QPainter& painter, const QRect& rect) const;

    TWClass_Graphic& FGraphic;
    std::unique_ptr<TWClass_GraphicObjects> FPending;
    TUngenerateFileRows FFileRows;
    TBorlexButton* FBTNewCalc = nullptr;
    TBorlexButton* FBTPrjSys = nullptr;
    TBorlexButton* FBTNimmPl = nullptr;
    TBorlexButton* FBTLayer = nullptr;
    TBorlexButton* FBTEnd = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
    TBorlexSpinEdit* FREDel = nullptr;
    QLabel* FLBPolyC = nullptr;
    QLabel* FLBPntC = nullptr;
    TWL_GraphicPaintBox* FST1Mon = nullptr;
};

// The dialog centred on the screen point; true when polylines were added.
bool ExecuteImportPolylinesDialog(TWClass_Graphic& graphic, const QPoint& screenPoint, QWidget* parent);
