// What assistive technology learns about the window, and the keyboard alone:
// names, values and descriptions of the controls, Return on the buttons and
// the focus marks. The events that announce changes need a listening screen
// reader; the test through the accessibility bus checks them.

#include "main_window.h"

#include "pixels.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

QAccessibleInterface* interfaceOf(QObject* object)
{
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(found, nullptr) << object->objectName().toStdString();
    return found;
}

QString accessibleText(QObject* object, QAccessible::Text text)
{
    QAccessibleInterface* found = interfaceOf(object);
    return found != nullptr ? found->text(text) : QString();
}

class AccessibilityTest : public ::testing::Test {
protected:
    template <class Control>
    Control* control(const char* name)
    {
        auto* found = form.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QString caption(const char* label) { return control<QLabel>(label)->text(); }
    QString description(const char* picture) { return accessibleText(control<QWidget>(picture), QAccessible::Description); }

    // Frames then run only when a test asks for one; no mouse is used, so no
    // control is hovered or takes the focus.
    void stopFrames() { control<QPushButton>("runButton")->click(); }

    void showActive()
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    QList<QWidget*> focusableControls()
    {
        QList<QWidget*> found;
        for (QWidget* widget : form.findChildren<QWidget*>())
            if (widget->focusPolicy() & Qt::TabFocus)
                found.append(widget);
        return found;
    }

    MainWindow form;
};

// ---- Names, values and descriptions ---------------------------------------

TEST_F(AccessibilityTest, EveryFocusableControlHasANameAndADescription)
{
    const QList<QWidget*> focusable = focusableControls();
    ASSERT_EQ(focusable.size(), 6);
    for (QWidget* widget : focusable) {
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_FALSE(accessibleText(widget, QAccessible::Name).trimmed().isEmpty());
        EXPECT_FALSE(accessibleText(widget, QAccessible::Description).trimmed().isEmpty());
    }
}

TEST_F(AccessibilityTest, ScrollBarsTellTheirSettingApartAndGiveTheValueWithItsUnit)
{
    QObject* voltage = control<QScrollBar>("voltageBar");
    QObject* speed = control<QScrollBar>("speedBar");
    EXPECT_NE(accessibleText(voltage, QAccessible::Name), accessibleText(speed, QAccessible::Name));
    EXPECT_EQ(interfaceOf(voltage)->role(), QAccessible::ScrollBar);
    EXPECT_EQ(interfaceOf(speed)->role(), QAccessible::ScrollBar);

    struct Case {
        const char* bar;
        int value;
        const char* text;
    };
    const Case cases[] = {
        {"voltageBar", 0, "0 V"},
        {"voltageBar", 40, "40 V"},
        {"voltageBar", 100, "100 V"},
        {"speedBar", 1, "1"},
        {"speedBar", 5, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bar) + " at " + std::to_string(c.value));
        auto* bar = control<QScrollBar>(c.bar);
        bar->setValue(c.value);
        QAccessibleValueInterface* value = interfaceOf(bar)->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->currentValue().toInt(), c.value);
        EXPECT_EQ(value->minimumValue().toInt(), bar->minimum());
        EXPECT_EQ(value->maximumValue().toInt(), bar->maximum());
        EXPECT_EQ(value->minimumStepSize().toInt(), 1);
        EXPECT_EQ(accessibleText(bar, QAccessible::Value), QString::fromUtf8(c.text));
    }
}

TEST_F(AccessibilityTest, ANewValueFromAssistiveTechnologyActsAsTheUsersOwn)
{
    stopFrames();
    QAccessibleValueInterface* voltage = interfaceOf(control<QScrollBar>("voltageBar"))->valueInterface();
    ASSERT_NE(voltage, nullptr);
    voltage->setCurrentValue(55);
    EXPECT_EQ(control<QScrollBar>("voltageBar")->value(), 55);
    EXPECT_EQ(form.world().voltage, 55);
    EXPECT_EQ(caption("voltageValue"), QStringLiteral("55 V"));
    EXPECT_GT(pixels::count_of(control<ImageCanvas>("positiveElectrode")->image(), pixels::kGreen), 0) << "signs drawn";

    QAccessibleValueInterface* speed = interfaceOf(control<QScrollBar>("speedBar"))->valueInterface();
    ASSERT_NE(speed, nullptr);
    speed->setCurrentValue(4);
    EXPECT_EQ(form.world().jitter_step, 5);
    EXPECT_EQ(caption("speedValue"), QStringLiteral("4"));
}

