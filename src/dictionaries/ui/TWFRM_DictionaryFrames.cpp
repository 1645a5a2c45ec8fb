/*
 * Builds and runs the property frames for dictionaries: descriptions, codes, code definitions,
 * code signs, tree nodes and registration entries. A frame is bound to a model object through
 * SetPropertyClassObject, and code that needs the concrete type narrows GetPropertyClassObject
 * with a dynamic_cast and tests for null. Edits go straight into the model object and are followed
 * by PropertyChange, so there is no separate apply step. The way back, SetupEdits, fills the same
 * controls and fires the same signals, which is why the handlers test InSetup and code that fills
 * controls at other times takes a TSetupGuard. Renaming a registration entry is different:
 * FrameIsValid carries it out, moving the dictionary file first and updating the references to it
 * afterwards.
 */
#include "dictionaries/ui/TWFRM_DictionaryFrames.h"

#include "commands/TW_MessageDialogs.h"
#include "dictionaries/TW_DictionaryNeighbourHooks.h"
#include "dictionaries/TW_DictionaryQuery.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TDictionaryQueryHelper.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeSign.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "dictionaries/model/TW_DictionaryTree.h"
#include "dictionaries/model/TW_DictionaryTreeNode.h"
#include "dictionaries/model/TW_DictionaryTreeNodes.h"
#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/graphics/IBorlexSignCells.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_TranslationType.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "foundation/util/W3_TC.h"
#include "gui/Ext_NotBuilt.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexPaintBox.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TSignBox.h"
#include "gui/TW3PropertyBinders.h"
#include "gui/TWFRM_Collection.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHolder.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "schema/ui/SchemaFrameHooks.h"
#include "schema/ui/SchemaUiControls.h"

#include <algorithm>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace TWFRM_DictionaryFramesDetail {

// Item data role under which a row of the options list carries its bit number. The change handler
// reads the bit from here and not from the row position.
constexpr int BitRole = Qt::UserRole + 61;
// Item data role for the bare object type of a row, since the visible text is the longer entry
// around it.
constexpr int ObjectTypeRole = Qt::UserRole + 62;
// Limits typing in the descriptor edits and is tested again in RenameDictionary, because a
// descriptor becomes the base name of a .WSD file.
constexpr int MaxDescriptorLength = 8;

// Qt makes radio buttons with the same parent exclude each other, so each independent pair needs a
// parent widget of its own.
QRadioButton* PlaceRadio(QWidget* parent, const QString& name, const QString& caption, const QRect& place)
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

// The object type named in the last square brackets of the entry.
QString ObjectTypeOfEntry(const QString& entry)
{
    // Searching from the end skips earlier brackets: "Layer [old] [LAYER]" gives "LAYER". An entry
    // without a complete pair comes back whole, and "X []" gives an empty string.
    const qsizetype open = entry.lastIndexOf(u'[');
    const qsizetype close = entry.lastIndexOf(u']');
    if (open < 0 || close <= open)
        return entry;
    return entry.mid(open + 1, close - open - 1);
}

// Climbs from the item to the registration that owns it and falls back to the global one for a
// null item or one outside any registration. The result can still be null when there is no global
// registration, so callers have to test it.
TWClass_DictionaryRegistration* RegistrationOf(const TW_Borlex* item)
{
    auto* registration = item ? dynamic_cast<TWClass_DictionaryRegistration*>(
                                    item->GetParentClass(TWClass_DictionaryRegistration::StaticClass()))
                              : nullptr;
    return registration ? registration : DictionaryRegistration();
}

// Folder of the dictionary files for this item. A registration that names no folder of its own
// borrows that of the global registration; if that is empty or absent too, the result is empty.
QString SyslibFolderOf(const TW_Borlex* item)
{
    TWClass_DictionaryRegistration* registration = RegistrationOf(item);
    QString folder = registration ? registration->SyslibFolder() : QString();
    if (folder.isEmpty() && DictionaryRegistration())
        folder = DictionaryRegistration()->SyslibFolder();
    return folder;
}

} // namespace TWFRM_DictionaryFramesDetail

using namespace TWFRM_DictionaryFramesDetail;

// ---- Dictionary ---------------------------------------------------------------------------------

TWFRM_DictionaryDescription::TWFRM_DictionaryDescription(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(320, 150);
    QWidget* panel = FindFramePanel();
    PlaceSchemaLabel(panel, u"LBDesc"_s, 5832, 8, 4);
    FEDDesc = PlaceSchemaEdit(panel, u"EDDesc"_s, QRect(8, 22, 120, 21));
    // Same limit as the cut in the change handler, so the text shown and the descriptor stored
    // cannot drift apart by length.
    FEDDesc->setMaxLength(MaxDescriptorLength);
    // Descriptor and name are shown but cannot be typed into here. Their change handlers still run
    // on setText, which is why they need the InSetup test like those of any open edit.
    FEDDesc->setEnabled(false);
    PlaceSchemaLabel(panel, u"LBName"_s, 2051, 8, 48);
    FEDName = PlaceSchemaEdit(panel, u"EDName"_s, QRect(8, 66, 300, 21));
    FEDName->setEnabled(false);
    QLabel* delimitersLabel = PlaceSchemaLabel(panel, u"LBDelis"_s, 1791, 8, 92);
    FEDDelis = PlaceSchemaEdit(panel, u"EDDelis"_s, QRect(8, 110, 120, 21));
    FEDDelis->setMaxLength(8);
    delimitersLabel->hide();
    FEDDelis->hide();
    // Blanks go before the cut to eight characters, so leading ones do not use up the length: "
    // brstpsty" is stored as "BRSTPSTY". Upper case is applied to the stored value, not to the
    // text in the edit.
    connect(FEDDesc, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (InSetup() || !Description())
            return;
        Description()->SetDescriptor(text.trimmed().left(MaxDescriptorLength).toUpper());
        PropertyChange(0);
    });
    connect(FEDName, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (InSetup() || !Description())
            return;
        Description()->SetDisplayName(text);
        PropertyChange(0);
    });
    connect(FEDDelis, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (InSetup() || !Description())
            return;
        Description()->SetDelimiters(text.trimmed().left(8));
        PropertyChange(0);
    });
}

// The frame is bound to the dictionary, not to its description, so the description is fetched anew
// on each call. Null means that the bound object is no dictionary; the handlers and SetupEdits
// then do nothing.
TWClass_DictionaryDescription* TWFRM_DictionaryDescription::Description() const
{
    auto* dictionary = dynamic_cast<TWClass_Dictionary*>(GetPropertyClassObject());
    return dictionary ? dictionary->Description() : nullptr;
}

