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
};
