/*
 * Edits one scene of a site plan through controls that write straight back to the scene.
 * SetupEdits copies the scene's values into the controls; the handlers made in the constructor
 * carry edits the other way and report each with a change code. They do nothing during setup or
 * when the page's object is no scene, so filling the controls does not count as an edit. Offsets
 * are kept in the scene as whole tenths of a millimetre and shown in millimetres.
 */
#include "sections/ui/TWFRM_SiteplanScene.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpinEdit.h"
#include "sections/siteplan/TW_SitePlanScene.h"
#include "sections/ui/SectionPageControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMSiteplanSceneDetail {

constexpr uint16_t TextName = 2051;
constexpr uint16_t TextVisible = 5938;
constexpr uint16_t TextRelativePosition = 1358;
constexpr uint16_t HelpName = 1360;
constexpr double MaxOffset = 10000;
// A double, so that the division in SetupEdits keeps the decimal: a stored 25 gives 2.5, where
// integer division would give 2.
constexpr double Tenths = 10;

} // namespace TWFRMSiteplanSceneDetail

TWFRM_SiteplanScene::TWFRM_SiteplanScene(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMSiteplanSceneDetail;
    namespace C = SectionPageControls;
    SetDesignSize(320, 200);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    TBorlexGroupBox* name = C::Group(panel, layout, u"GBName"_s, LocalizedString(TextName));
    auto* nameLayout = new QVBoxLayout(name);
    FEDName = C::Edit(name, nameLayout, u"EDName"_s, [this](const QString& text) {
        TWClass_SitePlanScene* scene = Scene();
        // Trailing blanks are cut before the comparison, so "Roads " typed over "Roads" is no
        // change and reports nothing.
        const QString sceneName = SectionPageControls::WithoutTrailingBlanks(text);
        if (InSetup() || !scene || sceneName == scene->SceneName())
            return;
        // The name must be in the scene before the steps below, which refresh the page's class
        // name, check the scene's layer and report the change.
        scene->SetSceneName(sceneName);
        RefreshClassName();
        scene->CheckSceneLayer();
        PropertyChange(ChangeMarked);
    });
    FCBVisible = C::Check(panel, layout, u"CBVisible"_s, LocalizedString(TextVisible), [this](bool checked) {
        TWClass_SitePlanScene* scene = Scene();
        if (InSetup() || !scene)
            return;
        scene->SetVisible(checked);
        PropertyChange(ChangeVisible);
    });
    SetControlIdent(FCBVisible, TWClass_SitePlanScene::PropVisible);
    TBorlexGroupBox* offsets = C::Group(panel, layout, u"GBOffsets"_s, LocalizedString(TextRelativePosition));
    auto* grid = new QGridLayout(offsets);
    const auto offset = [&](const QString& editName, const QString& caption, uint8_t ident, int row) {
        // The handler captures ident by value because it outlives this call; a reference to the
        // parameter would dangle by the time a value is entered.
        TBorlexSpinEdit* spin = C::UnitRow(offsets, grid, row, editName, caption, u"mm"_s, -MaxOffset, MaxOffset, 1,
                                           [this, ident](double value) { OffsetLeft(ident, value); });
        SetControlIdent(spin, ident);
        return spin;
    };
    FEdOX = offset(u"EdOX"_s, u"X:"_s, TWClass_SitePlanScene::PropOffsetX, 0);
    FEdOY = offset(u"EdOY"_s, u"Y:"_s, TWClass_SitePlanScene::PropOffsetY, 1);
    layout->addStretch(1);
}

TWClass_SitePlanScene* TWFRM_SiteplanScene::Scene() const
{
    // Null both for no object and for one of another class, so callers test the result before
    // using it.
    return dynamic_cast<TWClass_SitePlanScene*>(FPropBorlex);
}

void TWFRM_SiteplanScene::OffsetLeft(uint8_t ident, double millimetres)
{
    using namespace TWFRMSiteplanSceneDetail;
    TWClass_SitePlanScene* scene = Scene();
    // Rounds to the nearest tenth: 2.54 mm becomes 25.4 and is stored as 25. If 25 was already
    // stored, the edit ends below without a change report.
    const auto stored = static_cast<int16_t>(std::lround(millimetres * Tenths));
    if (InSetup() || !scene || stored == scene->GetPVInt16(ident))
        return;
    scene->SetPVInt16(ident, stored);
    // The map frame moves against the map, every other scene against its objects.
    PropertyChange(scene->SceneType() == TWClass_SitePlanScene::KindFrame ? ChangeOffsetFrame : ChangeOffsetObjects);
}

void TWFRM_SiteplanScene::SetupEdits()
{
    using namespace TWFRMSiteplanSceneDetail;
    const TWClass_SitePlanScene* scene = Scene();
    if (!scene)
        return;
    FEDName->setText(scene->SceneName());
    FCBVisible->setChecked(scene->Visible());
    // Tenths shown with their decimal, so that "2,5" typed is shown again as it was typed.
    FEdOX->SetValue(scene->OffsetX() / Tenths);
    FEdOY->SetValue(scene->OffsetY() / Tenths);
    // A line scene still shows its offsets, but they cannot be edited.
    const bool offsets = ShowEnabled() && scene->SceneType() != TWClass_SitePlanScene::KindLine;
    FEdOX->setEnabled(offsets);
    FEdOY->setEnabled(offsets);
}

void TWFRM_SiteplanScene::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Setting the sample text and check mark can call the edit handlers. The guard marks the page
    // as in setup, so the samples are not written into a scene.
    const TSetupGuard guard(this);
    FEDName->setText(LocalizedString(TWFRMSiteplanSceneDetail::HelpName));
    FCBVisible->setChecked(true);
}
