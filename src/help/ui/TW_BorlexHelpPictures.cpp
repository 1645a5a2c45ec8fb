/*
 * Builds a topic's window offscreen and returns its picture, or a null image when there is none.
 * GetControlClassImage asks the frame registry first and turns to the command table when that
 * gives a null image. Either route makes a temporary widget, switches it to its help mode, grabs
 * the whole of it or one named panel, and destroys it on return.
 */
#include "help/ui/TW_BorlexHelpPictures.h"

#include "commands/TW_MethodClasses.h"
#include "commands/TW_MethodHandler.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexMethodForm.h"
#include "gui/TBorlexPanel.h"
#include "gui/TW3PropertyFrame.h"
#include "help/TW_BorlexHelp.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace TWBorlexHelpPicturesDetail {

// Without a frame panel the frame is pictured 225 x 225.
constexpr int PlainFrameSize = 225;

// QWidget::grab renders the widget with its children even when it was never shown, and the
// resulting QImage does not depend on the widget's life.
QImage Grabbed(QWidget& widget)
{
    return widget.grab().toImage();
}

// The class name of a frame class reference (its type name as the compiler writes it).
QString FrameClassName(const TW3PropertyFrameClass& frameClass)
{
    // The demangled text comes from malloc, hence std::free as the deleter. "8TW3Frame" becomes
    // "TW3Frame"; when demangling fails, the raw name is compared instead.
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(frameClass.Name, nullptr, nullptr, &status), &std::free);
    return QString::fromLatin1(status == 0 && name ? name.get() : frameClass.Name);
}

} // namespace TWBorlexHelpPicturesDetail

QImage TW_BorlexHelpPictures::GetControlClassImage(const TW_BorlexHelp& topic)
{
    if (topic.HelpCtrlClass.isEmpty())
        return {};
    // A window that fails to make itself shows no picture: the topic's text is shown all the same.
    try {
        QImage picture = GetFrameBitMap(topic.HelpCtrlClass, topic.HelpCtrlClassMode, topic.HelpCtrlPanel);
        // A null image stands for an unknown class as well as for a panel the frame lacks. An
        // exception skips this second attempt and ends in the handler below.
        if (picture.isNull())
            picture = GetFormBitMap(topic.HelpCtrlClass, topic.HelpCtrlClassMode, topic.HelpCtrlPanel);
        return picture;
    } catch (const std::exception&) {
        return {};
    }
}

QImage TW_BorlexHelpPictures::GetFrameBitMap(const QString& frameClass, uint8_t /*mode*/,
                                             const QString& panel)
{
    using namespace TWBorlexHelpPicturesDetail;
    const TW3PropertyFrameClass* frameType = nullptr;
    for (const TBorlexFrameClass& entry : FrameClassRegistry().Entries())
        if (entry.TheFrame && FrameClassName(*entry.TheFrame) == frameClass) {
            frameType = entry.TheFrame;
            break;
        }
    if (!frameType || !frameType->Create)
        return {};
    // A plain window that never reaches the screen holds the frame.
    auto form = std::make_unique<QWidget>();
    form->setAttribute(Qt::WA_DontShowOnScreen);
    TW3PropertyFrame* frame = frameType->Create(form.get());
    frame->setObjectName(u"PropFrame"_s);
    // Frames know one help mode: the illustrative state.
    frame->SetHelpCtrlClassMode(true);
    frame->move(0, 0);
    // Frame and form both take the panel's size, so the grabbed form has no margin around it.
    // Without a panel the frame keeps its own size.
    if (TBorlexPanel* framePanel = frame->FindFramePanel()) {
        frame->resize(framePanel->size());
        form->resize(framePanel->size());
    } else {
        form->resize(PlainFrameSize, PlainFrameSize);
    }
    form->show();
    if (!panel.isEmpty()) {
        // A missing panel gives a null image here, whereas GetFormBitMap falls back to the whole
        // form.
        TBorlexPanel* part = frame->FindPanel(panel);
        return part ? Grabbed(*part) : QImage();
    }
    return Grabbed(*form);
}

QImage TW_BorlexHelpPictures::GetFormBitMap(const QString& formClass, uint8_t mode, const QString& panel)
{
    using namespace TWBorlexHelpPicturesDetail;
    const TW3_MethodReferenzes& records = BorlexMethodReferenzes();
    const TMethodFormCreator* creator = nullptr;
    // The search ends at the first creator found, not at the first matching record.
    for (qsizetype i = 0; i < records.Count() && !creator; ++i) {
        const TW3_MethodReferenz* record = records.At(i);
        if (record && !record->MethodPlugin && record->WindowClassName == formClass)
            creator = BorlexMethodHandler().FindMethodVCLForm(record->MethodIdent);
    }
    if (!creator || !*creator)
        return {};
    std::unique_ptr<TBorlexMethodForm> form((*creator)());
    if (!form)
        return {};
    form->setAttribute(Qt::WA_DontShowOnScreen);
    form->SetHelpCtrlClassMode(mode);
    if (!panel.isEmpty())
        if (TBorlexPanel* part = form->FindPanel(panel))
            return Grabbed(*part);
    return Grabbed(*form);
}
