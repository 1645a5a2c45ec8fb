/*
 * Edits the parameters of layer queries with three pages: an operation taken from a query file, a
 * condition on one field with its codes, and the geothermal presentation. Each page gives its
 * control table to the base page and handles only those rows itself that need a list, a dictionary
 * or a check; the others fall through to the base. Dialog results are put into an edit, whose
 * change then stores them. The bound object is fetched by a cast at each call, while FOutsideFile
 * and FOutsideField carry what filling found out about a list over to storing.
 */
#include "logs/ui/TWFRM_LogLayerQueryPages.h"

#include "dictionaries/TW_DictionaryQuery.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/ui/TDlgQueryCode.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TDlgInpStr.h"
#include "logs/params/TW_LogLayerQueryOperation.h"
#include "logs/params/TW_LogLayerSingleQuery.h"
#include "objects/TW_BorlexObject.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/layerqueries/TW_LayerQuerySystemLoader.h"
#include "queries/layerqueries/TW_LogLayerQueryGeothermic.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <QAction>
#include <QDir>
#include <QFocusEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <exception>

using namespace Qt::StringLiterals;

namespace TWFRMLogLayerQueryPagesDetail {

constexpr uint16_t ChangePictures = 203;

// ---- Operation of a layer-query file

using TOperation = TWClass_LogLayerQueryOperation;

// The four radio buttons share one ident and differ in Value. The entries of CBOperation depend on
// the file and the kind chosen above it, so a change of either makes AfterStore reset and refill
// that list.
constexpr TLayerPageControl OperationRows[] = {
    {.Kind = lpk_List,
     .Name = u"CBFiles",
     .Caption = 4084,
     .CaptionEnd = lpc_Colon,
     .Label = u"LBFiles",
     .Ident = TOperation::PropOperationFile,
     .Code = ChangePictures},
    {.Kind = lpk_Group, .Name = u"GBOptions", .Caption = 4468},
    {.Kind = lpk_Radio,
     .Name = u"RBClass",
     .Caption = 4469,
     .Ident = TOperation::PropOperationType,
     .Value = uint8_t(TLayerQueryOperationType::dloglct_classification),
     .Code = ChangePictures,
     .RefreshTree = true,
     .HelpValue = 1,
     .Parent = u"GBOptions"},
    {.Kind = lpk_Radio,
     .Name = u"RBGeneral",
     .Caption = 4524,
     .Ident = TOperation::PropOperationType,
     .Value = uint8_t(TLayerQueryOperationType::dloglct_generalisation),
     .Code = ChangePictures,
     .RefreshTree = true,
     .HelpValue = 0,
     .Parent = u"GBOptions"},
    {.Kind = lpk_Radio,
     .Name = u"RBProfile",
     .Caption = 4552,
     .Ident = TOperation::PropOperationType,
     .Value = uint8_t(TLayerQueryOperationType::dloglct_profiletype),
     .Code = ChangePictures,
     .RefreshTree = true,
     .HelpValue = 0,
     .Parent = u"GBOptions"},
    {.Kind = lpk_Radio,
     .Name = u"RBGeothermic",
     .Caption = 2153,
     .Ident = TOperation::PropOperationType,
     .Value = uint8_t(TLayerQueryOperationType::dloglct_geothermic),
     .Code = ChangePictures,
     .RefreshTree = true,
     .HelpValue = 0,
     .Parent = u"GBOptions"},
    {.Kind = lpk_List, .Name = u"CBOperation", .Ident = TOperation::PropOperationID, .Code = ChangePictures},
};

// Translates the stored kind into the one GetOperations expects. Classification leaves the switch
// and shares the last return with any value outside the four enumerators, so the result is defined
// for those too.
TSVQ_Operation OperationKind(TLayerQueryOperationType type)
{
    switch (type) {
    case TLayerQueryOperationType::dloglct_classification:
        break;
    case TLayerQueryOperationType::dloglct_generalisation:
        return TSVQ_Operation::wlqo_general;
    case TLayerQueryOperationType::dloglct_profiletype:
        return TSVQ_Operation::wlqo_abfolge;
    case TLayerQueryOperationType::dloglct_geothermic:
        return TSVQ_Operation::wlqo_geothermic;
    }
    return TSVQ_Operation::wlqo_class;
}

// Compares spelling only and does not touch the disk: on Windows "C:\Data\.\Soil.txt" and
// "c:/data/soil.txt" are the same file, but a relative and an absolute path to one file are not.
// Two empty names count as equal.
bool SameFile(const QString& a, const QString& b)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(a))
               .compare(QDir::cleanPath(QDir::fromNativeSeparators(b)), Qt::CaseInsensitive) == 0;
}

