/*
 * Asks in a modal dialog how a template is to be used and hands the answer back as one enum value.
 * The constructor lays out two exclusive radio buttons and a name field and ties the field to the
 * second button. AskTemplateUse owns the dialog on its stack, puts the proposed name in, runs it
 * and reads the controls while they still exist. The caller's name is written on one path alone,
 * the accepted new document.
 */
#include "gis/ui/TDlg_VEZO_PrintTemplate.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgVEZOPrintTemplateDetail {

constexpr uint16_t TextEditGraphic = 2315;
constexpr uint16_t TextName = 2051;
constexpr uint16_t TextCreateNewGraphic = 11906;
constexpr uint16_t TextSaveAsDocument = 11907;
constexpr uint16_t TextTemplateNote = 11908;
// The length of an archive document's name.
constexpr int MaxNameLength = 40;

} // namespace TDlgVEZOPrintTemplateDetail

TDlg_VEZO_PrintTemplate::TDlg_VEZO_PrintTemplate(QWidget* parent) : TBorlexDlgForm(parent)
{
    using namespace TDlgVEZOPrintTemplateDetail;
    setObjectName(u"TDlg_VEZO_PrintTemplate"_s);
    setWindowTitle(LocalizedString(TextEditGraphic));
    auto* layout = new QVBoxLayout(this);
    FRBGrf = new QRadioButton(LocalizedString(TextCreateNewGraphic), this);
    FRBGrf->setObjectName(u"RBGrf"_s);
    FRBGrf->setChecked(true);
    FRBADC = new QRadioButton(LocalizedString(TextSaveAsDocument), this);
    FRBADC->setObjectName(u"RBADC"_s);
    layout->addWidget(FRBGrf);
    layout->addWidget(FRBADC);
    auto* nameRow = new QFormLayout();
    FEDName = new QLineEdit(this);
    FEDName->setObjectName(u"ED_Name"_s);
    FEDName->setMaxLength(MaxNameLength);
    // Matches the button checked above. The connection below reacts to changes only, so the first
    // state has to be set by hand.
    FEDName->setEnabled(false);
    nameRow->addRow(LocalizedStringColon(TextName), FEDName);
    layout->addLayout(nameRow);
    auto* note = new QLabel(LocalizedString(TextTemplateNote), this);
    note->setObjectName(u"LBNote"_s);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch(1);
    AddOKCancelButtons(layout, FButtonOK, FButtonCancel);
    // The signal carries the new checked state: picking the other button unchecks this one and so
    // disables the field, but its text stays.
    connect(FRBADC, &QRadioButton::toggled, FEDName, &QWidget::setEnabled);
    resize(420, 190);
}

TVEZOTemplateUse AskTemplateUse(QString& name)
{
    TDlg_VEZO_PrintTemplate dialog(QApplication::activeWindow());
    // The field's length limit applies here too: a proposed name of 45 characters shows its first
    // 40.
    dialog.EDName()->setText(name);
    dialog.MoveToParentCenter();
    if (dialog.exec() != QDialog::Accepted)
        return vtu_Cancelled;
    if (dialog.RBGrf()->isChecked())
        return vtu_NewGraphic;
    name = dialog.EDName()->text();
    return vtu_NewDocument;
}
