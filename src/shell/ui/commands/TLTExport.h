#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

#include <memory>

class QRadioButton;
class QTreeWidget;
class TBorlexButton;
class TBorlexCheckBox;
class TBorlexLabel;
class TObjectTypeEntries;
class TWClass_BorlexTree;

// Exports object types of the system library into a ZIP archive, which is saved as a file or
// mailed: the user checks the object types and may add the layouts of a folder.
class TLTExport : public TBorlexMethodForm
{
public:
    explicit TLTExport(QWidget* parent = nullptr);
    ~TLTExport() override;

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void InitAfterShow() override;
    int32_t GetHelpID() const override { return 7142; }

    // The archive file chosen (empty: the archive is mailed).
    const QString& FileName() const { return m_FileName; }
    // The layout folder chosen, with a trailing "/" (empty: none).
    const QString& LayoutDir() const { return m_LayoutDir; }
    // The object type the command was started on (empty on the folder node).
    const QString& SourceDesc() const { return m_SourceDesc; }

    // Choosing the file option asks for the archive file; choosing mail forgets it.
    void ChooseFileTarget();
    void ChooseMailTarget();
    // Asks for the layout folder.
    void ChooseLayoutFolder();
    // Exports the checked object types.
    void ButtonOKClick();

    QTreeWidget* TV() const { return FTV; }
    QRadioButton* RBMail() const { return FRBMail; }
    QRadioButton* RBFile() const { return FRBFile; }
    TBorlexCheckBox* CBLayout() const { return FCBLayout; }
    TBorlexButton* BtnFolder() const { return FBtnFolder; }
    TBorlexLabel* LBFolder() const { return FLBFolder; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }

private:
    void UpdateOK();

    QString m_SourceDesc;
    QString m_LayoutDir;
    QString m_FileName;
    std::unique_ptr<TObjectTypeEntries> m_SourceColl;
    std::unique_ptr<TWClass_BorlexTree> BorlexTree;

    TBorlexLabel* FLBTitle = nullptr;
    TBorlexLabel* FLBList = nullptr;
    QTreeWidget* FTV = nullptr;
    TBorlexLabel* FLBStep1 = nullptr;
    QRadioButton* FRBMail = nullptr;
    QRadioButton* FRBFile = nullptr;
    TBorlexLabel* FLBStep2 = nullptr;
    TBorlexCheckBox* FCBLayout = nullptr;
    TBorlexButton* FBtnFolder = nullptr;
    TBorlexLabel* FLBFolder = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