// ---- Single condition

using TSingle = TWClass_LogLayerSingleQuery;

constexpr uint16_t TextResultList = 5932;
constexpr uint16_t TextNoDictionary = 2737;

constexpr TLayerPageControl SingleRows[] = {
    {.Kind = lpk_List,
     .Name = u"CBField",
     .Caption = 1119,
     .CaptionEnd = lpc_Colon,
     .Label = u"LBField",
     .Ident = TSingle::PropQueryField,
     .Code = ChangePictures},
    {.Kind = lpk_Edit,
     .Name = u"EDCode",
     .Caption = 4115,
     .CaptionEnd = lpc_Colon,
     .Label = u"LBCode",
     .Ident = TSingle::PropQueryDefinition,
     .Code = ChangePictures},
    // How codes are written: its two texts, one below the other (the page sets them).
    {.Kind = lpk_Label, .Name = u"LBCodeHint", .Caption = 11569},
};

constexpr uint16_t TextCodeHintEnd = 11570;

// Leading blanks are kept: "  A1  " becomes "  A1", and text made of blanks only becomes empty.
QString RightTrimmed(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// ---- Geothermal presentation

using TGeothermic = TWClass_LogLayerQueryGeothermic;

constexpr uint16_t TextIntervalls = 2284;
constexpr uint16_t TextIntervallLabel = 2264;
constexpr uint16_t TextNoNumber = 6064;
const QString HelpIntervalls = u"40,50,60,70,80,90,100,130"_s;

// Each edit follows the radio button that enables it: the intervals after RBIntervalls, the end
// depth after RBSingleLog. Min and Max of the end depth also serve StoreControl as its limits, so
// changing them here changes what is stored.
constexpr TLayerPageControl GeothermicRows[] = {
    {.Kind = lpk_Radio,
     .Name = u"RBLayers",
     .Caption = 2283,
     .Ident = TGeothermic::PropGeothermicDisplay,
     .Value = uint8_t(TLayerQueryGeothermicDisplay::lqgtd_Layers),
     .Code = ChangePictures,
     .HelpValue = 1},
    {.Kind = lpk_Radio,
     .Name = u"RBIntervalls",
     .Caption = 2284,
     .Ident = TGeothermic::PropGeothermicDisplay,
     .Value = uint8_t(TLayerQueryGeothermicDisplay::lqgtd_Intervalls),
     .Code = ChangePictures,
     .HelpValue = 0},
    {.Kind = lpk_Edit,
     .Name = u"EDIntervalls",
     .Caption = 2264,
     .CaptionEnd = lpc_Colon,
     .Label = u"LBIntervalls",
     .Ident = TGeothermic::PropIntervalls,
     .Code = ChangePictures},
    {.Kind = lpk_Radio,
     .Name = u"RBSingleLog",
     .Caption = 2290,
     .Ident = TGeothermic::PropGeothermicDisplay,
     .Value = uint8_t(TLayerQueryGeothermicDisplay::lqgtd_SingleLog),
     .Code = ChangePictures,
     .HelpValue = 0},
    {.Kind = lpk_Spin,
     .Name = u"EDEndDepth",
     .Caption = 2293,
     .CaptionEnd = lpc_Colon,
     .Label = u"LBEndDepth",
     .Ident = TGeothermic::PropEndDepth,
     .Code = ChangePictures,
     .Min = 0,
     .Max = 100000,
     .Decimals = 2},
    {.Kind = lpk_Group, .Name = u"GBText", .Caption = 1118},
    {.Kind = lpk_Radio,
     .Name = u"RBSpecific",
     .Caption = 2294,
     .Ident = TGeothermic::PropGeothermicText,
     .Value = uint8_t(TLayerQueryGeothermicText::lqgtv_specific),
     .Code = ChangePictures,
     .HelpValue = 1,
     .Parent = u"GBText"},
    {.Kind = lpk_Radio,
     .Name = u"RBSum",
     .Caption = 2332,
     .Ident = TGeothermic::PropGeothermicText,
     .Value = uint8_t(TLayerQueryGeothermicText::lqgtv_sum),
     .Code = ChangePictures,
     .HelpValue = 0,
     .Parent = u"GBText"},
};

// Compares the characters. Comparing the pointers would not do, as equal literals need not share
// one address.
bool NamedRow(const TLayerPageControl& row, const char16_t* name)
{
    return QStringView(row.Name) == QStringView(name);
}

} // namespace TWFRMLogLayerQueryPagesDetail

