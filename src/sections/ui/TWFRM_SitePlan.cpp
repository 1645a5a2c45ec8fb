/*
 * Runs a site plan's work from one page: starting and closing it, naming it, choosing its page
 * layout and breaking it up. Handlers change the plan and then report a code through
 * PropertyChange; for the break-up only the code is sent. Captions and enabled states are derived
 * from the plan in SetupEdits, so a handler that alters them has to refill the page.
 */
#include "sections/ui/TWFRM_SitePlan.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/ui/TWFRM_ElementarBasic.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "sections/siteplan/TW_SitePlan.h"
#include "sections/siteplan/TW_SitePlanObjects.h"
#include "sections/siteplan/TW_SitePlanParams.h"
#include "sections/ui/SectionPageControls.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMSitePlanDetail {

constexpr std::array<uint16_t, 4> TextSteps = {1439, 1449, 4419, 1453};
constexpr uint16_t TextStart = 4299;
constexpr uint16_t TextClose = 2730;
constexpr uint16_t TextBreakUp = 4489;
constexpr uint16_t TextBreakUpWhat = 4569;
constexpr uint16_t TextBreakUpObjects = 4570;
constexpr uint16_t TextPageLayout = 1368;
constexpr uint16_t TextLayoutOverview = 4709;
constexpr uint16_t TextSitePlan = 2397;

} // namespace TWFRMSitePlanDetail

TWFRM_SitePlan::TWFRM_SitePlan(QWidget* owner) : TWFRM_SectionWork(owner, TWFRMSitePlanDetail::TextSteps)
{
    using namespace TWFRMSitePlanDetail;
    namespace C = SectionPageControls;
    TBorlexPanel* panel = FindFramePanel();
    QVBoxLayout* layout = Column();
    FBTS = C::Button(panel, layout, u"BTS"_s, LocalizedString(TextStart), GlyphI_StartWork, [this] { StartStop(); });
    FBTA = C::Button(panel, layout, u"BTA"_s, LocalizedString(TextBreakUp), GlyphI_EntGruppieren, [this] { BreakUp(); });
    FCBKPage = C::Check(panel, layout, u"CBKPage"_s, LocalizedString(TextPageLayout), [this](bool checked) {
        TWClass_SitePlan* plan = Plan();
        if (InSetup() || !plan)
            return;
        // The return value of SetAutomaticPageLayout picks the code: ChangeScale for true,
        // ChangeMarked for false.
        PropertyChange(plan->SetAutomaticPageLayout(checked) ? ChangeScale : ChangeMarked);
    });
    SetControlIdent(FCBKPage, TWClass_SitePlanParams::PropKonfigurePage);
    FCBOverview = C::Check(panel, layout, u"CBUseInLayoutOverview"_s, LocalizedString(TextLayoutOverview),
                           [this](bool checked) {
                               TWClass_SitePlan* plan = Plan();
                               if (InSetup() || !plan)
                                   return;
                               plan->SetUseInLayoutOverview(checked);
                               PropertyChange(ChangeMarked);
                           });
    SetControlIdent(FCBOverview, TWClass_SitePlan::PropUseInLayoutOverview);
    // Closes the column, so it stands after all other controls. SetupEdits uses the order frame
    // without a null test and depends on this call.
    AddOrderFrame();
}

TWClass_SitePlan* TWFRM_SitePlan::Plan() const
{
    return dynamic_cast<TWClass_SitePlan*>(FPropBorlex);
}

void TWFRM_SitePlan::NameLeft(const QString& name)
{
    TWClass_SitePlan* plan = Plan();
    // Leaving the field with the same name ends here, so the plan is neither touched nor reported
    // as changed.
    if (!plan || name == plan->SitePlanName())
        return;
    plan->SetSitePlanName(name);
    // Runs after the new name is set, so that the layers are checked against it and not against
    // the old one.
    plan->CheckSitePlanLayers(nullptr);
    RefreshClassName();
    PropertyChange(ChangeMarked);
}

void TWFRM_SitePlan::SetupEdits()
{
    using namespace TWFRMSitePlanDetail;
    const TWClass_SitePlan* plan = Plan();
    if (!plan)
        return;
    EDName()->setText(plan->SitePlanName());
    // One button serves both directions: while work is under way it offers to close, otherwise to
    // start.
    FBTS->setText(LocalizedString(plan->WorkStarted ? TextClose : TextStart));
    FBTS->setToolTip(FBTS->text());
    FBTA->setEnabled(ShowEnabled() && plan->CanBreakoff());
    FCBKPage->setChecked(plan->SitePlanParams()->KonfigurePage());
    FCBKPage->setEnabled(ShowEnabled() && plan->AllowPreparePage());
    FCBOverview->setChecked(plan->UseInLayoutOverview());
    // The order frame is a page of its own, so it has to be refilled explicitly along with this
    // one.
    OrderFrame()->RunSetupEdits();
}

void TWFRM_SitePlan::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Keeps the example values from reaching the handlers as edits of a plan.
    const TSetupGuard guard(this);
    EDName()->setText(LocalizedString(TWFRMSitePlanDetail::TextSitePlan));
    FCBKPage->setChecked(true);
}

void TWFRM_SitePlan::StartStop()
{
    TWClass_SitePlan* plan = Plan();
    if (InSetup() || !plan)
        return;
    plan->SitePlanStartStop();
    // The call above may have switched WorkStarted, so the button needs its other caption before
    // the change is reported.
    RunSetupEdits();
    // Read after SitePlanStartStop, so it tells the new state: false means that the work has just
    // been closed.
    if (!plan->WorkStarted) {
        PropertyChange(ChangeStopped);
        return;
    }
    // Without objects the next step is loading them, which the objects tool does.
    if (!plan->HasObjects())
        SelectTVNode(plan->SitePlanObjects(), false);
    PropertyChange(ChangeStarted);
}

void TWFRM_SitePlan::BreakUp()
{
    using namespace TWFRMSitePlanDetail;
    TWClass_SitePlan* plan = Plan();
    // The button's state dates from the last refill, so whether the plan can be broken up is asked
    // again at the click.
    if (InSetup() || !plan || !plan->CanBreakoff())
        return;
    if (!ConfirmBreakUp(TextBreakUp, TextBreakUpWhat, TextBreakUpObjects))
        return;
    // Bars a second click while the request is being handled; the next SetupEdits decides afresh
    // whether the button is available.
    FBTA->setEnabled(false);
    PropertyChange(ChangeBreakOff);
}
