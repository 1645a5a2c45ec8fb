#pragma once

#include "editor/objecteditor/TSVO_DesignProfilType.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class QDialog;
class QGroupBox;
class QRadioButton;
class QWidget;

// What the data-sequence dialogs share: the check of an entered name, the default long texts of a
// dictionary and the group of the design-profile depth boundaries.

// Sequence names hold at most 40 characters with the longest kind prefix ("_DPLE:").
constexpr int MaxSequenceDialogName = 34;

enum class TSequenceNameCheck
{
    Accepted,
    Unchanged, // the dialog closes as cancelled
    Refused,   // the user was told why; the dialog stays
};

// An empty name gives 1643 and a used one (ignoring case) 1644; with checkUnchanged the name passed
// in closes the dialog without a result.
TSequenceNameCheck CheckSequenceDialogName(const QString& name, const QString& initialName,
                                           const QStringList& usedNames, bool checkUnchanged);

// OK of a dialog that names a sequence: the dialog is accepted, cancelled (unchanged name) or
// stays open with the name edit focused.
void CloseSequenceNameDialog(QDialog& dialog, QWidget& nameEdit, const QString& name,
                             const QString& initialName, const QStringList& usedNames);

// The default long texts of the dictionary's codes; none when it is not registered or does not load.
QStringList DictionaryDefaultLongTexts(const QString& descriptor);

// The group "Profile depth boundaries" with its three options (single, double, user-defined).
struct TSequenceBoundaryGroup
{
    QGroupBox* Group = nullptr;
    QRadioButton* Single = nullptr;
    QRadioButton* Double = nullptr;
    QRadioButton* User = nullptr;

    void Create(QWidget* parent);
    void Show(TSVO_DesignProfilType type);
    TSVO_DesignProfilType Type() const;
};