using namespace TWFRMLogLayerQueryPagesDetail;

// ---- TWFRM_LogLayerQueryOperation

TWFRM_LogLayerQueryOperation::TWFRM_LogLayerQueryOperation(QWidget* owner)
    : TWFRM_LayerColumnPage(owner, OperationRows, 320)
{
    BuildControls();
}

// Without an operation object the controls are left as they are. The file list and the operation
// list are built here, and the radio buttons go to the base page.
void TWFRM_LogLayerQueryOperation::FillControl(const TLayerPageControl& row, QWidget* control)
{
    auto* operation = dynamic_cast<TOperation*>(GetPropertyClassObject());
    if (!operation)
        return;
    if (NamedRow(row, u"CBOperation")) {
        FillOperations();
        return;
    }
    if (!NamedRow(row, u"CBFiles")) {
        TWFRM_LayerColumnPage::FillControl(row, control);
        return;
    }
    auto* list = static_cast<TBorlexComboBox*>(control);
    list->clear();
    // Reset at each filling, because a flag left from an earlier object would make StoreControl
    // ignore the first regular entry.
    FOutsideFile = false;
    QStringList lines;
    QStringList files;
    if (TSVQ_LayerQueries* registry = SVQ_LayerQueries()) {
        try {
            // The two lists run in parallel: the line at an index describes the file at the same
            // index. That is why a failure clears both and never just one.
            registry->GetLayerQueriesList(lines);
            files = registry->FileNames();
        } catch (const std::exception&) {
            // A search folder that cannot be read leaves the list empty.
            lines.clear();
            files.clear();
        }
    }
    list->addItems(lines);
    const QString fileName = operation->OperationFileName();
    int index = -1;
    // Limited by the shorter list, so no index can run past either. The search does not stop at a
    // hit, so the last matching file wins.
    for (int i = 0; i < files.size() && i < lines.size(); ++i)
        if (!fileName.isEmpty() && SameFile(files.at(i), fileName))
            index = i;
    // A stored file that the search folders do not offer is still shown, placed first. This shifts
    // the other entries by one, which does no harm because StoreControl looks a file up by its
    // text and not by its index.
    if (index < 0 && !operation->OperationFile().isEmpty()) {
        list->insertItem(0, fileName);
        FOutsideFile = true;
        index = 0;
    }
    // With neither a match nor a stored file the index is still -1, and the list shows no
    // selection.
    list->setCurrentIndex(index);
}

