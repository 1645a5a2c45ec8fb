/*
 * Builds the property editors for an input mask, its pages, its items and the validation of its
 * edit fields. The frames create their controls in the constructor, load them from the current
 * object in SetupEdits or through binders, and write an edit straight to that object, in most
 * cases followed by PropertyChange. Handlers test InSetup, so loading a control does not count as
 * an edit. Frames with translated captions share a base that puts the language area on top and
 * their own controls below. The edit field frame ties field, validation type and enabled controls
 * together, and the validation frames hold the details.
 */
#include "editor/ui/TWFRM_MaskFrames.h"

#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Button.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_EditValidDictionary.h"
#include "editor/masks/TW_MaskItem_EditValidFloat.h"
#include "editor/masks/TW_MaskItem_EditValidFormat.h"
#include "editor/masks/TW_MaskItem_EditValidLookup.h"
#include "editor/masks/TW_MaskItem_EditValidRange.h"
#include "editor/masks/TW_MaskItem_Label.h"
#include "editor/masks/TW_MaskItem_Position.h"
#include "editor/masks/TW_MaskItem_Radio.h"
#include "editor/masks/TW_MaskPage.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_Variant.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TW3PropertyBinders.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/ui/SchemaUiControls.h"
#include "schema/ui/TWLocalizeSubFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace TWFRM_MaskFramesDetail {

// The change code that the handlers and binders below pass on with a reported edit.
constexpr uint16_t MaskChange = 201;
// Height of the language area. The derived frames' own controls start 5 pixels below it, at y =
// 135.
constexpr int LocalizeHeight = 130;

TBorlexSpinEdit* PlaceSpin(QWidget* parent, const QString& name, const QRect& place, int minimum, int maximum)
{
    auto* edit = new TBorlexSpinEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(place);
    edit->SetMinValue(minimum);
    edit->SetMaxValue(maximum);
    return edit;
}

QCheckBox* PlaceCheck(QWidget* parent, const QString& name, uint16_t textId, const QRect& place)
{
    auto* box = new QCheckBox(LocalizedString(textId), parent);
    box->setObjectName(name);
    box->setGeometry(place);
    return box;
}

QLabel* PlaceText(QWidget* parent, const QString& name, const QString& text, int x, int y)
{
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(name);
    label->SetCaption(text);
    label->move(x, y);
    return label;
}

} // namespace TWFRM_MaskFramesDetail

using namespace TWFRM_MaskFramesDetail;

// ---- Clamped spins ------------------------------------------------------------------------------

void TMaskClampedSpins::Add(TW3PropertyFrame* frame, TBorlexSpinEdit* edit, uint8_t ident, int minimum,
                            int maximum)
{
    // The range is set before the handler is connected, so nothing these two calls do to the text
    // can reach the object. They also replace the limits given to PlaceSpin, so a new limit has to
    // be changed here to take effect.
    edit->SetMinValue(minimum);
    edit->SetMaxValue(maximum);
    TW3PropertyFrame::SetControlIdent(edit, ident);
    FSpins.emplace_back(edit, ident);
    // Runs on each text change, so a number is stored while it is being typed, as CheckedIntValue
    // gives it and not as raw text. The object is looked up at that moment, so one connection
    // serves whichever object the frame shows. With the frame as context, Qt drops the connection
    // when the frame goes.
    QObject::connect(edit->Editor(), &QLineEdit::textChanged, frame, [frame, edit, ident] {
        TW_Borlex* object = frame->GetPropertyClassObject();
        if (frame->InSetup() || !object)
            return;
        object->SetPropertyValue(ident, TWVariant::FromInt32(edit->CheckedIntValue()));
        frame->PropertyChange(MaskChange);
    });
}

// Setting a spin can change its text and so run the handler from Add. The InSetup test there is
// what keeps this from being stored and reported as an edit, so call it during setup. A null
// object leaves the spins as they are.
void TMaskClampedSpins::Fill(const TW_Borlex* object) const
{
    if (!object)
        return;
    for (const auto& [edit, ident] : FSpins)
        edit->SetIntValue(object->GetPVInt32(ident));
}

// ---- Frames with texts in every language --------------------------------------------------------

TWFRM_MaskLocalizedFrame::TWFRM_MaskLocalizedFrame(QWidget* owner) : TW3PropertyFrame(owner)
{
    // This is the size without any properties below the language area. A derived constructor puts
    // its controls into PNProps and then calls SetPropsHeight, which gives the panel and the frame
    // their final height.
    SetDesignSize(400, LocalizeHeight + 5);
    QWidget* panel = FindFramePanel();
    FLocalizePanel = new QWidget(panel);
    FLocalizePanel->setObjectName(u"PNLocalize"_s);
    FLocalizePanel->setGeometry(0, 0, 400, LocalizeHeight);
    FPNProps = new QWidget(panel);
    FPNProps->setObjectName(u"PNProps"_s);
    FLocalize = std::make_unique<TWLocalizeSubFrame>(this, FLocalizePanel);
    PlaceProps();
}

// Defined here because destroying the unique_ptr needs the complete type of TWLocalizeSubFrame.
TWFRM_MaskLocalizedFrame::~TWFRM_MaskLocalizedFrame() = default;

void TWFRM_MaskLocalizedFrame::PlaceProps()
{
    FPNProps->setGeometry(0, LocalizeHeight + 5, 400, FPNProps->height());
}

