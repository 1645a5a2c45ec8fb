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
class TBorlexPaintBox;
class TWClass_DrawPolyLine;
class TWClass_Graphic;
class TWClass_GraphicObjects;
class TWClass_WorldPoints3D;
class TWL_GraphicPaintBox;

// Lays a surface known as 3-D points (an ungenerate point file) into the graphic's cross section:
// the section projects the points onto its line, and the result is added as one polyline or as
// one anchor symbol per point.
class TDLG_GRF_ImportGOK : public TBorlexDlgForm
{
public:
    static constexpr int32_t MaxPolyPoints = 8192;
    // The side of an anchor symbol, tenths of a millimetre.
    static constexpr int32_t AnchorSize = 50;

    explicit TDLG_GRF_ImportGOK(TWClass_Graphic& graphic, QWidget* parent = nullptr);
    ~TDLG_GRF_ImportGOK() override;

    // Reads the points (the former ones and the boundary freed) and lets the section place them.
    void LoadFile(const QString& fileName);
    void AddBoundary();
    void AddAnchorPoints();
    void RefreshLabels();
    // The map of the file's points: scale and where a point goes in the box.
    static double MapScale(double eastingRange, double northingRange, int width, int height);

    TWClass_WorldPoints3D* Points() const { return FPoints.get(); }
    // The boundary while it is pending; none.
    TWClass_DrawPolyLine* Boundary() const;
    QString FileName;
    TWLU_UngResult Result;
    bool WasImported = false;

    TBorlexButton* BTLoadFile() const { return FFileRows.BTLoadFile; }
    TBorlexButton* BTNimmPl() const { return FBTNimmPl; }
    TBorlexButton* BtNummPt() const { return FBtNummPt; }
    TBorlexButton* BTEnd() const { return FBTEnd; }
    QLabel* LBFName() const { return FFileRows.LBFName; }
    QLabel* LBPntC() const { return FLBPntC; }
    TBorlexPaintBox* MonLine() const { return FMonLine; }

protected:
    void reject() override;

private:
    void ChooseFile();
    void Project();
    void ClearAll();
    void PaintMap(QPainter& painter, const QRect& rect) const;
    void PaintPending(QPainter& painter, const QRect& rect) const;

    TWClass_Graphic& FGraphic;
    std::unique_ptr<TWClass_WorldPoints3D> FPoints;
    std::unique_ptr<TWClass_GraphicObjects> FPending;
    TUngenerateFileRows FFileRows;
    TBorlexButton* FBTNimmPl = nullptr;
    TBorlexButton* FBtNummPt = nullptr;
    TBorlexButton* FBTEnd = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
    QLabel* FLBPntC = nullptr;
    TWL_GraphicPaintBox* FST1Mon = nullptr;
    TBorlexPaintBox* FMonLine = nullptr;
};

// The dialog centred on the screen point; true when a boundary or anchor points were added.
bool ExecuteImportLayerBoundariesDialog(TWClass_Graphic& graphic, const QPoint& screenPoint, QWidget* parent);
