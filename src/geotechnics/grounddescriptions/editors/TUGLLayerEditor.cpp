/*
 * Carries the edits of a layer or sub-layer page into the stored object and keeps its description
 * text in step. Fill reads everything the page shows, and the depth setters convert back with the
 * same sample flag that Fill used for display. Changes to depths or interbedding end in
 * CheckAutoCalcDescription, which either generates the text through the borehole or, for a text
 * typed by the user, raises MustCalcDescription. That flag stays until SetDescription or Checked
 * lowers it.
 */
#include "geotechnics/grounddescriptions/editors/TUGLLayerEditor.h"

#include "commands/TW_MessageDialogs.h"
#include "dictionaries/TW_DictionaryQuery.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/xml/TBorlexXmlDocument.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Description.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_LayerData.h"
#include "geotechnics/grounddescriptions/TW_UGL_SubLayer.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace TUGLLayerEditorDetail {

constexpr uint16_t TextOnlyFirstType = 5837;
constexpr uint16_t TextProceed = 5839;
constexpr uint16_t TextConfirmation = 1732;
constexpr uint16_t TextRecreate = 3503;
constexpr uint16_t TextUserText = 5888;
constexpr uint16_t TextAutomaticText = 5887;
constexpr uint16_t TextNotWritten = 1709;

// The code search of an edit of the page in the code list: the edit's text and selection go in
// and come back changed when the user applies a choice (true).
bool Query(TWClass_Dictionary* dictionary, TVAL_InpFldType inputType, QString& text, int& selectionStart,
           int& selectionLength)
{
    // Without a loaded code list no search opens. Here and after a cancelled search the caller's
    // text and selection stay as they were.
    if (!dictionary)
        return false;
    TDictionaryQueryHelper query;
    query.EditText = text;
    query.FieldData = text;
    query.EditSelStart = selectionStart;
    query.EditSelLength = selectionLength;
    query.InpFldType = inputType;
    if (!ExecuteDictionaryQuery(dictionary, query))
        return false;
    text = query.EditText;
    selectionStart = query.EditSelStart;
    selectionLength = query.EditSelLength;
    return true;
}

} // namespace TUGLLayerEditorDetail

// One of the two casts succeeds for a layer or a sub-layer, and the methods branch on which
// pointer is set. The borehole is looked up once and may be null, in which case depth changes and
// text generation do nothing.
TUGLLayerEditor::TUGLLayerEditor(TW_Borlex* layerOrSubLayer)
    : FObject(layerOrSubLayer), FLayer(dynamic_cast<TWClass_UGL_Layer*>(layerOrSubLayer)),
      FSubLayer(dynamic_cast<TWClass_UGL_SubLayer*>(layerOrSubLayer)),
      FBorehole(UGL_FindParent<TWClass_UGL_Borehole>(layerOrSubLayer))
{
}

TWClass_UGL_Description* TUGLLayerEditor::Description() const
{
    return FLayer ? FLayer->UGL_Description() : FSubLayer ? FSubLayer->UGL_Description() : nullptr;
}

TUGLLayerView TUGLLayerEditor::Fill() const
{
    using namespace TUGLLayerEditorDetail;
    TUGLLayerView view;
    view.MainLayer = FLayer != nullptr;
    // A sub-layer takes its sample state from its main layer, so both show depths in the same
    // unit.
    const TWClass_UGL_Layer* layer = FLayer ? FLayer : FSubLayer ? FSubLayer->MainLayer() : nullptr;
    view.SampleDescription = layer && layer->IsSampleLayer();
    // Without a borehole there is no unit to convert to, and the stored depth is shown as it is.
    const auto shown = [this, &view](double stored) {
        return FBorehole ? FBorehole->DepthValueToView(view.SampleDescription, stored) : stored;
    };
    if (FBorehole) {
        view.Decimals = FBorehole->DepthValueDisplayDecimals(view.SampleDescription);
        // A sample's length is shown in whole centimetres in an SI system.
        view.WholeNumbers = view.SampleDescription && FBorehole->UIUnitSystemSI();
        view.UnitSymbol = FBorehole->UnitSystemSymbol(view.SampleDescription, 0);
    }
    // A main layer fills no top and its bottom is always present, whereas a sub-layer shows just
    // those depths that are marked as defined.
    if (FLayer) {
        view.Bottom = shown(FLayer->Bottom());
        view.GroundUnit = FLayer->GroundUnit();
        view.GroundUnitSymbol = FLayer->UnitSymbol();
        view.Description = FLayer->Description();
    } else if (FSubLayer) {
        view.At = FSubLayer->AtDefined();
        if (FSubLayer->TopDefined())
            view.Top = shown(FSubLayer->Top());
        if (FSubLayer->BottomDefined())
            view.Bottom = shown(FSubLayer->Bottom());
        view.Description = FSubLayer->Description();
        view.PlotToGraphic = FSubLayer->GetPVBoolean(TWClass_UGL_SubLayer::PropPlotToGraphic);
        view.TransparentGraphic = FSubLayer->GetPVBoolean(TWClass_UGL_SubLayer::PropTransparentGraphic);
    }
    // At most the first 100 characters of the code are shown.
    if (const TWClass_UGL_Description* description = Description())
        view.Interbedded = description->InterbeddedCode().left(100);
    const bool user = FLayer ? FLayer->UserDefinedDescription() : FSubLayer && FSubLayer->UserDefinedDescription();
    view.AutoLabel = u'(' + LocalizedString(user ? TextUserText : TextAutomaticText) + u')';
    view.MustCheck = FLayer ? FLayer->MustCalcDescription : FSubLayer && FSubLayer->MustCalcDescription;
    return view;
}

