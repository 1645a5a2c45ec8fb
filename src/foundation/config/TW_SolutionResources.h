#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

// The texts of a solution design that replace the product's own captions and lines.
class TWClass_SolutionResources : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SolutionResources)

    enum : uint8_t
    {
        BorlexCaptionIdent = 1,
        TramloCaptionIdent = 2, // caption of the Tramlo edition
        CopyRightIdent = 3,
        EditionIdent = 4,
        AuthorsIdent = 5,
        WebSiteIdent = 6,
        HelpFileIdent = 7, // help file of the solution
        SolutionNameIdent = 8,
        SolutionVersionIdent = 9,
    };

    void InitProperties() override;

    QString BorlexCaption() const { return GetPVString(BorlexCaptionIdent); }
    QString TramloCaption() const { return GetPVString(TramloCaptionIdent); }
    QString CopyRight() const { return GetPVString(CopyRightIdent); }
    QString Edition() const { return GetPVString(EditionIdent); }
    QString Authors() const { return GetPVString(AuthorsIdent); }
    QString WebSite() const { return GetPVString(WebSiteIdent); }
    QString HelpFile() const { return GetPVString(HelpFileIdent); }
    QString SolutionName() const { return GetPVString(SolutionNameIdent); }
    QString SolutionVersion() const { return GetPVString(SolutionVersionIdent); }
};
