#include "editor/objecteditor/ui/TDlg_SndProfileName.h"

#include "editor/objecteditor/ui/TSequenceDialogSupport.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlg_SndProfileNameDetail {

constexpr uint16_t SndNameTextParameter = 3050;
constexpr uint16_t SndNameTextProfileName = 3356;

} // namespace TDlg_SndProfileNameDetail

using namespace TDlg_SndProfileNameDetail;

TDlg_SndProfileName::TDlg_SndProfileName(const QStringList& usedNames, int32_t captionTextId,
                                         const QString& namesDictionary, const QString& name, QWidget* parent)
    : TBorlexDlgForm(parent), FUsedNames(usedNames), FInitialName(name)
{
    setObjectName(u"TDlg_SndProfileName"_s);
    setWindowTitle(LocalizedString(uint16_t(captionTextId)));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(LocalizedString(SndNameTextParameter) + u':', this));
    ParameterList = new QListWidget(this);
    ParameterList->setObjectName(u"LBParameter"_s);
    ParameterList->addItems(DictionaryDefaultLongTexts(namesDictionary));
    layout->addWidget(ParameterList, 1);
    layout->addWidget(new QLabel(LocalizedString(SndNameTextProfileName) + u':', this));
    NameEdit = new QLineEdit(this);
    NameEdit->setObjectName(u"EDName"_s);
    NameEdit->setMaxLength(MaxSequenceDialogName);
    NameEdit->setText(name);
    layout->addWidget(NameEdit);
    AddOKCancelButtons(layout, ButtonOK, ButtonCancel);
    ButtonOK->setDefault(true);
    // The name follows the entry the user chooses. The list's current entry alone is no choice:
    // the list makes its first entry current when it gets the focus (the dialog shows, a Tab),
    // which would put that entry over the name the dialog was opened with.
    connect(ParameterList, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> chosen = ParameterList->selectedItems();
        if (!chosen.isEmpty())
            NameEdit->setText(chosen.front()->text());
    });
}

QString TDlg_SndProfileName::Name() const
{
    return NameEdit->text().trimmed();
}

void TDlg_SndProfileName::accept()
{
    CloseSequenceNameDialog(*this, *NameEdit, Name(), FInitialName, FUsedNames);
}

bool ExecuteSndProfileNameDialog(const QStringList& usedNames, int32_t captionTextId,
                                 const QString& namesDictionary, QString& name, QWidget* parent)
{
    TDlg_SndProfileName dialog(usedNames, captionTextId, namesDictionary, name,
                               parent ? parent : QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    name = dialog.Name();
    return true;
}
