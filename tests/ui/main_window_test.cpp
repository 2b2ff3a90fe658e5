/*
 * Drives a real main window with simulated mouse clicks, key presses and direct calls, then
 * compares its labels, pixel images and simulated world with expected values. The shared fixture
 * builds a new window and a handle to its controls for each test, so nothing set in one test
 * reaches the next through the window. Tests that need exact frames first press the stop button
 * and then ask for frames one by one, or attach a manual clock and let time pass in steps. Many of
 * them plant values in the world, show a frame or the readouts, and read the label texts back.
 * Pictures are checked by exact colour, with helpers that predict where an electron's disc hides
 * what lies beneath it and where the electrode signs stand.
 */
#include "main_window.h"

#include "cell_font.h"
#include "interval_timer.h"
#include "main_window_controls.h"
#include "manual_clock.h"
#include "pixels.h"

#include <follow.h>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <cstring>

namespace {

using namespace pixels;
using kondrela::World;

// The lattice placed from the random source's start value.
World startup_lattice()
{
    // The empty braces leave no member indeterminate, so repeated calls place the atoms from the
    // same starting state and the result can stand as the reference for a new window.
    World world{};
    kondrela::place_atoms(world);
    return world;
}

// Compares the raw bytes of the whole arrays. That includes slot 0, which the electron loops here
// skip because they count from 1, so a copied World matches but one filled only from index 1 might
// not.
bool same_electron_positions(const World& a, const World& b)
{
    return std::memcmp(a.electron_x, b.electron_x, sizeof a.electron_x) == 0
        && std::memcmp(a.electron_y, b.electron_y, sizeof a.electron_y) == 0;
}

// Whether a later electron's disc (box x - 6 to x + 5) covers the point.
bool covered_by_electron_after(const World& world, int k, int x, int y)
{
    // Discs are painted in index order, so only a higher index can hide electron k. Passing k = 0
    // tests against every electron, which is how the atoms are checked. The test uses the disc's
    // bounding box: an electron at x = 100 covers columns 94 to 105, and the box corners count as
    // covered too, which at worst skips a pixel check.
    for (int j = k + 1; j <= kondrela::kElectrons; ++j)
        if (x >= world.electron_x[j] - 6 && x <= world.electron_x[j] + 5 && y >= world.electron_y[j] - 6
            && y <= world.electron_y[j] + 5)
            return true;
    return false;
}

// Googletest constructs this fixture anew for every test, window included. The window is not shown
// here; tests that depend on keyboard focus show it themselves and wait until it is active.
class MainWindowTest : public ::testing::Test {
protected:
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Frames then run only when a test asks for one.
    void stopFrames() { click(controls.runButton); }

    // Toggles the box, so a second call unticks it. The click goes 8 pixels in from the left, onto
    // the indicator, because the middle of a wide check box can lie outside the part that reacts
    // to the mouse.
    void tickMeasurement()
    {
        auto* box = controls.measureBox;
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }

    // Returned by value, so that tests can hold one picture and compare it with a later one. The
    // same holds for the two panel pictures below.
    QImage field() { return controls.field->image(); }
    QImage rightPanel() { return controls.negativeElectrode->image(); }
    QImage leftPanel() { return controls.positiveElectrode->image(); }

