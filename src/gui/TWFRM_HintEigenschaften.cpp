#include "gui/TWFRM_HintEigenschaften.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexLabel.h"

using namespace Qt::StringLiterals;

TWFRM_HintEigenschaften::TWFRM_HintEigenschaften(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(430, 50);
    FLBHint = new TBorlexLabel(FindFramePanel());
    FLBHint->setObjectName(u"LBHint"_s);
    FLBHint->SetAutoSize(false);
    FLBHint->setWordWrap(true);
    FLBHint->SetCaption(LocalizedString(3044));
    FLBHint->setGeometry(8, 8, 414, 34);
}
