/*
 * Shows four position fields for one element and previews typed values in the graphics window
 * before they are confirmed. EditRectPositionDialog loads the start values, runs the dialog and
 * hands the result back. Each text change runs Preview, which writes the proposal into the page's
 * ObjPosPoint record and notifies the parent frame. OK and Cancel pass through ErasePreview before
 * the dialog closes. FInSetup holds previews back until the dialog is shown, so start values must
 * be set before that.
 */
#include "graphics/elements/groups/ui/TWRF_BasicRectPos.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TW3PropertyFrame.h"

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TWRFBasicRectPosDetail {

// Sent for drawing as well as erasing; the receiver tells the two apart by ChangeStatus in the
// page's record.
constexpr uint16_t ChangePreview = 255;

int32_t RoundHundredths(double centimetres)
{
    // Rounding comes before the cast because the cast truncates: 0.29 * 100 is slightly below 29
    // in binary and would otherwise become 28.
    return static_cast<int32_t>(std::nearbyint(centimetres * 100));
}

} // namespace TWRFBasicRectPosDetail

TWRF_BasicRectPos::TWRF_BasicRectPos(TW3PropertyFrame* parentFrame, TWClass_GraphicPage* page,
                                     TWClass_GraphicElementar* element, int defField, QWidget* parent)
    : TBorlexDlgForm(parent), FParentFrame(parentFrame), FPage(page), FElement(element), FDefField(defField)
{
    setObjectName(u"TWRF_BasicRectPos"_s);
    setWindowTitle(FElement ? FElement->GetUserClassName() : QString());
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    // Without an element ident is 0, so the captions and limits are those of a plain rectangle.
    const uint16_t ident = FElement ? FElement->Basic()->Ident() : 0;
    const bool line = ident == WLOT_DrawLine;
    const bool centred = ident == WLOT_DrawEllipse || ident == WLOT_DrawCircle || ident == WLOT_DrawSymbol;
    const QString captions[4] = {
        line ? u"X1:"_s : u"X - "_s + LocalizedStringColon(centred ? 1018 : 1017),
        line ? u"Y1:"_s : u"Y - "_s + LocalizedStringColon(centred ? 1018 : 1020),
        line ? u"X2:"_s : LocalizedStringColon(ident == WLOT_DrawCircle ? 1246 : 1050),
        line ? u"Y2:"_s : LocalizedStringColon(1051),
    };
    const char16_t* names[4] = {u"REX1", u"REY1", u"REX2", u"REY2"};
    // Page size in centimetres: positions may lie half a page beyond the page, sizes up to the
    // largest position.
    double pageX = 21;
    double pageY = 29.7;
    if (FPage && FPage->GetPageParams()) {
        pageX = FPage->GetPageParams()->PageSizeX() / 100.0;
        pageY = FPage->GetPageParams()->PageSizeY() / 100.0;
    }
    // For a line the last two fields are a second point and may be negative; otherwise they are
    // sizes and start at 0.01. With the default 21 by 29.7 page, X runs from -31.5 to 31.5, Y from
    // -44.55 to 44.55 and sizes up to 44.55.
    const double minimum[4] = {-1.5 * pageX, -1.5 * pageY, line ? -1.5 * pageX : 0.01,
                               line ? -1.5 * pageY : 0.01};
    const double maximum[4] = {1.5 * pageX, 1.5 * pageY, line ? 1.5 * pageX : 1.5 * std::max(pageX, pageY),
                               line ? 1.5 * pageY : 1.5 * std::max(pageX, pageY)};
    for (int i = 0; i < 4; ++i) {
        FLabels[i] = new TBorlexLabel(this);
        FLabels[i]->SetCaption(captions[i]);
        grid->addWidget(FLabels[i], i, 0);
        FEdits[i] = new TBorlexSpinEdit(this);
        FEdits[i]->setObjectName(QString::fromUtf16(names[i]));
        FEdits[i]->SetSpinValueType(vtFloat);
        FEdits[i]->SetFloatDecimals(2);
        FEdits[i]->SetIncrement(0.1);
        FEdits[i]->SetMinValue(minimum[i]);
        FEdits[i]->SetMaxValue(maximum[i]);
        FEdits[i]->Editor()->setMaxLength(20);
        grid->addWidget(FEdits[i], i, 1);
        connect(FEdits[i]->Editor(), &QLineEdit::textChanged, this, [this] { Preview(); });
    }
    // Enabled as the element may move and be sized.
    if (FElement) {
        FEdits[0]->setEnabled(FElement->CanMoveH());
        FEdits[1]->setEnabled(FElement->CanMoveV());
        // A circle has a single size field that stands for both directions, so both scaling rights
        // are needed.
        FEdits[2]->setEnabled(ident == WLOT_DrawCircle ? FElement->CanScaleH() && FElement->CanScaleV()
                                                       : FElement->CanScaleH());
        FEdits[3]->setEnabled(FElement->CanScaleV());
        if (ident == WLOT_DrawCircle) {
            // The fourth field is hidden but still exists, because Preview and Value(4) go on
            // reading it.
            FLabels[3]->hide();
            FEdits[3]->hide();
        }
    }
    AddOKCancelButtons(layout, FButtonOK, FButtonCancel);
    FButtonOK->setDefault(true);
    // The direct link to accept is cut so that a click runs only TryAccept, which may refuse and
    // erases the preview first. Cancel is rewired below for the same erasing step.
    disconnect(FButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FButtonOK, &QPushButton::clicked, this, [this] { TryAccept(); });
    disconnect(FButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FButtonCancel, &QPushButton::clicked, this, [this] {
        ErasePreview();
        reject();
    });
    // Status 0 means nothing has been previewed yet: the first Preview then has no old outline to
    // keep, and ErasePreview has nothing to do.
    if (FPage)
        FPage->ObjPosPoint.ChangeStatus = 0;
}

