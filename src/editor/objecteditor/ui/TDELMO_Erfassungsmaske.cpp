/*
 * Shows the construction entries of one object, one at a time, in a form for viewing or editing.
 * The constructor builds the fields, reads the entries and shows the first. From then on each text
 * change is copied into the current entry by TakeEdits, so moving between entries needs no saving
 * step. FCurrent says which entry the fields belong to, and FShowing marks the time when the
 * program itself fills them. ExecuteDELMOMask runs the dialog and writes the entries only after it
 * was accepted in edit mode.
 */
#include "editor/objecteditor/ui/TDELMO_Erfassungsmaske.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "objects/TW_BorlexObject.h"

#include <QDoubleValidator>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDELMO_ErfassungsmaskeDetail {

// The numeric fields in screen order with the entry value each edits.
struct TNumberField
{
    // Serves both as the text on screen and as the key of the field in FEdits, so each label must
    // be unique, also against the material and remark labels.
    const char16_t* Label;
    // A pointer to member lets ShowEntry and TakeEdits handle all numbers in one loop, so a new
    // number needs a row in the table but no further code there.
    double TDELMO_Ausbau::*Value;
};

constexpr TNumberField NumberFields[] = {
    {u"Filter-OK (m):", &TDELMO_Ausbau::FilterTop},
    {u"Filter-UK (m):", &TDELMO_Ausbau::FilterBottom},
    {u"Schlammfang-OK (m):", &TDELMO_Ausbau::SludgeTop},
    {u"Schlammfang-UK (m):", &TDELMO_Ausbau::SludgeBottom},
    {u"Kies-OK (m):", &TDELMO_Ausbau::GravelTop},
    {u"Kies-UK (m):", &TDELMO_Ausbau::GravelBottom},
    {u"Ton-OK (m):", &TDELMO_Ausbau::ClayTop},
    {u"Ton-UK (m):", &TDELMO_Ausbau::ClayBottom},
    {u"Gegenfilter-OK (m):", &TDELMO_Ausbau::CounterTop},
    {u"Gegenfilter-UK (m):", &TDELMO_Ausbau::CounterBottom},
    {u"Schutzrohr-OK (m):", &TDELMO_Ausbau::PipeTop},
    {u"Schutzrohr-UK (m):", &TDELMO_Ausbau::PipeBottom},
    {u"Messpunkt_OK (mNN):", &TDELMO_Ausbau::PointTop},
    {u"Bohrdurchmesser (mm):", &TDELMO_Ausbau::BoreDiameter},
    {u"Ausbaudurchmesser (mm):", &TDELMO_Ausbau::ConstructionDiameter},
};

const QString MaterialLabel = u"Material:"_s;
const QString RemarkLabel = u"Bemerkung:"_s;

// Accepts a comma or a dot as decimal sign: " 12,5 " gives 12.5. An empty or unreadable text, such
// as a lone minus sign while typing, counts as 0.
double ReadNumber(const QString& text)
{
    QString plain = text.trimmed();
    plain.replace(u',', u'.');
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok ? value : 0.0;
}

} // namespace TDELMO_ErfassungsmaskeDetail

using namespace TDELMO_ErfassungsmaskeDetail;

TDELMO_Erfassungsmaske::TDELMO_Erfassungsmaske(TWClass_BorlexObject& object, bool editMode, QWidget* owner)
    : QDialog(owner), FConstruction(object), FEditMode(editMode)
{
    setObjectName(u"TDELMO_Erfassungsmaske"_s);
    setWindowTitle(u"Erfassungsmaske"_s);
    auto* layout = new QVBoxLayout(this);
    auto* header = new QFormLayout;
    // Fields of the object's general data, shown as plain labels for orientation and not editable
    // here.
    const std::pair<const char16_t*, const char16_t*> headerFields[] = {
        {u"TK25:", u"TK25"}, {u"ARNUM:", u"ARNUM"}, {u"Bezeichung:", u"ARFACH"}, {u"Zusatz:", u"KOMMENTAR"}};
    for (const auto& [label, field] : headerFields) {
        auto* value = new QLabel(object.GENDATA_GetFieldContent(QString::fromUtf16(field)), this);
        value->setObjectName(u"LB"_s + QString::fromUtf16(field));
        header->addRow(QString::fromUtf16(label), value);
    }
    layout->addLayout(header);
    auto* form = new QFormLayout;
    for (const TNumberField& field : NumberFields)
        form->addRow(QString::fromUtf16(field.Label), AddEdit(QString::fromUtf16(field.Label), true));
    form->addRow(MaterialLabel, AddEdit(MaterialLabel, false));
    form->addRow(RemarkLabel, AddEdit(RemarkLabel, false));
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    PreviousButton = new QPushButton(u"<"_s, this);
    PreviousButton->setObjectName(u"BTPrevious"_s);
    PreviousButton->setToolTip(LocalizedString(5622));
    NextButton = new QPushButton(u">"_s, this);
    NextButton->setObjectName(u"BTNext"_s);
    NextButton->setToolTip(LocalizedString(5621));
    DeleteButton = new QPushButton(u"X"_s, this);
    DeleteButton->setObjectName(u"BTDelete"_s);
    DeleteButton->setToolTip(LocalizedString(5623));
    OKButton = new QPushButton(u"&OK"_s, this);
    OKButton->setObjectName(u"BTOK"_s);
    CancelButton = new QPushButton(u"Abbrechen"_s, this);
    CancelButton->setObjectName(u"BTCancel"_s);
    for (QPushButton* button : {PreviousButton, NextButton, DeleteButton})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    connect(PreviousButton, &QPushButton::clicked, this, [this] { Previous(); });
    connect(NextButton, &QPushButton::clicked, this, [this] { Next(); });
    connect(DeleteButton, &QPushButton::clicked, this, [this] { DeleteEntry(); });
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // When only viewing, OK and delete are disabled while the arrows still work for leafing
    // through the entries.
    OKButton->setEnabled(FEditMode);
    DeleteButton->setEnabled(FEditMode);
    // Comes after the fields are built, because ShowEntry looks them up in FEdits and uses them at
    // once.
    FConstruction.Read();
    ShowEntry(0);
}

