/*
 * Builds the property frames that edit code transformers and what they contain. Each constructor
 * places its controls at fixed coordinates on the frame panel and binds most of them to properties
 * of the current object, so edits pass through the bindings. SetupEdits() brings up to date what
 * depends on the object shown: the remarks memo, hidden controls and an enabled state. The tabbed
 * frame passes its object, handler and setup on to two child frames. The field pair frame also
 * writes its code list to a file and replaces it from one.
 */
#include "dictionaries/ui/TWFRM_DictCodeTransformFrames.h"

#include "commands/TW_MessageDialogs.h"
#include "dictionaries/translation/TW_DictCodeTransformDictionaries.h"
#include "dictionaries/translation/TW_DictCodeTransformDictionary.h"
#include "dictionaries/translation/TW_DictCodeTransformItem.h"
#include "dictionaries/translation/TW_DictCodeTransformItems.h"
#include "dictionaries/translation/TW_DictCodeTransformer.h"
#include "dictionaries/translation/TW_DictCodeTransformers.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_TextFiles.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TW3PropertyBinders.h"
#include "gui/TWFRM_Collection.h"
#include "schema/ui/SchemaUiControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace TWFRM_DictCodeTransformFramesDetail {

// Change number given to the bindings of the item frame; the bindings of the other frames here
// pass 0.
constexpr uint16_t ItemChange = 202;
const QString CsvFilter = u"*.csv|*.csv"_s;

// The parent owns the box through Qt, so callers may keep a plain pointer and must not delete it.
QCheckBox* PlaceCheckBox(QWidget* parent, const QString& name, uint16_t textId, const QRect& place)
{
    auto* box = new QCheckBox(LocalizedString(textId), parent);
    box->setObjectName(name);
    box->setGeometry(place);
    return box;
}

} // namespace TWFRM_DictCodeTransformFramesDetail

using namespace TWFRM_DictCodeTransformFramesDetail;

// ---- Transformer --------------------------------------------------------------------------------

TWFRM_DictCodeTransformer::TWFRM_DictCodeTransformer(QWidget* owner) : TW3PropertyFrame(owner)
{
    // Rows are 44 apart, with each edit 18 below its label: labels at 4, 48 and 92, edits at 22,
    // 66 and 110. The last edit ends at 131, inside the height of 140, so a further row needs a
    // larger design size.
    SetDesignSize(400, 140);
    QWidget* panel = FindFramePanel();
    PlaceSchemaLabel(panel, u"LB1"_s, 5651, 8, 4);
    FEditName = PlaceSchemaEdit(panel, u"Edit_Name"_s, QRect(8, 22, 380, 21));
    PlaceSchemaLabel(panel, u"LB2"_s, 6113, 8, 48);
    FEditDstTabName = PlaceSchemaEdit(panel, u"Edit_DstTabName"_s, QRect(8, 66, 380, 21));
    PlaceSchemaLabel(panel, u"LB3"_s, 6115, 8, 92);
    FEditSrcTabName = PlaceSchemaEdit(panel, u"Edit_SrcTabName"_s, QRect(8, 110, 380, 21));
    // The edits for name and source table hand over RefreshClassName() as a callback; the one for
    // the destination table does not.
    BindText(this, FEditName, TWClass_DictCodeTransformer::PropName, btr_NoTrim, 0,
             [this] { RefreshClassName(); });
    BindText(this, FEditDstTabName, TWClass_DictCodeTransformer::PropDstTabName, btr_NoTrim, 0);
    BindText(this, FEditSrcTabName, TWClass_DictCodeTransformer::PropSrcTabName, btr_NoTrim, 0,
             [this] { RefreshClassName(); });
}

// ---- Field pair ---------------------------------------------------------------------------------

