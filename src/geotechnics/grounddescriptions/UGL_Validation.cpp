/*
 * Checks main layers, sub-layers and their ground types before they are accepted, and builds the
 * display name of a description. Both layer checks go from depths to codes to the user's own text
 * and finish with the shared check of ground types and property values. The first broken rule ends
 * the check, so validInfo describes one problem, with the object it belongs to. Dictionaries come
 * from the standard configured for the enclosing borehole, and without a standard the checks that
 * depend on its dictionaries are relaxed.
 */
#include "geotechnics/grounddescriptions/UGL_Validation.h"

#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/TW_UGL_Description.h"
#include "geotechnics/grounddescriptions/TW_UGL_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_Sample.h"
#include "geotechnics/grounddescriptions/TW_UGL_SubLayer.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"
#include "schema/fields/TVAL_Types.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

namespace UGLValidationDetail {

const TWClass_UGL_Conf_Standard* StandardOf(const TW_Borlex& item)
{
    // Null when the item hangs under no borehole, so callers must test the result before asking
    // for a dictionary.
    const TWClass_UGL_Borehole* borehole = UGL_FindParent<TWClass_UGL_Borehole>(&item);
    return borehole ? borehole->UGL_Config_Standard() : nullptr;
}

// Main-layer step 6 and sub-layer step 5: the user's own text is stale.
bool RefuseStaleUserText(TW_Borlex& item, TTW_ValidInfo& validInfo)
{
    validInfo.Refuse(&item, 5889);
    // The composed text is set after Refuse so that it is the message left in validInfo.
    validInfo.ErrorMessage = LocalizedStringFmt(5889, {LocalizedString(5844)}) + u"\r\n\r\n"_s +
                             LocalizedStringFmt(5894, {LocalizedString(5893)});
    return false;
}

} // namespace UGLValidationDetail

bool UGL_InterbeddedCodeValid(const QString& code, const QString& dictionary)
{
    // An empty code is refused even without a dictionary, while any other code passes when no
    // dictionary is configured.
    if (code.isEmpty())
        return false;
    if (dictionary.isEmpty())
        return true;
    const TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    // With a dictionary configured but no registration, the code cannot be checked and counts as
    // invalid.
    if (!registration)
        return false;
    QString message;
    return registration->ValidateMultiCode(code, dictionary, message);
}

bool UGL_ValidateLayer(TWClass_UGL_Layer& layer, TTW_ValidInfo& validInfo)
{
    using namespace UGLValidationDetail;
    // A bottom of 0 is tested first to give it its own message; a layer from 0 to 0 would
    // otherwise be reported as top not above bottom.
    if (layer.Bottom() == 0.0)
        return validInfo.Refuse(&layer, 5983);
    if (layer.Top() >= layer.Bottom())
        return validInfo.Refuse(&layer, 1845);
    if (const TWClass_UGL_Sample* sample = layer.Sample()) {
        // Layer depths count from the sample's top, so the limit is the sample's length. In a
        // sample from 2.0 to 2.5 a layer may reach 0.5, and a bottom of 0.6 is refused.
        if (layer.Bottom() > sample->SampleBottom - sample->SampleTop)
            return validInfo.Refuse(&layer, 5982);
    }
    const TWClass_UGL_Conf_Standard* standard = StandardOf(layer);
    TWClass_UGL_Description& description = *layer.UGL_Description();
    if (!UGL_InterbeddedCodeValid(description.InterbeddedCode(), standard ? standard->InterbeddedDictionary() : QString()))
        return validInfo.Refuse(&layer, 5864);
    // The unit symbol is optional: an empty one passes, and so does any symbol while the standard
    // has no dictionary for it.
    if (!layer.UnitSymbol().isEmpty() && standard && !standard->UnitSymbolDictionary().isEmpty()) {
        const TWClass_DictionaryRegistration* registration = DictionaryRegistration();
        QString message;
        if (!registration || !registration->ValidateMultiCode(layer.UnitSymbol(), standard->UnitSymbolDictionary(), message)) {
            validInfo.Refuse(&layer, 2073);
            validInfo.ErrorMessage = LocalizedString(2073) + u": "_s + u"\r\n"_s + LocalizedString(1857);
            return false;
        }
    }
    // Text written by the user is not recalculated here; when the description still waits for a
    // calculation, that text is refused as stale.
    if (layer.UserDefinedDescription() && layer.MustCalcDescription)
        return RefuseStaleUserText(layer, validInfo);
    return UGL_ValidateGroundTypes(description, validInfo, false, layer.Top(), layer.Bottom());
}