// The panel is resized first, since PlaceProps keeps whatever height it finds. With a height of
// 100, as in TWFRM_Mask, the panel covers y = 135 to 235 and the frame becomes 235 high.
void TWFRM_MaskLocalizedFrame::SetPropsHeight(int height)
{
    FPNProps->resize(400, height);
    PlaceProps();
    SetDesignSize(400, LocalizeHeight + 5 + height);
}

void TWFRM_MaskLocalizedFrame::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    // The base call comes first because LocalizeStrings, supplied by the derived frame, reads the
    // object back through GetPropertyClassObject. Without an object it is not asked at all, and an
    // object of another class yields null from its dynamic_cast, so in both cases Show gets null.
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FLocalize->Show(object ? LocalizeStrings() : nullptr);
}

TW3PropertyFrame* TWFRM_MaskLocalizedFrame::LocalizeFrame() const
{
    return FLocalize->Frame();
}

// ---- Mask ---------------------------------------------------------------------------------------

TWFRM_Mask::TWFRM_Mask(QWidget* owner) : TWFRM_MaskLocalizedFrame(owner)
{
    QWidget* props = PNProps();
    PlaceSchemaLabel(props, u"LBWidth"_s, 1050, 8, 4);
    FEDWidth = PlaceSpin(props, u"EDWidth"_s, QRect(8, 22, 90, 22), 200, 1000);
    PlaceSchemaLabel(props, u"LBHeight"_s, 1243, 110, 4);
    FEDHeight = PlaceSpin(props, u"EDHeight"_s, QRect(110, 22, 90, 22), 200, 800);
    PlaceText(props, u"LBHint"_s,
              LocalizedStringColon(1408) + u" 510*280\n"_s + LocalizedStringColon(2877) + u" 400*250"_s, 210,
              4);
    PlaceSchemaLabel(props, u"LBCat"_s, 2758, 8, 52);
    FEDCat = PlaceSchemaEdit(props, u"EDCat"_s, QRect(8, 70, 380, 21));
    SetPropsHeight(100);
    // The width runs from 200 to 1000 and the height from 200 to 800. The same limits stand in the
    // PlaceSpin calls above; these are applied later and are the ones that hold.
    Clamped.Add(this, FEDWidth, TWClass_Mask::PropWidth, 200, 1000);
    Clamped.Add(this, FEDHeight, TWClass_Mask::PropHeight, 200, 800);
    // Categories are trimmed on their way to the object, unlike the format text in
    // TWFRM_MaskItem_EditValidFormat.
    BindText(this, FEDCat, TWClass_Mask::PropMaskCategories, btr_Trim, MaskChange);
}

TWClass_LocalizeStrings* TWFRM_Mask::LocalizeStrings() const
{
    auto* mask = dynamic_cast<TWClass_Mask*>(GetPropertyClassObject());
    return mask ? mask->CaptionLocalizeStrings() : nullptr;
}

void TWFRM_Mask::SetupEdits()
{
    // Loads just the two spins; the categories text is tied to the object by its own binder.
    Clamped.Fill(GetPropertyClassObject());
}

// ---- Page ---------------------------------------------------------------------------------------

TWFRM_MaskPage::TWFRM_MaskPage(QWidget* owner) : TWFRM_MaskLocalizedFrame(owner)
{
    // A page has no properties besides its caption, so the lower panel holds a single line of text
    // and the frame is 135 + 24 = 159 high.
    PlaceText(PNProps(), u"LBHeading"_s, LocalizedString(3171), 8, 2);
    SetPropsHeight(24);
}

TWClass_LocalizeStrings* TWFRM_MaskPage::LocalizeStrings() const
{
    auto* page = dynamic_cast<TWClass_MaskPage*>(GetPropertyClassObject());
    return page ? page->CaptionLocalizeStrings() : nullptr;
}

// ---- Label --------------------------------------------------------------------------------------