// Each setText fires textChanged, so this has to run while InSetup is true. Otherwise loading
// would write the values back and report a change that nobody made.
void TWFRM_DictionaryDescription::SetupEdits()
{
    TWClass_DictionaryDescription* description = Description();
    if (!description)
        return;
    FEDDesc->setText(description->Descriptor());
    FEDName->setText(description->DisplayName());
    FEDDelis->setText(description->Delimiters());
}

void TWFRM_DictionaryDescription::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The sample texts go through the same edits as real data. The guard keeps the handlers from
    // storing them in a bound dictionary.
    TSetupGuard guard(this);
    FEDDesc->setText(u"BRSTPSTY"_s);
    FEDName->setText(u"Principal Soil Type"_s);
    FEDDelis->setText(u",-()"_s);
}

// ---- Code ---------------------------------------------------------------------------------------

TWFRM_DictionaryCode::TWFRM_DictionaryCode(QWidget* owner) : TW3PropertyFrame(owner)
{
    AutoClassValid = true;
    SetDesignSize(320, 140);
    QWidget* panel = FindFramePanel();
    PlaceSchemaLabel(panel, u"LBCode"_s, 1778, 8, 4);
    FEDCode = PlaceSchemaEdit(panel, u"EDCode"_s, QRect(8, 22, 140, 21));
    PlaceSchemaLabel(panel, u"LBCodeDB"_s, 1779, 160, 4);
    FEDCodeDB = PlaceSchemaEdit(panel, u"EDCodeDB"_s, QRect(160, 22, 140, 21));
    PlaceSchemaLabel(panel, u"LBLong"_s, 1160, 8, 48);
    FEDLong = PlaceSchemaEdit(panel, u"EDLong"_s, QRect(8, 66, 300, 21));
    // The code passes RefreshClassName as its follow-up while the database code does not, so a
    // change of the latter leaves the displayed name alone.
    BindText(this, FEDCode, TWClass_DictionaryCode::PropCode, btr_Trim, 0, [this] { RefreshClassName(); });
    BindText(this, FEDCodeDB, TWClass_DictionaryCode::PropCodeDB, btr_Trim, 0);
    // The long text goes through SetDefaultLong instead of a bound property. That is why
    // SetupEdits has to fill this edit by hand, while it leaves the two bound edits alone.
    connect(FEDLong, &QLineEdit::textChanged, this, [this](const QString& text) {
        auto* code = dynamic_cast<TWClass_DictionaryCode*>(GetPropertyClassObject());
        if (InSetup() || !code)
            return;
        code->SetDefaultLong(text.trimmed());
        PropertyChange(0);
    });
}

void TWFRM_DictionaryCode::SetupEdits()
{
    if (auto* code = dynamic_cast<TWClass_DictionaryCode*>(GetPropertyClassObject()))
        FEDLong->setText(code->DefaultLong());
}

void TWFRM_DictionaryCode::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Keeps the sample code and text out of the bound object, since the bindings and the handler
    // for the long text react to setText as they do to typing.
    TSetupGuard guard(this);
    FEDCode->setText(u"fS"_s);
    FEDLong->setText(u"Sand"_s);
}

// ---- Code definition ----------------------------------------------------------------------------

TWFRM_DictionaryCodeDef::TWFRM_DictionaryCodeDef(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(320, 50);
    QWidget* panel = FindFramePanel();
    PlaceSchemaLabel(panel, u"LBLong"_s, 1160, 8, 4);
    FEDLong = PlaceSchemaEdit(panel, u"EDLong"_s, QRect(8, 22, 300, 21));
    // The binding is the whole data path of this frame: it has no change handler of its own and no
    // further step in this class to fill the edit.
    BindText(this, FEDLong, TWClass_DictionaryCodeDef::PropLong, btr_Trim, 0);
}

void TWFRM_DictionaryCodeDef::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    TSetupGuard guard(this);
    FEDLong->setText(u"Sand"_s);
}

// ---- Code sign ----------------------------------------------------------------------------------