    // Has to stay above the controls member: members are initialised in order of declaration, and
    // the controls are looked up in a finished window.
    MainWindow mainWindow;
    const MainWindowControls controls{mainWindow};
};

// ---- The window as laid out ----------------------------------------------

TEST_F(MainWindowTest, WindowHasItsTitleFixedSizeAndPlace)
{
    EXPECT_EQ(mainWindow.windowTitle(), QStringLiteral("Kondrela kovů"));
    EXPECT_EQ(mainWindow.size(), QSize(1014, 631));
    // Equal minimum and maximum sizes are what makes the window fixed, so both are checked besides
    // the current size.
    EXPECT_EQ(mainWindow.minimumSize(), QSize(1014, 631));
    EXPECT_EQ(mainWindow.maximumSize(), QSize(1014, 631));
    EXPECT_EQ(mainWindow.pos(), QPoint(15, 9));
}

// Checks labels and buttons against one table and the two scroll bars against a second one, since
// the bars have a range and steps instead of a text and a font. The geometry of the field and the
// panels follows at the end.
TEST_F(MainWindowTest, ControlsStandWhereTheyAreLaidOutInTheirFonts)
{
    using C = MainWindowControls;
    struct Expected {
        ControlAccessor<> control;
        QRect geometry;  // a label's width follows its text
        // Null where the wording is not pinned down; the test then asks only that some text is
        // shown.
        const char* text;
        int font_pixels;
        bool bold;
        QRgb color;      // 1 for the desktop's text colour
    };
    // Works as a marker because no row expects the real colour 0x000001.
    constexpr QRgb text = 1;
    const Expected table[] = {
        {&C::voltageCaption, {40, 8, 58, 20}, "napětí:", 16, true, 0x000080},
        {&C::voltageValue, {248, 8, 51, 20}, "0 V", 16, true, 0x000080},
        {&C::speedCaptionTop, {320, 8, 50, 13}, "Rychlost", 11, true, text},
        {&C::speedCaptionBottom, {320, 24, 58, 13}, "elektronů:", 11, true, text},
        {&C::speedValue, {528, 8, 57, 20}, "1", 16, true, text},
        {&C::runButton, {768, 8, 75, 25}, "Stop", 13, true, text},
        {&C::regenerateButton, {856, 8, 97, 25}, "Generování", 13, true, 0x800000},
        {&C::timeCaption, {56, 568, 37, 20}, "čas:", 16, true, 0x000080},
        {&C::timeValue, {104, 568, 57, 20}, "0", 16, true, 0x800000},
        {&C::rateCaption, {176, 568, 234, 20}, "počet elektronů za sekundu:", 16, true, 0x000080},
        {&C::rateValue, {416, 568, 67, 20}, "0", 16, true, 0xff0000},
        {&C::passedCaption, {56, 600, 211, 20}, "počet prošlých elektronů:", 16, true, 0x000080},
        {&C::passedValue, {272, 600, 67, 20}, "0", 16, true, 0x800000},
        {&C::measureBox, {352, 600, 161, 17}, "Zapnout měření", 16, true, 0x800000},
        {&C::resetButton, {544, 592, 97, 25}, "Vynulovat", 16, true, 0xff0000},
        {&C::teamLabel, {896, 584, 104, 13}, nullptr, 11, false, 0x008080},
        {&C::websiteLabel, {888, 600, 118, 16}, nullptr, 13, true, 0x008080},
    };
    // The mask drops the alpha byte that QColor::rgb() sets, so 0xff000080 becomes 0x000080 and
    // can be compared with the table.
    const QRgb desktop_text = mainWindow.palette().color(QPalette::WindowText).rgb() & 0xffffff;
    for (const Expected& e : table) {
        QWidget* widget = e.control(controls);
        SCOPED_TRACE(nameOf(widget));
        EXPECT_EQ(widget->pos(), e.geometry.topLeft());
        EXPECT_EQ(widget->height(), e.geometry.height());
        QString shown;
        QPalette::ColorRole role = QPalette::WindowText;
        // Anything in the table that is not a label has to be a QAbstractButton, since the result
        // of the second cast is used without a null check. For labels the table's width is not
        // compared, as it depends on the fonts installed; the size hint takes its place.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            shown = label->text();
            EXPECT_EQ(widget->width(), widget->sizeHint().width()) << "sized to its text";
            EXPECT_TRUE(widget->autoFillBackground()) << "opaque";
        } else {
            shown = qobject_cast<QAbstractButton*>(widget)->text();
            EXPECT_EQ(widget->width(), e.geometry.width());
            // The colour role differs by widget: push buttons are checked under ButtonText, while
            // labels and the check box keep WindowText.
            if (qobject_cast<QPushButton*>(widget))
                role = QPalette::ButtonText;
        }
        if (e.text != nullptr)
            EXPECT_EQ(shown, QString::fromUtf8(e.text));
        else
            EXPECT_FALSE(shown.isEmpty());
        EXPECT_EQ(widget->font().family(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(widget->font().pixelSize(), e.font_pixels);
        EXPECT_EQ(widget->font().bold(), e.bold);
        EXPECT_EQ(widget->palette().color(role).rgb() & 0xffffff, e.color == text ? desktop_text : e.color);
    }

    struct Bar {
        // A pointer to a member of the controls, so one loop can serve both bars. In
        // controls.*b.member the plain dot binds tighter, so b.member is read first and then
        // applied to controls.
        ScrollBar* C::*member;
        QRect geometry;
        int minimum, maximum, value;
    };
    for (const Bar& b :
         {Bar{&C::voltageBar, {104, 8, 137, 20}, 0, 100, 0}, Bar{&C::speedBar, {384, 8, 137, 20}, 1, 5, 1}}) {
        const ScrollBar* bar = controls.*b.member;
        SCOPED_TRACE(nameOf(bar));
        EXPECT_EQ(bar->geometry(), b.geometry);
        EXPECT_EQ(bar->orientation(), Qt::Horizontal);
        EXPECT_EQ(bar->minimum(), b.minimum);
        EXPECT_EQ(bar->maximum(), b.maximum);
        EXPECT_EQ(bar->value(), b.value);
        EXPECT_EQ(bar->singleStep(), 1);
        EXPECT_EQ(bar->pageStep(), 1);
    }

    // The field spans columns 48 to 968, the left panel 0 to 48 and the right panel 968 to 1016.
    // Each panel therefore shares one column with the field, and the window, 1014 wide, ends at
    // column 1013.
    EXPECT_EQ(controls.field->geometry(), QRect(48, 40, 921, 521));
    EXPECT_EQ(controls.negativeElectrode->geometry(), QRect(968, 40, 49, 521));
    EXPECT_EQ(controls.positiveElectrode->geometry(), QRect(0, 40, 49, 521));
    EXPECT_EQ(controls.paceTimer->interval(), 10) << "asks for the time once a frame interval";
}

// The panels lie over the field's edge columns, so their border lines show
// there, and the right panel's last three columns are cut off.
TEST_F(MainWindowTest, PanelsLieOverTheFieldsEdgeColumns)
{
    // Grabbing renders the window with its child widgets in their stacking order, so this sees
    // which widget wins in the shared columns; the separate images of field and panels could not
    // show that.
    const QImage window = mainWindow.grab().toImage();
    for (int y = 40; y < 561; ++y) {
        // An assertion that ends the test, so a missing border line gives one message instead of
        // one for each of the 521 rows.
        ASSERT_EQ(rgb(window, 48, y), kBlack) << y;
        ASSERT_EQ(rgb(window, 968, y), kBlack) << y;
    }
    const World lattice = startup_lattice();
    // Atom positions are relative to the field, hence the offset of 48 and 40, the field's corner
    // in the window. The blue pixel shows that the field itself is part of the grabbed picture.
    EXPECT_EQ(rgb(window, 48 + lattice.atom_x[3][4], 40 + lattice.atom_y[3][4]), kBlue);
}

TEST_F(MainWindowTest, TabOrderRunsFromTheVoltageToTheResetButton)
{
    mainWindow.show();
    // Without an active window the application has no focus widget, and the key clicks below would
    // have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    using C = MainWindowControls;
    // The voltage bar is listed again at the end to check that the chain closes: one more Tab
    // after the reset button returns to the start.
    const ControlAccessor<> order[] = {&C::voltageBar, &C::runButton,  &C::regenerateButton, &C::speedBar,
                                       &C::measureBox, &C::resetButton, &C::voltageBar};
    EXPECT_EQ(QApplication::focusWidget(), order[0](controls)) << "focus starts on the voltage";
    for (std::size_t n = 1; n < std::size(order); ++n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[n](controls))
            << "expected " << nameOf(order[n](controls)) << ", focus on " << nameOf(QApplication::focusWidget());
    }
}

// ---- Creation ------------------------------------------------------------

TEST_F(MainWindowTest, AfterCreationTheReadoutsAreZeroAndTheAnimationReady)
{
    EXPECT_EQ(controls.voltageValue->text(), QStringLiteral("0 V"));
    EXPECT_EQ(controls.speedValue->text(), QStringLiteral("1"));
    EXPECT_EQ(controls.timeValue->text(), QStringLiteral("0"));
    EXPECT_EQ(controls.passedValue->text(), QStringLiteral("0"));
    EXPECT_EQ(controls.rateValue->text(), QStringLiteral("0"));
    // The capital letter belongs to the state before the first click. After that the button
    // alternates between "start" and "stop" in lower case, as the stop and resume test expects.
    EXPECT_EQ(controls.runButton->text(), QStringLiteral("Stop"));
    EXPECT_FALSE(controls.measureBox->isChecked());
    EXPECT_TRUE(controls.paceTimer->isEnabled());

    const World& world = mainWindow.world();
    EXPECT_EQ(world.voltage, 0);
    // The hop length is the speed bar's value plus one, so the initial speed 1 gives 2.
    EXPECT_EQ(world.hop_length, 2);
    EXPECT_TRUE(world.running);
    EXPECT_EQ(world.circuit_closed, 0);
    EXPECT_EQ(world.elapsed, 0.0);
    EXPECT_EQ(world.passed, 0);
}

TEST_F(MainWindowTest, AfterCreationTheFieldShowsTheStartupLatticeAndNoElectron)
{
    const World lattice = startup_lattice();
    EXPECT_EQ(std::memcmp(mainWindow.world().atom_x, lattice.atom_x, sizeof lattice.atom_x), 0);
    EXPECT_EQ(std::memcmp(mainWindow.world().atom_y, lattice.atom_y, sizeof lattice.atom_y), 0);

    const QImage image = field();
    for (int column = 0; column < kondrela::kColumns; ++column) {
        for (int row = 0; row < kondrela::kRows; ++row) {
            SCOPED_TRACE(testing::Message() << "atom " << column << ", " << row);
            const int x = lattice.atom_x[column][row];
            const int y = lattice.atom_y[column][row];
            // A disc in the box from x - 10 to x + 9: blue inside, its outline
            // on the box's first and last columns.
            EXPECT_EQ(rgb(image, x, y), kBlue);
            EXPECT_EQ(rgb(image, x - 10, y), kBlack);
            EXPECT_EQ(rgb(image, x + 9, y), kBlack);
            // An atom may touch the left edge: with x = 10 its outline lies on column 0 and the
            // pixel before it would be column -1, outside the picture.
            if (x - 11 >= 0) {
                EXPECT_EQ(rgb(image, x - 11, y), kWhite);
            }
            EXPECT_EQ(rgb(image, x + 10, y), kWhite);
        }
    }
    EXPECT_EQ(count_of(image, kRed), 0) << "electrons appear with the first frame";
    // The three counts have to add up to the whole picture. A single pixel of another shade, such
    // as one from smoothed edges, would break the sum.
    EXPECT_EQ(count_of(image, kWhite) + count_of(image, kBlue) + count_of(image, kBlack),
              image.width() * image.height());
}

TEST_F(MainWindowTest, TheStartupLatticeIsTheSameAtEveryStartTheElectronsAreNot)
{
    // Built without a seed, like the fixture's window. The pictures can still be equal because
    // electrons are not drawn before the first frame; the difference shows only in the stored
    // positions.
    MainWindow second;
    EXPECT_EQ(field(), MainWindowControls(second).field->image());
    EXPECT_FALSE(same_electron_positions(mainWindow.world(), second.world()));
}

// ---- The frame -----------------------------------------------------------

TEST_F(MainWindowTest, AFrameDrawsTheMovedElectronsRedOverBlueAtomsOnWhite)
{
    stopFrames();
    // A copy, not a reference: simulating one frame on it predicts the positions without touching
    // the window. The window must then reach the same positions in its own next frame, which
    // requires that the copy carries everything the simulation step depends on.
    World expected = mainWindow.world();
    kondrela::simulate_frame(expected);

    // Draws a frame although the run button has stopped them, which is what lets the stopped tests
    // advance by exactly one.
    mainWindow.showNextFrame();
    const World& world = mainWindow.world();
    ASSERT_TRUE(same_electron_positions(world, expected));

    const QImage image = field();
    for (int k = 1; k <= kondrela::kElectrons; ++k) {
        const int x = world.electron_x[k];
        const int y = world.electron_y[k];
        // Electrons may lie outside the picture or under a later disc; their centre pixel says
        // nothing about them then, so they are left out.
        if (image.rect().contains(x, y) && !covered_by_electron_after(world, k, x, y)) {
            EXPECT_EQ(rgb(image, x, y), kRed) << "electron " << k;
        }
    }
    for (int column = 0; column < kondrela::kColumns; ++column) {
        for (int row = 0; row < kondrela::kRows; ++row) {
            const int x = world.atom_x[column][row];
            const int y = world.atom_y[column][row];
            // Index 0 makes the helper look at all electrons, since they are all painted over the
            // atoms.
            if (!covered_by_electron_after(world, 0, x, y)) {
                EXPECT_EQ(rgb(image, x, y), kBlue) << "atom " << column << ", " << row;
            }
        }
    }
    EXPECT_GT(count_of(image, kWhite), image.width() * image.height() / 2);
    EXPECT_EQ(count_of(image, kWhite) + count_of(image, kBlue) + count_of(image, kBlack) + count_of(image, kRed),
              image.width() * image.height());
}

TEST_F(MainWindowTest, FramesRunOnTheirOwnWhileTheWindowIsUp)
{
    const QImage before = field();
    // Waiting runs the event loop, and only there can the pace timer fire. The 2000 ms are an
    // upper limit: the wait ends as soon as the picture changes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return field() != before; }, 2000));
    EXPECT_GT(count_of(field(), kRed), 0);
}

// A screen of 60 pictures a second gets no more from the window: of the
// timer's ticks every 10 ms about six in ten draw, and each draws the frame
// and readouts due at its moment, as a window drawing at every tick shows
// them at that tick.
TEST(MainWindowPictures, OneADisplayIntervalShowingTheFrameDueThen)
{
    // In microseconds, the unit in which the manual clock counts, while its step() takes
    // milliseconds.
    constexpr std::int64_t kDisplayInterval = 16'667;  // 60 Hz
    // The same seed in both windows gives them the same electrons, so any difference between the
    // pictures comes from when they are drawn.
    MainWindow atDisplay(nullptr, 3u);
    MainWindow atEveryTick(nullptr, 3u);
    // The clocks have to be attached before the display interval is set. The ManualClock
    // constructor sets the interval to 0, meaning a picture at every step, and would undo the 60
    // Hz setting if it came later.
    ManualClock displayClock(atDisplay);
    ManualClock everyTickClock(atEveryTick);
    atDisplay.setDisplayInterval(kDisplayInterval);
    const MainWindowControls shown(atDisplay);
    const MainWindowControls reference(atEveryTick);
    for (auto* window : {&atDisplay, &atEveryTick}) {
        MainWindowControls controls(*window);
        // Full voltage with the measurement ticked keeps the time, count and rate in play, so the
        // comparison covers readouts that change and not just the field.
        controls.voltageBar->setValue(100);
        QTest::mouseClick(controls.measureBox, Qt::LeftButton, {}, QPoint(8, controls.measureBox->height() / 2));
    }
    QImage before = shown.field->image();
    int pictures = 0;
    for (int tick = 1; tick <= 300; ++tick) {
        displayClock.step(kondrela::kFrameIntervalMs);
        everyTickClock.step(kondrela::kFrameIntervalMs);
        const QImage now = shown.field->image();
        // An unchanged picture means this window did not draw at this tick. The reference did move
        // on, so comparing the two here would fail; they have to agree only at ticks where this
        // one has drawn.
        if (now == before)
            continue;
        ++pictures;
        before = now;
        ASSERT_EQ(now, reference.field->image()) << "tick " << tick;
        for (auto readout : {&MainWindowControls::timeValue, &MainWindowControls::passedValue, &MainWindowControls::rateValue})
            ASSERT_EQ((shown.*readout)->text(), (reference.*readout)->text()) << "tick " << tick;
    }
    // 300 ticks of 10 ms are 3,000,000 microseconds, and the integer division by 16,667 gives 179.
    // The tolerance of one allows 178 to 180 pictures, depending on how the first and last
    // interval fall.
    EXPECT_NEAR(pictures, 3'000'000 / kDisplayInterval, 1) << "pictures in 3 s";
}

// ---- The electrode panels ------------------------------------------------

struct SignRows {
    // Has to be declared first, because the initialisers of the other three fields use it.
    int scale;
    int cell_height;
    int minus_x;  // cell left on the right panel
    int plus_x;   // cell left on the left panel

