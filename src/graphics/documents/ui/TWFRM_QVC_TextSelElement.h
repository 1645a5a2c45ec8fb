#pragma once

#include "graphics/elements/base/TWL_OType.h"
#include "gui/TW3PropertyFrame.h"

#include <memory>

class QComboBox;
class TBorlexCBDropDownList;
class TBorlexLabel;
class TBorlexMemo;
class TBorlexPanel;
class TWClass_Graphic;
class TWClass_QVC_Elementar;
class TWClass_QVC_ElementReference;
class TWClass_QVC_ElementReferences;
class TWClass_QVC_TextSelElement;
class TWFRM_BasicRTF;

// The quick setting of a text's content: the texts of the layout marked for quick change in a
// pick list, and the chosen one's text in a memo (its rich text in the rich-text editor). Each
// change of the text goes to the element at once.
class TWFRM_QVC_TextSelElement : public TW3PropertyFrame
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

    TBorlexCBDropDownList* CBLinkTo() const { return FCBLinkTo; }
    TBorlexMemo* TextMemo() const { return FTextMemo; }
    TWFRM_BasicRTF* RTFFrame() const { return FRTFFrame; }

private:
    TWClass_QVC_TextSelElement* Setting() const;
    TWClass_Graphic* Layout() const;
    // The chosen entry's reference becomes the setting's; its text is read into the setting.
    void TakeEntry(int index);
    void ShowText();
    void MemoChanged();

    TBorlexLabel* FLB1 = nullptr;
    TBorlexCBDropDownList* FCBLinkTo = nullptr;
    TBorlexMemo* FTextMemo = nullptr;
    TBorlexPanel* FPNRTF = nullptr;
    TWFRM_BasicRTF* FRTFFrame = nullptr;
    std::unique_ptr<TWClass_QVC_ElementReferences> FReferences;
};

// The element pick list of the quick settings that name an element of the layout: the references
// of the layout's elements of the kinds that can serve the setting, by name; the setting is
// prepared for the layout.
void ListQVElementReferences(TWClass_Graphic& layout, TWClass_QVC_Elementar& setting, const TWL_OTypes& kinds,
                             TWClass_QVC_ElementReferences& references, QComboBox& list);
// The list entry chosen: its name into the setting's item nameIdent, its reference copied into
// the setting's own, the setting prepared again; false without such an entry.
bool TakeQVElementReference(TWClass_Graphic& layout, TWClass_QVC_Elementar& setting, uint8_t nameIdent,
                            TWClass_QVC_ElementReference* own, const TWClass_QVC_ElementReferences& references,
                            QComboBox& list, int index);
