#include "form1.h"

#include "accessibility.h"
#include "caption_width.h"
#include "cell_font.h"
#include "field_drawing.h"
#include "measuring_menu.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kSignGreen(0, 128, 0);
constexpr int kFrameInterval = 1;   // as short as the timer allows
constexpr int kClockInterval = 100; // one tenth of a second per tick

QString text_of(std::int64_t value)
{
    return QString::fromStdString(kondrela::integer_text(value));
}

// A label is as wide as its text, so a short text leaves no stale background.
void fit_to_text(QLabel* label)
{
    label->resize(captionWidth(*label), label->height());
}

// Says whether the text changed.
bool show_caption(QLabel* label, const QString& text)
{
    if (label->text() == text)
        return false;
    label->setText(text);
    fit_to_text(label);
    return true;
}

} // namespace

TForm1::TForm1(QWidget* parent, std::optional<std::uint32_t> startSeed)
    : QWidget(parent)
    , Timer1(this)
    , Timer2(this)
    , start_seed_(startSeed)
{
    installFontFallbacks();
    installAccessibleInterfaces();
    setupUi(this);
    for (QPushButton* button : {BitBtn1, BitBtn2, BitBtn3})
        pressOnReturn(button);
    // Labels size themselves to their text in the fonts of their style sheets.
    ensurePolished();
    for (QLabel* label : findChildren<QLabel*>())
        fit_to_text(label);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(kFrameInterval);
    Timer2.setObjectName(QStringLiteral("Timer2"));
    Timer2.setInterval(kClockInterval);

    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    connect(&Timer1, &IntervalTimer::tick, this, &TForm1::Timer1Timer);
    connect(&Timer2, &IntervalTimer::tick, this, &TForm1::Timer2Timer);

    ScrollBar1->setFocus();
    move(15, 9);
    readDecimalSeparator();

    // Both timers run from creation; their first ticks come with the event loop.
    Timer1.setEnabled(true);
    Timer2.setEnabled(true);
    FormCreate();
    new MeasuringMenu(this);
}

kondrela::World& TForm1::world()
{
    return world_;
}

QString TForm1::decimalSeparator() const
{
    return QString::fromStdString(decimal_separator_);
}

TForm1::MeasurementState TForm1::measurement() const
{
    return {CheckBox1->isChecked() && world_.circuit_closed == 1, world_.elapsed, world_.passed};
}

// The default locale is the system's, the one the user's environment sets,
// and follows it when the application is told of a change.
void TForm1::readDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    decimal_separator_ = point.isEmpty() ? std::string(".") : point.toStdString();
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        readDecimalSeparator();
    QWidget::changeEvent(event);
}

// One complete frame. Nothing is drawn on the field before it is cleared and
// nothing after the electrons.
void TForm1::kresba()
{
    clearField(*Image1);
    atomy();
    elektrony();
    const bool measuring = kondrela::readout_step(world_, CheckBox1->isChecked());
    if (measuring)
        udaje();
    showMeasuring(measuring);
}

// The atoms take their random places first and are drawn after; the drawing
// draws no random numbers, so this is the same as drawing each on placing it.
void TForm1::atomy()
{
    kondrela::place_atoms(world_);
    drawAtoms(*Image1, world_);
}

void TForm1::elektrony()
{
    nahpohyb();
    pohyb();
    drawElectrons(*Image1, world_);
}

void TForm1::pohyb()
{
    kondrela::pohyb(world_);
}

void TForm1::nahpohyb()
{
    kondrela::nahpohyb(world_);
}

// Both electrode panels for the present voltage: white with the edge line
// that meets the field, and from 1 V up nine signs on each, growing by one
// size step every 8 V.
void TForm1::znamenka()
{
    const QRect field = Image1->clientRect();
    Image2->setBrushColor(kWhite);
    Image2->fillRect(field);
    Image3->setBrushColor(kWhite);
    Image3->fillRect(field);
    Image2->moveTo(0, 0);
    Image2->lineTo(0, kondrela::kFieldHeight);
    Image3->moveTo(48, 0);
    Image3->lineTo(48, kondrela::kFieldHeight);
    if (world_.voltage <= 0)
        return;

    world_.sign_scale = world_.voltage / 8 + 1;
    const int scale = world_.sign_scale;
    for (int k = 1; k <= 9; ++k) {
        const int top = 55 * k - scale - 40;
        drawSign(*Image2, 20 - scale / 2, top, QStringLiteral("-"));
        drawSign(*Image3, 20 - scale, top, QStringLiteral("+"));
    }
}