    // Expected cell layout for a voltage, in integer arithmetic. At 100 V the scale is 100 / 8 + 1
    // = 13, the cell height 3 * 13 + 30 = 69, the minus cell starts at 20 - 6 = 14 and the plus
    // cell at 20 - 13 = 7.
    explicit SignRows(int voltage)
        : scale(voltage / 8 + 1)
        , cell_height(3 * scale + 30)
        , minus_x(20 - scale / 2)
        , plus_x(20 - scale)
    {
    }
    // Signs are counted from 1 and stand 55 rows apart. At 100 V the first cell starts at row 55 -
    // 13 - 40 = 2 and the ninth at 442.
    int top(int k) const { return 55 * k - scale - 40; }
};

// Green ink, solid or blended with the white cell behind it.
bool is_ink(QRgb c)
{
    // Blending green over white keeps red and blue equal and green at or above them. A pixel
    // halfway, about 128, 192, 128, passes with a difference of 64, and the slack of 2 absorbs
    // rounding. Black fails on the last condition, so the border line never counts as ink.
    const int r = qRed(c);
    const int g = qGreen(c);
    const int b = qBlue(c);
    return c != kWhite && std::abs(r - b) <= 2 && g >= r && g - r <= 128 + 2 && g >= 128 - 2;
}

// Everything but the panel's border column is white or green ink.
void expect_only_ink_besides_the_border(const QImage& panel, int border_x)
{
    for (int y = 0; y < panel.height(); ++y) {
        // A failed assertion in a helper leaves only the helper; the calling test records the
        // failure and carries on with its next check.
        ASSERT_EQ(rgb(panel, border_x, y), kBlack) << "border at row " << y;
        for (int x = 0; x < panel.width(); ++x)
            if (x != border_x && rgb(panel, x, y) != kWhite) {
                ASSERT_TRUE(is_ink(rgb(panel, x, y))) << x << ", " << y << ": " << std::hex << rgb(panel, x, y);
            }
    }
}

// A sign stands in the middle of its cell's width: where the cell begins
// shows in where the ink is centred.
int cell_middle(const QString& sign, int cell_height, int cell_x)
{
    // Takes the advance width from the font this machine really provides, so the expected middle
    // follows the installed fonts instead of a fixed number.
    const QFontMetrics metrics(cellFont(QStringLiteral("times"), cell_height, true));
    return cell_x + metrics.horizontalAdvance(sign) / 2;
}

// Checks nine signs in one panel: each has ink inside its own cell, centred and partly solid,
// looks like the first one, and the rows above the first and below the last cell hold no ink.
void expect_signs(const QImage& panel, const QString& sign, const SignRows& rows, int cell_x)
{
    QImage first_sign;
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(testing::Message() << "sign " << k);
        // Capped at the 55 rows between two signs. A taller cell reaches into the next one, and
        // its lower rows could then contain the next sign's ink.
        const QRect cell(cell_x, rows.top(k), panel.width() - cell_x, std::min(rows.cell_height, 55));
        // Searches the full width of the panel, not just the cell, so ink that strays to the left
        // of the cell is found and fails the containment check.
        const QRect ink = area_where(panel, QRect(0, rows.top(k), panel.width(), cell.height()), is_ink);
        ASSERT_FALSE(ink.isNull());
        EXPECT_TRUE(cell.contains(ink)) << "ink at " << ink.x() << ", " << ink.y();
        EXPECT_NEAR(ink.center().x(), cell_middle(sign, rows.cell_height, cell_x), 2);
        EXPECT_GT(count_where(panel, ink, [](QRgb c) { return c == kGreen; }), 0) << "solid green inside";
        // Every sign shows whole and alike, 55 pixels below the one before,
        // also where the cells overlap.
        const QImage sign_picture = panel.copy(QRect(0, rows.top(k), panel.width(), rows.cell_height));
        // The first sign becomes the pattern for the other eight. The compared piece is the whole
        // cell, so at 100 V its last 69 - 55 = 14 rows also lie in the following cell, and a cell
        // painted over its neighbour's sign would show as a difference.
        if (k == 1)
            first_sign = sign_picture;
        else
            EXPECT_EQ(sign_picture, first_sign);
    }
    // At 100 V this is 442 + 69 = 511, which leaves rows 511 to 520 of the panel to be free of
    // ink.
    const int below_last_cell = rows.top(9) + rows.cell_height;
    EXPECT_TRUE(area_where(panel, QRect(0, below_last_cell, panel.width(), 521), is_ink).isNull());
    EXPECT_TRUE(area_where(panel, QRect(0, 0, panel.width(), rows.top(1)), is_ink).isNull());
}

