/*
 * Steers the work on a cross section from one page. The buttons either change the section directly
 * or only report a change code through PropertyChange and leave the work to the receiver.
 * SetupEdits carries the section's state back into the controls, and the handlers for starting,
 * breaking up and page layout return while InSetup holds, so that filling the page is not taken
 * for input. Starting and stopping refill the page before they report.
 */
#include "sections/ui/TWFRM_Section.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/ui/TWFRM_ElementarBasic.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/section/TW_SectionPoints.h"
#include "sections/ui/SectionPageControls.h"
#include "sections/ui/TSectionToolsHook.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMSectionDetail {

constexpr std::array<uint16_t, 4> TextSteps = {1321, 4292, 4293, 1334};
constexpr uint16_t TextStart = 4299;
constexpr uint16_t TextClose = 2730;
constexpr uint16_t TextOptions = 2253;
constexpr uint16_t TextBreakUp = 4301;
constexpr uint16_t TextBreakUpWhat = 4302;
constexpr uint16_t TextBreakUpObjects = 4303;
constexpr uint16_t TextRefresh = 4615;
constexpr uint16_t TextVisible = 5938;
constexpr uint16_t TextInvisible = 4629;
constexpr uint16_t TextPageLayout = 1368;

} // namespace TWFRMSectionDetail

TWFRM_Section::TWFRM_Section(QWidget* owner) : TWFRM_SectionWork(owner, TWFRMSectionDetail::TextSteps)
{
    using namespace TWFRMSectionDetail;
    namespace C = SectionPageControls;
    TBorlexPanel* panel = FindFramePanel();
    QVBoxLayout* layout = Column();
    FBTS = C::Button(panel, layout, u"BTS"_s, LocalizedString(TextStart), GlyphI_StartWork, [this] { StartStop(); });
    FBTO = C::Button(panel, layout, u"BTO"_s, LocalizedString(TextOptions), GlyphI_Schraubenschluessel, [this] {
        if (TWClass_Section* section = Section())
            section->FinishSection(true, TSectionToolsHook::Instance().FinishDialog());
    });
    FBTA = C::Button(panel, layout, u"BTA"_s, LocalizedString(TextBreakUp), GlyphI_EntGruppieren, [this] { BreakUp(); });
    // Refreshing does nothing to the section here; the code alone tells the receiver to do it.
    FBTR = C::Button(panel, layout, u"BTR"_s, LocalizedString(TextRefresh), GlyphI_Refresh,
                     [this] { PropertyChange(ChangeRefreshObjects); });
    auto* visibility = new QHBoxLayout;
    layout->addLayout(visibility);
    // Both visibility buttons take a copy of this lambda, as it is a local of the constructor and
    // a reference would dangle by the time of the click.
    const auto showAll = [this](bool visible) {
        TWClass_Section* section = Section();
        TWClass_Graphic* graphic = section ? section->Graphic() : nullptr;
        if (!graphic)
            return;
        // This path tells the drawing directly and sends no change code, so marking it changed and
        // asking for the redraw have to happen here.
        graphic->SECTION_SetVisibility(*section, visible);
        graphic->MarkChanged();
        graphic->RequestRedraw();
    };
    FBTVis = C::Button(panel, visibility, u"BTVis"_s, LocalizedString(TextVisible), GlyphI_Foto,
                       [showAll] { showAll(true); });
    FBTUnVis = C::Button(panel, visibility, u"BTUnVis"_s, LocalizedString(TextInvisible), GlyphI_CloseSmall,
                         [showAll] { showAll(false); });
    FCBKPage = C::Check(panel, layout, u"CBKPage"_s, LocalizedString(TextPageLayout),
                        [this](bool checked) { PageLayoutClicked(checked); });
    SetControlIdent(FCBKPage, TWClass_SectionParams::PropKonfigurePage);
    AddOrderFrame();
}

TWClass_Section* TWFRM_Section::Section() const
{
    // Gives null without an object and also for an object of another class, so callers test the
    // result before using it.
    return dynamic_cast<TWClass_Section*>(FPropBorlex);
}

