/*
 * Shows and edits the geometry of one graphic element. SetPropertyClassObject finds the element
 * and its page, and SetupEdits fills the controls from them. The coordinates travel through the
 * page's ObjPosPoint, which SetupEdits has filled first and EditPosition writes back. The handlers
 * return at once while InSetup holds, because filling the controls fires the same signals as the
 * user does. Position, axis, fixing and anchor changes are reported through PropertyChange with
 * one of the codes 250 to 254, while alignment and the dynamic flag are written straight to the
 * element's basic object.
 */
#include "graphics/elements/groups/ui/TWFRM_BasicRectPos.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/ui/TWRF_BasicRectPos.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMBasicRectPosDetail {

// Codes handed to PropertyChange. For ChangeFixBoth and ChangeUnfix the code is the whole request:
// the fixed style itself is not touched here before they are sent.
constexpr uint16_t ChangePosition = 250;
constexpr uint16_t ChangeFixBoth = 251;
constexpr uint16_t ChangeUnfix = 252;
constexpr uint16_t ChangeCoordinates = 253;
constexpr uint16_t ChangeAnchors = 254;
constexpr int AxisHeight = 54;
constexpr int FrameHeight = 372;

// Sides of the anchor set (item 18).
constexpr uint8_t SidesLeftRightTop = 7;
// One bit for each side: the four sums agree on left 1, top 2, right 4 and bottom 8, so left,
// right and bottom give 1 + 4 + 8 = 13.
constexpr uint8_t SidesLeftRightBottom = 13;
constexpr uint8_t SidesTopBottomLeft = 11;
constexpr uint8_t SidesTopBottomRight = 14;
constexpr uint8_t SidesAll = 15;

QString Centimetres(int32_t hundredths)
{
    // The division is in floating point to keep the decimals: 1520 becomes 15.2, shown with two
    // decimals.
    return Ext_FloatToStrFixed(hundredths / 100.0, 2);
}

// Where the element would align to when the button is pressed, by the origin it has now (the
// table of the alignment buttons: horizontal buttons read the vertical part, vertical ones the
// horizontal part).
uint8_t NewOrigin(int button, const TWClass_GraphicBasic& basic)
{
    // Codes 0 to 8 are a grid of row * 3 + column, rows top, centre, bottom and columns left,
    // centre, right. Codes from 9 up align in one direction only. A horizontal button picks the
    // column and keeps the row: button 2 (right) with a bottom origin gives 6 + 2 = 8.
    if (button < 3) {
        const uint8_t alone[3] = {11, 9, 12};
        // With top and bottom both kept there is no vertical part to combine with, so this test
        // comes before the origin is read.
        if (basic.AnchorTop() && basic.AnchorBottom())
            return alone[button];
        if (basic.OriginIsTop())
            return uint8_t(button);
        if (basic.OriginIsBottom())
            return uint8_t(6 + button);
        if (basic.OriginIsCenterY())
            return uint8_t(3 + button);
        return alone[button];
    }
    // Despite its name this is the row of the grid, as the vertical buttons choose it: button 5
    // (bottom) with a right origin gives 2 * 3 + 2 = 8, the same code the right button reaches
    // from a bottom origin.
    const int column = button - 3;
    const uint8_t alone[3] = {13, 10, 14};
    if (basic.AnchorLeft() && basic.AnchorRight())
        return alone[column];
    if (basic.OriginIsLeft())
        return uint8_t(column * 3);
    if (basic.OriginIsRight())
        return uint8_t(column * 3 + 2);
    if (basic.OriginIsCenterX())
        return uint8_t(column * 3 + 1);
    return alone[column];
}

// Asks the element, not the button, whose checked state a click may already have changed.
bool AlignedTo(int button, const TWClass_GraphicBasic& basic)
{
    switch (button) {
    case 0:
        return basic.OriginIsLeft();
    case 1:
        return basic.OriginIsCenterX();
    case 2:
        return basic.OriginIsRight();
    case 3:
        return basic.OriginIsTop();
    case 4:
        return basic.OriginIsCenterY();
    default:
        return basic.OriginIsBottom();
    }
}

} // namespace TWFRMBasicRectPosDetail

