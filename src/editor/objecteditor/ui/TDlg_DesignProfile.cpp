#include "editor/objecteditor/ui/TDlg_DesignProfile.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlg_DesignProfileDetail {

constexpr uint16_t DesignProfileTextCaption = 3355;
constexpr uint16_t DesignProfileTextParameter = 3050;
constexpr uint16_t DesignProfileTextProfileName = 3356;

} // namespace TDlg_DesignProfileDetail

using namespace TDlg_DesignProfileDetail;

TDlg_DesignProfile::TDlg_DesignProfile(const QStringList& usedNames, bool lockBoundaries, QWidget* parent)
    : TBorlexDlgForm(parent), FUsedNames(usedNames)
{
    setObjectName(u"TDlg_DesignProfile"_s);
    setWindowTitle(LocalizedString(DesignProfileTextCaption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(LocalizedString(DesignProfileTextParameter) + u':', this));
    ParameterList = new QListWidget(this);
    ParameterList->setObjectName(u"LBParameter"_s);
    ParameterList->addItems(DictionaryDefaultLongTexts(u"W1SNDNAM"_s));
    layout->addWidget(ParameterList, 1);
    layout->addWidget(new QLabel(LocalizedString(DesignProfileTextProfileName) + u':', this));
    NameEdit = new QLineEdit(this);
    NameEdit->setObjectName(u"EDName"_s);
    NameEdit->setMaxLength(MaxSequenceDialogName);
    layout->addWidget(NameEdit);
    Boundaries.Create(this);
    Boundaries.Group->setEnabled(!lockBoundaries);
    layout->addWidget(Boundaries.Group);
    AddOKCancelButtons(layout, ButtonOK, ButtonCancel);
    ButtonOK->setDefault(true);
    connect(ParameterList, &QListWidget::currentTextChanged, this,
            [this](const QString& text) { NameEdit->setText(text); });
}

QString TDlg_DesignProfile::Name() const
{
    return NameEdit->text().trimmed();
}

void TDlg_DesignProfile::accept()
{
    if (CheckSequenceDialogName(Name(), QString(), FUsedNames, false) == TSequenceNameCheck::Accepted)
        TBorlexDlgForm::accept();
    else
        NameEdit->setFocus();
}

bool ExecuteDesignProfileDialog(const QStringList& usedNames, bool lockBoundaries, QString& name,
                                TSVO_DesignProfilType& type, QWidget* parent)
{
    TDlg_DesignProfile dialog(usedNames, lockBoundaries, parent ? parent : QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    name = dialog.Name();
    type = dialog.Boundaries.Type();
    return true;
}
