/*
 * Edits the link between a field of a map layer and a target field with its name, type, macro and
 * project switch. The choices depend on each other: the layers come from the attached object, and
 * the fields come from the chosen layer, found by walking up to the map that owns the object.
 * Picking a layer therefore rebuilds the field list. Changes to layer, field or target name also
 * refresh the object's tree node. Filling the lists happens under a setup guard, so that it is not
 * stored as input.
 */
#include "gis/ui/frames/TWFRM_VEZO_DigitizeField.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/map/TW_VEZO_DigitizeField.h"
#include "gis/map/TW_VEZO_LayerElementarVector.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexPanel.h"
#include "sections/ui/SectionPageControls.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMVEZODigitizeFieldDetail {

// Gives null during setup or for another class of object, and the handlers then leave everything
// unchanged.
TWClass_VEZO_DigitizeField* Edited(const TW3PropertyFrame& frame)
{
    return frame.InSetup() ? nullptr : dynamic_cast<TWClass_VEZO_DigitizeField*>(frame.GetPropertyClassObject());
}

// Adds a label and an empty drop-down list that share one caption. The label's object name is the
// list's name with LB in front, so CB_Layer gets LBCB_Layer.
TBorlexCBDropDownList* List(QWidget* parent, QLayout* layout, const QString& name, uint16_t caption)
{
    SectionPageControls::Label(parent, layout, u"LB"_s + name, LocalizedStringColon(caption));
    auto* list = new TBorlexCBDropDownList(parent);
    list->setObjectName(name);
    list->setToolTip(LocalizedString(caption));
    layout->addWidget(list);
    return list;
}

} // namespace TWFRMVEZODigitizeFieldDetail

TWFRM_VEZO_DigitizeField::TWFRM_VEZO_DigitizeField(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMVEZODigitizeFieldDetail;
    namespace C = SectionPageControls;
    SetDesignSize(320, 330);
    AutoClassValid = true;
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    TBorlexGroupBox* source = C::Group(panel, layout, u"GroupSource"_s, LocalizedString(5051));
    auto* sourceLayout = new QVBoxLayout(source);
    FLayer = List(source, sourceLayout, u"CB_Layer"_s, 3834);
    FField = List(source, sourceLayout, u"CB_Field"_s, 6947);
    TBorlexGroupBox* target = C::Group(panel, layout, u"GroupTarget"_s, LocalizedString(3231));
    auto* targetLayout = new QVBoxLayout(target);
    C::Label(target, targetLayout, u"LB_Target"_s, LocalizedStringColon(5050));
    FTarget = C::Edit(target, targetLayout, u"ED_Target"_s, [this](const QString& text) {
        if (TWClass_VEZO_DigitizeField* field = Edited(*this)) {
            // Spaces around the name are dropped in the stored value only; the edit keeps the text
            // as typed. The macro below is stored untrimmed.
            field->SetBorlexFieldName(text.trimmed());
            field->TreeViewUI_RefreshNodeName();
        }
    });
    FTarget->setToolTip(LocalizedString(5050));
    FType = List(target, targetLayout, u"CB_Type"_s, 2854);
    // The type travels as item data, so storing and loading it depend neither on the translated
    // text nor on the order of the entries.
    FType->addItem(LocalizedString(3444), int(fld_num));
    FType->addItem(LocalizedString(3445), int(fld_char));
    C::Label(target, targetLayout, u"LB_Macro"_s, LocalizedStringColon(5052));
    FMacro = C::Edit(target, targetLayout, u"ED_Macro"_s, [this](const QString& text) {
        if (TWClass_VEZO_DigitizeField* field = Edited(*this))
            field->SetBorlexFieldMacro(text);
    });
    FMacro->setToolTip(LocalizedString(5052));
    FProject = C::Check(target, targetLayout, u"CB_Project"_s, LocalizedString(5053), [this](bool checked) {
        if (TWClass_VEZO_DigitizeField* field = Edited(*this))
            field->SetPrjIDGenerator(checked);
    });
    layout->addStretch(1);
    connect(FLayer, &QComboBox::activated, this, [this](int index) {
        ApplicationRunGuarded([&] {
            TWClass_VEZO_DigitizeField* field = Edited(*this);
            if (!field || index < 0)
                return;
            field->SetGISLayerName(FLayer->itemText(index));
            field->TreeViewUI_RefreshNodeName();
            // Run after the new layer name is stored, since the list is built from it. The stored
            // field name stays as it is until the user picks another; if the new layer lacks it,
            // the list shows no entry.
            FillFields(field->GISLayerName(), field->GISFieldName());
        });
    });
    connect(FField, &QComboBox::activated, this, [this](int index) {
        ApplicationRunGuarded([&] {
            if (TWClass_VEZO_DigitizeField* field = Edited(*this); field && index >= 0) {
                field->SetGISFieldName(FField->itemText(index));
                field->TreeViewUI_RefreshNodeName();
            }
        });
    });
    connect(FType, &QComboBox::activated, this, [this](int index) {
        ApplicationRunGuarded([&] {
            // itemData returns the number put in with the entry, which converts straight back to
            // the enum value.
            if (TWClass_VEZO_DigitizeField* field = Edited(*this); field && index >= 0)
                field->SetBorlexFieldType(static_cast<TFldTyp>(FType->itemData(index).toInt()));
        });
    });
    SetControlIdent(FLayer, TWClass_VEZO_DigitizeField::PropGISLayerName);
    SetControlIdent(FField, TWClass_VEZO_DigitizeField::PropGISFieldName);
    SetControlIdent(FTarget, TWClass_VEZO_DigitizeField::PropBorlexFieldName);
    SetControlIdent(FType, TWClass_VEZO_DigitizeField::PropBorlexFieldType);
    SetControlIdent(FMacro, TWClass_VEZO_DigitizeField::PropBorlexFieldMacro);
    SetControlIdent(FProject, TWClass_VEZO_DigitizeField::PropPrjIDGenerator);
}