TWFRM_BasicRectPos::TWFRM_BasicRectPos(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMBasicRectPosDetail;
    SetDesignSize(300, FrameHeight);
    QWidget* panel = FindFramePanel();
    // The order X1, Y1, X2, Y2 is shared by the labels, the edits, the values in ShowPosition and,
    // counted from 1, the edit number of EditPosition. Change all of them together.
    const char16_t* labelNames[4] = {u"LBX1", u"LBY1", u"LBX2", u"LBY2"};
    const char16_t* editNames[4] = {u"EDX1", u"EDY1", u"EDX2", u"EDY2"};
    for (int i = 0; i < 4; ++i) {
        FLabels[i] = new TBorlexLabel(panel);
        FLabels[i]->setObjectName(QString::fromUtf16(labelNames[i]));
        FLabels[i]->move(8, 8 + i * 24);
        FEdits[i] = new TBorlexEdit(panel);
        FEdits[i]->setObjectName(QString::fromUtf16(editNames[i]));
        FEdits[i]->setGeometry(150, 4 + i * 24, 90, 21);
        // Never typed into: entering opens the position pop-up.
        FEdits[i]->setReadOnly(true);
        FEdits[i]->setAlignment(Qt::AlignRight);
        // Brings focus events of the edits to eventFilter, which opens the pop-up.
        FEdits[i]->installEventFilter(this);
    }

    FPNAxis = new TBorlexPanel(panel);
    FPNAxis->setObjectName(u"PNAxis"_s);
    // Starts just below the four rows: the last edit lies at 4 + 3 * 24 = 76 and ends at 97. Both
    // axis rows are children of this panel, so hiding it hides them all.
    FPNAxis->setGeometry(0, 100, 300, AxisHeight);
    FLBXAxis = new TBorlexLabel(FPNAxis);
    FLBXAxis->setObjectName(u"LBXAxis"_s);
    FLBXAxis->move(8, 6);
    FLBXAxis->SetCaption(LocalizedString(1363) + u' ' + LocalizedStringColon(1279));
    FLBYAxis = new TBorlexLabel(FPNAxis);
    FLBYAxis->setObjectName(u"LBYAxis"_s);
    FLBYAxis->move(8, 30);
    FLBYAxis->SetCaption(LocalizedString(1363) + u' ' + LocalizedStringColon(1275));
    const auto addAxis = [this](const QString& name, int top) {
        auto* edit = new TBorlexSpinEdit(FPNAxis);
        edit->setObjectName(name);
        edit->setGeometry(150, top, 90, 21);
        edit->SetSpinValueType(vtFloat);
        edit->SetFloatDecimals(2);
        // AxisChanged reads these limits back to turn away values outside them.
        edit->SetMinValue(0.5);
        edit->SetMaxValue(100000);
        edit->SetIncrement(1);
        // Typing and stepping arrive by different ways but end in the same handler, which returns
        // early when the lengths equal those of the element.
        connect(edit->Editor(), &QLineEdit::editingFinished, this, [this] { AxisChanged(); });
        edit->OnScaleValueChanged = [this] { AxisChanged(); };
        return edit;
    };
    FSEXAxis = addAxis(u"SEXAxis"_s, 2);
    FSEYAxis = addAxis(u"SEYAxis"_s, 26);

    // Everything below the axis lengths moves up when they go.
    FPNBottom = new TBorlexPanel(panel);
    FPNBottom->setObjectName(u"PNBottom"_s);
    FPNBottom->setGeometry(0, 100 + AxisHeight, 300, FrameHeight - 100 - AxisHeight);
    FGBFix = new TBorlexGroupBox(FPNBottom);
    FGBFix->setObjectName(u"RGFix"_s);
    FGBFix->setTitle(LocalizedString(3636));
    FGBFix->setGeometry(4, 0, 292, 66);
    const uint16_t fixTexts[4] = {3635, 3634, 3632, 3633};
    // The index is also the fixing mode given to FixChanged, so the order of the texts must follow
    // it. Two buttons go in a row: index 3 lies at x 148, y 42.
    for (int i = 0; i < 4; ++i) {
        FFix[i] = new TBorlexRadioButton(FGBFix);
        FFix[i]->setObjectName(u"RBFix"_s + QString::number(i));
        FFix[i]->setText(LocalizedString(fixTexts[i]));
        FFix[i]->move(8 + (i % 2) * 140, 20 + (i / 2) * 22);
        FFix[i]->adjustSize();
        // A change of choice toggles two buttons, the old one off and the new one on; only the one
        // switched on may act, or the old mode would be handled too.
        connect(FFix[i], &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked)
                FixChanged(i);
        });
    }

    auto* anchorsLabel = new TBorlexLabel(FPNBottom);
    anchorsLabel->setObjectName(u"LBAnchors"_s);
    anchorsLabel->move(8, 74);
    anchorsLabel->SetCaption(LocalizedStringColon(8678));
    // Anchor types run down the columns, unlike the origin codes, which run along the rows: type 2
    // is left bottom, while origin 2 is right top. Names, glyphs and sides below use the same
    // order.
    const CPR_GlyphsImages1 anchorGlyphs[9] = {
        GlyphI_AnchorLeftTop,  GlyphI_AnchorLeft,   GlyphI_AnchorLeftBottom,
        GlyphI_AnchorTop,      GlyphI_AnchorCenter, GlyphI_AnchorBottom,
        GlyphI_AnchorRightTop, GlyphI_AnchorRight,  GlyphI_AnchorRightBottom};
    const char16_t* anchorNames[9] = {u"SB_LeftTop",  u"SB_Left",   u"SB_LeftBottom",
                                      u"SB_Top",      u"SB_Center", u"SB_Bottom",
                                      u"SB_RightTop", u"SB_Right",  u"SB_RightBottom"};
    // The hint names the edges the element keeps.
    const std::vector<uint16_t> anchorSides[9] = {
        {1017, 1020},       {1017, 1020, 1021},       {1017, 1021},
        {1017, 1020, 1019}, {1017, 1020, 1019, 1021}, {1017, 1019, 1021},
        {1020, 1019},       {1020, 1019, 1021},       {1019, 1021}};
    for (int type = 0; type < 9; ++type) {
        FAnchors[type] = new TBorlexSpeedButton(FPNBottom);
        FAnchors[type]->setObjectName(QString::fromUtf16(anchorNames[type]));
        // type / 3 is the column and type % 3 the row: type 5 (bottom) goes to x 176, y 126.
        FAnchors[type]->BorlexSetup(150 + (type / 3) * 26, 74 + (type % 3) * 26, 0, type, 8678,
                                    anchorGlyphs[type], [this, type] { AnchorClicked(type); });
        FAnchors[type]->setCheckable(true);
        QStringList sides;
        for (uint16_t side : anchorSides[type])
            sides.append(LocalizedString(side));
        FAnchors[type]->setToolTip(LocalizedStringColon(8678) + u' ' + sides.join(u", "_s));
    }

    const uint16_t alignGroups[2] = {5483, 5377};
    const uint16_t alignTexts[6] = {1017, 1018, 1019, 1020, 1018, 1021};
    const CPR_GlyphsImages1 alignGlyphs[6] = {GlyphI_AlignLeft,           GlyphI_AlignCenterHorizontal,
                                              GlyphI_AlignRight,          GlyphI_AlignTop,
                                              GlyphI_AlignCenterVertical, GlyphI_AlignBottom};
    const char16_t* alignNames[6] = {u"SB_AlignLeft", u"SB_AlignCenterX", u"SB_AlignRight",
                                     u"SB_AlignTop",  u"SB_AlignCenterY", u"SB_AlignBottom"};
    for (int group = 0; group < 2; ++group) {
        auto* label = new TBorlexLabel(FPNBottom);
        label->setObjectName(group == 0 ? u"LBAlignH"_s : u"LBAlignV"_s);
        label->move(8, 160 + group * 30);
        label->SetCaption(LocalizedStringColon(alignGroups[group]));
    }
    // i / 3 picks the horizontal or vertical group and i % 3 the place in it: button 4 goes to x
    // 176, y 186 and takes the second group's caption.
    for (int i = 0; i < 6; ++i) {
        FAlign[i] = new TBorlexSpeedButton(FPNBottom);
        FAlign[i]->setObjectName(QString::fromUtf16(alignNames[i]));
        FAlign[i]->BorlexSetup(150 + (i % 3) * 26, 156 + (i / 3) * 30, 0, i, alignGroups[i / 3],
                               alignGlyphs[i], [this, i] { AlignClicked(i); });
        FAlign[i]->setCheckable(true);
        FAlign[i]->setToolTip(LocalizedStringColon(alignGroups[i / 3]) + u' ' +
                              LocalizedString(alignTexts[i]));
    }
    FCBDynamic = new TBorlexCheckBox(FPNBottom);
    FCBDynamic->setObjectName(u"CBDynamic"_s);
    FCBDynamic->setText(LocalizedString(8693));
    FCBDynamic->move(8, 222);
    FCBDynamic->adjustSize();
    SetControlIdent(FCBDynamic, TWClass_GraphicBasic::PropAnchorDynamic);
    connect(FCBDynamic, &QCheckBox::toggled, this, [this] { DynamicChanged(); });
}

