/*
 * Draws the distance ruler of a cross section: a frame, a caption and one text per entry of its
 * text list, with separator lines in one of its two text modes. The texts and their paper
 * positions are not worked out here; TWClass_Section::BuildObjectInfoTexts fills the list and then
 * has the ruler recalculated. DRAW_GetElementList turns the list into plain elements of the owning
 * graphic. BuildParameterTree and CheckRulerVariables serve the text macro, making the ruler's
 * run-time variables known to an object's type definitions.
 */
#include "sections/section/TW_DrawSectionObjectInfo.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TLTO_BuildFieldListOptions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "sections/section/TW_SectionObjectInfo.h"
#include "sections/section/TW_SectionObjectInfoOptions.h"
#include "sections/section/TW_SectionObjectText.h"
#include "sections/section/TW_SectionObjectTexts.h"

BORLEX_CLASS_IMPL(TWClass_DrawSectionObjectInfo, TWClass_GraphicElementar)

namespace TWDrawSectionObjectInfoDetail {
constexpr uint16_t TextDistanceRuler = 8837;
// "This list contains no values, when the current graphic element is not linked to an object."
constexpr uint16_t TextNoValuesWithoutObject = 2715;
constexpr int32_t GeneralDataVarType = 3;
constexpr uint16_t AlignTopLeft = 0;
constexpr uint16_t AlignTopCentre = 6;
} // namespace TWDrawSectionObjectInfoDetail

void TWClass_DrawSectionObjectInfo::InitProperties()
{
    TWClass_GraphicElementar::InitProperties();
    InitBorlexClass<TWClass_SectionObjectInfo>(PropSectionObjectInfo);
    Basic()->SetIdent(WLOT_DrawSectionObjectInfo);
}

// One name is looked up for the whole set: only when "Distance" is not found are the run-time
// variables added. The value and type the lookup returns are not used. BuildObjectInfoTexts calls
// this before it translates a macro.
void TWClass_DrawSectionObjectInfo::CheckRulerVariables(TWClass_BorlexObject& object)
{
    using namespace Qt::StringLiterals;
    TWClass_ObjectTypeDefinitions* definitions = object.ObjectTypeDefinitions();
    QString varValue;
    int32_t varType = 0;
    if (definitions &&
        !definitions->FindObjectTypeVarDefs(object.ObjectDescriptor(), u"Distance"_s, varValue, varType))
        definitions->AddRuntimeObjectTypeVars();
}

// Returns true on each path. Without a loaded object the tree stays untouched and the hint
// explains why it is empty.
bool TWClass_DrawSectionObjectInfo::BuildParameterTree(TW_Borlex*, uint8_t, QString& infoHint,
                                                       TWClass_BorlexTree* tree)
{
    using namespace TWDrawSectionObjectInfoDetail;
    const TWClass_LoadedBorlexObject* loaded = DATA_FirstObject();
    TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!object) {
        infoHint = LocalizedString(TextNoValuesWithoutObject);
        return true;
    }
    // Has to come before the definitions are listed, so that the ruler's distances can appear in
    // the tree.
    CheckRulerVariables(*object);
    const TWClass_ObjectTypeDefinitions* definitions = object->ObjectTypeDefinitions();
    if (!tree || !definitions)
        return true;
    using O = TLTO_BuildFieldListOption;
    definitions->BuildObjectTypeParameters(*tree, nullptr, QString(),
                                           TLTO_BuildFieldListOptions(O::lbtvo_addallheadtables), -1, -1,
                                           QString(), object->ObjectDescriptor());
    // The calculated parameters of the object's general data (variable type 3).
    definitions->BuildObjectTypeParameters(*tree, nullptr, QString(),
                                           TLTO_BuildFieldListOptions(O::lbtvo_locvars), -1,
                                           GeneralDataVarType, QString(), object->ObjectDescriptor());
    return true;
}

void TWClass_DrawSectionObjectInfo::InitRuntimeFields()
{
    TWClass_GraphicElementar::InitRuntimeFields();
    // Stays 0 until a caption with a height has been measured; until then the text line starts at
    // the middle of the band.
    FLastTextHeight = 0;
}

void TWClass_DrawSectionObjectInfo::CheckPropertyValues()
{
    TWClass_GraphicElementar::CheckPropertyValues();
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_DrawSectionObjectInfo);
}

void TWClass_DrawSectionObjectInfo::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