TWFRM_MaskItem_Label::TWFRM_MaskItem_Label(QWidget* owner) : TWFRM_MaskLocalizedFrame(owner)
{
    QWidget* props = PNProps();
    PlaceSchemaLabel(props, u"LBAlign"_s, 1168, 8, 4);
    FCBAlign = new QComboBox(props);
    FCBAlign->setObjectName(u"CBAlign"_s);
    FCBAlign->setGeometry(8, 22, 120, 22);
    FCBAlign->addItems({LocalizedString(1017), LocalizedString(1018), LocalizedString(1019)});
    PlaceSchemaLabel(props, u"LBBorder"_s, 1030, 140, 4);
    FCBBorder = new QComboBox(props);
    FCBBorder->setObjectName(u"CBBorder"_s);
    FCBBorder->setGeometry(140, 22, 120, 22);
    FCBBorder->addItems({LocalizedString(1810), LocalizedString(4644), LocalizedString(4647)});
    PlaceSchemaLabel(props, u"LBColor"_s, 1024, 272, 4);
    FColorBox = new TBorlexGDIComboBox(props);
    FColorBox->setObjectName(u"ColorBox"_s);
    FColorBox->setGeometry(272, 22, 110, 22);
    FColorBox->SetGDIStyle(sbsColor);
    PlaceText(props, u"LBFieldDef"_s, LocalizedString(3470), 8, 52);
    FTbxFieldDef = PlaceSchemaEdit(props, u"tbx_FieldDef"_s, QRect(8, 70, 250, 21));
    SetPropsHeight(100);

    // Connected after addItems, because adding the first entry to an empty combo box moves its
    // index from -1 to 0 and raises this signal.
    connect(FCBAlign, &QComboBox::currentIndexChanged, this, [this](int index) {
        auto* label = dynamic_cast<TWClass_MaskItem_Label*>(GetPropertyClassObject());
        if (InSetup() || !label || index < 0)
            return;
        // Maps the combo position to the alignment flag: 0 gives 0, 1 gives 6 and 2 gives 2.
        // SetupEdits goes the other way with left, centre and otherwise 2, so this table, the
        // combo entries and that line must keep the same order. The test for a negative index
        // above also protects the array access.
        static const uint16_t flags[3] = {0, 6, 2};
        label->Font()->SetTextAlign(flags[index]);
        PropertyChange(MaskChange);
    });
    connect(FCBBorder, &QComboBox::currentIndexChanged, this, [this](int index) {
        auto* label = dynamic_cast<TWClass_MaskItem_Label*>(GetPropertyClassObject());
        if (InSetup() || !label || index < 0)
            return;
        // The combo position itself is the stored value, and SetupEdits uses the stored byte as
        // the position. Reordering the entries would therefore change the meaning of masks already
        // stored.
        label->SetPropertyValue(TWClass_MaskItem_Label::PropBorder, TWVariant::FromInt32(index));
        PropertyChange(MaskChange);
    });
    FColorBox->OnChange = [this] {
        auto* label = dynamic_cast<TWClass_MaskItem_Label*>(GetPropertyClassObject());
        if (InSetup() || !label)
            return;
        // Alignment and colour live in the label's font and are set there directly, while border
        // and field name are properties of the label. This cast and the one back in SetupEdits
        // keep the same 32 bits.
        label->Font()->SetFontColor(int32_t(FColorBox->GDIColor()));
        PropertyChange(MaskChange);
    };
    // The field name is stored without a change report.
    connect(FTbxFieldDef, &QLineEdit::textChanged, this, [this](const QString& text) {
        auto* label = dynamic_cast<TWClass_MaskItem_Label*>(GetPropertyClassObject());
        if (InSetup() || !label)
            return;
        // Only the stored name is trimmed: typing a blank after the name leaves it in the edit,
        // while the object gets the name without it.
        label->SetPropertyValue(TWClass_MaskItem_Label::PropField_Name, TWVariant(text.trimmed()));
    });
}

TWClass_LocalizeStrings* TWFRM_MaskItem_Label::LocalizeStrings() const
{
    auto* label = dynamic_cast<TWClass_MaskItem_Label*>(GetPropertyClassObject());
    return label ? label->LabelLocalizeStrings() : nullptr;
}

void TWFRM_MaskItem_Label::SetupEdits()
{
    auto* label = dynamic_cast<TWClass_MaskItem_Label*>(GetPropertyClassObject());
    if (!label)
        return;
    // Each setter below can raise the change signal of its control. The handlers connected in the
    // constructor pass over it while InSetup holds, so loading a label writes nothing back.
    const TWClass_Font* font = label->Font();
    FCBAlign->setCurrentIndex(font->GetTextAlignLeft() ? 0 : font->GetTextAlignCenter() ? 1 : 2);
    FCBBorder->setCurrentIndex(label->GetPVByte(TWClass_MaskItem_Label::PropBorder));
    FColorBox->SetGDIColor(uint32_t(font->FontColor()));
    FTbxFieldDef->setText(label->GetPVString(TWClass_MaskItem_Label::PropField_Name));
}

// ---- Radio and button ---------------------------------------------------------------------------

TWFRM_MaskItem_Radio::TWFRM_MaskItem_Radio(QWidget* owner) : TWFRM_MaskLocalizedFrame(owner)
{
    QWidget* props = PNProps();
    PlaceSchemaLabel(props, u"LBID"_s, 8985, 8, 4);
    FEDID = PlaceSpin(props, u"EDID"_s, QRect(8, 22, 80, 22), 0, 10);
    FCBChecked = PlaceCheck(props, u"CBChecked"_s, 2453, QRect(100, 22, 200, 22));
    SetPropsHeight(50);
    // Sets the range 0 to 10 again and ties the spin to the radio's number. The check box next to
    // it uses a binder, so SetupEdits has just the spin to load.
    Clamped.Add(this, FEDID, TWClass_MaskItem_Radio::PropRadioID, 0, 10);
    BindCheckBox(this, FCBChecked, TWClass_MaskItem_Radio::PropChecked, MaskChange);
}

TWClass_LocalizeStrings* TWFRM_MaskItem_Radio::LocalizeStrings() const
{
    auto* radio = dynamic_cast<TWClass_MaskItem_Radio*>(GetPropertyClassObject());
    return radio ? radio->LabelLocalizeStrings() : nullptr;
}

void TWFRM_MaskItem_Radio::SetupEdits()
{
    Clamped.Fill(GetPropertyClassObject());
}

TWFRM_MaskItem_Button::TWFRM_MaskItem_Button(QWidget* owner) : TWFRM_MaskLocalizedFrame(owner)
{
    PlaceSchemaLabel(PNProps(), u"LBID"_s, 8985, 8, 4);
    FEDID = PlaceSpin(PNProps(), u"EDID"_s, QRect(8, 22, 80, 22), 0, 10);
    SetPropsHeight(50);
    // Works as in the radio frame: the number is limited to 0 to 10, stored by the handler from
    // Add and loaded by Fill.
    Clamped.Add(this, FEDID, TWClass_MaskItem_Button::PropButtonID, 0, 10);
}