// Rebuilds the operation list from the stored file and kind. It is shared by the normal filling
// and by AfterStore, so it finds its list by name instead of taking it as an argument.
void TWFRM_LogLayerQueryOperation::FillOperations()
{
    auto* operation = dynamic_cast<TOperation*>(GetPropertyClassObject());
    auto* list = ControlAs<TBorlexComboBox>(u"CBOperation"_s);
    if (!operation || !list)
        return;
    // Clearing and refilling changes the current entry. The guard marks this as setup, which
    // matters when AfterStore calls in the middle of a user's change.
    const TSetupGuard guard(this);
    list->clear();
    QStringList lines;
    TSVQ_LayerQueries* registry = SVQ_LayerQueries();
    const QString fileName = operation->OperationFileName();
    if (registry && !fileName.isEmpty()) {
        try {
            // Only the operations of the stored kind are listed, so the same file offers other
            // entries after a switch from classification to generalisation. A null query leaves
            // the list empty.
            if (const TWClass_SVQ_LayerQuery* query = registry->LoadLayerQuery(fileName))
                query->GetOperations(OperationKind(operation->OperationType()), lines,
                                     TSVQ_CalculationBasis::qlcb_all);
        } catch (const std::exception&) {
            // A file that cannot be loaded offers no operations; the column names its error.
            lines.clear();
        }
    }
    list->addItems(lines);
    int index = -1;
    // Entries are matched by the number in their brackets and not by their caption: "Sand [12]" is
    // selected for the operation id 12. Without a match nothing is selected.
    for (int i = 0; i < lines.size(); ++i)
        if (Ext_BracketInt(lines.at(i), u'[', u']') == operation->OperationID())
            index = i;
    list->setCurrentIndex(index);
}

// Returns true only when a value was really changed in the rows handled here. False covers a
// missing object, no selection and a choice equal to the stored one.
bool TWFRM_LogLayerQueryOperation::StoreControl(const TLayerPageControl& row, QWidget* control)
{
    auto* operation = dynamic_cast<TOperation*>(GetPropertyClassObject());
    if (!operation)
        return false;
    // The radio rows pass through here as well, so the cast may give null; the two list rows test
    // for that before they use it.
    auto* list = dynamic_cast<TBorlexComboBox*>(control);
    if (NamedRow(row, u"CBFiles")) {
        const int index = list ? list->currentIndex() : -1;
        TSVQ_LayerQueries* registry = SVQ_LayerQueries();
        // The stored file outside the search folders is chosen already.
        if (index < 0 || !registry || (FOutsideFile && index == 0))
            return false;
        // The list shows descriptions, so the registry has to turn the text back into a file name.
        // An empty answer means that no file belongs to the text, and nothing is stored.
        const QString fileName = registry->GetIndexFileName(list->itemText(index));
        if (fileName.isEmpty() || SameFile(fileName, operation->OperationFileName()))
            return false;
        operation->SetPVPathString(TOperation::PropOperationFile, fileName);
        return true;
    }
    if (NamedRow(row, u"CBOperation")) {
        const int index = list ? list->currentIndex() : -1;
        if (index < 0)
            return false;
        // The id is read from the brackets just as in FillOperations, so an entry that was
        // selected on filling is recognised here as unchanged.
        const int id = Ext_BracketInt(list->itemText(index), u'[', u']');
        if (id == operation->OperationID())
            return false;
        operation->SetOperationID(static_cast<int16_t>(id));
        // Comes after SetOperationID, so that the parameters are prepared for the new operation
        // and not for the previous one.
        operation->PrepareOperationParams();
        return true;
    }
    return TWFRM_LayerColumnPage::StoreControl(row, control);
}

void TWFRM_LogLayerQueryOperation::AfterStore(const TLayerPageControl& row)
{
    auto* operation = dynamic_cast<TOperation*>(GetPropertyClassObject());
    // The operation row must be left out: resetting the id below would at once undo the operation
    // the user has just chosen.
    if (!operation || NamedRow(row, u"CBOperation"))
        return;
    // A new file or kind starts without an operation.
    operation->SetOperationID(0);
    // Follows the reset, since the refill selects by the stored id. In the other order, an entry
    // of the new file that happens to bear the old number would appear as chosen.
    FillOperations();
}

void TWFRM_LogLayerQueryOperation::SetupHelpPage()
{
    // The sample entries reuse captions of the page: 4084 is the label of the file list, and 4469
    // is the classification button that is ticked in help mode.
    ShowHelpListEntry(u"CBFiles"_s, 4084);
    ShowHelpListEntry(u"CBOperation"_s, 4469);
}

