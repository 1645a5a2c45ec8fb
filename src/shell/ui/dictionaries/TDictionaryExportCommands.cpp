/*
 * Copies file dictionaries into a database, one or all of them, and shows or edits the table and
 * field names of a database dictionary. Both exports take the same path: TDictionaryExportTarget
 * opens the chosen target, the dictionary code writes into the database it returns, and an
 * explicit Close ends the work, with the destructor as fallback when an exception cuts the path
 * short. The property window uses no target; it changes the registration item of the selected node
 * and saves the registration. The single export and the property window test IsDatabaseDictionary
 * with opposite results, so no dictionary node is accepted by both.
 */
#include "shell/ui/dictionaries/TDictionaryExportCommands.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "dictionaries/TW_DictionaryCommands.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryExport.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "editor/ui/TFrmSelectAccessDB.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexTextButton.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "shell/objectmanager/TWOMSY_Dictionary.h"
#include "sql/connection/TWDODatabase.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDictionaryExportCommandsDetail {

// Returns the new button through ok and connects only Cancel; the caller connects OK to its own
// handler. The row has no parent yet, so the caller must add it to a layout, which then owns it.
QHBoxLayout* OKCancelRow(QDialog* form, TBorlexButton*& ok)
{
    auto* row = new QHBoxLayout();
    row->addStretch();
    ok = AddTextButton(form, row, u"BtnOK"_s, 1651);
    TBorlexButton* cancel = AddTextButton(form, row, u"BtnCancel"_s, 1652);
    QObject::connect(cancel, &QPushButton::clicked, form, [form] { form->reject(); });
    return row;
}

// A missing configuration or system section counts as not allowed, which leaves the property
// window read-only.
bool SystemEditAllowed()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    return system && system->SystemEdit();
}

} // namespace TDictionaryExportCommandsDetail

// ---- Export target ------------------------------------------------------------------------------

TDictionaryExportTarget::~TDictionaryExportTarget()
{
    // A destructor that lets an exception out ends the program, so everything is caught here.
    // After an explicit Close both members are null and this call does nothing.
    try {
        Close();
    } catch (...) {
        // Closing after a failure must not hide that failure.
    }
}

// A new file takes precedence over a database name. The returned reference belongs to this object
// or to the registered database, so it must not be used after Close.
TWDOBASDatabase& TDictionaryExportTarget::Open(const TExportDatabaseChoice& choice)
{
    if (!choice.NewFile.isEmpty()) {
        FFile = DictionaryCommands_CreateExportFile(choice.NewFile);
        return *FFile;
    }
    TWClass_BorlexApplication* application = BorlexApplication();
    // A missing application object and an unknown name end in the same error 7659.
    TWClass_Database* database =
        application ? application->Databases()->FindDataBaseItem(choice.DatabaseName) : nullptr;
    if (!database)
        throw EBorlexError::CreateRes(7659);
    return Open(*database);
}

TWDOBASDatabase& TDictionaryExportTarget::Open(TWClass_Database& database)
{
    // Noted before the opening, so that Close also deals with a database whose opening failed
    // halfway.
    FRegistered = &database;
    if (!database.WDODatabase() || !database.WDODatabase()->IsOpen())
        database.BorlexOpen(false, QString());
    // Asked again because the connection may have been absent before BorlexOpen and the return
    // below dereferences it.
    if (!database.WDODatabase())
        throw EBorlexError::CreateRes(7659);
    return *database.WDODatabase();
}

// May be called repeatedly. Each member is emptied before the actual closing, so if that throws,
// the later call from the destructor does not close the same thing twice.
void TDictionaryExportTarget::Close()
{
    if (FFile) {
        // The local owner destroys the database object at the end of the block, even if closing it
        // throws.
        std::unique_ptr<TWDOBASDatabase> file = std::move(FFile);
        file->WDO_CloseDataBase();
    }
    if (FRegistered) {
        TWClass_Database* database = FRegistered;
        FRegistered = nullptr;
        // WOMVisible decides here, not the state that Open found: a database shown in the object
        // manager stays open for its other users.
        if (database->WDODatabase() && !database->WDODatabase()->WOMVisible)
            database->BorlexClose();
    }
}

// ---- One dictionary -----------------------------------------------------------------------------

