/*
 * Lets the user choose which part of a map a drawing shows: the automatic extent, four typed
 * limits, or a centre with a scale. Edits are written to the extent object at once and followed by
 * a PropertyChange whose number says how much must be redrawn. With the scale kept, a changed
 * extent or rounding also rescales the owning picture, found by climbing the parents. Scale and
 * coordinate macros are entered in dialogs that the event filter opens. FillEdits loads the
 * controls under a set-up guard, which the handlers test so that loading stores nothing.
 */
#include "gis/ui/frames/TWFRM_VEZO_MapLayoutExtent.h"

#include "commands/TW_MessageDialogs.h"
#include "documents/TADC_VEZOMapInfo.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "gis/layout/TW_VEZO_MapLayoutExtent.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/documents/ui/dialogs/TWRF_EditReal.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TW_FieldEntry.h"
#include "logs/elements/TW_DrawVarPicture.h"
#include "sections/ui/SectionPageControls.h"

#include <QLineEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRM_VEZO_MapLayoutExtentDetail {

constexpr uint16_t TextScale = 1120;
constexpr uint16_t TextMapLimits = 1450;
constexpr uint16_t TextUserDefined = 1280;
constexpr uint16_t TextUserCentered = 4202;
constexpr uint16_t TextAutomatic = 1954;
constexpr uint16_t TextKeepScale = 4122;
constexpr uint16_t TextRoundCorners = 1452;
constexpr uint16_t TextSetToMaximum = 1451;
constexpr uint16_t TextMapCenter = 8174;
constexpr uint16_t TextReadFrom = 2560;
constexpr uint16_t TextTooLarge = 4083;
// Upper limit of both the scale edit and the scale dialog, that is 1:10000000.
constexpr double MaxScale = 10000000;
// The largest drawing, in tenths of a millimetre (10 m).
constexpr int32_t MaxDrawingSize = 100000;

// The element is recalculated and redrawn; the graphic is marked changed and fully redrawn; the
// graphic is only marked changed.
constexpr uint16_t ChangeRecalculate = 202;
// Sent after a new scale is applied to the whole picture, where recalculating this element alone
// is not enough.
constexpr uint16_t ChangeRedrawAll = 291;
constexpr uint16_t ChangeMarkOnly = 293;

// A map coordinate with 3 decimals, any value.
TBorlexSpinEdit* CoordinateEdit(QWidget* panel, const QString& name, int x, int y)
{
    auto* edit = new TBorlexSpinEdit(panel);
    edit->setObjectName(name);
    edit->SetSpinValueType(vtFloat);
    edit->SetFloatDecimals(3);
    edit->setGeometry(x, y, 120, 22);
    return edit;
}

} // namespace TWFRM_VEZO_MapLayoutExtentDetail

// Spin step for the limit edits, about a hundredth of the scale cut to its leading digit. Scale 50
// gives 0.5 and so 0.1; 5000 gives 50 and so 1; 25000 gives 250 and so 200; 1250000 gives 12500
// and so 10000.
double MapLayoutExtentStep(double scale)
{
    const double hundredth = scale / 100;
    if (hundredth < 1)
        return 0.1;
    const double whole = std::trunc(hundredth);
    if (whole < 100)
        return 1;
    // The power of ten of the leading digit: 100 for 250. The logarithm is defined here because
    // the value is at least 100 at this point.
    const double place = std::pow(10.0, std::floor(std::log10(whole)));
    return std::trunc(whole / place) * place;
}