TWClass_LocalizeStrings* TWFRM_MaskItem_Button::LocalizeStrings() const
{
    auto* button = dynamic_cast<TWClass_MaskItem_Button*>(GetPropertyClassObject());
    return button ? button->LabelLocalizeStrings() : nullptr;
}

void TWFRM_MaskItem_Button::SetupEdits()
{
    Clamped.Fill(GetPropertyClassObject());
}

// ---- Position -----------------------------------------------------------------------------------

TWFRM_MaskItem_Position::TWFRM_MaskItem_Position(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(400, 54);
    QWidget* panel = FindFramePanel();
    // The three tables run in parallel, so an entry has to be added or moved in all of them.
    static const char* const names[4] = {"EDLeft", "EDTop", "EDWidth", "EDHeight"};
    static const char* const captions[4] = {"X:", "Y:", "B:", "H:"};
    static const uint8_t idents[4] = {TWClass_MaskItem_Position::PropLeft, TWClass_MaskItem_Position::PropTop,
                                      TWClass_MaskItem_Position::PropWidth,
                                      TWClass_MaskItem_Position::PropHeight};
    // The columns are 95 apart: the edits start at x = 8, 103, 198 and 293, and the last ends at
    // 378, inside the 400 of the frame. Cutting the first two letters turns EDLeft into the label
    // name LBLeft. The two coordinates may be 0, but width and height start at 1.
    for (int i = 0; i < 4; ++i) {
        PlaceText(panel, u"LB"_s + QString::fromLatin1(names[i]).mid(2), QString::fromLatin1(captions[i]),
                  8 + i * 95, 4);
        FEdits[i] = PlaceSpin(panel, QString::fromLatin1(names[i]), QRect(8 + i * 95, 22, 85, 22),
                              i < 2 ? 0 : 1, 999);
        BindNumber(this, FEdits[i], idents[i], MaskChange);
    }
}

// ---- Edit field ---------------------------------------------------------------------------------

TWFRM_MaskItem_Edit::TWFRM_MaskItem_Edit(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(420, 400);
    QWidget* panel = FindFramePanel();
    PlaceSchemaLabel(panel, u"LBField"_s, 5896, 8, 4);
    FParameters = new QTreeWidget(panel);
    FParameters->setObjectName(u"Parameters"_s);
    FParameters->setGeometry(8, 22, 404, 150);
    FParameters->setColumnCount(2);
    FParameters->setHeaderLabels({LocalizedString(3050), LocalizedString(3470)});
    FParameters->setRootIsDecorated(false);
    FParameters->header()->resizeSection(0, 200);
    FCBRequired = PlaceCheck(panel, u"CBRequired"_s, 7792, QRect(8, 178, 200, 22));
    FCBDisabled = PlaceCheck(panel, u"CBDisabled"_s, 1751, QRect(210, 178, 200, 22));
    FCBMultiline = PlaceCheck(panel, u"CBMultiline"_s, 1767, QRect(8, 202, 200, 22));
    FCBJoinFields = PlaceCheck(panel, u"CBJoinFields"_s, 1773, QRect(210, 202, 200, 22));
    PlaceSchemaLabel(panel, u"LBCharCase"_s, 1808, 8, 230);
    FCBCharCase = new QComboBox(panel);
    FCBCharCase->setObjectName(u"CBCharCase"_s);
    FCBCharCase->setGeometry(8, 248, 200, 22);
    FCBCharCase->addItems({LocalizedString(1810), LocalizedString(1815), LocalizedString(1860)});
    FLBValidation = PlaceSchemaLabel(panel, u"LBValidation"_s, 1635, 8, 278);
    // Names and texts are indexed by TValidButton, as is the type table in ValidButtonChosen. A
    // new button needs an entry at the same place in each of them.
    static const char* const names[vb_Count] = {"RBNone",   "RBRange",      "RBDouble", "RBFormat",
                                                "RBValues", "RBDictionary", "RBDate",   "RBTimestamp"};
    static const uint16_t texts[vb_Count] = {1810, 2266, 5184, 3376, 4216, 5832, 5185, 8163};
    // Radio buttons with the same parent exclude one another in Qt, so this widget makes the eight
    // buttons one group.
    auto* validGroup = new QWidget(panel);
    validGroup->setGeometry(8, 296, 404, 100);
    for (int i = 0; i < vb_Count; ++i) {
        FValid[i] = new QRadioButton(LocalizedString(texts[i]), validGroup);
        FValid[i]->setObjectName(QString::fromLatin1(names[i]));
        // Two columns, filled row by row: button 5 goes to column 1, row 2, at x = 200 and y = 48.
        FValid[i]->setGeometry((i % 2) * 200, (i / 2) * 24, 195, 22);
        // The clicked signal comes from the user's press and not from setChecked, so
        // ShowValidationType can move the selection without setting the type again.
        connect(FValid[i], &QRadioButton::clicked, this, [this, i] { ValidButtonChosen(TValidButton(i)); });
    }

    BindCheckBox(this, FCBRequired, TWClass_MaskItem_Edit::PropRequired, MaskChange);
    // The box shows the opposite of the stored state, hence the negation here and in SetupEdits.
    // Unlike clicked, toggled also fires on setChecked, so this handler depends on the InSetup
    // test while loading.
    connect(FCBDisabled, &QCheckBox::toggled, this, [this](bool on) {
        if (InSetup() || !Item())
            return;
        Item()->SetEnabled(!on);
        PropertyChange(MaskChange);
    });
    connect(FCBMultiline, &QCheckBox::clicked, this, [this](bool on) {
        if (InSetup() || !Item())
            return;
        // The item must have the new value before the next two calls, since both read Multiline
        // from it: the rules drop the validation or the joining of fields, and EnableByField
        // decides whether joining can be chosen.
        Item()->SetMultiline(on);
        ApplyAutomaticRules();
        EnableByField();
        PropertyChange(MaskChange);
    });
    BindCheckBox(this, FCBJoinFields, TWClass_MaskItem_Edit::PropJoinFields, MaskChange);
    connect(FCBCharCase, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (InSetup() || !Item())
            return;
        // Position 1 is upper case, position 2 lower case, and any other, -1 included, means
        // normal. SetupEdits holds the reverse mapping.
        Item()->SetCharCase(index == 1 ? miechc_Uppercase : index == 2 ? miechc_Lowercase : miechc_Normal);
        PropertyChange(MaskChange);
    });
    // Clearing the list and selecting the stored field in SetupEdits also change the current row.
    // Without this test, loading an item would run FieldSelected and could alter its validation.
    connect(FParameters, &QTreeWidget::currentItemChanged, this, [this] {
        if (!InSetup())
            FieldSelected();
    });
}

