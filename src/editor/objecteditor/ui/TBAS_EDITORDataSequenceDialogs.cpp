// The data-sequence page's dialogs as the object data editor shows them.
#include "editor/objecteditor/ui/TBAS_EDITOR.h"

#include "editor/objecteditor/ui/TDlgDSCalc.h"
#include "editor/objecteditor/ui/TDlgS3S.h"
#include "editor/objecteditor/ui/TDlg_BaseEdit_SndDSType.h"
#include "editor/objecteditor/ui/TDlg_DesignProfile.h"
#include "editor/objecteditor/ui/TDlg_SndProfileName.h"
#include "editor/ui/TDlg_MaskEdit.h"

// Each of these methods opens one dialog of the data-sequence page: it hands its arguments
// unchanged to a free Execute function and adds this window as the last argument. Answers come
// back through the reference parameters and, except for the master data, through the return value.
// The methods keep nothing in the window itself.
bool TBAS_EDITOR::SequenceTypeDialog(const QStringList& usedNames, int32_t captionId,
                                     const TWClass_DataSequenceTypesHolder* holder,
                                     TSVO_DesignProfilType& type, int32_t kind, QString& name)
{
    return ExecuteSndDSTypeDialog(usedNames, captionId, holder, type, kind, name, this);
}

bool TBAS_EDITOR::DesignProfileDialog(const QStringList& usedNames, bool lockBoundaries, QString& name,
                                      TSVO_DesignProfilType& type)
{
    return ExecuteDesignProfileDialog(usedNames, lockBoundaries, name, type, this);
}

bool TBAS_EDITOR::SequenceProfileNameDialog(const QStringList& usedNames, int32_t captionId,
                                            const QString& namesDictionary, QString& name)
{
    return ExecuteSndProfileNameDialog(usedNames, captionId, namesDictionary, name, this);
}

// Returns nothing, so the call gives the caller no sign of how the dialog was closed.
void TBAS_EDITOR::SequenceMasterDataDialog(TWClass_BorlexObject& object, const QString& descriptor,
                                           bool editMode)
{
    ExecuteS3SDialog(object, descriptor, editMode, this);
}

bool TBAS_EDITOR::MaskEditRecord(const QString& caption, const QString& mask,
                                 TWClass_TableStructure* structure, bool editRight, TWClass_Record* record)
{
    return ExecuteMaskEditDialog(caption, mask, structure, editRight, record, this);
}

// The pointer goes by reference, so the caller's pointer may be a different one afterwards and has
// to be read again. The result is the dialog's own number, not a yes or no.
int32_t TBAS_EDITOR::SequenceCalculationDialog(TWClass_DataseqCalculation*& calculation, bool allowBaseLine,
                                               double& baseLine)
{
    return ExecuteDSCalcDialog(calculation, allowBaseLine, baseLine, this);
}
