// The description texts of a borehole's layers: the layer written as a small XML document and
// turned into text by the standard's XSL stylesheet.
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"

#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeGrammar.h"
#include "dictionaries/model/TW_DictionaryCodeTypes.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/xml/TBorlexXmlDocument.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_DefaultMacro.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_DescriptionType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_PropertyLink.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_TransStyleSheets.h"
#include "geotechnics/grounddescriptions/TW_UGL_Description.h"
#include "geotechnics/grounddescriptions/TW_UGL_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_Sample.h"
#include "geotechnics/grounddescriptions/TW_UGL_SubLayer.h"
#include "geotechnics/grounddescriptions/UGL_Grammar.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"

using namespace Qt::StringLiterals;

namespace TWUGLBoreholeTextDetail {

// Gives null when there is no registration, when the descriptor is empty or when it isn't
// registered. Callers take null as a normal case: WriteProperty then writes the raw value, and
// WriteDescriptionXML leaves out the Value of the interbedding.
TWClass_Dictionary* RegisteredDictionary(const QString& descriptor)
{
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    if (!registration || descriptor.isEmpty() || !registration->HasRegistrationItem(descriptor))
        return nullptr;
    return registration->TryLoadDictionary(descriptor, nullptr);
}

// Writes the code tree of one property value below its element.
class TPropertyWriter
{
public:
    // Keeps references, so document, dictionary, tree and the grammar variable must outlive the
    // writer. The grammar is shared with the caller on purpose: a type set while one property is
    // written is still there for the next property of the same ground type.
    TPropertyWriter(TBorlexXmlDocument& document, TWClass_Dictionary& dictionary, TBorlexTreeSEP3& tree,
                    int32_t translationType, int32_t& grammar)
        : FDocument(document), FDictionary(dictionary), FTree(tree), FTranslation(translationType),
          FGrammar(grammar)
    {
    }

    // The grammar type the property's codes gave first, 0 when none.
    int32_t Found = 0;

