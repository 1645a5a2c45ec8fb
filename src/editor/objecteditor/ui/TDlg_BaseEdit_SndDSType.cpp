#include "editor/objecteditor/ui/TDlg_BaseEdit_SndDSType.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "schema/units/TW_UnitSystemsHolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlg_BaseEdit_SndDSTypeDetail {

constexpr uint16_t SndDSTypeTextName = 1087;
constexpr uint16_t SndDSTypeTextSequenceType = 8697;
constexpr uint16_t SndDSTypeTextSequenceName = 8702;
constexpr uint16_t SndDSTypeTextDisplayName = 5519;
constexpr uint16_t SndDSTypeTextUserDefined = 1219;
constexpr uint16_t SndDSTypeTextUserDefinedHint = 8703;
// The sequence name field holds 150 characters, the longest kind prefix included.
constexpr int SndDSTypeMaxName = 144;
constexpr int32_t SndDSTypeDesignProfileKind = 2;

} // namespace TDlg_BaseEdit_SndDSTypeDetail

using namespace TDlg_BaseEdit_SndDSTypeDetail;

TDlg_BaseEdit_SndDSType::TDlg_BaseEdit_SndDSType(const QStringList& usedNames, int32_t captionTextId,
                                                 const TWClass_DataSequenceTypesHolder* holder,
                                                 TSVO_DesignProfilType designProfileType, int32_t kind,
                                                 const QString& name, QWidget* parent)
    : TBorlexDlgForm(parent), FUsedNames(usedNames), FInitialName(name), FDesignProfileType(designProfileType)
{
    setObjectName(u"TDlg_BaseEdit_SndDSType"_s);
    setWindowTitle(LocalizedString(uint16_t(captionTextId)));
    if (holder)
        FTypes = IBorlexDataSequenceTypes::Current().TypesOfKind(*holder, kind, CurrentUserUnitSystemGUID());
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(LocalizedString(SndDSTypeTextName), this);
    auto* form = new QFormLayout(group);
    TypeList = new QComboBox(group);
    TypeList->setObjectName(u"CBType"_s);
    form->addRow(LocalizedString(SndDSTypeTextSequenceType) + u':', TypeList);
    NameList = new QComboBox(group);
    NameList->setObjectName(u"CBName"_s);
    form->addRow(LocalizedString(SndDSTypeTextSequenceName) + u':', NameList);
    UserDefined = new QCheckBox(LocalizedString(SndDSTypeTextUserDefined), group);
    UserDefined->setObjectName(u"CBUserDefined"_s);
    UserDefined->setToolTip(LocalizedString(SndDSTypeTextUserDefinedHint));
    form->addRow(QString(), UserDefined);
    NameEdit = new QLineEdit(group);
    NameEdit->setObjectName(u"EDName"_s);
    NameEdit->setMaxLength(SndDSTypeMaxName);
    NameEdit->setText(name);
    form->addRow(LocalizedString(SndDSTypeTextDisplayName) + u':', NameEdit);
    layout->addWidget(group);
    Boundaries.Create(this);
    Boundaries.Show(designProfileType);
    layout->addWidget(Boundaries.Group);
    // The boundaries belong to a new design profile only; the form is shorter without them.
    Boundaries.Group->setVisible(kind == SndDSTypeDesignProfileKind && designProfileType != dpt_rename);
    AddOKCancelButtons(layout, ButtonOK, ButtonCancel);
    ButtonOK->setDefault(true);

    if (FTypes.empty()) {
        UserDefined->setChecked(true);
        UserDefined->setEnabled(false);
    } else if (designProfileType == dpt_rename) {
        UserDefined->setChecked(true);
    }
    FillLists();
    FShowing = false;
    connect(TypeList, &QComboBox::currentIndexChanged, this, &TDlg_BaseEdit_SndDSType::TypeChosen);
    connect(NameList, &QComboBox::currentIndexChanged, this, &TDlg_BaseEdit_SndDSType::NameChosen);
    connect(UserDefined, &QCheckBox::toggled, this, &TDlg_BaseEdit_SndDSType::UserDefinedToggled);
}

void TDlg_BaseEdit_SndDSType::FillLists()
{
    const bool wasShowing = FShowing;
    FShowing = true;
    TypeList->clear();
    NameList->clear();
    const bool userDefined = UserDefined->isChecked();
    if (!userDefined) {
        for (const TDataSequenceTypeEntry& type : FTypes)
            TypeList->addItem(type.Unit.isEmpty() ? type.Name : type.Name + u" ["_s + type.Unit + u']');
        if (!FTypes.empty()) {
            TypeList->setCurrentIndex(0);
            NameList->addItems(FTypes.front().DisplayNames);
            NameList->setCurrentIndex(FTypes.front().Names.isEmpty() ? -1 : 0);
            if (!FTypes.front().Names.isEmpty())
                NameEdit->setText(FTypes.front().Names.front());
        }
    }
    NameEdit->setEnabled(userDefined);
    TypeList->setEnabled(!userDefined);
    NameList->setEnabled(!userDefined);
    FShowing = wasShowing;
}

void TDlg_BaseEdit_SndDSType::TypeChosen(int index)
{
    if (FShowing || UserDefined->isChecked() || index < 0 || index >= int(FTypes.size()))
        return;
    const TDataSequenceTypeEntry& type = FTypes[size_t(index)];
    FShowing = true;
    NameList->clear();
    NameList->addItems(type.DisplayNames);
    NameList->setCurrentIndex(type.Names.isEmpty() ? -1 : 0);
    FShowing = false;
    if (!type.Names.isEmpty())
        NameEdit->setText(type.Names.front());
}

void TDlg_BaseEdit_SndDSType::NameChosen(int index)
{
    if (FShowing || UserDefined->isChecked())
        return;
    const int typeIndex = TypeList->currentIndex();
    if (typeIndex < 0 || typeIndex >= int(FTypes.size()))
        return;
    const QStringList& names = FTypes[size_t(typeIndex)].Names;
    if (index >= 0 && index < names.size())
        NameEdit->setText(names[index]);
}

void TDlg_BaseEdit_SndDSType::UserDefinedToggled(bool ticked)
{
    if (ticked)
        NameEdit->setText(LocalizedString(SndDSTypeTextUserDefined));
    FillLists();
}

QString TDlg_BaseEdit_SndDSType::Name() const
{
    return NameEdit->text().trimmed();
}

TSVO_DesignProfilType TDlg_BaseEdit_SndDSType::DesignProfileType() const
{
    return Boundaries.Group->isVisibleTo(this) ? Boundaries.Type() : FDesignProfileType;
}

void TDlg_BaseEdit_SndDSType::accept()
{
    CloseSequenceNameDialog(*this, *NameEdit, Name(), FInitialName, FUsedNames);
}

bool ExecuteSndDSTypeDialog(const QStringList& usedNames, int32_t captionTextId,
                            const TWClass_DataSequenceTypesHolder* holder,
                            TSVO_DesignProfilType& designProfileType, int32_t kind, QString& name,
                            QWidget* parent)
{
    TDlg_BaseEdit_SndDSType dialog(usedNames, captionTextId, holder, designProfileType, kind, name,
                                   parent ? parent : QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    name = dialog.Name();
    designProfileType = dialog.DesignProfileType();
    return true;
}
