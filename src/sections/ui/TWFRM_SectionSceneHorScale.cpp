/*
 * Adds the settings of a scale bar to the common page for wide scenes. The values belong to a
 * position object that Position() reaches through the scene and its scale object, looked up at
 * each use and null when a link is absent. The three lengths are handed to LengthRow() together
 * with that lookup, while the slider has its own path: StoreRelativePosition() writes it and
 * SetupOwn() reads it back.
 */
#include "sections/ui/TWFRM_SectionSceneHorScale.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "sections/section/TW_SectionHorScale.h"
#include "sections/section/TW_SectionHorScalePosition.h"
#include "sections/section/TW_SectionScene.h"
#include "sections/ui/SectionPageControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSlider>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMSectionSceneHorScaleDetail {

constexpr uint16_t TextVerticalAlignment = 5377;
constexpr uint16_t TextMinimumWidth = 3246;
constexpr uint16_t TextScaleStart = 3286;
constexpr uint16_t TextScaleEnd = 3298;
constexpr uint16_t TextHorizontalAlignment = 5483;
constexpr uint16_t TextLeft = 1017;
constexpr uint16_t TextRight = 1019;
// The head (name caption, name, visible) stands before the side's caption.
constexpr int SideCaptionIndex = 3;
constexpr int MaxRelativePosition = 100;
constexpr int RelativeTickInterval = 10;

} // namespace TWFRMSectionSceneHorScaleDetail

TWFRM_SectionSceneHorScale::TWFRM_SectionSceneHorScale(QWidget* owner) : TWFRM_SectionWideScenePage(owner, 440)
{
    using namespace TWFRMSectionSceneHorScaleDetail;
    namespace C = SectionPageControls;
    TBorlexPanel* panel = FindFramePanel();
    // The base constructor has already filled the layout by now, so the caption must be inserted
    // at its place; adding it would put it at the end.
    PageLayout()->insertWidget(SideCaptionIndex,
                               C::Label(panel, nullptr, u"LBVertical"_s, LocalizedStringColon(TextVerticalAlignment)));
    auto* rows = new QGridLayout();
    PageLayout()->addLayout(rows);
    // The rows receive a lookup instead of a pointer because the bound scene can change after
    // construction. The return type is spelled out to convert the position to the base class.
    const auto position = [this]() -> TW_Borlex* { return Position(); };
    using P = TWClass_SectionHorScalePosition;
    FEDMinWidth = LengthRow(rows, 0, u"EDMinWidth"_s, LocalizedStringColon(TextMinimumWidth), position,
                            P::PropMinWidth, ChangeScaleBar, false);
    FEDStartX = LengthRow(rows, 1, u"EDStartX"_s, LocalizedStringColon(TextScaleStart), position,
                          P::PropStartOffsetX, ChangeScaleBar);
    FEDEndX = LengthRow(rows, 2, u"EDEndX"_s, LocalizedStringColon(TextScaleEnd), position, P::PropEndOffsetX,
                        ChangeScaleBar);

    C::Label(panel, PageLayout(), u"LBRelX"_s, LocalizedStringColon(TextHorizontalAlignment));
    auto* slider = new QHBoxLayout();
    PageLayout()->addLayout(slider);
    slider->addWidget(C::Label(panel, nullptr, u"LBRelXLeft"_s, LocalizedString(TextLeft)));
    FTBRelX = new QSlider(Qt::Horizontal, panel);
    FTBRelX->setObjectName(u"TBRelX"_s);
    FTBRelX->setRange(0, MaxRelativePosition);
    FTBRelX->setTickPosition(QSlider::TicksBelow);
    FTBRelX->setTickInterval(RelativeTickInterval);
    FTBRelX->setToolTip(LocalizedString(TextHorizontalAlignment));
    SetControlIdent(FTBRelX, P::PropRelativeHorPosition);
    slider->addWidget(FTBRelX, 1);
    slider->addWidget(C::Label(panel, nullptr, u"LBRelXRight"_s, LocalizedString(TextRight)));
    // A drag is taken where it is let go; keys and clicks beside the handle at once.
    connect(FTBRelX, &QSlider::valueChanged, this, [this] {
        if (!FTBRelX->isSliderDown())
            ApplicationRunGuarded([&] { StoreRelativePosition(); });
    });
    // During a drag the handler above skips the values passed on the way, so this one stores the
    // last. A handle let go where it started matches the stored value and reports nothing. The
    // guarded run is there because Qt slots must not let exceptions escape into the event loop.
    connect(FTBRelX, &QSlider::sliderReleased, this, [this] { ApplicationRunGuarded([&] { StoreRelativePosition(); }); });
    PageLayout()->addStretch(1);
}

// Null when there is no scene or its object is not a horizontal scale; the callers test for it.
TWClass_SectionHorScalePosition* TWFRM_SectionSceneHorScale::Position() const
{
    const TWClass_SectionScene* scene = Scene();
    const auto* scale = scene ? dynamic_cast<const TWClass_SectionHorScale*>(scene->SceneObject()) : nullptr;
    return scale ? scale->SectionHorScalePosition() : nullptr;
}

void TWFRM_SectionSceneHorScale::StoreRelativePosition()
{
    // Setup is treated like an absent position, so moving the slider from SetupOwn() cannot write
    // back. The cast below loses nothing, as the slider runs from 0 to 100.
    TWClass_SectionHorScalePosition* position = InSetup() ? nullptr : Position();
    if (!position || position->RelativeHorPosition() == FTBRelX->value())
        return;
    position->SetRelativeHorPosition(static_cast<int16_t>(FTBRelX->value()));
    Changed(ChangeScaleBar);
}

void TWFRM_SectionSceneHorScale::SetupOwn(const TWClass_SectionScene&)
{
    const TWClass_SectionHorScalePosition* position = Position();
    // Setting the value can emit valueChanged and so call StoreRelativePosition(), which leaves
    // during setup. Without a position the slider rests at 0 and is disabled.
    FTBRelX->setValue(position ? position->RelativeHorPosition() : 0);
    FTBRelX->setEnabled(ShowEnabled() && position);
}