    // Recurses through the tree and picks one of three forms for a node. Root and enumeration
    // nodes give no element, a text found in the dictionary gives CONTENT, and the rest gives
    // TRANSITION, ATTRIBUTES or UNKNOWN. Children go below the element just made, so the XML keeps
    // the nesting of the codes.
    void WriteNode(TWClass_BorlexTreeNode* node, _xmlNode* parent)
    {
        const QString text = node->Text();
        if (text == QString(QChar(TBorlexTreeSEP3::RootChar)) ||
            text == QString(QChar(TBorlexTreeSEP3::EnumerationChar))) {
            // The children are hung on the parent passed in, so these purely structural nodes
            // leave no level of their own in the XML.
            WriteChildren(node, parent);
            return;
        }
        QString fz;
        // The dictionary is asked before the special signs are tested, so a "-" that the lookup
        // finds as a code is written as CONTENT and not as TRANSITION.
        const TWClass_DictionaryCode* code = FDictionary.SEARCH_CODEExt(text, fz, nullptr);
        if (code) {
            _xmlNode* element = FDocument.AddChild(parent, u"CONTENT"_s);
            const TWClass_DictionaryCodeTypes* types = code->CodeTypes();
            // A code without type info gets no Type attribute at all, while one with type info but
            // no usable name gets UNKNOWN. Just the first type ID counts, even if the code has
            // several.
            if (types && types->HasTypeInfo()) {
                const TWClass_IDList* ids = types->Types();
                const QString type = ids && ids->Count() > 0 ? FDictionary.TYPES_GetCodeTypeName(ids->GetID(0)) : QString();
                TBorlexXmlDocument::SetAttribute(element, u"Type"_s, type.isEmpty() ? u"UNKNOWN"_s : type);
            }
            TBorlexXmlDocument::SetAttribute(element, u"Code"_s, text);
            QString value = code->TranslationLong(FTranslation, true);
            // For other translation types ApplyGrammar isn't called, so Found stays 0 and no
            // grammar is passed on to later properties or sub-layers.
            if (FTranslation == 8 || FTranslation == 22)
                value = ApplyGrammar(code->Code(), value);
            TBorlexXmlDocument::SetAttribute(element, u"Value"_s, value);
            WriteChildren(node, element);
            return;
        }
        QString name = u"UNKNOWN"_s;
        if (text == u"-"_s)
            name = u"TRANSITION"_s;
        else if (text == QString(QChar(TBorlexTreeSEP3::AttributeChar)))
            name = u"ATTRIBUTES"_s;
        _xmlNode* element = FDocument.AddChild(parent, name);
        if (name == u"TRANSITION"_s) {
            bool plus = false;
            // A single child with delimiter state 3 is enough to turn the whole transition into a
            // plus; without one, or without children, it stays a minus. This changes both the Code
            // attribute and the translation.
            for (TWClass_BorlexTreeNode* child = node->GetFirstChild(); child; child = node->GetNextChild(child))
                plus = plus || FTree.DelimiterStateIndex(child) == 3;
            QString translation = plus ? FDictionary.PARAMS_GetPlusTranslation(FTranslation, TWB_WhatText::Klartext)
                                       : FDictionary.PARAMS_GetMinusTranslation(FTranslation, TWB_WhatText::Klartext);
            // The dictionary's plus text is adapted to the current grammar by swapping each "ий"
            // in it for the ending of that grammar. With grammar 0 or 1, or a value above 4, the
            // text stays as the dictionary gives it.
            if (plus && FTranslation == 22 && FGrammar >= 2 && FGrammar <= 4)
                translation.replace(u"ий"_s, UGL_GrammarEnding(22, FGrammar));
            TBorlexXmlDocument::SetAttribute(element, u"Code"_s, plus ? u"+"_s : u"-"_s);
            TBorlexXmlDocument::SetAttribute(element, u"Value"_s, translation);
        }
        WriteChildren(node, element);
    }

private:
    // Visits the children in tree order, which becomes the order of the elements a stylesheet
    // meets.
    void WriteChildren(TWClass_BorlexTreeNode* node, _xmlNode* parent)
    {
        for (TWClass_BorlexTreeNode* child = node->GetFirstChild(); child; child = node->GetNextChild(child))
            WriteNode(child, parent);
    }

    // Returns the text with its ending fitted to the grammar in force, and on the way records the
    // first grammar type seen. Example: with FGrammar 0, a code of type 3 sets Found and FGrammar
    // to 3 and keeps its text; a following code of type 2 that uses grammar gets the ending for 3.
    QString ApplyGrammar(const QString& code, const QString& value)
    {
        const TWClass_DictionaryCodeDef* definition = FDictionary.SEARCH_CodeDef(code, FTranslation);
        const TWClass_DictionaryCodeGrammar* grammar = definition ? definition->Grammar() : nullptr;
        if (!grammar)
            return value;
        const int32_t own = static_cast<int32_t>(grammar->GrammarType());
        // A type of 0 leaves Found at 0, so a later code can still set it. A grammar the caller
        // already brought in isn't overwritten: Found then reports the property's own type while
        // FGrammar keeps the older one.
        if (Found == 0) {
            Found = own;
            if (FGrammar == 0)
                FGrammar = own;
        }
        // The ending changes just for codes that allow it, when a grammar is known and differs
        // from the code's own. If both are equal the dictionary text already has the right form.
        if (grammar->UseGrammar() && FGrammar != 0 && FGrammar != own)
            return UGL_ApplyGrammarEnding(FTranslation, FGrammar, value);
        return value;
    }

