#pragma once

#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/model/TW_Borlex.h"
#include "graphics/elements/base/TWL_OType.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TWClass_GraphicElementar;
class TWClass_GrfExpGroup;
class TWO_DeviceContext;
class TWO_System;
class TWClass_GraphicObjects;

// Walks every element of a collection in order and, right after a group, that group's children
// (one level only). Created by TWClass_GraphicObjects::AllElements(); MoveNext before the first.
class TAllElementsEnumerator
{
public:
    explicit TAllElementsEnumerator(const TWClass_GraphicObjects& objects) : FObjects(objects) {}
    bool MoveNext();
    TWClass_GraphicElementar* GetCurrent() const;

private:
    const TWClass_GraphicObjects& FObjects;
    qsizetype FElementIndex = -1;
    // -2: not in a group; -1: the group itself is current; 0.. its child.
    qsizetype FGroupIndex = -2;
};

// Walks the elements of one kind: groups, or object frames.
class TKindElementsEnumerator
{
public:
    enum TKind : uint8_t
    {
        Groups,
        Frames,
    };
    TKindElementsEnumerator(const TWClass_GraphicObjects& objects, TKind kind)
        : FObjects(objects), FKind(kind)
    {
    }
    bool MoveNext();
    TWClass_GraphicElementar* GetCurrent() const;

private:
    const TWClass_GraphicObjects& FObjects;
    TKind FKind;
    qsizetype FElementIndex = -1;
};

// The ordered element list of a graphic and of every group: the first element is drawn first
// (lowest), the last one topmost, so hit tests walk it from the back. It finds elements by kind,
// name and layer, decides which the element tree lists and which the user may delete.
class TWClass_GraphicObjects : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GraphicObjects)

    void InitProperties() override;
    void AfterComplete() override;
    // "Group element" inside a group, else "Graphic element".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 61; }

    // The element at the index, none when that item is no element.
    TWClass_GraphicElementar* ElementAt(qsizetype index) const;
    // The children of an element that is a group; none otherwise.
    static TWClass_GraphicObjects* GroupChildren(const TWClass_GraphicElementar* element);
    // Every element of the list at any depth, a group before its members; none for no list.
    static void ForEachDeep(const TWClass_GraphicObjects* objects,
                            const std::function<void(TWClass_GraphicElementar&)>& visit);

    // Every element's CheckDraw in order with its own copy of the options. A call from inside a
    // running DrawAll of the same collection returns at once.
    void DrawAll(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWL_DrawOptions& drawOpt,
                 const TWO_System& world);
    bool InDrawToDevice() const { return FInDrawToDevice; }

    qsizetype CountByType(TWL_OType whatType) const;
    // The element of least XPos among those of the kinds (and selected, when onlySelected); the
    // first wins a tie.
    TWClass_GraphicElementar* ELEMENTS_FindMostLeft(const TWL_OTypes& types, bool onlySelected) const;
    // Names compare without regard to case; an empty name matches only an empty one.
    TWClass_GraphicElementar* FindByName(TWL_OType whatType, const QString& name) const;
    TWClass_GraphicElementar* FindByNameAndLayer(TWL_OType whatType, const QString& name,
                                                 uint8_t layer) const;

    // The collectors add the matching elements (not copies) in order.
    void CollectObjects(std::vector<TWClass_GraphicElementar*>& destination, TWL_OType objectType,
                        uint8_t objectLayer) const;
    void CollectObjects(std::vector<TWClass_GraphicElementar*>& destination,
                        const TWL_OTypes& objectTypes) const;
    void CollectObjects(std::vector<TWClass_GraphicElementar*>& destination, const QString& objectName) const;
    // Layers given as comma-separated numbers.
    void CollectObjects(std::vector<TWClass_GraphicElementar*>& destination, const QString& objectName,
                        const QString& layerIDList) const;

    void ChangeLayer(uint8_t newLayer);
    // Frees the sub-elements an owner placed into the list (those whose parent is another object).
    void DeleteGraphicSubElements();

    // The group of the work layer at the page point: on its border band of selWide, or anywhere
    // inside with ctrlPress.
    TWClass_GraphicElementar* GetSelectableGroupByMouse(bool ctrlPress, const QPoint& mousePos,
                                                        int32_t selWide) const;
    // The element at the page point; groups are entered (their children tested) unless
    // onlySubElements, which tests only sub-elements placed by owners.
    TWClass_GraphicElementar* GetSelectableElementByMouse(const QPoint& mousePos, int32_t selWide,
                                                          bool onlySubElements) const;

    // Elements of generated layers, and those neither visible nor holding a visible child, are
    // neither listed nor deleted by the user.
    bool IsEditableElement(const TWClass_GraphicElementar* element) const;
    bool BeforeUserDeleteCollectionItem(TW_Borlex* item) override;
    void TreeViewUI_CreateChildNodes() override;

    std::unique_ptr<TAllElementsEnumerator> AllElements() const
    {
        return std::make_unique<TAllElementsEnumerator>(*this);
    }
    std::unique_ptr<TKindElementsEnumerator> GroupElements() const
    {
        return std::make_unique<TKindElementsEnumerator>(*this, TKindElementsEnumerator::Groups);
    }
    std::unique_ptr<TKindElementsEnumerator> FrameElements() const
    {
        return std::make_unique<TKindElementsEnumerator>(*this, TKindElementsEnumerator::Frames);
    }

private:
    bool FInDrawToDevice = false;
};