// ---- TWFRM_LogLayerSingleQuery

TWFRM_LogLayerSingleQuery::TWFRM_LogLayerSingleQuery(QWidget* owner)
    : TWFRM_LayerColumnPage(owner, SingleRows, 320)
{
    // The controls have to exist before the lines below look them up, since the edit and the hint
    // are used without a null test.
    BuildControls();
    auto* edit = ControlAs<TBorlexButtonEdit>(u"EDCode"_s);
    edit->SetCodeSearchButton();
    edit->OnButtonClick = [this](QObject*) { ApplicationRunGuarded([this] { SearchCode(); }); };
    // The result list sits at the end of the code edit.
    constexpr int ButtonWidth = 24;
    FBTResult = new TBorlexButton(edit->parentWidget());
    FBTResult->setObjectName(u"BTResult"_s);
    FBTResult->setIcon(GlyphButtonIcon(GlyphI_Search));
    FBTResult->setToolTip(LocalizedString(TextResultList));
    // Has to be placed before the edit is narrowed, as it is measured from the edit's full width.
    // With x 8 and width 300 the button covers 284 to 308, and the edit then shrinks to 274 and
    // ends at 282, which leaves a gap of 2.
    FBTResult->setGeometry(edit->x() + edit->width() - ButtonWidth, edit->y(), ButtonWidth, edit->height());
    edit->resize(edit->width() - ButtonWidth - 2, edit->height());
    connect(FBTResult, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { ShowResultList(); }); });
    auto* hint = ControlAs<TBorlexLabel>(u"LBCodeHint"_s);
    hint->SetCaption(LocalizedString(11569) + u'\n' + LocalizedString(TextCodeHintEnd));
    // The label grows to fit both texts but never shrinks. Taking the larger height also covers a
    // label whose layout has no height for a width, where Qt answers -1.
    hint->resize(hint->width(), std::max(hint->heightForWidth(hint->width()), hint->height()));
    // Uses the new height of the hint, so it has to follow the resize; the hint is the lowest
    // control of the page.
    SetDesignSize(DesignWidth(), hint->y() + hint->height() + 6);
}

void TWFRM_LogLayerSingleQuery::FillControl(const TLayerPageControl& row, QWidget* control)
{
    auto* single = dynamic_cast<TSingle*>(GetPropertyClassObject());
    // Only the field list is built here. The other rows, and the case without a bound condition,
    // go to the base page.
    if (!single || !NamedRow(row, u"CBField")) {
        TWFRM_LayerColumnPage::FillControl(row, control);
        return;
    }
    auto* list = static_cast<TBorlexComboBox*>(control);
    list->clear();
    FOutsideField = false;
    QStringList lines;
    // The fields come from the definitions of the loaded object. If either is missing the list
    // stays empty, and a stored field then becomes its only entry.
    if (const TWClass_BorlexObject* object = LoadedObject())
        if (const TWClass_ObjectTypeDefinitions* definitions = object->ReadObjectTypeDefinitions()) {
            TBorlexStringList fields;
            definitions->GetLayerQueryFields(fields);
            for (int i = 0; i < fields.Count(); ++i)
                lines.append(fields.Strings(i));
        }
    list->addItems(lines);
    const QString field = single->QueryField();
    int index = -1;
    // Stops at the first entry whose last brackets hold the stored key, so "Colour [LAYER.COLOUR]"
    // is selected for the key "LAYER.COLOUR".
    for (int i = 0; i < lines.size() && index < 0; ++i)
        if (Ext_LastBracketContent(lines.at(i), u'[', u']') == field)
            index = i;
    // A stored field unknown to the present definitions is kept visible as a bare key at the top.
    // It has no caption or brackets, so StoreControl recognises it by the flag and its index 0 and
    // does not try to read a key from it.
    if (index < 0 && !field.isEmpty()) {
        list->insertItem(0, field);
        FOutsideField = true;
        index = 0;
    }
    list->setCurrentIndex(index);
}

