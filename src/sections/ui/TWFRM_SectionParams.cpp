/*
 * Builds the edits for a section's scales, page position and paper and keeps them in step with the
 * bound parameters object. The constructor gives the controls callbacks that look the object up
 * afresh, leave during setup and write what was entered. Apart from the automatic page layout they
 * end in Store(), which reloads the page and then reports the change. SetupEdits() is the way back
 * from the object to the controls and finishes with ShowSize(), which reads the sizes from the
 * section that owns the parameters.
 */
#include "sections/ui/TWFRM_SectionParams.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpinEdit.h"
#include "logdata/TW_ScaleParams.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/section/TW_SectionPoints.h"
#include "sections/ui/SectionPageControls.h"
#include "sections/ui/SectionPaperFitText.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMSectionParamsDetail {

constexpr uint16_t TextScales = 3862;
constexpr uint16_t TextHorizontal = 1122;
constexpr uint16_t TextVertical = 1121;
constexpr uint16_t TextGroundLevelScale = 2196;
constexpr uint16_t TextWidth = 1050;
constexpr uint16_t TextHeight = 1051;
// Largest scale denominator the edits take; it fits well within the uint32_t that the vertical and
// ground-level callbacks round to.
constexpr double MaxScale = 10000000;
// Centimetres on the page, stored in hundredths.
constexpr int32_t PositionUnit = 100;

} // namespace TWFRMSectionParamsDetail

// The callbacks capture this alone and ask Params() or Section() when they run, because the object
// on the page may be another one by then, or none.
TWFRM_SectionParams::TWFRM_SectionParams(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMSectionParamsDetail;
    namespace C = SectionPageControls;
    SetDesignSize(320, 400);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);

    TBorlexGroupBox* scales = C::Group(panel, layout, u"GBScales"_s, LocalizedString(TextScales));
    auto* scaleGrid = new QGridLayout(scales);
    scaleGrid->addWidget(C::Label(scales, nullptr, u"LBHorScale"_s, LocalizedString(TextHorizontal) + u"  1:"_s), 0, 0);
    // The entry is compared after rounding, so one that gives the stored scale again writes and
    // reports nothing. The lowest entry is 1, which keeps a zero denominator out.
    FHorScale = C::Spin(scales, nullptr, u"ST4REHorScale"_s, 1, MaxScale, 0, [this](double value) {
        TWClass_SectionParams* params = Params();
        if (InSetup() || !params || params->HorizontalScale() == std::round(value))
            return;
        params->SetHorizontalScale(std::round(value));
        Store();
    });
    scaleGrid->addWidget(FHorScale, 0, 1);
    scaleGrid->addWidget(C::Label(scales, nullptr, u"LBVerScale"_s, LocalizedString(TextVertical) + u"  1:"_s), 1, 0);
    FVerScale = C::Spin(scales, nullptr, u"ST4REVerScale"_s, 1, MaxScale, 0, [this](double value) {
        TWClass_SectionParams* params = Params();
        const auto scale = static_cast<uint32_t>(std::lround(value));
        if (InSetup() || !params || params->ScaleParams()->Scale() == scale)
            return;
        params->ScaleParams()->SetScale(scale);
        Store();
    });
    scaleGrid->addWidget(FVerScale, 1, 1);
    // With a vertical scale of 100 and a ground-level scale of 0, ticking the box stores 100 as
    // the own scale. An own scale of 200 set earlier is kept, since unticking writes the flag
    // alone here.
    FCBAltS = C::Check(scales, nullptr, u"CBAltS"_s, LocalizedStringColon(TextGroundLevelScale), [this](bool checked) {
        TWClass_SectionParams* params = Params();
        if (InSetup() || !params)
            return;
        params->SetUseGroundLevelScale(checked);
        // An own scale never set starts at the vertical one, which the edit showed so far.
        if (checked && params->GroundLevelScale() == 0)
            params->SetGroundLevelScale(params->ScaleParams()->Scale());
        Store();
    });
    SetControlIdent(FCBAltS, TWClass_SectionParams::PropUseGroundLevelScale);
    scaleGrid->addWidget(FCBAltS, 2, 0, 1, 2);
    // Nothing is stored while the ground level has no scale of its own: the edit then shows the
    // vertical scale, and writing that back would fix a value nobody chose.
    FScaleAlt = C::Spin(scales, nullptr, u"REScaleAlt"_s, 1, MaxScale, 0, [this](double value) {
        TWClass_SectionParams* params = Params();
        const auto scale = static_cast<uint32_t>(std::lround(value));
        if (InSetup() || !params || !params->UseGroundLevelScale() || params->GroundLevelScale() == scale)
            return;
        params->SetGroundLevelScale(scale);
        Store();
    });
    SetControlIdent(FScaleAlt, TWClass_SectionParams::PropGroundLevelScale);
    scaleGrid->addWidget(FScaleAlt, 3, 1);

    // The first callback serves both position edits, with the flag telling which one was changed;
    // the second belongs to the automatic page layout.
    const C::TPositionAndPaper place = C::PositionAndPaper(
        panel, layout,
        [this](bool horizontal, double centimetres) {
            TWClass_SectionParams* params = Params();
            if (InSetup() || !params)
                return;
            // 4.25 cm is stored as 425. Comparing the rounded integers drops entries finer than
            // the stored step: 4.251 also gives 425 and changes nothing.
            const auto stored = static_cast<int32_t>(std::lround(centimetres * PositionUnit));
            if (stored == (horizontal ? params->XPosition() : params->YPosition()))
                return;
            if (horizontal)
                params->SetXPosition(stored);
            else
                params->SetYPosition(stored);
            Store();
        },
        [this](bool checked) {
            TWClass_Section* section = Section();
            if (InSetup() || !section)
                return;
            // The result of the setter picks the code that is reported, ChangeDimension on true
            // and ChangeMarked on false. This path does not go through Store(), so it reloads no
            // controls itself.
            PropertyChange(section->SetAutomaticPageLayout(checked) ? ChangeDimension : ChangeMarked);
        });
    FPosX = place.PosX;
    FPosY = place.PosY;
    FCBKPage = place.PageLayout;
    FMinText = place.PaperText;
    SetControlIdent(FPosX, TWClass_SectionParams::PropXPosition);
    SetControlIdent(FPosY, TWClass_SectionParams::PropYPosition);
    SetControlIdent(FCBKPage, TWClass_SectionParams::PropKonfigurePage);
    // The size labels join the grid that holds the page-layout checkbox, so they take the
    // checkbox's parent as theirs. FLength and FHeight stay empty until ShowSize() fills them.
    QWidget* paper = FCBKPage->parentWidget();
    place.PaperGrid->addWidget(C::Label(paper, nullptr, u"LBSLC"_s, LocalizedStringColon(TextWidth)), 1, 0);
    FLength = C::Label(paper, nullptr, u"ST4LBSLC"_s, QString());
    place.PaperGrid->addWidget(FLength, 1, 1);
    place.PaperGrid->addWidget(C::Label(paper, nullptr, u"LBSHC"_s, LocalizedStringColon(TextHeight)), 2, 0);
    FHeight = C::Label(paper, nullptr, u"ST4LBSHC"_s, QString());
    place.PaperGrid->addWidget(FHeight, 2, 1);
    layout->addStretch(1);
}

