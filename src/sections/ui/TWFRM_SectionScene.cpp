/*
 * Edits one scene of a section and adapts the controls to the kind of scene that is bound. Lengths
 * pass through StoreTenths(), which converts, compares and writes, and a real change then goes to
 * Changed(), which reloads the page before reporting the code. SetupEdits() works in the other
 * direction: it fills the controls from the scene, then hides or disables what its kind does not
 * offer. Both directions share the sign of the user width as a switch, where a negative value
 * means automatic. Callbacks do nothing during setup, so filling the page writes nothing back.
 */
#include "sections/ui/TWFRM_SectionScene.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "sections/section/TSectionSceneKinds.h"
#include "sections/section/TW_SectionScene.h"
#include "sections/ui/SectionPageControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace TWFRMSectionSceneDetail {

constexpr uint16_t TextSceneSize = 4627;
constexpr uint16_t TextWidth = 1242;
constexpr uint16_t TextAutomatic = 1356;
constexpr uint16_t TextUserDefined = 1357;
constexpr uint16_t TextHeight = 1243;
constexpr uint16_t TextRelativePosition = 1358;
constexpr uint16_t TextSceneUse = 4304;
constexpr uint16_t TextUses[3] = {4307, 4305, 4306};
constexpr uint16_t HelpName = 1064;
// Lengths in millimetres, kept in tenths of 16 bits.
constexpr double MaxLength = 3000;
// Factor between the millimetres shown and the stored integers. The largest length gives 3000 * 10
// = 30000, which still fits a signed 16-bit value, as does -30000 for the offsets; a higher
// MaxLength has to stay below 3276.8.
constexpr int32_t Tenths = 10;

bool OneOf(uint8_t kind, std::initializer_list<uint8_t> kinds)
{
    for (const uint8_t k : kinds)
        if (k == kind)
            return true;
    return false;
}

} // namespace TWFRMSectionSceneDetail

TWFRM_SectionScene::TWFRM_SectionScene(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMSectionSceneDetail;
    namespace C = SectionPageControls;
    SetDesignSize(320, 420);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    // The head gets no scene during setup, so its controls have nothing to write to while the page
    // is being filled. For ChangeMarked the class name is refreshed before the page reloads and
    // reports.
    const C::TSceneHead head = C::SceneHead(
        panel, layout, [this] { return InSetup() ? nullptr : Scene(); },
        [this](uint16_t code) {
            if (code == ChangeMarked)
                RefreshClassName();
            Changed(code);
        });
    FEDName = head.Name;
    FCBVisible = head.Visible;
    SetControlIdent(FCBVisible, TWClass_SectionScene::PropVisible);

    FSize = C::Group(panel, layout, u"GBSize"_s, LocalizedString(TextSceneSize));
    auto* size = new QGridLayout(FSize);
    size->addWidget(C::Label(FSize, nullptr, u"LBWidth"_s, LocalizedStringColon(TextWidth)), 0, 0);
    // Automatic width is stored as -1. The test for a width of 0 or more lets the button act only
    // when it really switches over, so a repeated click reports no change.
    FWideAuto = C::Radio(FSize, nullptr, u"RBWideAuto"_s, LocalizedString(TextAutomatic), [this] {
        if (TWClass_SectionScene* scene = Scene(); scene && !InSetup() && scene->UserWide() >= 0) {
            scene->SetUserWide(-1);
            Changed(ChangeDimension);
        }
    });
    size->addWidget(FWideAuto, 0, 1);
    FWideUser = C::Radio(FSize, nullptr, u"RBWideUser"_s, LocalizedString(TextUserDefined), [this] {
        // The width the element had on its own becomes the user's.
        if (TWClass_SectionScene* scene = Scene(); scene && !InSetup() && scene->UserWide() < 0) {
            // The clamp keeps the result at 0 or above, because a negative width would read as
            // automatic again and undo the choice. A default of 300 becomes a user width of 300,
            // shown as 30 mm.
            scene->SetUserWide(static_cast<int16_t>(std::clamp<int32_t>(scene->DefaultUserWide, 0, INT16_MAX)));
            Changed(ChangeDimension);
        }
    });
    size->addWidget(FWideUser, 1, 1);
    // The change is reported only when StoreTenths() has written something, so an entry that
    // rounds to the stored width stays silent.
    FEDWide = C::Spin(FSize, nullptr, u"EDWideUser"_s, 0, MaxLength, 1, [this](double value) {
        if (StoreTenths(TWClass_SectionScene::PropUserWide, value))
            Changed(ChangeDimension);
    });
    SetControlIdent(FEDWide, TWClass_SectionScene::PropUserWide);
    size->addWidget(FEDWide, 1, 2);
    size->addWidget(C::Label(FSize, nullptr, u"LBHeight"_s, LocalizedStringColon(TextHeight)), 2, 0);
    FEDHeight = C::Spin(FSize, nullptr, u"EDHeightUser"_s, 0, MaxLength, 1, [this](double value) {
        if (StoreTenths(TWClass_SectionScene::PropUserHeight, value))
            Changed(ChangeDimension);
    });
    SetControlIdent(FEDHeight, TWClass_SectionScene::PropUserHeight);
    size->addWidget(FEDHeight, 2, 2);

    FOffsets = C::Group(panel, layout, u"GBOffsets"_s, LocalizedString(TextRelativePosition));
    auto* offsets = new QGridLayout(FOffsets);
    // Builds one offset row. The inner callback copies the ident because it outlives this lambda
    // and its parameters; a reference would dangle once the constructor has returned.
    const auto offset = [&](const QString& name, const QString& caption, uint8_t ident, int row) {
        TBorlexSpinEdit* spin = C::UnitRow(FOffsets, offsets, row, name, caption, u"mm"_s, -MaxLength, MaxLength, 1, [this, ident](double value) {
            if (StoreTenths(ident, value))
                Changed(ChangeDimension);
        });
        SetControlIdent(spin, ident);
        return spin;
    };
    FEdOX = offset(u"EdOX"_s, u"X:"_s, TWClass_SectionScene::PropOffsetX, 0);
    FEdOY = offset(u"EdOY"_s, u"Y:"_s, TWClass_SectionScene::PropOffsetY, 1);

    FUseGroup = C::Group(panel, layout, u"GBUse"_s, LocalizedString(TextSceneUse));
    auto* uses = new QVBoxLayout(FUseGroup);
    // The index of a button is also the numeric value of its TSectionSceneObjectsType, both in the
    // cast below and in SetupEdits(). The names, TextUses and FUse therefore have to keep the
    // order of that enumeration.
    for (int use = 0; use < 3; ++use) {
        FUse[use] = C::Radio(FUseGroup, uses, QStringList{u"RBObjectsUser"_s, u"RBObjectsLeft"_s, u"RBObjectsRight"_s}[use],
                             LocalizedString(TextUses[use]), [this, use] {
                                 TWClass_SectionScene* scene = Scene();
                                 const auto type = static_cast<TSectionSceneObjectsType>(use);
                                 if (!scene || InSetup() || scene->SceneObjectsType() == type)
                                     return;
                                 scene->SetSceneObjectsType(type);
                                 // The child nodes are refreshed after the new type is stored and
                                 // before the change is reported, so the tree is rebuilt from the
                                 // new choice.
                                 scene->TreeViewUI_RefreshChildNodes(false);
                                 Changed(ChangeSceneObjects);
                             });
    }
    layout->addStretch(1);
}

