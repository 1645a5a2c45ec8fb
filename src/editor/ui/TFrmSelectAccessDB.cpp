#include "editor/ui/TFrmSelectAccessDB.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Databases.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexTextButton.h"
#include "sql/connection/TWDODatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QUuid>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TFrmSelectAccessDBDetail {

TBorlexButton* SelectDBButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    button->setText(text);
    return button;
}

constexpr uint16_t TextNoTable = 12030;

// The tables of an SQLite file, read without changing it; none when it does not open.
QStringList SQLiteTableNames(const QString& fileName)
{
    QStringList names;
    if (!QFileInfo(fileName).isFile())
        return names;
    const QString connection = u"SelectAccessDB-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, connection);
        database.setDatabaseName(fileName);
        database.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        if (database.open())
            names = database.tables(QSql::Tables);
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    names.sort(Qt::CaseInsensitive);
    return names;
}

QString UpperFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace TFrmSelectAccessDBDetail

TFrmSelectAccessDB::TFrmSelectAccessDB(uint16_t resCaption, QWidget* parent, bool allowTableChoice)
    : QDialog(parent), FResCaption(resCaption), FAllowTableChoice(allowTableChoice)
{
    using namespace TFrmSelectAccessDBDetail;
    setObjectName(u"FrmSelectAccessDB"_s);
    setWindowTitle(LocalizedString(resCaption));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(LocalizedString(7656), this);
    auto* grid = new QGridLayout(group);
    FRdBSelect = new QRadioButton(UpperFirst(LocalizedString(7651)), group);
    FRdBSelect->setObjectName(u"RdB_DBSelect"_s);
    FCBDatabases = new QComboBox(group);
    FCBDatabases->setObjectName(u"CBDatabases"_s);
    if (TWClass_BorlexApplication* application = BorlexApplication()) {
        TBorlexStringList names;
        application->Databases()->GetDBNames(
            WDO_DataBaseTypeBit(ADO_DataBase) | WDO_DataBaseTypeBit(FDC_DataBase), false, names);
        for (int i = 0; i < names.Count(); ++i)
            FCBDatabases->addItem(names[i]);
    }
    FCBDatabases->setCurrentIndex(-1);
    FRdBCreate = new QRadioButton(LocalizedString(7652), group);
    FRdBCreate->setObjectName(u"RdB_DBCreate"_s);
    FBtnCreate = SelectDBButton(group, u"BtnCreate"_s, u"..."_s);
    SetChooseButton(FBtnCreate, LocalizedString(10573));
    FLabCreate = new TBorlexLabel(group);
    FLabCreate->setObjectName(u"LabCreate"_s);
    FLabCreate->SetCaption(NoDBFile());
    grid->addWidget(FRdBSelect, 0, 0);
    grid->addWidget(FCBDatabases, 0, 1, 1, 2);
    grid->addWidget(FRdBCreate, 1, 0);
    grid->addWidget(FLabCreate, 1, 1);
    grid->addWidget(FBtnCreate, 1, 2);
    if (FAllowTableChoice) {
        // A table belongs to a file: the registered databases are not offered.
        FRdBSelect->hide();
        FCBDatabases->hide();
        FRdBCreate->setText(LocalizedStringColon(2523));
        FLabTables = new TBorlexLabel(group);
        FLabTables->setObjectName(u"LabTables"_s);
        FLabTables->SetCaption(LocalizedStringColon(1173));
        FCBTables = new QComboBox(group);
        FCBTables->setObjectName(u"CBTables"_s);
        FCBTables->setEditable(true);
        FCBTables->setInsertPolicy(QComboBox::NoInsert);
        FCBTables->setMinimumWidth(220);
        grid->addWidget(FLabTables, 2, 0);
        grid->addWidget(FCBTables, 2, 1, 1, 2);
    }
    layout->addWidget(group);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FBtnOK = SelectDBButton(this, u"BtnOK"_s, LocalizedString(1651));
    auto* cancel = SelectDBButton(this, u"BtnCancel"_s, LocalizedString(1652));
    buttons->addWidget(FBtnOK);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    FRdBSelect->setChecked(!FAllowTableChoice);
    FRdBCreate->setChecked(FAllowTableChoice);
    connect(FRdBSelect, &QRadioButton::toggled, this, [this] { ApplicationRunGuarded([this] { UpdateChoice(); }); });
    connect(FBtnCreate, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { BtnCreateClick(); }); });
    connect(FBtnOK, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { FormCheck(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    UpdateChoice();
}

QString TFrmSelectAccessDB::NoDBFile()
{
    return u'<' + LocalizedString(2454) + u'>';
}

void TFrmSelectAccessDB::SetValue(const QString& value)
{
    const qsizetype bar = value.indexOf(u'|');
    const QString file = bar < 0 ? value : value.left(bar);
    FLabCreate->SetCaption(file.isEmpty() ? NoDBFile() : file);
    FillTables();
    if (FCBTables)
        FCBTables->setEditText(bar < 0 ? QString() : value.mid(bar + 1));
}

void TFrmSelectAccessDB::UpdateChoice()
{
    const bool select = FRdBSelect->isChecked();
    FCBDatabases->setEnabled(select);
    FBtnCreate->setEnabled(!select);
    if (FCBTables)
        FCBTables->setEnabled(FLabCreate->text() != NoDBFile());
}

void TFrmSelectAccessDB::FillTables()
{
    if (!FCBTables)
        return;
    const QString typed = FCBTables->currentText();
    FCBTables->clear();
    if (FLabCreate->text() != NoDBFile())
        FCBTables->addItems(TFrmSelectAccessDBDetail::SQLiteTableNames(FLabCreate->text()));
    FCBTables->setCurrentIndex(-1);
    FCBTables->setEditText(typed);
    UpdateChoice();
}

void TFrmSelectAccessDB::BtnCreateClick()
{
    QString fileName;
    if (FAllowTableChoice && FLabCreate->text() != NoDBFile())
        fileName = FLabCreate->text();
    if (!ExecuteSaveFileDialog(u"SQLite (*.sqlite)|*.sqlite"_s, fileName)) {
        // The table step keeps the file it had: the table may still be changed.
        if (!FAllowTableChoice)
            FLabCreate->SetCaption(NoDBFile());
        return;
    }
    FLabCreate->SetCaption(fileName);
    FillTables();
}

void TFrmSelectAccessDB::FormCheck()
{
    FResult = {};
    if (FRdBSelect->isChecked()) {
        if (FCBDatabases->currentIndex() < 0) {
            MessageBoxRes(7659, FResCaption, mtError);
            return;
        }
        FResult.DatabaseName = FCBDatabases->currentText();
    } else {
        if (FLabCreate->text() == NoDBFile()) {
            MessageBoxRes(7660, FResCaption, mtError);
            return;
        }
        FResult.NewFile = FLabCreate->text();
        if (FCBTables) {
            FResult.TableName = FCBTables->currentText().trimmed();
            if (FResult.TableName.isEmpty()) {
                FResult = {};
                MessageBoxRes(TFrmSelectAccessDBDetail::TextNoTable, FResCaption, mtError);
                FCBTables->setFocus();
                return;
            }
        }
    }
    accept();
}

bool SelectAccessDatabase(uint16_t resCaption, TExportDatabaseChoice& choice)
{
    TFrmSelectAccessDB dialog(resCaption, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choice = dialog.Result();
    return true;
}

bool SelectAccessDatabase(uint16_t resCaption, bool allowTableChoice, QString& value)
{
    if (!allowTableChoice) {
        TExportDatabaseChoice choice;
        if (!SelectAccessDatabase(resCaption, choice))
            return false;
        value = choice.DatabaseName.isEmpty() ? choice.NewFile : choice.DatabaseName;
        return true;
    }
    TFrmSelectAccessDB dialog(resCaption, QApplication::activeWindow(), true);
    dialog.SetValue(value);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.Value();
    return true;
}
