#include "main_window.h"

#include "accessibility.h"
#include "caption_width.h"
#include "cell_font.h"
#include "electrode_panels.h"
#include "field_drawing.h"
#include "measuring_menu.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QVariant>

#include <algorithm>

namespace {

QString textOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A label is as wide as its text, so a short text leaves no stale background.
void fitToText(QLabel* label)
{
    label->resize(captionWidth(*label), label->height());
}

// A caption with a right limit in the form (the free space before the
// control on its right) keeps its place while its text fits there; a longer
// translation grows to the left instead, into the free space before it.
void placeCaption(QLabel* label)
{
    fitToText(label);
    const QVariant limit = label->property("rightLimit");
    if (!limit.isValid())
        return;
    if (!label->property("formLeft").isValid())
        label->setProperty("formLeft", label->x());
    const int form_left = label->property("formLeft").toInt();
    label->move(std::min(form_left, limit.toInt() - label->width()), label->y());
}

// Says whether the text changed.
bool showCaption(QLabel* label, const QString& text)
{
    if (label->text() == text)
        return false;
    label->setText(text);
    fitToText(label);
    return true;
}

} // namespace

MainWindow::MainWindow(QWidget* parent, std::optional<std::uint32_t> startSeed)
    : QWidget(parent)
    , frameTimer(this)
    , clockTimer(this)
{
    installFontFallbacks();
    installAccessibleInterfaces();
    setupUi(this);
    for (QPushButton* button : {runButton, regenerateButton, resetButton})
        pressOnReturn(button);
    // Labels size themselves to their text in the fonts of their style sheets.
    ensurePolished();
    for (QLabel* label : findChildren<QLabel*>())
        placeCaption(label);

    frameTimer.setObjectName(QStringLiteral("frameTimer"));
    frameTimer.setInterval(kondrela::kFrameIntervalMs);
    clockTimer.setObjectName(QStringLiteral("clockTimer"));
    clockTimer.setInterval(kondrela::kClockIntervalMs);

    connect(voltageBar, &QScrollBar::valueChanged, this, &MainWindow::applyVoltage);
    connect(speedBar, &QScrollBar::valueChanged, this, &MainWindow::applySpeed);
    connect(runButton, &QPushButton::clicked, this, &MainWindow::toggleRunning);
    connect(regenerateButton, &QPushButton::clicked, this, &MainWindow::regenerate);
    connect(resetButton, &QPushButton::clicked, this, &MainWindow::resetMeasurement);
    connect(measureBox, &QCheckBox::toggled, this, [this](bool ticked) { session_.set_measure_box(ticked); });
    connect(&frameTimer, &IntervalTimer::tick, this, &MainWindow::showNextFrame);
    connect(&clockTimer, &IntervalTimer::tick, this, &MainWindow::tickClock);

    voltageBar->setFocus();
    move(15, 9);
    readDecimalSeparator();

    // Both timers run from creation; their first ticks come with the event loop.
    frameTimer.setEnabled(true);
    clockTimer.setEnabled(true);
    session_.set_measure_box(measureBox->isChecked());
    showChanges(session_.start_up(voltageBar->value(), speedBar->value(), startSeed));
    new MeasuringMenu(this);
}

kondrela::World& MainWindow::world()
{
    return session_.world();
}

QString MainWindow::decimalSeparator() const
{
    return decimal_separator_;
}

MainWindow::MeasurementState MainWindow::measurement() const
{
    const kondrela::World& world = session_.world();
    return {session_.measuring(), world.elapsed, world.passed, session_.running(),
            session_.frames_per_clock_second(), session_.pace_seconds()};
}

// The default locale is the system's, the one the user's environment sets,
// and follows it when the application is told of a change.
void MainWindow::readDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    decimal_separator_ = point.isEmpty() ? QStringLiteral(".") : point;
    session_.set_decimal_separator(decimal_separator_.toStdString());
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange) {
        // The time readout keeps its value, which the measurement may since
        // have cleared, in the new separator.
        const QString before = decimal_separator_;
        readDecimalSeparator();
        if (before != decimal_separator_)
            showCaption(timeValue, timeValue->text().replace(before, decimal_separator_));
    }
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// The form's texts anew in the application's language, and the captions the
// window sets itself; the session and every control's state stay.
void MainWindow::retranslate()
{
    retranslateUi(this);
    if (run_button_turned_)
        runButton->setText(session_.running() ? tr("stop") : tr("start"));
    voltageValue->setText(tr("%1 V").arg(session_.voltage()));
    for (QLabel* label : findChildren<QLabel*>())
        placeCaption(label);
}

void MainWindow::showNextFrame()
{
    showChanges(session_.frame());
}

void MainWindow::showReadouts()
{
    showChanges(session_.refresh_readouts());
}

// Draws what changed. Nothing is drawn on the field before it is cleared and
// nothing after the electrons.
void MainWindow::showChanges(const kondrela::Changes& changes)
{
    const kondrela::World& world = session_.world();
    if (changes.field) {
        clearField(*field);
        drawAtoms(*field, world);
        if (changes.field_electrons)
            drawElectrons(*field, world);
    }
    if (changes.electrodes)
        drawElectrodePanels(*negativeElectrode, *positiveElectrode, session_.signs_shown(), session_.sign_scale());

    // The descriptions tell the readouts while they follow the measurement:
    // a new text is announced when they did before this change, a turn of
    // that state always.
    const bool readoutsWereLive = session_.readouts_live() != changes.readouts_live_changed;
    const bool readoutsChanged = showCaptions(changes.captions);
    if ((readoutsChanged && readoutsWereLive) || changes.readouts_live_changed)
        announcePictureStateChange();

    if (changes.measurement_restarted)
        emit measurementRestarted();

    if (changes.running_changed) {
        frameTimer.setEnabled(session_.running());
        run_button_turned_ = true;
        runButton->setText(session_.running() ? tr("stop") : tr("start"));
    }
}

// Says whether a readout's text changed.
bool MainWindow::showCaptions(std::uint32_t captions)
{
    if (captions & kondrela::kVoltageCaption)
        showCaption(voltageValue, tr("%1 V").arg(session_.voltage()));
    if (captions & kondrela::kSpeedCaption)
        showCaption(speedValue, QString::number(session_.speed()));
    bool readoutsChanged = false;
    if (captions & kondrela::kPassedCaption)
        readoutsChanged |= showCaption(passedValue, textOf(session_.passed_text()));
    if (captions & kondrela::kRateCaption)
        readoutsChanged |= showCaption(rateValue, textOf(session_.rate_text()));
    if (captions & kondrela::kTimeCaption)
        readoutsChanged |= showCaption(timeValue, textOf(session_.time_text()));
    return readoutsChanged;
}

QString MainWindow::describePictureState() const
{
    QString state = tr("Napětí %1.").arg(voltageValue->text());
    if (session_.readouts_live())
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

void MainWindow::applyVoltage(int voltage)
{
    showChanges(session_.set_voltage(voltage));
    announcePictureStateChange();
}

void MainWindow::applySpeed(int speed)
{
    showChanges(session_.set_speed(speed));
}

void MainWindow::toggleRunning()
{
    showChanges(session_.toggle_running());
}

// A new piece of metal, on screen at once even while the animation stands.
void MainWindow::regenerate()
{
    showChanges(session_.regenerate());
}

void MainWindow::tickClock()
{
    session_.clock_tick();
}

void MainWindow::resetMeasurement()
{
    showChanges(session_.reset_measurement());
}