TWClass_MaskItem_Edit* TWFRM_MaskItem_Edit::Item() const
{
    return dynamic_cast<TWClass_MaskItem_Edit*>(GetPropertyClassObject());
}

TWClass_FieldDef* TWFRM_MaskItem_Edit::SelectedField() const
{
    QTreeWidgetItem* row = FParameters->currentItem();
    // The row carries the field as a void pointer. It has to be stored from a TWClass_FieldDef
    // pointer, as SetupEdits does, for this cast back to be valid. Without a current row the
    // result is null, which the callers check.
    return row ? static_cast<TWClass_FieldDef*>(row->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

// Compares the short field name in column 1 exactly, including case, and takes the first match. If
// none is found, the current row stays as it was.
bool TWFRM_MaskItem_Edit::SelectField(const QString& fieldName)
{
    for (int i = 0; i < FParameters->topLevelItemCount(); ++i) {
        if (FParameters->topLevelItem(i)->text(1) == fieldName) {
            FParameters->setCurrentItem(FParameters->topLevelItem(i));
            return true;
        }
    }
    return false;
}

void TWFRM_MaskItem_Edit::SetupEdits()
{
    TWClass_MaskItem_Edit* item = Item();
    if (!item)
        return;
    // The list is rebuilt for each item. Without the system definitions it stays empty, and the
    // rest of the setup runs with no selected field.
    FParameters->clear();
    if (const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions()) {
        TBorlexStringList fields;
        TTableTypeSet masterTables;
        masterTables.set(1);
        definitions->GetFieldNamesExt(fields, masterTables, QString(), -1, {});
        for (int i = 0; i < fields.Count(); ++i) {
            auto* field = static_cast<TWClass_FieldDef*>(fields.Objects(i));
            // Names that come without a field object are left out, so a row's pointer is not null.
            if (!field)
                continue;
            auto* row = new QTreeWidgetItem(FParameters, {field->Field_Long(), field->Field_Name()});
            row->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(field)));
        }
    }
    // Must come after the rows are filled and before ShowValidationType and EnableByField, because
    // both work from the selected row.
    SelectField(item->FieldName());
    FCBDisabled->setChecked(!item->Enabled());
    FCBMultiline->setChecked(item->Multiline());
    const TMaskItem_Edit_CharCase charCase = item->CharCase();
    FCBCharCase->setCurrentIndex(charCase == miechc_Uppercase ? 1 : charCase == miechc_Lowercase ? 2 : 0);
    ShowValidationType();
    EnableByField();
}

// Turns the stored validation type into the button to check. Several types share a button, and one
// type has several buttons, so the selected field is needed too.
void TWFRM_MaskItem_Edit::ShowValidationType()
{
    TWClass_MaskItem_Edit* item = Item();
    if (!item)
        return;
    const TWClass_FieldDef* field = SelectedField();
    const TBorlexFieldType type = field ? field->FieldTypeType() : brlxft_Unknown;
    TValidButton button = vb_None;
    switch (item->ValidationType()) {
    case VPxPV:
        // One stored type serves three buttons. For a date field VPxPV checks Date, for a time
        // stamp field Timestamp, and for any other type, or with no field selected, Format.
        button = type == brlxft_Date ? vb_Date : type == brlxft_TimeStamp ? vb_Timestamp : vb_Format;
        break;
    case VRangeV:
        button = vb_Range;
        break;
    case VStrLV:
        button = vb_Values;
        break;
    case VRealV:
        button = vb_Double;
        break;
    case VDictV:
    // The combo variant has no button of its own; it is set by the input type box in
    // TWFRM_MaskItem_EditValidDictionary.
    case VDictComboV:
        button = vb_Dictionary;
        break;
    default:
        break;
    }
    FValid[button]->setChecked(true);
}

