// What assistive technology learns about the window, and the keyboard alone:
// names, values and descriptions of the controls, Return on the buttons and
// the focus marks. The events that announce changes need a listening screen
// reader; the test through the accessibility bus checks them.

#include "main_window.h"

#include "main_window_controls.h"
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

// A missing interface marks the test failed but still returns null. EXPECT is used because
// ASSERT's bare return compiles only in functions that return void.
QAccessibleInterface* interfaceOf(QObject* object)
{
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(found, nullptr) << object->objectName().toStdString();
    return found;
}

// Without an interface the text comes back empty, so a check for a non-empty text fails instead of
// crashing.
QString accessibleText(QObject* object, QAccessible::Text text)
{
    QAccessibleInterface* found = interfaceOf(object);
    return found != nullptr ? found->text(text) : QString();
}

class AccessibilityTest : public ::testing::Test {
protected:
    QString description(QWidget* picture) { return accessibleText(picture, QAccessible::Description); }

    // Frames then run only when a test asks for one; no mouse is used, so no
    // control is hovered or takes the focus.
    void stopFrames() { controls.runButton->click(); }

    // Key tests need this first, since QApplication::focusWidget() names a widget only while a
    // window of the application is active. The ASSERT leaves just this helper: after a failure the
    // calling test still goes on.
    void showActive()
    {
        mainWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    }

    // Searches children at every depth but not the window itself. The test is on the Tab bit, so
    // Qt::StrongFocus and Qt::WheelFocus count, while Qt::ClickFocus and Qt::NoFocus do not.
    QList<QWidget*> focusableControls()
    {
        QList<QWidget*> found;
        for (QWidget* widget : mainWindow.findChildren<QWidget*>())
            if (widget->focusPolicy() & Qt::TabFocus)
                found.append(widget);
        return found;
    }

    // Must stay declared before the controls, which are looked up in it: members are built in this
    // order and destroyed in reverse.
    MainWindow mainWindow;
    const MainWindowControls controls{mainWindow};
};

// ---- Names, values and descriptions ---------------------------------------

TEST_F(AccessibilityTest, EveryFocusableControlHasANameAndADescription)
{
    const QList<QWidget*> focusable = focusableControls();
    // The exact count keeps the loop from passing on an empty list. They are as many as the stops
    // in the Tab test's order below, so a new control that takes Tab changes both places.
    ASSERT_EQ(focusable.size(), 6);
    for (QWidget* widget : focusable) {
        SCOPED_TRACE(widget->objectName().toStdString());
        // Trimmed, so that a name of blanks alone counts as missing.
        EXPECT_FALSE(accessibleText(widget, QAccessible::Name).trimmed().isEmpty());
        EXPECT_FALSE(accessibleText(widget, QAccessible::Description).trimmed().isEmpty());
    }
}

TEST_F(AccessibilityTest, ScrollBarsTellTheirSettingApartAndGiveTheValueWithItsUnit)
{
    QObject* voltage = controls.voltageBar;
    QObject* speed = controls.speedBar;
    EXPECT_NE(accessibleText(voltage, QAccessible::Name), accessibleText(speed, QAccessible::Name));
    EXPECT_EQ(interfaceOf(voltage)->role(), QAccessible::ScrollBar);
    EXPECT_EQ(interfaceOf(speed)->role(), QAccessible::ScrollBar);

    using C = MainWindowControls;
    struct Case {
        // A pointer to member, so that the table names a control without needing the fixture's
        // object; controls.*c.bar resolves it for the current window.
        ScrollBar* C::*bar;
        int value;
        const char* text;
    };
    const Case cases[] = {
        {&C::voltageBar, 0, "0 V"},
        {&C::voltageBar, 40, "40 V"},
        {&C::voltageBar, 100, "100 V"},
        {&C::speedBar, 1, "1"},
        {&C::speedBar, 5, "5"},
    };
    for (const Case& c : cases) {
        ScrollBar* bar = controls.*c.bar;
        SCOPED_TRACE(nameOf(bar) + " at " + std::to_string(c.value));
        bar->setValue(c.value);
        QAccessibleValueInterface* value = interfaceOf(bar)->valueInterface();
        // Stops here on null, as the lines below dereference it.
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->currentValue().toInt(), c.value);
        EXPECT_EQ(value->minimumValue().toInt(), bar->minimum());
        EXPECT_EQ(value->maximumValue().toInt(), bar->maximum());
        EXPECT_EQ(value->minimumStepSize().toInt(), 1);
        // The number alone comes from currentValue(), the spoken form from the text: 40 on the
        // voltage bar reads "40 V", while 5 on the speed bar reads "5" with no unit.
        EXPECT_EQ(accessibleText(bar, QAccessible::Value), QString::fromUtf8(c.text));
    }
}

