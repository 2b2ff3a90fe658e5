#include "measuring_window.h"

#include "main_window.h"

#include <characteristic_chart.h>
#include <sweep_csv.h>
#include <value_list.h>

#include <QChart>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineSeries>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QThread>
#include <QValueAxis>

#include <algorithm>
#include <string>

namespace {

constexpr double kLiveSpan = 120;         // seconds of measurement the live chart shows
constexpr double kLiveShortestSpan = 10;  // the time axis never shows less
constexpr int kProgressInterval = 200;    // ms between updates of the progress bar
const QSize kSavedChartSize(1000, 700);

// Replaces the chart a view made for itself, which the view does not free.
void setChart(QChartView* view, QChart* chart)
{
    QChart* made = view->chart();
    view->setChart(chart);
    delete made;
}

QString decimal(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

} // namespace

MeasuringWindow::MeasuringWindow(MainWindow* form, QWidget* parent)
    : QWidget(parent)
    , form_(form)
{
    setupUi(this);
    // It neither keeps the program running nor ends it: the main window does.
    setAttribute(Qt::WA_QuitOnClose, false);

    setUpLiveChart();
    characteristic_ = new CharacteristicChart;
    setChart(characteristicView, characteristic_);
    characteristicView->setRenderHint(QPainter::Antialiasing);

    sample_timer_.setInterval(kSampleInterval);
    connect(&sample_timer_, &QTimer::timeout, this, &MeasuringWindow::sampleMeasurement);
    if (form_) {
        connect(form_, &MainWindow::measurementRestarted, this, [this] {
            trace_.clear();
            clearLiveChart();
        });
    }

    progress_timer_.setInterval(kProgressInterval);
    connect(&progress_timer_, &QTimer::timeout, this, &MeasuringWindow::showProgress);
    connect(startButton, &QPushButton::clicked, this, &MeasuringWindow::startSweep);
    connect(cancelButton, &QPushButton::clicked, this, &MeasuringWindow::cancelSweep);
    connect(exportCsvButton, &QPushButton::clicked, this, &MeasuringWindow::chooseCsvFile);
    connect(exportChartButton, &QPushButton::clicked, this, &MeasuringWindow::chooseChartFile);
    for (QLineEdit* edit : {voltagesEdit, speedsEdit})
        connect(edit, &QLineEdit::textChanged, this, [this] { sweepSettings(); });
}

// The workers must be gone before anything they report to is.
MeasuringWindow::~MeasuringWindow()
{
    sample_timer_.stop();
    runner_.reset();
}

// ---- Live chart --------------------------------------------------------------

void MeasuringWindow::setUpLiveChart()
{
    auto* chart = new QChart;
    chart->setTitle(tr("Proud v hlavním okně"));
    cumulative_series_ = new QLineSeries(chart);
    cumulative_series_->setName(tr("od začátku měření"));
    sliding_series_ = new QLineSeries(chart);
    sliding_series_->setName(tr("za posledních %1 s").arg(trace_.window_seconds()));
    chart->addSeries(sliding_series_);
    chart->addSeries(cumulative_series_);

    live_time_axis_ = new QValueAxis(chart);
    live_time_axis_->setTitleText(tr("čas měření (s)"));
    live_time_axis_->setLabelFormat(QStringLiteral("%g"));
    live_rate_axis_ = new QValueAxis(chart);
    live_rate_axis_->setTitleText(tr("elektronů za sekundu"));
    live_rate_axis_->setLabelFormat(QStringLiteral("%g"));
    chart->addAxis(live_time_axis_, Qt::AlignBottom);
    chart->addAxis(live_rate_axis_, Qt::AlignLeft);
    for (QLineSeries* series : {sliding_series_, cumulative_series_}) {
        series->attachAxis(live_time_axis_);
        series->attachAxis(live_rate_axis_);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    setChart(liveChartView, chart);
    liveChartView->setRenderHint(QPainter::Antialiasing);
    clearLiveChart();
}

void MeasuringWindow::clearLiveChart()
{
    cumulative_series_->clear();
    sliding_series_->clear();
    live_rate_low_ = 0;
    live_rate_high_ = 0;
    live_time_axis_->setRange(0, kLiveShortestSpan);
    live_rate_axis_->setRange(0, 10);
}

// Reads the main window's measurement a few times a second; the frames
// themselves carry no extra work for this chart.
void MeasuringWindow::sampleMeasurement()
{
    if (!form_)
        return;
    const MainWindow::MeasurementState state = form_->measurement();
    if (!state.measuring) {
        // Unticking the box clears the measurement, so ticking it again starts anew.
        was_measuring_ = false;
        liveStatus->setText(tr("Zaškrtněte v hlavním okně „Zapnout měření“."));
        return;
    }
    if (!was_measuring_) {
        trace_.clear();
        clearLiveChart();
        was_measuring_ = true;
    }
    // A clock that went back is a measurement started again (the trace sees it too).
    if (!trace_.empty() && state.elapsed < trace_.last().seconds)
        clearLiveChart();
    if (!trace_.add_sample(state.elapsed, state.passed))
        return;
    const kondrela::LiveCurrentTrace::Point point = trace_.last();
    appendLivePoint(point);
    liveStatus->setText(tr("Čas %1 s, prošlo %2 elektronů: %3 elektronů za sekundu od začátku, "
                           "%4 za posledních %5 s.")
                            .arg(decimal(point.seconds, 1))
                            .arg(state.passed)
                            .arg(decimal(point.cumulative, 1))
                            .arg(decimal(point.sliding, 1))
                            .arg(trace_.window_seconds()));
}

void MeasuringWindow::appendLivePoint(const kondrela::LiveCurrentTrace::Point& point)
{
    cumulative_series_->append(point.seconds, point.cumulative);
    sliding_series_->append(point.seconds, point.sliding);
    const double from = std::max(0.0, point.seconds - kLiveSpan);
    for (QLineSeries* series : {cumulative_series_, sliding_series_}) {
        while (series->count() > 0 && series->at(0).x() < from)
            series->remove(0);
    }

    live_time_axis_->setRange(from, std::max(kLiveShortestSpan, point.seconds));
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
    if (low < live_rate_low_ || high > live_rate_high_ || high < 0.5 * live_rate_high_) {
        live_rate_low_ = low < 0 ? low * 1.2 : 0;
        live_rate_high_ = high * 1.2;
        live_rate_axis_->setRange(live_rate_low_, live_rate_high_);
        live_rate_axis_->applyNiceNumbers();
        live_rate_low_ = live_rate_axis_->min();
        live_rate_high_ = live_rate_axis_->max();
    }
}

const kondrela::LiveCurrentTrace& MeasuringWindow::liveTrace() const
{
    return trace_;
}

void MeasuringWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    sample_timer_.start();
    sampleMeasurement();
}

void MeasuringWindow::hideEvent(QHideEvent* event)
{
    sample_timer_.stop();
    QWidget::hideEvent(event);
}

// A closed window leaves no work behind: the sweep stops and its workers end.
void MeasuringWindow::closeEvent(QCloseEvent* event)
{
    cancelSweep();
    QWidget::closeEvent(event);
}

// ---- Characteristic ------------------------------------------------------------

std::optional<kondrela::SweepSettings> MeasuringWindow::sweepSettings()
{
    const kondrela::ValueList voltages =
        kondrela::parse_value_list(voltagesEdit->text().toStdString(), 0, 100);
    const kondrela::ValueList speeds =
        kondrela::parse_value_list(speedsEdit->text().toStdString(), 1, 5);
    QString problem;
    if (!voltages.error.empty())
        problem = tr("Napětí: zadejte celá čísla od 0 do 100, buď od:do:krok (např. 0:100:10), "
                     "nebo oddělená čárkou (např. 0,50,100).");
    else if (!speeds.error.empty())
        problem = tr("Rychlosti: zadejte celá čísla od 1 do 5, buď od:do:krok (např. 1:5:1), "
                     "nebo oddělená čárkou (např. 1,3,5).");
    inputError->setText(problem);
    startButton->setEnabled(problem.isEmpty() && !runner_);
    if (!problem.isEmpty())
        return std::nullopt;

    kondrela::SweepSettings settings;
    settings.voltages = voltages.values;
    settings.speeds = speeds.values;
    settings.runs = runsSpin->value();
    settings.warmup_seconds = warmupSpin->value();
    settings.measuring_seconds = secondsSpin->value();
    settings.seed = static_cast<std::uint32_t>(seedSpin->value());
    return settings;
}

bool MeasuringWindow::startSweep()
{
    if (runner_)
        return false;
    const std::optional<kondrela::SweepSettings> settings = sweepSettings();
    if (!settings)
        return false;

    sweep_settings_ = *settings;
    rows_ = kondrela::sweep_rows(sweep_settings_);
    runs_done_.assign(rows_.size() / static_cast<std::size_t>(sweep_settings_.runs), 0);
    rows_done_ = 0;
    finished_rows_.clear();
    points_.clear();
    characteristic_->prepare(sweep_settings_);

    // Rows arrive on the workers; the window takes them on its own thread.
    const std::uint64_t generation = ++sweep_generation_;
    auto on_row = [this, generation](std::size_t index, const kondrela::SweepRow& row) {
        QMetaObject::invokeMethod(
            this, [this, generation, index, row] { rowFinished(generation, index, row); },
            Qt::QueuedConnection);
    };
    // One core stays with the animation, so it keeps its pace.
    const int threads = std::max(1, QThread::idealThreadCount() - 1);
    runner_ = std::make_unique<kondrela::SweepRunner>(sweep_settings_, threads, on_row);

    sweep_clock_.start();
    progress_timer_.start();
    setSweepControlsEnabled(false);
    sweepStatus->setText(tr("Měří se…"));
    showProgress();
    return true;
}

void MeasuringWindow::rowFinished(std::uint64_t generation, std::size_t index,
                                  const kondrela::SweepRow& row)
{
    if (generation != sweep_generation_ || !runner_)
        return;
    rows_[index] = row;
    ++rows_done_;
    const auto runs = static_cast<std::size_t>(sweep_settings_.runs);
    const std::size_t setting = index / runs;
    if (++runs_done_[setting] == sweep_settings_.runs) {
        const auto first = rows_.begin() + static_cast<std::ptrdiff_t>(setting * runs);
        const std::vector<kondrela::SweepRow> setting_rows(first, first + static_cast<std::ptrdiff_t>(runs));
        const kondrela::SettingSummary summary = kondrela::summarize(setting_rows).front();
        points_.push_back(summary);
        characteristic_->setPoint(summary);
    }
    if (rows_done_ == rows_.size())
        finishSweep();
    else
        showProgress();
}

void MeasuringWindow::finishSweep()
{
    runner_->wait();
    runner_.reset();
    progress_timer_.stop();
    finished_rows_ = rows_;
    progressBar->setValue(progressBar->maximum());
    sweepStatus->setText(tr("Hotovo za %3 s (nastavení: %1, běhů na každé: %2).")
                             .arg(runs_done_.size())
                             .arg(sweep_settings_.runs)
                             .arg(decimal(static_cast<double>(sweep_clock_.elapsed()) / 1000.0, 1)));
    setSweepControlsEnabled(true);
    emit sweepFinished();
}

void MeasuringWindow::cancelSweep()
{
    if (!runner_)
        return;
    runner_->cancel();
    runner_->wait();
    runner_.reset();
    ++sweep_generation_;  // rows still on their way belong to no sweep now
    progress_timer_.stop();
    sweepStatus->setText(tr("Zrušeno; zůstávají body %1 dokončených nastavení.").arg(points_.size()));
    setSweepControlsEnabled(true);
}

bool MeasuringWindow::sweepRunning() const
{
    return runner_ != nullptr;
}

const std::vector<kondrela::SweepRow>& MeasuringWindow::finishedRows() const
{
    return finished_rows_;
}

const std::vector<kondrela::SettingSummary>& MeasuringWindow::points() const
{
    return points_;
}

// Progress by frames, so a long setting moves the bar too.
void MeasuringWindow::showProgress()
{
    if (!runner_)
        return;
    const std::uint64_t total = runner_->total_frames();
    const std::uint64_t done = std::min(runner_->frames_run(), total);
    progressBar->setRange(0, 1000);
    progressBar->setValue(total == 0 ? 0 : static_cast<int>(done * 1000 / total));
    const double elapsed = static_cast<double>(sweep_clock_.elapsed()) / 1000.0;
    if (done > 0 && elapsed >= 1.0) {
        const double left = elapsed * static_cast<double>(total - done) / static_cast<double>(done);
        sweepStatus->setText(tr("Měří se… hotovo %1 z %2 nastavení, zbývá asi %3 s.")
                                 .arg(points_.size())
                                 .arg(runs_done_.size())
                                 .arg(decimal(left, 0)));
    }
}

void MeasuringWindow::setSweepControlsEnabled(bool idle)
{
    for (QWidget* field : std::initializer_list<QWidget*>{voltagesEdit, speedsEdit, runsSpin,
                                                          warmupSpin, secondsSpin, seedSpin})
        field->setEnabled(idle);
    startButton->setEnabled(idle);
    cancelButton->setEnabled(!idle);
    exportCsvButton->setEnabled(idle && !finished_rows_.empty());
    exportChartButton->setEnabled(idle && !points_.empty());
    if (idle)
        sweepSettings();
}

// ---- Export --------------------------------------------------------------------

bool MeasuringWindow::exportCsv(const QString& path, QString* error) const
{
    if (finished_rows_.empty()) {
        if (error)
            *error = tr("Zatím není co uložit: žádné měření nedoběhlo do konce.");
        return false;
    }
    std::string message;
    if (kondrela::save_sweep_csv(QFile::encodeName(path).toStdString(), finished_rows_, &message))
        return true;
    if (error)
        *error = QString::fromStdString(message);
    return false;
}

bool MeasuringWindow::exportChart(const QString& path, QString* error)
{
    return saveChart(*characteristic_, path, kSavedChartSize, error);
}

void MeasuringWindow::chooseCsvFile()
{
    QString path = QFileDialog::getSaveFileName(this, tr("Uložit data"), tr("charakteristika.csv"),
                                                tr("Data CSV (*.csv)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    QString error;
    if (!exportCsv(path, &error))
        QMessageBox::warning(this, tr("Uložit data"), tr("Data se nepodařilo uložit.\n%1").arg(error));
}

void MeasuringWindow::chooseChartFile()
{
    const QString png = tr("Obrázek PNG (*.png)");
    const QString svg = tr("Obrázek SVG (*.svg)");
    QString filter = png;
    QString path = QFileDialog::getSaveFileName(this, tr("Uložit graf"), tr("charakteristika.png"),
                                                png + QStringLiteral(";;") + svg, &filter);
    if (path.isEmpty())
        return;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg"))
        path += filter == svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    QString error;
    if (!exportChart(path, &error))
        QMessageBox::warning(this, tr("Uložit graf"), tr("Graf se nepodařilo uložit.\n%1").arg(error));
}
