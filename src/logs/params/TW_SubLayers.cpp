/*
 * Keeps one parameter set per family of object types and routes reads to the set that applies.
 * SetConfigTypeByDesc turns an object-type code into ConfigType; AreaSet and SymbolSet turn that
 * into a set or null; the derived getters below them read the set and fall back to false, 0 or
 * null. The tree code follows the same choice, while AfterComplete gives help ids to the sets of
 * all families.
 */
#include "logs/params/TW_SubLayers.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "logs/params/TW_LayerBorders.h"
#include "logs/params/TW_LayerSignLevel.h"
#include "logs/params/TW_SubLayersAreaParams.h"
#include "logs/params/TW_SubLayersKUBRAN.h"
#include "logs/params/TW_SubLayersKUBRANLines.h"
#include "logs/params/TW_SubLayersKWEP.h"
#include "logs/params/TW_SubLayersKWEPLayers.h"
#include "logs/params/TW_SubLayersKWEPSymbols.h"
#include "logs/params/TW_SubLayersR1.h"
#include "logs/params/TW_SubLayersR1Layers.h"
#include "logs/params/TW_SubLayersSymbolParams.h"
#include "logs/params/TW_SubLayersW1.h"
#include "logs/params/TW_SubLayersW1Interbedding.h"
#include "logs/params/TW_SubLayersW1InterbeddingLines.h"
#include "logs/params/TW_SubLayersW1Layers.h"
#include "logs/params/TW_SubLayersW3.h"
#include "logs/params/TW_SubLayersW3Layers.h"
#include "logs/params/TW_SubLayersZ1.h"
#include "logs/params/TW_SubLayersZ1Layers.h"
#include "logs/params/TW_SubLayersZ1Symbols.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

BORLEX_CLASS_IMPL(TWClass_SubLayers, TW_Borlex)

namespace TWSubLayersDetail {

// "Interbedding", "Components".
constexpr uint16_t TextInterbedding = 5866;
constexpr uint16_t TextComponents = 3150;

// The object-type codes of the families, in the order of the property page's selector.
struct TConfigCode
{
    const char16_t* Code;
    TSubLayerConfigType Type;
};
// Several codes may share a type: ABDBKWEP and ADANOMS both give slcft_kwep. The way from code to
// type is therefore unique, but the way back is not. The order of the entries also sets the order
// of the selector lines.
constexpr TConfigCode ConfigCodes[] = {
    {u"ABDBKWEP", TSubLayerConfigType::slcft_kwep},     {u"ADANOMS", TSubLayerConfigType::slcft_kwep},
    {u"BOKUBRAN", TSubLayerConfigType::slcft_kubran},   {u"W1BORLOG", TSubLayerConfigType::slcft_w1},
    {u"W3BORLOG", TSubLayerConfigType::slcft_w3},       {u"MEBORLOG", TSubLayerConfigType::slcft_me},
    {u"R1BORLOG", TSubLayerConfigType::slcft_r1},       {u"Z1BORLOG", TSubLayerConfigType::slcft_z1},
    {u"YEMENOBJ", TSubLayerConfigType::slcft_jemen},    {u"ENISOBOR", TSubLayerConfigType::slcft_ENISO},
    {u"OENB4400", TSubLayerConfigType::slcft_OENB4400}, {u"KLENHA", TSubLayerConfigType::slcft_sep3},
    {u"ABDBSEP3", TSubLayerConfigType::slcft_sep3},
};

// The families by the parameter sets that serve them.
bool IsW3Family(TSubLayerConfigType type)
{
    // The me type has no set of its own and reads the W3 one.
    return type == TSubLayerConfigType::slcft_w3 || type == TSubLayerConfigType::slcft_me;
}

// Five types share the Z1 set. AreaSet and SymbolSet both ask this function, so a type added here
// gets the Z1 areas and symbols together.
bool IsZ1Family(TSubLayerConfigType type)
{
    switch (type) {
    case TSubLayerConfigType::slcft_z1:
    case TSubLayerConfigType::slcft_jemen:
    case TSubLayerConfigType::slcft_ENISO:
    case TSubLayerConfigType::slcft_sep3:
    case TSubLayerConfigType::slcft_OENB4400:
        return true;
    default:
        return false;
    }
}

// Accepts null, so callers can pass a child straight from its accessor.
void SetHelp(TW_Borlex* object, int32_t helpId)
{
    if (object)
        object->SetHelpClassID(helpId);
}

// An area set with its sign levels and borders.
void SetAreaHelp(TWClass_SubLayersAreaParams* set)
{
    // The set is dereferenced below, so a missing one has to end the call here.
    if (!set)
        return;
    set->SetHelpClassID(3129);
    SetHelp(set->LayerSignLevel(), 3136);
    SetHelp(set->LayerBorders(), 3138);
}

void SetSymbolHelp(TWClass_SubLayersSymbolParams* set)
{
    if (!set)
        return;
    set->SetHelpClassID(3128);
    SetHelp(set->SymbolSignOutLine(), 3130);
}

} // namespace TWSubLayersDetail