// Null until an object with an element has been set, so the callers test it before use.
TWClass_GraphicBasic* TWFRM_BasicRectPos::Basic() const
{
    return FElementar ? FElementar->Basic() : nullptr;
}

void TWFRM_BasicRectPos::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FElementar = nullptr;
    // The object may be a part lying below the element, so the search climbs the parents and stops
    // at the nearest element, the object itself included. If none is found, both pointers end up
    // null and the edits stay unfilled.
    for (TW_Borlex* walk = object; walk && !FElementar; walk = walk->ParentBorlex())
        FElementar = dynamic_cast<TWClass_GraphicElementar*>(walk);
    FPrjSys = FElementar ? FElementar->GetGraphicPage() : nullptr;
    if (!FElementar || !FElementar->POSITION_CanChangeAxisLength())
        RemovePNAxis();
}

// Works once and one way: nothing in this class shows the panel again. The flag matters because
// the frame is asked repeatedly, by group pages and again with each object, and every further pass
// would take another 54 pixels off the height. The first pass turns 372 into 318.
void TWFRM_BasicRectPos::RemovePNAxis()
{
    if (FAxisRemoved)
        return;
    FAxisRemoved = true;
    FPNAxis->hide();
    FPNBottom->move(FPNBottom->x(), FPNAxis->y());
    SetDesignSize(DesignWidth(), DesignHeight() - FPNAxis->height());
}

