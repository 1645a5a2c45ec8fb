/*
 * Edits a single check box for drawing filters, described by one table row and handled wholly by
 * the base page without overrides.
 */
#include "logs/ui/TWFRM_LogFilters.h"

#include "logs/params/TW_LogFilters.h"

namespace TWFRMLogFiltersDetail {

constexpr TLayerPageControl Controls[] = {
    {.Kind = lpk_Check,
     .Name = u"CBDrawFilters",
     .Caption = 1288,
     .Ident = TWClass_LogFilters::PropDrawFilters,
     .Code = 201},
};

} // namespace TWFRMLogFiltersDetail

TWFRM_LogFilters::TWFRM_LogFilters(QWidget* owner)
    : TWFRM_LayerColumnPage(owner, TWFRMLogFiltersDetail::Controls, 300)
{
    BuildControls();
}
