#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TW_Geometry.h"
#include "graphics/elements/base/TW_GraphicBasic.h"

#include <QString>

#include <cstdint>
#include <vector>

class TWClass_Graphic;
class TWClass_GraphicElementar;

// What the property panel edits while several elements are selected: the selected elements (not
// owned; the selection fills the list) and the questions the group and anchor commands ask of
// them. A document keeps one for its lifetime.
class TWClass_MultiSelectedObjects : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MultiSelectedObjects)

    enum : uint8_t
    {
        PropGroupFunctions = 1,
        PropGroupAnchors = 2,
    };

    void InitProperties() override;
    void DoneRuntimeFields() override;
    void AfterComplete() override;
    // "Multiple selection".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 20; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    void TreeViewUI_CreateChildNodes() override;
    TW_Borlex* TreeViewUI_DefaultClass() override;

    std::vector<TWClass_GraphicElementar*>& SelectedObjects() { return FSelectedObjects; }
    const std::vector<TWClass_GraphicElementar*>& SelectedObjects() const { return FSelectedObjects; }

    // The document above the first selected element; none when nothing is selected.
    TWClass_Graphic* GetParentGraphic() const;
    // More than one selected, none a group nor inside one.
    bool CanCreateGroup(int32_t& count) const;
    // count: the plain groups before the first selected group of another kind; false when there
    // is such a group or none.
    bool CanDestroyGroup(int32_t& count) const;
    // count: the selected elements inside a group that are no groups themselves.
    bool CanDisableGrpElements(int32_t& count) const;
    bool CanEnableGrpElements(int32_t& count) const;
    // count: the selected groups and object frames; never single- and multi-object frames together.
    bool CanJoinGroups(int32_t& count) const;
    // The union of the selected elements' extents; false and an empty rectangle without selection.
    bool GetExtRSumme(TWRect& rectangle) const;
    bool HasElementsInGroup() const;
    void SetAnchorType(TGraphicAnchorType anchorType, bool dynamic);
    // The first selected element's layer name and number; "on different layers" and -1 when
    // another one lies elsewhere; empty and -1 without selection.
    QString GetMultiSelectedLayerName(int32_t& layerNumber) const;

private:
    std::vector<TWClass_GraphicElementar*> FSelectedObjects;
};
