#pragma once

#include "gui/TW3PropertyFrame.h"

#include <vector>

class QListWidgetItem;
class TBorlexGroupBox;
class TBorlexListBox;
class TBorlexSpeedButton;
class TBorlexSpinEdit;
class TWClass_Section;
class TWClass_SectionObject;
class TWClass_SectionScene;

// "Objects to display" of a scene whose use is chosen per object: the section's objects that can
// be drawn, in their order along the line, each ticked while it shows the scene. Ticking or
// unticking one, or all at once with the two buttons, gives or takes the scene; the selected
// object's position of the scene's element relative to the object is set in whole millimetres.
class TWFRM_SectionSceneObjects : public TW3PropertyFrame
{
public:
    static constexpr uint16_t ChangeSceneObjects = 227;
    static constexpr uint16_t ChangeDimension = 228;

    explicit TWFRM_SectionSceneObjects(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexListBox* Objects() const { return FObjects; }
    TBorlexSpeedButton* SBAdd() const { return FSBAdd; }
    TBorlexSpeedButton* SBDelete() const { return FSBDelete; }
    TBorlexSpinEdit* EdOX() const { return FEdOX; }
    TBorlexSpinEdit* EdOY() const { return FEdOY; }

private:
    TWClass_SectionScene* Scene() const;
    TWClass_Section* Section() const;
    // The object of the list's selected row; none without a selection.
    TWClass_SectionObject* SelectedObject() const;
    void ItemChanged(QListWidgetItem* item);
    void SetAll(bool shown);
    void ShowPosition();
    void StorePosition(bool horizontal, double millimetres);

    TBorlexListBox* FObjects = nullptr;
    TBorlexSpeedButton* FSBAdd = nullptr;
    TBorlexSpeedButton* FSBDelete = nullptr;
    TBorlexGroupBox* FPosition = nullptr;
    TBorlexSpinEdit* FEdOX = nullptr;
    TBorlexSpinEdit* FEdOY = nullptr;
    // The objects of the list's rows.
    std::vector<TWClass_SectionObject*> FRows;
};
