/*
 * Edits the size and position of a site plan, where either the scale or the map's width and height
 * lead and the other follows. The callbacks write to the params object, or to the plan found among
 * its parents, and then call Changed, which refills the page and reports a code. Where the paper
 * size leads, the plan recalculates the scale before that refill. Lengths are shown in centimetres
 * and held in hundredths. Callbacks that run while InSetup holds store nothing.
 */
#include "sections/ui/TWFRM_SitePlanParams.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "sections/siteplan/TW_SitePlan.h"
#include "sections/siteplan/TW_SitePlanParams.h"
#include "sections/ui/SectionPageControls.h"
#include "sections/ui/SectionPaperFitText.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMSitePlanParamsDetail {

constexpr uint16_t TextSize = 3045;
constexpr uint16_t TextDefineScale = 4702;
constexpr uint16_t TextDefineSize = 4703;
constexpr uint16_t TextWidth = 1050;
constexpr uint16_t TextHeight = 1051;
constexpr uint16_t TextScale = 1120;
constexpr uint16_t TextRoundScale = 4705;
constexpr double MaxScale = 100000000;
constexpr double MaxSize = 100000;
// Centimetres on the page, stored in hundredths.
constexpr double Hundredths = 100;

int32_t Stored(double centimetres)
{
    // Rounding matters because many decimals have no exact binary form: 1.15 times 100 falls just
    // short of 115, and plain truncation would store 114. The largest size, 100000 cm, gives
    // 10000000 and fits in 32 bits.
    return static_cast<int32_t>(std::lround(centimetres * Hundredths));
}

} // namespace TWFRMSitePlanParamsDetail

