#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TW_Borlex;
class TWClass_BorlexTree;
class TWClass_GraphicElementar;
class TWClass_LoadedBorlexObject;
class TWClass_LinkMapItems;
class TWClass_WLConditionLinks;
class TWClass_WLLinkParams;
class TWO_System;

// The element side of portal link maps, shared by pictures and variable texts.
class TW_PortalLinkMap
{
public:
    // The go-to-page area of an element, when its graphic is published: the last go-to-page
    // condition link decides. One that can jump fills linkParams and takes its font colour; one
    // that cannot frees linkParams and takes the element font's colour. With linkParams left, an
    // area of the element's extent (device coordinates of world) is appended to items.
    static void BasicLinkMap(const TWClass_GraphicElementar& element,
                             const TWClass_WLConditionLinks* conditionLinks, const QString& hintText,
                             int32_t& conditionFontColor, std::unique_ptr<TWClass_WLLinkParams>& linkParams,
                             TWClass_LinkMapItems& items, const TWO_System& world);

    // The link of an element for object mFrameObjIndex (from 1) of its frame, when its graphic is
    // published: the first condition link that holds for the first record the data source query
    // gives for that object (a failing query is recorded on the graphic and the condition links
    // are tried without a record) fills linkParams and gives its font colour. linkParams is none
    // when no condition holds or the link gives no parameters.
    static void CalculateLink(const TWClass_GraphicElementar& element, const QString& dataSourceQueryName,
                              uint16_t mFrameObjIndex, int32_t& conditionFontColor,
                              std::unique_ptr<TWClass_WLLinkParams>& linkParams, const QString& conditionText,
                              const TWClass_WLConditionLinks* conditionLinks);

    // The parameters offered while a part of an element's link (propObject) is edited: for a
    // record condition the fields of the data source query, for a condition on the cell value the
    // cell's content and the object count; for object ids the object's location variables and
    // the query fields; for query parameters, outside addresses and the link itself the object's
    // head tables, the query fields and its location variables; for portal-page and portal-data
    // targets the query fields and the layouts beside the source file, for a portal-report target
    // the query fields and, for its list name (propID 1), the layout lists, else the list's
    // reports. currentObject may be none.
    static void BuildLinkParameters(const TWClass_GraphicElementar& element,
                                    const TWClass_LoadedBorlexObject* currentObject,
                                    const QString& dataSourceQueryName, TWClass_BorlexTree& tree,
                                    const TW_Borlex* propObject, uint8_t propID = 0);
    // The query names (a node captioned with the layout's name) and the quick-view classes (as
    // selection-list lines "image TAB name [class number]") of the destination layout of the link
    // above item: a layout of the same layout list, else the layout file of that name beside the
    // graphic's file. Nothing without a destination layout.
    static void AddLayoutQueryNames(const TW_Borlex& item, TWClass_BorlexTree& tree);
    static void AddLayoutQVCNames(const TW_Borlex& item, QStringList& list);
};