void TUGLLayerEditor::CheckAutoCalcDescription(TW_Borlex& layerOrSubLayer)
{
    auto* layer = dynamic_cast<TWClass_UGL_Layer*>(&layerOrSubLayer);
    auto* subLayer = dynamic_cast<TWClass_UGL_SubLayer*>(&layerOrSubLayer);
    const bool user = layer ? layer->UserDefinedDescription() : subLayer && subLayer->UserDefinedDescription();
    // A typed text must not be overwritten, so it is only marked as waiting for a check, which
    // Fill hands to the page as MustCheck.
    if (user) {
        if (layer)
            layer->MustCalcDescription = true;
        if (subLayer)
            subLayer->MustCalcDescription = true;
        return;
    }
    if (auto* borehole = UGL_FindParent<TWClass_UGL_Borehole>(&layerOrSubLayer))
        borehole->GenerateDescription(layerOrSubLayer);
}

void TUGLLayerEditor::SetTop(std::optional<double> value)
{
    if (!FSubLayer || !FBorehole)
        return;
    const bool sample = Fill().SampleDescription;
    // The stored 0 stands in for an empty depth, and the defined flag is what tells it from a real
    // depth of 0. Both must therefore be set together.
    FSubLayer->SetTop(value ? FBorehole->DepthValueFromView(sample, *value) : 0);
    FSubLayer->SetTopDefined(value.has_value());
    DescriptionChanged(*FSubLayer);
}

void TUGLLayerEditor::SetBottom(std::optional<double> value)
{
    if (!FBorehole)
        return;
    const bool sample = Fill().SampleDescription;
    if (FLayer) {
        // A main layer has no undefined bottom, so an empty input counts as 0.
        FLayer->SetBottom(FBorehole->DepthValueFromView(sample, value.value_or(0)));
        // The top of the layer below has moved with this bottom.
        if (TWClass_UGL_Layer* next = FLayer->GetNextLayer())
            DescriptionChanged(*next);
        DescriptionChanged(*FLayer);
    } else if (FSubLayer) {
        FSubLayer->SetBottom(value ? FBorehole->DepthValueFromView(sample, *value) : 0);
        FSubLayer->SetBottomDefined(value.has_value());
        DescriptionChanged(*FSubLayer);
    }
}

void TUGLLayerEditor::SetAt(bool at)
{
    if (!FSubLayer)
        return;
    // Turning the remark on discards the bottom, and turning it off again does not bring it back.
    // The plot flag is overwritten on each call, so a value set earlier through SetPlotToGraphic
    // is lost.
    FSubLayer->SetAtDefined(at);
    if (at) {
        FSubLayer->SetBottom(0);
        FSubLayer->SetBottomDefined(false);
    }
    FSubLayer->SetPVBoolean(TWClass_UGL_SubLayer::PropPlotToGraphic, !at);
    DescriptionChanged(*FSubLayer);
}

void TUGLLayerEditor::SetGroundUnit(const QString& text)
{
    if (FLayer)
        FLayer->SetGroundUnit(Ext_TrimRightBlanks(text));
}

void TUGLLayerEditor::SetGroundUnitSymbol(const QString& text)
{
    if (FLayer)
        FLayer->SetUnitSymbol(text.trimmed());
}

void TUGLLayerEditor::SetPlotToGraphic(bool plot)
{
    if (FSubLayer)
        FSubLayer->SetPVBoolean(TWClass_UGL_SubLayer::PropPlotToGraphic, plot);
}

void TUGLLayerEditor::SetTransparentGraphic(bool transparent)
{
    if (FSubLayer)
        FSubLayer->SetPVBoolean(TWClass_UGL_SubLayer::PropTransparentGraphic, transparent);
}

