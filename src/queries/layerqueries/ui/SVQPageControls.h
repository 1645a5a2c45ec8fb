#pragma once

#include "queries/layerqueries/SV_QTC.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QLineEdit;
class QTreeWidget;
class TBorlexButton;
class TBorlexComboBox;
class TW3PropertyFrame;
class TWClass_Dictionary;
class TWClass_SVQ_SearchDef;
class TBorlexEdit;
class TBorlexLabel;
class QButtonGroup;
class QWidget;
class TBorlexSpinEdit;
class TW_Borlex;
class TWClass_SVQ_LayerQuery;

// Controls shared by the pages of the layer-query editor.

// A spin edit of metres with centimetres, 100 wide at (x, y).
TBorlexSpinEdit* PlaceSVQMetreEdit(QWidget* parent, const QString& name, int x, int y);
// A list of one named column whose header sorts it.
QTreeWidget* PlaceSVQListView(QWidget* parent, const QString& name, uint16_t columnText, int x, int y, int w,
                              int h);
// The query's layer classifications as "name [id]" lines; the column is the list's width less 80.
void FillSVQLayerClassifications(QTreeWidget* list, const TWClass_SVQ_LayerQuery* query);
// The query's packets the same way, each line holding its packet ID as its user data.
void FillSVQPacketList(QTreeWidget* list, const TWClass_SVQ_LayerQuery* query);
// The layer query the object belongs to; none.
TWClass_SVQ_LayerQuery* SVQParentQuery(TW_Borlex* object);
// The query's clauses the same way.
void FillSVQClauselList(QTreeWidget* list, const TWClass_SVQ_LayerQuery* query);
// The "name [id]" lines into the combo box, the line of the id chosen (none when it is missing).
void FillSVQIDCombo(TBorlexComboBox* combo, const QStringList& lines, uint16_t id);

// The two dictionary buttons of a code edit, 24 x 22 each from (x, y): the code search of the
// field's dictionary, whose chosen code is appended behind a ",", and the list of the dictionary
// codes the edit's masks find. F2 and F3 in the edit do the same. Without a dictionary both tell
// the user so. text reads the edit, append writes the edit's new text into the object.
struct TSVQCodeEditAccess
{
    std::function<TWClass_Dictionary*()> Dictionary;
    std::function<QString()> Text;
    std::function<void(const QString&)> Store;
};
void PlaceSVQDictionaryButtons(TW3PropertyFrame* frame, QWidget* parent, QWidget* edit, const QString& name,
                               int x, int y, const TSVQCodeEditAccess& access,
                               TBorlexButton** search = nullptr, TBorlexButton** result = nullptr);

// Leaving the edit writes its trimmed text into the definition the getter gives, through write,
// and reports the change code; a text that is what read gives already changes nothing.
using TSVQSearchDefRead = QString (TWClass_SVQ_SearchDef::*)() const;
using TSVQSearchDefWrite = void (TWClass_SVQ_SearchDef::*)(const QString&);
void ConnectSVQSearchDefEdit(TW3PropertyFrame* frame, QLineEdit* edit,
                             const std::function<TWClass_SVQ_SearchDef*()>& definition, TSVQSearchDefRead read,
                             TSVQSearchDefWrite write, uint16_t changeCode);

// The codes, quantifiers and certainty marks of a search definition as three edits "ED<first>" to
// "ED<first + 2>" side by side from (x, y), the codes 150 wide with the dictionary buttons behind
// them, the other two 80 wide. Each edit is connected by ConnectSVQSearchDefEdit. The edits go
// into edits.
void PlaceSVQSearchDefEdits(TW3PropertyFrame* frame, QWidget* parent, int first, int x, int y,
                            const std::function<TWClass_SVQ_SearchDef*()>& definition,
                            const std::function<TWClass_Dictionary*()>& dictionary, uint16_t changeCode,
                            TBorlexEdit* edits[3], TBorlexButton* buttons[2]);
// Fills the three edits from the definition.
void ShowSVQSearchDef(TBorlexEdit* const edits[3], const TWClass_SVQ_SearchDef* definition);

// The name of the page's object: label LBName and the edit EDName at the top left, bound to the
// property; the name is written without trailing blanks and names the object's node.
TBorlexEdit* PlaceSVQNameEdit(TW3PropertyFrame* frame, QWidget* parent, uint8_t ident, uint16_t changeCode);

// The two rows of codes of a clause's transition or attribute page: the codes that must all be
// there (ED1 to ED3 under S_P3_LB3), and the only allowed or the excluded ones (S_P3_P4RB1 and
// S_P3_P4RB2, ED4 to ED6 under S_P3_LB4), each row with its dictionary buttons. A click on one of
// the two choices goes to setOnlyExcl, which tells whether an object took it; then the change code
// is reported.
struct TSVQCodeListRows
{
    TBorlexLabel* MustLabel = nullptr;
    TBorlexLabel* OnlyExclLabel = nullptr;
    QButtonGroup* OnlyExcl = nullptr;
    TBorlexEdit* Must[3] = {};
    TBorlexEdit* OnlyExclDef[3] = {};
    TBorlexButton* MustButtons[2] = {};
    TBorlexButton* OnlyExclButtons[2] = {};

    // ED1 to ED6; none.
    TBorlexEdit* Edit(int number) const;
    // Shows the choice of only allowed or excluded codes and the codes of both rows.
    void Show(TSVQ_CodePosOnlyExcl onlyExcl, const TWClass_SVQ_SearchDef* must,
              const TWClass_SVQ_SearchDef* onlyExclDef) const;
    // Labels shown enabled while the rows count, the controls while they count and may be edited.
    void Enable(bool count, bool edit) const;
};
void PlaceSVQCodeListRows(TW3PropertyFrame* frame, QWidget* parent, int y, uint16_t onlyExclText,
                          const std::function<TWClass_SVQ_SearchDef*()>& must,
                          const std::function<TWClass_SVQ_SearchDef*()>& onlyExcl,
                          const std::function<bool(TSVQ_CodePosOnlyExcl)>& setOnlyExcl,
                          const std::function<TWClass_Dictionary*()>& dictionary, uint16_t changeCode,
                          TSVQCodeListRows& rows);