TEST_F(AccessibilityTest, ReadoutsAreLabelledByTheirCaptions)
{
    struct Case {
        const char* readout;
        std::vector<const char*> captions;
    };
    const Case cases[] = {
        {"voltageValue", {"voltageCaption"}},
        {"speedValue", {"speedCaptionTop", "speedCaptionBottom"}},
        {"timeValue", {"timeCaption"}},
        {"passedValue", {"passedCaption"}},
        {"rateValue", {"rateCaption"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.readout);
        QAccessibleInterface* readout = interfaceOf(control<QLabel>(c.readout));
        std::vector<QObject*> labels;
        for (const auto& [other, relation] : readout->relations(QAccessible::Label))
            labels.push_back(other->object());
        std::vector<QObject*> expected;
        for (const char* name : c.captions)
            expected.push_back(control<QLabel>(name));
        std::sort(labels.begin(), labels.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(labels, expected);
        // The readout's own name stays its text, so a reader says both.
        EXPECT_EQ(readout->text(QAccessible::Name), caption(c.readout));
    }
}

TEST_F(AccessibilityTest, PicturesAreGraphicsThatDescribeTheVoltageAndWhileMeasuringTheReadouts)
{
    stopFrames();
    const char* pictures[] = {"field", "negativeElectrode", "positiveElectrode"};
    for (const char* picture : pictures) {
        SCOPED_TRACE(picture);
        QAccessibleInterface* found = interfaceOf(control<QWidget>(picture));
        EXPECT_EQ(found->role(), QAccessible::Graphic);
        EXPECT_FALSE(found->text(QAccessible::Name).isEmpty());
        EXPECT_TRUE(description(picture).endsWith(QStringLiteral("Napětí 0 V."))) << description(picture).toStdString();
    }
    // Each picture says what it shows before the state.
    EXPECT_NE(description("negativeElectrode"), description("positiveElectrode"));

    control<QScrollBar>("voltageBar")->setValue(40);
    EXPECT_TRUE(description("positiveElectrode").endsWith(QStringLiteral("Napětí 40 V.")));

    control<QCheckBox>("measureBox")->setChecked(true);
    form.world().elapsed = 12.3;
    form.showNextFrame();
    const QString measuring = QStringLiteral("Napětí 40 V. Čas 12.3 s, počet prošlých elektronů %1, počet elektronů za sekundu %2.")
                                  .arg(caption("passedValue"), caption("rateValue"));
    for (const char* picture : pictures)
        EXPECT_TRUE(description(picture).endsWith(measuring)) << picture << ": " << description(picture).toStdString();

    control<QCheckBox>("measureBox")->setChecked(false);
    form.showNextFrame();
    EXPECT_TRUE(description("field").endsWith(QStringLiteral("Napětí 40 V."))) << "the readouts stand still";
}

// ---- The keyboard ----------------------------------------------------------

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
const KeyCase kPressKeys[] = {
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"Enter on the keypad", Qt::Key_Enter, Qt::KeypadModifier},
};

TEST_F(AccessibilityTest, ReturnAndEnterPressTheFocusedButton)
{
    showActive();
    for (const KeyCase& k : kPressKeys) {
        SCOPED_TRACE(k.name);
        auto press = [&](const char* button) {
            control<QPushButton>(button)->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), control<QWidget>(button));
            QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
        };

        const bool was_running = form.world().running;
        press("runButton");
        EXPECT_NE(form.world().running, was_running);
        EXPECT_EQ(control<QPushButton>("runButton")->text(), was_running ? QStringLiteral("start") : QStringLiteral("stop"));

        const kondrela::World before = form.world();
        press("regenerateButton");
        EXPECT_NE(std::memcmp(before.atom_x, form.world().atom_x, sizeof before.atom_x), 0) << "a new lattice";

        form.world().passed = 7;
        form.world().elapsed = 3.0;
        form.showReadouts();
        ASSERT_EQ(caption("passedValue"), QStringLiteral("7"));
        press("resetButton");
        EXPECT_EQ(form.world().passed, 0);
        EXPECT_EQ(caption("passedValue"), QStringLiteral("0"));
        EXPECT_EQ(caption("timeValue"), QStringLiteral("0"));
    }
}