void TWClass_SubLayers::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropDrawSubLayers);
    InitProperty<TW_PropertyByte>(PropConfigType);
    // All six sets are registered whatever ConfigType says, so changing the type only changes
    // which set is read.
    InitBorlexClass<TWClass_SubLayersKWEP>(PropSubLayersKWEP);
    InitBorlexClass<TWClass_SubLayersKUBRAN>(PropSubLayersKUBRAN);
    InitBorlexClass<TWClass_SubLayersW1>(PropSubLayersW1);
    InitBorlexClass<TWClass_SubLayersW3>(PropSubLayersW3);
    InitBorlexClass<TWClass_SubLayersR1>(PropSubLayersR1);
    InitBorlexClass<TWClass_SubLayersZ1>(PropSubLayersZ1);
}

void TWClass_SubLayers::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // slcft_OENB4400 is the last enumerator, with value 11, so a stored 12 becomes slcft_empty. A
    // new enumerator placed after it must also replace it as the bound here and in ConfigType().
    if (GetPVByte(PropConfigType) > static_cast<uint8_t>(TSubLayerConfigType::slcft_OENB4400))
        SetConfigType(TSubLayerConfigType::slcft_empty);
}

TSubLayerConfigType TWClass_SubLayers::ConfigType() const
{
    const uint8_t value = GetPVByte(PropConfigType);
    // The range is tested on reading too, so the result is a named enumerator even if
    // CheckPropertyValues has not run. The stored byte stays as it is.
    return value <= static_cast<uint8_t>(TSubLayerConfigType::slcft_OENB4400)
               ? static_cast<TSubLayerConfigType>(value)
               : TSubLayerConfigType::slcft_empty;
}

TWClass_SubLayersKWEP* TWClass_SubLayers::SubLayersKWEP() const
{
    return ChildAs<TWClass_SubLayersKWEP>(PropSubLayersKWEP);
}

TWClass_SubLayersKUBRAN* TWClass_SubLayers::SubLayersKUBRAN() const
{
    return ChildAs<TWClass_SubLayersKUBRAN>(PropSubLayersKUBRAN);
}

TWClass_SubLayersW1* TWClass_SubLayers::SubLayersW1() const
{
    return ChildAs<TWClass_SubLayersW1>(PropSubLayersW1);
}

TWClass_SubLayersW3* TWClass_SubLayers::SubLayersW3() const
{
    return ChildAs<TWClass_SubLayersW3>(PropSubLayersW3);
}

TWClass_SubLayersR1* TWClass_SubLayers::SubLayersR1() const
{
    return ChildAs<TWClass_SubLayersR1>(PropSubLayersR1);
}

TWClass_SubLayersZ1* TWClass_SubLayers::SubLayersZ1() const
{
    return ChildAs<TWClass_SubLayersZ1>(PropSubLayersZ1);
}

