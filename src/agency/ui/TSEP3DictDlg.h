#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

#include <functional>
#include <memory>

class TBorlexButton;
class TBorlexImage;
class TBorlexLabel;
class TBorlexListBox;
class TBorlexSpeedButton;
class TSEP3DictionaryUpdate;
class TWOM_Elementar;

// The SEP3 dictionary update from the dictionaries node: the master database is chosen, its
// dictionaries listed, and the selected one or all of them refreshed.
class TSEP3DictDlg : public TBorlexMethodForm
{
public:
    explicit TSEP3DictDlg(QWidget* parent = nullptr);
    ~TSEP3DictDlg() override;

    // The shell tells which node is its dictionaries node.
    using TNodeCheck = std::function<bool(const TWOM_Elementar* node)>;
    static void SetDictionariesNodeCheck(TNodeCheck check);
    static bool IsDictionariesNode(const TWOM_Elementar* node);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void SetControlStatus() override;

    void Btn_DBSelectClick();
    // The master chosen: the list is refilled from it; an error passes on with the list empty.
    void SelectMasterFile(const QString& fileName);
    void ButtonOKClick();
    void BtnDoItAllClick();

    TBorlexSpeedButton* BtnDBSelect() const { return FBtnDBSelect; }
    TBorlexLabel* LabDBSelect() const { return FLabDBSelect; }
    TBorlexListBox* TabList() const { return FTabList; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* BtnDoItAll() const { return FBtnDoItAll; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }

private:
    void ShowReport();

    std::unique_ptr<TSEP3DictionaryUpdate> FUpdate;
    TBorlexImage* FMethodIcon = nullptr;
    TBorlexLabel* FLBHelp = nullptr;
    TBorlexLabel* FLBTB = nullptr;
    TBorlexSpeedButton* FBtnDBSelect = nullptr;
    TBorlexLabel* FLabDBSelect = nullptr;
    TBorlexListBox* FTabList = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FBtnDoItAll = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};