bool TUGLLayerEditor::SetInterbedded(const QString& code)
{
    using namespace TUGLLayerEditorDetail;
    TWClass_UGL_Description* description = Description();
    if (!description)
        return false;
    // Only the exact code "no" means no interbedding; "No" is a code of its own.
    if (code == u"no"_s && description->IsInterbedded()) {
        // Asked just when an existing interbedding would end; a description that is not
        // interbedded takes "no" straight away.
        const QString question = LocalizedString(TextOnlyFirstType) + u' ' + LocalizedString(TextProceed);
        if (MessageDialogText(question, LocalizedString(TextConfirmation), TMsgDlgButtons{mbYes, mbNo}, mbNo,
                              mtConfirmation) != mrYes)
            return false;
    }
    // The order matters: EnsureGroundTypeCount receives no code and works on the description
    // itself, so the code has to be stored first. The text comes last, so that it is generated
    // from the adjusted ground types.
    description->SetInterbeddedCode(code);
    description->EnsureGroundTypeCount();
    DescriptionChanged(*FObject);
    return true;
}

void TUGLLayerEditor::SetDescription(const QString& text)
{
    const QString stored = Ext_TrimRightBlanks(text);
    if (FLayer) {
        FLayer->SetDescription(stored);
        // From here on CheckAutoCalcDescription keeps this text and marks it instead of generating
        // over it. A text just typed counts as checked, so the mark is lowered.
        FLayer->SetUserDefinedDescription(true);
        FLayer->MustCalcDescription = false;
    } else if (FSubLayer) {
        FSubLayer->SetDescription(stored);
        FSubLayer->SetUserDefinedDescription(true);
        FSubLayer->MustCalcDescription = false;
    }
}

bool TUGLLayerEditor::Generate()
{
    using namespace TUGLLayerEditorDetail;
    if (!FBorehole)
        return false;
    const QString current = FLayer ? FLayer->Description() : FSubLayer ? FSubLayer->Description() : QString();
    // An empty text is generated without a question. Yes is the default button here, unlike the
    // question in SetInterbedded, where it is No.
    if (!current.isEmpty() &&
        MessageDialogRes(TextRecreate, TextConfirmation, TMsgDlgButtons{mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
        return false;
    FBorehole->GenerateDescription(*FObject);
    return true;
}

void TUGLLayerEditor::Checked()
{
    // Lowers the mark and nothing else: the text remains, and it still counts as typed or
    // generated as before.
    if (FLayer)
        FLayer->MustCalcDescription = false;
    if (FSubLayer)
        FSubLayer->MustCalcDescription = false;
}

bool TUGLLayerEditor::IsValid() const
{
    // An object without a description has no code to check and is valid.
    const TWClass_UGL_Description* description = Description();
    return !description || description->HasValidInterbeddedCode();
}

TWClass_Dictionary* TUGLLayerEditor::InterbeddedDictionary() const
{
    // None when the object lies outside any layer data or the code list is not loaded;
    // QueryInterbedded then answers false.
    const auto* layerData = UGL_FindParent<TWClass_UGL_LayerData>(FObject);
    return layerData ? TWClass_Dictionary::FindLoaded(layerData->InterbeddedDictionaryName()) : nullptr;
}

TWClass_Dictionary* TUGLLayerEditor::UnitSymbolDictionary() const
{
    return FLayer ? FLayer->GetUnitSymbolDictionary() : nullptr;
}

bool TUGLLayerEditor::QueryInterbedded(QString& text, int& selectionStart, int& selectionLength) const
{
    return TUGLLayerEditorDetail::Query(InterbeddedDictionary(), TVQC_Multi, text, selectionStart, selectionLength);
}

bool TUGLLayerEditor::QueryUnitSymbol(QString& text) const
{
    // The edit takes a single code, so the search starts with an empty selection at 0 and the
    // selection that comes back is dropped.
    int start = 0;
    int length = 0;
    return TUGLLayerEditorDetail::Query(UnitSymbolDictionary(), TVQC_Single, text, start, length);
}

QStringList TUGLLayerEditor::WriteDebugXML(const QString& fileName) const
{
    QStringList written;
    if (!FBorehole || fileName.isEmpty())
        return written;
    const QFileInfo chosen(fileName);
    // Only the last extension is removed: "a.b.xml" leads to "a.b_0.xml", "a.b_31.xml" and
    // "a.b_22.xml".
    const QString stem = chosen.dir().filePath(chosen.completeBaseName());
    for (const int32_t translationType : {0, 31, 22}) {
        TBorlexXmlDocument document;
        FBorehole->WriteLayerXML(document, *FObject, translationType);
        const QString name = stem + u'_' + QString::number(translationType) + u".xml"_s;
        // QSaveFile replaces the target on commit, so a failed write leaves an existing file of
        // that name as it was. Files finished in earlier rounds stay on disk, although the error
        // prevents their names from being returned.
        QSaveFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(document.ToBytes()) < 0 || !file.commit())
            throw EBorlexError::CreateResFmt(TUGLLayerEditorDetail::TextNotWritten, {name});
        written.append(name);
    }
    return written;
}
