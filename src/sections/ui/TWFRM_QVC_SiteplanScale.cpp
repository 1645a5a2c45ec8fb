/*
 * Edits the map scale and the lower corner of a site plan through a property frame. SetupEdits
 * copies the selector's values into the fields, and a user's edit goes back through the field
 * handlers, which store the value and then report the kind of change with PropertyChange. Handlers
 * do nothing while InSetup() is true, so filling the fields by code does not count as an edit. The
 * selector is looked up again for each use and may be null.
 */
#include "sections/ui/TWFRM_QVC_SiteplanScale.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/quickview/TW_QVC_SiteplanScale.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpinEdit.h"
#include "sections/ui/SectionPageControls.h"
#include "gui/TBorlexLabel.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMQVCSiteplanScaleDetail {

constexpr uint16_t TextScale = 1120;
constexpr uint16_t TextMin = 5934;
constexpr uint16_t TextReset = 4656;
constexpr double MaxScale = 1e8;
// Metres of easting and northing.
constexpr double MaxCoordinate = 1e9;
constexpr uint8_t CoordinateDecimals = 3;
// Used for the corner fields when the selector has no positive StartStep.
constexpr double DefaultStep = 100;
constexpr double ScaleStep = 100;
// The page's refresh after the quick settings changed.
constexpr int RefreshSettings = 10;
constexpr double HelpScale = 2000;
constexpr double HelpMinX = 100;
constexpr double HelpMinY = 200;

} // namespace TWFRMQVCSiteplanScaleDetail

TWFRM_QVC_SiteplanScale::TWFRM_QVC_SiteplanScale(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMQVCSiteplanScaleDetail;
    namespace C = SectionPageControls;
    SetDesignSize(260, 140);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* grid = new QGridLayout();
    layout->addLayout(grid);
    FREScale = C::UnitRow(panel, grid, 0, u"REScale"_s, LocalizedStringColon(TextScale), QString(), 1, MaxScale, 0,
                          [this](double value) {
                              // A null selector covers both cases to ignore: the frame is being
                              // filled, or it shows something other than a site plan scale.
                              TWClass_QVC_SiteplanScale* selector = InSetup() ? nullptr : Selector();
                              // The scale is kept as a whole number, so 2000.4 becomes 2000. If
                              // that is already the stored scale, no change is reported.
                              const double scale = std::nearbyint(value);
                              if (!selector || scale == selector->MapScale())
                                  return;
                              selector->SetMapScale(scale);
                              PropertyChange(ChangeScale);
                          });
    FREScale->SetIncrement(ScaleStep);
    FREScale->setToolTip(LocalizedString(TextScale));
    SetControlIdent(FREScale, TWClass_QVC_SiteplanScale::PropMapScale);
    // "1:" before the n of the scale.
    grid->addWidget(C::Label(panel, nullptr, u"LBRatio"_s, u"1:"_s), 0, 2);
    // Makes the handler for either corner field. The inner lambda copies this and east, because it
    // is called long after the local corner has gone.
    const auto corner = [this](bool east) {
        return [this, east](double value) {
            TWClass_QVC_SiteplanScale* selector = InSetup() ? nullptr : Selector();
            if (!selector || value == (east ? selector->MinX() : selector->MinY()))
                return;
            if (east)
                selector->SetMinX(value);
            else
                selector->SetMinY(value);
            PropertyChange(ChangeStart);
        };
    };
    const QString min = LocalizedString(TextMin);
    FREXMin = C::UnitRow(panel, grid, 1, u"REXMin"_s, min + u" X:"_s, u"m"_s, -MaxCoordinate, MaxCoordinate,
                         CoordinateDecimals, corner(true));
    FREYMin = C::UnitRow(panel, grid, 2, u"REYMin"_s, min + u" Y:"_s, u"m"_s, -MaxCoordinate, MaxCoordinate,
                         CoordinateDecimals, corner(false));
    SetControlIdent(FREXMin, TWClass_QVC_SiteplanScale::PropMinX);
    SetControlIdent(FREYMin, TWClass_QVC_SiteplanScale::PropMinY);
    // Changes no value itself: it only reports ChangeReset, and leaves the resetting to whoever
    // handles that change.
    FBtReset = C::Button(panel, layout, u"BtReset"_s, LocalizedString(TextReset), GlyphI_Undo, [this] {
        if (!InSetup() && Selector())
            PropertyChange(ChangeReset);
    });
    layout->addStretch(1);
}

// Gives null when no property object is set or when it is of another class, so callers must test
// the result.
TWClass_QVC_SiteplanScale* TWFRM_QVC_SiteplanScale::Selector() const
{
    return dynamic_cast<TWClass_QVC_SiteplanScale*>(FPropBorlex);
}

void TWFRM_QVC_SiteplanScale::SetupEdits()
{
    using namespace TWFRMQVCSiteplanScaleDetail;
    const TWClass_QVC_SiteplanScale* selector = Selector();
    if (!selector)
        return;
    // Rounded as in the edit handler, so the field and its comparison with the stored scale use
    // whole numbers.
    FREScale->SetValue(std::nearbyint(selector->MapScale()));
    // The corner moves by the plan's own step.
    const double step = selector->StartStep > 0 ? selector->StartStep : DefaultStep;
    for (TBorlexSpinEdit* edit : {FREXMin, FREYMin})
        edit->SetIncrement(step);
    FREXMin->SetValue(selector->MinX());
    FREYMin->SetValue(selector->MinY());
}

// For the quick settings refresh the fields are only filled again and the base class is not
// called; other values of param go to the base class.
void TWFRM_QVC_SiteplanScale::RefreshPropertyFrameData(int param)
{
    if (param == TWFRMQVCSiteplanScaleDetail::RefreshSettings)
        RunSetupEdits();
    else
        TW3PropertyFrame::RefreshPropertyFrameData(param);
}

// Puts sample values into the fields when the mode is switched on. Switching it off only passes
// the call to the base class and leaves the fields as they are.
void TWFRM_QVC_SiteplanScale::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    using namespace TWFRMQVCSiteplanScaleDetail;
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Must stand before the SetValue calls: their handlers would otherwise take the sample values
    // for edits and store them in the selector.
    const TSetupGuard guard(this);
    FREScale->SetValue(HelpScale);
    FREXMin->SetValue(HelpMinX);
    FREYMin->SetValue(HelpMinY);
}
