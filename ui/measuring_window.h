#pragma once
// The measuring window beside the main window: a live chart of the main
// window's own measurement, and a characteristic measured without a window on
// worker threads, shown as it fills in and saved as data or as a picture.

#include "ui_measuring_window.h"

#include <QWidget>

#include <memory>

class CharacteristicPanel;
class LiveCurrentChart;
class MainWindow;

class MeasuringWindow : public QWidget, private Ui::MeasuringWindow {
    Q_OBJECT

public:
    // The live chart follows the measurement of `form`.
    explicit MeasuringWindow(MainWindow* form, QWidget* parent = nullptr);
    ~MeasuringWindow() override;

    // The first tab: samples while the window is shown.
    LiveCurrentChart& liveChart();
    // The second tab.
    CharacteristicPanel& characteristic();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Both work on the form's widgets, so they go before the form does.
    std::unique_ptr<LiveCurrentChart> live_chart_;
    std::unique_ptr<CharacteristicPanel> characteristic_;
};