TWFRM_VEZO_MapLayoutExtent::TWFRM_VEZO_MapLayoutExtent(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_VEZO_MapLayoutExtentDetail;
    namespace C = SectionPageControls;
    SetDesignSize(380, 290);
    ExecAsDialogMsg = ChangeRecalculate;
    QWidget* panel = FindFramePanel();

    FCBKeep = C::Check(panel, nullptr, u"CBKeep"_s, LocalizedString(TextKeepScale), [this](bool checked) {
        if (InSetup())
            return;
        if (TWClass_VEZO_MapLayoutExtent* extent = Extent()) {
            extent->SetKeepScale(checked);
            // Ticking the box changes no scale by itself, so the graphic is only marked; the flag
            // takes effect at the next change that calls RescaleIfKept.
            PropertyChange(ChangeMarkOnly);
        }
    });
    FCBKeep->setGeometry(8, 8, 250, 21);
    SetControlIdent(FCBKeep, TWClass_VEZO_MapLayoutExtent::PropKeepScale);

    TBorlexLabel::Place(panel, u"LBScale"_s, LocalizedStringColon(TextScale), 8, 40);
    TBorlexLabel::Place(panel, u"LBScale1"_s, u"1:"_s, 110, 40);
    // This edit has no text handler. A new scale comes in through the dialog of EnterScale, and
    // RescaleIfKept reads the value shown here.
    FREScale = new TBorlexSpinEdit(panel);
    FREScale->setObjectName(u"REScale"_s);
    FREScale->SetSpinValueType(vtInteger);
    FREScale->SetMinValue(1);
    FREScale->SetMaxValue(MaxScale);
    FREScale->setGeometry(130, 36, 120, 22);

    TBorlexLabel::Place(panel, u"LBMapLimits"_s, LocalizedStringColon(TextMapLimits), 8, 70);
    // Shared by the three radio buttons: it reads their state rather than being told which one was
    // clicked. The automatic choice has no flag of its own and is stored as both flags false.
    const auto chosen = [this] {
        if (InSetup())
            return;
        TWClass_VEZO_MapLayoutExtent* extent = Extent();
        if (!extent)
            return;
        extent->SetUseUserExtent(FRB2->isChecked());
        extent->SetUseUserCenter(FRB3->isChecked());
        if (FRB3->isChecked()) {
            // The object may adjust its centre first; only then are the coordinates read back. The
            // guard keeps the two SetValue calls from storing them again and announcing a change
            // for each.
            extent->AdjustUserCenter();
            const TSetupGuard guard(this);
            FREXC->SetValue(extent->CenterX());
            FREYC->SetValue(extent->CenterY());
        } else {
            // A user centre has a scale of its own, so the kept scale is applied only for the
            // other two choices.
            RescaleIfKept();
        }
        UpdatePanels();
        PropertyChange(ChangeRecalculate);
    };
    FRB1 = C::Radio(panel, nullptr, u"RB1"_s, LocalizedString(TextAutomatic), chosen);
    FRB2 = C::Radio(panel, nullptr, u"RB2"_s, LocalizedString(TextUserDefined), chosen);
    FRB3 = C::Radio(panel, nullptr, u"RB3"_s, LocalizedString(TextUserCentered), chosen);
    FRB1->setGeometry(130, 68, 240, 21);
    FRB2->setGeometry(130, 90, 240, 21);
    FRB3->setGeometry(130, 112, 240, 21);
    // One property identifies all three buttons, although the third also sets the centre flag.
    for (TBorlexRadioButton* radio : {FRB1, FRB2, FRB3})
        SetControlIdent(radio, TWClass_VEZO_MapLayoutExtent::PropUseUserExtent);

    const auto makePanel = [panel](const QString& name) {
        auto* area = new TBorlexPanel(panel);
        area->setObjectName(name);
        // The three panels lie on the same rectangle; UpdatePanels shows the one that belongs to
        // the chosen button.
        area->setGeometry(0, 140, 380, 150);
        return area;
    };
    FPanelAuto = makePanel(u"PanelAuto"_s);
    FPanelUser = makePanel(u"PanelUser"_s);
    FPanelCenter = makePanel(u"PanelCenter"_s);

    const QString captions[4] = {u"Min X:"_s, u"Min Y:"_s, u"Max X:"_s, u"Max Y:"_s};
    // The index runs down the columns: i / 2 is the column and i % 2 the row. Max X, index 2,
    // lands at x 188, y 4; Min Y, index 1, at x 8, y 30. FillEdits relies on the same order for
    // the values.
    for (int i = 0; i < 4; ++i) {
        TBorlexLabel::Place(FPanelAuto, u"LBAuto%1"_s.arg(i), captions[i], 8 + (i / 2) * 180,
                            4 + (i % 2) * 26);
        auto* value = new QLabel(FPanelAuto);
        value->setObjectName(u"LBAutoValue%1"_s.arg(i));
        value->setGeometry(60 + (i / 2) * 180, 4 + (i % 2) * 26, 110, 20);
        FAutoValues[i] = value;
    }

    for (int i = 0; i < 4; ++i)
        TBorlexLabel::Place(FPanelUser, u"LBUser%1"_s.arg(i), captions[i], 8 + (i / 2) * 180,
                            4 + (i % 2) * 26);
    FREX1 = CoordinateEdit(FPanelUser, u"REX1"_s, 55, 0);
    FREY1 = CoordinateEdit(FPanelUser, u"REY1"_s, 55, 26);
    FREX2 = CoordinateEdit(FPanelUser, u"REX2"_s, 235, 0);
    FREY2 = CoordinateEdit(FPanelUser, u"REY2"_s, 235, 26);
    SetControlIdent(FREX1, TWClass_VEZO_MapLayoutExtent::PropUserXMin);
    SetControlIdent(FREY1, TWClass_VEZO_MapLayoutExtent::PropUserYMin);
    SetControlIdent(FREX2, TWClass_VEZO_MapLayoutExtent::PropUserXMax);
    SetControlIdent(FREY2, TWClass_VEZO_MapLayoutExtent::PropUserYMax);
    for (TBorlexSpinEdit* edit : {FREX1, FREY1, FREX2, FREY2})
        connect(edit->Editor(), &QLineEdit::textChanged, this, [this, edit] {
            // Empty or refused text is what an edit holds halfway through typing, for instance
            // after it is cleared. It is skipped, and the last stored limits stay in force until
            // the text is acceptable again.
            if (InSetup() || edit->IsEmpty() || !edit->TypedTextRefusal().isEmpty())
                return;
            ApplicationRunGuarded([this] { StoreUserExtent(); });
        });
    FBTSetMax = C::Button(FPanelUser, nullptr, u"BTSetMax"_s, LocalizedString(TextSetToMaximum),
                          GlyphI_VEZOFullExtent, [this] {
                              TADC_VEZOMapInfo* info = MapInfo();
                              if (!info || !Extent())
                                  return;
                              const TWO_Extent maximum = info->PRINT_MapExtent();
                              {
                                  // Each SetValue changes the text and would run the handler
                                  // above, storing a mixture of new and old limits. The guard
                                  // holds that back until all four are in place, and one
                                  // StoreUserExtent follows.
                                  const TSetupGuard guard(this);
                                  FREX1->SetValue(maximum.XMin);
                                  FREY1->SetValue(maximum.YMin);
                                  FREX2->SetValue(maximum.XMax);
                                  FREY2->SetValue(maximum.YMax);
                              }
                              StoreUserExtent();
                          });
    FBTSetMax->setGeometry(8, 56, 180, 24);

    // The rounding pair of each panel: the user's and the automatic extent round alike.
    const auto roundingPair = [this](TBorlexPanel* area, const QString& suffix, int y,
                                     TBorlexCheckBox*& check, TBorlexSpinEdit*& step) {
        // The parameters refer to the member pointers themselves, so the captured references stay
        // usable after this helper returns. That is needed for step, which is still unset here and
        // gets its edit a few lines below.
        check = C::Check(area, nullptr, u"CBR"_s + suffix, LocalizedString(TextRoundCorners),
                         [this, &check, &step](bool round) {
                             if (!InSetup())
                                 StoreRounding(round, step->CheckedValue());
                         });
        check->setGeometry(8, y, 220, 21);
        SetControlIdent(check, TWClass_VEZO_MapLayoutExtent::PropRoundMapLimits);
        step = new TBorlexSpinEdit(area);
        step->setObjectName(u"EDR"_s + suffix);
        step->SetSpinValueType(vtFloat);
        step->SetFloatDecimals(2);
        step->SetMinValue(0);
        step->SetMaxValue(1e8);
        step->setGeometry(235, y, 120, 22);
        SetControlIdent(step, TWClass_VEZO_MapLayoutExtent::PropRoundStep);
        // A plain copy of the pointer for the handler, which is captured by value and always names
        // the edit being typed in.
        TBorlexSpinEdit* edit = step;
        connect(edit->Editor(), &QLineEdit::textChanged, this, [this, edit, &check] {
            if (InSetup() || edit->IsEmpty() || !edit->TypedTextRefusal().isEmpty())
                return;
            ApplicationRunGuarded(
                [this, edit, &check] { StoreRounding(check->isChecked(), edit->CheckedValue()); });
        });
    };
    // Both pairs edit the same two properties; StoreRounding keeps the hidden pair equal to the
    // visible one.
    roundingPair(FPanelUser, QString(), 88, FCBR, FEDR);
    roundingPair(FPanelAuto, u"1"_s, 60, FCBR1, FEDR1);

    TBorlexLabel::Place(FPanelCenter, u"LBCenter"_s, LocalizedStringColon(TextMapCenter), 8, 4);
    FREXC = CoordinateEdit(FPanelCenter, u"REXC"_s, 130, 0);
    FREYC = CoordinateEdit(FPanelCenter, u"REYC"_s, 255, 0);
    // Narrower than the 120 that CoordinateEdit sets: the first edit now ends at 245, ten before
    // the second, and the second ends at 370 within the panel width of 380.
    FREXC->setGeometry(130, 0, 115, 22);
    FREYC->setGeometry(255, 0, 115, 22);
    for (TBorlexSpinEdit* edit : {FREXC, FREYC})
        connect(edit->Editor(), &QLineEdit::textChanged, this, [this, edit] {
            if (InSetup() || edit->IsEmpty() || !edit->TypedTextRefusal().isEmpty())
                return;
            ApplicationRunGuarded([this, edit] {
                if (TWClass_VEZO_MapLayoutExtent* extent = Extent()) {
                    // One handler serves both edits, and each change stores just the coordinate it
                    // concerns.
                    if (edit == FREXC)
                        extent->SetCenterX(edit->CheckedValue());
                    else
                        extent->SetCenterY(edit->CheckedValue());
                    PropertyChange(ChangeRecalculate);
                }
            });
        });
    TBorlexLabel::Place(FPanelCenter, u"LBReadFrom"_s, LocalizedStringColon(TextReadFrom), 8, 34);
    // Makes one macro edit for X or Y. Its dialog opens from the button as well as from the event
    // filter, and both go through EnterMacro.
    const auto macroEdit = [this](const QString& name, int x, bool isX) {
        auto* edit = new TBorlexButtonEdit(FPanelCenter);
        edit->setObjectName(name);
        edit->SetButtonGlyph(btglyph_3Dots);
        edit->setGeometry(x, 30, 115, 22);
        SetControlIdent(edit, isX ? TWClass_VEZO_MapLayoutExtent::PropXCoordMacro
                                  : TWClass_VEZO_MapLayoutExtent::PropYCoordMacro);
        edit->OnButtonClick = [this, isX](QObject*) {
            ApplicationRunGuarded([this, isX] { EnterMacro(isX); });
        };
        // Stores any new text, empty included, after trimming. EnterMacro depends on this handler:
        // it only sets the text of the edit.
        connect(edit, &QLineEdit::textChanged, this, [this, edit, isX] {
            if (InSetup())
                return;
            ApplicationRunGuarded([this, edit, isX] {
                if (TWClass_VEZO_MapLayoutExtent* extent = Extent()) {
                    if (isX)
                        extent->SetXCoordMacro(edit->text().trimmed());
                    else
                        extent->SetYCoordMacro(edit->text().trimmed());
                    PropertyChange(ChangeRecalculate);
                }
            });
        });
        return edit;
    };
    FEDXMacro = macroEdit(u"EDXMacro"_s, 130, true);
    FEDYMacro = macroEdit(u"EDYMacro"_s, 255, false);

    // The scale edit is watched together with its inner line edit, since clicks and focus may
    // arrive at either. The macro edits are line edits themselves and need one filter each.
    for (QWidget* edit : {static_cast<QWidget*>(FREScale), static_cast<QWidget*>(FREScale->Editor()),
                          static_cast<QWidget*>(FEDXMacro), static_cast<QWidget*>(FEDYMacro)})
        edit->installEventFilter(this);
    UpdatePanels();
}

