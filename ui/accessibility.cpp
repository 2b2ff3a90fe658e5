/*
 * Supplies the accessible interfaces for the scroll bar and the image control, and the key
 * handling that lets Return click a button. Once installAccessibleInterfaces has registered
 * makeInterface, Qt calls it with a class name and an object and gets a new interface or null. The
 * interfaces hold no state of their own: they read the widget, and for a picture also its window,
 * whenever they are asked.
 */
#include "accessibility.h"

#include "image_canvas.h"
#include "scroll_bar.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>

namespace {

// Stands in for Qt's own scroll bar interface, so that the value's text can
// carry its unit.
class ScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ScrollBarAccessible(ScrollBar* bar)
        : QAccessibleWidget(bar, QAccessible::ScrollBar)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The caller gets a void pointer, so the cast to the exact base is needed: with two base
        // classes, a plain "this" would point at the wrong one.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return bar()->valueText();
        return QAccessibleWidget::text(type);
    }

    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant& value) override { bar()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

private:
    ScrollBar* bar() const { return static_cast<ScrollBar*>(widget()); }
};

// An image control stands for a picture: its description is the one laid out
// with it, followed by what the window says about the state it shows.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text type) const override
    {
        if (type != QAccessible::Description)
            return QAccessibleWidget::text(type);
        QString description = widget()->accessibleDescription();
        // A cast across to an unrelated base, which only dynamic_cast can do. In a window that is
        // no describer, the fixed description stands alone.
        const auto* describer = dynamic_cast<const PictureStateDescriber*>(widget()->window());
        if (describer == nullptr)
            return description;
        const QString state = describer->describePictureState(widget());
        if (!description.isEmpty() && !state.isEmpty())
            description += QLatin1Char(' ');
        return description + state;
    }
};

// Return and Enter (on the keypad) click the button they are sent to.
class ReturnPress : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool return_key = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The keypad modifier is masked out because Enter on the keypad carries it. With Shift or
        // Ctrl held, the key goes on to the button unhandled.
        if (!return_key || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // Repeats are swallowed without a click, so a held key clicks once and its repeats reach
        // nothing else.
        if (!key->isAutoRepeat())
            static_cast<QAbstractButton*>(watched)->click();
        return true;
    }
};

QAccessibleInterface* makeInterface(const QString& class_name, QObject* object)
{
    if (class_name == QLatin1String("ScrollBar")) {
        if (auto* bar = qobject_cast<ScrollBar*>(object))
            return new ScrollBarAccessible(bar);
    }
    if (class_name == QLatin1String("ImageCanvas")) {
        if (auto* picture = qobject_cast<ImageCanvas*>(object))
            return new PictureAccessible(picture);
    }
    // Null means "not mine" and lets Qt go on to its other factories.
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    // The static's initializer runs once, so further calls do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    (void)installed;
}

void announceDescriptionChange(QWidget* picture)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(picture, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void pressOnReturn(QAbstractButton* button)
{
    // The button is the filter's parent and deletes it. The cast in eventFilter relies on the
    // filter being installed on buttons alone.
    button->installEventFilter(new ReturnPress(button));
}
