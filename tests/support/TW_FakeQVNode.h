#pragma once

#include "graphicswindow/hooks/IBorlexQVNode.h"

#include <QList>
#include <QPair>
#include <QString>

// An object-manager node for the quick-view tests: the objects it was given (ident, name), their
// count, its favoured layouts (not owned) and whether its command is hidden.
class TW_FakeQVNode : public IBorlexQVNode
{
public:
    void AddQVObjects(TWClass_WQResult& objects) const override;
    int32_t QVObjectCount() const override { return int32_t(Objects.size()); }
    TWClass_FavouredLayouts* QVFavouredLayouts() const override { return Favoured; }
    bool QVCommandHidden() const override { return Hidden; }

    QList<QPair<QString, QString>> Objects;
    TWClass_FavouredLayouts* Favoured = nullptr;
    bool Hidden = false;
};
