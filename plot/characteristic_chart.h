#pragma once
// The current–voltage characteristic as a Qt Charts chart: electrons per
// second against voltage, the mean of the runs with error bars of its
// standard error, one series per speed. The measuring window shows it and
// fills it in as settings finish; kondrela-sweep --plot renders it to a file.

#include <sweep.h>

#include <QChart>
#include <QSize>
#include <QString>

#include <map>
#include <vector>

class QLineSeries;
class QValueAxis;

class CharacteristicChart : public QChart {
    Q_OBJECT

public:
    // Its texts anew in the application's language.
    void retranslate();
    explicit CharacteristicChart(QGraphicsItem* parent = nullptr);

    // Axis ranges come from the sweep's settings, so points can arrive in any order.
    void prepare(const kondrela::SweepSettings& settings);
    // Adds or replaces the point of one setting.
    void setPoint(const kondrela::SettingSummary& summary);
    void clearPoints();

private:
    struct SpeedSeries {
        QLineSeries* means = nullptr;
        // One I-shaped polyline per voltage: the bar and its two caps.
        std::map<std::int32_t, QLineSeries*> errorBars;
        std::map<std::int32_t, kondrela::SettingSummary> points;
    };

    SpeedSeries& seriesOfSpeed(std::int32_t speed);
    QLineSeries* addSeries(const QColor& color, bool inLegend);
    void updateErrorBar(SpeedSeries& series, const kondrela::SettingSummary& summary);
    void updateCurrentRange();

    QValueAxis* voltageAxis_;
    QValueAxis* currentAxis_;
    double capHalfWidth_ = 0.5;
    std::map<std::int32_t, SpeedSeries> speeds_;
};

// Writes the chart as .svg or .png (by the file name's ending) at the given
// logical size; false, with a message, when the file cannot be written.
bool saveChart(QChart& chart, const QString& path, QSize size, QString* error = nullptr);