void TWFRM_BasicRectPos::RefreshPropertyFrameData(int param)
{
    if (param == 0 || param == 1)
        RunSetupEdits();
}

// Reads the page's ObjPosPoint, not the element, so the page must exist and the point must be
// current.
void TWFRM_BasicRectPos::ShowPosition()
{
    const TWL_ObjPKoord& p = FPrjSys->ObjPosPoint;
    const int32_t values[4] = {p.ObjPointX1, p.ObjPointY1, p.ObjPointX2, p.ObjPointY2};
    for (int i = 0; i < 4; ++i)
        FEdits[i]->setText(TWFRMBasicRectPosDetail::Centimetres(values[i]));
}

void TWFRM_BasicRectPos::SetupEdits()
{
    TWClass_GraphicBasic* basic = Basic();
    if (!FElementar || !basic)
        return;
    // Has to precede ShowPosition, which takes its numbers from the page's point.
    FElementar->SetPosPoint(1, 0, 0, 0);
    if (!FPrjSys)
        return;
    ShowPosition();
    int32_t xLength = 0;
    int32_t yLength = 0;
    FElementar->POSITION_GetAxisLenghts(xLength, yLength);
    FSEXAxis->SetValue(xLength / 100.0);
    FSEYAxis->SetValue(yLength / 100.0);
    // The first match wins: the fixed style hides the single directions, and an element with both
    // directions set but without that style shows as 2, vertically fixed.
    const int fix = FElementar->IsFixed()           ? 1
                    : FElementar->FixedVertical()   ? 2
                    : FElementar->FixedHorizontal() ? 3
                                                    : 0;
    // Emits toggled like a click; FixChanged ignores it while InSetup holds.
    FFix[fix]->setChecked(true);

    const uint16_t ident = basic->Ident();
    // The frame can be given one element after another, so what a text or circle hid has to be
    // shown again before the captions are chosen.
    for (int i = 0; i < 4; ++i) {
        FLabels[i]->show();
        FEdits[i]->show();
    }
    if (ident == WLOT_DrawLine) {
        const QString captions[4] = {u"X1:"_s, u"Y1:"_s, u"X2:"_s, u"Y2:"_s};
        for (int i = 0; i < 4; ++i)
            FLabels[i]->SetCaption(captions[i]);
    } else {
        // For these kinds the first two values are captioned as the centre, for the others as left
        // and top.
        const bool centred =
            ident == WLOT_DrawEllipse || ident == WLOT_DrawSymbol || ident == WLOT_DrawCircle;
        FLabels[0]->SetCaption(u"X - "_s + LocalizedStringColon(centred ? 1018 : 1017));
        FLabels[1]->SetCaption(u"Y - "_s + LocalizedStringColon(centred ? 1018 : 1020));
        FLabels[2]->SetCaption(LocalizedStringColon(1050));
        FLabels[3]->SetCaption(LocalizedStringColon(1051));
        if (ident == WLOT_DrawText) {
            // One caption names both coordinates, so only the second label goes; its edit stays
            // visible.
            FLabels[0]->SetCaption(LocalizedString(3127) + u"  X / Y:"_s);
            FLabels[1]->hide();
        } else if (ident == WLOT_DrawCircle) {
            // A circle has a single size, so the fourth label and edit are not needed.
            FLabels[2]->SetCaption(LocalizedStringColon(1246));
            FLabels[3]->hide();
            FEdits[3]->hide();
        }
    }
    // Only after the last caption is set, since the label widths depend on it.
    for (TBorlexLabel* label : FLabels)
        label->adjustSize();
    FCBDynamic->setChecked(basic->AnchorDynamic());
    const int anchor = basic->AnchorType();
    // At most one button is down; an anchor type outside 0 to 8 leaves them all up.
    for (int type = 0; type < 9; ++type)
        FAnchors[type]->setChecked(type == anchor);
    RefreshAlignButtons();
    // Comes last because it reads the fixing button chosen above.
    SetEnabledStates();
}

