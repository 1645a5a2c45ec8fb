#include "automationserver/ui/update/TWFRM_Update.h"

#include "automationserver/update/TW_Update.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TW3PropertyBinders.h"

using namespace Qt::StringLiterals;

namespace TWFRMUpdateDetail {

constexpr uint16_t TextMajorVersion = 9203; // "Hauptversionsnummer"
// The change a new name of the entry reports.
constexpr uint16_t ChangeName = 208;

} // namespace TWFRMUpdateDetail

TWFRM_Update::TWFRM_Update(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMUpdateDetail;
    SetDesignSize(300, 52);
    QWidget* panel = FindFramePanel();
    TBorlexLabel::Place(panel, u"lbl_Version"_s, LocalizedStringColon(TextMajorVersion), 8, 6);
    Ftbx_Version = new TBorlexSpinEdit(panel);
    Ftbx_Version->setObjectName(u"tbx_Version"_s);
    Ftbx_Version->setGeometry(8, 24, 90, 21);
    // The number is stored as a byte: whole numbers from 0 to 255, others refused at the field.
    Ftbx_Version->SetSpinValueType(vtInteger);
    Ftbx_Version->SetMinValue(0);
    Ftbx_Version->SetMaxValue(255);
    // The entry is named by its number.
    BindNumber(this, Ftbx_Version, TWClass_Update::PropMajorVersion, ChangeName,
               [this] { RefreshClassName(); });
}
