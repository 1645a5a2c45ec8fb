#pragma once

// The pages of depth scales, scale parameters and groundwater columns on a frame of a test graphic
// with a borehole of two layer tables, hosted as the property panel shows them.

#include "LayerTestSupport.h"
#include "PropertyFrameHost.h"
#include "TW_FakeGraphic.h"
#include "TW_TestObjectFrame.h"

#include "graphics/elements/base/TW_GraphicElementar.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexSpinEdit.h"
#include "logdata/TSVO_GWaterPics.h"
#include "logs/elements/TW_DrawDepthScale.h"
#include "logs/elements/TW_DrawGWater.h"
#include "logs/params/TW_DepthScale.h"
#include "logs/params/TW_GWater.h"
#include "logs/ui/TLogTablePage.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// An element whose parameters reach down to 12.5 m: the frame's largest depth.
class TLogPagesDepthSource : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TLogPagesDepthSource)

public:
    double GetMaxTiefeParams() const override { return 12.5; }
};

struct TLogPages
{
    TLogPages()
    {
        RegisterFrameClasses();
        Object.AddTable(QStringLiteral("LAYERS"), 2, {QStringLiteral("STRENGTH")});
        Object.AddTable(QStringLiteral("ROCK"), 2, {QStringLiteral("STRENGTH")});
        Object.Check();
        Object.Add(QStringLiteral("LAYERS"),
                   {QString(), QString(), QStringLiteral("2"), QStringLiteral("s")});
        Frame = Graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        loaded->Initialize(&Object.Object(), false, QString());
        loaded->SetHoldBorlexObjectInstance(false);
        Frame->SetFirstObject(std::move(loaded));
        DepthScale = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawDepthScale>());
        GWater = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawGWater>());
        Frame->Add(TW_Borlex::CreateRoot<TLogPagesDepthSource>());
        QApplication::setActiveWindow(&Host.Window);
    }
    // The page the panel shows for the object.
    TLogTablePage* Open(TW_Borlex* object)
    {
        Host.Handler.SetPropertyObject(object);
        QApplication::processEvents();
        QApplication::setActiveWindow(&Host.Window);
        return dynamic_cast<TLogTablePage*>(Host.Frame(0));
    }
    std::vector<uint16_t> Codes() const { return Host.ChangeCodes(); }

    LayerTestSupport::TLayerDictionaries Dictionaries;
    LayerTestSupport::TLayerObject Object;
    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    TW_TestObjectFrame* Frame = nullptr;
    TWClass_DrawDepthScale* DepthScale = nullptr;
    TWClass_DrawGWater* GWater = nullptr;
    TPropertyFrameHost Host{QSize(760, 560)};
};

// Runs the handler on the modal pop-up of the class once it shows; a pop-up the handler left
// open is cancelled.
// Waits for the pop-up through the event loop (it opens after the click's queued work).
template <class T> void OnPopUp(std::function<void(T&)> handler, int triesLeft = 200)
{
    QTimer::singleShot(5, [handler, triesLeft] {
        auto* popup = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (!popup && triesLeft > 0) {
            OnPopUp<T>(handler, triesLeft - 1);
            return;
        }
        ASSERT_NE(popup, nullptr);
        QApplication::setActiveWindow(popup);
        handler(*popup);
        if (popup->isVisible())
            popup->reject();
    });
}

// Types the text key by key into the emptied field, then Enter when asked.
inline void TypeIntoField(QWidget* field, const QString& text, bool enter = true)
{
    field->setFocus(Qt::TabFocusReason);
    QLineEdit* edit = qobject_cast<QLineEdit*>(field);
    if (!edit)
        edit = field->findChild<QLineEdit*>();
    if (edit)
        edit->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    if (enter)
        QTest::keyClick(field, Qt::Key_Return);
    QApplication::processEvents();
}

inline void ClickBox(QWidget* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QApplication::processEvents();
}

// A click into a field that opens its pop-up.
inline void ClickField(QWidget* field)
{
    QWidget* target = field->findChild<QLineEdit*>();
    QTest::mousePress(target ? target : field, Qt::LeftButton, {}, QPoint(5, 5));
    QApplication::processEvents();
    QApplication::processEvents();
}