TWFRM_DictCodeTransformDictionary::TWFRM_DictCodeTransformDictionary(QWidget* owner) : TW3PropertyFrame(owner)
{
    using P = TWClass_DictCodeTransformDictionary;
    SetDesignSize(400, 380);
    QWidget* panel = FindFramePanel();
    PlaceSchemaLabel(panel, u"LB1"_s, 3995, 8, 4);
    TBorlexEdit* input = PlaceSchemaEdit(panel, u"Edit_FieldNameInput"_s, QRect(8, 22, 380, 21));
    PlaceSchemaLabel(panel, u"LB2"_s, 3996, 8, 48);
    TBorlexEdit* output = PlaceSchemaEdit(panel, u"Edit_FieldNameOutput"_s, QRect(8, 66, 380, 21));
    // This label and the next three controls are kept in members because SetupEdits() shows or
    // hides them as a group.
    FLB3 = PlaceSchemaLabel(panel, u"LB3"_s, 5704, 8, 92);
    FEditTableNameInput = PlaceSchemaEdit(panel, u"Edit_TableNameInput"_s, QRect(8, 110, 380, 21));
    FCB1 = PlaceCheckBox(panel, u"CB1"_s, 5763, QRect(8, 136, 380, 22));
    FCB2 = PlaceCheckBox(panel, u"CB2"_s, 9294, QRect(8, 160, 380, 22));
    PlaceSchemaLabel(panel, u"LB4"_s, 5764, 8, 186);
    TBorlexEdit* defaultValue = PlaceSchemaEdit(panel, u"Edit_DefaultValue"_s, QRect(8, 204, 380, 21));
    PlaceSchemaLabel(panel, u"LB5"_s, 9314, 8, 230);
    TBorlexEdit* linkedAction = PlaceSchemaEdit(panel, u"Edit_LinkedAction"_s, QRect(8, 248, 380, 21));
    PlaceSchemaLabel(panel, u"LB6"_s, 5765, 8, 274);
    auto* remarks = new TBorlexMemo(panel);
    // SetupEdits() finds the memo by this object name. If the two strings differ, the search gives
    // null and the remarks are silently not filled in.
    remarks->setObjectName(u"Mem_Bemerkung"_s);
    remarks->setGeometry(8, 292, 380, 50);
    FBtnImport = new TBorlexButton(panel);
    FBtnImport->setObjectName(u"Btn_Import"_s);
    FBtnImport->setText(u"Import"_s);
    FBtnImport->setGeometry(8, 348, 120, 26);
    FBtnExport = new TBorlexButton(panel);
    FBtnExport->setObjectName(u"Btn_Export"_s);
    FBtnExport->setText(u"Export"_s);
    FBtnExport->setGeometry(136, 348, 120, 26);

    BindText(this, input, P::PropInputFieldName, btr_NoTrim, 0, [this] { RefreshClassName(); });
    BindText(this, output, P::PropOutputFieldName, btr_NoTrim, 0);
    BindText(this, FEditTableNameInput, P::PropInputTableName, btr_NoTrim, 0);
    BindCheckBox(this, FCB1, P::PropNeedDestEmpty, 0);
    BindCheckBox(this, FCB2, P::PropAppendContent, 0);
    BindText(this, defaultValue, P::PropDefaultValue, btr_NoTrim, 0);
    BindText(this, linkedAction, P::PropLinkedAction, btr_NoTrim, 0);
    // The memo has no binding, so its text is stored by hand. textChanged also fires when
    // SetupEdits() sets the text from code; the InSetup() test is there to keep such filling from
    // counting as an edit by the user.
    connect(remarks, &QPlainTextEdit::textChanged, this, [this, remarks] {
        if (InSetup() || !Pair())
            return;
        Pair()->SetRemarks(remarks->toPlainText());
        PropertyChange(0);
    });
    connect(FBtnImport, &QPushButton::clicked, this, [this] { ImportClick(); });
    connect(FBtnExport, &QPushButton::clicked, this, [this] { ExportClick(); });
}

// Casts the current object anew on each call, so no pointer to an earlier pair is kept. Gives null
// when there is no object or it is of another class, which is why callers test the result.
TWClass_DictCodeTransformDictionary* TWFRM_DictCodeTransformDictionary::Pair() const
{
    return dynamic_cast<TWClass_DictCodeTransformDictionary*>(GetPropertyClassObject());
}

void TWFRM_DictCodeTransformDictionary::SetupEdits()
{
    TWClass_DictCodeTransformDictionary* pair = Pair();
    if (!pair)
        return;
    if (auto* remarks = FindFramePanel()->findChild<TBorlexMemo*>(u"Mem_Bemerkung"_s))
        remarks->setPlainText(pair->Remarks());
    // Inside a list of table conversions the pair belongs to its transformer's tables.
    const bool inTransformers = pair->GetParentClass(TWClass_DictCodeTransformers::StaticClass()) != nullptr;
    // Set both ways, since the frame may show a pair of the other kind next. The controls below
    // have fixed places and do not move up, so hiding leaves the space between about 92 and 182
    // empty.
    for (QWidget* control : std::initializer_list<QWidget*>{FLB3, FEditTableNameInput, FCB1, FCB2})
        control->setVisible(!inTransformers);
}

void TWFRM_DictCodeTransformDictionary::ExportClick()
{
    TWClass_DictCodeTransformDictionary* pair = Pair();
    QString fileName;
    // Without a pair the dialog does not open at all; a cancelled dialog ends here too.
    if (!pair || !ExecuteSaveFileDialog(CsvFilter, fileName))
        return;
    // Errors are shown here because an exception must not escape from a slot into Qt's event
    // handling.
    try {
        pair->ExportCodeList(fileName);
    } catch (const std::exception& error) {
        ApplicationShowException(error);
    }
}

