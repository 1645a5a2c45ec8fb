#include "logs/ui/TWFRM_AngleParam.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexSpinEdit.h"
#include "logs/params/TW_AngleParam.h"
#include "logs/params/TW_SegmentDef.h"
#include "logs/params/TW_SimpleSegmentDef.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMAngleParamDetail {

using TAngle = TWClass_AngleParam;

// The labelling row's height: what the page loses below a circle chart.
constexpr int NamePanelHeight = 30;
constexpr int PageHeight = 236;
constexpr uint16_t TextParameter = 3050;
// The division count is stored in a byte.
constexpr double MaxDividers = 255;

constexpr TPageControl Rows[] = {
    {.Name = "LBShowName", .Kind = pck_Label, .Left = 8, .Top = 8, .Caption = 6380, .Form = pcf_Colon},
    {.Name = "Edt_ShowName",
     .Kind = pck_Edit,
     .Left = 130,
     .Top = 4,
     .Width = 180,
     .Height = 22,
     .Caption = 6380,
     .Property = TAngle::PropTitle,
     .Code = TWFRM_AngleParam::NameChange,
     .Help = "Wind direction"},
    {.Name = "LBFormula", .Kind = pck_Label, .Left = 8, .Top = 38, .Caption = 3050, .Form = pcf_Colon},
    {.Name = "Edt_Formula",
     .Kind = pck_Edit,
     .Left = 130,
     .Top = 34,
     .Width = 150,
     .Height = 22,
     .Caption = 3050,
     .Property = TAngle::PropFormula,
     .Code = TWFRM_AngleParam::AngleChange,
     .Custom = true,
     .Help = "$WDS:WINDDIR$"},
    {.Name = "BTFormula",
     .Kind = pck_Button,
     .Left = 284,
     .Top = 34,
     .Width = 26,
     .Height = 22,
     .Literal = "...",
     .Code = TWFRM_AngleParam::AngleChange,
     .Custom = true},
    {.Name = "LBHint", .Kind = pck_Label, .Left = 8, .Top = 62, .Width = 302, .Height = 32, .Caption = 8207},
    {.Name = "LBDividerCount", .Kind = pck_Label, .Left = 8, .Top = 104, .Caption = 3191, .Form = pcf_Colon},
    {.Name = "ED_DividerCount",
     .Kind = pck_Spin,
     .Left = 240,
     .Top = 100,
     .Width = 70,
     .Height = 22,
     .Caption = 3191,
     .Code = TWFRM_AngleParam::AngleChange,
     .Min = 4,
     .Max = 100000,
     .Custom = true,
     .Help = "8"},
    {.Name = "LBZeroPos", .Kind = pck_Label, .Left = 8, .Top = 134, .Caption = 4911, .Form = pcf_Colon},
    {.Name = "ED_ZeroPos",
     .Kind = pck_Spin,
     .Left = 240,
     .Top = 130,
     .Width = 70,
     .Height = 22,
     .Caption = 4911,
     .Property = TAngle::PropZeroPosition,
     .Code = TWFRM_AngleParam::AngleChange,
     .Min = 0,
     .Max = 359,
     .Help = "270"},
    {.Name = "Group_Direction", .Kind = pck_Group, .Left = 8, .Top = 160, .Width = 302, .Height = 70, .Caption = 5041},
    {.Name = "RB_Positiv",
     .Kind = pck_Radio,
     .Left = 10,
     .Top = 20,
     .Width = 280,
     .Height = 20,
     .Caption = 8160,
     .Property = TAngle::PropDirection,
     .Code = TWFRM_AngleParam::AngleChange,
     .Group = "Group_Direction",
     .Value = int(TRotationDir::rot_positiv),
     .Help = "1"},
    {.Name = "RB_Negativ",
     .Kind = pck_Radio,
     .Left = 10,
     .Top = 44,
     .Width = 280,
     .Height = 20,
     .Caption = 8209,
     .Property = TAngle::PropDirection,
     .Code = TWFRM_AngleParam::AngleChange,
     .Group = "Group_Direction",
     .Value = int(TRotationDir::rot_negativ)},
};

bool IsNameRow(const TPageControl& row)
{
    return QLatin1StringView(row.Name) == u"LBShowName"_s || QLatin1StringView(row.Name) == u"Edt_ShowName"_s;
}

TWClass_SimpleSegmentDef* Divisions(const TAngle* angle)
{
    return angle && angle->SegmentDef() ? angle->SegmentDef()->SimpleSegmentDef() : nullptr;
}

// The user went into the field (by Tab or the mouse); a window that gets active again and
// hands the field its focus opens nothing.
bool UserEntered(const QEvent* event)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason;
}

} // namespace TWFRMAngleParamDetail

std::span<const TPageControl> TWFRM_AngleParam::Table()
{
    return TWFRMAngleParamDetail::Rows;
}

