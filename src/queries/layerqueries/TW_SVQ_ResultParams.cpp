/*
 * Sets up the three stored properties of a result formula and fills parameter values into a
 * formula passed in by the caller.
 */
#include "queries/layerqueries/TW_SVQ_ResultParams.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_SVQ_ResultParams, TW_Borlex)

void TWClass_SVQ_ResultParams::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord32>(PropResultGUID);
    InitProperty<TW_PropertyString>(PropResultExpression);
    InitProperty<TW_PropertyString>(PropResultParams);
}

QString TWClass_SVQ_ResultParams::GetUserClassName() const
{
    return LocalizedString(4523);
}

// The lines are applied in order to the same text, so a value that itself contains "$other$" is
// resolved by a later line. With the line "d=2,5" the formula "$D$*3" becomes "2.5*3".
QString TWClass_SVQ_ResultParams::SubstituteParams(const QString& formula) const
{
    QString text = formula;
    for (QString line : ResultParams().split(u'\n')) {
        // Text with Windows line ends would otherwise leave a carriage return at the end of the
        // value.
        if (line.endsWith(u'\r'))
            line.chop(1);
        const qsizetype equals = line.indexOf(u'=');
        const QString name = equals < 0 ? QString() : line.left(equals);
        QString value = equals < 0 ? QString() : line.mid(equals + 1);
        value.replace(u',', u'.');
        text.replace(u'$' + name + u'$', value, Qt::CaseInsensitive);
    }
    return text;
}