// Null when no extent is being edited, so callers test it before they store anything.
TWClass_VEZO_MapLayoutExtent* TWFRM_VEZO_MapLayoutExtent::Extent() const
{
    return dynamic_cast<TWClass_VEZO_MapLayoutExtent*>(GetPropertyClassObject());
}

// The nearest picture above the extent, or null if none of the parents is one. The search starts
// at the parent, not at the extent itself.
TWClass_DrawVarPicture* TWFRM_VEZO_MapLayoutExtent::ParentPic() const
{
    const TWClass_VEZO_MapLayoutExtent* extent = Extent();
    for (TW_Borlex* parent = extent ? extent->ParentBorlex() : nullptr; parent;
         parent = parent->ParentBorlex())
        if (auto* picture = dynamic_cast<TWClass_DrawVarPicture*>(parent))
            return picture;
    return nullptr;
}

// Null both without a picture and for a picture that gives no map information; scaling and the
// automatic extent then have nothing to work with.
TADC_VEZOMapInfo* TWFRM_VEZO_MapLayoutExtent::MapInfo() const
{
    const TWClass_DrawVarPicture* picture = ParentPic();
    return picture ? picture->VEZO_GetMapInfo() : nullptr;
}

// Turns entering the scale or macro edits into opening their dialog. The scale needs map
// information for that, a macro only the extent object. Events that open no dialog go on to the
// base class.
bool TWFRM_VEZO_MapLayoutExtent::eventFilter(QObject* watched, QEvent* event)
{
    const bool scale = watched == FREScale || watched == FREScale->Editor();
    const bool macro = watched == FEDXMacro || watched == FEDYMacro;
    // A click into the edit that has the focus enters it again; one click opens one dialog.
    if ((scale || macro) && FieldEnteredByUser(event, true) && !InSetup() && !FInDialog && ShowEnabled() &&
        Extent() && (macro || MapInfo())) {
        // Set before the call is queued, because one click can bring both a focus and a mouse
        // event. The second one finds the flag set and queues no second dialog.
        FInDialog = true;
        const bool isX = watched == FEDXMacro;
        // Opened after the focus change has ended: the dialog takes the focus itself.
        QMetaObject::invokeMethod(
            this,
            [this, scale, isX] {
                ApplicationRunGuarded([this, scale, isX] {
                    if (scale)
                        EnterScale();
                    else
                        EnterMacro(isX);
                });
                FInDialog = false;
            },
            Qt::QueuedConnection);
        // The mouse press that opened the dialog is swallowed here; a focus event is passed on so
        // that the edit completes its focus change.
        return event->type() == QEvent::MouseButtonPress;
    }
    return TW3PropertyFrame::eventFilter(watched, event);
}

