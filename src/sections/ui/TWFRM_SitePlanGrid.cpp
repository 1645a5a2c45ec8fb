/*
 * Edits a grid object through two direction checks, a choice between two ways of spacing the
 * lines, and a sub-frame for their line. Input runs from a control's callback into the grid object
 * and then to Changed, which refills the page and reports the change. SetupEdits runs the other
 * way, from the object to the controls. The callbacks do nothing while InSetup holds, so that
 * filling a control is not taken for input.
 */
#include "sections/ui/TWFRM_SitePlanGrid.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/ui/TWFRM_BasicLineHorz.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "sections/siteplan/TW_SitePlanGrid.h"
#include "sections/ui/SectionPageControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMSitePlanGridDetail {

constexpr uint16_t TextDrawGrid = 1478;
constexpr uint16_t TextHorizontal = 1015;
constexpr uint16_t TextVertical = 1016;
constexpr uint16_t TextDivision = 1480;
constexpr uint16_t TextDivisions = 4706;
constexpr uint16_t TextLineType = 1025;
constexpr double MaxStep = 100000000;
constexpr double MaxStepCount = 1000;

} // namespace TWFRMSitePlanGridDetail

TWFRM_SitePlanGrid::TWFRM_SitePlanGrid(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMSitePlanGridDetail;
    namespace C = SectionPageControls;
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    C::Label(panel, layout, u"LBDraw"_s, LocalizedStringColon(TextDrawGrid));
    // The maker captures the constructor's locals by reference because it is used only here, while
    // the callback inside it takes ident by value because it outlives the constructor.
    const auto direction = [&](const QString& name, uint16_t caption, uint8_t ident) {
        TBorlexCheckBox* check = C::Check(panel, layout, name, LocalizedString(caption), [this, ident](bool checked) {
            if (TWClass_SitePlanGrid* grid = Grid(); grid && !InSetup()) {
                grid->SetPVBoolean(ident, checked);
                Changed();
            }
        });
        SetControlIdent(check, ident);
        return check;
    };
    FCBHor = direction(u"CBHor"_s, TextHorizontal, TWClass_SitePlanGrid::PropDrawHorizontalGrid);
    FCBVer = direction(u"CBVer"_s, TextVertical, TWClass_SitePlanGrid::PropDrawVerticalGrid);
    auto* steps = new QGridLayout;
    layout->addLayout(steps);
    // Both buttons stand for one boolean property: count is false for the distance in row 0 and
    // true for the number of divisions in row 1. The callback stores its own count only if the
    // grid holds the other one, so choosing the button already in force reports nothing.
    const auto stepKind = [&](const QString& name, const QString& caption, bool count, int row) {
        TBorlexRadioButton* radio = C::Radio(panel, nullptr, name, caption, [this, count] {
            if (TWClass_SitePlanGrid* grid = Grid(); grid && !InSetup() && grid->UseStepCount() != count) {
                grid->SetUseStepCount(count);
                Changed();
            }
        });
        SetControlIdent(radio, TWClass_SitePlanGrid::PropUseStepCount);
        steps->addWidget(radio, row, 0);
        return radio;
    };
    FRBAbstand = stepKind(u"RBAbstand"_s, LocalizedString(TextDivision) + u" (m):"_s, false, 0);
    FRBStepCount = stepKind(u"RBStepCount"_s, LocalizedStringColon(TextDivisions), true, 1);
    FEDAbst = C::Spin(panel, nullptr, u"EDAbst"_s, 0, MaxStep, 1, [this](double value) {
        TWClass_SitePlanGrid* grid = Grid();
        // An unchanged value ends here, so neither a refill nor a change report follows from it.
        if (InSetup() || !grid || grid->GridStep() == value)
            return;
        grid->SetGridStep(value);
        Changed();
    });
    FEDAbst->SetIncrement(100);
    SetControlIdent(FEDAbst, TWClass_SitePlanGrid::PropGridStep);
    steps->addWidget(FEDAbst, 0, 1);
    FEDStepCount = C::Spin(panel, nullptr, u"EDStepCount"_s, 1, MaxStepCount, 0, [this](double value) {
        TWClass_SitePlanGrid* grid = Grid();
        // The edit works in doubles and the grid in 16-bit whole numbers, so the value is rounded
        // before it is compared. The upper limit of 1000 keeps the cast in range.
        const auto count = static_cast<int16_t>(std::lround(value));
        if (InSetup() || !grid || grid->StepCount() == count)
            return;
        grid->SetStepCount(count);
        Changed();
    });
    SetControlIdent(FEDStepCount, TWClass_SitePlanGrid::PropStepCount);
    steps->addWidget(FEDStepCount, 1, 1);
    C::Label(panel, layout, u"LBLineType"_s, LocalizedStringColon(TextLineType));
    // The sub-frame sits at 0, 0 inside a plain widget that the layout places, so its position
    // follows the rows above without being calculated.
    auto* line = new QWidget(panel);
    line->setMinimumHeight(60);
    layout->addWidget(line);
    FLineFrame =
        CreateChildPropertySubFrame(FrameClassOf<TWFRM_BasicLineHorz>(), line, this, u"SubFrameLine"_s, 0, 0);
    layout->addStretch(1);
    SetDesignSize(320, 240);
}

TWClass_SitePlanGrid* TWFRM_SitePlanGrid::Grid() const
{
    // Null when the page holds no object or one of another class; callers have to test the result.
    return dynamic_cast<TWClass_SitePlanGrid*>(FPropBorlex);
}

void TWFRM_SitePlanGrid::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    const auto* grid = dynamic_cast<const TWClass_SitePlanGrid*>(object);
    // The sub-frame edits the line owned by the grid object and gets null when there is no grid.
    FLineFrame->SetPropertyClassObject(grid ? grid->GridLine() : nullptr, handler);
}

void TWFRM_SitePlanGrid::Changed()
{
    // The refill comes before the report, so the edit of the newly chosen spacing is already
    // enabled when the handler hears of the change.
    RunSetupEdits();
    PropertyChange(ChangeFrame);
}

void TWFRM_SitePlanGrid::SetupEdits()
{
    const TWClass_SitePlanGrid* grid = Grid();
    if (!grid)
        return;
    FCBHor->setChecked(grid->DrawHorizontalGrid());
    FCBVer->setChecked(grid->DrawVerticalGrid());
    FRBAbstand->setChecked(!grid->UseStepCount());
    FRBStepCount->setChecked(grid->UseStepCount());
    FEDAbst->SetValue(grid->GridStep());
    FEDStepCount->SetValue(grid->StepCount());
    // Only the edit of the spacing in force can be used. With UseStepCount true the number of
    // divisions is open and the distance is greyed, though it still shows its stored value.
    FEDAbst->setEnabled(ShowEnabled() && !grid->UseStepCount());
    FEDStepCount->setEnabled(ShowEnabled() && grid->UseStepCount());
    FLineFrame->RunSetupEdits();
}
