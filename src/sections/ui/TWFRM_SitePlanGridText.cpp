/*
 * Builds the label page from a table of rows, with a font sub-frame below them. A check box that
 * stores a side's property also leads to AfterStore, which copies the value to an older property
 * shared by the two sides of one direction. OlderProperty holds that mapping. The font sub-frame
 * lies outside the table and gets its object and its refill from the overrides here.
 */
#include "sections/ui/TWFRM_SitePlanGridText.h"

#include "foundation/graphics/TW_Font.h"
#include "graphics/elements/text/ui/TWFRM_FontBasicOpaque.h"
#include "sections/siteplan/TW_SitePlanGridText.h"

using namespace Qt::StringLiterals;

namespace TWFRMSitePlanGridTextDetail {

using G = TWClass_SitePlanGridText;
constexpr uint16_t ChangeFrame = 201;
constexpr uint16_t TextRotated = 4693;

// A side has two rows, one for showing its labels and one for turning them. The Ident of a row is
// also what OlderProperty switches on, so a new side or a changed ident needs its case there.
constexpr TLayerPageControl Controls[] = {
    {.Kind = lpk_Label, .Name = u"LBLabel", .Caption = 2436, .CaptionEnd = lpc_Colon},
    {.Kind = lpk_Check, .Name = u"CBTop", .Caption = 1020, .Ident = G::PropTopGridText, .Code = ChangeFrame, .HelpValue = 1},
    {.Kind = lpk_Check, .Name = u"CBTopRotate", .Caption = TextRotated, .Ident = G::PropTopGridTextRotate, .Code = ChangeFrame},
    {.Kind = lpk_Check, .Name = u"CBBottom", .Caption = 1021, .Ident = G::PropBottomGridText, .Code = ChangeFrame, .HelpValue = 1},
    {.Kind = lpk_Check, .Name = u"CBBottomRotate", .Caption = TextRotated, .Ident = G::PropBottomGridTextRotate, .Code = ChangeFrame},
    {.Kind = lpk_Check, .Name = u"CBLeft", .Caption = 1017, .Ident = G::PropLeftGridText, .Code = ChangeFrame, .HelpValue = 1},
    {.Kind = lpk_Check, .Name = u"CBLeftRotate", .Caption = TextRotated, .Ident = G::PropLeftGridTextRotate, .Code = ChangeFrame, .HelpValue = 1},
    {.Kind = lpk_Check, .Name = u"CBRight", .Caption = 1019, .Ident = G::PropRightGridText, .Code = ChangeFrame, .HelpValue = 1},
    {.Kind = lpk_Check, .Name = u"CBRightRotate", .Caption = TextRotated, .Ident = G::PropRightGridTextRotate, .Code = ChangeFrame, .HelpValue = 1},
    {.Kind = lpk_Spin, .Name = u"EDKomma", .Caption = 1226, .CaptionEnd = lpc_Colon, .Label = u"LBKomma", .Ident = G::PropTextDecimals, .Code = ChangeFrame, .Min = 0, .Max = 9, .HelpValue = 0},
    {.Kind = lpk_Label, .Name = u"LBFont", .Caption = 1022, .CaptionEnd = lpc_Colon},
};

// The older property each side's box writes as well: top and bottom the vertical labels, left
// and right the horizontal ones.
uint8_t OlderProperty(uint8_t ident)
{
    // Two idents lead to one result: CBTop and CBBottom both give the vertical property, so that
    // property holds the value of whichever of the two was stored last.
    switch (ident) {
    case G::PropTopGridText:
    case G::PropBottomGridText:
        return G::PropDrawVerticalGridText_Deprecated;
    case G::PropTopGridTextRotate:
    case G::PropBottomGridTextRotate:
        return G::PropRotateVerticalGridText_Deprecated;
    case G::PropLeftGridText:
    case G::PropRightGridText:
        return G::PropDrawHorizontalGridText_Deprecated;
    case G::PropLeftGridTextRotate:
    case G::PropRightGridTextRotate:
        return G::PropRotateHorizontalGridText_Deprecated;
    default:
        // Zero means that the row has no older counterpart, as with the decimals in EDKomma, and
        // AfterStore then writes nothing more.
        return 0;
    }
}

} // namespace TWFRMSitePlanGridTextDetail

TWFRM_SitePlanGridText::TWFRM_SitePlanGridText(QWidget* owner)
    : TWFRM_LayerColumnPage(owner, TWFRMSitePlanGridTextDetail::Controls, 320)
{
    BuildControls();
    // The font frame starts below the last table row, so the rows must have been built before
    // NextTop is called.
    FFontFrame = CreateChildPropertySubFrame(FrameClassOf<TWFRM_FontBasicOpaque>(), FindFramePanel(), this,
                                             u"SubFrameFont"_s, 0, NextTop(FindFramePanel()));
    SetDesignSize(DesignWidth(), FFontFrame->BottomEnd() + 4);
}

void TWFRM_SitePlanGridText::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TWFRM_LayerColumnPage::SetPropertyClassObject(object, handler);
    const auto* text = dynamic_cast<const TWClass_SitePlanGridText*>(object);
    // Without a label object the font frame is given null rather than left with the earlier font.
    FFontFrame->SetPropertyClassObject(text ? text->Font() : nullptr, handler);
}

void TWFRM_SitePlanGridText::SetupPage()
{
    FFontFrame->RunSetupEdits();
}

void TWFRM_SitePlanGridText::AfterStore(const TLayerPageControl& row)
{
    // The value is read back from the object and not from the control, so the row must have been
    // stored before this runs, and FPropBorlex must be set. Ticking CBLeft, for example, has
    // stored true in PropLeftGridText; that true is then copied to
    // PropDrawHorizontalGridText_Deprecated.
    if (const uint8_t older = TWFRMSitePlanGridTextDetail::OlderProperty(row.Ident); older != 0)
        FPropBorlex->SetPVBoolean(older, FPropBorlex->GetPVBoolean(row.Ident));
}
