#include "geotechnics/grounddescriptions/TUGLDictionaryCreation.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_FileNames.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace TUGLDictionaryCreationDetail {

constexpr uint16_t TextReplaceFile = 2996;
constexpr uint16_t TextConfirmation = 1732;
constexpr uint16_t TextInterbedding = 5833;
constexpr uint16_t TextUnitSymbol = 2073;

const TWClass_UGL_Conf_Property* AsProperty(const TW_Borlex& object)
{
    return object.ClassType().InheritsFrom(TWClass_UGL_Conf_Property::StaticClass())
               ? static_cast<const TWClass_UGL_Conf_Property*>(&object)
               : nullptr;
}

const TWClass_UGL_Conf_Standard* AsStandard(const TW_Borlex& object)
{
    return object.ClassType().InheritsFrom(TWClass_UGL_Conf_Standard::StaticClass())
               ? static_cast<const TWClass_UGL_Conf_Standard*>(&object)
               : nullptr;
}

// The standard whose language the dictionary is written in; none outside a configuration.
const TWClass_UGL_Conf_Standard* StandardOf(const TW_Borlex& object, TUGLDictionaryCreation::TTarget target)
{
    if (!UGL_FindParent<TWClass_UGL_Conf>(&object))
        return nullptr;
    if (target == TUGLDictionaryCreation::udc_Property) {
        const TWClass_UGL_Conf_Property* property = AsProperty(object);
        return property ? property->Standard() : nullptr;
    }
    return AsStandard(object);
}

} // namespace TUGLDictionaryCreationDetail

using namespace TUGLDictionaryCreationDetail;

QString TUGLDictionaryCreation::Descriptor(const TW_Borlex& object, TTarget target)
{
    if (target == udc_Property) {
        const TWClass_UGL_Conf_Property* property = AsProperty(object);
        return property ? property->Dictionary() : QString();
    }
    const TWClass_UGL_Conf_Standard* standard = AsStandard(object);
    if (!standard)
        return QString();
    return target == udc_Interbedded ? standard->InterbeddedDictionary() : standard->UnitSymbolDictionary();
}

bool TUGLDictionaryCreation::CanCreate(const TW_Borlex& object, TTarget target)
{
    // A descriptor is a file name in the system library: nothing that leads out of its folder.
    const QString descriptor = Descriptor(object, target);
    return StandardOf(object, target) && !descriptor.isEmpty() && Ext_IsPlainFileName(descriptor);
}

bool TUGLDictionaryCreation::Create(const TW_Borlex& object, TTarget target)
{
    if (!CanCreate(object, target))
        return false;
    const TWClass_UGL_Conf_Standard* standard = StandardOf(object, target);
    const QString descriptor = Descriptor(object, target);
    const QString fileName = TWClass_UGL_Conf::UGLDictionaryFileName(descriptor);
    if (QFileInfo::exists(fileName) &&
        MessageDialogResFmt(TextReplaceFile, {TWVariant(QDir::toNativeSeparators(fileName))}, TextConfirmation,
                            {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return false;
    switch (target) {
    case udc_Property: {
        const TWClass_UGL_Conf_Property* property = AsProperty(object);
        TWClass_UGL_Conf::CreateUGLDictionary(TWClass_UGL_Conf::ugldk_Property, descriptor, standard->ClassLanguage(),
                                              property->Delimiters(), property->Name());
        break;
    }
    case udc_Interbedded:
        TWClass_UGL_Conf::CreateUGLDictionary(TWClass_UGL_Conf::ugldk_Codes, descriptor, standard->ClassLanguage(),
                                              QString(),
                                              u'(' + standard->Name() + u") "_s + LocalizedString(TextInterbedding));
        break;
    case udc_UnitSymbol:
        TWClass_UGL_Conf::CreateUGLDictionary(TWClass_UGL_Conf::ugldk_Codes, descriptor, standard->ClassLanguage(),
                                              QString(), u"(W1) "_s + LocalizedString(TextUnitSymbol));
        break;
    }
    return true;
}
