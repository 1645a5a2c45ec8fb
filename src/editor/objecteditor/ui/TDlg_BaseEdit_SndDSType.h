#pragma once

#include "editor/objecteditor/TSVO_DesignProfilType.h"
#include "editor/objecteditor/ui/TSequenceDialogSupport.h"
#include "gui/TBorlexDlgForm.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"

#include <QStringList>

#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class TBorlexButton;
class TWClass_DataSequenceTypesHolder;

// Type and name of a new data sequence of an object type with data-sequence types, or the new name
// of an existing one: the name comes from a type's names, or is typed when "User-defined" is
// ticked. New design profiles also choose their depth boundaries.
class TDlg_BaseEdit_SndDSType : public TBorlexDlgForm
{
public:
    TDlg_BaseEdit_SndDSType(const QStringList& usedNames, int32_t captionTextId,
                            const TWClass_DataSequenceTypesHolder* holder,
                            TSVO_DesignProfilType designProfileType, int32_t kind, const QString& name,
                            QWidget* parent = nullptr);

    QComboBox* TypeList = nullptr;
    QComboBox* NameList = nullptr;
    QCheckBox* UserDefined = nullptr;
    QLineEdit* NameEdit = nullptr;
    TSequenceBoundaryGroup Boundaries;
    TBorlexButton* ButtonOK = nullptr;
    TBorlexButton* ButtonCancel = nullptr;

    QString Name() const;
    TSVO_DesignProfilType DesignProfileType() const;
    void accept() override;

private:
    void FillLists();
    void TypeChosen(int index);
    void NameChosen(int index);
    void UserDefinedToggled(bool ticked);

    QStringList FUsedNames;
    QString FInitialName;
    TSVO_DesignProfilType FDesignProfileType;
    std::vector<TDataSequenceTypeEntry> FTypes;
    // Set while the dialog fills its controls, so that their signals change nothing.
    bool FShowing = true;
};

// True when confirmed with a name other than the one passed in; then the name and, for a new design
// profile, the boundary kind are returned.
bool ExecuteSndDSTypeDialog(const QStringList& usedNames, int32_t captionTextId,
                            const TWClass_DataSequenceTypesHolder* holder,
                            TSVO_DesignProfilType& designProfileType, int32_t kind, QString& name,
                            QWidget* parent = nullptr);