TWFRM_SitePlanParams::TWFRM_SitePlanParams(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMSitePlanParamsDetail;
    namespace C = SectionPageControls;
    SetDesignSize(320, 440);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);

    TBorlexGroupBox* size = C::Group(panel, layout, u"GBSize"_s, LocalizedString(TextSize));
    auto* sizeLayout = new QVBoxLayout(size);
    FRBScale = C::Radio(size, sizeLayout, u"RBSizeScale"_s, LocalizedString(TextDefineScale), [this] { ChooseSize(false); });
    FRBPaper = C::Radio(size, sizeLayout, u"RBSizePaper"_s, LocalizedString(TextDefineSize), [this] { ChooseSize(true); });
    // Both buttons carry the same ident, since they are the two values of one boolean: false for
    // the scale, true for the paper size.
    SetControlIdent(FRBScale, TWClass_SitePlanParams::PropDefineMapSize);
    SetControlIdent(FRBPaper, TWClass_SitePlanParams::PropDefineMapSize);

    // The title stays empty here because it depends on the mode; SetupEdits sets it.
    FGBS = C::Group(panel, layout, u"GBS"_s, QString());
    auto* gbs = new QVBoxLayout(FGBS);
    // This panel and FPaperPanel share the group, and SetupEdits shows one of them and hides the
    // other.
    FScalePanel = new QWidget(FGBS);
    FScalePanel->setObjectName(u"PNScale"_s);
    gbs->addWidget(FScalePanel);
    auto* scaleRow = new QGridLayout(FScalePanel);
    scaleRow->addWidget(C::Label(FScalePanel, nullptr, u"LBRatio"_s, u"1:"_s), 0, 0);
    FEdMapScale = C::Spin(FScalePanel, nullptr, u"EdMapScale"_s, 1, MaxScale, 0, [this](double value) {
        TWClass_SitePlanParams* params = Params();
        if (InSetup() || !params || params->MapScale() == std::round(value))
            return;
        // The scale is stored as a whole number, in keeping with SetupEdits, which also rounds it
        // for display.
        params->SetMapScale(std::round(value));
        Changed(ChangeScale);
    });
    FEdMapScale->SetIncrement(100);
    FEdMapScale->SetUseAutoSpinIncrement(true);
    SetControlIdent(FEdMapScale, TWClass_SitePlanParams::PropMapScale);
    scaleRow->addWidget(FEdMapScale, 0, 1);

    FPaperPanel = new QWidget(FGBS);
    FPaperPanel->setObjectName(u"PNPaper"_s);
    gbs->addWidget(FPaperPanel);
    auto* paperRows = new QGridLayout(FPaperPanel);
    // One maker serves both sides. The callback keeps horizontal by value, as it runs long after
    // the constructor's locals are gone.
    const auto sizeEdit = [&](const QString& name, uint16_t caption, int row, bool horizontal) {
        TBorlexSpinEdit* spin = C::UnitRow(FPaperPanel, paperRows, row, name, LocalizedStringColon(caption), u"cm"_s, 1, MaxSize, 2, [this, horizontal](double value) {
            TWClass_SitePlanParams* params = Params();
            TWClass_SitePlan* plan = Plan();
            const int32_t stored = Stored(value);
            // The comparison is made in stored hundredths, so a difference that rounding removes,
            // such as 20.001 against 2000, is no change.
            if (InSetup() || !params || !plan || stored == (horizontal ? params->MapSizeX() : params->MapSizeY()))
                return;
            if (horizontal)
                params->SetMapSizeX(stored);
            else
                params->SetMapSizeY(stored);
            // The scale follows from the map size, so it has to be recalculated before Changed
            // refills the page, or FLBScale would still show the previous one.
            plan->CalculateAutoScale();
            Changed(ChangeScale);
        });
        SetControlIdent(spin, horizontal ? TWClass_SitePlanParams::PropMapSizeX : TWClass_SitePlanParams::PropMapSizeY);
        return spin;
    };
    FEDWidth = sizeEdit(u"EDWidth"_s, TextWidth, 0, true);
    FEDHeight = sizeEdit(u"EDHeight"_s, TextHeight, 1, false);
    paperRows->addWidget(C::Label(FPaperPanel, nullptr, u"LBScale"_s, LocalizedStringColon(TextScale)), 2, 0);
    FLBScale = C::Label(FPaperPanel, nullptr, u"LBSizeScale"_s, QString());
    paperRows->addWidget(FLBScale, 2, 1);
    paperRows->addWidget(C::Label(FPaperPanel, nullptr, u"LBConstrains"_s, LocalizedStringColon(TextRoundScale)), 3, 0);
    FEDConstrains = C::Edit(FPaperPanel, nullptr, u"EDSConstrains"_s, [this](const QString& text) {
        TWClass_SitePlanParams* params = Params();
        TWClass_SitePlan* plan = Plan();
        // The text is compared and stored without blanks at its ends, so adding a trailing blank
        // does not start a recalculation.
        if (InSetup() || !params || !plan || text.trimmed() == params->MapScaleConstrains())
            return;
        params->SetMapScaleConstrains(text.trimmed());
        plan->CalculateAutoScale();
        Changed(ChangeScale);
    });
    SetControlIdent(FEDConstrains, TWClass_SitePlanParams::PropMapScaleConstrains);
    paperRows->addWidget(FEDConstrains, 3, 1, 1, 2);
    // These two rows show the size of the plan itself and belong to neither mode panel, so they
    // stay visible in both modes.
    auto* planSize = new QGridLayout;
    gbs->addLayout(planSize);
    planSize->addWidget(C::Label(FGBS, nullptr, u"LBSLC"_s, LocalizedString(TextWidth)), 0, 0);
    FLength = C::Label(FGBS, nullptr, u"ST4LBSLC"_s, QString());
    planSize->addWidget(FLength, 0, 1);
    planSize->addWidget(C::Label(FGBS, nullptr, u"LBSHC"_s, LocalizedString(TextHeight)), 1, 0);
    FHeight = C::Label(FGBS, nullptr, u"ST4LBSHC"_s, QString());
    planSize->addWidget(FHeight, 1, 1);

    // The shared position and paper controls are made elsewhere and handed back in place; the
    // first callback serves both coordinates, the second the page layout box.
    const C::TPositionAndPaper place = C::PositionAndPaper(
        panel, layout,
        [this](bool horizontal, double centimetres) {
            TWClass_SitePlanParams* params = Params();
            TWClass_SitePlan* plan = Plan();
            const int32_t stored = Stored(centimetres);
            if (InSetup() || !params || !plan || stored == (horizontal ? params->XPosition() : params->YPosition()))
                return;
            // The plan takes both coordinates at once, so the one not edited is passed on as it
            // stands. With Y stored as 1000, typing 5 for X gives the pair 500 and 1000.
            plan->SetSitePlanPosition(horizontal ? stored : params->XPosition(),
                                      horizontal ? params->YPosition() : stored);
            Changed(ChangeMarked);
        },
        [this](bool checked) {
            TWClass_SitePlan* plan = Plan();
            if (InSetup() || !plan)
                return;
            // The plan's answer picks the code: true is reported as a change of scale, false in
            // the same way as a mere change of position.
            Changed(plan->SetAutomaticPageLayout(checked) ? ChangeScale : ChangeMarked);
        });
    FPosX = place.PosX;
    FPosY = place.PosY;
    FCBKPage = place.PageLayout;
    FMinText = place.PaperText;
    SetControlIdent(FPosX, TWClass_SitePlanParams::PropXPosition);
    SetControlIdent(FPosY, TWClass_SitePlanParams::PropYPosition);
    SetControlIdent(FCBKPage, TWClass_SitePlanParams::PropKonfigurePage);
    layout->addStretch(1);
}

TWClass_SitePlanParams* TWFRM_SitePlanParams::Params() const
{
    return dynamic_cast<TWClass_SitePlanParams*>(FPropBorlex);
}

