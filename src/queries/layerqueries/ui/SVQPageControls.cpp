/*
 * Builds and fills the controls that several editor pages share: lists and combo boxes of "name
 * [id]" lines, code edits with dictionary buttons, and the two code rows of a clause page. The
 * Place functions create controls and connect them, the Fill and Show functions put an object's
 * data into them. The edits of a search definition hold no pointer to it; they ask a getter each
 * time, write the text, call Prepare and then report the change to the frame. Handlers that write
 * to the object do nothing while the frame is in setup.
 */
#include "queries/layerqueries/ui/SVQPageControls.h"

#include "dictionaries/TW_DictionaryQuery.h"
#include "dictionaries/ui/TDlgQueryCode.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TW3PropertyFrame.h"
#include "queries/layerqueries/TW_SVQ_Clausel.h"
#include "queries/layerqueries/TW_SVQ_Clausels.h"
#include "queries/layerqueries/TW_SVQ_Definitions.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_Layers.h"
#include "queries/layerqueries/TW_SVQ_Paket.h"
#include "queries/layerqueries/TW_SVQ_Pakete.h"
#include "queries/layerqueries/TW_SVQ_SearchDef.h"
#include "queries/ui/QueriesUiControls.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>
#include <QTreeWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace SVQPageControlsDetail {

constexpr uint16_t TextDictionarySearch = 1747;
constexpr uint16_t TextResultList = 5932;

} // namespace SVQPageControlsDetail

namespace {

// One "name [id]" line of a definition list.
QTreeWidgetItem* AddSVQNamedItem(QTreeWidget* list, const QString& name, uint16_t id)
{
    return new QTreeWidgetItem(list, {name + u" ["_s + QString::number(id) + u']'});
}

} // namespace

TBorlexSpinEdit* PlaceSVQMetreEdit(QWidget* parent, const QString& name, int x, int y)
{
    auto* edit = new TBorlexSpinEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(x, y, 100, 22);
    edit->SetSpinValueType(vtFloat);
    edit->SetFloatDecimals(2);
    edit->SetIncrement(1);
    return edit;
}

QTreeWidget* PlaceSVQListView(QWidget* parent, const QString& name, uint16_t columnText, int x, int y, int w,
                              int h)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setGeometry(x, y, w, h);
    list->setHeaderLabels({LocalizedString(columnText)});
    list->setRootIsDecorated(false);
    // With sorting on, a line's row need not match its index in the query's collection, so a row
    // number must not be used to find the object.
    list->setSortingEnabled(true);
    list->header()->setSectionsClickable(true);
    return list;
}

// Without a query, or with one that has no definitions, the list is just emptied. The lines carry
// no user data here, unlike those of the packet and clause lists.
void FillSVQLayerClassifications(QTreeWidget* list, const TWClass_SVQ_LayerQuery* query)
{
    list->clear();
    const TWClass_SVQ_Layers* layers = query && query->Definitions() ? query->Definitions()->Layers() : nullptr;
    for (qsizetype i = 0; layers && i < layers->Count(); ++i)
        if (const TWClass_SVQ_Layer* layer = layers->Layer(i))
            AddSVQNamedItem(list, layer->LayerName(), layer->LayerID());
    // The floor keeps the column usable in a narrow list: a width of 300 gives 220, a width of 100
    // gives 40 instead of 20.
    list->setColumnWidth(0, std::max(40, list->width() - 80));
}

void FillSVQPacketList(QTreeWidget* list, const TWClass_SVQ_LayerQuery* query)
{
    list->clear();
    const TWClass_SVQ_Pakete* packets =
        query && query->Definitions() ? query->Definitions()->Pakete() : nullptr;
    for (qsizetype i = 0; packets && i < packets->Count(); ++i)
        if (const TWClass_SVQ_Paket* packet = packets->Paket(i))
            AddSVQNamedItem(list, packet->PaketName(), packet->PaketID())
                ->setData(0, Qt::UserRole, packet->PaketID());
    list->setColumnWidth(0, std::max(40, list->width() - 80));
}

TWClass_SVQ_LayerQuery* SVQParentQuery(TW_Borlex* object)
{
    // The static cast relies on GetParentClass being asked for exactly this class.
    return object ? static_cast<TWClass_SVQ_LayerQuery*>(object->GetParentClass(TWClass_SVQ_LayerQuery::StaticClass()))
                  : nullptr;
}

