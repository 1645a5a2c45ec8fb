/*
 * Offers the choice between the graphic and the tabular form of the layer column. The class only
 * supplies its rows and leaves filling and storing to the base page.
 */
#include "logs/ui/TWFRM_LogDrawType.h"

#include "logs/params/TW_LogGraphic.h"

namespace TWFRMLogDrawTypeDetail {

constexpr uint16_t ChangeDrawType = 211;

// Both rows write the same property and differ in Value, so choosing one replaces the other.
constexpr TLayerPageControl Controls[] = {
    {.Kind = lpk_Radio,
     .Name = u"RBGraphic",
     .Caption = 3128,
     .Ident = TWClass_LogGraphic::PropDrawType,
     .Value = uint8_t(TLogDrawType::dlogdt_Borhole),
     .Code = ChangeDrawType,
     .RefreshTree = true,
     .HelpValue = 1},
    {.Kind = lpk_Radio,
     .Name = u"RBTable",
     .Caption = 3129,
     .Ident = TWClass_LogGraphic::PropDrawType,
     .Value = uint8_t(TLogDrawType::dlogdt_table),
     .Code = ChangeDrawType,
     .RefreshTree = true},
};

} // namespace TWFRMLogDrawTypeDetail

TWFRM_LogDrawType::TWFRM_LogDrawType(QWidget* owner)
    : TWFRM_LayerColumnPage(owner, TWFRMLogDrawTypeDetail::Controls, 300)
{
    BuildControls();
}
