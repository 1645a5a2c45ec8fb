#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_PaperSize;

// A list of paper formats: the system's own, a graphic's, or the quick settings of a layout.
class TWClass_PaperSizes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PaperSizes)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Paper formats".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 443; }
    // The list of a document's page parameters is edited as the formats offered in the layout
    // overview (TWFrame_Graphic_PaperSizes), or, while a quick configuration shows it, as the choice
    // of the quick layout's paper (TWFrame_QVC_PaperSizes); any other list as a plain list.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;

    // The list is being edited as a quick setting of a layout.
    bool IsQVC = false;

    qsizetype PaperSizeCount() const { return Count(); }
    // None outside the list.
    TWClass_PaperSize* PaperSize(qsizetype index) const;

    // Appends the 22 built-in formats (ISO A0 to A10 and the North-American ones), upright.
    void AddSystemPaperSizes();
    TWClass_PaperSize* AddPaperSize(const QString& name, double width, double height);
    // The first entry whose Ident is exactly the key; -1, and at once for a key of fewer than 9
    // characters.
    qsizetype GetIndexByIdent(const QString& ident) const;
    // The first entry of exactly this width and height (no turning); none.
    TWClass_PaperSize* Find(double width, double height) const;
    bool HasGraphicOnlyPaperSize() const;

    // The quick configuration's list. Every size of the graphic's list (none: nothing) marks the
    // entry of its Ident as used by the graphic, or is appended as a graphic-only entry.
    void AddGraphicListPaperSizes(const TWClass_PaperSizes* sizes);
    // The graphic's own paper (nothing for a key of fewer than 9 characters): marks the entry of its
    // Ident, the paper then user-defined when that entry is named "User-defined"; or, when the list
    // has none, a user-defined, graphic-only copy (named "Custom" when unnamed) is appended.
    void AddGraphicPaperSize(TWClass_PaperSize* paperSize);
    // The built-in sizes, the graphic's list and its paper, sorted by name ignoring case.
    void PrepareForQVC(const TWClass_PaperSizes* graphicList, TWClass_PaperSize* graphicPaperSize);
};

// Reference type by which the property panel chooses the page of the formats a layout offers.
class TWFrame_Graphic_PaperSizes : public TWClass_PaperSizes
{
    BORLEX_CLASS(TWFrame_Graphic_PaperSizes)
};

// Reference type by which the property panel chooses the page of a quick layout's paper.
class TWFrame_QVC_PaperSizes : public TWClass_PaperSizes
{
    BORLEX_CLASS(TWFrame_QVC_PaperSizes)
};