TEST_F(MainWindowTest, ElectrodePanelsFollowTheVoltage)
{
    auto* voltage = controls.voltageBar;
    // The order matters as much as the values: going from 100 to 0 checks that old signs are
    // erased, and ending on 100 and 0 repeats that after smaller signs. The steps 1, 8 and 64 give
    // scales 1, 2 and 9. At 9 the cell height is 57, the first to exceed the spacing of 55, so
    // neighbouring cells begin to overlap.
    for (const int volts : {100, 0, 1, 8, 64, 100, 0}) {
        SCOPED_TRACE(testing::Message() << volts << " V");
        voltage->setValue(volts);
        const QImage right = rightPanel();
        const QImage left = leftPanel();
        // The border is the column facing the field: the first one of the right panel, the last
        // one, 48, of the left.
        expect_only_ink_besides_the_border(right, 0);
        expect_only_ink_besides_the_border(left, 48);
        if (volts == 0) {
            // 48 is the panel's width of 49 less the border column, so with no voltage everything
            // beside the border has to be white.
            EXPECT_EQ(count_of(right, kWhite), 48 * 521) << "no sign";
            EXPECT_EQ(count_of(left, kWhite), 48 * 521) << "no sign";
            continue;
        }
        const SignRows rows(volts);
        EXPECT_EQ(mainWindow.world().sign_scale, rows.scale);
        expect_signs(right, QStringLiteral("-"), rows, rows.minus_x);
        expect_signs(left, QStringLiteral("+"), rows, rows.plus_x);
    }
}

