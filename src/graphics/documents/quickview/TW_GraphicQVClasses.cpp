/*
 * Keeps two lists that must not be confused: the collection items, which are offered class
 * numbers, and FQVConfigs, which owns the live selector objects made from them. The live list
 * exists between InitRuntimeFields and DoneRuntimeFields, and methods that walk it do nothing
 * without it. Portal lines and calculated variables go to the live selectors. Captions, images and
 * parameter counts come instead from a temporary object of the class, so they can be asked for
 * without a live selector.
 */
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "graphics/documents/quickview/TW_GraphicQVClass.h"
#include "graphics/documents/quickview/TW_QVC_Elementar.h"
#include "graphics/documents/quickview/TW_QVConfigs.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_GraphicQVClasses, TW_Borlex)

namespace TWGraphicQVClassesDetail {

constexpr uint16_t TextUnknown = 2893;
constexpr uint16_t TextLayoutInterfaces = 3512;
constexpr int32_t HelpQVClasses = 2896;

// A temporary object of the class number; none for a number the registry does not know.
std::unique_ptr<TW_Borlex> TemporaryOfClass(uint16_t classNumber)
{
    const TW_MetaClass* cls = TW_ClassRegistry::Current().GetBorlexClass(classNumber);
    // An abstract class cannot be instantiated, so it is answered like an unknown number.
    if (!cls || cls->IsAbstract())
        return nullptr;
    try {
        return TW_Borlex::CreateRoot(*cls);
    } catch (const std::exception&) {
        // A class whose creation raises a standard exception also counts as unknown, so that
        // showing a caption does not fail because of it.
        return nullptr;
    }
}

} // namespace TWGraphicQVClassesDetail

// Constructor and destructor are defined here because the header only forward-declares
// TWClass_QVConfigs, and the unique_ptr needs the complete type to destroy it.
TWClass_GraphicQVClasses::TWClass_GraphicQVClasses() = default;
TWClass_GraphicQVClasses::~TWClass_GraphicQVClasses() = default;

void TWClass_GraphicQVClasses::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    SetHelpClassID(TWGraphicQVClassesDetail::HelpQVClasses);
    FQVConfigs = CreateChild<TWClass_QVConfigs>(this);
}

void TWClass_GraphicQVClasses::DoneRuntimeFields()
{
    // The live selectors go before the base class takes down its own runtime state, the reverse of
    // the order in InitRuntimeFields.
    FQVConfigs.reset();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_GraphicQVClasses::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_GraphicQVClass::StaticClass());
}

void TWClass_GraphicQVClasses::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_GraphicQVClass::StaticClass();
    options.MinItemCount = 0;
}

QString TWClass_GraphicQVClasses::GetUserClassName() const
{
    return LocalizedString(TWGraphicQVClassesDetail::TextLayoutInterfaces);
}

void TWClass_GraphicQVClasses::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                                TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

void TWClass_GraphicQVClasses::TreeViewUI_CreateChildNodes()
{
    if (!FQVConfigs)
        return;
    // The child nodes are the live selectors, not the collection items that hold the class
    // numbers.
    for (qsizetype i = 0; i < FQVConfigs->Count(); ++i) {
        if (TWClass_QVC_Elementar* selector = FQVConfigs->Selector(i))
            TreeViewUI_AddChildNode(selector);
    }
}

TWClass_GraphicQVClass* TWClass_GraphicQVClasses::QVClass(qsizetype index) const
{
    return dynamic_cast<TWClass_GraphicQVClass*>(CollectionItemClass(index));
}

TWClass_GraphicQVClass* TWClass_GraphicQVClasses::AddQVClass(uint16_t classNumber)
{
    auto* item = AddClassToCollection<TWClass_GraphicQVClass>();
    item->SetQVClassID(classNumber);
    return item;
}

