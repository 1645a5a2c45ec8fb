#include "gui/TDlgGetName.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "gui/TBorlexButton.h"

#include <QApplication>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace TDlgGetNameDetail {

constexpr uint16_t TextNameRequired = 1643;
constexpr uint16_t TextNameExists = 1644;
constexpr uint16_t TextInputControl = 1635;

QString WithoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace TDlgGetNameDetail

TDlgGetName::TDlgGetName(uint16_t captionId, const QString& proposal, const QStringList* names, bool required,
                         bool newNameRequired, int maxLength, QWidget* parent)
    // The entry is checked on OK, so the button stays enabled.
    : TDlgInputNameSimple(captionId, proposal, maxLength, false, parent), FProposal(proposal), FNames(names),
      FRequired(required), FNewNameRequired(newNameRequired)
{
    setObjectName(u"TDlgGetName"_s);
    disconnect(ButtonOK(), &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonOK(), &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { CheckOK(); }); });
}

void TDlgGetName::CheckOK()
{
    using namespace TDlgGetNameDetail;
    const QString text = WithoutTrailingBlanks(Edit()->text());
    if (text.isEmpty() && FRequired) {
        MessageBoxRes(TextNameRequired, TextInputControl, mtWarning);
        return;
    }
    if (text != FProposal || FNewNameRequired) {
        if (FNames && FNames->contains(text, Qt::CaseInsensitive)) {
            MessageBoxRes(TextNameExists, TextInputControl, mtWarning);
            return;
        }
    }
    if (CanAccept && !CanAccept(text))
        return;
    FName = text;
    accept();
}

bool InputNameDialog(uint16_t captionId, QString& name, const QStringList* names, bool required,
                     bool newNameRequired, int maxLength, bool& changed)
{
    return InputNameDialog(captionId, name, names, required, newNameRequired, maxLength, changed, {});
}

bool InputNameDialog(uint16_t captionId, QString& name, const QStringList* names, bool required,
                     bool newNameRequired, int maxLength, bool& changed,
                     const std::function<bool(const QString& name)>& canAccept)
{
    changed = false;
    TDlgGetName dialog(captionId, name, names, required, newNameRequired, maxLength, QApplication::activeWindow());
    dialog.CanAccept = canAccept;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    changed = dialog.Name() != name;
    name = dialog.Name();
    return true;
}
