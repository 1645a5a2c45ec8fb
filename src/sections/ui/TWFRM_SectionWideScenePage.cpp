/*
 * Builds and runs the controls shared by pages whose node is itself a scene, and keeps a table of
 * length rows that derived pages add to. An edit is stored in the model first; Changed then
 * refills the page and reports the code. SetupEdits and the help mode are final, so derived pages
 * join in through LengthRow, SetupOwn and ShowOwnHelpValues.
 */
#include "sections/ui/TWFRM_SectionWideScenePage.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "sections/section/TW_SectionScene.h"
#include "sections/ui/SectionPageControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMSectionWideScenePageDetail {
// The example name of the help pictures.
constexpr uint16_t HelpName = 8837;
} // namespace TWFRMSectionWideScenePageDetail

TWFRM_SectionWideScenePage::TWFRM_SectionWideScenePage(QWidget* owner, int height) : TW3PropertyFrame(owner)
{
    namespace C = SectionPageControls;
    SetDesignSize(320, height);
    TBorlexPanel* panel = FindFramePanel();
    FLayout = new QVBoxLayout(panel);
    FLayout->setContentsMargins(4, 4, 4, 4);
    // Handing out no scene during setup keeps the shared head and side controls from writing back
    // values that are just being shown.
    const auto shown = [this] { return InSetup() ? nullptr : Scene(); };
    const C::TSceneHead head = C::SceneHead(panel, FLayout, shown, [this](uint16_t code) {
        if (code == ChangeMarked)
            RefreshClassName();
        Changed(code);
    });
    FEDName = head.Name;
    FCBVisible = head.Visible;
    SetControlIdent(FCBVisible, TWClass_SectionScene::PropVisible);
    const C::TSceneSide side = C::SceneSide(panel, FLayout, shown, [this](uint16_t code) { Changed(code); });
    FRBTop = side.Top;
    FRBBottom = side.Bottom;
    FEdOY = side.OffsetY;
    // Both buttons carry the same ident because they are two choices of one property.
    SetControlIdent(FRBTop, TWClass_SectionScene::PropSectionSceneYPosition);
    SetControlIdent(FRBBottom, TWClass_SectionScene::PropSectionSceneYPosition);
    SetControlIdent(FEdOY, TWClass_SectionScene::PropOffsetY);
}

TWClass_SectionScene* TWFRM_SectionWideScenePage::Scene() const
{
    return dynamic_cast<TWClass_SectionScene*>(FPropBorlex);
}

TBorlexSpinEdit* TWFRM_SectionWideScenePage::LengthRow(QGridLayout* grid, int row, const QString& name,
                                                       const QString& caption, std::function<TW_Borlex*()> owner,
                                                       uint8_t ident, uint16_t code, bool signedLength)
{
    namespace C = SectionPageControls;
    // A grid already added to the page's layout knows its parent widget; for one not yet placed,
    // the frame's panel is used.
    TBorlexSpinEdit* spin = C::UnitRow(
        grid->parentWidget() ? grid->parentWidget() : FindFramePanel(), grid, row, name, caption, u"mm"_s,
        signedLength ? -C::MaxSceneMillimetres : 0.0, C::MaxSceneMillimetres, 1, [this, owner, ident, code](double value) {
            // The owner is asked anew at each edit, as the page can be given another object after
            // the row was built. Tenths turns 12.3 mm into 123, and nothing is stored or reported
            // when it returns false.
            TW_Borlex* object = InSetup() ? nullptr : owner();
            int16_t stored = 0;
            if (!object || !C::Tenths(value, object->GetPVInt16(ident), stored))
                return;
            object->SetPVInt16(ident, stored);
            Changed(code);
        });
    SetControlIdent(spin, ident);
    // The handler above holds its own copy of owner, so the parameter can be moved into the table
    // now, but not earlier.
    FLengthRows.push_back({spin, std::move(owner), ident});
    return spin;
}

void TWFRM_SectionWideScenePage::Changed(uint16_t code)
{
    // Refilling first makes the field show the value as stored, after rounding, before others hear
    // of the change.
    RunSetupEdits();
    PropertyChange(code);
}

void TWFRM_SectionWideScenePage::SetupEdits()
{
    const TWClass_SectionScene* scene = Scene();
    if (!scene)
        return;
    FEDName->setText(scene->SceneName());
    FCBVisible->setChecked(scene->Visible());
    SectionPageControls::ShowSceneSide({FRBTop, FRBBottom, FEdOY}, *scene);
    for (const TLengthRow& row : FLengthRows) {
        const TW_Borlex* object = row.Owner();
        row.Spin->SetValue(object ? SectionPageControls::Millimetres(object->GetPVInt16(row.Ident)) : 0);
        // A row whose owner gives no object shows 0 and is locked, whatever the page's own state.
        row.Spin->setEnabled(ShowEnabled() && object);
    }
    // Comes last, so a derived page can override what was set above.
    SetupOwn(*scene);
}

void TWFRM_SectionWideScenePage::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    using namespace TWFRMSectionWideScenePageDetail;
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEDName->setText(LocalizedString(HelpName));
    FCBVisible->setChecked(true);
    ShowOwnHelpValues();
}
