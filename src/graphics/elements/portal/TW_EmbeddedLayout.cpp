/*
 * Holds one embedded layout: its file name in relative and absolute form, its display settings and
 * the messages of its last embedding. The relative name is resolved against the file of the
 * graphic document above it. Copies of the layouts embedded in that file hang below it in a list
 * made on demand, and the searches by file name and the message summary walk down this list.
 */
#include "graphics/elements/portal/TW_EmbeddedLayout.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_FileNames.h"
#include "graphics/elements/portal/TW_EmbeddedLayoutLayer.h"
#include "graphics/elements/portal/TW_EmbeddedLayouts.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_EmbeddedLayout, TW_Borlex)

namespace TWEmbeddedLayoutDetail {

constexpr uint16_t GraphicDocumentClass = 135;

} // namespace TWEmbeddedLayoutDetail

// Constructor and destructor are defined here because the unique_ptr member needs the complete
// TWClass_EmbeddedLayouts, which the header only declares.
TWClass_EmbeddedLayout::TWClass_EmbeddedLayout() = default;
TWClass_EmbeddedLayout::~TWClass_EmbeddedLayout() = default;

void TWClass_EmbeddedLayout::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropLayoutFileName);
    if (InitProperty<TW_PropertyByte>(PropIsActive))
        SetIsActive(true);
    InitProperty<TW_PropertyByte>(PropForeGround);
    InitProperty<TW_PropertyByte>(PropFitToDestination);
    InitBorlexClass<TWClass_EmbeddedLayoutLayer>(PropLayoutLayer, 1);
    InitProperty<TW_PropertyString>(PropName);
    InitProperty<TW_PropertyString>(PropAbsoluteFileName);
    if (InitProperty<TW_PropertyByte>(PropAddFrameQueries))
        SetAddFrameQueries(true);
}

QString TWClass_EmbeddedLayout::GetUserClassName() const
{
    if (!Name().isEmpty())
        return Name();
    if (!LayoutFileName().isEmpty())
        return LayoutFileName();
    return LocalizedString(1993);
}

int32_t TWClass_EmbeddedLayout::ClassImageIndex() const
{
    // Inactive wins: the image is 481 even if messages are left. An active layout gets 482 without
    // messages and 483 with them.
    if (!IsActive())
        return 481;
    return CurrentMessage.isEmpty() ? 482 : 483;
}

TWClass_EmbeddedLayoutLayer* TWClass_EmbeddedLayout::LayoutLayer() const
{
    return ChildAs<TWClass_EmbeddedLayoutLayer>(PropLayoutLayer);
}

QString TWClass_EmbeddedLayout::HostFileName() const
{
    const TW_Borlex* graphic = GetParentClass(TWEmbeddedLayoutDetail::GraphicDocumentClass);
    return graphic ? graphic->ClassFileName() : QString();
}

QString TWClass_EmbeddedLayout::GetRelativeLayoutFileName(const QString& fileName) const
{
    const QString host = HostFileName();
    return host.isEmpty() ? fileName : ExtractRelativeFileName(host, fileName);
}

QString TWClass_EmbeddedLayout::GetAbsoluteLayoutFileName() const
{
    const QString host = HostFileName();
    return host.isEmpty() ? LayoutFileName() : ExpandRelativeFileName(host, LayoutFileName());
}

// SetLayoutFileName leaves the absolute name alone, so this has to run after the file name or the
// host file changes; otherwise HasChildLayoutName and DependingOn compare an outdated name.
void TWClass_EmbeddedLayout::RefreshAbsoluteLayoutFileName()
{
    SetAbsoluteFileName(GetAbsoluteLayoutFileName());
}

// If A embeds B and B embeds C, asking A for C gives true by way of B, while asking A for A gives
// false; DependingOn gives true for both.
bool TWClass_EmbeddedLayout::HasChildLayoutName(const QString& absoluteName) const
{
    if (!FEmbeddedChildLayouts)
        return false;
    for (qsizetype i = 0; i < FEmbeddedChildLayouts->Count(); ++i) {
        const TWClass_EmbeddedLayout* child = FEmbeddedChildLayouts->Layout(i);
        if (child && (child->AbsoluteFileName().compare(absoluteName, Qt::CaseInsensitive) == 0 ||
                      child->HasChildLayoutName(absoluteName)))
            return true;
    }
    return false;
}

bool TWClass_EmbeddedLayout::DependingOn(const QString& absoluteName) const
{
    if (AbsoluteFileName().compare(absoluteName, Qt::CaseInsensitive) == 0)
        return true;
    if (!FEmbeddedChildLayouts)
        return false;
    for (qsizetype i = 0; i < FEmbeddedChildLayouts->Count(); ++i) {
        const TWClass_EmbeddedLayout* child = FEmbeddedChildLayouts->Layout(i);
        if (child && child->DependingOn(absoluteName))
            return true;
    }
    return false;
}

// Messages are parted by CR LF, with none before the first. An empty message would still add a
// line break to existing text, so BuildSummaryMessage skips empty ones.
void TWClass_EmbeddedLayout::AddMessage(const QString& message)
{
    if (!CurrentMessage.isEmpty())
        CurrentMessage += u"\r\n"_s;
    CurrentMessage += message;
}

// Takes only the direct children, so deeper messages arrive only if each child has built its own
// summary first. A second call appends the same messages again.
void TWClass_EmbeddedLayout::BuildSummaryMessage()
{
    if (!FEmbeddedChildLayouts)
        return;
    for (qsizetype i = 0; i < FEmbeddedChildLayouts->Count(); ++i) {
        const TWClass_EmbeddedLayout* child = FEmbeddedChildLayouts->Layout(i);
        if (child && !child->CurrentMessage.isEmpty())
            AddMessage(child->CurrentMessage);
    }
}

// The const searches test the pointer instead of calling this, so asking about children creates no
// list.
TWClass_EmbeddedLayouts& TWClass_EmbeddedLayout::ChildLayouts()
{
    if (!FEmbeddedChildLayouts)
        FEmbeddedChildLayouts = CreateRoot<TWClass_EmbeddedLayouts>();
    return *FEmbeddedChildLayouts;
}
