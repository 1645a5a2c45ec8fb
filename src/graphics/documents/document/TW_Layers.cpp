/*
 * Keeps the list of layers, finds them by number or name, hands out free numbers and derives three
 * tables, indexed by layer number, from the layers' switches. The tables are a snapshot taken by
 * CreateVisTab, which runs after the values are checked and after a layer is added. After other
 * changes, such as DeleteLayer or a switched layer, they keep their old content until CreateVisTab
 * is called again.
 */
#include "graphics/documents/document/TW_Layers.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/groups/TW_Layer.h"

BORLEX_CLASS_IMPL(TWClass_Layers, TW_Borlex)

namespace TWLayersDetail {
constexpr uint16_t TextLayer1 = 1079;
constexpr uint16_t TextNoMoreLayers = 1089;
} // namespace TWLayersDetail

void TWClass_Layers::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_Layer::StaticClass());
}

void TWClass_Layers::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // A stored record of another class is no layer: it is dropped, as the object model drops any
    // item a class does not declare.
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        // Counting down keeps the indexes still to be visited valid when an item is freed.
        if (!LayerAt(i))
            AtFree(i);
    }
    // Tested after the dropping, so a list that held nothing but foreign records gets its one
    // layer too.
    if (Count() == 0) {
        auto* layer = AddClassToCollection<TWClass_Layer>();
        layer->SetNumber(1);
        layer->SetName(LocalizedString(TWLayersDetail::TextLayer1));
    }
    // Sorting comes first: should two layers share a number, ByNumber takes the first in the list,
    // and that one fills the tables.
    SortByName();
    CreateVisTab();
}

void TWClass_Layers::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_Layer::StaticClass();
}

void TWClass_Layers::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/, TTW_ClipboardInfo& info) const
{
    // Whatever the caller had in info is replaced by the defaults, for any clipboard class.
    info = TTW_ClipboardInfo();
}

TWClass_Layer* TWClass_Layers::LayerAt(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    // An item of another class gives null, which is why the loops over the list test each result.
    return item && item->InheritsFrom(TWClass_Layer::StaticClass()) ? static_cast<TWClass_Layer*>(item)
                                                                    : nullptr;
}

qsizetype TWClass_Layers::IdxByNumber(uint8_t number) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_Layer* layer = LayerAt(i); layer && layer->Number() == number)
            return i;
    }
    return -1;
}

TWClass_Layer* TWClass_Layers::ByNumber(uint8_t number) const
{
    const qsizetype index = IdxByNumber(number);
    return index < 0 ? nullptr : LayerAt(index);
}

QString TWClass_Layers::NameByNumber(uint8_t number) const
{
    const TWClass_Layer* layer = ByNumber(number);
    return layer ? layer->Name() : QString();
}

bool TWClass_Layers::NumberByName(const QString& name, uint8_t& number) const
{
    // On a miss the caller's number keeps its old value; only the return value tells the two cases
    // apart.
    if (const TWClass_Layer* layer = FindLayer(name)) {
        number = layer->Number();
        return true;
    }
    return false;
}

int32_t TWClass_Layers::NumberByName(const QString& name) const
{
    uint8_t number = 0;
    // The wider return type leaves room for -1 beside the numbers 0 to 255.
    return NumberByName(name, number) ? number : -1;
}

TWClass_Layer* TWClass_Layers::FindLayer(const QString& name) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_Layer* layer = LayerAt(i);
        // Case is ignored here although the list is sorted with it, so the search goes through the
        // items one by one.
        if (layer && layer->Name().compare(name, Qt::CaseInsensitive) == 0)
            return layer;
    }
    return nullptr;
}

uint8_t TWClass_Layers::GetFirstFree() const
{
    // With 256 entries, whatever a uint8_t holds is a valid index.
    TLayerTable used{};
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_Layer* layer = LayerAt(i))
            used[layer->Number()] = true;
    }
    // Layers 1, 2 and 4 give 3. The counter is an int because a uint8_t would wrap from 255 to 0
    // and the loop would not end.
    for (int number = 1; number <= MaxLayerNumber; ++number) {
        if (!used[size_t(number)])
            return uint8_t(number);
    }
    return 0;
}

void TWClass_Layers::CreateVisTab()
{
    // These values stay for numbers without a layer: not visible, yet not barred from screen or
    // printer.
    LayerVisTab.fill(false);
    LayerScreenTab.fill(true);
    LayerPrinterTab.fill(true);
    for (int number = 1; number <= MaxLayerNumber; ++number) {
        if (const TWClass_Layer* layer = ByNumber(uint8_t(number))) {
            LayerVisTab[size_t(number)] = layer->Visible();
            LayerScreenTab[size_t(number)] = !layer->NoScreen();
            LayerPrinterTab[size_t(number)] = !layer->NoPrinter();
        }
    }
}

TWClass_Layer* TWClass_Layers::AddNewLayer(const QString& name)
{
    // Asked before the new layer is added, so a full list raises the error unchanged.
    const uint8_t number = GetFirstFree();
    // Elements never go to a number the list does not hold.
    if (number == 0)
        throw EBorlexError::CreateRes(TWLayersDetail::TextNoMoreLayers);
    auto* layer = AddClassToCollection<TWClass_Layer>();
    layer->SetNumber(number);
    layer->SetName(name);
    SortByName();
    CreateVisTab();
    return layer;
}

TWClass_Layer* TWClass_Layers::LayerNeeded(const QString& name)
{
    // A layer found keeps its own spelling of the name.
    if (TWClass_Layer* layer = FindLayer(name))
        return layer;
    return AddNewLayer(name);
}

void TWClass_Layers::DeleteLayer(uint8_t number)
{
    const qsizetype index = IdxByNumber(number);
    if (index >= 0)
        AtFree(index);
}

bool TWClass_Layers::IsSpecialLayer(uint8_t number, int optionBit) const
{
    const TWClass_Layer* layer = ByNumber(number);
    // A number without a layer is never special.
    return layer && layer->GetItemOption(TWClass_Layer::PropOptions, optionBit);
}

bool TWClass_Layers::IsSectionObjectLayer(uint8_t number) const
{
    return IsSpecialLayer(number, TWClass_Layer::BitSectionObjectLayer);
}

bool TWClass_Layers::IsSitePlanLayer(uint8_t number) const
{
    return IsSpecialLayer(number, TWClass_Layer::BitSitePlanLayer);
}

bool TWClass_Layers::IsEmbeddedLayoutLayer(uint8_t number) const
{
    return IsSpecialLayer(number, TWClass_Layer::BitEmbeddedLayoutLayer);
}

qsizetype TWClass_Layers::CountQVCLayers() const
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_Layer* layer = LayerAt(i); layer && layer->QuickSetting())
            ++n;
    }
    return n;
}

void TWClass_Layers::SortByName()
{
    SortUp(false);
}