    TBorlexXmlDocument& FDocument;
    TWClass_Dictionary& FDictionary;
    TBorlexTreeSEP3& FTree;
    int32_t FTranslation;
    int32_t& FGrammar;
};

// The property rule; answers the grammar type the property found.
int32_t WriteProperty(TBorlexXmlDocument& document, _xmlNode* parent, const TWClass_UGL_Property& property,
                      const TWClass_UGL_Conf_Property& configured, int32_t translationType, int32_t& grammar)
{
    // The element with ID and name is written before the value is looked at, so a property with an
    // empty value still shows up in the XML, without content.
    _xmlNode* element = document.AddChild(parent, u"PROPERTY"_s);
    TBorlexXmlDocument::SetAttribute(element, u"ID"_s, QString::number(configured.GUID()));
    TBorlexXmlDocument::SetAttribute(element, u"Name"_s, configured.Name());
    const QString value = property.PropValue();
    if (value.isEmpty())
        return 0;
    TWClass_Dictionary* dictionary = RegisteredDictionary(configured.Dictionary());
    // Without a dictionary the value can't be split into codes, so it goes out unchanged as one
    // CONTENT with an empty Code. It has no grammar either, hence the 0.
    if (!dictionary) {
        _xmlNode* content = document.AddChild(element, u"CONTENT"_s);
        TBorlexXmlDocument::SetAttribute(content, u"Type"_s, u"Property"_s);
        TBorlexXmlDocument::SetAttribute(content, u"Code"_s, QString());
        TBorlexXmlDocument::SetAttribute(content, u"Value"_s, value);
        return 0;
    }
    // A translation type of 0 means the dictionary's own language, so properties with different
    // dictionaries may be written in different languages.
    const int32_t translation = translationType != 0 ? translationType : dictionary->GetLanguageID();
    auto tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
    tree->CreateTree(configured.Dictionary(), value, 0.0, 0.0, false, 0);
    // Has to run before the writer, because WriteNode asks the tree for the delimiter states to
    // tell a plus from a minus.
    tree->GenerateDelimiterInfo();
    TPropertyWriter writer(document, *dictionary, *tree, translation, grammar);
    if (TWClass_BorlexTreeNode* root = tree->RootNode())
        writer.WriteNode(root, element);
    return writer.Found;
}

} // namespace TWUGLBoreholeTextDetail

