#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TBorlexTreeSEP3;
class TWClass_FieldDefs;
class TWClass_Record;
class TWClass_SVQ_ClauselAttributes;
class TWClass_SVQ_ClauselTransition;
class TWClass_SVQ_ClauselTreePos;
class TWClass_SVQ_SearchDef;

// One condition of a layer query: whether a coded field of a layer holds one of the searched codes,
// restricted by where the code stands in the field's code tree, by the transitions and enumerations
// it stands in and by its attributes. Layer classifications name it as "$<id>:".
class TWClass_SVQ_Clausel : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_Clausel)

    enum : uint8_t
    {
        PropClauselID = 1,
        PropClauselName = 2,
        PropClauselField = 3,
        PropClauselDef = 4,
        PropClauselTreePos = 5,
        PropClauselTransition = 6,
        PropClauselAttributes = 7,
    };

    void InitProperties() override;
    // The name, or "not defined" without one.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 322; }
    int32_t GetHelpClassID(int /*referenceType*/) const override { return 6364; }
    // The smallest positive id no other clause of the collection uses.
    void AfterAddCollectionItem() override;
    // A name, a field, and no punctuation mark among the searched codes.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    uint16_t ClauselID() const { return GetPVWord16(PropClauselID); }
    void SetClauselID(uint16_t value) { SetPVWord16(PropClauselID, value); }
    QString ClauselName() const { return GetPVString(PropClauselName); }
    void SetClauselName(const QString& value) { SetPVString(PropClauselName, value); }
    // The coded field of the layer table that is searched.
    QString ClauselField() const { return GetPVString(PropClauselField); }
    void SetClauselField(const QString& value) { SetPVString(PropClauselField, value); }
    TWClass_SVQ_SearchDef* ClauselDef() const;
    TWClass_SVQ_ClauselTreePos* ClauselTreePos() const;
    TWClass_SVQ_ClauselTransition* ClauselTransition() const;
    TWClass_SVQ_ClauselAttributes* ClauselAttributes() const;

    bool DefIsEmpty() const;
    // Prepares the searched codes and the partner and attribute code lists.
    void Prepare();

    // Whether the field's content fieldInh holds a searched code where the restrictions allow it.
    // Needs Prepare. The caller owns tree and keeps it for every clause on the same field of the
    // same layer: rebuildTree builds it from fieldInh under the dictionary fieldDict first.
    // An empty field holds exactly for a clause without codes.
    bool ClauselTrue(TBorlexTreeSEP3& tree, const QString& fieldDict, const QString& fieldInh,
                     bool rebuildTree);
    // The index of the first of clauselDefs whose codes the record's field fieldName holds, -1 for
    // none. "ROCKNAME" is read as a SEP 3 petrography. Sets the field and the searched codes.
    int32_t ExecuteSingleClausel(const TWClass_Record& record, const TWClass_FieldDefs& fieldDefs,
                                 const QString& fieldName, const QStringList& clauselDefs);

    // Set by an evaluation before a classification runs; never stored.
    int32_t FieldNr = -1;
    QString FieldDict;
    int32_t ParamIdx = -1;
};
