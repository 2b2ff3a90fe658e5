#include "main_window.h"

#include "accessibility.h"
#include "caption_width.h"
#include "cell_font.h"
#include "field_drawing.h"
#include "measuring_menu.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kSignGreen(0, 128, 0);
constexpr int kFrameInterval = 1;   // as short as the timer allows
constexpr int kClockInterval = 100; // one tenth of a second per tick

QString text_of(std::int64_t value)
{
    return QString::fromStdString(kondrela::integer_text(value));
}

// A label is as wide as its text, so a short text leaves no stale background.
void fit_to_text(QLabel* label)
{
    label->resize(captionWidth(*label), label->height());
}

// Says whether the text changed.
bool show_caption(QLabel* label, const QString& text)
{
    if (label->text() == text)
        return false;
    label->setText(text);
    fit_to_text(label);
    return true;
}

} // namespace

MainWindow::MainWindow(QWidget* parent, std::optional<std::uint32_t> startSeed)
    : QWidget(parent)
    , frameTimer(this)
    , clockTimer(this)
    , start_seed_(startSeed)
{
    installFontFallbacks();
    installAccessibleInterfaces();
    setupUi(this);
    for (QPushButton* button : {runButton, regenerateButton, resetButton})
        pressOnReturn(button);
    // Labels size themselves to their text in the fonts of their style sheets.
    ensurePolished();
    for (QLabel* label : findChildren<QLabel*>())
        fit_to_text(label);

    frameTimer.setObjectName(QStringLiteral("frameTimer"));
    frameTimer.setInterval(kFrameInterval);
    clockTimer.setObjectName(QStringLiteral("clockTimer"));
    clockTimer.setInterval(kClockInterval);

    connect(voltageBar, &QScrollBar::valueChanged, this, &MainWindow::applyVoltage);
    connect(speedBar, &QScrollBar::valueChanged, this, &MainWindow::applySpeed);
    connect(runButton, &QPushButton::clicked, this, &MainWindow::toggleRunning);
    connect(regenerateButton, &QPushButton::clicked, this, &MainWindow::regenerate);
    connect(resetButton, &QPushButton::clicked, this, &MainWindow::resetMeasurement);
    connect(&frameTimer, &IntervalTimer::tick, this, &MainWindow::advanceFrame);
    connect(&clockTimer, &IntervalTimer::tick, this, &MainWindow::tickClock);

    voltageBar->setFocus();
    move(15, 9);
    readDecimalSeparator();

    // Both timers run from creation; their first ticks come with the event loop.
    frameTimer.setEnabled(true);
    clockTimer.setEnabled(true);
    startUp();
    new MeasuringMenu(this);
}

kondrela::World& MainWindow::world()
{
    return world_;
}

QString MainWindow::decimalSeparator() const
{
    return QString::fromStdString(decimal_separator_);
}

MainWindow::MeasurementState MainWindow::measurement() const
{
    return {measureBox->isChecked() && world_.circuit_closed == 1, world_.elapsed, world_.passed};
}

// The default locale is the system's, the one the user's environment sets,
// and follows it when the application is told of a change.
void MainWindow::readDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    decimal_separator_ = point.isEmpty() ? std::string(".") : point.toStdString();
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        readDecimalSeparator();
    QWidget::changeEvent(event);
}

// One complete frame. Nothing is drawn on the field before it is cleared and
// nothing after the electrons.
void MainWindow::showNextFrame()
{
    clearField(*field);
    placeAtoms();
    moveElectrons();
    const bool measuring = kondrela::readout_step(world_, measureBox->isChecked());
    if (measuring)
        showReadouts();
    showMeasuring(measuring);
}

// The atoms take their random places first and are drawn after; the drawing
// draws no random numbers, so this is the same as drawing each on placing it.
void MainWindow::placeAtoms()
{
    kondrela::place_atoms(world_);
    drawAtoms(*field, world_);
}

void MainWindow::moveElectrons()
{
    thermal_hops();
    motion_pass();
    drawElectrons(*field, world_);
}

void MainWindow::motion_pass()
{
    kondrela::motion_pass(world_);
}

void MainWindow::thermal_hops()
{
    kondrela::thermal_hops(world_);
}

