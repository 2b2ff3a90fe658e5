#pragma once
// The measuring window's characteristic: the sweep's settings as entered in
// the window's fields, the sweep itself on worker threads with its progress,
// the chart filling in as settings finish, and saving the data or the chart.

#include <sweep.h>
#include <sweep_book.h>

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CharacteristicChart;
class QWidget;

namespace Ui {
class MeasuringWindow;
}

class CharacteristicPanel : public QObject {
    Q_OBJECT

public:
    // Works the characteristic's fields, buttons and chart of `form`, which
    // stay the window's; the window is the parent of the file dialogs.
    CharacteristicPanel(Ui::MeasuringWindow& form, QWidget* window);
    // Stops the sweep and waits for its workers.
    ~CharacteristicPanel() override;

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

    // Its texts anew in the application's language.
    void retranslate();

signals:
    void sweepFinished();

private:
    void showStatus(std::function<QString()> status);
    void rowFinished(std::uint64_t generation, std::size_t index, const kondrela::SweepRow& row);
    void finishSweep();
    void showProgress();
    void setControlsEnabled(bool idle);
    void chooseCsvFile();
    void chooseChartFile();

    Ui::MeasuringWindow& form_;
    QWidget* window_;
    CharacteristicChart* chart_ = nullptr;  // owned by its view
    std::function<QString()> status_;       // the sweep's status line, in the language of the moment
    std::unique_ptr<kondrela::SweepRunner> runner_;
    std::uint64_t sweep_generation_ = 0;  // rows of an abandoned sweep are dropped
    kondrela::SweepBook book_;
    QTimer progress_timer_;
    QElapsedTimer sweep_clock_;
};
