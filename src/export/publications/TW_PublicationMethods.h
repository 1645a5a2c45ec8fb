#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QList>
#include <QString>

#include <cstdint>

class IBorlexPublicationNode;
class TWClass_Database;
class TWClass_PublicationMethod;

// The publication methods offered for one node of the databases tree, in the order the
// publication window lists them.
class TWClass_PublicationMethods : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PublicationMethods)

    void InitProperties() override;
    // "Publish and export".
    QString GetUserClassName() const override;

    TWClass_PublicationMethod* Method(qsizetype index) const;
    // The method of the class number (a listed method not built yet by the number it stands for);
    // none.
    TWClass_PublicationMethod* FindMethod(uint16_t classNumber) const;

    // Empties the list and fills it with the built-in methods the node offers, in the order of the
    // node's questions, then with the loaded publications offered on the node. The images of the
    // methods, in list order, go to MethodImages.
    void SetupMethods(TWClass_Database* database, IBorlexPublicationNode& node);
    // The methods the window shows: a method with a user-right id of 0 or more is left out when the
    // rights of the node's database or the node's query configuration hide that id.
    QList<TWClass_PublicationMethod*> VisibleMethods() const;
    // The hint of the list's frame: "no methods" for an empty list, else "choose a method".
    QString ListHint() const;

    // The program's image index of each method, in list order; OwnIconImage for a publication that
    // brings its own icon.
    QList<int32_t> MethodImages;
    static constexpr int32_t OwnIconImage = -1;
    // The automation parameters the publication command was started with.
    QString COMParams;

private:
    IBorlexPublicationNode* FNode = nullptr;
};
