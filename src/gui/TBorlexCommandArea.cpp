/*
 * Keeps a list of the forms placed in the area and shows one of them while it hides the others.
 * The list holds guarded pointers, so a form deleted elsewhere turns null in it, and ShowForm and
 * RemoveForm drop such entries before they search. A resize places hidden forms too, so they
 * already fit when they come to the front. One area at a time can be registered in a static hook.
 */
#include "gui/TBorlexCommandArea.h"

#include "foundation/hooks/TBorlexHook.h"

#include <QApplication>
#include <QResizeEvent>

#include <algorithm>

namespace TBorlexCommandAreaDetail {

constinit TBorlexHook<TBorlexCommandArea> Hook(u"TBorlexCommandArea");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace TBorlexCommandAreaDetail

TBorlexCommandArea::TBorlexCommandArea(QWidget* parent) : QWidget(parent) {}

TBorlexCommandArea::~TBorlexCommandArea()
{
    // Only the registered area clears the hook, so destroying another area leaves the registration
    // alone.
    if (TBorlexCommandAreaDetail::Hook.Installed() == this)
        TBorlexCommandAreaDetail::Hook.Install(nullptr);
}

TBorlexCommandArea* TBorlexCommandArea::Installed()
{
    return TBorlexCommandAreaDetail::Hook.Installed();
}

void TBorlexCommandArea::Install(TBorlexCommandArea* area)
{
    TBorlexCommandAreaDetail::Hook.Install(area);
}

void TBorlexCommandArea::ShowForm(QWidget* form, TBorlexTransition /*transition*/, bool fill)
{
    if (!form)
        return;
    // From here on no entry is null, so the loop that hides the other forms can use them
    // unchecked.
    Prune();
    auto found = std::find_if(FForms.begin(), FForms.end(),
                              [form](const TAreaForm& entry) { return entry.Form == form; });
    if (found == FForms.end()) {
        FForms.push_back({form, fill});
        found = FForms.end() - 1;
    } else {
        found->Fill = fill;
    }
    if (form->parentWidget() != this || form->isWindow())
        form->setParent(this, Qt::Widget);
    for (const TAreaForm& entry : FForms) {
        if (entry.Form != form)
            entry.Form->hide();
    }
    FFront = form;
    Place(*found);
    form->show();
    form->raise();
}

void TBorlexCommandArea::RemoveForm(QWidget* form)
{
    Prune();
    const auto found = std::find_if(FForms.begin(), FForms.end(),
                                    [form](const TAreaForm& entry) { return entry.Form == form; });
    if (found == FForms.end())
        return;
    FForms.erase(found);
    if (FFront == form)
        FFront = nullptr;
    // The window keeps its focused control by address: one inside the form would outlive the form.
    for (QWidget* focus : {QApplication::focusWidget(), window()->focusWidget()})
        if (focus && form->isAncestorOf(focus))
            focus->clearFocus();
    form->hide();
    form->setParent(nullptr);
}

QWidget* TBorlexCommandArea::FrontForm() const
{
    // The test is whether the form would show if the area did, so the front form still counts
    // while the area itself is hidden.
    return FFront && FFront->isVisibleTo(this) ? FFront.data() : nullptr;
}

std::vector<QWidget*> TBorlexCommandArea::Forms() const
{
    std::vector<QWidget*> forms;
    for (const TAreaForm& entry : FForms) {
        if (entry.Form)
            forms.push_back(entry.Form);
    }
    return forms;
}

void TBorlexCommandArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (const TAreaForm& entry : FForms) {
        if (entry.Form)
            Place(entry);
    }
}

void TBorlexCommandArea::Place(const TAreaForm& entry)
{
    if (entry.Fill) {
        entry.Form->setGeometry(rect());
        return;
    }
    QRect centred(QPoint(), entry.Form->size());
    centred.moveCenter(rect().center());
    // A form larger than the area keeps its top left corner in view: one 500 wide in an area of
    // 300 would start near -100 and is put at 0.
    entry.Form->move(std::max(0, centred.left()), std::max(0, centred.top()));
}

void TBorlexCommandArea::Prune()
{
    std::erase_if(FForms, [](const TAreaForm& entry) { return entry.Form.isNull(); });
}
