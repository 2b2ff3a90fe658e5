/*
 * Samples the main window's measurement on a timer and turns it into two curves and a status line.
 * Each sample goes to live_, whose answer decides what is renewed: the plot, the readout, both or
 * neither. The curves and axes are filled from live_'s plot each time, so a redraw does not depend
 * on what the chart showed before. A restart in the main window reaches live_ at once through a
 * signal, without waiting for the next tick.
 */
#include "live_current_chart.h"

#include "described_text.h"
#include "main_window.h"

#include <rgb_color.h>
#include <round_axis.h>

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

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
    // A series can attach only to an axis already in its chart, so both are added first.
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
    // Without a main window there is nothing to follow, and sampleMeasurement returns early.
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
    if (form_)
        showStatus(form_->measurement());
}

void LiveCurrentChart::start()
{
    // The first timeout comes a whole interval later, so one sample is taken right away.
    sample_timer_.start();
    sampleMeasurement();
}

void LiveCurrentChart::stop()
{
    // Only the timer stops; live_ is left as it is, and a later start carries on with it.
    sample_timer_.stop();
}

// Reads the main window's measurement a few times a second; the frames
// themselves carry no extra work for this chart.
void LiveCurrentChart::sampleMeasurement()
{
    // form_ is a QPointer and turns null when the main window is destroyed, while the timer may
    // still fire.
    if (!form_)
        return;
    const MainWindow::MeasurementState state = form_->measurement();
    switch (live_.sample(state.measuring, state.elapsed, state.passed)) {
    case kondrela::LiveCurrent::Sampled::idle:
        showStatus(state);
        return;
    case kondrela::LiveCurrent::Sampled::unchanged:
        return;
    case kondrela::LiveCurrent::Sampled::started:
        // The status text stays as it was until a later sample is idle or added.
        showPlot();
        return;
    case kondrela::LiveCurrent::Sampled::added:
        showPlot();
        showStatus(state);
        return;
    }
}

// The last point's readout with the pace and the drift; or the request for a measurement.
void LiveCurrentChart::showStatus(const MainWindow::MeasurementState& state)
{
    // Needs a living form_; both callers test it before they call.
    const kondrela::Session& session = form_->session();
    QString text = describedText(live_.status(state.measuring), session);
    // Pace and drift are told only beside a readout; otherwise the status text stands alone.
    if (live_.has_readout(state.measuring))
        text += QLatin1Char(' ') + describedText(kondrela::describe_pace(state.running, state.pace), session)
            + QLatin1Char(' ') + describedText(kondrela::describe_drift(session), session);
    status_->setText(text);
}

void LiveCurrentChart::showPlot()
{
    QList<QPointF> cumulative;
    QList<QPointF> sliding;
    for (const kondrela::LiveCurrentTrace::Point& point : live_.plot().points()) {
        cumulative.append(QPointF(point.seconds, point.cumulative));
        sliding.append(QPointF(point.seconds, point.sliding));
    }
    // replace swaps in the whole list with one update, where appending point by point would signal
    // for each.
    cumulative_series_->replace(cumulative);
    sliding_series_->replace(sliding);
    setRoundTicks(time_axis_, live_.plot().time_axis());
    setRoundTicks(rate_axis_, live_.plot().rate_axis());
}

const kondrela::LiveCurrentTrace& LiveCurrentChart::trace() const
{
    return live_.trace();
}
