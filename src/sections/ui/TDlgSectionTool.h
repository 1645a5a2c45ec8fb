#pragma once

#include "gui/TBorlexDlgForm.h"

#include <memory>

class QGroupBox;
class QLabel;
class QPoint;
class TBorlexButton;
class TBorlexPaintBox;
class TGO_SectionToolItem;
class TSignBox;
class TWClass_Graphic;
class TWClass_Line;
class TWClass_SignOutLine;

// "Join layers": the fill of the area that joins the layers the layer-joining tool of a graphic
// picked. The previews show the fill of the first and of the last picked layer and the result;
// a double-click on a layer's preview takes its fill, the user palette's fills and colours change
// the result, and the class-property dialog edits it in full. The dialog edits the result in place.
class TDlgSectionTool : public TBorlexDlgForm
{
public:
    TDlgSectionTool(TWClass_Graphic& graphic, TWClass_SignOutLine& result, QWidget* parent = nullptr);
    ~TDlgSectionTool() override;

    TBorlexPaintBox* LeftSign() const { return FLeftSign; }
    TBorlexPaintBox* RightSign() const { return FRightSign; }
    TBorlexPaintBox* ResSign() const { return FResSign; }
    TSignBox* SignBox() const { return FSignBox; }
    TSignBox* ColorBox() const { return FColorBox; }
    QGroupBox* PaletteGroup() const { return FPaletteGroup; }
    TBorlexButton* ButtonEdit() const { return FBTEdit; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }

    // The result takes the fill of the first (or the last) picked layer as the layer shows it.
    void TakeLayerFill(bool last);
    // The user palette's fill or colour chosen in its box goes into the result.
    void FillChosen();
    void ColorChosen();
    // The class-property dialog on the result's fill, centred on this dialog.
    void EditResult();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const TGO_SectionToolItem* Item(bool last) const;
    void PaintLayer(QPainter& painter, const QRect& rect, bool last) const;
    void PaintResult(QPainter& painter, const QRect& rect) const;
    TBorlexPaintBox* Preview(const QString& name);

    TWClass_Graphic& FGraphic;
    TWClass_SignOutLine& FResult;
    // The thin boundary lines of the layer previews.
    std::unique_ptr<TWClass_Line> FBoundary;
    TBorlexPaintBox* FLeftSign = nullptr;
    TBorlexPaintBox* FRightSign = nullptr;
    TBorlexPaintBox* FResSign = nullptr;
    QLabel* FLB1 = nullptr;
    QLabel* FLB2 = nullptr;
    QGroupBox* FPaletteGroup = nullptr;
    TSignBox* FSignBox = nullptr;
    TSignBox* FColorBox = nullptr;
    TBorlexButton* FBTEdit = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};

// The dialog centred on the screen point ((-1, -1): on the active window); true on OK. Cancel
// leaves the result as the tool prepared it, which the caller then drops.
bool ExecuteJoinLayersDialog(TWClass_Graphic& graphic, TWClass_SignOutLine& result, const QPoint& center);
