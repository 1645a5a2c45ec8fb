/*
 * Checks the name entered for a sequence, closes the naming dialog accordingly, collects a
 * dictionary's long texts and builds a group of three boundary options. The name check shows its
 * own warning and returns a verdict, which the closing helper turns into the dialog's result or
 * into a return to the name edit. Failing to get a dictionary ends in an empty list, not in an
 * error for the caller. The boundary group works through the pointers that Create sets, so Create
 * has to run before Show or Type.
 */
#include "editor/objecteditor/ui/TSequenceDialogSupport.h"

#include "commands/TW_MessageDialogs.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/TBorlexStringList.h"

#include <QDialog>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TSequenceDialogSupportDetail {

constexpr uint16_t SeqDialogTextNameRequired = 1643;
constexpr uint16_t SeqDialogTextNameExists = 1644;
constexpr uint16_t SeqDialogTextInputControl = 1635;
constexpr uint16_t SeqDialogTextBoundaries = 3357;
constexpr uint16_t SeqDialogTextSingleBoundaries = 3358;
constexpr uint16_t SeqDialogTextDoubleBoundaries = 3360;
constexpr uint16_t SeqDialogTextUserBoundaries = 1280;

} // namespace TSequenceDialogSupportDetail

using namespace TSequenceDialogSupportDetail;

TSequenceNameCheck CheckSequenceDialogName(const QString& name, const QString& initialName,
                                           const QStringList& usedNames, bool checkUnchanged)
{
    if (name.isEmpty()) {
        MessageBoxRes(SeqDialogTextNameRequired, SeqDialogTextInputControl, mtWarning);
        return TSequenceNameCheck::Refused;
    }
    // Tested before the used names, because the sequence's own name may be among them and keeping
    // it would then be refused. This comparison respects case while the next one does not: with
    // "Abc" as initial name, "abc" goes on to the list check.
    if (checkUnchanged && name == initialName)
        return TSequenceNameCheck::Unchanged;
    if (usedNames.contains(name, Qt::CaseInsensitive)) {
        MessageBoxRes(SeqDialogTextNameExists, SeqDialogTextInputControl, mtWarning);
        return TSequenceNameCheck::Refused;
    }
    return TSequenceNameCheck::Accepted;
}

void CloseSequenceNameDialog(QDialog& dialog, QWidget& nameEdit, const QString& name,
                             const QString& initialName, const QStringList& usedNames)
{
    switch (CheckSequenceDialogName(name, initialName, usedNames, true)) {
    case TSequenceNameCheck::Accepted:
        dialog.done(QDialog::Accepted);
        break;
    case TSequenceNameCheck::Unchanged:
        dialog.done(QDialog::Rejected);
        break;
    case TSequenceNameCheck::Refused:
        // The check has already shown its warning, so only the focus is left to set.
        nameEdit.setFocus();
        break;
    }
}

QStringList DictionaryDefaultLongTexts(const QString& descriptor)
{
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    if (!registration || descriptor.isEmpty())
        return {};
    const TWClass_Dictionary* dictionary = nullptr;
    try {
        dictionary = registration->TryLoadDictionary(descriptor, nullptr);
    } catch (const std::exception&) {
        // A dictionary that cannot be read leaves the list empty.
        return {};
    }
    if (!dictionary)
        return {};
    TBorlexStringList longs;
    dictionary->GetDefaultLongs(longs, {}, UserLanguage(), nullptr);
    QStringList texts;
    for (int i = 0; i < longs.Count(); ++i)
        texts.append(longs.Strings(i));
    return texts;
}

// Qt's parent chain owns the widgets: the group belongs to parent and the buttons to the group, so
// the struct only borrows them. Sharing one parent also makes the radio buttons exclusive, which
// is why checking one is enough to clear the others.
void TSequenceBoundaryGroup::Create(QWidget* parent)
{
    Group = new QGroupBox(LocalizedString(SeqDialogTextBoundaries), parent);
    Group->setObjectName(u"GBBoundaries"_s);
    auto* layout = new QVBoxLayout(Group);
    Single = new QRadioButton(LocalizedString(SeqDialogTextSingleBoundaries), Group);
    Single->setObjectName(u"RBSingleBoundaries"_s);
    Double = new QRadioButton(LocalizedString(SeqDialogTextDoubleBoundaries), Group);
    Double->setObjectName(u"RBDoubleBoundaries"_s);
    User = new QRadioButton(LocalizedString(SeqDialogTextUserBoundaries), Group);
    User->setObjectName(u"RBUserBoundaries"_s);
    layout->addWidget(Single);
    layout->addWidget(Double);
    layout->addWidget(User);
    User->setChecked(true);
}

// A type other than single or double layer selects the user-defined option.
void TSequenceBoundaryGroup::Show(TSVO_DesignProfilType type)
{
    (type == dpt_singleLayer ? Single : type == dpt_doubleLayer ? Double : User)->setChecked(true);
}

TSVO_DesignProfilType TSequenceBoundaryGroup::Type() const
{
    if (Single->isChecked())
        return dpt_singleLayer;
    return Double->isChecked() ? dpt_doubleLayer : dpt_user;
}
