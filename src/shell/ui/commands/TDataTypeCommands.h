#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>
#include <QStringList>

#include <memory>

class QRadioButton;
class QTemporaryDir;
class QTreeWidget;
class TBorlexButton;
class TBorlexCheckBox;
class TBorlexLabel;
class TDataTypePackage;

// The windows of the data-type nodes that export, import and uninstall data types of the system.
// Each lists data types in a check tree; OK works through the data-type commands of the
// measurement layer.

// Packs the checked data types with their dictionaries into a ZIP file, saved or handed to the mail
// program.
class TDTExport : public TBorlexMethodForm
{
public:
    explicit TDTExport(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void InitAfterShow() override;
    int32_t GetHelpID() const override { return 8274; }

    void BtnOKClick();
    // The ZIP option: the save dialog; a cancel goes back to e-mail.
    void ZipOptionClick();
    void MailOptionClick();

    QTreeWidget* TV() const { return FTV; }
    QRadioButton* RBMail() const { return FRBMail; }
    QRadioButton* RBZip() const { return FRBZip; }
    TBorlexButton* BtnOK() const { return FBtnOK; }
    const QString& FileName() const { return m_FileName; }

private:
    void UpdateOK();

    QString m_SourceDesc;
    QString m_FileName;
    TBorlexLabel* FLBTitle = nullptr;
    TBorlexLabel* FLBList = nullptr;
    TBorlexLabel* FLBStep = nullptr;
    QTreeWidget* FTV = nullptr;
    QRadioButton* FRBMail = nullptr;
    QRadioButton* FRBZip = nullptr;
    TBorlexButton* FBtnOK = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
    TBorlexButton* FBtnHelp = nullptr;
};

// Reads a ZIP file of data types, lists them checked and installs the checked ones into the
// system. Each archive is unpacked into a working folder of its own, which goes with the window.
class TDTImport : public TBorlexMethodForm
{
public:
    explicit TDTImport(QWidget* parent = nullptr);
    ~TDTImport() override;

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    int32_t GetHelpID() const override { return 8271; }

    // Unpacks and lists the archive; an archive that cannot be read is reported and not chosen.
    void ChooseArchive(const QString& fileName);
    void FileButtonClick();
    void BtnOKClick();

    QTreeWidget* TV() const { return FTV; }
    TBorlexLabel* LBFile() const { return FLBFile; }
    TBorlexButton* BtnFile() const { return FBtnFile; }
    TBorlexButton* BtnOK() const { return FBtnOK; }
    const QString& FileName() const { return m_FileName; }

private:
    void UpdateOK();

    QString m_FileName;
    std::unique_ptr<QTemporaryDir> FWorkFolder;
    std::unique_ptr<TDataTypePackage> FPackage;
    TBorlexLabel* FLBTitle = nullptr;
    TBorlexLabel* FLBList = nullptr;
    TBorlexLabel* FLBStep = nullptr;
    TBorlexLabel* FLBFile = nullptr;
    TBorlexButton* FBtnFile = nullptr;
    QTreeWidget* FTV = nullptr;
    TBorlexButton* FBtnOK = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
    TBorlexButton* FBtnHelp = nullptr;
};

// Uninstalls the data type of its node, optionally with the dictionaries nothing else needs.
class TDatTypDelete : public TBorlexMethodForm
{
public:
    explicit TDatTypDelete(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    int32_t GetHelpID() const override { return 8086; }

    // Only with system editing; the window closes with OK in every case.
    void BtnOKClick();

    TBorlexLabel* LBName() const { return FLBName; }
    TBorlexCheckBox* CBDictionaries() const { return FCBDictionaries; }
    TBorlexButton* BtnOK() const { return FBtnOK; }

private:
    QString m_DatTyp;
    TBorlexLabel* FLBQuestion = nullptr;
    TBorlexLabel* FLBName = nullptr;
    TBorlexLabel* FLBHint = nullptr;
    TBorlexCheckBox* FCBDictionaries = nullptr;
    TBorlexButton* FBtnOK = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
    TBorlexButton* FBtnHelp = nullptr;
};

// Uninstalls the checked data types of the system. Requires system editing: without it OK stays
// disabled.
class TDTsDelete : public TBorlexMethodForm
{
public:
    explicit TDTsDelete(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void InitAfterShow() override;

    void BtnOKClick();

    QTreeWidget* TV() const { return FTV; }
    TBorlexCheckBox* CBDictionaries() const { return FCBDictionaries; }
    TBorlexButton* BtnOK() const { return FBtnOK; }

private:
    void UpdateOK();

    TBorlexLabel* FLBTitle = nullptr;
    TBorlexLabel* FLBHelp = nullptr;
    QTreeWidget* FTV = nullptr;
    TBorlexCheckBox* FCBDictionaries = nullptr;
    TBorlexButton* FBtnOK = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
};
