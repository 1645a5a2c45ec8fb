/*
 * Keeps a document's list of sections and presents it together with the document's master section,
 * which is not an item of this list. The tree and the list view both go through ShownSections,
 * which puts the master in front and renumbers everything it returns. Deleting a section that has
 * positioned objects runs through a confirmation, and only a Yes lets the section prepare itself
 * and the deletion go on.
 */
#include "sections/section/TW_Sections.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionObjects.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_Sections, TW_Borlex)

namespace TWSectionsDetail {
constexpr uint16_t TextCrossSections = 4310;
constexpr uint16_t TextHintDoubleClick = 3256;
constexpr uint16_t TextConfirmation = 1732;
constexpr uint16_t TextDeleteWarning = 4311;
constexpr uint16_t TextBreakUpFirst = 4312;
constexpr uint16_t TextDeleteQuestion = 4313;
constexpr uint16_t ChangeMarkChanged = 293;
} // namespace TWSectionsDetail

void TWClass_Sections::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_Section::StaticClass());
}

void TWClass_Sections::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7393;
}

QString TWClass_Sections::GetUserClassName() const
{
    return LocalizedString(TWSectionsDetail::TextCrossSections);
}

void TWClass_Sections::GetCollectionClassInfo(TCollectionOptions& options) const
{
    using namespace TWSectionsDetail;
    TW_Borlex::GetCollectionClassInfo(options);
    // These assignments replace the flags the base class has just set instead of adding to them,
    // so the base call has to come first.
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_SpecialButtonSet |
                                    TCollectionFrameOption::tcfb_DisableMultiSelect |
                                    TCollectionFrameOption::tcfb_DisableDeleteFirstItem;
    options.CollectionFrameButton = TCollectionFrameButton::tcfbtn_Add |
                                    TCollectionFrameButton::tcfbtn_Duplicate |
                                    TCollectionFrameButton::tcfbtn_Delete;
    options.CollectionClass = &TWClass_Section::StaticClass();
    options.PropsMsg = ChangeMarkChanged;
    options.HintRes = TextHintDoubleClick;
    options.MinItemCount = 0;
}

void TWClass_Sections::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    // The passed info is overwritten with a default one whatever the clipboard class, and the base
    // class is not asked.
    info = TTW_ClipboardInfo();
}

TWClass_Section* TWClass_Sections::Section(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_Section::StaticClass()) ? static_cast<TWClass_Section*>(item)
                                                                      : nullptr;
}

std::vector<TW_Borlex*> TWClass_Sections::ShownSections()
{
    std::vector<TW_Borlex*> shown;
    const auto* graphic = dynamic_cast<const TWClass_Graphic*>(ParentBorlex());
    // Without a graphic as parent, or without a master in it, the result holds the list's own
    // sections alone and their numbering starts at 1.
    if (TW_Borlex* master = graphic ? graphic->MasterCross() : nullptr)
        shown.push_back(master);
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_Section* section = Section(i))
            shown.push_back(section);
    int32_t sortID = 0;
    // Fetching the sections also rewrites their sort ids, so the numbers follow the current order
    // after an insertion or deletion. A master and two sections get 1, 2 and 3; items that are not
    // sections were left out above and use up no number.
    for (TW_Borlex* section : shown)
        section->SortID = ++sortID;
    return shown;
}

void TWClass_Sections::TreeViewUI_CreateChildNodes()
{
    for (TW_Borlex* section : ShownSections())
        TreeViewUI_AddChildClass(section);
}

void TWClass_Sections::ListViewUI_AddClasses(std::vector<TW_Object*>& collector)
{
    for (TW_Borlex* section : ShownSections())
        collector.push_back(section);
}

bool TWClass_Sections::BeforeUserDeleteCollectionItem(TW_Borlex* item)
{
    using namespace TWSectionsDetail;
    auto* section = dynamic_cast<TWClass_Section*>(item);
    // With nothing positioned in the section there is nothing to warn about, so it goes without a
    // question and without BeforeDelete.
    if (!section || section->SectionObjects()->SchnittBrgC() == 0)
        return true;
    const QString text = LocalizedString(TextDeleteWarning) + u"\r\n"_s + LocalizedString(TextBreakUpFirst) +
                         u"\r\n\r\n"_s + LocalizedString(TextDeleteQuestion);
    if (MessageDialogText(text, LocalizedString(TextConfirmation), {mbYes, mbNo}, mbNo, mtConfirmation) !=
        mrYes)
        return false;
    // Runs only after the Yes and before the caller is told to go on, while the section still
    // exists; a refused deletion leaves it untouched.
    section->BeforeDelete();
    return true;
}
