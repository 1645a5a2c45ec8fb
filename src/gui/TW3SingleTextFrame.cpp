/*
 * Sets a caption above an edit on the frame's panel, then hands the edit to a text binder whose
 * callback refreshes the class name.
 */
#include "gui/TW3SingleTextFrame.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TW3PropertyBinders.h"

using namespace Qt::StringLiterals;

TW3SingleTextFrame::TW3SingleTextFrame(QWidget* owner, uint16_t labelTextId, uint8_t ident)
    : TW3PropertyFrame(owner)
{
    // Children 284 wide at x 8 leave the same margin of 8 on the right: 8 + 284 + 8 = 300.
    SetDesignSize(300, 49);
    FLBName = new TBorlexLabel(FindFramePanel());
    FLBName->setObjectName(u"LBName"_s);
    FLBName->SetCaption(LocalizedStringColon(labelTextId));
    FLBName->setGeometry(8, 4, 284, 16);
    FEDName = new TBorlexEdit(FindFramePanel());
    FEDName->setObjectName(u"EDName"_s);
    FEDName->setGeometry(8, 22, 284, 21);
    BindText(this, FEDName, ident, btr_TrimRight, 0, [this] { RefreshClassName(); });
}
