#pragma once
// The main window's controls as the window tests reach them: a typed pointer
// to each, found once by its object name. This is the one place in the tests
// that knows those names; a control that is missing, named twice or of
// another type stops the test at once with what was found instead.

#include "image_canvas.h"
#include "interval_timer.h"
#include "main_window.h"
#include "scroll_bar.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QString>

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

struct MainWindowControls {
    explicit MainWindowControls(MainWindow& mainWindow)
    {
        find(mainWindow, field, "field");
        find(mainWindow, negativeElectrode, "negativeElectrode");
        find(mainWindow, positiveElectrode, "positiveElectrode");
        find(mainWindow, voltageBar, "voltageBar");
        find(mainWindow, speedBar, "speedBar");
        find(mainWindow, runButton, "runButton");
        find(mainWindow, regenerateButton, "regenerateButton");
        find(mainWindow, resetButton, "resetButton");
        find(mainWindow, measureBox, "measureBox");
        find(mainWindow, voltageCaption, "voltageCaption");
        find(mainWindow, voltageValue, "voltageValue");
        find(mainWindow, speedCaptionTop, "speedCaptionTop");
        find(mainWindow, speedCaptionBottom, "speedCaptionBottom");
        find(mainWindow, speedValue, "speedValue");
        find(mainWindow, timeCaption, "timeCaption");
        find(mainWindow, timeValue, "timeValue");
        find(mainWindow, passedCaption, "passedCaption");
        find(mainWindow, passedValue, "passedValue");
        find(mainWindow, rateCaption, "rateCaption");
        find(mainWindow, rateValue, "rateValue");
        find(mainWindow, teamLabel, "teamLabel");
        find(mainWindow, websiteLabel, "websiteLabel");
        find(mainWindow, paceTimer, "paceTimer");
    }

    // The metal, and the electrode panels on its right and left.
    ImageCanvas* field = nullptr;
    ImageCanvas* negativeElectrode = nullptr;
    ImageCanvas* positiveElectrode = nullptr;

    // The settings.
    ScrollBar* voltageBar = nullptr;
    ScrollBar* speedBar = nullptr;
    QPushButton* runButton = nullptr;
    QPushButton* regenerateButton = nullptr;
    QPushButton* resetButton = nullptr;
    QCheckBox* measureBox = nullptr;

    // Captions and readouts.
    QLabel* voltageCaption = nullptr;
    QLabel* voltageValue = nullptr;
    QLabel* speedCaptionTop = nullptr;
    QLabel* speedCaptionBottom = nullptr;
    QLabel* speedValue = nullptr;
    QLabel* timeCaption = nullptr;
    QLabel* timeValue = nullptr;
    QLabel* passedCaption = nullptr;
    QLabel* passedValue = nullptr;
    QLabel* rateCaption = nullptr;
    QLabel* rateValue = nullptr;
    QLabel* teamLabel = nullptr;
    QLabel* websiteLabel = nullptr;

    // The timer that passes real time to the session's time base.
    IntervalTimer* paceTimer = nullptr;

    // Every control that is a widget, in one order for every window.
    std::vector<QWidget*> widgets() const
    {
        return {field,          negativeElectrode, positiveElectrode, voltageBar,    speedBar,
                runButton,      regenerateButton,  resetButton,       measureBox,    voltageCaption,
                voltageValue,   speedCaptionTop,   speedCaptionBottom, speedValue,   timeCaption,
                timeValue,      passedCaption,     passedValue,       rateCaption,   rateValue,
                teamLabel,      websiteLabel};
    }

private:
    template <class Control>
    static void find(MainWindow& mainWindow, Control*& member, const char* name)
    {
        const QList<QObject*> named = mainWindow.findChildren<QObject*>(QString::fromLatin1(name));
        if (named.size() != 1)
            throw std::logic_error("the main window holds " + std::to_string(named.size()) + " objects named "
                                   + name + ", not one");
        member = qobject_cast<Control*>(named.front());
        if (member == nullptr)
            throw std::logic_error(std::string("the main window's ") + name + " is a "
                                   + named.front()->metaObject()->className() + ", not a "
                                   + Control::staticMetaObject.className());
    }
};

// How a control reads in a failure message.
inline std::string nameOf(const QObject* control)
{
    return control != nullptr ? control->objectName().toStdString() : std::string("(none)");
}

// A control in a test's table, by the member of MainWindowControls that holds
// it, so that one table serves any window and may mix controls of several
// types, each seen as a Base.
template <class Base = QWidget>
class ControlAccessor {
public:
    template <class Control>
        requires std::is_base_of_v<Base, Control>
    ControlAccessor(Control* MainWindowControls::*member)
        : reach_([member](const MainWindowControls& controls) -> Base* { return controls.*member; })
    {
    }

    Base* operator()(const MainWindowControls& controls) const { return reach_(controls); }

private:
    std::function<Base*(const MainWindowControls&)> reach_;
};

// The text a label or a button shows; empty for any other widget.
inline QString textOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return {};
}
