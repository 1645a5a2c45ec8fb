#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

class TWClass_DocImportDepth;
class TWClass_DocumentImportRegExStandard;

// The files matched by a file-name import standard, in the order of the file list; made for one
// import run or one preview and never stored.
class TWClass_DocImportDepths : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DocImportDepths)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    qsizetype ResultCount() const { return Count(); }
    TWClass_DocImportDepth* Result(qsizetype index) const;
    TWClass_DocImportDepth* AddResult();

    // Empties the collection and, with a standard, appends one result for each file whose name
    // (without folder and extension) the standard's expression matches. The expression is trimmed
    // and lower-cased as a whole and matched without regard to case, so group names match in
    // whatever case they were written, and letter escapes take their lower-case meaning ("\D"
    // becomes "\d"). A group the expression lacks gives an empty value. A bad expression raises
    // 10986, a match that reaches the limits 10987.
    void ProcessExpression(const QStringList& fileList, const TWClass_DocumentImportRegExStandard* standard);
    // Empties the target, then adds a copy of every result of the object (ASCII letters compared
    // without regard to case), in collection order.
    void GetCollectionByObjectName(const QString& objectName, TWClass_DocImportDepths& target) const;
};