// Both electrode panels for the present voltage: white with the edge line
// that meets the field, and from 1 V up nine signs on each, growing by one
// size step every 8 V.
void MainWindow::drawElectrodeSigns()
{
    const QRect area = field->clientRect();
    negativeElectrode->setBrushColor(kWhite);
    negativeElectrode->fillRect(area);
    positiveElectrode->setBrushColor(kWhite);
    positiveElectrode->fillRect(area);
    negativeElectrode->moveTo(0, 0);
    negativeElectrode->lineTo(0, kondrela::kFieldHeight);
    positiveElectrode->moveTo(48, 0);
    positiveElectrode->lineTo(48, kondrela::kFieldHeight);
    if (world_.voltage <= 0)
        return;

    world_.sign_scale = world_.voltage / 8 + 1;
    const int scale = world_.sign_scale;
    for (int k = 1; k <= 9; ++k) {
        const int top = 55 * k - scale - 40;
        drawSign(*negativeElectrode, 20 - scale / 2, top, QStringLiteral("-"));
        drawSign(*positiveElectrode, 20 - scale, top, QStringLiteral("+"));
    }
}

void MainWindow::drawSign(ImageCanvas& panel, int x, int y, const QString& sign)
{
    panel.setFontHeight(3 * world_.sign_scale + 30);
    panel.setFontName(QStringLiteral("times"));
    panel.setFontColor(kSignGreen);
    panel.setFontBold(true);
    panel.textOut(x, y, sign);
}

void MainWindow::showReadouts()
{
    const kondrela::Readouts texts = kondrela::readouts(world_, decimal_separator_);
    bool changed = show_caption(passedValue, QString::fromStdString(texts.passed));
    changed |= show_caption(rateValue, QString::fromStdString(texts.rate));
    changed |= show_caption(timeValue, QString::fromStdString(texts.time));
    if (changed && measuring_shown_)
        announcePictureStateChange();
}

// Whether the pictures' descriptions tell the readouts.
void MainWindow::showMeasuring(bool measuring)
{
    if (measuring == measuring_shown_)
        return;
    measuring_shown_ = measuring;
    announcePictureStateChange();
}

QString MainWindow::describePictureState() const
{
    QString state = tr("Napětí %1.").arg(voltageValue->text());
    if (measuring_shown_)
        state += QLatin1Char(' ')
            + tr("Čas %1 s, počet prošlých elektronů %2, počet elektronů za sekundu %3.")
                  .arg(timeValue->text(), passedValue->text(), rateValue->text());
    return state;
}

void MainWindow::announcePictureStateChange()
{
    for (ImageCanvas* picture : {field, negativeElectrode, positiveElectrode})
        announceDescriptionChange(picture);
}

void MainWindow::applyVoltage()
{
    kondrela::apply_voltage(world_, voltageBar->value());
    show_caption(voltageValue, tr("%1 V").arg(text_of(world_.voltage)));
    drawElectrodeSigns();
    announcePictureStateChange();
    emit measurementRestarted();
}

void MainWindow::startUp()
{
    world_.circuit_closed = 0;
    world_.jitter_step = speedBar->value() + 1;
    show_caption(speedValue, text_of(world_.jitter_step - 1));
    world_.running = true;
    world_.voltage = voltageBar->value();
    show_caption(voltageValue, tr("%1 V").arg(text_of(world_.voltage)));
    showReadouts();
    // The lattice is drawn before the clock re-seeds the random source, so it
    // is the same at every start; the electrons are not.
    placeAtoms();
    drawElectrodeSigns();
    if (start_seed_)
        world_.rand_seed = *start_seed_;
    else
        kondrela::reseed_from_clock(world_);
    kondrela::seed_electrons(world_);
}

void MainWindow::advanceFrame()
{
    showNextFrame();
}

void MainWindow::toggleRunning()
{
    if (world_.running) {
        frameTimer.setEnabled(false);
        runButton->setText(tr("start"));
        world_.running = false;
    } else {
        frameTimer.setEnabled(true);
        runButton->setText(tr("stop"));
        world_.running = true;
    }
}

// A new piece of metal, on screen at once even while the animation stands.
void MainWindow::regenerate()
{
    clearField(*field);
    placeAtoms();
    kondrela::reseed_from_clock(world_);
    kondrela::clear_dynamics(world_);
    kondrela::seed_electrons(world_);
    moveElectrons();
}

void MainWindow::applySpeed()
{
    world_.jitter_step = speedBar->value() + 1;
    show_caption(speedValue, text_of(world_.jitter_step - 1));
}

void MainWindow::tickClock()
{
    kondrela::clock_tick(world_);
}

void MainWindow::resetMeasurement()
{
    kondrela::reset_measurement(world_);
    showReadouts();
    emit measurementRestarted();
}
