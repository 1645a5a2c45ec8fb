/*
 * Lays out two check boxes on the frame panel and passes both to BindCheckBox, so the frame has no
 * store code of its own.
 */
#include "queries/ui/TWFRM_WQTemplateDef.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "queries/ui/QueriesUiControls.h"

using namespace Qt::StringLiterals;

TWFRM_WQTemplateDef::TWFRM_WQTemplateDef(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(430, 80);
    QWidget* panel = FindFramePanel();
    // The box gets an empty caption; its text stands beside it as LB1.
    FCBDistinct = PlaceQueryCheckBox(panel, u"CBDistinct"_s, QString(), 8, 8, 20);
    PlaceQueryText(panel, u"LB1"_s, LocalizedString(3585), 32, 8, 390, 32);
    BindCheckBox(this, FCBDistinct, 4, 306);
    FCBIgnoreSQLE = PlaceQueryCheckBox(panel, u"CBIgnoreSQLE"_s, LocalizedString(3600), 8, 48, 412);
    BindCheckBox(this, FCBIgnoreSQLE, 5, 305);
}
