/*
 * Builds the page that edits one update action and carries values between controls and object. The
 * constructor lays out the controls and wires them: the three texts through BindText, the
 * overwrite list by its own handler, with the entry index as the stored mode. SetupEdits brings
 * the mode from the object into the list, and the handler takes a new choice back.
 */
#include "automationserver/ui/update/TWFRM_UpdateAction.h"

#include "automationserver/update/TW_UpdateAction.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TW3PropertyBinders.h"

#include <array>

using namespace Qt::StringLiterals;

namespace TWFRMUpdateActionDetail {

constexpr uint16_t TextFileName = 6464;    // "File name"
constexpr uint16_t TextNameGerman = 9205;  // "Bezeichnung Deutsch"
constexpr uint16_t TextNameEnglish = 9206; // "Bezeichnung Englisch"
constexpr uint16_t TextOverwrite = 5652;   // "Overwrite"
// The modes in the order of their values (same or newer, only new, always, never).
constexpr std::array<uint16_t, 4> ModeTexts{5656, 7950, 5658, 5657};
constexpr uint16_t ChangeName = 208;
constexpr int Left = 8;
constexpr int Width = 300;

// The edit sits 18 below its label and is 21 high, so the block at 50 ends at 89 and the next can
// start at 94. The panel, as Qt parent, deletes the edit.
TBorlexEdit* AddActionEdit(QWidget* panel, const QString& name, uint16_t caption, int top)
{
    TBorlexLabel::Place(panel, u"lbl_"_s + name, LocalizedStringColon(caption), Left, top);
    auto* edit = new TBorlexEdit(panel);
    edit->setObjectName(u"tbx_"_s + name);
    edit->setGeometry(Left, top + 18, Width, 21);
    return edit;
}

} // namespace TWFRMUpdateActionDetail

TWFRM_UpdateAction::TWFRM_UpdateAction(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMUpdateActionDetail;
    using TAction = TWClass_UpdateAction;
    SetDesignSize(320, 186);
    QWidget* panel = FindFramePanel();
    Ftbx_FileName = AddActionEdit(panel, u"FileName"_s, TextFileName, 6);
    BindText(this, Ftbx_FileName, TAction::PropFileName, btr_NoTrim, 0);
    Ftbx_NameGerman = AddActionEdit(panel, u"NameGerman"_s, TextNameGerman, 50);
    // The file is named by its German name.
    BindText(this, Ftbx_NameGerman, TAction::PropNameGerman, btr_NoTrim, ChangeName,
             [this] { RefreshClassName(); });
    Ftbx_NameEnglish = AddActionEdit(panel, u"NameEnglish"_s, TextNameEnglish, 94);
    BindText(this, Ftbx_NameEnglish, TAction::PropNameEnglish, btr_NoTrim, 0);
    TBorlexLabel::Place(panel, u"lbl_UpdateMode"_s, LocalizedStringColon(TextOverwrite), Left, 138);
    Fddl_Overwrite = new TBorlexCBDropDownList(panel);
    Fddl_Overwrite->setObjectName(u"ddl_Overwrite"_s);
    Fddl_Overwrite->setGeometry(Left, 156, 180, 22);
    // Filled before the handler is connected: Qt selects entry 0 when the first item arrives, and
    // that signal must not write a mode.
    for (const uint16_t text : ModeTexts)
        Fddl_Overwrite->addItem(LocalizedString(text));
    TW3PropertyFrame::SetControlIdent(Fddl_Overwrite, TAction::PropUpdatemode);
    // Qt sends this signal for changes made by code too, hence the InSetup test. Index -1 means no
    // selection and would become mode 255 in the cast.
    connect(Fddl_Overwrite, &QComboBox::currentIndexChanged, this, [this](int index) {
        auto* action = dynamic_cast<TWClass_UpdateAction*>(GetPropertyClassObject());
        if (InSetup() || !action || index < 0)
            return;
        ApplicationRunGuarded([&] {
            action->SetUpdatemode(static_cast<uint8_t>(index));
            PropertyChange(0);
        });
    });
}

void TWFRM_UpdateAction::SetupEdits()
{
    const auto* action = dynamic_cast<const TWClass_UpdateAction*>(GetPropertyClassObject());
    if (!action)
        return;
    // A mode no entry stands for shows none.
    const int mode = action->Updatemode();
    // With four entries, mode 3 selects the last one and mode 4 gives -1, which the handler
    // ignores, so the stored value stays.
    Fddl_Overwrite->setCurrentIndex(mode < Fddl_Overwrite->count() ? mode : -1);
}
