#include "live_current_chart.h"

#include "main_window.h"

#include <round_axis.h>

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>

namespace {

constexpr double kSpan = 120;         // seconds of measurement the chart shows
constexpr double kShortestSpan = 10;  // the time axis never shows less

QString decimal(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

} // namespace

LiveCurrentChart::LiveCurrentChart(QChartView* view, QLabel* status, MainWindow* form)
    : form_(form)
    , status_(status)
{
    // The chart the view made for itself, set up in place.
    QChart* chart = view->chart();
    chart_ = chart;
    cumulative_series_ = new QLineSeries(chart);
    sliding_series_ = new QLineSeries(chart);
    chart->addSeries(sliding_series_);
    chart->addSeries(cumulative_series_);

    time_axis_ = new QValueAxis(chart);
    time_axis_->setLabelFormat(QStringLiteral("%g"));
    rate_axis_ = new QValueAxis(chart);
    rate_axis_->setLabelFormat(QStringLiteral("%g"));
    chart->addAxis(time_axis_, Qt::AlignBottom);
    chart->addAxis(rate_axis_, Qt::AlignLeft);
    for (QLineSeries* series : {sliding_series_, cumulative_series_}) {
        series->attachAxis(time_axis_);
        series->attachAxis(rate_axis_);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    view->setRenderHint(QPainter::Antialiasing);
    setTexts();
    clear();

    sample_timer_.setInterval(kSampleInterval);
    connect(&sample_timer_, &QTimer::timeout, this, &LiveCurrentChart::sampleMeasurement);
    if (form_) {
        connect(form_, &MainWindow::measurementRestarted, this, [this] {
            trace_.clear();
            clear();
        });
    }
}

void LiveCurrentChart::setTexts()
{
    chart_->setTitle(tr("Proud v hlavním okně"));
    cumulative_series_->setName(tr("od začátku měření"));
    sliding_series_->setName(tr("za posledních %1 s").arg(trace_.window_seconds()));
    time_axis_->setTitleText(tr("čas měření (s)"));
    rate_axis_->setTitleText(tr("elektronů za sekundu"));
}

// The readout shows the last sample again, in the new language; the trace
// takes no sample for it.
void LiveCurrentChart::retranslate()
{
    setTexts();
    if (!form_)
        return;
    const MainWindow::MeasurementState state = form_->measurement();
    if (!state.measuring || !was_measuring_ || trace_.empty())
        status_->setText(tr("Zaškrtněte v hlavním okně „Zapnout měření“."));
    else
        showReadout(trace_.last(), state);
}

void LiveCurrentChart::start()
{
    sample_timer_.start();
    sampleMeasurement();
}

void LiveCurrentChart::stop()
{
    sample_timer_.stop();
}

void LiveCurrentChart::clear()
{
    cumulative_series_->clear();
    sliding_series_->clear();
    rate_low_ = 0;
    rate_high_ = 0;
    setRoundRange(time_axis_, 0, kShortestSpan);
    setRoundRange(rate_axis_, 0, 10);
}

// Reads the main window's measurement a few times a second; the frames
// themselves carry no extra work for this chart.
void LiveCurrentChart::sampleMeasurement()
{
    if (!form_)
        return;
    const MainWindow::MeasurementState state = form_->measurement();
    if (!state.measuring) {
        // Unticking the box clears the measurement, so ticking it again starts anew.
        was_measuring_ = false;
        status_->setText(tr("Zaškrtněte v hlavním okně „Zapnout měření“."));
        return;
    }
    if (!was_measuring_) {
        trace_.clear();
        clear();
        was_measuring_ = true;
    }
    // A clock that went back is a measurement started again (the trace sees it too).
    if (!trace_.empty() && state.elapsed < trace_.last().seconds)
        clear();
    if (!trace_.add_sample(state.elapsed, state.passed))
        return;
    const kondrela::LiveCurrentTrace::Point point = trace_.last();
    append(point);
    showReadout(point, state);
}

void LiveCurrentChart::showReadout(const kondrela::LiveCurrentTrace::Point& point,
                                   const MainWindow::MeasurementState& state)
{
    status_->setText(tr("Čas %1 s, prošlo %2 elektronů: %3 elektronů za sekundu od začátku, "
                        "%4 za posledních %5 s.")
                         .arg(decimal(point.seconds, 1))
                         .arg(state.passed)
                         .arg(decimal(point.cumulative, 1))
                         .arg(decimal(point.sliding, 1))
                         .arg(trace_.window_seconds())
                     + QLatin1Char(' ') + paceText(state));
}

// The model counts electrons per clock second and a frame moves them a
// step, so frames that fall behind their pace make the current read low by
// the same ratio; a reading over a whole pace window below the threshold says
// so.
QString LiveCurrentChart::paceText(const MainWindow::MeasurementState& state)
{
    if (!state.running)
        return tr("Animace stojí.");
    const double pace = state.frames_per_clock_second;
    const bool fullWindow = state.pace_seconds >= kondrela::Session::kPaceTicks / double(kondrela::kClockTicksPerSecond);
    if (fullWindow && pace < kSlowPace) {
        const double low = 100 * (1 - pace / kondrela::kFramesPerSecond);
        return tr("Animace nestíhá své tempo: %1 snímků za sekundu místo %2. Model počítá elektrony za sekundu "
                  "hodin, naměřený proud proto vychází asi o %3 % nižší.")
            .arg(decimal(pace, 1))
            .arg(kondrela::kFramesPerSecond)
            .arg(decimal(low, 0));
    }
    return tr("Tempo animace: %1 snímků za sekundu (posledních %2 s).")
        .arg(decimal(pace, 1))
        .arg(decimal(state.pace_seconds, 1));
}

void LiveCurrentChart::append(const kondrela::LiveCurrentTrace::Point& point)
{
    cumulative_series_->append(point.seconds, point.cumulative);
    sliding_series_->append(point.seconds, point.sliding);
    const double from = std::max(0.0, point.seconds - kSpan);
    for (QLineSeries* series : {cumulative_series_, sliding_series_}) {
        while (series->count() > 0 && series->at(0).x() < from)
            series->remove(0);
    }

    setRoundRange(time_axis_, from, std::max(kShortestSpan, point.seconds));
    double low = 0;
    double high = 1;
    for (QLineSeries* series : {cumulative_series_, sliding_series_}) {
        for (const QPointF& p : series->points()) {
            low = std::min(low, p.y());
            high = std::max(high, p.y());
        }
    }
    // Rescale only when the points leave the axis or use little of it, so
    // the axis does not twitch at every sample.
    if (low < rate_low_ || high > rate_high_ || high < 0.5 * rate_high_) {
        rate_low_ = low < 0 ? low * 1.2 : 0;
        rate_high_ = high * 1.2;
        setRoundRange(rate_axis_, rate_low_, rate_high_);
        rate_low_ = rate_axis_->min();
        rate_high_ = rate_axis_->max();
    }
}

const kondrela::LiveCurrentTrace& LiveCurrentChart::trace() const
{
    return trace_;
}