bool UGL_ValidateSubLayer(TWClass_UGL_SubLayer& subLayer, TTW_ValidInfo& validInfo)
{
    using namespace UGLValidationDetail;
    // A remark takes its depth from Top, so it needs TopDefined as well.
    if (subLayer.AtDefined() && !subLayer.TopDefined())
        return validInfo.Refuse(&subLayer, 5890);
    // Limits are compared only when both are defined, because the stored value of an undefined one
    // means nothing.
    if (subLayer.TopDefined() && subLayer.BottomDefined() && subLayer.Top() >= subLayer.Bottom())
        return validInfo.Refuse(&subLayer, 1862);
    if (const TWClass_UGL_Layer* layer = subLayer.MainLayer()) {
        // The main layer's own limits are allowed: under a layer from 1 to 3, depths 1 and 3 pass
        // and 3.1 is refused.
        const auto outside = [layer](double depth) { return depth < layer->Top() || depth > layer->Bottom(); };
        if ((subLayer.TopDefined() && outside(subLayer.Top())) || (subLayer.BottomDefined() && outside(subLayer.Bottom())))
            return validInfo.Refuse(&subLayer, 1876);
    }
    const TWClass_UGL_Conf_Standard* standard = StandardOf(subLayer);
    TWClass_UGL_Description& description = *subLayer.UGL_Description();
    if (!UGL_InterbeddedCodeValid(description.InterbeddedCode(), standard ? standard->InterbeddedDictionary() : QString()))
        return validInfo.Refuse(&subLayer, 5864);
    if (subLayer.UserDefinedDescription() && subLayer.MustCalcDescription)
        return RefuseStaleUserText(subLayer, validInfo);
    return UGL_ValidateGroundTypes(description, validInfo, true, subLayer.Top(), subLayer.Bottom());
}

bool UGL_ValidateGroundTypes(TWClass_UGL_Description& description, TTW_ValidInfo& validInfo, bool subLayer,
                             double top, double bottom)
{
    const TWClass_UGL_GroundTypes* types = description.UGL_GroundTypes();
    for (qsizetype t = 0; t < types->Count(); ++t) {
        TWClass_UGL_GroundType* groundType = types->Item(t);
        const TWClass_UGL_Conf_GroundType* configured = groundType->ConfGroundType();
        // A ground type unknown to the configuration has no property rules to check against, so it
        // is refused at once.
        if (!configured)
            return validInfo.Refuse(groundType, 5865);
        const std::unique_ptr<TWClass_TableStructure> structure = configured->GroundTypeTableStructureNeeded();
        // Without a table structure there are no field definitions, so this type's values and
        // required flags are not checked.
        if (!structure)
            continue;
        const TWClass_UGL_Properties* properties = groundType->UGL_Properties();
        for (qsizetype p = 0; p < properties->Count(); ++p) {
            const TWClass_UGL_Property* property = properties->Item(p);
            // Fields are named by the property GUID as decimal text, so property 17 is looked up
            // as "17".
            const TWClass_FieldDef* field = structure->FieldDefs()->FindFieldDef(property->StructureFieldName());
            // Only fields with a dictionary are checked; this skips the required test below as
            // well.
            if (!field || field->Field_Dic().isEmpty())
                continue;
            if (!property->PropValue().isEmpty()) {
                const TWClass_DictionaryRegistration* registration = DictionaryRegistration();
                // The dictionary check reads its context from validInfo, so field, length and
                // layer depths have to be filled in before the call.
                validInfo.InvalidClass = groundType;
                validInfo.InLayerValidType = TTW_ValidLayerType::rt_sep3;
                validInfo.InFieldDictionary = field->Field_Dic();
                validInfo.InFieldMaxLen = field->Field_Len();
                validInfo.InLayerSubLayer = subLayer;
                validInfo.InLayerTop = top;
                validInfo.InLayerBottom = bottom;
                if (!registration || !registration->ValidateDictionary(TVQC_Multi, property->PropValue(), validInfo)) {
                    validInfo.IsValid = false;
                    // Set again because the call had access to validInfo; the refusal must point
                    // to the ground type.
                    validInfo.InvalidClass = groundType;
                    // A message left by the dictionary check is kept, and only an empty one is
                    // filled from the error number.
                    if (validInfo.ErrorMessage.isEmpty())
                        validInfo.ErrorMessage = validInfo.ValidMessageByErrorNumber();
                    return false;
                }
                continue;
            }
            // Reached only for an empty value. Main layers and sub-layers have separate required
            // flags, so the same property may be left out in one and refused in the other.
            if (subLayer ? property->SubRequired() : property->MainRequired()) {
                validInfo.Refuse(groundType, 5878);
                validInfo.ErrorMessage = LocalizedStringFmt(5878, {property->PropertyName()});
                return false;
            }
        }
    }
    return true;
}

QString UGL_DescriptionName(const TWClass_UGL_Description& description)
{
    QString name;
    // The interbedded code comes first, followed by the ground types in collection order: code "X"
    // with types "A" and "B" gives "X A / B".
    if (description.IsInterbedded())
        name = description.InterbeddedCode() + u' ';
    QStringList types;
    const TWClass_UGL_GroundTypes* groundTypes = description.UGL_GroundTypes();
    for (qsizetype i = 0; i < groundTypes->Count(); ++i)
        types.append(groundTypes->Item(i)->GetUserClassName());
    return name + types.join(u" / "_s);
}