// Asks for a scale and applies it in one of two ways: to the extent alone when it is centred by
// the user, otherwise to the picture, whose size then follows from the scale. A cancelled dialog
// or a drawing that would be too large changes nothing.
void TWFRM_VEZO_MapLayoutExtent::EnterScale()
{
    using namespace TWFRM_VEZO_MapLayoutExtentDetail;
    TWClass_VEZO_MapLayoutExtent* extent = Extent();
    TWClass_DrawVarPicture* picture = ParentPic();
    TADC_VEZOMapInfo* info = MapInfo();
    if (!extent || !picture || !info)
        return;
    double value = FREScale->CheckedValue();
    const bool confirmed = EditRealDialog(value, LocalizedStringColon(TextScale), u"1 :"_s,
                                          FREScale->mapToGlobal(QPoint(1, 1)), 100, 0, MaxScale, 1);
    if (confirmed) {
        // Scales are whole numbers here: 2500.4 becomes 2500 before it is stored or the size is
        // calculated.
        value = std::round(value);
        if (FRB3->isChecked()) {
            // With a user centre the scale is a property of the extent, so the picture is not
            // rescaled and the size limit is not checked.
            extent->SetCenterScale(value);
            const TSetupGuard guard(this);
            FREScale->SetValue(value);
            PropertyChange(ChangeRecalculate);
        } else {
            int32_t width = 0;
            int32_t height = 0;
            // Works out the size first, so that a refused scale leaves the picture as it was.
            // Either side alone can break the limit: 125000 is over 100000 and is reported as 12.5
            // metres.
            info->CalculateScaleSize(width, height, value);
            if (width > MaxDrawingSize || height > MaxDrawingSize) {
                // Tenths of a millimetre as metres.
                const QString size = Ext_FloatToStrGeneral(width / 10000.0) + u"m : "_s +
                                     Ext_FloatToStrGeneral(height / 10000.0) + u"m"_s;
                MessageBoxResFmt(TextTooLarge, {TWVariant(size), TWVariant(u"10m"_s)}, TextScale,
                                 mtInformation);
            } else {
                // The picture returns a scale of its own, and that value, not the typed one, is
                // shown.
                const double set = picture->VEZO_ScaleMap(value);
                // Typing a scale implies keeping it: later changes of limits or rounding then go
                // through RescaleIfKept with this scale.
                extent->SetKeepScale(true);
                const TSetupGuard guard(this);
                FREScale->SetValue(std::round(set));
                FCBKeep->setChecked(true);
                // Loads the limits, the printed extent and the spin steps that go with the new
                // scale. The centre edits are left out, as they play no part in this branch.
                FillEdits(false);
                PropertyChange(ChangeRedrawAll);
            }
        }
    }
    // Reached after confirming, cancelling and refusal alike. The focus leaves the edit while
    // FInDialog is still set, so a focus event on the way does not open the dialog again.
    SetFocusToTreeView();
}

