#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TBorlexTreeSEP3;
class TSEP3_NodeCodeInfo;
class TWClass_Dictionary;
class TWClass_BorlexTreeNode;
class TWClass_FieldDefs;
class TWClass_Record;
class TWClass_SVQ_ClauselAttributes;
class TWClass_SVQ_ClauselTransition;
class TWClass_SVQ_ClauselTreePos;
class TWClass_SVQ_SearchDef;

// The codes of the nodes of layer values as clauses compare them (the code, its kind, quantifier
// and marker), kept by the node's text for the other layer values one evaluation matches in the
// same code tree: resolving a node against its dictionary costs more than building the tree. Only
// for a tree whose dictionaries and checks do not change while it is kept.
class TSVQ_ClauselCodes
{
public:
    TSVQ_ClauselCodes();
    ~TSVQ_ClauselCodes();
    TSVQ_ClauselCodes(const TSVQ_ClauselCodes&) = delete;
    TSVQ_ClauselCodes& operator=(const TSVQ_ClauselCodes&) = delete;

    struct TCodeNode
    {
        TWClass_BorlexTreeNode* Node;
        const TSEP3_NodeCodeInfo* Code;
    };
    // The nodes of the tree that stand for a code (or a soil colour), in tree order, with their
    // codes; found again after TreeBuilt.
    const std::vector<TCodeNode>& CodeNodes(TBorlexTreeSEP3& tree);
    // The tree was built anew.
    void TreeBuilt() { FNodesTree = nullptr; }
    // The loaded dictionary of the descriptor, looked up once for the clauses that follow.
    const TWClass_Dictionary* Dictionary(const QString& descriptor);

private:
    // The code of a node of the tree; none for a node that stands for no code.
    const TSEP3_NodeCodeInfo* Find(TBorlexTreeSEP3& tree, TWClass_BorlexTreeNode* node);

    // The codes by node text, for each dictionary and number unit of the tree.
    struct TCodes
    {
        QString Dictionary;
        int Unit;
        QHash<QString, std::shared_ptr<const TSEP3_NodeCodeInfo>> ByText;
    };
    std::vector<TCodes> FCodes;
    std::vector<TCodeNode> FNodes;
    const TBorlexTreeSEP3* FNodesTree = nullptr;
    QString FDictionaryDesc;
    const TWClass_Dictionary* FDictionary = nullptr;
    bool FDictionaryFound = false;
};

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
    // The dictionary of the searched field in the layer table of the query's object type; none
    // outside a query or for an uncoded field.
    TWClass_Dictionary* GetFldDictionary() const;
    // Prepares the searched codes and the partner and attribute code lists.
    void Prepare();

    // Whether the field's content fieldInh holds a searched code where the restrictions allow it.
    // Needs Prepare. The caller owns tree and keeps it for every clause on the same field of the
    // same layer: rebuildTree builds it from fieldInh under the dictionary fieldDict first.
    // An empty field holds exactly for a clause without codes.
    // With codes, the nodes' codes are taken from it (and kept there).
    bool ClauselTrue(TBorlexTreeSEP3& tree, const QString& fieldDict, const QString& fieldInh,
                     bool rebuildTree, TSVQ_ClauselCodes* codes = nullptr);
    // The index of the first of clauselDefs whose codes the record's field fieldName holds, -1 for
    // none. "ROCKNAME" is read as a SEP 3 petrography. Sets the field and the searched codes.
    int32_t ExecuteSingleClausel(const TWClass_Record& record, const TWClass_FieldDefs& fieldDefs,
                                 const QString& fieldName, const QStringList& clauselDefs);

    // Set by an evaluation before a classification runs; never stored.
    int32_t FieldNr = -1;
    QString FieldDict;
    int32_t ParamIdx = -1;
};
