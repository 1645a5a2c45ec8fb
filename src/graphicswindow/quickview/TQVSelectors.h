#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Graphic;

// The groups of quick-setting selectors owned by the quick view. Each declares its selectors in
// tree order; a selector class that is not built yet stands in (keeping what it holds) and can't
// be applied. No group can be copied to the clipboard.
class TWClass_QVC_Group : public TW_Borlex
{
    BORLEX_CLASS(TWClass_QVC_Group)

    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

protected:
    // Declares the selector of the class number as child ident with the sort value.
    void DeclareSelector(uint16_t classNumber, uint8_t ident, int32_t sortId);
};

// "Layout": the layers selector.
class TWClass_QVC_Layout : public TWClass_QVC_Group
{
    BORLEX_CLASS(TWClass_QVC_Layout)

    static constexpr uint16_t ClassNumber = 1056;

    void InitProperties() override;
    void InitRuntimeFields() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 59; }

    TW_Borlex* QVC_Layers() const { return GetChildObject(1); }
};

// "Scales": vertical and horizontal scale, start elevation of a master frame.
class TWClass_QVC_Scales : public TWClass_QVC_Group
{
    BORLEX_CLASS(TWClass_QVC_Scales)

    static constexpr uint16_t ClassNumber = 466;

    void InitProperties() override;
    void InitRuntimeFields() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 5; }

    TW_Borlex* QVC_ScaleParamsVerScale() const { return GetChildObject(1); }
    TW_Borlex* QVC_ScaleParamsHorScale() const { return GetChildObject(2); }
    TW_Borlex* QVC_MFrameStartElevation() const { return GetChildObject(3); }
};

// "Labeling": text selection and the first page number.
class TWClass_QVC_Texts : public TWClass_QVC_Group
{
    BORLEX_CLASS(TWClass_QVC_Texts)

    static constexpr uint16_t ClassNumber = 490;

    void InitProperties() override;
    void InitRuntimeFields() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 50; }

    TW_Borlex* QVC_TextSelElement() const { return GetChildObject(1); }
    TW_Borlex* QVC_PrintPageStartNumber() const { return GetChildObject(2); }
};

// "Selection": the selection selector.
class TWClass_QVC_Selections : public TWClass_QVC_Group
{
    BORLEX_CLASS(TWClass_QVC_Selections)

    static constexpr uint16_t ClassNumber = 501;

    void InitProperties() override;
    void InitRuntimeFields() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 121; }

    TW_Borlex* QVC_SelectionSelElement() const { return GetChildObject(1); }
};

// "Data sequence": the value range of data sequences. It has no class number: it is never stored.
class TWClass_QVC_DataSeq : public TWClass_QVC_Group
{
    BORLEX_CLASS(TWClass_QVC_DataSeq)

    void InitProperties() override;
    void InitRuntimeFields() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 57; }

    TW_Borlex* QVC_DataSeqRangeSelElement() const { return GetChildObject(1); }
};

// The quick-settings tree of a layout: every selector the system knows, grouped, each node with a
// check state that says whether the layout (the tree's parent graphic) lists the selector and
// whether one of its elements can apply it:
//   1 listed and applicable, 2 applicable only, 3 listed only, 4 neither.
// Groups of subsystems that are not built yet stand in and show state 4.
class TWClass_QVConfigTree : public TW_Borlex
{
    BORLEX_CLASS(TWClass_QVConfigTree)

    static constexpr uint16_t ClassNumber = 449;
    static constexpr int32_t HelpQuickSettings = 2896;

    enum : int32_t
    {
        StateListedApplicable = 1,
        StateApplicable = 2,
        StateListed = 3,
        StateNone = 4,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 189; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // The node now shows newState: state 1 lists the node's selector class in the graphic's quick-view
    // configuration (once), states 2 and 4 take it out. Nothing happens without a parent graphic.
    void TreeViewUI_ToggleNodeState(TW_Borlex* nodeClass, int32_t newState) override;

    // A fresh tree below the graphic, with the help id of the quick-settings list and its states.
    static std::unique_ptr<TWClass_QVConfigTree> CreateForGraphic(TWClass_Graphic& graphic);

    // The parent graphic; none.
    TWClass_Graphic* ParentGraphic() const;
    // Computes the state of every selector node from the parent graphic; without one nothing happens.
    void SetCheckState();
    // What a click on a check box makes of a state: 2 and 1 swap, 3 becomes 4, 4 stays.
    static int32_t ToggledState(int32_t state);
    // A click on the node's check box: the state flips (ToggledState) and, when it changed, the
    // graphic's list follows. Returns the new state.
    int32_t ToggleNode(TW_Borlex& node);
};
