#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_CompListField;
class TWClass_CompListFields;
class TWClass_CompListGroup;
class TWClass_StringList;

// One comparison list (one class of limits, for example class II of a regulation): one limit per
// parameter. It is exchanged as a text headed "[COMPLIST]" with the group name, the list name,
// status and short name, then one line per limit:
//   NAME=limit[unit];factor|factor|;~formula~
class TWClass_CompList : public TW_Borlex
{
    BORLEX_CLASS(TWClass_CompList)

    enum : uint8_t
    {
        PropListName = 1,
        PropShort = 2,
        PropStand = 3,
        PropCompListFields = 4,
        PropFormeln_Unused = 5,
        PropOptions = 6,
    };

    static constexpr char16_t FileHeader[] = u"[COMPLIST]";

    void InitProperties() override;
    void AfterComplete() override;
    // The list name, text 6954 "List" when it is empty.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 145; }
    bool CollectionCompareItemID(TWVariant& id) const override;
    // While the limits differ from the counterpart's.
    bool GetDisplayCompareFrame() const override;
    // 6936 without a name, 5668 for a name another list of the collection has (ignoring case).
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    QString ListName() const { return GetPVString(PropListName); }
    void SetListName(const QString& name) { SetPVString(PropListName, name); }
    QString Short() const { return GetPVString(PropShort); }
    void SetShort(const QString& name) { SetPVString(PropShort, name); }
    QString Stand() const { return GetPVString(PropStand); }
    void SetStand(const QString& status) { SetPVString(PropStand, status); }
    TWClass_CompListFields* CompListFields() const;
    TWClass_StringList* Formeln_Unused() const;
    uint32_t Options() const { return GetPVWord32(PropOptions); }
    void SetOptions(uint32_t options) { SetPVWord32(PropOptions, options); }

    // The limit of the field (ignoring case); none.
    TWClass_CompListField* FIELD_Get(const QString& fieldName) const;
    // The descriptor of the nearest data type above; empty without one.
    QString MemberOfDatTyp() const;
    // The group that holds the list; none.
    TWClass_CompListGroup* ParentGroup() const;

    // Writes the list's text (UTF-8 with byte-order mark, CR LF) whole and atomically; nothing
    // for a list outside a group.
    void ExportToFile(const QString& fileName) const;
    // Reads a list's text: names, status and the limits of the parameters the system's data type
    // of the list knows (unreadable lines and unknown parameters are skipped); each limit carries
    // the unit of its line, the system's parameter keeps its own. A file that is no comparison
    // list is reported (7380) and changes nothing; file errors raise. Nothing for a list outside
    // a data type.
    void ImportFromFile(const QString& fileName);
};
