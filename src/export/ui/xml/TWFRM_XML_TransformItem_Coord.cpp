/*
 * Edits the settings of a coordinate transformation with six bound edits and one radio pair. The
 * edits need no code in SetupEdits, which only sets the radio buttons from the stored option byte.
 * Help mode overwrites five of the edits with samples and leaves the list name and the option
 * alone.
 */
#include "export/ui/xml/TWFRM_XML_TransformItem_Coord.h"

#include "export/ui/xml/XMLFrameControls.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexRadioButton.h"

using namespace Qt::StringLiterals;
using namespace XMLFrameControls;

TWFRM_XML_TransformItem_Coord::TWFRM_XML_TransformItem_Coord(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(FrameWidth, 304);
    // The caption is put together from two texts as "first (second):". The colon has to follow the
    // bracket, so it is added by hand here. Rows are 44 pixels apart, from 8 up to 228, and the
    // radio pair comes at 272; a further row would mean raising the design height of 304 too.
    FEditSourceEPSGMacro = PlaceBoundEdit(
        this, u"SourceEPSGMacro"_s, LocalizedString(5084) + u" ("_s + LocalizedString(8469) + u"):"_s,
        TWClass_XML_TransformItem_Coord::PropMacro_SourceEPSG, btr_NoTrim, ChangeTemplate, 8);
    FEditDestEPSGMacro = PlaceBoundEdit(
        this, u"DestEPSGMacro"_s, LocalizedString(5084) + u" ("_s + LocalizedString(8470) + u"):"_s,
        TWClass_XML_TransformItem_Coord::PropMacro_DestEPSG, btr_NoTrim, ChangeTemplate, 52);
    // Only the last part of the caption uses LocalizedStringColon, so that the colon ends the
    // whole text and does not split it.
    FEditXCoordMacro = PlaceBoundEdit(
        this, u"XCoordMacro"_s, LocalizedString(5896) + u' ' + LocalizedStringColon(3849),
        TWClass_XML_TransformItem_Coord::PropMacro_SourceCoordX, btr_NoTrim, ChangeTemplate, 96);
    FEditYCoordMacro = PlaceBoundEdit(
        this, u"YCoordMacro"_s, LocalizedString(5896) + u' ' + LocalizedStringColon(3850),
        TWClass_XML_TransformItem_Coord::PropMacro_SourceCoordY, btr_NoTrim, ChangeTemplate, 140);
    FEditZCoordMacro = PlaceBoundEdit(
        this, u"ZCoordMacro"_s, LocalizedString(5896) + u' ' + LocalizedStringColon(8426),
        TWClass_XML_TransformItem_Coord::PropMacro_SourceCoordZ, btr_NoTrim, ChangeTemplate, 184);
    FEditListName =
        PlaceBoundEdit(this, u"ListName"_s, 3998, TWClass_XML_TransformItem_Coord::PropKeyListDescriptor,
                       btr_NoTrim, ChangeTemplate, 228);
    PlaceBoundRadioPair(this, FRB_Use3D, u"RB_Use3D"_s, 8485, FRB_Use2D, u"RB_Use2D"_s, 8486,
                        TWClass_XML_TransformItem_Coord::PropZCoordOption, ChangeTemplate, 272);
}

void TWFRM_XML_TransformItem_Coord::SetupEdits()
{
    const TSetupGuard guard(this);
    const auto* settings = dynamic_cast<const TWClass_XML_TransformItem_Coord*>(GetPropertyClassObject());
    if (!settings)
        return;
    // The 3D button comes first here as in PlaceBoundRadioPair, and the order must stay the same
    // in both for the stored byte to select the right button.
    FillRadioPair(FRB_Use3D, FRB_Use2D,
                  settings->GetPVByte(TWClass_XML_TransformItem_Coord::PropZCoordOption));
}

void TWFRM_XML_TransformItem_Coord::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEditSourceEPSGMacro->setText(u"61324"_s);
    FEditDestEPSGMacro->setText(u"72314"_s);
    FEditXCoordMacro->setText(u"$XCOORD$"_s);
    FEditYCoordMacro->setText(u"$YCOORD$"_s);
    FEditZCoordMacro->setText(u"$ZCOORDB$"_s);
}
