#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QStringList>

#include <memory>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class TBorlexButton;
class TBorlexLabel;
class TSep3ProjectConversion;
class TWClass_Database;

// "SEP1-SEP3-Konvertierung auf DB-Ebene" on a database node, which becomes the destination: the
// source database is dragged from the tree onto its field, the list file limits the projects;
// "Starten" converts the source's projects that the destination does not hold yet.
class TImportQueriesDlg : public TBorlexMethodForm
{
public:
    explicit TImportQueriesDlg(QWidget* parent = nullptr);
    ~TImportQueriesDlg() override;

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void SetControlStatus() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWOM_Elementar* DraggedSourceNode() const;
    void BtDBClick();
    void Btn_OKClick();

    TBorlexLabel* FTracingCaption = nullptr;
    TBorlexLabel* FLBHelp = nullptr;
    QLineEdit* FEdt_SrcDatabase = nullptr;
    TBorlexLabel* FLab_Auswahl = nullptr;
    TBorlexLabel* FLab_Selected = nullptr;
    QLineEdit* FEdt_Praefix = nullptr;
    QLineEdit* FEdt_Projekt = nullptr;
    QLineEdit* FEdt_ProjektExclude = nullptr;
    QLineEdit* FEdt_LocidStart = nullptr;
    QLineEdit* FEdt_LocidEnd = nullptr;
    QPlainTextEdit* FMem_Excludes = nullptr;
    QPlainTextEdit* FMem_ExcludePrj = nullptr;
    QCheckBox* FCBx_Casing = nullptr;
    QCheckBox* FCBx_Sampling = nullptr;
    QCheckBox* FCBx_DataSequences = nullptr;
    QCheckBox* FCBxMES = nullptr;
    QCheckBox* FCBxADC = nullptr;
    TBorlexButton* FBtn_OK = nullptr;

    std::unique_ptr<TSep3ProjectConversion> FConversion;
    TWOM_Elementar* FDestinationNode = nullptr;
    TWClass_Database* FDestination = nullptr;
    TWOM_Elementar* FSourceNode = nullptr;
    TWClass_Database* FSource = nullptr;
    QString FListFile;
    QStringList FProjectIDs;
};
