#pragma once

#include "ObjectEditorTestSupport.h"

#include "foundation/util/TW_ProgressHooks.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class TBAS_EDITOR;

// Sounding objects of a small object type with a sequence register and a data table, and the
// steps of the data-sequence page as a user takes them.
namespace DataSequenceTestSupport {

// Objects are saved when edit mode ends, while the scope lives.
class TSequenceAutoSave
{
public:
    TSequenceAutoSave();
    ~TSequenceAutoSave();
    TSequenceAutoSave(const TSequenceAutoSave&) = delete;
    TSequenceAutoSave& operator=(const TSequenceAutoSave&) = delete;

private:
    bool FPrevious;
};

inline const QString SoundingType = QStringLiteral("SNDTEST");

// The sounding type (by default "SNDTEST"): master data SHEAD, the sequence register SREG (10) and
// the sequence data SDATA (11); registered in the site's database.
void RegisterSoundingType(ObjectEditorTestSupport::TEditorSite& site,
                          const QString& objectType = SoundingType);
// A sounding with the name and, per entry of sequences ("name:depth=value,depth=value", the points
// after the last colon), a sequence.
int32_t AddSounding(ObjectEditorTestSupport::TEditorSite& site, const QString& name,
                    const QStringList& sequences, const QString& objectType = SoundingType);
// The names of the stored object's sequences, sorted, each with its values ("qc:0.5=1.2,1=2").
QStringList StoredSequences(ObjectEditorTestSupport::TEditorSite& site, int32_t objectID);
// The editor on the sounding's data-sequence page. The type has no general-data mask: opening
// tells so.
TBAS_EDITOR* OpenSequencePage(ObjectEditorTestSupport::TEditorSite& site, int32_t objectID);
// The side list's lines (display texts) and the chosen ones, sorted.
QStringList ListedSequences(TBAS_EDITOR& editor);
QStringList SelectedSequences(TBAS_EDITOR& editor);
// A click on the sequence's line, with the keyboard modifiers.
void ClickSequence(ObjectEditorTestSupport::TEditorSite& site, TBAS_EDITOR& editor, const QString& name,
                   Qt::KeyboardModifiers modifiers = {});
// The grid's records as "depth=value".
QStringList GridRecords(TBAS_EDITOR& editor);
// Answers the name dialog with the text.
void AnswerName(ObjectEditorTestSupport::TEditorSite& site, const QString& name);

// Counts the progress display's starts (with their caption) and stops while it lives, passing them on.
class TProgressCount
{
public:
    TProgressCount();
    ~TProgressCount();
    TProgressCount(const TProgressCount&) = delete;
    TProgressCount& operator=(const TProgressCount&) = delete;
    QList<uint16_t> Captions;
    int Stops = 0;

private:
    TProgressStartHook FStart;
    TProgressStopHook FStop;
};

QByteArray FileBytes(const QString& path);

} // namespace DataSequenceTestSupport
