#include "gui/TDlgInputNameSimple.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TDlgGetName.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TDlgInputNameSimple::TDlgInputNameSimple(uint16_t captionId, const QString& text, int maxLength,
                                         bool required, QWidget* parent)
    : TBorlexDlgForm(parent), FRequired(required)
{
    setObjectName(u"TDlgInputNameSimple"_s);
    setWindowTitle(LocalizedString(captionId));
    auto* layout = new QVBoxLayout(this);
    FEdit = new QLineEdit(this);
    FEdit->setObjectName(u"EditName"_s);
    if (maxLength > 0)
        FEdit->setMaxLength(maxLength);
    FEdit->setText(text);
    FEdit->selectAll();
    FEdit->setMinimumWidth(300);
    layout->addWidget(FEdit);
    AddOKCancelButtons(layout, FButtonOK, FButtonCancel);
    FButtonOK->setDefault(true);
    connect(FEdit, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    UpdateButtons();
}

QString TDlgInputNameSimple::Text() const
{
    return FEdit->text();
}

void TDlgInputNameSimple::UpdateButtons()
{
    FButtonOK->setEnabled(!FRequired || !FEdit->text().trimmed().isEmpty());
}

bool InputNameDialogSimple(uint16_t captionId, QString& name, const QString& defaultName, int maxLength,
                           bool required)
{
    QString entered = name.isEmpty() ? defaultName : name;
    bool changed = false;
    if (!InputNameDialog(captionId, entered, nullptr, required, false, maxLength, changed))
        return false;
    name = entered;
    return true;
}