void TForm1::drawSign(ImageCanvas& panel, int x, int y, const QString& sign)
{
    panel.setFontHeight(3 * world_.sign_scale + 30);
    panel.setFontName(QStringLiteral("times"));
    panel.setFontColor(kSignGreen);
    panel.setFontBold(true);
    panel.textOut(x, y, sign);
}

void TForm1::udaje()
{
    const kondrela::Readouts texts = kondrela::readouts(world_, decimal_separator_);
    bool changed = show_caption(Label11, QString::fromStdString(texts.passed));
    changed |= show_caption(Label13, QString::fromStdString(texts.rate));
    changed |= show_caption(Label9, QString::fromStdString(texts.time));
    if (changed && measuring_shown_)
        announcePictureStateChange();
}

// Whether the pictures' descriptions tell the readouts.
void TForm1::showMeasuring(bool measuring)
{
    if (measuring == measuring_shown_)
        return;
    measuring_shown_ = measuring;
    announcePictureStateChange();
}

QString TForm1::describePictureState() const
{
    QString state = tr("Napětí %1.").arg(Label2->text());
    if (measuring_shown_)
        state += QLatin1Char(' ')
            + tr("Čas %1 s, počet prošlých elektronů %2, počet elektronů za sekundu %3.")
                  .arg(Label9->text(), Label11->text(), Label13->text());
    return state;
}

void TForm1::announcePictureStateChange()
{
    for (ImageCanvas* picture : {Image1, Image2, Image3})
        announceDescriptionChange(picture);
}

void TForm1::ScrollBar1Change()
{
    kondrela::apply_voltage(world_, ScrollBar1->value());
    show_caption(Label2, tr("%1 V").arg(text_of(world_.voltage)));
    znamenka();
    announcePictureStateChange();
    emit measurementRestarted();
}

void TForm1::FormCreate()
{
    world_.circuit_closed = 0;
    world_.jitter_step = ScrollBar2->value() + 1;
    show_caption(Label3, text_of(world_.jitter_step - 1));
    world_.running = true;
    world_.voltage = ScrollBar1->value();
    show_caption(Label2, tr("%1 V").arg(text_of(world_.voltage)));
    udaje();
    // The lattice is drawn before the clock re-seeds the random source, so it
    // is the same at every start; the electrons are not.
    atomy();
    znamenka();
    if (start_seed_)
        world_.rand_seed = *start_seed_;
    else
        kondrela::reseed_from_clock(world_);
    kondrela::seed_electrons(world_);
}

void TForm1::Timer1Timer()
{
    kresba();
}

void TForm1::BitBtn1Click()
{
    if (world_.running) {
        Timer1.setEnabled(false);
        BitBtn1->setText(tr("start"));
        world_.running = false;
    } else {
        Timer1.setEnabled(true);
        BitBtn1->setText(tr("stop"));
        world_.running = true;
    }
}

// A new piece of metal, on screen at once even while the animation stands.
void TForm1::BitBtn2Click()
{
    clearField(*Image1);
    atomy();
    kondrela::reseed_from_clock(world_);
    kondrela::clear_dynamics(world_);
    kondrela::seed_electrons(world_);
    elektrony();
}

void TForm1::ScrollBar2Change()
{
    world_.jitter_step = ScrollBar2->value() + 1;
    show_caption(Label3, text_of(world_.jitter_step - 1));
}

void TForm1::Timer2Timer()
{
    kondrela::clock_tick(world_);
}

void TForm1::BitBtn3Click()
{
    kondrela::reset_measurement(world_);
    udaje();
    emit measurementRestarted();
}
