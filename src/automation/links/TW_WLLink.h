#pragma once

#include "automation/links/TW_WLLinkPart.h"
#include "foundation/graphics/world/TWL_ValueTypes.h"

#include <QStringList>

#include <cstdint>
#include <functional>

struct TPageInformation;
class TWClass_BorlexObject;
class TWClass_Record;
class TWClass_TableStructure;
class TWClass_WLGetPortalData;
class TWClass_WLGetPortalPage;
class TWClass_WLGetPortalReport;
class TWClass_WLGoToPage;
class TWClass_WLGoToURL;
class TWClass_WLLinkParams;
class TWClass_WLObjectIDs;
class TWClass_WLQLSettings;
class TWClass_WLQueries;
class TWClass_WLShowDocument;

// The hyperlink of a graphic element: one of six kinds, each with its own data child; only the
// kind LinkType names counts. GetLinkParams turns it into the portal request path and its query
// text. The portal-page, report, document and data children stay as stored (an unused one is an
// empty object) until one is first written through its ...Needed accessor, so that stored links
// save back unchanged.
class TWClass_WLLink : public TW_WLLinkPart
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

    TWLinkType LinkType() const { return static_cast<TWLinkType>(GetPVByte(PropLinkType)); }
    void SetLinkType(TWLinkType value) { SetPVByte(PropLinkType, static_cast<uint8_t>(value)); }
    QString HREFMacro() const { return GetPVString(PropHREFMacro); }
    void SetHREFMacro(const QString& value) { SetPVString(PropHREFMacro, value); }
    // None while the kind's child is still the empty stored one.
    TWClass_WLGetPortalPage* LinkGetPortalPage() const;
    TWClass_WLGoToPage* LinkGoToPage() const;
    TWClass_WLGoToURL* LinkGoToURL() const;
    TWClass_WLGetPortalReport* LinkGetPortalReport() const;
    TWClass_WLShowDocument* LinkShowDocument() const;
    TWClass_WLGetPortalData* LinkGetPortalData() const;
    // The kind's child, made in place of the empty one when needed.
    TWClass_WLGetPortalPage* LinkGetPortalPageNeeded();
    TWClass_WLGetPortalReport* LinkGetPortalReportNeeded();
    TWClass_WLShowDocument* LinkShowDocumentNeeded();
    TWClass_WLGetPortalData* LinkGetPortalDataNeeded();
    // Only the active kind's child, when there is one.
    void TreeViewUI_CreateChildNodes() override;

    // Fills params for the active kind; true when its parameter text is not empty afterwards.
    // page is the page information of the element's graphic page (none: a go-to-page link gives
    // nothing). The link's texts are used as stored (no object or record macros here).
    bool GetLinkParams(TWClass_WLLinkParams& params, const TPageInformation* page) const;
    // The same for the current frame object and data row: every value of the query text, the
    // go-to-URL address and the anchor template with the object's data (object) and the record's
    // fields (record with its structure) expanded; without an object but with a record a
    // temporary object expands the record's fields. A go-to-page link has no page here and gives
    // nothing.
    bool GetLinkParams(TWClass_WLLinkParams& params, const TWClass_TableStructure* structure,
                       const TWClass_Record* record, TWClass_BorlexObject* object,
                       const QString& actFrameObjectID = QString()) const;

    // Whether an element may use the kind: every kind but the go-to-page link, which only a
    // variable text offers.
    bool LinkTypeAvailable(TWLinkType linkType) const;
    // The layout a portal-page or portal-data link leads to; false for the other kinds.
    bool GetDestinationLayout(QString& layoutName) const;
    // Adds, without duplicates, the field names the macros of the active kind and of the anchor
    // template need from the element's data query.
    void AddQueryFieldNames(QStringList& list) const;

    // A value of the query text made safe: "%", "&", "#", "+", blanks and control characters
    // percent-encoded, so that an expanded value cannot add keys to the request.
    static QString EncodeLinkValue(const QString& value);

    // The page a go-to-page link leads to from the given page, limited to the first and last.
    static int32_t GoToPageTarget(const TWClass_WLGoToPage& target, const TPageInformation& page);
    // The page's request text without "PORTAL" and with "PageNumber" set to pageNumber.
    static QString PageRequestText(const QString& serviceQuery, int32_t pageNumber);

private:
    template <class T> T* KindNeeded(uint8_t ident);
    using TExpand = std::function<QString(const QString&)>;
    bool BuildLinkParams(TWClass_WLLinkParams& params, const TPageInformation* page,
                         const TExpand& expand) const;
};