TWFRM_DictionaryCodeSign::TWFRM_DictionaryCodeSign(QWidget* owner) : TW3PropertyFrame(owner)
{
    // Below the sign box everything lies ShiftY lower than the radio buttons' row would put it.
    constexpr int ShiftY = 146;
    // The sign box ends at 30 + 112 = 142 and the first shifted row starts at 4 + 146 = 150. A
    // taller sign box therefore needs a larger ShiftY, which also raises the frame height, now
    // 396.
    SetDesignSize(360, 250 + ShiftY);
    QWidget* panel = FindFramePanel();
    // A parent of its own for the pair that picks the first or second sign. Placed directly in the
    // panel with the colour pair, all four buttons would exclude each other.
    auto* signs = new QWidget(panel);
    signs->setGeometry(8, 4, 100, 24);
    FRBS1 = PlaceRadio(signs, u"RBS1"_s, u"1."_s, QRect(0, 0, 45, 22));
    FRBS2 = PlaceRadio(signs, u"RBS2"_s, u"2."_s, QRect(50, 0, 45, 22));
    FSignBox = new TSignBox(panel);
    FSignBox->setObjectName(u"TheSignBox"_s);
    FSignBox->setGeometry(8, 30, 344, 112);
    FSignBox->SetColRowCnt(6, 3);
    FSignBox->SetSgnStyle(sbsVector);
    FSignBox->SetSgnColor(true);
    // Second radio parent, so that choosing default or user colours leaves the choice of sign
    // number untouched.
    auto* colours = new QWidget(panel);
    colours->setGeometry(120, 4 + ShiftY, 230, 48);
    auto* lbColors = new TBorlexLabel(panel);
    lbColors->setObjectName(u"LBColors"_s);
    lbColors->SetCaption(LocalizedString(1233));
    lbColors->move(8, 58 + ShiftY);
    FRBDefault = PlaceRadio(colours, u"RBDefault"_s, LocalizedString(3088), QRect(0, 0, 230, 22));
    FRBUser = PlaceRadio(colours, u"RBUser"_s, LocalizedString(1219), QRect(0, 24, 230, 22));
    FLBBackCol = PlaceSchemaLabel(panel, u"LBBackCol"_s, 3089, 8, 78 + ShiftY);
    FBackColBox = new TBorlexGDIComboBox(panel);
    FBackColBox->setObjectName(u"BackColBox"_s);
    FBackColBox->setGeometry(8, 96 + ShiftY, 120, 22);
    FBackColBox->SetGDIStyle(sbsUniqueColor);
    FLBSignCol = PlaceSchemaLabel(panel, u"LBSignCol"_s, 3090, 140, 78 + ShiftY);
    FSignColBox = new TBorlexGDIComboBox(panel);
    FSignColBox->setObjectName(u"SignColBox"_s);
    FSignColBox->setGeometry(140, 96 + ShiftY, 120, 22);
    FSignColBox->SetGDIStyle(sbsColor);
    PlaceSchemaLabel(panel, u"LBMonBox"_s, 1203, 270, 58 + ShiftY);
    FMonBox = new TBorlexPaintBox(panel);
    FMonBox->setObjectName(u"MonBox"_s);
    FMonBox->setGeometry(270, 76 + ShiftY, 80, 80);
    // Reads the sign at paint time and keeps no copy. Code that changes a sign number or a colour
    // therefore has to call FMonBox->update(), or the preview stays on the old picture.
    FMonBox->OnPaint = [this](QPainter& painter, const QRect& rect) {
        TCodeEditSign shown;
        shown.SignTab = SignTab;
        // Without a bound sign the remaining fields keep the defaults of TCodeEditSign and just
        // the sign table is passed on.
        if (const TWClass_DictionaryCodeSign* sign = Sign()) {
            shown.SignNr1 = sign->Sign1();
            shown.SignNr2 = sign->Sign2();
            shown.BackCol = sign->BackColor();
            shown.PenCol = sign->SignColor();
        }
        IBorlexSignCells::Current().DrawCodeSign(painter, rect, shown, 200);
    };
    auto* intensity = new TBorlexLabel(panel);
    intensity->setObjectName(u"LBInt"_s);
    intensity->SetCaption(LocalizedString(1832));
    intensity->move(8, 128 + ShiftY);
    FEdInt = new TBorlexSpinEdit(panel);
    FEdInt->setObjectName(u"EdInt"_s);
    FEdInt->SetSpinValueType(vtInteger);
    FEdInt->SetMinValue(0);
    // The range of 0 to 20 lies well within the uint8_t to which the change handler casts the
    // value.
    FEdInt->SetMaxValue(20);
    FEdInt->setGeometry(8, 146 + ShiftY, 80, 22);
    PlaceSchemaLabel(panel, u"LBNormText"_s, 1833, 8, 176 + ShiftY);
    FEdNormText = PlaceSchemaEdit(panel, u"EdNormText"_s, QRect(8, 194 + ShiftY, 250, 21));

    // toggled fires for the button going off as well as for the one going on, so the test for on
    // picks the new choice. InSetup is not tested because the handler itself just moves the
    // selection in the sign box and stores nothing.
    connect(FRBS1, &QRadioButton::toggled, this, [this](bool on) {
        if (on && Sign())
            ShowSignNumber(Sign()->Sign1());
    });
    connect(FRBS2, &QRadioButton::toggled, this, [this](bool on) {
        if (on && Sign())
            ShowSignNumber(Sign()->Sign2());
    });
    // A cell without a sign can yield a negative number. It is raised to 0 first, because
    // SignChosen casts to uint16_t and -1 would be stored as 65535.
    FSignBox->OnSgnChange = [this] {
        SignChosen(std::max(IBorlexSignCells::Current().SignNumberAt(SignTab, FSignBox->SgnIndex()), 0));
    };
    // Overwrites both colours of the sign, so it must not run when SetupEdits checks the button
    // merely to show the present state.
    connect(FRBDefault, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !InSetup())
            ApplyStandardColors();
    });
    // Switching to user colours changes no value. The standard colours stay as a starting point
    // and the colour boxes become available.
    connect(FRBUser, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !InSetup())
            UpdateSignControls();
    });
    // Picking a colour writes straight to the sign. SetupEdits shows colours through ShowColors,
    // and the InSetup test keeps that from counting as a choice.
    FBackColBox->OnChange = [this] {
        if (InSetup() || !Sign())
            return;
        Sign()->SetBackColor(FBackColBox->GDIColor());
        FMonBox->update();
        PropertyChange(0);
    };
    FSignColBox->OnChange = [this] {
        if (InSetup() || !Sign())
            return;
        Sign()->SetSignColor(FSignColBox->GDIColor());
        FMonBox->update();
        PropertyChange(0);
    };
    connect(FEdInt->Editor(), &QLineEdit::textChanged, this, [this] {
        // A text that is no integer is refused when the field is left.
        if (InSetup() || !Sign() || FEdInt->IsEmpty() || !FEdInt->HasValidText())
            return;
        Sign()->SetIntensity(uint8_t(FEdInt->CheckedIntValue()));
        PropertyChange(0);
    });
    connect(FEdNormText, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The norm text belongs to the code definition above the sign, not to the sign, so without
        // such a parent there is nowhere to store it.
        TWClass_DictionaryCodeDef* def = OwnerCodeDef();
        if (InSetup() || !def)
            return;
        QString norm = text;
        // Strips blanks at the end and keeps those in front: "  DIN  " is stored as "  DIN". The
        // edit keeps its own text, so a blank typed between two words is not taken away under the
        // cursor.
        while (!norm.isEmpty() && norm.back().isSpace())
            norm.chop(1);
        def->SetNorm(norm);
        PropertyChange(0);
    });
}

TWClass_DictionaryCodeSign* TWFRM_DictionaryCodeSign::Sign() const
{
    return dynamic_cast<TWClass_DictionaryCodeSign*>(GetPropertyClassObject());
}

// The definition supplies the sign table and holds the norm text. It is null when no sign is bound
// or when the sign has no definition among its parents.
TWClass_DictionaryCodeDef* TWFRM_DictionaryCodeSign::OwnerCodeDef() const
{
    const TWClass_DictionaryCodeSign* sign = Sign();
    return sign ? dynamic_cast<TWClass_DictionaryCodeDef*>(
                      sign->GetParentClass(TWClass_DictionaryCodeDef::StaticClass()))
                : nullptr;
}

void TWFRM_DictionaryCodeSign::SetupEdits()
{
    TWClass_DictionaryCodeSign* sign = Sign();
    if (!sign)
        return;
    const TWClass_DictionaryCodeDef* def = OwnerCodeDef();
    // The table comes first, since looking up signs and colours by number goes through SignTab.
    // Showing the sign number before this would search the table of the previously bound object.
    SignTab = def ? def->SignTableNeeded() : QString();
    FSignBox->SetSignTable(SignTab);
    FBackColBox->SetColTab(SignTab);
    // Each load starts at the first sign. If the button was already checked, toggled does not
    // fire, hence the direct call to ShowSignNumber that follows.
    FRBS1->setChecked(true);
    ShowSignNumber(sign->Sign1());
    ShowColors();
    // Whether the colours are standard is not stored but worked out: the background must equal the
    // table's colour for the first sign and the sign colour must be 0. User colours that happen to
    // match this pair therefore show as default after the next load.
    const uint32_t standard = IBorlexSignLibraries::Current().GetSignColorByNumber(SignTab, sign->Sign1());
    if (sign->BackColor() == standard && sign->SignColor() == 0)
        FRBDefault->setChecked(true);
    else
        FRBUser->setChecked(true);
    FEdInt->SetIntValue(sign->Intensity());
    FEdNormText->setText(def ? def->Norm() : QString());
    // Called directly because the handlers of the two colour buttons do nothing during setup, so
    // the colour boxes would keep the enabled state of the previous sign.
    UpdateSignControls();
}

