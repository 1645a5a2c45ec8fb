#pragma once

#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "foundation/model/TW_Borlex.h"

#include <cstdint>

struct TPageInformation;
class TWClass_BorlexObject;
class TWClass_Record;
class TWClass_TableStructure;
class TWClass_WLGoToPage;
class TWClass_WLGoToURL;
class TWClass_WLLinkParams;

// The hyperlink of a graphic element: one of six kinds, each with its own data child; only the
// kind LinkType names counts. Links to another page of the layout and to outside addresses are
// computed here; the portal-page, report, document and data kinds come with the portal service
// and are kept as stored until then.
class TWClass_WLLink : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WLLink)

    enum : uint8_t
    {
        PropLinkType = 1,
        PropLinkGetPortalPage = 2,
        PropLinkGoToPage = 3,
        PropLinkGoToURL = 4,
        PropLinkGetPortalReport = 5,
        PropLinkShowDocument = 6,
        PropHREFMacro = 7,
        PropLinkGetPortalData = 8,
    };

    void InitProperties() override;
    // "Portal link".
    QString GetUserClassName() const override;
    int32_t ClassChangeMsg() const override { return 203; }

    TWLinkType LinkType() const { return static_cast<TWLinkType>(GetPVByte(PropLinkType)); }
    void SetLinkType(TWLinkType value) { SetPVByte(PropLinkType, static_cast<uint8_t>(value)); }
    QString HREFMacro() const { return GetPVString(PropHREFMacro); }
    void SetHREFMacro(const QString& value) { SetPVString(PropHREFMacro, value); }
    TWClass_WLGoToPage* LinkGoToPage() const;
    TWClass_WLGoToURL* LinkGoToURL() const;

    // Fills params for the active kind; true when its parameter text is not empty afterwards.
    // page is the page information of the element's graphic page (none: a go-to-page link gives
    // nothing). The link's texts are used as stored (no object or record macros here).
    bool GetLinkParams(TWClass_WLLinkParams& params, const TPageInformation* page) const;
    // The same for a cell of a table report: the service request, the parameter text and the
    // anchor template with the record's fields and the object's data expanded (without an object
    // they stay as stored). A go-to-page link has no page here and gives nothing.
    bool GetLinkParams(TWClass_WLLinkParams& params, const TWClass_TableStructure* structure,
                       const TWClass_Record* record, TWClass_BorlexObject* object) const;

    // The page a go-to-page link leads to from the given page, limited to the first and last.
    static int32_t GoToPageTarget(const TWClass_WLGoToPage& target, const TPageInformation& page);
    // The page's request text without "PORTAL" and with "PageNumber" set to pageNumber.
    static QString PageRequestText(const QString& serviceQuery, int32_t pageNumber);
};