// Lets the user edit the X or Y macro, starting from the stored text rather than from the edit.
void TWFRM_VEZO_MapLayoutExtent::EnterMacro(bool x)
{
    using namespace TWFRM_VEZO_MapLayoutExtentDetail;
    TWClass_VEZO_MapLayoutExtent* extent = Extent();
    if (!extent)
        return;
    TBorlexButtonEdit* edit = x ? FEDXMacro : FEDYMacro;
    QString macro = x ? extent->XCoordMacro() : extent->YCoordMacro();
    // The accepted text is set without a guard on purpose of storing: the text handler of the edit
    // writes it to the extent and announces the change. Unchanged text raises no signal and so
    // stores nothing.
    if (EditMacroText(
            extent,
            x ? TWClass_VEZO_MapLayoutExtent::PropXCoordMacro : TWClass_VEZO_MapLayoutExtent::PropYCoordMacro,
            (x ? u"X "_s : u"Y "_s) + LocalizedStringColon(TextReadFrom), GetCenterPos(), macro, tedmt_makro))
        edit->setText(macro);
    SetFocusToTreeView();
}

// Takes all four limits from the edits at once, even if just one was typed, so the edits must show
// the current extent before this runs.
void TWFRM_VEZO_MapLayoutExtent::StoreUserExtent()
{
    using namespace TWFRM_VEZO_MapLayoutExtentDetail;
    TWClass_VEZO_MapLayoutExtent* extent = Extent();
    if (!extent)
        return;
    extent->SetUserExtent(TWO_Extent{FREX1->CheckedValue(), FREY1->CheckedValue(), FREX2->CheckedValue(),
                                     FREY2->CheckedValue()});
    // Follows the store, since the kept scale has to be applied to the new limits, and precedes
    // the announcement, so that the redraw sees both.
    RescaleIfKept();
    PropertyChange(ChangeRecalculate);
}