void TWFRM_DictionaryCodeSign::ShowColors()
{
    if (const TWClass_DictionaryCodeSign* sign = Sign()) {
        FBackColBox->SetGDIColor(sign->BackColor());
        FSignColBox->SetGDIColor(sign->SignColor());
    }
}

void TWFRM_DictionaryCodeSign::ShowSignNumber(int32_t number)
{
    // The sign box counts by position and the model by sign number. This is the way from number to
    // position; the box's OnSgnChange goes the other way through SignNumberAt.
    FSignBox->SetSgnIndex(IBorlexSignCells::Current().SignIndexOf(SignTab, number));
}

void TWFRM_DictionaryCodeSign::UpdateSignControls()
{
    TWClass_DictionaryCodeSign* sign = Sign();
    // A frame shown as disabled is left alone, since the setEnabled calls below could switch
    // single controls back on.
    if (!sign || ShowDisabled())
        return;
    const int32_t type = IBorlexSignLibraries::Current().GetSignTypeByNumber(SignTab, sign->Sign1());
    // For these two types the first sign stands alone: a second one is reset to 0 and its button
    // is locked. The test for a nonzero value avoids reporting a change when there was nothing to
    // reset.
    if (type == SgnAddA || type == SgnAddB) {
        if (sign->Sign2() != 0) {
            sign->SetSign2(0);
            if (!InSetup())
                PropertyChange(0);
        }
        FRBS2->setEnabled(false);
    } else {
        FRBS2->setEnabled(true);
    }
    const bool user = FRBUser->isChecked();
    // Labels are switched together with their boxes, so a greyed box does not keep an active
    // caption.
    for (QWidget* control : std::initializer_list<QWidget*>{FBackColBox, FSignColBox, FLBBackCol, FLBSignCol})
        control->setEnabled(user);
}

// Stores the number chosen in the sign box in the first or second sign, whichever radio button is
// checked. Choices that arrive during setup are dropped, because SetupEdits also moves the
// selection in the box.
void TWFRM_DictionaryCodeSign::SignChosen(int32_t number)
{
    TWClass_DictionaryCodeSign* sign = Sign();
    if (InSetup() || !sign)
        return;
    if (FRBS2->isChecked()) {
        sign->SetSign2(uint16_t(number));
    } else {
        sign->SetSign1(uint16_t(number));
        // The standard background is looked up by the first sign, so a new first sign brings new
        // colours as long as default is checked. A new second sign leaves them as they are.
        if (FRBDefault->isChecked())
            ApplyStandardColors();
    }
    // A new first sign can be of a type that allows no second one, so the controls are brought up
    // to date before the preview is redrawn.
    UpdateSignControls();
    FMonBox->update();
    PropertyChange(0);
}

void TWFRM_DictionaryCodeSign::ApplyStandardColors()
{
    TWClass_DictionaryCodeSign* sign = Sign();
    if (!sign)
        return;
    // Sets exactly the pair that SetupEdits tests for: the table's colour for the first sign and 0
    // for the sign colour. Change both places together, or a sign set to default comes back as
    // user defined.
    sign->SetBackColor(IBorlexSignLibraries::Current().GetSignColorByNumber(SignTab, sign->Sign1()));
    sign->SetSignColor(0);
    ShowColors();
    UpdateSignControls();
    FMonBox->update();
    if (!InSetup())
        PropertyChange(0);
}

void TWFRM_DictionaryCodeSign::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    TSetupGuard guard(this);
    // Set in the field as well as in the two boxes, because the preview and the sign lookups read
    // SignTab.
    SignTab = u"BRLXDEF"_s;
    FSignBox->SetSignTable(SignTab);
    FBackColBox->SetColTab(SignTab);
    FRBUser->setChecked(true);
    FBackColBox->SetGDIColor(0x84C4FFu);
    FSignColBox->SetGDIColor(0);
}

// ---- Tree node ----------------------------------------------------------------------------------

TWFRM_DictionaryTreeNode::TWFRM_DictionaryTreeNode(QWidget* owner) : TW3PropertyFrame(owner)
{
    AutoClassValid = true;
    SetDesignSize(360, 170);
    QWidget* panel = FindFramePanel();
    PlaceSchemaLabel(panel, u"LBType"_s, 5842, 8, 4);
    auto* types = new QWidget(panel);
    types->setGeometry(8, 22, 340, 22);
    FRB1 = PlaceRadio(types, u"RB1"_s, LocalizedString(1778), QRect(0, 0, 160, 22));
    FRB2 = PlaceRadio(types, u"RB2"_s, LocalizedString(5843), QRect(170, 0, 160, 22));
    FLBCap = PlaceSchemaLabel(panel, u"LBCap"_s, 1778, 8, 50);
    // Lies at the same spot as FEDClassNode and edits the same node name. ShowNodeTypeControls
    // shows one of the two: this one, with its search button, for codes and the wide one for class
    // nodes.
    FEDCode = new TBorlexButtonEdit(panel);
    FEDCode->setObjectName(u"EDCode"_s);
    FEDCode->setGeometry(8, 68, 200, 21);
    FEDCode->SetButtonGlyph(btglyph_Dictionar);
    FEDClassNode = PlaceSchemaEdit(panel, u"EDClassNode"_s, QRect(8, 68, 340, 21));
    FLBClassData = PlaceSchemaLabel(panel, u"LBClassData"_s, 5848, 8, 94);
    FEDClassData = PlaceSchemaEdit(panel, u"EDClassData"_s, QRect(8, 112, 340, 21));
    PlaceSchemaLabel(panel, u"LBSubNodes"_s, 5849, 8, 140);
    CollectionFrame = CreateChildPropertySubFrame(FrameClassOf<TWFRM_Collection>(), panel, this,
                                                  u"CollectionFrame"_s, 0, 158);
    // Sized a second time because the height of the collection frame is known once it exists; it
    // starts at y 158 and the frame ends where it does.
    SetDesignSize(360, 158 + CollectionFrame->height());

    // Listening to one button is enough: with two exclusive buttons it toggles on each switch in
    // either direction. A second handler on FRB2 would store the same type twice.
    connect(FRB1, &QRadioButton::toggled, this, [this] {
        TWClass_DictionaryTreeNode* node = Node();
        if (InSetup() || !node)
            return;
        node->SetNodeType(FRB1->isChecked() ? dicttn_code : dicttn_class);
        ShowNodeTypeControls();
        RefreshClassImage();
        PropertyChange(0);
    });
    BindText(this, FEDCode, TWClass_DictionaryTreeNode::PropNodeName, btr_Trim, 0, [this] {
        // Carries the name over to the hidden twin edit so that both agree when the node type is
        // switched. It copies the stored name and not the raw text, and the guard keeps the copy
        // from counting as typing in the other edit.
        if (FEDClassNode->text() != FEDCode->text()) {
            TSetupGuard guard(this);
            FEDClassNode->setText(Node() ? Node()->NodeName() : QString());
        }
        RefreshClassName();
    });
    // This edit keeps leading blanks while FEDCode's binding trims both ends. The guarded copy
    // matters here: taken as typing, " a" mirrored into FEDCode would be stored again as "a".
    BindText(this, FEDClassNode, TWClass_DictionaryTreeNode::PropNodeName, btr_TrimRight, 0, [this] {
        TSetupGuard guard(this);
        FEDCode->setText(Node() ? Node()->NodeName() : QString());
        RefreshClassName();
    });
    BindText(this, FEDClassData, TWClass_DictionaryTreeNode::PropNodeData, btr_TrimRight, 0);
    FEDCode->OnButtonClick = [this](QObject*) { SearchCode(); };
}

