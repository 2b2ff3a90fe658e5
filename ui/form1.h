#pragma once
// The one window: the field of metal between its two electrodes, the voltage
// and speed settings, the stop and regenerate buttons and the measurement.

#include "interval_timer.h"
#include "ui_form1.h"

#include <measurement.h>
#include <world.h>

#include <QString>
#include <QWidget>

#include <string>

class TForm1 : public QWidget, private Ui::TForm1 {
    Q_OBJECT

public:
    // Builds every control, then runs FormCreate.
    explicit TForm1(QWidget* parent = nullptr);

    void kresba();
    void atomy();
    void elektrony();
    void pohyb();
    void nahpohyb();
    void znamenka();

    void udaje();

    // What the program's own tests look at and hold steady: the piece of
    // metal, and the separator of the time readout.
    kondrela::World& world();
    QString decimalSeparator() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void ScrollBar1Change();
    void FormCreate();
    void Timer1Timer();
    void BitBtn1Click();
    void BitBtn2Click();
    void ScrollBar2Change();
    void Timer2Timer();
    void BitBtn3Click();

    void readDecimalSeparator();
    void drawSign(ImageCanvas& panel, int x, int y, const QString& sign);

    IntervalTimer Timer1;
    IntervalTimer Timer2;

    // The whole simulated state, zeroed when the window comes into being.
    kondrela::World world_{};
    std::string decimal_separator_;  // UTF-8, as the readout texts are made
};