// Stores the rounding flag and step together, whichever of the two was changed and on whichever
// panel.
void TWFRM_VEZO_MapLayoutExtent::StoreRounding(bool round, double step)
{
    using namespace TWFRM_VEZO_MapLayoutExtentDetail;
    TWClass_VEZO_MapLayoutExtent* extent = Extent();
    if (!extent)
        return;
    extent->SetRoundMapLimits(round);
    extent->SetRoundStep(step);
    {
        // Only the twin is set: the edit being typed in keeps its text and caret.
        const TSetupGuard guard(this);
        FCBR->setChecked(round);
        FCBR1->setChecked(round);
        // The edit that was typed in already has this value and is passed over. Typing 50 on the
        // user panel sets only the edit of the automatic panel.
        for (TBorlexSpinEdit* edit : {FEDR, FEDR1})
            if (edit->CheckedValue() != step)
                edit->SetValue(step);
    }
    RescaleIfKept();
    PropertyChange(ChangeRecalculate);
}

// Brings the picture back to the shown scale after its extent has changed. Without the keep flag,
// a picture or map information it does nothing, and the scale may move with the extent.
void TWFRM_VEZO_MapLayoutExtent::RescaleIfKept()
{
    TWClass_VEZO_MapLayoutExtent* extent = Extent();
    TWClass_DrawVarPicture* picture = ParentPic();
    if (!extent || !picture || !extent->KeepScale() || !MapInfo())
        return;
    // The scale comes from the edit, not from the map, whose own value may already have shifted
    // with the new extent.
    picture->VEZO_ScaleMap(FREScale->CheckedValue());
}