TEST_F(AccessibilityTest, ANewValueFromAssistiveTechnologyActsAsTheUsersOwn)
{
    // With the frames stopped, the new value itself has to carry through to the world, the readout
    // and the electrode's picture; no later frame can do it instead.
    stopFrames();
    QAccessibleValueInterface* voltage = interfaceOf(controls.voltageBar)->valueInterface();
    ASSERT_NE(voltage, nullptr);
    voltage->setCurrentValue(55);
    EXPECT_EQ(controls.voltageBar->value(), 55);
    EXPECT_EQ(mainWindow.world().voltage, 55);
    EXPECT_EQ(controls.voltageValue->text(), QStringLiteral("55 V"));
    EXPECT_GT(pixels::count_of(controls.positiveElectrode->image(), pixels::kGreen), 0) << "signs drawn";

    QAccessibleValueInterface* speed = interfaceOf(controls.speedBar)->valueInterface();
    ASSERT_NE(speed, nullptr);
    speed->setCurrentValue(4);
    // The readout repeats the bar's 4, but the world holds another number for it, a hop length of
    // 5. Comparing the bar with the world directly would be wrong.
    EXPECT_EQ(mainWindow.world().hop_length, 5);
    EXPECT_EQ(controls.speedValue->text(), QStringLiteral("4"));
}

