#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexListView;
class TBorlexSpeedButton;

// The named pictures of a layout list: a new one from a picture file, deleting and reordering.
class TWFRM_LayoutListPictures : public TW3PropertyFrame
{
public:
    explicit TWFRM_LayoutListPictures(QWidget* owner = nullptr);
    ~TWFRM_LayoutListPictures() override;

    void SetupEdits() override;

    // Asks for the picture file; a picture that cannot be loaded leaves no entry and raises.
    void AddPicture();
    void DeletePictures();
    void MoveUp();
    void MoveDown();

    TBorlexSpeedButton* SBAdd() const { return FSBAdd; }
    TBorlexSpeedButton* SBDelete() const { return FSBDelete; }
    TBorlexSpeedButton* SBUp() const { return FSBUp; }
    TBorlexSpeedButton* SBDown() const { return FSBDown; }
    TBorlexListView* PicturesView() const { return FPicturesView; }

private:
    void SetStatus();
    // The list and the tree show the pictures again.
    void Refresh();

    TBorlexSpeedButton* FSBAdd = nullptr;
    TBorlexSpeedButton* FSBDelete = nullptr;
    TBorlexSpeedButton* FSBUp = nullptr;
    TBorlexSpeedButton* FSBDown = nullptr;
    TBorlexListView* FPicturesView = nullptr;
};
