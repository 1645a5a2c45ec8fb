/*
 * Edits the texts of one string resource entry, with one labelled edit per language. The
 * constructor builds the rows from a table, and SetupEdits fills them from the entry. Each
 * keystroke stores the trimmed text for that row's language and reports the change.
 */
#include "schema/ui/TWFRM_StringResourceEntry.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_StringResourceEntry.h"
#include "foundation/text/Ext_Strings.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"

using namespace Qt::StringLiterals;

namespace TWFRM_StringResourceEntryDetail {

// One row of the frame: the edit's object name, the text number of its label and the language it
// reads and writes.
struct TLanguageRow
{
    const char16_t* EditName;
    uint16_t Label;
    TResourceLanguage Language;
};

// The order is fixed: the header's accessors use the same positions, EDDEU() being FEdits[0] and
// EDITA() FEdits[4]. A further language also needs a larger FEdits and higher loop limits.
constexpr TLanguageRow LanguageRows[] = {
    {u"EDDEU", 4315, gstr_german},  {u"EDENG", 4316, gstr_english}, {u"EDFRA", 4317, gstr_france},
    {u"EDRUS", 4318, gstr_russian}, {u"EDITA", 4575, gstr_italian},
};

// Cuts from the end only, so a text of two blanks, "Ja" and a tab keeps its two leading blanks. A
// text of nothing but blanks becomes empty.
QString EntryTextWithoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

} // namespace TWFRM_StringResourceEntryDetail

TWFRM_StringResourceEntry::TWFRM_StringResourceEntry(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_StringResourceEntryDetail;
    SetDesignSize(420, 150);
    QWidget* panel = FindFramePanel();
    int top = 8;
    for (int i = 0; i < 5; ++i) {
        const TLanguageRow& row = LanguageRows[i];
        auto* label = new TBorlexLabel(panel);
        label->SetCaption(LocalizedStringColon(row.Label));
        label->setGeometry(8, top, 90, 21);
        FEdits[i] = new TBorlexEdit(panel);
        FEdits[i]->setObjectName(QString::fromUtf16(row.EditName));
        FEdits[i]->setGeometry(100, top, 312, 21);
        label->setBuddy(FEdits[i]);
        const TResourceLanguage language = row.Language;
        connect(FEdits[i], &QLineEdit::textChanged, this, [this, language](const QString& text) {
            TWClass_StringResourceEntry* entry = Entry();
            if (InSetup() || !entry)
                return;
            // Only the stored text is trimmed, the edit is left alone. While "Guten Tag" is typed,
            // "Guten " is stored as "Guten", but the blank stays in the edit and the next word can
            // follow.
            entry->SetResourceString(language, EntryTextWithoutTrailingBlanks(text));
            PropertyChange(0);
        });
        top += 28;
    }
}

TWClass_StringResourceEntry* TWFRM_StringResourceEntry::Entry() const
{
    return dynamic_cast<TWClass_StringResourceEntry*>(GetPropertyClassObject());
}

void TWFRM_StringResourceEntry::SetupEdits()
{
    using namespace TWFRM_StringResourceEntryDetail;
    const TWClass_StringResourceEntry* entry = Entry();
    if (!entry)
        return;
    // setText fires textChanged, so without the guard loading would write the texts back and
    // report changes nobody made.
    TSetupGuard guard(this);
    for (int i = 0; i < 5; ++i)
        FEdits[i]->setText(entry->GetResourceString(LanguageRows[i].Language));
}