TEST_F(AccessibilityTest, ReadoutsAreLabelledByTheirCaptions)
{
    using C = MainWindowControls;
    struct Case {
        QLabel* C::*readout;
        // A list, because the speed readout has two captions, above and below, and both have to be
        // linked to it.
        std::vector<QLabel* C::*> captions;
    };
    const Case cases[] = {
        {&C::voltageValue, {&C::voltageCaption}},
        {&C::speedValue, {&C::speedCaptionTop, &C::speedCaptionBottom}},
        {&C::timeValue, {&C::timeCaption}},
        {&C::passedValue, {&C::passedCaption}},
        {&C::rateValue, {&C::rateCaption}},
    };
    // Used only for the failure message, which then lists names instead of pointers.
    const auto names = [](const std::vector<QObject*>& objects) {
        std::string named;
        for (const QObject* object : objects)
            named += " " + nameOf(object);
        return named;
    };
    for (const Case& c : cases) {
        QLabel* shown = controls.*c.readout;
        SCOPED_TRACE(nameOf(shown));
        QAccessibleInterface* readout = interfaceOf(shown);
        std::vector<QObject*> labels;
        // Asks in one direction: the objects returned are those that label the readout, not those
        // it labels.
        for (const auto& [other, relation] : readout->relations(QAccessible::Label))
            labels.push_back(other->object());
        std::vector<QObject*> expected;
        for (QLabel* C::*caption : c.captions)
            expected.push_back(controls.*caption);
        // The order of relations carries no meaning, so both sides are sorted before comparing.
        // They stay vectors, so a caption linked twice still fails.
        std::sort(labels.begin(), labels.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(labels, expected) << "labelled by" << names(labels) << " instead of" << names(expected);
        // The readout's own name stays its text, so a reader says both.
        EXPECT_EQ(readout->text(QAccessible::Name), shown->text());
    }
}

// The field's description goes on with the scene in words, which begins so.
const QString kSceneStart = QStringLiteral(" V kovu kmitá 180 atomů a pohybuje se 180 volných elektronů.");

TEST_F(AccessibilityTest, PicturesAreGraphicsThatDescribeTheVoltageAndWhileMeasuringTheReadouts)
{
    stopFrames();
    // What a picture says of the state it shows, the field's scene left out.
    const auto state = [this](QWidget* picture) {
        // The scene follows the state, so it is cut off to let endsWith() test the state: "...
        // Napětí 0 V. V kovu kmitá ..." becomes "... Napětí 0 V.". Where indexOf() gives -1 the
        // whole text is returned. Each call also checks that the field, and no other picture,
        // tells the scene.
        const QString said = description(picture);
        const qsizetype scene = said.indexOf(kSceneStart);
        EXPECT_EQ(scene >= 0, picture == controls.field) << said.toStdString();
        return scene >= 0 ? said.left(scene) : said;
    };
    QWidget* const pictures[] = {controls.field, controls.negativeElectrode, controls.positiveElectrode};
    for (QWidget* picture : pictures) {
        SCOPED_TRACE(nameOf(picture));
        QAccessibleInterface* found = interfaceOf(picture);
        EXPECT_EQ(found->role(), QAccessible::Graphic);
        EXPECT_FALSE(found->text(QAccessible::Name).isEmpty());
        EXPECT_TRUE(state(picture).endsWith(QStringLiteral("Napětí 0 V."))) << description(picture).toStdString();
    }
    // Each picture says what it shows before the state.
    EXPECT_NE(description(controls.negativeElectrode), description(controls.positiveElectrode));

    controls.voltageBar->setValue(40);
    // No frame has been asked for since the bar moved, so the description has to follow the value
    // at once.
    EXPECT_TRUE(state(controls.positiveElectrode).endsWith(QStringLiteral("Napětí 40 V.")));

    controls.measureBox->setChecked(true);
    mainWindow.forgetFramesAheadAndEditWorld([](kondrela::World& edited) { edited.elapsed = 12.3; });
    mainWindow.showNextFrame();
    // Only the time is a fixed number. The two counts are taken from the readouts, so the check is
    // that pictures and readouts agree, whatever the simulation counted.
    const QString measuring = QStringLiteral("Napětí 40 V. Čas 12.3 s, počet prošlých elektronů %1, počet elektronů za sekundu %2.")
                                  .arg(controls.passedValue->text(), controls.rateValue->text());
    for (QWidget* picture : pictures)
        EXPECT_TRUE(state(picture).endsWith(measuring))
            << nameOf(picture) << ": " << description(picture).toStdString();

    // Unticking the box has to take the readouts out of the description again, leaving the voltage
    // as its last sentence.
    controls.measureBox->setChecked(false);
    mainWindow.showNextFrame();
    EXPECT_TRUE(state(controls.field).endsWith(QStringLiteral("Napětí 40 V."))) << "the readouts stand still";
}

TEST_F(AccessibilityTest, TheFieldTellsTheSceneAndTheFollowedElectron)
{
    stopFrames();
    // endsWith() over scene and sentence together also proves that nothing follows them, so no
    // electron is told of as followed yet.
    EXPECT_TRUE(description(controls.field)
                    .endsWith(kSceneStart + QStringLiteral(" Bez napětí se elektrony pohybují neuspořádaně, "
                                                           "žádný směr nepřevládá.")))
        << description(controls.field).toStdString();
    // The sentence changes with the voltage alone, before any frame has moved an electron under
    // it.
    controls.voltageBar->setValue(40);
    EXPECT_TRUE(description(controls.field)
                    .endsWith(kSceneStart + QStringLiteral(" Elektrony se pohybují neuspořádaně a přitom se "
                                                           "posouvají ke kladné elektrodě vlevo.")))
        << "the drift not yet measured: " << description(controls.field).toStdString();
    mainWindow.followNext();
    // Only the start of the sentence is checked; what follows it is left open.
    EXPECT_TRUE(description(controls.field).contains(QStringLiteral(" Sledovaný elektron je ")))
        << description(controls.field).toStdString();
}

// ---- The keyboard ----------------------------------------------------------

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
// Qt gives the two keys different codes, and the keypad's comes with a modifier. A handler that
// knows only Key_Return, or insists on no modifiers, fails the second case.
const KeyCase kPressKeys[] = {
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"Enter on the keypad", Qt::Key_Enter, Qt::KeypadModifier},
};