TWClass_GraphicQVClass* TWClass_GraphicQVClasses::FindQVClass(const QString& className,
                                                              uint16_t& classNumber) const
{
    // The number is handed out even when the search below finds nothing, so the caller can still
    // use it for a class this layout does not offer.
    classNumber = TW_ClassRegistry::Current().GetBorlexClassGUID(className);
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_GraphicQVClass* item = QVClass(i);
        if (item && item->QVClassID() == classNumber)
            return item;
    }
    return nullptr;
}

bool TWClass_GraphicQVClasses::SplitPortalParamLine(const QString& line, QString& selectorPart,
                                                    QStringList& values)
{
    selectorPart.clear();
    values.clear();
    // One "~" anywhere makes "~" the separator for the whole line, so a "+" can then stand inside
    // a value: "120~A=1+2~B" gives the selector "120" and the values "1+2" and "".
    const QChar separator = line.contains(u'~') ? u'~' : u'+';
    QStringList parts;
    for (const QString& raw : line.split(separator)) {
        const QString part = raw.trimmed();
        if (!part.isEmpty())
            parts.append(part);
    }
    if (parts.size() < 2)
        return false;
    selectorPart = parts.front();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        // The cut is at the first "=", so "A=b=c" yields "b=c". A part without "=" still adds an
        // empty value, which keeps the later values at their positions.
        const qsizetype eq = parts[i].indexOf(u'=');
        values.append(eq < 0 ? QString() : parts[i].mid(eq + 1));
    }
    return true;
}

void TWClass_GraphicQVClasses::SetPortalParams(const QStringList& lines)
{
    if (!FQVConfigs)
        return;
    for (const QString& line : lines) {
        QString selectorPart;
        QStringList values;
        if (!SplitPortalParamLine(line, selectorPart, values))
            continue;
        TWClass_QVC_Elementar* selector = nullptr;
        qint64 number = 0;
        if (Ext_TryStrToInt64(selectorPart, number)) {
            // The range is checked before the cast to 16 bits: 65980 would otherwise wrap to 444
            // and address another class. A number out of range is not tried as a portal name.
            if (number > 0 && number <= 0xFFFF)
                selector = FQVConfigs->FindConfigByClassNumber(static_cast<uint16_t>(number));
        } else {
            selector = FQVConfigs->FindConfigByPortalName(selectorPart);
        }
        if (selector)
            selector->AssignPortalParams(values);
    }
}

void TWClass_GraphicQVClasses::AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars& calcVars)
{
    if (!FQVConfigs)
        return;
    for (qsizetype i = 0; i < FQVConfigs->Count(); ++i) {
        if (TWClass_QVC_Elementar* selector = FQVConfigs->Selector(i))
            selector->AddCalculatedLocTypeVars(calcVars);
    }
}

void TWClass_GraphicQVClasses::ClassDisplayInfo(uint16_t classNumber, QString& caption, int32_t& imageIndex)
{
    const std::unique_ptr<TW_Borlex> object = TWGraphicQVClassesDetail::TemporaryOfClass(classNumber);
    if (!object) {
        caption = LocalizedString(TWGraphicQVClassesDetail::TextUnknown);
        imageIndex = -1;
        return;
    }
    caption = object->GetUserClassName();
    imageIndex = object->ClassImageIndex();
}

int32_t TWClass_GraphicQVClasses::QVCElementInfo(uint16_t classNumber, QString& caption, int32_t& imageIndex,
                                                 QStringList* list)
{
    const std::unique_ptr<TW_Borlex> object = TWGraphicQVClassesDetail::TemporaryOfClass(classNumber);
    // The cast gives null both for a missing object and for a class that is no selector, so one
    // branch answers both.
    const auto* selector = dynamic_cast<const TWClass_QVC_Elementar*>(object.get());
    if (!selector) {
        caption = LocalizedString(TWGraphicQVClassesDetail::TextUnknown);
        imageIndex = -1;
        return -1;
    }
    caption = selector->GetUserClassName();
    imageIndex = selector->ClassImageIndex();
    return selector->GetPortalParameterInfo(list);
}