TWFRM_AngleParam::TWFRM_AngleParam(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMAngleParamDetail::Rows, 320, TWFRMAngleParamDetail::PageHeight)
{
    // The formula is edited in the macro editor, which entering the field opens.
    if (QWidget* formula = Control(u"Edt_Formula"_s))
        formula->installEventFilter(this);
    if (auto* button = ControlAs<QPushButton>("BTFormula")) {
        button->setToolTip(LocalizedString(TWFRMAngleParamDetail::TextParameter));
        button->setIcon(TBorlexButtonEdit::GlyphIcon(btglyph_3Dots));
    }
}

void TWFRM_AngleParam::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TWFRM_WellSamplePage::SetPropertyClassObject(object, handler);
    const auto* angle = dynamic_cast<const TWClass_AngleParam*>(object);
    ShowNamePanel(!(angle && angle->IsCircleChart()));
}

void TWFRM_AngleParam::ShowNamePanel(bool shown)
{
    using namespace TWFRMAngleParamDetail;
    if (shown == FNameShown)
        return;
    FNameShown = shown;
    const int shift = shown ? NamePanelHeight : -NamePanelHeight;
    for (const TPageControl& row : Controls()) {
        QWidget* control = Control(QString::fromLatin1(row.Name));
        if (!control)
            continue;
        if (IsNameRow(row))
            control->setVisible(shown);
        else if (!row.Group)
            control->move(control->x(), control->y() + shift);
    }
    SetDesignSize(320, shown ? PageHeight : PageHeight - NamePanelHeight);
}

bool TWFRM_AngleParam::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched == Control(u"Edt_Formula"_s) && TWFRMAngleParamDetail::UserEntered(event) && !InSetup() && !HelpMode() &&
        !FInFormulaEditor && EditedObject())
        EditFormula();
    return TWFRM_WellSamplePage::eventFilter(watched, event);
}

bool TWFRM_AngleParam::EditFormula()
{
    using namespace TWFRMAngleParamDetail;
    auto* angle = dynamic_cast<TWClass_AngleParam*>(EditedObject());
    if (!angle || FInFormulaEditor)
        return false;
    FInFormulaEditor = true;
    QString macro = angle->Formula();
    const bool confirmed =
        EditMacroText(angle, TAngle::PropFormula, LocalizedString(TextParameter) + u' ' + angle->GetUserClassName(),
                      GetCenterPos(), macro, tedmt_makro);
    FInFormulaEditor = false;
    if (confirmed && macro != angle->Formula()) {
        angle->SetFormula(macro);
        if (const TPageControl* row = Row(u"Edt_Formula"_s))
            FillRow(*row);
        PropertyChange(AngleChange);
    }
    SetFocusToTreeView();
    return confirmed;
}

void TWFRM_AngleParam::SetupPage()
{
    using namespace TWFRMAngleParamDetail;
    const auto* angle = dynamic_cast<const TWClass_AngleParam*>(EditedObject());
    if (auto* dividers = ControlAs<TBorlexSpinEdit>("ED_DividerCount"))
        if (const TWClass_SimpleSegmentDef* divisions = Divisions(angle))
            dividers->SetIntValue(divisions->SegmentCount());
}

bool TWFRM_AngleParam::ControlChanged(const TPageControl& row)
{
    using namespace TWFRMAngleParamDetail;
    auto* angle = dynamic_cast<TWClass_AngleParam*>(EditedObject());
    const QLatin1StringView name(row.Name);
    if (!angle)
        return false;
    if (name == u"BTFormula"_s) {
        EditFormula();
        return false;
    }
    if (name == u"Edt_Formula"_s) {
        // What the editor did not give is not taken: the stored formula is shown again.
        FillRow(row);
        return false;
    }
    if (name != u"ED_DividerCount"_s)
        return false;
    auto* dividers = ControlAs<TBorlexSpinEdit>("ED_DividerCount");
    TWClass_SimpleSegmentDef* divisions = Divisions(angle);
    double typed = 0;
    if (!dividers || !divisions || !ReadSpin(dividers, typed)) {
        SetupPage();
        return false;
    }
    // More divisions than a byte holds are limited to its largest value.
    const auto count = uint8_t(std::min(std::lround(typed), long(MaxDividers)));
    dividers->SetIntValue(count);
    if (count == divisions->SegmentCount())
        return false;
    divisions->SetSegmentCount(count);
    return true;
}

void TWFRM_AngleParam::AfterWrite(const TPageControl& row)
{
    if (QLatin1StringView(row.Name) == u"Edt_ShowName"_s)
        RefreshClassName();
}

void TWFRM_AngleParam::ShowHelpValues()
{
    const TSetupGuard guard(this);
    if (auto* dividers = ControlAs<TBorlexSpinEdit>("ED_DividerCount"))
        dividers->SetIntValue(8);
}