void TWFRM_BasicRectPos::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Keeps the handlers quiet while sample values, unrelated to an element, are put into the
    // controls: 834 stands for 8.34.
    const TSetupGuard guard(this);
    const int32_t samples[4] = {1010, 1520, 834, 1644};
    for (int i = 0; i < 4; ++i)
        FEdits[i]->setText(TWFRMBasicRectPosDetail::Centimetres(samples[i]));
    FSEXAxis->SetValue(10);
    FSEYAxis->SetValue(10);
    RemovePNAxis();
    FFix[0]->setChecked(true);
}

void TWFRM_BasicRectPos::SetEnabledStates()
{
    if (!FElementar)
        return;
    const bool writable = !ShowDisabled();
    // Taken from the button rather than the element: choosing "both fixed" only sends a code, and
    // the edits have to be locked whether or not the element has changed yet.
    const bool bothFixed = FFix[1]->isChecked();
    const bool circle = Basic()->Ident() == WLOT_DrawCircle;
    FEdits[0]->setEnabled(writable && !bothFixed && FElementar->CanMoveH());
    FEdits[1]->setEnabled(writable && !bothFixed && FElementar->CanMoveV());
    // The one size edit of a circle changes width and height together, so both directions must be
    // scalable.
    FEdits[2]->setEnabled(
        writable && !bothFixed &&
        (circle ? FElementar->CanScaleH() && FElementar->CanScaleV() : FElementar->CanScaleH()));
    FEdits[3]->setEnabled(writable && !bothFixed && FElementar->CanScaleV());
    // The axis lengths follow the size edits, so these must have been set first.
    FSEXAxis->setEnabled(FEdits[2]->isEnabled());
    FSEYAxis->setEnabled(FEdits[3]->isEnabled());
}

