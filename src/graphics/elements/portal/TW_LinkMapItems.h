#pragma once

#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "foundation/model/TW_Borlex.h"

#include <QPoint>

#include <cstdint>

class TWClass_LinkMapItem;

// The clickable areas of one rendered page and the client-side image map written from them. A
// second list serves as the list of static pages when portal pages are written as files.
class TWClass_LinkMapItems : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LinkMapItems)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_LinkMapItem* Item(qsizetype index) const;
    TWClass_LinkMapItem* AddItem();

    // The first rectangle holding the point (left and top edges inside, right and bottom
    // outside), also kept in FoundedItem; none.
    TWClass_LinkMapItem* FindItem(const QPoint& point);
    // The reference an area of item gets on a static page: links other than portal pages and
    // reports as they are; otherwise the file name of the static page, added to this list when
    // the link is new.
    QString CheckAddStaticRef(const TWClass_LinkMapItem& item);
    // The HTML image map "LinkMap" (CR LF line ends); empty for an empty list unless
    // createNullMap. Every item's DynamicREF is recomputed. With staticPages the areas refer to
    // the static pages.
    QString GetHTML(TWClass_LinkMapItems* staticPages, bool createNullMap);
    // The first item whose static page has not been written; none.
    TWClass_LinkMapItem* GetNotExecuted() const;
    // PageNumber back to 1 when it lies outside 1..graphicPageCount.
    void CheckPageNumber(int32_t graphicPageCount);

    // The dynamic link of an item: the parameters (with the portal number, encoded when
    // EncodeURL) behind the service and the item's action; the parameters alone without action.
    QString DynamicLink(const TWClass_LinkMapItem& item) const;
    // Text for an HTML attribute value: & " ' < > as character references.
    static QString EscapeAttribute(const QString& text);

    // Run-time settings of the rendered page (not stored).
    TWClass_LinkMapItem* FoundedItem = nullptr;
    int32_t PageNumber = 1;
    int32_t Resolution = 800;
    int32_t Portal = 0;
    QString Service;
    QString ServiceQuery;
    QString ImageURL;
    QString TmpImageFileName;
    uint8_t ImageType = static_cast<uint8_t>(TBorlexPortalImageType::wpimt_png);
    bool EncodeURL = true;
    bool CreateImageOnly = false;
};