TEST_F(MainWindowTest, FramesLeaveThePanelsAlone)
{
    stopFrames();
    controls.voltageBar->setValue(40);
    const QImage right = rightPanel();
    const QImage left = leftPanel();
    // Neither a new frame nor newly generated metal may repaint the panels; both are tried here
    // against the pictures taken at 40 V.
    mainWindow.showNextFrame();
    click(controls.regenerateButton);
    EXPECT_EQ(rightPanel(), right);
    EXPECT_EQ(leftPanel(), left);
}

// ---- The handlers --------------------------------------------------------

TEST_F(MainWindowTest, RightArrowOnTheFocusedVoltageBarAppliesOneVolt)
{
    mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    ASSERT_EQ(QApplication::focusWidget(), controls.voltageBar);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(controls.voltageBar->value(), 1);
    EXPECT_EQ(controls.voltageValue->text(), QStringLiteral("1 V"));
    EXPECT_EQ(mainWindow.world().voltage, 1);
    EXPECT_EQ(mainWindow.world().circuit_closed, 1);
    EXPECT_GT(count_of(rightPanel(), kGreen), 0);
    EXPECT_GT(count_of(leftPanel(), kGreen), 0);
}

TEST_F(MainWindowTest, VoltageChangeRestartsTheMeasurementButLeavesItsReadouts)
{
    stopFrames();
    mainWindow.forgetFramesAheadAndEditWorld([](World& edited) {
        // Planted so that the rate has a fraction: 5 electrons in 2.0 s are 2.5 a second, and the
        // label is expected to show 2.
        edited.passed = 5;
        edited.elapsed = 2.0;
    });
    const World& world = mainWindow.world();
    mainWindow.showReadouts();

    auto* voltage = controls.voltageBar;
    QTest::keyClick(voltage, Qt::Key_Right);
    EXPECT_EQ(controls.voltageValue->text(), QStringLiteral("1 V"));
    EXPECT_EQ(world.circuit_closed, 1);
    EXPECT_EQ(world.passed, 0);
    EXPECT_EQ(world.elapsed, 0.0);
    // The labels still show the old measurement although the world is already back at zero. The
    // voltage handler resets the figures but does not rewrite these three texts.
    EXPECT_EQ(controls.passedValue->text(), QStringLiteral("5"));
    EXPECT_EQ(controls.rateValue->text(), QStringLiteral("2"));
    EXPECT_EQ(controls.timeValue->text(), QStringLiteral("2"));

    QTest::keyClick(voltage, Qt::Key_Left);
    EXPECT_EQ(controls.voltageValue->text(), QStringLiteral("0 V"));
    EXPECT_EQ(world.circuit_closed, 0);
    EXPECT_EQ(count_of(rightPanel(), kGreen), 0);

    // Already at 0: the position stays, so the handler does not run.
    mainWindow.forgetFramesAheadAndEditWorld([](World& edited) { edited.elapsed = 3.0; });
    QTest::keyClick(voltage, Qt::Key_Left);
    // The planted 3.0 would have been zeroed by a restart, so finding it intact proves that the
    // handler did not run.
    EXPECT_EQ(world.elapsed, 3.0);

    QTest::keyClick(voltage, Qt::Key_End);
    EXPECT_EQ(controls.voltageValue->text(), QStringLiteral("100 V"));
    EXPECT_EQ(world.voltage, 100);
}