bool TWFRM_LogLayerSingleQuery::StoreControl(const TLayerPageControl& row, QWidget* control)
{
    auto* single = dynamic_cast<TSingle*>(GetPropertyClassObject());
    if (!single)
        return false;
    if (NamedRow(row, u"CBField")) {
        auto* list = static_cast<TBorlexComboBox*>(control);
        const int index = list->currentIndex();
        // Choosing the inserted entry again means keeping the stored field, so there is nothing to
        // write.
        if (index < 0 || (FOutsideField && index == 0))
            return false;
        const QString field = Ext_LastBracketContent(list->itemText(index), u'[', u']');
        if (field == single->QueryField())
            return false;
        single->SetQueryField(field);
        return true;
    }
    if (NamedRow(row, u"EDCode")) {
        // Blanks typed at the end do not count as a change: "A1 " over a stored "A1" stores
        // nothing. Leading blanks are kept as typed.
        const QString codes = RightTrimmed(static_cast<TBorlexButtonEdit*>(control)->text());
        if (codes == single->QueryDefinition())
            return false;
        single->SetQueryDefinition(codes);
        return true;
    }
    return TWFRM_LayerColumnPage::StoreControl(row, control);
}

void TWFRM_LogLayerSingleQuery::SetupPage()
{
    EnableCodeButtons();
}

// The dictionary depends on the field alone, so a change of the codes leaves the buttons as they
// are.
void TWFRM_LogLayerSingleQuery::AfterStore(const TLayerPageControl& row)
{
    if (NamedRow(row, u"CBField"))
        EnableCodeButtons();
}

// Finds the dictionary of the stored field. Null stands for no condition, no definitions, no table
// or field name, or a field whose dictionary is not of this class; the callers all treat null as
// no dictionary.
TWClass_Dictionary* TWFRM_LogLayerSingleQuery::FieldDictionary() const
{
    const auto* single = dynamic_cast<const TSingle*>(GetPropertyClassObject());
    const TWClass_BorlexObject* object = LoadedObject();
    const TWClass_ObjectTypeDefinitions* definitions = object ? object->ReadObjectTypeDefinitions() : nullptr;
    if (!single || !definitions)
        return nullptr;
    const QString key = single->QueryField();
    // The key is split at its first dot: "WELL.COLOUR" gives the object type "WELL" and the field
    // "COLOUR", and "A.B.C" gives "A" and "B.C". A key without a dot is a field name with an empty
    // object type.
    const qsizetype dot = key.indexOf(u'.');
    const QString objectType = dot < 0 ? QString() : key.left(dot);
    const QString field = dot < 0 ? key : key.mid(dot + 1);
    const QString table = definitions->GetLayerQueryTableDescriptor(objectType);
    if (table.isEmpty() || field.isEmpty())
        return nullptr;
    return dynamic_cast<TWClass_Dictionary*>(definitions->GetFieldDictionary(table, field));
}

// Only the two buttons depend on the dictionary. The edit itself stays usable, so codes can be
// typed by hand for a field without one.
void TWFRM_LogLayerSingleQuery::EnableCodeButtons()
{
    auto* edit = ControlAs<TBorlexButtonEdit>(u"EDCode"_s);
    const bool hasDictionary = FieldDictionary() != nullptr;
    edit->Button()->setEnabled(hasDictionary);
    // Setting the search button up again replaces the hint that an earlier field without a
    // dictionary had left on it.
    if (hasDictionary)
        edit->SetCodeSearchButton();
    else
        edit->SetButtonHint(LocalizedString(TextNoDictionary));
    FBTResult->setEnabled(hasDictionary);
    // The reason is appended to the usual hint, because this button has no other place to tell why
    // it is disabled.
    FBTResult->setToolTip(hasDictionary ? LocalizedString(TextResultList)
                                        : LocalizedString(TextResultList) + u" - "_s +
                                              LocalizedString(TextNoDictionary));
}

