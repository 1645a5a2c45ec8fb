#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QPoint>

class QLabel;
class QTableWidget;
class QWidget;
class TBorlexButton;
class TBorlexCheckBox;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_GraphicPage;
class TWClass_ProjectionUnits;

// The linear projection between the page and world coordinates of a graphic page, and the units
// positions and sizes are shown in. The dialog writes every field into the page it is given at
// once: the caller hands it a copy and takes the copy over on OK only.
class TDLG_GRF_ProjectionSystem : public TBorlexDlgForm
{
public:
    // The limit of the drawing-area reference point, in centimetres.
    static constexpr double DrawingAreaLimit = 1000.0;
    // Rows of the unit grids.
    static constexpr int UnitRows = 19;

    explicit TDLG_GRF_ProjectionSystem(TWClass_GraphicPage& page, QWidget* parent = nullptr);
    ~TDLG_GRF_ProjectionSystem() override;

    // The grids into the page's unit lists: rows whose factor reads as a number other than 0
    // (comma or point), with the first 20 characters of their name, trimmed.
    void TakeUnitGrids();
    static void TakeUnitGrid(const QTableWidget& grid, TWClass_ProjectionUnits& units);
    // The page's outline and corner coordinates in the chosen units.
    void RefreshPreview();

    TBorlexSpinEdit* EdPapX() const { return FEdPapX; }
    TBorlexSpinEdit* EDPapY() const { return FEDPapY; }
    TBorlexSpinEdit* EDPrjX() const { return FEDPrjX; }
    TBorlexSpinEdit* EDPrjY() const { return FEDPrjY; }
    TBorlexSpinEdit* EdScaleX() const { return FEdScaleX; }
    TBorlexSpinEdit* EdScaleY() const { return FEdScaleY; }
    TBorlexCheckBox* CBToRight() const { return FCBToRight; }
    TBorlexCheckBox* CBToDown() const { return FCBToDown; }
    TBorlexCheckBox* CBIsOn() const { return FCBIsOn; }
    QTableWidget* SGPosUnits() const { return FSGPosUnits; }
    QTableWidget* SGSizeUnits() const { return FSGSizeUnits; }
    TBorlexRadioButton* RBPos() const { return FRBPos; }
    TBorlexRadioButton* RBSize() const { return FRBSize; }
    QLabel* LBX1() const { return FLBX1; }
    QLabel* LBY1() const { return FLBY1; }
    QLabel* LBX2() const { return FLBX2; }
    QLabel* LBY2() const { return FLBY2; }
    QWidget* MonBox() const { return FMonBox; }
    TBorlexButton* BTAktu() const { return FBTAktu; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }
    TBorlexButton* ButtonHelp() const { return FButtonHelp; }

private:
    TBorlexSpinEdit* AddNumberField(QWidget* parent, const QString& name, int decimals);
    QTableWidget* AddUnitGrid(QWidget* parent, const QString& name);
    void FillFields();
    static void FillUnitGrid(QTableWidget& grid, const TWClass_ProjectionUnits* units);
    // A field left: its value into the page, or refused with the old value back.
    void FieldLeft(TBorlexSpinEdit* field);
    bool TakeField(TBorlexSpinEdit* field, bool showRefusal);
    QString FieldText(TBorlexSpinEdit* field) const;
    void Confirm();

    TWClass_GraphicPage& FPage;
    bool FFilling = false;
    // A drawing-area value was refused on the way to OK: the dialog stays.
    bool FRefusedOnLeave = false;
    TBorlexSpinEdit* FEdPapX = nullptr;
    TBorlexSpinEdit* FEDPapY = nullptr;
    TBorlexSpinEdit* FEDPrjX = nullptr;
    TBorlexSpinEdit* FEDPrjY = nullptr;
    TBorlexSpinEdit* FEdScaleX = nullptr;
    TBorlexSpinEdit* FEdScaleY = nullptr;
    TBorlexCheckBox* FCBToRight = nullptr;
    TBorlexCheckBox* FCBToDown = nullptr;
    TBorlexCheckBox* FCBIsOn = nullptr;
    QTableWidget* FSGPosUnits = nullptr;
    QTableWidget* FSGSizeUnits = nullptr;
    TBorlexRadioButton* FRBPos = nullptr;
    TBorlexRadioButton* FRBSize = nullptr;
    QLabel* FLBX1 = nullptr;
    QLabel* FLBY1 = nullptr;
    QLabel* FLBX2 = nullptr;
    QLabel* FLBY2 = nullptr;
    QWidget* FMonBox = nullptr;
    TBorlexButton* FBTAktu = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};

// Edits the page (the caller's copy) centred on the screen point; true on OK.
bool ExecuteProjectionSystemDialog(TWClass_GraphicPage& page, const QPoint& screenPoint, QWidget* parent);