TWClass_DictionaryTreeNode* TWFRM_DictionaryTreeNode::Node() const
{
    return dynamic_cast<TWClass_DictionaryTreeNode*>(GetPropertyClassObject());
}

void TWFRM_DictionaryTreeNode::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    // The base call comes first because Node() reads the object it binds; called earlier, it would
    // still return the previous node.
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    TWClass_DictionaryTreeNode* node = Node();
    DictionaryTree = node ? dynamic_cast<TWClass_DictionaryTree*>(
                                node->GetParentClass(TWClass_DictionaryTree::StaticClass()))
                          : nullptr;
    // The collection frame is bound to the children and not to the node. It is given null when
    // there is no node, so that it lets go of the previous node's children.
    CollectionFrame->SetPropertyClassObject(node ? node->ChildNodes() : nullptr, handler);
}

void TWFRM_DictionaryTreeNode::SetupEdits()
{
    TWClass_DictionaryTreeNode* node = Node();
    if (!node)
        return;
    (node->IsClassNode() ? FRB2 : FRB1)->setChecked(true);
    FEDCode->setText(node->NodeName());
    FEDClassNode->setText(node->NodeName());
    FEDClassData->setText(node->NodeData());
    // The sub frame has its own controls to fill, and setting up this frame reaches them through
    // this call.
    CollectionFrame->RunSetupEdits();
    // Needed because the handler of FRB1 returns early during setup. It comes after the radio
    // button is set, from which it takes the node type.
    ShowNodeTypeControls();
}

void TWFRM_DictionaryTreeNode::ShowNodeTypeControls()
{
    const bool classNode = FRB2->isChecked();
    // The caption repeats the text of the checked radio button with a colon. The cast is not
    // checked at run time and relies on PlaceSchemaLabel having made FLBCap a TBorlexLabel.
    static_cast<TBorlexLabel*>(FLBCap)->SetCaption(LocalizedStringColon(classNode ? 5843 : 1778));
    FEDCode->setVisible(!classNode);
    FEDClassNode->setVisible(classNode);
    FLBClassData->setVisible(classNode);
    FEDClassData->setVisible(classNode);
}

void TWFRM_DictionaryTreeNode::SearchCode()
{
    TWClass_DictionaryTreeNode* node = Node();
    // The codes to choose from come from the dictionary above this node, so a node that hangs in
    // no dictionary cannot search.
    auto* dictionary =
        node ? dynamic_cast<TWClass_Dictionary*>(node->GetParentClass(TWClass_Dictionary::StaticClass()))
             : nullptr;
    if (!dictionary)
        return;
    TDictionaryQueryHelper query;
    // The present text is the starting point of the query and the same field brings back the
    // result. If the query returns false, the edit is left as it was.
    query.EditText = FEDCode->text();
    query.InpFldType = TVQC_Single;
    query.SIDOptions = TSIDOption::sido_DisableTreeSearch;
    // Setting the text outside of setup is deliberate: it acts like typing, so the binding stores
    // the code in the node and reports the change.
    if (ExecuteDictionaryQuery(dictionary, query))
        FEDCode->setText(query.EditText);
}

// ---- Registration item --------------------------------------------------------------------------

const QStringList& TWFRM_DictionaryRegistrationItem::OptionTexts()
{
    // The position in this list is the bit number, starting at 0, so the entry for SEP3 is bit 4,
    // to which the entry at position 10 refers by that number. Inserting or moving a text would
    // tie the existing bits to other meanings; new texts belong at the end.
    static const QStringList texts{
        u"Standardwörterbuch"_s,
        u"Wörterbuch für Rohrelemente"_s,
        u"Wörterbuch für Probenarten"_s,
        u"CODE, CODE_DB, CODE_LONG, DINKURZ dürfen nicht verändert werden"_s,
        u"Klammerschreibweise SEP3 - veranlasst speziellen Sysntaxcheck"_s,
        u"Nachgestellte Ziffern werden ausgewertet z.B.: fs4 (wobei nur fs im WB)"_s,
        u"unterstütze zusammengesetzte Kürzel (Farbe)"_s,
        u"Benutze CODE_DB für Konvertierungen"_s,
        u"erstes Trennzeichen teilt Haupt- und Nebenkomponente"_s,
        u"Klartexte sind in der Eingabe nicht erlaubt"_s,
        u"KA4-Syntaxprüfung, nur wenn Bit4 gesetzt"_s,
        u"Speicherformat: Borlex-Class-XML"_s,
        u"Eingegebene Schlüssel müssen eindeutig sein"_s,
    };
    return texts;
}