// Offers just the choices that suit the selected field; it changes no data of the item. The
// enabled buttons have to match what ApplyAutomaticRules accepts for the same type, or the rules
// would override a choice the user can make.
void TWFRM_MaskItem_Edit::EnableByField()
{
    const TWClass_FieldDef* field = SelectedField();
    const TWClass_MaskItem_Edit* item = Item();
    if (!field || !item) {
        static_cast<TBorlexLabel*>(FLBValidation)->SetCaption(LocalizedStringColon(1635));
        return;
    }
    // Adds type, length and decimals to the caption: for a length of 20 and no decimals it ends in
    // ",20,0)".
    static_cast<TBorlexLabel*>(FLBValidation)
        ->SetCaption(LocalizedStringColon(1635) + u" ("_s + field->Field_Type() + u',' +
                     QString::number(field->Field_Len()) + u',' + QString::number(field->Field_Dec()) + u')');
    const TBorlexFieldType type = field->FieldTypeType();
    const bool text = type == brlxft_Text;
    const bool dictionary = !field->Field_Dic().isEmpty();
    FCBMultiline->setEnabled(text || type == brlxft_Memo);
    // Joining fields takes both a text field and a multi-line item, the same condition under which
    // ApplyAutomaticRules keeps it.
    FCBJoinFields->setEnabled(text && item->Multiline());
    const bool numberLike =
        type == brlxft_Text || type == brlxft_Small || type == brlxft_Long || type == brlxft_Double;
    // A text field with a dictionary keeps only the Dictionary button, one without it has all but
    // Date and Timestamp. Date and time stamp fields have just their own button, and a memo field
    // has none.
    FValid[vb_None]->setEnabled(text && !dictionary);
    FValid[vb_Format]->setEnabled(numberLike && !dictionary);
    FValid[vb_Range]->setEnabled(numberLike && !dictionary);
    FValid[vb_Double]->setEnabled((text || type == brlxft_Double) && !dictionary);
    FValid[vb_Values]->setEnabled((text || type == brlxft_Small || type == brlxft_Long) && !dictionary);
    FValid[vb_Dictionary]->setEnabled(text);
    FValid[vb_Date]->setEnabled(type == brlxft_Date);
    FValid[vb_Timestamp]->setEnabled(type == brlxft_TimeStamp);
}

void TWFRM_MaskItem_Edit::Refresh()
{
    // The buttons are updated first, as the rules in ApplyAutomaticRules read them to learn the
    // current choice; then the item's child nodes in the tree are refreshed for the new type.
    ShowValidationType();
    if (TWClass_MaskItem_Edit* item = Item())
        item->TreeViewUI_RefreshChildNodes(false);
}

// Brings multi-line, joining and validation type into line with the selected field. It changes the
// item but reports nothing; the callers call PropertyChange once when all is settled.
void TWFRM_MaskItem_Edit::ApplyAutomaticRules()
{
    TWClass_MaskItem_Edit* item = Item();
    const TWClass_FieldDef* field = SelectedField();
    if (!item || !field)
        return;
    // The setChecked calls below raise signals as well; while the guard lives, handlers that test
    // InSetup ignore them.
    TSetupGuard guard(this);
    const TBorlexFieldType type = field->FieldTypeType();
    if (type != brlxft_Text && type != brlxft_Memo) {
        item->SetMultiline(false);
        FCBMultiline->setChecked(false);
    }
    // Depends on the step before: a field that is neither text nor memo has just lost multi-line,
    // and so loses joining here too.
    if (type != brlxft_Text || !item->Multiline()) {
        item->SetJoinFields(false);
        FCBJoinFields->setChecked(false);
    }
    // A multi-line item gives up its validation. For a text field with a dictionary the switch
    // below sets VDictV afterwards, so there the dictionary wins.
    if (item->Multiline()) {
        item->SetValidationType(VNoV);
        Refresh();
    }
    // Reads the buttons and not the item, because the item's VPxPV does not tell Format, Date and
    // Timestamp apart. This is why each change of type above or below is followed by Refresh.
    const auto chosen = [this](TValidButton button) { return FValid[button]->isChecked(); };
    switch (type) {
    case brlxft_Text:
        if (!field->Field_Dic().isEmpty()) {
            item->SetValidationType(VDictV);
            // A text field with a dictionary is always checked against it, whatever was chosen
            // before.
            Refresh();
        } else if (chosen(vb_Date) || chosen(vb_Timestamp)) {
            // After a change from a date field to a text field the Date button is still checked,
            // so the type falls back to none. Any other choice, such as Format or Range, is kept.
            item->SetValidationType(VNoV);
            Refresh();
        }
        break;
    case brlxft_Small:
    case brlxft_Long:
        // Whole numbers keep Format, Range or Values and otherwise get a range: coming from a text
        // field with Double checked, the item ends up with VRangeV.
        if (!chosen(vb_Format) && !chosen(vb_Range) && !chosen(vb_Values)) {
            item->SetValidationType(VRangeV);
            Refresh();
        }
        break;
    case brlxft_Double:
        // As for whole numbers, but with Double in place of Values as an accepted choice and as
        // the fallback.
        if (!chosen(vb_Format) && !chosen(vb_Range) && !chosen(vb_Double)) {
            item->SetValidationType(VRealV);
            Refresh();
        }
        break;
    case brlxft_Date:
    case brlxft_TimeStamp:
        // There is no choice for these two types. Refresh then checks Date or Timestamp according
        // to the field.
        item->SetValidationType(VPxPV);
        Refresh();
        break;
    case brlxft_Memo:
        item->SetValidationType(VNoV);
        Refresh();
        break;
    default:
        break;
    }
}

