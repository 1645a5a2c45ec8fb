/*
 * Lets the user choose how the rows of an import source are laid out and, for the long layout,
 * which columns hold groups, parameter and value. The dialog edits the caller's settings directly:
 * choosing a format writes it at once, and OK writes the fields while checking them.
 * ExecuteDataSourceOptions therefore copies the settings before creating the dialog, puts them
 * back unless the dialog was accepted, and reports whether anything really changed. Creating the
 * dialog directly gives no such undo.
 */
#include "import/ui/TDlg_BorlexImport_DataSourceOptions.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "measurements/import/TW_GMesImportDataSource.h"
#include "measurements/import/TW_GMesImportDataSourceLDM.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace TDlgDataSourceOptionsDetail {

constexpr uint16_t TextCaption = 8969; // "Format options"
constexpr uint16_t TextHint = 8970;
// The position in this array is also the index of the radio button and is cast to
// TGMesImportFormat, so the order must follow the values of that enum.
constexpr uint16_t TextFormats[3] = {6107, 6108, 7807}; // by row, by column, Octoware
constexpr uint16_t TextGroupFields = 8961;
constexpr uint16_t TextParameterField = 8963;
constexpr uint16_t TextValueField = 8964;
constexpr uint16_t TextColumns = 1577;
constexpr uint16_t TextImportFormat = 8960;
constexpr uint16_t TextNoGroupField = 8962;
constexpr uint16_t TextNoParameterField = 8965;
constexpr uint16_t TextNotAGroupField = 8966;
constexpr uint16_t TextNoValueField = 8967;

// Holds the four settings the dialog can change. The defaulted comparison goes member by member;
// the groups are compared as one text, so the same groups in another order count as a change. A
// setting added to the dialog must be added here too, or cancelling will not undo it.
struct TSettingsState
{
    TGMesImportFormat Format = gmipfo_sdm;
    QString Groups;
    QString Parameter;
    QString Value;
    bool operator==(const TSettingsState&) const = default;
};

TSettingsState StateOf(const TWClass_GMesImportDataSource& settings)
{
    const TWClass_GMesImportDataSourceLDM& ldm = *settings.OptionsLDM();
    // A missing group list is read as empty text, the same as a list without entries.
    return {settings.ImportFormat(), ldm.GroupFields() ? ldm.GroupFields()->Text() : QString(),
            ldm.ParameterField(), ldm.ValueField()};
}

void Restore(TWClass_GMesImportDataSource& settings, const TSettingsState& state)
{
    settings.SetImportFormat(state.Format);
    TWClass_GMesImportDataSourceLDM& ldm = *settings.OptionsLDM();
    ldm.GroupFields()->SetText(state.Groups);
    ldm.SetParameterField(state.Parameter);
    ldm.SetValueField(state.Value);
}

} // namespace TDlgDataSourceOptionsDetail