QLineEdit* TDELMO_Erfassungsmaske::AddEdit(const QString& label, bool number)
{
    auto* edit = new QLineEdit(this);
    // Numbered by the labels added so far: the numbers get E0 to E14, the material E15 and the
    // remark E16. Reordering the fields changes these names.
    edit->setObjectName(u"E"_s + QString::number(FOrder.size()));
    if (number) {
        auto* validator = new QDoubleValidator(edit);
        // The C locale makes the dot the decimal sign whatever the system language, matching the
        // text that ShowEntry produces with QString::number. The two decimals match as well.
        validator->setLocale(QLocale::c());
        validator->setDecimals(2);
        edit->setValidator(validator);
    }
    edit->setReadOnly(!FEditMode);
    connect(edit, &QLineEdit::textChanged, this, [this] { TakeEdits(); });
    FEdits.insert(label, edit);
    FOrder.append(label);
    return edit;
}

void TDELMO_Erfassungsmaske::ShowEntry(int index)
{
    // An index outside the list is ignored, and the fields and FCurrent stay as they are.
    if (index < 0 || index >= int(FConstruction.Entries.size()))
        return;
    FCurrent = index;
    const TDELMO_Ausbau& entry = *FConstruction.Entries[size_t(index)];
    // Each setText fires TakeEdits, which reads all fields. Going from entry 0 to 1 without this
    // flag, the first setText would copy the remaining texts of entry 0 into entry 1.
    FShowing = true;
    for (const TNumberField& field : NumberFields)
        FEdits.value(QString::fromUtf16(field.Label))->setText(QString::number(entry.*field.Value, 'f', 2));
    FEdits.value(MaterialLabel)->setText(entry.Material);
    FEdits.value(RemarkLabel)->setText(entry.Remark);
    FShowing = false;
}

void TDELMO_Erfassungsmaske::TakeEdits()
{
    // Besides the filling by ShowEntry, this covers the case that FCurrent points to no entry.
    if (FShowing || FCurrent < 0 || FCurrent >= int(FConstruction.Entries.size()))
        return;
    TDELMO_Ausbau& entry = *FConstruction.Entries[size_t(FCurrent)];
    for (const TNumberField& field : NumberFields)
        entry.*field.Value = ReadNumber(FEdits.value(QString::fromUtf16(field.Label))->text());
    entry.Material = FEdits.value(MaterialLabel)->text();
    entry.Remark = FEdits.value(RemarkLabel)->text();
}

void TDELMO_Erfassungsmaske::Next()
{
    const int count = int(FConstruction.Entries.size());
    if (FCurrent >= count - 1) {
        // Past the last entry a new one is offered, but only in edit mode and only if the current
        // entry is valid, so invalid entries do not pile up. No is the preset answer.
        if (!FEditMode || !FConstruction.Entries[size_t(FCurrent)]->Valid())
            return;
        if (MessageDialogRes(5608, 3189, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
            return;
        FConstruction.AddEntry();
    }
    // With three entries and FCurrent at 2 this asks for entry 3, which is in range only because
    // AddEntry ran before.
    ShowEntry(FCurrent + 1);
}

void TDELMO_Erfassungsmaske::Previous()
{
    // Stops at the first entry instead of wrapping round to the last.
    if (FCurrent > 0)
        ShowEntry(FCurrent - 1);
}

void TDELMO_Erfassungsmaske::DeleteEntry()
{
    // Repeats in the method the rule that the disabled button already sets for the user.
    if (!FEditMode)
        return;
    if (MessageDialogRes(5609, 1086, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    const int removed = FCurrent;
    FConstruction.DeleteEntry(removed);
    // With no entry left the deletions are what the user confirmed: the mask closes with them.
    if (FConstruction.Entries.empty()) {
        // Accepting, unlike rejecting, makes ExecuteDELMOMask call Write, so the deletions reach
        // the object.
        accept();
        return;
    }
    // Shows the entry before the deleted one, or the new first entry if the first was deleted:
    // removing 2 shows 1, removing 0 shows 0. The call also sets FCurrent anew and refills the
    // fields, which still hold the deleted values.
    ShowEntry(std::max(0, removed - 1));
}

bool ExecuteDELMOMask(TWClass_BorlexObject& object, bool editMode, QWidget* owner)
{
    TDELMO_Erfassungsmaske mask(object, editMode, owner);
    // True means that Write was called. After a cancel, or when only viewing, it is not called and
    // the result is false.
    if (mask.exec() != QDialog::Accepted || !editMode)
        return false;
    mask.Construction().Write();
    return true;
}
