/*
 * Builds the form that creates a project in an agency database, fills it once it is shown and
 * writes the project on OK. AcceptWOMClass has to succeed first, because it stores the database
 * that InitAfterShow and ButtonOKClick work on. Prepare then loads the two dictionaries and the
 * defaults and enables OK. ButtonOKClick collects the fields into a TMIRDProjectInput and hands it
 * to TMIRDProjects together with the same dictionaries. A refusal leads back to the field
 * concerned; success adds the tree node and closes the form.
 */
#include "agency/ui/TMethProjectCreateMIRD.h"

#include "agency/projects/TMIRDProjects.h"
#include "agency/ui/IAgencyProjectNodes.h"
#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "dictionaries/TW_DictionaryQuery.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexDateEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexTextButton.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMethProjectCreateMIRDDetail {

constexpr uint16_t TextCaption = 2313;
constexpr uint16_t TextTracing = 2311;
constexpr uint16_t TextGroup = 2044;

} // namespace TMethProjectCreateMIRDDetail

// Only builds the controls: no database is known yet, so everything that needs one waits for
// Prepare, and the window title and tracing caption wait for CreateHintsAndTags.
TMethProjectCreateMIRD::TMethProjectCreateMIRD(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace TMethProjectCreateMIRDDetail;
    resize(520, 520);
    auto* layout = new QVBoxLayout(this);
    FTracingCaption = new TBorlexLabel(this);
    FTracingCaption->setObjectName(u"TracingCaption"_s);
    layout->addWidget(FTracingCaption);
    auto* group = new QGroupBox(this);
    group->setObjectName(u"GBPrj"_s);
    group->setTitle(LocalizedString(TextGroup));
    auto* form = new QFormLayout(group);
    FEDF_PBEZ = new QLineEdit(group);
    FEDF_PBEZ->setObjectName(u"EDF_PBEZ"_s);
    FEDF_PBEZ->setMaxLength(78);
    form->addRow(u"Projektbezeichnung:"_s, FEDF_PBEZ);
    FEDF_VAR = new QLineEdit(group);
    FEDF_VAR->setObjectName(u"EDF_VAR"_s);
    // For display only: Prepare fills it with the object owner, and ButtonOKClick does not read it
    // back.
    FEDF_VAR->setEnabled(false);
    form->addRow(u"verantwortlich:"_s, FEDF_VAR);
    FMemoInh = new QPlainTextEdit(group);
    FMemoInh->setObjectName(u"MemoInh"_s);
    FMemoInh->setTabChangesFocus(true);
    form->addRow(u"Inhalt:"_s, FMemoInh);
    // The memo holds at most the field's 254 characters.
    connect(FMemoInh, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText emits textChanged again, so this handler runs nested once; that inner call
        // finds exactly 254 characters and stops. Pasting 300 characters therefore keeps the first
        // 254. Replacing the text also puts the cursor at the start, hence the move to the end.
        const QString text = FMemoInh->toPlainText();
        if (text.size() > 254) {
            FMemoInh->setPlainText(text.left(254));
            FMemoInh->moveCursor(QTextCursor::End);
        }
    });
    FEDF_Autor = new QLineEdit(group);
    FEDF_Autor->setObjectName(u"EDF_Autor"_s);
    FEDF_Autor->setMaxLength(20);
    form->addRow(u"Autor:"_s, FEDF_Autor);
    FEDDatum = new TBorlexDateEdit(group);
    FEDDatum->setObjectName(u"EDDatum"_s);
    form->addRow(u"Datum:"_s, FEDDatum);
    FEDF_Inst = new TBorlexButtonEdit(group);
    FEDF_Inst->setObjectName(u"EDF_Inst"_s);
    FEDF_Inst->SetCodeSearchButton();
    FEDF_Inst->OnButtonClick = [this](QObject*) { ApplicationRunGuarded([this] { ChooseInstitution(); }); };
    form->addRow(u"Institution"_s, FEDF_Inst);
    for (int i = 0; i < 5; ++i) {
        FEDF_PP[i] = new QComboBox(group);
        // Object names and labels count from 1, the array from 0: FEDF_PP[0] is EDF_PP1 with the
        // label "Profilparameter 1:".
        FEDF_PP[i]->setObjectName(u"EDF_PP"_s + QString::number(i + 1));
        // The user may type a text that is not in the list; ButtonOKClick reads currentText, not
        // an index, so typed text reaches Create too.
        FEDF_PP[i]->setEditable(true);
        form->addRow(u"Profilparameter "_s + QString::number(i + 1) + u':', FEDF_PP[i]);
    }
    layout->addWidget(group, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    FButtonOK = AddTextButton(this, buttons, u"ButtonOK"_s, 1651, BorlexStandardIcon(style(), QStyle::SP_DialogOkButton),
                              LocalizedString(1651));
    FButtonOK->setDefault(true);
    // Enabled near the end of Prepare, so an exception on the way there leaves the form without a
    // usable OK.
    FButtonOK->setEnabled(false);
    TBorlexButton* cancel = AddTextButton(this, buttons, u"ButtonCancel"_s, 1652,
                                          BorlexStandardIcon(style(), QStyle::SP_DialogCancelButton),
                                          LocalizedString(1652));
    layout->addLayout(buttons);
    connect(FButtonOK, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { ButtonOKClick(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

TMethProjectCreateMIRD::~TMethProjectCreateMIRD() = default;

void TMethProjectCreateMIRD::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(TMethProjectCreateMIRDDetail::TextCaption));
    FTracingCaption->SetCaption(LocalizedString(TMethProjectCreateMIRDDetail::TextTracing));
}

// The members are set only after both tests pass, so a non-null FDatabase means that a node was
// accepted. The node itself is kept because the new project's node is added to it later.
bool TMethProjectCreateMIRD::AcceptWOMClass()
{
    TWClass_Database* database = IAgencyProjectNodes::Current().DatabaseOfNode(WOMClass());
    if (!database || !database->WDODatabase())
        return false;
    FDatabaseNode = WOMClass();
    FDatabase = database;
    CreateHintsAndTags();
    return true;
}

void TMethProjectCreateMIRD::InitAfterShow()
{
    if (!FPrepared && FDatabase)
        ApplicationRunGuarded([this] { Prepare(); });
}

void TMethProjectCreateMIRD::Prepare()
{
    // Set before the work, not after it: if a later step throws, the next InitAfterShow does not
    // try again, and OK stays disabled.
    FPrepared = true;
    TPJO_Database& physical = *FDatabase->WDODatabase();
    TMIRDProjects projects(physical);
    projects.CheckProjectTable();
    // Without a registration both dictionaries stay null, and the parameter lists below offer just
    // their empty entry.
    if (TWClass_DictionaryRegistration* registration = DictionaryRegistration()) {
        FInstitutions = registration->CreateInMemDBDic(u"%IMDQZIN"_s, u"Institutionen"_s, FDatabase, QString(),
                                                       u"TEXT"_s, u"INST"_s, u"INSTITUTIONEN"_s, 1);
        FParameters = registration->CreateInMemDBDic(u"%IMDQZPA"_s, u"Parameter"_s, FDatabase, QString(),
                                                     u"PARAM_TEXT"_s, u"PARAM_ID"_s, projects.ParameterTable(), 1);
    }
    FEDF_VAR->setText(projects.ObjectOwner());
    FEDDatum->setDate(QDate::currentDate());
    const bool allowed = projects.ParametersAllowed();
    // The leading empty text becomes the current entry of each list, so no parameter is
    // preselected. Three codes give four entries, the empty one first.
    QStringList longTexts{QString()};
    if (allowed && FParameters) {
        const TWClass_DictionaryCodes* codes = FParameters->Codes();
        for (qsizetype i = 0; i < codes->Count(); ++i)
            longTexts.append(FParameters->SEARCH_DefaultLong(codes->CodeAt(i)->Code(), false));
    }
    for (QComboBox* list : FEDF_PP) {
        list->clear();
        list->addItems(longTexts);
        // Where parameters are not allowed, the lists hold the empty entry alone and are locked,
        // so ButtonOKClick then passes five empty texts.
        list->setEnabled(allowed);
    }
    FButtonOK->setEnabled(true);
    FEDF_PBEZ->setFocus();
}

void TMethProjectCreateMIRD::ChooseInstitution()
{
    QString code;
    // A cancelled search or an empty code leaves the institution field as it was.
    if (!SearchDictionaryCode(FInstitutions, QString(), TSIDOptions(), code) || code.isEmpty())
        return;
    QString longText;
    // The field takes the long text, not the code, and that text is what ButtonOKClick passes on
    // as the institution. If the code has no long text, the earlier content stays.
    if (FInstitutions->SEARCH_DefaultLong(code, longText, false))
        FEDF_Inst->setText(longText);
}

void TMethProjectCreateMIRD::ButtonOKClick()
{
    if (!FDatabase || !FDatabase->WDODatabase())
        return;
    // A date the editor refuses ends the click without a word; it keeps the focus.
    if (!FEDDatum->TextIsDate()) {
        FEDDatum->setFocus();
        return;
    }
    TMIRDProjectInput input;
    input.Name = FEDF_PBEZ->text();
    input.Content = FMemoInh->toPlainText();
    input.Author = FEDF_Autor->text();
    input.Date = FEDDatum->date();
    input.Institution = FEDF_Inst->text();
    // Appends five entries, empty ones included, so that the position in the list stays the number
    // of the profile parameter.
    for (QComboBox* list : FEDF_PP)
        input.Parameters.append(list->currentText());
    const TMIRDCreateResult result = TMIRDProjects(*FDatabase->WDODatabase()).Create(input, FInstitutions, FParameters);
    if (result.Refused != TMIRDProjectField::None) {
        const bool nameMissing = result.Refused == TMIRDProjectField::Name;
        MessageDialogEx(result.Message, result.Caption, {mbOK}, mbOK, nameMissing ? mtError : mtWarning, -1, -1,
                        ewpt_Center);
        // The focus goes to the refused field. The last branch relies on the parameter values of
        // TMIRDProjectField following one another: Parameter3 minus Parameter1 is 2, which selects
        // FEDF_PP[2], labelled "Profilparameter 3:". A new enum value that is not a parameter
        // needs its own branch before it, or the index would leave the array.
        if (nameMissing)
            FEDF_PBEZ->setFocus();
        else if (result.Refused == TMIRDProjectField::Institution)
            FEDF_Inst->setFocus();
        else
            FEDF_PP[static_cast<int>(result.Refused) - static_cast<int>(TMIRDProjectField::Parameter1)]->setFocus();
        // The form stays open with all its input, so the user can correct the field and click OK
        // again.
        return;
    }
    // Reached only when Create refused nothing; the node gets the number that Create returned.
    IAgencyProjectNodes::Current().AddMIRDProjectNode(FDatabaseNode, result.Number, Ext_TrimRightBlanks(input.Name));
    accept();
}
