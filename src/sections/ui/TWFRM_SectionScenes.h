#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButton;
class TWClass_Section;
class TWClass_SectionScenes;
class TWFRM_Collection;

// The scenes of a cross section: the list of scenes with its buttons, and a scene file (".WSZ")
// loaded into the section or the scenes saved into one. A file without scenes changes nothing; one
// that cannot be read leaves the scenes as they were and names the fault.
class TWFRM_SectionScenes : public TW3PropertyFrame
{
public:
    static constexpr uint16_t ChangeScenesLoaded = 226;

    explicit TWFRM_SectionScenes(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // The file's scenes become the section's; false when the file holds none.
    bool LoadScenes(const QString& fileName);
    void SaveScenes(const QString& fileName);

    TWFRM_Collection* CollectionFrame() const { return FCollection; }
    TBorlexButton* BtLoad() const { return FBtLoad; }
    TBorlexButton* BTSave() const { return FBTSave; }

private:
    TWClass_SectionScenes* Scenes() const;
    TWClass_Section* Section() const;

    TWFRM_Collection* FCollection = nullptr;
    TBorlexButton* FBtLoad = nullptr;
    TBorlexButton* FBTSave = nullptr;
};
