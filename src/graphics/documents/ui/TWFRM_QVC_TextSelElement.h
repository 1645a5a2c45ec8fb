#pragma once

#include "graphics/documents/ui/TWFRM_QVC_LinkToElement.h"

#include <memory>

class TBorlexMemo;
class TBorlexPanel;
class TWClass_QVC_ElementReferences;
class TWClass_QVC_TextSelElement;
class TWFRM_BasicRTF;

// The quick setting of a text's content: the texts of the layout marked for quick change in a
// pick list, and the chosen one's text in a memo (its rich text in the rich-text editor). Each
// change of the text goes to the element at once.
class TWFRM_QVC_TextSelElement : public TWFRM_QVC_LinkToElement
{
public:
    // The change code of a changed text.
    static constexpr uint16_t TextChange = 202;

    explicit TWFRM_QVC_TextSelElement(QWidget* owner = nullptr);
    ~TWFRM_QVC_TextSelElement() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    // The pick list shows "Text 1", the memo "Borehole name".
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexMemo* TextMemo() const { return FTextMemo; }
    TWFRM_BasicRTF* RTFFrame() const { return FRTFFrame; }

protected:
    // The chosen entry's reference becomes the setting's; its text is read into the setting.
    void TakeEntry(int index) override;
    // The text can be changed while an entry is chosen.
    void EnableControls() override;

private:
    TWClass_QVC_TextSelElement* Setting() const;
    void ShowText();
    void MemoChanged();

    TBorlexMemo* FTextMemo = nullptr;
    TBorlexPanel* FPNRTF = nullptr;
    TWFRM_BasicRTF* FRTFFrame = nullptr;
    std::unique_ptr<TWClass_QVC_ElementReferences> FReferences;
};