TEST_F(AccessibilityTest, ReturnAndEnterPressTheFocusedButton)
{
    showActive();
    for (const KeyCase& k : kPressKeys) {
        SCOPED_TRACE(k.name);
        // Sends the key to whatever has the focus, after checking that this is the button, so the
        // press takes the path of a real key.
        auto press = [&](QPushButton* button) {
            button->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), button);
            QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
        };

        // Read anew in each pass, because the presses alternate: the first pass stops the running
        // window and the button then offers "start", the second starts it again and it offers
        // "stop".
        const bool was_running = mainWindow.world().running;
        press(controls.runButton);
        EXPECT_NE(mainWindow.world().running, was_running);
        EXPECT_EQ(controls.runButton->text(), was_running ? QStringLiteral("start") : QStringLiteral("stop"));

        // A copy, since the press changes the world that world() gives access to.
        const kondrela::World before = mainWindow.world();
        press(controls.regenerateButton);
        EXPECT_NE(std::memcmp(before.atom_x, mainWindow.world().atom_x, sizeof before.atom_x), 0) << "a new lattice";

        // Gives the reset something to clear. Showing 7 first proves that the "0" afterwards comes
        // from the press.
        mainWindow.forgetFramesAheadAndEditWorld([](kondrela::World& edited) {
            edited.passed = 7;
            edited.elapsed = 3.0;
        });
        mainWindow.showReadouts();
        ASSERT_EQ(controls.passedValue->text(), QStringLiteral("7"));
        press(controls.resetButton);
        EXPECT_EQ(mainWindow.world().passed, 0);
        EXPECT_EQ(controls.passedValue->text(), QStringLiteral("0"));
        EXPECT_EQ(controls.timeValue->text(), QStringLiteral("0"));
    }
}

TEST_F(AccessibilityTest, HeldReturnPressesOnceAndTheCheckBoxKeepsSpace)
{
    showActive();
    auto* button = controls.runButton;
    button->setFocus(Qt::TabFocusReason);
    QTest::keyPress(button, Qt::Key_Return);
    // The window starts out running, so a single press stops it, and does so on the key's way
    // down, before the release.
    ASSERT_FALSE(mainWindow.world().running);
    // The last argument marks the event as an auto-repeat, which is how Qt tells a held key from a
    // new press.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(button, &repeat);
    QApplication::sendEvent(button, &repeat);
    EXPECT_FALSE(mainWindow.world().running) << "the key's repeats while it is held press nothing";
    QTest::keyRelease(button, Qt::Key_Return);
    EXPECT_FALSE(mainWindow.world().running);

    auto* box = controls.measureBox;
    box->setFocus(Qt::TabFocusReason);
    // Return is for the push buttons only: the box must ignore it and still tick on Space.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(box->isChecked());
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_TRUE(box->isChecked());
}

// ---- Focus marks ------------------------------------------------------------