void FillSVQClauselList(QTreeWidget* list, const TWClass_SVQ_LayerQuery* query)
{
    list->clear();
    const TWClass_SVQ_Clausels* clausels =
        query && query->Definitions() ? query->Definitions()->Clausels() : nullptr;
    for (qsizetype i = 0; clausels && i < clausels->Count(); ++i)
        if (const TWClass_SVQ_Clausel* clausel = clausels->Clausel(i))
            AddSVQNamedItem(list, clausel->ClauselName(), clausel->ClauselID())
                ->setData(0, Qt::UserRole, clausel->ClauselID());
    list->setColumnWidth(0, std::max(40, list->width() - 80));
}

void FillSVQIDCombo(TBorlexComboBox* combo, const QStringList& lines, uint16_t id)
{
    combo->clear();
    combo->addItems(lines);
    combo->SetSelectedNumericDescriptor(id);
    // Filling an empty combo box may select its first line by itself. If the id asked for is not
    // what ends up selected, the choice is cleared, so that an id 7 missing from the lines does
    // not appear as some other entry.
    if (combo->SelectedNumericDescriptor() != id)
        combo->setCurrentIndex(-1);
}

// Button and key share one handler for each action. The handlers hold their own copy of access,
// because they run long after this call has returned and the caller's structure is gone.
void PlaceSVQDictionaryButtons(TW3PropertyFrame* frame, QWidget* parent, QWidget* edit, const QString& name,
                               int x, int y, const TSVQCodeEditAccess& access, TBorlexButton** search,
                               TBorlexButton** result)
{
    using namespace SVQPageControlsDetail;
    const auto searchCode = [access] {
        TWClass_Dictionary* dictionary = access.Dictionary();
        QString text = access.Text();
        // The text is stored only when a code was really appended; otherwise the object and the
        // edit stay as they are.
        if (AppendDictionaryCodeToEdit(dictionary, text))
            access.Store(text);
    };
    const auto showResult = [access] { ShowDictionaryCodeMatchesForEdit(access.Dictionary(), access.Text()); };
    TBorlexButton* searchButton =
        PlaceQueryButton(parent, name + u"Search"_s, 0, GlyphI_Search, TextDictionarySearch, x, y, 24);
    TBorlexButton* resultButton =
        PlaceQueryButton(parent, name + u"Result"_s, 0, GlyphI_TreeView, TextResultList, x + 26, y, 24);
    // The buttons show their glyph alone, which fits the width of 24.
    searchButton->setText(QString());
    resultButton->setText(QString());
    // With the frame as context object the connection ends when the frame is destroyed.
    QObject::connect(searchButton, &QAbstractButton::clicked, frame,
                     [searchCode] { ApplicationRunGuarded(searchCode); });
    QObject::connect(resultButton, &QAbstractButton::clicked, frame,
                     [showResult] { ApplicationRunGuarded(showResult); });
    // The widget context limits the key to the edit that has the focus, so several code edits on
    // one page can each have their own F2 and F3.
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), edit, nullptr, nullptr, Qt::WidgetShortcut);
    QObject::connect(f2, &QShortcut::activated, frame, [searchCode] { ApplicationRunGuarded(searchCode); });
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), edit, nullptr, nullptr, Qt::WidgetShortcut);
    QObject::connect(f3, &QShortcut::activated, frame, [showResult] { ApplicationRunGuarded(showResult); });
    // Both output pointers may be null when the caller has no use for the buttons.
    if (search)
        *search = searchButton;
    if (result)
        *result = resultButton;
}

