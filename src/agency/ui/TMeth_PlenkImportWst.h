#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QStringList>

#include <memory>

class TBorlexButton;
class TBorlexButtonEdit;
class TBorlexImage;
class TBorlexLabel;
class TBorlexRadioButton;
class TWaterLevelImport;

// "Import von Wasserständen" of a database node: a water-level file is read, then imported with
// the chosen treatment of existing values; the protocol is shown. The work is TWaterLevelImport.
class TMeth_PlenkImportWst : public TBorlexMethodForm
{
public:
    explicit TMeth_PlenkImportWst(QWidget* parent = nullptr);
    ~TMeth_PlenkImportWst() override;

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;

    // The data type must exist; then the open dialog, and the chosen file is read.
    void EdSelectFileClick();
    // Reads the file (the window's step after the open dialog).
    void ReadFile(const QString& fileName);
    void BtImportClick();

    TBorlexButtonEdit* EdSelectFile() const { return FEdSelectFile; }
    TBorlexLabel* LBRecCount() const { return FLBRecCount; }
    TBorlexRadioButton* RBIgnore() const { return FRBIgnore; }
    TBorlexRadioButton* RBReplace() const { return FRBReplace; }
    TBorlexButton* BtImport() const { return FBtImport; }
    TBorlexButton* BtClose() const { return FBtClose; }
    const QStringList& LastProtocol() const { return FLastProtocol; }

private:
    bool CheckDataType();

    std::unique_ptr<TWaterLevelImport> FImport;
    QStringList FLastProtocol;
    TBorlexImage* FMethodIcon = nullptr;
    TBorlexLabel* FTracingCaption = nullptr;
    TBorlexLabel* FLBHelp = nullptr;
    TBorlexLabel* FLBFile = nullptr;
    TBorlexButtonEdit* FEdSelectFile = nullptr;
    TBorlexLabel* FLBRecCount = nullptr;
    TBorlexLabel* FLBOpt = nullptr;
    TBorlexRadioButton* FRBIgnore = nullptr;
    TBorlexRadioButton* FRBReplace = nullptr;
    TBorlexButton* FBtImport = nullptr;
    TBorlexButton* FBtClose = nullptr;
};
