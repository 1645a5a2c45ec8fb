#include "sections/ui/TWFRM_SectionSceneLegend.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/legends/TW_GraphicLegend.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "sections/section/TW_SectionScene.h"
#include "sections/ui/SectionPageControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMSectionSceneLegendDetail {

constexpr uint16_t TextTop = 1020;
constexpr uint16_t TextBottom = 1021;
constexpr uint16_t TextRelativePosition = 1358;
constexpr uint16_t TextLegendStart = 2663;
constexpr uint16_t TextLegendEnd = 2664;
constexpr uint16_t HelpName = 8837;
// Millimetres, kept in tenths of 16 bits.
constexpr double MaxLength = 3000;
constexpr int32_t TenthsPerMillimetre = 10;

} // namespace TWFRMSectionSceneLegendDetail

TWFRM_SectionSceneLegend::TWFRM_SectionSceneLegend(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMSectionSceneLegendDetail;
    namespace C = SectionPageControls;
    SetDesignSize(320, 360);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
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

    TBorlexGroupBox* position = C::Group(panel, layout, u"GBPosition"_s, LocalizedString(TextRelativePosition));
    auto* positionGrid = new QGridLayout(position);
    const auto side = [this](TSectionSceneYPosition where) {
        TWClass_SectionScene* scene = Scene();
        if (InSetup() || !scene || scene->SectionSceneYPosition() == where)
            return;
        scene->SetSectionSceneYPosition(where);
        Changed(ChangeDimension);
    };
    FRBTop = C::Radio(position, nullptr, u"RBTop"_s, LocalizedString(TextTop),
                      [side] { side(TSectionSceneYPosition::ssyp_top); });
    FRBBottom = C::Radio(position, nullptr, u"RBBottom"_s, LocalizedString(TextBottom),
                         [side] { side(TSectionSceneYPosition::ssyp_bottom); });
    SetControlIdent(FRBTop, TWClass_SectionScene::PropSectionSceneYPosition);
    SetControlIdent(FRBBottom, TWClass_SectionScene::PropSectionSceneYPosition);
    positionGrid->addWidget(FRBTop, 0, 0);
    positionGrid->addWidget(FRBBottom, 0, 1);
    auto* offsetGrid = new QGridLayout();
    positionGrid->addLayout(offsetGrid, 1, 0, 1, 3);
    FEdOY = C::UnitRow(position, offsetGrid, 0, u"EdOY"_s, u"Y:"_s, u"mm"_s, -MaxLength, MaxLength, 1, [this](double value) {
        TWClass_SectionScene* scene = Scene();
        int16_t stored = 0;
        if (InSetup() || !scene || !Tenths(value, scene->OffsetY(), stored))
            return;
        scene->SetOffsetY(stored);
        Changed(ChangeDimension);
    });
    SetControlIdent(FEdOY, TWClass_SectionScene::PropOffsetY);

    auto* ends = new QGridLayout();
    layout->addLayout(ends);
    const auto end = [&](const QString& name, uint16_t caption, int row, bool start) {
        TBorlexSpinEdit* spin = C::UnitRow(panel, ends, row, name, LocalizedStringColon(caption), u"mm"_s, -MaxLength, MaxLength, 1, [this, start](double value) {
            TWClass_GraphicLegend* legend = Legend();
            int16_t stored = 0;
            if (InSetup() || !legend ||
                !Tenths(value, start ? legend->LegendStartOffsetX() : legend->LegendEndOffsetX(), stored))
                return;
            if (start)
                legend->SetLegendStartOffsetX(stored);
            else
                legend->SetLegendEndOffsetX(stored);
            Changed(ChangeSceneObjects);
        });
        SetControlIdent(spin, start ? TWClass_GraphicLegend::PropLegendStartOffsetX : TWClass_GraphicLegend::PropLegendEndOffsetX);
        return spin;
    };
    FEDStartX = end(u"EDStartX"_s, TextLegendStart, 0, true);
    FEDEndX = end(u"EDEndX"_s, TextLegendEnd, 1, false);
    layout->addStretch(1);
}

TWClass_SectionScene* TWFRM_SectionSceneLegend::Scene() const
{
    return dynamic_cast<TWClass_SectionScene*>(FPropBorlex);
}

TWClass_GraphicLegend* TWFRM_SectionSceneLegend::Legend() const
{
    const TWClass_SectionScene* scene = Scene();
    return scene ? dynamic_cast<TWClass_GraphicLegend*>(scene->SceneObject()) : nullptr;
}

bool TWFRM_SectionSceneLegend::Tenths(double millimetres, int16_t now, int16_t& stored)
{
    using namespace TWFRMSectionSceneLegendDetail;
    stored = static_cast<int16_t>(std::lround(millimetres * TenthsPerMillimetre));
    return stored != now;
}

void TWFRM_SectionSceneLegend::Changed(uint16_t code)
{
    RunSetupEdits();
    PropertyChange(code);
}

void TWFRM_SectionSceneLegend::SetupEdits()
{
    using namespace TWFRMSectionSceneLegendDetail;
    const TWClass_SectionScene* scene = Scene();
    if (!scene)
        return;
    FEDName->setText(scene->SceneName());
    FCBVisible->setChecked(scene->Visible());
    const bool top = scene->SectionSceneYPosition() == TSectionSceneYPosition::ssyp_top;
    FRBTop->setChecked(top);
    FRBBottom->setChecked(!top);
    FEdOY->SetValue(scene->OffsetY() / double(TenthsPerMillimetre));
    const TWClass_GraphicLegend* legend = Legend();
    FEDStartX->SetValue(legend ? legend->LegendStartOffsetX() / double(TenthsPerMillimetre) : 0);
    FEDEndX->SetValue(legend ? legend->LegendEndOffsetX() / double(TenthsPerMillimetre) : 0);
    FEDStartX->setEnabled(ShowEnabled() && legend);
    FEDEndX->setEnabled(ShowEnabled() && legend);
}

void TWFRM_SectionSceneLegend::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    using namespace TWFRMSectionSceneLegendDetail;
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEDName->setText(LocalizedString(HelpName));
    FCBVisible->setChecked(true);
}