TWClass_SectionScene* TWFRM_SectionScene::Scene() const
{
    return dynamic_cast<TWClass_SectionScene*>(FPropBorlex);
}

// False means that nothing was written: during setup, without a scene, or when the rounded value
// is already stored. 12.34 mm becomes 123 tenths, so entering it over a stored 12.3 mm changes
// nothing. The ident has to name a 16-bit property of the scene.
bool TWFRM_SectionScene::StoreTenths(uint8_t ident, double millimetres)
{
    using namespace TWFRMSectionSceneDetail;
    TWClass_SectionScene* scene = Scene();
    if (InSetup() || !scene)
        return false;
    const auto stored = static_cast<int16_t>(std::lround(millimetres * Tenths));
    if (stored == scene->GetPVInt16(ident))
        return false;
    scene->SetPVInt16(ident, stored);
    return true;
}

void TWFRM_SectionScene::Changed(uint16_t code)
{
    // Reloading first brings dependent controls up to date, such as the width edit, which is
    // enabled only after the switch to a user width.
    RunSetupEdits();
    PropertyChange(code);
}

void TWFRM_SectionScene::SetupEdits()
{
    using namespace TWFRMSectionSceneDetail;
    using namespace SectionSceneKinds;
    const TWClass_SectionScene* scene = Scene();
    if (!scene)
        return;
    const uint8_t kind = scene->SceneObjectType();
    const bool edit = ShowEnabled();
    FEDName->setText(scene->SceneName());
    FCBVisible->setChecked(scene->Visible());
    // Zero counts as a width of the user's; only negative values are automatic.
    const bool user = scene->UserWide() >= 0;
    FWideAuto->setChecked(!user);
    FWideUser->setChecked(user);
    // In automatic mode the edit shows the scene's own width instead of the negative marker.
    // Dividing by a double keeps the tenth: 125 shows as 12.5.
    FEDWide->SetValue((user ? scene->UserWide() : scene->DefaultUserWide) / double(Tenths));
    FEDHeight->SetValue(scene->UserHeight() / double(Tenths));
    FEdOX->SetValue(scene->OffsetX() / double(Tenths));
    FEdOY->SetValue(scene->OffsetY() / double(Tenths));
    for (int use = 0; use < 3; ++use)
        FUse[use]->setChecked(static_cast<int>(scene->SceneObjectsType()) == use);
    // The ground level runs through every object: it has its name only.
    const bool groundLevel = kind == KindGroundLevel;
    FSize->setVisible(!groundLevel);
    FOffsets->setVisible(!groundLevel);
    FUseGroup->setVisible(!groundLevel);
    const bool report = kind == KindReport;
    // These kinds cannot be switched to automatic width, while a report cannot be switched to a
    // user width. The remaining kinds allow both buttons.
    const bool fixedWidth = OneOf(kind, {KindSymbol, KindSymbolLog, KindChart});
    FWideAuto->setEnabled(edit && !fixedWidth);
    FWideUser->setEnabled(edit && !report);
    // The width edit needs the user mode as well as a kind that allows it, since in automatic mode
    // its value is for display only.
    FEDWide->setEnabled(edit && !report && user);
    // Height and vertical offset are open to the listed kinds alone. A distance ruler has an
    // editable height but no vertical offset; variable text and reports have the offset but not
    // the height.
    FEDHeight->setEnabled(edit && OneOf(kind, {KindSymbol, KindSymbolLog, KindChart, KindDistanceRuler}));
    FEdOY->setEnabled(edit && OneOf(kind, {KindVariableText, KindSymbol, KindSymbolLog, KindChart, KindReport}));
}

void TWFRM_SectionScene::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    using namespace TWFRMSectionSceneDetail;
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The samples are set under the guard so that the callbacks leave a bound scene untouched.
    const TSetupGuard guard(this);
    FEDName->setText(LocalizedString(HelpName));
    FCBVisible->setChecked(true);
    FWideAuto->setChecked(true);
    FUse[0]->setChecked(true);
    FEDWide->SetValue(30);
}