// The part of the picture where two grabs differ.
QRect changedArea(const QImage& a, const QImage& b)
{
    // Starts as a null rectangle, which |= replaces with the first differing pixel; later ones
    // widen it to the bounding box. Differences at (3, 4) and (10, 6) give 8 x 3 from (3, 4), and
    // equal pictures give an empty area. Both pictures must have the same size.
    QRect area;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                area |= QRect(x, y, 1, 1);
    return area;
}

TEST_F(AccessibilityTest, EachFocusedControlShowsAMarkWithinItselfAndNothingElseChanges)
{
    // Running frames would change the picture between two grabs and be taken for a focus mark.
    stopFrames();
    showActive();
    ASSERT_EQ(QApplication::focusWidget(), controls.voltageBar) << "the focus starts there";
    const QImage with_first_focus = mainWindow.grab().toImage();
    QApplication::focusWidget()->clearFocus();
    // The reference for every comparison below, so nothing but the focus may change in the window
    // from here on.
    const QImage without_focus = mainWindow.grab().toImage();

    const QRect first_mark = changedArea(with_first_focus, without_focus);
    EXPECT_FALSE(first_mark.isEmpty()) << "the voltage bar shows its focus from the start";
    // geometry() is in the parent's coordinates and the mark in the grab's pixels. They compare
    // directly only for controls placed straight in the window, at one pixel per unit.
    EXPECT_TRUE(controls.voltageBar->geometry().contains(first_mark));

    // Tab through the controls as a user does, from the first.
    controls.voltageBar->setFocus(Qt::OtherFocusReason);
    using C = MainWindowControls;
    // Starts after the voltage bar and ends on it, so the last Tab also checks that the focus
    // wraps round.
    const ControlAccessor<> order[] = {&C::runButton,  &C::regenerateButton, &C::speedBar,
                                       &C::measureBox, &C::resetButton,      &C::voltageBar};
    for (const ControlAccessor<>& next : order) {
        QWidget* control = next(controls);
        SCOPED_TRACE(nameOf(control));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), control) << "focus on " << nameOf(QApplication::focusWidget());
        // Compared with the picture without focus, not with the previous stop, so a mark left
        // behind on the control before would stretch the area beyond this one and fail.
        const QRect mark = changedArea(mainWindow.grab().toImage(), without_focus);
        EXPECT_FALSE(mark.isEmpty());
        EXPECT_TRUE(control->geometry().contains(mark))
            << "mark at " << mark.x() << "," << mark.y() << " " << mark.width() << "x" << mark.height();
    }
}

TEST_F(AccessibilityTest, AnUnfocusedScrollBarLooksAsTheStylesOwn)
{
    showActive();
    for (ScrollBar* bar : {controls.voltageBar, controls.speedBar}) {
        SCOPED_TRACE(nameOf(bar));
        // The two ends of the range put the handle against either side of its groove.
        for (int value : {bar->minimum(), bar->maximum()}) {
            bar->setValue(value);
            bar->clearFocus();
            // Styled as the window styles its controls.
            QWidget window;
            window.setStyleSheet(mainWindow.styleSheet());
            QScrollBar plain(Qt::Horizontal, &window);
            // Set before the value, because setValue() clamps to the range: under QScrollBar's
            // default of 0 to 99 a voltage of 100 would become 99 and the handle would stand
            // elsewhere. Range and page step together also decide the handle's length.
            plain.setRange(bar->minimum(), bar->maximum());
            plain.setPageStep(bar->pageStep());
            plain.setValue(value);
            plain.resize(bar->size());
            plain.setPalette(bar->palette());
            const QImage own = bar->grab().toImage();
            const QImage styles = plain.grab().toImage();
            EXPECT_EQ(own, styles) << "at " << value;
            // Keeps both pictures for a look by eye; a later mismatch overwrites them.
            if (own != styles) {
                own.save(QStringLiteral("/tmp/h-a11y-own.png"));
                styles.save(QStringLiteral("/tmp/h-a11y-styles.png"));
            }
        }
    }
}

} // namespace