bool TFunc_ExportDictionary::AcceptWOMClass()
{
    // Reset first, so that a refused node does not leave the dictionary of an earlier call behind.
    FOneDic = nullptr;
    auto* node = dynamic_cast<TWOMSY_Dictionary*>(WOMClass());
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    if (!node || !node->RegistrationItem() || node->RegistrationItem()->IsDatabaseDictionary() ||
        !registration)
        return false;
    // The dictionary is loaded already at this point; if loading yields nothing, the command is
    // refused instead of failing later.
    FOneDic = registration->LoadDictionary(node->RegistrationItem()->Descriptor(), nullptr);
    return FOneDic != nullptr;
}

void TFunc_ExportDictionary::ExecuteModalOK(bool& treeFocus)
{
    // Set before the first return, so the caller gets it on every path.
    treeFocus = true;
    if (!FOneDic)
        return;
    TExportDatabaseChoice choice;
    // A cancelled choice ends the command without a message.
    if (!SelectAccessDatabase(2438, choice))
        return;
    const QString name = FOneDic->Description()->DisplayName();
    bool exported = false;
    try {
        // Declared outside the progress block, so the target outlives the progress display and is
        // closed after it.
        TDictionaryExportTarget target;
        {
            TProgressActionScope progress(2438, 6, false);
            ProgressAction_SetActionTxtInc(name);
            TWDOBASDatabase& database = target.Open(choice);
            TWClass_DictionaryExport exporter;
            exported = exporter.ExportDictionaryToDatabase(*FOneDic, database);
        }
        // Closing explicitly inside the try lets an error on closing reach the user; the
        // destructor would swallow it.
        target.Close();
    } catch (const std::exception& e) {
        // Reported after the progress window closed.
        ApplicationShowException(e);
        return;
    }
    // Failures arrive as exceptions above, so a plain false is reported as a cancel by the user.
    if (exported)
        MessageBoxResFmt(1875, {TWVariant(name)}, 2438, mtInformation);
    else
        MessageBoxRes(UserCancelledErrorNumber, 2438, mtInformation);
}

// ---- All dictionaries ---------------------------------------------------------------------------

TMeth_ExportAllDictionaries::TMeth_ExportAllDictionaries(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace TDictionaryExportCommandsDetail;
    resize(380, 320);
    auto* layout = new QVBoxLayout(this);
    FLBHint = new TBorlexLabel(this);
    FLBHint->setObjectName(u"LBHint"_s);
    FLBHint->setWordWrap(true);
    layout->addWidget(FLBHint);
    auto* label = new TBorlexLabel(this);
    label->setObjectName(u"LBDatabase"_s);
    label->SetCaption(LocalizedString(2054));
    layout->addWidget(label);
    FLVDatabases = new QListWidget(this);
    FLVDatabases->setObjectName(u"LVDatabases"_s);
    layout->addWidget(FLVDatabases);
    layout->addLayout(OKCancelRow(this, FBtnOK));
    FBtnOK->setEnabled(false);
    // Only a database the user chose counts: the list makes its first row current (not chosen)
    // when it gets the focus from the keyboard or the window.
    connect(FLVDatabases, &QListWidget::itemSelectionChanged, this,
            [this] { FBtnOK->setEnabled(!FLVDatabases->selectedItems().isEmpty()); });
    connect(FBtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
}

void TMeth_ExportAllDictionaries::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(1883));
    FLBHint->SetCaption(LocalizedString(1902));
}

// Accepts any node, since the export does not depend on the selection in the tree. With no
// database to offer the list stays empty and OK stays disabled.
bool TMeth_ExportAllDictionaries::AcceptWOMClass()
{
    // A repeated call would otherwise list the names twice.
    FLVDatabases->clear();
    if (TWClass_BorlexApplication* application = BorlexApplication()) {
        TBorlexStringList names;
        application->Databases()->GetDBNames(
            WDO_DataBaseTypeBit(ADO_DataBase) | WDO_DataBaseTypeBit(FDC_DataBase), false, names);
        // The text of an entry is also the key by which Open finds the database, so it has to be
        // the unaltered name.
        for (int i = 0; i < names.Count(); ++i)
            FLVDatabases->addItem(names[i]);
    }
    FBtnOK->setEnabled(false);
    return true;
}