void TWClass_SubLayers::AfterComplete()
{
    TW_Borlex::AfterComplete();
    using namespace TWSubLayersDetail;
    constexpr int32_t ContainerHelpId = 3051;
    // The container and most family sets share one help id; KUBRAN, the W1 interbedding and the
    // nested parts get their own.
    FHelpClassID = ContainerHelpId;
    // Each family is handled whether or not it is the current one, so the ids stay right when
    // ConfigType changes later.
    if (TWClass_SubLayersKWEP* kwep = SubLayersKWEP()) {
        kwep->SetHelpClassID(ContainerHelpId);
        SetSymbolHelp(kwep->SubLayersKWEPSymbols());
        SetAreaHelp(kwep->SubLayersKWEPLayers());
    }
    if (TWClass_SubLayersKUBRAN* kubran = SubLayersKUBRAN()) {
        kubran->SetHelpClassID(4173);
        SetHelp(kubran->SubLayersKUBRANLines(), 4175);
    }
    if (TWClass_SubLayersW1* w1 = SubLayersW1()) {
        w1->SetHelpClassID(ContainerHelpId);
        SetAreaHelp(w1->SubLayersW1Layers());
        // The interbedding exists only in the W1 set and is neither an area nor a symbol set, so
        // its ids are set directly.
        if (TWClass_SubLayersW1Interbedding* interbedding = w1->SubLayersW1Interbedding()) {
            interbedding->SetHelpClassID(5422);
            SetHelp(interbedding->SubLayersW1InterbeddingLines(), 5424);
        }
    }
    if (TWClass_SubLayersW3* w3 = SubLayersW3()) {
        w3->SetHelpClassID(ContainerHelpId);
        SetAreaHelp(w3->SubLayersW3Layers());
    }
    if (TWClass_SubLayersR1* r1 = SubLayersR1()) {
        r1->SetHelpClassID(ContainerHelpId);
        SetAreaHelp(r1->SubLayersR1Layers());
    }
    if (TWClass_SubLayersZ1* z1 = SubLayersZ1()) {
        z1->SetHelpClassID(ContainerHelpId);
        SetSymbolHelp(z1->SubLayersZ1Symbols());
        SetAreaHelp(z1->SubLayersZ1Layers());
    }
}

QString TWClass_SubLayers::GetUserClassName() const
{
    return LocalizedString(TWSubLayersDetail::TextInterbedding) + QStringLiteral(" / ") +
           LocalizedString(TWSubLayersDetail::TextComponents);
}

void TWClass_SubLayers::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    const TSubLayerConfigType type = ConfigType();
    // The W1 interbedding is drawn whatever DrawSubLayers says, so it is always offered.
    if (type == TSubLayerConfigType::slcft_w1) {
        if (TWClass_SubLayersW1* w1 = SubLayersW1())
            TreeViewUI_AddChildClass(w1->SubLayersW1Interbedding());
    }
    // Placed after the W1 step on purpose: moved above it, this return would hide the interbedding
    // whenever sub-layers are switched off.
    if (!DrawSubLayers())
        return;
    // KUBRAN has neither an area nor a symbol set, so its whole set becomes the node.
    if (type == TSubLayerConfigType::slcft_kubran) {
        TreeViewUI_AddChildClass(SubLayersKUBRAN());
        return;
    }
    // Either result can be null: for slcft_w3 there is an area set but no symbol set, and for
    // slcft_empty there is neither. The null is passed on as it is.
    TreeViewUI_AddChildClass(SymbolSet());
    TreeViewUI_AddChildClass(AreaSet());
}

void TWClass_SubLayers::SetConfigTypeByDesc(const QString& objectType)
{
    // Starting from slcft_empty means an unknown code clears an earlier type instead of keeping
    // it.
    TSubLayerConfigType type = TSubLayerConfigType::slcft_empty;
    for (const TWSubLayersDetail::TConfigCode& entry : TWSubLayersDetail::ConfigCodes) {
        // Only case is ignored: "adanoms" matches and gives slcft_kwep, but the same code with a
        // trailing space does not.
        if (objectType.compare(QString::fromUtf16(entry.Code), Qt::CaseInsensitive) == 0) {
            type = entry.Type;
            break;
        }
    }
    SetConfigType(type);
}

TSubLayerConfigType TWClass_SubLayers::GetConfigTypeByDesc(const QString& objectType)
{
    SetConfigTypeByDesc(objectType);
    return ConfigType();
}

