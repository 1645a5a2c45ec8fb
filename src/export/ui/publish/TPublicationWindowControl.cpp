/*
 * Holds one node, the method list built for it and at most one selected method, and answers the
 * window's questions from these. LoadNode has to come first, because Select, ImageIndex and
 * PrepareAutomation search the list it fills. The selection is a bare pointer into that list, so
 * it is cleared before the list is emptied. Caption, run state, help topic and frame object are
 * read from the selection on each call and not cached.
 */
#include "export/ui/publish/TPublicationWindowControl.h"

#include "export/publications/IBorlexPublicationNode.h"
#include "export/publications/TW_PublicationMethod.h"
#include "export/publications/TW_PublicationMethods.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexFrameHandler.h"

using namespace Qt::StringLiterals;

namespace TPublicationWindowControlDetail {

constexpr uint16_t TPublicationWindowControlTextExecute = 3526;
constexpr uint16_t TPublicationWindowControlClassSHPExport = 1243;
// The change code with which method frames say that what may be run has changed.
constexpr uint16_t TPublicationWindowControlChangeRunState = 340;

} // namespace TPublicationWindowControlDetail

using namespace TPublicationWindowControlDetail;

TPublicationWindowControl::TPublicationWindowControl()
    : FMethods(TW_Borlex::CreateRoot<TWClass_PublicationMethods>())
{
}

TPublicationWindowControl::~TPublicationWindowControl()
{
    // The methods point at the node: they go first.
    FSelected = nullptr;
    FMethods.reset();
}

bool TPublicationWindowControl::LoadNode(std::unique_ptr<IBorlexPublicationNode> node)
{
    // The selection is dropped before FreeAll() so that it cannot dangle, and the old methods go
    // before FNode is replaced because they point at the old node.
    FSelected = nullptr;
    FMethods->FreeAll();
    if (!node || !node->Database()) {
        FNode.reset();
        return false;
    }
    FNode = std::move(node);
    FMethods->SetupMethods(FNode->Database(), *FNode);
    return true;
}

QList<TWClass_PublicationMethod*> TPublicationWindowControl::ListedMethods() const
{
    return FNode ? FMethods->VisibleMethods() : QList<TWClass_PublicationMethod*>();
}

int32_t TPublicationWindowControl::ImageIndex(const TWClass_PublicationMethod* method) const
{
    // Hidden methods count too: with the second of three methods hidden, the third still gets 2,
    // although it is only the second row shown.
    for (qsizetype i = 0; i < FMethods->Count(); ++i)
        if (FMethods->Method(i) == method)
            return static_cast<int32_t>(i);
    return -1;
}

void TPublicationWindowControl::Select(TWClass_PublicationMethod* method)
{
    // A method that is not in the full list counts as none, so FSelected is either null or an
    // entry of FMethods. A hidden method can be selected.
    FSelected = method && ImageIndex(method) >= 0 ? method : nullptr;
}

TW_Borlex* TPublicationWindowControl::FrameObject() const
{
    if (FSelected)
        return FSelected;
    return FMethods.get();
}

QString TPublicationWindowControl::RunCaption() const
{
    return FSelected ? FSelected->GetExecuteCaption() : LocalizedString(TPublicationWindowControlTextExecute);
}

bool TPublicationWindowControl::RunEnabled() const
{
    return FSelected && FSelected->GetExecuteEnabled();
}

bool TPublicationWindowControl::ReReadsRunButton(uint16_t notification, uint16_t changeCode)
{
    return notification == fnt_PropertyChange && changeCode == TPublicationWindowControlChangeRunState;
}

bool TPublicationWindowControl::Run()
{
    if (!RunEnabled())
        return false;
    // The local pointer makes sure that the method asked about closing is the one that ran, even
    // if the selection changes during Run().
    TWClass_PublicationMethod* method = FSelected;
    method->Run();
    return method->CloseMethodAfterExecute();
}

int32_t TPublicationWindowControl::HelpID() const
{
    const int32_t id = FSelected ? FSelected->MethodHelpClassID() : 0;
    return id > 0 ? id : -1;
}

TWClass_PublicationMethod* TPublicationWindowControl::PrepareAutomation(const QString& params)
{
    FAutomationText = params;
    if (params.trimmed().isEmpty())
        return nullptr;
    QString method;
    for (const QString& line : params.split(u'\n')) {
        const qsizetype equals = line.indexOf(u'=');
        // Lines without "=" (-1) or with nothing before it (0) are skipped, and the first Method
        // line wins. " method = featurecollection" gives the key "method" and the value
        // "featurecollection"; both are compared without regard to case.
        if (equals > 0 && line.left(equals).trimmed().compare(u"Method"_s, Qt::CaseInsensitive) == 0) {
            method = line.mid(equals + 1).trimmed();
            break;
        }
    }
    if (method.compare(u"FeatureCollection"_s, Qt::CaseInsensitive) != 0)
        return nullptr;
    TWClass_PublicationMethod* shapes = FMethods->FindMethod(TPublicationWindowControlClassSHPExport);
    if (!shapes)
        return nullptr;
    FMethods->COMParams = params;
    Select(shapes);
    return shapes;
}