// The grammar parameter works in two directions. For a main layer it is a result, the type found
// in the first property; for a sub-layer it is an input, the main layer's type, and stays
// unchanged.
void TWClass_UGL_Borehole::WriteDescriptionXML(TBorlexXmlDocument& document, _xmlNode* parent,
                                               const TW_Borlex& descriptionObject, int32_t translationType,
                                               int32_t& grammar, bool subLayer)
{
    using namespace TWUGLBoreholeTextDetail;
    // The cast is unchecked, so callers must pass a TWClass_UGL_Description; both callers here
    // hand over the result of UGL_Description().
    const auto& description = static_cast<const TWClass_UGL_Description&>(descriptionObject);
    _xmlNode* interbedding = document.AddChild(parent, u"INTERBEDDING"_s);
    TBorlexXmlDocument::SetAttribute(interbedding, u"Code"_s, description.InterbeddedCode());
    const TWClass_UGL_Conf_Standard* standard = UGL_Config_Standard();
    if (standard) {
        if (const TWClass_Dictionary* dictionary = RegisteredDictionary(standard->InterbeddedDictionary())) {
            QString fz;
            const TWClass_DictionaryCode* code = dictionary->SEARCH_CODEExt(description.InterbeddedCode(), fz, nullptr);
            // If the dictionary doesn't know the code, the code itself serves as the value.
            // Without a standard or a dictionary the element carries only its Code attribute.
            TBorlexXmlDocument::SetAttribute(interbedding, u"Value"_s,
                                             code ? code->TranslationLong(translationType, true)
                                                  : description.InterbeddedCode());
        }
    }
    const TWClass_UGL_GroundTypes* types = description.UGL_GroundTypes();
    for (qsizetype t = 0; t < types->Count(); ++t) {
        const TWClass_UGL_GroundType* groundType = types->Item(t);
        const TWClass_UGL_Conf_GroundType* configured = groundType->ConfGroundType();
        // A ground type that has no configuration is left out completely, as its ID, code, name
        // and property links all come from there.
        if (!configured)
            continue;
        _xmlNode* element = document.AddChild(interbedding, u"GROUNDTYPE"_s);
        TBorlexXmlDocument::SetAttribute(element, u"ID"_s, QString::number(configured->GUID()));
        TBorlexXmlDocument::SetAttribute(element, u"Code"_s, configured->Code());
        TBorlexXmlDocument::SetAttribute(element, u"Name"_s, configured->Name());
        // Starts again at 0 for each ground type, so the endings in one ground type don't follow
        // the noun of the one before it.
        int32_t current = 0;
        bool first = true;
        const TWClass_UGL_Conf_PropertyLinks* links = configured->UGL_Conf_PropertyLinks();
        for (qsizetype l = 0; l < links->Count(); ++l) {
            // The configured links, not the stored properties, set the order of the output. A link
            // without a stored value object or without a configured property is skipped and
            // doesn't count as the first one.
            const TWClass_UGL_Property* value = groundType->UGL_Properties()->FindByGUID(links->Item(l)->GUID());
            const TWClass_UGL_Conf_Property* property = links->Item(l)->UGL_Conf_Property();
            if (!value || !property)
                continue;
            // The variable is passed by reference, so the first property can already set it while
            // its own codes are being written, and its later codes then agree with its first.
            const int32_t found = WriteProperty(document, element, *value, *property, translationType, current);
            if (!first)
                continue;
            first = false;
            // The first link decides the grammar of the ground type.
            if (!subLayer) {
                current = found;
                // With several ground types the last one that wrote a property decides what the
                // caller gets: types 2 and then 3 leave 3.
                grammar = found;
            } else {
                // A sub-layer prefers its own type and falls back to the main layer's. With 3 from
                // the main layer, a first property that finds 2 gives 2, and one that finds
                // nothing gives 3, so the following properties agree with the main layer's text.
                current = found != 0 ? found : grammar;
            }
        }
    }
}

// With a null parent the sub-layer becomes the root of the document, which is how it is described
// alone; otherwise it is nested below its main layer. The content is built the same way in both
// cases.
_xmlNode* TWClass_UGL_Borehole::WriteSubLayerXML(TBorlexXmlDocument& document, _xmlNode* parent,
                                                 TWClass_UGL_SubLayer& subLayer, int32_t translationType,
                                                 int32_t& grammar)
{
    _xmlNode* element = parent ? document.AddChild(parent, u"SUBLAYER"_s) : document.AddRoot(u"SUBLAYER"_s);
    const QString unit = UnitSystemSymbol(false, translationType);
    // A sub-layer at one single depth is written with At, taken from its top, and never with From
    // or To. Otherwise each bound is written only if defined, and the unit only if there is at
    // least one bound to go with it.
    if (subLayer.AtDefined()) {
        TBorlexXmlDocument::SetAttribute(element, u"At"_s, DepthValueToXML(false, subLayer.Top()));
        TBorlexXmlDocument::SetAttribute(element, u"Unit"_s, unit);
    } else {
        if (subLayer.TopDefined())
            TBorlexXmlDocument::SetAttribute(element, u"From"_s, DepthValueToXML(false, subLayer.Top()));
        if (subLayer.BottomDefined())
            TBorlexXmlDocument::SetAttribute(element, u"To"_s, DepthValueToXML(false, subLayer.Bottom()));
        if (subLayer.TopDefined() || subLayer.BottomDefined())
            TBorlexXmlDocument::SetAttribute(element, u"Unit"_s, unit);
    }
    WriteDescriptionXML(document, element, *subLayer.UGL_Description(), translationType, grammar, true);
    return element;
}

