#include "measurements/ui/TAddParameterGroup.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexEditNotify.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/ui/TUpperCaseValidator.h"
#include "schema/ui/SchemaFrameHooks.h"

#include <QApplication>
#include <QFormLayout>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

TAddParameterGroup::TAddParameterGroup(const TWClass_MeasurementParameterGroup& group, bool isEdit,
                                       QWidget* parent)
    : TBorlexDlgForm(parent), FGroup(TW_Borlex::CreateRoot<TWClass_MeasurementParameterGroup>()),
      FIsEdit(isEdit)
{
    FGroup->AssignClass(&group);
    // Beside the group, so that the other groups of the collection are found.
    FGroup->SetParentBorlex(group.ParentBorlex());
    setObjectName(u"TAddParameterGroup"_s);
    setWindowTitle(LocalizedString(6690));
    resize(380, 130);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    FTbxName = new TBorlexButtonEdit(this);
    FTbxName->setObjectName(u"tbx_NameBtn"_s);
    FTbxName->SetButtonGlyph(btglyph_3Dots);
    FTbxName->SetButtonHint(LocalizedString(1880));
    FTbxName->setText(FGroup->DisplayNameCLDefault());
    form->addRow(LocalizedStringColon(1087), FTbxName);
    FTbxShortName = new TBorlexEdit(this);
    FTbxShortName->setObjectName(u"tbx_ShortName"_s);
    FTbxShortName->setMaxLength(3);
    FTbxShortName->setText(FGroup->Descriptor());
    FTbxShortName->setEnabled(!isEdit && group.Descriptor().isEmpty());
    form->addRow(LocalizedStringColon(7097), FTbxShortName);
    layout->addLayout(form);
    AddOKCancelButtons(layout, FOKButton, FCancelButton);
    FOKButton->setText(LocalizedString(1651));
    FCancelButton->setText(LocalizedString(1652));
    disconnect(FOKButton, nullptr, this, nullptr);
    connect(FOKButton, &QAbstractButton::clicked, this, [this] { Confirm(); });
    // Upper case before the edit takes the text.
    FTbxShortName->setValidator(new TUpperCaseValidator(FTbxShortName));
    FTbxShortName->Notify()->OnRefreshValidationImage = [this](QWidget*, const QString& text, int32_t& image,
                                                               QString& hint) {
        if (FIsEdit) {
            image = -1;
            hint.clear();
            return;
        }
        hint = ShortNameError(text.trimmed());
        image = hint.isEmpty() ? 364 : 93;
    };
    connect(FTbxShortName, &QLineEdit::textChanged, this, [this] {
        FGroup->SetDescriptor(FTbxShortName->text().trimmed());
        Refresh();
    });
    connect(FTbxName, &QLineEdit::textChanged, this, [this] {
        FGroup->SetDisplayNameCLDefault(FTbxName->text().trimmed());
        Refresh();
    });
    FTbxName->OnButtonClick = [this](QObject*) { NameButtonClick(); };
    FTbxShortName->Notify()->DoChange(FTbxShortName->text());
    Refresh();
    if (FGroup->DisplayNameCLDefault().isEmpty())
        FTbxName->setFocus();
}

TAddParameterGroup::~TAddParameterGroup() = default;

QString TAddParameterGroup::ShortNameError(const QString& text) const
{
    if (text.size() != 3)
        return LocalizedStringFmt(1899, {TWVariant(LocalizedString(7097)), TWVariant(3)});
    if (!std::all_of(text.begin(), text.end(),
                     [](QChar ch) { return (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9'); }))
        return LocalizedString(8709);
    const auto* groups = dynamic_cast<const TWClass_MeasurementParameterGroups*>(FGroup->ParentBorlex());
    for (qsizetype i = 0; groups && i < groups->Count(); ++i) {
        const TWClass_MeasurementParameterGroup* other = groups->Group(i);
        if (other && other->Descriptor() == text)
            return LocalizedStringFmt(8612, {TWVariant(text)});
    }
    return QString();
}

void TAddParameterGroup::Refresh()
{
    const bool usable = (FIsEdit || ShortNameError(FTbxShortName->text().trimmed()).isEmpty()) &&
                        !FTbxName->text().trimmed().isEmpty();
    const bool wasEnabled = FOKButton->isEnabled();
    FOKButton->setEnabled(usable);
    if (usable && !wasEnabled && !FIsEdit && !FTbxShortName->hasFocus() && !FTbxName->hasFocus())
        FOKButton->setFocus();
}

void TAddParameterGroup::NameButtonClick()
{
    const QPoint at = mapToGlobal(QPoint(FTbxName->x() + 16, FTbxName->y() + FTbxName->height() + 43));
    if (ExecuteLocalizeStringsDialog(FGroup->DisplayName_LocalizeStrings(), LocalizedString(1880), at))
        Refresh();
}

void TAddParameterGroup::Confirm()
{
    if (!dynamic_cast<const TWClass_MeasurementParameterGroups*>(FGroup->ParentBorlex()))
        return;
    if (!FIsEdit) {
        const QString error = ShortNameError(FGroup->Descriptor());
        if (!error.isEmpty()) {
            MessageDialogText(error, LocalizedString(2787), {mbOK}, mbOK, mtError);
            FTbxShortName->setFocus();
            return;
        }
    }
    if (FGroup->DisplayNameCLDefault().isEmpty())
        return;
    accept();
}

bool TAddParameterGroup::Execute(TWClass_MeasurementParameterGroup& group, bool isEdit, const QPoint& at)
{
    TAddParameterGroup dialog(group, isEdit, QApplication::activeWindow());
    dialog.MoveToPosition(at, ewpt_TopLeft);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    TW_Borlex* parent = group.ParentBorlex();
    group.AssignClass(&dialog.Group());
    group.SetParentBorlex(parent);
    return true;
}

bool TAddParameterGroup::ExecuteAdd(TWClass_MeasurementParameterGroup& group, const QPoint& at)
{
    return Execute(group, false, at);
}

bool TAddParameterGroup::ExecuteEdit(TWClass_MeasurementParameterGroup& group, const QPoint& at)
{
    return Execute(group, true, at);
}
