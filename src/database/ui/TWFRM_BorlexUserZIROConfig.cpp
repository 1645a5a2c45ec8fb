/*
 * Moves a masked password and a block of parameter lines between two entries and the settings
 * object in FPropBorlex. SetupEdits loads the object into the entries, and the two handlers
 * connected in the constructor write each change straight back and report it with PropertyChange.
 * The handlers do nothing during set-up, so that loading is not taken for an edit.
 */
#include "database/ui/TWFRM_BorlexUserZIROConfig.h"

#include "database/schema/TW_BorlexUserZIROConfig.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"

using namespace Qt::StringLiterals;

TWFRM_BorlexUserZIROConfig::TWFRM_BorlexUserZIROConfig(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(340, 190);
    FLBPassword = new TBorlexLabel(FindFramePanel());
    FLBPassword->setObjectName(u"LBPassword"_s);
    FLBPassword->move(8, 4);
    FLBPassword->SetCaption(LocalizedStringColon(2503));
    FEDPassword = new TBorlexEdit(FindFramePanel());
    FEDPassword->setObjectName(u"EDPassword"_s);
    FEDPassword->setGeometry(8, 22, 324, 21);
    FEDPassword->setEchoMode(QLineEdit::Password);
    SetControlIdent(FEDPassword, TWClass_BorlexUserZIROConfig::PropZIROPassword);
    FLBParams = new TBorlexLabel(FindFramePanel());
    FLBParams->setObjectName(u"LBParams"_s);
    FLBParams->move(8, 50);
    FLBParams->SetCaption(LocalizedStringColon(3219));
    FEDParams = new TBorlexMemo(FindFramePanel());
    FEDParams->setObjectName(u"EDParams"_s);
    FEDParams->setGeometry(8, 68, 324, 116);
    SetControlIdent(FEDParams, TWClass_BorlexUserZIROConfig::PropZIROParams);

    connect(FEDPassword, &QLineEdit::textChanged, this, [this] {
        auto* portal = static_cast<TWClass_BorlexUserZIROConfig*>(FPropBorlex);
        // Qt emits textChanged for setText too, so without the InSetup test SetupEdits would write
        // back what it has just read.
        if (InSetup() || !portal)
            return;
        // Outer blanks are dropped on the way to the object, not in the entry: " ab " is stored as
        // "ab".
        portal->SetDecodedZIROPassword(FEDPassword->text().trimmed());
        PropertyChange(0);
    });
    connect(FEDParams, &QPlainTextEdit::textChanged, this, [this] {
        auto* portal = static_cast<TWClass_BorlexUserZIROConfig*>(FPropBorlex);
        // The parameter list can be missing even when the object is there; changes in the memo
        // then go nowhere.
        if (InSetup() || !portal || !portal->ZIROParams())
            return;
        portal->ZIROParams()->SetText(FEDParams->toPlainText().trimmed());
        PropertyChange(0);
    });
}

void TWFRM_BorlexUserZIROConfig::SetupEdits()
{
    const auto* portal = static_cast<const TWClass_BorlexUserZIROConfig*>(FPropBorlex);
    if (!portal)
        return;
    FEDPassword->setText(portal->DecodedZIROPassword());
    const TWClass_StringList* params = portal->ZIROParams();
    QString lines = params ? params->Text() : QString();
    // Line ends are unified first so that a closing pair can be cut as one character; otherwise
    // the memo would show an empty last line. "A=1\r\nB=2\r\n" becomes "A=1\nB=2".
    lines.replace(u"\r\n"_s, u"\n"_s);
    if (lines.endsWith(u'\n'))
        lines.chop(1);
    FEDParams->setPlainText(lines);
}