void TWFRM_LogLayerSingleQuery::SearchCode()
{
    // Looked up again at the click instead of being remembered, so the search uses the field
    // stored at that moment.
    TWClass_Dictionary* dictionary = FieldDictionary();
    auto* edit = ControlAs<TBorlexButtonEdit>(u"EDCode"_s);
    if (!dictionary || !edit)
        return;
    // The dialog works on a copy of the text, and the edit is written only when it answers true. A
    // cancelled search therefore causes no change.
    QString text = edit->text();
    if (AppendDictionaryCodeToEdit(dictionary, text))
        edit->setText(text);
}

void TWFRM_LogLayerSingleQuery::ShowResultList()
{
    TWClass_Dictionary* dictionary = FieldDictionary();
    auto* edit = ControlAs<TBorlexButtonEdit>(u"EDCode"_s);
    if (!dictionary || !edit)
        return;
    // Receives the edit itself instead of a copy of its text, unlike the code search above.
    ShowDictionaryCodeMatchesForEdit(dictionary, *edit);
}

// ---- TWFRM_LogLayerQueryGeothermic

TWFRM_LogLayerQueryGeothermic::TWFRM_LogLayerQueryGeothermic(QWidget* owner)
    : TWFRM_LayerColumnPage(owner, GeothermicRows, 320)
{
    BuildControls();
    auto* edit = ControlAs<TBorlexButtonEdit>(u"EDIntervalls"_s);
    edit->SetButtonGlyph(btglyph_3Dots);
    edit->SetButtonHint(LocalizedString(TextIntervalls));
    edit->OnButtonClick = [this](QObject*) { ApplicationRunGuarded([this] { EnterIntervalls(); }); };
    // Routes the edit's events through eventFilter, so that entering the field opens the interval
    // input just as its button does.
    edit->installEventFilter(this);
}

bool TWFRM_LogLayerQueryGeothermic::eventFilter(QObject* watched, QEvent* event)
{
    // The cast below relies on this test, since only focus events are QFocusEvent objects. The
    // input opens through a zero timer, after the focus change is complete, and the timer is
    // dropped if the page is destroyed before.
    if (event->type() == QEvent::FocusIn && watched == ControlNamed(u"EDIntervalls"_s)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Entered by the mouse or the keyboard; the focus coming back with the window does not
        // open it again.
        if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            QTimer::singleShot(0, this, [this] { ApplicationRunGuarded([this] { EnterIntervalls(); }); });
    }
    return TWFRM_LayerColumnPage::eventFilter(watched, event);
}

// The end depth is filled here from the same EndDepth value that StoreControl compares with and
// restores; all other rows are filled by the base page.
void TWFRM_LogLayerQueryGeothermic::FillControl(const TLayerPageControl& row, QWidget* control)
{
    const auto* geothermic = dynamic_cast<const TGeothermic*>(GetPropertyClassObject());
    if (geothermic && NamedRow(row, u"EDEndDepth")) {
        static_cast<TBorlexSpinEdit*>(control)->SetValue(geothermic->EndDepth());
        return;
    }
    TWFRM_LayerColumnPage::FillControl(row, control);
}

bool TWFRM_LogLayerQueryGeothermic::StoreControl(const TLayerPageControl& row, QWidget* control)
{
    auto* geothermic = dynamic_cast<TGeothermic*>(GetPropertyClassObject());
    if (!geothermic)
        return false;
    if (NamedRow(row, u"EDEndDepth")) {
        auto* spin = static_cast<TBorlexSpinEdit*>(control);
        // An emptied field is not taken as zero: the stored depth is put back, the message is
        // shown at the edit, and nothing is stored.
        if (spin->IsEmpty()) {
            {
                // The guard covers only the restoring, so that this value is not handled as a
                // user's change. The inner block ends it before the refusal is shown.
                const TSetupGuard guard(this);
                spin->SetValue(geothermic->EndDepth());
            }
            RefuseEditValueAt(spin, LocalizedString(TextNoNumber));
            return false;
        }
        // A text that is no number, or one out of range, is refused by the edit when it is left.
        if (!spin->HasValidText())
            return false;
        const double depth = spin->Value();
        // The finite test is needed besides the range, because a NaN is neither below Min nor
        // above Max and would pass both comparisons. Both limits are valid depths: 0 and 100000
        // are accepted, 100000.01 is not. A depth that GeothermicCompare holds equal to the stored
        // one is no change.
        if (!std::isfinite(depth) || depth < row.Min || depth > row.Max ||
            GeothermicCompare::Equal(depth, geothermic->EndDepth()))
            return false;
        geothermic->SetEndDepth(depth);
        return true;
    }
    if (NamedRow(row, u"EDIntervalls")) {
        // Blanks at both ends are dropped before comparing, so " 40,50 " over a stored "40,50"
        // stores nothing. The list itself is not checked here.
        const QString intervalls = static_cast<TBorlexButtonEdit*>(control)->text().trimmed();
        if (intervalls == geothermic->Intervalls())
            return false;
        geothermic->SetIntervalls(intervalls);
        return true;
    }
    return TWFRM_LayerColumnPage::StoreControl(row, control);
}