void TWFRM_VEZO_MapLayoutExtent::UpdatePanels()
{
    FPanelAuto->setVisible(FRB1->isChecked());
    FPanelUser->setVisible(FRB2->isChecked());
    FPanelCenter->setVisible(FRB3->isChecked());
    // Keeping the scale means nothing for a user centre, which stores its scale directly.
    FCBKeep->setEnabled(!FRB3->isChecked());
}

// Loads the controls from the edited extent. With withCentre false the centre coordinates and
// macro texts stay as they are, so a refresh does not disturb text being typed there.
void TWFRM_VEZO_MapLayoutExtent::FillEdits(bool withCentre)
{
    const TSetupGuard guard(this);
    const TWClass_VEZO_MapLayoutExtent* extent = Extent();
    if (!extent)
        return;
    FCBKeep->setChecked(extent->KeepScale());
    FRB2->setChecked(extent->UseUserExtent());
    // The user extent wins when both flags are set: true and true checks the second button, not
    // this one. The three conditions leave exactly one of them true.
    FRB3->setChecked(!extent->UseUserExtent() && extent->UseUserCenter());
    FRB1->setChecked(!extent->UseUserExtent() && !extent->UseUserCenter());
    // Without map placement the scale and the automatic extent stay as they were.
    if (const TADC_VEZOMapInfo* info = MapInfo()) {
        const double scale = info->MapScale();
        FREScale->SetValue(std::round(scale));
        const TWO_Extent printed = info->PRINT_MapExtent();
        const double values[4] = {printed.XMin, printed.YMin, printed.XMax, printed.YMax};
        for (int i = 0; i < 4; ++i)
            FAutoValues[i]->setText(Ext_FloatToStrFixed(values[i], 3));
        // Uses the unrounded map scale. At 1:25000 one click on a limit edit moves it by 200.
        const double step = MapLayoutExtentStep(scale);
        for (TBorlexSpinEdit* edit : {FREX1, FREY1, FREX2, FREY2})
            edit->SetIncrement(step);
    }
    const TWO_Extent user = extent->UserExtent();
    FREX1->SetValue(user.XMin);
    FREY1->SetValue(user.YMin);
    FREX2->SetValue(user.XMax);
    FREY2->SetValue(user.YMax);
    for (TBorlexCheckBox* check : {FCBR, FCBR1})
        check->setChecked(extent->RoundMapLimits());
    for (TBorlexSpinEdit* edit : {FEDR, FEDR1})
        edit->SetValue(extent->RoundStep());
    if (withCentre) {
        FREXC->SetValue(extent->CenterX());
        FREYC->SetValue(extent->CenterY());
        FEDXMacro->setText(extent->XCoordMacro());
        FEDYMacro->setText(extent->YCoordMacro());
    }
    // Called directly because the radio button handler returns early during set-up and would leave
    // the old panel visible.
    UpdatePanels();
}

void TWFRM_VEZO_MapLayoutExtent::SetupEdits()
{
    FillEdits(true);
}

void TWFRM_VEZO_MapLayoutExtent::RefreshPropertyFrameData(int param)
{
    // Parameter 1 reloads everything but the centre edits; other values are left to the base
    // class.
    if (param == 1)
        FillEdits(false);
    else
        TW3PropertyFrame::RefreshPropertyFrameData(param);
}

void TWFRM_VEZO_MapLayoutExtent::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Fills the page with sample values for the help, with no extent or map needed. The guard
    // keeps them out of an edited object.
    const TSetupGuard guard(this);
    FRB1->setChecked(true);
    FREScale->SetValue(25000);
    const double values[4] = {0, 0, 2000, 5000};
    for (int i = 0; i < 4; ++i)
        FAutoValues[i]->setText(Ext_FloatToStrFixed(values[i], 3));
    FCBR1->setChecked(true);
    FEDR1->SetValue(100);
    // The guarded radio button does not switch panels itself, so the automatic panel with the
    // sample limits is brought up here.
    UpdatePanels();
}
