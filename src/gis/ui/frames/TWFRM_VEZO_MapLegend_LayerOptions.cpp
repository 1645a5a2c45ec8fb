/*
 * Edits the headlines of a map legend's layers: two check boxes, an indentation in tenths of a
 * millimetre, and sub-frames for line and font. The callbacks reach the options through Edited,
 * store the value and then raise ChangeLegend. SetPropertyClassObject hands the options' line and
 * font to the sub-frames, which edit them directly; SetupEdits then fills the page's own controls
 * first and the sub-frames after them. While a TSetupGuard is alive Edited returns null, so
 * filling the page changes nothing in the options.
 */
#include "gis/ui/frames/TWFRM_VEZO_MapLegend_LayerOptions.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/layout/TW_VEZO_MapLegendLayerOptions.h"
#include "gis/ui/frames/VEZOLegendMillimetres.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/ui/TWFRM_BasicLineHorz.h"
#include "graphics/elements/text/ui/TWFRM_FontBasic.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpinEdit.h"
#include "sections/ui/SectionPageControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWFRMVEZOMapLegendLayerOptionsDetail {

constexpr uint16_t TextIndentation = 11700;

// Null while the page is being filled and for an object of another class, so each callback needs
// one test for both. Code that runs under a TSetupGuard has to cast the object itself, as
// SetupEdits does.
TWClass_VEZO_MapLegend_LayerOptions* Edited(const TW3PropertyFrame& frame)
{
    return frame.InSetup() ? nullptr
                           : dynamic_cast<TWClass_VEZO_MapLegend_LayerOptions*>(frame.GetPropertyClassObject());
}

// A sub-frame of its own design height in the page's column.
TW3PropertyFrame* SubFrame(const TW3PropertyFrameClass& frameClass, QVBoxLayout* layout, TW3PropertyFrame* parent,
                           const QString& name)
{
    // The holder stands in the column for a frame that is positioned by coordinates. Its height is
    // fixed after the frame is created, because the frame's design height is not known earlier;
    // without it the layout would not know how much room the frame needs.
    auto* holder = new QWidget(parent->FindFramePanel());
    layout->addWidget(holder);
    TW3PropertyFrame* frame = CreateChildPropertySubFrame(frameClass, holder, parent, name, 0, 0);
    holder->setFixedHeight(frame->DesignHeight());
    return frame;
}

} // namespace TWFRMVEZOMapLegendLayerOptionsDetail

TWFRM_VEZO_MapLegend_LayerOptions::TWFRM_VEZO_MapLegend_LayerOptions(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMVEZOMapLegendLayerOptionsDetail;
    namespace C = SectionPageControls;
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    // The tick goes into the options without being compared with the old value, unlike the
    // indentation below. When SetupEdits sets the box, Edited gives null and the callback does
    // nothing.
    FShowNames = C::Check(panel, layout, u"CB_ShowLayerNames"_s, LocalizedString(10188), [this](bool checked) {
        if (TWClass_VEZO_MapLegend_LayerOptions* options = Edited(*this)) {
            options->SetShowLayerNames(checked);
            PropertyChange(ChangeLegend);
        }
    });
    FSeparator = C::Check(panel, layout, u"CB_DrawSeparatorLine"_s, LocalizedString(10184), [this](bool checked) {
        if (TWClass_VEZO_MapLegend_LayerOptions* options = Edited(*this)) {
            options->SetDrawSeparatorLine(checked);
            PropertyChange(ChangeLegend);
        }
    });
    auto* grid = new QGridLayout();
    layout->addLayout(grid);
    FXShift = VEZOLegendMillimetres::Row(panel, grid, 0, u"ED_XShift"_s, LocalizedStringColon(TextIndentation),
                                         [this](int16_t tenths) {
                                             TWClass_VEZO_MapLegend_LayerOptions* options = Edited(*this);
                                             // Stops here for an unchanged indentation too: with
                                             // 50 stored, a reported 50 neither writes nor
                                             // redraws, while 55 does both.
                                             if (!options || options->XShift() == tenths)
                                                 return;
                                             options->SetPVInt16(TWClass_VEZO_MapLegend_LayerOptions::PropXShift,
                                                                 tenths);
                                             PropertyChange(ChangeLegend);
                                         });
    C::Label(panel, layout, u"LB_Line"_s, LocalizedStringColon(1025));
    // Labels and sub-frames enter the column in the order of these calls, so each label has to be
    // added just before its frame.
    FLineFrame = SubFrame(FrameClassOf<TWFRM_BasicLineHorz>(), layout, this, u"SubFrameLine"_s);
    C::Label(panel, layout, u"LB_Font"_s, LocalizedStringColon(1022));
    FFontFrame = SubFrame(FrameClassOf<TWFRM_FontBasic>(), layout, this, u"SubFrameFont"_s);
    // Takes up spare height at the bottom, so that the controls stay together at the top of a
    // taller page.
    layout->addStretch(1);
    // The height is 130 for the page's own rows plus both sub-frames: with frames 30 and 120 high
    // it is 280.
    SetDesignSize(std::max(320, FLineFrame->DesignWidth()),
                  130 + FLineFrame->DesignHeight() + FFontFrame->DesignHeight());
    SetControlIdent(FShowNames, TWClass_VEZO_MapLegend_LayerOptions::PropShowLayerNames);
    SetControlIdent(FSeparator, TWClass_VEZO_MapLegend_LayerOptions::PropDrawSeparatorLine);
    SetControlIdent(FXShift, TWClass_VEZO_MapLegend_LayerOptions::PropXShift);
}

void TWFRM_VEZO_MapLegend_LayerOptions::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    // A missing or foreign object gives both sub-frames null, so neither goes on editing the line
    // or font of the options shown before.
    const auto* options = dynamic_cast<const TWClass_VEZO_MapLegend_LayerOptions*>(object);
    FLineFrame->SetPropertyClassObject(options ? options->Line() : nullptr, handler);
    FFontFrame->SetPropertyClassObject(options ? options->Font() : nullptr, handler);
}

void TWFRM_VEZO_MapLegend_LayerOptions::SetupEdits()
{
    const TSetupGuard guard(this);
    const auto* options = dynamic_cast<TWClass_VEZO_MapLegend_LayerOptions*>(FPropBorlex);
    // Leaves the controls and both sub-frames as they are when there are no layer options to show.
    if (!options)
        return;
    FShowNames->setChecked(options->ShowLayerNames());
    FSeparator->setChecked(options->DrawSeparatorLine());
    VEZOLegendMillimetres::Show(FXShift, options->XShift());
    FLineFrame->RunSetupEdits();
    FFontFrame->RunSetupEdits();
}

void TWFRM_VEZO_MapLegend_LayerOptions::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    // The separator is the one control given a sample state; the names box and the indentation
    // keep what they show. The guard above keeps the tick out of the options.
    FSeparator->setChecked(true);
}