TWClass_SitePlan* TWFRM_SitePlanParams::Plan() const
{
    // The search begins at the parent and climbs until it meets a plan. It gives null without an
    // object or when no parent is a plan, and the callers then leave everything as it is.
    for (TW_Borlex* parent = FPropBorlex ? FPropBorlex->ParentBorlex() : nullptr; parent; parent = parent->ParentBorlex())
        if (auto* plan = dynamic_cast<TWClass_SitePlan*>(parent))
            return plan;
    return nullptr;
}

void TWFRM_SitePlanParams::ChooseSize(bool paper)
{
    TWClass_SitePlanParams* params = Params();
    TWClass_SitePlan* plan = Plan();
    // Choosing the mode already in force must end here, since the paper branch below would
    // overwrite the map size the user typed with the plan's present size.
    if (InSetup() || !params || !plan || params->DefineMapSize() == paper)
        return;
    // Going back to the scale changes just this flag; the map size and the scale keep their stored
    // values.
    params->SetDefineMapSize(paper);
    if (paper) {
        // The map takes the plan's present size, so that the scale stays where it is.
        params->SetMapSizeX(plan->PlanSize.Width);
        params->SetMapSizeY(plan->PlanSize.Height);
        plan->CalculateAutoScale();
    }
    Changed(ChangeScale);
}

void TWFRM_SitePlanParams::Changed(uint16_t code)
{
    // The refill comes first, so that the derived scale and sizes are already on the page when the
    // handler acts on the code.
    RunSetupEdits();
    PropertyChange(code);
}

void TWFRM_SitePlanParams::SetupEdits()
{
    using namespace TWFRMSitePlanParamsDetail;
    const TWClass_SitePlanParams* params = Params();
    const TWClass_SitePlan* plan = Plan();
    // Both objects are needed: the params give the settings and the plan its actual size. Without
    // either the controls keep what they show.
    if (!params || !plan)
        return;
    const bool paper = params->DefineMapSize();
    FRBScale->setChecked(!paper);
    FRBPaper->setChecked(paper);
    FGBS->setTitle(LocalizedString(paper ? TextDefineSize : TextDefineScale));
    FScalePanel->setVisible(!paper);
    FPaperPanel->setVisible(paper);
    FEdMapScale->SetValue(std::round(params->MapScale()));
    FEDWidth->SetValue(params->MapSizeX() / Hundredths);
    FEDHeight->SetValue(params->MapSizeY() / Hundredths);
    // The calculated scale may have a fraction and is shown whole, so 24999.6 reads as 1: 25000.
    FLBScale->SetCaption(u"1: "_s + QString::number(std::llround(params->MapScale())));
    FEDConstrains->setText(params->MapScaleConstrains());
    FLength->SetCaption(SectionSizeCaption(plan->PlanSize.Width));
    FHeight->SetCaption(SectionSizeCaption(plan->PlanSize.Height));
    FPosX->SetValue(params->XPosition() / Hundredths);
    FPosY->SetValue(params->YPosition() / Hundredths);
    FCBKPage->setChecked(params->KonfigurePage());
    // The box still shows the stored choice when the plan does not allow the page to be prepared;
    // it merely cannot be changed.
    FCBKPage->setEnabled(ShowEnabled() && plan->AllowPreparePage());
    // The first pair is the reach of the plan from the page's origin, position included, and the
    // second its bare size. A plan 2000 wide at X 500 passes 2500 and 2000, in hundredths of a
    // centimetre.
    FMinText->SetCaption(SectionPaperFitText(plan->PlanSize.Width + params->XPosition(),
                                             plan->PlanSize.Height + params->YPosition(), plan->PlanSize.Width,
                                             plan->PlanSize.Height));
    // This reads the state just given to the box, so it must follow that line. In Qt isEnabled is
    // also false when a parent widget is disabled, and the text then goes grey as well.
    FMinText->setEnabled(FCBKPage->isEnabled());
}

void TWFRM_SitePlanParams::RefreshPropertyFrameData(int param)
{
    // This refresh is answered by a complete refill, since size, scale and position may have
    // changed outside the page. Other values go to the base class.
    if (param == RefreshSitePlan) {
        RunSetupEdits();
        return;
    }
    TW3PropertyFrame::RefreshPropertyFrameData(param);
}

void TWFRM_SitePlanParams::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    // Sample values are set on entering the mode; leaving it does not restore the controls here.
    if (!helpCtrlClassMode)
        return;
    // The guard lasts until the end of the method and keeps the sample values below from being
    // stored in a plan through the callbacks.
    const TSetupGuard guard(this);
    FRBScale->setChecked(true);
    FEdMapScale->SetValue(25000);
    FPosX->SetValue(5);
    FPosY->SetValue(10);
    FCBKPage->setChecked(true);
}