void TWFRM_Section::SetupEdits()
{
    using namespace TWFRMSectionDetail;
    const TWClass_Section* section = Section();
    if (!section)
        return;
    EDName()->setText(section->SectionName());
    // One button serves both directions: with WorkStarted set it reads as closing, otherwise as
    // starting. StartStop branches on the same flag, so caption and action agree.
    FBTS->setText(LocalizedString(section->WorkStarted ? TextClose : TextStart));
    // Copies the caption just set, so it has to follow that line.
    FBTS->setToolTip(FBTS->text());
    FBTA->setEnabled(ShowEnabled() && section->CanBreakoff());
    FCBKPage->setChecked(section->SectionParams()->KonfigurePage());
    FCBKPage->setEnabled(ShowEnabled() && section->AllowPreparePage());
    // The drawing order applies to positioned objects only.
    bool positioned = false;
    // One positioned object is enough to enable the order frame; a section with no objects leaves
    // it disabled.
    for (qsizetype i = 0; i < section->SectionObjects()->Count(); ++i)
        positioned = positioned || section->SectionObjects()->Object(i)->Positioned();
    OrderFrame()->setEnabled(positioned);
    OrderFrame()->RunSetupEdits();
}

void TWFRM_Section::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The example values below must not reach the section: PageLayoutClicked returns while the
    // page is in setup.
    const TSetupGuard guard(this);
    EDName()->setText(LocalizedString(2382));
    FCBKPage->setChecked(true);
}

void TWFRM_Section::NameLeft(const QString& name)
{
    TWClass_Section* section = Section();
    // Leaving the field with the name unchanged stops here, so the section is not reported as
    // changed.
    if (!section || name == section->SectionName())
        return;
    // The new name is stored first, so that the layer name check and the refreshed class name work
    // with it.
    section->SetSectionName(name);
    section->CheckSectionLayerNames();
    RefreshClassName();
    PropertyChange(ChangeMarked);
}

void TWFRM_Section::StartStop()
{
    TWClass_Section* section = Section();
    if (InSetup() || !section)
        return;
    if (section->WorkStarted) {
        // When SectionStop returns false the work stays open: the page keeps its state and nothing
        // is reported.
        if (!section->SectionStop(TSectionToolsHook::Instance().FinishDialog()))
            return;
        RunSetupEdits();
        PropertyChange(ChangeStopped);
        return;
    }
    section->SectionStart();
    // Refills the page before the selection may move on, so the button already offers closing.
    // With 0 objects the objects node is selected; with 3 objects and 0 points, the points node;
    // with both present the selection stays.
    RunSetupEdits();
    // The next step: objects to load, else a line to draw.
    if (section->SectionObjects()->Count() == 0)
        SelectTVNode(section->SectionObjects(), false);
    else if (section->SectionPoints()->Count() == 0)
        SelectTVNode(section->SectionPoints(), false);
    PropertyChange(ChangeStarted);
}

void TWFRM_Section::BreakUp()
{
    using namespace TWFRMSectionDetail;
    TWClass_Section* section = Section();
    // Tested again on the click, since the button's state dates from the last SetupEdits.
    if (InSetup() || !section || !section->CanBreakoff())
        return;
    if (!ConfirmBreakUp(TextBreakUp, TextBreakUpWhat, TextBreakUpObjects))
        return;
    // Disabled before the report, so it cannot be pressed again while the break-up is handled. The
    // next SetupEdits sets its state anew.
    FBTA->setEnabled(false);
    PropertyChange(ChangeBreakOff);
}

void TWFRM_Section::PageLayoutClicked(bool checked)
{
    TWClass_Section* section = Section();
    if (InSetup() || !section)
        return;
    // The call's result selects the code: true reports ChangeDimension, false only ChangeMarked.
    PropertyChange(section->SetAutomaticPageLayout(checked) ? ChangeDimension : ChangeMarked);
}
