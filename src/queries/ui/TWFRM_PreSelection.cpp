#include "queries/ui/TWFRM_PreSelection.h"

#include "foundation/resources/LocalizedString.h"
#include "queries/ui/QueriesUiControls.h"

using namespace Qt::StringLiterals;

TWFRM_PreSelection::TWFRM_PreSelection(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(430, 60);
    PlaceQueryText(FindFramePanel(), u"LBHint"_s, LocalizedString(3326), 8, 8, 414, 44);
}
