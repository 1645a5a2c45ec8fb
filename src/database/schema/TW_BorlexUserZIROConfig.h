#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

class TWClass_StringList;

// The web-portal settings of a program user: the portal password and the name=value parameters
// that the portal link of a database takes.
//
// The password is kept in the scrambled form the users file has always held, because the file is
// shared between installations; the scrambling hides it from a glance at the file and protects
// nothing. It is never shown, written to a log or trace, or put into an error text.
class TWClass_BorlexUserZIROConfig : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexUserZIROConfig)

    enum : uint8_t
    {
        PropZIROPassword = 1,
        PropZIROParams = 2,
    };

    void InitProperties() override;
    // "Web-Portal settings".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 190; }

    // The stored (scrambled) form.
    QString ZIROPassword() const { return GetPVString(PropZIROPassword); }
    void SetZIROPassword(const QString& stored) { SetPVString(PropZIROPassword, stored); }
    QString DecodedZIROPassword() const;
    void SetDecodedZIROPassword(const QString& password);
    // name=value lines.
    TWClass_StringList* ZIROParams() const;

    // The link text with the password placeholder "$%WebPortalPassword$" (any case) replaced by
    // the password, then every "$%name$" of a parameter line by its value.
    QString AssignZIROParams(const QString& text) const;
    // Appends the names of the parameters.
    void AddGISParamNames(QStringList& list) const;
};
