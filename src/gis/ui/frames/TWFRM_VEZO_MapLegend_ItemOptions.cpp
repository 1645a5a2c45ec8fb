/*
 * Edits the indentation, picture size and font of a map legend's items. The two number rows
 * deliver tenths of a millimetre to their callbacks, which get the options from Edited, drop
 * unchanged values, store the rest and raise ChangeLegend. The font has its own sub-frame, which
 * SetPropertyClassObject connects to the options' font and SetupEdits refreshes after the rows.
 * Filling and help samples run under a TSetupGuard, which makes Edited return null and so keeps
 * them out of the options.
 */
#include "gis/ui/frames/TWFRM_VEZO_MapLegend_ItemOptions.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/layout/TW_VEZO_MapLegendItemOptions.h"
#include "gis/ui/frames/VEZOLegendMillimetres.h"
#include "graphics/elements/text/ui/TWFRM_FontBasic.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpinEdit.h"
#include "sections/ui/SectionPageControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWFRMVEZOMapLegendItemOptionsDetail {

constexpr uint16_t TextIndentation = 11700;
constexpr uint16_t TextSymbolSize = 1461;
constexpr double HelpXShift = 5;
constexpr double HelpImageSize = 7;

// Joins two tests in one null result: the page is being filled, or its object is not of this
// class. It serves the callbacks alone; SetupEdits casts FPropBorlex itself, since inside its own
// guard this function would give it null.
TWClass_VEZO_MapLegend_ItemOptions* Edited(const TW3PropertyFrame& frame)
{
    return frame.InSetup() ? nullptr
                           : dynamic_cast<TWClass_VEZO_MapLegend_ItemOptions*>(frame.GetPropertyClassObject());
}

} // namespace TWFRMVEZOMapLegendItemOptionsDetail

TWFRM_VEZO_MapLegend_ItemOptions::TWFRM_VEZO_MapLegend_ItemOptions(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMVEZOMapLegendItemOptionsDetail;
    namespace C = SectionPageControls;
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* grid = new QGridLayout();
    layout->addLayout(grid);
    FXShift = VEZOLegendMillimetres::Row(panel, grid, 0, u"ED_XShift"_s, LocalizedStringColon(TextIndentation),
                                         [this](int16_t tenths) {
                                             TWClass_VEZO_MapLegend_ItemOptions* options = Edited(*this);
                                             // A value equal to the stored one raises no change,
                                             // so the legend is not redrawn for nothing.
                                             if (!options || options->XShift() == tenths)
                                                 return;
                                             options->SetPVInt16(TWClass_VEZO_MapLegend_ItemOptions::PropXShift,
                                                                 tenths);
                                             PropertyChange(ChangeLegend);
                                         });
    FImageSize = VEZOLegendMillimetres::Row(panel, grid, 1, u"ED_ImageSize"_s, LocalizedStringColon(TextSymbolSize),
                                            [this](int16_t tenths) {
                                                TWClass_VEZO_MapLegend_ItemOptions* options = Edited(*this);
                                                if (!options || options->ImageSize() == tenths)
                                                    return;
                                                options->SetImageSize(tenths);
                                                PropertyChange(ChangeLegend);
                                            });
    C::Label(panel, layout, u"LB_Font"_s, LocalizedStringColon(1022));
    // The sub-frame is placed at fixed coordinates, not by a layout. The holder takes its place in
    // the column and gets the sub-frame's height, which can be read once the sub-frame has been
    // created.
    auto* holder = new QWidget(panel);
    layout->addWidget(holder);
    FFontFrame = CreateChildPropertySubFrame(FrameClassOf<TWFRM_FontBasic>(), holder, this, u"SubFrameFont"_s, 0, 0);
    holder->setFixedHeight(FFontFrame->DesignHeight());
    layout->addStretch(1);
    // At least 320 wide, with 90 allowed for the rows and the label above the font. A font frame
    // of 400 by 120 gives a page of 400 by 210.
    SetDesignSize(std::max(320, FFontFrame->DesignWidth()), 90 + FFontFrame->DesignHeight());
    SetControlIdent(FXShift, TWClass_VEZO_MapLegend_ItemOptions::PropXShift);
    SetControlIdent(FImageSize, TWClass_VEZO_MapLegend_ItemOptions::PropImageSize);
}

void TWFRM_VEZO_MapLegend_ItemOptions::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    const auto* options = dynamic_cast<const TWClass_VEZO_MapLegend_ItemOptions*>(object);
    // With null the font frame lets go of the previous options' font when the new object is
    // missing or of another class.
    FFontFrame->SetPropertyClassObject(options ? options->Font() : nullptr, handler);
}

void TWFRM_VEZO_MapLegend_ItemOptions::SetupEdits()
{
    const TSetupGuard guard(this);
    const auto* options = dynamic_cast<TWClass_VEZO_MapLegend_ItemOptions*>(FPropBorlex);
    // Without options the rows keep what they show, and the font frame is not refreshed either.
    if (!options)
        return;
    VEZOLegendMillimetres::Show(FXShift, options->XShift());
    VEZOLegendMillimetres::Show(FImageSize, options->ImageSize());
    FFontFrame->RunSetupEdits();
}

void TWFRM_VEZO_MapLegend_ItemOptions::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    using namespace TWFRMVEZOMapLegendItemOptionsDetail;
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Keeps the sample values out of the options of the object on the page, because the row
    // callbacks find null in Edited.
    const TSetupGuard guard(this);
    FXShift->SetValue(HelpXShift);
    FImageSize->SetValue(HelpImageSize);
}
