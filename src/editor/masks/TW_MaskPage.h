#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/text/Ext_Units.h"

#include <QString>

#include <cstdint>

class TWClass_LocalizeStrings;
class TWClass_MaskItem_Edit;
class TWClass_MaskItems;
class TWClass_MaskPage;
class TWClass_TableStructure;

// Walks the input fields of a page that are bound to a field; unbound ones are never met.
class TMaskItem_Edit_Enumerator
{
public:
    explicit TMaskItem_Edit_Enumerator(const TWClass_MaskPage* maskPage) : FMaskPage(maskPage) {}
    bool MoveNext();
    TWClass_MaskItem_Edit* Current() const;

private:
    const TWClass_MaskPage* FMaskPage;
    qsizetype FIndex = -1;
};

// One tab of an input mask: its caption and its items.
class TWClass_MaskPage : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MaskPage)

    enum : uint8_t
    {
        PropCaptionLocalizeStrings = 1,
        PropMaskItems = 2,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    // The caption in the user's language.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 107; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TWClass_LocalizeStrings* CaptionLocalizeStrings() const;
    TWClass_MaskItems* MaskItems() const;

    TMaskItem_Edit_Enumerator GetEnumerator() const { return TMaskItem_Edit_Enumerator(this); }

    // Binds the page's input fields to the fields of the structure: the field definition by name
    // (LOCID and RECID are never bound); a field whose dictionary cannot be used is switched off
    // for this binding, except a dictionary field with a search button, which keeps its input and
    // carries the dictionary's load error; a field whose default value is "$%ReadOnlyAfterCreate"
    // is switched off. MaskPageAvail tells whether an input remains.
    void CreateEditInfo(const TWClass_TableStructure* currentStructure);
    // Carries the input field's validation into its field definition's validation settings.
    void PrepareValidationOptions(TWClass_TableStructure* currentStructure, TWClass_MaskItem_Edit* edit,
                                  TUnitType inputUnitSystem) const;
    // A bound input field has the field name (case ignored).
    bool HasEditField(const QString& fieldName) const;
    // Input fields on the page, bound or not.
    int32_t EditFieldCount() const;

    // Run-time: at least one enabled input field is bound; the editor's control counts.
    bool MaskPageAvail = false;
    int32_t EditCount = 0;
    int32_t MemoCount = 0;
};
