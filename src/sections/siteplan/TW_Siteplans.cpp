/*
 * Manages a graphic's additional site plans and shows them together with the master site plan,
 * which belongs to the parent document and not to this collection. Tree and list both take their
 * entries from ShownSitePlans, so they agree in content and numbering. Deleting a plan that has
 * objects asks the user first and then lets the plan clean up.
 */
#include "sections/siteplan/TW_Siteplans.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "sections/siteplan/TW_SitePlan.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_Siteplans, TW_Borlex)

namespace TWSiteplansDetail {
constexpr uint16_t TextSitePlans = 4571;
constexpr uint16_t TextHintDoubleClick = 3256;
constexpr uint16_t TextConfirmation = 1732;
constexpr uint16_t TextDeleteWarning = 4572;
constexpr uint16_t TextBreakUpFirst = 4573;
constexpr uint16_t TextDeleteQuestion = 4574;
constexpr uint16_t ChangeMarkChanged = 293;
constexpr int32_t HelpSitePlans = 7432;
} // namespace TWSiteplansDetail

void TWClass_Siteplans::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_SitePlan::StaticClass());
}

void TWClass_Siteplans::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = TWSiteplansDetail::HelpSitePlans;
}

QString TWClass_Siteplans::GetUserClassName() const
{
    return LocalizedString(TWSiteplansDetail::TextSitePlans);
}

void TWClass_Siteplans::GetCollectionClassInfo(TCollectionOptions& options) const
{
    using namespace TWSiteplansDetail;
    TW_Borlex::GetCollectionClassInfo(options);
    // Locking the first entry against deletion fits ShownSitePlans, which puts the master site
    // plan in front when there is one.
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_SpecialButtonSet |
                                    TCollectionFrameOption::tcfb_DisableMultiSelect |
                                    TCollectionFrameOption::tcfb_DisableDeleteFirstItem;
    options.CollectionFrameButton = TCollectionFrameButton::tcfbtn_Add | TCollectionFrameButton::tcfbtn_Duplicate |
                                    TCollectionFrameButton::tcfbtn_Delete;
    options.CollectionClass = &TWClass_SitePlan::StaticClass();
    options.PropsMsg = ChangeMarkChanged;
    options.HintRes = TextHintDoubleClick;
    options.MinItemCount = 0;
}

// Hands back a default-constructed info for whatever class is on the clipboard; the base is not
// asked.
void TWClass_Siteplans::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

TWClass_SitePlan* TWClass_Siteplans::SitePlan(qsizetype index) const
{
    return dynamic_cast<TWClass_SitePlan*>(CollectionItemClass(index));
}

// Renumbers the plans on every call, so it is not a mere query. A master and two own plans get
// SortID 1, 2 and 3; without a master the own plans get 1 and 2. The pointers are borrowed and the
// vector owns nothing.
std::vector<TW_Borlex*> TWClass_Siteplans::ShownSitePlans()
{
    std::vector<TW_Borlex*> shown;
    // Without a graphic as parent there is no master, and only the list's own plans are shown.
    const auto* graphic = dynamic_cast<const TWClass_Graphic*>(ParentBorlex());
    if (TW_Borlex* master = graphic ? graphic->MasterSitePlan() : nullptr)
        shown.push_back(master);
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_SitePlan* plan = SitePlan(i))
            shown.push_back(plan);
    int32_t sortID = 0;
    for (TW_Borlex* plan : shown)
        plan->SortID = ++sortID;
    return shown;
}

void TWClass_Siteplans::TreeViewUI_CreateChildNodes()
{
    for (TW_Borlex* plan : ShownSitePlans())
        TreeViewUI_AddChildClass(plan);
}

void TWClass_Siteplans::ListViewUI_AddClasses(std::vector<TW_Object*>& collector)
{
    for (TW_Borlex* plan : ShownSitePlans())
        collector.push_back(plan);
}

// The result tells the caller whether to go on deleting. A plan without objects passes without a
// question.
bool TWClass_Siteplans::BeforeUserDeleteCollectionItem(TW_Borlex* item)
{
    using namespace TWSiteplansDetail;
    auto* plan = dynamic_cast<TWClass_SitePlan*>(item);
    if (!plan || !plan->HasObjects())
        return true;
    const QString text = LocalizedString(TextDeleteWarning) + u"\r\n"_s + LocalizedString(TextBreakUpFirst) +
                         u"\r\n\r\n"_s + LocalizedString(TextDeleteQuestion);
    // No is the default button, and every answer other than Yes keeps the plan.
    if (MessageDialogText(text, LocalizedString(TextConfirmation), {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return false;
    // Has to happen while the plan still exists, thus before true lets the deletion proceed.
    plan->BeforeDelete();
    return true;
}