void TWFRM_MaskItem_Edit::FieldSelected()
{
    TWClass_MaskItem_Edit* item = Item();
    TWClass_FieldDef* field = SelectedField();
    if (!item || !field)
        return;
    // Name and definition are set together so that they describe the same field. The dictionary
    // frame reads EditFieldDef to show the name of the dictionary.
    item->SetFieldName(field->Field_Name());
    item->EditFieldDef = field;
    // The rules come before EnableByField, which reads the multi-line state they may have reset,
    // and the change is reported after both.
    ApplyAutomaticRules();
    EnableByField();
    PropertyChange(MaskChange);
}

void TWFRM_MaskItem_Edit::ValidButtonChosen(TValidButton button)
{
    TWClass_MaskItem_Edit* item = Item();
    if (InSetup() || !item)
        return;
    // The reverse of ShowValidationType, in TValidButton order. Positions 3, 6 and 7, that is
    // Format, Date and Timestamp, all store VPxPV. The pressed button already shows the choice, so
    // only the child nodes need refreshing.
    static const TVAL_VType types[vb_Count] = {VNoV, VRangeV, VRealV, VPxPV, VStrLV, VDictV, VPxPV, VPxPV};
    item->SetValidationType(types[button]);
    item->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(MaskChange);
}

// ---- Validation frames --------------------------------------------------------------------------

TWFRM_MaskItem_EditValidFloat::TWFRM_MaskItem_EditValidFloat(QWidget* owner) : TW3PropertyFrame(owner)
{
    AutoClassValid = true;
    SetDesignSize(400, 130);
    QWidget* panel = FindFramePanel();
    PlaceText(panel, u"LBPre"_s, LocalizedString(1885), 8, 4);
    PlaceText(panel, u"LBDec"_s, LocalizedString(7086), 210, 4);
    static const char* const names[4] = {"EDPMin", "EDPMax", "EDDMin", "EDDMax"};
    static const uint16_t captions[4] = {5934, 4082, 5934, 4082};
    static const uint8_t idents[4] = {TWClass_MaskItem_EditValidFloat::PropMinPreDecimals,
                                      TWClass_MaskItem_EditValidFloat::PropMaxPreDecimals,
                                      TWClass_MaskItem_EditValidFloat::PropMinDecimals,
                                      TWClass_MaskItem_EditValidFloat::PropMaxDecimals};
    for (int i = 0; i < 4; ++i) {
        // Puts the spins in two pairs at x = 8 and 103, then 210 and 305, which places each pair
        // under its heading at 8 or 210.
        const int x = 8 + (i / 2) * 202 + (i % 2) * 95;
        PlaceSchemaLabel(panel, u"LB"_s + QString::fromLatin1(names[i]).mid(2), captions[i], x, 24);
        FSpins[i] = PlaceSpin(panel, QString::fromLatin1(names[i]), QRect(x, 42, 85, 22), 0, 20);
        // Digit counts before and after the decimal point are limited to 0 to 20.
        Clamped.Add(this, FSpins[i], idents[i], 0, 20);
    }
    FCBSign = PlaceCheck(panel, u"CBSign"_s, 1893, QRect(8, 74, 200, 22));
    BindCheckBox(this, FCBSign, TWClass_MaskItem_EditValidFloat::PropSigned, MaskChange);
}

void TWFRM_MaskItem_EditValidFloat::SetupEdits()
{
    Clamped.Fill(GetPropertyClassObject());
}

TWFRM_MaskItem_EditValidRange::TWFRM_MaskItem_EditValidRange(QWidget* owner) : TW3PropertyFrame(owner)
{
    AutoClassValid = true;
    SetDesignSize(400, 54);
    QWidget* panel = FindFramePanel();
    PlaceSchemaLabel(panel, u"LBMin"_s, 5934, 8, 4);
    // The range 0 to 0 is just a start; Clamped.Add below opens it to the real limits.
    FEDMin = PlaceSpin(panel, u"EDMin"_s, QRect(8, 22, 150, 22), 0, 0);
    PlaceSchemaLabel(panel, u"LBMax"_s, 4082, 170, 4);
    FEDMax = PlaceSpin(panel, u"EDMax"_s, QRect(170, 22, 150, 22), 0, 0);
    // The stored numbers are 32-bit: the spins stop there.
    const int maximum = std::numeric_limits<int32_t>::max();
    // Both spins accept 0 to 2147483647, so a negative bound cannot be entered here.
    Clamped.Add(this, FEDMin, TWClass_MaskItem_EditValidRange::PropMin, 0, maximum);
    Clamped.Add(this, FEDMax, TWClass_MaskItem_EditValidRange::PropMax, 0, maximum);
}

void TWFRM_MaskItem_EditValidRange::SetupEdits()
{
    Clamped.Fill(GetPropertyClassObject());
}

TWFRM_MaskItem_EditValidFormat::TWFRM_MaskItem_EditValidFormat(QWidget* owner) : TW3PropertyFrame(owner)
{
    AutoClassValid = true;
    SetDesignSize(400, 54);
    PlaceSchemaLabel(FindFramePanel(), u"LBF"_s, 1930, 8, 4);
    FEDF = PlaceSchemaEdit(FindFramePanel(), u"EDF"_s, QRect(8, 22, 380, 21));
    // Bound without trimming, so blanks at either end of the format reach the object as typed.
    BindText(this, FEDF, TWClass_MaskItem_EditValidFormat::PropFormat, btr_NoTrim, MaskChange);
}