TEST_F(MainWindowTest, SpeedBarSetsTheHopLength)
{
    auto* speed = controls.speedBar;
    QTest::keyClick(speed, Qt::Key_End);
    EXPECT_EQ(controls.speedValue->text(), QStringLiteral("5"));
    // Again the bar's value plus one: End gives 5 and a hop of 6, one step back gives 4 and 5,
    // Home gives 1 and 2.
    EXPECT_EQ(mainWindow.world().hop_length, 6);
    QTest::keyClick(speed, Qt::Key_Left);
    EXPECT_EQ(controls.speedValue->text(), QStringLiteral("4"));
    EXPECT_EQ(mainWindow.world().hop_length, 5);
    QTest::keyClick(speed, Qt::Key_Home);
    EXPECT_EQ(controls.speedValue->text(), QStringLiteral("1"));
    EXPECT_EQ(mainWindow.world().hop_length, 2);
}

TEST_F(MainWindowTest, StopKeepsTheLastFrameAndStartResumes)
{
    ManualClock clock(mainWindow);
    auto* button = controls.runButton;
    // A voltage above 0 closes the circuit, without which the clock checked further down would
    // stand still.
    QTest::keyClick(controls.voltageBar, Qt::Key_End);
    tickMeasurement();
    clock.step(100);
    click(controls.runButton);
    EXPECT_EQ(button->text(), QStringLiteral("start"));
    EXPECT_FALSE(mainWindow.world().running);
    // The timer keeps firing while the animation is stopped, because the measured time still has
    // to advance.
    EXPECT_TRUE(controls.paceTimer->isEnabled());
    const QImage stopped = field();
    const double elapsed = mainWindow.world().elapsed;
    // A hundred steps of 10 ms, which have to add one second to the elapsed time and leave the
    // picture as it is.
    clock.run(1000);
    EXPECT_EQ(field(), stopped);
    EXPECT_NEAR(mainWindow.world().elapsed, elapsed + 1.0, 1e-9) << "the clock goes on";

    // Moves the start away from the regular 10 ms grid. If the frames kept their old rhythm, the
    // first one would come 5 ms after the start; the steps of 9 and then 1 ms show that the
    // interval is counted from the click.
    clock.step(5);
    click(controls.runButton);
    EXPECT_EQ(button->text(), QStringLiteral("stop"));
    EXPECT_TRUE(mainWindow.world().running);
    clock.step(9);
    EXPECT_EQ(field(), stopped) << "the first frame comes a whole frame interval after the start";
    clock.step(1);
    EXPECT_NE(field(), stopped);
}

TEST_F(MainWindowTest, RegenerationWhileStoppedShowsNewMetalAtOnceAndStaysStopped)
{
    ManualClock clock(mainWindow);
    stopFrames();
    // Puts electrons on the field first, so that the picture before the regeneration is an
    // ordinary frame and not the start picture with bare atoms.
    mainWindow.showNextFrame();
    const QImage before = field();
    const QString passed = controls.passedValue->text();

    click(controls.regenerateButton);
    const QImage after = field();
    EXPECT_NE(after, before);
    const World& world = mainWindow.world();
    for (int k = 1; k <= kondrela::kElectrons; ++k) {
        const int x = world.electron_x[k];
        const int y = world.electron_y[k];
        if (after.rect().contains(x, y) && !covered_by_electron_after(world, k, x, y)) {
            EXPECT_EQ(rgb(after, x, y), kRed) << "electron " << k;
        }
    }
    // One sample atom stands for the lattice. Its centre is either blue or hidden by an electron,
    // and both are accepted since the new positions are random.
    EXPECT_EQ(rgb(after, world.atom_x[9][5], world.atom_y[9][5]) == kBlue
                  || covered_by_electron_after(world, 0, world.atom_x[9][5], world.atom_y[9][5]),
              true);
    EXPECT_EQ(controls.runButton->text(), QStringLiteral("start"));
    EXPECT_FALSE(mainWindow.world().running);
    EXPECT_EQ(controls.passedValue->text(), passed);

    clock.run(1000);
    EXPECT_EQ(field(), after) << "the picture stays while stopped";
}

