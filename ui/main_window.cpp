#include "main_window.h"

#include "accessibility.h"
#include "caption_width.h"
#include "cell_font.h"
#include "described_text.h"
#include "electrode_panels.h"
#include "field_drawing.h"
#include "window_context_menu.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QScreen>
#include <QVariant>

#include <algorithm>
#include <memory>
#include <utility>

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

void showValue(QLabel* label, const QString& text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    fitToText(label);
}

MainWindow::MonotonicClock steadyClock()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return timer->nsecsElapsed() / 1000; };
}

} // namespace

MainWindow::MainWindow(QWidget* parent, std::optional<std::uint32_t> startSeed)
    : QWidget(parent)
    , paceTimer(this)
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

    // The timer asks for the real time that passed, so however late it
    // fires, the session runs every frame and tick that fell due meanwhile.
    paceTimer.setObjectName(QStringLiteral("paceTimer"));
    paceTimer.setInterval(kondrela::kFrameIntervalMs);

    connect(voltageBar, &QScrollBar::valueChanged, this, &MainWindow::applyVoltage);
    connect(speedBar, &QScrollBar::valueChanged, this, &MainWindow::applySpeed);
    connect(runButton, &QPushButton::clicked, this, &MainWindow::toggleRunning);
    connect(regenerateButton, &QPushButton::clicked, this, &MainWindow::regenerate);
    connect(resetButton, &QPushButton::clicked, this, &MainWindow::resetMeasurement);
    connect(measureBox, &QCheckBox::toggled, this, [this](bool ticked) { session_.set_measure_box(ticked); });
    connect(&paceTimer, &IntervalTimer::tick, this, &MainWindow::advanceToNow);

    voltageBar->setFocus();
    move(15, 9);
    readDecimalSeparator();

    // The timer runs from creation; its first tick comes with the event loop.
    paceTimer.setEnabled(true);
    session_.set_measure_box(measureBox->isChecked());
    showChanges(session_.start_up(voltageBar->value(), speedBar->value(), startSeed));
    setMonotonicClock(steadyClock());
    field->installEventFilter(this);
    new WindowContextMenu(this);
}

void MainWindow::followNext()
{
    showChanges(session_.follow_next());
}

void MainWindow::slowDownNext()
{
    advanceToNow();
    session_.set_slow_motion(session_.next_slow_motion());
}

void MainWindow::showSingleFrame()
{
    showChanges(session_.single_frame());
}

void MainWindow::letGo()
{
    showChanges(session_.let_go());
}

void MainWindow::followAt(const QPoint& fieldPoint)
{
    showChanges(session_.follow_at(fieldPoint.x(), fieldPoint.y()));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == field && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            followAt(press->position().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

const kondrela::World& MainWindow::world() const
{
    return session_.world();
}

void MainWindow::forgetFramesAheadAndEditWorld(const std::function<void(kondrela::World&)>& edit)
{
    session_.forget_frames_ahead_and_edit_world(edit);
}

QString MainWindow::decimalSeparator() const
{
    return decimal_separator_;
}

MainWindow::MeasurementState MainWindow::measurement() const
{
    const kondrela::World& world = std::as_const(session_).world();
    return {session_.measuring(), world.elapsed, world.passed, session_.running(), session_.pace_report()};
}

void MainWindow::setMonotonicClock(MonotonicClock clock)
{
    clock_ = std::move(clock);
    last_reading_ = clock_();
    next_picture_ = last_reading_;
}

void MainWindow::advanceToNow()
{
    const std::int64_t now = clock_();
    const std::int64_t elapsed = now - last_reading_;
    last_reading_ = now;
    // The work of a tick stays within half the interval between two pictures.
    const std::int64_t interval = displayInterval();
    const std::int64_t budget = kondrela::work_budget_for(interval);
    undrawn_.merge(session_.advance_real(elapsed, budget));
    if (now < next_picture_)
        return;
    // Pictures a display interval apart on average, whatever the timer's
    // own interval; after a stall the next comes a whole interval later.
    next_picture_ = next_picture_ + interval > now ? next_picture_ + interval : now + interval;
    showChanges(std::exchange(undrawn_, kondrela::Changes{}));
}

std::int64_t MainWindow::displayInterval() const
{
    if (display_interval_ >= 0)
        return display_interval_;
    const QScreen* shownOn = screen();
    const qreal hertz = shownOn != nullptr ? shownOn->refreshRate() : 0;
    return hertz >= 1 ? static_cast<std::int64_t>(1e6 / hertz) : 0;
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
            showValue(timeValue, timeValue->text().replace(before, decimal_separator_));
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
    const kondrela::World& world = std::as_const(session_).world();
    if (changes.field) {
        clearField(*field);
        drawAtoms(*field, world);
        if (changes.field_electrons) {
            drawElectrons(*field, world);
            if (session_.followed_electron() != 0) {
                kondrela::mark_followed(session_.followed(), *follow_marks_);
                drawFollowMarks(*field, *follow_marks_);
            }
        }
    }
    if (changes.electrodes)
        drawElectrodePanels(*negativeElectrode, *positiveElectrode, session_.signs_shown(), session_.sign_scale());

    showValueLabels(changes.value_labels);
    if (changes.picture_state_changed)
        announcePictureStateChange();
    else if (changes.scene_to_tell)
        announceDescriptionChange(field);

    if (changes.measurement_restarted)
        emit measurementRestarted();

    if (changes.running_changed) {
        run_button_turned_ = true;
        runButton->setText(session_.running() ? tr("stop") : tr("start"));
    }
}

void MainWindow::showValueLabels(std::uint32_t labels)
{
    if (labels & kondrela::kVoltageValue)
        showValue(voltageValue, tr("%1 V").arg(session_.voltage()));
    if (labels & kondrela::kSpeedValue)
        showValue(speedValue, QString::number(session_.speed()));
    if (labels & kondrela::kPassedValue)
        showValue(passedValue, textOf(session_.passed_text()));
    if (labels & kondrela::kRateValue)
        showValue(rateValue, textOf(session_.rate_text()));
    if (labels & kondrela::kTimeValue)
        showValue(timeValue, textOf(session_.time_text()));
}

// The field tells the scene besides: what moves there and how.
QString MainWindow::describePictureState(const QWidget* picture) const
{
    const QString state = describedText(kondrela::describe_picture(session_), session_);
    if (picture != field)
        return state;
    return state + QLatin1Char(' ') + describedText(kondrela::describe_scene(session_), session_);
}

void MainWindow::tellScene()
{
    session_.scene_told();
    announceDescriptionChange(field);
}

void MainWindow::announcePictureStateChange()
{
    for (ImageCanvas* picture : {field, negativeElectrode, positiveElectrode})
        announceDescriptionChange(picture);
}

void MainWindow::applyVoltage(int voltage)
{
    showChanges(session_.set_voltage(voltage));
}

void MainWindow::applySpeed(int speed)
{
    showChanges(session_.set_speed(speed));
}

// Up to the press first, so a start counts its first frame from it.
void MainWindow::toggleRunning()
{
    advanceToNow();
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
