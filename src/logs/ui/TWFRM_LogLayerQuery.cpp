/*
 * Offers the choice between a query operation and a single condition as the source of the signs.
 * The page adds no handling of its own to that of the base page.
 */
#include "logs/ui/TWFRM_LogLayerQuery.h"

#include "logs/params/TW_LogLayerQuery.h"

namespace TWFRMLogLayerQueryDetail {

constexpr uint16_t ChangePictures = 203;
constexpr uint8_t Ident = TWClass_LogLayerQuery::PropLayerQueryType;

// Both rows write the one property through the shared Ident and refresh the tree; in help mode the
// operation is the ticked one.
constexpr TLayerPageControl Controls[] = {
    {.Kind = lpk_Radio,
     .Name = u"RBFile",
     .Caption = 3145,
     .Ident = Ident,
     .Value = uint8_t(TLayerQueryType::dloglqt_operation),
     .Code = ChangePictures,
     .RefreshTree = true,
     .HelpValue = 1,
     .Explanation = 3146,
     .ExplanationName = u"LBFile"},
    {.Kind = lpk_Radio,
     .Name = u"RBQuery",
     .Caption = 4567,
     .Ident = Ident,
     .Value = uint8_t(TLayerQueryType::dloglqt_singlequery),
     .Code = ChangePictures,
     .RefreshTree = true,
     .Explanation = 3147,
     .ExplanationName = u"LBQuery"},
};

} // namespace TWFRMLogLayerQueryDetail

TWFRM_LogLayerQuery::TWFRM_LogLayerQuery(QWidget* owner)
    : TWFRM_LayerColumnPage(owner, TWFRMLogLayerQueryDetail::Controls, 320)
{
    BuildControls();
}