TWFRM_DictionaryRegistrationItem::TWFRM_DictionaryRegistrationItem(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(440, 640);
    QWidget* panel = FindFramePanel();
    PlaceSchemaLabel(panel, u"lbl_DisplayName"_s, 5519, 8, 8);
    FTbxDisplayName = new TBorlexButtonEdit(panel);
    FTbxDisplayName->setObjectName(u"tbx_DisplayName"_s);
    FTbxDisplayName->SetButtonGlyph(btglyph_3Dots);
    FTbxDisplayName->SetButtonHint(LocalizedStringEllipsis(1880));
    FTbxDisplayName->setGeometry(150, 6, 280, 21);
    PlaceSchemaLabel(panel, u"lbl_Desc"_s, 3669, 8, 36);
    FTbxDesc = PlaceSchemaEdit(panel, u"tbx_Desc"_s, QRect(150, 34, 120, 21));
    FTbxDesc->setMaxLength(MaxDescriptorLength);
    PlaceSchemaLabel(panel, u"lbl_TRC"_s, 4319, 8, 64);
    FDdlTRC = new TBorlexCBDropDownList(panel);
    FDdlTRC->setObjectName(u"ddl_TRC"_s);
    FDdlTRC->setGeometry(150, 62, 280, 22);
    auto* optionsPanel = new TBorlexPanel(panel);
    optionsPanel->setObjectName(u"pan_Options"_s);
    optionsPanel->setGeometry(8, 92, 422, 200);
    FOptionsList = TBorlexCxTreeList::CreateCheckListIn(optionsPanel, u"OptionsList"_s, 7081);
    auto* objectTypesPanel = new TBorlexPanel(panel);
    objectTypesPanel->setObjectName(u"pan_ObjectTypes"_s);
    objectTypesPanel->setGeometry(8, 298, 206, 150);
    FOTList = TBorlexCxTreeList::CreateCheckListIn(objectTypesPanel, u"OTList"_s, 1982);
    auto* usePanel = new TBorlexPanel(panel);
    usePanel->setObjectName(u"pan_Use"_s);
    usePanel->setGeometry(224, 298, 206, 150);
    FUseList = TBorlexCxTreeList::CreateCheckListIn(usePanel, u"UseList"_s, 8724);
    FCbxIsDatabaseDictionary = new QCheckBox(LocalizedString(5591), panel);
    FCbxIsDatabaseDictionary->setObjectName(u"cbx_IsDatabaseDictionary"_s);
    FCbxIsDatabaseDictionary->setGeometry(8, 456, 300, 22);
    FGrpDatabase = new QWidget(panel);
    FGrpDatabase->setObjectName(u"grp_IsDataBaseDictionary"_s);
    FGrpDatabase->setGeometry(8, 480, 422, 120);
    PlaceSchemaLabel(FGrpDatabase, u"lbl_DatabaseSource"_s, 2475, 0, 2);
    FTbxDatabaseSource = PlaceSchemaEdit(FGrpDatabase, u"tbx_DatabaseSource"_s, QRect(142, 0, 280, 21));
    PlaceSchemaLabel(FGrpDatabase, u"lbl_DatabaseFieldCode"_s, 2476, 0, 30);
    FTbxDatabaseFieldCode =
        PlaceSchemaEdit(FGrpDatabase, u"tbx_DatabaseFieldCode"_s, QRect(142, 28, 280, 21));
    PlaceSchemaLabel(FGrpDatabase, u"lbl_DatabaseFieldLong"_s, 2477, 0, 58);
    FTbxDatabaseFieldLong =
        PlaceSchemaEdit(FGrpDatabase, u"tbx_DatabaseFieldLong"_s, QRect(142, 56, 280, 21));
    PlaceSchemaLabel(FGrpDatabase, u"lbl_DatabaseFieldNorm"_s, 2804, 0, 86);
    FTbxDatabaseFieldNorm =
        PlaceSchemaEdit(FGrpDatabase, u"tbx_DatabaseFieldNorm"_s, QRect(142, 84, 280, 21));
    FBtnCreate = new TBorlexButton(panel);
    FBtnCreate->setObjectName(u"btn_Create"_s);
    FBtnCreate->setText(u"Wörterbuch leer herstellen"_s);
    FBtnCreate->setGeometry(8, 606, 260, 26);

    // Ids start at 1 and the list ends at the first id without a type, so row and id differ by
    // one: row 0 is id 1. The language handler and SetupEdits rely on this, and sorting or
    // skipping rows would break both.
    for (int id = 1;
         const TWClass_TranslationType* type = TranslationTypes().GetTranslationType(uint16_t(id)); ++id)
        FDdlTRC->addItem(type->GetTranslationName());

    BindText(this, FTbxDisplayName, TWClass_DictionaryRegistrationItem::PropDisplayNameCLDefault, btr_NoTrim,
             0, [this] { RefreshClassName(); });
    BindText(this, FTbxDesc, TWClass_DictionaryRegistrationItem::PropDescriptor, btr_NoTrim, 0);
    // The follow-up reads the flag from the item and not from the box, so it depends on the
    // binding having stored the new value first.
    BindCheckBox(this, FCbxIsDatabaseDictionary, TWClass_DictionaryRegistrationItem::PropIsDatabaseDictionary,
                 0, [this] { UpdateDatabaseGroup(); });
    BindText(this, FTbxDatabaseSource, TWClass_DictionaryRegistrationItem::PropDatabaseSource, btr_Trim, 0);
    BindText(this, FTbxDatabaseFieldCode, TWClass_DictionaryRegistrationItem::PropDatabaseFieldCode, btr_Trim,
             0);
    BindText(this, FTbxDatabaseFieldLong, TWClass_DictionaryRegistrationItem::PropDatabaseFieldLong, btr_Trim,
             0);
    BindText(this, FTbxDatabaseFieldNorm, TWClass_DictionaryRegistrationItem::PropDatabaseFieldNorm, btr_Trim,
             0);
    connect(FDdlTRC, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index below 0 means that no row is selected. Without this test -1 would be stored as
        // language 0.
        if (InSetup() || !Item() || index < 0)
            return;
        Item()->SetClassLanguage(uint16_t(index + 1));
        PropertyChange(0);
    });
    connect(FOptionsList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int column) {
        TWClass_DictionaryRegistrationItem* item = Item();
        // itemChanged reports changes of other data of a row too, and it also fires while the list
        // is being filled. The setup test and the comparison with the stored bit leave just real
        // clicks on a check box.
        if (InSetup() || !item || column != 0)
            return;
        const int bit = node->data(0, BitRole).toInt();
        const bool checked = node->checkState(0) == Qt::Checked;
        if (item->Option(bit) == checked)
            return;
        item->SetItemOption(TWClass_DictionaryRegistrationItem::PropOptions, bit, checked);
        PropertyChange(0);
    });
    connect(FOTList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int column) {
        TWClass_DictionaryRegistrationItem* item = Item();
        if (InSetup() || !item || column != 0)
            return;
        const QString objectType = node->data(0, ObjectTypeRole).toString();
        const bool checked = node->checkState(0) == Qt::Checked;
        // The same method asks and changes, depending on its second argument: otd_Find tells
        // whether the type is assigned, otd_Add and otd_Delete alter it. Asking first avoids
        // adding a type that is already there.
        if (item->DoObjectTypeDictionary(objectType, otd_Find) == checked)
            return;
        item->DoObjectTypeDictionary(objectType, checked ? otd_Add : otd_Delete);
        PropertyChange(0);
    });
    FTbxDisplayName->OnButtonClick = [this](QObject*) {
        TWClass_DictionaryRegistrationItem* item = Item();
        if (!item)
            return;
        // Opens the dialog just below the edit: 5 pixels in from its left edge and 4 below its
        // lower one, in screen coordinates.
        const QPoint at = FTbxDisplayName->mapToGlobal(QPoint(5, FTbxDisplayName->height() + 4));
        if (ExecuteLocalizeStringsDialog(item->DisplayName_LocalizeStrings(), LocalizedString(1880), at))
            PropertyChange(0);
    };
    // Where the dialog is not available the button is disabled, while the name itself can still be
    // typed.
    if (!HasLocalizeStringsDialog())
        DisableNotBuilt(*FTbxDisplayName->Button());
    connect(FBtnCreate, &QPushButton::clicked, this, [this] {
        TWClass_DictionaryRegistrationItem* item = Item();
        // The registration is looked up at the time of the click, so the files go to the folder
        // that belongs to the item bound at that moment.
        TWClass_DictionaryRegistration* registration = RegistrationOf(item);
        if (!item || !registration)
            return;
        // Errors have to be caught inside the handler, since Qt does not support exceptions that
        // leave a slot through its signal code. The message of success appears once
        // CreateEmptyFiles has returned without throwing.
        try {
            registration->CreateEmptyFiles(SyslibFolderOf(item), item->Descriptor());
            MessageBoxFmt(u"Fertig."_s, {}, u"Wörterbüch erstellen"_s, mtInformation);
        } catch (const std::exception& error) {
            ApplicationShowException(error);
        }
    });
}

