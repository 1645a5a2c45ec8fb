/*
 * Shows two check boxes for a link options object and writes each tick straight back to it.
 * SetupEdits carries the object's two flags into the boxes; the toggled handlers carry a user's
 * tick the other way and report it with PropertyChange. Both directions fetch the object through
 * Options(), so without a suitable object the frame neither reads nor writes.
 */
#include "graphics/documents/ui/TWFRM_ObjectFrameLinkOptions.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_ObjectFrameLinkOptions.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"

using namespace Qt::StringLiterals;

namespace TWFRMObjectFrameLinkOptionsDetail {

constexpr uint16_t TextAllow = 8878;
constexpr uint16_t TextDatabase = 2324;
constexpr uint16_t TextProject = 2084;

} // namespace TWFRMObjectFrameLinkOptionsDetail

TWFRM_ObjectFrameLinkOptions::TWFRM_ObjectFrameLinkOptions(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMObjectFrameLinkOptionsDetail;
    SetDesignSize(320, 84);
    QWidget* panel = FindFramePanel();
    FLBAllow = new TBorlexLabel(panel);
    FLBAllow->setObjectName(u"LBAllow"_s);
    FLBAllow->move(8, 8);
    FLBAllow->SetCaption(LocalizedStringColon(TextAllow));
    FCBDB = new TBorlexCheckBox(panel);
    FCBDB->setObjectName(u"CBDB"_s);
    FCBDB->setText(LocalizedString(TextDatabase));
    FCBDB->setGeometry(24, 30, 288, 20);
    SetControlIdent(FCBDB, TWClass_ObjectFrameLinkOptions::PropLinkDatabase);
    FCBPRJ = new TBorlexCheckBox(panel);
    FCBPRJ->setObjectName(u"CBPRJ"_s);
    FCBPRJ->setText(LocalizedString(TextProject));
    FCBPRJ->setGeometry(24, 54, 288, 20);
    SetControlIdent(FCBPRJ, TWClass_ObjectFrameLinkOptions::PropLinkProject);
    // setChecked in SetupEdits emits toggled as well. Testing InSetup() keeps values that only
    // fill the frame from being written back and reported as a user's change.
    connect(FCBDB, &QCheckBox::toggled, this, [this](bool checked) {
        if (TWClass_ObjectFrameLinkOptions* options = Options(); options && !InSetup()) {
            options->SetLinkDatabase(checked);
            PropertyChange(OptionChange);
        }
    });
    connect(FCBPRJ, &QCheckBox::toggled, this, [this](bool checked) {
        if (TWClass_ObjectFrameLinkOptions* options = Options(); options && !InSetup()) {
            options->SetLinkProject(checked);
            PropertyChange(OptionChange);
        }
    });
}

// The cast gives null both when no object is set and when it is of another class, so callers must
// test the result.
TWClass_ObjectFrameLinkOptions* TWFRM_ObjectFrameLinkOptions::Options() const
{
    return dynamic_cast<TWClass_ObjectFrameLinkOptions*>(FPropBorlex);
}

void TWFRM_ObjectFrameLinkOptions::SetupEdits()
{
    const TWClass_ObjectFrameLinkOptions* options = Options();
    if (!options)
        return;
    FCBDB->setChecked(options->LinkDatabase());
    FCBPRJ->setChecked(options->LinkProject());
    FCBDB->setEnabled(ShowEnabled());
    FCBPRJ->setEnabled(ShowEnabled());
}