// Runs for every row, although only the display kind matters for the enabling. Repeating it is
// harmless, as the state is worked out afresh from the object.
void TWFRM_LogLayerQueryGeothermic::AfterStore(const TLayerPageControl& /*row*/)
{
    EnableEdits();
}

void TWFRM_LogLayerQueryGeothermic::SetupPage()
{
    EnableEdits();
}

// Puts a sample list into the edit, which EnableEdits then shows disabled, since help mode stands
// for the layer display.
void TWFRM_LogLayerQueryGeothermic::SetupHelpPage()
{
    if (auto* edit = ControlAs<TBorlexButtonEdit>(u"EDIntervalls"_s))
        edit->setText(HelpIntervalls);
    EnableEdits();
}

void TWFRM_LogLayerQueryGeothermic::EnableEdits()
{
    const auto* geothermic = dynamic_cast<const TGeothermic*>(GetPropertyClassObject());
    if (!geothermic)
        return;
    // Help mode ignores the stored display and takes the layers, in line with RBLayers being the
    // ticked button there. Both edits are then disabled. Otherwise the interval display enables
    // only the intervals, and the single log only the end depth.
    const TLayerQueryGeothermicDisplay display =
        HelpMode() ? TLayerQueryGeothermicDisplay::lqgtd_Layers : geothermic->GeothermicDisplay();
    const bool intervalls = display == TLayerQueryGeothermicDisplay::lqgtd_Intervalls;
    const bool singleLog = display == TLayerQueryGeothermicDisplay::lqgtd_SingleLog;
    // The label is switched together with its edit. Both are searched by object name and tested,
    // so a name without a widget is passed over.
    for (const QString& name : {u"LBIntervalls"_s, u"EDIntervalls"_s})
        if (QWidget* widget = findChild<QWidget*>(name))
            widget->setEnabled(intervalls);
    for (const QString& name : {u"LBEndDepth"_s, u"EDEndDepth"_s})
        if (QWidget* widget = findChild<QWidget*>(name))
            widget->setEnabled(singleLog);
}

void TWFRM_LogLayerQueryGeothermic::EnterIntervalls()
{
    auto* edit = ControlAs<TBorlexButtonEdit>(u"EDIntervalls"_s);
    const auto* geothermic = dynamic_cast<const TGeothermic*>(GetPropertyClassObject());
    // The enabled state is checked here because the call may come from the timer, and the display
    // may have changed since the field was entered. The button click takes the same path.
    if (!edit || !geothermic || InSetup() || HelpMode() || !edit->isEnabled())
        return;
    // Starts from the stored list, not from the text in the field. The edit is written only for an
    // accepted text that is not blank and differs from the shown one; its change then stores the
    // trimmed text.
    QString text = geothermic->Intervalls();
    // Input is required: an emptied text leaves the intervals as they are.
    if (InputStringDialog(LocalizedString(TextIntervalls), LocalizedStringColon(TextIntervallLabel), text) &&
        !text.trimmed().isEmpty() && text != edit->text())
        edit->setText(text);
}
