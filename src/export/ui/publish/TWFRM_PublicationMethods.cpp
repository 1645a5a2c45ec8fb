/*
 * Shows the hint of the bound method list in one wrapping label, refreshed by SetupEdits; an
 * object of another class, or none, leaves the label empty.
 */
#include "export/ui/publish/TWFRM_PublicationMethods.h"

#include "export/publications/TW_PublicationMethods.h"
#include "gui/TBorlexLabel.h"

using namespace Qt::StringLiterals;

TWFRM_PublicationMethods::TWFRM_PublicationMethods(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(400, 40);
    FLabHint = TBorlexLabel::Place(FindFramePanel(), u"LBHint"_s, QString(), 8, 8);
    FLabHint->setWordWrap(true);
    FLabHint->setGeometry(8, 8, 384, 28);
}

void TWFRM_PublicationMethods::SetupEdits()
{
    TSetupGuard guard(this);
    const auto* methods = dynamic_cast<const TWClass_PublicationMethods*>(GetPropertyClassObject());
    FLabHint->SetCaption(methods ? methods->ListHint() : QString());
}