TWFRM_MaskItem_EditValidLookup::TWFRM_MaskItem_EditValidLookup(QWidget* owner) : TW3PropertyFrame(owner)
{
    AutoClassValid = true;
    SetDesignSize(400, 180);
    PlaceSchemaLabel(FindFramePanel(), u"LBLookups"_s, 4228, 8, 4);
    FLookups = new TBorlexMemo(FindFramePanel());
    FLookups->setObjectName(u"Lookups"_s);
    FLookups->setGeometry(8, 22, 380, 150);
    FLookups->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(FLookups, &QPlainTextEdit::textChanged, this, [this] {
        auto* lookup = dynamic_cast<TWClass_MaskItem_EditValidLookup*>(GetPropertyClassObject());
        if (InSetup() || !lookup)
            return;
        // Each change replaces the whole list with the text of the memo, so no single lines have
        // to be tracked.
        lookup->Strings()->SetText(FLookups->toPlainText());
        PropertyChange(MaskChange);
    });
}

void TWFRM_MaskItem_EditValidLookup::SetupEdits()
{
    // Setting the text raises textChanged at once; the InSetup test in the handler keeps the list
    // from being written back to itself.
    if (auto* lookup = dynamic_cast<TWClass_MaskItem_EditValidLookup*>(GetPropertyClassObject()))
        FLookups->setPlainText(lookup->Strings()->Text());
}

TWFRM_MaskItem_EditValidDictionary::TWFRM_MaskItem_EditValidDictionary(QWidget* owner)
    : TW3PropertyFrame(owner)
{
    AutoClassValid = true;
    SetDesignSize(400, 80);
    QWidget* panel = FindFramePanel();
    PlaceSchemaLabel(panel, u"LBInpType"_s, 4658, 8, 4);
    FCBDicInpType = new QComboBox(panel);
    FCBDicInpType->setObjectName(u"CBDicInpType"_s);
    FCBDicInpType->setGeometry(8, 22, 380, 22);
    FLBDictionary = PlaceText(panel, u"LBDictionary"_s, LocalizedStringColon(5832), 8, 52);
    // A helper field that belongs to no mask. It serves as a converter between input types and
    // their descriptions: the handler below sets a description and reads the type, SetupEdits does
    // the opposite.
    FFieldDef = TW_Borlex::CreateRoot<TWClass_FieldDef>();
    FFieldDef->SetField_Dic(u"DUMMY"_s);
    TBorlexStringList types;
    TWClass_FieldDef::BuildDictionaryInputTypeList(types);
    for (int i = 0; i < types.Count(); ++i)
        FCBDicInpType->addItem(types[i]);
    connect(FCBDicInpType, &QComboBox::currentIndexChanged, this, [this](int index) {
        auto* valid = dynamic_cast<TWClass_MaskItem_EditValidDictionary*>(GetPropertyClassObject());
        if (InSetup() || !valid || index < 0)
            return;
        // The type is found through the text of the entry, so the order of the entries carries no
        // meaning.
        FFieldDef->SetDictionaryInputTypeFromDescription(FCBDicInpType->itemText(index));
        const TVAL_InpFldType type = FFieldDef->DictionaryInputType();
        valid->SetDictionaryInputType(type);
        if (MaskItem_Edit)
            MaskItem_Edit->SetValidationType(type >= TVKK_NoEditC ? VDictComboV : VDictV);
        PropertyChange(MaskChange);
    });
}

TWFRM_MaskItem_EditValidDictionary::~TWFRM_MaskItem_EditValidDictionary() = default;

void TWFRM_MaskItem_EditValidDictionary::SetPropertyClassObject(TW_Borlex* object,
                                                                TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    // Finds the edit item above the validation object, whose type and field this frame also needs.
    // It is null without an object or without such a parent, and its users check for that.
    MaskItem_Edit = object ? dynamic_cast<TWClass_MaskItem_Edit*>(
                                 object->GetParentClass(TWClass_MaskItem_Edit::StaticClass()))
                           : nullptr;
}

void TWFRM_MaskItem_EditValidDictionary::SetupEdits()
{
    auto* valid = dynamic_cast<TWClass_MaskItem_EditValidDictionary*>(GetPropertyClassObject());
    if (!valid)
        return;
    if (valid->DictionaryInputType() != TV_NoDict)
        FFieldDef->SetDictionaryInputType(valid->DictionaryInputType());
    // If no entry has this description, findText returns -1 and nothing is selected; the handler
    // ignores a negative index.
    FCBDicInpType->setCurrentIndex(FCBDicInpType->findText(FFieldDef->DictionaryInputTypeDescription()));
    const TWClass_FieldDef* field = MaskItem_Edit ? MaskItem_Edit->EditFieldDef : nullptr;
    // When the edit item, its field or the dictionary name is missing, a fixed text takes the
    // place of the name.
    const QString dictionary =
        field && !field->Field_Dic().isEmpty() ? field->Field_Dic() : LocalizedString(4262);
    static_cast<TBorlexLabel*>(FLBDictionary)->SetCaption(LocalizedStringColon(5832) + u' ' + dictionary);
}
