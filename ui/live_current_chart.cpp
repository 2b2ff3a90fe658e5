#include "live_current_chart.h"

#include "main_window.h"

#include <rgb_color.h>
#include <round_axis.h>

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QValueAxis>

namespace {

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
    sliding_series_->setColor(toQColor(kondrela::LiveCurrentPlot::kSlidingColour));
    cumulative_series_->setColor(toQColor(kondrela::LiveCurrentPlot::kCumulativeColour));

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
    showPlot();

    sample_timer_.setInterval(kondrela::kLiveSampleIntervalMs);
    connect(&sample_timer_, &QTimer::timeout, this, &LiveCurrentChart::sampleMeasurement);
    if (form_) {
        connect(form_, &MainWindow::measurementRestarted, this, [this] {
            live_.restart();
            showPlot();
        });
    }
}

void LiveCurrentChart::setTexts()
{
    chart_->setTitle(tr("Proud v hlavním okně"));
    cumulative_series_->setName(tr("od začátku měření"));
    sliding_series_->setName(tr("za posledních %1 s").arg(live_.trace().window_seconds()));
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
    if (!live_.has_readout(state.measuring))
        status_->setText(tr("Zaškrtněte v hlavním okně „Zapnout měření“."));
    else
        showReadout(live_.trace().last(), state);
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

// Reads the main window's measurement a few times a second; the frames
// themselves carry no extra work for this chart.
void LiveCurrentChart::sampleMeasurement()
{
    if (!form_)
        return;
    const MainWindow::MeasurementState state = form_->measurement();
    switch (live_.sample(state.measuring, state.elapsed, state.passed)) {
    case kondrela::LiveCurrent::Sampled::idle:
        status_->setText(tr("Zaškrtněte v hlavním okně „Zapnout měření“."));
        return;
    case kondrela::LiveCurrent::Sampled::unchanged:
        return;
    case kondrela::LiveCurrent::Sampled::started:
        showPlot();
        return;
    case kondrela::LiveCurrent::Sampled::added:
        showPlot();
        showReadout(live_.trace().last(), state);
        return;
    }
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
                         .arg(live_.trace().window_seconds())
                     + QLatin1Char(' ') + paceText(state) + QLatin1Char(' ') + driftText(form_->session()));
}

// Each electron wanders fast and at random; what makes the current is the
// slow drift of the whole crowd, shown beside their speed along their paths.
QString LiveCurrentChart::driftText(const kondrela::Session& session)
{
    const kondrela::DriftFigures drift = session.drift_figures();
    QString text = tr("Střední rychlost driftu %1 px/s, střední rychlost po dráze %2 px/s, poměr %3; "
                      "proud podle driftu %4 elektronů za sekundu, napočítaný %5.")
                       .arg(decimal(drift.drift_speed, 1))
                       .arg(decimal(drift.path_speed, 1))
                       .arg(decimal(drift.ratio, 3))
                       .arg(decimal(drift.implied_current, 1))
                       .arg(decimal(session.counted_current(), 1));
    if (session.followed_electron() == 0)
        return text;
    const kondrela::FollowedFigures followed = session.followed_figures();
    return text + QLatin1Char(' ')
        + tr("Sledovaný elektron za %1 s: posun %2 px, drift %3 px/s, dráha %4 px/s.")
              .arg(decimal(followed.seconds, 1))
              .arg(decimal(followed.net_advance, 0))
              .arg(decimal(followed.drift_speed, 1))
              .arg(decimal(followed.path_speed, 1));
}

// The session's pace report. Frames and clock keep together, so a computer
// too slow for the model slows the whole model down: the current per clock
// second stays right, but everything moves slower than real time.
QString LiveCurrentChart::paceText(const MainWindow::MeasurementState& state)
{
    if (!state.running)
        return tr("Animace stojí.");
    const kondrela::PaceReport& pace = state.pace;
    if (pace.falls_behind) {
        return tr("Počítač nestíhá model v reálném čase: za sekundu uběhne jen %1 s jeho hodin "
                  "(%2 snímků místo %3), vše se proto pohybuje pomaleji. Proud na sekundu hodin to nemění.")
            .arg(decimal(pace.clock_seconds_per_second, 2))
            .arg(decimal(pace.frames_per_second, 1))
            .arg(kondrela::kFramesPerSecond);
    }
    return tr("Tempo animace: %1 snímků za sekundu (posledních %2 s).")
        .arg(decimal(pace.frames_per_second, 1))
        .arg(decimal(pace.seconds, 1));
}

void LiveCurrentChart::showPlot()
{
    QList<QPointF> cumulative;
    QList<QPointF> sliding;
    for (const kondrela::LiveCurrentTrace::Point& point : live_.plot().points()) {
        cumulative.append(QPointF(point.seconds, point.cumulative));
        sliding.append(QPointF(point.seconds, point.sliding));
    }
    cumulative_series_->replace(cumulative);
    sliding_series_->replace(sliding);
    setRoundTicks(time_axis_, live_.plot().time_axis());
    setRoundTicks(rate_axis_, live_.plot().rate_axis());
}

const kondrela::LiveCurrentTrace& LiveCurrentChart::trace() const
{
    return live_.trace();
}