TDlg_BorlexImport_DataSourceOptions::TDlg_BorlexImport_DataSourceOptions(
    TWClass_GMesImportDataSource& settings, const TWClass_FieldDefs* structure,
    TBorlexImportFileType fileType, QWidget* parent)
    : TBorlexDlgForm(parent), FSettings(settings)
{
    namespace D = TDlgDataSourceOptionsDetail;
    setObjectName(u"Dlg_BorlexImport_DataSourceOptions"_s);
    setWindowTitle(LocalizedString(D::TextCaption));
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(LocalizedString(D::TextHint), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    const QString formatNames[3] = {u"RBTableByRow"_s, u"RBTableByColumn"_s, u"RBOctoware"_s};
    for (int i = 0; i < 3; ++i) {
        FFormats[i] = new QRadioButton(LocalizedString(D::TextFormats[i]), this);
        FFormats[i]->setObjectName(formatNames[i]);
        layout->addWidget(FFormats[i]);
    }
    // Octoware can be chosen for text files only. The choice of the initial format below tests
    // this enabled state, so it has to be set first.
    FFormats[gmipfo_octoware]->setEnabled(fileType == wift_txt);

    QStringList names;
    // A null structure gives no names: the group list is then empty and both combo boxes offer
    // only the blank entry.
    for (qsizetype i = 0; structure && i < structure->Count(); ++i)
        names.append(structure->FieldDef(i)->Field_Name());
    const TWClass_GMesImportDataSourceLDM& ldm = *settings.OptionsLDM();
    auto* grid = new QGridLayout();
    FLBGroupFields = new QLabel(LocalizedStringColon(D::TextGroupFields), this);
    grid->addWidget(FLBGroupFields, 0, 0, Qt::AlignTop);
    FCLGroupFields = new QListWidget(this);
    FCLGroupFields->setObjectName(u"CLGroupFields"_s);
    FCLGroupFields->setToolTip(LocalizedString(D::TextColumns));
    FCLGroupFields->setAccessibleName(LocalizedString(D::TextColumns));
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(name, FCLGroupFields);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        const bool grouped = ldm.GroupFields() && ldm.GroupFields()->HasString(name, true);
        item->setCheckState(grouped ? Qt::Checked : Qt::Unchecked);
    }
    grid->addWidget(FCLGroupFields, 0, 1);
    // The combo boxes list the fields alphabetically, ignoring case, while the group list keeps
    // the column order of the source.
    QStringList sorted = names;
    sorted.sort(Qt::CaseInsensitive);
    FLBParameterField = new QLabel(LocalizedStringColon(D::TextParameterField), this);
    grid->addWidget(FLBParameterField, 1, 0);
    FCBParameterField = new QComboBox(this);
    FCBParameterField->setObjectName(u"CBParameterField"_s);
    // The blank entry stands for "not chosen". If the stored field is not a column of this source,
    // setCurrentText finds no match and the blank entry stays current, which the OK check then
    // refuses.
    FCBParameterField->addItem(QString());
    FCBParameterField->addItems(sorted);
    FCBParameterField->setCurrentText(ldm.ParameterField());
    grid->addWidget(FCBParameterField, 1, 1);
    FLBValueField = new QLabel(LocalizedStringColon(D::TextValueField), this);
    grid->addWidget(FLBValueField, 2, 0);
    FCBValueField = new QComboBox(this);
    FCBValueField->setObjectName(u"CBValueField"_s);
    FCBValueField->addItem(QString());
    FCBValueField->addItems(sorted);
    FCBValueField->setCurrentText(ldm.ValueField());
    grid->addWidget(FCBValueField, 2, 1);
    layout->addLayout(grid, 1);

    AddOKCancelButtons(layout, FBtOK, FBtCancel);
    // The ampersand marks the shortcut letter in a button text; a tooltip would show it as a
    // character.
    FBtOK->setToolTip(FBtOK->text().remove(u'&'));
    FBtOK->setIcon(GlyphButtonIcon(GlyphI_OK));
    FBtOK->setDefault(true);
    FBtCancel->setToolTip(FBtCancel->text().remove(u'&'));
    FBtCancel->setIcon(GlyphButtonIcon(GlyphI_CancelWork));
    AddHelpButton(layout);
    // The OK button comes connected to accept. If that connection stayed, the dialog would close
    // even when ButtonOKClick refuses the input.
    disconnect(FBtOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FBtOK, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { ButtonOKClick(); }); });

    TGMesImportFormat format = settings.ImportFormat();
    // The range test comes first because the format is used as an array index. A format whose
    // button is disabled, such as Octoware for a workbook, falls back to gmipfo_sdm.
    if (format > gmipfo_octoware || !FFormats[format]->isEnabled())
        format = gmipfo_sdm;
    // Checked before the toggled signals are connected, so this does not call FormatClicked; the
    // call at the end of the constructor does so once.
    FFormats[format]->setChecked(true);
    for (QRadioButton* button : FFormats)
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            // Switching formats toggles two buttons, the old one off and the new one on; only the
            // second is acted on.
            if (checked)
                ApplicationRunGuarded([this] { FormatClicked(); });
        });
    // Also writes a fallback format into the settings. If Octoware was stored and the source is
    // not a text file, confirming without any input still counts as a change.
    FormatClicked();
}

