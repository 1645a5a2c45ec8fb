#pragma once

#include "gui/TW3PropertyFrame.h"

class QTreeWidgetItem;
class TBorlexCBDropDownList;
class TBorlexCxTreeList;
class TBorlexEdit;
class TBorlexLabel;
class TBorlexListBox;
class TWClass_TableDescription;
class TWClass_TableStructure;

// The frame of one table structure: descriptor, display name, table type, layer-description
// language, investigation type, the option bits and the object types that use the table.
class TWFRM_TableStructure : public TW3PropertyFrame
{
public:
    explicit TWFRM_TableStructure(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    // A descriptor used twice is refused (5532); a renamed descriptor is passed on to the object
    // types of the system definitions.
    bool FrameIsValid(bool showErrorMessage) override;

    // The table types offered, in list order.
    static const std::vector<uint16_t>& OfferedTableTypes();
    // The captions of the option bits 0 to 13.
    static const QStringList& OptionCaptions();

    TBorlexEdit* EdDesc() const { return FEdDesc; }
    TBorlexEdit* EdTabName() const { return FEdTabName; }
    TBorlexEdit* EdInvestigationType() const { return FEdInvestigationType; }
    TBorlexCBDropDownList* DdlType() const { return FDdlType; }
    TBorlexCBDropDownList* DdlLanguageType() const { return FDdlLanguageType; }
    TBorlexCxTreeList* OptionsList() const { return FOptionsList; }
    TBorlexListBox* ObjectTypesList() const { return FObjectTypes; }
    QTreeWidgetItem* OptionNode(int bit) const;
    const QString& OldDesc() const { return FOldDesc; }

private:
    TWClass_TableStructure* Structure() const;
    TWClass_TableDescription* Description() const;
    void UpdateInvestigationTypeEdit();
    void OnNodeCheckChangedOptions(QTreeWidgetItem* node);

    QString FOldDesc;
    TBorlexEdit* FEdDesc = nullptr;
    TBorlexEdit* FEdTabName = nullptr;
    TBorlexEdit* FEdInvestigationType = nullptr;
    TBorlexCBDropDownList* FDdlType = nullptr;
    TBorlexCBDropDownList* FDdlLanguageType = nullptr;
    TBorlexCxTreeList* FOptionsList = nullptr;
    TBorlexListBox* FObjectTypes = nullptr;
};
