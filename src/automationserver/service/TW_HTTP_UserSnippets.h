#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_HTTP_UserSnippet;

// The HTML snippets of the portal's pages.
class TWClass_HTTP_UserSnippets : public TW_Borlex
{
    BORLEX_CLASS(TWClass_HTTP_UserSnippets)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "HTML Snippets".
    QString GetUserClassName() const override;

    TWClass_HTTP_UserSnippet* Item(qsizetype index) const;
    TWClass_HTTP_UserSnippet* AddItem();
    // Letter case counts.
    TWClass_HTTP_UserSnippet* ById(const QString& id) const;
};