// Runs in a fixed order: choose the file, read it, ask, and only then replace the list. Leaving at
// any step before the answer keeps the existing items.
void TWFRM_DictCodeTransformDictionary::ImportClick()
{
    TWClass_DictCodeTransformDictionary* pair = Pair();
    QString fileName;
    if (!pair || !ExecuteOpenFileDialog(CsvFilter, fileName))
        return;
    QStringList lines;
    try {
        // The file is read first: one that cannot be read replaces nothing.
        lines = LoadTextFromFile(fileName).split(QRegularExpression(u"\r\n|\r|\n"_s));
    } catch (const std::exception& error) {
        ApplicationShowException(error);
        return;
    }
    // A final line break yields an empty last entry: "a\r\nb\r\n" splits into "a", "b" and "", and
    // the last is dropped. Just one is removed, so further blank lines at the end stay. An empty
    // file leaves no lines, but the question still follows.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (MessageDialogRes(9298, 9297, TMsgDlgButtons{mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    // The old items go before the new ones are added, so the file replaces the list instead of
    // extending it. No binding sees this change, so it is reported by hand afterwards.
    TWClass_DictCodeTransformItems* items = pair->DictCodeTransformItems();
    items->FreeAll();
    items->AddFromCsv(lines);
    PropertyChange(0);
}

// ---- Item ---------------------------------------------------------------------------------------

TWFRM_DictCodeTransformItem::TWFRM_DictCodeTransformItem(QWidget* owner) : TW3PropertyFrame(owner)
{
    using P = TWClass_DictCodeTransformItem;
    SetDesignSize(400, 170);
    QWidget* panel = FindFramePanel();
    PlaceSchemaLabel(panel, u"LB1"_s, 3999, 8, 4);
    FEditInputCode = PlaceSchemaEdit(panel, u"Edit_InputCode"_s, QRect(8, 22, 380, 21));
    PlaceSchemaLabel(panel, u"LB2"_s, 4000, 8, 48);
    FEditOutputCode = PlaceSchemaEdit(panel, u"Edit_OutputCode"_s, QRect(8, 66, 380, 21));
    PlaceSchemaLabel(panel, u"LB3"_s, 5701, 8, 92);
    FEditAlternativ = PlaceSchemaEdit(panel, u"Edit_Alternativ"_s, QRect(8, 110, 380, 21));
    FCB1 = PlaceCheckBox(panel, u"CB1"_s, 5702, QRect(8, 138, 380, 22));
    BindText(this, FEditInputCode, P::PropInputCode, btr_NoTrim, ItemChange);
    // The output code is the one edit here whose binding refreshes the class name.
    BindText(this, FEditOutputCode, P::PropOutputCode, btr_NoTrim, ItemChange,
             [this] { RefreshClassName(); });
    BindText(this, FEditAlternativ, P::PropAlternativField, btr_NoTrim, ItemChange, [this] { UpdateCB1(); });
    BindCheckBox(this, FCB1, P::PropUseDescriptionTag, ItemChange);
    // textChanged fires for text set from code as well as for typing, so the check box is also
    // looked at again when the edit is filled.
    connect(FEditAlternativ, &QLineEdit::textChanged, this, [this] { UpdateCB1(); });
}

void TWFRM_DictCodeTransformItem::SetupEdits()
{
    UpdateCB1();
}

// Enables the check box only while the item has an alternative field. It reads the value stored in
// the item, not the text in the edit, so a typed text counts once it has reached the item. With no
// item the box is disabled.
void TWFRM_DictCodeTransformItem::UpdateCB1()
{
    const auto* item = dynamic_cast<const TWClass_DictCodeTransformItem*>(GetPropertyClassObject());
    FCB1->setEnabled(item && !item->AlternativField().isEmpty());
}

// ---- Tabs ---------------------------------------------------------------------------------------

TWFRM_DictCodeTransformerTabs::TWFRM_DictCodeTransformerTabs(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(420, 420);
    FTabs = new QTabWidget(FindFramePanel());
    FTabs->setObjectName(u"Tabs"_s);
    FTabs->setGeometry(0, 0, 420, 420);
    // The order of the addTab() calls fixes the page indexes: 0 for the transformer's data, 1 for
    // its pairs.
    auto* general = new QWidget(FTabs);
    auto* pairs = new QWidget(FTabs);
    FTabs->addTab(general, LocalizedString(5651));
    FTabs->addTab(pairs, LocalizedString(1119));
    TransformerFrame = CreateChildPropertySubFrame(FrameClassOf<TWFRM_DictCodeTransformer>(), general, this,
                                                   u"TransformerFrame"_s, 0, 0);
    PairsFrame =
        CreateChildPropertySubFrame(FrameClassOf<TWFRM_Collection>(), pairs, this, u"PairsFrame"_s, 0, 0);
}

// Both child frames get the same handler as this frame. If the object is null or not a
// transformer, the cast gives null and both children are given null, so neither keeps showing the
// previous transformer.
void TWFRM_DictCodeTransformerTabs::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    auto* transformer = dynamic_cast<TWClass_DictCodeTransformer*>(object);
    TransformerFrame->SetPropertyClassObject(transformer, handler);
    PairsFrame->SetPropertyClassObject(transformer ? transformer->DictCodeTransformDictionaries() : nullptr,
                                       handler);
}

// The page contents belong to the child frames, so setup is handed on to them. They work on the
// objects given by SetPropertyClassObject(), which therefore has to come first.
void TWFRM_DictCodeTransformerTabs::SetupEdits()
{
    TransformerFrame->RunSetupEdits();
    PairsFrame->RunSetupEdits();
}
