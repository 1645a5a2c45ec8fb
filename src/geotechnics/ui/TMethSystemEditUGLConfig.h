#pragma once

#include "gui/TBorlexMethodForm.h"

class TBorlexButton;
class TBorlexListBox;

// Edits one loaded ground-description configuration: the list names the descriptors of the loaded
// configurations; OK shows the chosen one in the class-property dialog and, when that is confirmed,
// writes it back to its ".UGL" file and registers its dictionaries again. The window closes with
// OK either way.
class TMethSystemEditUGLConfig : public TBorlexMethodForm
{
public:
    explicit TMethSystemEditUGLConfig(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    // Refused (2570) while another command window is open.
    bool AcceptWOMClass() override;
    void InitAfterShow() override;

    TBorlexListBox* UGLList() const { return FUGLList; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }

private:
    void ButtonOKClick();

    TBorlexListBox* FUGLList = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};
