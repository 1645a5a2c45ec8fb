/*
 * Describes a page for the horizontal scale bar as a table of controls, each tied to a property,
 * and leaves building, filling and storing to the base class. The overrides step in where a row
 * needs more: an odd number of divisions, a trimmed unit symbol and fields that depend on another
 * choice. SetupPage settles those dependent fields, and AfterStore runs it again once a control
 * has been stored.
 */
#include "sections/ui/TWFRM_SectionHorScaleGraphic.h"

#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "sections/section/TW_SectionHorScaleGraphic.h"

using namespace Qt::StringLiterals;

namespace TWFRMSectionHorScaleGraphicDetail {

using G = TWClass_SectionHorScaleGraphic;
// Every row that holds a property reports this one code, so a receiver cannot tell from it which
// setting changed.
constexpr uint16_t ChangeScaleBar = 234;
constexpr uint16_t TextDivisions = 4706;
constexpr uint16_t TextStyle = 3300;
constexpr uint16_t TextLabelling = 6380;
constexpr uint16_t TextUnit = 6968;
constexpr uint16_t TextSimple = 11420;
constexpr uint16_t TextRectangles = 11421;
// Lengths in whole millimetres, kept in tenths.
constexpr int32_t Tenths = 10;

// Radio rows with the same Ident form one choice, and Value is what each button stands for. A
// row's Parent names a group that stands earlier in the table. The code below finds controls by
// these names, so renaming a row means changing the lookups as well.
constexpr TLayerPageControl Controls[] = {
    {.Kind = lpk_Group, .Name = u"GBDivisions", .Caption = TextDivisions},
    {.Kind = lpk_Radio, .Name = u"RBDiv1", .Ident = G::PropDivisions, .Value = 1, .Code = ChangeScaleBar, .HelpValue = 1, .Parent = u"GBDivisions"},
    {.Kind = lpk_Radio, .Name = u"RBDiv2", .Ident = G::PropDivisions, .Value = 2, .Code = ChangeScaleBar, .Parent = u"GBDivisions"},
    {.Kind = lpk_Radio, .Name = u"RBDiv4", .Ident = G::PropDivisions, .Value = 4, .Code = ChangeScaleBar, .Parent = u"GBDivisions"},
    {.Kind = lpk_Group, .Name = u"GBStyle", .Caption = TextStyle},
    {.Kind = lpk_Radio, .Name = u"RBStyleSimple", .Caption = TextSimple, .Ident = G::PropScaleStyle, .Value = 0, .Code = ChangeScaleBar, .Parent = u"GBStyle"},
    {.Kind = lpk_Radio, .Name = u"RBStyleRectangles", .Caption = TextRectangles, .Ident = G::PropScaleStyle, .Value = 1, .Code = ChangeScaleBar, .HelpValue = 1, .Parent = u"GBStyle"},
    {.Kind = lpk_Spin, .Name = u"EDRectH", .Caption = 1243, .CaptionEnd = lpc_Colon, .Label = u"LBRectH", .Ident = G::PropRectangleHeight, .Code = ChangeScaleBar, .Min = 0, .Max = 1000, .Scale = Tenths, .Parent = u"GBStyle"},
    {.Kind = lpk_Group, .Name = u"GBLabel", .Caption = TextLabelling},
    {.Kind = lpk_Radio, .Name = u"RBLTop", .Caption = 1020, .Ident = G::PropLabelPos, .Value = 0, .Code = ChangeScaleBar, .HelpValue = 1, .Parent = u"GBLabel"},
    {.Kind = lpk_Radio, .Name = u"RBLBot", .Caption = 1021, .Ident = G::PropLabelPos, .Value = 1, .Code = ChangeScaleBar, .Parent = u"GBLabel"},
    {.Kind = lpk_Spin, .Name = u"EDTickL", .Caption = 1167, .CaptionEnd = lpc_Colon, .Label = u"LBTickL", .Ident = G::PropTickLength, .Code = ChangeScaleBar, .Min = 0, .Max = 1000, .Scale = Tenths},
    {.Kind = lpk_Group, .Name = u"GBUnit", .Caption = TextUnit},
    {.Kind = lpk_Radio, .Name = u"RBUnitAuto", .Caption = 1038, .Ident = G::PropUnitType, .Value = 0, .Code = ChangeScaleBar, .Parent = u"GBUnit"},
    {.Kind = lpk_Radio, .Name = u"RBUnitMan", .Caption = 7497, .Ident = G::PropUnitType, .Value = 1, .Code = ChangeScaleBar, .HelpValue = 1, .Parent = u"GBUnit"},
    {.Kind = lpk_Label, .Name = u"LBAuto", .Parent = u"GBUnit"},
    {.Kind = lpk_Edit, .Name = u"EDUnit", .Ident = G::PropUnitSymbol, .Code = ChangeScaleBar, .Parent = u"GBUnit"},
};

} // namespace TWFRMSectionHorScaleGraphicDetail

