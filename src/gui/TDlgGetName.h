#pragma once

#include "gui/TDlgInputNameSimple.h"

#include <QStringList>

#include <functional>

// The input of a name that may have to be given, may have to differ from the proposal and may not
// repeat a name of a list (compared ignoring case). OK checks the entry (trailing blanks removed)
// and keeps the dialog open with a message where it is refused.
class TDlgGetName : public TDlgInputNameSimple
{
public:
    // names: the names that may not repeat; none for no such list.
    TDlgGetName(uint16_t captionId, const QString& proposal, const QStringList* names, bool required,
                bool newNameRequired, int maxLength, QWidget* parent = nullptr);

    // The accepted name.
    QString Name() const { return FName; }
    // Asked last on OK with the checked entry: false keeps the dialog open with it (the check
    // tells the user why).
    std::function<bool(const QString& name)> CanAccept;

private:
    void CheckOK();

    QString FProposal;
    QString FName;
    const QStringList* FNames = nullptr;
    bool FRequired = false;
    bool FNewNameRequired = false;
};

// Asks for the name: false (the name as it was) unless closed with OK; then the name is the
// entered one and changed tells whether it differs from the given one.
bool InputNameDialog(uint16_t captionId, QString& name, const QStringList* names, bool required,
                     bool newNameRequired, int maxLength, bool& changed);
// The same, where whoever takes the name may still refuse it at the dialog (see CanAccept).
bool InputNameDialog(uint16_t captionId, QString& name, const QStringList* names, bool required,
                     bool newNameRequired, int maxLength, bool& changed,
                     const std::function<bool(const QString& name)>& canAccept);
