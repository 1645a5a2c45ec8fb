/*
 * Keeps a list of paper formats and merges the sizes a graphic uses into the built-in ones.
 * Merging goes by the Ident key, so a turned sheet meets its upright entry: a match is marked as
 * used, and a size without one is appended as graphic-only. PrepareForQVC runs the whole sequence
 * and sorts at the end. GetFrameClass picks the editing page from the list's parent and the IsQVC
 * flag.
 */
#include "graphics/elements/TW_PaperSizes.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/TW_PaperSize.h"
#include "graphics/elements/groups/TW_PageParams.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_PaperSizes, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_Graphic_PaperSizes, TWClass_PaperSizes)
BORLEX_CLASS_IMPL(TWFrame_QVC_PaperSizes, TWClass_PaperSizes)

namespace TWPaperSizesDetail {

constexpr uint16_t TextPaperFormats = 8673;
constexpr uint16_t TextUserDefined = 1219;
constexpr uint16_t TextCustom = 4721;
// The shortest key a real size gives ("1000+1000").
constexpr qsizetype ShortestIdent = 9;

// Only pointers to literals and doubles, so that the table can be constexpr; the QString is made
// when an entry is added.
struct BuiltInPaperSize
{
    const char16_t* Name;
    double Width;
    double Height;
};

// Upright, in centimetres; the ISO formats first, then the North-American ones.
constexpr BuiltInPaperSize BuiltInPaperSizes[] = {
    {u"A0", 84.1, 118.9},
    {u"A1", 59.4, 84.1},
    {u"A2", 42, 59.4},
    {u"A3", 29.7, 42},
    {u"A4", 21, 29.7},
    {u"A5", 14.8, 21},
    {u"A6", 10.5, 14.8},
    {u"A7", 7.4, 10.5},
    {u"A8", 5.2, 7.4},
    {u"A9", 3.7, 5.2},
    {u"A10", 2.6, 3.7},
    {u"Extra", 30.48, 47.52},
    {u"Tabloid", 27.94, 43.18},
    {u"Legal", 21.59, 35.56},
    {u"Legal 13", 21.59, 33.02},
    {u"Letter", 21.59, 27.94},
    {u"Executive", 18.41, 26.67},
    {u"Statement", 13.97, 21.59},
    {u"Commercial #10", 10.48, 24.13},
    {u"Monarch", 9.84, 19.05},
    {u"5 x 7 Card", 12.7, 17.78},
    {u"4 x 6 Card", 10.16, 15.24},
};

} // namespace TWPaperSizesDetail

void TWClass_PaperSizes::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_PaperSize::StaticClass());
}

void TWClass_PaperSizes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_hideworkbutton;
    options.CollectionClass = &TWClass_PaperSize::StaticClass();
    options.HintRes = TWPaperSizesDetail::TextPaperFormats;
    // The list may be empty.
    options.MinItemCount = 0;
}

QString TWClass_PaperSizes::GetUserClassName() const
{
    return LocalizedString(TWPaperSizesDetail::TextPaperFormats);
}

TWClass_PaperSize* TWClass_PaperSizes::PaperSize(qsizetype index) const
{
    // The class is checked before the cast, so an item of another class gives null too. The loops
    // in this class therefore test each result.
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_PaperSize::StaticClass())
               ? static_cast<TWClass_PaperSize*>(item)
               : nullptr;
}

void TWClass_PaperSizes::AddSystemPaperSizes()
{
    // Nothing is checked for duplicates: a second call appends the same formats again.
    for (const TWPaperSizesDetail::BuiltInPaperSize& size : TWPaperSizesDetail::BuiltInPaperSizes)
        AddPaperSize(QString::fromUtf16(size.Name), size.Width, size.Height);
}

TWClass_PaperSize* TWClass_PaperSizes::AddPaperSize(const QString& name, double width, double height)
{
    auto* size = AddClassToCollection<TWClass_PaperSize>();
    size->SetName(name);
    size->SetWidth(width);
    size->SetHeight(height);
    return size;
}

