#include "characteristic_chart.h"

#include "round_axis.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

// One colour per speed setting, told apart also in grey print.
const std::array<QColor, 5> kSpeedColors{
    QColor(31, 119, 180), QColor(214, 39, 40), QColor(44, 160, 44), QColor(148, 103, 189),
    QColor(0, 0, 0)};

QColor colorOfSpeed(std::int32_t speed)
{
    const auto index = static_cast<std::size_t>(std::clamp(speed, 1, 5) - 1);
    return kSpeedColors[index];
}

} // namespace

CharacteristicChart::CharacteristicChart(QGraphicsItem* parent)
    : QChart(parent)
    , voltageAxis_(new QValueAxis(this))
    , currentAxis_(new QValueAxis(this))
{
    retranslate();
    voltageAxis_->setLabelFormat(QStringLiteral("%d"));
    currentAxis_->setLabelFormat(QStringLiteral("%g"));
    addAxis(voltageAxis_, Qt::AlignBottom);
    addAxis(currentAxis_, Qt::AlignLeft);
    setRoundTicks(voltageAxis_, 0, 100);
    setRoundTicks(currentAxis_, 0, 1);
    legend()->setAlignment(Qt::AlignBottom);
}

void CharacteristicChart::prepare(const kondrela::SweepSettings& settings)
{
    clearPoints();
    if (!settings.voltages.empty()) {
        const auto [lowest, highest] =
            std::minmax_element(settings.voltages.begin(), settings.voltages.end());
        // A margin on both sides keeps the end points and their bars off the frame.
        const double margin = std::max(1.0, (*highest - *lowest) / 25.0);
        setRoundTicks(voltageAxis_, *lowest - margin, *highest + margin);
        capHalfWidth_ = (*highest - *lowest + 2 * margin) / 100.0;
    }
    // Every speed's series exists from the start, so the legend keeps its order.
    for (const std::int32_t speed : settings.speeds)
        seriesOfSpeed(speed);
}

void CharacteristicChart::setPoint(const kondrela::SettingSummary& summary)
{
    SpeedSeries& series = seriesOfSpeed(summary.speed);
    series.points[summary.voltage] = summary;
    QList<QPointF> means;
    for (const auto& [voltage, point] : series.points)
        means.append(QPointF(voltage, point.mean));
    series.means->replace(means);
    updateErrorBar(series, summary);
    updateCurrentRange();
}

void CharacteristicChart::clearPoints()
{
    removeAllSeries();
    speeds_.clear();
    setRoundTicks(currentAxis_, 0, 1);
}

void CharacteristicChart::retranslate()
{
    setTitle(tr("Proud v závislosti na napětí"));
    voltageAxis_->setTitleText(tr("napětí (V)"));
    currentAxis_->setTitleText(tr("elektronů za sekundu (e/s)"));
    for (auto& [speed, series] : speeds_)
        series.means->setName(tr("rychlost %1").arg(speed));
}

CharacteristicChart::SpeedSeries& CharacteristicChart::seriesOfSpeed(std::int32_t speed)
{
    const auto found = speeds_.find(speed);
    if (found != speeds_.end())
        return found->second;
    SpeedSeries& series = speeds_[speed];
    series.means = addSeries(colorOfSpeed(speed), true);
    series.means->setName(tr("rychlost %1").arg(speed));
    series.means->setPointsVisible(true);
    series.means->setMarkerSize(3.5);  // the radius: small enough to leave the error bars in sight
    return series;
}

QLineSeries* CharacteristicChart::addSeries(const QColor& color, bool inLegend)
{
    auto* series = new QLineSeries(this);
    QPen pen(color);
    pen.setWidthF(inLegend ? 2.0 : 1.2);
    series->setPen(pen);
    QChart::addSeries(series);
    series->attachAxis(voltageAxis_);
    series->attachAxis(currentAxis_);
    if (!inLegend)
        for (QLegendMarker* marker : legend()->markers(series))
            marker->setVisible(false);
    return series;
}

// Qt Charts has no error bars: each is one polyline, top cap, back to the
// middle, down the bar, bottom cap.
void CharacteristicChart::updateErrorBar(SpeedSeries& series, const kondrela::SettingSummary& summary)
{
    QLineSeries*& bar = series.errorBars[summary.voltage];
    if (bar == nullptr)
        bar = addSeries(series.means->pen().color(), false);
    const double x = summary.voltage;
    const double top = summary.mean + summary.standard_error;
    const double bottom = summary.mean - summary.standard_error;
    const double left = x - capHalfWidth_;
    const double right = x + capHalfWidth_;
    bar->replace({QPointF(left, top), QPointF(right, top), QPointF(x, top), QPointF(x, bottom),
                  QPointF(left, bottom), QPointF(right, bottom)});
}

// From 0 (or the lowest bar, when the current runs backwards) to a little
// above the highest bar.
void CharacteristicChart::updateCurrentRange()
{
    double lowest = 0;
    double highest = 0;
    for (const auto& [speed, series] : speeds_) {
        for (const auto& [voltage, point] : series.points) {
            lowest = std::min(lowest, point.mean - point.standard_error);
            highest = std::max(highest, point.mean + point.standard_error);
        }
    }
    if (highest - lowest <= 0)
        highest = lowest + 1;
    // A small margin beyond the bars; the ticks stay on round values.
    const double margin = (highest - lowest) * 0.04;
    setRoundTicks(currentAxis_, lowest < 0 ? lowest - margin : 0, highest + margin);
}

namespace {

void setError(QString* error, const QString& message)
{
    if (error != nullptr)
        *error = message;
}

// Draws the chart into the painter's whole device, laid out at `size`. A
// chart shown in a view is given its own geometry back afterwards.
void renderChart(QChart& chart, QPainter& painter, QSize size)
{
    std::unique_ptr<QGraphicsScene> ownScene;
    if (chart.scene() == nullptr) {
        ownScene = std::make_unique<QGraphicsScene>();
        ownScene->addItem(&chart);
    }
    const QRectF shownGeometry = chart.geometry();
    chart.setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
    if (chart.layout() != nullptr)
        chart.layout()->activate();
    const QRectF source = chart.mapRectToScene(chart.rect());
    chart.scene()->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), source);
    if (ownScene)
        ownScene->removeItem(&chart);
    else
        chart.setGeometry(shownGeometry);
}

} // namespace

bool saveChart(QChart& chart, const QString& path, QSize size, QString* error)
{
    const QString kind = QFileInfo(path).suffix().toLower();
    if (kind != QLatin1String("svg") && kind != QLatin1String("png")) {
        setError(error, QCoreApplication::translate("CharacteristicChart", "%1: graf lze uložit jen jako .svg nebo .png")
                            .arg(path));
        return false;
    }
    // Written beside the target and renamed over it only when complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
        return false;
    }
    bool drawn = false;
    if (kind == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(96);  // the size in millimetres that matches CSS pixels
        svg.setTitle(chart.title());
        QPainter painter(&svg);
        renderChart(chart, painter, size);
        drawn = painter.end();
    } else {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderChart(chart, painter, size);
        drawn = painter.end() && image.save(&file, "PNG");
    }
    if (!drawn || !file.commit()) {
        setError(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}
