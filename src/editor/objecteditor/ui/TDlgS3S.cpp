/*
 * Shows one register record of a data sequence for viewing or editing. The constructor copies the
 * fields into the controls and translates the method code into its dictionary text; accept()
 * translates the text back and writes the fields. The record is held by reference, so it must
 * outlive the dialog, and it stays untouched until accept() has passed its checks. Cancel
 * therefore has nothing to undo.
 */
#include "editor/objecteditor/ui/TDlgS3S.h"

#include "commands/TW_MessageDialogs.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "editor/objecteditor/ui/TSequenceDialogSupport.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "gui/TBorlexButton.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Record.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgS3SDetail {

constexpr uint16_t S3STextCaption = 2310;
constexpr uint16_t S3STextInputControl = 1635;

// The fields of the register record.
enum TS3SField : int
{
    // These numbers go to the record's getters and setters as field positions, so they must match
    // the layout of the register table.
    S3SCompany = 4,
    S3SDate = 5,
    S3SStartDepth = 6,
    S3SEndDepth = 7,
    S3SMethod = 8,
    S3SNote = 9,
    S3SResult = 10,
};

const QString MethodDictionary = u"S3LOGART"_s;

// Null when there is no registration or loading throws. The constructor then shows the bare code,
// and accept() refuses any method text that is not empty.
const TWClass_Dictionary* MethodCodes()
{
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    if (!registration)
        return nullptr;
    try {
        return registration->TryLoadDictionary(MethodDictionary, nullptr);
    } catch (const std::exception&) {
        return nullptr;
    }
}

QLineEdit* S3SEdit(QWidget* parent, const QString& name, const QString& text, bool editMode)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setText(text);
    edit->setEnabled(editMode);
    return edit;
}

} // namespace TDlgS3SDetail

using namespace TDlgS3SDetail;

TDlgS3S::TDlgS3S(TWClass_Record& record, bool editMode, QWidget* parent)
    : TBorlexDlgForm(parent), FRecord(record)
{
    setObjectName(u"TDlgS3S"_s);
    setWindowTitle(LocalizedString(S3STextCaption));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    CompanyEdit = S3SEdit(this, u"EDCompany"_s, record.GetValue(S3SCompany), editMode);
    form->addRow(u"Messfirma:"_s, CompanyEdit);
    // An empty date field is shown as empty text instead of being converted.
    DateEdit =
        S3SEdit(this, u"EDDate"_s,
                record.GetValueEmpty(S3SDate) ? QString() : Ext_DateToLocalText(record.GetValueDate(S3SDate)),
                editMode);
    form->addRow(u"Datum der Messung:"_s, DateEdit);
    StartDepthEdit = S3SEdit(this, u"EDStartDepth"_s, record.GetValue(S3SStartDepth), editMode);
    form->addRow(u"Anfang der Messung:"_s, StartDepthEdit);
    form->addRow(QString(), new QLabel(u"in m. unter Ansatzpunkt"_s, this));
    EndDepthEdit = S3SEdit(this, u"EDEndDepth"_s, record.GetValue(S3SEndDepth), editMode);
    form->addRow(u"Ende der Messung:"_s, EndDepthEdit);
    form->addRow(QString(), new QLabel(u"in m. unter Ansatzpunkt"_s, this));
    MethodList = new QComboBox(this);
    MethodList->setObjectName(u"CBMethod"_s);
    // The user can type text that is not in the list, which is why accept() looks the method up
    // again.
    MethodList->setEditable(true);
    MethodList->addItems(DictionaryDefaultLongTexts(MethodDictionary));
    const QString code = record.GetValue(S3SMethod);
    const TWClass_Dictionary* methods = MethodCodes();
    // The record holds the code, the user sees the long text. An empty code, or one without a
    // dictionary to translate it, is shown as it is.
    MethodList->setCurrentText(code.isEmpty() || !methods ? code : methods->SEARCH_DefaultLong(code, false));
    MethodList->setEnabled(editMode);
    form->addRow(u"Messmethode:"_s, MethodList);
    NoteEdit = S3SEdit(this, u"EDNote"_s, record.GetValue(S3SNote), editMode);
    form->addRow(u"Notiz, Bemerkung zur Messung, Messeinheit:"_s, NoteEdit);
    ResultEdit = S3SEdit(this, u"EDResult"_s, record.GetValue(S3SResult), editMode);
    form->addRow(u"Ergebnis der Messung:"_s, ResultEdit);
    AddOKCancelButtons(layout, ButtonOK, ButtonCancel);
    // In view mode the fields are disabled as well, and closing goes through Cancel.
    ButtonOK->setEnabled(editMode);
}

// Overridden so that the input is checked before the dialog closes: a return without calling the
// base class keeps it open.
void TDlgS3S::accept()
{
    const double date = Ext_StrToDateLocal(DateEdit->text().trimmed());
    // Without a valid date the record stays as it was.
    if (date == 0) {
        TBorlexDlgForm::accept();
        return;
    }
    const QString methodText = MethodList->currentText().trimmed();
    QString code;
    // An empty method is allowed and is stored as an empty code.
    if (!methodText.isEmpty()) {
        const TWClass_Dictionary* methods = MethodCodes();
        if (!methods || !methods->SEARCH_CodeStringByDefaultLong(methodText, code)) {
            MessageDialogText(ListEntryNotAllowedMessage(true), LocalizedString(S3STextInputControl), {mbOK},
                              mbOK, mtWarning);
            // The user can correct the entry at once; nothing has been written to the record so
            // far.
            MethodList->setFocus();
            return;
        }
    }
    // Writing starts after the last check, so a refused method cannot leave the record half
    // changed.
    FRecord.SetValue(S3SCompany, CompanyEdit->text());
    FRecord.SetValueDate(S3SDate, date);
    FRecord.SetValue(S3SStartDepth, StartDepthEdit->text().trimmed());
    FRecord.SetValue(S3SEndDepth, EndDepthEdit->text().trimmed());
    FRecord.SetValue(S3SMethod, code);
    FRecord.SetValue(S3SNote, NoteEdit->text());
    FRecord.SetValue(S3SResult, ResultEdit->text());
    // Marks a record that was merely read as changed. One in any other state keeps that state.
    if (FRecord.RecordState() == trst_read)
        FRecord.SetRecordState(trst_update);
    TBorlexDlgForm::accept();
}

// Without a register record for the table no dialog appears. The result of exec() is not needed,
// because accept() has already written into the object's record.
void ExecuteS3SDialog(TWClass_BorlexObject& object, const QString& tableDescriptor, bool editMode,
                      QWidget* parent)
{
    TWClass_Record* record = object.DATASEQ_ReturnSndRegRecord(tableDescriptor);
    if (!record)
        return;
    TDlgS3S dialog(*record, editMode, parent ? parent : QApplication::activeWindow());
    dialog.exec();
}
