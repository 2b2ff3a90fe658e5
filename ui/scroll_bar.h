#pragma once
// A scroll bar whose arrow keys move the thumb the way they point, that shows
// where the keyboard is while it has the focus, and whose value reads with
// its unit ("40 V") for assistive technology.
//
// Qt 6 reads the left and right keys through the inverted controls that a
// scroll bar keeps for its wheel and its up and down keys, so on a horizontal
// bar the right arrow would lower the value. Most styles draw no focus mark on
// a scroll bar at all.

#include <QScrollBar>
#include <QString>

class ScrollBar : public QScrollBar {
    Q_OBJECT
    Q_PROPERTY(QString unit READ unit WRITE setUnit)

public:
    explicit ScrollBar(QWidget* parent = nullptr);

    // Written after the value with a space between; none when empty.
    QString unit() const;
    void setUnit(const QString& unit);
    QString valueText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString unit_;
};
