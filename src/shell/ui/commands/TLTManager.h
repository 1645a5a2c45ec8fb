#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QTemporaryDir;
class QTreeWidget;
class QTreeWidgetItem;
class TBorlexButton;
class TBorlexButtonEdit;
class TBorlexCheckBox;
class TBorlexLabel;
class TObjectTypeEntries;
class TObjectTypeEntry;
class TWClass_BorlexTree;

enum TLoctypeStartType : uint8_t
{
    ltst_None = 0,
    ltst_Install = 1,
    ltst_Update = 2,
};

// Installs object types into the system library, or updates installed ones, from a folder, a ZIP
// file or the object-type packages of the update server: the object types found are listed, the
// user checks them, and each is installed with its masks, dictionaries, signs and (optionally)
// standard layouts. Archives are unpacked into temporary folders of their own, which go when the
// window closes.
class TLTManager : public TBorlexMethodForm
{
public:
    explicit TLTManager(QWidget* parent = nullptr);
    ~TLTManager() override;

    void CreateHintsAndTags() override;
    void InitMethod() override;
    void DoneMethod() override;
    bool AcceptWOMClass() override;
    void InitAfterShow() override;
    int32_t GetHelpID() const override { return FDoUpdate ? 2194 : 2980; }

    // The sources: a folder, a ZIP file (both ignored when they do not exist), the update server.
    void UseFolder(const QString& folder);
    void UseZipFile(const QString& fileName);
    void UseUpdateServer();
    // Installs the checked object types.
    void ButtonOKClick();

    void SetStartType(TLoctypeStartType startType) { FStartType = startType; }
    TLoctypeStartType StartType() const { return FStartType; }
    bool DoUpdate() const { return FDoUpdate; }
    // The temporary folders made so far (removed when the window closes).
    QStringList TemporaryFolders() const;
    // The object types offered, as the tree shows them (leaves only).
    std::vector<QTreeWidgetItem*> Leaves() const;
    int CheckedCount() const;

    TBorlexButtonEdit* BtnEdit_SelDir() const { return FBtnEdit_SelDir; }
    TBorlexButtonEdit* BtnEdit_SelZip() const { return FBtnEdit_SelZip; }
    TBorlexButtonEdit* BtnEdit_Web() const { return FBtnEdit_Web; }
    QTreeWidget* TV() const { return FTV; }
    TBorlexCheckBox* CbxLayout() const { return FCbx_Layout; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexLabel* LBTracing() const { return FLBTracing; }

private:
    void SetTitles();
    void BuildTypeTree();
    void ShowTree();
    void UpdateOK();
    // At a first start: the folder of the user's language is selected and opened, and the object
    // types its "default.lst" names are checked.
    void PreselectLanguageFolder();
    QTreeWidgetItem* FindNodeByCaption(const QString& caption) const;
    QString NewTemporaryFolder(const QString& name);
    QString UpdateServerAddress(const QString& fileName) const;
    TObjectTypeEntry* EntryOf(QTreeWidgetItem* item) const;

    TLoctypeStartType FStartType = ltst_None;
    bool FDoUpdate = false;
    QString FUpdDesc;
    QString FSourceDir;
    std::unique_ptr<TObjectTypeEntries> FSourceColl;
    std::vector<std::unique_ptr<QTemporaryDir>> FDelList;
    QString FWebFolder;
    bool FHttp = false;
    bool FFirstActivate = true;
    std::unique_ptr<TWClass_BorlexTree> FBorlexTree;

    TBorlexLabel* FLBTracing = nullptr;
    TBorlexLabel* FLBHelp = nullptr;
    TBorlexButtonEdit* FBtnEdit_SelDir = nullptr;
    TBorlexButtonEdit* FBtnEdit_SelZip = nullptr;
    TBorlexButtonEdit* FBtnEdit_Web = nullptr;
    QTreeWidget* FTV = nullptr;
    TBorlexCheckBox* FCbx_Layout = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