TWClass_DictionaryRegistrationItem* TWFRM_DictionaryRegistrationItem::Item() const
{
    return dynamic_cast<TWClass_DictionaryRegistrationItem*>(GetPropertyClassObject());
}

void TWFRM_DictionaryRegistrationItem::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    // Filling the lists sets check states and so fires itemChanged. The guard keeps these handlers
    // from treating the fill as clicks by the user.
    TSetupGuard guard(this);
    TWClass_DictionaryRegistrationItem* item = Item();
    // Remembers the descriptor as loaded, which is the name the dictionary's file goes by.
    // FrameIsValid compares against it to see whether a rename is due.
    FOldDesc = item ? item->Descriptor() : QString();
    FObjectDescriptors.clear();
    TWClass_DictionaryRegistrationItem::GetPossibleObjectTypeDesc(FObjectDescriptors);
    FillOptionsList();
    FillObjectTypeList();
    // Has to come before FillUsageList, which reads the lists of data types and tables from the
    // item.
    if (item)
        item->PrepareUsageLists();
    FillUsageList();
}

void TWFRM_DictionaryRegistrationItem::FillOptionsList()
{
    FOptionsList->clear();
    const TWClass_DictionaryRegistrationItem* item = Item();
    const QStringList& texts = OptionTexts();
    // Without an item the options are still listed, all unchecked, so the frame keeps its shape
    // when nothing is bound.
    for (int bit = 0; bit < texts.size(); ++bit) {
        TBorlexListViewItem* node = FOptionsList->AddTopTextNode(texts.at(bit));
        node->setData(0, BitRole, bit);
        node->setCheckState(0, item && item->Option(bit) ? Qt::Checked : Qt::Unchecked);
    }
}

void TWFRM_DictionaryRegistrationItem::FillObjectTypeList()
{
    FOTList->clear();
    const TWClass_DictionaryRegistrationItem* item = Item();
    for (const QString& entry : FObjectDescriptors) {
        // The row shows the full entry, but lookups in the item use the type from the brackets. It
        // is kept on the row so that the click handler need not take the text apart again.
        const QString objectType = ObjectTypeOfEntry(entry);
        TBorlexListViewItem* node = FOTList->AddTopTextNode(entry);
        node->setData(0, ObjectTypeRole, objectType);
        const bool uses = item && item->DoObjectTypeDictionary(objectType, otd_Find);
        node->setCheckState(0, uses ? Qt::Checked : Qt::Unchecked);
    }
}

void TWFRM_DictionaryRegistrationItem::FillUsageList()
{
    FUseList->clear();
    const TWClass_DictionaryRegistrationItem* item = Item();
    // Unlike the other two lists this one stays empty without an item, as its rows come from the
    // item itself.
    if (!item)
        return;
    // The rows are for information: no handler listens to this list. The number stored with a row
    // tells its source, 111 for data types, 109 for tables and 521 for the single UGL row.
    for (const QString& dataType : item->InDataTypes())
        FUseList->AddTopTextNode(dataType)->setData(0, Qt::UserRole, 111);
    for (const QString& table : item->InTables())
        FUseList->AddTopTextNode(table)->setData(0, Qt::UserRole, 109);
    if (item->IsUGLDictionary())
        FUseList->AddTopTextNode(LocalizedString(8729))->setData(0, Qt::UserRole, 521);
    // Sorted after all three sources are in, so data types and tables end up mixed in one
    // alphabetical list.
    FUseList->sortItems(0, Qt::AscendingOrder);
}

void TWFRM_DictionaryRegistrationItem::SetupEdits()
{
    TWClass_DictionaryRegistrationItem* item = Item();
    if (!item)
        return;
    // Reverses the index + 1 of the change handler: language 1 selects row 0. Language 0 gives -1,
    // which clears the selection in a QComboBox.
    FDdlTRC->setCurrentIndex(int(item->ClassLanguage()) - 1);
    UpdateDatabaseGroup();
}

void TWFRM_DictionaryRegistrationItem::UpdateDatabaseGroup()
{
    const TWClass_DictionaryRegistrationItem* item = Item();
    // Disabling the group widget locks the edits inside it but keeps their contents, so clearing
    // the check box loses no source or field names.
    FGrpDatabase->setEnabled(item && item->IsDatabaseDictionary());
}

