#pragma once

#include "graphics/elements/base/TWL_OType.h"
#include "gui/TW3PropertyFrame.h"

#include <cstdint>

class QComboBox;
class TBorlexCBDropDownList;
class TBorlexLabel;
class TWClass_Graphic;
class TWClass_QVC_Elementar;
class TWClass_QVC_ElementReference;
class TWClass_QVC_ElementReferences;

// The pages of the quick settings that name an element (or a selection) of the layout: the label
// "LB1" with the page's caption and the pick list "CBLinkTo" beside it, at the top of the page. A
// choice in the list is taken by the page (TakeEntry, under the setup guard), then the page enables
// its controls again.
class TWFRM_QVC_LinkToElement : public TW3PropertyFrame
{
public:
    TBorlexCBDropDownList* CBLinkTo() const { return FCBLinkTo; }

protected:
    // The pick list starts at listLeft and reaches to the right margin of a page of the width.
    TWFRM_QVC_LinkToElement(QWidget* owner, int width, int height, uint16_t captionText, int listLeft);

    // The layout above the setting, looked up at every use: the setting may have moved.
    TWClass_Graphic* Layout() const;
    virtual void TakeEntry(int index) = 0;
    virtual void EnableControls() = 0;
    // Help mode: the list shows the one entry "text 1".
    void ShowHelpEntry(uint16_t text);

    TBorlexLabel* FLB1 = nullptr;
    TBorlexCBDropDownList* FCBLinkTo = nullptr;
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