QString TWClass_DrawSectionObjectInfo::GetObjName() const
{
    return LocalizedString(TWDrawSectionObjectInfoDetail::TextDistanceRuler);
}

bool TWClass_DrawSectionObjectInfo::GetMinElWide(int32_t, int32_t& objXWide, int32_t& objYBeg,
                                                 int32_t& objYEnd)
{
    objXWide = 20;
    objYBeg = 0;
    objYEnd = 0;
    return true;
}

bool TWClass_DrawSectionObjectInfo::DRAW_UseDrawElements() const
{
    // Asking marks the element as calculated, although the method is const.
    const_cast<TWClass_DrawSectionObjectInfo*>(this)->CalcOK = true;
    return true;
}

TWClass_SectionObjectInfo* TWClass_DrawSectionObjectInfo::SectionObjectInfo() const
{
    return ChildAs<TWClass_SectionObjectInfo>(PropSectionObjectInfo);
}

void TWClass_DrawSectionObjectInfo::DRAW_GetElementList(TW_Borlex* elementList, const TWO_System&,
                                                        uint8_t layer)
{
    using namespace TWDrawSectionObjectInfoDetail;
    auto* owner = dynamic_cast<TWClass_Graphic*>(GetGraphicInterface());
    const TWClass_SectionObjectInfo* info = SectionObjectInfo();
    const TWClass_SectionObjectInfoOptions* options = info ? info->SectionObjectInfoOptions() : nullptr;
    const TWClass_SectionObjectTexts* texts = info ? info->SectionObjectTexts() : nullptr;
    const TWClass_GraphicBasic* basic = Basic();
    if (!owner || !elementList || !options || !texts || !basic)
        return;
    // The frame enters the list first, so the caption, the texts and the separators follow it.
    owner->OBJECTS_AddRectangle(elementList, basic->XPos(), basic->YPos(), basic->XWide(), basic->YWide(),
                                layer, info->FrameStyle());
    TWO_DeviceContext information(nullptr);
    // The caption is measured first: its height is the height of the text line.
    TWClass_GraphicElementar* caption =
        owner->OBJECTS_AddText(elementList, basic->XPos() + 10, basic->YPos(), layer, options->TextCaption(),
                               AlignTopLeft, info->ObjectsFont(), information);
    // A caption without height leaves the last measured height in force, so the object texts keep
    // their line.
    if (caption && caption->Basic()->YWide() > 0)
        FLastTextHeight = caption->Basic()->YWide();
    // Centres one text line in the band: top 100, band height 60 and text height 20 give 100 + 40
    // / 2 = 120.
    const int32_t y = basic->YPos() + (basic->YWide() - FLastTextHeight) / 2;
    if (caption) {
        const TWClass_GraphicBasic* placed = caption->Basic();
        // The caption was added at the band's top edge just to be measured; now it moves to the
        // common line and keeps its size.
        caption->SetElementPosition(placed->XPos(), y, placed->XWide(), placed->YWide());
    }
    const bool between = options->TextPositionType() == TSectionObjectInfoTextPosition::spoitp_BetweenObjects;
    // The separators share the outline of the frame, and there is no style for them when the frame
    // style is absent.
    const TWClass_Line* separator = info->FrameStyle() ? info->FrameStyle()->OutLine() : nullptr;
    for (qsizetype i = 0; i < texts->Count(); ++i) {
        const TWClass_SectionObjectText* text = texts->Text(i);
        if (!text)
            continue;
        // Null for the last entry, whose text therefore stays at its own object in both modes.
        const TWClass_SectionObjectText* next = i + 1 < texts->Count() ? texts->Text(i + 1) : nullptr;
        if (!text->ObjectText().isEmpty()) {
            int32_t x = text->ObjectPosition();
            // The middle between two objects: positions 200 and 500 place the text at 350.
            if (between && next)
                x += (next->ObjectPosition() - text->ObjectPosition()) / 2;
            owner->OBJECTS_AddText(elementList, x, y, layer, text->ObjectText(), AlignTopCentre,
                                   info->ObjectsFont(), information);
        }
        // Stands outside the test for an empty text, so an object without a text still gets its
        // separator.
        if (between)
            owner->OBJECTS_AddLine(elementList, text->ObjectPosition(), basic->YPos(), 0, basic->YWide(),
                                   layer, separator);
    }
}
