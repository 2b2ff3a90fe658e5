#pragma once
// The measuring window's live chart: the main window's own measurement,
// sampled a few times a second while the measuring window is shown, drawn as
// electrons per second since it began and over its last few seconds, with a
// readout under the chart.

#include "main_window.h"

#include <chart_rules.h>
#include <live_current.h>
#include <live_current_trace.h>

#include <QObject>
#include <QPointer>
#include <QTimer>

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QValueAxis;

class LiveCurrentChart : public QObject {
    Q_OBJECT

public:
    // Draws into `view` and writes the readout into `status`, which stay the
    // caller's; follows the measurement of `form`.
    LiveCurrentChart(QChartView* view, QLabel* status, MainWindow* form);

    // Samples at its pace from a sample now on; or no more.
    void start();
    void stop();
    // Takes one sample of the main window's measurement now.
    void sampleMeasurement();
    const kondrela::LiveCurrentTrace& trace() const;
    // Its texts anew in the application's language.
    void retranslate();

private:
    void setTexts();
    void showStatus(const MainWindow::MeasurementState& state);
    void showPlot();

    QPointer<MainWindow> form_;
    QLabel* status_;
    QTimer sample_timer_;
    kondrela::LiveCurrent live_;
    QChart* chart_ = nullptr;
    QLineSeries* cumulative_series_ = nullptr;
    QLineSeries* sliding_series_ = nullptr;
    QValueAxis* time_axis_ = nullptr;
    QValueAxis* rate_axis_ = nullptr;
};