qsizetype TWClass_PaperSizes::GetIndexByIdent(const QString& ident) const
{
    // The limit counts characters, not centimetres: 0.5 x 0.5 gives "500+500" with 7 and is turned
    // away, while 0.5 x 30 gives "500+30000" with 9 and is searched for.
    if (ident.size() < TWPaperSizesDetail::ShortestIdent)
        return -1;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_PaperSize* size = PaperSize(i);
        if (size && size->Ident() == ident)
            return i;
    }
    return -1;
}

TWClass_PaperSize* TWClass_PaperSizes::Find(double width, double height) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_PaperSize* size = PaperSize(i);
        // Compares the doubles exactly, without the rounding and side ordering of Ident: 29.7 x 21
        // does not find the upright A4 entry, though GetIndexByIdent would.
        if (size && size->Width() == width && size->Height() == height)
            return size;
    }
    return nullptr;
}

bool TWClass_PaperSizes::HasGraphicOnlyPaperSize() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_PaperSize* size = PaperSize(i);
        if (size && size->IsGraphicOnly)
            return true;
    }
    return false;
}

void TWClass_PaperSizes::AddGraphicListPaperSizes(const TWClass_PaperSizes* sizes)
{
    if (!sizes)
        return;
    for (qsizetype i = 0; i < sizes->Count(); ++i) {
        const TWClass_PaperSize* size = sizes->PaperSize(i);
        if (!size)
            continue;
        // A missing key gives index -1, for which PaperSize returns null. Copies appended earlier
        // in this loop are found as well, so a repeated size of 9 or more key characters is added
        // once; a shorter key is never found and its size is appended each time.
        if (TWClass_PaperSize* entry = PaperSize(GetIndexByIdent(size->Ident()))) {
            entry->SetIsInGraphic(true);
            continue;
        }
        // The marks go on the copy, so the graphic's own list stays unchanged.
        auto* copy = static_cast<TWClass_PaperSize*>(AddClassCopyToCollection(size));
        copy->IsGraphicOnly = true;
        copy->SetIsInGraphic(true);
    }
}

void TWClass_PaperSizes::AddGraphicPaperSize(TWClass_PaperSize* paperSize)
{
    using namespace TWPaperSizesDetail;
    // Unlike the list merge above, a paper with too short a key is skipped altogether.
    if (!paperSize || paperSize->Ident().size() < ShortestIdent)
        return;
    if (TWClass_PaperSize* entry = PaperSize(GetIndexByIdent(paperSize->Ident()))) {
        entry->SetIsInGraphic(true);
        // Written on the caller's paper in both directions: a match with A4 clears the flag, a
        // match with an entry of the localized user-defined name sets it.
        paperSize->SetIsUserDefined(entry->Name() == LocalizedString(TextUserDefined));
        return;
    }
    // The caller's paper is changed before it is copied, so it keeps the marks and the substitute
    // name itself.
    paperSize->IsGraphicOnly = true;
    paperSize->SetIsUserDefined(true);
    if (paperSize->Name().isEmpty())
        paperSize->SetName(LocalizedString(TextCustom));
    AddClassCopyToCollection(paperSize);
}

void TWClass_PaperSizes::PrepareForQVC(const TWClass_PaperSizes* graphicList,
                                       TWClass_PaperSize* graphicPaperSize)
{
    // The built-in formats must come first, so that an A4 of the graphic marks the existing entry
    // instead of adding a second one. Sorting comes last because the merges append at the end;
    // indexes taken before it no longer hold.
    AddSystemPaperSizes();
    AddGraphicListPaperSizes(graphicList);
    AddGraphicPaperSize(graphicPaperSize);
    SortUp(false);
}

const TW_MetaClass& TWClass_PaperSizes::GetFrameClass(const TW_Borlex* referenceType) const
{
    // Without a parent the cast gives null, and the base class decides. IsQVC matters only below
    // page parameters.
    if (dynamic_cast<const TWClass_PageParams*>(ParentBorlex()))
        return IsQVC ? TWFrame_QVC_PaperSizes::StaticClass() : TWFrame_Graphic_PaperSizes::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}
