#include "measurements/ui/inputproperties/TWFRM_InputPropertiesValues.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCaptionPanel.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertyValue.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWFRM_InputPropertiesValuesDetail {

constexpr int FirstTop = 10;
constexpr int BottomMargin = 5;
constexpr uint16_t TextNoParameters = 2251;

} // namespace TWFRM_InputPropertiesValuesDetail

TWFRM_InputPropertiesValues::TWFRM_InputPropertiesValues(QWidget* owner) : TW3PropertyFrame(owner)
{
    FLBParHint = new TBorlexLabel(FindFramePanel());
    FLBParHint->setObjectName(u"LBParHint"_s);
    FLBParHint->SetCaption(LocalizedString(TWFRM_InputPropertiesValuesDetail::TextNoParameters));
    FLBParHint->setWordWrap(true);
    FLBParHint->setGeometry(8, 8, TWFRM_InputPropertyValue::InputWidth, 40);
    SetDesignSize(TWFRM_InputPropertyValue::InputWidth + 16, 56);
}

TWFRM_InputPropertiesValues::~TWFRM_InputPropertiesValues() = default;

TWClass_InputPropertiesValues* TWFRM_InputPropertiesValues::Values() const
{
    return dynamic_cast<TWClass_InputPropertiesValues*>(GetPropertyClassObject());
}

bool TWFRM_InputPropertiesValues::Hidden(const TW3PropertyFrame* frame)
{
    const auto* value = dynamic_cast<const TWClass_InputPropertyValue*>(frame->GetPropertyClassObject());
    return value && value->DependenceUnvisible;
}

void TWFRM_InputPropertiesValues::Clear()
{
    for (TW3PropertyFrame* frame : FSubFrames) {
        frame->hide();
        frame->setParent(nullptr);
        frame->deleteLater();
    }
    FSubFrames.clear();
}

void TWFRM_InputPropertiesValues::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    using namespace TWFRM_InputPropertiesValuesDetail;
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    TWClass_InputPropertiesValues* values = Values();
    if (!values)
        return;
    TSetupGuard guard(this);
    int top = FirstTop;
    int widestLabel = 0;
    for (qsizetype i = 0; i < values->Count(); ++i) {
        TWClass_InputPropertyValue* value = values->Value(i);
        if (!value || !value->Visible || value->IsProfileValue() || value->IsParameterGroupValue())
            continue;
        const TW3PropertyFrameClass* frameClass = FrameClassRegistry().FindClass(value, nullptr);
        if (!frameClass)
            continue;
        TW3PropertyFrame* frame = CreateChildPropertySubFrame(*frameClass, FindFramePanel(), this,
                                                              u"SubFrame"_s + QString::number(i), 0, top);
        frame->SetPropertyClassObject(value, handler);
        frame->RunSetupEdits();
        frame->resize(frame->width(), frame->FindFramePanel()->height());
        top = frame->BottomEnd();
        widestLabel = std::max(widestLabel, frame->IPVLabelLength);
        if (auto* valueFrame = dynamic_cast<TWFRM_InputPropertyValue*>(frame))
            valueFrame->FValueChangeNotify = [this](TWFRM_InputPropertyValue* sender) { SubValueChanged(sender); };
        FSubFrames.push_back(frame);
    }
    IPVLabelLength = widestLabel;
    FLBParHint->setVisible(FSubFrames.empty());
    if (values->HorizontalInputProperties() && !FSubFrames.empty())
        HorAlignInputPropertyValue(widestLabel);
    values->CheckDependencies();
    RelayoutSubFrames();
}

void TWFRM_InputPropertiesValues::SubValueChanged(TW3PropertyFrame* sender)
{
    if (FValueChangeNotify)
        FValueChangeNotify(sender);
    if (TWClass_InputPropertiesValues* values = Values())
        values->CheckDependencies();
    RelayoutSubFrames();
}

void TWFRM_InputPropertiesValues::RelayoutSubFrames()
{
    using namespace TWFRM_InputPropertiesValuesDetail;
    if (FSubFrames.empty())
        return;
    int top = FirstTop;
    int width = DesignWidth();
    for (TW3PropertyFrame* frame : FSubFrames) {
        width = std::max(width, frame->width());
        if (Hidden(frame)) {
            frame->hide();
            continue;
        }
        frame->move(frame->x(), top);
        frame->show();
        top = frame->BottomEnd();
    }
    SetDesignSize(width, top + BottomMargin);
    AdjustFrameHandlerHeight();
    if (auto* panel = dynamic_cast<TBorlexPanel*>(parentWidget());
        panel && !dynamic_cast<TBorlexCaptionPanel*>(panel))
        panel->resize(panel->width(), height());
    if (TW3PropertyFrame* parent = ParentPropertyFrame())
        parent->AdjustFrameHandlerHeight();
}

int TWFRM_InputPropertiesValues::HorAlignInputPropertyValue(int maxLength)
{
    using namespace TWFRM_InputPropertiesValuesDetail;
    FLBParHint->hide();
    IPVLabelLength = maxLength;
    int width = 0;
    int top = FirstTop;
    for (TW3PropertyFrame* frame : FSubFrames) {
        width = std::max(width, frame->HorAlignInputPropertyValue(maxLength));
        if (Hidden(frame))
            continue;
        frame->move(frame->x(), top);
        top = frame->BottomEnd();
    }
    SetDesignSize(width, top + BottomMargin);
    return width;
}

void TWFRM_InputPropertiesValues::SetupEdits()
{
    TSetupGuard guard(this);
    for (TW3PropertyFrame* frame : FSubFrames)
        frame->RunSetupEdits();
}

bool TWFRM_InputPropertiesValues::FrameIsValid(bool showErrorMessage)
{
    for (TW3PropertyFrame* frame : FSubFrames) {
        if (Hidden(frame))
            continue;
        if (!frame->FrameIsValid(showErrorMessage))
            return false;
    }
    return true;
}
