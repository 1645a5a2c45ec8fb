#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButton;
class TBorlexEdit;
class TBorlexMemo;
class TWClass_SvzCodeTransformDictionary;

// The page of one rule dictionary of the layer-description conversion: the kinds of input and
// output, the code list it serves, a comment, and the export and import of its rules as a text
// file.
class TWFRM_SvzCodeTransformDictionary : public TW3PropertyFrame
{
public:
    explicit TWFRM_SvzCodeTransformDictionary(QWidget* owner = nullptr);
    void SetupEdits() override;
    TWClass_SvzCodeTransformDictionary* Dictionary() const;
    // The rules into a chosen file; replaced by a chosen file's rules after the question.
    void Btn_ExportClick();
    void Btn_ImportClick();

    TBorlexEdit* Edit_FieldNameInput = nullptr;
    TBorlexEdit* Edit_FieldNameOutput = nullptr;
    TBorlexEdit* Edit_DictionaryName = nullptr;
    TBorlexMemo* Mem_Bemerkung = nullptr;
    TBorlexButton* Btn_Export = nullptr;
    TBorlexButton* Btn_Import = nullptr;
};
