/*
 * Draws the means of a sweep's settings with their error bars and saves a chart to a file. prepare
 * empties the chart, fixes the voltage axis and the cap width and creates the series; setPoint
 * then stores one summary, redraws its speed's line and its bar and fits the current axis again.
 * The summaries kept in speeds_ are the source for the lines and the current range, while the
 * series objects belong to the chart. saveChart works on a plain QChart, whether or not it is in a
 * scene.
 */
#include "characteristic_chart.h"

#include "rgb_color.h"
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

#include <memory>
#include <vector>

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
    setRoundTicks(voltageAxis_, kondrela::voltage_axis({}));
    setRoundTicks(currentAxis_, kondrela::current_axis({}));
    legend()->setAlignment(Qt::AlignBottom);
}

void CharacteristicChart::prepare(const kondrela::SweepSettings& settings)
{
    // The old points go first; the cap width set below must be known before setPoint, since bars
    // already drawn are not widened later.
    clearPoints();
    const kondrela::AxisRange voltages = kondrela::voltage_axis(settings.voltages);
    setRoundTicks(voltageAxis_, voltages);
    capHalfWidth_ = kondrela::error_cap_half_width(voltages);
    // Every speed's series exists from the start, so the legend keeps its order.
    for (const std::int32_t speed : settings.speeds)
        seriesOfSpeed(speed);
}

void CharacteristicChart::setPoint(const kondrela::SettingSummary& summary)
{
    SpeedSeries& series = seriesOfSpeed(summary.speed);
    series.points[summary.voltage] = summary;
    // The map is ordered by voltage, so the line runs from left to right even if the settings
    // finish as 20, 0, 10.
    QList<QPointF> means;
    for (const auto& [voltage, point] : series.points)
        means.append(QPointF(voltage, point.mean));
    series.means->replace(means);
    updateErrorBar(series, summary);
    updateCurrentRange();
}

void CharacteristicChart::clearPoints()
{
    // removeAllSeries deletes the series objects, so the map that points to them has to be emptied
    // along with it.
    removeAllSeries();
    speeds_.clear();
    setRoundTicks(currentAxis_, kondrela::current_axis({}));
}

void CharacteristicChart::retranslate()
{
    setTitle(tr("Proud v závislosti na napětí"));
    voltageAxis_->setTitleText(tr("napětí (V)"));
    currentAxis_->setTitleText(tr("elektronů za sekundu (e/s)"));
    // Error bars have no name to translate. A series created later takes its name in
    // seriesOfSpeed.
    for (auto& [speed, series] : speeds_)
        series.means->setName(tr("rychlost %1").arg(speed));
}

// Finds the speed's series or creates it. The reference stays valid when further speeds are added,
// because std::map does not move its elements.
CharacteristicChart::SpeedSeries& CharacteristicChart::seriesOfSpeed(std::int32_t speed)
{
    const auto found = speeds_.find(speed);
    if (found != speeds_.end())
        return found->second;
    SpeedSeries& series = speeds_[speed];
    series.means = addSeries(toQColor(kondrela::speed_colour(speed)), true);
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
    // The series must be in the chart before axes can be attached to it and before the legend has
    // a marker for it. The chart owns it from here on.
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
    // A reference into the map: a voltage seen for the first time gets a null entry, which is
    // filled in place, and a repeated one reuses its bar.
    QLineSeries*& bar = series.errorBars[summary.voltage];
    if (bar == nullptr)
        bar = addSeries(series.means->pen().color(), false);
    const double x = summary.voltage;
    const double top = summary.mean + summary.standard_error;
    const double bottom = summary.mean - summary.standard_error;
    const double left = x - capHalfWidth_;
    const double right = x + capHalfWidth_;
    // With mean 50, standard error 4, voltage 10 and a half width of 0.5, the caps run from 9.5 to
    // 10.5 at heights 54 and 46, joined by the bar at 10.
    bar->replace({QPointF(left, top), QPointF(right, top), QPointF(x, top), QPointF(x, bottom),
                  QPointF(left, bottom), QPointF(right, bottom)});
}

void CharacteristicChart::updateCurrentRange()
{
    // All speeds share this axis, so the range is worked out from every stored point, not just the
    // newest.
    std::vector<kondrela::SettingSummary> points;
    for (const auto& [speed, series] : speeds_)
        for (const auto& [voltage, point] : series.points)
            points.push_back(point);
    setRoundTicks(currentAxis_, kondrela::current_axis(points));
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
    // Only an item in a scene can be rendered, so a chart without one is lent a temporary scene.
    if (chart.scene() == nullptr) {
        ownScene = std::make_unique<QGraphicsScene>();
        ownScene->addItem(&chart);
    }
    const QRectF shownGeometry = chart.geometry();
    chart.setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
    // Lays the chart out at the new size now; otherwise that would wait for the event loop and the
    // old layout would be drawn.
    if (chart.layout() != nullptr)
        chart.layout()->activate();
    const QRectF source = chart.mapRectToScene(chart.rect());
    chart.scene()->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), source);
    // The scene owns its items and would delete the chart with itself, so the chart is taken out
    // before the scene goes.
    if (ownScene)
        ownScene->removeItem(&chart);
    else
        chart.setGeometry(shownGeometry);
}

} // namespace

bool saveChart(QChart& chart, const QString& path, QSize size, QString* error)
{
    // Only the ending after the last dot counts, in either case: curve.v2.PNG gives png.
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
        // Ending the painter completes the SVG in the file, which has to happen before the commit
        // below.
        drawn = painter.end();
    } else {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it is filled before anything is drawn.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderChart(chart, painter, size);
        drawn = painter.end() && image.save(&file, "PNG");
    }
    // If drawing failed, commit is not called and QSaveFile drops what was written, leaving an
    // existing target as it was.
    if (!drawn || !file.commit()) {
        setError(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}