// More than a test: a changed descriptor is carried out here as a rename on disk and in the
// references. Without an item there is nothing to check and the frame counts as valid.
bool TWFRM_DictionaryRegistrationItem::FrameIsValid(bool showErrorMessage)
{
    TWClass_DictionaryRegistrationItem* item = Item();
    if (!item)
        return true;
    // Duplicates are refused before the rename, so that no file is moved to a name that another
    // entry already claims.
    if (item->CollectionItemNameDuplicate(TWClass_DictionaryRegistrationItem::PropDescriptor, true)) {
        if (showErrorMessage)
            MessageBoxResFmt(5532, {TWVariant(item->Descriptor())}, 2787, mtError);
        return false;
    }
    const QString descriptor = item->Descriptor();
    // An entry loaded without a descriptor has no file to rename, and an unchanged one needs none.
    // Loaded as "SOIL" and edited to "SAND", the entry goes on to the rename.
    if (FOldDesc.isEmpty() || FOldDesc == descriptor)
        return true;
    if (!RenameDictionary(FOldDesc, descriptor, showErrorMessage)) {
        // Nothing moved and nothing was rewritten: the item keeps its old descriptor too.
        item->SetDescriptor(FOldDesc);
        // Puts the old name back into the edit to match the item. The guard keeps this from being
        // handled as a new edit by the user.
        TSetupGuard guard(this);
        FTbxDesc->setText(FOldDesc);
        return false;
    }
    // The rename is passed on once.
    FOldDesc = descriptor;
    return true;
}

// Moves the file and then makes the references follow; false means that the file step failed and
// no reference was touched. showErrorMessage decides about the message alone and not about the
// result.
bool TWFRM_DictionaryRegistrationItem::RenameDictionary(const QString& oldDescriptor,
                                                        const QString& newDescriptor, bool showErrorMessage)
{
    TWClass_DictionaryRegistrationItem* item = Item();
    const QString folder = SyslibFolderOf(item);
    const QString target = QDir(folder).filePath(newDescriptor + u".WSD"_s);
    // The name checks sit inside the try so that a bad name, a missing file and a failed move all
    // end in the same handler.
    try {
        // The descriptor names the file: a plain file name of at most eight characters only.
        if (newDescriptor.isEmpty() || newDescriptor.size() > MaxDescriptorLength ||
            !Ext_IsPlainFileName(newDescriptor))
            throw EBorlexError::CreateResFmt(1709, {TWVariant(target)});
        // A database dictionary skips the file step, but its references are still changed below.
        if (!item->IsDatabaseDictionary()) {
            // Searches for the actual file instead of building its path, so the move starts from
            // the name as it is found in the folder. An empty result means that there is none, and
            // the rename stops.
            const QString source = Ext_FindSystemLibraryFile(folder, oldDescriptor + u".WSD"_s);
            if (source.isEmpty())
                throw EBorlexError::CreateResFmt(
                    1044, {TWVariant(QDir(folder).filePath(oldDescriptor + u".WSD"_s))});
            // Another file of that name is never written over (a change of case only is the same file).
            const QString existing = Ext_FindSystemLibraryFile(folder, newDescriptor + u".WSD"_s);
            // Compares the files and not the spelling of their paths. From "soil" to "SOIL" the
            // search can find the source file itself, which must not count as a file in the way.
            if (!existing.isEmpty() && QFileInfo(existing) != QFileInfo(source))
                throw EBorlexError::CreateResFmt(1709, {TWVariant(target)});
            // No result is looked at here, so a failed move has to arrive as an exception to keep
            // the references below from being changed.
            MoveFileOrFail(source, target);
        }
    } catch (const std::exception& error) {
        if (showErrorMessage)
            ApplicationShowException(error);
        return false;
    }
    // Only now that the file is where the new descriptor says do its references follow.
    IBorlexDictionaryDataTypeUsage::Current().DICT_ChangeDictionaryItemDescriptor(oldDescriptor,
                                                                                  newDescriptor);
    // The system definitions may be absent; in that case just the data type usage above is told
    // about the new name.
    if (TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions())
        definitions->ObjectType_ChangeDictionaryItemDescriptor(oldDescriptor, newDescriptor);
    TWClass_DictionaryRegistration* registration = RegistrationOf(item);
    // Saving comes last so that the structures are written with the new descriptor in them. It
    // applies to a registration that sits below a definitions holder; one standing elsewhere is
    // not saved here.
    if (registration && registration->GetParentClass(TWClass_ObjectTypeDefinitionsHolder::StaticClass()))
        TWClass_ObjectTypeDefinitionsHolder::SaveStructures(folder);
    return true;
}

// ---- Registration items -------------------------------------------------------------------------

TWFRM_DictionaryRegistrationItems::TWFRM_DictionaryRegistrationItems(QWidget* owner) : TW3PropertyFrame(owner)
{
    AlignClient = true;
    SetDesignSize(440, 400);
    QWidget* panel = FindFramePanel();
    FBtnCreate = new TBorlexButton(panel);
    FBtnCreate->setObjectName(u"btn_Create"_s);
    FBtnCreate->setText(u"Alle Wörterbücher leer erzeugen"_s);
    FBtnCreate->setGeometry(8, 4, 260, 26);
    // Starts at y 34, just under the button, which ends at 4 + 26 = 30.
    CollectionFrame = CreateChildPropertySubFrame(FrameClassOf<TWFRM_Collection>(), panel, this,
                                                  u"CollectionFrame"_s, 0, 34);
    connect(FBtnCreate, &QPushButton::clicked, this, [this] {
        TW_Borlex* items = GetPropertyClassObject();
        // The bound object is the collection itself, and the lookup climbs from there. With
        // nothing bound it falls back to the global registration, so the button can work even
        // then.
        TWClass_DictionaryRegistration* registration = RegistrationOf(items);
        if (!registration)
            return;
        // Same pattern as for a single entry: a failure is shown here and does not leave the slot,
        // and the success message is skipped.
        try {
            registration->CreateEmptyFiles(SyslibFolderOf(items), QString());
            MessageBoxFmt(u"Fertig."_s, {}, u"Wörterbücher erstellen"_s, mtInformation);
        } catch (const std::exception& error) {
            ApplicationShowException(error);
        }
    });
}

void TWFRM_DictionaryRegistrationItems::SetPropertyClassObject(TW_Borlex* object,
                                                               TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    // The sub frame gets the very object this frame is bound to, because that object is the
    // collection to list. A null object is passed on too, so the list does not hold on to the
    // previous one.
    CollectionFrame->SetPropertyClassObject(object, handler);
}

void TWFRM_DictionaryRegistrationItems::SetupEdits()
{
    // This frame has no values of its own to show, so its setup consists of running that of the
    // list.
    CollectionFrame->RunSetupEdits();
}