TEST_F(AccessibilityTest, HeldReturnPressesOnceAndTheCheckBoxKeepsSpace)
{
    showActive();
    auto* button = control<QPushButton>("runButton");
    button->setFocus(Qt::TabFocusReason);
    QTest::keyPress(button, Qt::Key_Return);
    ASSERT_FALSE(form.world().running);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(button, &repeat);
    QApplication::sendEvent(button, &repeat);
    EXPECT_FALSE(form.world().running) << "the key's repeats while it is held press nothing";
    QTest::keyRelease(button, Qt::Key_Return);
    EXPECT_FALSE(form.world().running);

    auto* box = control<QCheckBox>("measureBox");
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(box->isChecked());
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_TRUE(box->isChecked());
}

// ---- Focus marks ------------------------------------------------------------

// The part of the picture where two grabs differ.
QRect changedArea(const QImage& a, const QImage& b)
{
    QRect area;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                area |= QRect(x, y, 1, 1);
    return area;
}

TEST_F(AccessibilityTest, EachFocusedControlShowsAMarkWithinItselfAndNothingElseChanges)
{
    stopFrames();
    showActive();
    ASSERT_EQ(QApplication::focusWidget(), control<QWidget>("voltageBar")) << "the focus starts there";
    const QImage with_first_focus = form.grab().toImage();
    QApplication::focusWidget()->clearFocus();
    const QImage without_focus = form.grab().toImage();

    const QRect first_mark = changedArea(with_first_focus, without_focus);
    EXPECT_FALSE(first_mark.isEmpty()) << "the voltage bar shows its focus from the start";
    EXPECT_TRUE(control<QWidget>("voltageBar")->geometry().contains(first_mark));

    // Tab through the controls as a user does, from the first.
    control<QWidget>("voltageBar")->setFocus(Qt::OtherFocusReason);
    const char* order[] = {"runButton", "regenerateButton", "speedBar", "measureBox", "resetButton", "voltageBar"};
    for (const char* name : order) {
        SCOPED_TRACE(name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), control<QWidget>(name));
        const QRect mark = changedArea(form.grab().toImage(), without_focus);
        EXPECT_FALSE(mark.isEmpty());
        EXPECT_TRUE(control<QWidget>(name)->geometry().contains(mark))
            << "mark at " << mark.x() << "," << mark.y() << " " << mark.width() << "x" << mark.height();
    }
}

TEST_F(AccessibilityTest, AnUnfocusedScrollBarLooksAsTheStylesOwn)
{
    showActive();
    for (const char* name : {"voltageBar", "speedBar"}) {
        SCOPED_TRACE(name);
        auto* bar = control<QScrollBar>(name);
        for (int value : {bar->minimum(), bar->maximum()}) {
            bar->setValue(value);
            bar->clearFocus();
            // Styled as the window styles its controls.
            QWidget window;
            window.setStyleSheet(form.styleSheet());
            QScrollBar plain(Qt::Horizontal, &window);
            plain.setRange(bar->minimum(), bar->maximum());
            plain.setPageStep(bar->pageStep());
            plain.setValue(value);
            plain.resize(bar->size());
            plain.setPalette(bar->palette());
            const QImage own = bar->grab().toImage();
            const QImage styles = plain.grab().toImage();
            EXPECT_EQ(own, styles) << "at " << value;
            if (own != styles) {
                own.save(QStringLiteral("/tmp/h-a11y-own.png"));
                styles.save(QStringLiteral("/tmp/h-a11y-styles.png"));
            }
        }
    }
}

} // namespace
