#pragma once

#include "gui/TW3PropertyFrame.h"

#include <cstdint>

class TBorlexButton;
class TWFRM_Collection;

// The scene list of a cross section or a site plan: the list with its buttons, and "Load" and
// "Save" of a scene file of the filter's kind, whose folder is remembered under the key. Loading is
// the owner's; saving writes the list as it stands.
class TWFRM_SceneFileList : public TW3PropertyFrame
{
public:
    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // The file's scenes become the owner's; false when the file holds none (nothing changes then).
    // A file that cannot be read raises, leaving the scenes as they were.
    virtual bool LoadScenes(const QString& fileName) = 0;
    void SaveScenes(const QString& fileName);

    TWFRM_Collection* CollectionFrame() const { return FCollection; }
    TBorlexButton* BtLoad() const { return FBtLoad; }
    TBorlexButton* BTSave() const { return FBTSave; }

protected:
    TWFRM_SceneFileList(QWidget* owner, uint16_t filterText, const QString& folderKey);
    // The section or site plan owning the list; none.
    virtual TW_Borlex* ListOwner() const = 0;

private:
    TWFRM_Collection* FCollection = nullptr;
    TBorlexButton* FBtLoad = nullptr;
    TBorlexButton* FBTSave = nullptr;
};