// Collects the field names of the named layer, or an empty list if there is no object, no map
// above it, or no vector layer of that name.
QStringList TWFRM_VEZO_DigitizeField::FieldNamesOf(const QString& layerName) const
{
    QStringList names;
    // Starts at the parent and climbs one owner at a time until it meets a map or runs out of
    // owners.
    for (const TW_Borlex* owner = FPropBorlex ? FPropBorlex->ParentBorlex() : nullptr; owner;
         owner = owner->ParentBorlex()) {
        const auto* map = dynamic_cast<const TWClass_VEZO_Map*>(owner);
        if (!map)
            continue;
        if (map->VEZO_Layers())
            for (const TWClass_VEZO_LayerElementar* layer : map->VEZO_Layers()->AllLayers())
                if (const auto* vector = dynamic_cast<const TWClass_VEZO_LayerElementarVector*>(layer);
                    vector && layer->GetUserClassName() == layerName) {
                    vector->GetFieldNames(names);
                    break;
                }
        // The search ends at the nearest map, even when that map has no matching layer.
        break;
    }
    return names;
}

void TWFRM_VEZO_DigitizeField::FillFields(const QString& layerName, const QString& selected)
{
    // SetupEdits calls this under its own guard and goes on filling controls afterwards, so setup
    // must still be in force when this inner guard ends.
    const TSetupGuard guard(this);
    FField->clear();
    FField->addItems(FieldNamesOf(layerName));
    // A name missing from the list gives -1, which shows no entry.
    FField->setCurrentIndex(FField->findText(selected));
}

void TWFRM_VEZO_DigitizeField::SetupEdits()
{
    const TSetupGuard guard(this);
    const auto* field = dynamic_cast<TWClass_VEZO_DigitizeField*>(FPropBorlex);
    if (!field)
        return;
    QStringList layers;
    field->GetLayerNames(layers);
    // Emptied first, because SetupEdits can run again for another object and the entries would
    // otherwise pile up.
    FLayer->clear();
    FLayer->addItems(layers);
    // A stored layer name that the object no longer lists leaves the box without an entry; the
    // stored name itself is not changed.
    FLayer->setCurrentIndex(FLayer->findText(field->GISLayerName()));
    FillFields(field->GISLayerName(), field->GISFieldName());
    FTarget->setText(field->BorlexFieldName());
    // Looks the type up by its item data; a type other than the two offered shows no entry.
    FType->setCurrentIndex(FType->findData(int(field->BorlexFieldType())));
    FMacro->setText(field->BorlexFieldMacro());
    FProject->setChecked(field->PrjIDGenerator());
}

void TWFRM_VEZO_DigitizeField::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The guard keeps the sample texts from overwriting an attached object's names and macro.
    const TSetupGuard guard(this);
    // The lists are replaced by a single sample entry each, so SetupEdits has to run again before
    // they offer real layers and fields.
    FLayer->clear();
    FLayer->addItem(u"administrative areas"_s);
    FLayer->setCurrentIndex(0);
    FField->clear();
    FField->addItem(u"district"_s);
    FField->setCurrentIndex(0);
    FTarget->setText(u"district"_s);
    // The type list keeps its two fixed entries, so the sample only selects the character type by
    // its data.
    FType->setCurrentIndex(FType->findData(int(fld_char)));
    FMacro->setText(u"$%FieldValue$"_s);
}
