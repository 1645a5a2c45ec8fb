#pragma once

#include "graphics/elements/text/TW_DrawText.h"

#include <memory>

class TWClass_GraphicObjectLink;
class TWClass_LoadedBorlexObject;
class TWClass_WLConditionLinks;
class TWClass_WLLinkParams;

// A text element whose text holds macros filled from the object it is linked to: master data of
// the location object, object-type variables, the first record of a data-source query and the
// print page number. The text element lays the produced text out and draws it; this class only
// produces it. Without an object a lone placeholder is shown on the screen and never printed.
class TWClass_DrawVarText : public TWClass_DrawText
{
    BORLEX_CLASS(TWClass_DrawVarText)

    enum : uint8_t
    {
        PropGraphicObjectLink = 3,
        PropConditionLinks = 4,
    };

    TWClass_DrawVarText();
    ~TWClass_DrawVarText() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    void CheckPropertyValues() override;
    void AfterComplete() override;
    // The element name, else "Variable text".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 50; }
    QString GetObjName() const override;
    // Nothing else can be pasted.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // From another variable text: its text block, render options, object link and condition links.
    void ExecutePasteFromClipboard(const TW_Borlex* clipClass, TClipInsertOption insertOption) override;
    // Basic and the text block; the object link, and with the portal the condition links and render
    // options, under the text block.
    void TreeViewUI_CreateChildNodes() override;
    QString TabList_GetInfoHint(uint8_t propId) const override;
    void TabList_AddListItems(TW_Borlex* source, uint8_t propId, QStringList& list) override;
    bool BuildParameterTree(TW_Borlex* source, uint8_t propId, QString& infoHint,
                            TWClass_BorlexTree* tree) override;
    using TWClass_GraphicElementar::GetMinElWide;
    // Width 300 when none is requested; no vertical minimum.
    bool GetMinElWide(int32_t aUserWide, int32_t& objXWide, int32_t& objYBeg, int32_t& objYEnd) override;
    void SetParams() override {}

    TW_Borlex* GraphicObjectLink() const override;
    TW_Borlex* ConditionLinks() const override;
    TWClass_GraphicObjectLink* GetGraphicObjectLink() const;
    TWClass_WLConditionLinks* GetConditionLinks() const;

    // Produces OutPutText from the linked object's data; for drawing, a text already produced is
    // kept unless it shows a value that changes from page to page.
    void GetOutPutText(bool forDrawToDevice) override;
    // Line breaks: "\" becomes a line break, the characters 16 and 17 become "\".
    void FinalFormatOutPutText();
    uint32_t GetConditionFontColor() const override;
    void PORTAL_GetLinkMap(const TWO_System& world, TWClass_LinkMapItems& items) override;
    // A selector change concerns the text when it holds selectors.
    bool QView_SelectorParamChange(const QString& /*selectorName*/, const QString& /*selectorParam*/) override
    {
        return HasSelectorContent;
    }
    // A frame query renamed from oldName to newName: a QueryName "-> " + oldName follows it; the
    // frame query a text uses goes into the list.
    void DATA_HandleFrameQueryNames(const QString& oldName, const QString& newName,
                                    QStringList& list) override;

    // The start page number inside the print-page macro ("$%PRNBLATT...$" or "$%PRNPAGE...$"):
    // with get it is read (1 when missing or no number), else page is written into the macro.
    // False when the text holds no such macro.
    bool GetSetPrnActPage(int32_t& page, bool get);
    // Of a text, as GetSetPrnActPage does it.
    static bool GetSetPrnActPage(QString& text, int32_t& page, bool get);

    // Run-time: the portal link found for the text and the font colour its condition chose.
    std::unique_ptr<TWClass_WLLinkParams> WLLinkParams;
    int32_t ConditionFontColor = 0;

private:
    // The object of the link's frame index; for the first, the element's database object when the
    // frame has none.
    TWClass_LoadedBorlexObject* LinkedObject() const;
    // A value in the text changes from page to page (an object-type variable of a page kind).
    bool HasPageDependentVariable(const TWClass_LoadedBorlexObject* object, const QString& text) const;
    // The text, trimmed, shows nothing.
    bool IsEmptyOutput(const QString& text) const;
};
