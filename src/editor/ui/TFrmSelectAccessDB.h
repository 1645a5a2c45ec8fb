#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class QComboBox;
class QRadioButton;
class TBorlexButton;
class TBorlexLabel;

// Where a dictionary export goes: a registered database, or a new SQLite file.
struct TExportDatabaseChoice
{
    QString DatabaseName; // a registered database; empty for a new file
    QString NewFile;
};

// The choice of the export target: "use existing database" lists the registered databases,
// "Create new database" asks for the name of a new SQLite file (an existing file is refused).
class TFrmSelectAccessDB : public QDialog
{
public:
    explicit TFrmSelectAccessDB(uint16_t resCaption, QWidget* parent = nullptr);

    // The marker of a choice not yet made.
    static QString NoDBFile();
    // The save dialog for the new file; cancelled, the label shows NoDBFile again.
    void BtnCreateClick();
    // 7659 without a chosen database, 7660 without a new file name; else closes with OK.
    void FormCheck();
    TExportDatabaseChoice Result() const { return FResult; }

    QRadioButton* RdB_DBSelect() const { return FRdBSelect; }
    QRadioButton* RdB_DBCreate() const { return FRdBCreate; }
    QComboBox* CBDatabases() const { return FCBDatabases; }
    TBorlexButton* BtnCreate() const { return FBtnCreate; }
    TBorlexLabel* LabCreate() const { return FLabCreate; }
    TBorlexButton* BtnOK() const { return FBtnOK; }

private:
    void UpdateChoice();

    uint16_t FResCaption;
    TExportDatabaseChoice FResult;
    QRadioButton* FRdBSelect = nullptr;
    QRadioButton* FRdBCreate = nullptr;
    QComboBox* FCBDatabases = nullptr;
    TBorlexButton* FBtnCreate = nullptr;
    TBorlexLabel* FLabCreate = nullptr;
    TBorlexButton* FBtnOK = nullptr;
};

// Shows the choice centred on the active window; true with the choice on OK.
bool SelectAccessDatabase(uint16_t resCaption, TExportDatabaseChoice& choice);
