#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class IBorlexPublicationNode;
class TWClass_Database;
class TWClass_LocalizeStrings;
class TWClass_PublicationConfig;
class TWClass_PublicationElements;

// A publication job an administrator defines once: its name and hint in several languages, an
// optional 48x48 icon, where and when it is offered, and its ordered elements. Each lives in a
// ".WPC" file of its own in the configuration folder.
class TWClass_Publication : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Publication)

    enum : uint8_t
    {
        PropWOMNameLocalizeStrings = 1,
        PropMethodIconData = 2,
        PropMethodHintLocalizeStrings = 3,
        PropConfig = 4,
        PropElements = 5,
    };

    // The node classes a publication may be offered on.
    static constexpr uint16_t ClassDatabaseNode = 1108;
    static constexpr uint16_t ClassProjectNode = 1109;
    static constexpr uint16_t ClassObjectQueryNode = 1112;
    static constexpr uint16_t ClassObjectNode = 1113;
    static constexpr uint16_t ClassMesQueryNode = 1114;
    static constexpr uint16_t ClassMesPointNode = 1115;

    void InitProperties() override;
    // "Borlex-Publication" 1.0.
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // The name in the user's language (else English, else German, else the first), "untitled"
    // when there is none.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 492; }

    TWClass_LocalizeStrings* WOMNameLocalizeStrings() const;
    TWClass_LocalizeStrings* MethodHintLocalizeStrings() const;
    TWClass_PublicationConfig* Config() const;
    TWClass_PublicationElements* Elements() const;
    // The hint in the user's language.
    QString MethodHint() const;
    // Whether a 48x48 icon is stored.
    bool HasMethodIcon() const;
    // The stored icon; a null image when none is stored or it does not read as PNG.
    QImage GetMethodIconImage() const;
    // Stores the PNG bytes as the icon when they are a picture of exactly 48x48 pixels; false (and
    // the icon unchanged) for another size. Bytes that are no picture raise the image error naming
    // the source.
    bool SetMethodIconPNG(const QByteArray& png, const QString& sourceName);
    void MethodIconImageClear();
    static constexpr int MethodIconSize = 48;
    // Whether an element closes the database: the run's window then closes after it.
    bool CloseDatabaseAfterExecute() const;

    // Whether the publication is offered on the node: loaded, listed for the node's class, on an
    // open database for a database node, and the database meets every condition line.
    bool CheckPublicationConditions(TWClass_Database* database, IBorlexPublicationNode& node) const;

    // The full path of its file.
    QString FileName;
    // The error text when its file failed to load; empty otherwise.
    QString LoadException;
};
