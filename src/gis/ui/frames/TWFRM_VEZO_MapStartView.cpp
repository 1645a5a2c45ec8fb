/*
 * Edits whether a map opens at its full extent or at a stored centre and scale. The controls'
 * callbacks write straight into the bound object, and SetupEdits copies the object back into the
 * controls. View() gives null while the frame is in setup, so that copying back is not taken for
 * user input. Taking the view from the map overwrites centre and scale in the object and then runs
 * the setup again to show them.
 */
#include "gis/ui/frames/TWFRM_VEZO_MapStartView.h"

#include "foundation/resources/LocalizedString.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/map/TW_VEZO_MapStartView.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "sections/ui/SectionPageControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <limits>

using namespace Qt::StringLiterals;

namespace TWFRMVEZOMapStartViewDetail {

constexpr uint16_t TextFullMap = 4855;
constexpr uint16_t TextCustom = 4721;
constexpr uint16_t TextMapCenter = 8174;
constexpr uint16_t TextScale = 1120;
constexpr uint16_t TextTakeFromMap = 5051;
constexpr double MaxCoordinate = 1e9;
// The limit still fits the int32_t that the scale callback casts to, and a double holds 2147483647
// exactly.
constexpr double MaxScale = std::numeric_limits<int32_t>::max();
constexpr uint8_t HelpDecimals = 3;

} // namespace TWFRMVEZOMapStartViewDetail

TWFRM_VEZO_MapStartView::TWFRM_VEZO_MapStartView(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMVEZOMapStartViewDetail;
    namespace C = SectionPageControls;
    SetDesignSize(360, 220);
    AlignClient = true;
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    FFull = C::Radio(panel, layout, u"CB_FullScreen"_s, LocalizedString(TextFullMap), [this] { TypeChosen(false); });
    FCustom = C::Radio(panel, layout, u"CB_UserDefined"_s, LocalizedString(TextCustom), [this] { TypeChosen(true); });
    FGroup = C::Group(panel, layout, u"Group1"_s, QString());
    auto* grid = new QGridLayout(FGroup);
    grid->addWidget(C::Label(FGroup, nullptr, u"LB_MapCenter"_s, LocalizedStringColon(TextMapCenter)), 0, 0, 1, 2);
    // Builds the callback for one axis. The inner lambda copies east, because the outer call has
    // long returned when the user edits a value.
    const auto coordinate = [this](bool east) {
        return [this, east](double value) {
            if (TWClass_VEZO_MapStartView* view = View()) {
                if (east)
                    view->SetCenterX(value);
                else
                    view->SetCenterY(value);
            }
        };
    };
    // The two decimals only apply until SetupEdits sets the number from the map settings.
    FX = C::UnitRow(FGroup, grid, 1, u"Spin_X"_s, u"X:"_s, QString(), -MaxCoordinate, MaxCoordinate, 2,
                    coordinate(true));
    FY = C::UnitRow(FGroup, grid, 2, u"Spin_Y"_s, u"Y:"_s, QString(), -MaxCoordinate, MaxCoordinate, 2,
                    coordinate(false));
    grid->addWidget(C::Label(FGroup, nullptr, u"LB_Scale"_s, LocalizedStringColon(TextScale)), 3, 0, 1, 2);
    FScale = C::UnitRow(FGroup, grid, 4, u"Spin_Scale"_s, u"1:"_s, QString(), 1, MaxScale, 0, [this](double value) {
        if (TWClass_VEZO_MapStartView* view = View())
            view->SetScaleValue(int32_t(value));
    });
    FX->setToolTip(u"X"_s);
    FY->setToolTip(u"Y"_s);
    FScale->setToolTip(LocalizedString(TextScale));
    FTake = C::Button(FGroup, nullptr, u"Btn_TakeFromMap"_s, LocalizedString(TextTakeFromMap), GlyphI_Zielscheibe,
                      [this] { TakeFromMap(); });
    grid->addWidget(FTake, 5, 0, 1, 3);
    layout->addStretch(1);
    // Both radio buttons carry the same ident because together they edit one property.
    SetControlIdent(FFull, TWClass_VEZO_MapStartView::PropStartViewType);
    SetControlIdent(FCustom, TWClass_VEZO_MapStartView::PropStartViewType);
    SetControlIdent(FX, TWClass_VEZO_MapStartView::PropCenterX);
    SetControlIdent(FY, TWClass_VEZO_MapStartView::PropCenterY);
    SetControlIdent(FScale, TWClass_VEZO_MapStartView::PropScaleValue);
}