// Adds a SUBLAYER or a MAINLAYER root depending on the object's real type; for another type the
// document stays without a root.
void TWClass_UGL_Borehole::WriteLayerXML(TBorlexXmlDocument& document, TW_Borlex& layerOrSubLayer,
                                         int32_t translationType)
{
    if (auto* subLayer = dynamic_cast<TWClass_UGL_SubLayer*>(&layerOrSubLayer)) {
        const TWClass_UGL_Layer* main = subLayer->MainLayer();
        // A sub-layer described alone takes the grammar its main layer stored when it was last
        // written. The main layer should therefore be written first when its codes have changed.
        // Without a main layer the value is 0.
        int32_t grammar = main ? main->LastFoundedGrammatik : 0;
        WriteSubLayerXML(document, nullptr, *subLayer, translationType, grammar);
        return;
    }
    auto* layer = dynamic_cast<TWClass_UGL_Layer*>(&layerOrSubLayer);
    if (!layer)
        return;
    _xmlNode* root = document.AddRoot(u"MAINLAYER"_s);
    const TWClass_UGL_Sample* sample = layer->Sample();
    // Layers of a sample hold depths relative to the sample, so the sample's top is added for From
    // and To, while the Offset attributes keep the relative values. With a sample top of 5.0 and a
    // layer top of 0.2, From is made from 5.2 and Offset_From from 0.2.
    const double offset = sample ? sample->SampleTop : 0.0;
    TBorlexXmlDocument::SetAttribute(root, u"From"_s, DepthValueToXML(false, layer->Top() + offset));
    TBorlexXmlDocument::SetAttribute(root, u"To"_s, DepthValueToXML(false, layer->Bottom() + offset));
    TBorlexXmlDocument::SetAttribute(root, u"Unit"_s, UnitSystemSymbol(false, translationType));
    if (sample) {
        TBorlexXmlDocument::SetAttribute(root, u"Offset_From"_s, DepthValueToXML(true, layer->Top()));
        TBorlexXmlDocument::SetAttribute(root, u"Offset_To"_s, DepthValueToXML(true, layer->Bottom()));
        TBorlexXmlDocument::SetAttribute(root, u"Offset_Unit"_s, UnitSystemSymbol(true, translationType));
    }
    int32_t grammar = 0;
    WriteDescriptionXML(document, root, *layer->UGL_Description(), translationType, grammar, false);
    // Kept on the layer for later calls that describe one of its sub-layers alone; see the start
    // of this method.
    layer->LastFoundedGrammatik = grammar;
    const TWClass_UGL_SubLayers* subLayers = layer->UGL_SubLayers();
    for (qsizetype i = 0; i < subLayers->Count(); ++i) {
        // Each sub-layer gets its own copy, so all of them start from the main layer's type and
        // none can influence the next.
        int32_t subGrammar = grammar;
        WriteSubLayerXML(document, root, *subLayers->Item(i), translationType, subGrammar);
    }
}

QString TWClass_UGL_Borehole::XSLGenerateDescription(TW_Borlex& layerOrSubLayer,
                                                     const TWClass_UGL_Conf_TransStyleSheet& stylesheet,
                                                     int32_t translationType)
{
    // Covers building the XML as well as the transformation, so a failure in either reaches the
    // caller as error 4230 with the stylesheet's description.
    try {
        TBorlexXmlDocument document;
        WriteLayerXML(document, layerOrSubLayer, translationType);
        return stylesheet.Compiled()->Transform(document);
    } catch (const std::exception& e) {
        // The stylesheet's own messages first, then which stylesheet made them.
        EBorlexError raised =
            EBorlexError::Create(4230, LocalizedStringFmtColon(4230, {stylesheet.GetErrorDescription()}));
        QStringList lines;
        GetErrorMessages(e, lines);
        lines.append(raised.Errors());
        raised.SetErrors(lines);
        throw raised;
    }
}

