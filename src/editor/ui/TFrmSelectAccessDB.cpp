#include "editor/ui/TFrmSelectAccessDB.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Databases.h"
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

QString UpperFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace TFrmSelectAccessDBDetail

TFrmSelectAccessDB::TFrmSelectAccessDB(uint16_t resCaption, QWidget* parent)
    : QDialog(parent), FResCaption(resCaption)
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
    layout->addWidget(group);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FBtnOK = SelectDBButton(this, u"BtnOK"_s, LocalizedString(1651));
    auto* cancel = SelectDBButton(this, u"BtnCancel"_s, LocalizedString(1652));
    buttons->addWidget(FBtnOK);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    FRdBSelect->setChecked(true);
    connect(FRdBSelect, &QRadioButton::toggled, this, [this] { UpdateChoice(); });
    connect(FBtnCreate, &QPushButton::clicked, this, [this] { BtnCreateClick(); });
    connect(FBtnOK, &QPushButton::clicked, this, [this] { FormCheck(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    UpdateChoice();
}

QString TFrmSelectAccessDB::NoDBFile()
{
    return u'<' + LocalizedString(2454) + u'>';
}

void TFrmSelectAccessDB::UpdateChoice()
{
    const bool select = FRdBSelect->isChecked();
    FCBDatabases->setEnabled(select);
    FBtnCreate->setEnabled(!select);
}

void TFrmSelectAccessDB::BtnCreateClick()
{
    QString fileName;
    if (!ExecuteSaveFileDialog(u"SQLite (*.sqlite)|*.sqlite"_s, fileName)) {
        FLabCreate->SetCaption(NoDBFile());
        return;
    }
    FLabCreate->SetCaption(fileName);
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