TWClass_VEZO_MapStartView* TWFRM_VEZO_MapStartView::View() const
{
    // The null during setup is what stops every callback of this frame from writing, so code that
    // runs under a setup guard must read FPropBorlex itself.
    return InSetup() ? nullptr : dynamic_cast<TWClass_VEZO_MapStartView*>(FPropBorlex);
}

TWClass_VEZO_Map* TWFRM_VEZO_MapStartView::ParentMap() const
{
    // The map sits two levels up: start view, then settings, then map. A missing level, or a
    // grandparent that is no map, gives null.
    TW_Borlex* settings = FPropBorlex ? FPropBorlex->ParentBorlex() : nullptr;
    return settings ? dynamic_cast<TWClass_VEZO_Map*>(settings->ParentBorlex()) : nullptr;
}

void TWFRM_VEZO_MapStartView::TypeChosen(bool custom)
{
    // The group follows the choice even when View() is null; only the write below needs a bound
    // object.
    FGroup->setEnabled(custom);
    if (TWClass_VEZO_MapStartView* view = View())
        view->SetStartViewType(custom ? svt_Userdefined : svt_FullExtent);
}

void TWFRM_VEZO_MapStartView::TakeFromMap()
{
    TWClass_VEZO_MapStartView* view = View();
    TWClass_VEZO_Map* map = ParentMap();
    // All three are needed, and nothing is changed unless the map has a viewer to read from.
    if (!view || !map || !map->GISView())
        return;
    const TGisExtent visible = map->GISView()->VisibleExtent();
    // The centre is the lower edge plus half the width: XMin 100 and XMax 300 give 100 + 100 =
    // 200.
    view->SetCenterX(visible.XMin + (visible.XMax - visible.XMin) / 2);
    view->SetCenterY(visible.YMin + (visible.YMax - visible.YMin) / 2);
    // A scale of zero or below is not taken over; the stored scale then stays while the centre is
    // already the new one.
    if (const int scale = map->CurrentScale(); scale > 0)
        view->SetScaleValue(scale);
    // The setters changed only the object, so the spin edits are filled again from it.
    RunSetupEdits();
}

void TWFRM_VEZO_MapStartView::SetupEdits()
{
    const TSetupGuard guard(this);
    // The cast is done here because View() returns null while the guard is alive.
    const auto* view = dynamic_cast<TWClass_VEZO_MapStartView*>(FPropBorlex);
    if (!view)
        return;
    const bool custom = view->StartViewType() == svt_Userdefined;
    // A type other than svt_Userdefined shows as full extent.
    FFull->setChecked(!custom);
    FCustom->setChecked(custom);
    FGroup->setEnabled(custom);
    // The centre shows with the map's coordinate decimals.
    const auto* settings = FPropBorlex->ParentBorlex()
                               ? dynamic_cast<const TWClass_VEZO_MapSettings*>(FPropBorlex->ParentBorlex())
                               : nullptr;
    // Without map settings as the parent, two decimals are used, as in the constructor.
    const uint8_t decimals = settings ? settings->CoordDisplayDecimals() : 2;
    for (TBorlexSpinEdit* edit : {FX, FY})
        edit->SetFloatDecimals(decimals);
    FX->SetValue(view->CenterX());
    FY->SetValue(view->CenterY());
    FScale->SetValue(view->ScaleValue());
    // The button needs the same map and viewer that TakeFromMap checks for.
    FTake->setEnabled(ParentMap() && ParentMap()->GISView());
}

void TWFRM_VEZO_MapStartView::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    using namespace TWFRMVEZOMapStartViewDetail;
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The sample values below are set under the guard so that they do not reach a bound object.
    const TSetupGuard guard(this);
    FCustom->setChecked(true);
    FGroup->setEnabled(true);
    // Three decimals let the samples 123.456 and 654.321 show in full.
    for (TBorlexSpinEdit* edit : {FX, FY})
        edit->SetFloatDecimals(HelpDecimals);
    FX->SetValue(123.456);
    FY->SetValue(654.321);
    FScale->SetValue(25000);
}