void TMeth_ExportAllDictionaries::BtnOKClick()
{
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    const QList<QListWidgetItem*> chosen = FLVDatabases->selectedItems();
    if (!registration || chosen.isEmpty())
        return;
    QListWidgetItem* selected = chosen.first();
    TDictionaryExportAllResult result;
    try {
        TExportDatabaseChoice choice;
        // NewFile stays empty, which sends Open down the path for registered databases.
        choice.DatabaseName = selected->text();
        TDictionaryExportTarget target;
        TWDOBASDatabase& database = target.Open(choice);
        result = DictionaryCommands_ExportAll(*registration, database);
        target.Close();
    } catch (const std::exception& e) {
        ApplicationShowException(e);
        return;
    }
    // A cancel still tells how many dictionaries were written: after three of them the second line
    // ends in ": 3". Both outcomes close the window.
    if (result.Cancelled)
        MessageBoxText(LocalizedString(UserCancelledErrorNumber) + u"\n"_s + LocalizedString(1883) + u": "_s +
                           QString::number(result.Exported),
                       LocalizedString(1883), mtInformation);
    else
        MessageBoxRes(1043, 1883, mtInformation);
    accept();
}

// ---- Database-dictionary parameters -------------------------------------------------------------

TExtDicProp::TExtDicProp(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace TDictionaryExportCommandsDetail;
    resize(420, 240);
    auto* layout = new QVBoxLayout(this);
    auto* header = new TBorlexLabel(this);
    header->setObjectName(u"LBHeader"_s);
    header->SetCaption(LocalizedString(2478));
    layout->addWidget(header);
    auto* grid = new QGridLayout();
    // The index is shared with FEdits, with the values in AcceptWOMClass and with the setters in
    // BtnOKClick: 0 table, 1 code, 2 long, 3 norm. A change of order has to be made in all of
    // them.
    const uint16_t labels[4] = {2475, 2476, 2477, 2804};
    const char16_t* names[4] = {u"EdTable", u"EdFieldCode", u"EdFieldLong", u"EdFieldNorm"};
    for (int i = 0; i < 4; ++i) {
        auto* label = new TBorlexLabel(this);
        QString caption = LocalizedString(labels[i]);
        if (i == 0)
            caption += u':';
        label->SetCaption(caption);
        FEdits[i] = new QLineEdit(this);
        FEdits[i]->setObjectName(QString::fromUtf16(names[i]));
        FEdits[i]->setMaxLength(150);
        grid->addWidget(label, i, 0);
        grid->addWidget(FEdits[i], i, 1);
    }
    layout->addLayout(grid);
    layout->addLayout(OKCancelRow(this, FBtnOK));
    connect(FBtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
}

void TExtDicProp::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(TDictionaryExportCommandsDetail::SystemEditAllowed() ? 2427 : 2430));
}

// Takes database dictionaries only. Without the right to edit, the values are still shown, but the
// fields and OK are disabled.
bool TExtDicProp::AcceptWOMClass()
{
    auto* node = dynamic_cast<TWOMSY_Dictionary*>(WOMClass());
    if (!node || !node->RegistrationItem() || !node->RegistrationItem()->IsDatabaseDictionary())
        return false;
    const TWClass_DictionaryRegistrationItem* item = node->RegistrationItem();
    FDescriptor = item->Descriptor();
    const QString values[4] = {item->DatabaseSource(), item->DatabaseFieldCode(), item->DatabaseFieldLong(),
                               item->DatabaseFieldNorm()};
    const bool edit = TDictionaryExportCommandsDetail::SystemEditAllowed();
    for (int i = 0; i < 4; ++i) {
        FEdits[i]->setText(values[i]);
        FEdits[i]->setEnabled(edit);
    }
    FBtnOK->setEnabled(edit);
    return true;
}

void TExtDicProp::BtnOKClick()
{
    // Node, registration and editing right are fetched anew, as the method is public and does not
    // depend on the button being enabled.
    auto* node = dynamic_cast<TWOMSY_Dictionary*>(WOMClass());
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    if (!TDictionaryExportCommandsDetail::SystemEditAllowed() || !node || !node->RegistrationItem() ||
        !registration)
        return;
    TWClass_DictionaryRegistrationItem* item = node->RegistrationItem();
    // Spaces around a name are dropped, so " Code " is stored as "Code"; an emptied field is
    // stored as an empty name.
    item->SetDatabaseSource(FEdits[0]->text().trimmed());
    item->SetDatabaseFieldCode(FEdits[1]->text().trimmed());
    item->SetDatabaseFieldLong(FEdits[2]->text().trimmed());
    item->SetDatabaseFieldNorm(FEdits[3]->text().trimmed());
    // The registration takes over the changed item first and is saved afterwards, so the save
    // includes the new names. If either call throws, the message and accept are not reached.
    registration->UpdateObjectRegistrationItem(*item);
    registration->SaveDictionaryRegistration(true, false, registration->SyslibFolder());
    MessageBoxRes(2479, 2355, mtInformation);
    accept();
}
