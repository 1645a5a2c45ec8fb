#include "graphicswindow/ui/dialogs/QVDialogButtons.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexTextButton.h"

#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace QVDialogButtonsDetail {

constexpr uint16_t TextOK = 1651;
constexpr uint16_t TextCancel = 1652;
constexpr uint16_t HintOK = 10767;
constexpr uint16_t HintCancel = 10768;

} // namespace QVDialogButtonsDetail

TBorlexButton* QVDialogButton(QWidget* parent, const QString& objectName, uint16_t captionId, uint16_t hintId,
                              QStyle::StandardPixmap picture)
{
    return AddTextButton(parent, nullptr, objectName, captionId, BorlexStandardIcon(parent->style(), picture),
                         LocalizedString(hintId));
}

TBorlexButton* QVDialogOKButton(QWidget* parent)
{
    using namespace QVDialogButtonsDetail;
    TBorlexButton* button = QVDialogButton(parent, u"BtOK"_s, TextOK, HintOK, QStyle::SP_DialogOkButton);
    button->setDefault(true);
    return button;
}

TBorlexButton* QVDialogCancelButton(QWidget* parent)
{
    using namespace QVDialogButtonsDetail;
    return QVDialogButton(parent, u"BtCancel"_s, TextCancel, HintCancel, QStyle::SP_DialogCancelButton);
}

void TQVClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && isEnabled() && OnClick)
        OnClick();
}
