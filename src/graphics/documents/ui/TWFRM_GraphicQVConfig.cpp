/*
 * Stacks the property pages of a layout's quick settings in one column and sizes itself to fit
 * them. Binding an object runs BuildSubFrames, which discards the previous stack, finds the layout
 * above the object and passes each setting it offers to AddSubFrame. That method looks up the
 * registered page class, creates the page and appends it to FSubFrames. Filling and refreshing are
 * then passed on to the pages in that vector, whose order is the order on screen.
 */
#include "graphics/documents/ui/TWFRM_GraphicQVConfig.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicUnitSystems.h"
#include "graphics/documents/quickview/TW_GraphicQVConfig.h"
#include "graphics/documents/quickview/TW_QVConfigs.h"
#include "graphics/elements/TW_PaperSizes.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"

#include <QFrame>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMGraphicQVConfigDetail {

constexpr uint16_t TextNoQuickSettings = 3576;
constexpr int PageWidth = 300;
constexpr int HintHeight = 34;

} // namespace TWFRMGraphicQVConfigDetail

TWFRM_GraphicQVConfig::TWFRM_GraphicQVConfig(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMGraphicQVConfigDetail;
    // Starts at the height of the hint alone; BuildSubFrames replaces this size on binding.
    SetDesignSize(PageWidth, HintHeight);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FLBQVHint = new TBorlexLabel(panel);
    FLBQVHint->setObjectName(u"LBQVHint"_s);
    FLBQVHint->setWordWrap(true);
    FLBQVHint->setContentsMargins(4, 4, 4, 4);
    FLBQVHint->SetCaption(LocalizedString(TextNoQuickSettings));
    layout->addWidget(FLBQVHint);
}

TWFRM_GraphicQVConfig::~TWFRM_GraphicQVConfig()
{
    // The panel frees the pages.
    FSubFrames.clear();
}

TWClass_Graphic* TWFRM_GraphicQVConfig::Layout() const
{
    return FPropBorlex ? dynamic_cast<TWClass_Graphic*>(FPropBorlex->GetParentClass(TWClass_Graphic::StaticClass()))
                       : nullptr;
}

void TWFRM_GraphicQVConfig::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    // An object of another class is bound as null, which leaves only the hint. The base call comes
    // first because Layout() starts from FPropBorlex.
    TW3PropertyFrame::SetPropertyClassObject(dynamic_cast<TWClass_GraphicQVConfig*>(object), handler);
    BuildSubFrames();
}

void TWFRM_GraphicQVConfig::AddSubFrame(TW_Borlex& object)
{
    // An object with no registered page is passed over and does not count as a shown setting.
    const TW3PropertyFrameClass* frameClass = FrameClassRegistry().FindClass(&object, nullptr);
    if (!frameClass)
        return;
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = static_cast<QVBoxLayout*>(panel->layout());
    // A line goes in front of the second and later pages, so n pages have n - 1 lines.
    if (!FSubFrames.empty()) {
        auto* line = new QFrame(panel);
        line->setObjectName(u"SubFrameLine"_s);
        line->setFrameShape(QFrame::HLine);
        layout->addWidget(line);
    }
    TW3PropertyFrame* frame =
        CreateChildPropertySubFrame(*frameClass, panel, this, u"SubFrame"_s + object.ClassType().Name(), 0, 0);
    // The page gets this page's own handler, so both work with the same one.
    frame->SetPropertyClassObject(&object, ParentFrameHandler());
    // Fixes the page's natural height, which BuildSubFrames adds up afterwards.
    frame->setMinimumHeight(frame->FindFramePanel()->height());
    layout->addWidget(frame);
    FSubFrames.push_back(frame);
}

void TWFRM_GraphicQVConfig::BuildSubFrames()
{
    using namespace TWFRMGraphicQVConfigDetail;
    TBorlexPanel* panel = FindFramePanel();
    for (TW3PropertyFrame* frame : FSubFrames)
        delete frame;
    // Must be empty before the new pages are added, or AddSubFrame would put a line above the
    // first one.
    FSubFrames.clear();
    // The lines are not kept in FSubFrames, so they are found by name among the panel's direct
    // children.
    qDeleteAll(panel->findChildren<QFrame*>(u"SubFrameLine"_s, Qt::FindDirectChildrenOnly));
    if (TWClass_Graphic* graphic = Layout()) {
        TWClass_PageParams* params = graphic->Page() ? graphic->Page()->GetPageParams() : nullptr;
        // The paper is chosen on the page of the paper list, which the list picks while it is
        // marked as the quick configuration's.
        if (params && params->AllowQuickConfig())
            if (TWClass_PaperSizes* sizes = params->PaperSizes()) {
                // Set before AddSubFrame, because that call looks up the page class at once.
                sizes->IsQVC = true;
                AddSubFrame(*sizes);
            }
        TWClass_GraphicUnitSystems* unitSystems = graphic->GraphicUnitSystems();
        if (unitSystems && unitSystems->AllowQuickConfig())
            AddSubFrame(*unitSystems);
        if (TWClass_QVConfigs* settings = graphic->QVLiveSelectors())
            for (const auto& item : *settings)
                if (auto* setting = dynamic_cast<TW_Borlex*>(item.get()))
                    AddSubFrame(*setting);
    }
    FLBQVHint->setVisible(FSubFrames.empty());
    // Pages of 40, 60 and 50 give 150 plus 2 for each of the two lines, 154 in all; without pages
    // it is 34. The test for empty below also keeps the unsigned size() - 1 from wrapping.
    int height = FSubFrames.empty() ? HintHeight : 0;
    for (const TW3PropertyFrame* frame : FSubFrames)
        height += frame->minimumHeight();
    height += 2 * int(FSubFrames.empty() ? 0 : FSubFrames.size() - 1);
    // The width can grow but does not fall below 300: a design width of 280 becomes 300, while 340
    // stays.
    SetDesignSize(std::max(DesignWidth(), PageWidth), height);
    setMinimumHeight(height);
}

void TWFRM_GraphicQVConfig::SetupEdits()
{
    for (TW3PropertyFrame* frame : FSubFrames)
        frame->RunSetupEdits();
}

void TWFRM_GraphicQVConfig::RefreshPropertyFrameData(int param)
{
    // Zero refills this page, and through SetupEdits the stacked ones; other values go to the
    // stacked pages unchanged.
    if (param == 0)
        RunSetupEdits();
    else
        for (TW3PropertyFrame* frame : FSubFrames)
            frame->RefreshPropertyFrameData(param);
}
