#pragma once

#include "gui/TBorlexDlgForm.h"

#include <memory>

class QTreeWidget;
class QTreeWidgetItem;
class TBorlexButton;
class TWClass_Database;
class TWClass_Torvid_FoundationClasses;
class TW_Borlex;

// The choice of the template a new foundation object starts from: the pre-defined foundations of
// every active foundation class and type of the analysis configuration, then the project's own
// input foundations of those types. OK puts the chosen one into the configuration's template.
class TDlgSelectTorvidTemplate : public TBorlexDlgForm
{
public:
    explicit TDlgSelectTorvidTemplate(QWidget* parent = nullptr);
    ~TDlgSelectTorvidTemplate() override;

    void Setup(TWClass_Database* database, const QString& projectID, const QString& objectType);

    QTreeWidget* Tree() const { return FTree; }
    TBorlexButton* BtOK() const { return FBtOK; }
    TBorlexButton* BTCancel() const { return FBTCancel; }
    // The foundation of the item; none for a class, a type or the root.
    static TW_Borlex* FoundationOf(const QTreeWidgetItem* item);

protected:
    void showEvent(QShowEvent* event) override;
    void accept() override;

private:
    bool ForFoundations() const;
    void FillTree();
    void UpdateOK();

    QTreeWidget* FTree = nullptr;
    TBorlexButton* FBtOK = nullptr;
    TBorlexButton* FBTCancel = nullptr;
    std::unique_ptr<TWClass_Torvid_FoundationClasses> FFoundationClasses;
    TWClass_Database* FDatabase = nullptr;
    QString FProjectID;
    QString FObjectType;
    bool FFilled = false;
};

// Shows the dialog for a new object of the type in the project; true when the user confirmed a
// template. Callers create no object on false.
bool SelectTorvidTemplate(TWClass_Database* database, const QString& projectID, const QString& objectType);
