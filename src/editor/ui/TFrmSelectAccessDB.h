#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class QComboBox;
class QRadioButton;
class TBorlexButton;
class TBorlexLabel;

// Where an export goes: a registered database, or a new SQLite file; with the table step a
// database file and a table of it (or the name of a new one).
struct TExportDatabaseChoice
{
    QString DatabaseName; // a registered database; empty for a new file
    QString NewFile;
    QString TableName; // with the table step only
};

// The choice of the export target: "use existing database" lists the registered databases,
// "Create new database" asks for the name of a new SQLite file (an existing file is refused).
// With the table step the target is a database file alone: the file is chosen (it may exist), and
// the table list offers the tables it holds and takes the name of a new one.
class TFrmSelectAccessDB : public QDialog
{
public:
    explicit TFrmSelectAccessDB(uint16_t resCaption, QWidget* parent = nullptr,
                                bool allowTableChoice = false);

    bool AllowTableChoice() const { return FAllowTableChoice; }
    // The file and the table joined by "|" (the table step's value); either part may be empty.
    void SetValue(const QString& value);
    QString Value() const { return FResult.NewFile + u'|' + FResult.TableName; }

    // The marker of a choice not yet made.
    static QString NoDBFile();
    // The save dialog for the new file; cancelled, the label shows NoDBFile again.
    void BtnCreateClick();
    // 7659 without a chosen database, 7660 without a file name, with the table step 12030 without
    // a table name; else closes with OK.
    void FormCheck();
    TExportDatabaseChoice Result() const { return FResult; }

    QRadioButton* RdB_DBSelect() const { return FRdBSelect; }
    QRadioButton* RdB_DBCreate() const { return FRdBCreate; }
    QComboBox* CBDatabases() const { return FCBDatabases; }
    TBorlexButton* BtnCreate() const { return FBtnCreate; }
    TBorlexLabel* LabCreate() const { return FLabCreate; }
    TBorlexButton* BtnOK() const { return FBtnOK; }
    // The table step's list of the file's tables, which takes a new name as typed; none without
    // the step.
    QComboBox* CBTables() const { return FCBTables; }

private:
    void UpdateChoice();
    // The list offers the tables of the chosen file (none for a new file).
    void FillTables();

    uint16_t FResCaption;
    bool FAllowTableChoice;
    TExportDatabaseChoice FResult;
    QRadioButton* FRdBSelect = nullptr;
    QRadioButton* FRdBCreate = nullptr;
    QComboBox* FCBDatabases = nullptr;
    TBorlexButton* FBtnCreate = nullptr;
    TBorlexLabel* FLabCreate = nullptr;
    TBorlexButton* FBtnOK = nullptr;
    TBorlexLabel* FLabTables = nullptr;
    QComboBox* FCBTables = nullptr;
};

// Shows the choice centred on the active window; true with the choice on OK.
bool SelectAccessDatabase(uint16_t resCaption, TExportDatabaseChoice& choice);
// The same with the table step when allowTableChoice is set: value in and out is the file and the
// table joined by "|".
bool SelectAccessDatabase(uint16_t resCaption, bool allowTableChoice, QString& value);
