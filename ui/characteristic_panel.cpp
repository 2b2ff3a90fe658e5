/*
 * Reads a sweep's settings from the window's fields, runs it on worker threads and shows its
 * results as they arrive. Starting resets the book and the chart, then creates the runner; workers
 * queue their rows to the panel's thread, where the book records them, a completed setting becomes
 * a chart point and the last row ends the sweep. A non-null runner_ is what marks a sweep as
 * running, so buttons, exports and progress all depend on when it is set and reset. A timer polls
 * the runner's frame counts in the meantime. The exports take their data from the book and their
 * picture from the chart.
 */
#include "characteristic_panel.h"

#include "ui_measuring_window.h"

#include <characteristic_chart.h>
#include <sweep_csv.h>
#include <sweep_limits.h>
#include <sweep_progress.h>
#include <value_list.h>

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <climits>
#include <string>

namespace {

const QSize kSavedChartSize(1000, 700);

constexpr const kondrela::SweepLimits& kLimits = kondrela::kWindowSweepLimits;

// The spin boxes hold an int.
constexpr bool fitsSpinBox(const kondrela::Limits& limits)
{
    return kondrela::Limits{INT_MIN, INT_MAX}.contains(limits);
}
// Keeps the casts in setRange lossless: a limit that does not fit an int stops the build. Voltage
// and speed are typed as lists and have no spin box to fit.
static_assert(fitsSpinBox(kLimits.runs) && fitsSpinBox(kLimits.warmup_seconds)
              && fitsSpinBox(kLimits.measuring_seconds) && fitsSpinBox(kLimits.seed));

void setRange(QSpinBox* spin, const kondrela::Limits& limits)
{
    spin->setRange(static_cast<int>(limits.lowest), static_cast<int>(limits.highest));
}

// The result carries either values or an error text, so callers look at the error before using the
// values.
kondrela::ValueList parseList(const QLineEdit* edit, const kondrela::Limits& limits)
{
    return kondrela::parse_value_list(edit->text().toStdString(), static_cast<std::int32_t>(limits.lowest),
                                      static_cast<std::int32_t>(limits.highest));
}

// The default locale is looked up at each call, so the decimal sign follows the current language:
// 12.34 with one decimal is 12,3 in Czech and 12.3 in English.
QString decimal(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

} // namespace

CharacteristicPanel::CharacteristicPanel(Ui::MeasuringWindow& form, QWidget* window)
    : form_(form)
    , window_(window)
{
    chart_ = new CharacteristicChart;
    // Replaces the chart the view made for itself, which the view does not free.
    QChart* made = form_.characteristicView->chart();
    // The old chart has to be fetched before this call, after which chart() gives the new one, and
    // is deleted only once the view has let go of it.
    form_.characteristicView->setChart(chart_);
    delete made;
    form_.characteristicView->setRenderHint(QPainter::Antialiasing);

    // The fields' ranges are set here, from the limits the sweep tool shares.
    setRange(form_.runsSpin, kLimits.runs);
    setRange(form_.warmupSpin, kLimits.warmup_seconds);
    setRange(form_.secondsSpin, kLimits.measuring_seconds);
    setRange(form_.seedSpin, kLimits.seed);

    progress_timer_.setInterval(kondrela::kSweepProgressIntervalMs);
    connect(&progress_timer_, &QTimer::timeout, this, &CharacteristicPanel::showProgress);
    connect(form_.startButton, &QPushButton::clicked, this, &CharacteristicPanel::startSweep);
    connect(form_.cancelButton, &QPushButton::clicked, this, &CharacteristicPanel::cancelSweep);
    connect(form_.exportCsvButton, &QPushButton::clicked, this, &CharacteristicPanel::chooseCsvFile);
    connect(form_.exportChartButton, &QPushButton::clicked, this, &CharacteristicPanel::chooseChartFile);
    // Each edit checks both lists again. The settings are discarded; what counts here is the
    // message and the state of the start button.
    for (QLineEdit* edit : {form_.voltagesEdit, form_.speedsEdit})
        connect(edit, &QLineEdit::textChanged, this, [this] { sweepSettings(); });
}

// The workers must be gone before anything they report to is.
CharacteristicPanel::~CharacteristicPanel()
{
    // Left to the members' own destruction, runner_ would go after book_ and the timer, since
    // members are destroyed in reverse order of declaration.
    runner_.reset();
}

// Besides reading the fields this updates the error text and the start button, so it is also
// called just for those effects. When both lists are wrong, only the voltage message is shown.
std::optional<kondrela::SweepSettings> CharacteristicPanel::sweepSettings()
{
    const kondrela::ValueList voltages = parseList(form_.voltagesEdit, kLimits.voltage);
    const kondrela::ValueList speeds = parseList(form_.speedsEdit, kLimits.speed);
    QString problem;
    if (!voltages.error.empty())
        problem = tr("Napětí: zadejte celá čísla od %1 do %2, buď od:do:krok (např. 0:100:10), "
                     "nebo oddělená čárkou (např. 0,50,100).")
                      .arg(kLimits.voltage.lowest)
                      .arg(kLimits.voltage.highest);
    else if (!speeds.error.empty())
        problem = tr("Rychlosti: zadejte celá čísla od %1 do %2, buď od:do:krok (např. 1:5:1), "
                     "nebo oddělená čárkou (např. 1,3,5).")
                      .arg(kLimits.speed.lowest)
                      .arg(kLimits.speed.highest);
    form_.inputError->setText(problem);
    // A valid entry alone does not enable the button: while runner_ exists it stays disabled.
    form_.startButton->setEnabled(problem.isEmpty() && !runner_);
    if (!problem.isEmpty())
        return std::nullopt;

    kondrela::SweepSettings settings;
    settings.voltages = voltages.values;
    settings.speeds = speeds.values;
    // The spin boxes hold their values within the ranges set in the constructor, so these need no
    // check of their own.
    settings.runs = form_.runsSpin->value();
    settings.warmup_seconds = form_.warmupSpin->value();
    settings.measuring_seconds = form_.secondsSpin->value();
    settings.seed = static_cast<std::uint32_t>(form_.seedSpin->value());
    return settings;
}

bool CharacteristicPanel::startSweep()
{
    if (runner_)
        return false;
    const std::optional<kondrela::SweepSettings> settings = sweepSettings();
    if (!settings)
        return false;

    // The old results are dropped only after the entries have proved valid, so a refused start
    // leaves the earlier points and rows in place.
    book_ = kondrela::SweepBook(*settings);
    chart_->prepare(*settings);

    // Rows arrive on the workers; the panel takes them on its own thread.
    const std::uint64_t generation = ++sweep_generation_;
    // Runs on a worker, so it touches no member and only queues a call. The row and the generation
    // are copied into that call, because it runs after this function has returned.
    auto on_row = [this, generation](std::size_t index, const kondrela::SweepRow& row) {
        QMetaObject::invokeMethod(
            this, [this, generation, index, row] { rowFinished(generation, index, row); },
            Qt::QueuedConnection);
    };
    // One core stays with the animation, so it keeps its pace.
    const int threads = kondrela::window_sweep_workers(QThread::idealThreadCount());
    // Queued rows wait for the event loop, so even a row finished at once is handled after the
    // clock, timer and controls below have been set.
    runner_ = std::make_unique<kondrela::SweepRunner>(*settings, threads, on_row);

    sweep_clock_.start();
    progress_timer_.start();
    setControlsEnabled(false);
    showStatus([] { return tr("Měří se…"); });
    showProgress();
    return true;
}

void CharacteristicPanel::rowFinished(std::uint64_t generation, std::size_t index,
                                      const kondrela::SweepRow& row)
{
    // Rows queued before a cancel still arrive after it. If sweep 3 is cancelled the number
    // becomes 4 and the next start makes it 5, so a late row marked 3 is refused although runner_
    // is set again.
    if (generation != sweep_generation_ || !runner_)
        return;
    // The count returned for a setting reaches runs() with its last run: with 5 runs, the fifth
    // row adds the point, taken from the newest summary.
    if (book_.record(index, row.result) == book_.runs())
        chart_->setPoint(book_.finished_summaries().back());
    if (book_.complete())
        finishSweep();
    else
        showProgress();
}

void CharacteristicPanel::finishSweep()
{
    // The last row has arrived, but the worker that sent it may not have ended yet.
    runner_->wait();
    runner_.reset();
    progress_timer_.stop();
    // The timer is stopped, and its last tick may have left the bar short of the end.
    form_.progressBar->setValue(form_.progressBar->maximum());
    const std::size_t settings = book_.setting_count();
    const auto runs = book_.runs();
    const double seconds = static_cast<double>(sweep_clock_.elapsed()) / 1000.0;
    // The numbers are captured by value, so the text keeps them when it is made again later. arg()
    // fills the lowest-numbered marker first, wherever it stands: 12 settings, 5 runs and 3.4 s go
    // to %1, %2 and %3, though %3 comes first in the sentence.
    showStatus([=] {
        return tr("Hotovo za %3 s (nastavení: %1, běhů na každé: %2).").arg(settings).arg(runs).arg(decimal(seconds, 1));
    });
    // Has to follow the reset of runner_: until then finishedRows() is empty and the CSV button
    // would stay disabled. The signal comes last, so its receivers find the panel idle.
    setControlsEnabled(true);
    emit sweepFinished();
}

void CharacteristicPanel::cancelSweep()
{
    if (!runner_)
        return;
    // Cancelling comes first; waiting alone would sit through the rest of the sweep.
    runner_->cancel();
    runner_->wait();
    runner_.reset();
    ++sweep_generation_;  // rows still on their way belong to no sweep now
    progress_timer_.stop();
    const std::size_t points = book_.finished_settings();
    showStatus([=] { return tr("Zrušeno; zůstávají body %1 dokončených nastavení.").arg(points); });
    // The book of a cancelled sweep is not complete, so the CSV export stays disabled, while the
    // chart can be saved if at least one setting finished.
    setControlsEnabled(true);
}

bool CharacteristicPanel::sweepRunning() const
{
    return runner_ != nullptr;
}

const std::vector<kondrela::SweepRow>& CharacteristicPanel::finishedRows() const
{
    // A static empty vector lets both cases return a reference that outlives the call. The next
    // start replaces the book's rows, so a caller that needs them longer has to copy them.
    static const std::vector<kondrela::SweepRow> none;
    return !runner_ && book_.complete() ? book_.rows() : none;
}

const std::vector<kondrela::SettingSummary>& CharacteristicPanel::points() const
{
    return book_.finished_summaries();
}

// Progress by frames, so a long setting moves the bar too.
void CharacteristicPanel::showProgress()
{
    if (!runner_)
        return;
    const std::uint64_t total = runner_->total_frames();
    const std::uint64_t done = runner_->frames_run();
    const double elapsed = static_cast<double>(sweep_clock_.elapsed()) / 1000.0;
    const kondrela::SweepProgress progress(done, total, elapsed);
    // The bar takes ints while frames are counted in 64 bits, so progress is scaled to a fixed
    // number of steps.
    form_.progressBar->setRange(0, kondrela::kSweepProgressSteps);
    form_.progressBar->setValue(static_cast<int>(progress.done_out_of(kondrela::kSweepProgressSteps)));
    // The pace of the first second says little.
    const std::optional<double> left = progress.seconds_left();
    if (left && elapsed >= 1.0) {
        const std::size_t points = book_.finished_settings();
        const std::size_t settings = book_.setting_count();
        const double seconds = *left;
        showStatus([=] {
            return tr("Měří se… hotovo %1 z %2 nastavení, zbývá asi %3 s.").arg(points).arg(settings).arg(decimal(seconds, 0));
        });
    }
}

// The status is kept as what makes its text, so that a change of language
// can show it again.
void CharacteristicPanel::showStatus(std::function<QString()> status)
{
    // The function is run at once and again at each retranslation, so it must own the values it
    // shows and not refer to locals of its caller.
    status_ = std::move(status);
    form_.sweepStatus->setText(status_());
}

void CharacteristicPanel::retranslate()
{
    chart_->retranslate();
    // Before the first sweep there is no status, and calling an empty std::function would throw.
    form_.sweepStatus->setText(status_ ? status_() : QString());
}

void CharacteristicPanel::setControlsEnabled(bool idle)
{
    for (QWidget* field : std::initializer_list<QWidget*>{form_.voltagesEdit, form_.speedsEdit, form_.runsSpin,
                                                          form_.warmupSpin, form_.secondsSpin, form_.seedSpin})
        field->setEnabled(idle);
    // Enabling is provisional: when idle, sweepSettings() at the end disables the button again if
    // an entry is invalid. That check also needs runner_ to be reset already.
    form_.startButton->setEnabled(idle);
    form_.cancelButton->setEnabled(!idle);
    form_.exportCsvButton->setEnabled(idle && !finishedRows().empty());
    form_.exportChartButton->setEnabled(idle && !points().empty());
    if (idle)
        sweepSettings();
}

// ---- Export --------------------------------------------------------------------

bool CharacteristicPanel::exportCsv(const QString& path, QString* error) const
{
    const std::vector<kondrela::SweepRow>& rows = finishedRows();
    if (rows.empty()) {
        if (error)
            *error = tr("Zatím není co uložit: žádné měření nedoběhlo do konce.");
        return false;
    }
    std::string message;
    if (kondrela::save_sweep_csv(QFile::encodeName(path).toStdString(), rows, &message))
        return true;
    if (error)
        *error = QString::fromStdString(message);
    return false;
}

bool CharacteristicPanel::exportChart(const QString& path, QString* error)
{
    return saveChart(*chart_, path, kSavedChartSize, error);
}

void CharacteristicPanel::chooseCsvFile()
{
    QString path = QFileDialog::getSaveFileName(window_, tr("Uložit data"), tr("charakteristika.csv"),
                                                tr("Data CSV (*.csv)"));
    if (path.isEmpty())
        return;
    // A name without a suffix gets one, so "data" becomes "data.csv"; "data.txt" is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    QString error;
    if (!exportCsv(path, &error))
        QMessageBox::warning(window_, tr("Uložit data"), tr("Data se nepodařilo uložit.\n%1").arg(error));
}

void CharacteristicPanel::chooseChartFile()
{
    const QString png = tr("Obrázek PNG (*.png)");
    const QString svg = tr("Obrázek SVG (*.svg)");
    // Preselects PNG in the dialog, which then writes the filter the user chose back here.
    QString filter = png;
    QString path = QFileDialog::getSaveFileName(window_, tr("Uložit graf"), tr("charakteristika.png"),
                                                png + QStringLiteral(";;") + svg, &filter);
    if (path.isEmpty())
        return;
    // A typed png or svg suffix wins over the filter. Any other is treated as part of the name:
    // "graf.v2" with the SVG filter becomes "graf.v2.svg".
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg"))
        path += filter == svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    QString error;
    if (!exportChart(path, &error))
        QMessageBox::warning(window_, tr("Uložit graf"), tr("Graf se nepodařilo uložit.\n%1").arg(error));
}
