#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButtonEdit;
class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexLabel;

// The page of a layout a portal web site publishes: the name requests address it by (checked to
// survive URL encoding), the layout file, whether it is the site's start layout, and the HTML
// template that wraps its page.
class TWFRM_BorlexConfigWebLayout : public TW3PropertyFrame
{
public:
    explicit TWFRM_BorlexConfigWebLayout(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EditName() const { return FEditName; }
    // The explanation under the name when the name does not survive URL encoding.
    TBorlexLabel* LblNameHint() const { return FLblNameHint; }
    TBorlexButtonEdit* BtnEditLayoutFile() const { return FBtnEditLayoutFile; }
    TBorlexCheckBox* CbxAsStartLayout() const { return FCbxAsStartLayout; }
    TBorlexButtonEdit* BtnEditHTMLWrapper() const { return FBtnEditHTMLWrapper; }

private:
    void NameEdited(const QString& text);
    void StartLayoutClicked(bool checked);

    TBorlexEdit* FEditName = nullptr;
    TBorlexLabel* FLblNameHint = nullptr;
    TBorlexButtonEdit* FBtnEditLayoutFile = nullptr;
    TBorlexCheckBox* FCbxAsStartLayout = nullptr;
    TBorlexButtonEdit* FBtnEditHTMLWrapper = nullptr;
};
