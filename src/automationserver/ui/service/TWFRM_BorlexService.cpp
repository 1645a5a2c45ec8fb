/*
 * Builds the page of the service's root from a read-only port field and a check box for starting
 * HTTP. Both are tied to their properties by binders in the constructor, so the class needs no
 * SetupEdits or click handlers of its own.
 */
#include "automationserver/ui/service/TWFRM_BorlexService.h"

#include "automationserver/service/TW_BorlexService.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TW3PropertyBinders.h"

using namespace Qt::StringLiterals;

namespace TWFRMBorlexServiceDetail {

using TService = TWClass_BorlexService;

constexpr uint16_t TextAdminPort = 12520;
constexpr uint16_t TextAutostartHTTP = 10034;
// The port and the check box report their changes under different numbers, 330 and 331.
constexpr uint16_t ChangePort = 330;
constexpr uint16_t ChangeService = 331;

} // namespace TWFRMBorlexServiceDetail

TWFRM_BorlexService::TWFRM_BorlexService(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMBorlexServiceDetail;
    AlignClient = true;
    SetDesignSize(320, 76);
    QWidget* panel = FindFramePanel();
    TBorlexLabel* label = TBorlexLabel::Place(panel, u"LB_Port"_s, LocalizedStringColon(TextAdminPort), 8, 4);
    FEditAdminPort = new TBorlexSpinEdit(panel);
    FEditAdminPort->setObjectName(u"Edit_AdminPort"_s);
    FEditAdminPort->setGeometry(8, 22, 90, 21);
    FEditAdminPort->SetSpinValueType(vtInteger);
    // The limits are those of a TCP port: 65535 is the largest 16-bit value, and 0 is left out
    // because it names no port to connect to.
    FEditAdminPort->SetMinValue(1);
    FEditAdminPort->SetMaxValue(65535);
    FEditAdminPort->SetIncrement(1);
    // Only the service's INI file sets the port: the page shows it.
    FEditAdminPort->setReadOnly(true);
    FEditAdminPort->setToolTip(LocalizedString(TextAdminPort));
    label->setBuddy(FEditAdminPort);
    // Needed although the field is read-only, because nothing else in this class connects the
    // field to the port property.
    BindNumber(this, FEditAdminPort, TService::PropAdminport, ChangePort);
    FCbxAutostartHTTP = new TBorlexCheckBox(panel);
    FCbxAutostartHTTP->setObjectName(u"Cbx_AutostartHTTP"_s);
    FCbxAutostartHTTP->setText(LocalizedString(TextAutostartHTTP));
    FCbxAutostartHTTP->setGeometry(8, 52, 304, 19);
    BindCheckBox(this, FCbxAutostartHTTP, TService::PropAutostartHTTP, ChangeService);
}