// Chooses the stylesheet set, then stores the new text in the layer. It replaces a text entered by
// the user without asking, so the caller must decide whether that is wanted. Without a standard or
// configuration nothing changes, and MustCalcDescription keeps its value.
void TWClass_UGL_Borehole::GenerateDescription(TW_Borlex& layerOrSubLayer)
{
    const TWClass_UGL_Conf_Standard* standard = UGL_Config_Standard();
    const TWClass_UGL_Conf* configuration = UGL_Config();
    if (!standard || !configuration)
        return;
    // The user's style for this standard is the starting point. A description type that is found
    // replaces it, even when its stylesheet reference is empty.
    QString style = configuration->UserTranslationStyle(standard->GUID());
    if (!DescriptionTypeMacro().isEmpty()) {
        if (const TWClass_UGL_Conf_DescriptionType* type = UGL_Config_DescriptionType())
            style = type->DescriptionTypeStylesheetRef();
    }
    // A style name the standard doesn't know falls back to the standard's normal set.
    const TWClass_UGL_Conf_TransStyleSheets* set = standard->FindSpecialTranslationStyle(style);
    if (!set)
        set = standard->UGL_Conf_TransStyleSheets();
    if (auto* subLayer = dynamic_cast<TWClass_UGL_SubLayer*>(&layerOrSubLayer)) {
        // The flags are reset after the text is made. If the transformation throws, the old text
        // stays and the layer is still marked as before.
        subLayer->SetDescription(XSLGenerateDescription(*subLayer, *set->SubLayerXSL(), set->TranslateTRC()));
        subLayer->MustCalcDescription = false;
        subLayer->SetUserDefinedDescription(false);
    } else if (auto* layer = dynamic_cast<TWClass_UGL_Layer*>(&layerOrSubLayer)) {
        // This also refreshes the layer's stored grammar, so describing the main layer before its
        // sub-layers gives them the current type.
        layer->SetDescription(XSLGenerateDescription(*layer, *set->MainLayerXSL(), set->TranslateTRC()));
        layer->MustCalcDescription = false;
        layer->SetUserDefinedDescription(false);
    }
}

// Looks in three places: the description type, whose macro is returned as it is, even if empty;
// then the standard's default macros, where translation type 0 stands for the standard's own
// language; and last a fixed text built on GEOLDESC.
QString TWClass_UGL_Borehole::GetDefaultMacro(int32_t translationType) const
{
    if (const TWClass_UGL_Conf_DescriptionType* type = UGL_Config_DescriptionType())
        return type->BoreholeFullTextMacro();
    QString macro;
    if (const TWClass_UGL_Conf_Standard* standard = UGL_Config_Standard())
        macro = standard->UGL_Conf_DefaultMacros()->FindMacro(translationType == 0 ? standard->ClassLanguage()
                                                                                     : translationType);
    return macro.isEmpty() ? u"$GEOLDESC$"_s + u"\\§\\"_s + u"$GEOLDESC$"_s + u"§"_s : macro;
}

// Fills the record's fields for the extended stylesheet sets. The record must have the same field
// order as the field definitions, since the index found in one is used for the other. The layer's
// own description isn't touched, but its stored grammar is.
void TWClass_UGL_Borehole::TranslateSpecialStyles(TWClass_UGL_Layer& layer, const TWClass_FieldDefs& fieldDefs,
                                                  TWClass_Record& record)
{
    const TWClass_UGL_Conf_Standard* standard = UGL_Config_Standard();
    if (!standard)
        return;
    const TWClass_UGL_Conf_ExtendedTransStyleSheets* sets = standard->UGL_Conf_ExtendedTransStyleSheets();
    for (qsizetype i = 0; i < sets->Count(); ++i) {
        const TWClass_UGL_Conf_TransStyleSheets* set = sets->Item(i);
        const qsizetype index = fieldDefs.FindFieldIndex(set->MacroName());
        // The transformation runs only for sets that have a field, so unused styles cost nothing.
        // An exception ends the loop, and the fields of later sets then keep their values.
        if (index >= 0)
            record.SetValue(index, XSLGenerateDescription(layer, *set->MainLayerXSL(), set->TranslateTRC()));
    }
}