TEST_F(MainWindowTest, ResetZeroesTheReadoutsAtOnceEvenWhileStopped)
{
    stopFrames();
    mainWindow.forgetFramesAheadAndEditWorld([](World& edited) {
        edited.passed = -7;
        edited.elapsed = 2.0;
        edited.circuit_closed = 1;
    });
    const World& world = mainWindow.world();
    mainWindow.showReadouts();
    EXPECT_EQ(controls.passedValue->text(), QStringLiteral("-7"));
    // The fraction is cut off towards zero: -7 in 2.0 s is -3.5 and shows as -3, not -4. A
    // negative count is a valid reading here.
    EXPECT_EQ(controls.rateValue->text(), QStringLiteral("-3"));
    EXPECT_EQ(controls.timeValue->text(), QStringLiteral("2"));

    click(controls.resetButton);
    EXPECT_EQ(controls.passedValue->text(), QStringLiteral("0"));
    EXPECT_EQ(controls.rateValue->text(), QStringLiteral("0"));
    EXPECT_EQ(controls.timeValue->text(), QStringLiteral("0"));
    EXPECT_EQ(world.passed, 0);
    EXPECT_EQ(world.elapsed, 0.0);
    // The reset clears the figures only. The circuit stays closed, so time goes on being counted
    // from zero.
    EXPECT_EQ(world.circuit_closed, 1);
}

// ---- Measurement ---------------------------------------------------------

TEST_F(MainWindowTest, TickingMeasuresUntickingFreezesTheReadouts)
{
    stopFrames();
    const World& world = mainWindow.world();
    tickMeasurement();
    ASSERT_TRUE(controls.measureBox->isChecked());
    EXPECT_EQ(world.circuit_closed, 0) << "the box is read by the frame";

    // Edited after the tick and before the frame, because it is the frame that reads the box,
    // closes the circuit and writes the labels.
    mainWindow.forgetFramesAheadAndEditWorld([](World& edited) { edited.elapsed = 12.3; });
    mainWindow.showNextFrame();
    EXPECT_EQ(world.circuit_closed, 1);
    EXPECT_EQ(controls.timeValue->text(), QStringLiteral("12.3"));
    // Computed from the world after the frame and not from fixed numbers, as electrons may have
    // passed during that very frame.
    const kondrela::Readouts shown = kondrela::readouts(world, ".");
    EXPECT_EQ(controls.passedValue->text(), QString::fromStdString(shown.passed));
    EXPECT_EQ(controls.rateValue->text(), QString::fromStdString(shown.rate));

    // This second call unticks the box. The next frame then zeroes the figures in the world but
    // leaves the labels alone, so 12.3 remains visible instead of the planted 20.
    tickMeasurement();
    mainWindow.forgetFramesAheadAndEditWorld([](World& edited) { edited.elapsed = 20.0; });
    mainWindow.showNextFrame();
    EXPECT_EQ(world.elapsed, 0.0);
    EXPECT_EQ(world.passed, 0);
    EXPECT_EQ(world.circuit_closed, 1) << "only the voltage opens the circuit";
    EXPECT_EQ(controls.timeValue->text(), QStringLiteral("12.3")) << "frozen";
    EXPECT_EQ(controls.passedValue->text(), QString::fromStdString(shown.passed));

    tickMeasurement();
    mainWindow.showNextFrame();
    EXPECT_EQ(controls.timeValue->text(), QStringLiteral("0"));
    // With an elapsed time of 0 there is nothing to divide by, and the rate label repeats the
    // count.
    EXPECT_EQ(controls.rateValue->text(), controls.passedValue->text()) << "no clock tick yet: the rate is the count";
}

// The readouts change nearly every frame and are measured the quick way;
// each must still end up exactly as wide as its size hint, from short texts
// to long ones and back (a label left too wide would show stale digits).
TEST_F(MainWindowTest, ReadoutsStayAsWideAsTheirTextsAsTheyChange)
{
    stopFrames();
    tickMeasurement();
    struct Reading {
        double elapsed;
        std::int64_t passed;
    };
    // Ordered so that the texts both grow and shrink: the longest reading is followed by a very
    // short one, and a negative count adds a minus sign.
    const Reading readings[] = {{0.1, 0}, {12.3, 4567}, {99999.9, 123456789}, {0.2, 7}, {1234.5, -98}, {0, 0}};
    for (const Reading& reading : readings) {
        mainWindow.forgetFramesAheadAndEditWorld([&reading](World& edited) {
            edited.elapsed = reading.elapsed;
            edited.passed = reading.passed;
        });
        mainWindow.showNextFrame();
        for (const QLabel* label : {controls.timeValue, controls.passedValue, controls.rateValue}) {
            EXPECT_EQ(label->width(), label->sizeHint().width())
                << nameOf(label) << " showing " << label->text().toStdString();
        }
    }
}

TEST_F(MainWindowTest, ClockRunsWhileTheCircuitIsClosedEvenWhenStopped)
{
    ManualClock clock(mainWindow);
    stopFrames();
    // With no voltage and the box unticked the circuit is open, so the 250 ms must not be counted.
    clock.step(250);
    EXPECT_EQ(mainWindow.world().elapsed, 0.0) << "open circuit";

    QTest::keyClick(controls.voltageBar, Qt::Key_Right);
    clock.step(200);
    EXPECT_NEAR(mainWindow.world().elapsed, 0.2, 1e-9);
    // The world already holds 0.2 s, but with the animation stopped no frame has come to write it
    // into the label.
    EXPECT_EQ(controls.timeValue->text(), QStringLiteral("0")) << "no frame, no readout";
}

