#include "export/publications/TW_PublicationMethods.h"

#include "export/publications/IBorlexPublicationNode.h"
#include "export/publications/TW_Publication.h"
#include "export/publications/TW_PublicationMethod.h"
#include "export/publications/TW_PublicationMethodUserConfig.h"
#include "export/publications/TW_Publications.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_MetaClass.h"
#include "foundation/resources/LocalizedString.h"

#include <memory>

BORLEX_CLASS_IMPL(TWClass_PublicationMethods, TW_Borlex)

namespace TWPublicationMethodsDetail {

constexpr uint16_t TextPublishAndExport = 2277;
constexpr uint16_t TextChooseMethod = 2278;
constexpr uint16_t TextNoMethods = 2458;

using TQuestion = bool (IBorlexPublicationNode::*)();

// One built-in method: the question the node answers, the class, caption, hint, image and
// user-right id.
struct TBuiltInMethod
{
    TQuestion Question;
    uint16_t ClassNumber;
    uint16_t CaptionText;
    uint16_t HintText;
    int32_t Image;
    int32_t MethodVUID;
};

using TKind = IBorlexPublicationNode::TKind;

constexpr uint16_t ClassSHPExport = 1243;

constexpr TBuiltInMethod BuiltInMethods[] = {
    {&IBorlexPublicationNode::Publication_CanSendData, 1272, 5359, 8305, 56, 33},
    {&IBorlexPublicationNode::Publication_CanMesExport, 1249, 7206, 7207, 51, 26},
    {&IBorlexPublicationNode::Publication_CanSEPExport, 1188, 2374, 2376, 17, 65},
    // The shapefile method: its hint and image follow the node (below).
    {&IBorlexPublicationNode::Publication_CanSHPExport, ClassSHPExport, 5754, 5755, 80, 64},
    {&IBorlexPublicationNode::Publication_CanKABExport, 1244, 7716, 7718, 101, 66},
    {&IBorlexPublicationNode::Publication_CanCreateDatabaseReport, 1271, 8386, 8303, 138, 54},
    {&IBorlexPublicationNode::Publication_CanXMLExport, 1248, 5703, 5717, 102, 43},
    {&IBorlexPublicationNode::Publication_CanAGSExport, 1273, 5416, 5418, 42, -1},
    {&IBorlexPublicationNode::Publication_CanUnzipDataSequences, 1312, 2796, 2796, 152, -1},
    {&IBorlexPublicationNode::Publication_CanGroundDescriptionsExport, 1275, 4294, 4294, 152, -1},
    {&IBorlexPublicationNode::Publication_CanGMSExport, 1274, 8381, 8381, 152, 67},
};

// The line mode of the shapefile method: the cross-section lines of documents.
constexpr uint16_t TextSHPLinesHint = 8457;
constexpr int32_t ImageSHPLines = 103;

// The image of a user-defined publication that has no icon of its own.
constexpr int32_t ImagePublication = 150;

// A new method of the class, or the base method standing in for a class not built yet.
TWClass_PublicationMethod* AddMethod(TWClass_PublicationMethods& list, const TBuiltInMethod& entry)
{
    const TW_MetaClass* cls = TW_ClassRegistry::Current().GetBorlexClass(entry.ClassNumber);
    if (cls && !cls->IsStandIn() && !cls->IsAbstract() &&
        cls->InheritsFrom(TWClass_PublicationMethod::StaticClass()))
        return static_cast<TWClass_PublicationMethod*>(list.AddClassToCollection(*cls));
    auto* method = list.AddClassToCollection<TWClass_PublicationMethod>();
    method->SetStandIn(entry.ClassNumber, entry.MethodVUID);
    return method;
}

} // namespace TWPublicationMethodsDetail

using namespace TWPublicationMethodsDetail;

void TWClass_PublicationMethods::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TW_Borlex::StaticClass());
}

QString TWClass_PublicationMethods::GetUserClassName() const
{
    return LocalizedString(TextPublishAndExport);
}

TWClass_PublicationMethod* TWClass_PublicationMethods::Method(qsizetype index) const
{
    return dynamic_cast<TWClass_PublicationMethod*>(CollectionItemClass(index));
}

TWClass_PublicationMethod* TWClass_PublicationMethods::FindMethod(uint16_t classNumber) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_PublicationMethod* method = Method(i);
        if (!method)
            continue;
        if (method->StandInClassNumber() == classNumber)
            return method;
        if (method->StandInClassNumber() == 0 &&
            TW_ClassRegistry::Current().GetBorlexClass(classNumber) == &method->ClassType())
            return method;
    }
    return nullptr;
}

void TWClass_PublicationMethods::SetupMethods(TWClass_Database* database, IBorlexPublicationNode& node)
{
    FreeAll();
    MethodImages.clear();
    FNode = &node;
    for (const TBuiltInMethod& entry : BuiltInMethods) {
        if (!(node.*entry.Question)())
            continue;
        uint16_t hint = entry.HintText;
        int32_t image = entry.Image;
        if (entry.ClassNumber == ClassSHPExport) {
            const TKind kind = node.Kind();
            if (kind == TKind::Documents || kind == TKind::DocumentElement) {
                hint = TextSHPLinesHint;
                image = ImageSHPLines;
            } else if (kind != TKind::ObjectQuery && kind != TKind::MesQuery) {
                continue;
            }
        }
        TWClass_PublicationMethod* method = AddMethod(*this, entry);
        method->SetWOMName(LocalizedString(entry.CaptionText));
        method->SetMethodHint(LocalizedString(hint));
        method->Database = database;
        method->WOMClass = &node;
        method->InitMethod();
        MethodImages.append(image);
    }
    // Then the user-defined publications that apply here, in list order.
    const TWClass_Publications* publications = Publications();
    for (qsizetype i = 0; publications && i < publications->Count(); ++i) {
        const TWClass_Publication* publication = publications->Publication(i);
        if (!publication || !publication->CheckPublicationConditions(database, node))
            continue;
        auto* method = AddClassToCollection<TWClass_PublicationMethodUserConfig>();
        method->PublicationConfig()->AssignClass(publication);
        method->SetWOMName(publication->GetUserClassName());
        method->SetMethodHint(publication->MethodHint());
        method->Database = database;
        method->WOMClass = &node;
        MethodImages.append(publication->HasMethodIcon() ? OwnIconImage : ImagePublication);
    }
}

QList<TWClass_PublicationMethod*> TWClass_PublicationMethods::VisibleMethods() const
{
    QList<TWClass_PublicationMethod*> visible;
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_PublicationMethod* method = Method(i);
        if (!method)
            continue;
        const int32_t vuid = method->MethodVUID();
        if (vuid >= 0 && FNode && (FNode->IsHiddenByUserRights(vuid) || FNode->IsHiddenQueryMethod(vuid)))
            continue;
        visible.append(method);
    }
    return visible;
}

QString TWClass_PublicationMethods::ListHint() const
{
    return LocalizedString(Count() == 0 ? TextNoMethods : TextChooseMethod);
}