int TWClass_SubLayers::GetConfigTypeList(TBorlexStringList& list) const
{
    TBorlexStringListUpdate update(list);
    // The empty line stands for no family. The fallback result 0 points to it, provided the list
    // is empty at this moment.
    list.Add(QString());
    int result = 0;
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    // Without definitions the selector offers just the empty line.
    if (!definitions)
        return result;
    const TSubLayerConfigType current = ConfigType();
    for (const TWSubLayersDetail::TConfigCode& entry : TWSubLayersDetail::ConfigCodes) {
        const QString code = QString::fromUtf16(entry.Code);
        // Codes without a definition are skipped, so a line's index can't be used as an index into
        // ConfigCodes.
        if (!definitions->FindObjectType(code))
            continue;
        const int index = list.Add(definitions->ObjectTypeDisplayNameUILocalized(code) +
                                   QStringLiteral(" [") + code + u']');
        // There is no break, because the remaining lines must still be added. For slcft_kwep with
        // both of its codes defined, the ABDBKWEP line is noted first and the ADANOMS line then
        // replaces it.
        if (entry.Type == current)
            result = index;
    }
    return result;
}

// Picks the family set by ConfigType and returns its area part. slcft_empty and slcft_kubran reach
// the final null, as does a family whose set is absent, so callers must test the result.
TWClass_SubLayersAreaParams* TWClass_SubLayers::AreaSet() const
{
    const TSubLayerConfigType type = ConfigType();
    if (type == TSubLayerConfigType::slcft_kwep)
        return SubLayersKWEP() ? SubLayersKWEP()->SubLayersKWEPLayers() : nullptr;
    if (type == TSubLayerConfigType::slcft_w1)
        return SubLayersW1() ? SubLayersW1()->SubLayersW1Layers() : nullptr;
    if (TWSubLayersDetail::IsW3Family(type))
        return SubLayersW3() ? SubLayersW3()->SubLayersW3Layers() : nullptr;
    if (type == TSubLayerConfigType::slcft_r1)
        return SubLayersR1() ? SubLayersR1()->SubLayersR1Layers() : nullptr;
    if (TWSubLayersDetail::IsZ1Family(type))
        return SubLayersZ1() ? SubLayersZ1()->SubLayersZ1Layers() : nullptr;
    return nullptr;
}

// Only slcft_kwep and the Z1 family have symbols. The w1, w3, me and r1 types get null here
// although AreaSet serves them.
TWClass_SubLayersSymbolParams* TWClass_SubLayers::SymbolSet() const
{
    const TSubLayerConfigType type = ConfigType();
    if (type == TSubLayerConfigType::slcft_kwep)
        return SubLayersKWEP() ? SubLayersKWEP()->SubLayersKWEPSymbols() : nullptr;
    if (TWSubLayersDetail::IsZ1Family(type))
        return SubLayersZ1() ? SubLayersZ1()->SubLayersZ1Symbols() : nullptr;
    return nullptr;
}

bool TWClass_SubLayers::DrawAreaComponents() const
{
    const TWClass_SubLayersAreaParams* set = AreaSet();
    // Says whether the applicable set draws its layers; DrawSubLayers plays no part in the result.
    return set && set->DrawLayers();
}

int32_t TWClass_SubLayers::AreaXOffset() const
{
    const TWClass_SubLayersAreaParams* set = AreaSet();
    // A 0 can mean a stored offset of 0 or no area set at all; AreaSet() tells the two apart.
    return set ? set->XOffset() : 0;
}

TWClass_LayerBorders* TWClass_SubLayers::AreaLayerBorders() const
{
    const TWClass_SubLayersAreaParams* set = AreaSet();
    return set ? set->LayerBorders() : nullptr;
}

bool TWClass_SubLayers::DrawSymbolComponents() const
{
    const TWClass_SubLayersSymbolParams* set = SymbolSet();
    // False for a type without symbols as well as for symbols that are switched off.
    return set && set->DrawSymbols();
}

TWClass_SignOutLine* TWClass_SubLayers::SymbolSignOutLine() const
{
    const TWClass_SubLayersSymbolParams* set = SymbolSet();
    return set ? set->SymbolSignOutLine() : nullptr;
}

int32_t TWClass_SubLayers::SymbolXOffset() const
{
    const TWClass_SubLayersSymbolParams* set = SymbolSet();
    return set ? set->XOffset() : 0;
}

int32_t TWClass_SubLayers::SymbolXWide() const
{
    const TWClass_SubLayersSymbolParams* set = SymbolSet();
    // Without a symbol set both extents are 0, so code that scales or divides by them should ask
    // DrawSymbolComponents() first.
    return set ? set->XWide() : 0;
}

int32_t TWClass_SubLayers::SymbolYWide() const
{
    const TWClass_SubLayersSymbolParams* set = SymbolSet();
    return set ? set->YWide() : 0;
}