TWClass_SectionParams* TWFRM_SectionParams::Params() const
{
    return dynamic_cast<TWClass_SectionParams*>(FPropBorlex);
}

// The section is reached as the parent of the bound object. The result is null when nothing is
// bound or the parent is of another class, so callers have to test it.
TWClass_Section* TWFRM_SectionParams::Section() const
{
    return FPropBorlex ? dynamic_cast<TWClass_Section*>(FPropBorlex->ParentBorlex()) : nullptr;
}

void TWFRM_SectionParams::Store()
{
    // The reload comes before the report because one value can move several controls: a new
    // vertical scale also appears in the ground-level edit while that has no scale of its own.
    RunSetupEdits();
    PropertyChange(ChangeDimension);
}

void TWFRM_SectionParams::SetupEdits()
{
    const TWClass_SectionParams* params = Params();
    if (!params)
        return;
    FHorScale->SetValue(params->HorizontalScale());
    FVerScale->SetValue(params->ScaleParams()->Scale());
    FCBAltS->setChecked(params->UseGroundLevelScale());
    // Without its own scale the ground level follows the vertical scale.
    FScaleAlt->SetValue(params->UseGroundLevelScale() ? params->GroundLevelScale() : params->ScaleParams()->Scale());
    FScaleAlt->setEnabled(ShowEnabled() && params->UseGroundLevelScale());
    // The divisor is a double to keep the fraction: a stored 425 shows as 4.25, where an integer
    // division would give 4.
    FPosX->SetValue(params->XPosition() / 100.0);
    FPosY->SetValue(params->YPosition() / 100.0);
    FCBKPage->setChecked(params->KonfigurePage());
    const TWClass_Section* section = Section();
    // This has to be set before ShowSize() runs, which takes the state of the paper text from this
    // checkbox.
    FCBKPage->setEnabled(ShowEnabled() && section && section->AllowPreparePage());
    ShowSize();
}

void TWFRM_SectionParams::ShowSize()
{
    using namespace TWFRMSectionParamsDetail;
    const TWClass_Section* section = Section();
    if (!section)
        return;
    FLength->SetCaption(SectionSizeCaption(section->SchnittLCMM));
    FHeight->SetCaption(SectionSizeCaption(section->SchnittHCMM));
    FMinText->SetCaption(
        SectionPaperFitText(section->SchnittLCMM, section->SchnittHCMM, section->SchnittLCMM, section->SchnittHCMM));
    // The paper text is greyed together with the page-layout checkbox, whatever disabled it.
    const bool page = FCBKPage->isEnabled();
    FMinText->setEnabled(page);
}

void TWFRM_SectionParams::RefreshPropertyFrameData(int param)
{
    // The section's refresh is answered here in full and not passed on; other values go to the
    // base class.
    if (param == RefreshSection) {
        RunSetupEdits();
        return;
    }
    TW3PropertyFrame::RefreshPropertyFrameData(param);
}

void TWFRM_SectionParams::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The sample values below must not reach a bound object. The guard keeps the page in setup
    // while they are set, so the callbacks leave at their InSetup() test.
    const TSetupGuard guard(this);
    FHorScale->SetValue(25000);
    FVerScale->SetValue(100);
    FScaleAlt->SetValue(100);
    FScaleAlt->setEnabled(false);
    FPosX->SetValue(4);
    FPosY->SetValue(5);
    FCBKPage->setChecked(true);
    FMinText->SetCaption(u"A3"_s);
}
