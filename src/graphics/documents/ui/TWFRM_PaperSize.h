#pragma once

#include "gui/TW3PropertyFrame.h"

#include <functional>
#include <memory>

class TBorlexEdit;
class TBorlexLabel;
class TBorlexRadioButton;
class TBorlexSpinEdit;

// The frame of one paper format: its name, and its width and height in centimetres or inches.
// While inches are shown the object holds inches; leaving the frame turns them back into
// centimetres.
class TWFRM_PaperSize : public TW3PropertyFrame
{
public:
    explicit TWFRM_PaperSize(QWidget* owner = nullptr);

    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;

    bool ShowMetric = true;

    TBorlexEdit* TbxName() const { return FTbxName; }
    TBorlexRadioButton* RbtMetric() const { return FRbtMetric; }
    TBorlexRadioButton* RbtUs() const { return FRbtUs; }
    TBorlexSpinEdit* TbxWidth() const { return FTbxWidth; }
    TBorlexSpinEdit* TbxHeight() const { return FTbxHeight; }

private:
    TBorlexSpinEdit* AddSpinEdit(const QString& name, uint16_t caption, uint8_t ident, int top);
    void SwitchUnit(bool metric);
    void ScaleSides(double factor);
    void SideChanged(TBorlexSpinEdit* edit, uint8_t ident);

    TBorlexLabel* FLblName = nullptr;
    TBorlexEdit* FTbxName = nullptr;
    TBorlexLabel* FLblUnit = nullptr;
    TBorlexRadioButton* FRbtMetric = nullptr;
    TBorlexRadioButton* FRbtUs = nullptr;
    TBorlexSpinEdit* FTbxHeight = nullptr;
    TBorlexSpinEdit* FTbxWidth = nullptr;
};

class QTreeWidgetItem;
class TBorlexButton;
class TBorlexCheckBox;
class TBorlexListView;
class TBorlexPanel;
class TWClass_PageParams;
class TWClass_PaperSizes;

// How the paper-formats page of a layout reaches the system's list of user formats (the program
// installs these; without them only the built-in formats are offered and nothing is stored).
struct TGraphicPaperSizesHooks
{
    // The user formats of the installation; none.
    std::function<const TWClass_PaperSizes*()> UserPaperSizes;
    // Adds the list's document-only formats to the user formats and stores them; raises the
    // message of a failed store, the stored list then unchanged.
    std::function<void(const TWClass_PaperSizes& sizes)> AddGraphicToUser;
};
// Installs the hooks; returns the previous ones.
TGraphicPaperSizesHooks SetGraphicPaperSizesHooks(TGraphicPaperSizesHooks hooks);
// The installed hooks (empty ones when none are).
const TGraphicPaperSizesHooks& GraphicPaperSizesHooks();

// The paper formats a layout offers in the layout overview: every format of the system with a
// tick for those offered; the layout's own format is always offered. Formats only the layout
// knows are marked and can be added to the system's list.
class TWFRM_Graphic_PaperSizes : public TW3PropertyFrame
{
public:
    explicit TWFRM_Graphic_PaperSizes(QWidget* owner = nullptr);
    ~TWFRM_Graphic_PaperSizes() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void AddPaperFormats();

    TBorlexListView* SizeList() const { return FList; }
    TBorlexCheckBox* CBOrientation() const { return FCBOrientation; }
    TBorlexPanel* PNBottom() const { return FPNBottom; }
    TBorlexButton* BTAdd() const { return FBTAdd; }
    const TWClass_PaperSizes* WorkingList() const { return FPaperSizes.get(); }

private:
    TWClass_PaperSizes* DocumentSizes() const;
    TWClass_PageParams* PageParams() const;
    void PrepareWorkingList();
    void ItemChanged(QTreeWidgetItem* item, int column);
    void OrientationChanged();

    std::unique_ptr<TWClass_PaperSizes> FPaperSizes;
    TBorlexLabel* FLBHelp = nullptr;
    TBorlexListView* FList = nullptr;
    TBorlexCheckBox* FCBOrientation = nullptr;
    TBorlexPanel* FPNBottom = nullptr;
    TBorlexLabel* FLBMissing = nullptr;
    TBorlexButton* FBTAdd = nullptr;
};
