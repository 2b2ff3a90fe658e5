#pragma once
// The measuring window beside the main window: a live chart of the main
// window's own measurement, and a characteristic measured without a window on
// worker threads, shown as it fills in and saved as data or as a picture.

#include "ui_measuring_window.h"

#include <live_current_trace.h>
#include <sweep.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CharacteristicChart;
class QLineSeries;
class QValueAxis;
class MainWindow;

class MeasuringWindow : public QWidget, private Ui::MeasuringWindow {
    Q_OBJECT

public:
    // The live chart follows the measurement of `form`.
    explicit MeasuringWindow(MainWindow* form, QWidget* parent = nullptr);
    ~MeasuringWindow() override;

    static constexpr int kSampleInterval = 250;  // ms between samples of the live chart

    // The characteristic's settings as entered; nothing, with the reason
    // shown under the fields, when an entry is not valid.
    std::optional<kondrela::SweepSettings> sweepSettings();
    // Starts a sweep with the entered settings; false when they are not valid
    // or a sweep is already running.
    bool startSweep();
    // Stops the running sweep and waits for its workers; its points stay.
    void cancelSweep();
    bool sweepRunning() const;
    // Every row of the last sweep that ran to its end; empty otherwise.
    const std::vector<kondrela::SweepRow>& finishedRows() const;
    // The points of the characteristic so far, one per finished setting.
    const std::vector<kondrela::SettingSummary>& points() const;

    // What the export buttons do once a file has been chosen.
    bool exportCsv(const QString& path, QString* error = nullptr) const;
    bool exportChart(const QString& path, QString* error = nullptr);

    // Takes one sample of the main window's measurement now.
    void sampleMeasurement();
    const kondrela::LiveCurrentTrace& liveTrace() const;

signals:
    void sweepFinished();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setUpLiveChart();
    void clearLiveChart();
    void appendLivePoint(const kondrela::LiveCurrentTrace::Point& point);

    void rowFinished(std::uint64_t generation, std::size_t index, const kondrela::SweepRow& row);
    void finishSweep();
    void showProgress();
    void setSweepControlsEnabled(bool idle);
    void chooseCsvFile();
    void chooseChartFile();

    QPointer<MainWindow> form_;

    // Live chart.
    QTimer sample_timer_;
    kondrela::LiveCurrentTrace trace_;
    bool was_measuring_ = false;
    QLineSeries* cumulative_series_ = nullptr;
    QLineSeries* sliding_series_ = nullptr;
    QValueAxis* live_time_axis_ = nullptr;
    QValueAxis* live_rate_axis_ = nullptr;
    double live_rate_low_ = 0;
    double live_rate_high_ = 0;

    // Characteristic.
    CharacteristicChart* characteristic_ = nullptr;  // owned by its view
    std::unique_ptr<kondrela::SweepRunner> runner_;
    std::uint64_t sweep_generation_ = 0;  // rows of an abandoned sweep are dropped
    kondrela::SweepSettings sweep_settings_;
    std::vector<kondrela::SweepRow> rows_;
    std::vector<int> runs_done_;          // per setting, in sweep order
    std::size_t rows_done_ = 0;
    std::vector<kondrela::SweepRow> finished_rows_;
    std::vector<kondrela::SettingSummary> points_;
    QTimer progress_timer_;
    QElapsedTimer sweep_clock_;
};