// Fields are numbered from 1 to 4 and the number is not checked. An edit showing 12.34 gives 1234.
int32_t TWRF_BasicRectPos::Value(int number) const
{
    return TWRFBasicRectPosDetail::RoundHundredths(FEdits[number - 1]->Value());
}

void TWRF_BasicRectPos::SetValue(int number, int32_t value)
{
    // The previous flag is restored rather than cleared, so a call before the dialog is shown
    // leaves previews off.
    const bool inSetup = FInSetup;
    FInSetup = true;
    FEdits[number - 1]->SetValue(value / 100.0);
    FInSetup = inSetup;
}

void TWRF_BasicRectPos::showEvent(QShowEvent* event)
{
    TBorlexDlgForm::showEvent(event);
    // From here on typing triggers previews; the start values are already in the fields and caused
    // none.
    FInSetup = false;
    // A field number outside 1 to 4 falls back to the nearest one, so 0 focuses X1.
    TBorlexSpinEdit* focused = FEdits[std::clamp(FDefField, 1, 4) - 1];
    focused->setFocus();
    focused->Editor()->selectAll();
}

void TWRF_BasicRectPos::Preview()
{
    if (FInSetup || !FPage || !FParentFrame)
        return;
    // A field that is empty while the user retypes it has no usable value, so the last proposal
    // stays in the record.
    for (TBorlexSpinEdit* edit : FEdits)
        if (edit->IsEmpty())
            return;
    TWL_ObjPKoord& p = FPage->ObjPosPoint;
    // The last proposal becomes the old outline before the new points overwrite it, so the
    // receiver of the change has both the outline to remove and the one to draw.
    if (p.ChangeStatus != 0) {
        p.OldNewPointX1 = p.NewPointX1;
        p.OldNewPointY1 = p.NewPointY1;
        p.OldNewPointX2 = p.NewPointX2;
        p.OldNewPointY2 = p.NewPointY2;
    }
    p.NewPointX1 = Value(1);
    p.NewPointY1 = Value(2);
    p.NewPointX2 = Value(3);
    p.NewPointY2 = Value(4);
    p.ChangeStatus = 1;
    FParentFrame->PropertyChange(TWRFBasicRectPosDetail::ChangePreview);
}

void TWRF_BasicRectPos::ErasePreview()
{
    if (!FPage || FPage->ObjPosPoint.ChangeStatus == 0)
        return;
    // This moves the last drawn points into the old ones; status 2 must be set afterwards because
    // Preview itself sets 1. If a field is empty, Preview returns early and the record keeps its
    // points.
    Preview();
    FPage->ObjPosPoint.ChangeStatus = 2;
    if (FParentFrame)
        FParentFrame->PropertyChange(TWRFBasicRectPosDetail::ChangePreview);
}

void TWRF_BasicRectPos::TryAccept()
{
    // Only visible fields can block OK, so the hidden field of a circle never does. The dialog
    // simply stays open.
    for (TBorlexSpinEdit* edit : FEdits)
        if (edit->isVisible() && edit->IsEmpty())
            return;
    ErasePreview();
    accept();
}

// The references come in the order y2, x2, y1, x1, the reverse of the field numbers. They share
// one type, so the compiler cannot notice swapped arguments. After a cancel they are left
// untouched.
bool EditRectPositionDialog(TW3PropertyFrame* positionFrame, TWClass_GraphicPage* page,
                            TWClass_GraphicElementar* element, const QPoint& screenPoint, int editNumber,
                            int32_t& y2, int32_t& x2, int32_t& y1, int32_t& x1)
{
    TWRF_BasicRectPos dialog(positionFrame, page, element, editNumber, QApplication::activeWindow());
    dialog.SetValue(1, x1);
    dialog.SetValue(2, y1);
    dialog.SetValue(3, x2);
    dialog.SetValue(4, y2);
    dialog.adjustSize();
    dialog.move(screenPoint);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const int32_t values[4] = {dialog.Value(1), dialog.Value(2), dialog.Value(3), dialog.Value(4)};
    // The comparison has to come before the assignments below, which overwrite the start values.
    const bool changed = values[0] != x1 || values[1] != y1 || values[2] != x2 || values[3] != y2;
    x1 = values[0];
    y1 = values[1];
    x2 = values[2];
    y2 = values[3];
    return changed;
}
