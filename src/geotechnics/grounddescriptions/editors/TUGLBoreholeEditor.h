#pragma once

#include <QString>
#include <QStringList>
#include <QList>

class TWClass_UGL_Borehole;
class TWClass_UGL_Conf_DescriptionType;
class TWClass_UGL_Conf_Standard;

// One row of a borehole description's list of coding standards: its text and what choosing it
// binds (a description type, or a standard; neither for the row of a standard kept from before).
struct TUGLBoreholeChoice
{
    QString Text;
    TWClass_UGL_Conf_Standard* Standard = nullptr;
    TWClass_UGL_Conf_DescriptionType* DescriptionType = nullptr;
};

// The rules of a borehole description's page: which standards or description types it may be
// bound to, the question before the layers go, and whether the page may be left.
class TUGLBoreholeEditor
{
public:
    explicit TUGLBoreholeEditor(TWClass_UGL_Borehole* borehole);

    // Description types are chosen where the configuration has any, or where there is none.
    bool DescriptionTypeMode() const;
    // The rows of the list and the one shown (-1 for none). In description-type mode a standard
    // still bound comes first, and a type another description of the same object uses is left out.
    QList<TUGLBoreholeChoice> Choices() const;
    int SelectedIndex(const QList<TUGLBoreholeChoice>& choices) const;
    // The row chosen: false when nothing changed (the kept standard's row, or the question whether
    // the layers may go was declined). Without the system option to change standards freely, a
    // description holding layers or samples loses every layer (its samples stay).
    bool Choose(const TUGLBoreholeChoice& choice);
    // A configuration with description types needs one chosen.
    bool IsValid() const;

private:
    void Apply(const TUGLBoreholeChoice& choice);

    TWClass_UGL_Borehole* FBorehole;
};
