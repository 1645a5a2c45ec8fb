#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_HTTP_QVCs;
class TWClass_HTTP_UserSnippets;
class TWClass_WebMap_Template;

// The HTML templates of the portal's pages, saved as a file of their own ("BorlexService.templates").
class TWClass_HTTP_Templates : public TW_Borlex
{
    BORLEX_CLASS(TWClass_HTTP_Templates)

    enum : uint8_t
    {
        ChildHTTP_QVCs = 1,
        ChildHTTP_UserSnippets = 2,
        ChildWebMap_Template = 3,
    };

    void InitProperties() override;
    // "Templates".
    QString GetUserClassName() const override;
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;

    TWClass_HTTP_QVCs* HTTP_QVCs() const;
    TWClass_HTTP_UserSnippets* HTTP_UserSnippets() const;
    TWClass_WebMap_Template* WebMap_Template() const;
};