TWFRM_SectionHorScaleGraphic::TWFRM_SectionHorScaleGraphic(QWidget* owner)
    : TWFRM_LayerColumnPage(owner, TWFRMSectionHorScaleGraphicDetail::Controls, 320)
{
    // The controls have to exist before the lookups below can find them. The division buttons have
    // no caption in the table and take the last character of their name, so RBDiv4 reads "4"; such
    // a name has to end in its single digit.
    BuildControls();
    // The divisions are their own captions.
    for (const char16_t* name : {u"RBDiv1", u"RBDiv2", u"RBDiv4"})
        if (auto* radio = ControlAs<TBorlexRadioButton>(QString::fromUtf16(name)))
            radio->setText(QString::fromUtf16(name).right(1));
    // "top" and "bottom" stand alone here, so they begin with a capital.
    for (const char16_t* name : {u"RBLTop", u"RBLBot"})
        if (auto* radio = ControlAs<TBorlexRadioButton>(QString::fromUtf16(name)); radio && !radio->text().isEmpty())
            radio->setText(radio->text().left(1).toUpper() + radio->text().mid(1));
    // Kept because SetupPage writes the label anew whenever the unit choice may have changed.
    FLBAuto = ControlAs<TBorlexLabel>(u"LBAuto"_s);
}

void TWFRM_SectionHorScaleGraphic::FillControl(const TLayerPageControl& row, QWidget* control)
{
    // A stored number of divisions other than 1 or 2 is drawn as 4.
    if (row.Ident == TWClass_SectionHorScaleGraphic::PropDivisions) {
        const int32_t stored = FPropBorlex->GetPVInt32(row.Ident);
        // The method runs once for each of the three buttons. A stored 3 gives 4 here, so only
        // RBDiv4 is checked; a stored 0 does the same. The property keeps its value until the user
        // picks a button.
        const int32_t shown = stored == 1 || stored == 2 ? stored : 4;
        static_cast<TBorlexRadioButton*>(control)->setChecked(shown == row.Value);
        // The base class must not fill this row afterwards, as it does not know the mapping to 4.
        return;
    }
    TWFRM_LayerColumnPage::FillControl(row, control);
}

bool TWFRM_SectionHorScaleGraphic::StoreControl(const TLayerPageControl& row, QWidget* control)
{
    if (row.Ident == TWClass_SectionHorScaleGraphic::PropUnitSymbol) {
        // Outer blanks are dropped before comparing, so " m " against a stored "m" counts as
        // unchanged.
        const QString symbol = static_cast<TBorlexButtonEdit*>(control)->text().trimmed();
        // False means that nothing was stored; true is returned only after the property has been
        // set.
        if (symbol == FPropBorlex->GetPVString(row.Ident))
            return false;
        FPropBorlex->SetPVString(row.Ident, symbol);
        return true;
    }
    return TWFRM_LayerColumnPage::StoreControl(row, control);
}

void TWFRM_SectionHorScaleGraphic::SetupPage()
{
    const auto* graphic = dynamic_cast<const TWClass_SectionHorScaleGraphic*>(FPropBorlex);
    if (!graphic)
        return;
    // The number is shown only when the unit is automatic and a code is known: 4326 gives "EPSG:
    // 4326", while 0 or a typed unit gives "EPSG: -".
    const bool automatic = graphic->UnitType() == TSectionHorScaleUnitType::shscalelu_auto;
    FLBAuto->SetCaption(u"EPSG: "_s +
                        (automatic && graphic->SectionEPSG > 0 ? QString::number(graphic->SectionEPSG) : u"-"_s));
    // The typed symbol counts only when the unit is not automatic, and the height below only for
    // the rectangle style. Both lookups are used without a test, so these names must stay in the
    // table.
    ControlNamed(u"EDUnit"_s)->setEnabled(ShowEnabled() && !automatic);
    ControlNamed(u"EDRectH"_s)->setEnabled(ShowEnabled() &&
                                           graphic->ScaleStyle() == TSectionHorScaleStyle::shscales_rectangles);
}

void TWFRM_SectionHorScaleGraphic::AfterStore(const TLayerPageControl&)
{
    // A stored radio button can change which fields are enabled, so the dependent controls are set
    // again. The guard marks this as setup and not as input.
    const TSetupGuard guard(this);
    SetupPage();
}
