#pragma once

#include "foundation/model/IBorlexTreeColumns.h"
#include "foundation/model/TW_Borlex.h"

class TWClass_BorlexTree;
class TWClass_BorlexTreeNode;

// What one node of a parameter tree stands for: a caption, a descriptor, a unit, a chemical
// abstract service number and an image, and the field definition behind it when there is one.
class TWClass_TreeNodeData : public TW_Borlex, public IBorlexTreeColumns
{
    BORLEX_CLASS(TWClass_TreeNodeData)

    void InitProperties() override;
    // The field definition goes with a copy.
    void AssignRuntime(const TW_Borlex* source) override;
    // Name followed by Descriptor.
    TWVariant GetSortValue() const override;
    // Name, descriptor and unit; the CAS number too when there are more than three columns.
    QStringList TreeColumnTexts(int columnCount) const override;

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& name) { SetPVString(1, name); }
    QString Descriptor() const { return GetPVString(2); }
    void SetDescriptor(const QString& descriptor) { SetPVString(2, descriptor); }
    QString MesUnit() const { return GetPVString(3); }
    void SetMesUnit(const QString& unit) { SetPVString(3, unit); }
    QString SymbolCAS() const { return GetPVString(4); }
    void SetSymbolCAS(const QString& cas) { SetPVString(4, cas); }
    int32_t ImageIndex() const { return GetPVInt32(5); }
    void SetImageIndex(int32_t index) { SetPVInt32(5, index); }
    // The field definition the item stands for (not owned); none for items that stand for no field.
    TW_Borlex* FieldDef() const { return FFieldDef; }
    void SetFieldDef(TW_Borlex* fieldDef) { FFieldDef = fieldDef; }

    // A node "Name   [Descriptor]" below parentNode with the image; the node keeps a copy of
    // this item and the field definition as its data.
    TWClass_BorlexTreeNode* AddToTree(TWClass_BorlexTree* tree, TWClass_BorlexTreeNode* parentNode) const;

private:
    TW_Borlex* FFieldDef = nullptr;
};