void TDlg_BorlexImport_DataSourceOptions::FormatClicked()
{
    for (int i = 0; i < 3; ++i)
        if (FFormats[i]->isChecked())
            FSettings.SetImportFormat(static_cast<TGMesImportFormat>(i));
    // The field controls matter only for the long layout. In the other formats they keep their
    // contents but are disabled, and OK does not read them.
    const bool longLayout = FSettings.ImportFormat() == gmipfo_ldm;
    for (QWidget* control :
         {static_cast<QWidget*>(FLBGroupFields), static_cast<QWidget*>(FCLGroupFields),
          static_cast<QWidget*>(FLBParameterField), static_cast<QWidget*>(FCBParameterField),
          static_cast<QWidget*>(FLBValueField), static_cast<QWidget*>(FCBValueField)})
        control->setEnabled(longLayout);
}

// Shows the reason and moves the focus to the control to correct, if one is given. It does not
// close the dialog; callers must return right after it so that accept is not reached.
void TDlg_BorlexImport_DataSourceOptions::Refuse(const QString& text, QWidget* focus)
{
    namespace D = TDlgDataSourceOptionsDetail;
    MessageBoxTextAt(text, LocalizedString(D::TextImportFormat), mtInformation, -1, -1);
    if (focus)
        focus->setFocus();
}

void TDlg_BorlexImport_DataSourceOptions::ButtonOKClick()
{
    namespace D = TDlgDataSourceOptionsDetail;
    // The other formats need no fields, so the stored group, parameter and value fields stay
    // untouched.
    if (FSettings.ImportFormat() != gmipfo_ldm) {
        accept();
        return;
    }
    TWClass_GMesImportDataSourceLDM& ldm = *FSettings.OptionsLDM();
    QStringList groups;
    for (int i = 0; i < FCLGroupFields->count(); ++i)
        if (FCLGroupFields->item(i)->checkState() == Qt::Checked)
            groups.append(FCLGroupFields->item(i)->text());
    // Each choice is stored before it is checked, so after a refusal the settings hold the
    // rejected value until the next OK or until cancelling restores the old state.
    ldm.GroupFields()->SetText(groups.join(u"\r\n"_s));
    if (groups.isEmpty()) {
        Refuse(LocalizedString(D::TextNoGroupField), FCLGroupFields);
        return;
    }
    const QString parameter = FCBParameterField->currentText();
    ldm.SetParameterField(parameter);
    // With the groups "Site" and "Date", the parameter "Date" is refused, as is a blank one. With
    // the parameter "Name" accepted, the value field may then be none of "Site", "Date" and
    // "Name". The names are compared exactly, including case.
    if (parameter.isEmpty() || groups.contains(parameter)) {
        Refuse(LocalizedString(D::TextNoParameterField) + u"\r\n"_s + LocalizedString(D::TextNotAGroupField),
               FCBParameterField);
        return;
    }
    const QString value = FCBValueField->currentText();
    ldm.SetValueField(value);
    // The value column is neither a group column nor the parameter's name.
    if (value.isEmpty() || groups.contains(value) || value == parameter) {
        Refuse(LocalizedString(D::TextNoValueField) + u"\r\n"_s + LocalizedString(D::TextNotAGroupField),
               FCBValueField);
        return;
    }
    accept();
}

bool ExecuteDataSourceOptions(QWidget* parent, TWClass_GMesImportDataSource& settings,
                              const TWClass_FieldDefs* structure, TBorlexImportFileType fileType)
{
    namespace D = TDlgDataSourceOptionsDetail;
    // Must be taken before the dialog is created, because its constructor can already write a
    // different format into the settings.
    const D::TSettingsState before = D::StateOf(settings);
    auto dialog =
        std::make_unique<TDlg_BorlexImport_DataSourceOptions>(settings, structure, fileType, parent);
    dialog->MoveToParentCenter();
    if (dialog->exec() != QDialog::Accepted) {
        D::Restore(settings, before);
        return false;
    }
    // False means either cancelled or confirmed without a difference, so a caller need not reload
    // its data in either case.
    return !(D::StateOf(settings) == before);
}
