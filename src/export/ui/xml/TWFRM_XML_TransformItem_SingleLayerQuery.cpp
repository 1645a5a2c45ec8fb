#include "export/ui/xml/TWFRM_XML_TransformItem_SingleLayerQuery.h"

#include "export/ui/xml/XMLFrameControls.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"

using namespace Qt::StringLiterals;

TWFRM_XML_TransformItem_SingleLayerQuery::TWFRM_XML_TransformItem_SingleLayerQuery(QWidget* owner)
    : TW3PropertyFrame(owner)
{
    using namespace XMLFrameControls;
    using Q = TWClass_XML_TransformItem_SingleLayerQuery;
    SetDesignSize(FrameWidth, 140);
    TBorlexLabel* info = TBorlexLabel::Place(FindFramePanel(), u"LB1"_s, LocalizedString(5721), 8, 8);
    info->setWordWrap(true);
    info->setGeometry(8, 8, FrameWidth - 16, 34);
    FEDConditions = PlaceBoundEdit(this, u"Conditions"_s, 5738, Q::PropSingleCondition, btr_NoTrim, 0, 46);
    FEDConditions->setObjectName(u"ED_Conditions"_s);
    FEditDestKey = PlaceBoundEdit(this, u"DestKey"_s, 5719, Q::PropDestKey, btr_NoTrim, ChangeName, 90,
                                  [this] { RefreshClassName(); });
}

void TWFRM_XML_TransformItem_SingleLayerQuery::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEDConditions->setText(u"*Am%"_s);
    FEditDestKey->setText(u"Amp"_s);
}