void ConnectSVQSearchDefEdit(TW3PropertyFrame* frame, QLineEdit* edit,
                             const std::function<TWClass_SVQ_SearchDef*()>& definition, TSVQSearchDefRead read,
                             TSVQSearchDefWrite write, uint16_t changeCode)
{
    // The getter is copied and called on each event instead of keeping a definition pointer, since
    // the frame can be given another object while the edits live on.
    QObject::connect(edit, &QLineEdit::editingFinished, frame, [frame, edit, definition, read, write, changeCode] {
        ApplicationRunGuarded([frame, edit, definition, read, write, changeCode] {
            TWClass_SVQ_SearchDef* target = definition();
            if (frame->InSetup() || !target)
                return;
            const QString text = edit->text().trimmed();
            // The signal also comes when nothing was changed, for instance on Enter. Comparing
            // first avoids a false change report, also for the second signal after a dictionary
            // button has already stored its text.
            if (text == (target->*read)())
                return;
            (target->*write)(text);
            // The lists must be rebuilt before the change is reported, or whoever reacts to the
            // report would still match against the old codes.
            target->Prepare();
            frame->PropertyChange(changeCode);
        });
    });
}

void PlaceSVQSearchDefEdits(TW3PropertyFrame* frame, QWidget* parent, int first, int x, int y,
                            const std::function<TWClass_SVQ_SearchDef*()>& definition,
                            const std::function<TWClass_Dictionary*()>& dictionary, uint16_t changeCode,
                            TBorlexEdit* edits[3], TBorlexButton* buttons[2])
{
    // Reads, Writes and Widths belong together by index; a different order in one of them would
    // tie an edit to the wrong text.
    static constexpr TSVQSearchDefRead Reads[] = {&TWClass_SVQ_SearchDef::SingleDef,
                                                  &TWClass_SVQ_SearchDef::SingleQuant,
                                                  &TWClass_SVQ_SearchDef::SingleFZ};
    static constexpr TSVQSearchDefWrite Writes[] = {&TWClass_SVQ_SearchDef::SetSingleDef,
                                                    &TWClass_SVQ_SearchDef::SetSingleQuant,
                                                    &TWClass_SVQ_SearchDef::SetSingleFZ};
    // The codes are the widest; the two dictionary buttons follow them.
    static constexpr int Widths[] = {150, 80, 80};
    // From x = 8 the codes stand at 8, the buttons at 162 and 188, the other two edits at 216 and
    // 300.
    int left = x;
    for (int i = 0; i < 3; ++i) {
        TBorlexEdit* edit = PlaceQueryEdit(parent, u"ED"_s + QString::number(first + i), left, y, Widths[i]);
        edits[i] = edit;
        left += Widths[i] + 4;
        if (i == 0) {
            // Only the codes have a dictionary, so the buttons are named after the first edit,
            // such as BTED1Search and BTED1Result.
            PlaceSVQDictionaryButtons(frame, parent, edit, u"BTED"_s + QString::number(first), left, y,
                                      {dictionary, [edit] { return edit->text(); },
                                       [edit](const QString& text) {
                                           edit->setText(text);
                                           // setText does not emit this signal. Emitting it by
                                           // hand sends the appended code through the same handler
                                           // as typed text, which trims, stores and reports it.
                                           Q_EMIT edit->editingFinished();
                                       }},
                                      &buttons[0], &buttons[1]);
            // Two buttons of 24 with a gap of 2 between them, and 4 before the next edit.
            left += 54;
        }
        ConnectSVQSearchDefEdit(frame, edit, definition, Reads[i], Writes[i], changeCode);
    }
}

// A null definition empties the edits. Setting the text does not emit editingFinished, so nothing
// is written back to the object by showing it.
void ShowSVQSearchDef(TBorlexEdit* const edits[3], const TWClass_SVQ_SearchDef* definition)
{
    edits[0]->setText(definition ? definition->SingleDef() : QString());
    edits[1]->setText(definition ? definition->SingleQuant() : QString());
    edits[2]->setText(definition ? definition->SingleFZ() : QString());
}

TBorlexEdit* PlaceSVQNameEdit(TW3PropertyFrame* frame, QWidget* parent, uint8_t ident, uint16_t changeCode)
{
    PlaceQueryLabel(parent, u"LBName"_s, LocalizedStringColon(1087), 8, 11);
    TBorlexEdit* edit = PlaceQueryEdit(parent, u"EDName"_s, 8, 30, 330, 100);
    // Trailing blanks are cut while leading ones stay; the callback then refreshes the name shown
    // for the object.
    BindText(frame, edit, ident, btr_TrimRight, changeCode, [frame] { frame->RefreshClassName(); });
    return edit;
}