// The time readout in the separator of the user's locale, read at start and
// again when the application is told the locale changed.
TEST_F(MainWindowTest, TimeReadoutUsesTheLocalesDecimalSeparator)
{
    struct Case {
        double seconds;
        const char* full_stop;
        const char* comma;
    };
    // Whole seconds are shown without decimals, so 1.0 and 0.0 read the same under both
    // separators; only 0.1 and 12.3 tell them apart.
    const Case cases[] = {{0.1, "0.1", "0,1"}, {1.0, "1", "1"}, {12.3, "12.3", "12,3"}, {0.0, "0", "0"}};
    stopFrames();
    tickMeasurement();
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(".")) << "the tests run in the C locale";
    EXPECT_EQ(mainWindow.decimalSeparator(), QStringLiteral("."));

    // Needs the ticked box and the stopped frames set up above: the requested frame writes the
    // time only while measuring, and no other frame may come between the edit and the reading.
    auto shown_for = [this](double seconds) {
        mainWindow.forgetFramesAheadAndEditWorld([seconds](World& edited) { edited.elapsed = seconds; });
        mainWindow.showNextFrame();
        return controls.timeValue->text();
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown_for(c.seconds), QString::fromLatin1(c.full_stop)) << c.seconds;

    // Changing the default locale does not notify anyone by itself, so the event that the platform
    // would send is sent by hand.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    EXPECT_EQ(mainWindow.decimalSeparator(), QStringLiteral(","));
    for (const Case& c : cases)
        EXPECT_EQ(shown_for(c.seconds), QString::fromLatin1(c.comma)) << c.seconds;

    // The default locale belongs to the whole process. Without putting it back, later tests would
    // read times with a comma. The checks since the change do not end the test on failure, so this
    // line is reached even then.
    QLocale::setDefault(QLocale::system());
    QCoreApplication::sendEvent(qApp, &change);
    EXPECT_EQ(mainWindow.decimalSeparator(), QStringLiteral("."));
}

// Run once in the tests' C locale and once with a Czech environment, where
// the build names the separator the environment should give.
TEST_F(MainWindowTest, TimeReadoutStartsWithTheSeparatorOfTheEnvironment)
{
    const QString separator = QLocale::system().decimalPoint();
    const QByteArray named = qgetenv("KONDRELA_EXPECTED_SEPARATOR");
    // The variable is empty or unset in the plain run, and the check is skipped. When it is set,
    // it guards against a system locale that was not installed or not picked up, which would make
    // the rest pass without testing the comma.
    if (!named.isEmpty()) {
        ASSERT_EQ(separator, QString::fromUtf8(named));
    }
    EXPECT_EQ(mainWindow.decimalSeparator(), separator);

    stopFrames();
    tickMeasurement();
    mainWindow.forgetFramesAheadAndEditWorld([](World& edited) { edited.elapsed = 0.1; });
    mainWindow.showNextFrame();
    EXPECT_EQ(controls.timeValue->text(), QStringLiteral("0") + separator + QStringLiteral("1"));
}

} // namespace

namespace {

constexpr QRgb kFollowedYellow = 0xffdc00;

TEST_F(MainWindowTest, AClickFollowsAnElectronTheKeysGoOnAndLetGoAndTheFieldComesBack)
{
    // Stopped frames keep the positions in the world equal to those in the picture, so a click
    // aimed by the former hits the electron drawn in the latter.
    stopFrames();
    mainWindow.showNextFrame();
    mainWindow.show();
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    const QImage unmarked = field();
    const World& world = mainWindow.world();
    int k = 1;
    // Covers x from 12 to 908 and y from 12 to 508, a margin of 12 pixels on every side of the 921
    // by 521 field. The marker then lies wholly inside the picture and its pixels can be counted.
    while (!QRect(12, 12, 897, 497).contains(world.electron_x[k], world.electron_y[k]))
        ++k;
    // Asked of the follow code itself, because two electrons may stand on the same point and the
    // one chosen need not be k.
    const int picked = kondrela::ElectronFollow::nearest(world, world.electron_x[k], world.electron_y[k]);

    QTest::mouseClick(controls.field, Qt::LeftButton, {}, QPoint(world.electron_x[k], world.electron_y[k]));
    ASSERT_EQ(mainWindow.session().followed_electron(), picked);
    const QImage marked = field();
    EXPECT_EQ(rgb(marked, world.electron_x[picked], world.electron_y[picked]), kFollowedYellow);
    EXPECT_EQ(rgb(marked, world.electron_x[picked] + 8, world.electron_y[picked]), kBlack) << "the thick ring";
    // A disc of radius 6 has 113 pixels whose offsets satisfy dx * dx + dy * dy <= 36. The exact
    // count also requires that no other electron is painted over the marked one.
    EXPECT_EQ(count_of(marked, kFollowedYellow), 113) << "a disc of radius 6, nothing else yellow";

    QTest::keyClick(&mainWindow, Qt::Key_F);
    // The next number, wrapping from the last electron to 1: for the last one the remainder is 0,
    // and adding 1 gives the first.
    EXPECT_EQ(mainWindow.session().followed_electron(), picked % kondrela::kElectrons + 1);
    QTest::keyClick(&mainWindow, Qt::Key_Escape);
    // 0 can stand for no electron because the numbering starts at 1.
    EXPECT_EQ(mainWindow.session().followed_electron(), 0);
    EXPECT_EQ(field(), unmarked) << "with nothing followed the field is as before";

    // The first click follows the electron again and the second, at the same point, releases it.
    // No frame runs in between, so both find the same electron.
    QTest::mouseClick(controls.field, Qt::LeftButton, {}, QPoint(world.electron_x[k], world.electron_y[k]));
    QTest::mouseClick(controls.field, Qt::LeftButton, {}, QPoint(world.electron_x[k], world.electron_y[k]));
    EXPECT_EQ(mainWindow.session().followed_electron(), 0) << "the same again lets go";
    EXPECT_EQ(field(), unmarked);
}

} // namespace
