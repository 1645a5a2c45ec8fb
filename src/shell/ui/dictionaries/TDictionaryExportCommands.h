#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

#include <memory>

class QLineEdit;
class QListWidget;
class TBorlexButton;
class TBorlexLabel;
class TWClass_Database;
class TWClass_Dictionary;
class TWDOBASDatabase;
struct TExportDatabaseChoice;

// Opens the target an export chose: a new SQLite file, or a registered database (opened unless
// open). Close ends what Open began: the file is closed, a registered database is closed again
// when the object manager does not show it.
class TDictionaryExportTarget
{
public:
    TDictionaryExportTarget() = default;
    ~TDictionaryExportTarget();
    TDictionaryExportTarget(const TDictionaryExportTarget&) = delete;
    TDictionaryExportTarget& operator=(const TDictionaryExportTarget&) = delete;

    TWDOBASDatabase& Open(const TExportDatabaseChoice& choice);
    TWDOBASDatabase& Open(TWClass_Database& database);
    void Close();

private:
    std::unique_ptr<TWDOBASDatabase> FFile;
    TWClass_Database* FRegistered = nullptr;
};

// Exports the dictionary of a file-dictionary node into a database the user chooses; a command
// without a window of its own.
class TFunc_ExportDictionary : public TBorlexMethodForm
{
public:
    explicit TFunc_ExportDictionary(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

    // The dictionary to export; none.
    TWClass_Dictionary* OneDic() const { return FOneDic; }

private:
    TWClass_Dictionary* FOneDic = nullptr;
};

// Exports every file dictionary into a registered database chosen from a list.
class TMeth_ExportAllDictionaries : public TBorlexMethodForm
{
public:
    explicit TMeth_ExportAllDictionaries(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;

    // Exports, then reports success (1043) or the cancel with the number exported; an error is
    // reported and the window stays open.
    void BtnOKClick();

    QListWidget* LVDatabases() const { return FLVDatabases; }
    TBorlexButton* BtnOK() const { return FBtnOK; }

private:
    TBorlexLabel* FLBHint = nullptr;
    QListWidget* FLVDatabases = nullptr;
    TBorlexButton* FBtnOK = nullptr;
};

// The table and field names of a database dictionary: edited with system editing, else shown.
class TExtDicProp : public TBorlexMethodForm
{
public:
    explicit TExtDicProp(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;

    // Writes the trimmed names into the registration and saves it; asks for a restart.
    void BtnOKClick();

    QLineEdit* EdTable() const { return FEdits[0]; }
    QLineEdit* Edit(int index) const { return FEdits[index]; }
    TBorlexButton* BtnOK() const { return FBtnOK; }

private:
    QString FDescriptor;
    QLineEdit* FEdits[4] = {};
    TBorlexButton* FBtnOK = nullptr;
};
