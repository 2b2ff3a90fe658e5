#include "measuring_window.h"

#include "characteristic_panel.h"
#include "live_current_chart.h"

#include <QCloseEvent>

MeasuringWindow::MeasuringWindow(MainWindow* form, QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    // It neither keeps the program running nor ends it: the main window does.
    setAttribute(Qt::WA_QuitOnClose, false);

    live_chart_ = std::make_unique<LiveCurrentChart>(liveChartView, liveStatus, form);
    Ui::MeasuringWindow& widgets = *this;
    characteristic_ = std::make_unique<CharacteristicPanel>(widgets, this);
}

// The sweep's workers stop and are joined here, while the form is still whole.
MeasuringWindow::~MeasuringWindow() = default;

LiveCurrentChart& MeasuringWindow::liveChart()
{
    return *live_chart_;
}

CharacteristicPanel& MeasuringWindow::characteristic()
{
    return *characteristic_;
}

// The form's texts, the live chart's and the characteristic's in the new
// language; the fields keep what the user typed, the sweep runs on.
void MeasuringWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && live_chart_) {
        retranslateUi(this);
        live_chart_->retranslate();
        characteristic_->retranslate();
    }
    QWidget::changeEvent(event);
}

void MeasuringWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    live_chart_->start();
}

void MeasuringWindow::hideEvent(QHideEvent* event)
{
    live_chart_->stop();
    QWidget::hideEvent(event);
}

// A closed window leaves no work behind: the sweep stops and its workers end.
void MeasuringWindow::closeEvent(QCloseEvent* event)
{
    characteristic_->cancelSweep();
    QWidget::closeEvent(event);
}
