#pragma once

#include <QList>
#include <QString>

class TWClass_UGL_Conf_GroundType;
class TWClass_UGL_GroundType;

// The rules of the page of a described ground type: the configured ground types of its standard
// to choose from, and the question before filled values are dropped by a change.
class TUGLGroundTypeEditor
{
public:
    explicit TUGLGroundTypeEditor(TWClass_UGL_GroundType* groundType);

    QList<TWClass_UGL_Conf_GroundType*> Choices() const;
    int SelectedIndex(const QList<TWClass_UGL_Conf_GroundType*>& choices) const;
    // The configured ground type chosen: false when declined (filled values the new type does not
    // describe would go) or nothing changed. Values the new type does not describe go, and every
    // property of the new type is there afterwards.
    bool Choose(const TWClass_UGL_Conf_GroundType& chosen);
    // The enclosing sub-layer or layer looks at its text after a change of the ground type.
    void CheckCalcDescription();

private:
    TWClass_UGL_GroundType* FGroundType;
};