bool TWFRM_BasicRectPos::eventFilter(QObject* watched, QEvent* event)
{
    // Entered by the user (a click, Tab): the window getting the focus back after the pop-up
    // closed opens nothing.
    const auto entered = [event] {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
               reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    };
    // The type is tested first because entered() casts the event to QFocusEvent, which holds only
    // for focus events. FInPositionDialog keeps focus moves during the pop-up from opening a
    // second one.
    if (event->type() == QEvent::FocusIn && !InSetup() && !FInPositionDialog && entered())
        for (int i = 0; i < 4; ++i)
            if (watched == FEdits[i]) {
                ApplicationRunGuarded([this, i] { EditPosition(i + 1); });
                break;
            }
    // The event is passed on in every case, so the edit still handles its focus normally.
    return TW3PropertyFrame::eventFilter(watched, event);
}

void TWFRM_BasicRectPos::EditPosition(int editNumber)
{
    using namespace TWFRMBasicRectPosDetail;
    if (InSetup() || !FElementar || !FPrjSys)
        return;
    TWL_ObjPKoord& p = FPrjSys->ObjPosPoint;
    // The dialog works on copies, so the page's point keeps its values unless a change is
    // confirmed.
    int32_t x1 = p.ObjPointX1;
    int32_t y1 = p.ObjPointY1;
    int32_t x2 = p.ObjPointX2;
    int32_t y2 = p.ObjPointY2;
    const QPoint at = FLabels[0]->mapToGlobal(QPoint(0, 0));
    FInPositionDialog = true;
    // The coordinates go in backwards, y2 first and x1 last; all four have the same type, so the
    // compiler would not notice a swap.
    const bool changed = EditRectPositionDialog(this, FPrjSys, FElementar, at, editNumber, y2, x2, y1, x1);
    FInPositionDialog = false;
    if (changed) {
        p.ObjPointX1 = x1;
        p.ObjPointY1 = y1;
        p.ObjPointX2 = x2;
        p.ObjPointY2 = y2;
        {
            // The inner block ends the setup state before PropertyChange is called; only the
            // refill of the edits runs under it.
            const TSetupGuard guard(this);
            ShowPosition();
        }
        PropertyChange(ChangePosition);
    }
    // Also after a cancelled dialog: if the focus stayed in the edit, clicking it again would
    // bring no FocusIn and the pop-up would not open.
    SetFocusToTreeView();
}

// Both lengths are checked and written as a pair, so a refused text in one field also holds back
// the other.
void TWFRM_BasicRectPos::AxisChanged()
{
    if (InSetup() || !FElementar)
        return;
    // A refused text (no number, outside the range) shows its old value again.
    for (TBorlexSpinEdit* edit : {FSEXAxis, FSEYAxis})
        if (!edit->HasValidText() || edit->IsEmpty() || edit->Value() < edit->MinValue() ||
            edit->Value() > edit->MaxValue())
            return;
    int32_t oldX = 0;
    int32_t oldY = 0;
    FElementar->POSITION_GetAxisLenghts(oldX, oldY);
    // Hundredths of a millimetre, as typed.
    if (RefuseSurplusDecimals(FSEXAxis, 100, oldX / 100.0) || RefuseSurplusDecimals(FSEYAxis, 100, oldY / 100.0))
        return;
    // Rounds before the cast, which would cut off: 1.15 * 100 is slightly below 115 in floating
    // point and would become 114. The upper limit gives 10000000, well within int32_t.
    const auto x = static_cast<int32_t>(std::nearbyint(FSEXAxis->Value() * 100));
    const auto y = static_cast<int32_t>(std::nearbyint(FSEYAxis->Value() * 100));
    // Pressing Return without an edit also ends editing and must not be reported as a change.
    if (x == oldX && y == oldY)
        return;
    FElementar->POSITION_SetAxisLenghts(x, y);
    PropertyChange(TWFRMBasicRectPosDetail::ChangePosition);
}