// Number 1 gives Must[0], 4 gives OnlyExclDef[0] and 6 gives OnlyExclDef[2]; 0 or 7 gives null.
TBorlexEdit* TSVQCodeListRows::Edit(int number) const
{
    if (number >= 1 && number <= 3)
        return Must[number - 1];
    return number >= 4 && number <= 6 ? OnlyExclDef[number - 4] : nullptr;
}

void TSVQCodeListRows::Show(TSVQ_CodePosOnlyExcl onlyExcl, const TWClass_SVQ_SearchDef* must,
                            const TWClass_SVQ_SearchDef* onlyExclDef) const
{
    // The button is found by the enum's number; a value without a button leaves the choice as it
    // was. Checking it in code does not emit idClicked, so setOnlyExcl is not called.
    if (QAbstractButton* button = OnlyExcl->button(static_cast<int>(onlyExcl)))
        button->setChecked(true);
    ShowSVQSearchDef(Must, must);
    ShowSVQSearchDef(OnlyExclDef, onlyExclDef);
}

// With count true and edit false the labels look active while the edits, buttons and choices are
// grey, which marks rows that apply but are read-only.
void TSVQCodeListRows::Enable(bool count, bool edit) const
{
    MustLabel->setEnabled(count);
    OnlyExclLabel->setEnabled(count);
    for (QAbstractButton* button : OnlyExcl->buttons())
        button->setEnabled(edit && count);
    for (int i = 0; i < 3; ++i) {
        Must[i]->setEnabled(edit && count);
        OnlyExclDef[i]->setEnabled(edit && count);
    }
    for (int i = 0; i < 2; ++i) {
        MustButtons[i]->setEnabled(edit && count);
        OnlyExclButtons[i]->setEnabled(edit && count);
    }
}

// The getters are copied into the connections, so what they capture must live as long as the
// frame's controls. The rows structure is only filled in here and not kept.
void PlaceSVQCodeListRows(TW3PropertyFrame* frame, QWidget* parent, int y, uint16_t onlyExclText,
                          const std::function<TWClass_SVQ_SearchDef*()>& must,
                          const std::function<TWClass_SVQ_SearchDef*()>& onlyExcl,
                          const std::function<bool(TSVQ_CodePosOnlyExcl)>& setOnlyExcl,
                          const std::function<TWClass_Dictionary*()>& dictionary, uint16_t changeCode,
                          TSVQCodeListRows& rows)
{
    rows.MustLabel = PlaceQueryLabel(parent, u"S_P3_LB3"_s, LocalizedStringColon(4102), 8, y);
    // The first numbers 1 here and 4 below give the edit names ED1 to ED6, the same numbers
    // TSVQCodeListRows::Edit takes.
    PlaceSVQSearchDefEdits(frame, parent, 1, 8, y + 20, must, dictionary, changeCode, rows.Must,
                           rows.MustButtons);
    rows.OnlyExclLabel =
        PlaceQueryLabel(parent, u"S_P3_LB4"_s, LocalizedStringColon(onlyExclText), 8, y + 54);
    rows.OnlyExcl = new QButtonGroup(frame);
    // The button ids 0 and 1 are cast to TSVQ_CodePosOnlyExcl on a click and looked up from it in
    // Show, so they must stay equal to the enum's values.
    rows.OnlyExcl->addButton(PlaceQueryRadio(parent, u"S_P3_P4RB1"_s, LocalizedString(4116), 16, y + 74, 240),
                             0);
    rows.OnlyExcl->addButton(
        PlaceQueryRadio(parent, u"S_P3_P4RB2"_s, LocalizedString(4117), 264, y + 74, 240), 1);
    PlaceSVQSearchDefEdits(frame, parent, 4, 8, y + 102, onlyExcl, dictionary, changeCode, rows.OnlyExclDef,
                           rows.OnlyExclButtons);
    QObject::connect(rows.OnlyExcl, &QButtonGroup::idClicked, frame, [frame, setOnlyExcl, changeCode](int id) {
        ApplicationRunGuarded([frame, setOnlyExcl, changeCode, id] {
            // During setup the setter is not even called; a false from it means no object took the
            // choice, and then no change is reported.
            if (frame->InSetup() || !setOnlyExcl(static_cast<TSVQ_CodePosOnlyExcl>(id)))
                return;
            frame->PropertyChange(changeCode);
        });
    });
}
