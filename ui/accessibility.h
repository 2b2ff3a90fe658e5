#pragma once
// What assistive technology (a screen reader, say) is told about the window's
// own controls, beyond what Qt's stock interfaces say:
//
// - a scroll bar gives its value with its unit ("40 V") and takes a new value;
// - an image control is a graphic whose description ends with what the
//   window says about the state it shows (the voltage, the measurement).

#include <QString>

class QAbstractButton;
class QWidget;

// Makes the interfaces above the ones Qt hands out. Must run before the first
// of these controls is built: Qt keeps the interface it made first.
void installAccessibleInterfaces();

// Implemented by a window whose pictures show a changing state.
class PictureStateDescriber {
public:
    // One or more sentences about the state `picture` shows now.
    virtual QString describePictureState(const QWidget* picture) const = 0;

protected:
    ~PictureStateDescriber() = default;
};

// Tells assistive technology that the picture's description has changed.
void announceDescriptionChange(QWidget* picture);

// Return and Enter press the button as Space does. Held down, they press it
// once, as Space does.
void pressOnReturn(QAbstractButton* button);