void TWFRM_BasicRectPos::FixChanged(int index)
{
    using namespace TWFRMBasicRectPosDetail;
    if (InSetup() || !FElementar)
        return;
    switch (index) {
    case 0:
        // A fixed element is only reported for release; otherwise the single directions are
        // cleared here and the change goes out as one of coordinates.
        if (FElementar->IsFixed()) {
            PropertyChange(ChangeUnfix);
        } else {
            FElementar->SetFixedVertical(false);
            FElementar->SetFixedHorizontal(false);
            PropertyChange(ChangeCoordinates);
        }
        break;
    case 1:
        // The single directions give way to the complete fixing that the code asks for.
        FElementar->SetFixedVertical(false);
        FElementar->SetFixedHorizontal(false);
        PropertyChange(ChangeFixBoth);
        break;
    default:
        // The fixed style outranks the single directions in SetupEdits, so it has to go before one
        // of them can take effect. Index 2 then sets vertical and clears horizontal, index 3 the
        // reverse.
        if (FElementar->IsFixed())
            FElementar->RemoveStyleIncludeChilds(TWClass_GraphicElementar::StyleFixed);
        FElementar->SetFixedVertical(index == 2);
        FElementar->SetFixedHorizontal(index == 3);
        PropertyChange(ChangeCoordinates);
        break;
    }
    SetEnabledStates();
}

void TWFRM_BasicRectPos::AnchorClicked(int anchorType)
{
    TWClass_GraphicBasic* basic = Basic();
    if (InSetup() || !basic)
        return;
    // Makes the nine checkable buttons act as one choice: a click on the button already down would
    // otherwise release it and leave none.
    for (int type = 0; type < 9; ++type)
        FAnchors[type]->setChecked(type == anchorType);
    basic->SetAnchorType(TGraphicAnchorType(anchorType));
    PropertyChange(TWFRMBasicRectPosDetail::ChangeAnchors);
    // The anchors decide which directions can be aligned, so the old origin is dropped before the
    // align buttons are worked out again.
    basic->SetCoordinateOrigin(TWClass_GraphicBasic::OriginNone);
    RefreshAlignButtons();
}

void TWFRM_BasicRectPos::RefreshAlignButtons()
{
    using namespace TWFRMBasicRectPosDetail;
    const TWClass_GraphicBasic* basic = Basic();
    for (TBorlexSpeedButton* button : FAlign) {
        // All start disabled and up, and stay so without an element, with dynamic anchors or on a
        // disabled page.
        button->setEnabled(false);
        button->setChecked(false);
    }
    if (!basic || basic->AnchorDynamic() || ShowDisabled())
        return;
    const uint8_t sides = basic->Anchors() & SidesAll;
    // An element held at left and right can only be aligned vertically, so sides 7 or 13 free
    // buttons 3 to 5; 11 and 14 free the horizontal ones.
    if (sides == SidesLeftRightTop || sides == SidesLeftRightBottom) {
        for (int i : {3, 4, 5})
            FAlign[i]->setEnabled(true);
    } else if (sides == SidesTopBottomLeft || sides == SidesTopBottomRight) {
        for (int i : {0, 1, 2})
            FAlign[i]->setEnabled(true);
    } else if (sides != SidesAll) {
        // The remaining sets, such as left and top (1 + 2 = 3), offer just the two centre buttons.
        // With all four sides kept nothing is enabled.
        FAlign[1]->setEnabled(true);
        FAlign[4]->setEnabled(true);
    }
    // Set whether enabled or not, so a disabled button can still show the present alignment.
    for (int i = 0; i < 6; ++i)
        FAlign[i]->setChecked(AlignedTo(i, *basic));
}

void TWFRM_BasicRectPos::AlignClicked(int index)
{
    using namespace TWFRMBasicRectPosDetail;
    TWClass_GraphicBasic* basic = Basic();
    if (InSetup() || !basic)
        return;
    // A button that was down clears its direction; any other sets the origin by the table.
    if (AlignedTo(index, *basic)) {
        // Clears one direction and leaves the other to the element.
        if (index < 3)
            basic->RemoveOriginX();
        else
            basic->RemoveOriginY();
    } else {
        // NewOrigin reads the old origin to keep its other direction: from 6 (left bottom), button
        // 1 gives 7 (centre bottom).
        basic->SetCoordinateOrigin(NewOrigin(index, *basic));
    }
    // Needed on both paths, as it brings the button states back in line with the element.
    RefreshAlignButtons();
}

void TWFRM_BasicRectPos::DynamicChanged()
{
    TWClass_GraphicBasic* basic = Basic();
    if (InSetup() || !basic)
        return;
    // Stored first, because RefreshAlignButtons asks the element and not the check box.
    basic->SetAnchorDynamic(FCBDynamic->isChecked());
    RefreshAlignButtons();
}
